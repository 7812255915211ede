// The bar series: sharing the space of a position (sizes and margins from the axis,
// side by side, stacked, stacked to 100 %, self-stacked, stack groups), bars drawn at
// pixels computed from the axes in 2D and 3D, vertical and horizontal, every bar style
// on a recording canvas, ranges, the relative gradient, marks, hit tests, the gallery
// variants, copying and duplication.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QMetaProperty>
#include <memory>

#include "Chart.h"
#include "JovConst.h"
#include "RecordingCanvas.h"
#include "Series.h"
#include "SeriesChart.h"
#include "TestUtil.h"

namespace {

// These tests fill bar series through Add, let the chart compute its layout with Draw or the
// lighter Layout, and compare the result with positions from the axis functions X and Y. Pixels
// are probed in the fixture's image, which only Draw refreshes, so a position or pixel check has
// to come after the layout step it depends on. Tests about shapes and colours put their own
// TRecordingCanvas on the chart. That canvas is not the fixture's Rec, so Draw does not clear it
// and the test must do so between drawings.
struct TBarTest : TSeriesChartTest {
  template <class T = TBarSeries>
  T* Add(std::initializer_list<double> Values, TColor Color = clRed) {
    // This Add hides the fixture's template of the same name, so the base one has to be named in
    // full. The series joins the chart before it gets its values.
    T* s = TSeriesChartTest::Add<T>(Color);
    s->AddArray(Values);
    return s;
  }
  // Sets the chart rectangle and scales by hand, as the drawing order would.
  void Layout(const TRect& R) {
    // The rectangle has to be set first because the axes take their pixel range from it, and the
    // series are prepared last, when the axis scales are known.
    Chart->SetChartRect(R);
    Chart->NormalizeChartRect();
    for (int i = 0; i < Chart->Axes()->Count(); ++i) {
      Chart->Axes()->Items(i)->RefreshMinMax();
      Chart->Axes()->Items(i)->CalcPixelRange();
    }
    for (TChartSeries* s : *Chart->SeriesList()) s->PrepareForDrawing();
  }
};

TEST_F(TBarTest, BarSizeAndMarginsFromThePositionAxis) {
  std::vector<double> ten(10, 5.0);
  auto* a = new TBarSeries(nullptr);
  auto* b = new TBarSeries(nullptr);
  Chart->AddSeries(a);
  Chart->AddSeries(b);
  a->AddArray(ten);
  b->AddArray(ten);
  Layout(TRect(30, 20, 470, 370));  // 440 pixels along the bottom axis
  EXPECT_EQ(a->NumBars(), 2);
  EXPECT_EQ(a->BarPosition(), 1);
  EXPECT_EQ(b->BarPosition(), 2);
  // Ten points plus one for the side margins: 440 / 11 gives the 40 pixels per position used in
  // the next sum.
  EXPECT_EQ(a->MaxBarPoints(), 11);
  int left = 0, right = 0;
  a->GetHorizMargins(left, right);
  EXPECT_EQ(a->BarSize(), 14);  // Round(0.7 * 40) div 2
  // The margin is two bars of 14 pixels here. Without side margins it drops to 16, one bar width.
  EXPECT_EQ(left, 28);
  EXPECT_EQ(right, 28);
  b->GetHorizMargins(left, right);
  // The pair is centred on its position: the first bar ends where the second begins, at X(3).
  EXPECT_EQ(a->XScreenPos(3), X(3) - 14);
  EXPECT_EQ(b->XScreenPos(3), X(3));

  a->SetSideMargins(false);  // copied to the other bar series
  EXPECT_FALSE(b->SideMargins());
  Layout(TRect(30, 20, 470, 370));
  // The variables still hold the earlier margins, so the values expected next also show that the
  // method sets them and does not add to them.
  a->GetHorizMargins(left, right);
  EXPECT_EQ(a->BarSize(), 16);  // Round(0.7 * 44) div 2 = 15, made even
  EXPECT_EQ(left, 16);

  a->SetMultiBar(mbSideAll);
  EXPECT_EQ(b->MultiBar(), mbSideAll);
  Layout(TRect(30, 20, 470, 370));
  a->GetHorizMargins(left, right);
  EXPECT_EQ(left, a->BarSize() / 2);
  // In this mode the series follow each other along the axis: the second one's ten points take
  // positions 10 to 19.
  EXPECT_EQ(b->XMaximum(), 19);  // after the first series' 10 points
  EXPECT_EQ(b->XScreenPos(0), X(10) - b->BarSize() / 2);

  // A custom width replaces the percentage calculation and is not made even, as the odd 9 shows.
  b->SetCustomBarWidth(9);
  b->GetHorizMargins(left, right);
  EXPECT_EQ(b->BarSize(), 9);
}

TEST_F(TBarTest, SideBySidePixels2D) {
  auto* a = Add({3, 5, 2, 4}, clRed);
  auto* b = Add({4, 1, 5, 2}, clBlue);
  Draw();
  const int bs = a->BarSize();
  // The probes below need an inside pixel apart from both edges, so a very narrow bar stops the
  // test here instead of giving misleading colour failures.
  ASSERT_GT(bs, 4);
  EXPECT_EQ(b->BarSize(), bs);
  for (int i = 0; i < 4; ++i) {
    const int x = X(i);
    // Halfway between a bar's top and Y(0) is inside the bar, clear of its top and bottom edges.
    const int ya = Y(a->YValues()->Value[size_t(i)]), yb = Y(b->YValues()->Value[size_t(i)]), y0 = Y(0);
    // The first series stands left of the position, the second at it.
    EXPECT_TRUE(Near(Px(x - bs / 2, (ya + y0) / 2), clRed)) << i;
    EXPECT_TRUE(Near(Px(x + bs / 2, (yb + y0) / 2), clBlue)) << i;
    // Both outer edges belong to the pair: black pen at x - bs and at x + bs, and no bar colour
    // one pixel further out.
    EXPECT_TRUE(Near(Px(x - bs, (ya + y0) / 2), clBlack)) << "left edge " << i;
    EXPECT_FALSE(Near(Px(x - bs - 1, (ya + y0) / 2), clRed)) << i;
    EXPECT_TRUE(Near(Px(x + bs, (yb + y0) / 2), clBlack)) << "right edge " << i;
    EXPECT_FALSE(Near(Px(x + bs + 1, (yb + y0) / 2), clBlue)) << i;
    // Tops from the values.
    EXPECT_TRUE(Near(Px(x - bs / 2, ya), clBlack)) << i;
    // Pixel rows grow downwards, so ya + 1 is the first row of fill under the black top edge and
    // ya - 1 is outside the bar.
    EXPECT_TRUE(Near(Px(x - bs / 2, ya + 1), clRed)) << i;
    EXPECT_FALSE(Near(Px(x - bs / 2, ya - 1), clRed)) << i;
  }
}

TEST_F(TBarTest, FullWidthBarsTouch) {
  auto* a = Add({3, 5, 2, 4});
  a->SetBarWidthPercent(100);
  // With the pen visible, black edges would separate the bars and the scan would fail even without
  // a gap.
  a->BarPen()->SetVisible(false);
  Draw();
  // No gap of background between neighbouring bars at the height every bar reaches.
  const int y = Y(1);
  for (int x = a->XScreenPos(0); x < a->XScreenPos(3) + a->BarSize(); ++x)
    EXPECT_TRUE(Near(Px(x, y), clRed)) << x;
}

TEST_F(TBarTest, StackedTopsAndOrigins) {
  auto* a = Add({2, 5, 1}, clRed);
  auto* b = Add({4, -3, 2}, clBlue);
  // Set on one series only; the next line checks that the other one in the chart follows.
  a->SetMultiBar(mbStacked);
  EXPECT_EQ(b->MultiBar(), mbStacked);
  Draw();
  EXPECT_EQ(a->NumBars(), 1);
  // The second series starts on the first one's value, so its first bar runs from 2 to 6.
  EXPECT_DOUBLE_EQ(b->BarOriginValue(0, false), 2);
  // A negative value starts at the origin, not on top of the positive one.
  EXPECT_DOUBLE_EQ(b->BarOriginValue(1, false), 0);
  // With true the point's own value is included: origin 0 plus -3.
  EXPECT_DOUBLE_EQ(b->BarOriginValue(1, true), -3);
  // The stacks reach 2 + 4 = 6, 5 and 1 + 2 = 3. The negative value is not subtracted from the 5
  // but sets the minimum.
  EXPECT_DOUBLE_EQ(b->YMaximum(), 6);
  EXPECT_DOUBLE_EQ(b->YMinimum(), -3);
  const int x = X(0) - a->BarSize() / 2 + a->BarSize() / 2;
  EXPECT_EQ(a->XScreenPos(0), b->XScreenPos(0));
  EXPECT_TRUE(Near(Px(x, Y(6)), clBlack));
  EXPECT_TRUE(Near(Px(x, Y(6) + 1), clBlue));
  // The upper bar stops one pixel above Y(2), so its black edge does not cover the row where the
  // lower bar starts.
  EXPECT_TRUE(Near(Px(x, Y(2) - 1), clBlack));  // the upper bar's bottom edge
  EXPECT_TRUE(Near(Px(x, Y(2) - 2), clBlue));
  EXPECT_TRUE(Near(Px(x, Y(2) + 1), clRed));
  const int x1 = a->XScreenPos(1) + a->BarSize() / 2;
  // At the second position the bars part at 0, blue down to -3 and red up to 5, and each is probed
  // at half its length.
  EXPECT_TRUE(Near(Px(x1, Y(-1.5)), clBlue));
  EXPECT_TRUE(Near(Px(x1, Y(2.5)), clRed));
}

TEST_F(TBarTest, StackGroupsStandSideBySide) {
  auto* a = Add({2, 3}, clRed);
  auto* b = Add({4, 1}, clBlue);
  auto* c = Add({1, 1}, clGreen);
  a->SetMultiBar(mbStacked);
  b->SetStackGroup(1);
  Draw();
  // Three series but two columns, since a and c keep the same group and only b moves to another
  // one.
  EXPECT_EQ(a->NumBars(), 2);
  EXPECT_EQ(a->BarPosition(), 1);
  EXPECT_EQ(b->BarPosition(), 2);
  EXPECT_EQ(c->BarPosition(), 1);
  // The columns of the two groups touch: the second starts exactly one bar width after the first.
  EXPECT_EQ(b->XScreenPos(0), a->XScreenPos(0) + a->BarSize());
  EXPECT_EQ(c->XScreenPos(0), a->XScreenPos(0));
  // Each group has its own stack: c sits on a, b on nothing.
  EXPECT_DOUBLE_EQ(c->BarOriginValue(0, false), 2);
  EXPECT_DOUBLE_EQ(b->BarOriginValue(0, false), 0);
}

TEST_F(TBarTest, Stacked100ReachesTheTop) {
  auto* a = Add({1, 3, 0}, clRed);
  auto* b = Add({3, 1, 0}, clBlue);
  a->SetMultiBar(mbStacked100);
  Draw();
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Maximum(), 100);
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Minimum(), 0);
  // Stops before the third position, whose values add up to 0 and have no top at 100.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(b->YScreenPos(i), Y(100)) << i;
  // The first position holds 1 and 3, so the lower bar ends at 1 / (1 + 3) = 25 percent and the
  // upper one fills the rest.
  EXPECT_EQ(a->YScreenPos(0), Y(25));
  // All values 0: no height, and no division by zero.
  EXPECT_EQ(b->YScreenPos(2), Y(0));
  EXPECT_EQ(a->YScreenPos(2), Y(0));
  const int x = b->XScreenPos(0) + b->BarSize() / 2;
  EXPECT_TRUE(Near(Px(x, Y(100) + 1), clBlue));
  EXPECT_TRUE(Near(Px(x, Y(25) + 1), clRed));
}

