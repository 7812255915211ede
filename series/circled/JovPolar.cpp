// The polar and radar series: point positions on linear and logarithmic radius axes,
// the background, spokes, angle labels and rings, the lines and filled sectors, the
// pointers, hits, the gallery variants, sample values and the registration.
#include "JovPolar.h"

#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"

// Appended to every number that the base GetCircleLabel returns; the radar's own labels go without
// it.
QChar PolarDegreeSymbol = QChar(0xBA);

namespace {
// Angles are held in degrees throughout and multiplied by this just before they reach AngleToPoint
// or a sine or cosine.
constexpr double DegToRad = M_PI / 180;
}

// The angle list gets no sort order, so the line joins points in the order they are held, not by
// angle. The clear brush is a state that other methods test: DrawSector fills nothing while it is
// set, and SetSeriesColor then passes its colour on to the pen.
TCustomPolarSeries::TCustomPolarSeries(TComponent* AOwner) : TCircledSeries(AOwner) {
  YValues()->SetName(MsgValueListRadius);
  XValues()->SetOrder(loNone);
  FCircleLabelsFont = new TJovFont([this](TObject*) { Repaint(); });
  FCircleLabelsFont->setParent(this);
  FCirclePen = CreateDefaultPen();
  FPointer = new TSeriesPointer(this, this);
  Brush()->SetStyle(bsClear);
}

TCustomPolarSeries::~TCustomPolarSeries() = default;

// Fields are copied directly rather than through their setters, and the font, pen and pointer by
// content, so both series keep their own objects. FSides is left out because the radar works it
// out again in PrepareForDrawing.
void TCustomPolarSeries::Assign(TPersistent* Source) {
  if (auto* p = qobject_cast<TCustomPolarSeries*>(Source); p && p != this) {
    FCircleLabels = p->FCircleLabels;
    FCircleLabelsFont->Assign(p->FCircleLabelsFont);
    FCircleLabelsInside = p->FCircleLabelsInside;
    FCircleLabelsRotated = p->FCircleLabelsRotated;
    FCirclePen->Assign(p->FCirclePen);
    FClockWiseLabels = p->FClockWiseLabels;
    FCloseCircle = p->FCloseCircle;
    FPointer->Assign(p->FPointer);
    FTransparency = p->FTransparency;
  }
  TCircledSeries::Assign(Source);
}

void TCustomPolarSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCircledSeries::SetParentChart(Value);
  if (Value && (ComponentState() & csDesigning)) Value->SetView3D(false);
}

// The horizontal axis holds the value; the series has no copy. A missing axis or an increment of
// zero or less gives 10, so callers always get a positive step.
double TCustomPolarSeries::AngleIncrement() const {
  const TChartAxis* a = GetHorizAxis();
  return a && a->Increment() > 0 ? a->Increment() : 10;
}

void TCustomPolarSeries::SetAngleIncrement(double Value) {
  if (TChartAxis* a = GetHorizAxis()) a->SetIncrement(Value);
}

double TCustomPolarSeries::RadiusIncrement() const { return GetVertAxis() ? GetVertAxis()->Increment() : 0; }

void TCustomPolarSeries::SetRadiusIncrement(double Value) {
  if (TChartAxis* a = GetVertAxis()) a->SetIncrement(Value);
}

// An unfilled series shows its colour through the line, so the pen follows. Once the brush is
// filled, the pen keeps its own colour and the outline can differ from the sectors.
void TCustomPolarSeries::SetSeriesColor(TColor Value) {
  TCircledSeries::SetSeriesColor(Value);
  if (Brush()->Style() == bsClear) Pen()->SetColor(SeriesColor());
}

// Comparing meta objects matches the exact class, so a polar and a radar series in one chart each
// have their own first series. Inactive series are passed over, and the result is false when the
// series is in no chart.
bool TCustomPolarSeries::IsFirstOfClass() const {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return false;
  for (int i = 0; i < chart->SeriesCount(); ++i) {
    TChartSeries* s = chart->Series(i);
    if (s->Active() && s->metaObject() == metaObject()) return s == this;
  }
  return false;
}

// ---- Geometry ----

