// File and web sources: the source base that reads a file or an address, the libcurl
// download, and whole chart files loaded from an address.
#include "JovURL.h"

#include <curl/curl.h>

#include <QScopeGuard>
#include <memory>
#include <string_view>

#include "JovConst.h"
#include "JovStore.h"

// Fetches http, https and ftp addresses through libcurl and hands the bytes to a series parser or
// to the native chart reader. DownloadURL fills a stream, and its callers parse that stream only
// after testing the code for 0. During a transfer two callbacks share one TDownload, whose flags
// record why a callback stopped it. TJovSeriesSourceFile chooses between disk and network by
// IsURL, and both ways end in the virtual LoadFromStream. libcurl is started by the first download
// and released by FinalizeJovURL.
Int64 DownloadSizeLimit = Int64(256) * 1024 * 1024;
int DownloadTimeout = 30;

namespace {

constexpr long DownloadBufferSize = 131072;
// Set only by a successful curl_global_init, so that FinalizeJovURL cleans up just what was
// started.
bool CurlStarted = false;

// A callback can only abort by returning a short count, which loses the reason; the flags keep it
// for DownloadURL, whose stack holds this record for the whole transfer.
struct TDownload {
  TStream* Stream;
  Int64 Received = 0;
  bool TooLarge = false;
  Int64 HeaderBytes = 0;  // of the response being received
  bool HeaderEnded = false;
  bool HeaderTooLarge = false;
};

// Counts the header of each response (a redirect starts a new one); one beyond the
// limit ends the transfer.
size_t ReadHeader(char* Data, size_t Size, size_t Count, void* User) {
  auto* d = static_cast<TDownload*>(User);
  const size_t n = Size * Count;
  const std::string_view line(Data, n);
  // The count restarts at a status line, so a redirect with 60 KB of header followed by a page
  // with another 60 KB passes the limit of 100 KB.
  if (line.substr(0, 5) == "HTTP/") {
    d->HeaderBytes = 0;
    d->HeaderEnded = false;
  }
  d->HeaderBytes += Int64(n);
  if (d->HeaderBytes > DownloadHeaderLimit) {
    d->HeaderTooLarge = true;
    return 0;
  }
  // The blank line closes a header; DownloadURL uses this to tell an oversized header line from a
  // real lack of memory later on.
  if (line == "\r\n" || line == "\n") d->HeaderEnded = true;
  return n;
}

size_t WriteDownload(char* Data, size_t Size, size_t Count, void* User) {
  auto* d = static_cast<TDownload*>(User);
  const size_t n = Size * Count;
  // Tested before writing, so the stream never exceeds the limit: a block that would cross it is
  // refused whole.
  if (d->Received + Int64(n) > DownloadSizeLimit) {
    d->TooLarge = true;
    return 0;  // aborts the transfer
  }
  // A short write also aborts, but with TooLarge still false libcurl's own write error reaches the
  // caller.
  if (d->Stream->Write(Data, Int64(n)) != Int64(n)) return 0;
  d->Received += Int64(n);
  return n;
}

bool StartCurl() {
  // After a failed start the flag stays false, and the next download tries again.
  if (!CurlStarted) CurlStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return CurlStarted;
}

}  // namespace

bool IsURL(const QString& Text) {
  const QString t = Text.trimmed();
  return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive);
}

int DownloadURL(const QString& URL, TStream* Stream) {
  CURL* curl = StartCurl() ? curl_easy_init() : nullptr;
  if (!curl) {
    ShowErrorMessage(QStringLiteral("Cannot load the internet library to access Plotvane file: ") + URL);
    return -1;
  }
  auto cleanup = qScopeGuard([curl] { curl_easy_cleanup(curl); });
  // Trimmed as in IsURL, so an address accepted there with blanks around it also works here.
  const QByteArray address = URL.trimmed().toUtf8();
  // Emptied first, so that no old bytes remain behind a shorter download.
  Stream->SetSize(0);
  Stream->SetPosition(0);
  TDownload d{Stream};
  curl_slist* headers = curl_slist_append(nullptr, "Pragma: no-cache");
  auto freeHeaders = qScopeGuard([headers] { curl_slist_free_all(headers); });
  curl_easy_setopt(curl, CURLOPT_URL, address.constData());
  // The address and its redirects are held to the schemes IsURL knows, also for callers that did
  // not ask IsURL.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Jov");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // An error page is no data.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, DownloadBufferSize);
  // This refuses a size announced by the server; WriteDownload catches a body that comes without
  // one.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(DownloadSizeLimit));
  // The whole transfer is bounded, so that a server sending a trickle cannot hold it.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(DownloadTimeout));
  // This limit includes connecting, so the two time-outs do not add up. libcurl takes 0 here as no
  // limit.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(DownloadTimeout));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteDownload);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &d);
  CURLcode code = curl_easy_perform(curl);
  // The abort in WriteDownload arrives as a write error; replacing it gives both size checks the
  // same code.
  if (d.TooLarge) code = CURLE_FILESIZE_EXCEEDED;
  // libcurl refuses one header line beyond its own buffer as out of memory.
  if (d.HeaderTooLarge || (code == CURLE_OUT_OF_MEMORY && !d.HeaderEnded)) {
    Stream->SetPosition(0);
    return DownloadHeaderTooLarge;
  }
  // Writing left the position at the end. After a failure the stream may hold part of the body.
  Stream->SetPosition(0);
  return int(code);
}