TEST_F(TBarTest, SelfStackAtOnePosition) {
  auto* a = Add({1, 2, 3});
  a->SetMultiBar(mbSelfStack);
  Draw();
  EXPECT_DOUBLE_EQ(a->BarOriginValue(0, false), 0);
  // Each point starts on the sum of the points before it, 0, 1 and 3, and the whole stack ends at
  // 6.
  EXPECT_DOUBLE_EQ(a->BarOriginValue(1, false), 1);
  EXPECT_DOUBLE_EQ(a->BarOriginValue(2, false), 3);
  EXPECT_DOUBLE_EQ(a->YMaximum(), 6);
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Maximum(), 6);
  EXPECT_EQ(a->XScreenPos(0), a->XScreenPos(2));
  EXPECT_EQ(a->YScreenPos(2), Y(6));
  // Changes reach the cached sums, appended or not.
  a->Add(4);
  // There is no new drawing between these changes, so the sums must be right at once. The new
  // point starts at 1 + 2 + 3 = 6.
  EXPECT_DOUBLE_EQ(a->BarOriginValue(3, false), 6);
  a->SetYValue(0, 10);
  // Changing the first value to 10 moves every later origin: 10 + 2 + 3 = 15.
  EXPECT_DOUBLE_EQ(a->BarOriginValue(3, false), 15);
  a->Delete(1);
  // Without the 2 the values are 10, 3 and 4, so the last point starts at 13.
  EXPECT_DOUBLE_EQ(a->BarOriginValue(2, false), 13);
}

