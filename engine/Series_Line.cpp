// The line, point and area series on their one drawing base: each point is drawn from
// the previous one as a 2D line, a 3D ribbon or stair planes, an area down to the
// baseline (with gradient and transparency) and point markers; stacking across the
// chart's related series, margins, marks, legend symbols, hit tests and the gallery
// variants of the three types.
#include <algorithm>
#include <cmath>
#include <vector>

#include "JovConst.h"
#include "LineTrace.h"
#include "Series.h"

namespace {

// The pixel where the value axis starts (its smallest values): the bottom of a vertical
// axis, the left of a horizontal one, the other end when inverted.
int ValueStart(const TChartAxis* Axis) {
  // Without an axis there is no start to find, so 0 stands in.
  if (!Axis) return 0;
  // A plain horizontal axis and an inverted vertical one start at StartPixel, the other two cases
  // at EndPixel. A vertical axis from 20 to 300 gives 300, and 20 once inverted.
  return Axis->Horizontal() != Axis->Inverted() ? Axis->StartPixel : Axis->EndPixel;
}

// A pixel kept from going past the value axis' start, away from the plot.
int NotBeforeValueStart(const TChartAxis* Axis, int Pixel) {
  if (!Axis) return Pixel;
  // The far end is whichever of the two pixels the start is not, which tells on which side of the
  // start the plot lies.
  const int start = ValueStart(Axis), end = start == Axis->StartPixel ? Axis->EndPixel : Axis->StartPixel;
  // Only the side away from the plot is limited. With start 300 and end 20, pixel 340 becomes 300,
  // while 10, past the far end, stays 10.
  return start > end ? std::min(start, Pixel) : std::max(start, Pixel);
}

// Null when the parent is some other kind of panel or there is none, so callers test the result
// before they reach for the legend.
TCustomChart* ChartOf(const TChartSeries* Series) {
  return qobject_cast<TCustomChart*>(Series->ParentChart());
}

}  // namespace

// ==== TCustomSeries ====

TCustomSeries::TCustomSeries(TComponent* AOwner) : TCustomLineSeries(AOwner) {
  // One handler serves the pens, brushes and gradient below: a change to one of them reaches
  // CanvasChanged of this series.
  const TNotifyEvent changed = [this](TObject* Sender) { CanvasChanged(Sender); };
  FPointer = new TSeriesPointer(this, this);
  FOutLine = new TChartHiddenPen(changed, this);
  FAreaBrush = new TChartBrush(changed, this);
  FAreaLinesPen = new TChartPen(changed, this);
  FGradient = new TJovGradient(changed, this);
  // A scratch pen that DrawVisiblePoints rewrites while painting. It gets no change handler,
  // because a notification from there would arrive in the middle of a paint.
  FOutlinePen = new TChartPen(nullptr, this);
  SetDrawBeyondVisible(true);
}

TCustomSeries::~TCustomSeries() = default;

// Sets the default and the current state together, so a constructor that calls this leaves the
// pointer at its default.
void TCustomSeries::SetPointerVisibleDefault(bool Value) {
  FPointer->SetDefaultVisible(Value);
  FPointer->SetVisible(Value);
}

void TCustomSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCustomLineSeries::SetParentChart(Value);
  // The pointer keeps its own panel reference, which DrawPointerLegendSymbol reads through
  // Chart(), so it has to follow the series to the new panel.
  FPointer->SetParentPanel(Value);
}

void TCustomSeries::SetTransparency(TJovTransparency Value) {
  // Clamped before it is stored: 150 becomes 100 and -5 becomes 0. At 0 DrawAreaPart skips
  // blending altogether.
  ChangeInteger(FTransparency, std::clamp(Value, 0, 100));
}

// Stacking belongs to a group, not to one series. The mode is written to the other series of the
// chart whose class is this one's or an ancestor of it; more derived classes keep theirs. Writing
// the field directly avoids a recursive round of setters and leaves one repaint at the end.
void TCustomSeries::SetStacked(TCustomSeriesStack Value) {
  if (FStacked == Value) return;
  FStacked = Value;
  if (TCustomAxisPanel* chart = ParentChart())
    for (TChartSeries* s : *chart->SeriesList())
      if (auto* other = qobject_cast<TCustomSeries*>(s); other && metaObject()->inherits(other->metaObject()))
        other->FStacked = Value;
  Repaint();
}

TColor TCustomSeries::AreaColorFor(TColor Color) const {
  // Colouring by point wins over a fixed area colour, and clDefault means that no area colour was
  // chosen.
  return ColorEachPoint() || FAreaColor == clDefault ? Color : FAreaColor;
}

// A handler can choose a style for each point. Drawing and hit testing both ask here, so a point
// given psNothing is neither painted nor clickable.
TSeriesPointerStyle TCustomSeries::PointerStyleFor(int ValueIndex) {
  return OnGetPointerStyle ? OnGetPointerStyle(this, ValueIndex) : FPointer->Style();
}

// ---- Stacking and pixels ----

double TCustomSeries::SumStackedValues(int ValueIndex, bool All) const {
  // Adds up the point's values over the series of the same class, in the chart's list order. With
  // All false it stops at this series and gives what lies below it; with All true it gives the
  // whole column. For values 3, -2 and 5, the third series gets 3 and 8: negative values add
  // nothing.
  double sum = 0;
  const TCustomAxisPanel* chart = ParentChart();
  if (!chart) return 0;
  for (TChartSeries* s : *chart->SeriesList()) {
    if (!All && s == this) break;
    // Hidden series, other types and series too short to have this point take no part in the
    // stack.
    if (!s->Active() || !s->SameClass(this) || s->Count() <= ValueIndex) continue;
    const double v = s->GetStackValue(ValueIndex);
    if (v > 0) sum += v;
  }
  return sum;
}

// Turns a value into its stacked pixel on the value axis. Passing the point's own value gives its
// top, and passing 0 gives the bottom of its slice, which is how BaselinePos uses it.
int TCustomSeries::StackedPos(int ValueIndex, double Value) const {
  const TChartAxis* axis = Vertical() ? GetVertAxis() : GetHorizAxis();
  const double below = SumStackedValues(ValueIndex, false);
  if (FStacked == cssStack100) {
    const double total = SumStackedValues(ValueIndex, true);
    // With 3 below, a value of 5 and a total of 12, the point sits at 8 * 100 / 12, about 66.7
    // percent. A column whose total is 0 has no percentages, so it goes to the axis start instead
    // of dividing by zero.
    return total == 0 ? ValueStart(axis) : MainValueToScreen((below + Value) * 100.0 / total);
  }
  // A negative value can bring the sum under the axis start, so the pixel is held there.
  return NotBeforeValueStart(axis, MainValueToScreen(below + Value));
}

int TCustomSeries::XScreenPos(int ValueIndex) const {
  // Only the coordinate along the value axis is stacked, which is X for a horizontal series.
  // YScreenPos is the mirror of this for vertical ones.
  if (!Vertical() && IsStacked()) return StackedPos(ValueIndex, GetMainValue(ValueIndex));
  return TChartSeries::XScreenPos(ValueIndex);
}

int TCustomSeries::YScreenPos(int ValueIndex) const {
  if (Vertical() && IsStacked()) return StackedPos(ValueIndex, GetMainValue(ValueIndex));
  return TChartSeries::YScreenPos(ValueIndex);
}

