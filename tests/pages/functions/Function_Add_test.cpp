// The add function page: the sum of all six source values, then of every two.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, AddFunctionPageSumsTheSourceWholeOrByTwos) {
  ASSERT_TRUE(Open(QStringLiteral("Add")));
  CheckPeriodPage<TAddJovFunction>(*this, Page, QStringLiteral("Add"), [](const std::vector<double>& v) {
    double sum = 0;
    for (double d : v) sum += d;
    return sum;
  });
}
