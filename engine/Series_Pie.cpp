// The circled series base and the pie: circle geometry and the angle mapping, the
// circle's back colour and gradient, the fixed 3D view shared by the circled series of
// a chart, and the pie's slices with explosion, the "other" slice and its legend,
// shadow, patterns, marks on callouts and the back-to-front order of a 3D pie.
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "JovConst.h"
#include "Series.h"

namespace {

// Each paint runs in stages that feed one another. PrepareForDrawing builds the drawing list and
// the grouped flags, DoBeforeDrawValues fits the circle into the chart, and DrawVisiblePoints
// turns values into angles, shrinks the circle for explosion and paints the slices. Marks, hit
// tests and legends then read the same lists, so they depend on that order. Slices are addressed
// by value index, and the combined slice uses index Count(), one past the last point. The circled
// series of a chart also share a record of its own 3D options, kept outside the series.
constexpr double Pi = std::numbers::pi;

// The chart's own 3D options while one or more circled series force their view. One
// copy per chart, so that whichever series goes last gives the chart its options back.
struct TCircledView {
  std::unique_ptr<TView3DOptions> Saved;
  QSet<const TCircledSeries*> Members;
};

// Keyed by chart and shared by its circled series. The records are plain pointers owned by this
// map: AdjustCircledView3D deletes one when its last member leaves, and the handler it connects to
// the chart's destroyed signal deletes one that is still there.
QHash<const TCustomAxisPanel*, TCircledView*>& CircledViews() {
  static QHash<const TCustomAxisPanel*, TCircledView*> Views;
  return Views;
}

bool IsDestroying(const TComponent* C) { return C && (C->ComponentState() & csDestroying); }

// Pixel aspect of the device: screen pixels per millimetre across over down.
double PixelRatio(TCanvas3D* Canvas) {
  double pw = 1, ph = 1, mw = 0, mh = 0;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    pw = screen->size().width();
    ph = screen->size().height();
    mw = screen->physicalSize().width();
    mh = screen->physicalSize().height();
  }
  QPaintDevice* device = Canvas && Canvas->ReferenceCanvas() ? Canvas->ReferenceCanvas()->Device() : nullptr;
  // Off-screen images share the screen's pixels; other devices (printers) have their own.
  if (device && device->devType() != QInternal::Image && device->devType() != QInternal::Pixmap) {
    mw = device->widthMM();
    mh = device->heightMM();
  }
  const double r = ph != 0 ? pw / ph : 1;
  if (mh == 0) return r;
  const double mm = mw / mh;
  return mm == 0 ? r : r / mm;
}

TBrushStyle PatternFromIndex(int Index) {
  static constexpr TBrushStyle Patterns[] = {bsHorizontal, bsVertical, bsFDiagonal,
                                             bsBDiagonal,  bsCross,    bsDiagCross};
  // Six patterns repeat by index: index 7 gives 7 % 6 = 1, the vertical one. The absolute value
  // keeps a negative index inside the table.
  return Patterns[std::abs(Index) % 6];
}

}  // namespace

// ==== TCircledSeries ==================================================================

TCircledSeries::TCircledSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  SetUseVisibleRange(false);
  XValues()->SetName(MsgValueListAngle);
  FCircleGradient = new TJovGradient([this](TObject*) { Repaint(); }, this);
}

TCircledSeries::~TCircledSeries() {
  // Runs while the chart is still known, because AdjustCircledView3D finds the shared record
  // through ParentChart(). If this was the last member, the chart's own view comes back here.
  if (ParentChart()) AdjustCircledView3D(true);
}

// Angles are radians, counted anticlockwise from the right, with the series rotation added. Y is
// subtracted because screen coordinates grow downwards: centre (100, 100), radii 50, no rotation
// and an angle of Pi / 2 give (100, 50).
void TCircledSeries::AngleToPoint(double Angle, double AXRadius, double AYRadius, int& X, int& Y) const {
  const double a = Angle + FRotationRadians;
  X = CircleXCenter + int(Round(std::cos(a) * AXRadius));
  Y = CircleYCenter - int(Round(std::sin(a) * AYRadius));
}

// The inverse of AngleToPoint. Dividing each distance by its own radius undoes the ellipse, so the
// result compares directly with slice angles. With a rotation of 90 degrees, a point straight to
// the right is 0 - 90 = -90, which wraps to 270 degrees.
double TCircledSeries::PointToAngle(int X, int Y) const {
  double result;
  // Straight above or below the centre is settled first, so it needs no radius. The centre itself
  // counts as above.
  if (X == CircleXCenter)
    result = Y <= CircleYCenter ? Pi / 2 : -Pi / 2;
  else if (XRadius == 0 || YRadius == 0)
    result = 0;
  else
    result = std::atan2(double(CircleYCenter - Y) / YRadius, double(X - CircleXCenter) / XRadius);
  if (result < 0) result += 2 * Pi;
  result -= FRotationRadians;
  if (result < 0) result += 2 * Pi;
  return result;
}

// The sum is wrapped before it is stored: 350 turned by 20 gives 10.
void TCircledSeries::Rotate(int Angle) { SetRotationAngle((FRotationAngle + Angle) % 360); }

// An explicit colour wins. Otherwise a printed chart gives white and a screen chart gives its back
// wall colour if the wall is opaque. The panel colour is the last resort, also when the wall's own
// colour is clDefault.
TColor TCircledSeries::CalcCircleBackColor() const {
  TColor result = FCircleBackColor;
  TCustomAxisPanel* chart = ParentChart();
  if (result == clDefault && chart) {
    if (chart->Printing()) {
      result = clWhite;
    } else if (auto* c = qobject_cast<TCustomChart*>(chart)) {
      if (c->BackWall() && !c->BackWall()->Transparent()) result = c->BackWall()->Color();
    }
    if (result == clDefault) result = chart->Color();
  }
  return result;
}

// Even sides put the centre on a whole pixel with the same distance to both edges: a width of 101
// becomes 100, with 50 on either side. It must run after each change to CircleRect and before
// CalcRadii, which relies on the width, height and centre set here.
void TCircledSeries::AdjustCircleRect() {
  if (CircleRect.Width() % 2 != 0) --CircleRect.Right;
  if (CircleRect.Height() % 2 != 0) --CircleRect.Bottom;
  // The minimum of 4 also repairs a rectangle that large mark margins have turned inside out,
  // since a negative width is below 4 too.
  if (CircleRect.Width() < 4) CircleRect.Right = CircleRect.Left + 4;
  if (CircleRect.Height() < 4) CircleRect.Bottom = CircleRect.Top + 4;
  CircleWidth = CircleRect.Width();
  CircleHeight = CircleRect.Height();
  GetRectCenter(CircleRect, CircleXCenter, CircleYCenter);
}