int TCustomSeries::BaselinePos(int ValueIndex) {
  // A stacked area rests on the sum of the series before it, so neighbouring areas meet without
  // overlapping.
  if (IsStacked()) return StackedPos(ValueIndex, 0);
  return ValueStart(Vertical() ? GetVertAxis() : GetHorizAxis());
}

// ---- Ranges ----

double TCustomSeries::StackedMaximum() {
  // The column sum below this series is never negative, so the loop can only raise the plain
  // maximum. With no points the list's own maximum is returned.
  double result = MandatoryValueList()->MaxValue();
  for (int i = 0; i < Count(); ++i) result = std::max(result, SumStackedValues(i, false) + GetMainValue(i));
  return result;
}

double TCustomSeries::MainMaximum() {
  // Percent stacking spans 0 to 100 whatever the values are, so the axis does not move with the
  // data.
  if (FStacked == cssStack100) return 100;
  if (FStacked == cssStack) return StackedMaximum();
  return MandatoryValueList()->MaxValue();
}

double TCustomSeries::MainMinimum() {
  if (FStacked == cssStack100) return 0;
  // Plain stacking keeps the series' own minimum: the values beneath a point can only push it up,
  // so no stacked point lies lower.
  return MandatoryValueList()->MinValue();
}

// These four send the value axis to the stacking-aware range and leave the position axis to the
// base class. Which of X and Y is the value axis depends on Vertical().
double TCustomSeries::XMaximum() { return Vertical() ? TCustomLineSeries::XMaximum() : MainMaximum(); }
double TCustomSeries::YMaximum() { return Vertical() ? MainMaximum() : TCustomLineSeries::YMaximum(); }
double TCustomSeries::XMinimum() { return Vertical() ? TCustomLineSeries::XMinimum() : MainMinimum(); }
double TCustomSeries::YMinimum() { return Vertical() ? MainMinimum() : TCustomLineSeries::YMinimum(); }

void TCustomSeries::AssignZOrder() {
  TCustomAxisPanel* chart = ParentChart();
  // Stacked series share the slot the chart is at, so they draw value by value.
  if (chart && FStacked != cssNone && ZOrder() == -1 && chart->View3D() && chart->MaxZOrder() >= 0)
    chart->SetMaxZOrder(chart->MaxZOrder() - 1);
  TCustomLineSeries::AssignZOrder();
}

// ---- Margins and marks ----

void TCustomSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  LeftMargin = 0;
  RightMargin = 0;
  // The pointer gives its needs first, and each later part only raises a margin with max. Needs of
  // 4, 2 and 3 pixels therefore give 4, not 9, since the parts overlap around the same end point.
  FPointer->AddHorizMargins(LeftMargin, RightMargin);
  if (FDrawLine) {
    if (FStairs) {
      LeftMargin = std::max(LeftMargin, LinePen()->Width());
      RightMargin = std::max(RightMargin, LinePen()->Width());
    }
    if (FOutLine->Visible()) {
      LeftMargin = std::max(LeftMargin, FOutLine->Width());
      RightMargin = std::max(RightMargin, FOutLine->Width());
    }
  }
  // Marks of a horizontal series stand to the right of the points, so the callout needs room
  // there: a length of 8 and a distance of 2 ask for 10 pixels.
  if (!Vertical() && Marks()->Visible())
    RightMargin = std::max(RightMargin, Marks()->Callout()->Length() + Marks()->Callout()->Distance());
}

void TCustomSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TopMargin = 0;
  BottomMargin = 0;
  FPointer->AddVertMargins(TopMargin, BottomMargin);
  if (FDrawLine) {
    if (FStairs) {
      TopMargin = std::max(TopMargin, LinePen()->Width());
      BottomMargin = std::max(BottomMargin, LinePen()->Width());
    }
    if (FOutLine->Visible()) {
      TopMargin = std::max(TopMargin, FOutLine->Width());
      BottomMargin = std::max(BottomMargin, FOutLine->Width());
    }
  }
  // For a vertical series the marks stand above the points, so the callout room goes to the top.
  if (Vertical() && Marks()->Visible())
    TopMargin = std::max(TopMargin, Marks()->Callout()->Length() + Marks()->Callout()->Distance());
  // In 3D the ribbon's front face hangs FLineHeight pixels below the points, as DrawSegment builds
  // it, so the lowest point needs that much space under it.
  if (FLineHeight > 0 && !FDrawArea && ParentChart() && ParentChart()->View3D())
    BottomMargin = std::max(BottomMargin, FLineHeight);
}

void TCustomSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  // The base pass places marks at the unstacked pixel.
  const int dx = XScreenPos(ValueIndex) - TChartSeries::XScreenPos(ValueIndex);
  const int dy = YScreenPos(ValueIndex) - TChartSeries::YScreenPos(ValueIndex);
  // Without stacking both pixel methods return the base class's values, so the shift is zero and
  // the mark stays put.
  if (dx != 0 || dy != 0) Position.Offset(dx, dy);
  Marks()->SetZPosition(StartZ());
  if (Vertical()) Marks()->OffsetByCallout(Position);
  TCustomLineSeries::DrawPointMark(ValueIndex, Text, Position);
}

// ---- Drawing ----

void TCustomSeries::DrawVisiblePoints() {
  // The shortcut makes all its checks before it touches the canvas. When it returns false nothing
  // has been drawn, and the normal passes can start from scratch.
  if (DrawPlainLine()) return;
  if (FOutLine->Visible()) {
    // The outline is a wider line under the normal one, drawn by the same code.
    FOutlinePen->Assign(FOutLine);
    // The outline shows on both sides of the line: a line of 2 with an outline of 1 gives a pen of
    // 5.
    FOutlinePen->SetWidth(LinePen()->Width() + FOutLine->Width() + 2);
    FDrawingOutline = true;
    TCustomLineSeries::DrawVisiblePoints();
    // The flag makes DrawPoint and DrawSegment use the outline's colour. It has to be down again
    // before the second pass, or the line itself would be painted in that colour too.
    FDrawingOutline = false;
  }
  TCustomLineSeries::DrawVisiblePoints();
}

