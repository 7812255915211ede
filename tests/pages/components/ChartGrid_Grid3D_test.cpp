// The 3D grid page: a 5 x 5 colour grid shown as an X by Z table of Y values; a value
// typed into the table moves that point; the box turns the table into one column per
// value list and back.
#include <QCheckBox>

#include "ChartGridPageTest.h"
#include "JovSurfa.h"

TEST_F(ChartGridPageTest, ChartGrid3DPageShowsTheTable) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("ChartGrid 3D"), "Pages::TChartGrid3D"), 2);
  ASSERT_TRUE(Page);
  auto* s = Component<TColorGridSeries>("Series1");
  auto* grid = Control<TChartGrid>("ChartGrid1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(s && grid && box);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(s->Title(), "XYZ");
  EXPECT_TRUE(s->CenteredPoints());
  EXPECT_EQ(s->Count(), 25);
  EXPECT_EQ(grid->Series(), s);
  EXPECT_TRUE(grid->Grid3DMode());
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(grid->TableSeries(), s);
  // an index column and one per X; a row per Z under the two header rows
  EXPECT_EQ(grid->ColCount(), 1 + 5);
  EXPECT_EQ(grid->RowCount(), 2 + 5);
  const int point = grid->TablePoint(int(s->XValues()->Value[0]), int(s->ZValues()->Value[0]));
  EXPECT_EQ(point, 0);

  Click(box);
  EXPECT_FALSE(grid->Grid3DMode());
  EXPECT_EQ(grid->RowCount() - grid->FixedRows(), 25);
  const int y = ColumnOf(grid, s->YValues());
  ASSERT_GT(y, 0);
  EXPECT_TRUE(Type(grid, y, grid->FixedRows() + 3, QStringLiteral("7.5")).isEmpty());
  EXPECT_DOUBLE_EQ(s->YValues()->Value[3], 7.5);
  Click(box);
  EXPECT_TRUE(grid->Grid3DMode());
  EXPECT_EQ(grid->ColCount(), 1 + 5);
}
