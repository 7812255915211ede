// The chart's walls: the wall classes and their holder, the room the walls take along
// each axis, and the drawing of the back, side and bottom walls behind the series,
// with their gradients, transparency and thickness.
#include <cstdlib>

#include "Chart.h"

// ---- TCustomChartWall ----

TCustomChartWall::TCustomChartWall(TCustomAxisPanel* Chart, QObject* parent)
    : TJovCustomShape(Chart, parent) {
  FColor = clDefault;
}

void TCustomChartWall::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCustomChartWall*>(Source)) {
    FDark3D = src->FDark3D;
    FSize = src->FSize;
  }
  TJovCustomShape::Assign(Source);
}

void TCustomChartWall::SetDark3D(bool Value) {
  if (FParent)
    FParent->UpdateBooleanField(FDark3D, Value);
  else
    FDark3D = Value;
}

void TCustomChartWall::SetSize(int Value) {
  if (FParent)
    FParent->UpdateIntegerField(FSize, Value);
  else
    FSize = Value;
}

void TCustomChartWall::SetDefaultColor(TColor Value) {
  FDefaultColor = Value;
  FColor = Value;
}

// The shading asked for by FDark3D is dropped when the brush is clear or holds an image.
bool TCustomChartWall::UseDark3D() const {
  return FDark3D && Brush()->Style() != bsClear && !Brush()->HasNonEmptyImage();
}

bool TCustomChartWall::HasGradient() const { return FGradient && FGradient->Visible(); }

TChartWall::TChartWall(TCustomAxisPanel* Chart, QObject* parent) : TCustomChartWall(Chart, parent) {}

TChartBackWall::TChartBackWall(TCustomAxisPanel* Chart, QObject* parent) : TCustomChartWall(Chart, parent) {}

TChartRightWall::TChartRightWall(TCustomAxisPanel* Chart, QObject* parent)
    : TCustomChartWall(Chart, parent) {}

// ---- TChartWalls ----

TChartWalls::TChartWalls(TCustomAxisPanel* Chart, QObject* parent)
    : TPersistent(parent),
      FChart(Chart),
      FBack(new TChartBackWall(Chart)),
      FLeft(new TChartWall(Chart)),
      FBottom(new TChartWall(Chart)),
      FRight(new TChartRightWall(Chart)) {
  FBack->SetDefaultColor(clSilver);
  // PrepareWallCanvas clears the brush for a transparent wall, so by default the back wall is an
  // outline without a fill.
  FBack->SetTransparent(true);
  FLeft->SetDefaultColor(TColor(0x0080FFFF));
  FBottom->SetDefaultColor(clWhite);
  FRight->SetDefaultColor(clSilver);
  FRight->SetVisible(false);
}

TChartWalls::~TChartWalls() {
  delete FBack;
  delete FBottom;
  delete FLeft;
  delete FRight;
}

void TChartWalls::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TChartWalls*>(Source)) {
    FBack->Assign(src->FBack);
    FBottom->Assign(src->FBottom);
    FLeft->Assign(src->FLeft);
    FRight->Assign(src->FRight);
    return;
  }
  TPersistent::Assign(Source);
}

// The flag lives in the chart as View3DWalls; without a chart this is true and SetVisible does
// nothing.
bool TChartWalls::Visible() const { return FChart ? FChart->View3DWalls() : true; }

void TChartWalls::SetVisible(bool Value) {
  if (FChart) FChart->SetView3DWalls(Value);
}

// ---- Chart members ----

