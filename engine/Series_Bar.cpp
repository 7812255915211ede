// The bar series: how the bar series of a chart share each position (side by side,
// stacked, stacked to 100 %, side by side over all points, stacked on itself), bar
// size, origin and ranges, the nine bar shapes flat and as 3D solids with gradient,
// bevel and transparency, marks at the bar's end, hit tests, legend and gallery
// variants, for vertical and horizontal bars.
#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "Series.h"

namespace {

int RoundInt(double Value) { return int(Round(Value)); }

// Blends the three low bytes one by one and drops whatever lies above them. R = 0 gives From and R
// = 1 gives To: a channel going from 100 to 200 at R = 0.25 becomes 125. An R outside 0..1 is
// caught by the clamp, so a channel cannot spill into its neighbour.
TColor MixChannel(TColor From, TColor To, double R) {
  const TColor a = ColorToRGB(From), b = ColorToRGB(To);
  int result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
    const int c = std::clamp(RoundInt(ca + R * (cb - ca)), 0, 255);
    result |= c << shift;
  }
  return TColor(result);
}

// Empty rectangles get no special treatment, so their corners widen the result like any others.
TRect UnionRect(const TRect& A, const TRect& B) {
  return TRect(std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
               std::max(A.Bottom, B.Bottom));
}

}  // namespace

// ---- TBarSeriesGradient ----

TBarSeriesGradient::TBarSeriesGradient(TNotifyEvent OnChangeEvent, QObject* parent)
    : TCustomJovGradient(std::move(OnChangeEvent), parent) {
  // DrawBarGradient() returns at once for an invisible gradient, so with this default choosing
  // bsRectGradient is enough to see one.
  FVisible = true;
}

// A source that is another kind of gradient leaves FRelative as it is; the rest is up to the base
// class, which gets the source in either case.
void TBarSeriesGradient::Assign(TPersistent* Source) {
  if (auto* g = qobject_cast<TBarSeriesGradient*>(Source)) FRelative = g->FRelative;
  TCustomJovGradient::Assign(Source);
}

void TBarSeriesGradient::SetRelative(bool Value) {
  if (FRelative == Value) return;
  FRelative = Value;
  Changed();
}

// Sets the current direction together with the default and does not call Changed(). The
// constructors of the vertical and the horizontal series use it to give each its own starting
// direction.
void TBarSeriesGradient::SetDefaultDirection(TGradientDirection Value) {
  FDefaultDirection = Value;
  FDirection = Value;
}

// ---- TCustomBarSeries: settings ----

TCustomBarSeries::TCustomBarSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  // A change of the gradient repaints the series through this callback. DrawBarGradient() has to
  // switch it off while it sets the end colour of a bar.
  FGradient = new TBarSeriesGradient([this](TObject*) { Repaint(); }, this);
  NotMandatoryValueList()->SetName(MsgValueListBar);
}

TCustomBarSeries::~TCustomBarSeries() = default;

// Guards the static_casts to TCustomBarSeries in the loops over the chart's series. A null pointer
// fails the qobject_cast, so it gives false too.
bool TCustomBarSeries::SameBarClass(const TChartSeries* A, const TChartSeries* B) {
  if (!qobject_cast<const TCustomBarSeries*>(A) || !qobject_cast<const TCustomBarSeries*>(B)) return false;
  return A->SameClass(B);
}

void TCustomBarSeries::SetBarStyle(TBarStyle Value) {
  if (FBarStyle == Value) return;
  FBarStyle = Value;
  Repaint();
}

// 0 is opaque: BeginBar() starts blending only for values above it.
void TCustomBarSeries::SetTransparency(int Value) { ChangeInteger(FTransparency, std::clamp(Value, 0, 100)); }

// Bars can share their positions only if the series agree on the mode, so it is pushed to the
// other series of the same class, inactive ones included. The fields are written directly, which
// leaves a single Repaint() to the calling setter. As the others are not repainted here, their
// prefix sums are marked invalid by hand.
void TCustomBarSeries::CopyMultiBarToOthers() {
  // In mbSelfStack a bar's place depends on the points before it, so the visible range is not used
  // in that mode.
  SetUseVisibleRange(FMultiBar != mbSelfStack);
  if (!ParentChart()) return;
  for (TChartSeries* s : *ParentChart()->SeriesList()) {
    if (s == this || !SameBarClass(this, s)) continue;
    auto* b = static_cast<TCustomBarSeries*>(s);
    b->FMultiBar = FMultiBar;
    b->FSideMargins = FSideMargins;
    b->SetUseVisibleRange(FMultiBar != mbSelfStack);
    b->FSelfSumsValid = false;
  }
}

void TCustomBarSeries::SetMultiBar(TMultiBar Value) {
  if (FMultiBar == Value) return;
  FMultiBar = Value;
  CopyMultiBarToOthers();
  Repaint();
}

void TCustomBarSeries::SetSideMargins(bool Value) {
  if (FSideMargins == Value) return;
  FSideMargins = Value;
  CopyMultiBarToOthers();
  Repaint();
}

// The reverse of CopyMultiBarToOthers(): a newcomer adopts the mode and side margins of the first
// other series of its class instead of imposing its own. With no such series it keeps its
// settings, and the visible range is still set to match them.
void TCustomBarSeries::AddedToChart() {
  TChartSeries::AddedToChart();
  if (!ParentChart()) return;
  for (TChartSeries* s : *ParentChart()->SeriesList()) {
    if (s == this || !SameBarClass(this, s)) continue;
    auto* b = static_cast<TCustomBarSeries*>(s);
    FMultiBar = b->FMultiBar;
    FSideMargins = b->FSideMargins;
    break;
  }
  SetUseVisibleRange(FMultiBar != mbSelfStack);
}

// Accepts vertical and horizontal bar series alike, since the cast is to their common base.
// FMultiBar is written directly, so the copied mode is not passed on to the other series of this
// chart.
void TCustomBarSeries::Assign(TPersistent* Source) {
  if (auto* b = qobject_cast<TCustomBarSeries*>(Source); b && b != this) {
    FAutoBarSize = b->FAutoBarSize;
    FAutoMarkPosition = b->FAutoMarkPosition;
    FBarStyle = b->FBarStyle;
    FBarWidthPercent = b->FBarWidthPercent;
    FBevelSize = b->FBevelSize;
    FDark3D = b->FDark3D;
    // The gradient is copied by content; each series keeps its own object, whose callback repaints
    // its own series.
    FGradient->Assign(b->FGradient);
    FMultiBar = b->FMultiBar;
    FOffsetPercent = b->FOffsetPercent;
    FSideMargins = b->FSideMargins;
    FStackGroup = b->FStackGroup;
    FUseYOrigin = b->FUseYOrigin;
    FYOrigin = b->FYOrigin;
    FConePercent = b->FConePercent;
    FTransparency = b->FTransparency;
    SetUseVisibleRange(FMultiBar != mbSelfStack);
  }
  TChartSeries::Assign(Source);
}

