// The histogram series: bars that share a pixel column, the staircase outline, the
// dividers, an inverted axis, a fixed number of points per page, transparency, 3D,
// hit tests, the gallery variants and registration, copying.
#include "Histogram.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Two colours that differ from each other and from the red fill, so recorded calls can be told
// apart by pen and pixels by colour.
constexpr TColor Outline = TColor(0x123456);
constexpr TColor Divider = TColor(0x00AA00);

struct THistogramTest : TSeriesChartTest {
  THistogramSeries* S = nullptr;
  // The bottom axis runs from -0.5 to n - 0.5, which gives each value one unit of width centred on
  // its index: two values span -0.5 to 1.5. The left axis is fixed at 0 to 10, so the values have
  // to stay within it.
  void Make(std::initializer_list<double> Values) {
    S = Add<THistogramSeries>(clRed);
    S->LinePen()->SetColor(Outline);
    S->LinesPen()->SetColor(Divider);
    S->AddArray(Values);
    Limits(-0.5, Values.size() - 0.5, 0, 10);
  }
  // Both divisions drop their remainder, and the expected edges are built on that: an axis of 301
  // pixels with 2 values gives 150, then 75. It needs at least one value and a chart already
  // drawn, since the axis length comes from the layout.
  int Half() const { return Chart->BottomAxis()->AxisLength / int(S->Count()) / 2; }
  // A bar's fill is recognised by its red brush together with a cleared pen, because the outline
  // is drawn separately as lines. This covers the flat view only; in 3D the fills arrive as
  // DrawRectangleAtZ.
  QList<TCanvasCall> Fills() const {
    QList<TCanvasCall> out;
    for (const TCanvasCall& c : Calls("DrawRectangle"))
      if (c.BrushColor == clRed && c.PenStyle == psClear) out << c;
    return out;
  }
};

std::vector<int> Ints(const TCanvasCall& C) { return C.Ints; }

TEST_F(THistogramTest, NeighboursShareOneColumnAndTheOutlineStepsDown) {
  Make({6, 3});
  Record();
  Draw();
  const int half = Half(), bottom = Chart->LeftAxis()->EndPixel;
  // Each bar is 2 x half wide, and the next one starts one pixel before the previous right edge.
  // With X(0) = 100, X(1) = 200 and half = 50, bar 0 runs from 51 to 151 and bar 1 from 150 to
  // 251, so column 150 belongs to both.
  const int left0 = X(0) - half + 1, right0 = X(0) + half + 1;
  const int left1 = right0 - 1, right1 = X(1) + half + 1;
  const QList<TCanvasCall> fills = Fills();
  ASSERT_EQ(fills.size(), 2);
  EXPECT_EQ(Ints(fills[0]), (std::vector<int>{left0, Y(6), right0, bottom}));
  EXPECT_EQ(Ints(fills[1]), (std::vector<int>{left1, Y(3), right1, bottom}));
  // Left side up, the step from the lower top up to the neighbour's, the far side down.
  const QList<TCanvasCall> vert = CallsWithPen("DrawVertLine", Outline);
  ASSERT_EQ(vert.size(), 3);
  EXPECT_EQ(Ints(vert[0]), (std::vector<int>{left0, bottom, Y(6)}));
  EXPECT_EQ(Ints(vert[1]), (std::vector<int>{left1, Y(3), Y(6)}));
  // The right edge lies one past the last filled column, so the closing line stands at right - 1.
  EXPECT_EQ(Ints(vert[2]), (std::vector<int>{right1 - 1, Y(3), bottom}));
  const QList<TCanvasCall> horiz = CallsWithPen("DrawHorizLine", Outline);
  ASSERT_EQ(horiz.size(), 2);
  EXPECT_EQ(Ints(horiz[0]), (std::vector<int>{left0, right0, Y(6)}));
  EXPECT_EQ(Ints(horiz[1]), (std::vector<int>{left1, right1, Y(3)}));
  EXPECT_TRUE(CallsWithPen("DrawVertLine", Divider).isEmpty());  // dividers hidden by default
  // Pixels: no background between the bars, the outline on the tops.
  for (int x = left0 + 1; x < right1 - 1; ++x) EXPECT_TRUE(Near(Px(x, bottom - 3), clRed)) << x;
  EXPECT_TRUE(Near(Px(X(0), Y(6)), Outline));
  EXPECT_TRUE(Near(Px(X(1), Y(3)), Outline));
  EXPECT_TRUE(Near(Px(left1, Y(4.5)), Outline));  // the step
  EXPECT_FALSE(Near(Px(X(1), Y(3) - 3), clRed));
}

