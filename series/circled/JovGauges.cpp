// The gauge series: value-to-angle mapping, the hand (line or triangle, with its hub
// and tip markers) drawn in an inverting pen so that a new value moves it without a
// repaint, the scale from the vertical axis' settings, hits, samples and registration.
#include "JovGauges.h"

#include <algorithm>
#include <cmath>

#include "Chart.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "JovTools.h"

namespace {

// The gauge keeps its value in point 0 of the series, turns it into degrees with ValueToAngle and
// into pixels with AnglePoint. Scale, hand and hit test share this path, so they stay aligned. A
// full draw paints the gradient, hub and scale first and the hand last. After that SetValue can
// move the hand alone by drawing it at the old value and again at the new one, which works only
// while DrawHand yields the same pixels for the same state.
constexpr double DegToRadians = 3.14159265358979323846 / 180;
// Beyond this many steps the scale is denser than any dial can show: the rest would
// only hang the drawing.
constexpr int MaxScaleSteps = 10000;

// Twice the vertical size plus the pen's width when that pen is visible; 0 hidden.
int MarkerExtent(const TSeriesPointer* P) {
  // A vertical size of 8 with a visible pen of width 1 gives 17; callers halve it to get from the
  // marker's middle to its edge.
  if (!P->Visible()) return 0;
  return 2 * P->VertSize() + (P->Pen()->Visible() ? P->Pen()->Width() : 0);
}

}  // namespace

TGaugeEndPoint::TGaugeEndPoint(TChartSeries* ASeries, QObject* parent) : TSeriesPointer(ASeries, parent) {
  SetVisible(false);
}

// Both markers get the series as their parent object, which deletes them, so the destructor has
// nothing to do. The point added at the end is the one that holds the value.
TGaugeSeries::TGaugeSeries(TComponent* AOwner)
    : TCircledSeries(AOwner), FCenter(new TSeriesPointer(this, this)), FEndPoint(new TGaugeEndPoint(this, this)) {
  SetCircled(true);
  SetRotationAngle(135);
  SetShowInLegend(false);
  FCenter->SetStyle(psCircle);
  FCenter->SetHorizSize(8);
  FCenter->SetVertSize(8);
  FCenter->Brush()->SetStyle(bsSolid);
  FCenter->Brush()->SetColor(clBlack);
  FCenter->Gradient()->SetVisible(true);
  FCenter->SetVisible(true);
  FEndPoint->SetStyle(psCircle);
  FEndPoint->SetHorizSize(3);
  FEndPoint->SetVertSize(3);
  FEndPoint->Brush()->SetStyle(bsSolid);
  FEndPoint->Brush()->SetColor(clWhite);
  AddXYPoint(0, 0);
}

TGaugeSeries::~TGaugeSeries() = default;

void TGaugeSeries::Assign(TPersistent* Source) {
  if (auto* g = qobject_cast<TGaugeSeries*>(Source); g && g != this) {
    FMinimum = g->FMinimum;
    FMaximum = g->FMaximum;
    FTotalAngle = g->FTotalAngle;
    FHandStyle = g->FHandStyle;
    FHandDistance = g->FHandDistance;
    FCenter->Assign(g->FCenter);
    FEndPoint->Assign(g->FEndPoint);
    FFullRepaint = g->FFullRepaint;
    FLabelsInside = g->FLabelsInside;
    FMinorTickDistance = g->FMinorTickDistance;
    SetRotationAngle(g->RotationAngle());
    SetCircled(g->Circled());
    CircleGradient()->Assign(g->CircleGradient());
  }
  // Runs for any source, gauge or not; the block above copies only what another gauge can supply.
  TCircledSeries::Assign(Source);
}

// ---- Value and limits ----

double TGaugeSeries::Value() const {
  // Reading the value of an emptied series puts a zero point back, so index 0 exists even though
  // the method is const.
  if (Count() == 0) const_cast<TGaugeSeries*>(this)->AddXYPoint(0, 0);
  return YValues()->Value[0];
}

void TGaugeSeries::StoreValue(double AValue) {
  if (Count() == 0) AddXYPoint(0, 0);
  YValues()->Value[0] = AValue;
  // The value is written straight into the array, so the list has to be marked as modified by
  // hand.
  YValues()->Modified = true;
}

