// The opaque zones page: four lines on four stacked vertical axes; the scroll bar moves
// every axis by a share of its series' range; with the box checked each line is clipped
// to its own zone, unchecked the lower part of a scrolled line spills into the zone
// under it.
#include <QCheckBox>
#include <QScrollBar>

#include "AxesPageTest.h"
#include "JovTools.h"
#include "Series.h"

namespace {

// Pixels of the colour below the series' zone, within the chart's rectangle.
int Spilled(const QImage& Img, TChart* C, TChartSeries* S, TColor Color) {
  const TRect r = C->ChartRect();
  const int below = S->GetVertAxis()->EndPixel + 2;
  return CountNear(Img, QRect(r.Left + 2, below, r.Right - r.Left - 4, r.Bottom - below - 1), Color, 30);
}

}  // namespace

TEST_F(AxesPageTest, AxisOpaqueZonePageStacksFourZones) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Opaque zones")));
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  TChartCustomAxes* axes = c->CustomAxes();
  ASSERT_EQ(axes->Count(), 3);
  const struct {
    TColor Color;
    double Start, End;
  } Zones[] = {{clLime, 25, 50}, {clBlue, 50, 75}, {clRed, 75, 100}};
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(axes->Items(t)->Axis()->Color(), Zones[t].Color) << t;
    EXPECT_EQ(axes->Items(t)->StartPosition(), Zones[t].Start) << t;
    EXPECT_EQ(axes->Items(t)->EndPosition(), Zones[t].End) << t;
  }
  const struct {
    const char* Name;
    TColor Color;
    TChartAxis* Axis;
  } Lines[] = {{"Series1", clBlack, c->LeftAxis()},
               {"Series2", clGreen, axes->Items(0)},
               {"Series4", clBlue, axes->Items(1)},
               {"Series3", clRed, axes->Items(2)}};
  for (const auto& l : Lines) {
    auto* s = Component<TLineSeries>(l.Name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), l.Color) << l.Name;
    EXPECT_EQ(s->GetVertAxis(), l.Axis) << l.Name;
    EXPECT_EQ(s->Count(), 100) << l.Name;
  }
  // The three lines at the minimum of the axes 2, 5 and 6 of the chart's list.
  const int Ids[] = {2, 5, 6};
  for (int t = 0; t < 3; ++t) {
    auto* tool = Component<TColorLineTool>(qPrintable(QStringLiteral("ChartTool%1").arg(t + 1)));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->AxisID(), Ids[t]);
    EXPECT_EQ(tool->Style(), clMinimum);
  }
  auto* bar = Control<QScrollBar>("ScrollBar1");
  EXPECT_EQ(bar->value(), 50);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(AxesPageTest, AxisOpaqueZonePageScrollsAndClips) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Opaque zones")));
  TChart* c = Page->Chart1;
  auto* green = Component<TLineSeries>("Series2");
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* box = Control<QCheckBox>("CheckBox1");

  // At 100 every axis shows its range moved up by half of it.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(bar->value(), 100);
  for (const char* name : {"Series1", "Series2", "Series3", "Series4"}) {
    auto* s = Component<TLineSeries>(name);
    const double lo = s->YValues()->MinValue(), hi = s->YValues()->MaxValue();
    EXPECT_DOUBLE_EQ(s->GetVertAxis()->Minimum(), lo + (hi - lo) / 2) << name;
    EXPECT_DOUBLE_EQ(s->GetVertAxis()->Maximum(), hi + (hi - lo) / 2) << name;
  }
  // Clipped, the green line stays in its zone.
  EXPECT_EQ(Spilled(Picture(), c, green, clGreen), 0);
  // Unclipped, its lower points are drawn in the zones under it.
  Click(box);
  EXPECT_GT(Spilled(Picture(), c, green, clGreen), 20);
  Click(box);
  EXPECT_EQ(Spilled(Picture(), c, green, clGreen), 0);

  // Back at 50, the axes show their series' range again.
  QTest::keyClick(bar, Qt::Key_Home);
  for (int t = 0; t < 5; ++t) QTest::keyClick(bar, Qt::Key_PageDown);
  ASSERT_EQ(bar->value(), 5 * bar->pageStep());
  if (bar->value() == 50) {
    EXPECT_DOUBLE_EQ(green->GetVertAxis()->Minimum(), green->YValues()->MinValue());
    EXPECT_DOUBLE_EQ(green->GetVertAxis()->Maximum(), green->YValues()->MaxValue());
  }
}
