// The GDI canvas's solids: boxes, cones and cylinders, pyramids and truncated
// pyramids, 3D pie and donut slices and arrows, drawn as flat faces after projection.
// Only the faces turned towards the viewer are painted (no depth buffer), back ones
// first, sides darkened so that the solid reads as three-dimensional.
#include <cmath>
#include <vector>

#include "JoCanvas.h"

namespace {
// Positive when the face through the three points is turned towards the viewer.
Int64 FaceProduct(const TPoint& A, const TPoint& B, const TPoint& C) {
  return Int64(A.X - B.X) * (C.Y - B.Y) - Int64(C.X - B.X) * (A.Y - B.Y);
}

// Brush colour of the faces and its restoring: solid brushes darken their colour,
// hatched ones their background.
class TFaceColor {
 public:
  explicit TFaceColor(TJovCanvas* C) : FCanvas(C) {
    FSolid = C->Brush()->Style() == bsSolid;
    FBase = FSolid ? C->Brush()->Color() : C->GetBackgroundColor();
  }
  void Darken(bool DarkSides, int Amount) {
    if (DarkSides) FCanvas->SetBrushDarkened(FBase, Amount);
  }
  void Restore() {
    if (FSolid) {
      if (FCanvas->Brush()->Color() != FBase) FCanvas->Brush()->SetColor(FBase);
    } else {
      FCanvas->SetBackgroundColor(FBase);
    }
  }
  TColor Base() const { return FBase; }

 private:
  TJovCanvas* FCanvas;
  bool FSolid;
  TColor FBase;
};
}  // namespace

void TJovCanvas3D::DrawCube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides) {
  TFaceColor face(this);
  const TPoint LT0 = ProjectPoint(Left, Top, Z0), RT0 = ProjectPoint(Right, Top, Z0),
               RB0 = ProjectPoint(Right, Bottom, Z0), LB0 = ProjectPoint(Left, Bottom, Z0),
               LT1 = ProjectPoint(Left, Top, Z1), RT1 = ProjectPoint(Right, Top, Z1),
               RB1 = ProjectPoint(Right, Bottom, Z1), LB1 = ProjectPoint(Left, Bottom, Z1);
  auto store = [this](const TPoint& a, const TPoint& b, const TPoint& c, const TPoint& d) {
    FQuad[0] = a;
    FQuad[1] = b;
    FQuad[2] = c;
    FQuad[3] = d;
  };
  store(LT0, RT0, RB0, LB0);
  if (FaceProduct(FQuad[3], FQuad[2], FQuad[1]) > 0) {
    DrawStoredQuad();
  } else {
    store(LT1, RT1, RB1, LB1);
    DrawStoredQuad();
  }
  store(RT0, RT1, RB1, RB0);
  if (FaceProduct(FQuad[3], FQuad[2], FQuad[1]) > 0) {
    face.Darken(DarkSides, DarkSideAmount);
    DrawStoredQuad();
  }
  store(LT0, LT1, LB1, LB0);
  if (FaceProduct(LB0, LT0, LT1) > 0) {
    face.Darken(DarkSides, DarkSideAmount);
    DrawStoredQuad();
  }
  store(LT0, RT0, RT1, LT1);
  if (FaceProduct(LT0, RT0, RT1) > 0) {
    face.Darken(DarkSides, DarkTopAmount);
    DrawStoredQuad();
  }
  store(LB0, LB1, RB1, RB0);
  if (FaceProduct(FQuad[3], FQuad[2], FQuad[1]) < 0) {
    face.Darken(DarkSides, DarkTopAmount);
    DrawStoredQuad();
  }
  face.Restore();
}

void TJovCanvas3D::DrawCylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                                bool DarkSides) {
  DrawCone(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkSides, 100);
}