// Does not clamp: the limits act on the value only when SetMinimum or SetMaximum runs. An equal
// value returns early, without drawing or OnChange.
void TGaugeSeries::SetValue(double AValue) {
  if (Value() == AValue) return;
  TCustomAxisPanel* chart = ParentChart();
  // The inverting path needs a hand that is already on screen, hence the tests for an active
  // series and a visible pen, the same pen test that DrawVisiblePoints makes.
  if (!FFullRepaint && chart && Active() && Pen()->Visible()) {
    bool moved = false;
    DrawToolFeedback(chart, [&] {
      DrawHand();  // at the old value: erases it
      StoreValue(AValue);
      DrawHand();
      moved = true;
    });
    // Without a clean picture to draw on, the chart repaints with the new value.
    if (!moved) StoreValue(AValue);
  } else {
    StoreValue(AValue);
    Repaint();
  }
  if (OnChange) OnChange(this);
}

void TGaugeSeries::SetMaximum(double AValue) {
  ChangeDouble(FMaximum, AValue);
  // Pulls the value down to the new limit: with the value at 80, a Maximum of 60 makes it 60 and
  // fires OnChange. A value already below the limit stays as it is.
  SetValue(std::min(Value(), FMaximum));
}

void TGaugeSeries::SetMinimum(double AValue) {
  ChangeDouble(FMinimum, AValue);
  SetValue(std::max(Value(), FMinimum));
}

void TGaugeSeries::SetHandStyle(THandStyle AValue) {
  if (FHandStyle == AValue) return;
  FHandStyle = AValue;
  // Repaints even when FullRepaint is off, because once the style has changed DrawHand can no
  // longer redraw the old shape to erase it.
  Repaint();
}

// ---- Chart ----

void TGaugeSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCircledSeries::SetParentChart(Value);
  // A detached or dying series has no chart to set up. Otherwise the chart itself is changed:
  // walls and frame are hidden and 3D is switched off.
  if (!Value || (ComponentState() & csDestroying)) return;
  if (auto* chart = qobject_cast<TCustomChart*>(Value)) {
    chart->Walls()->SetVisible(false);
    if (chart->Frame()) chart->Frame()->SetVisible(false);
  }
  Value->SetView3D(false);
  if (TChartAxis* axis = GetVertAxis()) {
    axis->SetTickLength(14);
    axis->SetMinorTickLength(6);
  }
}

// ---- Geometry ----

double TGaugeSeries::ValueToAngle(double V) const {
  const double range = FMaximum - FMinimum;
  // A scale without range has every value at its start.
  const double f = range != 0 && std::isfinite(range) ? (V - FMinimum) / range : 0;
  // With the defaults (0 to 100, TotalAngle 90, RotationAngle 135), 0 gives 405, 50 gives 450 and
  // 100 gives 495, that is 45, 90 and 135 degrees after a full turn is removed. Results over 360
  // are fine for the sine and cosine in AnglePoint.
  return 360 - (FTotalAngle - FTotalAngle * f) + RotationAngle();
}

// The offsets are subtracted, so 0 degrees points left, 90 points up and growing angles run
// clockwise on screen. Values that are not finite collapse to the centre, and the clamp keeps the
// conversion to int within range.
TPoint TGaugeSeries::AnglePoint(double Angle, double RX, double RY) const {
  const double a = Angle * DegToRadians;
  double x = RX * std::cos(a), y = RY * std::sin(a);
  if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
  x = std::clamp(x, -1e6, 1e6);
  y = std::clamp(y, -1e6, 1e6);
  return TPoint(CircleXCenter - int(Round(x)), CircleYCenter - int(Round(y)));
}

void TGaugeSeries::CalcHandPoints(TPoint& P1, TPoint& P2) const {
  const TPoint c(CircleXCenter, CircleYCenter);
  P2 = AnglePoint(ValueToAngle(Value()), XRadius, YRadius);
  // The tip stops short of the circle by HandDistance plus the room for a visible end marker: 30
  // by default, 37 with a marker of extent 7. A sum of zero or less leaves the tip on the circle.
  const int back = MarkerExtent(FEndPoint) + FHandDistance;
  if (back > 0) P2 = PointAlongLine(c, P2, back);
  P1 = c;
  // Starts the hand at the edge of a round hub instead of its middle. Other hub styles have no
  // single radius, so there the hand starts at the centre.
  if (FCenter->Visible() && FCenter->Style() == psCircle) P1 = PointAlongLine(P2, c, MarkerExtent(FCenter) / 2);
}

