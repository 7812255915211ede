// The multiple pies page: each pie is drawn inside its quarter of the chart, also after
// the page is resized.
#include "PageTest.h"
#include "Series.h"

// Checks the settings of four pies, then compares the rectangle each was drawn in with its quarter
// of the chart at three window sizes. The circles are read only after a grab, which paints the
// chart at its new size.
TEST_F(PageTest, PieMultiKeepsEachPieInItsQuarter) {
  ASSERT_TRUE(Open(QStringLiteral("Multiple Pies")));
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->SeriesInDepth());
  EXPECT_EQ(chart->Chart3DPercent(), 15);
  const char* names[] = {"Series1", "Series2", "Series3", "Series4"};
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  TPieSeries* pies[4];
  for (int i = 0; i < 4; ++i) {
    pies[i] = Component<TPieSeries>(names[i]);
    ASSERT_NE(pies[i], nullptr);
    EXPECT_EQ(pies[i]->SeriesColor(), colors[i]);
    EXPECT_EQ(pies[i]->Count(), 4);
    EXPECT_TRUE(pies[i]->Marks()->Visible());
    EXPECT_EQ(pies[i]->Marks()->Style(), smsValue);
  }
  // The changes add up: no change, then 180 x 90 smaller, then 120 x 60 larger, which ends 60 x 30
  // below the start.
  for (QSize grow : {QSize(0, 0), QSize(-180, -90), QSize(120, 60)}) {
    SCOPED_TRACE(grow.width());
    Main->resize(Main->size() + grow);
    QTest::qWait(20);
    chart->Widget()->grab();
    const int w = chart->Width() / 2, h = chart->Height() / 2;
    // The 2 extra pixels make up for halving an odd size: 401 / 2 is 200, and 2 * 200 + 2 = 402
    // still reaches the far edge.
    const TRect quarters[4] = {TRect(10, 10, w, h), TRect(w, 10, 2 * w + 2, h), TRect(10, h, w, 2 * h + 2),
                               TRect(w, h, 2 * w + 2, 2 * h + 2)};
    for (int i = 0; i < 4; ++i) {
      const TRect c = pies[i]->CircleRect;
      EXPECT_GE(c.Left, quarters[i].Left) << i;
      EXPECT_GE(c.Top, quarters[i].Top) << i;
      EXPECT_LE(c.Right, quarters[i].Right) << i;
      EXPECT_LE(c.Bottom, quarters[i].Bottom) << i;
      EXPECT_GT(c.Right - c.Left, w / 4) << i;  // a pie, not a dot
    }
  }
}
