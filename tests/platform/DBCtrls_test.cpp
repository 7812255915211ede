// The grid over a data source: one row per record and a column per visible field, the
// current record as the current row both ways, and nothing while the dataset is closed.
#include "DBCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "DBTables.h"
#include "Forms.h"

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

// Typing into a cell: the grid is read-only unless told otherwise; an editable grid
// writes the text through the field into its record and posts it, and what the field
// refuses is shown with its message and changes nothing.
class DBGridEditTest : public DBGridTest {
 protected:
  void SetUp() override {
    DBGridTest::SetUp();
    Application()->OnException = [this](TObject*, const std::exception& E) { Messages << QString::fromUtf8(E.what()); };
    Grid.resize(300, 200);
    Grid.show();
    Grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
  }
  void TearDown() override {
    Application()->OnException = nullptr;
    DBGridTest::TearDown();
  }
  // Clicks the cell, opens its editor with F2 and types Text, then Return.
  void Type(int Row, int Column, const QString& Text) {
    const QPoint at = Grid.visualItemRect(Grid.item(Row, Column)).center();
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyClick(&Grid, Qt::Key_F2);
    // Editors closed before may linger until deleted: the one shown is the one opened.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : Grid.viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    Opened = editor != nullptr;
    if (!Opened) return;
    editor->selectAll();
    QTest::keyClicks(editor, Text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor's text once the event loop runs.
    QCoreApplication::processEvents();
  }
  QString Stored(int RecNo, const char* Field) {
    Table.Close();
    Table.Open();
    Table.MoveBy(RecNo - 1);
    return Table.FieldByName(QString::fromLatin1(Field))->AsString();
  }
  QStringList Messages;
  bool Opened = false;  // whether the last Type found an editor
};

TEST_F(DBGridEditTest, ReadOnlyByDefault) {
  EXPECT_TRUE(Grid.ReadOnly());
  Type(1, 0, QStringLiteral("Whale"));
  EXPECT_FALSE(Opened);
  EXPECT_EQ(Table.State(), dsBrowse);
  EXPECT_EQ(Grid.item(1, 0)->text(), "Shark");
  EXPECT_EQ(Stored(2, "Name"), "Shark");
  EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(DBGridEditTest, TypedValuesArePostedAndBadOnesRefused) {
  Grid.SetReadOnly(false);
  const struct {
    int Row, Column;
    const char* Typed;
    const char* Stored;   // what the record holds afterwards
    const char* Message;  // empty: none
  } cases[] = {
      {1, 0, "Marlin", "Marlin", ""},
      {2, 1, "55", "55", ""},
      {0, 1, "big", "2", "'big' is not a valid integer value"},
      {1, 1, "4.5", "40", "'4.5' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Messages.clear();
    Type(c.Row, c.Column, QString::fromLatin1(c.Typed));
    EXPECT_TRUE(Opened);
    EXPECT_EQ(Messages, *c.Message ? QStringList{QString::fromLatin1(c.Message)} : QStringList{});
    EXPECT_EQ(Table.State(), dsBrowse);
    EXPECT_EQ(Grid.item(c.Row, c.Column)->text(), c.Stored);
    EXPECT_EQ(Stored(c.Row + 1, c.Column == 0 ? "Name" : "Size"), c.Stored);
  }
  EXPECT_EQ(Grid.rowCount(), 3);
}

TEST_F(DBGridEditTest, AReadOnlyFieldIsRefused) {
  Grid.SetReadOnly(false);
  Table.FieldByName(QStringLiteral("Size"))->SetReadOnly(true);
  Type(1, 1, QStringLiteral("41"));
  EXPECT_EQ(Messages, QStringList{"Field 'Size' cannot be modified"});
  EXPECT_EQ(Grid.item(1, 1)->text(), "40");
  EXPECT_EQ(Table.FieldByName(QStringLiteral("Size"))->AsInteger(), 40);
}

}  // namespace

// The cell painter gets each cell's field and its record's value; the edit button shows in
// the current cell of its column only, and a click on it fires on that cell's record.
namespace {
TEST_F(DBGridTest, CellPainterGetsTheRecordValueAndTheEditButtonFiresOnItsRecord) {
  Grid.resize(300, 200);
  Grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
  std::map<int, QVariant> sizes;  // row top -> value painted in column 1
  Grid.OnDrawColumnCell = [&](QPainter* Painter, const QRect& Rect, int Column, TField* Field, const QVariant& V) {
    if (Column != 1) return;
    EXPECT_EQ(Field, Table.FieldByName(QStringLiteral("Size")));
    sizes[Rect.top()] = V;
    Painter->fillRect(Rect, Qt::magenta);
  };
  int fired = 0;
  QString name;
  Grid.OnEditButtonClick = [&] {
    ++fired;
    name = Table.FieldByName(QStringLiteral("Name"))->AsString();
  };
  EXPECT_TRUE(Grid.EditButtonRect().isEmpty());  // no column chosen
  Grid.SetEditButtonColumn(1);
  Grid.setCurrentCell(1, 0);
  const QImage shot = Grid.viewport()->grab().toImage();
  std::vector<int> painted;
  for (auto& [top, v] : sizes) painted.push_back(v.toInt());
  EXPECT_EQ(painted, (std::vector<int>{2, 40, 1}));
  const QRect cell = Grid.visualRect(Grid.model()->index(2, 1));
  EXPECT_EQ(shot.pixelColor(int((cell.left() + 3) * shot.devicePixelRatio()),
                            int(cell.center().y() * shot.devicePixelRatio())),
            QColor(Qt::magenta));

  const QRect button = Grid.EditButtonRect();
  ASSERT_FALSE(button.isEmpty());
  EXPECT_TRUE(Grid.visualRect(Grid.model()->index(1, 1)).contains(button));
  // a click beside the button only moves to the cell; on it, fires on the row's record
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(3, 3));
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Table.RecNo(), 3);
  QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.EditButtonRect().center());
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(name, QStringLiteral("Tetra"));
  Grid.SetEditButtonColumn(-1);
  EXPECT_TRUE(Grid.EditButtonRect().isEmpty());
}
}  // namespace