// A custom radius other than 0 replaces the one fitted to the chart, separately for each
// direction. The rectangle is then rebuilt around the existing centre, so rectangle, size and
// radii agree whichever source was used.
void TCircledSeries::CalcRadii() {
  if (FCustomXRadius != 0) {
    XRadius = FCustomXRadius;
    CircleWidth = 2 * FCustomXRadius;
  } else {
    XRadius = CircleWidth / 2;
  }
  if (FCustomYRadius != 0) {
    YRadius = FCustomYRadius;
    CircleHeight = 2 * FCustomYRadius;
  } else {
    YRadius = CircleHeight / 2;
  }
  CircleRect = TRect(CircleXCenter - XRadius, CircleYCenter - YRadius, CircleXCenter + XRadius,
                     CircleYCenter + YRadius);
}

// Gives the chart's own options only to a series that takes part in the forced view. Others get
// null and can tell that nothing was saved on their behalf. The pointer belongs to the shared
// record and dies with it.
const TView3DOptions* TCircledSeries::SavedView3D() const {
  if (!ParentChart()) return nullptr;
  TCircledView* view = CircledViews().value(ParentChart());
  return view && view->Members.contains(this) ? view->Saved.get() : nullptr;
}

void TCircledSeries::DrawCircleGradient() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  const bool is3D = chart->View3D();
  // A freely rotated view is skipped: the gradient is painted in an upright rectangle, which
  // ProjectRect can supply for the flat and orthogonal cases handled here.
  if (is3D && !chart->View3DOptions()->Orthogonal()) return;
  TCanvas3D* canvas = chart->Canvas();
  const int left = CircleXCenter - CircleWidth / 2 + 1, top = CircleYCenter - CircleHeight / 2 + 1;
  TRect r(left, top, left + CircleWidth, top + CircleHeight);
  if (is3D) r = canvas->ProjectRect(r, EndZ());
  // The clip must be in place before the gradient is painted, as PaintRect fills the whole
  // rectangle. It is removed afterwards so that later drawing is not cut to the ellipse.
  ClipToEllipse(canvas->ReferenceCanvas(), r);
  FCircleGradient->PaintRect(canvas, r);
  canvas->RemoveClipping();
}

// Joins the shared view, or leaves it when Restore is set or the series is inactive. The first to
// join saves the chart's options and forces the view; later ones are only added as members. With
// two pies, removing one changes nothing on screen, and removing the second restores the options.
// Joining twice is harmless because Members is a set.
void TCircledSeries::AdjustCircledView3D(bool Restore) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  auto& views = CircledViews();
  TCircledView* view = views.value(chart);
  if (IsDestroying(chart) || !chart->View3DOptions() || (chart->Canvas() && chart->Canvas()->IsTrue3D())) {
    // A chart going away keeps its options; only the membership is forgotten.
    if (Restore && view && IsDestroying(chart)) {
      view->Members.remove(this);
      if (view->Members.isEmpty()) delete views.take(chart);
    }
    return;
  }
  if (Restore || !Active()) {
    // A series that never joined stops here, so it cannot restore options that others still rely
    // on.
    if (!view || !view->Members.remove(this)) return;
    if (view->Members.isEmpty()) {
      // The record leaves the map before the options are assigned, so code reacting to the change
      // no longer finds a forced view.
      views.remove(chart);
      chart->View3DOptions()->Assign(view->Saved.get());
      delete view;
    }
    return;
  }
  if (!view) {
    view = new TCircledView;
    view->Saved = std::make_unique<TView3DOptions>();
    view->Saved->Assign(chart->View3DOptions());
    views.insert(chart, view);
    // Without this, a new chart allocated at the same address could pick up a stale record. If the
    // record has already gone, take() returns null and the delete does nothing.
    QObject::connect(chart, &QObject::destroyed, [chart] { delete CircledViews().take(chart); });
    TView3DOptions* o = chart->View3DOptions();
    o->SetOrthogonal(false);
    o->SetRotation(360);
    o->SetElevation(315);
    o->SetPerspective(0);
    o->SetTilt(0);
  }
  view->Members.insert(this);
}

// Fits the circle in steps: take the chart rectangle, leave room for marks or borrow another
// series' circle, make it round if asked, then settle the radii. CalcRadii comes last, so custom
// radii override the fitted ones.
void TCircledSeries::DoBeforeDrawValues() {
  TChartSeries::DoBeforeDrawValues();
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  CircleRect = chart->ChartRect();
  AdjustCircleRect();
  if (Marks()->Visible()) {
    int l = Marks()->Callout()->Length();
    // A visible mark border is drawn on both sides of the text, hence twice the pen width.
    if (Marks()->Pen()->Visible()) l += 2 * Marks()->Pen()->Width();
    canvas->SelectFont(Marks()->Font());
    const int h = canvas->GetFontHeight();
    CircleRect.Top += l + h;
    CircleRect.Bottom -= l + h;
    // The sides need room for the widest mark plus one letter as a gap, while top and bottom need
    // one line of text. Both also include the callout length.
    const int w = canvas->MeasureTextWidth(QStringLiteral("W")) + chart->MaxMarkWidth() + l;
    CircleRect.Left += w;
    CircleRect.Right -= w;
    AdjustCircleRect();
  } else {
    const int self = chart->SeriesList()->IndexOf(this);
    // A series without marks takes over the circle of the first related series that has them, so
    // that series stacked on one chart stay concentric and equal in size.
    for (int i = 0; i < chart->SeriesCount(); ++i) {
      auto* s = qobject_cast<TCircledSeries*>(chart->Series(i));
      if (!s || s == this || !IsKindOf(s) || !s->Marks()->Visible()) continue;
      // Series later in the list have not been fitted yet in this paint, so that one is fitted
      // early. The recursion ends at once, because its marks are visible and it takes the other
      // branch.
      if (i > self) s->DoBeforeDrawValues();
      CircleRect = s->CircleRect;
      AdjustCircleRect();
      CalcRadii();
      break;
    }
  }
  if (FCircled) {
    const double r = PixelRatio(canvas);
    CalcRadii();
    // The longer direction is cut to match the shorter. With square pixels, XRadius 160 and
    // YRadius 100, c is 100 and 60 pixels come off both left and right. If the width is the limit,
    // top and bottom are cut instead.
    const int c = int(Round(YRadius * r));
    if (XRadius > c) {
      CircleRect.Left += XRadius - c;
      CircleRect.Right -= XRadius - c;
    } else {
      const int d = YRadius - int(Round(XRadius / r));
      CircleRect.Top += d;
      CircleRect.Bottom -= d;
    }
    AdjustCircleRect();
  }
  CalcRadii();
}

void TCircledSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  Q_UNUSED(ValueIndex)
  Q_UNUSED(BrushStyle)
  BackColor = CalcCircleBackColor();
}

void TCircledSeries::SetActive(bool Value) {
  if (Value == Active()) return;
  // The base setter goes first because AdjustCircledView3D reads Active() to decide between
  // joining and leaving.
  TChartSeries::SetActive(Value);
  AdjustCircledView3D(!Active());
}

void TCircledSeries::SetParentChart(TCustomAxisPanel* Value) {
  if (Value == ParentChart()) return;
  // The old chart must be left before the base class changes the parent, since AdjustCircledView3D
  // works on whichever chart ParentChart() returns. The new one is joined after the change for the
  // same reason.
  if (ParentChart()) AdjustCircledView3D(true);
  TChartSeries::SetParentChart(Value);
  if (ParentChart()) AdjustCircledView3D(false);
}

void TCircledSeries::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TCircledSeries*>(Source)) {
    FCircled = src->FCircled;
    FRotationAngle = src->FRotationAngle;
    // Degrees and radians are two forms of one rotation and are copied together, because the
    // fields are written without going through SetRotationAngle.
    FRotationRadians = src->FRotationRadians;
    FCustomXRadius = src->FCustomXRadius;
    FCustomYRadius = src->FCustomYRadius;
    FCircleBackColor = src->FCircleBackColor;
    FCircleGradient->Assign(src->FCircleGradient);
  }
  TChartSeries::Assign(Source);
}

// The test runs one way: true if this series is of Other's class or derives from it. A derived
// series therefore follows a plain one, but not the reverse.
bool TCircledSeries::IsKindOf(const TChartSeries* Other) const {
  return Other && metaObject()->inherits(Other->metaObject());
}

// Roundness is shared with the related series on the chart so their circles keep matching. Their
// custom radii are cleared, as CalcRadii would otherwise let them override the round shape.
void TCircledSeries::SetCircled(bool Value) {
  FCircled = Value;
  if (TCustomAxisPanel* chart = ParentChart()) {
    for (TChartSeries* s : *chart->SeriesList()) {
      auto* c = qobject_cast<TCircledSeries*>(s);
      if (!c || !IsKindOf(c)) continue;
      c->FCircled = Value;
      // A series still loading keeps its radii, so values already read for it are not lost.
      if (!(c->ComponentState() & csLoading)) c->FCustomXRadius = c->FCustomYRadius = 0;
    }
  }
  Repaint();
}

// Writes the fields directly instead of calling the setters, which would share the value again
// from every series they reached. The caller does the repaint.
void TCircledSeries::ShareCustomRadius(bool Horizontal, int Value) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  for (TChartSeries* s : *chart->SeriesList()) {
    auto* c = qobject_cast<TCircledSeries*>(s);
    if (!c || c == this || !IsKindOf(c)) continue;
    (Horizontal ? c->FCustomXRadius : c->FCustomYRadius) = Value;
  }
}

void TCircledSeries::SetCustomXRadius(int Value) {
  if (FCustomXRadius == Value) return;
  FCustomXRadius = Value;
  ShareCustomRadius(true, Value);
  Repaint();
}

void TCircledSeries::SetCustomYRadius(int Value) {
  if (FCustomYRadius == Value) return;
  FCustomYRadius = Value;
  ShareCustomRadius(false, Value);
  Repaint();
}

void TCircledSeries::SetRotationAngle(int Value) {
  // For example, -450 becomes -90, and 360 becomes 0.
  const int v = Value % 360;  // C++ keeps the sign of Value, as wanted
  if (v == FRotationAngle) return;
  FRotationAngle = v;
  FRotationRadians = v * Pi / 180.0;
  Repaint();
}

// ==== TPieShadow, TExplodedSlices, TPieOtherSlice ====================================

TPieShadow::TPieShadow(TNotifyEvent OnChangeEvent, QObject* parent) : TJovShadow(nullptr, parent) {
  // The base is built without a change event and OnChange is set last, so these first colours do
  // not trigger a repaint of a series still under construction.
  SetColor(TColor(0xA0A0A0));
  SetDefaultColor(TColor(0xA0A0A0));
  OnChange = std::move(OnChangeEvent);
}

// Slices without a stored amount count as not exploded, so the list needs to reach no further than
// the last amount that was set.
int TExplodedSlices::GetAmount(int Index) const {
  return Index >= 0 && Index < int(FItems.size()) ? FItems[size_t(Index)] : 0;
}

void TExplodedSlices::SetAmount(int Index, int Amount) {
  if (Index < 0) return;
  if (Index >= int(FItems.size())) FItems.resize(size_t(Index) + 1, 0);
  // DrawVisiblePoints sets the biggest slice's amount while painting. Returning on an unchanged
  // amount stops that from asking for a repaint on each paint.
  if (FItems[size_t(Index)] == Amount) return;
  FItems[size_t(Index)] = Amount;
  if (FOwner) FOwner->Repaint();
}