double TGaugeSeries::ScaleIncrement() const {
  const TChartAxis* axis = GetVertAxis();
  const double inc = axis ? axis->Increment() : 0;
  // The result is positive and finite in every case, which DrawScale relies on when it divides by
  // it.
  return inc > 0 && std::isfinite(inc) ? inc : 10;
}

// ---- Drawing ----

void TGaugeSeries::DrawHand() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  // In pmNotXor a second identical drawing restores the pixels below, which is how SetValue erases
  // the hand; pmCopy paints it plainly.
  const TPenMode mode = FFullRepaint ? pmCopy : pmNotXor;
  TPoint p1, p2;
  CalcHandPoints(p1, p2);
  canvas->SelectPen(Pen());
  canvas->Pen()->SetMode(mode);
  const int z = StartZ();
  if (FHandStyle == hsLine) {
    canvas->DrawLineAtZ(p1.X, p1.Y, p2.X, p2.Y, z);
  } else {
    // The base corners stand across the hand, 4 pixels either side of its base.
    const double len = Hypotenuse(p2.X - p1.X, p2.Y - p1.Y);
    // Unit vector at right angles to the hand. For a hand from (100,100) up to (100,40) it is
    // (1,0), so the base corners are (104,100) and (96,100). A hand of no length gets (0,1)
    // instead of a division by zero.
    const double nx = len > 0 ? -(p2.Y - p1.Y) / len : 0, ny = len > 0 ? (p2.X - p1.X) / len : 1;
    const TPoint pts[3] = {TPoint(p1.X + int(Round(4 * nx)), p1.Y + int(Round(4 * ny))), p2,
                           TPoint(p1.X - int(Round(4 * nx)), p1.Y - int(Round(4 * ny)))};
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Pen()->Color());
    canvas->DrawPolygonAtZ(pts, 2, z);
  }
  if (FEndPoint->Visible()) {
    const TPoint c(CircleXCenter, CircleYCenter);
    // The negative distance goes past the tip by half the marker, so the marker touches the hand's
    // end instead of covering it.
    const TPoint at = PointAlongLine(c, p2, -(MarkerExtent(FEndPoint) / 2));
    FEndPoint->PrepareCanvas(canvas, FEndPoint->Brush()->Color());
    // Set again because PrepareCanvas has just set the canvas up for the marker.
    canvas->Pen()->SetMode(mode);
    if (!FFullRepaint) canvas->Brush()->SetStyle(bsClear);
    FEndPoint->DrawStyled(at.X, at.Y, FEndPoint->Brush()->Color(), FEndPoint->Style());
  }
  // Puts the normal mode back, so that later drawing on this canvas is not inverted.
  canvas->Pen()->SetMode(pmCopy);
}

