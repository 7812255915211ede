// The grid over a data source: one row per record and a column per visible field, the
// current record as the current row both ways, and nothing while the dataset is closed.
#include "DBCtrls.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DBTables.h"

namespace {

class DBGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Table.SetDatabaseName(Folder.path());
    Table.SetTableName(QStringLiteral("fish.db"));
    Table.FieldDefs()->Add(QStringLiteral("Name"), ftString, 20);
    Table.FieldDefs()->Add(QStringLiteral("Size"), ftInteger);
    Table.CreateTable();
    Table.Open();
    for (auto [name, size] : {std::pair{"Angel", 2}, {"Shark", 40}, {"Tetra", 1}})
      Table.AppendRecord({QString::fromLatin1(name), size});
    Source.SetDataSet(&Table);
    Grid.SetDataSource(&Source);
  }
  void TearDown() override { Grid.SetDataSource(nullptr); }
  QTemporaryDir Folder;
  TTable Table{nullptr};
  TDataSource Source{nullptr};
  TDBGrid Grid;
};

TEST_F(DBGridTest, ListsEveryRecordAndFollowsTheCurrentRecordBothWays) {
  ASSERT_EQ(Grid.rowCount(), 3);
  ASSERT_EQ(Grid.columnCount(), 2);
  EXPECT_EQ(Grid.horizontalHeaderItem(0)->text(), "Name");
  EXPECT_EQ(Grid.item(1, 0)->text(), "Shark");
  EXPECT_EQ(Grid.item(1, 1)->text(), "40");
  Table.First();
  EXPECT_EQ(Grid.currentRow(), 0);
  Table.Next();
  EXPECT_EQ(Grid.currentRow(), 1);
  Grid.setCurrentCell(2, 0);
  EXPECT_EQ(Table.RecNo(), 3);
  EXPECT_EQ(Table.FieldByName(QStringLiteral("Name"))->AsString(), "Tetra");
  Grid.setCurrentCell(0, 1);
  EXPECT_EQ(Table.RecNo(), 1);
}

TEST_F(DBGridTest, HiddenFieldsHaveNoColumnAndAClosedDatasetNoRows) {
  Table.FieldByName(QStringLiteral("Size"))->SetVisible(false);
  Grid.LayoutRows();
  EXPECT_EQ(Grid.columnCount(), 1);
  EXPECT_EQ(Grid.rowCount(), 3);
  Table.Close();
  EXPECT_EQ(Grid.rowCount(), 0);
  Table.Open();
  EXPECT_EQ(Grid.rowCount(), 3);
}

TEST_F(DBGridTest, AnEditIsShownInTheRowOfItsRecord) {
  Table.First();
  Table.Next();
  Table.Edit();
  Table.FieldByName(QStringLiteral("Name"))->SetAsString(QStringLiteral("Whale"));
  Table.Post();
  EXPECT_EQ(Grid.rowCount(), 3);
  EXPECT_EQ(Grid.item(1, 0)->text(), "Whale");
}

}  // namespace
