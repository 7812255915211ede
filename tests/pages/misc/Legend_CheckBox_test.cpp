// The legend check-box page: ten series, each with its own default count of points, one
// check box per series in the legend; a click on a box switches that series, and taking
// the boxes away leaves every series as it was.
#include <QCheckBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendCheckBoxClicksSwitchSeries) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Check boxes")));
  // The tree names the class with a capital B; the class itself has a small one.
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TLegendCheckbox"));
  TCustomChart* chart = Page->Chart1;
  ASSERT_EQ(chart->SeriesCount(), 10);
  const char* const order[] = {"Series8", "Series2", "Series3", "Series4", "Series5",
                               "Series6", "Series7", "Series1", "Series9", "Series10"};
  for (int i = 0; i < 10; ++i) {
    TChartSeries* s = chart->Series(i);
    EXPECT_EQ(s->Name(), QString::fromLatin1(order[i]));
    EXPECT_EQ(s->Count(), s->DefaultSampleCount()) << order[i];
    EXPECT_TRUE(s->Active());
  }
  TChartLegend* legend = chart->Legend();
  EXPECT_TRUE(legend->CheckBoxes());
  QWidget* w = chart->Widget();
  Picture();
  const TRect r = legend->ShapeRect();
  ASSERT_EQ(legend->NumRows(), 10);
  const int h = (r.Bottom - r.Top - 2) / 10;
  auto clickRow = [&](int Row) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 9, r.Top + 1 + Row * h + h / 2));
  };
  clickRow(2);
  EXPECT_FALSE(chart->Series(2)->Active());
  EXPECT_TRUE(chart->Series(1)->Active());
  EXPECT_TRUE(chart->Series(3)->Active());
  clickRow(0);
  EXPECT_FALSE(chart->Series(0)->Active());
  clickRow(0);
  EXPECT_TRUE(chart->Series(0)->Active());

  // No boxes: Series3 stays off, the others on.
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(legend->CheckBoxes());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(chart->Series(i)->Active(), i != 2) << order[i];
  Picture();
  Click(box);
  EXPECT_TRUE(legend->CheckBoxes());
}
