// The box plot series: the sample's median, quartiles (linear between the plotting
// positions (j + 0.5) / n), fences and whisker ends; the outliers drawn point by
// point, then the box, the median line and the whiskers; sample values, the gallery
// preparation, copying and the registration.
#include "BoxPlot.h"

#include <algorithm>
#include <numeric>

#include "JovConst.h"
#include "JovQenCo.h"
#include "SeriesPens.h"

// Summarises one list of samples as a box figure, in two stages per paint. DoBeforeDrawValues
// first turns the samples into the public statistics fields; the drawing methods then read those
// fields, so they have to be filled before DrawPoint or DrawBox runs. DrawPoint compares a sample
// with the fences and marks it if it lies outside, and DrawBox follows once the points are done.
// Both orientations share this code: SamplePixel and PositionPixel pick the axis, and x and y are
// swapped just before drawing. With FUseCustomValues set, the fields keep what was stored in them
// by hand.
TCustomBoxSeries::TCustomBoxSeries(TComponent* AOwner, bool IsVertical) : TPointSeries(AOwner) {
  const TNotifyEvent changed = [this](TObject* Sender) { CanvasChanged(Sender); };
  // The orientation is settled first, because it decides which list MandatoryValueList() returns
  // when the sample list is named below.
  if (!IsVertical) SetHorizontalValues();
  // The samples keep the order they are added in, and every one of them is drawn
  // whatever the position axis shows.
  XValues()->SetOrder(loNone);
  YValues()->SetOrder(loNone);
  XValues()->SetName(QString());
  MandatoryValueList()->SetName(QStringLiteral("Samples"));
  FWhiskerPen = new TChartPen(changed, this);
  FMedianPen = new TChartDotPen(changed, this);
  FMildOut = new TSeriesPointer(this, this);
  FMildOut->SetDefaultStyle(psCircle);
  FExtrOut = new TSeriesPointer(this, this);
  FExtrOut->SetDefaultStyle(psStar);
  TSeriesPointer* box = Pointer();
  box->SetDefaultDraw3D(false);
  box->Pen()->SetWidth(1);
  box->SetHorizSize(15);
  box->SetVertSize(15);
  box->Brush()->SetColor(clWhite);
  Marks()->SetVisible(false);
  Marks()->Callout()->SetLength(0);
}

TChartValueList* TCustomBoxSeries::SampleValues() const { return MandatoryValueList(); }

void TCustomBoxSeries::SetSampleValues(TChartValueList* Value) {
  if (Vertical())
    SetYValues(Value);
  else
    SetXValues(Value);
}

// The outlier pointers are created by this class, so the panel is handed on to them here, whatever
// Value is, null included.
void TCustomBoxSeries::SetParentChart(TCustomAxisPanel* Value) {
  TPointSeries::SetParentChart(Value);
  FMildOut->SetParentPanel(Value);
  FExtrOut->SetParentPanel(Value);
}

void TCustomBoxSeries::Assign(TPersistent* Source) {
  // Pens and pointers are copied by content, so both series go on using their own objects. Another
  // kind of source, or the series itself, skips this block.
  if (auto* b = qobject_cast<TCustomBoxSeries*>(Source); b && b != this) {
    FExtrOut->Assign(b->FExtrOut);
    FMedianPen->Assign(b->FMedianPen);
    FMildOut->Assign(b->FMildOut);
    FPosition = b->FPosition;
    FWhiskerLength = b->FWhiskerLength;
    FWhiskerPen->Assign(b->FWhiskerPen);
    FUseCustomValues = b->FUseCustomValues;
  }
  TPointSeries::Assign(Source);
}

// ---- Statistics ----

