// The high function page: the greatest of all six source values, then of every two.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, HighFunctionPageFindsTheGreatestWholeOrByTwos) {
  ASSERT_TRUE(Open(QStringLiteral("High")));
  CheckPeriodPage<THighJovFunction>(*this, Page, QStringLiteral("High"), [](const std::vector<double>& v) {
    double high = v.front();
    for (double d : v)
      if (d > high) high = d;
    return high;
  });
}
