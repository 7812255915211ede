// The milliseconds page: four triangles one millisecond apart, the bottom axis labelled
// every millisecond as seconds and milliseconds; no control strip.
#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxisMillisecPageLabelsEveryMillisecond) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Milliseconds")));
  TChart* c = Page->Chart1;
  auto* s = Component<TPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_EQ(c->MarginRight(), 10);
  EXPECT_EQ(s->Pointer()->Style(), psTriangle);
  EXPECT_EQ(s->Pointer()->HorizSize(), 7);
  EXPECT_EQ(s->Pointer()->VertSize(), 7);
  EXPECT_EQ(s->Pointer()->Brush()->Color(), TColor(8421440));
  EXPECT_EQ(s->Pointer()->Pen()->Color(), clWhite);
  EXPECT_TRUE(s->XValues()->DateTime());
  ASSERT_EQ(s->Count(), 4);
  const double ms = 1.0 / 86400000;
  const double Y[] = {100, 200, 100, 200};
  for (int t = 0; t < 4; ++t) {
    EXPECT_NEAR(s->XValues()->GetValue(t), t * ms, 1e-15) << t;
    EXPECT_EQ(s->YValues()->GetValue(t), Y[t]) << t;
  }
  TChartAxis* bottom = c->BottomAxis();
  EXPECT_NEAR(bottom->Increment(), ms, 1e-15);
  EXPECT_EQ(bottom->DateTimeFormat(), "ss.zzz");
  EXPECT_FALSE(bottom->RoundFirstLabel());
  EXPECT_EQ(bottom->LabelText(2 * ms), "00.002");
  EXPECT_EQ(bottom->LabelText(3 * ms), "00.003");

  // The four points stand evenly spaced, one millisecond apart.
  const int step = s->XScreenPos(1) - s->XScreenPos(0);
  EXPECT_GT(step, 20);
  for (int t = 2; t < 4; ++t) EXPECT_NEAR(s->XScreenPos(t) - s->XScreenPos(t - 1), step, 1) << t;
  // A triangle in its own colour at each point.
  const QImage img = Picture();
  for (int t = 0; t < 4; ++t)
    EXPECT_TRUE(ColorAround(img, QPoint(s->XScreenPos(t), s->YScreenPos(t)), TColor(8421440), 2, 10)) << t;
}
