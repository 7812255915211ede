// Pixel tests of the GDI canvas's solids in a 2D paint, two orthogonal views and
// rotated views: the faces turned towards the viewer show the brush colour, sides
// and tops darkened by their amounts, and faces turned away leave the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "JoCanvas.h"
#include "TestUtil.h"

namespace {

constexpr int kBg = -1;  // the sample must keep the background
constexpr int kFace = 0;
constexpr int kSide = 128;
constexpr int kTop = 64;
const TColor kBase = RGB(200, 150, 250);

enum TView { v2D, vOrtho45, vOrtho135, vRotated, vPie, vWelcome };

const char* ViewName(TView V) {
  static const char* names[] = {"2D", "ortho 45", "ortho 135", "rotated 345/345", "pie view 0/45",
                              "welcome view 360/315"};
  return names[V];
}

// A 240 x 240 paint whose chart rectangle is the whole buffer, depth 40: the 3D
// origin is (120, 120, 20) and the screen origin (120, 120).
//   ortho 45:  (X, Y, Z) -> (X + Z, Y - Z)
//   ortho 135: (X, Y, Z) -> (X - Z, Y - Z)
//   rotated (Rotation 345, Elevation 345, no perspective), x = X - 120, y = Y - 120,
//   z = Z - 20: (120 + 0.966x + 0.259z, 120 + 0.067x + 0.966y - 0.25z)
//   pie view (Rotation 0, Elevation 45): (X, 120 + 0.707y + 0.707z), so depth runs down
struct Scene {
  TView3DOptions O;
  TJovCanvas3D C;
  TRect R;
  explicit Scene(TView V) {
    InitializeJoCanvas();
    O.SetOrthogonal(V == vOrtho45 || V == vOrtho135);
    O.SetOrthoAngle(V == vOrtho135 ? 135 : 45);
    O.SetRotation(V == vPie ? 0 : V == vWelcome ? 360 : 345);
    O.SetElevation(V == vPie ? 45 : V == vWelcome ? 315 : 345);
    O.SetPerspective(0);
    R = C.SetupWindow(nullptr, &O, clWhite, V != v2D, TRect(0, 0, 240, 240));
    C.CalcProjection(40, R, R);
    C.Brush()->SetStyle(bsSolid);
    C.Brush()->SetColor(clWhite);
    C.Pen()->SetStyle(psClear);
    C.FillRectangle(R);
    C.Brush()->SetColor(kBase);
  }
  int Px(int X, int Y) { return ColorToRGB(C.GetPixelColor(X, Y)).Value; }
};

struct TSample {
  int X, Y, Amount;  // Amount: kBg, or the darkening of the face colour there
};

int Expected(int Amount, bool Dark) {
  if (Amount < 0) return ColorToRGB(clWhite).Value;
  const int a = Dark ? Amount : 0;
  return RGB(std::max(200 - a, 0), std::max(150 - a, 0), std::max(250 - a, 0)).Value;
}

void ExpectSamples(Scene& S, const std::vector<TSample>& Samples, bool Dark, const std::string& What) {
  for (const auto& p : Samples)
    EXPECT_EQ(S.Px(p.X, p.Y), Expected(p.Amount, Dark))
        << What << " at (" << p.X << ", " << p.Y << "), darkening " << p.Amount
        << (Dark ? "" : ", dark sides off");
}

struct TCase {
  TView View;
  std::vector<TSample> Samples;
};

}  // namespace

