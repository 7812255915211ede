// The grid colours page: the grid page with a colour per bar shown in a colour column
// and the value lists' names in a second header row; both boxes take them away.
#include <QCheckBox>

#include "ChartGridPageTest.h"
#include "Series.h"

TEST_F(ChartGridPageTest, ChartGridColorsPageShowsColoursAndFields) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Chart Grid Colors"), "Pages::TChartGridColors"), 2);
  ASSERT_TRUE(Page);
  auto* s = Component<TBarSeries>("Series1");
  auto* grid = Control<TChartGrid>("ChartGrid1");
  auto* colors = Control<QCheckBox>("CheckBox3");
  auto* fields = Control<QCheckBox>("CheckBox4");
  ASSERT_TRUE(s && grid && colors && fields);
  EXPECT_EQ(s->Count(), 4);  // the grid page's creation
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(Control<TButtonColor>("ButtonColor1")->isVisible());
  EXPECT_TRUE(grid->ShowColors());
  EXPECT_TRUE(grid->ShowFields());
  EXPECT_TRUE(colors->isChecked());
  EXPECT_TRUE(fields->isChecked());
  const int colour = ColumnOfKind(grid, TChartGrid::ckColor);
  ASSERT_GT(colour, 0);
  EXPECT_EQ(grid->FixedRows(), 2);
  EXPECT_EQ(grid->Cells(ColumnOf(grid, s->YValues()), 1), s->YValues()->Name());

  Click(colors);
  EXPECT_FALSE(grid->ShowColors());
  EXPECT_EQ(ColumnOfKind(grid, TChartGrid::ckColor), -1);
  Click(colors);
  EXPECT_EQ(ColumnOfKind(grid, TChartGrid::ckColor), colour);
  Click(fields);
  EXPECT_FALSE(grid->ShowFields());
  EXPECT_EQ(grid->FixedRows(), 1);
  Click(fields);
  EXPECT_EQ(grid->FixedRows(), 2);

  // the inherited handlers still work: a value typed moves the bar
  EXPECT_TRUE(Type(grid, ColumnOf(grid, s->YValues()), grid->FixedRows(), QStringLiteral("250")).isEmpty());
  EXPECT_EQ(s->YValues()->Value[0], 250);
}
