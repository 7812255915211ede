// The multiply function page: the two sources' product at each of the six points.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, MultiplyFunctionPageMultipliesTheSources) {
  ASSERT_TRUE(Open(QStringLiteral("Multiply")));
  // 2*1, 3*5, 5*9, 7*3, 1*8, 4*2.
  CheckTwoSourcePage<TMultiplyJovFunction>(Page, QStringLiteral("Multiply"), {2, 15, 45, 21, 8, 8},
                                           [](double a, double b) { return a * b; });
}
