// The divide function page: Source1 divided by Source2 at each of the six points; a
// zero divisor leaves the first source's value.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, DivideFunctionPageDividesTheFirstSourceByTheSecond) {
  ASSERT_TRUE(Open(QStringLiteral("Divide")));
  // 2/1, 3/5, 5/9, 7/3, 1/8, 4/2.
  CheckTwoSourcePage<TDivideJovFunction>(Page, QStringLiteral("Divide"), {2, 0.6, 5.0 / 9, 7.0 / 3, 0.125, 2},
                                         [](double a, double b) { return a / b; });
}

TEST_F(PageTest, DivideFunctionPageSkipsAZeroDivisor) {
  ASSERT_TRUE(Open(QStringLiteral("Divide")));
  auto* s3 = Component<TBarSeries>("Series3");
  auto* result = Component<TLineSeries>("Series2");
  ASSERT_TRUE(s3 && result);
  s3->Clear();
  s3->AddArray({0, 5, 9, 3, 8, 0});
  // 2 (0 skipped), 3/5, 5/9, 7/3, 1/8, 4 (0 skipped).
  ExpectResultPoints(result, {{0, 2}, {1, 0.6}, {2, 5.0 / 9}, {3, 7.0 / 3}, {4, 0.125}, {5, 4}});
}
