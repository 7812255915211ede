// The array page: a 5 x 7 array of random values from 0 to 1 added in one call, row
// index as X and column index as Z, in both trees.
#include "JovSurfa.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, AddArrayPageFillsFiveBySeven) {
  ExpectNewInBothTrees({QStringLiteral("Extended"), QStringLiteral("AddArray procedure")},
                       {QStringLiteral("All 3D Series"), QStringLiteral("AddArray procedure")}, "Pages::TAddArray3D");
  auto* s = Component<TColorGridSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_TRUE(s->CenteredPoints());
  EXPECT_EQ(s->PaletteSteps(), 60);
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  EXPECT_EQ(s->Pen()->Style(), psDot);
  ASSERT_EQ(s->Count(), 35);
  EXPECT_EQ(s->XValues()->MinValue(), 0);
  EXPECT_EQ(s->XValues()->MaxValue(), 4);
  EXPECT_EQ(s->ZValues()->MinValue(), 0);
  EXPECT_EQ(s->ZValues()->MaxValue(), 6);
  for (double y : s->YValues()->Value) {
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 1);
  }
}
