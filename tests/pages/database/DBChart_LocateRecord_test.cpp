// The locate-record page: a click on a bar makes its animal the table's current record
// and the grid's current row; the bars hold the animals' sizes.
#include "DBCtrls.h"
#include "DBPageTest.h"
#include "Series.h"

namespace {

// Opens the table through the check box, then checks that the chart, the table's cursor and the
// grid agree on the current record. Bars and grid rows count from 0 while RecNo counts from 1, so
// bar 4 is record 5. The mouse clicks go to a pixel that PointOf finds by scanning the drawn
// chart.
class DBChartLocateTest : public DBPageTest {};

TEST_F(DBChartLocateTest, ClickingABarMovesTheTableAndTheGridToItsAnimal) {
  ASSERT_NE(OpenPage(QStringLiteral("Locate Records")), nullptr);
  auto* series = Comp<TBarSeries>("Series1");
  auto* table = Comp<TTable>("Table1");
  auto* chart = Comp<TDBChart>("DBChart1");
  auto* grid = Ctl<TDBGrid>("DBGrid1");
  ASSERT_TRUE(series && table && chart && grid);
  Click(Ctl<QCheckBox>("CheckBox1"));
  const auto want = Rows(QStringLiteral("animals.dbf"), QStringLiteral("SELECT NAME, SIZE FROM animals ORDER BY rowid"));
  ASSERT_EQ(Points(series), want);
  EXPECT_EQ(grid->rowCount(), int(want.size()));
  ASSERT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "SIZE");
  // Each index differs from the one before and both ends are included, so a click has to move the
  // cursor rather than find it already there.
  for (int i : {4, 0, int(want.size()) - 1, 2}) {
    SCOPED_TRACE(i);
    const QPoint p = PointOf(chart, series, i);
    // PointOf gives (-1, -1) when no scanned pixel belongs to the bar, and a click there would
    // miss the widget.
    ASSERT_GE(p.x(), 0);
    QTest::mouseClick(chart->Widget(), Qt::LeftButton, {}, p);
    EXPECT_EQ(table->FieldByName(QStringLiteral("NAME"))->AsString(), want[size_t(i)][0]);
    EXPECT_EQ(table->RecNo(), i + 1);
    EXPECT_EQ(grid->currentRow(), i);
  }
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

TEST_F(DBChartLocateTest, ChoosingAGridRowMovesTheTableAndAClickAfterReopeningStillLocates) {
  ASSERT_NE(OpenPage(QStringLiteral("Locate Records")), nullptr);
  auto* table = Comp<TTable>("Table1");
  auto* grid = Ctl<TDBGrid>("DBGrid1");
  auto* box = Ctl<QCheckBox>("CheckBox1");
  Click(box);
  grid->setCurrentCell(3, 0);
  EXPECT_EQ(table->RecNo(), 4);
  Click(box);
  EXPECT_EQ(grid->rowCount(), 0);
  Click(box);
  auto* chart = Comp<TDBChart>("DBChart1");
  // The pixel is looked up after the reopening, when the bars have been filled again.
  const QPoint p = PointOf(chart, Comp<TBarSeries>("Series1"), 1);
  ASSERT_GE(p.x(), 0);
  QTest::mouseClick(chart->Widget(), Qt::LeftButton, {}, p);
  EXPECT_EQ(table->RecNo(), 2);
}

}  // namespace