// A plain line (2D, drawn forwards, one colour, a thin solid pen, no pointers, area,
// stairs, stacking or outline) gives the same pixels when the points of one pixel
// column are drawn as the column's extremes: each segment leaves out its end pixel, and
// the segment out of the column starts there. The last column has no segment after it
// and is drawn point by point. A dense line then costs about what the fast line does.
bool TCustomSeries::DrawPlainLine() {
  TCustomAxisPanel* chart = ParentChart();
  // The test is for exactly TLineSeries. A derived class may draw its points in another way, and
  // this path never calls DrawPoint.
  if (!chart || !chart->Canvas() || chart->View3D() || metaObject() != &TLineSeries::staticMetaObject) return false;
  if (!FDrawLine || FDrawArea || FStairs || FPointer->Visible() || FOutLine->Visible() || IsStacked() || !Vertical())
    return false;
  const TColor color = SeriesColor();
  // Merging the points of a column loses their separate colours, so one colour must hold for the
  // whole line. A series colour of clNone draws nothing and is left to the normal path.
  if (ColorEachPoint() || HasColors() || color == clNone || chart->Monochrome() || !DrawsForward()) return false;
  const TChartPen* pen = LinePen();
  // The merged line touches pixels a different number of times and breaks dashes at other places,
  // so it matches only for a solid thin pen that simply overwrites.
  if (!pen->Visible() || pen->Style() != psSolid || pen->Width() > 1 || pen->Mode() != pmCopy || pen->Alternate())
    return false;
  const int first = FirstVisibleIndex(), last = LastVisibleIndex();
  const TChartAxis* hAxis = GetHorizAxis();
  const TChartAxis* vAxis = GetVertAxis();
  TCanvas3D* canvas = chart->Canvas();
  // The range has to lie inside the point list, because the code below indexes the value arrays
  // directly.
  if (first < 0 || last < first || last >= Count() || !hAxis || !vAxis || canvas->IsTrue3D()) return false;

  // The canvas as drawing point by point leaves it.
  if (canvas->Pen()->Color() != clBlack) canvas->Pen()->SetColor(clBlack);
  canvas->Brush()->SetColor(color);
  SetLinePenBrush(canvas, color);
  const bool fastCalc = chart->Axes() && chart->Axes()->FastCalculation();
  // The axis conversions are set up once here and then used for each point, instead of calling the
  // screen position methods per point.
  const LineTrace::TPixelMap h(hAxis, fastCalc), v(vAxis, fastCalc);
  const double* xs = XValues()->Value.data();
  const double* ys = YValues()->Value.data();
  int lastX = h(xs[first]), lastY = v(ys[first]);
  // The first visible point is where the line starts, so the segments begin with the next one.
  // When the line enters from the edge, the first point needs a segment of its own and from moves
  // back to it.
  int from = first + 1;
  if (first > 0) {
    // The line enters from the chart's edge at the height it has there.
    const int px = h(xs[first - 1]), py = v(ys[first - 1]);
    const int edge = chart->ChartRect().Left;
    int val = py;
    // The edge height is found on the straight line between both points. From (-20, 100) to (30,
    // 150) with the edge at 0 it is 100 + 20 * 50 / 50 = 120. Two points in one column would
    // divide by zero, so they keep the earlier point's height, as a logarithmic axis does.
    if (!vAxis->Logarithmic() && px != lastX)
      val = int(Round(py + double(edge - px) * (lastY - py) / double(lastX - px)));
    lastX = edge;
    lastY = val;
    from = first;
  }
  // Count points make Count - 1 segments, so a batch of one point or none draws nothing.
  auto segments = [canvas](const TPoint* Line, size_t Count) {
    for (size_t k = 1; k < Count; ++k) canvas->DrawLine(Line[k - 1].X, Line[k - 1].Y, Line[k].X, Line[k].Y);
  };
  // The points from the last column on (consecutive points in the column of the last).
  const int lastColumn = h(xs[last]);
  // Walks back to the start of the last column's run. For columns 10, 11, 12, 12, 12 at indexes 0
  // to 4, tail ends at 2: the trace takes the points up to index 1, and the loop after it draws 2
  // to 4.
  int tail = last;
  while (tail > from && h(xs[tail - 1]) == lastColumn) --tail;
  std::vector<TPoint> buffer(LineTrace::PolylineBatch + 8);
  LineTrace::TTraceOptions options;
  options.Compress = true;
  // Tells the tracer whether the X values are kept sorted.
  options.OrderedX = XValues()->Order() != loNone;
  LineTrace::Trace(
      h, v, xs, ys, from, tail - 1, options, buffer.data(), lastX, lastY, [](int) { return false; }, segments);
  // The max matters when a single point is visible at index 0: from is then already past last, and
  // nothing is drawn.
  for (int i = std::max(tail, from); i <= last; ++i) {
    const int x = h(xs[i]), y = v(ys[i]);
    // A point on the same pixel as the one before adds no segment.
    if (x == lastX && y == lastY) continue;
    canvas->DrawLine(lastX, lastY, x, y);
    lastX = x;
    lastY = y;
  }
  // Leaves the fields as DrawPoint would after the last point, so what reads them later sees the
  // same state on either path.
  FOldX = lastX;
  FOldY = lastY;
  FOldBase = BaselinePos(last);
  FOldColor = color;
  return true;
}

// Draws the marker of one point. The pointer prepares the canvas for itself, so callers must not
// count on their own pen and brush afterwards; DrawSegment draws its markers last.
void TCustomSeries::DrawValuePointer(int X, int Y, TColor Color, int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  const TSeriesPointerStyle style = PointerStyleFor(ValueIndex);
  if (style == psNothing) return;
  FPointer->PrepareCanvas(chart->Canvas(), Color);
  FPointer->DrawPointer(chart->Canvas(), chart->View3D(), X, Y, FPointer->HorizSize(), FPointer->VertSize(),
                        Color, style);
}

// Draws an edge on the series' front plane in 3D and as a flat line in 2D. It uses the chart and
// its canvas unchecked, so the caller must have tested both.
void TCustomSeries::LineAtStartZ(const TPoint& A, const TPoint& B) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  if (ParentChart()->View3D())
    canvas->DrawLinePointsAtZ(A, B, StartZ());
  else
    canvas->DrawLine(A.X, A.Y, B.X, B.Y);
}

// Puts the colour where the view needs it. In 3D the faces are filled, so the brush takes it and
// the pen draws the borders; in 2D the line is all there is, so the pen takes it and the brush is
// cleared.
void TCustomSeries::SetLinePenBrush(TCanvas3D* Canvas, TColor Color) {
  TCustomAxisPanel* chart = ParentChart();
  if (chart && chart->Monochrome()) Color = clWhite;
  if (chart && chart->View3D()) {
    Canvas->SelectBrush(Brush(), Color);
    Canvas->SelectPen(DrawingPen());
  } else {
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->SelectPenColor(DrawingPen(), Color);
  }
  // This works on the pen now in the canvas, so it has to follow the selection above.
  if (chart) chart->AdjustPrinterPenWidth(Canvas->Pen());
}