// Takes the count of the first other bar series that has points, so that sample bars pair up
// position by position. 6 is used when there is none.
int TCustomBarSeries::DefaultSampleCount() const {
  if (ParentChart())
    for (TChartSeries* s : *ParentChart()->SeriesList())
      if (s != this && SameBarClass(this, s) && s->Count() > 0) return s->Count();
  return 6;
}

// Every change of the points notifies or repaints; the prefix sums follow on next use.
void TCustomBarSeries::NotifyDependents(int Kind, int ValueIndex) {
  FSelfSumsValid = false;
  TChartSeries::NotifyDependents(Kind, ValueIndex);
}

void TCustomBarSeries::Repaint() {
  FSelfSumsValid = false;
  TChartSeries::Repaint();
}

// The handler receives the series' style and may replace it for this one point. Painting and hit
// testing both ask here, so a click is tested against the shape that was drawn.
TBarStyle TCustomBarSeries::GetBarStyle(int ValueIndex) {
  TBarStyle style = FBarStyle;
  if (OnGetBarStyle) OnGetBarStyle(this, ValueIndex, style);
  return style;
}

// ---- Sharing the space ----

void TCustomBarSeries::PrepareForDrawing() {
  FNumBars = 0;
  FBarPosition = 1;
  FMaxBarPoints = -1;
  FPreviousPoints = 0;
  std::vector<int> groups;
  bool found = false;
  if (ParentChart()) {
    for (TChartSeries* s : *ParentChart()->SeriesList()) {
      if (!s->Active() || !SameBarClass(this, s)) continue;
      auto* b = static_cast<TCustomBarSeries*>(s);
      const int n = s->Count();
      // Set before the counting below, so that neither the series' own slot nor its own points
      // count as coming before it.
      if (s == this) found = true;
      if (FMaxBarPoints == -1 || FMaxBarPoints < n) FMaxBarPoints = FSideMargins ? n + 1 : n;
      switch (FMultiBar) {
        case mbNone:
        case mbSelfStack:
          // Series that overlap, or that stand in a column of their own, each have the full width
          // of a position.
          FNumBars = 1;
          break;
        case mbStacked:
        case mbStacked100:
          // Stacked series take one slot per distinct stack group, in order of first appearance:
          // groups 0, 1, 0 need two slots.
          if (std::find(groups.begin(), groups.end(), b->FStackGroup) == groups.end()) {
            groups.push_back(b->FStackGroup);
            ++FNumBars;
            if (!found) ++FBarPosition;
          }
          break;
        default:
          ++FNumBars;
          if (!found) ++FBarPosition;
          break;
      }
      if (!found) FPreviousPoints += n;
    }
    const auto it = std::find(groups.begin(), groups.end(), FStackGroup);
    // The count made in the loop is wrong when an earlier series already opened this series'
    // group. For the third series of groups 0, 1, 0 the loop leaves 3, but its group is at index
    // 0, so its slot is 1. In the unstacked modes the list is empty and the loop's result stands.
    if (it != groups.end()) FBarPosition = int(it - groups.begin()) + 1;
    // With paging, the page size decides how much room a point gets, not the length of the series.
    if (ParentChart()->MaxPointsPerPage() > 0) FMaxBarPoints = ParentChart()->MaxPointsPerPage();
  }
}

// Example without a custom size: an axis of 600 pixels with 6 points gives 100 per position, 70 at
// 70 %, and 35 for each of two slots, which becomes 36. The result stays in FBarSize, where
// positions, marks and hit tests find it. A custom size is taken unchanged and shared with no
// other slot.
void TCustomBarSeries::CalcBarSize() {
  const int custom = CustomBarSize();
  if (custom != 0) {
    FBarSize = custom;
    return;
  }
  TChartAxis* axis = PositionAxis();
  // No points yet, or no axis: a size of 0 also avoids the division by FMaxBarPoints below.
  if (FMaxBarPoints <= 0 || !axis) {
    FBarSize = 0;
    return;
  }
  const int length = axis->AxisLength;
  // The automatic size follows the axis range, not the number of points. A range of 0 to 4 on 600
  // pixels gives 600 / 6 = 100, which stays right when points lie far apart or the axis is zoomed.
  const int space =
      FAutoBarSize ? RoundInt(length / (axis->Maximum() + 2 - axis->Minimum())) : length / FMaxBarPoints;
  FBarSize = RoundInt(FBarWidthPercent * 0.01 * space) / std::max(1, FNumBars);
  // An even size lets FBarSize / 2 split the bar into equal halves around its position.
  if (FBarSize % 2 != 0) ++FBarSize;
}

// The bar size is recalculated first, because the margin derives from it. Two slots of 36 pixels
// give 72 with side margins. Without them 36 is enough, as the group is centred on its position
// and only half of it sticks out beyond the outermost point. In mbSideAll a position holds a
// single bar.
int TCustomBarSeries::PositionMargin() {
  CalcBarSize();
  int margin = FMultiBar == mbSideAll ? FBarSize : FBarSize * std::max(1, FNumBars);
  if (!FSideMargins) margin /= 2;
  return margin;
}

// In a 3D chart, series that share their positions are put at the same depth. Overlapping series
// (mbNone), a Z order set beforehand and charts without 3D take the base's normal course.
void TCustomBarSeries::AssignZOrder() {
  TCustomAxisPanel* chart = ParentChart();
  if (FMultiBar == mbNone || !chart || ZOrder() != -1 || !chart->View3D()) {
    TChartSeries::AssignZOrder();
    return;
  }
  for (TChartSeries* s : *chart->SeriesList()) {
    // Only series earlier in the list are followed. The first one of a class finds none and gets a
    // slot of its own from the base.
    if (s == this) break;
    if (!s->Active() || !SameBarClass(this, s)) continue;
    // Take that series' slot: the base takes the slot after the chart's highest one.
    const int saved = chart->MaxZOrder();
    chart->SetMaxZOrder(s->GetZOrder() - 1);
    TChartSeries::AssignZOrder();
    // The chart's highest slot is put back, so following a series uses up no new one. To join slot
    // 2 while the highest is 4, the maximum goes to 1, the base takes 2 and the maximum returns to
    // 4.
    chart->SetMaxZOrder(saved);
    return;
  }
  TChartSeries::AssignZOrder();
}