void TExplodedSlices::Exchange(int Index1, int Index2, int Count) {
  // The list may be shorter than the series, so it is filled with zeros first; otherwise an amount
  // could not move to a point beyond its end.
  if (int(FItems.size()) < Count) FItems.resize(size_t(Count), 0);
  if (Index1 < 0 || Index2 < 0 || Index1 >= int(FItems.size()) || Index2 >= int(FItems.size())) return;
  std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

TPieOtherSlice::TPieOtherSlice(TPieSeries* AOwner) : TPersistent(AOwner), FOwner(AOwner) {}

// The legend is created with the chart as its owner, so the chart may have deleted it first. The
// guarded pointer then gives null and the delete does nothing.
TPieOtherSlice::~TPieOtherSlice() { delete FLegend.data(); }

void TPieOtherSlice::Repaint() {
  if (FOwner) FOwner->Repaint();
}

void TPieOtherSlice::Assign(TPersistent* Source) {
  auto* src = qobject_cast<TPieOtherSlice*>(Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  FColor = src->FColor;
  // SetLegend copies the contents into this slice's own legend, so the two series do not share
  // one. A source without a legend removes the one here.
  SetLegend(src->FLegend);
  FStyle = src->FStyle;
  FText = src->FText;
  FValue = src->FValue;
  Repaint();
}

void TPieOtherSlice::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Repaint();
}

// Created on first use, hidden and bound to the pie, and null while the pie is on no suitable
// chart. Drawing asks ExistingLegend() instead, so merely painting does not create one.
TChartLegend* TPieOtherSlice::Legend() {
  if (!FLegend && FOwner) {
    if (auto* chart = qobject_cast<TCustomChart*>(FOwner->ParentChart())) {
      FLegend = new TChartLegend(chart);
      FLegend->SetVisible(false);
      FLegend->SetSeries(FOwner);
    }
  }
  return FLegend;
}

void TPieOtherSlice::SetLegend(TChartLegend* Value) {
  if (!Value) {
    delete FLegend.data();
    Repaint();
    return;
  }
  if (Value == FLegend) return;
  if (TChartLegend* legend = Legend()) {
    legend->Assign(Value);
    // Bound again after the copy, so the legend lists this pie's points whatever series Value was
    // showing.
    legend->SetSeries(FOwner);
  }
}

// A legend belongs to one chart, so moving means building a new one and copying the settings. The
// old one is held until the copy is done and is then deleted. With a null Chart it stays where it
// is.
void TPieOtherSlice::MoveLegendTo(TCustomAxisPanel* Chart) {
  auto* chart = qobject_cast<TCustomChart*>(Chart);
  if (!FLegend || !chart || FLegend->Chart() == chart) return;
  std::unique_ptr<TChartLegend> old(FLegend.data());
  FLegend = new TChartLegend(chart);
  FLegend->Assign(old.get());
  FLegend->SetSeries(FOwner);
}

void TPieOtherSlice::SetStyle(TPieOtherStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Repaint();
}

// An empty text stands for the standard caption, which is looked up on each call instead of being
// stored.
QString TPieOtherSlice::Text() const { return FText.isEmpty() ? MsgOther : FText; }

void TPieOtherSlice::SetText(const QString& Value) {
  if (FText == Value) return;
  FText = Value;
  Repaint();
}

// The threshold for grouping: a percentage of the total for poBelowPercent, and a plain value for
// the other grouping style.
void TPieOtherSlice::SetValue(double Value) {
  if (FValue == Value) return;
  FValue = Value;
  Repaint();
}

// ==== TPieSeries ======================================================================

TPieSeries::TPieSeries(TComponent* AOwner) : TCircledSeries(AOwner), FExplodedSlices(this) {
  YValues()->SetName(MsgValueListPie);
  XValues()->SetName(QString());
  SetColorEachPoint(true);
  SetUsesSeriesColor(false);
  SetHasXValues(false);
  Marks()->SetVisible(true);
  Marks()->Callout()->SetLength(8);
  FOtherSlice = new TPieOtherSlice(this);
  FShadow = new TPieShadow([this](TObject*) { Repaint(); }, this);
}

TPieSeries::~TPieSeries() {
  // Deleted here, while the pie it points back to is still whole, and then cleared because
  // SetParentChart tests the pointer.
  delete FOtherSlice;
  FOtherSlice = nullptr;
}

// ---- The drawing list ----

bool TPieSeries::IsGroupedSlice(int ValueIndex) const {
  return HasOther() && ValueIndex >= 0 && ValueIndex < int(FGrouped.size()) && FGrouped[size_t(ValueIndex)];
}

double TPieSeries::SliceValue(int ValueIndex) const {
  return IsOtherSlice(ValueIndex) ? FOtherValue : YValues()->GetValue(ValueIndex);
}

// Builds the order of the slices and decides which points merge into the combined slice. With
// values 50, 30, 12 and 8 and a limit of 15 percent, the last two are flagged and FOtherValue
// becomes 20. The comparison is strict, so a slice of exactly 15 percent stays on its own.
void TPieSeries::PrepareForDrawing() {
  TCircledSeries::PrepareForDrawing();
  // The user's points stay as they are: order and grouping live in the drawing list.
  RemoveOtherSlice();
  const int n = Count();
  TChartValueList* values = YValues();
  FSliceOrder.resize(size_t(n));
  for (int i = 0; i < n; ++i) FSliceOrder[size_t(i)] = i;
  if (values->Order() != loNone)
    std::stable_sort(FSliceOrder.begin(), FSliceOrder.end(),
                     [values](int A, int B) { return values->CompareValues(A, B) < 0; });
  FGrouped.assign(size_t(n), 0);
  FPreparedCount = n;
  if (FOtherSlice->Style() == poNone || n == 0) return;
  const double total = values->AbsTotal();
  // With nothing to share out, percentages have no meaning and the division below would be by
  // zero.
  if (total <= 0) return;
  double sum = 0;
  bool any = false;
  for (int i = 0; i < n; ++i) {
    const double value = values->Value[size_t(i)];
    const double v = FOtherSlice->Style() == poBelowPercent ? value * 100.0 / total : value;
    if (v < FOtherSlice->Value()) {
      FGrouped[size_t(i)] = 1;
      sum += value;
      any = true;
    }
  }
  FHasOther = any;
  FOtherValue = sum;
}

void TPieSeries::RemoveOtherSlice() {
  FHasOther = false;
  FOtherValue = 0;
}

// ---- Angles and explosion ----

void TPieSeries::CalcAngles() {
  const double a = FAngleSize * Pi / 180.0;
  const int slices = SliceCount();
  FAngles.assign(size_t(slices), TPieAngle());
  // The total of the drawn slices, summed in drawing order so that the last one ends
  // exactly at the total angle.
  double t = 0;
  for (int k = 0; k < slices; ++k) {
    const int i = k < int(FSliceOrder.size()) ? FSliceOrder[size_t(k)] : Count();
    if (!IsGroupedSlice(i)) t += std::abs(SliceValue(i));
  }
  double c = 0, previous = 0;
  for (int k = 0; k < slices; ++k) {
    const int i = k < int(FSliceOrder.size()) ? FSliceOrder[size_t(k)] : Count();
    TPieAngle& angle = FAngles[size_t(i)];
    angle.StartAngle = previous;
    // If the values are all zero, the first slice takes the whole angle and the following ones
    // start and end there with no width.
    if (t == 0) {
      angle.EndAngle = a;
    } else {
      if (!IsGroupedSlice(i)) c += std::abs(SliceValue(i));
      // Both passes add the same numbers in the same order, so the final c equals t exactly. The
      // direct result then avoids a rounding gap at the end of the pie.
      angle.EndAngle = c == t ? a : c * a / t;
      if (angle.EndAngle - angle.StartAngle > a) angle.EndAngle = angle.StartAngle + a;
    }
    angle.MidAngle = (angle.StartAngle + angle.EndAngle) / 2;
    previous = angle.EndAngle;
  }
}

void TPieSeries::ExplodeBiggestSlice() {
  if (Count() == 0) return;
  const int i = YValues()->IndexOfValue(YValues()->MaxValue());
  if (i >= 0) FExplodedSlices.SetAmount(i, FExplodeBiggest);
}

// The offset is a percentage of the radii along the middle of the slice, with DY positive upwards,
// so callers subtract it. With 30 percent, a radius of 100 and a slice pointing straight up, DX is
// 0 and DY is 30. It needs CalcAngles to have run and FExploded to be set.
void TPieSeries::CalcExplodedOffset(int ValueIndex, int& DX, int& DY) const {
  DX = DY = 0;
  const int p = FExplodedSlices.GetAmount(ValueIndex);
  if (!FExploded || p <= 0 || ValueIndex < 0 || ValueIndex >= int(FAngles.size())) return;
  double a = FAngles[size_t(ValueIndex)].MidAngle;
  TCustomAxisPanel* chart = ParentChart();
  if (chart && chart->Canvas() && chart->Canvas()->IsTrue3D()) a += FAngleSize * Pi / 45.0 + Pi;
  a += RotationRadians();
  const double f = p * 0.01;
  DX = int(Round(std::cos(a) * XRadius * f));
  DY = int(Round(std::sin(a) * YRadius * f));
}

// Marks use this larger ellipse to follow a slice outwards: a radius of 100 with 30 percent gives
// 130.
void TPieSeries::ExplodedRadius(int ValueIndex, int& XR, int& YR) const {
  const double f = 1 + FExplodedSlices.GetAmount(ValueIndex) * 0.01;
  XR = int(Round(XRadius * f));
  YR = int(Round(f * YRadius));
}

void TPieSeries::SetExplodeBiggest(int Value) {
  if (FExplodeBiggest == Value) return;
  FExplodeBiggest = Value;
  Repaint();
  // Applied here even for 0, which takes the explosion off the biggest slice. DrawVisiblePoints
  // applies it only for amounts above 0 and would leave the old one in place.
  ExplodeBiggestSlice();
}

// ---- Drawing ----

double TPieSeries::SortKey(int ValueIndex) const {
  const double a = FAngleSize * Pi / 180.0;
  double m = FAngles[size_t(ValueIndex)].MidAngle + RotationRadians();
  if (m > a) m -= a;
  const double q = a / 4;
  if (m <= q) return q - m;
  const double r = m - q;
  return r <= Pi ? r : a - r;
}

// The steps depend on each other: amounts decide FExploded, angles give the direction of the
// explosion, that shrinks the circle, and the final radii give the outline for shadow and slices.
void TPieSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  if (FExplodeBiggest > 0) ExplodeBiggestSlice();
  const int slices = SliceCount();
  int biggest = -1, amount = 0;
  for (int i = 0; i < slices; ++i) {
    const int p = FExplodedSlices.GetAmount(i);
    // Being strictly greater, this ignores amounts of 0 or less and keeps the lowest index among
    // equals.
    if (p > amount) {
      amount = p;
      biggest = i;
    }
  }
  FExploded = biggest >= 0;
  CalcAngles();
  if (FExploded) {
    int dx, dy;
    CalcExplodedOffset(biggest, dx, dy);
    // Half the largest offset comes off each side to make room for the moved slice. Offsets are
    // worked out again per slice in PaintSlice, from the smaller radii.
    CircleRect.Left += std::abs(dx) / 2;
    CircleRect.Right -= std::abs(dx) / 2;
    CircleRect.Top += std::abs(dy) / 2;
    CircleRect.Bottom -= std::abs(dy) / 2;
    AdjustCircleRect();
    CalcRadii();
  }
  // The starting point of the first flat slice. It has to wait for the final radii, because
  // PaintSlice compares it with points computed from them.
  AngleToPoint(0, XRadius, YRadius, FLastOuter.X, FLastOuter.Y);
  // Painted before the slices so that they cover the part beneath them.
  FShadow->DrawEllipseShadow(canvas, CircleRect, EndZ() - 10);

  FDrawOrder.resize(size_t(slices));
  for (int k = 0; k < slices; ++k) FDrawOrder[size_t(k)] = k < Count() ? FSliceOrder[size_t(k)] : Count();
  // The list order is enough for flat charts, for whole 3D pies without a hole, and on a true 3D
  // canvas. Exploded or hollow 3D pies are sorted by position instead.
  const bool ordered = !chart->View3D() || (!FExploded && FDonutPercent <= 0) || canvas->IsTrue3D();
  if (ordered) {
    if (DrawsForward())
      for (int k = 0; k < slices; ++k) DrawPoint(FDrawOrder[size_t(k)]);
    else
      for (int k = slices - 1; k >= 0; --k) DrawPoint(FDrawOrder[size_t(k)]);
  } else {
    // A slice's sides reach where the depth runs on screen and cover the slices lying
    // that way, which are drawn after it. With the depth running down (an elevated pie)
    // this is the back (near a quarter of the total angle) first.
    const TPoint near = canvas->ProjectPoint(CircleXCenter, CircleYCenter, StartZ());
    const TPoint far = canvas->ProjectPoint(CircleXCenter, CircleYCenter, EndZ());
    // The shift on screen from the front of the pie to its back, which is the direction the
    // slices' sides run.
    const int ox = far.X - near.X, oy = far.Y - near.Y;
    const double rho = RotationRadians();
    auto key = [&](int i) {
      // With no shift at all, the product below would be 0 for each slice and give no order, so
      // this case uses SortKey too.
      if (ox == 0 && oy >= 0) return SortKey(i);
      const double m = FAngles[size_t(i)].MidAngle + rho;
      // How far the slice lies along the shift. If the depth runs to the right with ox = 10 and oy
      // = 0, a slice on the left gives -10 and one on the right gives 10, so the left one is drawn
      // first.
      return std::cos(m) * ox - std::sin(m) * oy;
    };
    for (int k = 0; k < slices; ++k) FDrawOrder[size_t(k)] = k;
    std::sort(FDrawOrder.begin(), FDrawOrder.end(), [&](int A, int B) {
      const double ka = key(A), kb = key(B);
      // std::sort may reorder equal keys, so the index breaks ties and the picture stays the same
      // from paint to paint.
      return ka != kb ? ka < kb : A < B;
    });
    for (int i : FDrawOrder) DrawPoint(i);
  }

  TChartLegend* legend = FOtherSlice->ExistingLegend();
  if (legend && legend->Visible()) {
    struct Reset {
      TCustomChartLegend*& Field;
      ~Reset() { Field = nullptr; }
    } reset{FDrawingLegend};
    // While this is set, LegendItemCount and LegendToValueIndex answer for the grouped points
    // instead of the main slices. The guard above clears it on leaving the block, even through an
    // exception, so the main legend is not affected.
    FDrawingLegend = legend;
    legend->DrawLegend();
  }
}

