// The area series page: layouts, marks, stairs and 3D on its three areas.
#include "AreaLayoutChecks.h"

TEST_F(PageTest, AreaPageLayoutsMarksStairsAnd3D) {
  ASSERT_TRUE(Open(QStringLiteral("Area")));
  CheckAreaLayoutPage<TAreaSeries>(Page);
}
