// The arrow series: arrows from start to end with the pointer's sizes as head, limits
// that include the ends, 2D and 3D drawing, sample arrows and registration.
#include "ArrowCha.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks the arrow series by its recorded canvas calls, by pixels of the bitmap and by its value
// lists. The drawing tests add arrows, fix the axis limits and call Record before Draw, since the
// calls are read back afterwards. Expected positions come from X and Y, which turn axis values
// into pixels.
struct TArrowTest : TSeriesChartTest {};

TEST_F(TArrowTest, ArrowsRunFromStartToEndWithThePointerAsHead) {
  auto* s = Add<TArrowSeries>(clRed);
  s->AddArrow(1, 2, 8, 9);
  s->AddArrow(5, 5, 5, 5);  // zero length: the head position only
  // The head size has no store of its own to check: width and height read back as the pointer's
  // HorizSize and VertSize.
  s->SetArrowWidth(10);
  s->SetArrowHeight(14);
  EXPECT_EQ(s->Pointer()->HorizSize(), 10);
  EXPECT_EQ(s->Pointer()->VertSize(), 14);
  Limits(0, 10, 0, 10);
  Record();
  Draw();
  // Arguments 1 to 4 are the start and end pixels, 5 and 6 the head's width and height.
  const QList<TCanvasCall> a = Calls("DrawArrowAtZ");
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(a[0][0], 0);  // outlined in 2D
  EXPECT_EQ(a[0][1], X(1));
  EXPECT_EQ(a[0][2], Y(2));
  EXPECT_EQ(a[0][3], X(8));
  EXPECT_EQ(a[0][4], Y(9));
  EXPECT_EQ(a[0][5], 10);
  EXPECT_EQ(a[0][6], 14);
  EXPECT_EQ(a[0].PenColor, clRed);
  EXPECT_EQ(a[1][1], a[1][3]);
  EXPECT_EQ(a[1][2], a[1][4]);
  // The shaft's middle is red on the bitmap.
  EXPECT_TRUE(Near(Px((X(1) + X(8)) / 2, (Y(2) + Y(9)) / 2), clRed));
}

TEST_F(TArrowTest, ArrowsAreFilledIn3D) {
  auto* s = Add<TArrowSeries>(clBlue);
  s->AddArrow(1, 1, 9, 9);
  Chart->SetView3D(true);
  Limits(0, 10, 0, 10);
  Record();
  Draw();
  const QList<TCanvasCall> a = Calls("DrawArrowAtZ");
  ASSERT_EQ(a.size(), 1);
  // The first argument is the fill flag, 0 in the 2D test. Filled arrows take the series colour
  // from the brush, outlined ones from the pen.
  EXPECT_EQ(a[0][0], 1);
  EXPECT_EQ(a[0][7], s->MiddleZ());
  EXPECT_EQ(a[0].BrushColor, clBlue);
}

TEST_F(TArrowTest, LimitsIncludeTheEnds) {
  auto* s = Add<TArrowSeries>();
  // All four extremes lie on ends: the starts alone would give X 2 to 4 and Y 1 to 3 instead of -1
  // to 10 and -4 to 7.
  s->AddArrow(2, 3, 10, -4);
  s->AddArrow(4, 1, -1, 7);
  EXPECT_EQ(s->XMaximum(), 10);
  EXPECT_EQ(s->XMinimum(), -1);
  EXPECT_EQ(s->YMaximum(), 7);
  EXPECT_EQ(s->YMinimum(), -4);
  EXPECT_EQ(s->EndXValues()->Name(), "EndX");
  EXPECT_EQ(s->EndYValues()->Name(), "EndY");
  EXPECT_TRUE(s->StartXValues()->DateTime());
  EXPECT_TRUE(s->EndXValues()->DateTime());
  EXPECT_FALSE(s->IsNull(0));
}

TEST_F(TArrowTest, SamplesGalleryAndRegistration) {
  auto* s = Add<TArrowSeries>();
  s->FillSampleValues(6);
  ASSERT_EQ(s->Count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_GE(s->EndXValues()->Value[size_t(i)], s->XValues()->Value[size_t(i)]);
    EXPECT_GE(s->EndYValues()->Value[size_t(i)], s->YValues()->Value[size_t(i)]);
  }
  QStringList names;
  TArrowSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_FALSE(names.contains(MsgSubGalleryTriangle));
  EXPECT_TRUE(names.contains(MsgSubGalleryHollow));
  EXPECT_FALSE(s->HasPointerGalleryStyles());
  ExpectRegistered(&TArrowSeries::staticMetaObject, "Arrow", "Extended", 2);
  EXPECT_FALSE(s->AcceptsValuesOf(Add<TPointSeries>()));
}

}  // namespace
