// The extra-legend tool: a second legend of one series' values, placed freely.
#include "JovExtraLegendTool.h"
#include "ToolChart.h"

namespace {

using ExtraLegendTool = ToolChart;

TEST_F(ExtraLegendTool, DrawsTheValuesOfItsSeriesWhereItIsPlaced) {
  // The picture without the tool, to prove that the yellow found later comes from the extra
  // legend.
  const QImage plain = LayOut();
  auto* t = new TExtraLegendTool(nullptr);
  Chart->Tools()->AddTool(t);
  t->SetSeries(Series);
  TChartLegend* legend = t->Legend();
  EXPECT_TRUE(legend->CustomPosition());
  EXPECT_EQ(legend->LegendStyle(), lsValues);
  EXPECT_EQ(legend->Chart(), Chart);
  legend->SetLeft(200);
  legend->SetTop(150);
  legend->SetColor(clYellow);
  const QImage img = LayOut();
  const TRect r = legend->ShapeRect();
  EXPECT_EQ(r.Left, 200);
  EXPECT_EQ(r.Top, 150);
  EXPECT_GT(r.Height(), 3 * 8);  // three items
  // Three pixels in from the top right corner, to meet the legend's background and not its frame
  // or text.
  EXPECT_EQ(img.pixel(r.Right - 3, r.Top + 3), QRgbOf(clYellow));
  EXPECT_NE(plain.pixel(r.Right - 3, r.Top + 3), QRgbOf(clYellow));
  // The chart's own legend is not touched.
  EXPECT_FALSE(Chart->Legend()->Visible());
  legend->SetVisible(false);
  EXPECT_NE(LayOut().pixel(r.Right - 3, r.Top + 3), QRgbOf(clYellow));
}

TEST_F(ExtraLegendTool, MovesToAnotherChartWithItsSettings) {
  auto* t = new TExtraLegendTool(nullptr);
  Chart->Tools()->AddTool(t);
  t->Legend()->SetColor(clAqua);
  // This chart lives on the stack, so the tool has to leave it and be deleted before the test
  // ends.
  TChart other(nullptr);
  // The legend follows the tool to the new chart and keeps the colour set under the old one.
  t->SetParentChart(&other);
  EXPECT_EQ(t->Legend()->Chart(), &other);
  EXPECT_EQ(t->Legend()->Color(), clAqua);
  EXPECT_TRUE(t->Legend()->CustomPosition());
  t->SetParentChart(nullptr);
  delete t;
}

}  // namespace
