// The tower series: the box of each tower on the axes, towers from an origin, the
// order back to front, holes, the seven styles, pixels, the hit test, the gallery,
// copies and chart files.
#include <cmath>
#include <random>

#include "JovConst.h"
#include "JovQenCo.h"
#include "JovSurfa.h"
#include "StreamRoundTrip.h"
#include "../engine/SeriesChart.h"

namespace {

struct TTowerTest : TSeriesChartTest {
  // NX x NZ towers at X = 1..NX, Z = 1..NZ with Y = F(x, z), added shuffled.
  template <class F>
  TTowerSeries* Towers(int NX, int NZ, F&& Y) {
    auto* s = Add<TTowerSeries>(clRed);
    s->SetUseColorRange(false);
    std::vector<std::pair<int, int>> nodes;
    for (int x = 1; x <= NX; ++x)
      for (int z = 1; z <= NZ; ++z) nodes.emplace_back(x, z);
    std::shuffle(nodes.begin(), nodes.end(), std::mt19937(3));
    for (auto [x, z] : nodes) s->AddXYZ(x, Y(x, z), z);
    return s;
  }
  int ZPx(double Z) const { return Chart->DepthAxis()->ValueToPixel(Z); }
};

TEST_F(TTowerTest, EachTowerIsABoxAroundItsNodeDrawnBackToFront) {
  Chart->SetView3D(true);
  TTowerSeries* s = Towers(3, 2, [](int x, int z) { return 1.0 + x + 10 * z; });
  s->SetPercentWidth(50);
  EXPECT_EQ(s->XMinimum(), 0.5);
  EXPECT_EQ(s->XMaximum(), 3.5);
  EXPECT_EQ(s->ZMinimum(), 0.5);
  EXPECT_EQ(s->ZMaximum(), 2.5);
  Record();
  Draw();
  const QList<TCanvasCall> cubes = Calls("DrawCube");
  ASSERT_EQ(cubes.size(), 6);
  // Columns from the left, in each the back row first.
  int k = 0;
  for (int x = 1; x <= 3; ++x)
    for (int z = 2; z >= 1; --z, ++k) {
      const TCanvasCall& c = cubes[k];
      EXPECT_EQ(c[0], X(x - 0.25)) << x << "," << z;
      EXPECT_EQ(c[1], X(x + 0.25));
      EXPECT_EQ(c[2], Y(1.0 + x + 10 * z));  // top at the value
      EXPECT_EQ(c[3], Y(12.0));              // bottom at the smallest value
      EXPECT_EQ(c[4], ZPx(z - 0.5));
      EXPECT_EQ(c[5], ZPx(z + 0.5));
      EXPECT_EQ(c[6], 1);  // darkened sides
    }
  // An inverted depth axis: the back row is row 1; a reversed horizontal axis starts
  // from the right.
  Chart->DepthAxis()->SetInverted(true);
  Draw();
  ASSERT_EQ(Calls("DrawCube").size(), 6);
  EXPECT_EQ(Calls("DrawCube")[0][4], ZPx(0.5));
  EXPECT_EQ(Calls("DrawCube")[1][4], ZPx(1.5));
  Chart->DepthAxis()->SetInverted(false);
  // A node without colour is left out; a clear brush draws the outline only.
  s->OnGetColor = [](TChartSeries*, int Index, TColor& C) {
    if (Index == 0) C = clNone;
  };
  s->Brush()->SetStyle(bsClear);
  Draw();
  ASSERT_EQ(Calls("DrawCube").size(), 5);
  for (const TCanvasCall& c : Calls("DrawCube")) EXPECT_EQ(c.BrushStyle, bsClear);
}

TEST_F(TTowerTest, BelowTheOriginATowerHangsDown) {
  Chart->SetView3D(true);
  auto* s = Add<TTowerSeries>();
  s->AddXYZ(1, 2, 1);
  s->AddXYZ(2, 8, 1);
  s->AddXYZ(3, -4, 1);
  s->SetUseOrigin(true);
  s->SetOrigin(5);
  Record();
  Draw();
  const QList<TCanvasCall> cubes = Calls("DrawCube");
  ASSERT_EQ(cubes.size(), 3);
  const int top[3] = {Y(5), Y(8), Y(5)}, bottom[3] = {Y(2), Y(5), Y(-4)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cubes[i][2], top[i]) << i;
    EXPECT_EQ(cubes[i][3], bottom[i]) << i;
    EXPECT_LT(cubes[i][2], cubes[i][3]);
  }
}

