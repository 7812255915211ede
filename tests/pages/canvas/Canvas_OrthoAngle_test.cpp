// The orthogonal angle page: the track bar sets the slope of the depth and echoes it;
// the bars' depth goes up by the tangent of the angle, to the right below 90 degrees and
// to the left above.
#include <QLabel>
#include <QSlider>
#include <cmath>

#include "CanvasPixels.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// The red bars' pixels: their fronts and their sides and tops (darker reds).
bool Reddish(QRgb C) { return qRed(C) > 90 && qGreen(C) < 40 && qBlue(C) < 40; }

}  // namespace

TEST_F(PageTest, CanvasOrthoAngleTrackBarSetsTheSlope) {
  ASSERT_TRUE(Open(QStringLiteral("Orthogonal Angle")));
  auto* s = Component<TBarSeries>("Series1");
  auto* bar = Control<QSlider>("TrackBar1");
  auto* label = Control<QLabel>("Label2");
  ASSERT_TRUE(s && bar && label);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 180);
  EXPECT_EQ(bar->tickInterval(), 10);
  EXPECT_EQ(bar->value(), 45);
  EXPECT_EQ(label->text(), "45");
  EXPECT_EQ(Page->Chart1->View3DOptions()->OrthoAngle(), 45);

  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(Page->Chart1->View3DOptions()->OrthoAngle(), 46);
  EXPECT_EQ(label->text(), "46");
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(Page->Chart1->View3DOptions()->OrthoAngle(), 180);
  EXPECT_EQ(label->text(), "180");
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(Page->Chart1->View3DOptions()->OrthoAngle(), 0);
  EXPECT_EQ(label->text(), "0");
}

// The top face of a bar rises by its back depth * tan(angle) above its 2D top: the
// highest wide red row of the tallest bar stands there (the marks' arrows are one pixel
// wide), and the bar leans right (below 90) or left (above 90) by its back depth.
TEST_F(PageTest, CanvasOrthoAngleDepthRisesByTheTangent) {
  ASSERT_TRUE(Open(QStringLiteral("Orthogonal Angle")));
  auto* s = Component<TBarSeries>("Series1");
  auto* bar = Control<QSlider>("TrackBar1");
  ASSERT_TRUE(s && bar);
  int tallest = 0;
  for (int i = 1; i < s->Count(); ++i)
    if (s->YValues()->GetValue(i) > s->YValues()->GetValue(tallest)) tallest = i;
  for (int angle : {0, 30, 45, 135}) {
    SCOPED_TRACE(angle);
    bar->setValue(angle);
    const QImage img = ChartPicture(Page->Chart1);
    // One series: its bars stand centred on their X values.
    const int top = s->YValueToScreen(s->YValues()->GetValue(tallest));
    const int w = s->BarSize();
    const int x = s->XValueToScreen(s->XValues()->GetValue(tallest)) - w / 2;
    const int back = s->EndZ();
    ASSERT_GT(back, 10);
    const int a = angle > 90 ? 180 - angle : angle;
    const int rise = int(std::lround(back * std::tan(a * M_PI / 180)));
    int highest = -1, left = 1 << 20, right = -1;
    for (int y = std::max(0, top - rise - 30); y <= top + 5 && y < img.height(); ++y) {
      int n = 0;
      for (int px = std::max(0, x - back - 5); px < std::min(img.width(), x + w + back + 5); ++px)
        if (Reddish(img.pixel(px, y))) {
          ++n;
          left = std::min(left, px);
          right = std::max(right, px);
        }
      if (highest < 0 && n >= w / 2) highest = y;
    }
    EXPECT_NEAR(highest, top - rise, 2);
    if (angle > 0 && angle < 90) EXPECT_NEAR(right, x + w + back, 3);
    if (angle > 90) EXPECT_NEAR(left, x - back, 3);
  }
}
