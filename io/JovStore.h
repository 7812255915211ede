// The native chart file: one whole chart, with or without the points of its series,
// in the binary form (a 4-byte header, then the platform's component stream and
// optional trailing point blocks) or in the object text form, and the converters
// between the two.
#pragma once

#include <functional>

#include "Chart.h"
#include "Classes.h"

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

void InitializeJovStore();
void FinalizeJovStore();
