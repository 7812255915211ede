// The drawing primitives of the OpenGL canvas: flat shapes, lines, gradients, planes,
// boxes, cylinders and cones, spheres, pyramids, pie slices, arrows and whole grid
// surfaces, in the chart's pixel coordinates. A fill is drawn before its outline unless a
// primitive needs the other order; fills sit behind outlines through the polygon offset.
#include <cmath>

#include "JovGLCanvas.h"
#include "OpenGL2.h"

namespace gl = OpenGL2;

// Does nothing outside a frame: without a current context the OpenGL calls have nowhere to go. The
// fill is the plain brush colour, with no brush texture, and DrawRectangle relies on it for its
// inside.
void TGLCanvas::FillRectangle(const TRect& R) {
  if (!FDrawing) return;
  SetColor(Brush()->Color());
  gl::glBegin(GL_QUADS);
  Normal3D(0, 0, -1);
  Vertex2D(R.Left, R.Top);
  Vertex2D(R.Left, R.Bottom);
  Vertex2D(R.Right, R.Bottom);
  Vertex2D(R.Right, R.Top);
  gl::glEnd();
}

void TGLCanvas::DrawRectangle(int X0, int Y0, int X1, int Y1) {
  if (!FDrawing) return;
  if (Filled()) FillRectangle(TRect(X0, Y0, X1, Y1));
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    Vertex2D(X0, Y0);
    Vertex2D(X1, Y0);
    Vertex2D(X1, Y1);
    Vertex2D(X0, Y1);
    gl::glEnd();
  }
}

// The pen moves to the end point even when no frame is being drawn, so a chain of DrawLineTo calls
// keeps its place. FPenZ is left alone here, whereas DrawLineTo3D moves it too.
void TGLCanvas::DrawLineTo(int X, int Y) {
  if (FDrawing) {
    ApplyPen();
    gl::glBegin(GL_LINES);
    Vertex2D(FPenX, FPenY);
    Vertex2D(X, Y);
    gl::glEnd();
  }
  FPenX = X;
  FPenY = Y;
}

void TGLCanvas::DrawLineTo3D(int X, int Y, int Z) {
  if (FDrawing) {
    ApplyPen();
    gl::glBegin(GL_LINES);
    Vertex3D(FPenX, FPenY, FPenZ);
    Vertex3D(X, Y, Z);
    gl::glEnd();
  }
  FPenX = X;
  FPenY = Y;
  FPenZ = Z;
}

void TGLCanvas::DrawPolyline(const TPoint* Points, int HighIndex) { DrawPolylineAtZ(Points, HighIndex, 0); }

// HighIndex is the index of the last point, not the count: 3 means four points. A negative index
// or null array returns early, since Points[0] is read below even outside a frame. The strip is
// left open, unlike the loop in DrawPolygonAtZ.
void TGLCanvas::DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) {
  if (HighIndex < 0 || !Points) return;
  if (FDrawing) {
    ApplyPen();
    gl::glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= HighIndex; ++i) Vertex3D(Points[i].X, Points[i].Y, Z);
    gl::glEnd();
  }
  FPenX = Points[0].X;
  FPenY = Points[0].Y;
}

// The points must go round a convex outline, because OpenGL guarantees a right fill of GL_POLYGON
// for convex shapes alone. The pen position is not touched, so callers such as DrawArrowAtZ can
// mix polygons and lines.
void TGLCanvas::DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) {
  if (!FDrawing || HighIndex < 0 || !Points) return;
  if (Filled()) {
    SetColor(Brush()->Color());
    // The texture is set up before glBegin and taken down after glEnd because OpenGL does not
    // allow a texture to be bound between the two.
    BeginBrushTexture();
    gl::glBegin(GL_POLYGON);
    Normal3D(0, 0, -1);
    for (int i = 0; i <= HighIndex; ++i) Vertex3D(Points[i].X, Points[i].Y, Z);
    gl::glEnd();
    EndBrushTexture();
  }
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    for (int i = 0; i <= HighIndex; ++i) Vertex3D(Points[i].X, Points[i].Y, Z);
    gl::glEnd();
  }
}