TPoint TCustomPolarSeries::PointPosition(int ValueIndex) const {
  // The radius is the value's share of the axis range. With an axis from 0 to 200 and XRadius 100,
  // a value of 50 lands 25 pixels out, or 75 on an inverted axis. Values before the start of the
  // scale collapse onto the centre, while values past its end are not clamped and fall outside the
  // circle.
  const TChartAxis* axis = GetVertAxis();
  TPoint p(CircleXCenter, CircleYCenter);
  if (!axis) return p;
  const double mn = axis->Minimum(), mx = axis->Maximum(), r = YValues()->Value[size_t(ValueIndex)];
  const double v = axis->Inverted() ? mx - r : r - mn;
  // The equality test also keeps the divisions below from dividing by zero.
  if (mx == mn || v < 0 || (axis->Logarithmic() && v <= 0)) return p;
  double fx, fy;
  if (axis->Logarithmic()) {
    // Logarithms need positive arguments; written as negations, the tests also catch NaN. On an
    // axis from 1 to 1000 a value of 10 gives a share of one third, so an XRadius of 300 puts it
    // at 100.
    if (!(mn > 0) || !(r > 0)) return p;
    const double f = (axis->Inverted() ? std::log(mx) - std::log(r) : std::log(r) - std::log(mn)) /
                     (std::log(mx) - std::log(mn));
    fx = Round(XRadius * f);
    fy = Round(YRadius * f);
  } else {
    fx = XRadius * v / (mx - mn);
    fy = YRadius * v / (mx - mn);
  }
  int x, y;
  // PointAngle is virtual, and this call is where the radar's even spacing replaces the stored
  // angles.
  AngleToPoint(PointAngle(ValueIndex) * DegToRad, fx, fy, x, y);
  return TPoint(x, y);
}

// With an axis from 0 to 50 and XRadius 200, a value of 20 gives 0.4 of the range and a radius of
// 80. A value below the minimum gives negative radii, so a caller that can pass one has to deal
// with them, as DrawZone does for its inner ring.
void TCustomPolarSeries::CalcRadius(double Value, int& AXRadius, int& AYRadius) const {
  AXRadius = AYRadius = 0;
  const TChartAxis* axis = GetVertAxis();
  if (!axis || axis->Maximum() == axis->Minimum()) return;
  const double f = (Value - axis->Minimum()) / (axis->Maximum() - axis->Minimum());
  AXRadius = int(Round(XRadius * f));
  AYRadius = int(Round(YRadius * f));
}

// FSides chooses between an ellipse and a polygon. The polygon relies on AngleIncrement being 360
// / FSides, which the radar sets before drawing: with 5 sides the step is 72 degrees, and k = 5
// comes back to the first corner to close the outline.
void TCustomPolarSeries::DrawCircleOrPolygon(int A, int B, int Z) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  if (FSides <= 0) {
    canvas->DrawEllipseAtZ(CircleXCenter - A, CircleYCenter - B, CircleXCenter + A, CircleYCenter + B, Z);
    return;
  }
  TPoint previous;
  AngleToPoint(0, A, B, previous.X, previous.Y);
  canvas->MovePenTo3D(previous.X, previous.Y, Z);
  const double step = AngleIncrement() * DegToRad;
  for (int k = 0; k <= FSides; ++k) {
    TPoint p;
    AngleToPoint(k * step, A, B, p.X, p.Y);
    // A filled polygon is built from triangles between each edge and the centre. The pen is
    // cleared meanwhile, or the triangle sides would show as lines to the centre, then restored
    // and moved back to the previous corner so that the edge starts there.
    if (canvas->Brush()->Style() != bsClear) {
      TChartPen saved;
      saved.Assign(canvas->Pen());
      canvas->Pen()->SetStyle(psClear);
      canvas->DrawTriangleAtZ(previous, p, TPoint(CircleXCenter, CircleYCenter), Z);
      canvas->Pen()->Assign(&saved);
      canvas->MovePenTo3D(previous.X, previous.Y, Z);
    }
    canvas->DrawLineTo3D(p.X, p.Y, Z);
    previous = p;
  }
}

// The brush is cleared first so that a ring never covers the background or the rings already
// drawn. DrawCircleOrPolygon turns it into a polygon for the radar.
void TCustomPolarSeries::DrawRing(double Value, int Z) {
  int a, b;
  CalcRadius(Value, a, b);
  ParentChart()->Canvas()->Brush()->SetStyle(bsClear);
  DrawCircleOrPolygon(a, b, Z);
}

// The font must be selected before measuring, and it stays selected on the canvas. The chart's own
// rectangle is changed, so circle geometry worked out earlier has to be computed again. With a
// font height of 14 and "360" 20 wide, a 400 by 300 rectangle becomes 360 by 268.
void ShrinkForCircleLabels(TCustomAxisPanel* Chart, TJovFont* Font) {
  TCanvas3D* canvas = Chart->Canvas();
  canvas->SelectFont(Font);
  const int h = canvas->GetFontHeight() + 2, w = canvas->MeasureTextWidth(QStringLiteral("360"));
  TRect r = Chart->ChartRect();
  r.Top += h;
  r.Bottom -= h;
  r.Left += w;
  r.Right -= w;
  Chart->SetChartRect(r);
}