TEST_F(THistogramTest, DividersReachTheShorterNeighbourOnePixelFurtherWithoutOutline) {
  // The middle bar is taller than both neighbours, so each divider has to take its height from the
  // other bar: the lower of 3 and 6, then of 6 and 2.
  Make({3, 6, 2});
  S->LinesPen()->SetVisible(true);
  Record();
  Draw();
  const int bottom = Chart->LeftAxis()->EndPixel;
  QList<TCanvasCall> d = CallsWithPen("DrawVertLine", Divider);
  ASSERT_EQ(d.size(), 2);  // none before the first bar
  EXPECT_EQ(d[0][1], bottom);
  EXPECT_EQ(d[0][2], Y(3));  // the lower of 3 and 6
  EXPECT_EQ(d[1][2], Y(2));
  S->LinePen()->SetVisible(false);
  Draw();
  d = CallsWithPen("DrawVertLine", Divider);
  ASSERT_EQ(d.size(), 2);
  // With no outline on the tops, the divider goes one pixel higher. Pixels count downwards, hence
  // the minus.
  EXPECT_EQ(d[0][2], Y(3) - 1);
  EXPECT_EQ(d[1][2], Y(2) - 1);
  EXPECT_TRUE(CallsWithPen("DrawHorizLine", Outline).isEmpty());
}

TEST_F(THistogramTest, AnInvertedAxisHangsTheBarsFromTheTop) {
  Make({6, 3});
  Chart->LeftAxis()->SetInverted(true);
  Record();
  Draw();
  const int top = Chart->LeftAxis()->StartPixel;
  const QList<TCanvasCall> fills = Fills();
  ASSERT_EQ(fills.size(), 2);
  EXPECT_EQ(fills[0][1], Y(6) + 1);  // the fill starts one pixel below the end
  EXPECT_EQ(fills[0][3], top);
  // Makes sure the bar is long enough for the probes below, which sit 3 pixels inside either end.
  EXPECT_GT(Y(6), top + 20);
  EXPECT_TRUE(Near(Px(X(0), top + 3), clRed));
  EXPECT_TRUE(Near(Px(X(0), Y(6) - 3), clRed));
  EXPECT_FALSE(Near(Px(X(0), Y(6) + 3), clRed));
  EXPECT_FALSE(Near(Px(X(1), Y(3) + 3), clRed));
  // Dividers of an inverted axis end at the upper of the two ends.
  S->LinesPen()->SetVisible(true);
  Draw();
  const QList<TCanvasCall> d = CallsWithPen("DrawVertLine", Divider);
  ASSERT_EQ(d.size(), 1);
  EXPECT_EQ(d[0][1], top);
  // On the inverted axis larger values lie further down, so the upper end is again that of the
  // smaller value, 3.
  EXPECT_EQ(d[0][2], Y(3));
}

TEST_F(THistogramTest, PointsPerPageFixTheBarWidth) {
  Make({4, 5, 6});
  Chart->SetMaxPointsPerPage(10);
  Record();
  Draw();
  // The width comes from the 10 points of a page and not from the 3 values present: an axis of 300
  // pixels gives a half of 15, where the count would give 50.
  const int half = Chart->BottomAxis()->AxisLength / 10 / 2;
  const QList<TCanvasCall> fills = Fills();
  ASSERT_EQ(fills.size(), 3);
  EXPECT_EQ(fills[0][2] - fills[0][0], 2 * half);
  EXPECT_EQ(fills[0][0], X(0) - half + 1);
  EXPECT_EQ(fills[2][2], X(2) + half + 1);
}

TEST_F(THistogramTest, MarginsAreHalfABarAndThePen) {
  Make({4, 5});
  Chart->BottomAxis()->SetAutomatic(true);
  Chart->LeftAxis()->SetAutomatic(true);
  Draw();
  // The pen changes after the drawing, so Half() still reads the axis length of that layout. The
  // pen's width counts on the right and at the top only.
  S->LinePen()->SetWidth(3);
  int l = 0, r = 0, t = 0, b = 0;
  S->GetHorizMargins(l, r);
  S->GetVertMargins(t, b);
  EXPECT_EQ(l, Half());
  EXPECT_EQ(r, Half() + 3);
  EXPECT_EQ(t, 3);
  EXPECT_EQ(b, 0);
  S->LinePen()->SetVisible(false);
  // The variables still hold the earlier results, so these expectations also show that the margins
  // are overwritten and not added up.
  S->GetHorizMargins(l, r);
  S->GetVertMargins(t, b);
  EXPECT_EQ(r, Half());
  EXPECT_EQ(t, 0);
}