void TGLCanvas::DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  if (!FDrawing) return;
  // Integer halves, so an odd width loses a pixel: X0 = 0 and X1 = 5 give centre 2 and radius 2,
  // which spans 0 to 4.
  const int cx = (X0 + X1) / 2, cy = (Y0 + Y1) / 2, rx = (X1 - X0) / 2, ry = (Y1 - Y0) / 2;
  // Twenty steps of 18 degrees make a full turn, starting at the top and going clockwise on
  // screen. For X0 = 0 and X1 = 100, k = 0 lies at X = 50 on the top edge and k = 5 at X = 100,
  // halfway down.
  auto Point = [&](int k) {
    const double a = k * M_PI / 10;
    Vertex3D(cx + std::trunc(std::sin(a) * rx), cy - std::trunc(std::cos(a) * ry), Z);
  };
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    for (int k = 0; k <= 18; ++k) Point(k);
    gl::glEnd();
  }
  if (Filled()) {
    gl::glBegin(GL_TRIANGLE_FAN);
    SetColor(Brush()->Color());
    Normal3D(0, 0, -1);
    Vertex3D(cx, cy, Z);
    // A fan does not close itself, so step 20 repeats the point of step 0. Stopping at 19 would
    // leave a wedge open at the top.
    for (int k = 0; k <= 20; ++k) Point(k);
    gl::glEnd();
  }
}

// OpenGL blends the four corner colours across one quad, so a direction is just a choice of which
// corners get which colour. The balance argument is ignored. The quad lies at FMaxDepth, the far
// end of the chart, so that the rest of the chart is drawn in front of it.
void TGLCanvas::FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                             int) {
  if (!FDrawing) return;
  // Corner colours in the order (Right, Bottom), (Right, Top), (Left, Top), (Left, Bottom).
  TColor C[4];
  switch (Direction) {
    // For this direction the two bottom corners (0 and 3) take EndColor and the two top ones (1
    // and 2) StartColor, so the colour changes down the rectangle and not across it.
    case gdTopBottom: C[0] = EndColor, C[1] = StartColor, C[2] = StartColor, C[3] = EndColor; break;
    case gdBottomTop: C[0] = StartColor, C[1] = EndColor, C[2] = EndColor, C[3] = StartColor; break;
    case gdLeftRight: C[0] = EndColor, C[1] = EndColor, C[2] = StartColor, C[3] = StartColor; break;
    case gdRightLeft: C[0] = StartColor, C[1] = StartColor, C[2] = EndColor, C[3] = EndColor; break;
    // Other directions leave before glBegin, so C is never read unset and no primitive is left
    // open.
    default: return;
  }
  const int X[4] = {R.Right, R.Right, R.Left, R.Left}, Y[4] = {R.Bottom, R.Top, R.Top, R.Bottom};
  gl::glBegin(GL_QUADS);
  Normal3D(0, 0, -1);
  for (int i = 0; i < 4; ++i) {
    SetColor(C[i]);
    Vertex3D(X[i], Y[i], FMaxDepth);
  }
  gl::glEnd();
}

void TGLCanvas::SetPixelColor(int X, int Y, TColor Color) { SetPixelColor3D(X, Y, 0, Color); }

// The pen's style decides whether the point shows, but its colour comes from the argument, not
// from the pen.
void TGLCanvas::SetPixelColor3D(int X, int Y, int Z, TColor Color) {
  if (!FDrawing || Pen()->Style() == psClear) return;
  gl::glBegin(GL_POINTS);
  SetColor(Color);
  Vertex3D(X, Y, Z);
  gl::glEnd();
}

void TGLCanvas::DrawRectangleAtZ(const TRect& R, int Z) {
  if (!FDrawing) return;
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    Vertex3D(R.Left, R.Top, Z);
    Vertex3D(R.Right, R.Top, Z);
    Vertex3D(R.Right, R.Bottom, Z);
    Vertex3D(R.Left, R.Bottom, Z);
    gl::glEnd();
  }
  if (Filled()) {
    SetColor(Brush()->Color());
    BeginBrushTexture();
    gl::glBegin(GL_QUADS);
    Normal3D(0, 0, -1);
    // A texture coordinate is current state that the next vertex picks up, so each glTexCoord2f
    // has to stand before its Vertex3D.
    gl::glTexCoord2f(0, 1);
    Vertex3D(R.Left, R.Top, Z);
    gl::glTexCoord2f(1, 1);
    Vertex3D(R.Left, R.Bottom, Z);
    gl::glTexCoord2f(1, 0);
    Vertex3D(R.Right, R.Bottom, Z);
    gl::glTexCoord2f(0, 0);
    Vertex3D(R.Right, R.Top, Z);
    gl::glEnd();
    EndBrushTexture();
  }
}