void TCustomChart::SetWalls(TChartWalls* Value) { FWalls->Assign(Value); }
TChartBackWall* TCustomChart::BackWall() const { return FWalls ? FWalls->Back() : nullptr; }
void TCustomChart::SetBackWall(TChartBackWall* Value) { FWalls->Back()->Assign(Value); }
TChartWall* TCustomChart::LeftWall() const { return FWalls ? FWalls->Left() : nullptr; }
void TCustomChart::SetLeftWall(TChartWall* Value) { FWalls->Left()->Assign(Value); }
TChartWall* TCustomChart::BottomWall() const { return FWalls ? FWalls->Bottom() : nullptr; }
void TCustomChart::SetBottomWall(TChartWall* Value) { FWalls->Bottom()->Assign(Value); }
TChartRightWall* TCustomChart::RightWall() const { return FWalls ? FWalls->Right() : nullptr; }
void TCustomChart::SetRightWall(TChartRightWall* Value) { FWalls->Right()->Assign(Value); }
TChartPen* TCustomChart::Frame() const { return BackWall() ? BackWall()->Pen() : nullptr; }

void TCustomChart::SetFrame(TChartPen* Value) {
  if (BackWall()) BackWall()->SetPen(Value);
}

// Gives the thickness of the wall that belongs to an axis. It is 0 in 2D, with the 3D walls
// switched off or with that wall hidden, so callers can add it without testing. An axis other than
// left, bottom or right gets the back wall's size.
int TCustomChart::AxisWallSize(TChartAxis* Axis) {
  if (!FWalls || !View3D() || !View3DWalls()) return 0;
  TCustomChartWall* wall = FWalls->Back();
  if (Axis == LeftAxis())
    wall = FWalls->Left();
  else if (Axis == BottomAxis())
    wall = FWalls->Bottom();
  else if (Axis == RightAxis())
    wall = FWalls->Right();
  return wall->Visible() ? wall->Size() : 0;
}

// False needs at least one active series and none that uses axes, as with a pie. A chart with no
// active series counts as using them, so an empty chart still shows its walls.
bool TCustomChart::ActiveSeriesUseAxes() const {
  bool anyActive = false;
  for (int i = 0; i < SeriesCount(); ++i) {
    TChartSeries* s = Series(i);
    if (!s->Active()) continue;
    if (s->UsesAxes()) return true;
    anyActive = true;
  }
  return !anyActive;
}

// Projects three corners of the side plane at X, front top, front bottom and back bottom, and
// reads from their turning direction which face the viewer sees. The extent includes the thickness
// of the bottom and back walls. A plane seen exactly edge on has no turn and counts as not culled.
bool WallSideCulled(TCustomChart* Chart, int X) {
  TCanvas3D* c = Chart->Canvas();
  const TRect& r = Chart->ChartRect();
  const int b = r.Bottom + Chart->AxisWallSize(Chart->BottomAxis());
  const int back = Chart->BackWall() ? Chart->BackWall()->Size() : 0;
  const TPoint p[3] = {c->ProjectPoint(X, r.Top, 0), c->ProjectPoint(X, b, 0),
                       c->ProjectPoint(X, b, back + Chart->ProjectionDepth())};
  return IsBackFacing(p);
}

bool IsRightWallInFront(TCustomChart* Chart) { return !WallSideCulled(Chart, Chart->ChartRect().Right); }

// The opposite of the right wall's test: both planes use the same corner order, but their outer
// faces point in opposite directions. Edge on, the right wall counts as in front and the left one
// does not.
bool IsLeftWallInFront(TCustomChart* Chart) { return WallSideCulled(Chart, Chart->ChartRect().Left); }

// Has to run before the gradient is painted: it sets the brush to the wall's own fill, which would
// undo the clear brush that the gradient step leaves behind.
void TCustomChart::PrepareWallCanvas(TCustomChartWall* Wall) {
  Canvas()->SelectPen(Wall->Pen());
  if (Wall->Transparent())
    Canvas()->Brush()->SetStyle(bsClear);
  else
    SetCanvasBrush(Wall->Color(), Wall->Brush(), Wall->Brush()->Color());
}

