// The standard deviation page: one level on the right axis over the whole source, as a
// sample (n - 1) with "Standard", as the population (n) with "Complete".
#include <QComboBox>
#include <QLabel>

#include "JovStatFunc.h"
#include "StandardFunctionChecks.h"

namespace {

// The expected deviation takes two passes, the mean first and then the squared differences from
// it, and is spread into a two-point level over the source's X range. The test compares the page's
// result with that level while the combo box switches the divisor, then again for eight values
// with a known answer. Fewer than two values give 0, which also keeps the divisor n - 1 from being
// zero.
double HandDeviation(const std::vector<double>& V, bool Complete) {
  const double n = double(V.size());
  if (V.size() < 2) return 0;
  double mean = 0;
  for (double v : V) mean += v / n;
  double squares = 0;
  for (double v : V) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / (Complete ? n : n - 1));
}

// The ends are the smallest and largest X, not the first and last, so the level does not depend on
// the order of the points.
std::vector<TResultPoint> Level(TChartSeries* Source, double Value) {
  const std::vector<double> x = XsOf(Source);
  return {{*std::min_element(x.begin(), x.end()), Value}, {*std::max_element(x.begin(), x.end()), Value}};
}

}  // namespace

TEST_F(PageTest, StdDeviationPageStyleChoosesSampleOrPopulation) {
  ASSERT_TRUE(Open(QStringLiteral("Std. Deviation")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Standard Deviation function");
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 15);
  auto* source = Component<TLineSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TStdDeviationFunction>("JovFunction1");
  auto* combo = Control<QComboBox>("ComboBox1");
  ASSERT_TRUE(source && result && function && combo);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "&Style:");
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), "Standard");
  EXPECT_EQ(combo->itemText(1), "Complete");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_FALSE(source->Pointer()->Visible());
  EXPECT_EQ(result->Title(), "Std. Deviation");
  EXPECT_FALSE(result->Pointer()->Visible());
  EXPECT_EQ(result->VertAxis(), aRightAxis);
  ASSERT_EQ(source->Count(), 30);

  // Each style comes up twice, so going back to a style must give its own level again.
  for (int index : {0, 1, 0, 1}) {
    SCOPED_TRACE(index);
    Choose(combo, index);
    EXPECT_EQ(function->Complete(), index != 0);
    ExpectResultPoints(result, Level(source, HandDeviation(YsOf(source), index != 0)));
  }

  // 2, 4, 4, 4, 5, 5, 7, 9: mean 5, squared deviations 32: population 2, sample sqrt(32 / 7).
  source->Clear();
  source->AddArray({2, 4, 4, 4, 5, 5, 7, 9});
  // The loop ended on index 1, so the divisor is still n: sqrt(32 / 8) = 2. The eight values lie
  // at X 0 to 7.
  ExpectResultPoints(result, {{0, 2}, {7, 2}});
  Choose(combo, 0);
  ExpectResultPoints(result, {{0, std::sqrt(32.0 / 7)}, {7, std::sqrt(32.0 / 7)}});
}
