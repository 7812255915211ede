// The XML source page: the memo's document gives six coloured points; editing the memo
// enables the reload, which reads the edited document; a document without the series
// "Series1" is refused with the XML source's message and the points stay.
#include <QTextCursor>

#include "JovXML.h"
#include "PageTest.h"
#include "Series.h"
#include "TextPageTest.h"

namespace {

// Loads a chart series from the XML text in the page's memo and checks what the chart holds
// afterwards. SetUp opens the page through the second tree and collects message texts, so a
// refused document shows up as an entry in Messages while the dialog is answered with OK. Tests
// edit the memo with Retype, click the reload button and then compare the points.
class SeriesXMLSourcePage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Components"), QStringLiteral("XML Import source")},
                         Main->TreeView2));
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Messages << R.Text;
      return mrOk;
    };
  }
  void TearDown() override {
    // Cleared before the base class tears down, because the hook captures this fixture.
    MessageBoxHook = nullptr;
    TextPageTest::TearDown();
  }
  TBaseForm* ThePage() const { return qobject_cast<TBaseForm*>(Form.data()); }
  TChartSeries* Points() const { return ThePage()->Chart1->Series(0); }
  // Replaces the memo's text as typing does: the memo's change handler runs.
  void Retype(const QString& From, const QString& To) {
    // The search selects the first match, and the typed keys replace that selection.
    auto* memo = Child<QPlainTextEdit>("Memo2");
    QTextCursor found = memo->document()->find(From);
    ASSERT_FALSE(found.isNull()) << From;
    memo->setTextCursor(found);
    QTest::keyClicks(memo, To);
  }
  QStringList Messages;
};

TEST_F(SeriesXMLSourcePage, OpensFromBothTreesWithSixColouredPoints) {
  ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("New Components"), QStringLiteral("XML Import source")},
                       Main->TreeView1));
  ASSERT_NE(ThePage(), nullptr);
  EXPECT_EQ(ThePage()->Chart1->Title()->Text()->Text().trimmed(), QStringLiteral("XML Import"));
  ASSERT_EQ(ThePage()->Chart1->SeriesCount(), 1);
  auto* s = qobject_cast<TPointSeries*>(Points());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Owner(), ThePage()->Self());
  const int values[] = {1086, 1197, 1126, 1135, 1182, 1089};
  const TColor colors[] = {RGB(0xFF, 0x80, 0x40), RGB(0x00, 0x80, 0x80), RGB(0xFF, 0x00, 0xFF),
                           RGB(0xFF, 0xFF, 0x00), RGB(0x00, 0x00, 0x80), RGB(0xFF, 0x00, 0x00)};
  ASSERT_EQ(s->Count(), 6);
  // One index ties the three columns together: point 2 has the value 1126, the label "c" and the
  // colour magenta.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s->GetYValue(i), values[i]);
    EXPECT_EQ(s->GetLabel(i), QString(QChar('a' + i)));
    EXPECT_EQ(s->ValueColor(i), colors[i]);
  }
  EXPECT_FALSE(Child<QPushButton>("Button1")->isEnabled());
  EXPECT_EQ(Child<QPlainTextEdit>("Memo2")->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(SeriesXMLSourcePage, EditingTheMemoEnablesTheReloadWhichReadsIt) {
  // 1197 is the value of the second point, hence index 1 below.
  Retype(QStringLiteral("1197"), QStringLiteral("1500"));
  auto* reload = Child<QPushButton>("Button1");
  ASSERT_TRUE(reload->isEnabled());
  Click(reload);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  ASSERT_EQ(Points()->Count(), 6);
  EXPECT_EQ(Points()->GetYValue(1), 1500);
  // A successful reload disables the button again until the next edit.
  EXPECT_FALSE(reload->isEnabled());
}

TEST_F(SeriesXMLSourcePage, ADocumentWithoutTheSeriesIsRefusedAndThePointsStay) {
  // The document stays well formed; only the title that the source looks for is gone.
  Retype(QStringLiteral("title=\"Series1\""), QStringLiteral("title=\"Other\""));
  Click(Child<QPushButton>("Button1"));
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages.at(0).startsWith(QStringLiteral("Plotvane XML: Series Series1 not found"))) << Messages.at(0);
  ASSERT_EQ(Points()->Count(), 6);
  // The old value shows that the refused load did not clear or refill the series.
  EXPECT_EQ(Points()->GetYValue(1), 1197);

  // Emptied so that the count below covers the second load alone.
  Messages.clear();
  // Dropping the ">" breaks the markup itself, a different failure from a missing series. Its
  // wording is not checked, only that one message appears and the points survive.
  Retype(QStringLiteral("<chart>"), QStringLiteral("<chart"));
  Click(Child<QPushButton>("Button1"));
  EXPECT_EQ(Messages.size(), 1);
  EXPECT_EQ(Points()->Count(), 6);
}

}  // namespace
