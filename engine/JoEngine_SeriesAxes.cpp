// The series in its chart: the axes it is drawn against, its depth slot, copying one
// series into another, and the random-walk sample values shown while it has no data.
#include <algorithm>
#include <cmath>

#include "JoEngine.h"
#include "JovConst.h"

// Holds the state that ties a series to its chart. The axis setters record a choice of axis and
// then call ResolveAxes, which turns it into the two cached pointers that membership, direction
// and sample ranges read. Depth works in two steps: AssignZOrder hands out slots against the
// chart's running maximum, and the slot queries then compare those numbers. Assign builds on
// AssignFormat and then brings over the function, the sources or the points. FillSampleValues
// clears the series and adds a random walk inside one batch, scaled to what the chart already
// shows.
bool AlwaysSampleValues = false;

// ---- Axes ----

void TChartSeries::ResolveAxes() {
  // Without a chart both cached axes become null, so code using them has to test for null first.
  if (!FParentChart) {
    FGetHorizAxis = FGetVertAxis = nullptr;
    return;
  }
  // The "both" setting and a custom setting with no axis behind it fall through to the bottom
  // axis. The vertical half below falls back to the left axis in the same way.
  if (FHorizAxis == aTopAxis)
    FGetHorizAxis = FParentChart->TopAxis();
  else if (FHorizAxis == aCustomHorizAxis && FCustomHorizAxis)
    FGetHorizAxis = FCustomHorizAxis;
  else
    FGetHorizAxis = FParentChart->BottomAxis();
  if (FVertAxis == aRightAxis)
    FGetVertAxis = FParentChart->RightAxis();
  else if (FVertAxis == aCustomVertAxis && FCustomVertAxis)
    FGetVertAxis = FCustomVertAxis;
  else
    FGetVertAxis = FParentChart->LeftAxis();
}