TBrushStyle TPieSeries::SliceBrushStyle(int ValueIndex) const {
  const bool mono = ParentChart() && ParentChart()->Monochrome();
  // A monochrome chart gets patterns even when they are not switched on, since slices could not be
  // told apart by colour there.
  return FUsePatterns || mono ? PatternFromIndex(ValueIndex) : bsSolid;
}

void TPieSeries::SelectSlicePen(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  if (FDarkPen)
    chart->Canvas()->SelectPenColor(Pen(), DarkenColor(GetValueColor(ValueIndex), DarkSideAmount));
  else
    chart->Canvas()->SelectPen(Pen());
}

void TPieSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  // Grouped slices are represented by the combined one, and a circle under 5 pixels is too small
  // to show slices.
  if (CircleWidth < 5 || CircleHeight < 5 || IsGroupedSlice(ValueIndex)) return;
  if (ValueIndex < 0 || ValueIndex >= int(FAngles.size())) return;
  const TColor color = chart->Monochrome() ? clBlack : GetValueColor(ValueIndex);
  {
    // The slice's pattern is lent to the series brush for this slice only.
    const QSignalBlocker quiet(Brush());
    const TBrushStyle old = Brush()->Style();
    const TBrushStyle style = SliceBrushStyle(ValueIndex);
    // A brush with an image keeps it, as the image already serves as the fill.
    const bool switched = style != old && !Brush()->HasNonEmptyImage();
    if (switched) Brush()->SetStyle(style);
    chart->SetCanvasBrush(color, Brush(), CalcCircleBackColor());
    // Restored at once, because the canvas was given its brush in the line above. The blocked
    // signals keep this brief change from being announced.
    if (switched) Brush()->SetStyle(old);
  }
  SelectSlicePen(ValueIndex);
  PaintSlice(ValueIndex);
}

