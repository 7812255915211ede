// The native chart file: one whole chart, with or without the points of its series,
// in the binary form (a 4-byte header, then the platform's component stream and
// optional trailing point blocks) or in the object text form, and the converters
// between the two.
#pragma once

#include <functional>

#include "Chart.h"
#include "Classes.h"
#include "JovProcs.h"

// Answers whether the reader skips the faulty item (true) or fails (false).
using TChartFileErrorEvent = std::function<bool(const QString& Message)>;

// The component reader of chart files; with no OnError every fault is skipped.
class TChartReader : public TReader {
 public:
  explicit TChartReader(TStream* Stream, int BufSize = 4096);
  TChartFileErrorEvent OnError;

 protected:
  bool Error(const QString& Message) override;
};

// Chart classes that older files name as their root.
class TChartChart : public TChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartChart(TComponent* AOwner) : TChart(AOwner) {}
};

class TODBCChart : public TChartChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TODBCChart(TComponent* AOwner) : TChartChart(AOwner) {}
};

// The file extension of chart files, without the dot.
extern const QString ChartFileExtension;

// Whether the stream, from its position, holds a chart in either form (the position
// is kept).
bool IsChartStream(TStream* Stream);
bool IsBinaryChartStream(TStream* Stream);
void WriteChartFileHeader(TStream* Stream);
// A stream already in the wanted form is copied as it is; one that is neither form
// raises ChartException (MsgWrongChartFileFormat).
void ChartTextToBinary(TStream* Source, TStream* Dest);
void ChartBinaryToText(TStream* Source, TStream* Dest);
// One trailing point block per series of the chart, in list order.
void ReadChartSeriesData(TStream* Stream, TCustomChart* Chart);
// Replaces the series and tools of Chart by those of the stream, and the properties
// it stores. An empty stream, a stream of another kind and a nil chart are refused
// with ChartException before the chart changes.
void ReadChartFromStreamEx(TCustomChart*& Chart, TStream* Stream, const TChartFileErrorEvent& OnError);
void ReadChartFromStream(TCustomChart*& Chart, TStream* Stream);
// FileName with ".jov" when it has no extension.
QString AddChartFileExtension(const QString& FileName);
void ReadChartFromFileEx(TCustomChart*& Chart, const QString& FileName, const TChartFileErrorEvent& OnError);
void ReadChartFromFile(TCustomChart*& Chart, const QString& FileName);
void WriteChartToStream(TCustomChart* Chart, TStream* Stream, bool IncludeData = true,
                        bool TextFormat = false);
void WriteChartToFile(TCustomChart* Chart, const QString& FileName, bool IncludeData = true,
                      bool TextFormat = false);

// ---- Data exporters ----

// "#" and the colour's red, green and blue parts as two upper-case hex digits each.
QString ColorToHex(TColor Color);

// The text a data exporter produces, handed over piece by piece, so that a file is
// written as it is made instead of being built whole in memory first.
class TExportSink {
 public:
  virtual ~TExportSink() = default;
  virtual void Put(const QString& Text) = 0;
};

// The points of one series, or of every series of a chart, as a table.
class TSeriesData : public TJovExportData {
 public:
  explicit TSeriesData(TCustomChart* AChart, TChartSeries* ASeries = nullptr);

  bool WithColors() const { return FWithColors; }
  void SetWithColors(bool Value) { FWithColors = Value; }
  bool WithIndex() const { return FWithIndex; }
  void SetWithIndex(bool Value) { FWithIndex = Value; }
  bool WithHeader() const { return FWithHeader; }
  void SetWithHeader(bool Value) { FWithHeader = Value; }
  bool WithLabels() const { return FWithLabels; }
  void SetWithLabels(bool Value) { FWithLabels = Value; }
  TCustomChart* Chart() const { return FChart; }
  void SetChart(TCustomChart* Value) { FChart = Value; }
  // nullptr: every series of Chart, in series-list order.
  TChartSeries* Series() const { return FSeries; }
  void SetSeries(TChartSeries* Value) { FSeries = Value; }
  // TSeriesDataFlag bits of the columns written (labels, colours, position values).
  Byte PointFields() const { return FPointFields; }

  void PrepareFlags();
  // The point count of Series, else the largest of the chart's series; -1 with none.
  int RowCount() const;
  virtual QString RowText(int Index);
  QString ExportText() override;
  // Writes the text as UTF-8 as it is made.
  void SaveToStream(TStream* Stream) override;
  void SaveToFile(const QString& FileName) override;

 protected:
  // The whole export, piece by piece.
  virtual void WriteContent(TExportSink& Out);
  // The exported series: Series alone, or every series of the chart.
  QList<TChartSeries*> ExportedSeries() const;
  // The general float format with the platform's separator (DotDecimal: always ".").
  static QString NumberText(double Value, bool DotDecimal);
  // The value lists of a series from the third on (index 2).
  static int ExtraListCount(const TChartSeries* S) { return std::max(0, S->ValuesList()->Count() - 2); }

  bool FWithColors = false;
  bool FWithIndex = false;
  bool FWithHeader = false;
  bool FWithLabels = true;
  TCustomChart* FChart;
  TChartSeries* FSeries;
  Byte FPointFields = 0;
};

// Delimited text; a comma delimiter writes numbers with "." whatever the locale says.
class TSeriesDataText : public TSeriesData {
 public:
  explicit TSeriesDataText(TCustomChart* AChart, TChartSeries* ASeries = nullptr)
      : TSeriesData(AChart, ASeries) {}
  QChar Delimiter() const { return FDelimiter; }
  void SetDelimiter(QChar Value) { FDelimiter = Value; }
  QString RowText(int Index) override;

 protected:
  void WriteContent(TExportSink& Out) override;

 private:
  QString HeaderText();
  void Append(QString& Line, const QString& Field) const;
  bool DotDecimal() const { return FDelimiter == QLatin1Char(','); }
  QChar FDelimiter = QChar(9);
};

// An XML document; texts are escaped and numbers always use ".".
class TSeriesDataXML : public TSeriesData {
 public:
  explicit TSeriesDataXML(TCustomChart* AChart, TChartSeries* ASeries = nullptr);

 protected:
  void WriteContent(TExportSink& Out) override;

 private:
  void WriteSeries(TExportSink& Out, TChartSeries* S);
};

// An HTML table; texts are escaped.
class TSeriesDataHTML : public TSeriesData {
 public:
  explicit TSeriesDataHTML(TCustomChart* AChart, TChartSeries* ASeries = nullptr)
      : TSeriesData(AChart, ASeries) {}
  QString RowText(int Index) override;

 protected:
  void WriteContent(TExportSink& Out) override;

 private:
  QString HeaderRow();
};

// The cell records of an early spreadsheet (version 2 worksheet). Row and column numbers
// are 16-bit: a larger table raises ChartException (MsgExcelTooLarge) before anything is
// written.
class TSeriesDataXLS : public TSeriesData {
 public:
  explicit TSeriesDataXLS(TCustomChart* AChart, TChartSeries* ASeries = nullptr)
      : TSeriesData(AChart, ASeries) {}
  void SaveToStream(TStream* Stream) override;
};

extern QString MsgExcelTooLarge;

void InitializeJovStore();
void FinalizeJovStore();
