// Series pointers on an off-screen canvas: the footprint of every style at a known
// point, sizes and margins, the canvas set-up from the point colour, the gradient
// fill rules, the darkened side of a 3D cube, Assign, and the callout line and head.
#include <gtest/gtest.h>

#include <memory>

#include "JoEngine.h"
#include "JovConst.h"
#include "RecordingCanvas.h"
#include "TestUtil.h"

namespace {

// Draws series pointers and callouts on a small canvas and compares pixels, or recorded canvas
// calls, with expected ones. SetUp hands the canvas and one series to a bare chart panel. Setup2D
// or Setup3D then opens a window, keeps its rectangle in R and paints it white, so one of them
// runs before the first pixel check and again for a clean background. PrepareCanvas has to come
// between that and DrawAt, because Clear leaves the shared canvas with a clear pen and a white
// brush. The callout test swaps in a recording canvas and opens its own window.
struct TPointerTest : ::testing::Test {
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TJovCanvas3D* C = new TJovCanvas3D;  // owned by the chart
  TChartSeries* Series = nullptr;
  TRect R;

  void SetUp() override {
    InitializeJoCanvas();
    Chart->SetCanvas(C);
    Series = new TChartSeries(nullptr);
    Chart->AddSeries(Series);
  }
  // The test body has ended by now, so pointers and callouts on its stack are gone before the
  // series they refer to is freed.
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  void Setup2D() {
    Chart->SetView3D(false);
    R = C->SetupWindow(nullptr, Chart->View3DOptions(), clWhite, false, TRect(0, 0, 120, 120));
    Clear();
  }
  // Orthogonal 45 degrees: depth runs up and to the right.
  void Setup3D() {
    Chart->SetView3D(true);
    TView3DOptions* O = Chart->View3DOptions();
    O->SetOrthogonal(true);
    O->SetOrthoAngle(45);
    O->SetPerspective(0);
    R = C->SetupWindow(nullptr, O, clWhite, true, TRect(0, 0, 240, 240));
    C->CalcProjection(40, R, R);
    // Depths 0 to 20 give a solid pointer its thickness; the cube test samples the front at 0 and
    // the side halfway, at 10.
    Series->SetZPositions(0, 10, 20);
    Clear();
  }
  void Clear() {
    C->Pen()->SetStyle(psClear);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clWhite);
    C->FillRectangle(R);
  }
  int Px(int X, int Y) { return ColorToRGB(C->GetPixelColor(X, Y)).Value; }
};

// One row of the style table: sample points grouped by the colour expected there. An empty list
// checks nothing, as for the crosses, which have no filled area.
struct TFootprint {
  TSeriesPointerStyle Style;
  const char* Name;
  std::vector<std::pair<int, int>> Filled;  // brush colour
  std::vector<std::pair<int, int>> Lines;   // pen colour
  std::vector<std::pair<int, int>> Empty;   // background
};

}  // namespace