// The corners must follow one another round the quad. Given crosswise they would make a bow tie,
// which OpenGL does not fill reliably. The fill uses the brush colour without its texture.
void TGLCanvas::DrawQuadAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, int Z) {
  if (!FDrawing) return;
  const TPoint* P[4] = {&P1, &P2, &P3, &P4};
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    for (const TPoint* Q : P) Vertex3D(Q->X, Q->Y, Z);
    gl::glEnd();
  }
  if (Filled()) {
    gl::glBegin(GL_QUADS);
    SetColor(Brush()->Color());
    Normal3D(0, 0, -1);
    for (const TPoint* Q : P) Vertex3D(Q->X, Q->Y, Z);
    gl::glEnd();
  }
}

// The colour is set before each vertex, so OpenGL blends the three across the face. The brush
// decides whether the face is filled, but its own colour is not used.
void TGLCanvas::DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) {
  if (!FDrawing) return;
  if (Filled()) {
    gl::glBegin(GL_POLYGON);
    Normal3D(0, 0, -1);
    for (int i = 0; i < 3; ++i) {
      SetColor(Colors[i]);
      Vertex3D(P[i].X, P[i].Y, P[i].Z);
    }
    gl::glEnd();
  }
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    for (const TPoint3D& Q : P) Vertex3D(Q.X, Q.Y, Q.Z);
    gl::glEnd();
  }
}

// ---- Planes ----

void TGLCanvas::DrawPlaneAtY(int Left, int Y, int Right, int Z0, int Z1) {
  if (!FDrawing) return;
  if (Filled()) {
    SetColor(Brush()->Color());
    BeginBrushTexture();
    gl::glBegin(GL_QUADS);
    Normal3D(0, 1, 0);
    Vertex3D(Left, Y, Z1);
    Vertex3D(Right, Y, Z1);
    Vertex3D(Right, Y, Z0);
    Vertex3D(Left, Y, Z0);
    gl::glEnd();
    EndBrushTexture();
  }
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    Vertex3D(Left, Y, Z0);
    Vertex3D(Right, Y, Z0);
    Vertex3D(Right, Y, Z1);
    Vertex3D(Left, Y, Z1);
    gl::glEnd();
  }
}

void TGLCanvas::DrawPlaneAtX(int X, int Top, int Bottom, int Z0, int Z1) {
  if (!FDrawing) return;
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    Vertex3D(X, Top, Z0);
    Vertex3D(X, Bottom, Z0);
    Vertex3D(X, Bottom, Z1);
    Vertex3D(X, Top, Z1);
    gl::glEnd();
  }
  if (Filled()) {
    SetColor(Brush()->Color());
    BeginBrushTexture();
    gl::glBegin(GL_QUADS);
    Normal3D(1, 0, 0);
    gl::glTexCoord2f(0, 1);
    Vertex3D(X, Top, Z0);
    gl::glTexCoord2f(1, 1);
    Vertex3D(X, Bottom, Z0);
    gl::glTexCoord2f(1, 0);
    Vertex3D(X, Bottom, Z1);
    gl::glTexCoord2f(0, 0);
    Vertex3D(X, Top, Z1);
    gl::glEnd();
    EndBrushTexture();
  }
}

// Stretches the segment P1 to P2 from depth Z0 to Z1. DrawPie3D uses it for the flat cut sides of
// a slice, with points relative to the slice's centre.
void TGLCanvas::DrawPlane3D(const TPoint& P1, const TPoint& P2, int Z0, int Z1) {
  if (!FDrawing) return;
  auto Vertices = [&] {
    Vertex3D(P1.X, P1.Y, Z0);
    Vertex3D(P2.X, P2.Y, Z0);
    Vertex3D(P2.X, P2.Y, Z1);
    Vertex3D(P1.X, P1.Y, Z1);
  };
  if (Filled()) {
    gl::glBegin(GL_QUADS);
    Normal3D(0, 1, 0);
    SetColor(Brush()->Color());
    Vertices();
    gl::glEnd();
  }
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    Vertices();
    gl::glEnd();
  }
}

