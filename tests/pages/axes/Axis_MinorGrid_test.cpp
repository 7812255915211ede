// The minor grid page: an area series with three dotted white minor grid lines between
// the bottom axis' grid lines; the box hides them.
#include <QCheckBox>

#include "AxesPageTest.h"
#include "Series.h"

namespace {

// White pixels within a pixel of the column X in the chart's rectangle (the area hides the lines under it).
int WhiteInColumn(const QImage& Img, TChart* C, int X) {
  int n = 0;
  for (int y = C->ChartRect().Top + 2; y < C->ChartRect().Bottom - 1; ++y)
    for (int x = X - 1; x <= X + 1; ++x) n += NearColor(Img.pixelColor(x, y), clWhite, 20);
  return n;
}

}  // namespace

TEST_F(AxesPageTest, AxisMinorGridPageDrawsThreeLinesBetweenLabels) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Minor grid")));
  TChart* c = Page->Chart1;
  auto* s = Component<TAreaSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(s->Count(), 4);
  TChartAxis* bottom = c->BottomAxis();
  EXPECT_EQ(bottom->Grid()->Style(), psSolid);
  EXPECT_TRUE(bottom->MinorGrid()->Visible());
  EXPECT_EQ(bottom->MinorGrid()->Color(), clWhite);
  EXPECT_EQ(bottom->MinorGrid()->Style(), psDot);
  EXPECT_EQ(bottom->MinorTickCount(), 3);

  // Four points give labels 0 to 3, one apart: the minor lines stand at a quarter, a
  // half and three quarters of the way between two labels.
  const int x0 = bottom->ValueToPixel(2), x1 = bottom->ValueToPixel(3);
  QImage img = Picture();
  for (int k = 1; k <= 3; ++k) EXPECT_GT(WhiteInColumn(img, c, x0 + (x1 - x0) * k / 4), 3) << k;
  EXPECT_EQ(WhiteInColumn(img, c, x0 + (x1 - x0) * 3 / 8), 0);

  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(bottom->MinorGrid()->Visible());
  img = Picture();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(WhiteInColumn(img, c, x0 + (x1 - x0) * k / 4), 0) << k;
}