// The 3D and donut forms are drawn from angles. The flat pie is drawn between two points on the
// rim, with each slice starting at the point where the previous drawn one ended, so neighbours
// share an edge without gaps.
void TPieSeries::PaintSlice(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || ValueIndex < 0 || ValueIndex >= int(FAngles.size())) return;
  TCanvas3D* canvas = chart->Canvas();
  int dx, dy;
  CalcExplodedOffset(ValueIndex, dx, dy);
  const TPieAngle& a = FAngles[size_t(ValueIndex)];
  const double rho = RotationRadians();
  if (chart->View3D()) {
    canvas->DrawPie3D(CircleXCenter + dx, CircleYCenter - dy, XRadius, YRadius, StartZ(), EndZ(),
                      a.StartAngle + rho, a.EndAngle + rho, FDark3D, FExploded, FDonutPercent);
  } else if (FDonutPercent <= 0) {
    TPoint e;
    AngleToPoint(a.EndAngle, XRadius, YRadius, e.X, e.Y);
    const int slices = SliceCount();
    // Equal end points mean either a sliver or a full circle. At radius 50, a slice of 0.1 percent
    // spans about 0.3 pixels and is skipped when both ends round to the same pixel. A single
    // slice, or one wider than 1 radian, is a real circle and is drawn.
    if (e != FLastOuter || slices == 1 || (slices > 1 && a.EndAngle - a.StartAngle > 1)) {
      canvas->DrawPie(CircleRect.Left + dx, CircleRect.Top - dy, CircleRect.Right + dx,
                      CircleRect.Bottom - dy, FLastOuter.X + dx, FLastOuter.Y - dy, e.X + dx, e.Y - dy);
      FLastOuter = e;
    }
  } else {
    canvas->DrawDonutSlice(CircleXCenter + dx, CircleYCenter - dy, XRadius, YRadius, a.StartAngle + rho,
                           a.EndAngle + rho, FDonutPercent);
  }
}

// ---- Marks ----

void TPieSeries::DrawAllMarks() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || FAngles.empty()) return;
  TCanvas3D* canvas = chart->Canvas();
  // At least 1, because it is the divisor in the modulo below.
  const int every = std::max(1, Marks()->DrawEvery());
  const int slices = std::min(SliceCount(), int(FAngles.size()));
  const bool true3D = canvas->IsTrue3D();
  Marks()->SetZPosition(true3D ? StartZ() : EndZ());
  for (int k = 0; k < slices; ++k) {
    const int i = k < Count() ? FSliceOrder[size_t(k)] : Count();
    // The step counts places in the drawing order, not value indexes, so marks are thinned evenly
    // around a sorted pie too.
    if (k % every != 0 || IsNull(i) || IsGroupedSlice(i)) continue;
    const QString text = GetMarkText(i);
    if (text.isEmpty()) continue;
    TJovCustomShape* format = Marks()->MarkFormat(i);
    if (!format || !format->Visible()) continue;
    int w = 0, h = 0;
    MeasureMark(format, text, w, h);
    TSeriesMarkPosition position;
    // The centre is just a starting value. DrawPointMark works out the arrow and the text corner
    // from the slice's angle and needs only the measured size.
    position.ArrowStart = Point(CircleXCenter, CircleYCenter);
    position.ArrowEnd = position.ArrowStart;
    position.TopLeft = position.ArrowStart;
    position.Width = w;
    position.Height = h;
    DrawPointMark(i, text, position);
  }
}