// The first two points lie at Z0 and the last two at Z1, so the quad can slope in depth. The
// points must go round it in order.
void TGLCanvas::DrawQuadTwoDepths(const TPoint (&P)[4], int Z0, int Z1) {
  if (!FDrawing) return;
  auto Vertices = [&] {
    Vertex3D(P[0].X, P[0].Y, Z0);
    Vertex3D(P[1].X, P[1].Y, Z0);
    Vertex3D(P[2].X, P[2].Y, Z1);
    Vertex3D(P[3].X, P[3].Y, Z1);
  };
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    Vertices();
    gl::glEnd();
  }
  if (Filled()) {
    // Two edges that leave P[2]: u runs to P[3] at the same depth, hence uz = 0, and v runs to
    // P[0] at the other depth. Their cross product gives the normal. For (0,0), (10,0), (10,0),
    // (0,0) with Z0 = 0 and Z1 = 5, u = (-10,0,0) and v = (-10,0,-5), which gives (0,50,0). Its
    // length is not 1 but grows with the quad.
    const double ux = P[3].X - P[2].X, uy = P[3].Y - P[2].Y, uz = 0;
    const double vx = P[0].X - P[2].X, vy = P[0].Y - P[2].Y, vz = Z0 - Z1;
    gl::glBegin(GL_QUADS);
    gl::glNormal3f(GLfloat(vy * uz - vz * uy), GLfloat(vz * ux - vx * uz), GLfloat(-(vx * uy - vy * ux)));
    SetColor(Brush()->Color());
    Vertices();
    gl::glEnd();
  }
}

// ---- Solids ----

void TGLCanvas::DrawCube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool) {
  if (!FDrawing) return;
  // Culling is on while the solid is drawn and off again at the end, because flat shapes such as
  // the planes must stay visible from both sides.
  gl::glEnable(GL_CULL_FACE);
  // The face table is wound outwards for ordered bounds. With one pair reversed the winding would
  // flip, and culling would drop the outer faces and show the inner ones.
  if (Left > Right) std::swap(Left, Right);
  if (Top > Bottom) std::swap(Top, Bottom);
  if (Z0 > Z1) std::swap(Z0, Z1);
  const int L = Left, R = Right, T = Top, B = Bottom;
  struct TCorner {
    int X, Y, Z;
    GLfloat S, U;
  };
  struct TFace {
    double NX, NY, NZ;
    TCorner C[4];
  };
  // The order is front, left, back, right, top, bottom; the outline loop below picks faces by
  // these indexes. Each row holds the normal, then corners as X, Y, Z and texture coordinates. A
  // changed corner order must still run counter-clockwise seen from outside.
  const TFace Faces[6] = {
      {0, 0, -1, {{L, B, Z0, 1, 0}, {R, B, Z0, 1, 1}, {R, T, Z0, 0, 1}, {L, T, Z0, 0, 0}}},
      {-1, 0, 0, {{L, T, Z1, 0, 0}, {L, B, Z1, 0, 1}, {L, B, Z0, 1, 1}, {L, T, Z0, 1, 0}}},
      {0, 0, 1, {{R, T, Z1, 0, 0}, {R, B, Z1, 0, 1}, {L, B, Z1, 1, 1}, {L, T, Z1, 1, 0}}},
      {1, 0, 0, {{R, B, Z0, 0, 0}, {R, B, Z1, 0, 1}, {R, T, Z1, 1, 1}, {R, T, Z0, 1, 0}}},
      {0, 1, 0, {{L, T, Z1, 0, 0}, {L, T, Z0, 0, 1}, {R, T, Z0, 1, 1}, {R, T, Z1, 1, 0}}},
      {0, -1, 0, {{R, B, Z0, 0, 0}, {L, B, Z0, 0, 1}, {L, B, Z1, 1, 1}, {R, B, Z1, 1, 0}}},
  };
  if (Filled()) {
    SetColor(Brush()->Color());
    BeginBrushTexture();
    gl::glBegin(GL_QUADS);
    for (const TFace& F : Faces) {
      Normal3D(F.NX, F.NY, F.NZ);
      for (const TCorner& C : F.C) {
        gl::glTexCoord2f(C.S, C.U);
        Vertex3D(C.X, C.Y, C.Z);
      }
    }
    gl::glEnd();
    EndBrushTexture();
  }
  if (Outlined()) {
    ApplyPen();
    // Front, back, right, left and top.
    for (int f : {0, 2, 3, 1, 4}) {
      // The bottom face needs no loop of its own, since the front, back, left and right loops
      // already hold its four edges. Culling affects polygons, not lines, so these loops are drawn
      // whichever way their face looks.
      gl::glBegin(GL_LINE_LOOP);
      for (const TCorner& C : Faces[f].C) Vertex3D(C.X, C.Y, C.Z);
      gl::glEnd();
    }
  }
  gl::glDisable(GL_CULL_FACE);
}