TEST_F(TTowerTest, EveryStyleDrawsItsSolid) {
  Chart->SetView3D(true);
  auto* s = Add<TTowerSeries>();
  s->AddXYZ(1, 3, 1);
  s->AddXYZ(2, 1, 1);
  Record();
  struct Case {
    TTowerStyle Style;
    const char* Call;
  };
  const Case cases[] = {{tsCube, "DrawCube"},        {tsRectangle, "DrawRectangleAtZ"}, {tsCover, "DrawPlaneAtY"},
                        {tsCylinder, "DrawCylinder"}, {tsArrow, "DrawArrowAtZ"},       {tsCone, "DrawCone"},
                        {tsPyramid, "DrawPyramid"}};
  for (const Case& c : cases) {
    s->SetTowerStyle(c.Style);
    Draw();
    QList<TCanvasCall> calls = Calls(c.Call);
    ASSERT_GE(calls.size(), 2) << c.Call;
    calls = calls.mid(calls.size() - 2);  // the walls come before the series
    const TCanvasCall& t = calls[0];  // the tower of value 3 at X = 1
    const int l = X(0.5), r = X(1.5), v = Y(3), o = Y(1), front = ZPx(0.5), back = ZPx(1.5);
    const int middle = (front + back) / 2;
    switch (c.Style) {
      case tsRectangle:
        EXPECT_EQ(t.Ints, (std::vector<int>{l, v, r, o, middle}));
        break;
      case tsCover:
        EXPECT_EQ(t.Ints, (std::vector<int>{l, v, r, front, back}));
        break;
      case tsCylinder:
        EXPECT_EQ(t.Ints, (std::vector<int>{1, l, v, r, o, front, back, 1}));
        break;
      case tsCone:
        EXPECT_EQ(std::vector<int>(t.Ints.begin(), t.Ints.begin() + 8), (std::vector<int>{1, l, v, r, o, front, back, 1}));
        break;
      case tsPyramid:
        EXPECT_EQ(t.Ints, (std::vector<int>{1, l, v, r, o, front, back, 1}));  // apex at the value
        break;
      case tsArrow: {
        // From the origin to the value at the middle depth, the head as wide as the tower.
        const int centre = (l + r) / 2, w = r - l;
        EXPECT_EQ(t.Ints, (std::vector<int>{1, centre, o, centre, v, w, w / 2, middle}));
        break;
      }
      default:
        break;
    }
  }
}

TEST_F(TTowerTest, PixelsOfTowersHalfAColumnWide) {
  TTowerSeries* s = Towers(3, 1, [](int x, int) { return double(x); });
  s->SetPercentWidth(50);
  s->Pen()->SetVisible(false);
  Limits(0.5, 3.5, 0, 4);
  Draw();
  EXPECT_EQ(Px(X(2), Y(1.5)), clRed);          // inside the middle tower
  EXPECT_EQ(Px(X(1.5), Y(1.5)), clWhite);      // between two towers
  EXPECT_EQ(Px(X(3.2), Y(2.5)), clRed);        // the right tower
  EXPECT_EQ(Px(X(2), Y(2.5)), clWhite);        // above the middle tower's value
  s->SetPercentWidth(100);
  Draw();
  EXPECT_EQ(Px(X(2.6), Y(1.5)), clRed);  // neighbours touch (towers stand on the smallest value)
  EXPECT_EQ(Px(X(2.4), Y(1.5)), clRed);
}

// A cone stands on its origin and points to its value: up above the origin, down
// below it. Near the origin its row of pixels is wide, near the value narrow.
TEST_F(TTowerTest, AConeBelowItsOriginPointsDown) {
  Chart->SetView3D(true);
  Chart->SetView3DWalls(false);
  Chart->Axes()->SetVisible(false);
  auto* s = Add<TTowerSeries>(clRed);
  s->SetUseColorRange(false);
  s->SetTowerStyle(tsCone);
  s->SetDark3D(false);
  s->Pen()->SetVisible(false);
  s->SetUseOrigin(true);
  s->SetOrigin(5);
  Limits(1, 3, -10, 20);
  auto redIn = [this](int Row) {
    int n = 0;
    for (int x = 0; x < W; ++x) n += Px(x, Row) == clRed;
    return n;
  };
  for (double value : {-4.0, 14.0}) {
    SCOPED_TRACE(value);
    s->Clear();
    s->AddXYZ(2, value, 1);
    Draw();
    const int zc = (ZPx(0.5) + ZPx(1.5)) / 2;
    auto row = [&](double Fraction) {
      return Chart->Canvas()->ProjectPoint(X(2), Y(5 + Fraction * (value - 5)), zc).Y;
    };
    const int nearOrigin = redIn(row(0.2)), nearValue = redIn(row(0.9));
    EXPECT_GT(nearOrigin, 10);
    EXPECT_GT(nearOrigin, 3 * nearValue) << nearOrigin << " " << nearValue;
    EXPECT_EQ(redIn(row(1.1)), 0);  // nothing beyond the point
  }
}

