// The series-coloured legend text page: one point series of ten coloured points, three
// more series off; the boxes switch the series colours of the texts and the other series.
#include <QCheckBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendFontColorBoxes) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Font Series color")));
  auto* s1 = Component<TPointSeries>("Series1");
  auto* s2 = Component<TLineSeries>("Series2");
  auto* s3 = Component<TLineSeries>("Series3");
  auto* s4 = Component<TPointSeries>("Series4");
  ASSERT_TRUE(s1 && s2 && s3 && s4);
  for (TChartSeries* s : {static_cast<TChartSeries*>(s1), static_cast<TChartSeries*>(s2),
                          static_cast<TChartSeries*>(s3), static_cast<TChartSeries*>(s4)})
    EXPECT_EQ(s->Count(), 10);
  EXPECT_TRUE(s1->ColorEachPoint());
  EXPECT_FALSE(s2->Active());
  EXPECT_FALSE(s3->Active());
  EXPECT_FALSE(s4->Active());
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_TRUE(legend->FontSeriesColor());
  EXPECT_TRUE(legend->Transparent());
  EXPECT_EQ(legend->Font()->Shadow()->Color(), clBlack);

  auto* fontColor = Control<QCheckBox>("CheckBox1");
  auto* multi = Control<QCheckBox>("CheckBox2");
  Click(fontColor);
  EXPECT_FALSE(legend->FontSeriesColor());
  EXPECT_EQ(legend->Font()->Shadow()->Color(), clWhite);
  Click(fontColor);
  EXPECT_TRUE(legend->FontSeriesColor());
  EXPECT_EQ(legend->Font()->Shadow()->Color(), clBlack);

  Click(multi);
  EXPECT_TRUE(s2->Active());
  EXPECT_TRUE(s3->Active());
  EXPECT_TRUE(s4->Active());
  EXPECT_FALSE(s1->ColorEachPoint());
  Picture();
  // One item per series now.
  EXPECT_EQ(legend->LastValueIndex() - legend->FirstValue() + 1, 4);
  Click(multi);
  EXPECT_FALSE(s2->Active());
  EXPECT_TRUE(s1->ColorEachPoint());
  Picture();
  EXPECT_EQ(legend->LastValueIndex() - legend->FirstValue() + 1, 10);
}
