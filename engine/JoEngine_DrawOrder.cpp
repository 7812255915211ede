// The drawing order of a chart: background, tools, events, series preparation, depth
// depthSlots, the chart rectangle the axes leave, depth ranges, axis margins, projection,
// walls, axes, the series with their marks (a shared depth slot value by value),
// legend and titles, the zoom rectangle and the last tools; and the depth sizes.
#include <QHash>
#include <algorithm>

#include "JoEngine.h"

namespace {

TRect Intersection(const TRect& A, const TRect& B) {
  return TRect(std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
               std::min(A.Bottom, B.Bottom));
}

bool IsEmptyRect(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

}  // namespace

void TCustomAxisPanel::DrawContents(const TRect& Rect) {
  // AutoRepaint comes back even when a handler raises while drawing.
  struct RepaintGuard {
    TCustomAxisPanel* Panel;
    bool Saved;
    ~RepaintGuard() { Panel->SetAutoRepaint(Saved); }
  } guard{this, AutoRepaint()};
  SetAutoRepaint(false);
  const TView3DOptions* o = View3DOptions();
  FViewFromBack = View3D() && (o->Orthogonal() ? o->OrthoAngle() > 90 : o->Rotation() < 270);
  DrawBackground(Rect);
  BroadcastToolDrawStage(tdsAfterBackground);
  DoBeforeDrawChart();
  for (TChartSeries* s : *FSeriesList)
    if (s->Active()) s->PrepareForDrawing();
  const bool true3D = Canvas()->IsTrue3D();
  if (!true3D) DrawLegendAndTitles(true);
  FSeriesFrame = ChartRect();

  // Depth depthSlots: the series with Z order 0 stands deepest.
  AssignSeriesZOrders();
  const bool inDepth = SeriesInDepth() && View3D();
  QHash<TChartSeries*, int> depthPosition;
  for (TChartSeries* s : *FSeriesList)
    if (s->Active()) depthPosition.insert(s, inDepth ? FMaxZOrder - s->GetZOrder() : 0);

  ReserveWallSpace();

  // Limits, then the room the axes' labels and titles take from the chart rectangle.
  for (int i = 0; i < FAxes->Count(); ++i) FAxes->Items(i)->RefreshMinMax();
  for (int i = 0; i < FAxes->Count(); ++i) FAxes->Items(i)->CalcPixelRange();
  TRect r = ChartRect();
  for (int i = 0; i < FAxes->Count(); ++i) {
    TChartAxis* axis = FAxes->Items(i);
    if (!IsAxisVisible(axis)) continue;
    TRect copy = r;
    axis->CalcRect(copy, i < 5);
    const TRect inside = Intersection(copy, r);
    if (!IsEmptyRect(inside)) r = inside;
  }
  SetChartRect(r);
  NormalizeChartRect();
  for (int i = 0; i < FAxes->Count(); ++i) FAxes->Items(i)->CalcPixelRange();

  for (TChartSeries* s : *FSeriesList) {
    if (!s->Active()) continue;
    const int startZ = FSeriesDepth * depthPosition.value(s);
    const int endZ = startZ + (s->Depth() == -1 ? FSeriesDepth : s->Depth());
    s->SetZPositions(startZ, (startZ + endZ) / 2, endZ);
  }

  // Pixel margins the series want at the axis ends, where the limits are automatic.
  for (int i = 0; i < FAxes->Count(); ++i) {
    TChartAxis* axis = FAxes->Items(i);
    TRect margins(0, 0, 0, 0);
    const bool autoMin = axis->Automatic() || axis->AutomaticMinimum();
    const bool autoMax = axis->Automatic() || axis->AutomaticMaximum();
    for (TChartSeries* s : *FSeriesList) {
      if (!s->Active() || !s->BelongsToAxis(axis)) continue;
      int a = 0, b = 0;
      if (axis->Horizontal()) {
        s->GetHorizMargins(a, b);
        if (autoMin) margins.Left = std::max(margins.Left, a);
        if (autoMax) margins.Right = std::max(margins.Right, b);
      } else {
        s->GetVertMargins(a, b);
        if (autoMax) margins.Top = std::max(margins.Top, a);
        if (autoMin) margins.Bottom = std::max(margins.Bottom, b);
      }
    }
    if (axis->Horizontal()) {
      margins.Left += axis->MinimumOffset();
      margins.Right += axis->MaximumOffset();
    } else {
      margins.Bottom += axis->MinimumOffset();
      margins.Top += axis->MaximumOffset();
    }
    // No margins leave the scale exactly as the limits gave it.
    if (margins.Left || margins.Top || margins.Right || margins.Bottom) axis->ApplyPixelMargins(margins);
  }

  Canvas()->CalcProjection(ProjectionDepth(), ChartBounds(), ChartRect());
  if (true3D) {
    // A true 3D output places titles and legend over the whole panel.
    const TRect saved = ChartRect();
    SetChartRect(ChartBounds());
    DrawLegendAndTitles(true);
    SetChartRect(saved);
  }
  DrawChartWalls();
  if (FAxisBehind) DrawAxes();
  BroadcastToolDrawStage(tdsBeforeSeries);
  DoBeforeDrawSeries();
  for (int i = 0; i < FSeriesList->Count(); ++i) {
    TChartSeries* s = FSeriesList->Items(i);
    if (s->Active()) DrawSeriesWithMarks(s);
  }
  if (!FAxisBehind) DrawAxes();
  DrawLegendAndTitles(false);
  if (Zoom()->Active) DrawZoomRectangle();
  BroadcastToolDrawStage(tdsAfterDraw);
  Canvas()->ResetToDefaults();
  DoAfterDraw();
}

void TCustomAxisPanel::DrawAxes() {
  if (!FAxisVisible) return;
  DoBeforeDrawAxes();
  for (int i = 0; i < FAxes->Count(); ++i) {
    TChartAxis* axis = FAxes->Items(i);
    if (IsAxisVisible(axis)) axis->Draw(true);
  }
}

bool TCustomAxisPanel::ClipToChart() {
  if (!CanClip()) return false;
  const TRect& r = ChartRect();
  const TView3DOptions* o = View3DOptions();
  if (View3D() && !o->Orthogonal() && o->Rotation() < 270)
    // The cube clip leaves such a view whole: the series would cover the titles and the
    // legend, which stand outside this frame.
    Canvas()->ClipToRect(FSeriesFrame);
  else
    Canvas()->ClipToCube(TRect(r.Left, r.Top, r.Right, r.Bottom + 1), 0, ProjectionDepth());
  return true;
}

void TCustomAxisPanel::DrawSeriesMarks(TChartSeries* Series) {
  if (Series->Count() == 0 || !Series->Marks()->Visible()) return;
  const bool clipped = Series->Marks()->Clip() && ClipToChart();
  Series->DrawAllMarks();
  if (clipped) Canvas()->RemoveClipping();
}

void TCustomAxisPanel::DrawSeriesWithMarks(TChartSeries* Series) {
  if (!View3D() || !Series->SharesZOrder()) {
    Series->CalcVisibleRange();
    if (Series->FirstVisibleIndex() == -1) return;
    Series->DoBeforeDrawValues();
    const bool clipped = Series->UsesAxes() && FClipPoints && ClipToChart();
    Series->DrawVisiblePoints();
    if (clipped) Canvas()->RemoveClipping();
    DrawSeriesMarks(Series);
    Series->DoAfterDrawValues();
    return;
  }
  // A shared depth slot: its first series draws the whole group, value by value.
  if (!Series->FirstOfZOrder()) return;
  const int start = FSeriesList->IndexOf(Series);
  const int n = FSeriesList->Count();
  const int z = Series->GetZOrder();
  // Series drawn as a whole draw on their own, outside the group.
  auto inGroup = [z](TChartSeries* s) { return s->Active() && s->GetZOrder() == z && s->SharesZOrder(); };
  int first = -1, last = -1;
  bool clipped = false;
  for (int i = start; i < n; ++i) {
    TChartSeries* s = FSeriesList->Items(i);
    if (!inGroup(s)) continue;
    s->CalcVisibleRange();
    if (s->FirstVisibleIndex() == -1) continue;
    // The group starts at the largest first index, not the smallest.
    first = std::max(first, s->FirstVisibleIndex());
    last = std::max(last, s->LastVisibleIndex());
    s->DoBeforeDrawValues();
    if (FClipPoints && !clipped) clipped = ClipToChart();
  }
  if (first != -1) {
    auto drawIndex = [&](int Index) {
      const bool forward = Index >= Series->Count() || Series->SeriesDrawnForward(Index);
      if (forward) {
        for (int i = start; i < n; ++i) {
          TChartSeries* s = FSeriesList->Items(i);
          if (inGroup(s) && s->Count() > Index) s->DrawPoint(Index);
        }
      } else {
        for (int i = n - 1; i >= start; --i) {
          TChartSeries* s = FSeriesList->Items(i);
          if (inGroup(s) && s->Count() > Index) s->DrawPoint(Index);
        }
      }
    };
    if (Series->DrawsForward())
      for (int t = first; t <= last; ++t) drawIndex(t);
    else
      for (int t = last; t >= first; --t) drawIndex(t);
  }
  if (clipped) Canvas()->RemoveClipping();
  for (int i = start; i < n; ++i) {
    TChartSeries* s = FSeriesList->Items(i);
    if (!inGroup(s) || s->FirstVisibleIndex() == -1) continue;
    DrawSeriesMarks(s);
    s->DoAfterDrawValues();
  }
}

void TCustomAxisPanel::CalcDepthSizes() {
  if (!View3D()) {
    FSeriesDepth = FSeriesVertDepth = 0;
    SetVertDepthOffset(0);
    SetProjectionDepth(0);
    return;
  }
  const TView3DOptions* o = View3DOptions();
  const int f = o->Orthogonal() ? 1 : 2;
  FSeriesDepth = Round(ChartWidth() * Chart3DPercent() * 0.001 * f);
  const double t = o->GetOrthoTangent();
  if (t > 1) FSeriesDepth = Round(FSeriesDepth / t);
  FSeriesVertDepth = Round(FSeriesDepth * t);
  const int depthSlots = SeriesInDepth() ? std::max(1, FMaxZOrder + 1) : 1;
  SetVertDepthOffset(depthSlots * FSeriesVertDepth);
  SetProjectionDepth(depthSlots * FSeriesDepth);
}
