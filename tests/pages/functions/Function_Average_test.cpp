// The average function page: the mean of all six source values, then of every two.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, AverageFunctionPageAveragesWholeOrByTwos) {
  ASSERT_TRUE(Open(QStringLiteral("Average")));
  CheckPeriodPage<TAverageJovFunction>(*this, Page, QStringLiteral("Average"),
                                       [](const std::vector<double>& v) {
                                         double sum = 0;
                                         for (double d : v) sum += d;
                                         return sum / double(v.size());
                                       });
}
