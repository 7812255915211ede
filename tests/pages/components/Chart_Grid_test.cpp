// The chart grid page: the four bars in the grid left of the chart; a value typed into a
// cell moves its bar, a text no number is refused with the system's message and changes
// nothing; "&Show Labels" hides the text column and "&Read-only" stops in-place editing
// and disables the navigator's editing buttons.
#include <QCheckBox>

#include "ChartGridPageTest.h"
#include "JovNavigator.h"
#include "Series.h"

TEST_F(ChartGridPageTest, ChartGridPageEditsThePoints) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Chart Grid"), "Pages::TChartGridForm"), 1);
  ASSERT_TRUE(Page);
  auto* s = Component<TBarSeries>("Series1");
  auto* grid = Control<TChartGrid>("ChartGrid1");
  auto* navigator = Control<TChartGridNavigator>("ChartGridNavigator1");
  auto* labels = Control<QCheckBox>("CheckBox1");
  auto* readOnly = Control<QCheckBox>("CheckBox2");
  ASSERT_TRUE(s && grid && navigator && labels && readOnly);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_TRUE(s->Marks()->Visible());
  ASSERT_EQ(s->Count(), 4);
  const double values[] = {32, 417, 65, 87};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s->YValues()->Value[size_t(i)], values[i]);
  EXPECT_FALSE(s->GetLabel(0).isEmpty());
  EXPECT_EQ(grid->Chart(), Page->Chart1);
  EXPECT_EQ(navigator->Grid(), grid);
  EXPECT_TRUE(grid->isVisible());
  EXPECT_LE(grid->geometry().right(), Page->Chart1->Widget()->geometry().left() + grid->parentWidget()->x());
  EXPECT_EQ(grid->RowCount() - grid->FixedRows(), 4);
  const int y = ColumnOf(grid, s->YValues());
  ASSERT_GT(y, 0);
  const int row = grid->FixedRows() + 1;  // the second bar

  EXPECT_TRUE(Type(grid, y, row, QStringLiteral("100")).isEmpty());
  EXPECT_EQ(s->YValues()->Value[1], 100);
  const QStringList refused = Type(grid, y, row, QStringLiteral("tall"));
  ASSERT_EQ(refused.size(), 1);
  EXPECT_TRUE(refused[0].contains("tall")) << refused[0].toStdString();
  EXPECT_EQ(s->YValues()->Value[1], 100);
  const int text = ColumnOfKind(grid, TChartGrid::ckLabel);
  ASSERT_GT(text, 0);
  EXPECT_TRUE(Type(grid, text, row, QStringLiteral("Mark")).isEmpty());
  EXPECT_EQ(s->GetLabel(1), "Mark");

  // the text column goes and comes back
  const int columns = grid->ColCount();
  Click(labels);
  EXPECT_FALSE(grid->ShowLabels());
  EXPECT_EQ(grid->ColCount(), columns - 1);
  EXPECT_EQ(ColumnOfKind(grid, TChartGrid::ckLabel), -1);
  Click(labels);
  EXPECT_EQ(grid->ColCount(), columns);

  // read-only: no cell editor, no inserting or deleting
  auto insert = [&] {
    for (TJovNavButton* b : navigator->findChildren<TJovNavButton*>())
      if (b->Index() == nbInsert) return b->isEnabled();
    return false;
  };
  EXPECT_TRUE(insert());
  Click(readOnly);
  EXPECT_FALSE(insert());
  EXPECT_EQ(Type(grid, y, row, QStringLiteral("5")), QStringList{"(no cell editor)"});
  EXPECT_EQ(s->YValues()->Value[1], 100);
  Click(readOnly);
  EXPECT_TRUE(insert());
  EXPECT_TRUE(Type(grid, y, row, QStringLiteral("5")).isEmpty());
  EXPECT_EQ(s->YValues()->Value[1], 5);
}

TEST_F(ChartGridPageTest, ChartGridPageColourButtonFollowsTheSeries) {
  ASSERT_TRUE(Open(QStringLiteral("Chart Grid")));
  auto* s = Component<TBarSeries>("Series1");
  auto* button = Control<TButtonColor>("ButtonColor1");
  ASSERT_TRUE(s && button);
  EXPECT_EQ(button->text(), "&Series color...");
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->GetLinkedColor(), clRed);
  s->SetSeriesColor(clBlue);
  EXPECT_EQ(button->GetLinkedColor(), clBlue);
}