// Several self-stacked series: each stack stands at the series' index in the chart's list,
// where the position axis (0 to 2 here) expects it, not all three at 0.
TEST_F(TBarTest, SelfStackedSeriesStandAtTheirIndexes) {
  auto* a = Add({1, 2, 3}, clRed);
  auto* b = Add({2, 2}, clGreen);
  auto* c = Add({5}, clBlue);
  for (auto* s : {a, b, c}) s->SetMultiBar(mbSelfStack);
  Draw();
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Minimum(), 0);
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Maximum(), 2);
  const TColor colors[] = {clRed, clGreen, clBlue};
  // The height of each stack: 1 + 2 + 3, 2 + 2 and a single 5.
  const double totals[] = {6, 4, 5};
  int index = 0;
  for (auto* s : {a, b, c}) {
    SCOPED_TRACE(index);
    const int bs = s->BarSize();
    ASSERT_GT(bs, 4);
    // Every point of a series shares one left edge, half a bar before the series' index, so the
    // column is centred on it.
    for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->XScreenPos(i), X(index) - bs / 2);
    // Inside its first and its last segment the column of the index holds the series'
    // colour, and no other column does.
    const double first = s->YValues()->Value[0], last = totals[index];
    // The middle of the first and of the last segment, away from the black edges. For the red
    // stack these are 0.5 and 6 - 3 / 2 = 4.5; with a single point both are the same.
    for (double v : {first / 2, last - s->YValues()->LastValue() / 2}) {
      EXPECT_TRUE(Near(Px(X(index), Y(v)), colors[index])) << v;
      for (int other = 0; other < 3; ++other)
        if (other != index) EXPECT_FALSE(Near(Px(X(other), Y(v)), colors[index])) << v;
    }
    ++index;
  }
}