TEST(JoCanvasSolids3D, CubeFacesInEachView) {
  // Box X 60..120, Y 80..140, depth 0..40.
  const TCase cases[] = {
      // 2D: only the front rectangle.
      {v2D, {{90, 110, kFace}, {140, 110, kBg}, {90, 60, kBg}, {40, 110, kBg}}},
      // Right side (120,80)-(160,40)-(160,100)-(120,140), top (60,80)-(120,80)-(160,40)-(100,40);
      // (70,110) lies where the left side would be, (110,130) where the bottom would be.
      {vOrtho45,
       {{90, 110, kFace},
        {140, 90, kSide},
        {110, 60, kTop},
        {70, 110, kFace},
        {110, 130, kFace},
        {40, 110, kBg},
        {175, 60, kBg}}},
      // Left side (60,80)-(20,40)-(20,100)-(60,140), top (60,80)-(120,80)-(80,40)-(20,40);
      // (110,110) lies where the right side would be.
      {vOrtho135, {{90, 110, kFace}, {40, 90, kSide}, {70, 60, kTop}, {110, 110, kFace}, {140, 90, kBg}}},
      // Front (57,82)-(115,86)-(115,144)-(57,140), right side out to x 125, top up to y 72.
      {vRotated,
       {{86, 112, kFace},
        {120, 110, kSide},
        {91, 79, kTop},
        {62, 110, kFace},
        {90, 138, kFace},
        {140, 110, kBg}}},
  };
  for (bool dark : {true, false})
    for (const auto& c : cases) {
      Scene s(c.View);
      s.C.DrawCube(60, 120, 80, 140, 0, 40, dark);
      ExpectSamples(s, c.Samples, dark, std::string("cube, ") + ViewName(c.View));
      EXPECT_EQ(s.C.Brush()->Color().Value, kBase.Value);
    }
}

TEST(JoCanvasSolids3D, HatchedCubeDarkensItsBackgroundAndRestoresIt) {
  Scene s(vOrtho45);
  s.C.Brush()->SetStyle(bsCross);
  s.C.Brush()->SetColor(clBlack);
  s.C.SetBackgroundColor(kBase);
  s.C.DrawCube(60, 120, 80, 140, 0, 40, true);
  EXPECT_EQ(s.C.GetBackgroundColor().Value, kBase.Value);
  EXPECT_EQ(s.C.Brush()->Color().Value, clBlack.Value);
}

TEST(JoCanvasSolids3D, CylinderAndConeSidesAndCaps) {
  // Vertical solid X 80..160 (centre 120, radius 40), base at Y 180, top at Y 100,
  // depth 0..80 (centre 40, radius 40). Side face k runs from angle k*22.5 to
  // (k+1)*22.5 degrees and is darkened by 16 * min(k, 8); the front faces (k >= 8)
  // thus by 128, face 0 (right back) not at all, face 7 by 112.
  struct {
    TView View;
    int Percent;
    std::vector<TSample> Samples;
  } cases[] = {
      // 2D: the faces whose outline runs left to right are the front half (k >= 8);
      // the cap is a line.
      {v2D, 100, {{100, 140, 128}, {70, 140, kBg}, {120, 90, kBg}}},
      // Top cap centred (160, 60); face 0 spans x 200..212 over y ~50..135, the back
      // face 3 would cover (206, 90) as well.
      {vOrtho45,
       100,
       {{129, 140, 128}, {206, 90, 0}, {160, 60, kTop}, {160, 45, kTop}, {225, 90, kBg}, {160, 190, kBg}}},
      // Cap centred (80, 60); face 7 (angles 157.5..180) spans x 28..40 on the left.
      {vOrtho135, 100, {{111, 140, 128}, {34, 95, 112}, {80, 60, kTop}, {150, 140, kBg}}},
      // Cap centre (120, 100, 40) -> (125, 96).
      {vRotated, 100, {{122, 150, 128}, {125, 96, kTop}, {125, 75, kBg}, {175, 140, kBg}}},
      // A cone of percent 0 ends in the point (160, 60): no cap.
      {vOrtho45, 0, {{134, 160, 128}, {160, 45, kBg}, {200, 60, kBg}}},
      // Percent 50: a cap of radius 20 around (160, 60).
      {vOrtho45, 50, {{134, 160, 128}, {160, 60, kTop}, {200, 60, kBg}}},
  };
  for (bool dark : {true, false})
    for (const auto& c : cases) {
      Scene s(c.View);
      if (c.Percent == 100)
        s.C.DrawCylinder(true, 80, 100, 160, 180, 0, 80, dark);
      else
        s.C.DrawCone(true, 80, 100, 160, 180, 0, 80, dark, c.Percent);
      ExpectSamples(s, c.Samples, dark,
                    std::string("cone ") + std::to_string(c.Percent) + ", " + ViewName(c.View));
      EXPECT_EQ(s.C.Brush()->Color().Value, kBase.Value);
    }

  // Percent 0 takes the global default.
  DefaultConePercent = 100;
  Scene s(vOrtho45);
  s.C.DrawCone(true, 80, 100, 160, 180, 0, 80, true, 0);
  DefaultConePercent = 0;
  ExpectSamples(s, {{160, 45, kTop}, {206, 90, 0}}, true, "cone of default percent 100");
}

