// The single-record page: five bars, labelled with the five field names, hold the fields
// of the current item, and follow the navigator and the grid.
#include <QToolButton>

#include "DBCtrls.h"
#include "DBPageTest.h"
#include "Series.h"

namespace {

class DBChartSingleRecordTest : public DBPageTest {
 protected:
  // The item at RecNo (1-based, in the file's order) as the five bars should hold it.
  std::vector<QStringList> Item(int RecNo) {
    const auto row = Rows(QStringLiteral("items.db"),
                          QStringLiteral("SELECT OrderNo, ItemNo, PartNo, Qty, Discount FROM items ORDER BY rowid "
                                         "LIMIT 1 OFFSET ?"),
                          {RecNo - 1});
    EXPECT_EQ(row.size(), 1u);
    const QStringList names = {"OrderNo", "ItemNo", "PartNo", "Qty", "Discount"};
    std::vector<QStringList> bars;
    for (int i = 0; i < 5 && !row.empty(); ++i) bars.push_back({names[i], row[0][i]});
    return bars;
  }
};

TEST_F(DBChartSingleRecordTest, TheBarsFollowTheNavigatorAndTheGrid) {
  ASSERT_NE(OpenPage(QStringLiteral("Single Record")), nullptr);
  auto* series = Comp<TBarSeries>("Series1");
  auto* table = Comp<TTable>("Table1");
  auto* nav = Ctl<TDBNavigator>("DBNavigator1");
  auto* grid = Ctl<TDBGrid>("DBGrid1");
  ASSERT_TRUE(series && table && nav && grid);
  EXPECT_EQ(series->YValues()->Name(), "Bar");
  EXPECT_EQ(series->Count(), 0);
  Click(Ctl<QCheckBox>("CheckBox1"));
  ASSERT_TRUE(table->Active());
  EXPECT_EQ(Points(series), Item(1));
  Click(nav->Button(nbNext));
  Click(nav->Button(nbNext));
  EXPECT_EQ(table->RecNo(), 3);
  EXPECT_EQ(Points(series), Item(3));
  EXPECT_EQ(grid->currentRow(), 2);
  Click(nav->Button(nbPrior));
  EXPECT_EQ(Points(series), Item(2));
  Click(nav->Button(nbLast));
  const int last = table->RecordCount();
  EXPECT_EQ(Points(series), Item(last));
  Click(nav->Button(nbFirst));
  EXPECT_EQ(Points(series), Item(1));
  grid->setCurrentCell(6, 1);
  EXPECT_EQ(Points(series), Item(7));
  EXPECT_FALSE(nav->Button(nbInsert)->isVisible());
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

}  // namespace
