// The funnel series: the quote order (kept by appending, restored by one sort per
// change of the data), the segment geometry and its fill level, colours, the outline
// and dividers, marks at the funnel's middle, the three legend items, hit tests,
// sample values and the registration.
#include "Funnel.h"

#include <algorithm>

#include "Chart.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"

// X holds only the position of a segment, so it keeps no order, while quotes are declared
// descending for SortByOrder to restore. The opportunity list has no order of its own because it
// belongs to the points the quotes define.
TFunnelSeries::TFunnelSeries(TComponent* AOwner) : TChartSeries(AOwner) {
  XValues()->SetName(QString());
  XValues()->SetOrder(loNone);
  YValues()->SetName(MsgValueListQuote);
  YValues()->SetOrder(loDescending);
  FOpportunityValues = new TChartValueList(this, MsgValueListOpportunity);
  FOpportunityValues->SetOrder(loNone);
  FLinesPen = CreateDefaultPen();
  SetPercentFormat(MsgFunnelPercentFormat);
  SetUsesSeriesColor(false);
}

// The funnel settings are copied only from another funnel. A source of a different type, or the
// series itself, goes straight to the inherited Assign.
void TFunnelSeries::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TFunnelSeries*>(Source); f && f != this) {
    FAboveColor = f->FAboveColor;
    FWithinColor = f->FWithinColor;
    FBelowColor = f->FBelowColor;
    FDifferenceLimit = f->FDifferenceLimit;
    FAutoUpdate = f->FAutoUpdate;
    FQuotesSorted = f->FQuotesSorted;
    FLinesPen->Assign(f->FLinesPen);
  }
  TChartSeries::Assign(Source);
}

// ---- Order ----

int TFunnelSeries::AddSegment(double Quote, double Opportunity, const QString& Text, TColor Color) {
  // Both values are taken before the point is appended, since afterwards the last quote would be
  // the new one. Equal quotes count as in order.
  const int n = Count();
  const bool inOrder = n == 0 || Quote <= QuoteValues()->Value[size_t(n) - 1];
  // Must be set before AddXYPoint, which stores the pending opportunity along with the new point.
  FOpportunityValues->TempValue = Opportunity;
  // Appended at the end, numbered in sequence.
  const int index = AddXYPoint(n, Quote, Text, Color);
  // Quotes 100, 80, 90 clear the flag at 90, because it is above 80. With QuotesSorted on, the
  // caller answers for the order and nothing is marked. The index returned below is the position
  // at the time of adding; a later sort may move the point.
  if (!FQuotesSorted && !inOrder) FSorted = false;
  return index;
}

// FSorted turns true only at the end, so a notification raised by the sort or the renumbering
// would find the points still unsorted and start again; FSorting stops that. X must be renumbered
// after the sort because the geometry takes a segment's index as its X.
void TFunnelSeries::SortQuotes() {
  if (FSorting) return;
  FSorting = true;
  QuoteValues()->SortByOrder();
  XValues()->FillWithIndexes();
  FSorting = false;
  FSorted = true;
}

// Sorting comes before the inherited call, so that dependents are told about points already in
// their final order.
void TFunnelSeries::NotifyDependents(int Kind, int ValueIndex) {
  // The end of a batch (or any reload) is one change of the data: one sort.
  if (Kind == cnkReload && !FSorted && BatchCount() == 0) SortQuotes();
  TChartSeries::NotifyDependents(Kind, ValueIndex);
}

// Each of the two sloping edges covers half the difference between first and last quote, in n
// equal steps. Quotes 100, 80, 60, 40 give a step of 60 * 0.5 / 4 = 7.5: the top falls from 100 to
// 70, the bottom rises from 0 to 30, and the right end is 40 high, the last quote. Without points
// the earlier figures stay.
void TFunnelSeries::Recalc() {
  if (!FSorted) SortQuotes();
  const int n = Count();
  if (n == 0) return;
  FFirst = QuoteValues()->Value[0];
  FLast = QuoteValues()->Value[size_t(n) - 1];
  FStep = (FFirst - FLast) * 0.5 / n;
}

// True accepts the present order as it is, and false makes the next Recalc sort. Nothing is sorted
// or repainted here.
void TFunnelSeries::SetQuotesSorted(bool Value) {
  FQuotesSorted = Value;
  FSorted = Value;
}

void TFunnelSeries::SetAutoUpdate(bool Value) {
  FAutoUpdate = Value;
  if (Value) Recalc();
}

