// The chart scroll bar: the thumb from the axis window, scrolling the axes with real
// keys, automatic axes, pages, the flipping vertical bar, both axes of a pair, the
// chart's handlers given back, and the cached data range.
#include "JovScrollBar.h"

#include "EditorTest.h"
#include "Series.h"

namespace {

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Host.resize(400, 40);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
  }
  TLineSeries* AddLine(double From, double To, int Count) {
    auto* s = new TLineSeries(&Chart);
    s->SetParentChart(&Chart);
    for (int i = 0; i < Count; ++i) s->AddXYPoint(From + (To - From) * i / (Count - 1), From + (To - From) * i / (Count - 1));
    return s;
  }
  TChartScrollBar* Bar(Qt::Orientation Kind = Qt::Horizontal) {
    auto* b = new TChartScrollBar(Kind, &Host);
    b->setGeometry(0, 0, Kind == Qt::Horizontal ? 400 : 20, Kind == Qt::Horizontal ? 20 : 300);
    b->show();
    return b;
  }
  TChart Chart{nullptr};
  QWidget Host;
};

TEST_F(ScrollBarTest, TheThumbIsTheAxisWindowAndHomeScrollsToTheStartOfTheData) {
  AddLine(100, 200, 11);
  Chart.BottomAxis()->SetRange(140, 160);
  TChartScrollBar* b = Bar();
  b->SetChart(&Chart);
  EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(b->PageSize(), 6000);
  EXPECT_EQ(b->Position(), 12000);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(Chart.BottomAxis()->Minimum(), 100);
  EXPECT_DOUBLE_EQ(Chart.BottomAxis()->Maximum(), 120);
  // The last position is 30000 - 6000 + 1: the window ends a unit (1/300) past the data.
  QTest::keyClick(b, Qt::Key_End);
  EXPECT_NEAR(Chart.BottomAxis()->Minimum(), 180 + 1.0 / 300, 1e-9);
  EXPECT_NEAR(Chart.BottomAxis()->Maximum(), 200 + 1.0 / 300, 1e-9);
  // A large step is 3000 units: a tenth of the data range.
  QTest::keyClick(b, Qt::Key_PageUp);
  EXPECT_NEAR(Chart.BottomAxis()->Minimum(), 170 + 1.0 / 300, 1e-9);
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Host.grab().save(QDir(dir).filePath(QStringLiteral("chart-scroll-bar.png")));
}

TEST_F(ScrollBarTest, AnAutomaticAxisGetsAFullThumbAndScrollingLeavesItAlone) {
  AddLine(0, 10, 5);
  TChartScrollBar* b = Bar();
  b->SetChart(&Chart);
  EXPECT_EQ(b->PageSize(), 30001);
  EXPECT_EQ(b->minimum(), b->maximum());
  b->SetPosition(0);
  b->Change();
  EXPECT_TRUE(Chart.BottomAxis()->Automatic());
}

TEST_F(ScrollBarTest, APagedChartTurnsTheBarIntoAPageSelector) {
  AddLine(0, 34, 35);
  Chart.SetMaxPointsPerPage(10);
  TChartScrollBar* b = Bar();
  b->SetChart(&Chart);
  EXPECT_EQ(b->Min(), 1);
  EXPECT_EQ(b->Max(), 4);
  EXPECT_EQ(b->Position(), 1);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_End);
  EXPECT_EQ(Chart.Page(), 4);
  QTest::keyClick(b, Qt::Key_PageUp);
  EXPECT_EQ(Chart.Page(), 3);
}

TEST_F(ScrollBarTest, TheTopOfAFlippingVerticalBarShowsTheTopOfTheData) {
  AddLine(0, 100, 11);
  Chart.LeftAxis()->SetRange(40, 60);
  TChartScrollBar* b = Bar(Qt::Vertical);
  EXPECT_TRUE(b->Flipping());
  b->SetChart(&Chart);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Home);  // the top
  EXPECT_DOUBLE_EQ(Chart.LeftAxis()->Minimum(), 80);
  EXPECT_DOUBLE_EQ(Chart.LeftAxis()->Maximum(), 100);
  b->SetInverted(true);
  EXPECT_FALSE(b->Flipping());
  QTest::keyClick(b, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(Chart.LeftAxis()->Minimum(), 0);
}