// Pointer at (50, 50), sizes 4: Left 46, Right 54, Top 46, Bottom 54.
TEST_F(TPointerTest, EveryStyleCoversItsFootprintIn2D) {
  // The points follow from centre 50 and size 4. The diamond's upper left edge joins (46, 50) and
  // (50, 46), where x + y is 96: (47, 47) gives 94 and stays white, (48, 50) gives 98 and is
  // filled.
  const std::vector<TFootprint> cases = {
      {psRectangle,
       "rectangle",
       {{50, 50}, {47, 53}},
       {{46, 46}, {54, 54}, {46, 54}},
       {{55, 50}, {50, 55}, {45, 45}}},
      {psCircle, "circle", {{50, 50}, {48, 52}}, {{46, 50}, {50, 46}}, {{46, 46}, {53, 53}, {55, 50}}},
      {psTriangle,
       "triangle",
       {{50, 52}, {50, 49}},
       {{50, 46}, {46, 54}, {53, 54}},
       {{47, 47}, {53, 47}, {50, 45}, {50, 55}}},
      {psDownTriangle,
       "down triangle",
       {{50, 48}, {50, 51}},
       {{50, 54}, {46, 46}},
       {{47, 53}, {53, 53}, {50, 55}}},
      {psCross,
       "cross",
       {},
       {{50, 46}, {50, 54}, {46, 50}, {54, 50}, {50, 50}},
       {{48, 48}, {52, 52}, {50, 55}}},
      {psDiagCross,
       "diagonal cross",
       {},
       {{46, 46}, {48, 48}, {54, 54}, {46, 54}, {52, 48}},
       {{50, 46}, {46, 50}}},
      {psStar, "star", {}, {{50, 46}, {46, 50}, {48, 48}, {52, 48}}, {{49, 46}, {46, 49}}},
      {psDiamond,
       "diamond",
       {{50, 50}, {50, 48}, {48, 50}},
       {{46, 50}, {50, 46}},
       {{47, 47}, {53, 53}, {47, 53}}},
      {psSmallDot, "small dot", {{50, 50}}, {}, {{51, 50}, {50, 51}, {49, 49}}},
      {psNothing, "nothing", {}, {}, {{50, 50}, {46, 46}}},
      {psLeftTriangle,
       "left triangle",
       {{52, 50}, {50, 50}},
       {{46, 50}, {54, 46}, {54, 52}},
       {{47, 47}, {47, 53}, {45, 50}}},
      {psRightTriangle,
       "right triangle",
       {{48, 50}, {50, 50}},
       {{54, 50}, {46, 46}, {46, 54}},
       {{53, 47}, {53, 53}, {55, 50}}},
  };
  TSeriesPointer* P = new TSeriesPointer(Series, Series);
  P->Pen()->SetColor(clBlue);
  for (const TFootprint& f : cases) {
    SCOPED_TRACE(f.Name);
    // Repainted for every row, since marks left by the previous style would spoil the Empty
    // points.
    Setup2D();
    P->SetStyle(f.Style);
    P->PrepareCanvas(C, clRed);
    P->DrawAt(50, 50);
    for (auto [x, y] : f.Filled) EXPECT_EQ(Px(x, y), clRed) << x << "," << y;
    for (auto [x, y] : f.Lines) EXPECT_EQ(Px(x, y), clBlue) << x << "," << y;
    for (auto [x, y] : f.Empty) EXPECT_EQ(Px(x, y), clWhite) << x << "," << y;
  }
}

TEST_F(TPointerTest, SizesAreCheckedOnlyBySetters) {
  TSeriesPointer P(Series);
  EXPECT_EQ(P.HorizSize(), 4);
  EXPECT_EQ(P.VertSize(), 4);
  try {
    // FAIL returns from the test body, so the checks further down run only if the setter threw.
    P.SetHorizSize(0);
    FAIL() << "no error";
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Pointer size must be greater than zero"));
  }
  EXPECT_THROW(P.SetVertSize(-3), ChartException);
  EXPECT_EQ(P.HorizSize(), 4);
  P.ChangeHorizSize(0);
  EXPECT_EQ(P.HorizSize(), 0);

  // Sizes other than 4 change the footprint.
  Setup2D();
  TSeriesPointer Q(Series);
  Q.SetHorizSize(10);
  Q.SetVertSize(2);
  Q.Pen()->Hide();
  Q.PrepareCanvas(C, clRed);
  Q.DrawAt(50, 50);
  // Without a pen the fill stops one pixel short on the right and at the bottom.
  EXPECT_EQ(Px(40, 50), clRed);
  // Sizes 10 and 2 around 50 span 40 to 60 across and 48 to 52 down; with the last column and row
  // left out, 59 and 51 are the outermost filled ones.
  EXPECT_EQ(Px(59, 51), clRed);
  EXPECT_EQ(Px(60, 50), clWhite);
  EXPECT_EQ(Px(61, 50), clWhite);
  EXPECT_EQ(Px(50, 53), clWhite);
}

TEST_F(TPointerTest, MarginsLeaveRoomForTheMarker) {
  TSeriesPointer P(Series);
  int l = 0, r = 7, t = 2, b = 0;
  P.AddHorizMargins(l, r);
  P.AddVertMargins(t, b);
  // Margins are passed by reference and only raised: 0 and 2 become 5, one more than the default
  // size 4, while 7 is already enough and stays.
  EXPECT_EQ(l, 5);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(t, 5);
  EXPECT_EQ(b, 5);
  P.SetInflateMargins(false);
  // Back to 0, so that a margin left alone can be told from one raised to 5.
  l = r = 0;
  P.AddHorizMargins(l, r);
  EXPECT_EQ(l, 0);
  P.SetInflateMargins(true);
  P.Hide();
  P.AddHorizMargins(l, r);
  EXPECT_EQ(r, 0);
}

