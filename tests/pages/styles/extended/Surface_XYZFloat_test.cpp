// The other floating-point surface: X = i / 10, Z = j / 5, Y = sqrt(i j), no controls.
#include <cmath>

#include "JovSurfa.h"
#include "Page3DTest.h"

// Samples the first, one inner and the last point of the grid against the formulas, then checks
// the palette, axis and view settings the page opens with.
TEST_F(Page3DTest, SurfaceXYZFloatPageHoldsTheSquareRoots) {
  ASSERT_TRUE(Open3D({QStringLiteral("XYZ floating point"), QStringLiteral("Another example")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  // Asserted rather than expected, because the loop below reads the value lists up to index 99.
  ASSERT_EQ(s->Count(), 100);
  // Point 10 (i - 1) + (j - 1).
  for (int k : {0, 34, 99}) {
    // X is the outer loop: k = 34 gives i = 4 and j = 5, so X is 0.4, Z is 1 and Y is the root of
    // 20.
    const int i = k / 10 + 1, j = k % 10 + 1;
    EXPECT_DOUBLE_EQ(s->XValues()->Value[size_t(k)], i / 10.0);
    EXPECT_DOUBLE_EQ(s->ZValues()->Value[size_t(k)], j / 5.0);
    EXPECT_DOUBLE_EQ(s->YValues()->Value[size_t(k)], std::sqrt(double(i * j)));
  }
  EXPECT_TRUE(s->IrregularGrid());
  EXPECT_TRUE(s->UsePalette());
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  EXPECT_EQ(s->PaletteSteps(), 10);
  EXPECT_EQ(Page->Chart1->DepthAxis()->AxisValuesFormat(), "0.#");
  EXPECT_EQ(Page->Chart1->DepthAxis()->Increment(), 0.2);
  EXPECT_EQ(Page->Chart1->BottomAxis()->Increment(), 0.1);
  TView3DOptions* v = Page->Chart1->View3DOptions();
  EXPECT_EQ(v->Rotation(), 327);
  EXPECT_EQ(v->Elevation(), 352);
  // Comes last because a drag turns the view, and the opening angles above must be read before
  // that.
  ExpectDragRotates(Page->Chart1);
}