void TGLCanvas::DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool,
                         int ConePercent) {
  DrawRoundSolid(Vertical, Left, Top, Right, Bottom, Z0, Z1, ConePercent);
}

// Draws cylinders and cones with GLU, which builds them along its own Z axis from the origin. The
// matrix is therefore moved to the top or left end and turned so that Z runs down or to the right.
// Percent is the narrow radius as a share of the wide one: 0 gives a point and 100 a cylinder.
void TGLCanvas::DrawRoundSolid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                               int Percent) {
  if (!FDrawing || !FQuadric) return;
  gl::glPushMatrix();
  const int zr = std::abs(Z1 - Z0) / 2;
  // A vertical cone whose Top lies below its Bottom points down: its narrow end below.
  const bool pointsDown = Vertical && Top > Bottom;
  if (Left > Right) std::swap(Left, Right);
  if (Top > Bottom) std::swap(Top, Bottom);
  if (Z0 > Z1) std::swap(Z0, Z1);
  int Radius, Length;
  if (Vertical) {
    // The smaller of half the width and half the depth, so the round section stays a circle that
    // fits the box.
    Radius = std::min((Right - Left) / 2, zr);
    gl::glTranslatef(GLfloat((Left + Right) / 2), GLfloat(-Top), GLfloat((-Z0 - Z1) / 2));
    // A quarter turn about X sends the GLU Z axis straight down the screen, so Length is measured
    // from Top to Bottom.
    gl::glRotatef(90, 1, 0, 0);
    Length = Bottom - Top;
  } else {
    Radius = std::min((Bottom - Top) / 2, zr);
    gl::glTranslatef(GLfloat(Left), GLfloat((-Top - Bottom) / 2), GLfloat((-Z0 - Z1) / 2));
    gl::glRotatef(90, 0, 1, 0);
    Length = Right - Left;
  }
  // Rounded to whole pixels: a radius of 25 at 50 per cent gives 12.5, which becomes 13.
  const double Narrow = Percent == 100 ? Radius : std::lround(Percent * 0.01 * Radius);
  // The radius at the start of the solid (its top, or its left) and at its end.
  const double Near = pointsDown ? Radius : Narrow;
  const double Far = pointsDown ? Narrow : Radius;
  // Small solids get fewer sides: radius 1 gives 6, radius 2 gives 12, and from 3 on it is 18. A
  // radius of 0 gives 0 slices, which GLU rejects, so nothing is drawn.
  const int Slices = std::min(18, Radius * 6);
  if (Filled()) {
    gl::glEnable(GL_CULL_FACE);
    SetColor(Brush()->Color());
    BeginBrushTexture();
    gl::gluCylinder(FQuadric, Near, Far, Length, Slices, 6);
    EndBrushTexture();
    // At 100 per cent both ends have the same radius, so Near serves for both lids. They are drawn
    // after EndBrushTexture and show the plain brush colour.
    if (Percent == 100) {
      // A GLU disk looks along positive Z, which is into the solid at this end. GLU_INSIDE turns
      // it outwards. The orientation is then put back, because FQuadric is shared with the other
      // solids and keeps its settings between calls.
      gl::gluQuadricOrientation(FQuadric, GLU_INSIDE);
      gl::gluDisk(FQuadric, 0, Near, Slices, 6);
      gl::gluQuadricOrientation(FQuadric, GLU_OUTSIDE);
      gl::glPushMatrix();
      gl::glTranslated(0, 0, Length);
      gl::gluDisk(FQuadric, 0, Near, Slices, 6);
      gl::glPopMatrix();
    }
    gl::glDisable(GL_CULL_FACE);
  }
  if (Outlined()) {
    ApplyPen();
    gl::gluQuadricDrawStyle(FQuadric, GLU_LINE);
    // The wire is half a pixel wider and longer than the fill, which keeps it clear of the
    // surface.
    gl::gluCylinder(FQuadric, Near + 0.5, Far + 0.5, Length + 0.5, Slices, 6);
    // Back to filled drawing: the next cylinder or sphere uses the same FQuadric and expects it.
    gl::gluQuadricDrawStyle(FQuadric, GLU_FILL);
  }
  gl::glPopMatrix();
}

