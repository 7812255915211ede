// The histogram series: bar rectangles from the axis length shared by the points of a
// page, the fill (blended when transparent), the staircase outline, the dividers, the
// margins, hit tests, the gallery variants and the registration.
#include "Histogram.h"

#include "JovConst.h"
#include "JovQenCo.h"

// The divider pen reports its changes through a callback that captures this series, so the pen
// must not outlive it.
THistogramSeries::THistogramSeries(TComponent* AOwner) : TCustomLineSeries(AOwner) {
  FLinesPen = new TChartHiddenPen([this](TObject* Sender) { CanvasChanged(Sender); }, this);
}

void THistogramSeries::Assign(TPersistent* Source) {
  if (auto* h = qobject_cast<THistogramSeries*>(Source); h && h != this) {
    LinePen()->Assign(h->LinePen());
    FLinesPen->Assign(h->FLinesPen);
    Brush()->Assign(h->Brush());
    FTransparency = h->FTransparency;
  }
  TCustomLineSeries::Assign(Source);
}

// The page size, when set, replaces the point count, so bars keep their width on a page that is
// not full. Both divisions drop the remainder: 400 pixels for 7 points give 57, then 28. Without
// an axis or points the result is 0.
int THistogramSeries::HalfBarWidth() const {
  const TChartAxis* axis = GetHorizAxis();
  if (!axis) return 0;
  const int perPage = ParentChart() ? ParentChart()->MaxPointsPerPage() : 0;
  const int n = perPage != 0 ? perPage : Count();
  return n == 0 ? 0 : axis->AxisLength / n / 2;
}

// Bars stand on the axis end, or hang from its start when the axis is inverted.
int THistogramSeries::BarBottom() const {
  const TChartAxis* axis = GetVertAxis();
  if (!axis) return 0;
  return axis->Inverted() ? axis->StartPixel : axis->EndPixel;
}

// PreviousRight must be the Right of the bar before, so bars are computed from left to right
// starting at the first visible one, which ignores it. With a half width of 20, a first bar at 100
// spans 81 to 121 and the next, at 140, starts at 120. Taking the left side from the neighbour
// also hides rounding differences in the positions.
TRect THistogramSeries::BarRect(int ValueIndex, int PreviousRight) const {
  const int half = HalfBarWidth();
  const int x = XScreenPos(ValueIndex);
  // Neighbouring bars share one pixel column.
  const int left = ValueIndex == FirstVisibleIndex() ? x - half + 1 : PreviousRight - 1;
  return TRect(left, YScreenPos(ValueIndex), x + half + 1, BarBottom());
}

// Relies on FPreviousRight and FPreviousY from the preceding call, so points must be drawn in
// ascending order.
void THistogramSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  const bool inverted = GetVertAxis() && GetVertAxis()->Inverted();
  const bool first = ValueIndex == FirstVisibleIndex();
  const TRect r = BarRect(ValueIndex, FPreviousRight);
  const TColor color = GetValueColor(ValueIndex);

  // The fill gets no border of its own; outline and dividers are drawn separately below.
  canvas->Pen()->SetStyle(psClear);
  if (Brush()->Style() != bsClear && color != clNone) {
    canvas->SelectBrush(Brush(), color);
    TRect fill = r;
    // On an inverted axis Top is the lower end on screen, so the fill is extended one pixel
    // downwards there.
    if (inverted) ++fill.Top;
    TJovBlend* blend = nullptr;
    // Blending works on a screen area, so in 3D the rectangle is projected first. Only a started
    // blend is ended after the fill.
    if (FTransparency > 0)
      blend = canvas->BeginBlending(is3D ? canvas->ProjectedBounds(fill, MiddleZ()) : fill, FTransparency);
    if (is3D)
      canvas->DrawRectangleAtZ(TRect(fill.Left, fill.Top, fill.Right - 1, fill.Bottom), MiddleZ());
    else
      canvas->DrawRectangle(fill.Left, fill.Top, fill.Right, fill.Bottom);
    if (blend) canvas->EndBlending(blend);
  }

  auto vert = [&](int X, int Y0, int Y1) {
    if (is3D)
      canvas->VertLine3D(X, Y0, Y1, MiddleZ());
    else
      canvas->DrawVertLine(X, Y0, Y1);
  };
  if (LinePen()->Visible()) {
    canvas->SelectPen(LinePen());
    // The first bar draws its whole left side; each later one draws only the step between its top
    // and the previous top, which makes the staircase.
    if (first)
      vert(r.Left, r.Bottom, r.Top);
    else
      vert(r.Left, r.Top, FPreviousY);
    if (is3D)
      canvas->HorizLine3D(r.Left, r.Right, r.Top, MiddleZ());
    else
      canvas->DrawHorizLine(r.Left, r.Right, r.Top);
    // Right lies one past the bar, so the closing side sits on the column before it.
    if (ValueIndex == LastVisibleIndex()) vert(r.Right - 1, r.Top, r.Bottom);
  }
  if (FLinesPen->Visible() && !first) {
    canvas->SelectPen(FLinesPen);
    // Up to the shorter of the two neighbours.
    int end = inverted ? std::min(r.Top, FPreviousY) : std::max(r.Top, FPreviousY);
    // With tops at 50 and 80 the shorter bar ends at 80; without an outline the divider runs on to
    // 79.
    if (!LinePen()->Visible()) end += inverted ? 1 : -1;
    vert(r.Left, r.Bottom, end);
  }
  // Kept for the next bar's left side, step and divider.
  FPreviousRight = r.Right;
  FPreviousY = r.Top;
}

void THistogramSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TCustomLineSeries::GetVertMargins(TopMargin, BottomMargin);
  if (LinePen()->Visible()) TopMargin += LinePen()->Width();
}

// Bars are centred on their points, so the outer ones reach half a width beyond the first and last
// point.
void THistogramSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  TCustomLineSeries::GetHorizMargins(LeftMargin, RightMargin);
  const int half = HalfBarWidth();
  LeftMargin += half;
  RightMargin += half;
  if (LinePen()->Visible()) RightMargin += LinePen()->Width();
}

int THistogramSeries::Clicked(int X, int Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || FirstVisibleIndex() < 0) return -1;
  // Brings the click back to the plane the bars are drawn in before comparing it with flat
  // rectangles.
  if (chart->View3D()) chart->Canvas()->UnprojectPoint(X, Y, MiddleZ());
  // A local value repeats the left-to-right chain of the drawing without touching its fields.
  int previousRight = 0;
  for (int i = FirstVisibleIndex(); i <= LastVisibleIndex(); ++i) {
    TRect r = BarRect(i, previousRight);
    previousRight = r.Right;
    // An inverted axis puts Bottom above Top, hence the reordering. The column two bars share goes
    // to the earlier one, since the first hit is returned.
    const int top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
    if (X >= r.Left && X < r.Right && Y >= top && Y < bottom) return i;
  }
  return -1;
}

// ApplySubGalleryStyle selects by position, so these names must stay in the order of its cases; a
// name added by the base list would shift them.
void THistogramSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (!Proc) return;
  TCustomLineSeries::ListSubGalleryStyles(Proc);
  Proc(MsgSubGalleryHollow);
  Proc(MsgSubGalleryNoBorder);
  Proc(MsgSubGalleryLines);
  Proc(MsgSubGalleryTransparency);
}

// Changes the series passed in, not this one. Index 0 and unknown indexes leave it as it is.
void THistogramSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* h = qobject_cast<THistogramSeries*>(Series);
  if (!h) return;
  switch (Index) {
    case 1:
      h->Brush()->SetStyle(bsClear);
      break;
    case 2:
      h->LinePen()->SetVisible(false);
      break;
    case 3:
      h->LinesPen()->SetVisible(true);
      break;
    case 4:
      h->SetTransparency(30);
      break;
    default:
      break;
  }
}

void InitializeHistogram() {
  RegisterSeriesType(&THistogramSeries::staticMetaObject, &MsgGalleryHistogram, &MsgGalleryPageStats, 1);
}

void FinalizeHistogram() { UnregisterSeriesTypes({&THistogramSeries::staticMetaObject}); }