void TChartSeries::SetHorizAxis(THorizAxis Value) {
  if (FHorizAxis == Value) return;
  FHorizAxis = Value;
  // During loading the custom axis is kept, so one that was set before this property arrives is
  // not lost.
  if (Value != aCustomHorizAxis && !(ComponentState() & csLoading)) FCustomHorizAxis = nullptr;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetVertAxis(TVertAxis Value) {
  if (FVertAxis == Value) return;
  FVertAxis = Value;
  if (Value != aCustomVertAxis && !(ComponentState() & csLoading)) FCustomVertAxis = nullptr;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetCustomHorizAxis(TChartAxis* Value) {
  // The fields are written directly because SetHorizAxis returns early when the kind is already
  // custom, and a change from one custom axis to another would then never be resolved.
  FCustomHorizAxis = Value;
  FHorizAxis = Value ? aCustomHorizAxis : aBottomAxis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::SetCustomVertAxis(TChartAxis* Value) {
  FCustomVertAxis = Value;
  FVertAxis = Value ? aCustomVertAxis : aLeftAxis;
  ResolveAxes();
  Repaint();
}

void TChartSeries::ResolveStreamedCustomAxes() {
  TChartCustomAxes* axes = FParentChart ? FParentChart->CustomAxes() : nullptr;
  // Returning here leaves the stored indexes untouched, so a later call can still resolve them.
  if (!axes) return;
  if (FStreamedCustomHorizAxis >= 0 && FStreamedCustomHorizAxis < axes->Count())
    SetCustomHorizAxis(axes->Items(FStreamedCustomHorizAxis));
  if (FStreamedCustomVertAxis >= 0 && FStreamedCustomVertAxis < axes->Count())
    SetCustomVertAxis(axes->Items(FStreamedCustomVertAxis));
  // -1 means nothing is pending. Indexes outside the list are dropped here too, and a second call
  // cannot override an axis chosen since.
  FStreamedCustomHorizAxis = FStreamedCustomVertAxis = -1;
}

void TChartSeries::AxisRemoved(TChartAxis* Axis) {
  if (!Axis) return;
  // Passing null also returns the series to the default axis and refreshes the cached pointer, so
  // no reference to the removed axis stays behind.
  if (FCustomHorizAxis == Axis) SetCustomHorizAxis(nullptr);
  if (FCustomVertAxis == Axis) SetCustomVertAxis(nullptr);
  if (FGetHorizAxis == Axis || FGetVertAxis == Axis) ResolveAxes();
}

bool TChartSeries::BelongsToAxis(TChartAxis* Axis) const {
  if (!UsesAxes() || !Axis) return false;
  if (Axis == FGetHorizAxis || Axis == FGetVertAxis) return true;
  if (Axis->IsDepthAxis()) return false;
  // ResolveAxes caches a single axis per direction, so a series set to both would miss its second
  // axis in the pointer test above. The setting itself answers for it here.
  if (Axis->Horizontal()) return FHorizAxis == aBothHorizAxis;
  return FVertAxis == aBothVertAxis;
}

bool TChartSeries::DrawsForward() const {
  if (FVertical) {
    const bool forward = !(FGetHorizAxis && FGetHorizAxis->Inverted());
    // Viewing from behind mirrors left and right, so it cancels an inverted horizontal axis:
    // inverted and seen from the back draws forward again. The vertical axis below is not affected
    // by the view.
    return FParentChart && FParentChart->ViewFromBack() ? !forward : forward;
  }
  return !(FGetVertAxis && FGetVertAxis->Inverted());
}

// ---- Depth ----

void TChartSeries::SetZOrder(int Value) {
  if (FZOrder == Value) return;
  FZOrder = Value;
  // -1 asks for an automatic slot. The old automatic number is dropped, and AssignZOrder picks the
  // next one.
  if (FZOrder == -1) FAutoZOrder = 0;
  Repaint();
}

void TChartSeries::AssignZOrder() {
  if (!FParentChart) return;
  if (FZOrder == -1) {
    if (FParentChart->View3D()) {
      // Automatic slots depend on call order: with a maximum of 2 this series gets 3, and the next
      // automatic one gets 4.
      FParentChart->SetMaxZOrder(FParentChart->MaxZOrder() + 1);
      FAutoZOrder = FParentChart->MaxZOrder();
    } else {
      FAutoZOrder = 0;
    }
  } else if (FParentChart->MaxZOrder() < FZOrder) {
    // A fixed slot only ever raises the maximum. With a maximum of 1 and a slot of 4 it becomes 4,
    // so later automatic series start at 5.
    FParentChart->SetMaxZOrder(FZOrder);
  }
}

namespace {
// Set while a series asks the others of its depth slot whether they take part in the
// slot's value-by-value drawing: a series drawn as a whole (its SharesZOrder answers
// False) stays out, every other one answers that it takes part.
thread_local int AskingSlot = 0;

bool TakesPartInSlot(const TChartSeries* S) {
  ++AskingSlot;
  const bool takesPart = S->SharesZOrder();
  --AskingSlot;
  return takesPart;
}
}  // namespace

bool TChartSeries::SharesZOrder() const {
  // Answering at once while another series is asking stops two series in the same slot from
  // querying each other without end.
  if (AskingSlot > 0) return true;
  if (!FParentChart || !FParentChart->SeriesInDepth()) return false;
  const int z = GetZOrder();
  for (TChartSeries* s : *FParentChart->SeriesList())
    if (s != this && s->Active() && s->GetZOrder() == z && TakesPartInSlot(s)) return true;
  return false;
}

bool TChartSeries::FirstOfZOrder() const {
  if (!FActive) return false;
  if (!FParentChart) return true;
  const int z = GetZOrder();
  for (TChartSeries* s : *FParentChart->SeriesList()) {
    // Reaching this series before any other active participant in the slot makes it the first, so
    // the chart's list order decides.
    if (s == this) return true;
    if (s->Active() && s->GetZOrder() == z && TakesPartInSlot(s)) return false;
  }
  return true;
}

void TChartSeries::SetZPositions(int AStartZ, int AMiddleZ, int AEndZ) {
  FStartZ = AStartZ;
  FMiddleZ = AMiddleZ;
  FEndZ = AEndZ;
}

// ---- Copying ----

void TChartSeries::AssignFormat(TChartSeries* Source) {
  if (!Source) return;
  DetachFromSources();  // a format copy starts without sources
  FDataSources.clear();
  TChartValueList* myX = FXValues;
  TChartValueList* myY = FYValues;
  // Positions sit in the X list of a vertical series and in the Y list of a horizontal one.
  // Crossing the lists when orientations differ copies positions to positions and values to
  // values.
  if (FVertical != Source->FVertical) std::swap(myX, myY);
  myX->Assign(Source->FXValues);
  myY->Assign(Source->FYValues);
  FXLabelsSource = Source->FXLabelsSource;
  FColorSource = Source->FColorSource;
  // Lists 0 and 1 are skipped because X and Y were copied above. The rest pair up by index, as far
  // as both series have them.
  for (int i = 2; i < FValuesList.Count() && i < Source->FValuesList.Count(); ++i)
    FValuesList[i]->Assign(Source->FValuesList[i]);
  FMarks->Assign(Source->FMarks);
  FSeriesColor = Source->FSeriesColor;
  FColorEachPoint = Source->FColorEachPoint;
  FValueFormat = Source->FValueFormat;
  FPercentFormat = Source->FPercentFormat;
  FHorizAxis = Source->FHorizAxis;
  FVertAxis = Source->FVertAxis;
  FCustomHorizAxis = Source->FCustomHorizAxis;
  FCustomVertAxis = Source->FCustomVertAxis;
  FSourceUpdateOptions = Source->FSourceUpdateOptions;
  FCursor = Source->FCursor;
  FDepth = Source->FDepth;
  ResolveAxes();
}

void TChartSeries::Assign(TPersistent* Source) {
  auto* src = qobject_cast<TChartSeries*>(Source);
  if (!src) {
    TCustomChartSeries::Assign(Source);
    return;
  }
  // Assigning a series to itself would otherwise clear its own data sources in AssignFormat.
  if (src == this) return;
  TCustomChartSeries::Assign(Source);
  AssignFormat(src);
  if (src->FFunction && !FFunction) {
    // The function moves: changing a series' type relies on it.
    FFunction = src->FFunction;
    src->FFunction = nullptr;
    FFunction->FParent = this;
  }
  FManualData = src->FManualData;
  // A source that has its own data sources passes on those links, and this series registers with
  // each one. Otherwise its points are copied, unless it is being designed.
  if (!src->FDataSources.isEmpty()) {
    FDataSources = src->FDataSources;
    for (TComponent* c : FDataSources)
      if (auto* s = qobject_cast<TChartSeries*>(c))
        s->AddDependent(this);
      else
        c->FreeNotification(this);
  } else if (!(src->ComponentState() & csDesigning)) {
    FillFromSeries(src);
  }
  ReloadData();
}

// ---- Sample values ----

bool TChartSeries::WantsSampleValues() const {
  return AlwaysSampleValues || (ComponentState() & csDesigning);
}

void TChartSeries::FillSampleValues(int NumValues) {
  if (NumValues < 0) throw ChartException(MsgFillSampleValuesCount);
  // Zero asks for the default: the series' own sample count if set, else its class default.
  if (NumValues == 0) NumValues = FSampleCount != 0 ? FSampleCount : DefaultSampleCount();
  // Every list takes a value per point and may double as it grows: a count whose
  // arrays cannot be had is refused before the old points go.
  if (!MemoryAvailable(quint64(NumValues) * quint64(FValuesList.Count()) * sizeof(double) * 2))
    throw EOutOfMemory(SOutOfMemory);
  Clear();
  BeginBatch();
  try {
    RandSeed = Cardinal(Random(7774444));
    AddSamplePoints(NumValues);
    ApplyValueOrder();
  } catch (...) {
    // The batch must be closed on failure too, or the series would stay in batch mode.
    EndBatch();
    throw;
  }
  EndBatch();
  FManualData = false;
}

void TChartSeries::GetSampleRange(int NumValues, TSampleRange& Range) {
  double minY = 0, maxY = 1000, minX, maxX;
  bool fromChart = false;
  if (FParentChart)
    for (TChartSeries* s : *FParentChart->SeriesList())
      if (s->Active() && s->Count() > 0) {
        // One active series with points is enough to take the limits from the chart, so the
        // samples land among the data already shown.
        fromChart = true;
        break;
      }
  if (fromChart) {
    minY = FParentChart->MinimumYValue(FGetVertAxis);
    maxY = FParentChart->MaximumYValue(FGetVertAxis);
    // A flat range is widened: 5 to 5 becomes 5 to 10, and 0 to 0 becomes 0 to 1000.
    if (minY == maxY) maxY = minY == 0 ? 1000 : 2 * minY;
    minX = FParentChart->MinimumXValue(FGetHorizAxis);
    maxX = FParentChart->MaximumXValue(FGetHorizAxis);
    if (minX == maxX) maxX = minX == 0 ? NumValues - 1 : 2 * minX;
    // From here on X means position and Y means value, whatever the orientation, so a horizontal
    // series swaps the two ranges.
    if (!FVertical) {
      std::swap(minX, minY);
      std::swap(maxX, maxY);
    }
  } else if (FXValues->DateTime()) {
    minX = double(Date());
    maxX = minX + NumValues - 1;
  } else {
    minX = 0;
    maxX = NumValues - 1;
  }
  // Equal negative limits doubled give a maximum below the minimum: keep the range positive.
  if (maxY < minY) std::swap(minY, maxY);
  if (maxX < minX) std::swap(minX, maxX);
  Range.StepX = maxX - minX;
  // Ten points over 0 to 9 have nine gaps, giving a step of 1. A single point skips the division
  // by zero.
  if (NumValues > 1) Range.StepX /= NumValues - 1;
  // The clamp keeps the rounded range within an int for the Random call below and for
  // AddSamplePoints.
  Range.RangeY = std::clamp(maxY - minY, -2147483647.0, 2147483647.0);
  Range.MinY = minY;
  Range.StartY = minY + Random(int(Round(Range.RangeY)));
  Range.StartX = minX;
}

int TChartSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  const int d = int(Round(r.RangeY)) / 4;
  double x = r.StartX, y = r.StartY;
  if (NumValues <= 0) return -1;
  // Written straight into the lists' room and added in one go.
  double* xs = FXValues->AppendRoom(NumValues);
  double* ys = FYValues->AppendRoom(NumValues);
  double* positions = FVertical ? xs : ys;
  double* values = FVertical ? ys : xs;
  for (int i = 0; i < NumValues; ++i) {
    // Each step moves by up to about an eighth of the range: a range of 1000 gives d = 250 and a
    // change of -125 to 124. The absolute value folds a walk that drops below zero back up, so 10
    // - 125 becomes 115.
    y = std::fabs(double(Random(d)) + y - d / 2);
    values[i] = y;
    positions[i] = x;
    x += r.StepX;
  }
  // The steps are never negative: on a vertical series the X values never fall back.
  const int before = Count();
  AddXYPointsInRoom(NumValues, FVertical && r.StepX >= 0);
  // Gives the index of the last point, or -1 when the count did not grow.
  return Count() > before ? Count() - 1 : -1;
}
