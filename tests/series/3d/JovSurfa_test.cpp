// The 3D series base and palette, the grid index, surface and water fall, colour grid
// and contour: colours by range and palette, grids from points in any order, drawing
// order and holes, pixels in 2D and rotated 3D, the contour of a cone, the gallery.
#include "JovSurfa.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <random>

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

struct TSurfaTest : TSeriesChartTest {
  // A grid series of NX x NZ nodes at X = 0..NX-1, Z = 0..NZ-1 with Y = F(x, z), the
  // points added in a shuffled order.
  template <class T, class F>
  T* Grid(int NX, int NZ, F&& Y, unsigned Seed = 7) {
    auto* s = Add<T>(clRed);
    std::vector<std::pair<int, int>> nodes;
    for (int x = 0; x < NX; ++x)
      for (int z = 0; z < NZ; ++z) nodes.emplace_back(x, z);
    std::shuffle(nodes.begin(), nodes.end(), std::mt19937(Seed));
    for (auto [x, z] : nodes) s->AddXYZ(x, Y(x, z), z);
    return s;
  }
  void Rotated3D() {
    Chart->SetView3D(true);
    TView3DOptions* v = Chart->View3DOptions();
    v->SetOrthogonal(false);
    v->SetRotation(335);
    v->SetElevation(340);
    v->SetPerspective(0);
    v->SetZoom(80);
  }
  // Pixels of the colour within one pixel of P.
  bool NearPixel(const TPoint& P, TColor C) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (Near(Px(P.X + dx, P.Y + dy), C)) return true;
    return false;
  }
  TPoint Project(TChartSeries* S, double X, double Y, double Z) {
    return Chart->Canvas()->ProjectPoint(S->XValueToScreen(X), S->YValueToScreen(Y), Chart->DepthAxis()->ValueToPixel(Z));
  }
};

// ---- Palette ----

TEST_F(TSurfaTest, ColorRangeRunsFromEndToStartAndThroughTheMiddleColour) {
  auto* s = Grid<TSurfaceSeries>(3, 1, [](int x, int) { return x * 5.0; });  // Y 0, 5, 10
  s->SetStartColor(TColor(0x0000FF));
  s->SetEndColor(TColor(0xFF0000));
  s->PrepareForDrawing();
  EXPECT_EQ(s->GetValueColorValue(0), TColor(0xFF0000));
  EXPECT_EQ(s->GetValueColorValue(10), TColor(0x0000FF));
  EXPECT_EQ(s->GetValueColorValue(-1), TColor(0xFF0000));  // below the range
  EXPECT_EQ(s->GetValueColorValue(11), TColor(0x0000FF));  // above
  // Half way: each component round(0.5 x (Start - End)) + End, halves to even:
  // red round(127.5) = 128, blue round(-127.5) + 255 = 127.
  EXPECT_EQ(s->GetValueColorValue(5), TColor(0x7F0080));
  s->SetMidColor(TColor(0x00FF00));
  EXPECT_EQ(s->GetValueColorValue(5), TColor(0x00FF00));
  EXPECT_EQ(s->GetValueColorValue(2.5), TColor(0x7F8000));  // halfway End..Mid
  s->SetMidColor(clNone);
  EXPECT_EQ(s->GetValueColorValue(5), TColor(0x7F0080));
}

TEST_F(TSurfaTest, AllYEqualGivesEndColourAndAPaletteAtTheMinimum) {
  auto* s = Grid<TSurfaceSeries>(2, 2, [](int, int) { return 3.0; });
  s->PrepareForDrawing();
  for (int i = 0; i < s->Count(); ++i) EXPECT_EQ(s->GetValueColor(i), s->EndColor());
  ASSERT_EQ(s->Palette().size(), 32u);
  for (const TCustom3DPalette& p : s->Palette()) EXPECT_EQ(p.UpToValue, 3.0);
  s->CreateRangePalette();
  ASSERT_EQ(s->Palette().size(), 32u);
  for (const TCustom3DPalette& p : s->Palette()) {
    EXPECT_EQ(p.UpToValue, 3.0);
    EXPECT_EQ(p.Color, s->EndColor());
  }
}

TEST_F(TSurfaTest, DefaultPaletteInEveryStyle) {
  auto* s = Grid<TSurfaceSeries>(2, 1, [](int x, int) { return x * 31.0; });  // Y 0..31
  struct Case {
    TJovPaletteStyle Style;
    int Index;
    TColor Color;
  };
  // By hand: pale step pi/32, strong 2pi/32, grey 255/32 (entry 4: round(31.875) = 32).
  const Case cases[] = {
      {psPale, 0, TColor(127 | 127 << 8 | 254 << 16)},
      {psStrong, 8, TColor(216 | 254 << 8 | 127 << 16)},  // e = pi/2: sin(pi/4), sin(pi/2), cos(pi/2)
      {psGrayScale, 4, TColor(0x202020)},
      {psGrayScale, 31, TColor(0xF7F7F7)},  // round(247.03)
  };
  for (const Case& c : cases) {
    s->SetPaletteStyle(c.Style);
    s->CreateDefaultPalette(32);
    ASSERT_EQ(s->Palette().size(), 32u);
    EXPECT_EQ(s->Palette()[size_t(c.Index)].Color, c.Color) << int(c.Style) << " " << c.Index;
    EXPECT_EQ(s->Palette()[size_t(c.Index)].UpToValue, double(c.Index));  // step 31 / 31
  }
  s->SetPaletteSteps(1);  // one entry at the first value; divisor max(1, 0)
  ASSERT_EQ(s->Palette().size(), 1u);
  EXPECT_EQ(s->Palette()[0].UpToValue, 0.0);
}

