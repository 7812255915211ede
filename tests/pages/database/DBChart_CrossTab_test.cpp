// The cross-tab page: one series per payment term with a bar per shipping method, sums or
// counts as a plain GROUP BY gives them, and the fields swapped.
#include <QGroupBox>
#include <QRadioButton>

#include "DBPageTest.h"
#include "Series.h"

namespace {

class DBChartCrossTabTest : public DBPageTest {};

TEST_F(DBChartCrossTabTest, TheControlsWaitForTheTableThenSumCountAndSwap) {
  ASSERT_NE(OpenPage(QStringLiteral("CrossTab Charts")), nullptr);
  auto* chart = Comp<TChart>("Chart1");
  auto* radios = Ctl<QGroupBox>("RadioGroup1");
  auto* swap = Ctl<QPushButton>("Button1");
  ASSERT_TRUE(chart && radios && swap);
  EXPECT_FALSE(radios->isEnabled());
  EXPECT_FALSE(swap->isEnabled());
  EXPECT_TRUE(Ctl<QRadioButton>("RadioGroup1Item1")->isChecked());
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(radios->isEnabled());
  EXPECT_TRUE(swap->isEnabled());
  const QString sum = QStringLiteral("SUM(AmountPaid)"), count = QStringLiteral("COUNT(*)");
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("Terms", "ShipVia", sum));
  Click(Ctl<QRadioButton>("RadioGroup1Item0"));
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("Terms", "ShipVia", count));
  Click(Ctl<QRadioButton>("RadioGroup1Item1"));
  Click(swap);
  // One series per shipping method, bars per payment term.
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("ShipVia", "Terms", sum));
  EXPECT_EQ(chart->SeriesCount(),
            int(Rows(QStringLiteral("ORDERS.DB"), QStringLiteral("SELECT DISTINCT ShipVia FROM ORDERS")).size()));
  Click(swap);
  EXPECT_EQ(CrossTab(chart), CrossTabOfOrders("Terms", "ShipVia", sum));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

}  // namespace
