// Data from a local file or from a web or FTP address through one text property: the
// base of the series sources that parse a file, the download routine (libcurl), and
// the component that loads a whole native chart file from an address.
#pragma once

#include "Chart.h"
#include "Classes.h"
#include "JoEngine.h"

// Download settings: a download larger than DownloadSizeLimit bytes is refused
// (CURLE_FILESIZE_EXCEEDED), and one that has not ended DownloadTimeout seconds after
// it began is given up (CURLE_OPERATION_TIMEDOUT), however slowly the data still comes.
extern Int64 DownloadSizeLimit;
extern int DownloadTimeout;
// A response header larger than DownloadHeaderLimit bytes ends the download with the
// code DownloadHeaderTooLarge, which InternetErrorText describes.
constexpr Int64 DownloadHeaderLimit = 100 * 1024;
constexpr int DownloadHeaderTooLarge = -2;

// Whether Text, trimmed, starts with "http://", "https://" or "ftp://" (any case).
bool IsURL(const QString& Text);
// Fetches URL into Stream (rewound first): 0 on success, the stream then holding exactly
// the downloaded bytes at position 0; else libcurl's error code (an HTTP error status,
// a transfer cut short, the size limit and the time-out are errors), or -1 when the
// internet library cannot start, or DownloadHeaderTooLarge.
int DownloadURL(const QString& URL, TStream* Stream);
// The library's description of Code, without trailing blanks, control characters or
// full stops.
QString InternetErrorText(int Code);
// Reads the native chart file at URL into Chart (only registered classes are made).
// A failed download raises ChartException before the chart changes.
void ReadChartFromURL(TCustomChart*& Chart, const QString& URL);

// Base of the series sources that parse a file or a downloaded address; subclasses
// override LoadFromStream and publish FileName.
class TJovSeriesSourceFile : public TJovSeriesSource {
  Q_OBJECT
 public:
  explicit TJovSeriesSourceFile(TComponent* AOwner);

  const QString& FileName() const { return FFileName; }
  // A different value closes the source first.
  void SetFileName(const QString& Value);
  // Nothing without a series or a file name; else the file or the address is read.
  void FillSeriesFromSource() override;
  // In the base: no series raises Exception (MsgNoSeriesSelected).
  virtual void LoadFromStream(TStream* Stream);
  void LoadFromFile(const QString& AFileName);
  // A failed download raises ChartException (MsgDownloadSeriesDataError).
  void LoadFromURL(const QString& URL);

 protected:
  // The file or address FileName names, handed to LoadFromStream.
  void LoadFileName();

 private:
  QString FFileName;
};

// Loads the chart file at URL into Chart when executed.
class TChartWebSource : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TCustomChart* Chart READ Chart WRITE SetChart)
  Q_PROPERTY(QString URL READ URL WRITE SetURL)

 public:
  Q_INVOKABLE explicit TChartWebSource(TComponent* AOwner);
  ~TChartWebSource() override;

  void Execute();
  TCustomChart* Chart() const { return FChart; }
  void SetChart(TCustomChart* Value);
  const QString& URL() const { return FURL; }
  void SetURL(const QString& Value) { FURL = Value; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TCustomChart* FChart = nullptr;
  QString FURL;
};

// Registers a source class by name and in SeriesSourceClasses, once; and takes it out.
void RegisterSourceClass(const QMetaObject* SourceClass);
void UnregisterSourceClass(const QMetaObject* SourceClass);

void InitializeJovURL();
void FinalizeJovURL();