// The callout runs outwards along the middle of the slice from its exploded rim. With radius 100,
// distance 0 and length 8 it goes from 100 to 108, and the text is put at the outer end.
void TPieSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  if (IsGroupedSlice(ValueIndex) || ValueIndex < 0 || ValueIndex >= int(FAngles.size())) return;
  int rx, ry;
  ExplodedRadius(ValueIndex, rx, ry);
  TCustomAxisPanel* chart = ParentChart();
  const bool true3D = chart && chart->Canvas() && chart->Canvas()->IsTrue3D();
  double angle = FAngles[size_t(ValueIndex)].MidAngle;
  if (true3D) angle += Pi + Pi / 2;
  Position.ArrowStartFixed = true;
  const int d = Marks()->Callout()->Distance();
  const int l = Marks()->Callout()->Length() + d;
  AngleToPoint(angle, rx + l, ry + l, Position.ArrowEnd.X, Position.ArrowEnd.Y);
  AngleToPoint(angle, rx + d, ry + d, Position.ArrowStart.X, Position.ArrowStart.Y);
  // The text grows away from the pie. Left of the centre it is shifted by its full width: an arrow
  // end at 40 with a width of 30 starts the text at 10. Above the centre it moves up by its height
  // in the same way.
  Position.TopLeft.X =
      Position.ArrowEnd.X > CircleXCenter ? Position.ArrowEnd.X : Position.ArrowEnd.X - Position.Width;
  Position.TopLeft.Y =
      Position.ArrowEnd.Y > CircleYCenter ? Position.ArrowEnd.Y : Position.ArrowEnd.Y - Position.Height;
  // Runs after the normal place is known, since it shifts that place to keep marks apart.
  if (FAutoMarkPosition) Marks()->AntiOverlap(0, ValueIndex, Position);
  TCircledSeries::DrawPointMark(ValueIndex, Text, Position);
}

QString TPieSeries::GetMarkText(int ValueIndex) {
  if (!IsOtherSlice(ValueIndex)) return TCircledSeries::GetMarkText(ValueIndex);
  // The other slice is no point of the series: its label and value come from the group.
  const QString sep = Marks()->MultiLine() ? QString(JovLineSeparator) : QStringLiteral(" ");
  const QString label = FOtherSlice->Text();
  const QString value = FormatFloat(ValueFormat(), FOtherValue);
  QString text;
  switch (Marks()->Style()) {
    case smsValue:
      text = value;
      break;
    case smsPercent:
      text = FormatPercent(ValueIndex, false);
      break;
    case smsLabelPercent:
      text = label + sep + FormatPercent(ValueIndex, false);
      break;
    case smsLabelValue:
      text = label + sep + value;
      break;
    case smsLegend:
      text = ParentChart() ? ParentChart()->ValueLegendText(this, ValueIndex) : QString();
      break;
    case smsPercentTotal:
      text = FormatPercent(ValueIndex, true);
      break;
    case smsLabelPercentTotal:
      text = label + sep + FormatPercent(ValueIndex, true);
      break;
    default:
      text = label;
      break;
  }
  // The base method is bypassed for this slice, so the event is raised here to let handlers change
  // its text as well.
  if (OnGetMarkText) OnGetMarkText(this, ValueIndex, text);
  return text;
}

// ---- Point access for the other slice ----

TColor TPieSeries::GetValueColor(int ValueIndex) const {
  // With clDefault the slice falls through to the base class and is coloured by its index,
  // Count().
  if (IsOtherSlice(ValueIndex) && FOtherSlice->Color() != clDefault) return FOtherSlice->Color();
  return TCircledSeries::GetValueColor(ValueIndex);
}

double TPieSeries::GetYValue(int ValueIndex) const {
  return IsOtherSlice(ValueIndex) ? FOtherValue : TCircledSeries::GetYValue(ValueIndex);
}

double TPieSeries::GetMainValue(int ValueIndex) const {
  return IsOtherSlice(ValueIndex) ? FOtherValue : TCircledSeries::GetMainValue(ValueIndex);
}

int TPieSeries::XScreenPos(int ValueIndex) const {
  return IsOtherSlice(ValueIndex) ? 0 : TCircledSeries::XScreenPos(ValueIndex);
}

// ---- Hit tests ----

int TPieSeries::Clicked(int X, int Y) {
  // The base class gets the first say, and the slices are searched only if it reports no hit.
  const int result = TCircledSeries::Clicked(X, Y);
  return result != -1 ? result : SliceAtPoint(X, Y);
}

// Finds the slice by angle first and checks the distance from the centre second, allowing for the
// explosion. It uses the angles and radii of the last paint, so it gives -1 before the first one.
int TPieSeries::SliceAtPoint(int X, int Y) {
  if (FAngles.empty()) return -1;
  if (TCustomAxisPanel* chart = ParentChart())
    if (chart->Canvas()) chart->Canvas()->UnprojectPoint(X, Y, chart->ProjectionDepth());
  const double alpha = PointToAngle(X, Y);
  const double d = Hypotenuse(X - CircleXCenter, Y - CircleYCenter);
  const int slices = std::min(SliceCount(), int(FAngles.size()));
  for (int i = 0; i < slices; ++i) {
    if (IsGroupedSlice(i)) continue;
    const TPieAngle& a = FAngles[size_t(i)];
    // Both ends are inclusive, so a point exactly on a shared edge goes to the slice with the
    // lower value index.
    if (a.StartAngle > alpha || alpha > a.EndAngle) continue;
    int dx, dy;
    CalcExplodedOffset(i, dx, dy);
    if (Hypotenuse(std::abs(dx) + XRadius, std::abs(dy) + YRadius) >= d) return i;
  }
  return -1;
}

// ---- Legends ----

int TPieSeries::LegendItemCount() const {
  if (!HasOther()) return Count();
  int grouped = 0;
  for (int i = 0; i < Count(); ++i) grouped += FGrouped[size_t(i)] ? 1 : 0;
  return FDrawingLegend ? grouped : SliceCount() - grouped;
}

// Counts through the drawing order, taking the slices that belong to the legend being drawn. With
// four points in their own order and points 1 and 3 grouped, row 1 is point 2 in the main legend
// and point 3 in the other one. A row beyond the end is returned unchanged.
int TPieSeries::LegendToValueIndex(int LegendIndex) const {
  const int slices = SliceCount();
  const bool grouped = FDrawingLegend != nullptr;
  int k = -1;
  for (int s = 0; s < slices; ++s) {
    const int i = s < int(FSliceOrder.size()) && s < Count() ? FSliceOrder[size_t(s)] : s;
    if (IsGroupedSlice(i) == grouped && ++k == LegendIndex) return i;
  }
  return LegendIndex;
}