// ---- Positions and values ----

double TCustomBarSeries::SelfStackOrigin(int ValueIndex) {
  const int n = Count();
  if (!FSelfSumsValid || int(FSelfSums.size()) != n + 1) {
    FSelfSums.assign(size_t(n) + 1, 0.0);
    const double* v = MandatoryValueList()->Value.data();
    for (int i = 0; i < n; ++i) FSelfSums[size_t(i) + 1] = FSelfSums[size_t(i)] + v[i];
    FSelfSumsValid = true;
  }
  return FSelfSums[size_t(std::clamp(ValueIndex, 0, n))];
}

// The value at which a bar starts. In the stacked modes it is the sum of the earlier series'
// values at this index that have the same sign, so positive and negative bars pile up apart. After
// +4, -2 and +3, a bar of 5 starts at 7 and a bar of -1 at -2. SumAll adds this series and the
// later ones, which gives the whole for mbStacked100; the other modes ignore it.
double TCustomBarSeries::BarOriginValue(int ValueIndex, bool SumAll) {
  switch (FMultiBar) {
    case mbStacked:
    case mbStacked100: {
      if (!ParentChart()) return 0;
      const bool positive = GetMainValue(ValueIndex) >= 0;
      double sum = 0;
      for (TChartSeries* s : *ParentChart()->SeriesList()) {
        if (s == this && !SumAll) break;
        // Series may differ in length: one without a point at this index adds nothing to the
        // stack.
        if (!s->Active() || !SameBarClass(this, s) || s->Count() <= ValueIndex) continue;
        if (static_cast<TCustomBarSeries*>(s)->FStackGroup != FStackGroup) continue;
        const double v = s->GetStackValue(ValueIndex);
        if (positive ? v > 0 : v < 0) sum += v;
      }
      return sum;
    }
    case mbSelfStack:
      return SelfStackOrigin(ValueIndex);
    default:
      return FYOrigin;
  }
}

// The left pixel of a vertical bar or the top pixel of a horizontal one. BarEndPos(), the marks
// and BeginBar() build on it, and it needs a current FBarSize and, in the shared modes, the slots
// from PrepareForDrawing().
int TCustomBarSeries::BarStartPos(int ValueIndex) {
  TChartAxis* axis = PositionAxis();
  if (!axis) return 0;
  const double position = Vertical() ? GetXValue(ValueIndex) : GetYValue(ValueIndex);
  int result;
  switch (FMultiBar) {
    case mbSideAll:
      // The points of all the series are lined up one after another, so their own positions do not
      // matter: with 4 points before this series, its point 0 stands at 4.
      result = axis->ValueToPixel(ValueIndex + FPreviousPoints) - FBarSize / 2;
      break;
    case mbSelfStack:
      // The series' position range: its index in the chart's list, where the axis expects it.
      result = axis->ValueToPixel(PositionRangeMin()) - FBarSize / 2;
      break;
    case mbNone:
      result = axis->ValueToPixel(position) - FBarSize / 2;
      break;
    default:
      // Centres the group of slots on the position. With three slots of 20 pixels they start at
      // -30, -10 and +10 from it, and the group spans -30 to +30.
      result = axis->ValueToPixel(position) + RoundInt((FBarPosition - FNumBars * 0.5 - 1) * FBarSize);
      break;
  }
  // The shift is a share of the bar's own size: 50 % of a 20 pixel bar moves it 10 pixels further
  // along.
  if (FOffsetPercent != 0) result += RoundInt(FOffsetPercent * FBarSize * 0.01);
  return result;
}

// The pixel of the bar's value end, the counterpart of BarOriginPos(). The side modes and mbNone
// use the plain value, while stacked bars add it to where the bar starts.
int TCustomBarSeries::BarValuePos(int ValueIndex) {
  const double value = GetMainValue(ValueIndex);
  switch (FMultiBar) {
    case mbNone:
    case mbSide:
    case mbSideAll:
      return MainValueToScreen(value);
    case mbStacked100: {
      // A total of 0 leaves the bar without height at 0 (never a division by zero).
      const double total = BarOriginValue(ValueIndex, true);
      if (total == 0) return MainValueToScreen(0);
      // With 2, 3 and 5 stacked, the second bar runs from 20 to 50: 2 * 100 / 10 and (2 + 3) * 100
      // / 10.
      return MainValueToScreen((BarOriginValue(ValueIndex, false) + value) * 100.0 / total);
    }
    default:
      return MainValueToScreen(BarOriginValue(ValueIndex, false) + value);
  }
}

int TCustomBarSeries::BarOriginPos(int ValueIndex) {
  switch (FMultiBar) {
    case mbStacked:
    case mbSelfStack:
      return MainValueToScreen(BarOriginValue(ValueIndex, false));
    case mbStacked100: {
      // The total must be the same one BarValuePos() uses, or the bar's two ends would be scaled
      // differently.
      const double total = BarOriginValue(ValueIndex, true);
      if (total == 0) return MainValueToScreen(0);
      return MainValueToScreen(BarOriginValue(ValueIndex, false) * 100.0 / total);
    }
    default:
      break;
  }
  // The origin a series type gives its bars (YOrigin in the base).
  if (FUseYOrigin) return MainValueToScreen(BarOriginValue(ValueIndex, false));
  // Without an origin the bars start at the edge of the value axis, whatever their values are.
  TChartAxis* axis = ValueAxis();
  if (!axis) return 0;
  return Vertical() ? axis->EndPixel : axis->StartPixel;
}