void TCustomBoxSeries::RecalcStats() {
  const TChartValueList* list = SampleValues();
  const int n = list->Count;
  // The code below needs at least one sample: s(0) and the clamps to n - 1 would otherwise index
  // an empty array.
  if (FUseCustomValues || n == 0) return;
  const double* v = list->Value.data();
  // Sorted through an index, so that the whisker ends stay point indexes.
  FOrder.resize(size_t(n));
  // Refilled on every run, since the last sort left the indexes permuted. The stable sort keeps
  // equal samples in the order they were added.
  std::iota(FOrder.begin(), FOrder.end(), 0);
  std::stable_sort(FOrder.begin(), FOrder.end(), [v](int A, int B) { return v[A] < v[B]; });
  auto s = [&](int K) { return v[FOrder[size_t(K)]]; };

  Median = n % 2 == 1 ? s(n / 2) : (s(n / 2 - 1) + s(n / 2)) * 0.5;
  // Finds the first plotting position not below X and interpolates from the one before it. Samples
  // 1, 2, 4, 8 have positions 0.125, 0.375, 0.625, 0.875, so 0.25 lies halfway between the first
  // two and gives 1.5, and 0.75 gives 6.
  auto quantile = [&](double X) {
    auto pos = [n](int J) { return (J + 0.5) / n; };
    int k = 0;
    while (k < n && pos(k) < X) ++k;
    // Outside the plotting positions of the sample: its nearest end.
    if (k == 0) return s(0);
    if (k == n) return s(n - 1);
    return s(k - 1) + (s(k) - s(k - 1)) * (X - pos(k - 1)) / (pos(k) - pos(k - 1));
  };
  Quartile1 = quantile(0.25);
  Quartile3 = quantile(0.75);
  const double iqr = Quartile3 - Quartile1;
  // With quartiles 1.5 and 6 and a whisker length of 1.5, the inner fences are -5.25 and 12.75 and
  // the outer ones -12 and 19.5.
  InnerFence1 = Quartile1 - FWhiskerLength * iqr;
  InnerFence3 = Quartile3 + FWhiskerLength * iqr;
  OuterFence1 = Quartile1 - 2 * FWhiskerLength * iqr;
  OuterFence3 = Quartile3 + 2 * FWhiskerLength * iqr;
  int k = 0;
  while (k < n && s(k) < InnerFence1) ++k;
  AdjacentPoint1 = FOrder[size_t(std::min(k, n - 1))];
  // The upper search starts at the middle sample and stops at the first one that reaches the
  // fence; the sample before that ends the whisker. For 1, 2, 4, 8 and a fence of 12.75, k runs
  // from 2 to 4 and the whisker ends at 8.
  k = n / 2;
  while (k < n && s(k) < InnerFence3) ++k;
  // A single sample ends both whiskers at itself.
  AdjacentPoint3 = FOrder[size_t(std::max(k - 1, 0))];
}

void TCustomBoxSeries::DoBeforeDrawValues() {
  // Computed again for every paint, so a changed sample or whisker length needs no flag to mark
  // the statistics as stale.
  RecalcStats();
  TPointSeries::DoBeforeDrawValues();
}

// ---- Drawing ----

int TCustomBoxSeries::SamplePixel(double Value) const {
  return Vertical() ? YValueToScreen(Value) : XValueToScreen(Value);
}

int TCustomBoxSeries::PositionPixel() const {
  return Vertical() ? XValueToScreen(FPosition) : YValueToScreen(FPosition);
}

void TCustomBoxSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  const double v = SampleValues()->Value[size_t(ValueIndex)];
  if (v >= InnerFence1 && v <= InnerFence3) return;
  // A value on an outer fence still counts as mild. With upper fences at 12.75 and 19.5, 15 and
  // 19.5 are mild and 20 is extreme.
  const bool mild = (v >= OuterFence1 && v < InnerFence1) || (v > InnerFence3 && v <= OuterFence3);
  TSeriesPointer* p = mild ? FMildOut : FExtrOut;
  if (!p->Visible()) return;
  const TColor color = GetValueColor(ValueIndex);
  if (color == clNone) return;
  const int a = PositionPixel(), b = SamplePixel(v);
  const int x = Vertical() ? a : b, y = Vertical() ? b : a;
  p->PrepareCanvas(chart->Canvas(), color);
  p->DrawPointer(chart->Canvas(), chart->View3D() && p->Draw3D(), x, y, p->HorizSize(), p->VertSize(), color,
                 p->Style());
}

void TCustomBoxSeries::DrawVisiblePoints() {
  TPointSeries::DrawVisiblePoints();
  DrawBox();
}