QString TPieSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  const int i = LegendToValueIndex(LegendIndex);
  // The base method gets the row number, not the value index found here.
  if (!IsOtherSlice(i)) return TCircledSeries::LegendItemText(LegendIndex, Style);
  const QString label = FOtherSlice->Text();
  const QString value = FormatFloat(ValueFormat(), FOtherValue);
  const double total = YValues()->AbsTotal();
  // A total of 0 would divide by zero, so the share is then shown as 100.
  const QString percent = FormatFloat(PercentFormat(), total != 0 ? FOtherValue * 100.0 / total : 100.0);
  const QString s(LegendColumnSeparator);
  switch (Style) {
    case ltsPlain:
    case ltsXValue:
      return label;
    case ltsLeftValue:
      return value + s + label;
    case ltsRightValue:
      return label + s + value;
    case ltsLeftPercent:
      return percent + s + label;
    case ltsRightPercent:
      return label + s + percent;
    case ltsValue:
      return value;
    case ltsPercent:
      return percent;
    case ltsXAndValue:
      return label + s + value;
    case ltsXAndPercent:
      return label + s + percent;
  }
  return label;
}

void TPieSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  TCircledSeries::SetupLegendCanvas(ValueIndex, BackColor, BrushStyle);
  // The same pen and pattern choices as in DrawPoint, so the legend symbol looks like its slice.
  SelectSlicePen(ValueIndex);
  BrushStyle = SliceBrushStyle(ValueIndex);
}

// ---- Ranges: a pie never widens an axis ----

double TPieSeries::XMaximum() { return GetHorizAxis() ? GetHorizAxis()->Maximum() : 0; }
double TPieSeries::XMinimum() { return GetHorizAxis() ? GetHorizAxis()->Minimum() : 0; }
double TPieSeries::YMaximum() { return GetVertAxis() ? GetVertAxis()->Maximum() : 0; }
double TPieSeries::YMinimum() { return GetVertAxis() ? GetVertAxis()->Minimum() : 0; }

// ---- Points ----

void TPieSeries::ClearPointData() {
  TCircledSeries::ClearPointData();
  // Amounts are stored by index, so leftovers would explode whichever new points took those
  // places.
  FExplodedSlices.Clear();
}

void TPieSeries::ExchangePoints(int Index1, int Index2) {
  TCircledSeries::ExchangePoints(Index1, Index2);
  // The amount moves along with its point. Count() lets the list grow far enough to hold both.
  FExplodedSlices.Exchange(Index1, Index2, Count());
}

// The points are not moved: PrepareForDrawing applies the order of the pie values to the drawing
// list on the next paint.
void TPieSeries::ApplyValueOrder() {
  XValues()->SetOrder(loAscending);
  Repaint();
}

int TPieSeries::AddSamplePoints(int NumValues) {
  const QString* labels[] = {&MsgSampleCars,  &MsgSamplePhones,    &MsgSampleTables, &MsgSampleMonitors,
                             &MsgSampleLamps, &MsgSampleKeyboards, &MsgSampleBikes,  &MsgSampleChairs};
  // The eight labels repeat, so the ninth point gets the first label again.
  for (int k = 0; k < NumValues; ++k) Add(1 + Random(1000), *labels[k % 8]);
  return NumValues;
}

// ---- Gallery ----

void TPieSeries::SetPieView3D() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  TView3DOptions* o = chart->View3DOptions();
  o->SetOrthogonal(false);
  o->SetRotation(0);
  o->SetElevation(305);
}

void TPieSeries::SetGallery3D(bool Is3D) {
  TCircledSeries::SetGallery3D(Is3D);
  SetPieView3D();
  // Read after the base call, which is given the 3D setting. A flat gallery pie is made round,
  // while a 3D one may fill the rectangle as an ellipse.
  SetCircled(!(ParentChart() && ParentChart()->View3D()));
}

void TPieSeries::SetupForGallery(bool Colored) {
  TCircledSeries::SetupForGallery(Colored);
  FillSampleValues(8);
  if (ParentChart()) ParentChart()->SetChart3DPercent(75);
  Marks()->Callout()->SetLength(0);
  Marks()->SetDrawEvery(1);
  SetPieView3D();
  SetColorEachPoint(Colored);
}

void TPieSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TChartSeries::ListSubGalleryStyles(Proc);
  // The names go out in the order of cases 1 to 7 in ApplySubGalleryStyle, so a style added or
  // moved in one place must be changed in the other.
  for (const QString* name :
       {&MsgSubGalleryPatterns, &MsgSubGalleryExploded, &MsgSubGalleryShadow, &MsgSubGalleryMarks,
        &MsgSubGallerySemiPie, &MsgSubGalleryNoBorder, &MsgSubGalleryDarkBorder})
    Proc(*name);
}

void TPieSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* pie = qobject_cast<TPieSeries*>(Series);
  if (!pie) return;
  switch (Index) {
    case 1:
      pie->SetUsePatterns(true);
      break;
    case 2:
      pie->SetExplodeBiggest(30);
      break;
    case 3:
      pie->Shadow()->SetBothSizes(10);
      break;
    case 4:
      pie->Marks()->SetVisible(true);
      // The points are replaced by two labelled ones, leaving room to read the marks.
      pie->Clear();
      pie->Add(30, QStringLiteral("A"));
      pie->Add(72, QStringLiteral("B"));
      break;
    case 5:
      pie->SetAngleSize(180);
      break;
    case 6:
      pie->Pen()->SetVisible(false);
      break;
    case 7:
      pie->SetDarkPen(true);
      break;
    default:
      break;
  }
}

// ---- Copying and charts ----

void TPieSeries::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TPieSeries*>(Source)) {
    FAngleSize = src->FAngleSize;
    FAutoMarkPosition = src->FAutoMarkPosition;
    FDark3D = src->FDark3D;
    FDarkPen = src->FDarkPen;
    FUsePatterns = src->FUsePatterns;
    FExplodeBiggest = src->FExplodeBiggest;
    // Copied by contents, so each pie keeps its own combined slice and shadow objects, with their
    // links back to it.
    FOtherSlice->Assign(src->FOtherSlice);
    FShadow->Assign(src->FShadow);
  }
  TCircledSeries::Assign(Source);
  // Set after the base copy, which could bring in the setting of a source that uses a single
  // colour.
  SetColorEachPoint(true);
}

void TPieSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCircledSeries::SetParentChart(Value);
  // Follows the base call so that the pie is already on the new chart when its extra legend is
  // rebuilt there. A pie being destroyed does not build a new legend.
  if (!IsDestroying(this) && FOtherSlice) FOtherSlice->MoveLegendTo(Value);
}