// Rounding to pixels can leave a gap between bars that should touch. With a size of 20 and starts
// at 10 and 32, the bar at 10 would end at 31; at 100 % width it is stretched to 32 instead.
// Narrower bars and custom sizes keep their computed size.
int TCustomBarSeries::BarEndPos(int ValueIndex, int Start) {
  if (FBarWidthPercent != 100 || CustomBarSize() != 0) return Start + FBarSize + 1;
  // At 100 % the bar reaches the neighbour that lies further along the pixels.
  TChartAxis* axis = PositionAxis();
  // On a horizontal axis pixels grow with the position, on a vertical one they shrink, and
  // inverting swaps either case. The neighbour further along is therefore the next point or the
  // previous one.
  const bool increasing = axis && (axis->Horizontal() != axis->Inverted());
  const int next = increasing ? ValueIndex + 1 : ValueIndex - 1;
  if (next < 0 || next >= Count()) return Start + FBarSize + 1;
  const int nextStart = BarStartPos(next);
  // A neighbour that does not start further along, as with equal or unsorted positions, cannot set
  // the end.
  return nextStart > Start ? nextStart : Start + FBarSize + 1;
}

// ---- Ranges ----

double TCustomBarSeries::StackedMaximum() {
  const int n = Count();
  if (n == 0) return 0;
  double result = BarOriginValue(0, false) + GetMainValue(0);
  for (int i = 1; i < n; ++i) result = std::max(result, BarOriginValue(i, false) + GetMainValue(i));
  return result;
}

double TCustomBarSeries::StackedMinimum() {
  const int n = Count();
  if (n == 0) return 0;
  double result = BarOriginValue(0, false) + GetMainValue(0);
  for (int i = 1; i < n; ++i) result = std::min(result, BarOriginValue(i, false) + GetMainValue(i));
  return result;
}

double TCustomBarSeries::ValueRangeMax() {
  double result;
  switch (FMultiBar) {
    case mbStacked100:
      result = 100;
      break;
    case mbSelfStack:
      result = MandatoryValueList()->Total();
      break;
    case mbStacked:
      result = StackedMaximum();
      break;
    default:
      result = MandatoryValueList()->MaxValue();
      break;
  }
  // The origin is drawn into the range so that the bars' starting line lies on the axis: values
  // that all lie below an origin of 0 still give a maximum of 0. ValueRangeMin() does the same at
  // the other end.
  return FUseYOrigin ? std::max(result, FYOrigin) : result;
}

double TCustomBarSeries::ValueRangeMin() {
  double result;
  switch (FMultiBar) {
    case mbStacked100:
      // A negative bar is divided by a negative total, so its percentage comes out positive as
      // well: -3 of -4 is 75. The range of 0 to 100 thus holds for both signs.
      result = 0;
      break;
    case mbStacked:
    case mbSelfStack:
      result = StackedMinimum();
      break;
    default:
      result = MandatoryValueList()->MinValue();
      break;
  }
  return FUseYOrigin ? std::min(result, FYOrigin) : result;
}

// In mbSideAll this is the last running index: 4 points before this series and 3 of its own give
// 6. In mbSelfStack the whole series is one column at its index in the chart's list, so minimum
// and maximum are equal.
double TCustomBarSeries::PositionRangeMax() {
  if (FMultiBar == mbSideAll) return Count() + FPreviousPoints - 1;
  if (FMultiBar == mbSelfStack && ParentChart()) return ParentChart()->SeriesList()->IndexOf(this);
  return NotMandatoryValueList()->MaxValue();
}

double TCustomBarSeries::PositionRangeMin() {
  if (FMultiBar == mbSelfStack && ParentChart()) return ParentChart()->SeriesList()->IndexOf(this);
  return NotMandatoryValueList()->MinValue();
}

// ---- Drawing ----

bool TCustomBarSeries::BeginBar(int ValueIndex, int& StartPos, int& EndPos, TJovBlend*& Blend) {
  Blend = nullptr;
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return false;
  FBarColor = GetValueColor(ValueIndex);
  if (FBarColor == clNone) return false;
  const int start = BarStartPos(ValueIndex);
  int end = BarEndPos(ValueIndex, start);
  int top = BarValuePos(ValueIndex);
  int bottom = BarOriginPos(ValueIndex);
  // Without an outline the bar grows by one pixel at its end with the larger coordinate and by one
  // across. A bar whose two ends fall on the same pixel, say 50 and 50, thus still covers 50 to
  // 51.
  if (!BarPen()->Visible()) {
    if (top > bottom)
      ++top;
    else
      ++bottom;
    ++end;
  }
  StartPos = std::min(top, bottom);
  EndPos = std::max(top, bottom);
  FBarBounds = Vertical() ? TRect(start, StartPos, end, EndPos) : TRect(StartPos, start, EndPos, end);
  // Blending has to start before the bar is painted. In 3D the area must hold the whole solid, so
  // it spans the projections of the front and the back of the bar.
  if (FTransparency > 0) {
    TCanvas3D* canvas = chart->Canvas();
    TRect r = FBarBounds;
    if (chart->View3D())
      r = UnionRect(canvas->ProjectedBounds(FBarBounds, StartZ()),
                    canvas->ProjectedBounds(FBarBounds, EndZ()));
    Blend = canvas->BeginBlending(r, FTransparency);
  }
  return true;
}

// Takes the blend that BeginBar() returned. Null is normal here: opaque bars have none.
void TCustomBarSeries::EndBar(TJovBlend* Blend) {
  if (Blend && ParentChart() && ParentChart()->Canvas()) ParentChart()->Canvas()->EndBlending(Blend);
}