void SelectCircleBackBrush(const TCircledSeries* Series, TCanvas3D* Canvas) {
  if (Series->HasBackColor()) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Series->CalcCircleBackColor());
  } else {
    Canvas->Brush()->SetStyle(bsClear);
  }
}

// M is expected from 0 up to but not including 360, and only exact values of 0, 90, 180 and 270
// get the special placing. At 45 an outside label is raised by a full line and left-aligned, so it
// runs away from the circle; an inside one is right-aligned and runs back into it. Below the
// centre P.Y stays, so the text hangs from the point.
int PlaceCircleLabel(TCanvas3D* Canvas, double M, bool Inside, TPoint& P) {
  const int h = Canvas->GetFontHeight();
  if (M == 0 || M == 180)
    P.Y -= h / 2;
  else if (M > 0 && M < 180)
    P.Y -= h;
  // Half a digit's width keeps the labels at 0 and 180 from touching the circle.
  const int half0 = Canvas->MeasureTextWidth(QStringLiteral("0")) / 2;
  if (M == 0) P.X += half0;
  if (M == 180) P.X -= half0;
  if (M == 90 || M == 270) return TA_CENTER;
  const bool right = M <= 90 || M >= 270;
  return right != Inside ? TA_LEFT : TA_RIGHT;
}

// The caller chooses the brush beforehand; the pen is changed here and left clear.
void TCustomPolarSeries::DrawZone(double Value1, double Value2, int Z) {
  Q_UNUSED(Z)
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  int ax, ay, bx, by;
  CalcRadius(Value1, ax, ay);
  CalcRadius(Value2, bx, by);
  if (ax <= bx && ay <= by) return;  // nothing of the outer ellipse lies outside the inner one
  // Both ellipses in one outline: odd-even filling leaves the inner one out.
  constexpr int steps = 90;
  // Each ring repeats its first point at the end, giving 91 points per ring and 182 in all. The
  // edge from the outer ring to the inner one and the closing edge back run along the same line at
  // angle 0, so they enclose no area.
  std::vector<TPoint> pts;
  pts.reserve(2 * (steps + 1));
  for (int ring = 0; ring < 2; ++ring) {
    // Negative inner radii, from a Value2 below the axis minimum, become 0, and the zone is then a
    // full disc.
    const int rx = ring == 0 ? ax : std::max(0, bx), ry = ring == 0 ? ay : std::max(0, by);
    for (int k = 0; k <= steps; ++k) {
      const double a = 2 * M_PI * k / steps;
      pts.emplace_back(CircleXCenter + int(Round(std::cos(a) * rx)), CircleYCenter - int(Round(std::sin(a) * ry)));
    }
  }
  TCanvas3D* canvas = chart->Canvas();
  // With a visible pen, the joining line between the two rings would be drawn as well.
  canvas->Pen()->SetStyle(psClear);
  canvas->DrawPolygon(pts.data(), int(pts.size()) - 1);
}

// ---- Background and grid ----