// The limit decides colours and legend texts, not the geometry, so the repaint is needed even when
// AutoUpdate is off.
void TFunnelSeries::SetDifferenceLimit(double Value) {
  if (FDifferenceLimit == Value) return;
  FDifferenceLimit = Value;
  if (FAutoUpdate) Recalc();
  Repaint();
}

// ---- Geometry ----

double TFunnelSeries::Ratio(int ValueIndex) const {
  const double quote = QuoteValues()->Value[size_t(ValueIndex)];
  return quote == 0 ? 0 : FOpportunityValues->Value[size_t(ValueIndex)] / quote;
}

// With a limit of 30, an opportunity of 70 against a quote of 100 is within, because the limit
// itself still counts, and 69 is below. A quote of 0 is treated as missed by 100 percent.
TColor TFunnelSeries::SegmentColor(int ValueIndex) const {
  const double r = Ratio(ValueIndex);
  if (r >= 1) return FAboveColor;
  // The shortfall in percent of the quote, from the values themselves so that 70 of
  // 100 is exactly 30 below.
  const double quote = QuoteValues()->Value[size_t(ValueIndex)];
  const double below = quote == 0 ? 100 : (quote - FOpportunityValues->Value[size_t(ValueIndex)]) * 100 / quote;
  return below > FDifferenceLimit ? FBelowColor : FWithinColor;
}

// The corners a, b, c, d run clockwise from the top left, and h is the funnel's height at the
// segment's left edge. The ratio is applied to h, not to the quote. With FFirst 100, step 7.5 and
// index 1, h is 85; a ratio of 0.95 puts the level at 7.5 + 80.75 = 88.25, between the top edge's
// ends at 92.5 and 85, so it meets that edge 4.25 / 7.5 = 0.57 of the way across.
void TFunnelSeries::SegmentPolygon(int ValueIndex, std::vector<TPoint>& Points) const {
  Points.clear();
  const double i = ValueIndex, s = FStep, r = Ratio(ValueIndex);
  const int left = XValueToScreen(i - 0.5), right = XValueToScreen(i + 0.5);
  const TPoint a(left, YValueToScreen(FFirst - i * s)), b(right, YValueToScreen(FFirst - (i + 1) * s));
  const TPoint c(right, YValueToScreen((i + 1) * s)), d(left, YValueToScreen(i * s));
  const double h = FFirst - 2 * i * s;
  // Nothing reached (a quote of 0 among them): an empty segment.
  if (r <= 0 || h <= 0) return;
  // The tests below compare pixels, where a smaller Y is higher up, and go from a full segment
  // down to a small triangle at the left.
  const int level = YValueToScreen(i * s + r * h);
  if (level <= a.Y) {
    Points = {a, b, c, d};
  } else if (level <= b.Y && s != 0) {
    // The level meets the sloping top edge.
    Points = {TPoint(left, level), TPoint(XValueToScreen(i - 0.5 + h * (1 - r) / s), level), b, c, d};
  } else if (level <= c.Y) {
    Points = {TPoint(left, level), TPoint(right, level), c, d};
  } else if (level < d.Y && s != 0) {
    // The level meets the rising bottom edge; equal quotes make that edge flat.
    Points = {TPoint(left, level), TPoint(XValueToScreen(i - 0.5 + h * r / s), level), d};
  }
}

// ---- Drawing ----

void TFunnelSeries::PrepareForDrawing() {
  TChartSeries::PrepareForDrawing();
  Recalc();
  if (TChartAxis* axis = GetVertAxis()) axis->SetVisible(false);
}

void TFunnelSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas() || FirstVisibleIndex() < 0) return;
  TCanvas3D* canvas = chart->Canvas();
  const bool is3D = chart->View3D();
  auto polygon = [&](const TPoint* P, int HighIndex) {
    if (is3D)
      canvas->DrawPolygonAtZ(P, HighIndex, StartZ());
    else
      canvas->DrawPolygon(P, HighIndex);
  };
  const int first = FirstVisibleIndex(), last = LastVisibleIndex();
  canvas->SelectPen(Pen());
  for (int i = first; i <= last; ++i) {
    // A null point leaves its slot empty; the others keep their place because X comes from the
    // index.
    if (IsNull(i)) continue;
    SegmentPolygon(i, FPolygon);
    if (FPolygon.size() < 3) continue;
    canvas->SelectBrush(Brush(), SegmentColor(i));
    // The canvas takes the index of the last corner, not the number of corners.
    polygon(FPolygon.data(), int(FPolygon.size()) - 1);
  }
  const int n = Count();
  // The outline is drawn over the fills, so its brush must be clear or it would cover them. It
  // spans all points, not just the visible ones.
  canvas->Brush()->SetStyle(bsClear);
  canvas->SelectPen(Pen());
  const TPoint outline[4] = {TPoint(XValueToScreen(-0.5), YValueToScreen(FFirst)),
                             TPoint(XValueToScreen(n - 0.5), YValueToScreen((FFirst + FLast) / 2)),
                             TPoint(XValueToScreen(n - 0.5), YValueToScreen((FFirst - FLast) / 2)),
                             TPoint(XValueToScreen(-0.5), YValueToScreen(0))};
  polygon(outline, 3);
  if (FLinesPen->Visible()) {
    canvas->SelectPen(FLinesPen);
    // Dividers stand between neighbours only, hence the stop before last. Each runs between the
    // sloping edges at the right side of segment b.
    for (int b = first; b < last; ++b) {
      const int x = XValueToScreen(b + 0.5);
      const int y0 = YValueToScreen(FFirst - (b + 1) * FStep), y1 = YValueToScreen((b + 1) * FStep);
      if (is3D)
        canvas->VertLine3D(x, y0, y1, StartZ());
      else
        canvas->DrawVertLine(x, y0, y1);
    }
  }
}

// Top and bottom edges move by the same step in opposite directions, so their middle is FFirst / 2
// at any X. Start and end of the arrow coincide, which leaves it no length.
void TFunnelSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  const TPoint centre(XValueToScreen(ValueIndex), YValueToScreen(FFirst / 2));
  Position.ArrowStart = centre;
  Position.ArrowEnd = centre;
  Position.TopLeft = TPoint(centre.X - Position.Width / 2, centre.Y - Position.Height / 2);
  TChartSeries::DrawPointMark(ValueIndex, Text, Position);
}

// An assigned OnGetMarkText handler takes the inherited path; otherwise 70 of 100 is formatted as
// 70.
QString TFunnelSeries::GetMarkText(int ValueIndex) {
  if (OnGetMarkText) return TChartSeries::GetMarkText(ValueIndex);
  return FormatFloat(PercentFormat(), Ratio(ValueIndex) * 100);
}

TColor TFunnelSeries::LegendItemColor(int LegendIndex) const {
  return LegendIndex == 0 ? FAboveColor : LegendIndex == 1 ? FWithinColor : FBelowColor;
}

// The index order must match LegendItemColor. Items 1 and 2 put the formatted limit before their
// text.
QString TFunnelSeries::LegendItemText(int LegendIndex, TLegendTextStyle Style) {
  Q_UNUSED(Style)
  if (LegendIndex == 0) return MsgFunnelExceedsQuota;
  const QString limit = FormatFloat(PercentFormat(), FDifferenceLimit);
  return limit + (LegendIndex == 1 ? MsgFunnelWithinQuota : MsgFunnelBelowQuota);
}

// Only the filled part of a segment reacts; a click in the empty part above the level gives -1.
int TFunnelSeries::Clicked(int X, int Y) {
  const int inherited = TChartSeries::Clicked(X, Y);
  if (inherited != -1 || FirstVisibleIndex() < 0 || !ParentChart()) return inherited;
  std::vector<TPoint> polygon;
  for (int i = FirstVisibleIndex(); i <= LastVisibleIndex(); ++i) {
    SegmentPolygon(i, polygon);
    if (polygon.size() >= 3 && PointWithinPolygon(TPoint(X, Y), polygon.data(), int(polygon.size()) - 1))
      return i;
  }
  return -1;
}

int TFunnelSeries::AddSamplePoints(int NumValues) {
  for (int k = 0; k < NumValues; ++k) {
    const int r = Random(2);
    AddSegment(NumValues * 2.3 * (k + 1), NumValues * (2.3 - r) * (k + 2), MsgFunnelSegment + QString::number(k + 1));
  }
  Recalc();
  return NumValues;
}

void InitializeFunnel() {
  RegisterSeriesType(&TFunnelSeries::staticMetaObject, &MsgGalleryFunnel, &MsgGalleryPageStats, 1);
}

void FinalizeFunnel() { UnregisterSeriesTypes({&TFunnelSeries::staticMetaObject}); }
