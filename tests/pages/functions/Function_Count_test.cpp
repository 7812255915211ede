// The count function page: the number of source points, on the right axis, without
// controls; it follows new source data.
#include "StandardFunctionChecks.h"

TEST_F(PageTest, CountFunctionPageCountsTheSourcePoints) {
  ASSERT_TRUE(Open(QStringLiteral("Count")));
  ExpectFunctionPageLayout<TCountJovFunction>(Page, QStringLiteral("Count"), {"Series1"});
  auto* source = Component<TBarSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  ASSERT_TRUE(source && result);
  EXPECT_EQ(result->VertAxis(), aRightAxis);
  EXPECT_FALSE(Page->Panel1->isVisible());
  ASSERT_EQ(source->Count(), 6);
  // One level of 6 from the first bar to the last (X 0 to 5).
  ExpectResultPoints(result, {{0, 6}, {5, 6}});

  source->Clear();
  source->AddArray({3, 1, 4, 1, 5, 9, 2, 6, 5});
  ExpectResultPoints(result, {{0, 9}, {8, 9}});
}
