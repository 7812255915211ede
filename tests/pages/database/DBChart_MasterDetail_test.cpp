// The master-detail page: the area shows the orders of the customer under the cursor only,
// and follows the navigator.
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "DBCtrls.h"
#include "DBPageTest.h"
#include "Series.h"

namespace {

// Moves the customers' cursor with the navigator and compares the area's values with that
// customer's orders, read straight from ORDERS.DB. A second test edits orders in the grid and
// looks for the outcome in the table, the file and the area; a third expects a refused alias to
// leave both tables closed. Both helpers give one-column rows of text with two decimals, and these
// are compared as sorted lists.
class DBChartMasterDetailTest : public DBPageTest {
 protected:
  // The rows come in no set order, so a caller sorts them before comparing them with Amounts.
  std::vector<QStringList> OrdersOf(const QString& CustNo) {
    return Rows(QStringLiteral("ORDERS.DB"), QStringLiteral("SELECT AmountPaid FROM ORDERS WHERE CustNo = ?"), {CustNo});
  }
  // Drops each point's label and keeps its value. The sort is by text, so "1000.00" comes before
  // "200.00"; this works because the expected rows are sorted the same way. Equal amounts are
  // kept, so the number of orders is compared too.
  static std::vector<QStringList> Amounts(TChartSeries* S) {
    std::vector<QStringList> v;
    for (const QStringList& p : Points(S)) v.push_back({p[1]});
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(DBChartMasterDetailTest, TheAreaHoldsTheOrdersOfTheCurrentCustomerOnly) {
  ASSERT_NE(OpenPage(QStringLiteral("Master-Detail")), nullptr);
  EXPECT_EQ(Form->Caption(), "Plotvane Linked Tables Demo");
  auto* area = Comp<TAreaSeries>("AreaSeries1");
  auto* customers = Comp<TTable>("Table1");
  auto* nav = Ctl<TDBNavigator>("DBNavigator1");
  ASSERT_TRUE(area && customers && nav);
  Click(Ctl<QCheckBox>("CheckBox1"));
  ASSERT_TRUE(customers->Active());
  ASSERT_TRUE(Comp<TTable>("Table2")->Active());
  // A customer without orders matches an empty area, so the loop alone could pass with an area
  // that never fills. The count proves that at least two customers had something to show.
  int withOrders = 0;
  for (int step = 0; step < 6; ++step) {
    const QString cust = customers->FieldByName(QStringLiteral("CustNo"))->AsString();
    SCOPED_TRACE(cust.toStdString());
    auto want = OrdersOf(cust);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Amounts(area), want);
    if (!want.empty()) ++withOrders;
    Click(nav->Button(nbNext));
  }
  EXPECT_GT(withOrders, 1);
  auto* details = Ctl<TDBGrid>("DBGrid2");
  ASSERT_EQ(details->columnCount(), 3);
  EXPECT_EQ(details->horizontalHeaderItem(0)->text(), "OrderNo");
  EXPECT_EQ(details->horizontalHeaderItem(1)->text(), "SaleDate");
  EXPECT_EQ(details->horizontalHeaderItem(2)->text(), "AmountPaid");
  // The loop clicks once more after its last comparison, so the current CustNo is read again here.
  EXPECT_EQ(Ctl<TDBGrid>("DBGrid2")->rowCount(), int(OrdersOf(customers->FieldByName(QStringLiteral("CustNo"))->AsString()).size()));
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(customers->Active());
  EXPECT_EQ(area->Count(), 0);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

// The orders grid edits: a typed amount reaches the table and its file, and the area;
// a typed text that is no number is refused with the conversion's message and changes
// nothing.
TEST_F(DBChartMasterDetailTest, TheOrdersGridEditsTheAmount) {
  ASSERT_NE(OpenPage(QStringLiteral("Master-Detail")), nullptr);
  auto* customers = Comp<TTable>("Table1");
  auto* orders = Comp<TTable>("Table2");
  auto* area = Comp<TAreaSeries>("AreaSeries1");
  auto* nav = Ctl<TDBNavigator>("DBNavigator1");
  auto* grid = Ctl<TDBGrid>("DBGrid2");
  ASSERT_TRUE(customers && orders && area && nav && grid);
  EXPECT_FALSE(grid->ReadOnly());
  EXPECT_TRUE(Ctl<TDBGrid>("DBGrid1")->ReadOnly());
  Click(Ctl<QCheckBox>("CheckBox1"));
  // Rows 0 and 1 are both edited below, so a customer with two orders or more is needed. The
  // search gives up after 20 clicks.
  for (int i = 0; i < 20 && orders->RecordCount() < 2; ++i) Click(nav->Button(nbNext));
  ASSERT_GE(orders->RecordCount(), 2);
  ASSERT_EQ(grid->horizontalHeaderItem(2)->text(), "AmountPaid");

  // Clicks the cell, opens its editor with F2, types Text and Return.
  auto typeInto = [&](int Row, const QString& Text) {
    const QRect cell = grid->visualItemRect(grid->item(Row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(grid, Qt::Key_F2);
    // Editors closed before may linger until deleted: the one shown is the one opened.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    // A failed assertion returns from this lambda only; the test itself goes on after the call.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, Text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor's text once the event loop runs.
    QCoreApplication::processEvents();
  };
  const QString amountSql = QStringLiteral("SELECT AmountPaid FROM ORDERS WHERE OrderNo = ?");
  const QString cust = customers->FieldByName(QStringLiteral("CustNo"))->AsString();
  // Column 0 is OrderNo. It is taken before the edit, as the key that finds the same order in the
  // file afterwards.
  const QString orderNo = grid->item(1, 0)->text();
  typeInto(1, QStringLiteral("4321.5"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
  EXPECT_EQ(orders->State(), dsBrowse);
  // The click on row 1 must have moved the orders' cursor there, and storing the edit must not
  // move it away.
  EXPECT_EQ(orders->FieldByName(QStringLiteral("OrderNo"))->AsString(), orderNo);
  EXPECT_DOUBLE_EQ(orders->FieldByName(QStringLiteral("AmountPaid"))->AsFloat(), 4321.5);
  // Written to the table's file, and the area holds it.
  EXPECT_EQ(Rows(QStringLiteral("ORDERS.DB"), amountSql, {orderNo}), std::vector<QStringList>{{"4321.50"}});
  // The file is queried again after the edit, so the expected list already contains 4321.50.
  auto want = OrdersOf(cust);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Amounts(area), want);

  Messages.clear();
  const QString before = grid->item(0, 2)->text();
  const QString firstOrder = grid->item(0, 0)->text();
  // The stored amount is kept for the comparison after the refused edit; one row shows that the
  // order number names a single order.
  const auto stored = Rows(QStringLiteral("ORDERS.DB"), amountSql, {firstOrder});
  ASSERT_EQ(stored.size(), 1u);
  // The text starts with digits, so a conversion that stopped at the first bad character would
  // take it as 12.
  typeInto(0, QStringLiteral("12x"));
  EXPECT_EQ(Messages, QStringList{"'12x' is not a valid floating point value"});
  EXPECT_EQ(orders->State(), dsBrowse);
  EXPECT_EQ(grid->item(0, 2)->text(), before);
  EXPECT_EQ(Rows(QStringLiteral("ORDERS.DB"), amountSql, {firstOrder}), stored);
}

TEST_F(DBChartMasterDetailTest, AnUnknownAliasIsRefusedAndNoTableOpens) {
  ASSERT_NE(OpenPage(QStringLiteral("Master-Detail")), nullptr);
  // Only the detail table gets the unknown alias, yet the master must stay closed as well.
  Comp<TTable>("Table2")->SetDatabaseName(QStringLiteral("NOSUCHALIAS"));
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_EQ(Messages, QStringList{"Database BDE Alias \"QXDEMOS\" cannot be found."});
  EXPECT_FALSE(Comp<TTable>("Table1")->Active());
  EXPECT_FALSE(Comp<TTable>("Table2")->Active());
}

}  // namespace