TEST_F(TBarTest, SelfStackedHorizontalBarsStandAtTheirIndexes) {
  auto* a = Add<THorizBarSeries>({1, 2}, clRed);
  auto* b = Add<THorizBarSeries>({3}, clBlue);
  a->SetMultiBar(mbSelfStack);
  b->SetMultiBar(mbSelfStack);
  Draw();
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Minimum(), 0);
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Maximum(), 1);
  // For horizontal bars the index lies on the left axis, and the screen position is the top edge,
  // half a bar above the centre.
  EXPECT_EQ(a->YScreenPos(1), Y(0) - a->BarSize() / 2);
  EXPECT_EQ(b->YScreenPos(0), Y(1) - b->BarSize() / 2);
  // Both stacks reach 3, so value 1.5 lies inside each of them; in the red one it falls in the
  // second segment, from 1 to 3.
  EXPECT_TRUE(Near(Px(X(1.5), Y(0)), clRed));
  EXPECT_TRUE(Near(Px(X(1.5), Y(1)), clBlue));
}

TEST_F(TBarTest, HorizontalBarsPixels) {
  auto* a = Add<THorizBarSeries>({3, 5}, clRed);
  // The lengths of horizontal bars are in the X values, so the Y list is the one that holds the
  // bar positions.
  EXPECT_EQ(a->YValues()->Name(), MsgValueListBar);
  Draw();
  // The axis starts at the origin although the smallest value is 3, so that bars are seen from
  // their base.
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Minimum(), 0);
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Maximum(), 5);
  const int bs = a->BarSize();
  ASSERT_GT(bs, 4);
  for (int i = 0; i < 2; ++i) {
    const double v = a->XValues()->Value[size_t(i)];
    const int top = a->YScreenPos(i);
    EXPECT_EQ(top, Y(i) - bs / 2);
    EXPECT_EQ(a->XScreenPos(i), X(v));
    const int cy = top + bs / 2;
    EXPECT_TRUE(Near(Px(X(v) - 2, cy), clRed)) << i;
    // The right end is exclusive: the pen stands one pixel before X(v), the fill ends at X(v) - 2,
    // and X(v) itself is outside.
    EXPECT_TRUE(Near(Px(X(v) - 1, cy), clBlack)) << i;
    EXPECT_FALSE(Near(Px(X(v), cy), clRed)) << i;
    // The top edge is probed halfway along the bar, away from its corners.
    EXPECT_TRUE(Near(Px(X(v) / 2 + X(0) / 2, top), clBlack)) << i;
    EXPECT_FALSE(Near(Px(X(v) / 2 + X(0) / 2, top - 1), clRed)) << i;
  }
}

TEST_F(TBarTest, Bars3DFrontAndTop) {
  Chart->SetView3D(true);
  Chart->View3DOptions()->SetOrthogonal(true);
  auto* a = Add({3, 5});
  a->BarPen()->SetVisible(false);
  Draw();
  TCanvas3D* c = Chart->Canvas();
  // Edges in chart coordinates. ProjectPoint then turns them, with a depth, into the bitmap pixel
  // to look at.
  const int left = a->XScreenPos(1), right = left + a->BarSize() + 1, top = a->YScreenPos(1);
  const int cx = (left + right) / 2;
  EXPECT_TRUE(Near(Px(c->ProjectPoint(cx, (top + Y(0)) / 2, a->StartZ())), clRed));
  // The top face, half way back, is darkened by the top amount.
  const TPoint t = c->ProjectPoint(cx, top, a->MiddleZ());
  // Red is the low byte of a TColor, so full red 255 less 64 gives 191, or BF.
  EXPECT_TRUE(Near(Px(t.X, t.Y), TColor(0x0000BF))) << std::hex << Px(t.X, t.Y);
}

// One bar style with the canvas operation expected for it in 2D and in 3D, spelled as
// TRecordingCanvas records it.
struct TStyleCase {
  TBarStyle Style;
  const char* Call2D;
  const char* Call3D;
};