TEST_F(TSurfaTest, PaletteColourOfValuesInsideAndOutsideTheEntries) {
  auto* s = Grid<TSurfaceSeries>(2, 1, [](int x, int) { return double(x); });
  s->SetUseColorRange(false);
  s->AddPalette(10, clBlue);
  s->AddPalette(0, clRed);  // kept in order
  s->AddPalette(10, clGreen);  // after the equal one
  ASSERT_EQ(s->Palette().size(), 3u);
  EXPECT_EQ(s->Palette()[0].Color, clRed);
  EXPECT_EQ(s->Palette()[2].Color, clGreen);
  s->SetUsePalette(true);
  EXPECT_EQ(s->GetValueColorValue(-5), clRed);    // below the first
  EXPECT_EQ(s->GetValueColorValue(0), clBlue);    // the first strictly greater
  EXPECT_EQ(s->GetValueColorValue(50), clGreen);  // above every entry: the last
  s->SetUseColorRange(true);  // the range wins
  s->PrepareForDrawing();
  EXPECT_EQ(s->GetValueColorValue(0), s->EndColor());
}

TEST_F(TSurfaTest, LegendListsEveryNthPaletteEntryFromTheTop) {
  auto* s = Grid<TSurfaceSeries>(2, 1, [](int x, int) { return x * 31.0; });
  s->SetUseColorRange(false);
  s->SetUsePalette(true);
  s->PrepareForDrawing();
  EXPECT_EQ(s->LegendItemCount(), 32);
  s->SetLegendEvery(2);
  ASSERT_EQ(s->LegendItemCount(), 16);
  EXPECT_EQ(s->LegendItemText(0, ltsPlain), QStringLiteral("31"));
  EXPECT_EQ(s->LegendItemText(15, ltsPlain), QStringLiteral("1"));
  EXPECT_EQ(s->LegendItemText(16, ltsPlain), QString());
  // Shown in the colour of values at the entry's upper bound: the next entry's.
  EXPECT_EQ(s->LegendItemColor(15), s->Palette()[2].Color);
}

TEST_F(TSurfaTest, AddArrayAndCopyingKeepTheirOwnPaletteStyle) {
  auto* s = Add<TSurfaceSeries>();
  s->AddArray3D({{1, 2, 3}, {4, 5, 6}});
  ASSERT_EQ(s->Count(), 6);
  EXPECT_EQ(s->XValues()->MinValue(), 0);
  EXPECT_EQ(s->XValues()->MaxValue(), 1);
  EXPECT_EQ(s->ZValues()->MaxValue(), 2);
  s->SetStartColor(clLime);
  s->SetPaletteStyle(psStrong);
  TSurfaceSeries copy(nullptr);
  copy.Assign(s);
  EXPECT_EQ(copy.StartColor(), clLime);
  EXPECT_EQ(copy.PaletteStyle(), psPale);
  EXPECT_EQ(copy.Count(), 6);
  copy.PrepareForDrawing();
  EXPECT_EQ(copy.GetValueColorValue(6), clLime);  // the copied colours at once
}

// ---- Grid index ----

TEST_F(TSurfaTest, PointsInAnyOrderGiveTheSameGridIndex) {
  for (bool irregular : {false, true}) {
    auto* a = Grid<TSurfaceSeries>(3, 4, [](int x, int z) { return x * 10.0 + z; }, 1);
    auto* b = Grid<TSurfaceSeries>(3, 4, [](int x, int z) { return x * 10.0 + z; }, 99);
    for (auto* s : {a, b}) {
      s->SetIrregularGrid(irregular);
      s->FillGridIndex();
      EXPECT_EQ(s->NumXValues(), 3);
      EXPECT_EQ(s->NumZValues(), 4);
      for (int x = 1; x <= 3; ++x)
        for (int z = 1; z <= 4; ++z) {
          const int p = s->GridIndex(x, z);
          ASSERT_GE(p, 0);
          EXPECT_EQ(s->YValues()->Value[size_t(p)], (x - 1) * 10.0 + (z - 1)) << irregular;
        }
      EXPECT_EQ(s->GridIndex(0, 1), -1);
      EXPECT_EQ(s->GridIndex(4, 1), -1);
    }
  }
}

