// File and web sources: which texts are addresses, downloads from the local HTTP and
// FTP servers with their failures (refused, stalled, cut short, too large, not found),
// whole chart files read from an address, and the file-source base's rules.
#include "JovURL.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QByteArray>

#include "Chart.h"
#include "JovConst.h"
#include "JovSeriesTextEd.h"
#include "JovStore.h"
#include "LocalServers.h"
#include "Series.h"

namespace {

// Copies the whole stream from its start wherever its position stands, and without moving it. The
// array holds its own copy of the bytes, so it stays valid after the stream is gone.
QByteArray BytesOf(TMemoryStream& M) { return QByteArray(static_cast<const char*>(M.Memory()), int(M.Size())); }

// Limits set for one test and put back after it.
struct TDownloadLimits {
  // The members read the global limits at construction, so the object has to be declared before a
  // test changes them. The destructor also runs when an ASSERT returns early or an exception
  // leaves the test, so the short limits don't reach the tests that follow.
  Int64 Size = DownloadSizeLimit;
  int Time = DownloadTimeout;
  ~TDownloadLimits() {
    DownloadSizeLimit = Size;
    DownloadTimeout = Time;
  }
};

// A component class the chart file names but nobody registered.
class TWebStranger : public TComponent {
  Q_OBJECT
 public:
  // The constructor is invokable, so the class could be built from its meta-object. Made counts
  // each construction, which lets a test prove that none took place.
  Q_INVOKABLE explicit TWebStranger(TComponent* AOwner) : TComponent(AOwner) { ++Made; }
  static inline int Made = 0;
};

}  // namespace

TEST(JovURL, AddressesAreTheTextsThatStartWithAWebOrFtpScheme) {
  const struct {
    const char* Text;
    bool Address;
  } cases[] = {
      {"http://host/a.txt", true},   {"  HTTP://host/a.txt  ", true}, {"https://host/a.txt", true},
      {"HTTPS://host/a.txt", true},  {"ftp://host/a.txt", true},      {"Ftp://host/a.txt", true},
      {"/home/me/FTP://a.txt", false}, {"c:\\data\\http://x.txt", false}, {"data.txt", false},
      {"", false},                    {"httpx://host", false},         {"file:///etc/passwd", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsURL(QString::fromLatin1(c.Text)), c.Address) << c.Text;
}

// Callers join these texts into longer messages, so a trailing stop or blank would show there. A
// code that curl doesn't know, such as -1, gives an empty text.
TEST(JovURL, ErrorTextsHaveNoTrailingFullStopOrBlank) {
  for (int code : {int(CURLE_COULDNT_CONNECT), int(CURLE_PARTIAL_FILE), int(CURLE_OPERATION_TIMEDOUT)}) {
    const QString text = InternetErrorText(code);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))) << text.toStdString();
  }
  EXPECT_EQ(InternetErrorText(-1), QString());
}

class JovURLDownload : public LocalServerTest {};

TEST_F(JovURLDownload, HttpAndFtpDownloadsHoldExactlyTheFileAtPositionZero) {
  QByteArray big(300000, '\0');
  // The values run through the whole byte range, zeros and line ends included, so any treatment as
  // text would change them. i * 7 alone repeats every 256 bytes; the added i / 1000 shifts the
  // pattern, so a lost or doubled block shows. Byte 1 is 7 and byte 1000 is 7001 mod 256 = 89.
  for (int i = 0; i < big.size(); ++i) big[i] = char(i * 7 + i / 1000);
  Servers->Put(QStringLiteral("big.bin"), big);
  for (const QString& url : {Servers->Http(QStringLiteral("big.bin")), Servers->Ftp(QStringLiteral("big.bin"))}) {
    TMemoryStream m;
    m.Write("old", 3);  // a stream that held something before
    ASSERT_EQ(DownloadURL(url, &m), 0) << url.toStdString();
    // A caller can read straight on without seeking first. The comparison after it also fails if
    // the three old bytes are still in front or behind.
    EXPECT_EQ(m.Position(), 0);
    EXPECT_EQ(BytesOf(m), big) << url.toStdString();
  }
}