TEST_F(TBarTest, EveryStyleDrawsItsShape) {
  const TStyleCase cases[] = {
      {bsRectangle, "DrawRectangle", "DrawCube"},   {bsPyramid, "DrawPolygon", "DrawPyramid"},
      {bsInvPyramid, "DrawPolygon", "DrawPyramid"}, {bsCilinder, "DrawRectangle", "DrawCylinder"},
      {bsEllipse, "DrawEllipse", "DrawEllipseAtZ"}, {bsArrow, "DrawArrowAtZ", "DrawArrowAtZ"},
      {bsRectGradient, "FillGradient", "DrawCube"}, {bsCone, "DrawPolygon", "DrawCone"},
      {bsBevel, "DrawBevelFrame", "DrawCube"},
  };
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  for (const bool is3D : {false, true}) {
    Chart->SetView3D(is3D);
    for (const TStyleCase& c : cases) {
      for (const bool horizontal : {false, true}) {
        // Each combination starts with an empty chart, so that bars of an earlier style cannot add
        // to the count.
        Chart->FreeAllSeries(nullptr);
        // The two series types have no implicit conversion to each other, so one branch is cast to
        // the common base to give the conditional a type.
        TCustomBarSeries* s =
            horizontal ? static_cast<TCustomBarSeries*>(Add<THorizBarSeries>({4, -2, 3})) : Add({4, -2, 3});
        s->SetBarStyle(c.Style);
        rec->Clear();
        Draw();
        const QString name = QString::fromLatin1(is3D ? c.Call3D : c.Call2D);
        // At least three, one per point, because other parts of the chart may use the same
        // operation.
        EXPECT_GE(rec->CallsOf(name).size(), 3) << name << " style " << int(c.Style) << " h " << horizontal;
      }
    }
  }
  // Pyramids point up whatever the sign: the apex is the smaller Y in 2D.
  Chart->SetView3D(false);
  Chart->FreeAllSeries(nullptr);
  auto* s = Add({4, -2});
  s->SetBarStyle(bsPyramid);
  rec->Clear();
  Draw();
  const QList<TCanvasCall> polys = rec->CallsOf("DrawPolygon");
  ASSERT_GE(polys.size(), 2);
  // Takes the last two polygons, one per bar, so that polygons drawn before the bars do not
  // matter.
  for (const TCanvasCall& p : polys.mid(polys.size() - 2)) {
    // The integers are X, Y pairs: index 3 is the Y of the middle point, the apex, while 1 and 5
    // are the two ends of the base.
    EXPECT_LT(p[3], p[1]);
    EXPECT_EQ(p[1], p[5]);
  }
  // 3D: the apex at the smaller Y for pyramids, at the larger one for inverted ones.
  Chart->SetView3D(true);
  s->SetBarStyle(bsInvPyramid);
  rec->Clear();
  Draw();
  const QList<TCanvasCall> pyr = rec->CallsOf("DrawPyramid");
  ASSERT_EQ(pyr.size(), 2);
  // Indexes 2 and 4 are Top and Bottom, since Vertical comes first. An inverted pyramid passes the
  // larger Y as Top.
  EXPECT_GT(pyr[0][2], pyr[0][4]);
  EXPECT_EQ(pyr[0][5], s->StartZ());
  EXPECT_EQ(pyr[0][6], s->EndZ());
}

TEST_F(TBarTest, GradientAndBevelColours) {
  auto* a = Add({0, 5, 10}, TColor(0x0000C8));
  a->SetBarStyle(bsRectGradient);
  a->Gradient()->SetStartColor(clWhite);
  // In relative mode the end colour depends on how far the value lies between the base and the
  // largest value.
  a->Gradient()->SetRelative(true);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  Draw();
  QList<TCanvasCall> g = rec->CallsOf("FillGradient");
  ASSERT_EQ(g.size(), 3);
  // Index 5 is the end colour of the recorded call; the start colour is at 4.
  EXPECT_EQ(TColor(g[0][5]), clWhite);             // at the base: the start colour
  // The value 5 is half of 10, so red is the mean of 255 and 200, and green and blue are the mean
  // of 255 and 0. They round to E4 and 80.
  EXPECT_EQ(TColor(g[1][5]), TColor(0x008080E4));  // half way: Round(227.5), Round(127.5)
  EXPECT_EQ(TColor(g[2][5]), TColor(0x0000C8));    // the largest value: the bar colour
  // The gradient lies inside the pen.
  EXPECT_EQ(g[2][0], a->XScreenPos(2) + 1);
  EXPECT_EQ(g[2][2], a->XScreenPos(2) + a->BarSize() + 1 - 1);

  // Every value at the base: the bar colour, no division by zero.
  Chart->FreeAllSeries(nullptr);
  auto* flat = Add({0, 0}, TColor(0x0000C8));
  flat->SetBarStyle(bsRectGradient);
  flat->Gradient()->SetRelative(true);
  rec->Clear();
  Draw();
  g = rec->CallsOf("FillGradient");
  ASSERT_EQ(g.size(), 2);
  EXPECT_EQ(TColor(g[0][5]), TColor(0x0000C8));

  flat->SetBarStyle(bsBevel);
  flat->SetBevelSize(3);
  // The two zero bars have no height to frame, so a third point is added and the checks read the
  // last recorded frame.
  flat->AddY(5);
  rec->Clear();
  Draw();
  const QList<TCanvasCall> b = rec->CallsOf("DrawBevelFrame");
  ASSERT_GE(b.size(), 3);
  // The upper left colour is the bar colour lightened, the lower right one is the same colour
  // darkened, and index 6 is the bevel width.
  EXPECT_EQ(TColor(b.last()[4]), LightenColor(TColor(0x0000C8), 128));
  EXPECT_EQ(TColor(b.last()[5]), DarkenColor(TColor(0x0000C8), 64));
  EXPECT_EQ(b.last()[6], 3);
  EXPECT_EQ(b.last()[0], flat->XScreenPos(2) + 1);
}