void TCustomPolarSeries::DoBeforeDrawValues() {
  TCircledSeries::DoBeforeDrawValues();
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool first = IsFirstOfClass();
  // Outside labels need room around the circle. The base step runs a second time after the shrink
  // so that the circle is fitted to the smaller rectangle.
  if (first && FCircleLabels && !FCircleLabelsInside) {
    ShrinkForCircleLabels(chart, FCircleLabelsFont);
    TCircledSeries::DoBeforeDrawValues();
  }
  // The background belongs to the first active series of the class; drawn again by a later one, it
  // would cover the points of those before it.
  if (!first) return;
  SelectCircleBackBrush(this, canvas);
  // An inside back image shows only within the circle; a rotated view has no ellipse
  // to clip to.
  if (chart->BackImageInside() && chart->HasBackImage() &&
      (!chart->View3D() || chart->View3DOptions()->Orthogonal())) {
    TRect r = CircleRect;
    r = TRect(r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1);
    if (chart->View3D()) r = canvas->ProjectRect(r, chart->ProjectionDepth());
    ClipToEllipse(canvas->ReferenceCanvas(), r);
    chart->DrawBackImage(r, chart->ProjectionDepth());
    canvas->RemoveClipping();
  }
  canvas->SelectPen(FCirclePen);
  DrawCircleOrPolygon(CircleWidth / 2, CircleHeight / 2, EndZ());
  if (CircleGradient()->Visible()) {
    if (FSides <= 0) {
      DrawCircleGradient();
    } else {
      // The gradient paints a rectangle, so a polygon needs a clip region. The corners use the
      // same angles and radii as DrawCircleOrPolygon, and in 3D they are projected so that the
      // clip matches the outline on screen.
      std::vector<TPoint> corners(static_cast<size_t>(FSides));
      for (int k = 0; k < FSides; ++k) {
        AngleToPoint(k * AngleIncrement() * DegToRad, CircleWidth / 2, CircleHeight / 2, corners[size_t(k)].X,
                     corners[size_t(k)].Y);
        if (chart->View3D()) corners[size_t(k)] = canvas->ProjectPoint(corners[size_t(k)].X, corners[size_t(k)].Y, EndZ());
      }
      ClipToPolygon(canvas->ReferenceCanvas(), corners.data(), FSides);
      // Bounding box of the corners, starting from the first one, so that the gradient spans just
      // the polygon.
      TRect b(corners[0].X, corners[0].Y, corners[0].X, corners[0].Y);
      for (const TPoint& p : corners) {
        b.Left = std::min(b.Left, p.X);
        b.Top = std::min(b.Top, p.Y);
        b.Right = std::max(b.Right, p.X);
        b.Bottom = std::max(b.Bottom, p.Y);
      }
      CircleGradient()->PaintRect(canvas, b);
      canvas->RemoveClipping();
    }
  }
  // Drawn here, the grid lies under the points. When AxisBehind is off, DoAfterDrawValues takes
  // over and draws it above them.
  if (chart->AxisBehind()) DrawGrid();
}

void TCustomPolarSeries::DoAfterDrawValues() {
  TCustomAxisPanel* chart = ParentChart();
  if (chart && chart->Canvas() && !chart->AxisBehind()) {
    // The last series of this class draws the grid over all of them.
    bool last = true;
    for (int i = chart->SeriesList()->IndexOf(this) + 1; i < chart->SeriesCount(); ++i)
      if (chart->Series(i)->metaObject() == metaObject()) last = false;
    if (last) DrawGrid();
  }
  TCircledSeries::DoAfterDrawValues();
}

// Sets brush, background mode and pen together, so callers can use it to return to a known state
// after other drawing. A grid colour of clDefault becomes gray.
void TCustomPolarSeries::SelectGridStyle(TChartAxis* Axis) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetBackgroundMode(cbmTransparent);
  TColor c = Axis->Grid()->Color();
  if (c == clDefault) c = clGray;
  canvas->SelectPenColor(Axis->Grid(), c);
}

void TCustomPolarSeries::DrawGrid() {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  TChartAxis* angleAxis = GetHorizAxis();
  TChartAxis* radiusAxis = GetVertAxis();
  if (!angleAxis || !radiusAxis) return;
  // The polar grid stands for the chart's axes, so their event comes first.
  chart->DoBeforeDrawAxes();
  const bool spokes = angleAxis->Grid()->Visible();
  if (spokes || FCircleLabels) {
    // The fallback of 10 keeps the loop from running forever on a zero increment. An increment of
    // 90 gives 0, 90, 180 and 270; 360 is excluded because it would repeat the first spoke. The
    // index goes along with the angle because the radar looks up its label by point number.
    const double step = angleAxis->Increment() > 0 ? angleAxis->Increment() : 10;
    int index = 0;
    for (double a = 0; a < 360; a += step, ++index) {
      SelectGridStyle(angleAxis);
      if (FCircleLabels) {
        DrawAngleLabel(index, a);
        // Selected again so that the spoke does not depend on what the label drawing left on the
        // canvas.
        SelectGridStyle(angleAxis);
      }
      if (spokes) {
        TPoint p;
        AngleToPoint(a * DegToRad, XRadius, YRadius, p.X, p.Y);
        canvas->MovePenTo3D(CircleXCenter, CircleYCenter, EndZ());
        canvas->DrawLineTo3D(p.X, p.Y, EndZ());
      }
    }
  }
  if (radiusAxis->Grid()->Visible()) DrawRings();
  if (chart->AxisVisible()) DrawRadiusScales();
}