TEST_F(TSurfaTest, HalfStepsShareANodeInARegularGridAndNotInAnIrregularOne) {
  auto* s = Add<TSurfaceSeries>();
  const double xs[] = {0, 0.5, 1, 1.5, 2};
  for (int i = 0; i < 5; ++i) s->AddXYZ(xs[i], i, 0);
  s->FillGridIndex();
  ASSERT_EQ(s->NumXValues(), 3);  // round(2) + 1
  EXPECT_EQ(s->GridIndex(1, 1), 1);  // 0 and 0.5 (round half to even): the later wins
  EXPECT_EQ(s->GridIndex(2, 1), 2);
  EXPECT_EQ(s->GridIndex(3, 1), 4);  // 1.5 and 2
  s->SetIrregularGrid(true);
  s->FillGridIndex();
  EXPECT_EQ(s->NumXValues(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s->GridIndex(i + 1, 1), i);
}

TEST_F(TSurfaTest, AHugeSpanIsIndexedByTheStepsPresent) {
  // From a chart file: values far apart must not size an index from their span.
  auto* s = Add<TSurfaceSeries>();
  s->AddXYZ(0, 1, 0);
  s->AddXYZ(1e12, 2, 0);
  s->AddXYZ(0, 3, 1e300);
  s->AddXYZ(1e12, 4, 1e300);
  s->FillGridIndex();
  EXPECT_EQ(s->NumXValues(), 2);
  EXPECT_EQ(s->NumZValues(), 2);
  EXPECT_EQ(s->GridIndex(2, 2), 3);
  Draw();  // and it draws
  s->SetNumXValues(2147483647);  // a size read from a file
  EXPECT_EQ(s->Count(), 0);
  EXPECT_EQ(s->GridIndex(1, 1), -1);
}

TEST_F(TSurfaTest, AnIrregularGridGrowsPast2000DistinctValues) {
  auto* s = Add<TSurfaceSeries>();
  s->SetIrregularGrid(true);
  for (int i = 2500; i > 0; --i) s->AddXYZ(i * 0.37, i, i % 2);
  s->FillGridIndex();
  EXPECT_EQ(s->NumXValues(), 2500);
  EXPECT_EQ(s->NumZValues(), 2);
  EXPECT_EQ(s->YValues()->Value[size_t(s->GridIndex(2500, 1))], 2500.0);
}

TEST_F(TSurfaTest, CellValuesSampleGridsAndSizeChanges) {
  auto* s = Add<TSurfaceSeries>();
  s->FillSampleValues(0);
  EXPECT_EQ(s->Count(), 100);
  s->FillSampleValues(5);
  EXPECT_EQ(s->Count(), 25);
  s->FillGridIndex();
  s->SetCellValue(2, 3, 42);
  EXPECT_EQ(s->Count(), 25);
  EXPECT_EQ(s->YValues()->Value[size_t(s->GridIndex(2, 3))], 42.0);
  s->SetNumXValues(5);  // unchanged: nothing happens
  EXPECT_EQ(s->Count(), 25);
  s->SetNumXValues(6);  // no event, no design time, no sample: empty
  EXPECT_EQ(s->Count(), 0);
  s->OnGetYValue = [](TChartSeries*, int X, int Z) { return X * 100.0 + Z; };
  s->SetNumZValues(3);
  EXPECT_EQ(s->Count(), 18);
  s->FillGridIndex();
  EXPECT_EQ(s->YValues()->Value[size_t(s->GridIndex(6, 3))], 603.0);
}

// ---- Surface and water fall ----

TEST_F(TSurfaTest, SurfaceDrawsEveryCellBackToFrontAndSkipsHoles) {
  Chart->SetView3D(true);
  auto* s = Grid<TSurfaceSeries>(4, 3, [](int x, int z) { return x + z; });
  Record();
  Draw();
  QList<TCanvasCall> quads = Calls("DrawQuadTwoDepths");
  ASSERT_EQ(quads.size(), 6);  // 3 x 2 cells
  // Columns outer, rows inner: each column from the back row to the front one.
  for (int i = 0; i < quads.size(); i += 2) EXPECT_GT(quads[i][8], quads[i + 1][8]) << "back to front";
  // A missing node takes its cells away; a point without colour leaves a hole.
  s->Delete(s->XValues()->IndexOfValue(0));  // one point at X = 0
  Draw();
  EXPECT_EQ(Calls("DrawQuadTwoDepths").size(), 5);
  s->OnGetColor = [](TChartSeries*, int, TColor& C) { C = clNone; };
  Draw();
  EXPECT_TRUE(Calls("DrawQuadTwoDepths").isEmpty());
}

// Surfaces in one depth slot (given the same order, or three on a 3D chart, where the
// last two end in one slot) each draw all their cells, as does the line beside them.
TEST_F(TSurfaTest, SurfacesSharingADepthSlotStillDraw) {
  Chart->SetView3D(true);
  auto* a = Grid<TSurfaceSeries>(4, 3, [](int x, int z) { return x + z; });
  auto* b = Grid<TSurfaceSeries>(3, 3, [](int x, int z) { return x - z; });
  auto* c = Grid<TContourSeries>(3, 3, [](int x, int z) { return x * z; });
  Record();
  Draw();
  EXPECT_EQ(Calls("DrawQuadTwoDepths").size(), 6 + 4);
  a->SetZOrder(1);
  b->SetZOrder(1);
  c->SetZOrder(1);
  auto* line = Add<TLineSeries>(clBlue);
  line->SetZOrder(1);
  line->AddXY(0, 1);
  line->AddXY(3, 2);
  EXPECT_EQ(a->GetZOrder(), b->GetZOrder());
  EXPECT_EQ(a->GetZOrder(), line->GetZOrder());
  Draw();
  EXPECT_EQ(Calls("DrawQuadTwoDepths").size(), 6 + 4);
  EXPECT_TRUE(std::any_of(Rec->Calls.begin(), Rec->Calls.end(),
                          [](const TCanvasCall& C) { return C.PenColor == clBlue || C.BrushColor == clBlue; }))
      << "the line";
  // Three surfaces of their own order.
  a->SetZOrder(-1);
  b->SetZOrder(-1);
  c->SetActive(false);
  line->SetActive(false);
  auto* third = Grid<TSurfaceSeries>(2, 3, [](int x, int z) { return x; });
  Q_UNUSED(third)
  Draw();
  EXPECT_EQ(Calls("DrawQuadTwoDepths").size(), 6 + 4 + 2);
}

// The smoothing factor: spline pieces per point, 4 at first; below 1 it is refused
// with the system's message and stays.
TEST_F(TSurfaTest, TheSmoothingFactorIsOneOrMore) {
  auto* c = Add<TContourSeries>();
  TSmoothPoints* smooth = c->Smoothing();
  EXPECT_EQ(smooth->Factor(), 4);
  const std::vector<TPoint> points = {TPoint(0, 0), TPoint(10, 5), TPoint(20, 0), TPoint(30, 5)};
  EXPECT_EQ(smooth->Smooth(points).size(), 4u * 4 + 1);
  smooth->SetFactor(2);
  EXPECT_EQ(smooth->Smooth(points).size(), 4u * 2 + 1);
  for (int bad : {0, -5}) {
    try {
      smooth->SetFactor(bad);
      ADD_FAILURE() << bad;
    } catch (const ChartException& e) {
      EXPECT_TRUE(e.Message().startsWith("Incorrect value")) << e.Message().toStdString();
    }
    EXPECT_EQ(smooth->Factor(), 2);
  }
}

TEST_F(TSurfaTest, SidesDownToTheLowestValueAndTransparentCells) {
  Rotated3D();
  auto* s = Grid<TSurfaceSeries>(4, 3, [](int x, int z) { return 1.0 + x + z; });
  s->SideBrush()->SetStyle(bsSolid);
  s->SideBrush()->SetColor(clLime);
  Record();
  Draw();
  // Left and right sides two quads each (3 rows), the front side three (4 columns).
  const QList<TCanvasCall> sides = CallsWithBrush("DrawQuadTwoDepths", clLime);
  ASSERT_EQ(sides.size(), 7);
  const int baseline = s->YValueToScreen(1.0);
  for (const TCanvasCall& c : sides) {
    EXPECT_EQ(c[3], baseline);
    EXPECT_EQ(c[5], baseline);
  }
  EXPECT_EQ(Calls("DrawQuadTwoDepths").size(), 7 + 6);
  // Transparent cells are still all drawn, each mixed with what lies under it.
  s->SideBrush()->SetStyle(bsClear);
  s->SetTransparency(50);
  s->SetUseColorRange(false);
  Draw();
  EXPECT_EQ(Calls("DrawQuadTwoDepths").size(), 6);
  const TPoint c = Project(s, 1.5, 1.0 + 1.5 + 0.5, 0.5);
  EXPECT_FALSE(Near(Px(c), clRed));  // half red, half background
  EXPECT_FALSE(Near(Px(c), clWhite));
}

TEST_F(TSurfaTest, FramesSwitchEachOtherOffAndDotsGoToTheCorners) {
  auto* s = Grid<TSurfaceSeries>(2, 2, [](int x, int) { return double(x); });
  s->Pen()->SetVisible(false);
  s->SetWireFrame(true);
  EXPECT_TRUE(s->Pen()->Visible());
  s->SetDotFrame(true);
  EXPECT_FALSE(s->WireFrame());
  s->SetWireFrame(true);
  EXPECT_FALSE(s->DotFrame());
  s->SetDotFrame(true);
  Chart->SetView3D(true);
  Record();
  Draw();
  EXPECT_EQ(Calls("SetPixelColor3D").size(), 4);
  EXPECT_TRUE(Calls("DrawQuadTwoDepths").isEmpty());
}

TEST_F(TSurfaTest, SmoothPaletteColoursACellByTheMeanOfItsCorners) {
  Chart->SetView3D(true);
  auto* s = Grid<TSurfaceSeries>(2, 2, [](int x, int) { return x * 10.0; });
  s->SetStartColor(TColor(0x0000FF));
  s->SetEndColor(TColor(0xFF0000));
  s->SetSmoothPalette(true);
  Record();
  Draw();
  const QList<TCanvasCall> q = Calls("DrawQuadTwoDepths");
  ASSERT_EQ(q.size(), 1);
  EXPECT_EQ(q[0].BrushColor, TColor(0x7F0080));  // the middle of the range
}

TEST_F(TSurfaTest, WaterFallOverOneRowDrawsStripsASurfaceNothing) {
  Chart->SetView3D(true);
  auto* w = Grid<TWaterFallSeries>(4, 1, [](int x, int) { return double(x); });
  auto* s = Grid<TSurfaceSeries>(4, 1, [](int x, int) { return double(x); });
  w->WaterLines()->SetColor(clLime);
  Record();
  Draw();
  EXPECT_TRUE(Calls("DrawQuadTwoDepths").isEmpty());
  EXPECT_EQ(Calls("DrawQuadAtZ").size(), 3);
  EXPECT_EQ(CallsWithPen("VertLine3D", clLime).size(), 6);  // the water lines at both strip edges
  const int bottom = w->GetVertAxis()->EndPixel;
  for (const TCanvasCall& c : Calls("DrawQuadAtZ")) EXPECT_EQ(c[5], bottom);
  w->WaterLines()->SetVisible(false);
  Draw();
  EXPECT_TRUE(CallsWithPen("VertLine3D", clLime).isEmpty());
  (void)s;
}

struct TTrue3DCanvas : TRecordingCanvas {
  int NumX = -1, NumZ = -1, Cells = 0;
  bool IsTrue3D() override { return true; }
  void DrawSurface3D(TJovCanvasSurfaceStyle, bool, int ANumX, int ANumZ, const TCanvasSurfaceCellEvent& Cell) override {
    NumX = ANumX;
    NumZ = ANumZ;
    TPoint3D a, b;
    TColor ca, cb;
    for (int x = 1; x <= NumX; ++x)
      for (int z = 1; z <= NumZ; ++z)
        if (Cell(x, z, a, b, ca, cb)) ++Cells;
  }
};

TEST_F(TSurfaTest, ATrue3DCanvasTakesTheWholeSurfaceInItsOwnOrder) {
  Chart->SetView3D(true);
  Grid<TSurfaceSeries>(4, 3, [](int x, int z) { return x + z; });
  auto* canvas = new TTrue3DCanvas;
  Chart->SetCanvas(canvas);
  Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
  EXPECT_EQ(canvas->NumX, 4);
  EXPECT_EQ(canvas->NumZ, 3);
  EXPECT_EQ(canvas->Cells, 3 * 3);  // columns 2..4 of each row
  EXPECT_TRUE(canvas->CallsOf(QStringLiteral("DrawQuadTwoDepths")).isEmpty());
}

TEST_F(TSurfaTest, RotatedSurfacePixelsTakeTheirRowColour) {
  Rotated3D();
  // Y = Z: the colour of a cell is the palette colour of its back row.
  auto* s = Grid<TSurfaceSeries>(3, 3, [](int, int z) { return double(z); });
  s->SetUseColorRange(false);
  s->SetUsePalette(true);  // builds the default palette: replaced by one made by hand
  s->ClearPalette();
  s->AddPalette(0.5, clRed);
  s->AddPalette(1.5, clBlue);
  s->AddPalette(2.5, clGreen);
  s->Pen()->SetVisible(false);
  Draw();
  auto centre = [&](double x0, double z0) {
    TPoint p[4] = {Project(s, x0, z0, z0), Project(s, x0 + 1, z0, z0), Project(s, x0 + 1, z0 + 1, z0 + 1),
                   Project(s, x0, z0 + 1, z0 + 1)};
    return TPoint((p[0].X + p[1].X + p[2].X + p[3].X) / 4, (p[0].Y + p[1].Y + p[2].Y + p[3].Y) / 4);
  };
  EXPECT_TRUE(Near(Px(centre(0, 0)), clBlue));
  EXPECT_TRUE(Near(Px(centre(1, 0)), clBlue));
  EXPECT_TRUE(Near(Px(centre(0, 1)), clGreen));
  EXPECT_TRUE(Near(Px(centre(1, 1)), clGreen));
}

TEST_F(TSurfaTest, SurfaceClickAnswersTheBaseNodeOfTheCellUnderThePixel) {
  // Y = Z: each cell's screen quadrilateral is its X-by-Y rectangle.
  auto* s = Grid<TSurfaceSeries>(3, 3, [](int, int z) { return double(z); });
  Limits(0, 2, 0, 2);
  Draw();
  auto at = [&](int Point) { return std::pair{s->XValues()->Value[size_t(Point)], s->ZValues()->Value[size_t(Point)]}; };
  int p = s->Clicked(X(0.5), Y(0.5));
  ASSERT_GE(p, 0);
  EXPECT_EQ(at(p), (std::pair{1.0, 1.0}));  // cells reach back and left from their base node
  p = s->Clicked(X(1.5), Y(1.5));
  ASSERT_GE(p, 0);
  EXPECT_EQ(at(p), (std::pair{2.0, 2.0}));
  EXPECT_EQ(s->Clicked(X(2.5), Y(0.5)), -1);
}

// ---- Colour grid ----

TEST_F(TSurfaTest, ColourGridExtentsAndBitmap) {
  auto* s = Grid<TColorGridSeries>(8, 4, [](int x, int z) { return x + z; });
  s->PrepareForDrawing();
  EXPECT_EQ(s->XMinimum(), 0);
  EXPECT_EQ(s->XMaximum(), 8);
  EXPECT_EQ(s->YMinimum(), 0);  // the vertical axis shows Z
  EXPECT_EQ(s->YMaximum(), 4);
  Draw();
  EXPECT_EQ(s->CellBitmap()->Width(), 8);
  EXPECT_EQ(s->CellBitmap()->Height(), 4);
  s->SetCenteredPoints(true);
  EXPECT_EQ(s->XMinimum(), -0.5);
  EXPECT_EQ(s->XMaximum(), 7.5);
  auto* irregular = Grid<TColorGridSeries>(5, 5, [](int x, int z) { return x * z; });
  irregular->SetIrregularGrid(true);
  Draw();
  EXPECT_EQ(irregular->CellBitmap()->Width(), 4);
  EXPECT_EQ(irregular->CellBitmap()->Height(), 4);
  EXPECT_EQ(irregular->XMaximum(), 4);
}

TEST_F(TSurfaTest, ColourGridCellsAtKnownPixelsWithGridLines) {
  auto* s = Add<TColorGridSeries>();
  const TColor colors[3][4] = {{clRed, clBlue, clGreen, clYellow}, {clAqua, clFuchsia, clNavy, clMaroon},
                               {clOlive, clPurple, clTeal, clLime}};
  for (int z = 2; z >= 0; --z)
    for (int x = 0; x < 4; ++x) s->AddXYZColor(x, x + z, z, QString(), colors[z][x]);
  s->Pen()->SetColor(clBlack);
  Limits(0, 4, 0, 3);
  Record();
  Draw();
  for (int z = 0; z < 3; ++z)
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(Near(Px(X(x + 0.5), Y(z + 0.5)), colors[z][x])) << x << "," << z;
  EXPECT_TRUE(Near(Px(X(1), Y(0.5)), clBlack));  // a vertical grid line between cells
  EXPECT_TRUE(Near(Px(X(0.5), Y(2)), clBlack));
  EXPECT_EQ(CallsWithPen("DrawVertLine", clBlack).size(), 3);
  EXPECT_EQ(CallsWithPen("DrawHorizLine", clBlack).size(), 2);
  s->Pen()->SetVisible(false);
  Draw();
  EXPECT_TRUE(CallsWithPen("DrawVertLine", clBlack).isEmpty());
  EXPECT_TRUE(CallsWithPen("DrawHorizLine", clBlack).isEmpty());
  // Inverted vertical axis: the rows turn over with it.
  Chart->LeftAxis()->SetInverted(true);
  Draw();
  EXPECT_TRUE(Near(Px(X(0.5), Y(0.5)), clRed));
  EXPECT_TRUE(Near(Px(X(3.5), Y(2.5)), clLime));
}

TEST_F(TSurfaTest, ColourGridHitTests) {
  auto* s = Grid<TColorGridSeries>(4, 3, [](int x, int z) { return x * 10.0 + z; });
  Limits(0, 4, 0, 3);
  Draw();
  auto yAt = [&](int Point) { return s->YValues()->Value[size_t(Point)]; };
  int p = s->Clicked(X(2.5), Y(1.5));
  ASSERT_GE(p, 0);
  EXPECT_EQ(yAt(p), 21.0);
  EXPECT_EQ(s->Clicked(X(-0.5), Y(1.5)), -1);
  EXPECT_EQ(s->Clicked(X(2.5), Y(3.5)), -1);
  // Irregular with nodes missing and points in any order: the index answers, -1 where
  // the node is missing, never a read outside.
  auto* g = Add<TColorGridSeries>();
  const double xs[] = {0, 1, 3, 4};
  const double zs[] = {0, 2, 3};
  for (double z : zs)
    for (double x : xs)
      if (!(x == 1 && z == 2)) g->AddXYZ(x, x * 10 + z, z);
  g->SetIrregularGrid(true);
  Draw();
  p = g->Clicked(X(3.5), Y(2.5));
  ASSERT_GE(p, 0);
  EXPECT_EQ(g->YValues()->Value[size_t(p)], 32.0);
  EXPECT_EQ(g->Clicked(X(1.5), Y(2.5)), -1);  // node (1, 2) is missing
  EXPECT_EQ(g->Clicked(X(3.9), Y(3.5)), -1);  // past the last row
}

TEST_F(TSurfaTest, ColourGridFromAPictureAndInRotated3D) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(0, 255, 0));
  image.setPixel(2, 0, qRgb(0, 0, 255));
  image.setPixel(0, 1, qRgb(10, 20, 30));
  image.setPixel(1, 1, qRgb(40, 50, 60));
  image.setPixel(2, 1, qRgb(70, 80, 90));
  TBitmap picture;
  picture.SetImage(image);
  auto* s = Add<TColorGridSeries>();
  s->SetBitmap(&picture);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_TRUE(s->CenteredPoints());
  EXPECT_EQ(s->NumXValues(), 3);
  EXPECT_EQ(s->NumZValues(), 2);
  const int i = s->ZValues()->IndexOfValue(1);  // first point of row 1: x = 0
  EXPECT_EQ(s->ValueColor(i), TColor(10 | 20 << 8 | 30 << 16));
  EXPECT_EQ(s->YValues()->Value[size_t(i)], double(10 | 20 << 8 | 30 << 16));
  // Rotated: the cell centres, projected at the front depth, show their colours.
  Rotated3D();
  s->Pen()->SetVisible(false);
  Draw();
  auto at = [&](double x, double z) {
    return Chart->Canvas()->ProjectPoint(s->XValueToScreen(x), s->GetVertAxis()->ValueToPixel(z), s->StartZ());
  };
  EXPECT_TRUE(Near(Px(at(0, 0)), clRed));
  EXPECT_TRUE(Near(Px(at(2, 0)), clBlue));
  EXPECT_TRUE(Near(Px(at(1, 1)), TColor(40 | 50 << 8 | 60 << 16)));
}