void TGLCanvas::DrawSphere(int X, int Y, int Z, double Radius) {
  if (!FDrawing || !FQuadric) return;
  gl::glPushMatrix();
  // GLU centres a sphere on the origin, so the chart position goes into the matrix, with Y and Z
  // negated by hand because Vertex3D is not involved.
  gl::glTranslatef(GLfloat(X), GLfloat(-Y), GLfloat(-Z));
  if (Filled()) {
    SetColor(Brush()->Color());
    gl::glEnable(GL_CULL_FACE);
    BeginBrushTexture();
    gl::gluSphere(FQuadric, Radius, GLSphereSlices, GLSphereStacks);
    EndBrushTexture();
    gl::glDisable(GL_CULL_FACE);
  }
  if (Outlined()) {
    ApplyPen();
    gl::gluQuadricDrawStyle(FQuadric, GLU_LINE);
    gl::gluSphere(FQuadric, Radius, GLSphereSlices, GLSphereStacks);
    gl::gluQuadricDrawStyle(FQuadric, GLU_FILL);
  }
  gl::glPopMatrix();
}

// Works in a local frame: the base is a W by D rectangle at height 0 with one corner at the
// origin, and the apex stands at H over the base's middle. Lying pyramids use the same vertices
// after a quarter turn about Z.
void TGLCanvas::DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool) {
  if (!FDrawing) return;
  gl::glPushMatrix();
  gl::glEnable(GL_CULL_FACE);
  // The sides of the base and the depth are sorted, so W and D are never negative. The two ends of
  // the height keep the caller's order, so H carries a sign.
  if (Vertical) {
    if (Left > Right) std::swap(Left, Right);
    if (Bottom < Top) gl::glDisable(GL_CULL_FACE);
  } else {
    if (Top > Bottom) std::swap(Top, Bottom);
    if (Right < Left) gl::glDisable(GL_CULL_FACE);
  }
  if (Z0 > Z1) std::swap(Z0, Z1);
  gl::glTranslatef(GLfloat(Left), GLfloat(-Bottom), GLfloat(-Z0));
  int W, H;
  if (Vertical) {
    W = Right - Left;
    H = Top - Bottom;
  } else {
    gl::glRotatef(90, 0, 0, 1);
    W = Bottom - Top;
    H = Right - Left;
  }
  const int D = Z1 - Z0, mx = W / 2, mz = D / 2;
  // In the pyramid's own frame Y is up: vertices go as they are.
  auto V = [](double X, double Y, double Z) { gl::glVertex3f(GLfloat(X), GLfloat(Y), GLfloat(-Z)); };
  if (Filled()) {
    SetColor(Brush()->Color());
    BeginBrushTexture();
    // The apex comes first and the base corners follow. The first corner is repeated at the end to
    // close the fourth side. Each vertex has its own normal, so lighting varies across a side.
    gl::glBegin(GL_TRIANGLE_FAN);
    Normal3D(mx, -H, mz);
    V(mx, H, mz);
    Normal3D(0, 0, -1);
    V(0, 0, 0);
    Normal3D(1, 0, -1);
    V(W, 0, 0);
    Normal3D(1, 0, 1);
    V(W, 0, D);
    Normal3D(0, 0, 1);
    V(0, 0, D);
    Normal3D(0, 0, -1);
    V(0, 0, 0);
    gl::glEnd();
    // This works in the local frame because the base lies at height 0, where the sign of Y does
    // not matter. With a visible pen it also draws the base's outline.
    DrawPlaneAtY(0, 0, W, 0, D);
    EndBrushTexture();
  }
  gl::glDisable(GL_CULL_FACE);
  if (Outlined()) {
    ApplyPen();
    gl::glBegin(GL_LINE_LOOP);
    V(0, 0, 0);
    V(W, 0, 0);
    V(W, 0, D);
    V(0, 0, D);
    gl::glEnd();
    // Each strip climbs from one base corner to the apex and down to another, so two strips cover
    // the four sloping edges.
    gl::glBegin(GL_LINE_STRIP);
    V(0, 0, 0);
    V(mx, H, mz);
    V(0, 0, D);
    gl::glEnd();
    gl::glBegin(GL_LINE_STRIP);
    V(W, 0, 0);
    V(mx, H, mz);
    V(W, 0, D);
    gl::glEnd();
  }
  gl::glPopMatrix();
}