TEST_F(JovURLDownload, FailuresAreErrorCodesNotData) {
  // Has to stand before the two assignments, or it would save the test's limits as the ones to put
  // back.
  TDownloadLimits keep;
  DownloadTimeout = 1;
  // The file of 300000 bytes is three times this limit, so both protocols have to give up on it.
  // The other cases fail for their own reasons before size matters.
  DownloadSizeLimit = 100000;
  QByteArray big(300000, 'x');
  Servers->Put(QStringLiteral("big.bin"), big);
  const struct {
    QString Url;
    int Code;
  } cases[] = {
      {Servers->Refused(), CURLE_COULDNT_CONNECT},
      {Servers->Refused(QStringLiteral("https")), CURLE_COULDNT_CONNECT},
      {Servers->Refused(QStringLiteral("ftp")), CURLE_COULDNT_CONNECT},
      {Servers->Http(QStringLiteral("stall")), CURLE_OPERATION_TIMEDOUT},
      // Two bytes a second keep a transfer moving: the time-out bounds it all the same.
      {Servers->Http(QStringLiteral("trickle")), CURLE_OPERATION_TIMEDOUT},
      {Servers->Http(QStringLiteral("bigheader")), DownloadHeaderTooLarge},
      {Servers->Http(QStringLiteral("half/points.xml")), CURLE_PARTIAL_FILE},
      {Servers->Http(QStringLiteral("missing.txt")), CURLE_HTTP_RETURNED_ERROR},
      {Servers->Ftp(QStringLiteral("missing.txt")), CURLE_REMOTE_FILE_NOT_FOUND},
      {Servers->Http(QStringLiteral("big.bin")), CURLE_FILESIZE_EXCEEDED},
      {Servers->Ftp(QStringLiteral("big.bin")), CURLE_FILESIZE_EXCEEDED},
  };
  for (const auto& c : cases) {
    TMemoryStream m;
    // DownloadURL reports a failure through its result and doesn't throw. Each case gets a fresh
    // stream, so nothing from an earlier download can affect it.
    EXPECT_EQ(DownloadURL(c.Url, &m), c.Code) << c.Url.toStdString();
  }
}

TEST_F(JovURLDownload, AHugeResponseHeaderIsReportedAsSuchNotAsMemory) {
  TChart chart(nullptr);
  TLineSeries series(nullptr);
  series.SetParentChart(&chart);
  TSeriesTextSource source(nullptr);
  source.SetSeries(&series);
  // The source returns the failure as an exception with a readable text here, where DownloadURL
  // itself gives the bare code DownloadHeaderTooLarge.
  source.SetFileName(Servers->Http(QStringLiteral("bigheader")));
  try {
    source.FillSeriesFromSource();
    FAIL() << "no error";
  } catch (const ChartException& E) {
    const QString& text = E.Message();
    EXPECT_TRUE(text.contains(QStringLiteral("response header is larger than 100 KB"))) << E.what();
    EXPECT_FALSE(text.contains(QStringLiteral("memory"), Qt::CaseInsensitive)) << E.what();
  }
}