void TJovCanvas3D::DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                            bool DarkSides, int ConePercent) {
  if (ConePercent == 0) ConePercent = DefaultConePercent;
  TFaceColor face(this);
  const int zc = (Z0 + Z1) / 2, rz = (Z1 - Z0) / 2;
  TPoint base[16], top[16];
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8, ca = std::cos(a), sa = std::sin(a);
    if (Vertical) {
      const int xc = (Left + Right) / 2, rx = (Right - Left) / 2;
      // The base stands at Bottom and the point at Top, so that a cone whose Top lies
      // below its Bottom points down.
      const int yb = Bottom, yt = Top;
      const int trx = int(Round(rx * ConePercent / 100.0)), trz = int(Round(rz * ConePercent / 100.0));
      base[k] = ProjectPoint(xc + int(Round(rx * ca)), yb, zc + int(Round(rz * sa)));
      top[k] = ProjectPoint(xc + int(Round(trx * ca)), yt, zc + int(Round(trz * sa)));
    } else {
      const int yc = (Top + Bottom) / 2, ry = (Bottom - Top) / 2;
      const int xb = std::min(Left, Right), xt = std::max(Left, Right);
      const int try_ = int(Round(ry * ConePercent / 100.0)), trz = int(Round(rz * ConePercent / 100.0));
      base[k] = ProjectPoint(xb, yc + int(Round(ry * ca)), zc + int(Round(rz * sa)));
      top[k] = ProjectPoint(xt, yc + int(Round(try_ * ca)), zc + int(Round(trz * sa)));
    }
  }
  // The face closing the ring is drawn for cones too: without it a cone shows a gap
  // wherever that face turns towards the viewer.
  // A cone pointing down turns its faces round: walk its ring the other way.
  const bool flipped = Vertical && Top > Bottom;
  for (int k = 0; k < 16; ++k) {
    const int n = (k + 1) % 16, a = flipped ? n : k, b = flipped ? k : n;
    FQuad[0] = base[a];
    FQuad[1] = top[a];
    FQuad[2] = top[b];
    FQuad[3] = base[b];
    if (FaceProduct(FQuad[3], FQuad[2], FQuad[1]) > 0 || FaceProduct(FQuad[3], FQuad[0], FQuad[1]) < 0) {
      if (DarkSides) face.Darken(true, 16 * std::min(k, 8));
      DrawStoredQuad();
    }
  }
  // Seen from above: the upper ring closes the solid.
  bool showTop = !Vertical || Top <= Bottom;
  if (!Vertical) {
    const TPoint a = ProjectPoint(0, 0, 0), b = ProjectPoint(0, 0, 10), c = ProjectPoint(0, 10, 10);
    // The depth axis turns clockwise on screen when the view looks at the solid's
    // far end (its top, the larger X).
    showTop = IsBackFacingPoints(a, b, c);
  }
  face.Darken(DarkSides, DarkTopAmount);
  DrawPolygon(showTop ? top : base, 15);
  face.Restore();
}

void TJovCanvas3D::DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                               bool DarkSides) {
  TFaceColor face(this);
  const int zc = (Z0 + Z1) / 2;
  TPoint apex, LF, RF, LB, RB;
  bool up;
  if (Vertical) {
    apex = ProjectPoint((Left + Right) / 2, Top, zc);
    LF = ProjectPoint(Left, Bottom, Z0);
    RF = ProjectPoint(Right, Bottom, Z0);
    LB = ProjectPoint(Left, Bottom, Z1);
    RB = ProjectPoint(Right, Bottom, Z1);
    up = Top < Bottom;
  } else {
    // Turned on its side: the apex points right, the base stands at Left.
    apex = ProjectPoint(Right, (Top + Bottom) / 2, zc);
    LF = ProjectPoint(Left, Top, Z0);
    RF = ProjectPoint(Left, Bottom, Z0);
    LB = ProjectPoint(Left, Top, Z1);
    RB = ProjectPoint(Left, Bottom, Z1);
    up = Left < Right;
  }
  auto tri = [this](const TPoint& a, const TPoint& b, const TPoint& c) {
    const TPoint p[3] = {a, b, c};
    DrawPolygon(p, 2);
  };
  // A pyramid of no height has no triangles but still shows its base.
  if (Vertical ? Top != Bottom : Left != Right) {
    tri(LF, apex, RF);
    if (IsBackFacingPoints(LF, apex, LB) != up) tri(LF, apex, LB);
    face.Darken(DarkSides, DarkSideAmount);
    if (IsBackFacingPoints(RF, apex, RB) == up) tri(RF, apex, RB);
    if (up && IsBackFacingPoints(apex, LB, RB)) tri(apex, LB, RB);
  }
  if (IsBackFacingPoints(LF, RF, LB) == up) {
    if (Vertical) {
      face.Darken(DarkSides, DarkTopAmount);
      DrawPlaneAtY(Left, Bottom, Right, Z0, Z1);
    } else {
      face.Darken(DarkSides, DarkSideAmount);
      DrawPlaneAtX(Left, Top, Bottom, Z0, Z1);
    }
  }
  face.Restore();
}