TEST_F(TBarTest, TransparencyBlendsOverTheBackground) {
  auto* a = Add({5});
  a->BarPen()->SetVisible(false);
  a->SetTransparency(50);
  Draw();
  const QColor c = Image.pixelColor(a->XScreenPos(0) + a->BarSize() / 2, Y(2.5));
  EXPECT_EQ(c.red(), 255);
  // Half red over white keeps red at 255 and brings green and blue to 127.5; the tolerance of 1
  // allows either rounding.
  EXPECT_NEAR(c.green(), 127, 1);
  EXPECT_NEAR(c.blue(), 127, 1);
}

TEST_F(TBarTest, MarksAboveAndBelowTheBarEnd) {
  auto* a = Add({5, -3});
  a->Marks()->SetVisible(true);
  a->Marks()->SetStyle(smsValue);
  // With automatic placement off, the expected places follow from the bar end and the callout
  // length alone.
  a->SetAutoMarkPosition(false);
  Draw();
  const int len = a->Marks()->Callout()->Length();
  TSeriesMarkPosition* p0 = a->Marks()->Positions()->GetPosition(0);
  TSeriesMarkPosition* p1 = a->Marks()->Positions()->GetPosition(1);
  // Both pointers are read below, so a missing position has to end the test here.
  ASSERT_TRUE(p0 && p1);
  EXPECT_EQ(p0->ArrowStart, Point(a->XScreenPos(0) + a->BarSize() / 2, Y(5)));
  EXPECT_EQ(p0->ArrowEnd.Y, Y(5) - len);
  // The mark's last pixel row lies on the end of the callout. For the negative bar everything is
  // mirrored, and the mark starts one row below the callout's end.
  EXPECT_EQ(p0->TopLeft.Y + p0->Height - 1, Y(5) - len);
  EXPECT_EQ(p1->ArrowEnd.Y, Y(-3) + len);
  EXPECT_EQ(p1->TopLeft.Y, Y(-3) + len + 1);
  // Marks make room at both ends of the value axis.
  int top = 0, bottom = 0;
  a->GetVertMargins(top, bottom);
  EXPECT_GT(top, len);
  EXPECT_EQ(bottom, top);
  // Without the origin the bottom margin is expected to vanish, even with the negative point still
  // in the series.
  a->SetUseYOrigin(false);
  a->GetVertMargins(top, bottom);
  EXPECT_EQ(bottom, 0);
}

TEST_F(TBarTest, HitTests) {
  auto* a = Add({5, 3});
  auto* h = Add<THorizBarSeries>({2, 4});
  // Only one of the two series is active at each drawing, so vertical and horizontal bars do not
  // share the axes.
  h->SetActive(false);
  Draw();
  const int x = a->XScreenPos(1) + a->BarSize() / 2;
  // The second bar is 3 high: value 1 is inside it and gives its index, while value 4 is above it
  // and gives -1.
  EXPECT_EQ(a->Clicked(x, Y(1)), 1);
  EXPECT_EQ(a->Clicked(x, Y(4)), -1);
  EXPECT_EQ(a->Clicked(a->XScreenPos(0) - 2, Y(1)), -1);
  a->SetBarStyle(bsPyramid);
  // The style changes without a new drawing, so the hit test must use the current shape. Just
  // under the apex at 3 only the centre is hit.
  EXPECT_EQ(a->Clicked(x, Y(2.9)), 1);
  EXPECT_EQ(a->Clicked(a->XScreenPos(1) + 1, Y(2.9)), -1);  // beside the apex
  a->SetActive(false);
  h->SetActive(true);
  Draw();
  const int y = h->YScreenPos(1) + h->BarSize() / 2;
  EXPECT_EQ(h->Clicked(X(3), y), 1);
  // This is one pixel past X(5), beyond the end of the bar at 4.
  EXPECT_EQ(h->Clicked(X(3) + 1 + (X(4) - X(3)) * 2, y), -1);
}