TEST_F(TSurfaTest, AThousandSquareColourGridDraws) {
  auto* s = Add<TColorGridSeries>();
  s->BeginBatch();
  for (int x = 0; x < 1000; ++x)
    for (int z = 0; z < 1000; ++z) s->AddXYZ(x, x ^ z, z);
  s->EndBatch();
  s->Pen()->SetVisible(false);
  Draw();
  EXPECT_EQ(s->CellBitmap()->Width(), 1000);
  EXPECT_EQ(s->CellBitmap()->Height(), 1000);
}

// ---- Contour ----

struct TConeTest : TSurfaTest {
  static constexpr int R = 40;
  TContourSeries* S = nullptr;
  void Make() {
    S = Add<TContourSeries>(clBlack);
    S->BeginBatch();
    for (int x = -R; x <= R; ++x)
      for (int z = -R; z <= R; ++z) S->AddXYZ(x, std::sqrt(double(x * x + z * z)), z);
    S->EndBatch();
    Limits(-R, R, -R, R);
  }
  TContourLevel* Level(double V, TColor C) {
    TContourLevel* l = S->Levels()->AddLevel();
    l->SetUpToValue(V);
    l->SetColor(C);
    return l;
  }
};

TEST_F(TConeTest, TheLevelsOfAConeAreCirclesAtTheirExactPositions) {
  Make();
  TContourLevel* l = Level(20, clBlue);
  EXPECT_FALSE(S->AutomaticLevels());  // a level made by hand
  Draw();
  ASSERT_GE(l->SegmentCount(), 1);
  size_t points = 0;
  for (const TLevelSegment& seg : l->Segments)
    for (const TContourPoint& p : seg) {
      ++points;
      EXPECT_NEAR(std::hypot(p.X, p.Z), 20.0, 0.02);
    }
  EXPECT_GT(points, 100u);
  const double pxPerUnit = double(X(1) - X(0));
  EXPECT_LT(0.02 * pxPerUnit, 1.0);  // within a pixel on the screen
  for (int deg = 0; deg < 360; deg += 10) {
    const double a = deg * Pi / 180;
    EXPECT_TRUE(NearPixel(TPoint(X(20 * std::cos(a)), Y(20 * std::sin(a))), clBlue)) << deg;
  }
  EXPECT_FALSE(Near(Px(X(10), Y(0)), clBlue));
  // Clicks: on a drawn point of the line, and beside it.
  const std::vector<TPoint> pts = l->SegmentPoints(0);
  EXPECT_EQ(S->Clicked(pts[pts.size() / 2].X, pts[pts.size() / 2].Y), 0);
  EXPECT_EQ(S->Clicked(X(10), Y(0)), -1);
}