TEST_F(TPointerTest, CanvasTakesThePointColourForDefaults) {
  Setup2D();
  TSeriesPointer P(Series);
  P.PrepareCanvas(C, clRed);
  EXPECT_EQ(C->Brush()->Color(), clRed);
  EXPECT_EQ(C->Pen()->Color(), clBlack);
  P.Brush()->SetStyle(bsCross);
  // A patterned brush without a colour of its own turns black instead of taking the point colour,
  // as the solid one did above.
  P.PrepareCanvas(C, clRed);
  EXPECT_EQ(C->Brush()->Color(), clBlack);
  P.Brush()->SetStyle(bsSolid);
  P.Brush()->SetColor(clGreen);
  P.Pen()->SetColor(clDefault);
  P.PrepareCanvas(C, clRed);
  EXPECT_EQ(C->Brush()->Color(), clGreen);
  EXPECT_EQ(C->Pen()->Color(), clRed);

  // An invisible pen: the rectangle without outline.
  P.Pen()->Hide();
  P.PrepareCanvas(C, clRed);
  P.DrawAt(50, 50);
  // With a pen this corner belongs to the outline, as the rectangle row of the style table shows;
  // without one the brush reaches it.
  EXPECT_EQ(Px(46, 46), clGreen);
}

TEST_F(TPointerTest, TriangleGradientOnlyWithoutSolids) {
  TSeriesPointer P(Series);
  P.SetStyle(psTriangle);
  P.SetHorizSize(20);
  P.SetVertSize(20);
  P.Pen()->Hide();
  P.Gradient()->SetVisible(true);
  P.Gradient()->SetStartColor(clBlue);
  for (bool draw3D : {true, false}) {
    SCOPED_TRACE(draw3D);
    // The view is flat in both passes, so the pointer's own Draw3D flag alone decides whether the
    // gradient is used.
    Setup2D();
    P.SetDraw3D(draw3D);
    P.PrepareCanvas(C, clRed);
    P.DrawAt(50, 50);
    // Near the apex the gradient starts blue; at the base it has reached the point colour.
    if (draw3D)
      EXPECT_EQ(Px(50, 34), clRed);
    else
      EXPECT_NE(Px(50, 34), clRed);
    EXPECT_EQ(Px(80, 34), clWhite);
  }
  // The point colour replaced the end colour only while drawing.
  EXPECT_EQ(P.Gradient()->EndColor(), clYellow);
}

TEST_F(TPointerTest, CubeShowsADarkenedSideIn3D) {
  TSeriesPointer* P = new TSeriesPointer(Series, Series);
  P->SetHorizSize(10);
  P->SetVertSize(10);
  P->Pen()->Hide();
  for (bool dark : {true, false}) {
    SCOPED_TRACE(dark);
    Setup3D();
    P->SetDark3D(dark);
    P->PrepareCanvas(C, clRed);
    P->DrawAt(120, 120);
    const TPoint front = C->ProjectPoint(120, 120, 0);
    // Depth runs to the right, so the right-hand face shows. Its front edge is at 120 + 10 = 130,
    // and the checks look one pixel further right to get off the edge and onto the face.
    const TPoint side = C->ProjectPoint(130, 120, 10);
    EXPECT_EQ(Px(front.X, front.Y), clRed);
    if (dark)
      EXPECT_NE(Px(side.X + 1, side.Y), clRed);
    else
      EXPECT_EQ(Px(side.X + 1, side.Y), clRed);
    // Not being red could also mean that nothing was drawn, so the background is ruled out as
    // well.
    EXPECT_NE(Px(side.X + 1, side.Y), clWhite);
  }
  // Without solids: a flat rectangle at the start depth.
  Setup3D();
  P->SetDraw3D(false);
  P->PrepareCanvas(C, clRed);
  P->DrawAt(120, 120);
  const TPoint side = C->ProjectPoint(130, 120, 10);
  EXPECT_EQ(Px(side.X + 1, side.Y), clWhite);
}