TEST_F(TBarTest, DrawingDirectionAndDepthSlots) {
  Chart->SetView3D(true);
  auto* a = Add({5, -3});
  auto* b = Add({1, 2});
  auto* c = Add<THorizBarSeries>({1, 2});
  // Depths are assigned by a direct call, without drawing, and again after the mode changes.
  Chart->AssignSeriesZOrders();
  EXPECT_EQ(a->GetZOrder(), b->GetZOrder());  // side by side at one depth
  EXPECT_NE(c->GetZOrder(), a->GetZOrder());
  // Without side-by-side placement the two vertical series need a depth slot each.
  a->SetMultiBar(mbNone);
  Chart->AssignSeriesZOrders();
  EXPECT_NE(a->GetZOrder(), b->GetZOrder());
  a->SetMultiBar(mbStacked);
  // When stacked, a positive value has the series drawn in list order and a negative one in
  // reverse.
  EXPECT_TRUE(a->SeriesDrawnForward(0));
  EXPECT_FALSE(a->SeriesDrawnForward(1));
  c->SetMultiBar(mbSide);
  EXPECT_FALSE(c->SeriesDrawnForward(0));
  a->SetMultiBar(mbSideAll);
  EXPECT_FALSE(a->SharesZOrder());
}

TEST_F(TBarTest, StyleFromTheEventAndMultiBarForNewSeries) {
  auto* a = Add({1, 2, 3});
  a->SetMultiBar(mbStacked);
  a->SetSideMargins(false);
  // Added after the settings were made, so this series has to take them over from the one already
  // in the chart.
  auto* b = Add({1, 1, 1});
  EXPECT_EQ(b->MultiBar(), mbStacked);
  EXPECT_FALSE(b->SideMargins());
  // Only the second point of this series changes its shape, hence exactly one ellipse below.
  a->OnGetBarStyle = [](TCustomBarSeries*, int Index, TBarStyle& Style) {
    if (Index == 1) Style = bsEllipse;
  };
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  Draw();
  EXPECT_EQ(rec->CallsOf("DrawEllipse").size(), 1);
  // The count includes the other series' bars and may include other rectangles of the chart, so
  // only the difference after the next drawing is checked.
  const qsizetype withBars = rec->CallsOf("DrawRectangle").size();
  // A style beyond the last one draws nothing.
  a->OnGetBarStyle = [](TCustomBarSeries*, int, TBarStyle& Style) { Style = TBarStyle(42); };
  rec->Clear();
  Draw();
  EXPECT_EQ(rec->CallsOf("DrawEllipse").size(), 0);
  // The two points that were still rectangles disappear; the third one had been an ellipse, and
  // the other series is unaffected.
  EXPECT_EQ(withBars - rec->CallsOf("DrawRectangle").size(), 2);
  // With two bar series in the chart the sample count is 3, where a single bar series gives 6.
  EXPECT_EQ(a->DefaultSampleCount(), 3);
}

TEST_F(TBarTest, GalleryVariants) {
  QStringList names;
  TCustomBarSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_EQ(names, (QStringList{MsgSubGalleryNormal, MsgSubGalleryColors, MsgSubGalleryPyramid,
                                MsgSubGalleryEllipse, MsgSubGalleryInvPyramid, MsgSubGalleryGradient,
                                MsgSubGalleryStack, MsgSubGalleryStack100Percent, MsgSubGallerySelfStacked,
                                MsgSubGallerySides, MsgSubGallerySideAll}));
  names.clear();
  // The second argument leaves out three of the eleven names, while the last name stays the same.
  TCustomBarSeries::ListSubGalleryStyles([&](const QString& N) { names << N; }, false);
  EXPECT_EQ(names.size(), 8);
  EXPECT_EQ(names.last(), MsgSubGallerySideAll);

  auto* a = Add({1, 2, 3});
  a->SetupForGallery(true);
  EXPECT_EQ(a->BarWidthPercent(), 85);
  EXPECT_EQ(a->MultiBar(), mbNone);
  // The number is an index into the list of names checked above, where 2 is the pyramid.
  a->ApplySubGalleryStyle(a, 2);
  EXPECT_EQ(a->BarStyle(), bsPyramid);
  EXPECT_EQ(Chart->SeriesCount(), 1);
  // Index 7 is the 100 percent stack. It needs something to stack on, so a second series joins the
  // chart and takes the first one's mode and bar width.
  a->ApplySubGalleryStyle(a, 7);
  ASSERT_EQ(Chart->SeriesCount(), 2);
  auto* other = qobject_cast<TBarSeries*>(Chart->Series(1));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->MultiBar(), mbStacked100);
  EXPECT_EQ(a->MultiBar(), mbStacked100);
  EXPECT_EQ(other->Count(), 2);
  EXPECT_EQ(a->Count(), 2);
  EXPECT_EQ(other->BarWidthPercent(), 85);
  EXPECT_FALSE(other->Marks()->Visible());
}