TEST_F(JovURLDownload, ChartFileFromAnAddressBuildsOnlyRegisteredClassesAndTakesItsSize) {
  TChart source(nullptr);
  source.SetName(QStringLiteral("Chart1"));
  // This size is written into the file. It differs from the target's 200 by 100 in both
  // directions, so the checks below can tell which of the two was used.
  source.SetBounds(0, 0, 420, 310);
  auto* line = new TLineSeries(&source);
  line->SetName(QStringLiteral("Series1"));
  line->SetParentChart(&source);
  line->AddXY(1, 2);
  line->AddXY(3, 5);
  TMemoryStream file;
  WriteChartToStream(&source, &file);
  Servers->Put(QStringLiteral("chart.jov"), BytesOf(file));
  // The unregistered class stands before the bar series, so the reader has to get past it and go
  // on to S1, not stop at the first unknown object.
  Servers->Put(QStringLiteral("stranger.jov"),
               "object TChart\n  object Stranger1: TWebStranger\n  end\n  object S1: TBarSeries\n  end\nend\n");

  auto target = std::make_unique<TChart>(nullptr);
  target->SetBounds(0, 0, 200, 100);
  TCustomChart* chart = target.get();
  ReadChartFromURL(chart, Servers->Http(QStringLiteral("chart.jov")));
  // An ASSERT, because the lines after it index series 0.
  ASSERT_EQ(chart->SeriesCount(), 1);
  EXPECT_EQ(chart->Series(0)->Count(), 2);
  EXPECT_EQ(chart->Series(0)->YValues()->GetValue(1), 5);
  EXPECT_EQ(chart->Width(), 420);
  EXPECT_EQ(chart->Height(), 310);

  // While designing the chart keeps its own size.
  target->SetDesigning(true);
  // The first read left the target at 420 by 310, the same size as in the file. Without going back
  // to 200 by 100 the test couldn't tell a kept size from a loaded one.
  target->SetBounds(0, 0, 200, 100);
  ReadChartFromURL(chart, Servers->Ftp(QStringLiteral("chart.jov")));
  // Still one and not two: a second read replaces the series of the first.
  EXPECT_EQ(chart->SeriesCount(), 1);
  EXPECT_EQ(chart->Width(), 200);
  EXPECT_EQ(chart->Height(), 100);
  target->SetDesigning(false);

  // The counter is static and outlives the tests, so it is set to zero right before the read it
  // measures.
  TWebStranger::Made = 0;
  ReadChartFromURL(chart, Servers->Http(QStringLiteral("stranger.jov")));
  EXPECT_EQ(TWebStranger::Made, 0);
  ASSERT_EQ(chart->SeriesCount(), 1);
  EXPECT_EQ(chart->Series(0)->Name(), QStringLiteral("S1"));
}

TEST_F(JovURLDownload, AFailedChartDownloadNamesCodeAndAddressAndLeavesTheChart) {
  TChart chart1(nullptr);
  (new TBarSeries(&chart1))->SetParentChart(&chart1);
  // The chart holds one series before the read, so a partly downloaded file that had cleared or
  // filled it would change the count checked at the end.
  TCustomChart* chart = &chart1;
  const QString url = Servers->Http(QStringLiteral("half/points.xml"));
  try {
    ReadChartFromURL(chart, url);
    FAIL() << "no error";
  } catch (const ChartException& e) {
    // The second argument puts the address on a line of its own: a carriage return, the address,
    // another carriage return and then curl's text.
    EXPECT_EQ(e.Message(), Format(MsgDownloadChartError, {int(CURLE_PARTIAL_FILE), QStringLiteral("\r") + url +
                                                                                      QStringLiteral("\r") +
                                                                                      InternetErrorText(CURLE_PARTIAL_FILE)}));
  }
  EXPECT_EQ(chart1.SeriesCount(), 1);
}

TEST(JovURL, WebSourceStartsWithTheSampleAddressAndForgetsItsChart) {
  TChartWebSource web(nullptr);
  EXPECT_EQ(web.URL(), MsgDemoChartUrl);
  // Clears the sample address, so that Execute below makes no request to the network.
  web.SetURL(QString());
  auto chart = std::make_unique<TChart>(nullptr);
  web.SetChart(chart.get());
  EXPECT_NO_THROW(web.Execute());  // no address: nothing happens
  // The chart dies while the source still refers to it. The source has to drop its pointer, or a
  // later Execute would use a deleted chart.
  chart.reset();
  EXPECT_EQ(web.Chart(), nullptr);
}

// Each test starts with a text source that skips one header line, takes X from column 1 and Y from
// column 2, and feeds a line series holding the single point (7,8). That point shows whether a
// failed or empty read touched the series.
class JovURLSource : public LocalServerTest {
 protected:
  void SetUp() override {
    LocalServerTest::SetUp();
    Series = new TLineSeries(nullptr);
    Series->SetParentChart(&Chart);
    Source = new TSeriesTextSource(nullptr);
    Source->AddField(QStringLiteral("X"), 1);
    Source->AddField(QStringLiteral("Y"), 2);
    Source->SetHeaderLines(1);
    Source->SetSeries(Series);
    // Added after SetSeries, because attaching a data source empties the series.
    Series->AddXY(7, 8);
  }
  void TearDown() override {
    // The source goes first, while the series it points to still exists. The chart is a plain
    // member and outlives both.
    delete Source;
    delete Series;
  }
  TChart Chart{nullptr};
  TLineSeries* Series = nullptr;
  TSeriesTextSource* Source = nullptr;
};

