// The master-detail page: the area shows the orders of the customer under the cursor only,
// and follows the navigator.
#include <QToolButton>
#include <algorithm>

#include "DBCtrls.h"
#include "DBPageTest.h"
#include "Series.h"

namespace {

class DBChartMasterDetailTest : public DBPageTest {
 protected:
  std::vector<QStringList> OrdersOf(const QString& CustNo) {
    return Rows(QStringLiteral("ORDERS.DB"), QStringLiteral("SELECT AmountPaid FROM ORDERS WHERE CustNo = ?"), {CustNo});
  }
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
  EXPECT_EQ(Ctl<TDBGrid>("DBGrid2")->rowCount(), int(OrdersOf(customers->FieldByName(QStringLiteral("CustNo"))->AsString()).size()));
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(customers->Active());
  EXPECT_EQ(area->Count(), 0);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

TEST_F(DBChartMasterDetailTest, AnUnknownAliasIsRefusedAndNoTableOpens) {
  ASSERT_NE(OpenPage(QStringLiteral("Master-Detail")), nullptr);
  Comp<TTable>("Table2")->SetDatabaseName(QStringLiteral("NOSUCHALIAS"));
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_EQ(Messages, QStringList{"Database BDE Alias \"QXDEMOS\" cannot be found."});
  EXPECT_FALSE(Comp<TTable>("Table1")->Active());
  EXPECT_FALSE(Comp<TTable>("Table2")->Active());
}

}  // namespace