// Every published property of the bar classes survives Assign and duplication.
TEST_F(TBarTest, AssignAndDuplicateCopyThePublishedProperties) {
  for (const QMetaObject* mo : {&TBarSeries::staticMetaObject, &THorizBarSeries::staticMetaObject}) {
    // The class is known only by its meta-object here. The call returns null when no invokable
    // constructor matches, which is why the result is asserted.
    auto* src = qobject_cast<TCustomBarSeries*>(mo->newInstance(Q_ARG(TComponent*, nullptr)));
    ASSERT_TRUE(src);
    Chart->AddSeries(src);
    src->AddArray({1, 2, 3});
    src->SetAutoBarSize(true);
    src->SetAutoMarkPosition(false);
    src->SetBarStyle(bsCone);
    // The values set here differ from the defaults, such as 55 against 70 percent. A property that
    // is not copied would otherwise compare equal by chance.
    src->SetBarWidthPercent(55);
    src->SetBevelSize(4);
    src->SetDark3D(false);
    src->Gradient()->SetRelative(true);
    src->Gradient()->SetStartColor(clLime);
    src->Gradient()->SetDirection(gdBottomTop);
    src->Gradient()->SetVisible(false);
    src->SetMultiBar(mbStacked);
    src->SetOffsetPercent(20);
    src->SetSideMargins(false);
    src->SetStackGroup(3);
    src->SetUseYOrigin(false);
    src->SetYOrigin(1.5);
    src->BarPen()->SetColor(clRed);
    src->BarBrush()->SetStyle(bsCross);
    // The size property has a different name in each class, so it is set by name.
    src->setProperty(mo == &TBarSeries::staticMetaObject ? "CustomBarWidth" : "CustomBarHeight", 7);

    // This copy is never added to the chart, so the test deletes it itself at the end of the pass.
    auto* copy = qobject_cast<TCustomBarSeries*>(mo->newInstance(Q_ARG(TComponent*, nullptr)));
    copy->Assign(src);
    TChartSeries* dup = DuplicateSeries(src);
    ASSERT_TRUE(dup);
    for (TChartSeries* target : {static_cast<TChartSeries*>(copy), dup}) {
      // Starts at the first property declared by the common bar class, so inherited chart series
      // properties are skipped and those of the concrete class are included.
      for (int i = TCustomBarSeries::staticMetaObject.propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant a = p.read(src), b = p.read(target);
        // An object property holds a pointer that differs between source and copy, so its own
        // properties are compared one by one instead.
        if (auto* pa = a.value<QObject*>()) {
          QObject* pb = b.value<QObject*>();
          ASSERT_TRUE(pb) << p.name();
          const QMetaObject* sub = pa->metaObject();
          for (int k = sub->propertyOffset(); k < sub->propertyCount(); ++k) {
            const QVariant va = sub->property(k).read(pa);
            if (va.value<QObject*>()) continue;  // pictures are copies, not the same object
            EXPECT_EQ(va, sub->property(k).read(pb)) << p.name() << "." << sub->property(k).name();
          }
        } else {
          EXPECT_EQ(a, b) << p.name();
        }
      }
      EXPECT_EQ(target->Count(), 3);
    }
    delete copy;
    // Empties the chart so that the second class starts without the first one's series.
    Chart->FreeAllSeries(nullptr);
  }
}

TEST_F(TBarTest, Defaults) {
  TBarSeries b(nullptr);
  THorizBarSeries h(nullptr);
  EXPECT_EQ(b.BarStyle(), bsRectangle);
  EXPECT_EQ(b.MultiBar(), mbSide);
  EXPECT_EQ(b.BarWidthPercent(), 70);
  EXPECT_TRUE(b.Gradient()->Visible());
  EXPECT_EQ(b.Gradient()->Direction(), gdTopBottom);
  EXPECT_EQ(h.Gradient()->Direction(), gdLeftRight);
  // The left to right direction is the horizontal class's own default, so it counts as unchanged
  // and is not stored.
  EXPECT_FALSE(h.Gradient()->IsDirectionStored());
  // For vertical bars the positions are in the X values, so the name moves to that list.
  EXPECT_EQ(b.XValues()->Name(), MsgValueListBar);
  EXPECT_EQ(b.EditorClassName(), QStringLiteral("TBarSeriesEditor"));
  EXPECT_EQ(b.DefaultSampleCount(), 6);
  EXPECT_FALSE(h.Vertical());
  // Values of a horizontal series keep the order they are added in.
  h.AddXY(5, 0);
  h.AddXY(1, 1);
  // The first X value is still 5 after a smaller one was added, so the list was not sorted by
  // length.
  EXPECT_DOUBLE_EQ(h.XValues()->Value[0], 5);
}

}  // namespace
