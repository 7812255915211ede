// The grid of the defects fixed in release 5.02: its rows, its layout and its copy to the
// clipboard by a double click.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableWidget>

#include "TextPageTest.h"

namespace {

class Release502_FixedBugsPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({"Welcome !", "Version 5 Releases", "Release 5.02", "Fixed Bugs"}, Main->TreeView2));
    Grid = Child<QTableWidget>("StringGrid1");
    ASSERT_NE(Grid, nullptr);
  }
  QTableWidget* Grid = nullptr;
};

TEST_F(Release502_FixedBugsPage, TheHeaderAndOneRowPerDefect) {
  EXPECT_STREQ(Form->metaObject()->className(), "Pages::TRelease502Fixed");
  // RowCount 25: the header row and 24 defects.
  EXPECT_EQ(Grid->rowCount(), 24);
  EXPECT_EQ(Grid->columnCount(), 2);
  EXPECT_EQ(Grid->horizontalHeaderItem(0)->text(), "Fixed bugs");
  EXPECT_EQ(Grid->horizontalHeaderItem(1)->text(), "Plotvane 5.02");
  for (int row = 0; row < Grid->rowCount(); ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(Grid->item(row, 0), nullptr);
    ASSERT_NE(Grid->item(row, 1), nullptr);
    EXPECT_FALSE(Grid->item(row, 0)->text().isEmpty());
    // One sentence on the correction.
    EXPECT_TRUE(Grid->item(row, 1)->text().endsWith(QLatin1Char('.')));
  }
}

TEST_F(Release502_FixedBugsPage, ColumnsRowsAndSelection) {
  EXPECT_EQ(Grid->geometry(), Form->rect());
  EXPECT_EQ(Grid->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(Grid->columnWidth(0), 102);
  EXPECT_EQ(Grid->columnWidth(1), 412);
  EXPECT_EQ(Grid->rowHeight(0), 18);
  EXPECT_FALSE(Grid->verticalHeader()->isVisible());
  EXPECT_TRUE(Grid->showGrid());
  // A click selects the whole row.
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(20, Grid->rowViewportPosition(2) + 9));
  EXPECT_EQ(Grid->selectionModel()->selectedIndexes().size(), 2);
  EXPECT_TRUE(Grid->selectionModel()->isRowSelected(2, {}));
}

TEST_F(Release502_FixedBugsPage, ADoubleClickCopiesEveryRowHeaderFirst) {
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(150, Grid->rowViewportPosition(1) + 9));
  const QString text = QApplication::clipboard()->text();
  // RowCount lines, each ended by a carriage return and a line feed.
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 25);
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 25 + 1);
  EXPECT_EQ(lines[0], "-Fixed bugs\tPlotvane 5.02");
  for (int row = 0; row < Grid->rowCount(); ++row)
    EXPECT_EQ(lines[row + 1], "-" + Grid->item(row, 0)->text() + "\t" + Grid->item(row, 1)->text());
  EXPECT_TRUE(lines[25].isEmpty());
}

}  // namespace