namespace {

// Blend over the projected quad and its gradient fill; the brush is cleared after a
// gradient so that the wall's own fill does not cover it.
TJovBlend* BeginWallQuad(TCanvas3D* C, TCustomChartWall* Wall, const TPoint (&P)[4]) {
  TJovBlend* blend = nullptr;
  // The blend starts before the gradient so that it takes in the gradient too, and it stays open
  // while the caller draws the wall. The caller ends it. A transparency of 0 starts none and
  // leaves the result null.
  if (Wall->Transparency() > 0) blend = C->BeginBlending(PolygonBounds(P, 4), Wall->Transparency());
  if (Wall->HasGradient()) {
    Wall->Gradient()->PaintPolygon(C, P);
    C->Brush()->SetStyle(bsClear);
  }
  return blend;
}

}  // namespace

// A transparent wall has no fill to blend or shade, so it gets null. The corners run round the
// quad in turn; another order could make the polygon cross itself.
TJovBlend* TCustomChart::BeginSideWall(TCustomChartWall* Wall, int X, int Bottom) {
  if (Wall->Transparent()) return nullptr;
  TCanvas3D* c = Canvas();
  const int top = ChartRect().Top, depth = ProjectionDepth();
  const TPoint p[4] = {c->ProjectPoint(X, top, 0), c->ProjectPoint(X, top, depth),
                       c->ProjectPoint(X, Bottom, depth), c->ProjectPoint(X, Bottom, 0)};
  return BeginWallQuad(c, Wall, p);
}

void TCustomChart::DrawRightWall() {
  TChartRightWall* wall = RightWall();
  // DrawChartWalls calls this outside its own 3D test, so the test here is what keeps the right
  // wall out of a 2D chart.
  if (!wall || !wall->Visible() || !ActiveSeriesUseAxes() || !View3D() || !View3DWalls()) return;
  const TRect& r = ChartRect();
  const int b = r.Bottom + AxisWallSize(BottomAxis());
  PrepareWallCanvas(wall);
  TJovBlend* blend = BeginSideWall(wall, r.Right, b);
  // Without a thickness the wall is a flat plane. With one, the cube grows outwards from the right
  // edge and back past the depth by the back wall's size, so the plot area is not narrowed and the
  // corner between the two walls is filled.
  if (wall->Size() <= 0)
    Canvas()->DrawPlaneAtX(r.Right, r.Top, b, 0, ProjectionDepth() + 1);
  else
    Canvas()->DrawCube(r.Right, r.Right + wall->Size(), r.Top, b, 0, ProjectionDepth() + BackWall()->Size(),
                       wall->UseDark3D());
  Canvas()->EndBlending(blend);
}

void TCustomChart::DrawLeftWall() {
  TChartWall* wall = LeftWall();
  // Visible is not tested here; DrawChartWalls does that before the call.
  if (!wall || !View3D() || !View3DWalls()) return;
  const TRect& r = ChartRect();
  const int b = r.Bottom + AxisWallSize(BottomAxis());
  PrepareWallCanvas(wall);
  TJovBlend* blend = BeginSideWall(wall, r.Left, b);
  if (wall->Size() <= 0)
    Canvas()->DrawPlaneAtX(r.Left, r.Top, b, 0, ProjectionDepth());
  else
    Canvas()->DrawCube(r.Left - wall->Size(), r.Left, r.Top, b, 0, ProjectionDepth(), wall->UseDark3D());
  Canvas()->EndBlending(blend);
}

void TCustomChart::DrawBottomWall() {
  TChartWall* wall = BottomWall();
  if (!wall) return;
  TCanvas3D* c = Canvas();
  const TRect& r = ChartRect();
  const int depth = ProjectionDepth();
  PrepareWallCanvas(wall);
  const int y = r.Bottom + (c->IsTrue3D() ? 1 : 0);
  TJovBlend* blend = nullptr;
  if (!wall->Transparent()) {
    const TPoint p[4] = {c->ProjectPoint(r.Left, y, 0), c->ProjectPoint(r.Left, y, depth),
                         c->ProjectPoint(r.Right, y, depth), c->ProjectPoint(r.Right, y, 0)};
    blend = BeginWallQuad(c, wall, p);
  }
  if (wall->Size() < 1)
    c->DrawPlaneAtY(r.Left, y, r.Right, 0, depth);
  else
    c->DrawCube(r.Left, r.Right, y, y + wall->Size(), 0, depth, wall->UseDark3D());
  c->EndBlending(blend);
}

