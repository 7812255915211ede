// The donut series: a hole of half the radius, kept through copying, and registration.
#include "Donut.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TDonutTest : TSeriesChartTest {};

TEST_F(TDonutTest, ANewDonutHasAHoleOfHalfTheRadius) {
  auto* d = Add<TDonutSeries>(clRed);
  d->SetColorEachPoint(false);
  d->Add(10);
  EXPECT_EQ(d->DonutPercent(), 50);
  Draw();
  const int cx = d->CircleXCenter, cy = d->CircleYCenter, r = d->XRadius;
  ASSERT_GT(r, 40);
  EXPECT_FALSE(Near(Px(cx, cy), clRed));
  EXPECT_FALSE(Near(Px(cx + r * 4 / 10, cy), clRed));  // inside the hole
  // On the ring: one slice of the whole circle keeps its hole.
  EXPECT_TRUE(Near(Px(cx - r * 3 / 4, cy), clRed));
  EXPECT_TRUE(Near(Px(cx, cy - d->YRadius * 3 / 4), clRed));
  EXPECT_TRUE(Near(Px(cx, cy + d->YRadius * 3 / 4), clRed));
  EXPECT_FALSE(Near(Px(cx, cy - d->YRadius * 4 / 10), clRed));
}

TEST_F(TDonutTest, CopyingNeverLeavesItWithoutAHole) {
  auto* pie = Add<TPieSeries>();
  pie->SetDonutPercent(0);
  pie->SetRotationAngle(30);
  auto* d = Add<TDonutSeries>();
  d->Assign(pie);
  EXPECT_EQ(d->DonutPercent(), 50);
  EXPECT_EQ(d->RotationAngle(), 30);
  auto* other = Add<TDonutSeries>();
  other->SetDonutPercent(30);
  d->Assign(other);
  EXPECT_EQ(d->DonutPercent(), 30);
  EXPECT_EQ(d->EditorClassName(), "TDonutSeriesEditor");
  ExpectRegistered(&TDonutSeries::staticMetaObject, "Donut", MsgGalleryPageExtended);
}

}  // namespace