TEST(JoCanvasSolids3D, HorizontalCylinderShowsTheNearCap) {
  // Lying along X 60..160, Y 100..160 (centre 130, radius 30), depth 0..60 (centre 30).
  const TCase cases[] = {
      // Right cap centred (160 + 30, 130 - 30); the left cap would be around (90, 100).
      {vOrtho45, {{190, 100, kTop}, {100, 108, kSide}, {40, 120, kBg}}},
      // Left cap centred (60 - 30, 100); the right cap would be around (130, 100).
      {vOrtho135, {{30, 100, kTop}, {130, 108, kSide}, {170, 120, kBg}}},
  };
  for (const auto& c : cases) {
    Scene s(c.View);
    s.C.DrawCylinder(false, 60, 100, 160, 160, 0, 60, true);
    ExpectSamples(s, c.Samples, true, std::string("horizontal cylinder, ") + ViewName(c.View));
  }
}

TEST(JoCanvasSolids3D, PyramidFacesForBothDirections) {
  // Vertical: X 60..140, depth 0..40, apex at (100, Top, 20), base at Bottom.
  // Horizontal: base at X 40 over Y 60..140, apex at (160, 100, 20).
  enum TKind { kUp, kDown, kHoriz };
  struct {
    TKind Kind;
    TView View;
    std::vector<TSample> Samples;
  } cases[] = {
      {kUp, v2D, {{100, 130, kFace}, {60, 60, kBg}, {140, 60, kBg}}},
      // Front (60,160)-(120,20)-(140,160), right (140,160)-(120,20)-(180,120); the back
      // triangle (120,20)-(100,120)-(180,120) would cover (120,100).
      {kUp,
       vOrtho45,
       {{110, 130, kFace}, {120, 100, kFace}, {145, 120, kSide}, {60, 80, kBg}, {190, 60, kBg}}},
      // Front (60,160)-(80,20)-(140,160), left (60,160)-(80,20)-(20,120) undarkened.
      {kUp, vOrtho135, {{90, 130, kFace}, {50, 110, kFace}, {150, 120, kBg}, {130, 100, kBg}}},
      // Front (57,160)-(101,41)-(134,165), right (134,165)-(101,41)-(144,155).
      {kUp, vRotated, {{100, 140, kFace}, {136, 150, kSide}, {50, 80, kBg}, {160, 150, kBg}}},
      // Pointing down (Top 160, Bottom 40): the base is seen from above.
      {kDown, v2D, {{100, 60, kFace}, {60, 140, kBg}}},
      // Front (60,40)-(120,140)-(140,40), right (140,40)-(120,140)-(180,0),
      // base (60,40)-(140,40)-(180,0)-(100,0).
      {kDown, vOrtho45, {{110, 60, kFace}, {145, 50, kSide}, {120, 20, kTop}, {60, 120, kBg}}},
      // Left (60,40)-(80,140)-(20,0), base (60,40)-(140,40)-(100,0)-(20,0).
      {kDown, vOrtho135, {{90, 60, kFace}, {55, 55, kFace}, {80, 20, kTop}, {150, 50, kBg}}},
      // Base (57,44)-(134,49)-(144,39)-(67,34).
      {kDown, vRotated, {{100, 42, kTop}, {100, 80, kFace}, {60, 120, kBg}}},
      {kHoriz, v2D, {{80, 100, kFace}, {150, 60, kBg}}},
      // Front (40,60)-(180,80)-(40,140), upper face (40,60)-(180,80)-(80,20); the base
      // at X 40 is turned away.
      {kHoriz, vOrtho45, {{80, 100, kFace}, {90, 55, kFace}, {100, 130, kBg}, {20, 100, kBg}}},
      // Base (40,60)-(40,140)-(0,100)-(0,20), darkened as a side.
      {kHoriz, vOrtho135, {{70, 100, kFace}, {20, 80, kSide}, {50, 50, kFace}, {150, 100, kBg}}},
      {kHoriz, vRotated, {{80, 100, kFace}, {100, 140, kBg}}},
  };
  for (bool dark : {true, false})
    for (const auto& c : cases) {
      Scene s(c.View);
      if (c.Kind == kUp)
        s.C.DrawPyramid(true, 60, 40, 140, 160, 0, 40, dark);
      else if (c.Kind == kDown)
        s.C.DrawPyramid(true, 60, 160, 140, 40, 0, 40, dark);
      else
        s.C.DrawPyramid(false, 40, 60, 160, 140, 0, 40, dark);
      ExpectSamples(s, c.Samples, dark,
                    std::string("pyramid ") + std::to_string(c.Kind) + ", " + ViewName(c.View));
      EXPECT_EQ(s.C.Brush()->Color().Value, kBase.Value);
    }

  // No height: only the base, (60,100)-(140,100)-(180,60)-(100,60) standing, and
  // (100,60)-(140,20)-(140,100)-(100,140) lying.
  Scene flat(vOrtho45);
  flat.C.DrawPyramid(true, 60, 100, 140, 100, 0, 40, true);
  ExpectSamples(flat, {{120, 80, kTop}, {120, 110, kBg}}, true, "pyramid of no height");
  Scene lying(vOrtho45);
  lying.C.DrawPyramid(false, 100, 60, 100, 140, 0, 40, true);
  ExpectSamples(lying, {{120, 80, kSide}, {90, 100, kBg}}, true, "lying pyramid of no length");
}