TEST_F(TConeTest, LevelsGivenInDescendingOrderAreAllTraced) {
  Make();
  TContourLevel* a = Level(30, clRed);
  TContourLevel* b = Level(20, clGreen);
  TContourLevel* c = Level(10, clBlue);
  Draw();
  for (auto [level, radius] : {std::pair{a, 30.0}, {b, 20.0}, {c, 10.0}}) {
    ASSERT_GE(level->SegmentCount(), 1) << radius;
    for (const TLevelSegment& seg : level->Segments)
      for (const TContourPoint& p : seg) EXPECT_NEAR(std::hypot(p.X, p.Z), radius, 0.03);
  }
  EXPECT_TRUE(NearPixel(TPoint(X(0), Y(30)), clRed));
  EXPECT_TRUE(NearPixel(TPoint(X(-10), Y(0)), clBlue));
}

// The tracing keeps its pools from one drawing to the next: another grid and other
// levels traced in between leave nothing behind.
TEST_F(TConeTest, ATracingAfterAnotherGridAndOtherLevelsIsAsExact) {
  Make();
  Level(10, clBlue);
  Level(30, clRed);
  S->TraceLevels();
  // A plane of 6 x 6 nodes in the same series, Y = x: one straight line at 2.5.
  S->Clear();
  S->Levels()->Clear();
  for (int x = 0; x < 6; ++x)
    for (int z = 0; z < 6; ++z) S->AddXYZ(x, x, z);
  TContourLevel* line = Level(2.5, clGreen);
  S->PrepareForDrawing();
  S->TraceLevels();
  ASSERT_EQ(line->SegmentCount(), 1);
  for (const TContourPoint& p : line->Segments[0]) EXPECT_NEAR(p.X, 2.5, 1e-12);
  EXPECT_NEAR(std::min(line->Segments[0].front().Z, line->Segments[0].back().Z), 0, 1e-12);
  EXPECT_NEAR(std::max(line->Segments[0].front().Z, line->Segments[0].back().Z), 5, 1e-12);
  // The cone again, with more levels than before: each a circle of its radius.
  S->Clear();
  S->Levels()->Clear();
  for (int x = -R; x <= R; ++x)
    for (int z = -R; z <= R; ++z) S->AddXYZ(x, std::sqrt(double(x * x + z * z)), z);
  const double radii[] = {35, 5, 20};
  for (double r : radii) Level(r, clBlue);
  S->PrepareForDrawing();
  S->TraceLevels();
  for (int i = 0; i < 3; ++i) {
    const TContourLevel* l = S->Levels()->Items(i);
    ASSERT_GE(l->SegmentCount(), 1) << radii[i];
    size_t points = 0;
    for (const TLevelSegment& seg : l->Segments)
      for (const TContourPoint& p : seg) {
        ++points;
        EXPECT_NEAR(std::hypot(p.X, p.Z), radii[i], 0.03) << radii[i];
      }
    EXPECT_GT(points, size_t(radii[i]) * 4) << radii[i];
  }
}