TEST_F(THistogramTest, TransparencyBlendsTheFill) {
  Make({6, 3});
  // A first drawing without fill gives the background at the very pixel that is compared later.
  // Value 2 lies inside bar 0, away from its top at 6.
  S->Brush()->SetStyle(bsClear);
  Draw();
  const QColor back = ColorToQColor(Px(X(0), Y(2)));
  S->Brush()->SetStyle(bsSolid);
  S->SetTransparency(50);
  Draw();
  // Half the bar's red over what lies behind.
  const QColor c = ColorToQColor(Px(X(0), Y(2)));
  // At 50 % each channel is the mean of fill and background: over white, red stays 255 while green
  // and blue fall to about 127. The tolerance of 2 absorbs rounding.
  EXPECT_NEAR(c.red(), (255 + back.red()) / 2, 2);
  EXPECT_NEAR(c.green(), back.green() / 2, 2);
  EXPECT_NEAR(c.blue(), back.blue() / 2, 2);
}

TEST_F(THistogramTest, ThreeDDrawsAtTheMiddleDepth) {
  Make({6, 3});
  Chart->SetView3D(true);
  Record();
  Draw();
  const QList<TCanvasCall> rects = Calls("DrawRectangleAtZ");
  QList<TCanvasCall> fills;
  for (const TCanvasCall& c : rects)
    if (c.BrushColor == clRed) fills << c;
  ASSERT_EQ(fills.size(), 2);
  const int half = Half();
  EXPECT_EQ(fills[0][0], X(0) - half + 1);
  EXPECT_EQ(fills[0][2], X(0) + half);  // right - 1
  EXPECT_EQ(fills[0][4], S->MiddleZ());
  int lines = 0;
  for (const TCanvasCall& c : Calls("VertLine3D"))
    if (c.PenColor == Outline) {
      EXPECT_EQ(c[3], S->MiddleZ());
      ++lines;
    }
  // The same three as in the flat view: left side, step and right side.
  EXPECT_EQ(lines, 3);
}

TEST_F(THistogramTest, ClickedFindsTheFirstBarContainingThePoint) {
  Make({6, 3});
  Draw();
  const int half = Half();
  const int left0 = X(0) - half + 1, right0 = X(0) + half + 1;
  EXPECT_EQ(S->Clicked(X(1), Y(1)), 1);
  EXPECT_EQ(S->Clicked(left0, Y(6)), 0);       // left and top inclusive
  EXPECT_EQ(S->Clicked(right0 - 1, Y(1)), 0);  // the shared column belongs to the first
  EXPECT_EQ(S->Clicked(X(1), Y(3) - 2), -1);
  EXPECT_EQ(S->Clicked(left0 - 1, Y(1)), -1);
}

TEST_F(THistogramTest, GalleryVariantsRegistrationAndCopy) {
  QStringList names;
  THistogramSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_EQ(names, (QStringList{MsgSubGalleryNormal, "Hollow", "No Border", "Lines", "Transparency"}));
  Make({1, 2});
  // The variants are applied to one series and add up: the clear brush of 1, the hidden outline of
  // 2 and the dividers of 3 are still set after 4. The copy below is checked for all of them.
  S->ApplySubGalleryStyle(S, 1);
  EXPECT_EQ(S->Brush()->Style(), bsClear);
  S->ApplySubGalleryStyle(S, 2);
  EXPECT_FALSE(S->LinePen()->Visible());
  S->ApplySubGalleryStyle(S, 3);
  EXPECT_TRUE(S->LinesPen()->Visible());
  S->ApplySubGalleryStyle(S, 4);
  EXPECT_EQ(S->Transparency(), 30);

  ExpectRegistered(&THistogramSeries::staticMetaObject, "Histogram", "Stats");
  EXPECT_EQ(S->EditorClassName(), "THistogramSeriesEditor");

  auto* copy = new THistogramSeries(nullptr);
  copy->Assign(S);
  // The original is gone before the copy is examined, so pens or a brush shared between the two
  // would show up here.
  Chart->RemoveSeries(S);
  delete S;
  S = nullptr;
  EXPECT_TRUE(copy->LinesPen()->Visible());
  EXPECT_FALSE(copy->LinePen()->Visible());
  EXPECT_EQ(copy->LinesPen()->Color(), Divider);
  EXPECT_EQ(copy->Brush()->Style(), bsClear);
  EXPECT_EQ(copy->Transparency(), 30);
  delete copy;
}

}  // namespace
