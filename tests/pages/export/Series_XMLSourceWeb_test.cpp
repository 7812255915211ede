// The XML-from-the-web page: the document at the address (served from the loopback
// address) becomes the chart's series, owned by the page; loading again replaces them; an
// address that cannot be read, or a document that is no XML, is refused with the
// system's message and the series stay.
#include <QElapsedTimer>
#include <QLineEdit>

#include "../../io/LocalServers.h"
#include "ExportPageTest.h"
#include "JovURL.h"
#include "JovXML.h"
#include "Series.h"

namespace {

// Types addresses into the page and checks what the chart holds after the load. One set of local
// servers serves the whole suite, while the page is opened anew for each test. Message boxes are
// caught by a hook that notes their text, so an empty Messages means a load without complaint. The
// tests go from an empty chart to a first load, a repeated load and failed loads.
class SeriesXMLSourceWebPage : public ExportPageTest {
 protected:
  static void SetUpTestSuite() { Servers = new TLocalServers; }
  static void TearDownTestSuite() {
    delete Servers;
    Servers = nullptr;
  }
  void SetUp() override {
    // Checked first, so a failed server start is reported as such and not as a failed download.
    ASSERT_TRUE(Servers && Servers->Running()) << "the local servers did not start";
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Data"), QStringLiteral("XML"), QStringLiteral("XML from Web")})));
    ASSERT_NE(Page, nullptr);
    // Answers at once, so no box waits for a user. It captures this and must not be called after
    // the fixture is gone.
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Messages << R.Text;
      return mrOk;
    };
  }
  void TearDown() override {
    // The time-out is shared by the tests, and TearDown runs even when a fatal check ends one
    // early, so a shortened value cannot leak into the next.
    DownloadTimeout = 30;
    ExportPageTest::TearDown();
  }
  // Clears the old address first, as the key strokes would otherwise be added to it.
  void Load(const QString& Address) {
    auto* edit = Control<QLineEdit>("Edit1");
    edit->clear();
    QTest::keyClicks(edit, Address);
    Click(Control<QPushButton>("Button1"));
  }
  static inline TLocalServers* Servers = nullptr;
};

TEST_F(SeriesXMLSourceWebPage, OpensFromEveryNodeThatNamesIt) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), QStringLiteral("XML Data from Web"));
  EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
  ASSERT_TRUE(OpenAt({QStringLiteral("Welcome !"), QStringLiteral("Components"), QStringLiteral("XML Import source"),
                      QStringLiteral("XML from Web")}));
  ASSERT_TRUE(OpenAt({QStringLiteral("Welcome !"), QStringLiteral("New Components"), QStringLiteral("XML Import source"),
                      QStringLiteral("XML from Web")},
                     Main->TreeView1));
  EXPECT_EQ(Control<QPushButton>("Button1")->text(), "&Load !");
}

TEST_F(SeriesXMLSourceWebPage, TheDocumentsSeriesReplaceTheChartsOnEveryLoad) {
  Load(Servers->Http(QStringLiteral("points.xml")));
  ASSERT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  ASSERT_EQ(Page->Chart1->SeriesCount(), 2);
  // A QPointer turns null when its object is destroyed, which lets the second load be checked for
  // deleting the old series.
  QPointer<TChartSeries> first = Page->Chart1->Series(0);
  EXPECT_TRUE(qobject_cast<TLineSeries*>(first.data()));
  EXPECT_EQ(first->Title(), QStringLiteral("First"));
  EXPECT_EQ(first->Count(), 3);
  EXPECT_EQ(first->GetYValue(2), 30);
  EXPECT_EQ(first->Owner(), Page->Self());
  EXPECT_TRUE(qobject_cast<TBarSeries*>(Page->Chart1->Series(1)));
  EXPECT_EQ(Page->Chart1->Series(1)->Count(), 2);
  // The temporary source is gone with its load.
  for (int i = 0; i < Page->Self()->ComponentCount(); ++i)
    EXPECT_FALSE(qobject_cast<TJovXMLSource*>(Page->Self()->Components(i)));

  Load(Servers->Http(QStringLiteral("points.xml")));
  // Still 2 and not 4: the new series take the place of the old ones.
  EXPECT_EQ(Page->Chart1->SeriesCount(), 2);
  EXPECT_TRUE(first.isNull());
}

TEST_F(SeriesXMLSourceWebPage, WhatCannotBeReadIsRefusedWithinTheTimeOutAndTheSeriesStay) {
  Load(Servers->Http(QStringLiteral("points.xml")));
  ASSERT_EQ(Page->Chart1->SeriesCount(), 2);
  QPointer<TChartSeries> first = Page->Chart1->Series(0);
  // Shortened so that the stalled answer ends soon.
  DownloadTimeout = 2;
  for (const QString& address : {Servers->Refused(), Servers->Http(QStringLiteral("stall")),
                                 Servers->Http(QStringLiteral("notxml.xml"))}) {
    // Emptied on each round, so the count below belongs to this address alone.
    Messages.clear();
    QElapsedTimer clock;
    clock.start();
    Load(address);
    // 2 x 1000 + 3000 allows 5000 ms, the time-out plus three seconds of slack.
    EXPECT_LT(clock.elapsed(), DownloadTimeout * 1000 + 3000) << address;
    EXPECT_EQ(Messages.size(), 1) << address;
    EXPECT_EQ(Page->Chart1->SeriesCount(), 2) << address;
    // The count alone would also hold if the series had been replaced by two others; this shows
    // the first one survived.
    EXPECT_FALSE(first.isNull()) << address;
    EXPECT_EQ(Screen()->Cursor(), crDefault);
  }
}

}  // namespace
