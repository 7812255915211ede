// The Smith series: the impedance mapping, the joining line and pointers, the outer
// circle with the resistance circles and reactance arcs of the first Smith series,
// hits, sample values and the registration.
#include "JovSmith.h"

#include <cmath>

#include "JovConst.h"
#include "JovPolar.h"
#include "JovQenCo.h"

// Plots impedances on a Smith chart, with ImpedanceToPoint as the one mapping behind the line,
// pointers, marks, grid ends and pointer hits. DoBeforeDrawValues has to run first in a drawing:
// it settles the circle's geometry, and in the first active Smith series it also paints the circle
// and grid beneath the data. DrawPoint then extends the line one value at a time, carrying the
// last position in FHasPrevious and FPrevious. Values stay unsorted, since the line follows the
// order in which they were added. The grid's pens, fonts and label switches belong to the chart
// axes, so series on the same axes share them.
TSmithSeries::TSmithSeries(TComponent* AOwner) : TCircledSeries(AOwner) {
  XValues()->SetName(MsgValueListResistance);
  XValues()->SetOrder(loNone);
  YValues()->SetName(MsgValueListReactance);
  FCirclePen = CreateDefaultPen();
  FPointer = new TSeriesPointer(this, this);
}

TSmithSeries::~TSmithSeries() = default;

void TSmithSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCircledSeries::SetParentChart(Value);
  // Only a chart being designed is switched to 2D; at run time its view is left alone.
  if (Value && (ComponentState() & csDesigning)) Value->SetView3D(false);
}

// ---- The axes' settings ----

bool TSmithSeries::RLabels() const { return GetHorizAxis() && GetHorizAxis()->Labels(); }
// Without an axis the setters here do nothing, and the getters return false or null.
void TSmithSeries::SetRLabels(bool Value) {
  if (GetHorizAxis()) GetHorizAxis()->SetLabels(Value);
}
bool TSmithSeries::CLabels() const { return GetVertAxis() && GetVertAxis()->Labels(); }
void TSmithSeries::SetCLabels(bool Value) {
  if (GetVertAxis()) GetVertAxis()->SetLabels(Value);
}
// Callers must allow for null, as DoBeforeDrawValues does before it makes room for labels.
TJovFont* TSmithSeries::RLabelsFont() const { return GetHorizAxis() ? GetHorizAxis()->LabelsFont() : nullptr; }
void TSmithSeries::SetRLabelsFont(TJovFont* Value) {
  if (GetHorizAxis()) GetHorizAxis()->SetLabelsFont(Value);
}
TJovFont* TSmithSeries::CLabelsFont() const { return GetVertAxis() ? GetVertAxis()->LabelsFont() : nullptr; }
void TSmithSeries::SetCLabelsFont(TJovFont* Value) {
  if (GetVertAxis()) GetVertAxis()->SetLabelsFont(Value);
}
TChartPen* TSmithSeries::RCirclePen() const { return GetHorizAxis() ? GetHorizAxis()->Grid() : nullptr; }
void TSmithSeries::SetRCirclePen(TChartPen* Value) {
  // Copies into the axis's own grid pen, so the axis keeps its pen object.
  if (GetHorizAxis()) GetHorizAxis()->Grid()->Assign(Value);
}
TChartPen* TSmithSeries::CCirclePen() const { return GetVertAxis() ? GetVertAxis()->Grid() : nullptr; }
void TSmithSeries::SetCCirclePen(TChartPen* Value) {
  if (GetVertAxis()) GetVertAxis()->Grid()->Assign(Value);
}

// ---- Mapping ----

bool TSmithSeries::ImpedanceToPoint(double R, double X, TPoint& P) const {
  // Computes (z - 1) / (z + 1) for z = R + iX, split into real part (e - 1) / d and imaginary part
  // 2X / d. For R = 1, X = 1: e = 2 and d = 5, so the point lies 0.2 of the radius right of the
  // centre and 0.4 above it. R = 1, X = 0 is the centre itself, and R = 0, X = 0 the left edge.
  const double e = R * R + X * X;
  const double d = e + 2 * R + 1;  // |z + 1|^2: zero only at z = -1
  // Set before the test so that P is defined on failure too; XScreenPos and YScreenPos ignore the
  // result and rely on this.
  P = TPoint(CircleXCenter, CircleYCenter);
  // Written as !(d > 0) so that NaN fails as well; the second test catches values so large that
  // the squares overflow.
  if (!(d > 0) || !std::isfinite(d)) return false;
  const double k = 1 / d;
  P.X = CircleXCenter + int(Round(XRadius * (e - 1) * k));
  // Subtracted because screen Y grows downwards: positive reactance lies in the upper half.
  P.Y = CircleYCenter - int(Round(YRadius * 2 * X * k));
  return true;
}

