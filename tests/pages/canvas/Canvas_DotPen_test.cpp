// The dotted pen page: four fast lines with dotted pens 3 wide; the box switches dots
// and solid lines, the up-down sets every width as it comes, 0 included.
#include <QCheckBox>
#include <QSpinBox>

#include "CanvasPixels.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// In the legend (right of the chart rectangle), the row with the most red pixels: the
// non-red pixels between its first and last red one.
int LegendGaps(TChart* Chart) {
  const QImage img = ChartPicture(Chart);
  const int left = Chart->ChartRect().Right + 4;
  int bestRow = -1, best = 0;
  for (int y = 0; y < img.height(); ++y) {
    int n = 0;
    for (int x = left; x < img.width(); ++x) n += SameRgb(img.pixel(x, y), Rgb(clRed), 30);
    if (n > best) best = n, bestRow = y;
  }
  if (bestRow < 0) return -1;
  int first = -1, last = -1;
  for (int x = left; x < img.width(); ++x)
    if (SameRgb(img.pixel(x, bestRow), Rgb(clRed), 30)) {
      if (first < 0) first = x;
      last = x;
    }
  int gaps = 0;
  for (int x = first; x <= last; ++x) gaps += !SameRgb(img.pixel(x, bestRow), Rgb(clRed), 30);
  return gaps;
}

}  // namespace

TEST_F(PageTest, CanvasDotPenPage) {
  ASSERT_TRUE(Open(QStringLiteral("Big Dotted lines")));
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_TRUE(Page->Chart1->Legend()->CheckBoxes());
  const int counts[] = {20, 30, 40, 10};
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  QList<TFastLineSeries*> lines;
  for (int i = 0; i < 4; ++i) {
    auto* s = Component<TFastLineSeries>(QStringLiteral("Series%1").arg(i + 1).toLatin1().constData());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Count(), counts[i]);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(s->LinePen()->Width(), 3);
    EXPECT_EQ(s->LinePen()->Style(), psDot);
    lines << s;
  }
  auto* dots = Control<QCheckBox>("CheckBox1");
  auto* width = Control<QSpinBox>("UpDown1");
  ASSERT_TRUE(dots && width);
  EXPECT_EQ(width->minimum(), 0);
  EXPECT_EQ(width->value(), 3);
  // The legend's red symbol: a straight line, with gaps between its dots.
  EXPECT_GT(LegendGaps(Page->Chart1), 0);
  Click(dots);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Style(), psSolid);
  EXPECT_EQ(LegendGaps(Page->Chart1), 0);
  Click(dots);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Style(), psDot);

  width->setFocus();
  QTest::keyClick(width, Qt::Key_Up);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Width(), 4);
  for (int i = 0; i < 4; ++i) QTest::keyClick(width, Qt::Key_Down);
  EXPECT_EQ(width->value(), 0);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Width(), 0);
}
