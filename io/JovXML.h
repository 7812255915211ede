// The XML source: series and their points read from a document of the shape the XML
// data exporter writes, from a file, a web address or lines held in the component.
// Either one given series is filled from one series element, or a chart's series are
// replaced by new ones built from every series element.
#pragma once

#include <memory>

#include "JovURL.h"

struct TJovXMLDocument;

// The largest document shape read: elements nested at most MaxXMLDepth deep, each with
// at most MaxXMLAttributes attributes; beyond them the document is refused
// (ChartException "Plotvane XML: ...") before it is parsed.
constexpr int MaxXMLDepth = 256;
constexpr int MaxXMLAttributes = 1024;

class TJovXMLSource : public TJovSeriesSourceFile {
  Q_OBJECT
  Q_PROPERTY(TCustomChart* Chart READ Chart WRITE SetChart)
  Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
  Q_PROPERTY(QString SeriesNode READ SeriesNode WRITE SetSeriesNode)
  Q_PROPERTY(QString ValueSource READ ValueSource WRITE SetValueSource)
  Q_PROPERTY(TStrings* XML READ XML WRITE SetXML)

 public:
  Q_INVOKABLE explicit TJovXMLSource(TComponent* AOwner);
  ~TJovXMLSource() override;

  QString SourceDescription() const override;
  QString EditorClass() const override { return QStringLiteral("TXMLSourceEditor"); }
  // Releases the document first.
  void CloseSource() override;
  // Also fills a chart when there is no series.
  void SetActive(bool Value) override;
  // Reads the document; nothing when both Series and Chart are nil. The whole document
  // is checked before the series or the chart change: an error leaves them as they were.
  void FillSeriesFromSource() override;
  // Keeps the document's bytes for the reader (no series needed: a chart may be filled).
  void LoadFromStream(TStream* Stream) override;
  // The titles of the series elements that have one, in document order.
  void ListSeriesTitles(TStrings* Strings);
  // "#RRGGBB" (either case) as a colour; without "#" the default colour. A pair that is
  // not hexadecimal raises EConvertError.
  static TColor ParseColor(const QString& Text);
  // Raises ChartException "Plotvane XML: " + Message.
  [[noreturn]] static void XMLError(const QString& Message);

  TCustomChart* Chart() const { return FChart; }
  void SetChart(TCustomChart* Value);
  const QString& SeriesNode() const { return FSeriesNode; }
  void SetSeriesNode(const QString& Value);
  const QString& ValueSource() const { return FValueSource; }
  void SetValueSource(const QString& Value);
  TStrings* XML() const { return FXML; }
  void SetXML(TStrings* Value) { FXML->Assign(Value); }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void LoadDocument();
  void ReleaseDocument();

  TCustomChart* FChart = nullptr;
  QString FSeriesNode;
  QString FValueSource;
  TStringList* FXML;
  QByteArray FBytes;
  std::unique_ptr<TJovXMLDocument> FDocument;
};

void InitializeJovXML();
void FinalizeJovXML();