// Each side axis is drawn with the radius axis's minimum, maximum and increment instead of its
// own. The four scales form a cross through the centre: right axis upward, left downward, top to
// the left and bottom to the right. A polygon gets only the upward one.
void TCustomPolarSeries::DrawRadiusScales() {
  // The chart's side axes as radius scales that start at the centre.
  TCustomAxisPanel* chart = ParentChart();
  TChartAxis* radiusAxis = GetVertAxis();
  const double mn = radiusAxis->Minimum(), mx = radiusAxis->Maximum(), inc = radiusAxis->Increment();
  const int cx = CircleXCenter, cy = CircleYCenter;
  auto scale = [&](TChartAxis* Axis, int Sign, int PosAxis, int First, int Last, bool Inverted) {
    if (!Axis->Visible()) return;
    Axis->SetLogarithmic(radiusAxis->Logarithmic());
    // The left scale runs down from the centre and the top one runs left from it, against the
    // usual direction of their axes. Inverting them for the drawing puts the minimum at the
    // centre. The variant without repaint is needed because this runs during painting.
    if (Inverted) Axis->SetInvertedNoRepaint(true);
    const int ticks = Axis->TicksExtent();
    // Labels start beyond the ticks, on the side given by Sign. With PosAxis 200, Sign -1, ticks
    // of 6 and a label extent of 20, they occupy 194 to 174.
    const int labels = PosAxis + Sign * ticks;
    Axis->DrawAtRange(labels, labels + Sign * Axis->LabelsExtent(), PosAxis, First, Last, false, mn, mx, inc);
    if (Inverted) Axis->SetInvertedNoRepaint(false);
  };
  TChartAxis* right = chart->RightAxis();
  if (FSides > 0) right->SetInvertedNoRepaint(radiusAxis->Inverted());
  scale(right, 1, cx, cy - YRadius, cy, false);
  if (FSides > 0) return;
  scale(chart->LeftAxis(), -1, cx, cy, cy + YRadius, true);
  scale(chart->TopAxis(), -1, cy, cx - XRadius, cx, true);
  scale(chart->BottomAxis(), 1, cy, cx, cx + XRadius, false);
}

void TCustomPolarSeries::DrawRings() {
  TChartAxis* radiusAxis = GetVertAxis();
  {
    const double inc = radiusAxis->LabelsIncrement();
    const double mn = radiusAxis->Minimum(), mx = radiusAxis->Maximum();
    // Refuses an increment that is not positive, which would never end the loops below, a quotient
    // beyond the 32-bit range, and ranges that would need 10000 rings or more.
    if (!(inc > 0) || std::abs(mx / inc) >= 2147483647.0 || (mx - mn) / inc >= 10000) return;
    SelectGridStyle(radiusAxis);
    // Rings are drawn from the outside in. With a maximum of 95 and an increment of 10 the first
    // is at 90 when rounding is on, otherwise at 95. For a negative maximum, truncation can land
    // above it: -15 gives -10, which the loops below step back to -20.
    double v = radiusAxis->RoundFirstLabel() ? std::trunc(mx / inc) * inc : mx;
    // This decides whether the ends of the range get a ring. From 0 to 100 in steps of 25, the
    // first branch draws 100, 75, 50, 25 and 0, the second only 75, 50 and 25.
    if (radiusAxis->LabelsOnAxis()) {
      while (v > mx) v -= inc;
      for (; v >= mn; v -= inc) DrawRing(v, EndZ());
    } else {
      while (v >= mx) v -= inc;
      for (; v > mn; v -= inc) DrawRing(v, EndZ());
    }
  }
}

