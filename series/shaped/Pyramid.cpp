// The pyramid series: each slice a truncated pyramid from the share of the total at
// or above its bottom to the share above its top, its marks at the slice's top, and
// the registration.
#include "Pyramid.h"

#include <algorithm>

#include "Chart.h"
#include "JovConst.h"
#include "JovQenCo.h"

TPyramidSeries::TPyramidSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  // The X values are not positions: every slice stands at the series' place.
  XValues()->SetOrder(loNone);
  SetColorEachPoint(true);
}

void TPyramidSeries::Assign(TPersistent* Source) {
  if (auto* p = qobject_cast<TPyramidSeries*>(Source); p && p != this) FSizePercent = p->FSizePercent;
  TChartSeries::Assign(Source);
}

int TPyramidSeries::SeriesIndex() const {
  return ParentChart() ? ParentChart()->SeriesList()->IndexOf(this) : 0;
}

void TPyramidSeries::NotifyDependents(int Kind, int ValueIndex) {
  FSumsValid = false;
  TChartSeries::NotifyDependents(Kind, ValueIndex);
}

void TPyramidSeries::Repaint() {
  FSumsValid = false;
  TChartSeries::Repaint();
}

double TPyramidSeries::SumBelow(int ValueIndex) {
  const int n = Count();
  if (!FSumsValid || int(FSums.size()) != n + 1) {
    FSums.assign(size_t(n) + 1, 0.0);
    const double* v = YValues()->Value.data();
    for (int i = 0; i < n; ++i) FSums[size_t(i) + 1] = FSums[size_t(i)] + v[i];
    FSumsValid = true;
  }
  return FSums[size_t(std::clamp(ValueIndex, 0, n))];
}

bool TPyramidSeries::DrawsForward() const { return !(GetVertAxis() && GetVertAxis()->Inverted()); }

void TPyramidSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  LeftMargin = 20;
  RightMargin = 20;
}

void TPyramidSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || IsNull(ValueIndex) || !GetHorizAxis()) return;
  const double total = SumBelow(Count());
  // Nothing to share out: no slice has a size.
  if (total == 0) return;
  TCanvas3D* canvas = chart->Canvas();
  canvas->SelectBrush(Brush(), GetValueColor(ValueIndex));
  canvas->SelectPen(Pen());
  const double below = SumBelow(ValueIndex), y = YValues()->Value[size_t(ValueIndex)];
  const int w = int(Round(GetHorizAxis()->AxisLength * FSizePercent * 0.005));
  const double p1 = 100 - below * 100 / total, p2 = 100 - (below + y) * 100 / total;
  const int hb = int(Round(w * p1 / 100));
  const int xc = XValueToScreen(SeriesIndex());
  const TRect base(xc - hb, YValueToScreen(below + y), xc + hb, YValueToScreen(below));
  const int d = EndZ() - StartZ();
  const int dz1 = 100 - p1 > 0 ? int(Round(d * (100 - p1) * 0.005)) : 0;
  const int dz2 = p2 < 100 ? int(Round(d * p2 * 0.005)) : 0;
  canvas->DrawTruncatedPyramid(base, StartZ() + dz1, EndZ() - dz1, int(Round(w * p2 / 100)), dz2);
}

void TPyramidSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  // Raised to the slice's top.
  const int dy = YValueToScreen(SumBelow(ValueIndex + 1)) - Position.ArrowStart.Y;
  const int dx = XValueToScreen(SeriesIndex()) - Position.ArrowStart.X;
  Position.Offset(dx, dy);
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}

void InitializePyramid() {
  RegisterSeriesType(&TPyramidSeries::staticMetaObject, &MsgGalleryPyramid, &MsgGalleryPageExtended, 2);
}

void FinalizePyramid() { UnregisterSeriesTypes({&TPyramidSeries::staticMetaObject}); }