void TJovCanvas3D::DrawTruncatedPyramid(const TRect& R, int Z0, int Z1, int TopHalfWidth, int TopHalfDepth) {
  const int xc = (R.Left + R.Right) / 2, zc = (Z0 + Z1) / 2;
  const int tl = xc - TopHalfWidth, tr = xc + TopHalfWidth, tz0 = zc - TopHalfDepth, tz1 = zc + TopHalfDepth;
  auto baseCap = [&] { DrawPlaneAtY(R.Left, R.Bottom, R.Right, Z0, Z1); };
  auto topCap = [&] {
    if (TopHalfDepth != 0) DrawPlaneAtY(tl, R.Top, tr, tz0, tz1);
  };
  const bool baseFar = R.Top < R.Bottom;
  if (baseFar)
    baseCap();
  else
    topCap();
  const TPoint back[4] = {{R.Left, R.Bottom}, {R.Right, R.Bottom}, {tr, R.Top}, {tl, R.Top}};
  StoreQuad({back[0].X, back[0].Y, Z1}, {back[1].X, back[1].Y, Z1}, {back[2].X, back[2].Y, tz1},
            {back[3].X, back[3].Y, tz1});
  DrawStoredQuad();
  StoreQuad({R.Left, R.Bottom, Z0}, {tl, R.Top, tz0}, {tl, R.Top, tz1}, {R.Left, R.Bottom, Z1});
  if (FaceProduct(FQuad[0], FQuad[1], FQuad[2]) > 0) DrawStoredQuad();
  StoreQuad({R.Left, R.Bottom, Z0}, {R.Right, R.Bottom, Z0}, {tr, R.Top, tz0}, {tl, R.Top, tz0});
  DrawStoredQuad();
  StoreQuad({R.Right, R.Bottom, Z0}, {tr, R.Top, tz0}, {tr, R.Top, tz1}, {R.Right, R.Bottom, Z1});
  if (FaceProduct(FQuad[0], FQuad[3], FQuad[2]) > 0) DrawStoredQuad();
  if (baseFar)
    topCap();
  else
    baseCap();
}

namespace {
// Twice the signed area of a projected face, in screen coordinates (Y down). Faces are
// listed counter-clockwise as seen from outside the solid, so a face turned towards the
// viewer has a negative area and one turned away a positive area.
Int64 FaceArea(const TPoint* P, int Count) {
  Int64 a = 0;
  for (int i = 0; i < Count; ++i) {
    const TPoint& p = P[i];
    const TPoint& q = P[(i + 1) % Count];
    a += Int64(p.X) * q.Y - Int64(q.X) * p.Y;
  }
  return a;
}
}  // namespace

