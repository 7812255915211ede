// The legend series page: a values legend listing the 5 bars, or the 8 points of the line
// when "Line" is chosen.
#include <QRadioButton>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendSeriesRadioButtonsChooseTheSeries) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Series property")));
  auto* bars = Component<TBarSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  ASSERT_TRUE(bars && line);
  EXPECT_EQ(bars->Count(), 5);
  EXPECT_EQ(line->Count(), 8);
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_EQ(legend->LegendStyle(), lsValues);
  Picture();
  EXPECT_EQ(legend->LegendSeries(), bars);
  EXPECT_EQ(legend->LastValueIndex(), 4);

  Click(Control<QRadioButton>("RadioButton2"));
  EXPECT_EQ(legend->Series(), line);
  Picture();
  EXPECT_EQ(legend->LastValueIndex(), 7);
  Click(Control<QRadioButton>("RadioButton1"));
  EXPECT_EQ(legend->Series(), bars);
  Picture();
  EXPECT_EQ(legend->LastValueIndex(), 4);
}