TEST_F(TConeTest, AutomaticLevelsSmoothingAnd3D) {
  Make();
  Draw();
  ASSERT_EQ(S->Levels()->Count(), 10);
  const double top = std::sqrt(2.0) * R;
  for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(S->Levels()->Items(i)->UpToValue(), top / 10 * i);
  EXPECT_EQ(S->LegendItemText(0, ltsPlain), FormatFloat(S->ValueFormat(), top / 10 * 9));
  EXPECT_EQ(S->YMinimum(), -R);  // 2D: the vertical axis shows Z
  // Smoothing: each polyline becomes F + 1 points, F = 4 n capped at 600.
  S->SetNumLevels(2);
  S->Smoothing()->SetActive(true);
  Record();
  Draw();
  const TContourLevel* l = S->Levels()->Items(1);
  const QList<TCanvasCall> lines = Calls("DrawPolyline");
  ASSERT_EQ(int(lines.size()), l->SegmentCount());
  const size_t n = l->Segments[0].size();
  EXPECT_EQ(lines[0].Ints.size() / 2, std::min<size_t>(n * 4, 600) + 1);
  // 3D: lines at the height of YPosition.
  Chart->SetView3D(true);
  S->SetYPosition(7);
  Draw();
  const QList<TCanvasCall> moves = Calls("MovePenTo3D");
  ASSERT_FALSE(moves.isEmpty());
  for (const TCanvasCall& m : moves) EXPECT_EQ(m[1], S->YValueToScreen(7));
  S->SetYPositionLevel(true);
  Draw();
  EXPECT_EQ(Calls("MovePenTo3D").last()[1], S->YValueToScreen(S->Levels()->Items(1)->UpToValue()));
}

