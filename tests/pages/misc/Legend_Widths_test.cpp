// The column-width page: automatic widths at first, the edits disabled; switching them off
// enables the edits and the legend takes their widths (30 and 14); every pixel more in a
// column widens the text by a pixel and the symbol (20 percent of the text) by a fifth.
#include <QCheckBox>
#include <QSpinBox>

#include "JovCandle.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, LegendWidthsEditsSetTheColumns) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Text alignment and columns")));
  auto* candle = Component<TCandleSeries>("Series1");
  ASSERT_NE(candle, nullptr);
  EXPECT_EQ(candle->Count(), 20);
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_EQ(legend->TextStyle(), ltsXAndValue);
  EXPECT_TRUE(legend->ColumnWidthAuto);
  auto* box = Control<QCheckBox>("CheckBox1");
  auto* col1 = Control<QSpinBox>("UpDown1");
  auto* col2 = Control<QSpinBox>("UpDown2");
  EXPECT_TRUE(box->isChecked());
  EXPECT_FALSE(col1->isEnabled());
  EXPECT_FALSE(col2->isEnabled());
  EXPECT_EQ(col1->value(), 30);
  EXPECT_EQ(col2->value(), 14);

  Click(box);
  EXPECT_FALSE(legend->ColumnWidthAuto);
  EXPECT_TRUE(col1->isEnabled());
  EXPECT_TRUE(col2->isEnabled());
  Picture();
  // The drawing keeps the edits' widths, not those it would measure.
  EXPECT_EQ(legend->ColumnWidths[0], 30);
  EXPECT_EQ(legend->ColumnWidths[1], 14);
  const int narrow = legend->ShapeRect().Right - legend->ShapeRect().Left;

  col1->setFocus();
  col1->selectAll();
  QTest::keyClicks(col1, QStringLiteral("130"));
  EXPECT_EQ(legend->ColumnWidths[0], 130);
  col2->setFocus();
  col2->selectAll();
  QTest::keyClicks(col2, QStringLiteral("24"));
  EXPECT_EQ(legend->ColumnWidths[1], 24);
  Picture();
  // The columns grow by 110 pixels, and the symbol, 20 percent of the text's width, by 22.
  EXPECT_EQ(legend->ShapeRect().Right - legend->ShapeRect().Left, narrow + 110 + 22);

  // Automatic again: the edits are disabled and the columns are measured.
  Click(box);
  EXPECT_TRUE(legend->ColumnWidthAuto);
  EXPECT_FALSE(col1->isEnabled());
  Picture();
  EXPECT_NE(legend->ColumnWidths[0], 130);
  // Off once more: the widths last typed come back.
  Click(box);
  Picture();
  EXPECT_EQ(legend->ColumnWidths[0], 130);
  EXPECT_EQ(legend->ColumnWidths[1], 24);
}