TEST(JoCanvasSolids3D, TruncatedPyramidDrawsTheFacingSidesBackToFront) {
  // Rect (60, 60, 140, 160), depth 0..40, top half-width 20 and half-depth 10: the top
  // is X 80..120, depth 10..30, at Y 60.
  struct TRecording : TJovCanvas3D {
    std::vector<std::vector<TPoint>> Quads;
    void DrawStoredQuad() override {
      Quads.push_back({FQuad[0], FQuad[1], FQuad[2], FQuad[3]});
      TJovCanvas3D::DrawStoredQuad();
    }
  };
  using Q = std::vector<TPoint>;
  struct {
    TView View;
    std::vector<TSample> Samples;
    std::vector<Q> Quads;  // in drawing order
  } cases[] = {
      {v2D,
       {{100, 140, kFace}, {100, 100, kFace}, {150, 100, kBg}, {50, 100, kBg}},
       {Q{{60, 160}, {140, 160}, {140, 160}, {60, 160}}, Q{{60, 160}, {140, 160}, {120, 60}, {80, 60}},
        Q{{60, 160}, {140, 160}, {120, 60}, {80, 60}}, Q{{80, 60}, {120, 60}, {120, 60}, {80, 60}}}},
      // Base, back, front, right, top: the left side is turned away.
      {vOrtho45,
       {{100, 140, kFace}, {150, 100, kFace}, {50, 100, kBg}},
       {Q{{60, 160}, {140, 160}, {180, 120}, {100, 120}}, Q{{100, 120}, {180, 120}, {150, 30}, {110, 30}},
        Q{{60, 160}, {140, 160}, {130, 50}, {90, 50}}, Q{{140, 160}, {130, 50}, {150, 30}, {180, 120}},
        Q{{90, 50}, {130, 50}, {150, 30}, {110, 30}}}},
      // Base, back, left, front, top: the right side is turned away.
      {vOrtho135,
       {{100, 140, kFace}, {50, 100, kFace}, {70, 40, kFace}, {150, 100, kBg}},
       {Q{{60, 160}, {140, 160}, {100, 120}, {20, 120}}, Q{{20, 120}, {100, 120}, {90, 30}, {50, 30}},
        Q{{60, 160}, {70, 50}, {50, 30}, {20, 120}}, Q{{60, 160}, {140, 160}, {110, 50}, {70, 50}},
        Q{{70, 50}, {110, 50}, {90, 30}, {50, 30}}}},
  };
  for (const auto& c : cases) {
    Scene s(c.View);
    TRecording r;
    r.SetupWindow(nullptr, &s.O, clWhite, c.View != v2D, s.R);
    r.CalcProjection(40, s.R, s.R);
    r.DrawTruncatedPyramid(TRect(60, 60, 140, 160), 0, 40, 20, 10);
    EXPECT_EQ(r.Quads, c.Quads) << ViewName(c.View);
    s.C.DrawTruncatedPyramid(TRect(60, 60, 140, 160), 0, 40, 20, 10);
    ExpectSamples(s, c.Samples, false, std::string("truncated pyramid, ") + ViewName(c.View));
  }
  // Upside down (top edge below) the flat top is drawn first, and not at all when it
  // has no depth.
  Scene s(vOrtho45);
  TRecording r;
  r.SetupWindow(nullptr, &s.O, clWhite, true, s.R);
  r.CalcProjection(40, s.R, s.R);
  r.DrawTruncatedPyramid(TRect(60, 160, 140, 60), 0, 40, 20, 0);
  ASSERT_FALSE(r.Quads.empty());
  EXPECT_EQ(r.Quads.back(), (Q{{60, 60}, {140, 60}, {180, 20}, {100, 20}}));  // the base, last
  for (const auto& q : r.Quads) EXPECT_NE(q[0], TPoint(100, 140)) << "flat top drawn";
}