// The grid's edge cases: a flat grid, a level through a corner.
TEST_F(TSurfaTest, ContourCaseTable) {
  struct Case {
    const char* Name;
    double Y[4];  // (0,0), (1,0), (1,1), (0,1)
    double Level;
    size_t Segments;
  };
  const Case cases[] = {
      {"flat grid: no lines", {5, 5, 5, 5}, 5, 0},
      {"level below everything", {1, 2, 3, 4}, 0, 0},
      {"through two corners", {0, 1, 2, 1}, 1, 1},
      {"one crossing line", {0, 0, 10, 10}, 5, 1},
  };
  for (const Case& c : cases) {
    auto* s = Add<TContourSeries>();
    s->AddXYZ(0, c.Y[0], 0);
    s->AddXYZ(1, c.Y[1], 0);
    s->AddXYZ(1, c.Y[2], 1);
    s->AddXYZ(0, c.Y[3], 1);
    TContourLevel* l = s->Levels()->AddLevel();
    l->SetUpToValue(c.Level);
    s->PrepareForDrawing();
    s->TraceLevels();
    EXPECT_EQ(l->Segments.size(), c.Segments) << c.Name;
    for (const TLevelSegment& seg : l->Segments)
      for (const TContourPoint& p : seg) {
        if (c.Level == 1) {
          EXPECT_NEAR(p.X + p.Z, 1.0, 1e-12) << c.Name;  // the diagonal
        }
        if (c.Level == 5) {
          EXPECT_NEAR(p.Z, 0.5, 1e-12) << c.Name;
        }
      }
    Chart->RemoveSeries(s);
    delete s;
  }
  // The flat grid with automatic levels: every level at that value, still no lines.
  auto* flat = Grid<TContourSeries>(4, 4, [](int, int) { return 2.0; });
  flat->PrepareForDrawing();
  flat->TraceLevels();
  ASSERT_EQ(flat->Levels()->Count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(flat->Levels()->Items(i)->UpToValue(), 2.0);
    EXPECT_EQ(flat->Levels()->Items(i)->SegmentCount(), 0);
  }
}

TEST_F(TSurfaTest, PiecesThatMeetWithinAThousandthJoin) {
  auto* s = Grid<TContourSeries>(6, 6, [](int x, int) { return double(x); });  // straight lines
  TContourLevel* l = s->Levels()->AddLevel();
  l->SetUpToValue(2.5);
  s->PrepareForDrawing();
  s->TraceLevels();
  ASSERT_EQ(l->SegmentCount(), 1);  // the pieces of 5 cells, 4 triangles each, in one line
  const TLevelSegment& seg = l->Segments[0];
  EXPECT_NEAR(std::min(seg.front().Z, seg.back().Z), 0, 1e-12);
  EXPECT_NEAR(std::max(seg.front().Z, seg.back().Z), 5, 1e-12);
  l->SetColor(clRed);  // by hand: the automatic levels stay off
  EXPECT_FALSE(s->AutomaticLevels());
}