TEST_F(TTowerTest, OnlyTheTopOfACoverTowerIsHit) {
  Chart->SetView3D(true);
  TTowerSeries* s = Towers(2, 2, [](int x, int z) { return double(x + z); });
  Draw();
  // The palette legend beside the towers.
  Chart->Legend()->SetVisible(true);
  s->SetUsePalette(true);
  Draw();
  EXPECT_EQ(s->LegendItemCount(), int(s->Palette().size()));
  const int p = s->GridIndex(2, 1);
  ASSERT_GE(p, 0);
  const TPoint top = Chart->Canvas()->ProjectPoint(X(2), s->YScreenPos(p), ZPx(1));
  EXPECT_EQ(s->Clicked(top.X, top.Y), -1);  // a cube is never hit
  s->SetTowerStyle(tsCover);
  Draw();
  EXPECT_EQ(s->Clicked(top.X, top.Y), p);
  EXPECT_EQ(s->Clicked(2, 2), -1);
  s->OnGetColor = [p](TChartSeries*, int Index, TColor& C) {
    if (Index == p) C = clNone;
  };
  EXPECT_EQ(s->Clicked(top.X, top.Y), -1);
}

TEST_F(TTowerTest, GalleryCopyAndChartFile) {
  ExpectRegistered(&TTowerSeries::staticMetaObject, "Tower", "3D");
  QStringList styles;
  ListSubGalleryStylesOf(&TTowerSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  EXPECT_EQ(styles, (QStringList{"Normal", "Color Range", "No Border", "Single Color", "Marks", "Hollow", "Rectangle",
                                 "Cover", "Circle", "Arrow", "Cone", "Pyramid"}));
  auto* s = Add<TTowerSeries>();
  s->SetupForGallery(true);
  EXPECT_EQ(s->Count(), 25);
  EXPECT_TRUE(s->UsePalette());
  const TTowerStyle byIndex[] = {tsRectangle, tsCover, tsCylinder, tsArrow, tsCone, tsPyramid};
  for (int i = 6; i <= 11; ++i) {
    s->ApplySubGalleryStyle(s, i);
    EXPECT_EQ(s->TowerStyle(), byIndex[i - 6]);
  }
  s->ApplySubGalleryStyle(s, 3);
  EXPECT_FALSE(s->UsePalette());
  s->ApplySubGalleryStyle(s, 5);
  EXPECT_EQ(s->Brush()->Style(), bsClear);
  s->ApplySubGalleryStyle(s, 2);
  EXPECT_FALSE(s->Pen()->Visible());

  TTowerSeries c(nullptr);
  c.SetName("Tower1");
  c.SetManualData(true);
  c.AddXYZ(1, 4, 1);
  c.AddXYZ(2, -1, 3);
  c.SetTowerStyle(tsPyramid);
  c.SetPercentWidth(40);
  c.SetPercentDepth(70);
  c.SetOrigin(1.5);
  c.SetUseOrigin(true);
  c.SetDark3D(false);
  c.SetTransparency(30);
  {
    const auto r = StreamRoundTrip(c);
    EXPECT_EQ(r->TowerStyle(), tsPyramid);
    EXPECT_EQ(r->PercentWidth(), 40);
    EXPECT_EQ(r->PercentDepth(), 70);
    EXPECT_EQ(r->Origin(), 1.5);
    EXPECT_TRUE(r->UseOrigin());
    EXPECT_FALSE(r->Dark3D());
    EXPECT_EQ(r->Transparency(), 30);
    ASSERT_EQ(r->Count(), 2);
    EXPECT_EQ(r->ZValues()->Value[1], 3.0);
  }
  TTowerSeries copy(nullptr);
  copy.Assign(&c);
  EXPECT_EQ(copy.TowerStyle(), tsPyramid);
  EXPECT_EQ(copy.PercentDepth(), 70);
  EXPECT_EQ(copy.Origin(), 1.5);
  EXPECT_EQ(copy.Transparency(), 30);
  EXPECT_EQ(copy.Count(), 2);
}

TEST_F(TTowerTest, TransparentTowersMixWithWhatLiesBehind) {
  TTowerSeries* s = Towers(2, 1, [](int x, int) { return double(x); });
  s->Pen()->SetVisible(false);
  s->SetTransparency(50);
  Limits(0.5, 2.5, 0, 3);
  Draw();
  const TColor c = Px(X(2), Y(1));
  EXPECT_FALSE(Near(c, clRed));
  EXPECT_FALSE(Near(c, clWhite));
}

}  // namespace