// Draws the shape in R, which PaintBar() has put together for the bar's direction. It relies on
// FBarColor from BeginBar() and has a flat and a solid form for most styles.
void TCustomBarSeries::PaintBarShape(int BarIndex, const TRect& R, bool Vertical) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  SetupBarCanvas(FBarColor);
  const TBarStyle style = GetBarStyle(BarIndex);
  // The style may come from the OnGetBarStyle handler, so a value outside the known range is
  // possible; such a bar is not drawn.
  if (style < bsRectangle || style > bsBevel) return;
  const bool is3D = chart->View3D();
  const int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  // A flat triangle with its apex at the value end, or at the origin when Inverted.
  auto triangle = [&](bool Inverted) {
    if (Vertical) {
      const int base = Inverted ? R.Top : R.Bottom, apex = Inverted ? R.Bottom : R.Top;
      const TPoint p[3] = {Point(R.Left, base), Point(cx, apex), Point(R.Right, base)};
      canvas->DrawPolygon(p, 2);
    } else {
      const int base = Inverted ? R.Right : R.Left, apex = Inverted ? R.Left : R.Right;
      const TPoint p[3] = {Point(base, R.Top), Point(apex, cy), Point(base, R.Bottom)};
      canvas->DrawPolygon(p, 2);
    }
  };
  switch (style) {
    case bsPyramid:
      if (is3D)
        canvas->DrawPyramid(Vertical, R.Left, R.Top, R.Right, R.Bottom, StartZ(), EndZ(), Dark3D());
      else
        triangle(false);
      break;
    // The solid is the ordinary pyramid with its two ends exchanged along the bar's direction, so
    // base and apex change places.
    case bsInvPyramid:
      if (!is3D)
        triangle(true);
      else if (Vertical)
        canvas->DrawPyramid(true, R.Left, R.Bottom, R.Right, R.Top, StartZ(), EndZ(), Dark3D());
      else
        canvas->DrawPyramid(false, R.Right, R.Top, R.Left, R.Bottom, StartZ(), EndZ(), Dark3D());
      break;
    case bsCilinder:
      if (is3D)
        canvas->DrawCylinder(Vertical, R.Left, R.Top, R.Right, R.Bottom, StartZ(), EndZ(), Dark3D());
      else
        DrawFlatRectangle(R);
      break;
    case bsEllipse:
      if (is3D)
        canvas->DrawEllipseAtZ(R.Left, R.Top, R.Right, R.Bottom, MiddleZ());
      else
        canvas->DrawEllipse(R.Left, R.Top, R.Right, R.Bottom);
      break;
    // The arrow has a single form for flat and 3D charts and takes its two sizes from the bar's
    // thickness.
    case bsArrow:
      if (Vertical)
        canvas->DrawArrowAtZ(true, Point(cx, R.Bottom), Point(cx, R.Top), R.Right - R.Left,
                             (R.Right - R.Left) / 2, MiddleZ());
      else
        canvas->DrawArrowAtZ(true, Point(R.Left, cy), Point(R.Right, cy), R.Bottom - R.Top,
                             (R.Bottom - R.Top) / 2, MiddleZ());
      break;
    case bsCone:
      if (is3D)
        canvas->DrawCone(Vertical, R.Left, R.Top, R.Right, R.Bottom, StartZ(), EndZ(), Dark3D(),
                         ConePercent());
      else
        triangle(false);
      break;
    default:
      if (is3D)
        canvas->DrawCube(R.Left, R.Right, R.Top, R.Bottom, StartZ(), EndZ(), Dark3D());
      else
        DrawFlatRectangle(R);
      break;
  }
  // The gradient and the bevel are laid over the finished rectangle or cube, so they have to come
  // after it.
  if (style == bsRectGradient) DrawBarGradient(BarIndex, R);
  if (style == bsBevel) DrawBarBevel(R);
}

// BeginBar() and EndBar() bracket the painting, and PaintBar() in the vertical and horizontal
// classes supplies the direction between them.
void TCustomBarSeries::DrawPoint(int ValueIndex) {
  int startPos = 0, endPos = 0;
  TJovBlend* blend = nullptr;
  if (!BeginBar(ValueIndex, startPos, endPos, blend)) return;
  PaintBar(ValueIndex, startPos, endPos);
  EndBar(blend);
}

// Needs a chart with a canvas, which PaintBarShape() checks beforehand. It runs anew for each bar,
// so pen and brush changes such as those in DrawFlatRectangle() do not carry over to the next one.
void TCustomBarSeries::SetupBarCanvas(TColor Color) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  canvas->SelectPen(BarPen());
  TColor back = Brush()->Color();
  if (back == clDefault) back = chart->Color();
  chart->SetCanvasBrush(Color, Brush(), back);
}

// On a bar thinner than its outline, the pen would cover the fill and the bar would show the pen's
// colour. The outline is then drawn in the brush's colour: a bar 2 pixels high with a pen of 3 is
// one. This holds for solid brushes; patterned ones go straight to the rectangle.
void TCustomBarSeries::DrawFlatRectangle(const TRect& R) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  if (canvas->Brush()->Style() == bsSolid) {
    const int w = R.Right - R.Left, h = R.Bottom - R.Top;
    const TColor brushColor = canvas->Brush()->Color();
    auto penInBrushColor = [&] {
      canvas->Pen()->SetColor(brushColor);
      // A clear pen would leave a bar this thin invisible.
      if (canvas->Pen()->Style() == psClear) canvas->Pen()->SetStyle(psSolid);
    };
    if (w == 0 || h == 0) {
      penInBrushColor();
      canvas->DrawLine(R.Left, R.Top, R.Right, R.Bottom);
    }
    const int penWidth = std::max(1, canvas->Pen()->Width());
    if (w < penWidth || h < penWidth) {
      penInBrushColor();
      canvas->Brush()->SetStyle(bsClear);
    }
  }
  canvas->DrawRectangle(R.Left, R.Top, R.Right, R.Bottom);
}

// Needs FBarColor from BeginBar(). A relative gradient ends between its start colour and the bar's
// colour according to the value: from a base of 0 to a largest value of 200, a value of 50 goes a
// quarter of the way. Values below the base keep the start colour because of the clamp.
TColor TCustomBarSeries::GradientEndColor(int ValueIndex) const {
  if (!FGradient->Relative()) return FBarColor;
  TChartValueList* values = MandatoryValueList();
  const double base = FUseYOrigin ? FYOrigin : values->MinValue();
  const double largest = values->MaxValue();
  // Every value at the base: the whole colour, instead of dividing by zero.
  double r = 1;
  if (largest != base) r = std::clamp((GetMainValue(ValueIndex) - base) / (largest - base), 0.0, 1.0);
  return MixChannel(FGradient->StartColor(), FBarColor, r);
}

void TCustomBarSeries::DrawBarGradient(int ValueIndex, const TRect& R) {
  if (!FGradient->Visible()) return;
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  {
    // The end colour follows the bar; no repaint for it.
    const TNotifyEvent saved = FGradient->OnChange;
    FGradient->OnChange = nullptr;
    FGradient->SetEndColor(GradientEndColor(ValueIndex));
    FGradient->OnChange = saved;
  }
  const bool pen = BarPen()->Visible();
  const int w = pen ? BarPen()->Width() : 0;
  // The area is drawn in from the edges so that the gradient does not cover the outline. With a
  // pen of 1, a flat bar from 10 to 30 is filled from 11 to 29; the orthogonal 3D case below
  // reaches one pixel further.
  if (!chart->View3D()) {
    const TRect r = pen ? TRect(R.Left + 1, R.Top + 1, R.Right - w, R.Bottom - w) : R;
    FGradient->PaintRect(canvas, r);
  } else if (chart->View3DOptions()->Orthogonal()) {
    const TRect r = pen ? TRect(R.Left + 1, R.Top + 1, R.Right + 1 - w, R.Bottom + 1 - w) : R;
    FGradient->PaintRect(canvas, canvas->ProjectRect(r, StartZ()));
  } else {
    // In free 3D the front of a bar need not project to an upright rectangle, so its four corners
    // are passed on instead.
    const TPoint p[4] = {Point(R.Left + w, R.Top + w), Point(R.Right - w, R.Top + w),
                         Point(R.Right - w, R.Bottom - w), Point(R.Left + w, R.Bottom - w)};
    FGradient->PaintQuad3D(canvas, p, StartZ());
  }
}

