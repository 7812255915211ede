// The pyramid series: slices stacked from the base to the apex with their widths and
// depths, null points leaving their band empty, a total of 0, side-by-side pyramids,
// marks at the slice tops, ranges and registration.
#include "Pyramid.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Draws pyramid series on a test chart and compares the recorded DrawTruncatedPyramid calls with
// corners, depths and top widths worked out from the values. Make creates P and fixes the axes to
// -1..1 and 0..4; P is null until then, so it comes before anything that uses P. The tests then
// record, draw and read the calls back, with a few pixel probes. Ranges, margins and registration
// are asked of the series directly.
struct TPyramidTest : TSeriesChartTest {
  TPyramidSeries* P = nullptr;
  void Make(std::initializer_list<double> Values) {
    P = Add<TPyramidSeries>();
    P->AddArray(Values);
    Limits(-1, 1, 0, 4);
  }
  // Half the base width in pixels, for a size of 50 percent of the bottom axis. An axis of 400
  // pixels gives 400 * 50 * 0.005 = 100, so the base is 200 wide.
  int W() const { return int(Round(Chart->BottomAxis()->AxisLength * 50 * 0.005)); }
};

TEST_F(TPyramidTest, SlicesNarrowFromTheBaseToTheApex) {
  Make({1, 1, 2});
  Record();
  Draw();
  const QList<TCanvasCall> s = Calls("DrawTruncatedPyramid");
  ASSERT_EQ(s.size(), 3);
  const int w = W(), x = X(0);
  struct TSlice {
    double From, To, Base, Top;  // values and half-widths in parts of W
  };
  // The width falls with the share of the total already stacked: of 4, the first slice uses 1 and
  // leaves 0.75, the second leaves 0.5, the last nothing.
  const TSlice slices[] = {{0, 1, 1, 0.75}, {1, 2, 0.75, 0.5}, {2, 4, 0.5, 0}};
  for (int i = 0; i < 3; ++i) {
    const TSlice& e = slices[i];
    const int hb = int(Round(w * e.Base));
    EXPECT_EQ(s[i].Ints, (std::vector<int>{x - hb, Y(e.To), x + hb, Y(e.From), P->StartZ(), P->EndZ(),
                                           int(Round(w * e.Top)), 0}))
        << i;
  }
  // Colour each point: every slice its own colour.
  EXPECT_NE(s[0].BrushColor, s[1].BrushColor);
  EXPECT_TRUE(Near(Px(x, Y(0.5)), s[0].BrushColor));
  EXPECT_TRUE(Near(Px(x, Y(3)), s[2].BrushColor));
  EXPECT_FALSE(Near(Px(x + w - 2, Y(3.5)), s[2].BrushColor));  // narrower near the apex
}

TEST_F(TPyramidTest, DepthsShrinkInThreeD) {
  Make({1, 1, 2});
  Chart->SetView3D(true);
  Record();
  Draw();
  const QList<TCanvasCall> s = Calls("DrawTruncatedPyramid");
  ASSERT_EQ(s.size(), 3);
  const int d = P->EndZ() - P->StartZ();
  ASSERT_GT(d, 0);
  // The depth shrinks like the width, half of the loss at the front and half at the back. With d =
  // 40 the second slice starts 40 * 25 * 0.005 = 5 in from both faces.
  const int dz1 = int(Round(d * 25 * 0.005)), dz2 = int(Round(d * 50 * 0.005));
  EXPECT_EQ(s[1][4], P->StartZ() + dz1);
  EXPECT_EQ(s[1][5], P->EndZ() - dz1);
  EXPECT_EQ(s[1][7], dz2);
  EXPECT_EQ(s[0][4], P->StartZ());
  EXPECT_EQ(s[2][7], 0);
}

TEST_F(TPyramidTest, NullsKeepTheirBandAndATotalOfZeroDrawsNothing) {
  Make({1, 1, 2});
  P->SetNull(1);
  Record();
  Draw();
  QList<TCanvasCall> s = Calls("DrawTruncatedPyramid");
  ASSERT_EQ(s.size(), 2);
  // The last slice still spans 2 to 4, so the null point's value keeps counting in the stack below
  // it.
  EXPECT_EQ(s[1][1], Y(4));
  EXPECT_EQ(s[1][3], Y(2));
  for (const std::initializer_list<double>& values : {std::initializer_list<double>{0, 0},
                                                        std::initializer_list<double>{3, -3}}) {
    // This deletes the series P points to; Make sets P anew.
    Chart->FreeAllSeries(nullptr);
    Make(values);
    Draw();
    EXPECT_TRUE(Calls("DrawTruncatedPyramid").isEmpty());
  }
}

TEST_F(TPyramidTest, PyramidsStandSideBySideWithMarksAtTheTops) {
  auto* a = Add<TPyramidSeries>();
  auto* b = Add<TPyramidSeries>();
  a->AddArray({1, 2});
  b->AddArray({2, -3});
  EXPECT_EQ(a->XMinimum(), 0);
  EXPECT_EQ(b->XMinimum(), 1);
  EXPECT_EQ(b->XMaximum(), 1);
  EXPECT_EQ(b->YMinimum(), 0);
  // A negative value adds its size: 2 + 3 = 5.
  EXPECT_EQ(b->YMaximum(), 5);
  int l = 0, r = 0;
  a->GetHorizMargins(l, r);
  EXPECT_EQ(l, 20);
  EXPECT_EQ(r, 20);
  Chart->FreeAllSeries(nullptr);
  Make({1, 1, 2});
  P->Marks()->SetVisible(true);
  P->Marks()->Callout()->SetLength(0);
  Record();
  Draw();
  QList<int> ys;
  for (const TCanvasCall& c : Calls("DrawLine"))
    Q_UNUSED(c);
  const QList<TCanvasCall> texts = Calls("OutputText");
  int found = 0;
  // The slice tops are the running sums 1, 2 and 4. The break counts a text once even if it lies
  // near two tops.
  for (const TCanvasCall& t : texts)
    for (double top : {1.0, 2.0, 4.0})
      if (std::abs(t[1] - Y(top)) < 25 && std::abs(t[0] - X(0)) < 25) {
        ++found;
        break;
      }
  EXPECT_GE(found, 3);
  ExpectRegistered(&TPyramidSeries::staticMetaObject, "Pyramid", MsgGalleryPageExtended, 2);
  EXPECT_EQ(P->EditorClassName(), "TPyramidSeriesEditor");
  EXPECT_TRUE(P->ColorEachPoint());
  EXPECT_EQ(P->SizePercent(), 50);
}

}  // namespace
