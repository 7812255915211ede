// The arrow series page: forty random arrows pointing up and right, the boxes, and
// the animation that moves every coordinate of every arrow by less than 51 per tick.
#include <QCheckBox>

#include "ArrowCha.h"
#include "ExtCtrls.h"
#include "JovTools.h"
#include "PageTest.h"

// Checks the arrow page as it opens, with its chart settings and the ranges of its random arrows,
// then its boxes and the timer behind the animation. For the animation the timer's handler is
// wrapped in a counter that still calls the page's own, so the distance a coordinate travels can
// be held against the number of ticks that really ran.
TEST_F(PageTest, ArrowPageOpensWithFortyRandomArrows) {
  ASSERT_TRUE(Open(QStringLiteral("Arrow")));
  TCustomChart* c = Page->Chart1;
  auto* s = Component<TArrowSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(c->Chart3DPercent(), 60);
  EXPECT_EQ(c->View3DOptions()->Rotation(), 334);
  EXPECT_EQ(c->View3DOptions()->Elevation(), 353);
  EXPECT_EQ(c->View3DOptions()->Perspective(), 55);
  EXPECT_EQ(c->View3DOptions()->Zoom(), 97);
  EXPECT_FALSE(c->ClipPoints());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_TRUE(c->Walls()->Back()->Gradient()->Visible());
  EXPECT_EQ(c->Walls()->Back()->Gradient()->EndColor(), clGreen);
  EXPECT_EQ(c->Walls()->Back()->Gradient()->Direction(), gdFromTopLeft);
  EXPECT_TRUE(c->Zoom()->Animated());
  auto* tool = Component<TAxisArrowTool>("ChartTool1");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Axis(), c->BottomAxis());
  EXPECT_EQ(tool->Length(), 22);
  EXPECT_EQ(tool->Brush()->Color(), clRed);
  EXPECT_EQ(s->HorizAxis(), aBothHorizAxis);
  EXPECT_EQ(s->VertAxis(), aBothVertAxis);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_EQ(s->ArrowWidth(), 32);
  EXPECT_EQ(s->ArrowHeight(), 24);
  EXPECT_FALSE(s->XValues()->DateTime());
  EXPECT_FALSE(s->YValues()->DateTime());

  // Starts below 1000; each end 50 to 149 right of and above its start.
  ASSERT_EQ(s->Count(), 40);
  // The values are random, so only ranges can be checked: a start at 999 with an offset of 149
  // puts an end at 1148.
  for (int i = 0; i < 40; ++i) {
    const double x0 = s->StartXValues()->Value[size_t(i)], y0 = s->StartYValues()->Value[size_t(i)];
    const double dx = s->EndXValues()->Value[size_t(i)] - x0, dy = s->EndYValues()->Value[size_t(i)] - y0;
    EXPECT_TRUE(x0 >= 0 && x0 <= 999 && y0 >= 0 && y0 <= 999) << i;
    EXPECT_TRUE(dx >= 50 && dx <= 149) << i << " dx " << dx;
    EXPECT_TRUE(dy >= 50 && dy <= 149) << i << " dy " << dy;
  }

  auto* colorEach = Control<QCheckBox>("CheckBox3");
  EXPECT_TRUE(colorEach->isChecked());
  Click(colorEach);
  EXPECT_FALSE(s->ColorEachPoint());
  auto* view = Control<QCheckBox>("CheckBox2");
  EXPECT_TRUE(view->isChecked());
  Click(view);
  EXPECT_FALSE(c->View3D());
  c->Widget()->grab();
}

TEST_F(PageTest, ArrowPageAnimationMovesEveryCoordinate) {
  ASSERT_TRUE(Open(QStringLiteral("Arrow")));
  auto* s = Component<TArrowSeries>("Series1");
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_TRUE(s && timer);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);
  int ticks = 0;
  // Copied before OnTimer is replaced; calling timer->OnTimer from inside the wrapper would only
  // call the wrapper again.
  const TNotifyEvent tick = timer->OnTimer;
  timer->OnTimer = [&](TObject* Sender) {
    ++ticks;
    tick(Sender);
  };
  TChartValueList* lists[4] = {s->StartXValues(), s->StartYValues(), s->EndXValues(), s->EndYValues()};
  std::vector<double> before[4];
  // Copies the numbers themselves, as lists only points at the series' own values, which change
  // with the ticks.
  for (int l = 0; l < 4; ++l) before[l] = lists[l]->Value;
  auto* animate = Control<QCheckBox>("CheckBox1");
  Click(animate);
  // Ticks arrive through the event loop, which qWaitFor keeps running until three have come or 5
  // seconds are over.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
  // Taken once the timer is off, so the count fits the values compared below.
  const int done = ticks;
  ASSERT_EQ(s->Count(), 40);
  int moved = 0;
  for (int l = 0; l < 4; ++l)
    for (int i = 0; i < 40; ++i) {
      const double d = lists[l]->Value[size_t(i)] - before[l][size_t(i)];
      // A tick moves a coordinate by at most 50, so after 3 ticks the limit is 150 in either
      // direction.
      EXPECT_LE(std::abs(d), 50.0 * done);
      moved += d != 0;
    }
  // Of the 4 * 40 = 160 coordinates not every one has to differ, since random steps can be zero or
  // cancel out.
  EXPECT_GT(moved, 100);
  // Hidden, it stops.
  Click(animate);
  // The animation is on again here, so hiding has a running timer to stop.
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  Page->show();
  EXPECT_TRUE(timer->Enabled());
  // Switched off before the test ends, as the wrapper in OnTimer refers to the local ticks.
  Click(animate);
  Page->Chart1->Widget()->grab();
}