void TCustomPolarSeries::DrawAngleLabel(int Index, double Angle) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  canvas->SelectFont(FCircleLabelsFont);
  const int h = canvas->GetFontHeight();
  if (Angle >= 360) Angle -= 360;
  const QString text = GetCircleLabel(Angle, Index);
  int rx = XRadius, ry = YRadius;
  // Inside labels are anchored on a smaller ellipse, three spaces narrower and one line lower in
  // radius, to stay clear of the circle.
  if (FCircleLabelsInside) {
    rx -= canvas->MeasureTextWidth(QStringLiteral("   "));
    ry -= h;
  }
  TPoint p;
  AngleToPoint(Angle * DegToRad, rx, ry, p.X, p.Y);
  // The text shows the series angle, but placement depends on where the label ends up on screen,
  // so the rotation is added here.
  double m = Angle + RotationAngle();
  if (m >= 360) m -= 360;
  if (FCircleLabelsRotated) {
    // Text is anchored at its top, so the anchor moves half a line at right angles to the spoke,
    // which centres the text on it. At 0 degrees with a font height of 14 the label simply moves
    // up by 7.
    const double r = (Angle + RotationAngle()) * DegToRad, o = h * 0.5;
    const int dx = int(Round(o * std::sin(r))), dy = int(Round(o * std::cos(r)));
    int rotation;
    if (m <= 90 || m >= 270) {
      p.X -= dx;
      p.Y -= dy;
      canvas->SetTextAlignment(TA_LEFT | TA_TOP);
      rotation = int(Round(m));
    } else {
      p.X += dx;
      p.Y += dy;
      canvas->SetTextAlignment(TA_RIGHT | TA_TOP);
      // In the left half the text is turned by another 180 degrees and right-aligned, so it never
      // stands upside down: a label at 120 is drawn with a rotation of 300.
      rotation = int(Round(m + 180));
    }
    canvas->OutputRotatedText3D(p.X, p.Y, EndZ(), text, rotation);
    return;
  }
  canvas->SetTextAlignment(PlaceCircleLabel(canvas, m, FCircleLabelsInside, p) | TA_TOP);
  canvas->OutputText3D(p.X, p.Y, EndZ(), text);
}

QString TCustomPolarSeries::GetCircleLabel(double Angle, int Index) {
  Q_UNUSED(Index)
  if (FClockWiseLabels) Angle = 360 - Angle;
  // Clockwise labels mirror the angle, so 90 reads 270; the mirrored 0 comes out as 360 and is
  // brought back to 0 here.
  if (Angle == 360) Angle = 0;
  return FloatToStr(Angle) + PolarDegreeSymbol;
}

// ---- Points ----

void TCustomPolarSeries::SelectPointPen(int ValueIndex) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  if (!Pen()->Visible()) {
    canvas->Pen()->SetStyle(psClear);
  } else {
    // A pen colour of clDefault means the line takes the colour of its point. A negative index, as
    // the legend can pass for the whole series, selects the series colour.
    const TColor c = Pen()->Color() == clDefault ? GetValueColor(ValueIndex) : Pen()->Color();
    canvas->SelectPenColor(Pen(), ValueIndex < 0 ? SeriesColor() : c);
  }
  canvas->SetBackgroundMode(cbmTransparent);
}

// Fills the triangle between the centre, FPrevious and P, so it must run before DrawPoint moves
// FPrevious on. It leaves the pen clear, and the caller has to select its pen again.
void TCustomPolarSeries::DrawSector(const TPoint& P, TColor Color) {
  if (Brush()->Style() == bsClear) return;
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  chart->SetCanvasBrush(Color, Brush(), CalcCircleBackColor());
  canvas->Pen()->SetStyle(psClear);
  const TPoint c(CircleXCenter, CircleYCenter);
  TJovBlend* blend = nullptr;
  if (FTransparency > 0) {
    // Blending works on a rectangle that has to enclose the whole triangle; in 3D its projected
    // bounds are used. The drawing must come between BeginBlending and EndBlending.
    const TRect r(std::min({FPrevious.X, P.X, c.X}), std::min({FPrevious.Y, P.Y, c.Y}),
                  std::max({FPrevious.X, P.X, c.X}), std::max({FPrevious.Y, P.Y, c.Y}));
    blend = canvas->BeginBlending(chart->View3D() ? canvas->ProjectedBounds(r, StartZ()) : r, FTransparency);
  }
  canvas->DrawTriangleAtZ(FPrevious, P, c, StartZ());
  if (blend) canvas->EndBlending(blend);
}

// Works point by point: each call joins FPrevious to the new point and then stores that point, so
// calls must follow the drawing order after DrawVisiblePoints has reset FHasPrevious.
void TCustomPolarSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const TPoint p = PointPosition(ValueIndex);
  SelectPointPen(ValueIndex);
  // The sector comes first so that the line lies on top of its fill, and the pen is selected again
  // because DrawSector cleared it.
  auto segment = [&](const TPoint& To, int ColorIndex) {
    DrawSector(To, GetValueColor(ColorIndex));
    SelectPointPen(ColorIndex);
    canvas->MovePenTo3D(FPrevious.X, FPrevious.Y, StartZ());
    canvas->DrawLineTo3D(To.X, To.Y, StartZ());
  };
  if (!FHasPrevious) {
    canvas->MovePenTo3D(p.X, p.Y, StartZ());
  } else if (p != FPrevious) {
    segment(p, ValueIndex);
  }
  FHasPrevious = true;
  FPrevious = p;
  // The closing segment needs FPrevious to be the last point already, hence its place after the
  // assignment. It is skipped for a single point or when both ends share a pixel.
  if (ValueIndex == LastVisibleIndex() && FCloseCircle && Count() > 1) {
    const TPoint first = PointPosition(FirstVisibleIndex() >= 0 ? FirstVisibleIndex() : 0);
    if (first != p) segment(first, ColorEachPoint() && Brush()->Style() != bsClear ? 0 : ValueIndex);
  }
}

