// The summary-order page: the payment methods' summed amounts sorted by the sums, by the
// methods' names descending, or not at all, against a plain GROUP BY.
#include <QComboBox>
#include <algorithm>

#include "DBPageTest.h"
#include "Series.h"

namespace {

// Picks the combo box's entries and compares the bars with a GROUP BY over RESERVAT.DB. Entry 0
// leaves the sums unsorted, 1 sorts them by amount and 2 by method name, descending. A choice also
// opens the table, so the sort test never clicks the check box, and the alias test uses a choice
// to provoke the refusal.
class DBSummaryOrderTest : public DBPageTest {};

TEST_F(DBSummaryOrderTest, OpensFromBothTreesWithCalculationChosenAndTheTableClosed) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Order"), Main->TreeView1), nullptr);
  EXPECT_EQ(QByteArray(Form->metaObject()->className()), "Pages::TDBSummaryOrder");
  ASSERT_NE(OpenPage(QStringLiteral("Summary Order")), nullptr);
  EXPECT_EQ(Ctl<QComboBox>("ComboFlat1")->currentIndex(), 1);
  EXPECT_FALSE(Comp<TTable>("Table1")->Active());
  EXPECT_TRUE(Comp<TDBChart>("DBChart1")->Legend()->Inverted());
  EXPECT_FALSE(Comp<TDBChart>("DBChart1")->Title()->Visible());
}

TEST_F(DBSummaryOrderTest, EachSortGivesTheGroupByInThatOrderAndOpensTheTable) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Order")), nullptr);
  auto* series = Comp<THorizBarSeries>("Series1");
  auto* combo = Ctl<QComboBox>("ComboFlat1");
  // The numbers in GROUP BY and in the ORDER BY added below are column positions: 1 is the method,
  // 2 the sum.
  const QString sql = QStringLiteral("SELECT Pay_Method, SUM(Amt_Paid) FROM RESERVAT GROUP BY 1 ");
  // The page opens on entry 1, so starting with 2 makes the first choice a real change.
  Choose(combo, 2);
  EXPECT_TRUE(Comp<TTable>("Table1")->Active());
  EXPECT_TRUE(Ctl<QCheckBox>("CheckBox1")->isChecked());
  // The order by name travels as a prefix of the label source; choosing the sums must take it off
  // again.
  EXPECT_EQ(series->XLabelsSource(), "#SORTDES#Pay_Method");
  EXPECT_EQ(Points(series), Rows(QStringLiteral("RESERVAT.DB"), sql + QStringLiteral("ORDER BY 1 DESC")));
  Choose(combo, 1);
  EXPECT_EQ(series->XLabelsSource(), "Pay_Method");
  EXPECT_EQ(Points(series), Rows(QStringLiteral("RESERVAT.DB"), sql + QStringLiteral("ORDER BY 2 ASC")));
  Choose(combo, 0);
  EXPECT_EQ(series->MandatoryValueList()->Order(), loNone);
  // Neither loNone nor SQL without ORDER BY promises an order, so both sides are sorted and only
  // their contents compared.
  auto got = Points(series);
  auto want = Rows(QStringLiteral("RESERVAT.DB"), sql);
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

TEST_F(DBSummaryOrderTest, TheBoxClosesTheTableAndAnUnknownAliasIsRefused) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Order")), nullptr);
  auto* box = Ctl<QCheckBox>("CheckBox1");
  auto* table = Comp<TTable>("Table1");
  Click(box);
  EXPECT_TRUE(table->Active());
  EXPECT_GT(Comp<THorizBarSeries>("Series1")->Count(), 0);
  Click(box);
  EXPECT_FALSE(table->Active());
  EXPECT_EQ(Comp<THorizBarSeries>("Series1")->Count(), 0);
  table->SetDatabaseName(QStringLiteral("NOSUCHALIAS"));
  // The choice tries to open the closed table, and must leave exactly one message.
  Choose(Ctl<QComboBox>("ComboFlat1"), 2);
  EXPECT_EQ(Messages, QStringList{"Database BDE Alias \"QXDEMOS\" cannot be found."});
  EXPECT_FALSE(table->Active());
}

}  // namespace