QString InternetErrorText(int Code) {
  // Must precede the test for negative codes, as this code is -2.
  if (Code == DownloadHeaderTooLarge)
    return QStringLiteral("The server's response header is larger than %1 KB").arg(DownloadHeaderLimit / 1024);
  // For -1 DownloadURL has already shown its own message.
  if (Code < 0) return QString();
  QString text = QString::fromUtf8(curl_easy_strerror(CURLcode(Code)));
  while (!text.isEmpty() && (text.back() <= QLatin1Char(' ') || text.back() == QLatin1Char('.'))) text.chop(1);
  return text;
}

void ReadChartFromURL(TCustomChart*& Chart, const QString& URL) {
  TMemoryStream stream;
  const int code = DownloadURL(URL, &stream);
  if (code != 0)
    throw ChartException(Format(MsgDownloadChartError,
                                {code, QLatin1Char('\r') + URL + QLatin1Char('\r') + InternetErrorText(code)}));
  if (!Chart) throw ChartException(MsgInvalidChartFile);
  // Taken before reading, which may change the bounds; a chart being designed gets them back and
  // keeps its place.
  const int l = Chart->Left(), t = Chart->Top(), w = Chart->Width(), h = Chart->Height();
  stream.SetPosition(0);
  ReadChartFromStream(Chart, &stream);
  if (Chart->ComponentState() & csDesigning) Chart->SetBounds(l, t, w, h);
}

// ---- TJovSeriesSourceFile ----

TJovSeriesSourceFile::TJovSeriesSourceFile(TComponent* AOwner) : TJovSeriesSource(AOwner) {}

void TJovSeriesSourceFile::SetFileName(const QString& Value) {
  if (FFileName == Value) return;
  // Closed while FFileName still holds the old name. The new file is not loaded here.
  CloseSource();
  FFileName = Value;
}

void TJovSeriesSourceFile::FillSeriesFromSource() {
  if (!Series() || FFileName.isEmpty()) return;
  LoadFileName();
}

void TJovSeriesSourceFile::LoadFileName() {
  if (IsURL(FFileName))
    LoadFromURL(FFileName);
  else
    LoadFromFile(FFileName);
}

void TJovSeriesSourceFile::LoadFromStream(TStream* Stream) {
  Q_UNUSED(Stream)
  if (!Series()) throw Exception(MsgNoSeriesSelected);
}

void TJovSeriesSourceFile::LoadFromFile(const QString& AFileName) {
  TFileStream file(AFileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&file);
}

// The download is complete before parsing starts, so an override of LoadFromStream never sees a
// partial one.
void TJovSeriesSourceFile::LoadFromURL(const QString& URL) {
  TMemoryStream stream;
  const int code = DownloadURL(URL, &stream);
  if (code != 0)
    throw ChartException(
        Format(MsgDownloadSeriesDataError, {code, URL + QLatin1Char(' ') + InternetErrorText(code)}));
  LoadFromStream(&stream);
}

// ---- TChartWebSource ----

TChartWebSource::TChartWebSource(TComponent* AOwner) : TComponent(AOwner), FURL(MsgDemoChartUrl) {}

TChartWebSource::~TChartWebSource() {
  Destroying();
  // Withdraws the free notification, so that the chart keeps no pointer to this component.
  SetChart(nullptr);
}

void TChartWebSource::Execute() {
  if (FChart && !FURL.isEmpty()) ReadChartFromURL(FChart, FURL);
}

void TChartWebSource::SetChart(TCustomChart* Value) {
  if (FChart == Value) return;
  if (FChart) FChart->RemoveFreeNotification(this);
  FChart = Value;
  if (FChart) FChart->FreeNotification(this);
}

void TChartWebSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // The chart is being freed elsewhere; without this FChart would dangle.
  if (Operation == opRemove && AComponent == FChart) FChart = nullptr;
}

void RegisterSourceClass(const QMetaObject* SourceClass) {
  RegisterClass(SourceClass);
  if (!SeriesSourceClasses()->contains(SourceClass)) SeriesSourceClasses()->append(SourceClass);
}

void UnregisterSourceClass(const QMetaObject* SourceClass) {
  SeriesSourceClasses()->removeAll(SourceClass);
  UnRegisterClass(SourceClass);
}

void InitializeJovURL() {
  RegisterClass(&TChartWebSource::staticMetaObject);
}

void FinalizeJovURL() {
  UnRegisterClass(&TChartWebSource::staticMetaObject);
  if (CurlStarted) curl_global_cleanup();
  // Lets a later download start libcurl again.
  CurlStarted = false;
}