TEST(JoCanvasSolids3D, SphereAtItsProjectedCentre) {
  // Radius 30.4 rounds to 30; centre (120, 120, 20).
  const TCase cases[] = {
      {v2D, {{120, 120, kFace}, {120, 94, kFace}, {120, 86, kBg}, {145, 120, kFace}, {155, 120, kBg}}},
      {vOrtho45, {{140, 100, kFace}, {140, 74, kFace}, {140, 66, kBg}, {165, 100, kFace}, {175, 100, kBg}}},
      {vOrtho135, {{100, 100, kFace}, {100, 74, kFace}, {100, 66, kBg}, {75, 100, kFace}, {65, 100, kBg}}},
      // The 3D origin itself: the polygon of radius about 29 around (120, 120).
      {vRotated, {{120, 120, kFace}, {120, 96, kFace}, {120, 84, kBg}, {143, 120, kFace}, {155, 120, kBg}}},
  };
  for (const auto& c : cases) {
    Scene s(c.View);
    s.C.DrawSphere(120, 120, 20, 30.4);
    ExpectSamples(s, c.Samples, false, std::string("sphere, ") + ViewName(c.View));
  }
}

TEST(JoCanvasSolids3D, PieSlicesSidesCoverAndOuterSide) {
  // Centre (120, 120), radius 80, depth 0..30. In the pie view the centre lies at
  // (120, 106) at depth 0 and (120, 127) at depth 30: the sides hang 21 pixels below
  // the cover. A point at angle a: (120 + 80 cos a, 106 - 56.6 sin a).
  struct {
    TView View;
    double Start, End;  // degrees
    bool DrawSides;
    int Donut;
    std::vector<TSample> Samples;
  } cases[] = {
      // 200..340: the outer side below the whole front arc (at 270: y 162..184).
      {vPie, 200, 340, true, 0, {{120, 140, kFace}, {120, 173, 32}, {120, 195, kBg}, {120, 95, kBg}}},
      // 100..250: the end side (120,106)-(93,159)-(93,180)-(120,127) faces the viewer,
      // the outer side only from 180 on.
      {vPie, 100, 250, true, 0, {{110, 136, 32}, {80, 110, kFace}, {50, 140, 32}, {140, 100, kBg}}},
      {vPie, 100, 250, false, 0, {{110, 136, kBg}, {80, 110, kFace}, {50, 140, 32}}},
      // -70..80: the start side (120,106)-(147,159)-(147,180)-(120,127).
      {vPie, -70, 80, true, 0, {{130, 136, 32}, {160, 100, kFace}, {100, 100, kBg}}},
      // A donut slice 20..160 at half radius: the ring at x 120 spans y 49..78, the inner
      // side below it y 78..99 shows through the hole; both sides face the viewer.
      {vPie,
       20,
       160,
       true,
       50,
       {{120, 64, kFace}, {120, 88, 32}, {120, 110, kBg}, {120, 40, kBg}, {60, 100, 32}, {180, 100, 32}}},
      // 2D: the cover alone.
      {v2D, 200, 340, true, 0, {{120, 160, kFace}, {120, 195, kFace}, {120, 110, kBg}}},
  };
  for (bool dark : {true, false})
    for (const auto& c : cases) {
      Scene s(c.View);
      s.C.DrawPie3D(120, 120, 80, 80, 0, 30, c.Start * M_PI / 180, c.End * M_PI / 180, dark, c.DrawSides,
                    c.Donut);
      ExpectSamples(s, c.Samples, dark,
                    std::string("pie ") + std::to_string(int(c.Start)) + ".." + std::to_string(int(c.End)) +
                        ", " + ViewName(c.View));
      EXPECT_EQ(s.C.Brush()->Color().Value, kBase.Value);
    }
}