TEST_F(ScrollBarTest, BothAxesOfThePairMoveToTheSamePlaceAndAxesWithoutSeriesStay) {
  AddLine(0, 100, 11);
  TLineSeries* top = AddLine(1000, 2000, 11);
  top->SetHorizAxis(aTopAxis);
  Chart.BottomAxis()->SetRange(0, 10);
  Chart.TopAxis()->SetRange(1000, 1100);
  Chart.RightAxis()->SetRange(5, 6);  // no series: left alone
  TChartScrollBar* b = Bar();
  b->SetChart(&Chart);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_End);
  // Both at the same share of their data: 90 of 0..100, 1900 of 1000..2000 (plus a unit).
  EXPECT_NEAR(Chart.BottomAxis()->Minimum(), 90 + 100.0 / 30000, 1e-9);
  EXPECT_NEAR(Chart.TopAxis()->Minimum(), 1900 + 1000.0 / 30000, 1e-9);
  TChartScrollBar* v = Bar(Qt::Vertical);
  v->SetChart(&Chart);
  v->SetAxis(sbOther);
  v->SetPosition(0);
  v->Change();
  EXPECT_DOUBLE_EQ(Chart.RightAxis()->Minimum(), 5);
}

TEST_F(ScrollBarTest, AFreedBarGivesTheChartItsOwnHandlersBack) {
  AddLine(100, 200, 11);
  int scrolls = 0, zooms = 0;
  Chart.OnScroll = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &Chart);
    ++scrolls;
  };
  Chart.OnZoom = [&](TObject*) { ++zooms; };
  TChartScrollBar* b = Bar();
  b->SetChart(&Chart);
  Chart.BottomAxis()->SetRange(140, 160);
  Chart.OnScroll(&Chart);  // the chain: the bar follows, then the chart's handler runs
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(b->Position(), 12000);
  delete b;
  // The chart's events reach its own handlers, not the freed bar.
  Chart.OnScroll(&Chart);
  Chart.OnZoom(&Chart);
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(zooms, 1);
  EXPECT_TRUE(Chart.OnPageChange == nullptr);
  // Another chart: the first one gets its handlers back as well.
  TChartScrollBar* c = Bar();
  c->SetChart(&Chart);
  TChart other(nullptr);
  c->SetChart(&other);
  Chart.OnScroll(&Chart);
  EXPECT_EQ(scrolls, 3);
  delete c;
}

TEST_F(ScrollBarTest, ScrollingReusesTheDataRangeUntilTheDataChange) {
  TLineSeries* s = AddLine(100, 200, 11);
  Chart.BottomAxis()->SetRange(140, 160);
  TChartScrollBar* b = Bar();
  b->SetChart(&Chart);
  const int first = b->DataRangeComputations();
  EXPECT_EQ(first, 1);
  b->setFocus();
  for (int i = 0; i < 5; ++i) QTest::keyClick(b, Qt::Key_PageDown);
  EXPECT_NEAR(Chart.BottomAxis()->Minimum(), 180 + 1.0 / 300, 1e-9);  // at the end
  EXPECT_EQ(b->DataRangeComputations(), first);
  // The data now run to 300: the thumb's centre at a tenth is 120.
  s->AddXYPoint(300, 1);
  QTest::keyClick(b, Qt::Key_Home);
  EXPECT_EQ(b->DataRangeComputations(), first + 1);
  EXPECT_DOUBLE_EQ(Chart.BottomAxis()->Minimum(), 110);
  EXPECT_DOUBLE_EQ(Chart.BottomAxis()->Maximum(), 130);
}

}  // namespace