void TCustomChart::DrawBackWall() {
  TChartBackWall* wall = BackWall();
  if (!wall) return;
  TCanvas3D* c = Canvas();
  const TRect& cr = ChartRect();
  const int depth = ProjectionDepth();
  PrepareWallCanvas(wall);
  TJovBlend* blend = nullptr;
  if (!View3D()) {
    // One unit is added at the right and bottom, and the same rectangle serves the blend, the
    // gradient and the outline, so the three cover the same area.
    const TRect r(cr.Left, cr.Top, cr.Right + 1, cr.Bottom + 1);
    if (wall->Transparency() > 0) blend = c->BeginBlending(r, wall->Transparency());
    if (wall->HasGradient() && !wall->Transparent()) {
      wall->Gradient()->PaintRect(c, r);
      c->Brush()->SetStyle(bsClear);
    }
    c->DrawRectangleFromRect(r);
  } else if (View3DWalls()) {
    // The thickness follows the sign of the depth, so the wall grows away from the front: depth
    // -40 and size 5 span -40 to -45.
    const int s = depth < 0 ? -wall->Size() : wall->Size();
    // A thick back wall also reaches behind the left and bottom walls: a chart of (50, 20, 400,
    // 300) with wall sizes 5 and 6 gives (45, 20, 400, 306).
    const TRect r = wall->Size() < 1 ? cr
                                     : TRect(cr.Left - AxisWallSize(LeftAxis()), cr.Top, cr.Right,
                                             cr.Bottom + AxisWallSize(BottomAxis()));
    if (wall->Transparency() > 0) blend = c->BeginBlending(c->ProjectRect(r, depth), wall->Transparency());
    if (!wall->Transparent() && wall->HasGradient()) {
      // An orthogonal view leaves the projected wall an upright rectangle; otherwise its four
      // corners can form an uneven quad and are filled as a polygon.
      if (View3DOptions()->Orthogonal()) {
        wall->Gradient()->PaintRect(c, c->ProjectRect(r, depth));
      } else {
        TPoint p[4];
        c->ProjectRectCorners(r, depth, p);
        wall->Gradient()->PaintPolygon(c, p);
      }
      c->Brush()->SetStyle(bsClear);
    }
    if (wall->Size() < 1)
      c->DrawRectangleAtZ(r, depth);
    else
      c->DrawCubeRect(r, depth, depth + s, wall->UseDark3D());
  }
  // Painted over the wall's fill but before the blend ends, so the image shares the wall's
  // transparency. It is also reached in 3D with the walls switched off, when no back wall was
  // drawn.
  if (BackImageInside() && HasBackImage()) {
    TRect r = cr;
    // Moves in by one unit so that the image does not cover the pen's left and top lines.
    if (wall->Pen()->Visible()) {
      ++r.Left;
      ++r.Top;
    }
    DrawBackImage(r, depth);
  }
  c->EndBlending(blend);
}

// The order matters because later walls paint over earlier ones. A side wall that is turned
// towards the viewer is skipped, since this pass draws what lies behind the series.
void TCustomChart::DrawChartWalls() {
  if (!FWalls || !ActiveSeriesUseAxes()) return;
  if (FWalls->Right()->Visible() && !IsRightWallInFront(this)) DrawRightWall();
  if (FWalls->Back()->Visible()) DrawBackWall();
  if (View3D() && View3DWalls()) {
    if (FWalls->Left()->Visible() && !IsLeftWallInFront(this)) DrawLeftWall();
    if (FWalls->Bottom()->Visible()) DrawBottomWall();
  }
}