void TCustomBarSeries::DrawBarBevel(const TRect& R) {
  TCustomAxisPanel* chart = ParentChart();
  const bool is3D = chart->View3D();
  // The frame is an upright rectangle, which would not fit a front face that is turned in space.
  if (is3D && !chart->View3DOptions()->Orthogonal()) return;
  TCanvas3D* canvas = chart->Canvas();
  TRect r = R;
  if (BarPen()->Visible()) {
    const int w = BarPen()->Width();
    // The outline's width is taken off before the projection, so the bevel lies inside the
    // outline.
    r = TRect(r.Left + w, r.Top + w, r.Right - w, r.Bottom - w);
    if (is3D) {
      ++r.Right;
      ++r.Bottom;
    }
  }
  if (is3D) r = canvas->ProjectRect(r, StartZ());
  canvas->DrawBevelFrame(r, LightenColor(FBarColor, 128), DarkenColor(FBarColor, 64), FBevelSize);
}

// ---- Marks ----

int TCustomBarSeries::MarksSpace(int ValueIndex) {
  if (Count() == 0 || !Marks()->Visible() || !ParentChart() || !ParentChart()->Canvas()) return 0;
  TCanvas3D* canvas = ParentChart()->Canvas();
  // The font must be on the canvas before MarkExtent() measures with it.
  canvas->SelectFont(Marks()->Font());
  int result = MarkExtent(ValueIndex) + Marks()->Callout()->Length();
  if (Marks()->Frame()->Visible()) result += 2 * Marks()->Frame()->Width();
  return result;
}

void TCustomBarSeries::PlaceVerticalMark(int ValueIndex, TSeriesMarkPosition& Position) {
  const int x = BarStartPos(ValueIndex) + FBarSize / 2;
  const int y = BarValuePos(ValueIndex);
  const int origin = BarOriginPos(ValueIndex);
  Position.ArrowStart = Point(x, y);
  Position.ArrowEnd = Position.ArrowStart;
  Position.TopLeft = Point(x - Position.Width / 2, y - Position.Height + 1);
  // Pixels grow downwards, so an origin above the value end means that the bar hangs. With its end
  // at 200, a distance of 2 and a length of 8, the arrow goes from 202 to 210 and the mark starts
  // at 211.
  if (origin < y) {
    // A bar that hangs down from its origin has its mark below its end.
    const int distance = Marks()->Callout()->Distance();
    const int length = Marks()->Callout()->Length();
    Position.ArrowStart.Y = y + distance;
    Position.ArrowEnd.Y = y + length + distance;
    Position.TopLeft.Y = y + 1 + length + distance;
  } else {
    Marks()->OffsetByCallout(Position);
  }
  // FirstVisibleIndex() may be negative, hence the lower limit of 0.
  if (FAutoMarkPosition) Marks()->AntiOverlap(std::max(0, FirstVisibleIndex()), ValueIndex, Position);
}

void TCustomBarSeries::PlaceHorizontalMark(int ValueIndex, TSeriesMarkPosition& Position) {
  const int top = BarStartPos(ValueIndex);
  const int y = top + FBarSize / 2;
  const int x = BarValuePos(ValueIndex);
  const int origin = BarOriginPos(ValueIndex);
  const int distance = Marks()->Callout()->Distance();
  const int length = Marks()->Callout()->Length();
  Position.TopLeft.Y = top + FBarSize / 2 - Position.Height + 1;
  // The bar runs to the left, so its mark goes to the left of its end. With the end at 100, a
  // distance of 2, a length of 8 and a width of 30, the arrow goes from 98 to 90 and the mark
  // starts at 60.
  if (origin > x) {
    Position.ArrowStart = Point(x - distance, y);
    Position.ArrowEnd = Point(x - distance - length, y);
    Position.TopLeft.X = x - distance - length - Position.Width;
  } else {
    Position.ArrowStart = Point(x + distance, y);
    Position.ArrowEnd = Point(x + distance + length, y);
    Position.TopLeft.X = x + distance + length;
  }
}

// ---- Hit test and legend ----

int TCustomBarSeries::Clicked(int X, int Y) {
  const int n = Count();
  if (n == 0 || !ParentChart()) return -1;
  const int first = std::max(0, FirstVisibleIndex());
  const int last = LastVisibleIndex() >= 0 ? std::min(LastVisibleIndex(), n - 1) : n - 1;
  const TPoint p = Point(X, Y);
  for (int i = first; i <= last; ++i)
    if (!IsNull(i) && IsBarHit(i, p)) return i;
  return -1;
}

void TCustomBarSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  Q_UNUSED(ValueIndex)
  if (!ParentChart() || !ParentChart()->Canvas()) return;
  ParentChart()->Canvas()->SelectPen(BarPen());
  BrushStyle = Brush()->Style();
  BackColor = Brush()->Color() == clDefault ? ParentChart()->Color() : Brush()->Color();
}

void TCustomBarSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  if (!ParentChart() || !ParentChart()->Canvas()) return;
  // The brush's picture is the symbol's pattern.
  if (Brush()->HasNonEmptyImage()) ParentChart()->Canvas()->Brush()->SetBitmap(Brush()->Image()->Bitmap());
  TChartSeries::DrawLegendSymbol(ValueIndex, Rect);
}

// ---- Gallery ----

void TCustomBarSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc, bool BarStyles) {
  if (!Proc) return;
  TChartSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryColors);
  Proc(MsgSubGalleryPyramid);
  Proc(MsgSubGalleryEllipse);
  Proc(MsgSubGalleryInvPyramid);
  Proc(MsgSubGalleryGradient);
  if (BarStyles) {
    Proc(MsgSubGalleryStack);
    Proc(MsgSubGalleryStack100Percent);
    Proc(MsgSubGallerySelfStacked);
  }
  Proc(MsgSubGallerySides);
  Proc(MsgSubGallerySideAll);
}

void TCustomBarSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* target = qobject_cast<TCustomBarSeries*>(Series);
  if (!target) return;
  // From 6 on the variants are about how several series share the space, which a single series
  // cannot show. A second one of the same class is created, and both get two sample points without
  // marks. This replaces the data the target had.
  if (Index >= 6 && target->ParentChart() && target->ParentChart()->SeriesCount() == 1) {
    TCustomAxisPanel* chart = target->ParentChart();
    // Creating through the meta-object yields the target's actual class, vertical or horizontal.
    // It needs an invokable constructor that takes the owner and gives null otherwise, which the
    // cast and the delete below tolerate.
    QObject* made = target->metaObject()->newInstance(Q_ARG(TComponent*, target->Owner()));
    if (auto* other = qobject_cast<TCustomBarSeries*>(made)) {
      if (target->Owner()) other->SetName(UniqueComponentName(target->Owner(), QStringLiteral("Series")));
      other->SetBarWidthPercent(target->BarWidthPercent());
      chart->AddSeries(other);
      other->FillSampleValues(2);
      other->Marks()->SetVisible(false);
    } else {
      delete made;
    }
    target->FillSampleValues(2);
    target->Marks()->SetVisible(false);
  }
  auto apply = [Index](TCustomBarSeries* S) {
    switch (Index) {
      case 1:
        S->SetColorEachPoint(true);
        break;
      case 2:
        S->SetBarStyle(bsPyramid);
        break;
      case 3:
        S->SetBarStyle(bsEllipse);
        break;
      case 4:
        S->SetBarStyle(bsInvPyramid);
        break;
      case 5:
        S->SetBarStyle(bsRectGradient);
        break;
      case 6:
        S->SetMultiBar(mbStacked);
        break;
      case 7:
        S->SetMultiBar(mbStacked100);
        break;
      case 8:
        S->SetMultiBar(mbSelfStack);
        break;
      case 9:
        S->SetMultiBar(mbSide);
        break;
      case 10:
        S->SetMultiBar(mbSideAll);
        break;
      default:
        break;
    }
  };
  // The sharing modes are applied to all the series of the class, while the shapes and colours
  // change the target alone.
  if (Index >= 6 && target->ParentChart()) {
    for (TChartSeries* s : *target->ParentChart()->SeriesList())
      if (SameBarClass(target, s)) apply(static_cast<TCustomBarSeries*>(s));
  } else {
    apply(target);
  }
}

void TCustomBarSeries::SetupForGallery(bool Colored) {
  TChartSeries::SetupForGallery(Colored);
  SetBarWidthPercent(85);
  // Goes through the setter, so other bar series of the same class in the chart switch to mbNone
  // too.
  SetMultiBar(mbNone);
}

// ---- TBarSeries ----

TBarSeries::TBarSeries(TComponent* AOwner) : TCustomBarSeries(AOwner) {
  Gradient()->SetDefaultDirection(gdTopBottom);
}

// A horizontal series can be the source as well: its custom bar height becomes the width here, so
// the bars keep their thickness when the direction changes. THorizBarSeries::Assign() does the
// reverse.
void TBarSeries::Assign(TPersistent* Source) {
  if (auto* b = qobject_cast<TBarSeries*>(Source))
    FCustomBarWidth = b->FCustomBarWidth;
  else if (auto* h = qobject_cast<THorizBarSeries*>(Source))
    FCustomBarWidth = h->CustomBarHeight();
  TCustomBarSeries::Assign(Source);
}

// Along a vertical bar the mark takes one line of text, so the point does not matter.
int TBarSeries::MarkExtent(int ValueIndex) {
  Q_UNUSED(ValueIndex)
  return ParentChart() && ParentChart()->Canvas() ? ParentChart()->Canvas()->GetFontHeight() : 0;
}

void TBarSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  LeftMargin = RightMargin = PositionMargin();
}

// Reserves room for the marks only on the sides where bars end. With an origin of 0, values from
// -5 to 10 need both sides, 1 to 10 only the positive one and -5 to -1 only the negative one. An
// inverted axis swaps which side is the top.
void TBarSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TopMargin = BottomMargin = 0;
  const int s = MarksSpace(0);
  if (s <= 0) return;
  const bool inverted = GetVertAxis() && GetVertAxis()->Inverted();
  int& negative = inverted ? TopMargin : BottomMargin;
  int& positive = inverted ? BottomMargin : TopMargin;
  if (UseYOrigin() && MandatoryValueList()->MinValue() < YOrigin()) negative += s + 1;
  if (!(UseYOrigin() && MandatoryValueList()->MaxValue() <= YOrigin())) positive += s + 1;
}

bool TBarSeries::SharesZOrder() const { return MultiBar() != mbSideAll && TChartSeries::SharesZOrder(); }

// Stacks of positive and negative bars grow in opposite directions, so they get opposite answers,
// and an inverted axis turns each of them around.
bool TBarSeries::SeriesDrawnForward(int ValueIndex) const {
  const bool inverted = GetVertAxis() && GetVertAxis()->Inverted();
  switch (MultiBar()) {
    case mbStacked:
    case mbSelfStack: {
      const bool up = GetMainValue(ValueIndex) >= YOrigin();
      return inverted ? !up : up;
    }
    case mbStacked100:
      // Percentages are not negative, so all bars grow the same way and the axis alone decides.
      return !inverted;
    default:
      return TChartSeries::SeriesDrawnForward(ValueIndex);
  }
}

// The extent along the value comes from the parameters, the one across from FBarBounds, so
// BeginBar() must have run for this same point.
void TBarSeries::PaintBar(int BarIndex, int StartPos, int EndPos) {
  PaintBarShape(BarIndex, TRect(FBarBounds.Left, StartPos, FBarBounds.Right, EndPos), true);
}

void TBarSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  // The position has to be filled in before the base class draws the mark with it.
  PlaceVerticalMark(ValueIndex, Position);
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}