int TSmithSeries::XScreenPos(int ValueIndex) const {
  TPoint p;
  ImpedanceToPoint(XValues()->Value[size_t(ValueIndex)], YValues()->Value[size_t(ValueIndex)], p);
  return p.X;
}

int TSmithSeries::YScreenPos(int ValueIndex) const {
  TPoint p;
  ImpedanceToPoint(XValues()->Value[size_t(ValueIndex)], YValues()->Value[size_t(ValueIndex)], p);
  return p.Y;
}

void TSmithSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  TPoint p;
  // The point at infinity has no place for its mark either.
  if (!ImpedanceToPoint(XValues()->Value[size_t(ValueIndex)], YValues()->Value[size_t(ValueIndex)], p)) return;
  // The position arrives laid out around the axis pixel, so it is shifted by the difference. With
  // the axis pixel at (300, 120) and the mapped point at (260, 150), the mark moves by (-40, 30).
  Position.Offset(p.X - TChartSeries::XScreenPos(ValueIndex), p.Y - TChartSeries::YScreenPos(ValueIndex));
  TCircledSeries::DrawPointMark(ValueIndex, Text, Position);
}

// ---- Drawing ----

bool TSmithSeries::IsFirstSmith() const {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return false;
  // Inactive series are passed over, so hiding the first one hands the circle and grid to the next
  // active one.
  for (int i = 0; i < chart->SeriesCount(); ++i)
    if (auto* s = qobject_cast<TSmithSeries*>(chart->Series(i)); s && s->Active()) return s == this;
  return false;
}

void TSmithSeries::DoBeforeDrawValues() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool first = IsFirstSmith();
  // Room for the labels is taken before the base call, and the circle's centre and radii are read
  // only after it. Only the first series does this, so several Smith series do not shrink the
  // chart repeatedly.
  if (first && CLabels() && CLabelsFont()) ShrinkForCircleLabels(chart, CLabelsFont());
  TCircledSeries::DoBeforeDrawValues();
  // Reset before the early return, because every series draws a line of its own, not just the
  // first.
  FHasPrevious = false;
  if (!first) return;
  const TRect circle(CircleXCenter - XRadius, CircleYCenter - YRadius, CircleXCenter + XRadius,
                     CircleYCenter + YRadius);
  SelectCircleBackBrush(this, canvas);
  canvas->SelectPen(FCirclePen);
  canvas->DrawEllipseAtZ(circle.Left, circle.Top, circle.Right, circle.Bottom, EndZ());
  // Painted after the filled ellipse and before the grid, so it covers the plain fill but not the
  // grid lines.
  if (CircleGradient()->Visible()) DrawCircleGradient();
  if (chart->AxisVisible() && chart->AxisBehind()) {
    // These axis checks also guarantee the grid pens that both drawing methods use without testing
    // for null.
    if (GetVertAxis() && GetVertAxis()->Visible()) DrawReactanceArcs();
    if (GetHorizAxis() && GetHorizAxis()->Visible()) DrawResistanceCircles();
  }
}