TEST_F(TPointerTest, AssignCopiesEverySetting) {
  TSeriesPointer A(Series), B(Series);
  // Values such as sizes 7 and 9, hidden and no inflated margins differ from those of a new
  // pointer, so a setting that Assign left out would show in B.
  A.SetStyle(psStar);
  A.SetHorizSize(7);
  A.SetVertSize(9);
  A.SetDraw3D(false);
  A.SetDark3D(false);
  A.SetInflateMargins(false);
  A.Gradient()->SetVisible(true);
  A.Brush()->SetColor(clLime);
  A.Pen()->SetWidth(3);
  A.Hide();
  B.Assign(&A);
  EXPECT_EQ(B.Style(), psStar);
  EXPECT_EQ(B.HorizSize(), 7);
  EXPECT_EQ(B.VertSize(), 9);
  EXPECT_FALSE(B.Draw3D());
  EXPECT_FALSE(B.Dark3D());
  EXPECT_FALSE(B.InflateMargins());
  EXPECT_TRUE(B.Gradient()->Visible());
  EXPECT_EQ(B.Brush()->Color(), clLime);
  EXPECT_EQ(B.Pen()->Width(), 3);
  EXPECT_FALSE(B.Visible());
}

TEST(TCalloutTest, DefaultsOfCalloutsAndMarksCallouts) {
  TCallout C(nullptr);
  EXPECT_TRUE(C.Visible());
  EXPECT_EQ(C.Style(), psRectangle);
  EXPECT_FALSE(C.Draw3D());
  EXPECT_TRUE(C.InflateMargins());
  EXPECT_EQ(C.Brush()->Color(), clBlack);
  EXPECT_TRUE(C.OwnGradientEnd());
  EXPECT_EQ(C.ArrowHead(), ahNone);
  EXPECT_EQ(C.ArrowHeadSize(), 8);
  EXPECT_EQ(C.Distance(), 0);
  TMarksCallout M(nullptr);
  EXPECT_FALSE(M.Visible());
  EXPECT_EQ(M.Length(), 8);
  EXPECT_EQ(M.Arrow()->Color(), clWhite);
  M.SetLength(3);
  M.SetDistance(2);
  M.SetArrowHead(ahSolid);
  TMarksCallout N(nullptr);
  N.Assign(&M);
  EXPECT_EQ(N.Length(), 3);
  EXPECT_EQ(N.Distance(), 2);
  EXPECT_EQ(N.ArrowHead(), ahSolid);
}

TEST_F(TPointerTest, CalloutHeadsAndMarker) {
  auto* Rec = new TRecordingCanvas;
  Chart->SetCanvas(Rec);
  Chart->SetView3D(false);
  Rec->SetupWindow(nullptr, Chart->View3DOptions(), clWhite, false, TRect(0, 0, 200, 200));
  TCallout Callout(Series);
  Callout.Arrow()->SetColor(clBlue);

  // No head: a plain line and the marker at the point.
  Callout.DrawCallout(clRed, TPoint(50, 80), TPoint(50, 60), 0);
  ASSERT_EQ(Rec->CallsOf("DrawLine").size(), 1);
  const TCanvasCall line = Rec->CallsOf("DrawLine")[0];
  EXPECT_EQ(line.Ints, (std::vector<int>{50, 80, 50, 60}));
  EXPECT_EQ(line.PenColor, clBlue);
  ASSERT_EQ(Rec->CallsOf("DrawRectangle").size(), 1);
  // The marker sits at the first point with size 4: 46 to 54 across and 76 to 84 down, with right
  // and bottom passed as one past the end.
  EXPECT_EQ(Rec->CallsOf("DrawRectangle")[0].Ints, (std::vector<int>{46, 76, 55, 85}));

  // A solid head: a filled arrow ending at the point, no marker.
  Rec->Clear();
  Callout.SetArrowHead(ahSolid);
  Callout.DrawCallout(clRed, TPoint(50, 80), TPoint(50, 60), 0);
  ASSERT_EQ(Rec->CallsOf("DrawArrowAtZ").size(), 1);
  // The arrow runs the other way from the plain line, from (50, 60) to (50, 80), so its head lands
  // on the point; 8 and 8 match the default ArrowHeadSize.
  EXPECT_EQ(Rec->CallsOf("DrawArrowAtZ")[0].Ints, (std::vector<int>{1, 50, 60, 50, 80, 8, 8, 0}));
  EXPECT_TRUE(Rec->CallsOf("DrawRectangle").isEmpty());

  // The colour check turns an arrow of the point's colour black.
  Rec->Clear();
  CheckArrowColor = true;
  Callout.SetArrowHead(ahNone);
  Callout.Arrow()->SetColor(clRed);
  Callout.DrawCallout(clRed, TPoint(50, 80), TPoint(50, 60), 0);
  // The switch outlives this callout, so it is put back straight after drawing, before a check can
  // fail.
  CheckArrowColor = false;
  EXPECT_EQ(Rec->CallsOf("DrawLine")[0].PenColor, clBlack);
}
