// The current-page legend page: 100 points, 10 per page; the legend lists the 10 points
// of the page shown, and all of them when "Current Page Legend" is off.
#include <QCheckBox>

#include "JovEdiGene.h"
#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendCurrentPageListsThePageShown) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Current page only")));
  auto* line = Component<TFastLineSeries>("Series1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Count(), 100);
  TCustomChart* chart = Page->Chart1;
  EXPECT_EQ(chart->MaxPointsPerPage(), 10);
  TChartLegend* legend = chart->Legend();
  EXPECT_TRUE(legend->CurrentPage());
  auto* nav = Control<TChartPageNavigator>("ChartPageNavigator1");
  ASSERT_NE(nav, nullptr);
  Picture();
  EXPECT_EQ(legend->FirstValue(), 0);
  EXPECT_EQ(legend->LastValueIndex(), 9);

  Click(nav->Buttons[nbNext]);
  Click(nav->Buttons[nbNext]);
  EXPECT_EQ(chart->Page(), 3);
  Picture();
  EXPECT_EQ(legend->FirstValue(), 20);
  EXPECT_EQ(legend->LastValueIndex(), 29);

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(legend->CurrentPage());
  Picture();
  // Not bound to the page any more: more than the page's ten points.
  EXPECT_GT(legend->LastValueIndex() - legend->FirstValue() + 1, 10);
}