// A slice is a closed solid: every face (the two covers, the two radial sides, each
// segment of the outer and inner curved sides) is drawn only when it faces the viewer,
// so that nothing stands outside the slice's outline whatever the view.
void TJovCanvas3D::DrawPie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1,
                             double StartAngle, double EndAngle, bool DarkSides, bool DrawSides,
                             int DonutPercent) {
  TFaceColor face(this);
  if (EndAngle < StartAngle) std::swap(StartAngle, EndAngle);
  const int n = int(std::min<Int64>(Round(std::fabs(EndAngle - StartAngle) * 180 / M_PI / 10), 30)) + 2;
  const double step = (EndAngle - StartAngle) / (n - 1);
  std::vector<TPoint> front(n), back(n), innerFront(n), innerBack(n);
  const bool donut = DonutPercent > 0;
  const double ix = XRadius * DonutPercent * 0.01, iy = YRadius * DonutPercent * 0.01;
  for (int k = 0; k < n; ++k) {
    const double a = StartAngle + k * step, ca = std::cos(a), sa = std::sin(a);
    const int x = XCenter + int(Round(XRadius * ca)), y = YCenter - int(Round(YRadius * sa));
    front[k] = ProjectPoint(x, y, Z0);
    back[k] = ProjectPoint(x, y, Z1);
    if (donut) {
      const int x2 = XCenter + int(Round(ix * ca)), y2 = YCenter - int(Round(iy * sa));
      innerFront[k] = ProjectPoint(x2, y2, Z0);
      innerBack[k] = ProjectPoint(x2, y2, Z1);
    } else {
      innerFront[k] = ProjectPoint(XCenter, YCenter, Z0);
      innerBack[k] = ProjectPoint(XCenter, YCenter, Z1);
    }
  }
  std::vector<TPoint> poly;
  poly.reserve(2 * n + 2);
  // The curved side between two arcs, one band polygon per run of segments that face
  // the viewer (one polygon keeps the outline off the joints between segments).
  auto curvedSide = [&](const std::vector<TPoint>& A, const std::vector<TPoint>& B, bool Outer) {
    auto faces = [&](int k) {
      const TPoint q[4] = {A[k], B[k], B[k + 1], A[k + 1]};
      const Int64 area = FaceArea(q, 4);
      return Outer ? area < 0 : area > 0;
    };
    int k = 0;
    while (k < n - 1) {
      if (!faces(k)) {
        ++k;
        continue;
      }
      const int s = k;
      while (k < n - 1 && faces(k)) ++k;
      poly.clear();
      for (int i = s; i <= k; ++i) poly.push_back(A[i]);
      for (int i = k; i >= s; --i) poly.push_back(B[i]);
      face.Darken(DarkSides, 32);
      DrawPolygon(poly.data(), int(poly.size()) - 1);
    }
  };
  if (donut) curvedSide(innerFront, innerBack, false);
  if (DrawSides) {
    const TPoint endSide[4] = {innerFront[n - 1], front[n - 1], back[n - 1], innerBack[n - 1]};
    const TPoint startSide[4] = {innerFront[0], innerBack[0], back[0], front[0]};
    for (const auto* q : {&endSide, &startSide})
      if (FaceArea(*q, 4) < 0) {
        face.Darken(DarkSides, 32);
        DrawPolygon(*q, 3);
      }
  }
  face.Restore();
  // The cover nearer to the viewer: the front one unless the view looks at the back.
  auto cover = [&](const std::vector<TPoint>& Outer, const std::vector<TPoint>& Inner) {
    poly.clear();
    poly.push_back(Inner[0]);
    for (int k = 0; k < n; ++k) poly.push_back(Outer[k]);
    if (donut)
      for (int k = n - 1; k >= 0; --k) poly.push_back(Inner[k]);
  };
  cover(back, innerBack);
  if (FaceArea(poly.data(), int(poly.size())) <= 0) cover(front, innerFront);
  DrawPolygon(poly.data(), int(poly.size()) - 1);
  curvedSide(front, back, true);
  face.Restore();
}

void TJovCanvas3D::DrawArrowAtZ(bool Filled, const TPoint& FromPoint, const TPoint& ToPoint, int HeadWidth,
                                int HeadHeight, int Z) {
  const double dx = ToPoint.X - FromPoint.X, dy = FromPoint.Y - ToPoint.Y;
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L == 0) return;
  const int headLen = std::min<Int64>(HeadHeight, Round(L));
  const double s = dy / L, c = dx / L;
  auto along = [&](const TPoint& p) { return p.X * c - p.Y * s; };
  auto across = [&](const TPoint& p) { return p.X * s + p.Y * c; };
  auto toScreen = [&](double a, double b) {
    return ProjectPoint(int(Round(a * c + b * s)), int(Round(-a * s + b * c)), Z);
  };
  const double aTo = along(ToPoint), bTo = across(ToPoint), aFrom = along(FromPoint);
  const double headBase = aTo - headLen;
  const double hw2 = HeadWidth / 2.0;
  const TPoint to = ProjectPoint(ToPoint.X, ToPoint.Y, Z);
  const TPoint cornerPlus = toScreen(headBase, bTo + hw2), cornerMinus = toScreen(headBase, bTo - hw2);
  if (!Filled) {
    const TPoint from = ProjectPoint(FromPoint.X, FromPoint.Y, Z);
    MovePenTo(from.X, from.Y);
    DrawLineTo(to.X, to.Y);
    DrawLineTo(cornerPlus.X, cornerPlus.Y);
    MovePenTo(to.X, to.Y);
    DrawLineTo(cornerMinus.X, cornerMinus.Y);
    return;
  }
  const double hw4 = HeadWidth / 4.0;
  const TPoint p[7] = {toScreen(aFrom, bTo + hw4),
                       toScreen(aFrom, bTo - hw4),
                       toScreen(headBase, bTo - hw4),
                       cornerMinus,
                       to,
                       cornerPlus,
                       toScreen(headBase, bTo + hw4)};
  DrawPolygon(p, 6);
}
