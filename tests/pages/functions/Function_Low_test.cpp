// The low function page: the smallest of all six source values, then of every two.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, LowFunctionPageFindsTheSmallestWholeOrByTwos) {
  ASSERT_TRUE(Open(QStringLiteral("Low")));
  CheckPeriodPage<TLowJovFunction>(*this, Page, QStringLiteral("Low"), [](const std::vector<double>& v) {
    double low = v.front();
    for (double d : v)
      if (d < low) low = d;
    return low;
  });
}
