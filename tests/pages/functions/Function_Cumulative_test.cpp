// The cumulative page: the running sums of the ten fixed bars, and of new bars.
#include "StandardFunctionChecks.h"

namespace {

// The sum is advanced and stored in one expression, so each point includes its own bar and keeps
// that bar's X. An empty source gives no points.
std::vector<TResultPoint> RunningSums(TChartSeries* Source) {
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  std::vector<TResultPoint> out;
  double sum = 0;
  for (size_t i = 0; i < y.size(); ++i) out.push_back({x[i], sum += y[i]});
  return out;
}

}  // namespace

TEST_F(PageTest, CumulativePageAddsTheBarsUpPointByPoint) {
  ASSERT_TRUE(Open(QStringLiteral("Cumulative")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Cumulative function example");
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 15);
  EXPECT_FALSE(Page->Panel1->isVisible());
  auto* source = Component<TBarSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TCumulative>("JovFunction1");
  ASSERT_TRUE(source && result && function);
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_EQ(source->SeriesColor(), clRed);
  EXPECT_TRUE(source->Marks()->Transparent());
  EXPECT_EQ(source->Marks()->Font()->Color(), clMaroon);
  EXPECT_EQ(result->Title(), "Cumulative");
  EXPECT_EQ(result->SeriesColor(), clGreen);
  EXPECT_EQ(result->Marks()->BackColor(), TColor(8454143));
  EXPECT_EQ(result->Pointer()->Brush()->Color(), clYellow);
  EXPECT_EQ(result->FunctionType(), function);
  EXPECT_EQ(result->DataSource(), source);
  // With a period of 1 each bar gets a point of its own.
  EXPECT_EQ(function->Period(), 1);

  EXPECT_EQ(YsOf(source), (std::vector<double>{7, 5, 6, 8, 2, 1, 9, 3, 4, 1}));
  // 7, 12, 18, 26, 28, 29, 38, 41, 45, 46 at X 0 .. 9.
  ExpectResultPoints(result, {{0, 7}, {1, 12}, {2, 18}, {3, 26}, {4, 28}, {5, 29}, {6, 38}, {7, 41}, {8, 45}, {9, 46}});
  // Compares the whole list exactly, so a missing or an extra point fails too.
  EXPECT_EQ(YsOf(result), (std::vector<double>{7, 12, 18, 26, 28, 29, 38, 41, 45, 46}));

  // New bars, negative ones among them: the sums start again from the first.
  source->Clear();
  // A negative bar lowers the sum and a zero repeats it: -2.5, then 1.5, 1.5 again, 11.5 and 4.5.
  // Had the old total of 46 been carried over, the first point would be 43.5.
  source->AddArray({-2.5, 4, 0, 10, -7});
  ExpectResultPoints(result, RunningSums(source));
  // The literal sums do not depend on the helper above. Halves are exact in binary, so plain
  // equality holds.
  EXPECT_EQ(YsOf(result), (std::vector<double>{-2.5, 1.5, 1.5, 11.5, 4.5}));
}
