// The margins page: four margins of 10 pixels; the value sets all four; the units combo
// turns the same value into a percent of the panel, which moves the chart by that share.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "MiscPageTest.h"

TEST_F(MiscPageTest, MarginsPageInPixelsAndInPercent) {
  for (QTreeWidget* tree : {Main->TreeView2, Main->TreeView1}) {
    ASSERT_TRUE(Open(QStringLiteral("Margins in pixels"), tree));
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartMarginUnits"));
    EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Margins Units");
    EXPECT_EQ(Page->Chart1->MarginUnits(), muPixels);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Page->Chart1->GetMargin(i), 10) << i;
  }
  TChart* chart = Page->Chart1;
  auto* combo = Control<QComboBox>("ComboBox1");
  auto* upDown = Control<QSpinBox>("UpDown1");
  auto* units = Control<QLabel>("Label3");
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(units->text(), "pixels");
  EXPECT_EQ(upDown->value(), 10);

  auto type = [&](int Value) {
    upDown->setFocus();
    upDown->selectAll();
    QTest::keyClicks(upDown, QString::number(Value));
    ASSERT_EQ(upDown->value(), Value);
  };
  auto titleTop = [&] {
    Picture();
    return chart->Title()->ShapeRect().Top;
  };
  // Pixels: 30 instead of 10 moves the title down by 20.
  const int top10 = titleTop();
  type(30);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->GetMargin(i), 30) << i;
  EXPECT_EQ(titleTop() - top10, 20);

  // Percent: the value stays, now a share of the panel's height.
  Choose(combo, 0);
  EXPECT_EQ(chart->MarginUnits(), muPercent);
  EXPECT_EQ(units->text(), "%");
  EXPECT_EQ(upDown->value(), 30);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->GetMargin(i), 30) << i;
  type(10);
  const int topP10 = titleTop();
  type(30);
  EXPECT_NEAR(titleTop() - topP10, chart->Height() * 20 / 100.0, 2);
  Choose(combo, 1);
  EXPECT_EQ(chart->MarginUnits(), muPixels);
  EXPECT_EQ(units->text(), "pixels");
  EXPECT_EQ(titleTop(), top10 + 20);
}