// Joins the point to the one drawn before it. The FOld fields carry that point's pixel, baseline
// and colour from call to call, so the points must come in drawing order, starting with the first
// visible one, which resets them.
void TCustomSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  auto colorOf = [&](int Index) {
    // A null point keeps clNone in the outline pass as well, so the outline breaks where the line
    // does.
    const TColor c = GetValueColor(Index);
    return FDrawingOutline && c != clNone ? FOutLine->Color() : c;
  };
  const TColor color = colorOf(ValueIndex);
  const int x = XScreenPos(ValueIndex), y = YScreenPos(ValueIndex);
  if (canvas->Pen()->Color() != clBlack) canvas->Pen()->SetColor(clBlack);
  canvas->Brush()->SetColor(color);
  // With no drawable point before it, the point starts from its own pixel, and a segment of no
  // length is skipped.
  if (FOldColor == clNone) {
    FOldX = x;
    FOldY = y;
  }
  const int base = BaselinePos(ValueIndex);
  const bool forward = DrawsForward();
  // Drawing backwards swaps the two ends: the first point drawn is then the last visible one.
  const bool isFirst = ValueIndex == (forward ? FirstVisibleIndex() : LastVisibleIndex());
  const bool isLast = ValueIndex == (forward ? LastVisibleIndex() : FirstVisibleIndex());

  if (isFirst) {
    // Clears what the previous pass or paint left behind, so no line is drawn from its last point.
    FOldColor = clNone;
    FOldX = x;
    FOldY = y;
    FOldBase = base;
    if (FDark3D) {
      const int depth = chart->SeriesDepth();
      // The direction in which depth runs on the screen: 10 pixels up for 20 across gives 0.5.
      // DrawSegment compares each segment with it for shading. A zero depth takes 1.0 to avoid the
      // division.
      FSlope = depth == 0 ? 1.0 : std::abs(double(chart->SeriesVertDepth()) / depth);
    }
    // The point before the first visible one is off the chart, but the segment from it may cross
    // the edge and has to be shown.
    if (forward && ValueIndex > 0) {
      const int prev = ValueIndex - 1;
      const TPoint pp(XScreenPos(prev), YScreenPos(prev));
      // An area goes back to the real hidden point and its baseline, so the slope of its top stays
      // right.
      if (FDrawArea) {
        FOldX = pp.X;
        FOldY = pp.Y;
        FOldBase = BaselinePos(prev);
      } else {
        // The line enters from the chart's edge at the height it has there.
        const TRect& r = chart->ChartRect();
        const TChartAxis* posAxis = Vertical() ? GetHorizAxis() : GetVertAxis();
        const TChartAxis* valAxis = Vertical() ? GetVertAxis() : GetHorizAxis();
        const bool inv = posAxis && posAxis->Inverted();
        // The edge is on the side where positions start: left for a vertical series and bottom for
        // a horizontal one, or the opposite side when the position axis is inverted.
        const int edge = Vertical() ? (inv ? r.Right : r.Left) : (inv ? r.Top : r.Bottom);
        const TPoint a = Flip(pp), b = Flip(TPoint(x, y));  // (position, value)
        int val = a.Y;
        // Stairs keep the hidden point's value up to the next step, so their height at the edge is
        // simply that value. Other lines are interpolated unless the value axis is logarithmic or
        // both points share a position.
        if (!FStairs && !(valAxis && valAxis->Logarithmic()) && a.X != b.X)
          val = int(Round(a.Y + double(edge - a.X) * (b.Y - a.Y) / double(b.X - a.X)));
        const TPoint start = Flip(TPoint(edge, val));
        FOldX = start.X;
        FOldY = start.Y;
        FOldBase = BaselinePos(prev);
      }
      // After a hidden null point FOldColor stays clNone and the line starts at the first visible
      // point. Otherwise only the segment is drawn, without markers, because the hidden point's
      // marker lies outside the visible range.
      if (!IsNull(prev)) {
        FOldColor = colorOf(prev);
        DrawSegment(ValueIndex, x, y, color, false, isLast);
      }
    }
    // A marker is normally drawn along with the segment to the next point. A single visible point
    // has no next one, so its marker is drawn here.
    if (isLast && FPointer->Visible() && color != clNone) DrawValuePointer(x, y, color, ValueIndex);
    // In true 3D the area is a solid body that can be seen from its starting side, so that side
    // gets a wall from the value to the baseline.
    if (canvas->IsTrue3D() && FDrawArea && chart->View3D()) {
      if (Vertical())
        canvas->DrawPlaneAtX(x, y, base, StartZ(), EndZ());
      else
        canvas->DrawPlaneAtY(x, y, base, StartZ(), EndZ());
    }
  } else {
    DrawSegment(ValueIndex, x, y, color, true, isLast);
  }
  // Stored for null points too: their clNone colour is what tells the next call that the line is
  // broken.
  FOldX = x;
  FOldY = y;
  FOldBase = base;
  FOldColor = color;
}

// Draws one segment from the stored point to X, Y: first the 3D top, then the area or the 2D line,
// and the markers over them. It relies on DrawPoint having set the FOld fields and checked the
// chart and canvas.
void TCustomSeries::DrawSegment(int ValueIndex, int X, int Y, TColor Color, bool Markers, bool IsLast) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const TPoint p(FOldX, FOldY), q(X, Y);
  const bool is3D = chart->View3D();
  // A null point breaks the line on both of its sides.
  if (!(p == q) && Color != clNone && FOldColor != clNone) {
    if (is3D && (FDrawArea || FDrawLine)) {
      const TColor fill = AreaColorFor(Color);
      if (DrawingPen()->Visible()) {
        canvas->SelectPen(DrawingPen());
        chart->AdjustPrinterPenWidth(canvas->Pen());
      } else {
        canvas->Pen()->SetStyle(psClear);
      }
      canvas->SelectBrush(Brush(), fill);
      const int z0 = StartZ(), z1 = EndZ();
      if (FStairs) {
        // Only the plane facing sideways is shaded. Where it comes first, the fill colour has to
        // be put back before the other plane.
        auto darken = [&] {
          if (FDark3D) canvas->SetBrushDarkened(fill, 64);
        };
        if (Vertical()) {
          // From (10, 50) to (20, 30), normal stairs run flat at Y 50 to X 20 and then rise there;
          // inverted ones rise at X 10 first and run flat at Y 30. Drawing follows the path, so
          // the later plane covers the earlier one where they overlap.
          if (!FInvertedStairs) {
            canvas->DrawPlaneAtY(p.X, p.Y, q.X, z0, z1);
            darken();
            canvas->DrawPlaneAtX(q.X, q.Y, p.Y, z0, z1);
          } else {
            darken();
            canvas->DrawPlaneAtX(p.X, p.Y, q.Y, z0, z1);
            canvas->Brush()->SetColor(fill);
            canvas->DrawPlaneAtY(q.X, q.Y, p.X, z0, z1);
          }
        } else if (!FInvertedStairs) {
          canvas->DrawPlaneAtX(p.X, p.Y, q.Y, z0, z1);
          darken();
          canvas->DrawPlaneAtY(q.X, q.Y, p.X, z0, z1);
        } else {
          darken();
          canvas->DrawPlaneAtY(p.X, p.Y, q.X, z0, z1);
          canvas->Brush()->SetColor(fill);
          canvas->DrawPlaneAtX(q.X, q.Y, p.Y, z0, z1);
        }
        canvas->Brush()->SetColor(fill);
      } else {
        // A line height only applies without an area, whose own front face fills the space under
        // the line.
        const bool ribbon = FLineHeight > 0 && !FDrawArea;
        if (ribbon) {
          const TPoint face[4] = {p, q, TPoint(q.X, q.Y + FLineHeight), TPoint(p.X, p.Y + FLineHeight)};
          canvas->DrawQuadTwoDepths(face, z0, z0);
          // The ribbon is closed by an end face at its last point only; at the inner points the
          // next segment continues it.
          if (IsLast) canvas->DrawPlaneAtX(q.X, q.Y, q.Y + FLineHeight, z0, z1);
        }
        TPoint a = p, b = q;
        // A segment that climbs more steeply than the depth direction shows its underside. From
        // (10, 50) to (20, 30) the climb is 20 / 10 = 2, which exceeds a slope of 0.5, so the
        // plane is darkened and, for a ribbon, moved to the lower edge.
        if (FDark3D && !canvas->IsTrue3D() && p.X != q.X && FSlope != 0 &&
            double(p.Y - q.Y) / double(q.X - p.X) > FSlope) {
          canvas->SetBrushDarkened(fill, 64);
          if (ribbon) {
            a.Y += FLineHeight;
            b.Y += FLineHeight;
          }
        }
        // Comes after the shading so that white replaces the darkened colour as well.
        if (chart->Monochrome()) canvas->Brush()->SetColor(clWhite);
        // A ribbon turned edge-on (a segment along the depth direction) is thinner than its
        // outline: it shows in its own colour, as the 2D line does, not as a black line.
        const TPoint a0 = canvas->ProjectPoint(a.X, a.Y, z0), b0 = canvas->ProjectPoint(b.X, b.Y, z0);
        const TPoint a1 = canvas->ProjectPoint(a.X, a.Y, z1);
        const double along = std::hypot(double(b0.X - a0.X), double(b0.Y - a0.Y));
        // The area of the projected plane, from the cross product of its length and depth edges.
        // Divided by the length it gives the thickness: 80 over a length of 50 is 1.6 pixels,
        // which is under the limit of 2 and counts as edge-on.
        const double area = std::fabs(double(b0.X - a0.X) * (a1.Y - a0.Y) - double(b0.Y - a0.Y) * (a1.X - a0.X));
        const bool edgeOn = canvas->Pen()->Style() != psClear && along > 0 && area < 2 * along;
        const TColor outline = canvas->Pen()->Color();
        if (edgeOn) canvas->Pen()->SetColor(canvas->Brush()->Color());
        canvas->DrawPlane3D(b, a, z0, z1);
        // The pen's own colour has to return, because the area code and later drawing share this
        // canvas.
        if (edgeOn) canvas->Pen()->SetColor(outline);
        canvas->Brush()->SetColor(fill);
      }
    }
    if (FDrawArea) {
      // DrawAreaPart reads its fill colour back from the canvas brush, so the brush must be set
      // before the call.
      canvas->Brush()->SetColor(AreaColorFor(Color));
      if (FAreaLinesPen->Visible() && FAreaLinesPen->Color() != clDefault)
        canvas->SelectPen(FAreaLinesPen);
      else
        canvas->SelectPenColor(FAreaLinesPen, Color);
      DrawAreaPart(p, q, FOldBase, BaselinePos(ValueIndex), IsLast, Color);
    } else if (!is3D && FDrawLine) {
      // The outline pass uses the outline's colour. Otherwise the line keeps the series colour
      // even when points have their own, unless FColorEachLine is set.
      SetLinePenBrush(canvas, FDrawingOutline ? FOutLine->Color() : FColorEachLine ? Color : SeriesColor());
      if (FStairs) {
        const bool horizFirst = Vertical() != FInvertedStairs;
        if (horizFirst)
          canvas->DrawHorizLine(p.X, q.X, p.Y);
        else
          canvas->DrawVertLine(p.X, p.Y, q.Y);
        // Continues from the corner where the first leg ended, so nothing may move the pen between
        // the two calls.
        canvas->DrawLineTo(q.X, q.Y);
      } else {
        canvas->DrawLine(p.X, p.Y, q.X, q.Y);
      }
    }
  }
  if (Markers && FPointer->Visible()) {
    // The earlier point's marker waits until the segment leaving it is drawn, so it lies on top of
    // both of its segments. The last point has no later call and gets its marker at once.
    if (FOldColor != clNone) DrawValuePointer(p.X, p.Y, FOldColor, ValueIndex - 1);
    if (IsLast && Color != clNone) DrawValuePointer(q.X, q.Y, Color, ValueIndex);
  }
}

