// The cross-tab source page: series per payment term, bars per payment method, sums or
// counts as a plain GROUP BY gives them, and the fields swapped by the source.
#include <QRadioButton>

#include "DBPageTest.h"
#include "JovDBCrosstab.h"
#include "Series.h"

namespace {

// Works the page through its check box, radio buttons and swap button, and after each click
// compares the chart with a GROUP BY run directly on the orders file. CrossTab reads the chart and
// CrossTabOfOrders the file; both give sorted rows of title, label and value, so the order of
// series and bars does not matter. Each click starts from the state the one before it left.
class DBCrossTabSourceTest : public DBPageTest {};

TEST_F(DBCrossTabSourceTest, OpensFromBothTreesAndFillsWhenTheTableOpens) {
  ASSERT_NE(OpenPage(QStringLiteral("DB Crosstab source"), Main->TreeView1), nullptr);
  EXPECT_EQ(QByteArray(Form->metaObject()->className()), "Pages::TDBCrossTabSourceDemo");
  ASSERT_NE(OpenPage(QStringLiteral("DB Crosstab source")), nullptr);
  auto* chart = Comp<TDBChart>("DBChart1");
  auto* source = Comp<TDBCrossTabSource>("DBCrossTabSource1");
  ASSERT_TRUE(chart && source);
  EXPECT_TRUE(source->Active());
  EXPECT_EQ(chart->Title()->Text()->Count(), 2);
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("Terms", "PaymentMethod", "SUM(AmountPaid)"));
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Comp<TTable>("Table1")->Active());
  EXPECT_TRUE(CrossTab(chart).empty());
}

TEST_F(DBCrossTabSourceTest, CountSumAndSwapReadTheTableAgain) {
  ASSERT_NE(OpenPage(QStringLiteral("DB Crosstab source")), nullptr);
  auto* chart = Comp<TDBChart>("DBChart1");
  // The check box is not touched here: choosing the count is itself expected to open the table.
  Click(Ctl<QRadioButton>("RadioGroup1Item0"));
  EXPECT_TRUE(Comp<TTable>("Table1")->Active());
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("Terms", "PaymentMethod", "COUNT(*)"));
  Click(Ctl<QPushButton>("Button1"));
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("PaymentMethod", "Terms", "COUNT(*)"));
  // Going back to sums must keep the swapped fields, so only the value expression changes.
  Click(Ctl<QRadioButton>("RadioGroup1Item1"));
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("PaymentMethod", "Terms", "SUM(AmountPaid)"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

}  // namespace