namespace {
// The convex hull of points (counter-clockwise in Y-down coordinates), and the distance
// of a pixel centre inside it (negative outside).
std::vector<std::array<double, 2>> Hull(std::vector<std::array<double, 2>> P) {
  std::sort(P.begin(), P.end());
  auto cross = [](const auto& O, const auto& A, const auto& B) {
    return (A[0] - O[0]) * (B[1] - O[1]) - (A[1] - O[1]) * (B[0] - O[0]);
  };
  std::vector<std::array<double, 2>> H(2 * P.size());
  size_t k = 0;
  for (size_t i = 0; i < P.size(); ++i) {
    while (k >= 2 && cross(H[k - 2], H[k - 1], P[i]) <= 0) --k;
    H[k++] = P[i];
  }
  for (size_t i = P.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(H[k - 2], H[k - 1], P[i]) <= 0) --k;
    H[k++] = P[i];
  }
  H.resize(k - 1);
  return H;
}

double InsideBy(const std::vector<std::array<double, 2>>& H, double X, double Y) {
  double d = 1e9;
  for (size_t i = 0; i < H.size(); ++i) {
    const auto& a = H[i];
    const auto& b = H[(i + 1) % H.size()];
    const double ex = b[0] - a[0], ey = b[1] - a[1], len = std::hypot(ex, ey);
    if (len == 0) continue;
    d = std::min(d, (ex * (Y - a[1]) - ey * (X - a[0])) / len);
  }
  return d;
}
}  // namespace