// Fills the part of the area between two points, from their values down to PrevBase and Base, and
// then draws the top edge. The bases are pixels on the value axis and differ when the series is
// stacked.
void TCustomSeries::DrawAreaPart(const TPoint& P, const TPoint& Q, int PrevBase, int Base, bool IsLast,
                                 TColor Color) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  const bool vertical = Vertical();
  const int z0 = StartZ(), z1 = EndZ();
  const TColor back = FAreaBrush->Color() == clDefault ? SeriesColor() : FAreaBrush->Color();
  // The fill colour is read from the brush before the call sets that same brush up with the area's
  // pattern.
  chart->SetCanvasBrush(canvas->Brush()->Color(), FAreaBrush, back);
  Q_UNUSED(Color)

  if (is3D && IsLast) {
    // In 3D the area is closed at its last point by a wall as deep as the series.
    if (vertical)
      canvas->DrawPlaneAtX(Q.X, Q.Y, Base, z0, z1);
    else
      canvas->DrawPlaneAtY(Q.X, Q.Y, Base, z0, z1);
  }
  // Points in (position, value) space; Flip turns them back into pixels.
  const TPoint p = Flip(P), q = Flip(Q);
  if (FStairs) {
    // A normal step has the earlier point's height over its full width, an inverted one the later
    // point's. The extra pixel makes the rectangle include its right column: for positions 10 to
    // 20 it ends at 21.
    TRect r = FInvertedStairs ? TRect(p.X, Base, q.X + 1, q.Y) : TRect(p.X, PrevBase, q.X + 1, p.Y);
    // Either corner may be the upper one, depending on the side of the baseline the value is on
    // and on the axis direction.
    r = NormalizedRect(r);
    if (!vertical) r = TRect(r.Top, r.Left, r.Bottom, r.Right);
    if (is3D) {
      canvas->DrawRectangleAtZ(r, z0);
      // True 3D can be seen from behind, so the back face is drawn as well.
      if (canvas->IsTrue3D()) canvas->DrawRectangleAtZ(r, z1);
    } else if (FGradient->Visible()) {
      FGradient->PaintRect(canvas, r);
      // A gradient paints no border, so the area lines are added around it with an empty brush
      // that leaves the colours visible.
      if (canvas->Pen()->Style() != psClear) {
        canvas->Brush()->SetStyle(bsClear);
        canvas->DrawRectangleFromRect(r);
      }
    } else {
      canvas->DrawRectangleFromRect(r);
    }
    // The steps get their own edge only when the area lines are hidden, as those already border
    // each rectangle.
    if (DrawingPen()->Visible() && !FAreaLinesPen->Visible()) {
      canvas->SelectPen(DrawingPen());
      if (!FInvertedStairs) {
        LineAtStartZ(Flip(TPoint(p.X, p.Y)), Flip(TPoint(q.X, p.Y)));
        LineAtStartZ(Flip(TPoint(q.X - 1, p.Y)), Flip(TPoint(q.X - 1, q.Y)));
      } else {
        LineAtStartZ(Flip(TPoint(p.X, q.Y)), Flip(TPoint(q.X, q.Y)));
        LineAtStartZ(Flip(TPoint(p.X, p.Y)), Flip(TPoint(p.X, q.Y)));
      }
    }
    return;
  }

  // The corners run from the earlier baseline over both values to the later baseline. The drawing
  // calls are given 3, the last index, while PolygonBounds and ClipToPolygon are given 4, the
  // number of corners.
  const TPoint poly[4] = {Flip(TPoint(p.X, PrevBase)), P, Q, Flip(TPoint(q.X, Base))};
  TJovBlend* blend = nullptr;
  if (FTransparency > 0) {
    const TRect bounds = PolygonBounds(poly, 4);
    // The blended region has to cover the pixels really painted, so in 3D the bounds are projected
    // first.
    blend = canvas->BeginBlending(is3D ? canvas->ProjectedBounds(bounds, z0) : bounds, FTransparency);
  }
  if (is3D) {
    if (FGradient->Visible())
      FGradient->PaintQuad3D(canvas, poly, z0);
    else
      canvas->DrawPolygonAtZ(poly, 3, z0);
  } else if (FGradient->Visible()) {
    // One rectangle over the whole value range, so the colours line up between segments;
    // it reaches the baseline too, or the strip below the lowest value stays unpainted.
    ClipToPolygon(canvas->ReferenceCanvas(), poly, 4);
    const int a = MainValueToScreen(MandatoryValueList()->MaxValue());
    const int b = MainValueToScreen(MandatoryValueList()->MinValue());
    // With extremes at pixels 40 and 200 and a baseline at 300, the rectangle runs from 40 to 301,
    // whichever way the axis points.
    const int low = std::min({a, b, PrevBase, Base}), high = std::max({a, b, PrevBase, Base});
    TRect r(p.X, low, q.X, high + 1);
    if (!vertical) r = TRect(r.Top, r.Left, r.Bottom, r.Right);
    FGradient->PaintRect(canvas, r);
    // The clip belongs to this one polygon and must go before anything else is drawn, or the
    // following lines would be cut off.
    canvas->RemoveClipping();
    if (canvas->Brush()->Style() == bsClear && canvas->Pen()->Style() != psClear)
      canvas->DrawLineBetween(P, Flip(TPoint(p.X, PrevBase)));
  } else {
    canvas->DrawPolygon(poly, 3);
  }
  // Ends before the top edge is drawn, so the edge stays opaque over a transparent fill.
  if (blend) canvas->EndBlending(blend);
  if (canvas->IsTrue3D()) canvas->DrawPolygonAtZ(poly, 3, z1);
  if (DrawingPen()->Visible()) {
    canvas->SelectPen(DrawingPen());
    LineAtStartZ(P, Q);
  }
}