// Mirrors the shapes of PaintBarShape(): triangles for pyramids and cones, an ellipse, and the
// bounding rectangle for the other styles. A shape changed there needs the matching change here.
bool TBarSeries::IsBarHit(int ValueIndex, const TPoint& P) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return false;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  const int left = XScreenPos(ValueIndex);
  const int right = left + BarSize();
  // In 3D the raw mouse position is not yet in the bar's coordinates, so this quick check has to
  // wait until the point is converted below.
  if (!is3D && (P.X < left || P.X > right)) return false;
  const int a = BarValuePos(ValueIndex), b = BarOriginPos(ValueIndex);
  const int top = std::min(a, b), bottom = std::max(a, b);
  const TBarStyle style = GetBarStyle(ValueIndex);
  auto triangle = [&](int BaseY, int ApexY) {
    if (!is3D) return PointWithinTriangle(P, left, right, BaseY, ApexY);
    // For the tapered solids the corners are projected to the screen and compared with the raw
    // point: the base at the front, the apex at middle depth.
    const TPoint t[3] = {canvas->ProjectPoint(left, BaseY, StartZ()),
                         canvas->ProjectPoint(left + BarSize() / 2, ApexY, MiddleZ()),
                         canvas->ProjectPoint(right, BaseY, StartZ())};
    return PointWithinPolygon(P, t, 2);
  };
  if (style == bsPyramid || style == bsCone) return triangle(bottom, top);
  if (style == bsInvPyramid) return triangle(top, bottom);
  TPoint q = P;
  if (is3D) {
    // The point is taken back to the plane of the front face, so for these shapes a click is
    // tested against the front of the solid.
    canvas->UnprojectPoint(q.X, q.Y, StartZ());
    if (q.X < left || q.X > right) return false;
  }
  if (style == bsEllipse) return PointWithinEllipse(q, TRect(left, top, right, bottom));
  return q.Y >= top && q.Y <= bottom;
}

// ---- THorizBarSeries ----

THorizBarSeries::THorizBarSeries(TComponent* AOwner) : TCustomBarSeries(AOwner) {
  SetHorizontalValues();
  // Points keep the order they are added in; the values are not sorted.
  XValues()->SetOrder(loNone);
  YValues()->SetOrder(loNone);
  XValues()->SetName(MsgValueListX);
  YValues()->SetName(MsgValueListBar);
  Gradient()->SetDefaultDirection(gdLeftRight);
}

void THorizBarSeries::Assign(TPersistent* Source) {
  if (auto* h = qobject_cast<THorizBarSeries*>(Source))
    FCustomBarHeight = h->FCustomBarHeight;
  else if (auto* b = qobject_cast<TBarSeries*>(Source))
    FCustomBarHeight = b->CustomBarWidth();
  TCustomBarSeries::Assign(Source);
}

// Along a horizontal bar the width of the text counts, which differs from point to point. An index
// of -1 asks for the widest mark, as GetHorizMargins() does to have room for each of them.
int THorizBarSeries::MarkExtent(int ValueIndex) {
  if (!ParentChart() || !ParentChart()->Canvas()) return 0;
  if (ValueIndex == -1) return LargestMarkWidth();
  int lines = 0;
  return ParentChart()->MultiLineTextWidth(GetMarkText(ValueIndex), lines);
}

void THorizBarSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TopMargin = BottomMargin = PositionMargin();
}

// The same rule as TBarSeries::GetVertMargins(), turned to the horizontal axis: the negative side
// is the left one unless the axis is inverted.
void THorizBarSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  LeftMargin = RightMargin = 0;
  int s = MarksSpace(-1);
  if (s <= 0) return;
  ++s;
  const bool inverted = GetHorizAxis() && GetHorizAxis()->Inverted();
  int& negative = inverted ? RightMargin : LeftMargin;
  int& positive = inverted ? LeftMargin : RightMargin;
  if (UseYOrigin() && MandatoryValueList()->MinValue() < YOrigin()) negative += s;
  if (!(UseYOrigin() && MandatoryValueList()->MaxValue() <= YOrigin())) positive += s;
}

bool THorizBarSeries::SeriesDrawnForward(int ValueIndex) const {
  const bool inverted = GetHorizAxis() && GetHorizAxis()->Inverted();
  switch (MultiBar()) {
    case mbNone:
      return TChartSeries::SeriesDrawnForward(ValueIndex);
    case mbSide:
    case mbSideAll:
      return false;
    case mbStacked:
    case mbSelfStack: {
      const bool right = GetMainValue(ValueIndex) >= 0;
      return inverted ? !right : right;
    }
    default:
      // This leaves mbStacked100, where the bars all grow in one direction and only the axis
      // matters.
      return !inverted;
  }
}

void THorizBarSeries::PaintBar(int BarIndex, int StartPos, int EndPos) {
  PaintBarShape(BarIndex, TRect(StartPos, FBarBounds.Top, EndPos, FBarBounds.Bottom), false);
}

void THorizBarSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  PlaceHorizontalMark(ValueIndex, Position);
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}

// The counterpart of TBarSeries::IsBarHit() with the axes exchanged: the thickness is checked
// along Y and the value ends along X. Changes to one usually belong in both.
bool THorizBarSeries::IsBarHit(int ValueIndex, const TPoint& P) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return false;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  const int top = YScreenPos(ValueIndex);
  const int bottom = top + BarSize();
  if (!is3D && (P.Y < top || P.Y > bottom)) return false;
  const int a = BarValuePos(ValueIndex), b = BarOriginPos(ValueIndex);
  const int left = std::min(a, b), right = std::max(a, b);
  const TBarStyle style = GetBarStyle(ValueIndex);
  auto triangle = [&](int BaseX, int ApexX) {
    if (!is3D) return PointWithinHorizTriangle(P, top, bottom, BaseX, ApexX);
    const TPoint t[3] = {canvas->ProjectPoint(BaseX, top, StartZ()),
                         canvas->ProjectPoint(ApexX, top + BarSize() / 2, MiddleZ()),
                         canvas->ProjectPoint(BaseX, bottom, StartZ())};
    return PointWithinPolygon(P, t, 2);
  };
  if (style == bsPyramid || style == bsCone) return triangle(left, right);
  if (style == bsInvPyramid) return triangle(right, left);
  TPoint q = P;
  if (is3D) {
    canvas->UnprojectPoint(q.X, q.Y, StartZ());
    if (q.Y < top || q.Y > bottom) return false;
  }
  if (style == bsEllipse) return PointWithinEllipse(q, TRect(left, top, right, bottom));
  return q.X >= left && q.X <= right;
}