// A plane's level is one straight line, also where it passes a hair's breadth from
// the nodes and the crossings of the cells around a node crowd within the joining
// tolerance: one polyline, every point on the line, in order from end to end.
TEST_F(TSurfaTest, ALevelPassingCloseByTheNodesOfAPlaneIsOneStraightLine) {
  // Y = x + z / 3 on x = 0..7, z = 0..9: the level v runs from (v, 0) to (v - 3, 9).
  for (const double v : {4 + 1e-5, 4 - 3e-6, 4.5, 5 + 2e-7}) {
    auto* s = Grid<TContourSeries>(8, 10, [](int x, int z) { return x + z / 3.0; });
    TContourLevel* l = s->Levels()->AddLevel();
    l->SetUpToValue(v);
    l->SetColor(clBlue);
    Limits(0, 7, 0, 9);
    Draw();
    ASSERT_EQ(l->SegmentCount(), 1) << v;
    TLevelSegment seg = l->Segments[0];
    if (seg.front().Z > seg.back().Z) std::reverse(seg.begin(), seg.end());
    EXPECT_NEAR(seg.front().X, v, 1e-9) << v;
    EXPECT_NEAR(seg.front().Z, 0, 1e-9) << v;
    EXPECT_NEAR(seg.back().X, v - 3, 1e-9) << v;
    EXPECT_NEAR(seg.back().Z, 9, 1e-9) << v;
    for (size_t i = 0; i < seg.size(); ++i) {
      EXPECT_NEAR(seg[i].X + seg[i].Z / 3, v, 1e-9) << v << " point " << i;
      if (i > 0) {
        EXPECT_GE(seg[i].Z, seg[i - 1].Z) << v << " point " << i;  // no step back
      }
    }
    // Drawn: the line's pixels, the nodes it passes by included, and none beside it.
    for (double z = 0; z <= 9; z += 0.5) EXPECT_TRUE(NearPixel(TPoint(X(v - z / 3), Y(z)), clBlue)) << v << " z " << z;
    EXPECT_FALSE(Near(Px(X(v - 1.5), Y(0)), clBlue)) << v;
    Chart->RemoveSeries(s);
    delete s;
  }
}

// A node that is not a number leaves the cells around it without lines, as a missing
// node does: the plane's line at 2.5 stops at z = 1 and starts again at z = 3.
TEST_F(TSurfaTest, CellsWithANodeThatIsNotANumberHaveNoLine) {
  for (const double bad : {std::nan(""), HUGE_VAL}) {
    auto* s = Grid<TContourSeries>(6, 6, [bad](int x, int z) { return x == 3 && z == 2 ? bad : double(x); });
    TContourLevel* l = s->Levels()->AddLevel();
    l->SetUpToValue(2.5);
    s->PrepareForDrawing();
    s->TraceLevels();
    ASSERT_EQ(l->SegmentCount(), 2) << bad;
    for (const TLevelSegment& seg : l->Segments)
      for (const TContourPoint& p : seg) {
        EXPECT_EQ(p.X, 2.5) << bad;
        EXPECT_TRUE(p.Z <= 1 || p.Z >= 3) << bad << " z " << p.Z;
      }
    Chart->RemoveSeries(s);
    delete s;
  }
}

TEST_F(TSurfaTest, AContourWithLevelsByHandSurvivesAChartFile) {
  TContourSeries c(nullptr);
  c.SetName("Contour1");
  c.SetManualData(true);  // points entered by hand are stored
  c.AddXYZ(0, 1, 0);
  c.AddXYZ(1, 2, 0);
  c.AddXYZ(0, 3, 1);
  c.AddXYZ(1, 4, 1);
  c.SetStartColor(clMaroon);
  c.SetPaletteStyle(psGrayScale);
  TContourLevel* a = c.Levels()->AddLevel();
  a->SetUpToValue(1.5);
  a->SetColor(clRed);
  TContourLevel* b = c.Levels()->AddLevel();
  b->SetUpToValue(2.5);
  b->Pen()->SetWidth(3);
  TMemoryStream bin;
  {
    TWriter w(&bin);
    w.WriteRootComponent(&c);
  }
  bin.SetPosition(0);
  TContourSeries r(nullptr);
  {
    TReader reader(&bin);
    reader.ReadRootComponent(&r);
  }
  EXPECT_FALSE(r.AutomaticLevels());
  ASSERT_EQ(r.Levels()->Count(), 2);
  EXPECT_EQ(r.Levels()->Items(0)->UpToValue(), 1.5);
  EXPECT_EQ(r.Levels()->Items(0)->Color(), clRed);
  EXPECT_TRUE(r.Levels()->Items(0)->UsesDefaultPen());
  ASSERT_FALSE(r.Levels()->Items(1)->UsesDefaultPen());
  EXPECT_EQ(r.Levels()->Items(1)->OwnPen()->Width(), 3);
  EXPECT_EQ(r.StartColor(), clMaroon);
  EXPECT_EQ(r.PaletteStyle(), psGrayScale);
  ASSERT_EQ(r.Count(), 4);
  EXPECT_EQ(r.ZValues()->Value[3], 1.0);
}

// ---- Gallery ----

TEST_F(TSurfaTest, TheGridFamilyIsInTheGalleryWithItsStyles) {
  ExpectRegistered(&TSurfaceSeries::staticMetaObject, "Surface", "3D");
  ExpectRegistered(&TContourSeries::staticMetaObject, "Contour", "3D");
  ExpectRegistered(&TWaterFallSeries::staticMetaObject, "Water Fall", "3D");
  ExpectRegistered(&TColorGridSeries::staticMetaObject, "Color Grid", "3D");
  auto styles = [](const QMetaObject* M) {
    QStringList out;
    ListSubGalleryStylesOf(M, [&](const QString& N) { out << N; });
    return out;
  };
  EXPECT_EQ(styles(&TSurfaceSeries::staticMetaObject),
            (QStringList{"Normal", "Color Range", "Wireframe", "Dot Frame", "Sides", "No Border"}));
  EXPECT_EQ(styles(&TWaterFallSeries::staticMetaObject),
            (QStringList{"Normal", "Color Range", "Wireframe", "Dot Frame", "Sides", "No Border", "No Lines"}));
  EXPECT_EQ(styles(&TContourSeries::staticMetaObject), (QStringList{"Normal", "Color Range", "Colors", "Positions"}));
  EXPECT_EQ(styles(&TColorGridSeries::staticMetaObject), (QStringList{"Normal", "Color Range", "No Grid"}));
  auto* w = Add<TWaterFallSeries>();
  w->SetupForGallery(true);
  EXPECT_EQ(w->Count(), 100);
  EXPECT_TRUE(w->UsePalette());
  w->ApplySubGalleryStyle(w, 1);
  EXPECT_TRUE(w->UseColorRange());
  EXPECT_FALSE(w->UsePalette());
  w->ApplySubGalleryStyle(w, 6);
  EXPECT_FALSE(w->WaterLines()->Visible());
  w->SetGallery3D(false);
  EXPECT_FALSE(Chart->View3D());
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 270);
}

}  // namespace