// ---- Hit test ----

bool TCustomSeries::IsPointerHit(int ValueIndex, int PointX, int PointY, int MouseX, int MouseY) {
  // The hit area is a box around the point whatever the marker's shape, and its limit is excluded:
  // with a size of 4, a mouse 3 pixels away hits and one 4 pixels away does not.
  return PointerStyleFor(ValueIndex) != psNothing && std::abs(MouseX - PointX) < FPointer->HorizSize() &&
         std::abs(MouseY - PointY) < FPointer->VertSize();
}

// Returns the index of the point hit, or -1. A hit on a line or an area gives the point where that
// segment starts. For each point the marker is tested first, then its exact pixel, then the
// segment leading to it.
int TCustomSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return -1;
  TCanvas3D* canvas = chart->Canvas();
  // Brings the mouse back from the projected view to the series' front plane, where the point
  // pixels below are measured.
  if (canvas) canvas->UnprojectPoint(X, Y, StartZ());
  const int base = TCustomLineSeries::Clicked(X, Y);
  if (base != -1) return base;
  int first = FirstVisibleIndex(), last = std::min(LastVisibleIndex(), Count() - 1);
  if (first < 0 || last < first) return -1;
  const TPoint mouse(X, Y);
  const bool is3D = chart->View3D();
  const int dx = chart->SeriesDepth(), dy = chart->SeriesVertDepth();

  // Only points near the mouse along the position axis can be hit.
  if (const TChartAxis* posAxis = Vertical() ? GetHorizAxis() : GetVertAxis();
      posAxis && NotMandatoryValueList()->Order() != loNone && !posAxis->Logarithmic()) {
    // How far from a point its drawing can extend. A pointer of 4 with a depth of 20 gives 4 + 20
    // + 2 = 26, so a mouse at 100 looks at positions from 74 to 126. The search by index needs
    // sorted positions, hence the condition above.
    const int reach =
        std::max(FPointer->HorizSize(), FPointer->VertSize()) + (is3D ? std::max(dx, dy) : 0) + 2;
    const int m = Vertical() ? X : Y;
    int lo = 0, hi = -1;
    PositionIndexRange(posAxis->PixelToValue(m - reach), posAxis->PixelToValue(m + reach), lo, hi);
    if (hi < lo) {
      // Between two points: the segment joining them.
      hi = lo;
    }
    // One more point on each side brings in the segments that cross the range although their ends
    // lie outside it.
    first = std::max(first, lo - 1);
    last = std::min(last, hi + 1);
  }

  TPoint prev(XScreenPos(first), YScreenPos(first));
  for (int v = first; v <= last; ++v) {
    const TPoint q(XScreenPos(v), YScreenPos(v));
    if (FPointer->Visible() && IsPointerHit(v, q.X, q.Y, X, Y)) {
      if (OnClickPointer) OnClickPointer(this, v, X, Y);
      return v;
    }
    // A hit on the exact pixel counts even when there is no marker and lines are not clickable.
    if (q == mouse) return v;
    if (v > first && FClickableLine) {
      const TPoint& p = prev;
      if (is3D) {
        // The ribbon's top seen flat: the segment and its copy moved right and up by the depth.
        const TPoint quad[4] = {q, TPoint(q.X + dx, q.Y - dy), TPoint(p.X + dx, p.Y - dy), p};
        if (PointWithinPolygon(mouse, quad, 3)) return v - 1;
      } else if (FStairs) {
        // The same choice of corner as in DrawSegment; the two must agree, or clicks would miss
        // the steps on the screen.
        const bool horizFirst = Vertical() != FInvertedStairs;
        const TPoint corner = horizFirst ? TPoint(q.X, p.Y) : TPoint(p.X, q.Y);
        if (PointOnSegment(mouse, p, corner) || PointOnSegment(mouse, corner, q)) return v - 1;
      } else if (PointOnSegment(mouse, p, q)) {
        return v - 1;
      }
      // The area's body counts only while FClickableLine is on, since this test sits inside that
      // condition.
      if (FDrawArea) {
        const TPoint a = Flip(p), b = Flip(q);
        const TPoint poly[4] = {p, q, Flip(TPoint(b.X, BaselinePos(v))),
                                Flip(TPoint(a.X, BaselinePos(v - 1)))};
        if (PointWithinPolygon(mouse, poly, 3)) return v - 1;
      }
    }
    prev = q;
  }
  return -1;
}

// ---- Legend ----

void TCustomSeries::DrawPointerLegendSymbol(TSeriesPointer* APointer, TColor Color, const TRect& Rect,
                                            bool WithLine) {
  TCustomJovPanel* chart = APointer->Chart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const int w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
  // With a line through it the marker takes up to a third of the cell, so the line stays visible
  // at both sides; alone it may fill the cell. A width of 30 allows 10 or 16. A smaller marker
  // keeps its own size.
  const int limitX = WithLine ? w / 3 : w / 2 + 1;
  const int limitY = WithLine ? h / 3 : h / 2 + 1;
  const int hs = std::min(APointer->HorizSize(), limitX);
  const int vs = std::min(APointer->VertSize(), limitY);
  APointer->PrepareCanvas(canvas, Color);
  APointer->DrawPointer(canvas, false, (Rect.Left + Rect.Right) / 2, (Rect.Top + Rect.Bottom) / 2, hs, vs,
                        Color, APointer->Style());
}

void TCustomSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  // An index of -1 stands for the series as a whole and takes its colour.
  const TColor color = ValueIndex == -1 ? SeriesColor() : GetValueColor(ValueIndex);
  TCustomChart* custom = ChartOf(this);
  const bool defaultPen = !custom || custom->Legend()->Symbol()->DefaultPen();
  const int middle = (Rect.Top + Rect.Bottom) / 2;
  if (FPointer->Visible()) {
    if (FDrawLine) {
      // When the legend has a pen of its own, the canvas pen is left as it is and not replaced by
      // the series' line pen.
      if (defaultPen) SetLinePenBrush(canvas, color);
      canvas->DrawHorizLine(Rect.Left, Rect.Right, middle);
    }
    // The marker only makes room for a line that shows, so the visibility is taken from the pen in
    // use, the series' or the legend's.
    bool withLine = LinePen()->Visible();
    if (!defaultPen && custom) withLine = custom->Legend()->Symbol()->Pen()->Visible();
    DrawPointerLegendSymbol(FPointer, color, Rect, withLine && FDrawLine);
  } else if (FDrawLine && !FDrawArea) {
    if (chart->View3D()) {
      TCustomLineSeries::DrawLegendSymbol(ValueIndex, Rect);
    } else {
      if (defaultPen) SetLinePenBrush(canvas, color);
      canvas->DrawHorizLine(Rect.Left, Rect.Right, middle);
    }
  } else {
    TCustomLineSeries::DrawLegendSymbol(ValueIndex, Rect);
  }
}

// ---- Copying ----

void TCustomSeries::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCustomSeries*>(Source); src && src != this) {
    FPointer->Assign(src->FPointer);
    FClickableLine = src->FClickableLine;
    FColorEachLine = src->FColorEachLine;
    FDark3D = src->FDark3D;
    FDrawArea = src->FDrawArea;
    FStairs = src->FStairs;
    FInvertedStairs = src->FInvertedStairs;
    FLineHeight = src->FLineHeight;
    FOutLine->Assign(src->FOutLine);
    FStacked = src->FStacked;
    FAreaBrush->Assign(src->FAreaBrush);
    FAreaColor = src->FAreaColor;
    FAreaLinesPen->Assign(src->FAreaLinesPen);
    FGradient->Assign(src->FGradient);
    FTransparency = src->FTransparency;
  }
  TCustomLineSeries::Assign(Source);
}

// ==== TLineSeries ====

TLineSeries::TLineSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  // The line is on from the start, while markers are an option the user turns on.
  FDrawLine = true;
  SetPointerVisibleDefault(false);
  SetOnePointFunctionResult(false);
}

void TLineSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  Q_UNUSED(ValueIndex)
  Q_UNUSED(BackColor)
  if (TCustomAxisPanel* chart = ParentChart(); chart && chart->Canvas())
    chart->Canvas()->SelectPen(LinePen());
  BrushStyle = LineBrush();
}

void TLineSeries::Assign(TPersistent* Source) {
  TCustomSeries::Assign(Source);
  // The base copy brings over the source's markers and area. A line takes markers only from
  // another line and never an area.
  if (!qobject_cast<TLineSeries*>(Source)) Pointer()->SetVisible(false);
  FDrawArea = false;
}

void TLineSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TChartSeries::ListSubGalleryStyles(Proc);
  // The order is tied to ApplySubGalleryStyle: these names follow the entry with index 0 from the
  // base list, so stairs is index 1 and no border index 7. A new name needs a case at the same
  // place.
  for (const QString* name :
       {&MsgSubGalleryStairs, &MsgSubGalleryPoints, &MsgSubGalleryHeight, &MsgSubGalleryHollow,
        &MsgSubGalleryColors, &MsgSubGalleryMarks, &MsgSubGalleryNoBorder})
    Proc(*name);
}

void TLineSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TCustomSeries*>(Series);
  // Another kind of series, or an index without a case, is left unchanged.
  if (!s) return;
  switch (Index) {
    case 1:
      s->SetStairs(true);
      break;
    case 2:
      s->Pointer()->SetVisible(true);
      break;
    case 3:
      s->SetLineHeight(5);
      break;
    case 4:
      s->SetLineBrush(bsClear);
      break;
    case 5:
      s->SetColorEachPoint(true);
      break;
    case 6:
      s->Marks()->SetVisible(true);
      break;
    case 7:
      s->LinePen()->SetVisible(false);
      break;
    default:
      break;
  }
}

THorizLineSeries::THorizLineSeries(TComponent* AOwner) : TLineSeries(AOwner) {
  // The values lie along X here and the positions along Y, so Y is the list kept sorted and X
  // stays in the order it was filled.
  SetHorizontalValues();
  SetUseVisibleRange(false);
  XValues()->SetOrder(loNone);
  YValues()->SetOrder(loAscending);
}

// ==== TPointSeries ====

TPointSeries::TPointSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  FDrawArea = false;
  FDrawLine = false;
  // There is no line to click on, so only the points themselves can be hit.
  SetClickableLine(false);
  SetPointerVisibleDefault(true);
  Marks()->Callout()->SetLength(0);
}

void TPointSeries::Assign(TPersistent* Source) {
  TCustomSeries::Assign(Source);
  if (!qobject_cast<TPointSeries*>(Source)) Pointer()->SetVisible(true);
  FDrawArea = false;
  // The base copy has just taken this flag from the source, so it is turned off again.
  SetClickableLine(false);
}

void TPointSeries::SetColorEachPoint(bool Value) {
  TCustomSeries::SetColorEachPoint(Value);
  // A fixed brush colour chosen earlier would stay in place beside the points' own colours, so it
  // is reset to the default.
  if (Value) Pointer()->Brush()->SetColor(clDefault);
}

void TPointSeries::SetupForGallery(bool Colored) {
  TCustomSeries::SetupForGallery(Colored);
  TCustomAxisPanel* chart = ParentChart();
  // Small gallery pictures, under 50 pixels wide, get smaller markers.
  const int size = chart && chart->Width() < 50 ? 4 : 6;
  Pointer()->SetHorizSize(size);
  Pointer()->SetVertSize(size);
  // The second series of the gallery chart gets another shape, so the two can be told apart
  // without colour.
  if (chart && chart->SeriesCount() > 1 && chart->Series(1) == this) Pointer()->SetStyle(psTriangle);
}

void TPointSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc, bool PointerStyles) {
  TChartSeries::ListSubGalleryStyles(Proc);
  for (const QString* name : {&MsgSubGalleryColors, &MsgSubGalleryMarks, &MsgSubGalleryHollow,
                              &MsgSubGalleryNoBorder, &MsgSubGalleryGradient})
    Proc(*name);
  // The shapes come last, so leaving them out does not change the indexes of the five styles
  // before them.
  if (!PointerStyles) return;
  for (const QString* name :
       {&MsgSubGalleryPoint2D, &MsgSubGalleryTriangle, &MsgSubGalleryStar, &MsgSubGalleryCircle,
        &MsgSubGalleryDownTri, &MsgSubGalleryCross, &MsgSubGalleryDiamond})
    Proc(*name);
}

void TPointSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TCustomSeries*>(Series);
  if (!s) return;
  TSeriesPointer* p = s->Pointer();
  // Indexes 1 to 5 match the general styles of ListSubGalleryStyles and 6 to 12 the pointer
  // shapes, in the order listed there.
  switch (Index) {
    case 1:
      s->SetColorEachPoint(true);
      break;
    case 2:
      s->Marks()->SetVisible(true);
      break;
    case 3:
      p->Brush()->SetStyle(bsClear);
      break;
    case 4:
      p->Pen()->SetVisible(false);
      break;
    case 5:
      p->Gradient()->SetVisible(true);
      break;
    case 6:
      p->SetDraw3D(false);
      break;
    case 7:
      p->SetStyle(psTriangle);
      break;
    case 8:
      p->SetStyle(psStar);
      break;
    case 9:
      p->SetStyle(psCircle);
      p->SetHorizSize(8);
      p->SetVertSize(8);
      break;
    case 10:
      p->SetStyle(psDownTriangle);
      break;
    case 11:
      p->SetStyle(psCross);
      break;
    case 12:
      p->SetStyle(psDiamond);
      break;
    default:
      break;
  }
}

// ==== TAreaSeries ====

TAreaSeries::TAreaSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  FDrawArea = true;
  FDrawLine = true;
  SetPointerVisibleDefault(false);
  SetOnePointFunctionResult(false);
}

// The area's stacking mode is only another view of the inherited one. Nothing is stored twice, and
// setting it goes through SetStacked, which passes it on to related series.
TMultiArea TAreaSeries::MultiArea() const {
  switch (Stacked()) {
    case cssStack:
      return maStacked;
    case cssStack100:
      return maStacked100;
    default:
      return maNone;
  }
}

void TAreaSeries::SetMultiArea(TMultiArea Value) {
  SetStacked(Value == maStacked ? cssStack : Value == maStacked100 ? cssStack100 : cssNone);
}

int TAreaSeries::BaselinePos(int ValueIndex) {
  // The origin replaces the axis start as the baseline only without stacking, because a stacked
  // area has to rest on the one below it.
  if (FUseYOrigin && !IsStacked()) return MainValueToScreen(FYOrigin);
  return TCustomSeries::BaselinePos(ValueIndex);
}

bool TAreaSeries::SeriesDrawnForward(int ValueIndex) const {
  if (MultiArea() == maNone) return TCustomSeries::SeriesDrawnForward(ValueIndex);
  const TChartAxis* axis = Vertical() ? GetVertAxis() : GetHorizAxis();
  // Stacked areas ignore the index and draw forwards unless the value axis is inverted.
  return !(axis && axis->Inverted());
}

double TAreaSeries::XMaximum() {
  const double v = TCustomSeries::XMaximum();
  // The origin joins the range of the value axis so that the baseline stays in view: values from 5
  // to 9 with an origin of 0 give a range from 0 to 9. The position axis is not affected.
  return FUseYOrigin && !Vertical() ? std::max(v, FYOrigin) : v;
}

double TAreaSeries::YMaximum() {
  const double v = TCustomSeries::YMaximum();
  return FUseYOrigin && Vertical() ? std::max(v, FYOrigin) : v;
}

double TAreaSeries::XMinimum() {
  const double v = TCustomSeries::XMinimum();
  return FUseYOrigin && !Vertical() ? std::min(v, FYOrigin) : v;
}

double TAreaSeries::YMinimum() {
  const double v = TCustomSeries::YMinimum();
  return FUseYOrigin && Vertical() ? std::min(v, FYOrigin) : v;
}

void TAreaSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  Q_UNUSED(ValueIndex)
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  // Takes the colour already in the canvas brush as the point's colour, so that brush has to be
  // set before this is called.
  BackColor = AreaColorFor(chart->Canvas()->Brush()->Color());
  chart->Canvas()->SelectPen(AreaLinesPen());
  BrushStyle = AreaChartBrush()->Style();
}

void TAreaSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  TCustomAxisPanel* chart = ParentChart();
  // With markers on, the symbol shows the marker instead, so the gradient is painted only without
  // them.
  if (chart && chart->Canvas() && Gradient()->Visible() && !Pointer()->Visible()) {
    Gradient()->PaintRect(chart->Canvas(), Rect);
    return;
  }
  TCustomSeries::DrawLegendSymbol(ValueIndex, Rect);
}

void TAreaSeries::Assign(TPersistent* Source) {
  TCustomSeries::Assign(Source);
  auto* src = qobject_cast<TAreaSeries*>(Source);
  // The origin is taken only from a source of the same class. Any other source may have turned
  // markers on or the area off, so both are put back to what an area needs.
  if (src && src->SameClass(this)) {
    FUseYOrigin = src->FUseYOrigin;
    FYOrigin = src->FYOrigin;
  } else {
    Pointer()->SetVisible(false);
    FDrawArea = true;
  }
}

void TAreaSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TChartSeries::ListSubGalleryStyles(Proc);
  // As with the line, this order sets the indexes used by ApplySubGalleryStyle, from stairs at 1
  // to gradient at 9.
  for (const QString* name : {&MsgSubGalleryStairs, &MsgSubGalleryMarks, &MsgSubGalleryColors,
                              &MsgSubGalleryHollow, &MsgSubGalleryNoLines, &MsgSubGalleryStack,
                              &MsgSubGalleryStack100Percent, &MsgSubGalleryPoints, &MsgSubGalleryGradient})
    Proc(*name);
}

void TAreaSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TCustomSeries*>(Series);
  if (!s) return;
  auto* area = qobject_cast<TAreaSeries*>(Series);
  switch (Index) {
    case 1:
      s->SetStairs(true);
      break;
    case 2:
      s->Marks()->SetVisible(true);
      break;
    case 3:
      s->SetColorEachPoint(true);
      break;
    case 4:
      s->SetAreaBrush(bsClear);
      break;
    case 5:
      s->AreaLinesPen()->SetVisible(false);
      break;
    case 6:
      // Stacking is set through the area's own property, so these two styles do nothing to other
      // series types.
      if (area) area->SetMultiArea(maStacked);
      break;
    case 7:
      if (area) area->SetMultiArea(maStacked100);
      break;
    case 8:
      s->Pointer()->SetVisible(true);
      break;
    case 9:
      s->Gradient()->SetVisible(true);
      break;
    default:
      break;
  }
}

THorizAreaSeries::THorizAreaSeries(TComponent* AOwner) : TAreaSeries(AOwner) {
  SetHorizontalValues();
  XValues()->SetOrder(loNone);
  YValues()->SetOrder(loAscending);
  // The values grow sideways here, so the gradient runs along them instead of up and down.
  Gradient()->SetDirection(gdRightLeft);
}

// Places the mark to the right of the point. At (100, 50) with a length of 8, a distance of 2 and
// a mark of 40 by 12, the arrow ends at (108, 50) and the top left corner is at (130, 44).
void THorizAreaSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  const int x = XScreenPos(ValueIndex), y = YScreenPos(ValueIndex);
  const int length = Marks()->Callout()->Length(), distance = Marks()->Callout()->Distance();
  Position.ArrowStart = Point(x, y);
  Position.ArrowEnd = Point(x + length, y);
  Position.TopLeft = Point(x + Position.Width / 2 + length + distance, y - Position.Height / 2);
  Marks()->SetZPosition(StartZ());
  // Goes past the TCustomSeries version on purpose: the pixels above already include the stacking,
  // and that version would shift the mark a second time.
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}