// Angles are in radians. Z0 and Z1 are not sorted here, unlike in DrawCube, and Z0 has to be the
// nearer one: reversed, the wall would be wound inwards and culled.
void TGLCanvas::DrawPie3D(int XC, int YC, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
                          double EndAngle, bool, bool DrawSides, int DonutPercent) {
  if (!FDrawing) return;
  // Angles as the GDI canvas takes them: counter-clockwise on screen from the right.
  if (EndAngle < StartAngle) std::swap(StartAngle, EndAngle);
  gl::glPushMatrix();
  // The centre goes into the matrix for X and Y alone; the depths are passed with each vertex.
  gl::glTranslatef(GLfloat(XC), GLfloat(-YC), 0);
  constexpr int Steps = 16;
  const double Step = (EndAngle - StartAngle) / Steps;
  // Seventeen points bound sixteen steps along the arc, and the wall and both covers share them,
  // so their edges meet exactly. With radius 100 and angles from 0 to half pi, point 0 is (100, 0)
  // and point 16 is (0, -100), straight up on screen.
  double PX[Steps + 1], PY[Steps + 1];
  for (int i = 0; i <= Steps; ++i) {
    const double a = StartAngle + i * Step;
    PX[i] = std::trunc(std::cos(a) * XRadius);
    PY[i] = -std::trunc(std::sin(a) * YRadius);
  }
  const double SX = DonutPercent < 1 ? XRadius : DonutPercent * XRadius * 0.01;
  const double SY = DonutPercent < 1 ? YRadius : DonutPercent * YRadius * 0.01;
  // The cut sides come before culling is switched on, so they show from either side, and before
  // glBegin, because DrawPlane3D opens its own primitives.
  if (DrawSides)
    for (double a : {StartAngle, EndAngle})
      DrawPlane3D(TPoint(0, 0), TPoint(int(std::lround(std::cos(a) * SX)), int(-std::lround(std::sin(a) * SY))), Z0,
                  Z1);
  gl::glEnable(GL_CULL_FACE);
  // Each arc point gives one vertex at Z0 and one at Z1, so 34 vertices make the 16 quads of the
  // curved wall.
  gl::glBegin(GL_QUAD_STRIP);
  SetColor(Brush()->Color());
  Normal3D(0, 1, 0);
  for (int i = 0; i <= Steps; ++i) {
    Vertex3D(PX[i], PY[i], Z0);
    Vertex3D(PX[i], PY[i], Z1);
  }
  gl::glEnd();
  // Both covers wound to face outwards: the front one in the order of the angles, the
  // back one the other way.
  for (const int Z : {Z0, Z1}) {
    const bool Front = Z == Z0;
    auto Points = [&] {
      Vertex3D(0, 0, Z);
      for (int k = 0; k <= Steps; ++k) {
        // For the back cover k = 0 takes point 16 and k = 16 takes point 0. In one fixed order,
        // one of the covers would be culled.
        const int i = Front ? k : Steps - k;
        Vertex3D(PX[i], PY[i], Z);
      }
    };
    if (Outlined()) {
      ApplyPen();
      gl::glBegin(GL_LINE_LOOP);
      Points();
      gl::glEnd();
    }
    if (Filled()) {
      gl::glBegin(GL_TRIANGLE_FAN);
      SetColor(Brush()->Color());
      Normal3D(0, 0, Front ? -1 : 1);
      Points();
      gl::glEnd();
    }
  }
  gl::glDisable(GL_CULL_FACE);
  gl::glPopMatrix();
}