// Resetting FHasPrevious stops the first point from being joined to the end of the previous
// drawing. The pointers follow in a pass of their own, so no later line or sector covers them. A
// first visible index of -1 ends that loop at once.
void TCustomPolarSeries::DrawVisiblePoints() {
  FHasPrevious = false;
  TCircledSeries::DrawVisiblePoints();
  if (!FPointer->Visible()) return;
  for (int i = FirstVisibleIndex(); i >= 0 && i <= LastVisibleIndex() && i < Count(); ++i) {
    const TPoint p = PointPosition(i);
    const TSeriesPointerStyle style = OnGetPointerStyle ? OnGetPointerStyle(this, i) : FPointer->Style();
    FPointer->PrepareCanvas(ParentChart()->Canvas(), GetValueColor(i));
    FPointer->DrawStyled(p.X, p.Y, GetValueColor(i), style);
  }
}

int TCustomPolarSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  // X and Y are converted in place to the flat plane at StartZ, where PointPosition gives its
  // coordinates, so both tests below compare like with like.
  if (chart && chart->Canvas()) chart->Canvas()->UnprojectPoint(X, Y, StartZ());
  const int base = TCircledSeries::Clicked(X, Y);
  if (base != -1 || !FPointer->Visible() || FirstVisibleIndex() < 0) return base;
  for (int i = FirstVisibleIndex(); i <= LastVisibleIndex() && i < Count(); ++i) {
    const TPoint p = PointPosition(i);
    // The limits are exclusive: a HorizSize of 4 accepts up to 3 pixels either side. Where
    // pointers overlap, the lowest index wins.
    if (std::abs(p.X - X) < FPointer->HorizSize() && std::abs(p.Y - Y) < FPointer->VertSize()) return i;
  }
  return -1;
}

void TCustomPolarSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  // The base pass placed the mark at the axis pixel, not at the polar point.
  const TPoint p = PointPosition(ValueIndex);
  // The qualified calls are essential, as this class hides XScreenPos and YScreenPos with its
  // polar versions. If the base pixel is (120, 80) and the polar point (150, 60), the mark moves
  // by (30, -20).
  const int dx = p.X - TChartSeries::XScreenPos(ValueIndex);
  const int dy = p.Y - TChartSeries::YScreenPos(ValueIndex);
  Position.Offset(dx, dy);
  Marks()->OffsetByCallout(Position);
  TCircledSeries::DrawPointMark(ValueIndex, Text, Position);
}

void TCustomPolarSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || (!Pen()->Visible() && !FPointer->Visible())) {
    TCircledSeries::DrawLegendSymbol(ValueIndex, Rect);
    return;
  }
  const TColor color = ValueIndex < 0 ? SeriesColor() : GetValueColor(ValueIndex);
  if (Pen()->Visible()) {
    SelectPointPen(ValueIndex);
    const int y = (Rect.Top + Rect.Bottom) / 2;
    chart->Canvas()->DrawHorizLine(Rect.Left, Rect.Right, y);
  }
  // Drawn after the line so that the pointer sits on top of it.
  if (FPointer->Visible()) TCustomSeries::DrawPointerLegendSymbol(FPointer, color, Rect, Pen()->Visible());
}

// ---- Gallery and samples ----

void TCustomPolarSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TChartSeries::ListSubGalleryStyles(Proc);
  // The names are in the order of cases 1 to 6 in ApplySubGalleryStyle, so a change to one list
  // needs the same change in the other.
  for (const QString* name : {&MsgSubGalleryNoPoint, &MsgSubGalleryNoLine, &MsgSubGalleryFilled, &MsgSubGalleryLabels,
                              &MsgSubGalleryNoBorder, &MsgSubGalleryNoCircle})
    Proc(*name);
}