TEST_F(JovURLSource, FileAndAddressesFillTheSeries) {
  for (const QString& name : {Servers->Path(QStringLiteral("points.txt")), Servers->Http(QStringLiteral("points.txt")),
                              Servers->Ftp(QStringLiteral("points.txt"))}) {
    // Removes the points of the previous pass, so the count of two comes from this name alone.
    Series->Clear();
    Source->SetFileName(name);
    Source->FillSeriesFromSource();
    ASSERT_EQ(Series->Count(), 2) << name.toStdString();
    EXPECT_EQ(Series->XValues()->GetValue(1), 3);
    EXPECT_EQ(Series->YValues()->GetValue(1), 4);
  }
}

TEST_F(JovURLSource, NothingToReadIsNoError) {
  Source->SetFileName(QString());
  EXPECT_NO_THROW(Source->FillSeriesFromSource());
  // With an empty file name the point from SetUp is still there: the source returns before it
  // clears anything.
  EXPECT_EQ(Series->Count(), 1);
  TSeriesTextSource lone(nullptr);
  lone.SetFileName(Servers->Path(QStringLiteral("points.txt")));
  EXPECT_NO_THROW(lone.FillSeriesFromSource());
  TMemoryStream m;
  // Without a series, filling from the source is quietly skipped, but loading a stream directly is
  // an error.
  EXPECT_THROW(lone.LoadFromStream(&m), Exception);
}

TEST_F(JovURLSource, ChangingTheFileNameClosesTheSource) {
  Source->SetFileName(Servers->Path(QStringLiteral("points.txt")));
  Source->SetActive(true);
  EXPECT_EQ(Series->Count(), 2);
  // The new file isn't read at this point. The source only closes, which takes its two points out
  // of the series.
  Source->SetFileName(Servers->Path(QStringLiteral("other.txt")));
  EXPECT_FALSE(Source->Active());
  EXPECT_EQ(Series->Count(), 0);
}

TEST_F(JovURLSource, BadFilesAndAddressesGiveTheMessageAndKeepThePoints) {
  TDownloadLimits keep;
  DownloadTimeout = 1;
  const struct {
    QString Name;
    int Code;  // 0: a local file
  } cases[] = {
      {Servers->Path(QStringLiteral("missing.txt")), 0},
      {QStringLiteral("/no/such/FTP://folder/points.txt"), 0},
      {Servers->Refused(), CURLE_COULDNT_CONNECT},
      {Servers->Refused(QStringLiteral("https")), CURLE_COULDNT_CONNECT},
      {Servers->Http(QStringLiteral("stall")), CURLE_OPERATION_TIMEDOUT},
      {Servers->Http(QStringLiteral("half/points.txt")), CURLE_PARTIAL_FILE},
      {Servers->Ftp(QStringLiteral("missing.txt")), CURLE_REMOTE_FILE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    Source->SetFileName(c.Name);
    // Puts the series back to one known point in each pass, so the check at the end of the loop
    // doesn't depend on the case before.
    Series->Clear();
    Series->AddXY(7, 8);
    try {
      Source->FillSeriesFromSource();
      ADD_FAILURE() << "no error for " << c.Name.toStdString();
    } catch (const EFOpenError& e) {
      EXPECT_EQ(c.Code, 0) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(c.Name)) << e.Message().toStdString();
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(),
                Format(MsgDownloadSeriesDataError, {c.Code, c.Name + QLatin1Char(' ') + InternetErrorText(c.Code)}));
    }
    ASSERT_EQ(Series->Count(), 1) << c.Name.toStdString();
    EXPECT_EQ(Series->YValues()->GetValue(0), 8);
  }
}

#include "JovURL_test.moc"
