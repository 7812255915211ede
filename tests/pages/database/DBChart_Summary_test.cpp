// The summary page against a plain GROUP BY over the same orders: every grouping and every
// calculation, the descending order, the bar colour per grouping, and an unknown alias.
#include <QComboBox>
#include <algorithm>

#include "DBPageTest.h"
#include "JovProcs.h"
#include "Series.h"

namespace {

// Sets the grouping with ComboBox1 and the calculation with ComboBox2, and compares the bars with
// a GROUP BY over ORDERS.DB. The choices show in the series' sources, such as ShipVIA with
// #SUM#AmountPaid on opening, and the bars hold values only while the table is open. The other
// tests cover the colour, closing the table, a refused alias and a cancelled summary dialog.
class DBChartSummaryTest : public DBPageTest {};

TEST_F(DBChartSummaryTest, OpensWithTheTableClosedAndTheComboBoxesAsTheCreationSetThem) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  EXPECT_TRUE(Form->inherits("TBaseDBChart"));
  auto* series = Comp<TBarSeries>("Series1");
  ASSERT_NE(series, nullptr);
  // Index 3 stands for ShipVia and index 0 for the sum, as the sources below confirm. They are set
  // although the table is closed and there are no bars yet.
  EXPECT_EQ(Ctl<QComboBox>("ComboBox1")->currentIndex(), 3);
  EXPECT_EQ(Ctl<QComboBox>("ComboBox2")->currentIndex(), 0);
  EXPECT_EQ(series->Count(), 0);
  EXPECT_EQ(series->XLabelsSource(), "ShipVIA");
  EXPECT_EQ(series->YValues()->ValueSource(), "#SUM#AmountPaid");
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

// A choice in both combo boxes, by index, with the SQL that must give the same rows: {4, 2} picks
// Terms and the maximum, and is checked against SELECT Terms, MAX(AmountPaid) grouped by Terms.
struct SummaryCase {
  int Group;
  int Calculation;
  const char* LabelSql;
  const char* ValueSql;
};

TEST_F(DBChartSummaryTest, EveryGroupingAndCalculationGivesWhatGroupByGives) {
  // Indices 0 to 4 each occur at least once in both columns, though not in every pair. EmpNo is
  // cast to text because Rows would otherwise give the label two decimals.
  const SummaryCase cases[] = {
      {3, 0, "ShipVia", "SUM(AmountPaid)"},
      {0, 0, "CAST(EmpNo AS TEXT)", "SUM(AmountPaid)"},
      {1, 1, "PaymentMethod", "COUNT(*)"},
      {2, 0, "strftime('%Y', SaleDate)", "SUM(AmountPaid)"},
      {2, 1, "strftime('%Y', SaleDate)", "COUNT(*)"},
      {4, 2, "Terms", "MAX(AmountPaid)"},
      {4, 3, "Terms", "MIN(AmountPaid)"},
      {3, 4, "ShipVia", "AVG(AmountPaid)"},
  };
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  auto* series = Comp<TBarSeries>("Series1");
  auto* group = Ctl<QComboBox>("ComboBox1");
  auto* calc = Ctl<QComboBox>("ComboBox2");
  // The table is opened once, so every choice in the loop has to recalculate the bars while it
  // stays open.
  Check(Ctl<QCheckBox>("CheckBox1"));
  ASSERT_TRUE(Comp<TTable>("Table1")->Active());
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(std::string(c.LabelSql) + " " + c.ValueSql);
    Choose(group, c.Group);
    Choose(calc, c.Calculation);
    std::vector<QStringList> want =
        Rows(QStringLiteral("ORDERS.DB"), QStringLiteral("SELECT %1, %2 FROM ORDERS GROUP BY 1").arg(
                                              QLatin1String(c.LabelSql), QLatin1String(c.ValueSql)));
    std::vector<QStringList> got = Points(series, series->YValues());
    // Largest first, as the descending order asks.
    for (size_t i = 1; i < got.size(); ++i) EXPECT_GE(got[i - 1][1].toDouble(), got[i][1].toDouble()) << i;
    // Bars of equal value may stand in either order, so the sequence is checked above and the
    // contents here, after sorting both sides.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
  }
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(';').toStdString();
}

TEST_F(DBChartSummaryTest, YearGroupingGivesOneBarPerYearOfSale) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  Check(Ctl<QCheckBox>("CheckBox1"));
  Choose(Ctl<QComboBox>("ComboBox1"), 2);
  auto* series = Comp<TBarSeries>("Series1");
  EXPECT_EQ(series->XLabelsSource(), "#Year#SaleDate");
  const auto years = Rows(QStringLiteral("ORDERS.DB"),
                          QStringLiteral("SELECT DISTINCT strftime('%Y', SaleDate) FROM ORDERS"));
  EXPECT_EQ(series->Count(), int(years.size()));
  // With a single year, one bar could not tell grouping by year from adding everything up.
  EXPECT_GT(years.size(), 1u);
}

TEST_F(DBChartSummaryTest, TheBarColourIsThePaletteColourOfTheGroupingsIndex) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  auto* series = Comp<TBarSeries>("Series1");
  auto* group = Ctl<QComboBox>("ComboBox1");
  // The table stays closed here: the colour follows the choice alone, so grouping 4 takes
  // DefaultColorPalette[4].
  for (int i : {0, 1, 4, 2}) {
    Choose(group, i);
    EXPECT_EQ(series->SeriesColor(), DefaultColorPalette[size_t(i)]) << i;
  }
  // Were these two entries equal, the loop's first step from 0 to 1 would not show a change of
  // colour.
  EXPECT_NE(DefaultColorPalette[0], DefaultColorPalette[1]);
}

TEST_F(DBChartSummaryTest, ClosingTheTableEmptiesTheBars) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  auto* box = Ctl<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_GT(Comp<TBarSeries>("Series1")->Count(), 0);
  Click(box);
  EXPECT_FALSE(Comp<TTable>("Table1")->Active());
  EXPECT_EQ(Comp<TBarSeries>("Series1")->Count(), 0);
}

TEST_F(DBChartSummaryTest, AnUnknownAliasIsRefusedWithTheMessageWhenTheTableOpens) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  auto* table = Comp<TTable>("Table1");
  table->SetDatabaseName(QStringLiteral("NOSUCHALIAS"));
  Click(Ctl<QCheckBox>("CheckBox1"));
  EXPECT_EQ(Messages, QStringList{"Database BDE Alias \"QXDEMOS\" cannot be found."});
  EXPECT_FALSE(table->Active());
  // The refusal must leave the table's alias as it was set, not put another in its place.
  EXPECT_EQ(table->DatabaseName(), "NOSUCHALIAS");
}

TEST_F(DBChartSummaryTest, EditSummaryOpensTheSummaryDialogOnTheSeries) {
  ASSERT_NE(OpenPage(QStringLiteral("Summary Grouping")), nullptr);
  int shown = 0;
  // Answers the dialog in the user's place by rejecting it at once, and counts how often it is
  // shown.
  ModalDialogHook = [&shown](QDialog* Dialog) {
    ++shown;
    Dialog->reject();
    return int(QDialog::Rejected);
  };
  Click(Ctl<QPushButton>("Button1"));
  // The hook holds a reference to the local counter, so it must be cleared before this test
  // returns; a later dialog would otherwise write to a variable that is gone.
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  // A rejected dialog must leave the calculation the page opened with.
  EXPECT_EQ(Comp<TBarSeries>("Series1")->YValues()->ValueSource(), "#SUM#AmountPaid");
}

}  // namespace
