// The paging page: points per page, the page text and navigator, the last page's
// scaling, the legend of the current page and the page-number tool.
#include "JovEdiPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QSlider>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>

#include "EditorTest.h"
#include "JovPageNumTool.h"
#include "Series.h"

namespace {

// Drives the paging page of a chart with nine bar points and checks the page count, the navigator
// and the switches against the chart. Typing a number of points per page changes the chart, and
// the label and navigator buttons follow from it. The page-number tool is looked up through a
// global class pointer, which one test outside the fixture clears for a while to see the page
// without it.
class PagingPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    C = Painted.Chart;
    Series = new TBarSeries(nullptr);
    Series->SetParentChart(C);
    // Nine points give counts that are easy to follow: 3 per page makes 3 pages, and 4 per page
    // also makes 3, holding 4, 4 and 1.
    Series->FillSampleValues(9);
    Page = TFormJovPage::CreateForChart(nullptr, C);
    ASSERT_TRUE(ShowAtLeast(Page, QSize(378, 175)));
  }
  void TearDown() override {
    Page->Free();
    // Tools that a test had the page create are removed from the chart here, after the page that
    // looks for them is gone.
    C->Tools()->Clear();
    delete Series;
  }
  TJovNavButton* Button(int Index) const { return Page->ChartPageNavigator1->Buttons[Index]; }
  PaintedChart Painted;
  TChart* C = nullptr;
  TBarSeries* Series = nullptr;
  TFormJovPage* Page = nullptr;
};

TEST_F(PagingPageTest, WithoutPagingThereIsOnePage) {
  // Zero points per page means no paging, so the whole series counts as one page and the navigator
  // has nowhere to go.
  EXPECT_EQ(Page->UDPointsPerPage->value(), 0);
  EXPECT_EQ(Page->LabelPages->text(), "Page 1 of 1");
  for (int b : {nbFirst, nbPrior, nbNext, nbLast}) EXPECT_FALSE(Button(b)->isEnabled()) << b;
}

TEST_F(PagingPageTest, PointsPerPageMakePagesTheNavigatorWalks) {
  TypeInto(Page->SEPointsPerPage, QStringLiteral("3"));
  EXPECT_EQ(C->MaxPointsPerPage(), 3);
  EXPECT_EQ(Page->LabelPages->text(), "Page 1 of 3");
  ASSERT_TRUE(Button(nbNext)->isEnabled());
  ClickOn(Button(nbNext));
  EXPECT_EQ(C->Page(), 2);
  EXPECT_EQ(Page->LabelPages->text(), "Page 2 of 3");
  ClickOn(Button(nbLast));
  EXPECT_EQ(Page->LabelPages->text(), "Page 3 of 3");
  // On the last page the way forward is closed, although it was open on page 1.
  EXPECT_FALSE(Button(nbNext)->isEnabled());
  ClickOn(Button(nbFirst));
  EXPECT_EQ(Page->LabelPages->text(), "Page 1 of 3");
  // An emptied edit ends the paging.
  Page->SEPointsPerPage->setFocus();
  Page->SEPointsPerPage->selectAll();
  QTest::keyClick(Page->SEPointsPerPage, Qt::Key_Delete);
  EXPECT_EQ(C->MaxPointsPerPage(), 0);
  EXPECT_EQ(Page->LabelPages->text(), "Page 1 of 1");
  EXPECT_EQ(Page->SEPointsPerPage->text(), "0");
  // Typing goes on from there, and leaving the edit refuses nothing.
  MessageAnswer messages;
  // The edit holds "0" at this point, and the typed 4 must give 4 points per page, not 40.
  QTest::keyClicks(Page->SEPointsPerPage, QStringLiteral("4"));
  QTest::keyClick(Page->SEPointsPerPage, Qt::Key_Tab);
  EXPECT_EQ(C->MaxPointsPerPage(), 4);
  EXPECT_EQ(Page->LabelPages->text(), "Page 1 of 3");
  EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(PagingPageTest, TheSwitchesWriteTheChart) {
  ASSERT_TRUE(Page->CBScaleLast->isChecked());
  ClickOn(Page->CBScaleLast);
  EXPECT_FALSE(C->ScaleLastPage());
  ClickOn(Page->CBPageLegend);
  // Compared with the box instead of a fixed value, so the test holds whichever state the legend
  // starts in.
  EXPECT_EQ(C->Legend()->CurrentPage(), Page->CBPageLegend->isChecked());
}

TEST_F(PagingPageTest, ShowPageNumberCreatesTheToolOnceAndSwitchesIt) {
  ASSERT_NE(PageNumToolClass, nullptr);
  ASSERT_TRUE(Page->CBPageNum->isVisible());
  EXPECT_FALSE(Page->CBPageNum->isChecked());
  // With false the lookup does not create a tool, so it can be used to check that none exists yet.
  EXPECT_EQ(Page->FindPageNumTool(false), nullptr);
  ClickOn(Page->CBPageNum);
  TJovCustomTool* tool = Page->FindPageNumTool(false);
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(qobject_cast<TPageNumTool*>(tool));
  EXPECT_TRUE(tool->Active());
  EXPECT_TRUE(tool->Name().startsWith(QStringLiteral("ChartTool")));
  ClickOn(Page->CBPageNum);
  EXPECT_FALSE(tool->Active());
  // Switching off deactivates the tool and keeps it in the chart; a second one must not appear.
  EXPECT_EQ(C->Tools()->Count(), 1);
  // Hiding and showing loads the box again, and it must follow the inactive tool, not the mere
  // presence of one.
  Page->hide();
  Page->show();
  EXPECT_FALSE(Page->CBPageNum->isChecked());
}

TEST(PagingPageWithoutTool, ShowPageNumberIsHidden) {
  PaintedChart painted;
  // The pointer is shared by the whole test program. The checks that follow do not stop the test
  // on failure, so the old value is put back at the end in either case.
  const QMetaObject* old = std::exchange(PageNumToolClass, nullptr);
  TFormJovPage* page = TFormJovPage::CreateForChart(nullptr, painted.Chart);
  page->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(page));
  EXPECT_FALSE(page->CBPageNum->isVisible());
  // Even when asked to create the tool, the page has no class to create it from and returns null.
  EXPECT_EQ(page->FindPageNumTool(true), nullptr);
  page->Free();
  PageNumToolClass = old;
}

TEST_F(PagingPageTest, LayoutNothingClippedOrOverlapping) { CheckFormLayout(Page, QStringLiteral("paging-page")); }

}  // namespace
