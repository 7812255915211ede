// The subtract function page: Source2 taken from Source1 at each of the six points.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, SubtractFunctionPageTakesTheSecondSourceFromTheFirst) {
  ASSERT_TRUE(Open(QStringLiteral("Subtract")));
  // 2-1, 3-5, 5-9, 7-3, 1-8, 4-2.
  CheckTwoSourcePage<TSubtractJovFunction>(Page, QStringLiteral("Subtract"), {1, -2, -4, 4, -7, 2},
                                           [](double a, double b) { return a - b; });
}
