// The point series page: six series with their pointers in a turned 3D view, the 3D
// box, and the animation that scrolls every series one point left per tick, stopped
// while the page is hidden.
#include <QCheckBox>

#include "ExtCtrls.h"
#include "PageTest.h"
#include "Series.h"

// Checks the point page at rest and then in motion. The first test compares the chart and its six
// series with a table of expected values and finds the timer stopped. The second wraps the timer's
// handler to count ticks, lets the animation run, and works out from the count where each series
// must have moved. It then hides and shows the page to see the timer stop and resume.
TEST_F(PageTest, PointPageShowsSixPointerStylesInATurned3DView) {
  ASSERT_TRUE(Open(QStringLiteral("Point (Scatter)")));
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Point Series");
  EXPECT_EQ(c->Title()->Alignment(), taLeftJustify);
  EXPECT_TRUE(c->Title()->Font()->Style().testFlag(fsBold));
  EXPECT_EQ(c->Title()->Font()->Color(), clTeal);
  EXPECT_EQ(c->Title()->Color(), clSilver);
  EXPECT_TRUE(c->Gradient()->Visible());
  EXPECT_EQ(c->Gradient()->StartColor(), clGray);
  EXPECT_EQ(c->Gradient()->EndColor(), clWhite);
  EXPECT_EQ(c->Gradient()->Direction(), gdFromBottomLeft);
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_EQ(c->Legend()->ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(c->Legend()->Frame()->Color(), clGray);
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(c->Chart3DPercent(), 25);
  EXPECT_FALSE(c->View3DOptions()->Orthogonal());
  EXPECT_EQ(c->View3DOptions()->Rotation(), 312);
  EXPECT_EQ(c->View3DOptions()->Elevation(), 360);
  EXPECT_EQ(c->View3DOptions()->Perspective(), 35);
  EXPECT_EQ(c->RightAxis()->AxisValuesFormat(), " #,##0.###");

  // TopRight picks the axis pair: Boats and Rockets belong to the top and right axes, the other
  // four to the bottom and left ones.
  const struct {
    const char* Title;
    TColor Color;
    TSeriesPointerStyle Style;
    int Horiz, Vert;
    bool TopRight;
  } expected[6] = {{"Cars", clRed, psRectangle, 4, 4, false},    {"Bikes", clGreen, psCircle, 8, 8, false},
                   {"Trucks", clYellow, psTriangle, 6, 6, false}, {"Boats", clBlue, psDownTriangle, 8, 8, true},
                   {"Planes", clWhite, psDiagCross, 7, 2, false}, {"Rockets", clGray, psDiamond, 4, 9, true}};
  ASSERT_EQ(c->SeriesCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(expected[i].Title);
    TChartSeries* s = c->Series(i);
    auto* p = qobject_cast<TPointSeries*>(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->Title(), expected[i].Title);
    EXPECT_EQ(s->SeriesColor(), expected[i].Color);
    EXPECT_EQ(p->Pointer()->Style(), expected[i].Style);
    EXPECT_EQ(p->Pointer()->HorizSize(), expected[i].Horiz);
    EXPECT_EQ(p->Pointer()->VertSize(), expected[i].Vert);
    EXPECT_EQ(s->HorizAxis(), expected[i].TopRight ? aTopAxis : aBottomAxis);
    EXPECT_EQ(s->VertAxis(), expected[i].TopRight ? aRightAxis : aLeftAxis);
    EXPECT_EQ(s->Count(), 20);
  }
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(c->View3D());
  Click(box);
  EXPECT_TRUE(c->View3D());
}

// Each tick drops the first point and adds one a step after the last, at most 50 above
// or below it: twenty points, evenly spaced, and the first one further right.
TEST_F(PageTest, PointPageAnimationScrollsEverySeriesAndStopsWhileHidden) {
  ASSERT_TRUE(Open(QStringLiteral("Point (Scatter)")));
  TCustomChart* c = Page->Chart1;
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_NE(timer, nullptr);
  int ticks = 0;
  // The page's own handler is kept and called from the wrapper, so the points still scroll while
  // every tick is counted.
  const TNotifyEvent tick = timer->OnTimer;
  timer->OnTimer = [&](TObject* Sender) {
    ++ticks;
    tick(Sender);
  };
  // The starting X and the spacing are taken per series before the animation starts, as scrolling
  // replaces the points they are read from.
  double firstX[6], step[6];
  for (int i = 0; i < 6; ++i) {
    firstX[i] = c->Series(i)->XValues()->Value[0];
    step[i] = c->Series(i)->XValues()->Value[1] - firstX[i];
    ASSERT_GT(step[i], 0);
  }
  auto* animate = Control<QCheckBox>("CheckBox2");
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  // The wait runs the event loop, which the timer needs in order to fire; whether five ticks came
  // in time is checked through done below.
  QTest::qWaitFor([&] { return ticks >= 5; }, 5000);
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
  // More than five ticks may have come before the click, so the expectations use the real count.
  // With a step of 1 and 7 ticks, the first X must be 7 higher.
  const int done = ticks;
  ASSERT_GE(done, 5);
  for (int i = 0; i < 6; ++i) {
    TChartSeries* s = c->Series(i);
    SCOPED_TRACE(s->Title().toStdString());
    ASSERT_EQ(s->Count(), 20);
    EXPECT_NEAR(s->XValues()->Value[0], firstX[i] + done * step[i], 1e-6);
    for (int p = 1; p < 20; ++p) EXPECT_NEAR(s->XValues()->Value[size_t(p)] - s->XValues()->Value[size_t(p) - 1], step[i], 1e-6);
    // The last done points are new. With 5 ticks these are 15 to 19, and 15 is compared with the
    // old point 14. After 20 or more ticks all are new, and max starts at 1 because point 0 has no
    // neighbour before it.
    for (int p = std::max(1, 20 - done); p < 20; ++p)
      EXPECT_LE(std::abs(s->YValues()->Value[size_t(p)] - s->YValues()->Value[size_t(p) - 1]), 50);
  }

  // Hidden, the page does not animate; shown again, it goes on.
  Click(animate);
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  // The count is taken after hiding; 50 ms at an interval of 1 ms would be long enough for a
  // running timer to raise it.
  const int hidden = ticks;
  QTest::qWait(50);
  EXPECT_EQ(ticks, hidden);
  Page->show();
  EXPECT_TRUE(timer->Enabled());
  // An enabled timer is not enough: a real tick must arrive after the page is shown again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > hidden; }, 5000));
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
}