// Changes the series passed in, not this one; a series outside the polar family or an unknown
// index is ignored.
void TCustomPolarSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* p = qobject_cast<TCustomPolarSeries*>(Series);
  if (!p) return;
  switch (Index) {
    case 1:
      p->Pointer()->SetVisible(false);
      break;
    case 2:
      p->Pen()->SetVisible(false);
      break;
    case 3:
      p->Brush()->SetStyle(bsSolid);
      break;
    case 4:
      p->SetCircleLabels(true);
      break;
    case 5:
      p->Pointer()->Pen()->SetVisible(false);
      break;
    case 6:
      p->CirclePen()->SetVisible(false);
      break;
    default:
      break;
  }
}

void TCustomPolarSeries::SetupForGallery(bool Colored) {
  TCircledSeries::SetupForGallery(Colored);
  SetCircled(true);
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  // Four spokes are enough for a small picture. The increment belongs to the axis, so this needs
  // the series to be in a chart.
  if (GetHorizAxis()) GetHorizAxis()->SetIncrement(90);
  chart->SetChart3DPercent(5);
  chart->RightAxis()->SetLabels(false);
  chart->TopAxis()->SetLabels(false);
  chart->View3DOptions()->SetOrthogonal(false);
  chart->View3DOptions()->SetElevation(360);
  chart->View3DOptions()->SetZoom(90);
}

int TCustomPolarSeries::AddSamplePoints(int NumValues) {
  // Angles are spread evenly and end at 360: four values give 90, 180, 270 and 360. With zero
  // values the loop never runs, so nothing is divided by zero.
  for (int i = 1; i <= NumValues; ++i) AddPolar(360.0 / NumValues * i, 1 + Random(1000));
  return NumValues;
}

// ---- Radar ----

void TRadarSeries::PrepareForDrawing() {
  TCustomPolarSeries::PrepareForDrawing();
  // Puts the first spoke at the top, and does so on every drawing, overriding any other rotation.
  SetRotationAngle(90);
  // The side count comes from the chart rather than this series's own Count(), so radars in one
  // chart share their spokes. Writing the step to the angle axis makes the spokes, labels and
  // polygon corners agree with PointAngle.
  FSides = ParentChart() ? ParentChart()->MaxActiveSeriesCount() : 0;
  if (FSides > 0) SetAngleIncrement(360.0 / FSides);
}

// With 5 sides point 1 stands at 72 degrees. Clockwise order mirrors the index within the series
// first, so of 5 points, point 1 counts as 3 and stands at 216. The stored X values play no part.
double TRadarSeries::PointAngle(int ValueIndex) const {
  if (ClockWiseLabels()) ValueIndex = Count() - ValueIndex - 1;
  return FSides <= 0 ? 0 : 360.0 / FSides * ValueIndex;
}

QString TRadarSeries::GetCircleLabel(double Angle, int Index) {
  Q_UNUSED(Angle)
  if (ClockWiseLabels()) Index = Count() - Index - 1;
  // A series with fewer points than the polygon has sides leaves the extra spokes without a label.
  // A point without text shows its index instead.
  if (Index < 0 || Index >= Count()) return QString();
  const QString label = Labels()->GetLabel(Index);
  return label.isEmpty() ? QString::number(Index) : label;
}

int TRadarSeries::AddSamplePoints(int NumValues) {
  // Holds pointers to the message strings, so their text is read on each call; the names repeat
  // after five points.
  static const QString* const names[5] = {&MsgSampleCars, &MsgSamplePhones, &MsgSampleTables, &MsgSampleMonitors,
                                          &MsgSampleLamps};
  for (int i = 0; i < NumValues; ++i) Add(Random(1000), *names[i % 5]);
  return NumValues;
}

void TRadarSeries::SetupForGallery(bool Colored) {
  TCustomPolarSeries::SetupForGallery(Colored);
  FillSampleValues(DefaultSampleCount());
}

void InitializeJovPolar() {
  RegisterSeriesType(&TPolarSeries::staticMetaObject, &MsgGalleryPolar, &MsgGalleryPageExtended, 2);
  RegisterSeriesType(&TRadarSeries::staticMetaObject, &MsgGalleryRadar, &MsgGalleryPageExtended, 2);
  // Both classes list the same variants through the shared static method, matching the
  // ApplySubGalleryStyle they inherit.
  for (const QMetaObject* m : {&TPolarSeries::staticMetaObject, &TRadarSeries::staticMetaObject})
    RegisterSubGalleryStyles(m, [](const TSubGalleryProc& P) { TCustomPolarSeries::ListSubGalleryStyles(P); });
}

// Counterpart of InitializeJovPolar; a series class registered there must be added here too.
void FinalizeJovPolar() { UnregisterSeriesTypes({&TPolarSeries::staticMetaObject, &TRadarSeries::staticMetaObject}); }