// A slice is a closed solid: seen from any view its pixels fill the outline of the solid
// (the hull of its two projected covers, for a slice under 180 degrees) and stay inside.
TEST(JoCanvasSolids3D, PieSliceFillsItsOutlineInEveryView) {
  for (TView v : {vPie, vWelcome, vRotated, vOrtho45, vOrtho135})
    for (const auto& a : {std::array<double, 2>{60, 120}, {240, 300}, {150, 210}, {-30, 30}, {100, 250},
                          {10, 170}})
      for (int donut : {0, 40}) {
        if (a[1] - a[0] > 180 && donut) continue;
        Scene s(v);
        s.C.DrawPie3D(120, 120, 80, 60, 0, 30, a[0] * M_PI / 180, a[1] * M_PI / 180, true, true, donut);
        std::vector<std::array<double, 2>> pts;
        const auto add = [&](double X, double Y) {
          for (int z : {0, 30}) {
            const TPoint p = s.C.ProjectPoint(int(Round(X)), int(Round(Y)), z);
            pts.push_back({double(p.X), double(p.Y)});
          }
        };
        add(120, 120);
        for (double t = a[0]; t <= a[1] + 1e-9; t += 1)
          add(120 + 80 * std::cos(t * M_PI / 180), 120 - 60 * std::sin(t * M_PI / 180));
        const auto hull = Hull(pts);
        int holes = 0, strays = 0;
        for (int y = 0; y < 240; ++y)
          for (int x = 0; x < 240; ++x) {
            const double d = InsideBy(hull, x + 0.5, y + 0.5);
            const bool ink = s.Px(x, y) != ColorToRGB(clWhite).Value;
            if (ink && d < -1.5) ++strays;
            // A donut's hole may show the background; a whole slice may not.
            if (!ink && d > 2.5 && !donut) ++holes;
          }
        const std::string what = std::string(ViewName(v)) + ", slice " + std::to_string(int(a[0])) + ".." +
                                 std::to_string(int(a[1])) + ", donut " + std::to_string(donut);
        EXPECT_EQ(strays, 0) << what;
        if (a[1] - a[0] <= 180) EXPECT_EQ(holes, 0) << what;
      }
}

TEST(JoCanvasSolids3D, ArrowAtADepth) {
  // From (40, 120) to (200, 120), head 40 wide and 50 long, at depth 20: the shaft
  // runs y 110..130 up to x 150, the head from x 150 (y 100..140) to the tip.
  struct {
    TView View;
    int DX, DY;  // where depth 20 moves the arrow
  } views[] = {{v2D, 0, 0}, {vOrtho45, 20, -20}, {vOrtho135, -20, -20}};
  for (const auto& v : views) {
    Scene s(v.View);
    s.C.DrawArrowAtZ(true, TPoint(40, 120), TPoint(200, 120), 40, 50, 20);
    std::vector<TSample> samples;
    for (const TSample& p : {TSample{80, 120, kFace},
                             {80, 126, kFace},
                             {80, 135, kBg},
                             {170, 120, kFace},
                             {160, 132, kFace},
                             {145, 135, kBg},
                             {205, 120, kBg}})
      samples.push_back({p.X + v.DX, p.Y + v.DY, p.Amount});
    ExpectSamples(s, samples, false, std::string("filled arrow, ") + ViewName(v.View));
  }
  // The outline: the shaft and the two head lines, nothing filled.
  Scene s(vOrtho45);
  s.C.Pen()->SetStyle(psSolid);
  s.C.Pen()->SetColor(kBase);
  s.C.DrawArrowAtZ(false, TPoint(40, 120), TPoint(200, 120), 40, 50, 20);
  // Lines may round to either neighbour of their exact pixel: look one pixel up and down.
  const TPoint onLines[] = {
      {100, 100}, {195, 110}, {195, 90}, {60, 100}};  // shaft, head (+), head (-), start
  for (const TPoint& p : onLines) {
    int hits = 0;
    for (int dy = -1; dy <= 1; ++dy) hits += s.Px(p.X, p.Y + dy) == Expected(kFace, false);
    EXPECT_GE(hits, 1) << "arrow outline near (" << p.X << ", " << p.Y << ")";
  }
  ExpectSamples(s, {{190, 106, kBg}, {170, 105, kBg}, {190, 94, kBg}, {100, 95, kBg}}, false,
                "arrow outline");
}