void TSmithSeries::DrawResistanceCircles() {
  TCanvas3D* canvas = ParentChart()->Canvas();
  // A clear brush keeps each ellipse from filling over what is already drawn.
  canvas->Brush()->SetStyle(bsClear);
  canvas->SelectPen(RCirclePen());
  canvas->SetBackgroundMode(cbmTransparent);
  const int right = CircleXCenter + XRadius;
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
    // The circle for resistance r has radius 1 / (r + 1) and touches the right edge. With XRadius
    // = 100, r = 1 gives u = 50, so it runs from the chart's centre to the right edge; r = 0 gives
    // the outer circle.
    const double b = 1 / (r + 1);
    const int u = int(Round(XRadius * b)), v = int(Round(YRadius * b));
    canvas->DrawEllipseAtZ(right - 2 * u, CircleYCenter - v, right, CircleYCenter + v, MiddleZ());
  }
  if (!RLabels()) return;
  canvas->SelectFont(RLabelsFont());
  canvas->SetTextAlignment(TA_CENTER | TA_TOP);
  // Labels go where each circle crosses the horizontal line on its left. The list must match the
  // one above, or labels and circles drift apart.
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
    const int u = int(Round(XRadius / (r + 1)));
    canvas->OutputText3D(right - 2 * u, CircleYCenter, MiddleZ(), FloatToStr(r));
  }
}

void TSmithSeries::ReactanceLabel(double X, const TPoint& P) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  const QString text = FloatToStr(X) + FImagSymbol;
  // The angle is measured from the centre with Y flipped to point upwards. A point straight below
  // gives -90, which becomes 270.
  double a = std::atan2(double(CircleYCenter - P.Y), double(P.X - CircleXCenter)) * 180 / M_PI;
  if (a < 0) a += 360;
  // The remainder matters after rounding: 359.7 rounds to 360 and has to become 0.
  const int angle = int(Round(a)) % 360;
  TPoint p = P;
  canvas->SetTextAlignment(PlaceCircleLabel(canvas, angle, false, p) | TA_TOP);
  canvas->OutputText3D(p.X, p.Y, MiddleZ(), text);
}

void TSmithSeries::DrawReactanceArcs() {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  canvas->Brush()->SetStyle(bsClear);
  canvas->SelectPen(CCirclePen());
  canvas->SetBackgroundMode(cbmTransparent);
  // The arcs are drawn only in a flat or orthogonal view, as DrawArc is given no depth. The zero
  // line and the labels are drawn in any view.
  const bool flat = !chart->View3D() || chart->View3DOptions()->Orthogonal();
  const int right = CircleXCenter + XRadius;
  const bool labels = CLabels();
  if (labels) canvas->SelectFont(CLabelsFont());
  for (double x : {0.0, 0.1, 0.3, 0.5, 0.8, 1.0, 1.5, 2.0, 3.0, 5.0, 7.0, 10.0}) {
    // Reactance 0 is a circle of infinite radius, that is, a straight line; handling it here also
    // avoids dividing by zero below.
    if (x == 0) {
      canvas->HorizLine3D(CircleXCenter - XRadius, right, CircleYCenter, MiddleZ());
      if (labels) ReactanceLabel(0, TPoint(CircleXCenter - XRadius, CircleYCenter));
      continue;
    }
    TPoint far, up, down, farDown;
    // R = 100 stands in for infinite resistance, so the arc ends just short of the right edge
    // where all arcs meet. R = 0 gives its other end, on the rim.
    ImpedanceToPoint(100, x, far);
    ImpedanceToPoint(0, x, up);
    ImpedanceToPoint(100, -x, farDown);
    ImpedanceToPoint(0, -x, down);
    if (flat) {
      // The circle for reactance x has radius 1 / x and its centre straight above the right edge.
      // With XRadius = 100 and x = 2, rx is 50 and the box spans right - 50 to right + 50. The
      // circle for -x mirrors it below.
      const int rx = int(Round(XRadius / x)), ry = int(Round(YRadius / x));
      const int cyUp = CircleYCenter - ry, cyDown = CircleYCenter + ry;
      // Counter-clockwise: from the circle's rim towards its right edge above, and
      // from the right edge to the rim below.
      canvas->DrawArc(right - rx, cyUp - ry, right + rx, cyUp + ry, up.X, up.Y, far.X, far.Y);
      canvas->DrawArc(right - rx, cyDown - ry, right + rx, cyDown + ry, farDown.X, farDown.Y, down.X, down.Y);
    }
    if (labels) {
      ReactanceLabel(x, up);
      ReactanceLabel(-x, down);
      // Labels were written since the last arc, so the grid pen is selected again for the next
      // one.
      canvas->SelectPen(CCirclePen());
    }
  }
}

void TSmithSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  TPoint p;
  // The point at infinity is left out; the line starts again after it.
  if (!ImpedanceToPoint(XValues()->Value[size_t(ValueIndex)], YValues()->Value[size_t(ValueIndex)], p)) {
    // For points A, infinity, B, C only B to C is joined; without the reset a line would run from
    // A to B.
    FHasPrevious = false;
    return;
  }
  // Each segment takes the colour of the point it ends at. With the pen hidden the same steps run
  // with a clear pen.
  if (Pen()->Visible())
    canvas->SelectPenColor(Pen(), GetValueColor(ValueIndex));
  else
    canvas->Pen()->SetStyle(psClear);
  canvas->SetBackgroundMode(cbmTransparent);
  if (!FHasPrevious) {
    canvas->MovePenTo3D(p.X, p.Y, StartZ());
  } else if (p != FPrevious) {
    // Skipped when the point falls on the same pixel as the previous one, as there is no length to
    // draw.
    canvas->DrawLineTo3D(p.X, p.Y, StartZ());
  }
  FHasPrevious = true;
  FPrevious = p;
}

void TSmithSeries::DrawVisiblePoints() {
  FHasPrevious = false;
  TCircledSeries::DrawVisiblePoints();
  if (!FPointer->Visible()) return;
  TPoint p;
  // A second pass after the whole line, so the pointers lie on top of it. The index tests cover an
  // empty visible range and one reaching beyond the values.
  for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex() && i < Count(); ++i)
    if (ImpedanceToPoint(XValues()->Value[size_t(i)], YValues()->Value[size_t(i)], p)) {
      FPointer->PrepareCanvas(ParentChart()->Canvas(), GetValueColor(i));
      FPointer->DrawStyled(p.X, p.Y, GetValueColor(i), FPointer->Style());
    }
}

int TSmithSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  // Takes the mouse position to StartZ, the plane on which DrawPoint draws the line.
  if (chart && chart->Canvas()) chart->Canvas()->UnprojectPoint(X, Y, StartZ());
  const int base = TCircledSeries::Clicked(X, Y);
  // A hit found by the base class wins; pointers are tried only after that and only when shown.
  if (base != -1 || !FPointer->Visible()) return base;
  TPoint p;
  // Where pointers overlap, the lowest index is returned. The distance must be less than the size,
  // so a HorizSize of 4 accepts up to 3 pixels.
  for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex() && i < Count(); ++i)
    if (ImpedanceToPoint(XValues()->Value[size_t(i)], YValues()->Value[size_t(i)], p) &&
        std::abs(p.X - X) < FPointer->HorizSize() && std::abs(p.Y - Y) < FPointer->VertSize())
      return i;
  return -1;
}

int TSmithSeries::AddSamplePoints(int NumValues) {
  // Resistances rise evenly from 0 and stay below 6.5: four values give 0, 1.625, 3.25 and 4.875.
  // Random gets at least 1 as its range, even for the first point.
  for (int b = 0; b < NumValues; ++b)
    AddXYPoint(b * 6.5 / NumValues, (Random(std::max(1, b)) + 3.8) / NumValues);
  return NumValues;
}

void TSmithSeries::SetupForGallery(bool Colored) {
  TCircledSeries::SetupForGallery(Colored);
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  // These settings change the chart itself, not just this series.
  chart->SetChart3DPercent(5);
  chart->RightAxis()->SetLabels(false);
  chart->TopAxis()->SetLabels(false);
  chart->View3DOptions()->SetOrthogonal(false);
  chart->View3DOptions()->SetElevation(360);
  chart->View3DOptions()->SetZoom(90);
}

void InitializeJovSmith() {
  RegisterSeriesType(&TSmithSeries::staticMetaObject, &MsgGallerySmith, &MsgGalleryPageExtended, 2);
  RegisterSubGalleryStyles(&TSmithSeries::staticMetaObject,
                           [](const TSubGalleryProc& P) { TChartSeries::ListSubGalleryStyles(P); });
}

// Must name the type that InitializeJovSmith registers.
void FinalizeJovSmith() { UnregisterSeriesTypes({&TSmithSeries::staticMetaObject}); }
