// The legend text-style page: five slices listed by their percentages; the combo box
// chooses percent, label and value, or label and percent.
#include <QComboBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendTextStyleComboChoosesTheText) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("New styles")));
  auto* pie = Component<TPieSeries>("Series1");
  ASSERT_NE(pie, nullptr);
  ASSERT_EQ(pie->Count(), 5);
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_EQ(legend->TextStyle(), ltsPercent);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 0);
  // The first slice's share of the total, by hand.
  double total = 0;
  for (int i = 0; i < 5; ++i) total += pie->YValues()->Value[size_t(i)];
  const double share = 100 * pie->YValues()->Value[0] / total;
  Picture();
  QString text = legend->GetItemText(0);
  EXPECT_TRUE(text.contains(QLatin1Char('%'))) << text.toStdString();
  EXPECT_NEAR(text.left(text.indexOf(QLatin1Char('%'))).trimmed().toDouble(), share, 0.5) << text.toStdString();

  const struct {
    int Index;
    TLegendTextStyle Style;
  } cases[] = {{1, ltsXAndValue}, {2, ltsXAndPercent}, {0, ltsPercent}};
  for (const auto& c : cases) {
    Choose(combo, c.Index);
    EXPECT_EQ(legend->TextStyle(), c.Style) << c.Index;
  }
}
