// The bar 3D series: bars from their offsets up or down to their values, stacked
// offsets, ranges, the gallery variants and registration.
#include "Bar3D.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TBar3DTest : TSeriesChartTest {
};

TEST_F(TBar3DTest, BarsRunFromTheirOffsetToTheirValue) {
  auto* s = Add<TBar3DSeries>(clRed);
  s->AddBar(0, 12, 5);
  s->AddBar(1, 5, 12);
  Limits(-0.5, 1.5, 0, 20);
  Record();
  Draw();
  const QList<TCanvasCall> b = CallsWithBrush("DrawRectangle", clRed);
  ASSERT_EQ(b.size(), 2);
  for (const TCanvasCall& r : b) {
    EXPECT_EQ(r[1], Y(12));
    EXPECT_EQ(r[3], Y(5));
  }
  EXPECT_TRUE(Near(Px(X(0), Y(8)), clRed));
  EXPECT_FALSE(Near(Px(X(0), Y(3)), clRed));  // nothing between the origin and the offset
  EXPECT_TRUE(Near(Px(X(1), Y(8)), clRed));
  EXPECT_FALSE(Near(Px(X(1), Y(14)), clRed));
  EXPECT_EQ(s->YMaximum(), 12);
  EXPECT_EQ(s->OffsetValues()->Name(), "Offset");
}

TEST_F(TBar3DTest, StackedBarsAddTheOffsets) {
  auto* a = Add<TBar3DSeries>(clRed);
  auto* b = Add<TBar3DSeries>(clBlue);
  a->AddBar(0, 4, 2);
  b->AddBar(0, 3, 1);
  a->SetMultiBar(mbStacked);
  EXPECT_EQ(a->GetStackValue(0), 6);
  Limits(-0.5, 0.5, 0, 20);
  Record();
  Draw();
  const QList<TCanvasCall> top = CallsWithBrush("DrawRectangle", clBlue);
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(top[0][3], Y(6));  // on the 4 + 2 of the series below
  EXPECT_EQ(top[0][1], Y(9));
  // Stacked: the inherited extents.
  EXPECT_EQ(b->YMaximum(), 9);
}

TEST_F(TBar3DTest, RangesWithOffsetsVariantsAndRegistration) {
  auto* s = Add<TBar3DSeries>();
  s->AddBar(0, 3, 10);
  s->AddBar(1, 4, -6);
  EXPECT_EQ(s->YMaximum(), 10);   // the largest offset
  EXPECT_EQ(s->YMinimum(), -2);   // -6 + 4
  s->FillSampleValues(5);
  ASSERT_EQ(s->Count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_GE(s->YValues()->Value[size_t(i)], 10);
    EXPECT_GT(s->OffsetValues()->Value[size_t(i)], 0);
  }
  QStringList names;
  TBar3DSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_FALSE(names.contains(MsgSubGalleryStack));
  EXPECT_FALSE(s->HasBarGalleryStyles());
  ExpectRegistered(&TBar3DSeries::staticMetaObject, "Bar 3D", "Other");
}

}  // namespace