void TCustomBoxSeries::DrawBox() {
  TCustomAxisPanel* chart = ParentChart();
  // Without samples the statistics are leftovers or initial zeros, so there is no box to draw.
  if (!chart || !chart->Canvas() || Count() == 0) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  TSeriesPointer* box = Pointer();
  const int half = box->HorizSize();
  const int at = PositionPixel();
  const int q1 = SamplePixel(Quartile1), q3 = SamplePixel(Quartile3);
  // Across: the two sides around Position; along: the quartiles in pixel order.
  const int lo = std::min(q1, q3), hi = std::max(q1, q3);
  // The box is passed as a centre and half extents: quartiles at pixels 300 and 200 give mid 250
  // and span 50.
  const int mid = (q1 + q3) / 2, span = (hi - lo) / 2;
  if (box->Visible()) {
    box->PrepareCanvas(canvas, box->Brush()->Color());
    if (Vertical())
      box->DrawPointer(canvas, is3D && box->Draw3D(), at - 1, mid, half - 1, span - 1, box->Brush()->Color(),
                       box->Style());
    else
      box->DrawPointer(canvas, is3D && box->Draw3D(), mid, at - 1, span - 1, box->VertSize() - 1,
                       box->Brush()->Color(), box->Style());
  }
  auto line = [&](int A0, int B0, int A1, int B1, int Z) {
    // A and B are across and along the box; flipped for a horizontal one.
    const int x0 = Vertical() ? A0 : B0, y0 = Vertical() ? B0 : A0;
    const int x1 = Vertical() ? A1 : B1, y1 = Vertical() ? B1 : A1;
    if (is3D)
      canvas->DrawLineAtZ(x0, y0, x1, y1, Z);
    else
      canvas->DrawLine(x0, y0, x1, y1);
  };
  if (FMedianPen->Visible()) {
    canvas->Brush()->SetStyle(bsClear);
    canvas->SelectPen(FMedianPen);
    const int m = SamplePixel(Median);
    line(at - half, m, at + half, m, StartZ());
  }
  if (FWhiskerPen->Visible()) {
    canvas->SelectPen(FWhiskerPen);
    // Whiskers of a 3D box run at its middle depth, those of a flat one in the front plane. In a
    // 2D chart line() ignores the depth.
    const int z = box->Draw3D() ? MiddleZ() : StartZ();
    const int n = Count();
    auto whisker = [&](int From, int Index) {
      // Indexes set by hand may no longer address a sample.
      if (Index < 0 || Index >= n) return;
      const int end = SamplePixel(SampleValues()->Value[size_t(Index)]);
      line(at, From, at, end, z);
      line(at - half, end, at + half, end, z);
    };
    whisker(q1, AdjacentPoint1);
    whisker(q3, AdjacentPoint3);
  }
}

// ---- Sample values and gallery ----

int TCustomBoxSeries::AddSamplePoints(int NumValues) {
  const int series = ParentChart() ? ParentChart()->SeriesCount() : 0;
  // The outer two values are meant to stand apart from the rest. With b = 10 and NumValues = 10
  // the samples are -10, 2 to 8 and 20; the inner fences come out at -4 and 14, the outer ones at
  // -10.75 and 20.75, so both ends are mild outliers.
  const double b = (series + 1) * (3 + Random(10));
  BeginBatch();
  Add(-b);
  for (int c = 2; c <= NumValues - 2; ++c) Add(b * c / NumValues);
  Add(2 * b);
  EndBatch();
  return Count();
}

void TCustomBoxSeries::SetupForGallery(bool Colored) {
  TPointSeries::SetupForGallery(Colored);
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  // Counts just the box series, so other series leave no gaps between positions. All boxes in the
  // chart are renumbered and refilled on each call, not this one alone.
  int number = 0;
  for (TChartSeries* s : *chart->SeriesList()) {
    auto* box = qobject_cast<TCustomBoxSeries*>(s);
    if (!box) continue;
    ++number;
    box->SetPosition(number);
    box->Pointer()->SetHorizSize(12);
    box->MildOut()->SetHorizSize(3);
    box->ExtrOut()->SetVertSize(3);
    box->FillSampleValues(number * 10);
  }
}

void InitializeBoxPlot() {
  RegisterSeriesType(&TBoxSeries::staticMetaObject, &MsgGalleryBoxPlot, &MsgGalleryPageStats, 2);
  RegisterSeriesType(&THorizBoxSeries::staticMetaObject, &MsgGalleryHorizBoxPlot, &MsgGalleryPageStats, 2);
}

void FinalizeBoxPlot() {
  UnregisterSeriesTypes({&TBoxSeries::staticMetaObject, &THorizBoxSeries::staticMetaObject});
}
