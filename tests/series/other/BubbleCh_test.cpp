// The bubble series: pointer sizes from the radii in axis pixels, squared or not,
// limits widened by the radii, hits, and registration.
#include "BubbleCh.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks how a bubble's radius in axis units becomes a size in pixels, and how it widens the
// series' limits. RadiusPixels depends on the axis scales, so the limits are set and the chart
// drawn before it is asked. Pixels and clicks just inside and outside a bubble confirm the size.
struct TBubbleTest : TSeriesChartTest {};

TEST_F(TBubbleTest, BubbleSizesFollowTheRadiusInPixels) {
  auto* s = Add<TBubbleSeries>(clRed);
  s->SetColorEachPoint(false);
  s->Marks()->SetVisible(false);
  s->AddBubble(5, 10, 4);
  s->AddBubble(15, 10, 0);   // size 0
  s->AddBubble(10, 10, -2);  // below 0 as well
  Limits(0, 20, 0, 20);
  Draw();  // the axes' scales
  int h = 0, v = 0;
  s->RadiusPixels(0, h, v);
  // Y pixels grow downwards, so the lower value comes first to give a positive length for 4 units.
  const int rv = Y(0) - Y(4);
  EXPECT_EQ(v, rv);
  EXPECT_EQ(h, rv);  // squared
  s->RadiusPixels(1, h, v);
  EXPECT_EQ(v, 0);
  s->RadiusPixels(2, h, v);
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(Near(Px(X(5), Y(10)), clRed));
  EXPECT_TRUE(Near(Px(X(5), Y(10) - rv + 3), clRed));
  EXPECT_FALSE(Near(Px(X(5), Y(10) - rv - 3), clRed));
  EXPECT_FALSE(Near(Px(X(15) + 3, Y(10)), clRed));

  s->SetSquared(false);
  s->RadiusPixels(0, h, v);
  // Unsquared, the width follows the horizontal axis scale and the height the vertical one, so the
  // bubble becomes an ellipse.
  EXPECT_EQ(h, X(4) - X(0));
  EXPECT_NE(h, v);
  Draw();
  EXPECT_TRUE(Near(Px(X(5) + h - 3, Y(10)), clRed));
  EXPECT_FALSE(Near(Px(X(5) + h + 3, Y(10)), clRed));
}

TEST_F(TBubbleTest, LimitsAreWidenedByTheRadiiAndClicksFindTheBubble) {
  auto* s = Add<TBubbleSeries>();
  s->AddBubble(1, 10, 3);
  s->AddBubble(2, 4, 5);
  // 10 + 3 = 13 comes from the first bubble, and 4 - 5 = -1 from the second.
  EXPECT_EQ(s->YMaximum(), 13);
  EXPECT_EQ(s->YMinimum(), -1);
  EXPECT_EQ(s->RadiusValues()->Name(), "Radius");
  EXPECT_EQ(s->Pointer()->Style(), psCircle);
  EXPECT_TRUE(s->ColorEachPoint());
  Limits(0, 4, -2, 14);
  Draw();
  EXPECT_EQ(s->Clicked(X(2), Y(4)), 1);
  EXPECT_EQ(s->Clicked(X(1), Y(10)), 0);
  // This is 5.8 units below the second bubble's centre, beyond its radius of 5.
  EXPECT_EQ(s->Clicked(X(3.8), Y(-1.8)), -1);
}

TEST_F(TBubbleTest, BubblesIn3DAndRegistration) {
  auto* s = Add<TBubbleSeries>(clGreen);
  s->SetColorEachPoint(false);
  s->AddBubble(5, 5, 2);
  Chart->SetView3D(true);
  Limits(0, 10, 0, 10);
  Draw();
  const TPoint c = Chart->Canvas()->ProjectPoint(X(5), Y(5), s->StartZ());
  EXPECT_TRUE(Near(Px(c), clGreen) || Near(Px(c.X + 2, c.Y), clGreen));
  // The depth limits are the radius of 2 on both sides of zero.
  EXPECT_EQ(s->ZMaximum(), 2);
  EXPECT_EQ(s->ZMinimum(), -2);
  s->FillSampleValues(8);
  EXPECT_EQ(s->Count(), 8);
  ExpectRegistered(&TBubbleSeries::staticMetaObject, "Bubble", "Standard", 1);
}

}  // namespace