void TGaugeSeries::DrawScale(double Increment) {
  TCustomAxisPanel* chart = ParentChart();
  TChartAxis* axis = GetVertAxis();
  if (!chart || !axis) return;
  TCanvas3D* canvas = chart->Canvas();
  const int z = StartZ();
  const double range = FMaximum - FMinimum;
  // No step of the scale lies within a reversed or broken range.
  const int steps =
      std::isfinite(range) && range >= 0 ? int(std::min<double>(std::floor(range / Increment + 1e-9), MaxScaleSteps)) : -1;
  if (axis->Ticks()->Visible() || axis->Labels()) {
    canvas->SelectFont(axis->LabelsFont());
    canvas->SelectPen(axis->Ticks());
    canvas->SetBackgroundMode(cbmTransparent);
    canvas->SetTextAlignment(TA_CENTER | TA_TOP);
    const int t = axis->TickLength();
    const int h = canvas->GetFontHeight();
    for (int k = 0; k <= steps; ++k) {
      // Computed from k each time, so rounding errors do not add up along the scale.
      const double v = FMinimum + k * Increment;
      const double a = ValueToAngle(v);
      const TPoint inner = AnglePoint(a, XRadius - t, YRadius - t);
      if (axis->Ticks()->Visible()) {
        const TPoint outer = AnglePoint(a, XRadius, YRadius);
        canvas->DrawLineAtZ(inner.X, inner.Y, outer.X, outer.Y, z);
      }
      if (axis->Labels()) {
        // Inside labels sit at the tick's inner end; outside ones stand one font height beyond the
        // circle.
        const TPoint at = FLabelsInside ? inner : AnglePoint(a, XRadius + h, YRadius + h);
        canvas->OutputText3D(at.X, at.Y, z, FormatFloat(ValueFormat(), v));
      }
    }
  }
  const int n = axis->MinorTickCount();
  if (axis->MinorTicks()->Visible() && n > 0) {
    canvas->SelectPen(axis->MinorTicks());
    // n minor ticks cut a step into n + 1 parts: a step of 10 with 3 ticks puts them at 2.5, 5 and
    // 7.5.
    const double s = Increment / (n + 1);
    const int d = FMinorTickDistance, l = axis->MinorTickLength();
    // Stops before the last major tick, so a remainder shorter than a full step has no minor
    // ticks.
    for (int k = 0; k < steps; ++k) {
      const double v = FMinimum + k * Increment;
      for (int m = 1; m <= n; ++m) {
        const double a = ValueToAngle(v + m * s);
        const TPoint p0 = AnglePoint(a, XRadius - l - d, YRadius - l - d);
        const TPoint p1 = AnglePoint(a, XRadius - d, YRadius - d);
        canvas->DrawLineAtZ(p0.X, p0.Y, p1.X, p1.Y, z);
      }
    }
  }
  if (axis->Axis()->Visible()) {
    canvas->SelectPen(axis->Axis());
    canvas->Brush()->SetStyle(bsClear);
    // The arc runs from the Maximum end to the Minimum end, 135 and 405 degrees by default.
    // Swapping the ends would draw the other part of the circle.
    const TPoint from = AnglePoint(RotationAngle(), XRadius, YRadius);
    const TPoint to = AnglePoint(360 - FTotalAngle + RotationAngle(), XRadius, YRadius);
    canvas->DrawArc(CircleRect.Left, CircleRect.Top, CircleRect.Right, CircleRect.Bottom, from.X, from.Y, to.X, to.Y);
  }
}

void TGaugeSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  // The drawing only reads the axis' increment: one the user set stays.
  const double increment = ScaleIncrement();
  if (CircleGradient()->Visible()) DrawCircleGradient();
  if (FCenter->Visible()) {
    FCenter->PrepareCanvas(chart->Canvas(), FCenter->Brush()->Color());
    FCenter->DrawStyled(CircleXCenter, CircleYCenter, FCenter->Brush()->Color(), FCenter->Style());
  }
  DrawScale(increment);
  // Last, so that the hand lies over the finished scale and SetValue can later invert it away.
  if (Pen()->Visible()) DrawHand();
}

int TGaugeSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (chart && chart->Canvas()) chart->Canvas()->UnprojectPoint(X, Y, StartZ());
  TPoint p1, p2;
  CalcHandPoints(p1, p2);
  // Returns 0, the index of the only point, within 2 pixels of the hand, else -1. The hub and the
  // scale do not count as hits.
  return PointNearSegment(TPoint(X, Y), p1, p2, 2) ? 0 : -1;
}

// ---- Gallery and samples ----

int TGaugeSeries::AddSamplePoints(int NumValues) {
  Q_UNUSED(NumValues)
  SetValue(FMinimum + Random() * (FMaximum - FMinimum));
  return 1;
}

void TGaugeSeries::SetupForGallery(bool Colored) {
  TCircledSeries::SetupForGallery(Colored);
  if (TChartAxis* axis = GetVertAxis()) {
    axis->SetMinorTickCount(1);
    axis->SetTickLength(4);
    axis->SetMinorTickLength(2);
    axis->SetIncrement(25);
  }
  SetHandDistance(3);
  FCenter->SetHorizSize(2);
  FCenter->SetVertSize(2);
  // Makes the hand show its pen colour as set below instead of an inverted one.
  SetFullRepaint(true);
  Pen()->SetColor(Colored ? clBlue : clGray);
}

void TGaugeSeries::SetGallery3D(bool Is3D) {
  TCircledSeries::SetGallery3D(Is3D);
  // Undoes what the base call may have switched on: a gauge stays flat and circular whatever Is3D
  // says.
  if (ParentChart()) ParentChart()->SetView3D(false);
  SetCircled(true);
}

// ---- Registration ----

void InitializeJovGauges() {
  RegisterSeriesType(&TGaugeSeries::staticMetaObject, &MsgGalleryGauge, &MsgGalleryPageExtended, 1);
}

// Withdraws the type by the same meta-object it was registered with.
void FinalizeJovGauges() { UnregisterSeriesTypes({&TGaugeSeries::staticMetaObject}); }