// Builds the grid as one quad strip for each X from 2 to NumX, asking CellCallback for two points
// at each Z. The callback runs between glBegin and glEnd, so it must not start drawing of its own.
// It may be asked twice for the same cell, once for the fill and once for the outline, and should
// answer alike.
void TGLCanvas::DrawSurface3D(TJovCanvasSurfaceStyle Style, bool SameBrush, int NumX, int NumZ,
                              const TCanvasSurfaceCellEvent& CellCallback) {
  if (!FDrawing || !CellCallback) return;
  ApplyPen();
  // With one brush and a style that is not solid, the pen's colour from ApplyPen stays in force
  // for the surface.
  if (Style == tcsSolid || !SameBrush) SetColor(Brush()->Color());
  // A canvas-wide DrawStyle other than solid wins over the style asked for here.
  if (DrawStyle == tcsSolid) SetPolygonMode(Style);
  auto Pass = [&](bool Colours) {
    for (int X = 2; X <= NumX; ++X) {
      gl::glBegin(GL_QUAD_STRIP);
      Normal3D(0, 1, 0);
      for (int Z = NumZ; Z >= 1; --Z) {
        TPoint3D P0, P1;
        TColor C0 = clNone, C1 = clNone;
        if (CellCallback(X, Z, P0, P1, C0, C1)) {
          // clNone keeps the colour already in force, so a cell without a colour continues with
          // the one before it.
          if (Colours && !SameBrush && C0 != clNone) SetColor(C0);
          Vertex3D(P0.X, P0.Y, P0.Z);
          if (Colours && !SameBrush && C1 != clNone) SetColor(C1);
          Vertex3D(P1.X, P1.Y, P1.Z);
        } else {
          // A missing cell ends the strip, leaving a hole instead of a quad stretched across it.
          // With NumZ = 5 and Z = 3 missing, Z = 5 and 4 make one quad and Z = 2 and 1 another.
          gl::glEnd();
          gl::glBegin(GL_QUAD_STRIP);
          Normal3D(0, -1, 0);
        }
      }
      gl::glEnd();
    }
  };
  Pass(true);
  if (Outlined() && Style == tcsSolid) {
    // The same strips are drawn again as lines. Passing false keeps the cell colours from
    // replacing the pen's.
    gl::glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    SetColor(Pen()->Color());
    Pass(false);
  }
  // Puts the canvas-wide mode back, or later fills would come out as lines after an outlined
  // surface.
  SetPolygonMode(DrawStyle);
}

// The parameter Filled hides the method of that name here. There is no check for a running frame
// because the methods called below make it themselves.
void TGLCanvas::DrawArrowAtZ(bool Filled, const TPoint& From, const TPoint& To, int HeadWidth, int HeadHeight,
                             int Z) {
  const double L = Hypotenuse(To.X - From.X, From.Y - To.Y);
  // An arrow without length has no direction, and the divisions below would be by zero.
  if (L == 0) return;
  // The head is never longer than the arrow: with HeadHeight 20 and a length of 10, it starts at
  // the tail.
  const double h = std::min(double(HeadHeight), std::round(L));
  const double s = (From.Y - To.Y) / L, c = (To.X - From.X) / L;
  // Along and Across turn a point into axes that run with the arrow and across it, and Back turns
  // the result into chart pixels again. From (0,0) to (100,0) with a head 20 wide and 30 high,
  // HeadAlong is 70, A is (70,-10) and B is (70,10).
  auto Along = [&](const TPoint& P) { return P.X * c - P.Y * s; };
  auto Across = [&](const TPoint& P) { return s * P.X + c * P.Y; };
  auto Back = [&](double a, double x) {
    return TPoint(int(std::lround(a * c + x * s)), int(std::lround(-a * s + x * c)));
  };
  const double HeadAlong = Along(To) - h, ToAcross = Across(To);
  const TPoint A = Back(HeadAlong, ToAcross - HeadWidth / 2.0), B = Back(HeadAlong, ToAcross + HeadWidth / 2.0);
  if (Filled) {
    const double FromAlong = Along(From);
    // A quarter of HeadWidth on either side makes the shaft half as wide as the head; in that
    // example it spans Y from -5 to 5.
    const TPoint Shaft[4] = {Back(FromAlong, ToAcross + HeadWidth / 4.0), Back(FromAlong, ToAcross - HeadWidth / 4.0),
                             Back(HeadAlong, ToAcross - HeadWidth / 4.0), Back(HeadAlong, ToAcross + HeadWidth / 4.0)};
    DrawPolygonAtZ(Shaft, 3, Z);
    const TPoint Head[3] = {A, To, B};
    DrawPolygonAtZ(Head, 2, Z);
  } else {
    MovePenTo3D(From.X, From.Y, Z);
    DrawLineTo3D(To.X, To.Y, Z);
    // Continues from the tip, where the line before left the pen. The pen then has to go back to
    // the tip for the other barb.
    DrawLineTo3D(B.X, B.Y, Z);
    MovePenTo3D(To.X, To.Y, Z);
    DrawLineTo3D(A.X, A.Y, Z);
  }
}
