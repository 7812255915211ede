// The chart scroll bar.
#include "JovScrollBar.h"

#include <cmath>

#include "Forms.h"

TChartScrollBar::TChartScrollBar(Qt::Orientation Kind, QWidget* Parent) : QScrollBar(Kind, Parent) {
  setObjectName(QStringLiteral("ChartScrollBar"));
  // A hundredth of the default range of 0 to 30000; a page, FLargeChange, is a tenth.
  setSingleStep(300);
  setEnabled(false);
  ApplyToPlatform();
  // The platform steps a page by the thumb's size; the bar steps by LargeChange.
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int Action) {
    // The value is still the one before the action.
    if (Action == SliderPageStepAdd) setSliderPosition(value() + FLargeChange);
    // Inside actionTriggered Qt still lets the slider position be replaced, and takes over as the
    // value what is set here. From 9000 a page back gives 6000, whatever the thumb's size.
    if (Action == SliderPageStepSub) setSliderPosition(value() - FLargeChange);
  });
  // Only moves made by the user reach the chart. Without the FUpdating test, each update from the
  // chart would be sent back to it as a scroll.
  connect(this, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] {
            if (FUpdating) return;
            FPosition = value();
            Change();
          }));
}

TChartScrollBar::~TChartScrollBar() {
  // No handler of the chart may call into the freed bar.
  GiveBackHandlers();
  if (FChart) FChart->UnregisterListener(this);
}

// Pushes the bar's own fields into QScrollBar. The flag goes up first because setRange can already
// move the value and emit valueChanged.
void TChartScrollBar::ApplyToPlatform() {
  FUpdating = true;
  // The platform's maximum is that of the thumb's first unit, as with a page size.
  setRange(FMin, std::max(FMin, FMax - std::max(FPageSize, 1) + 1));
  setPageStep(std::max(FPageSize, 1));
  setValue(FPosition);
  // Qt has clamped the value, so it is read back. With FMax 30000 and a thumb of 3000 the
  // platform's maximum is 27001, and a position of 29000 becomes 27001.
  FPosition = value();
  FUpdating = false;
}

void TChartScrollBar::SetAxis(TScrollBarAxis Value) {
  FAxis = Value;
  RecalcPosition();
}

void TChartScrollBar::SetInverted(bool Value) {
  if (FInverted == Value) return;
  FInverted = Value;
  RecalcPosition();
}

void TChartScrollBar::SetMax(int Value) {
  FMax = Value;
  ApplyToPlatform();
}

void TChartScrollBar::SetPageSize(int Value) {
  if (FPageSize == Value) return;
  FPageSize = Value;
  ApplyToPlatform();
}

// Moves the bar alone: the value change is silenced by FUpdating, so the chart does not scroll
// until Change is called.
void TChartScrollBar::SetPosition(int Value) {
  FPosition = Value;
  ApplyToPlatform();
}

// Puts back exactly what SetChart saved, replacing whatever the four events hold at that moment.
// It must run while FChart still points to the old chart.
void TChartScrollBar::GiveBackHandlers() {
  if (!FChart) return;
  FChart->OnPageChange = FOldPageChange;
  FChart->OnScroll = FOldScroll;
  FChart->OnZoom = FOldZoom;
  FChart->OnUndoZoom = FOldUndoZoom;
}

// The bar is brought up to date before the chart's own handler, so that handler reads the new
// position.
void TChartScrollBar::OnChartEvent(const TNotifyEvent& Saved) {
  RecalcPosition();
  if (Saved) Saved(FChart.data());
}

void TChartScrollBar::SetChart(TCustomChart* Value) {
  if (FChart == Value) return;
  if (FChart) {
    GiveBackHandlers();
    FChart->UnregisterListener(this);
  }
  // The old chart's handlers and cached ranges must not carry over to the next chart.
  FOldPageChange = FOldScroll = FOldZoom = FOldUndoZoom = nullptr;
  FRangesKey = -1;
  FChart = Value;
  if (!Value) {
    setEnabled(false);
    return;
  }
  FOldPageChange = Value->OnPageChange;
  FOldScroll = Value->OnScroll;
  FOldZoom = Value->OnZoom;
  FOldUndoZoom = Value->OnUndoZoom;
  Value->OnPageChange = [this](TObject*) { OnChartEvent(FOldPageChange); };
  Value->OnScroll = [this](TObject*) { OnChartEvent(FOldScroll); };
  Value->OnZoom = [this](TObject*) { OnChartEvent(FOldZoom); };
  Value->OnUndoZoom = [this](TObject*) { OnChartEvent(FOldUndoZoom); };
  Value->Listeners()->AddListener(this);
  setEnabled(Value->SeriesCount() > 0);
  RecalcPosition();
}

void TChartScrollBar::ProcessEvent(TJovEvent* Event) {
  if (auto* e = dynamic_cast<TJovSeriesEvent*>(Event)) {
    // A reset key makes the next DataRange compute afresh, even when the point counts are
    // unchanged.
    if (e->Event != sekColor) FRangesKey = -1;  // the data or their axes changed
    if (FChart) setEnabled(FChart->SeriesCount() > 0);
  }
}

void TChartScrollBar::BarAxes(TChartAxis*& First, TChartAxis*& Second) const {
  if (orientation() == Qt::Horizontal) {
    First = FChart->BottomAxis();
    Second = FChart->TopAxis();
  } else {
    First = FChart->LeftAxis();
    Second = FChart->RightAxis();
  }
}

// sbDefault leaves out the second axis of the pair, sbOther the first and sbBoth neither. An axis
// without a series has no data to scroll over and is left out too.
bool TChartScrollBar::TakesPart(TChartAxis* Axis, bool First) const {
  if (First ? FAxis == sbOther : FAxis == sbDefault) return false;
  for (int i = 0; i < FChart->SeriesCount(); ++i)
    if (FChart->Series(i)->BelongsToAxis(Axis)) return true;
  return false;
}

// For two series of 10 and 20 points: 2, then 2 * 31 + 10 = 72, then 72 * 31 + 20 = 2252. Values
// edited in place leave the key as it is; for those the cache relies on the reset in ProcessEvent.
qint64 TChartScrollBar::DataKey() const {
  qint64 key = FChart->SeriesCount();
  for (int i = 0; i < FChart->SeriesCount(); ++i) key = key * 31 + FChart->Series(i)->Count();
  return key;
}

void TChartScrollBar::DataRange(TChartAxis* Axis, double& DataMin, double& DataMax) {
  TChartAxis* first = nullptr;
  TChartAxis* second = nullptr;
  BarAxes(first, second);
  const qint64 key = DataKey();
  if (key != FRangesKey) {
    FRanges[0] = FRanges[1] = TRange();
    FRangesKey = key;
  }
  TRange& cached = FRanges[Axis == first ? 0 : 1];
  if (!cached.Valid) {
    // The range the axis would have if it were automatic; its own settings come back.
    const bool wasAutomatic = Axis->Automatic();
    // Everything that switching to automatic may overwrite is saved before it, and repainting is
    // held off so the temporary range is not drawn.
    const bool autoMin = Axis->AutomaticMinimum(), autoMax = Axis->AutomaticMaximum();
    const double oldMin = Axis->Minimum(), oldMax = Axis->Maximum();
    const bool repaint = FChart->AutoRepaint();
    FChart->SetAutoRepaint(false);
    Axis->SetAutomatic(true);
    Axis->AutoMinMax(cached.Min, cached.Max);
    Axis->SetAutomatic(wasAutomatic);
    if (!wasAutomatic) {
      Axis->SetRange(oldMin, oldMax);
      Axis->SetAutomaticMinimum(autoMin);
      Axis->SetAutomaticMaximum(autoMax);
    }
    FChart->SetAutoRepaint(repaint);
    cached.Valid = true;
    ++FComputations;
  }
  DataMin = cached.Min;
  DataMax = cached.Max;
}

// With both axes taking part, the second one worked out sets the thumb.
void TChartScrollBar::RecalcPosition() {
  if (!FChart) return;
  TChartAxis* axes[2];
  BarAxes(axes[0], axes[1]);
  for (int k = 0; k < 2; ++k) {
    TChartAxis* axis = axes[k];
    if (!TakesPart(axis, k == 0)) continue;
    if (FChart->MaxPointsPerPage() > 0) {
      FMin = 1;
      FMax = std::max(1, FChart->PageCount());
      setSingleStep(1);
      FLargeChange = 1;
      FPageSize = 1;
      FPosition = FChart->Page();
    } else if (axis->Automatic()) {
      // An automatic axis shows all its data, so the thumb fills the bar: a page of 30001 on 0 to
      // 30000 leaves the platform a maximum of 0, and the position is clamped to it.
      FPosition = (FMin + FMax) / 2;
      FPageSize = FMax - FMin + 1;
    } else {
      double dataMin = 0, dataMax = 0;
      DataRange(axis, dataMin, dataMax);
      const double diff = dataMax - dataMin;
      // Data without a spread cannot be scaled to the bar; the division below would fail, so the
      // thumb stays as it was.
      if (diff <= 1e-10) continue;
      // For data from 0 to 100 and an axis showing 20 to 40, the centre 30 gives c = 9000, the
      // thumb is 6000 and the position 9000 - 3000 = 6000. Flipped, c is 21000 and the position
      // 18000.
      int c = int(std::lround(((axis->Minimum() + axis->Maximum()) / 2 - dataMin) * FMax / diff));
      // An axis scrolled beyond its data still keeps the thumb's centre on the bar.
      c = std::clamp(c, FMin, FMax);
      if (Flipping()) c = FMax - c;
      FPageSize = int(std::lround((axis->Maximum() - axis->Minimum()) * (FMax - FMin) / diff));
      FPosition = c - FPageSize / 2;
    }
  }
  setPageStep(std::max(1, FChart->MaxPointsPerPage() > 0 ? 1 : FLargeChange));
  ApplyToPlatform();
}

// The reverse of RecalcPosition: the flipped position 18000 with a thumb of 6000 gives t = 30000 -
// 18000 - 3000 = 9000, and so the centre 30 again. An automatic axis is left alone, as it has
// nothing to scroll.
void TChartScrollBar::Change() {
  if (!FChart) return;
  const int t = Flipping() ? FMax - FPosition - FPageSize / 2 : FPosition + FPageSize / 2;
  TChartAxis* axes[2];
  BarAxes(axes[0], axes[1]);
  for (int k = 0; k < 2; ++k) {
    TChartAxis* axis = axes[k];
    if (!TakesPart(axis, k == 0)) continue;
    if (FChart->MaxPointsPerPage() > 0) {
      // Page 1 stands at the Min end of the bar, the top of a vertical one.
      FChart->SetPage(FPosition);
    } else if (!axis->Automatic()) {
      double dataMin = 0, dataMax = 0;
      DataRange(axis, dataMin, dataMax);
      if (FMax == FMin) continue;
      const double centre = dataMin + (dataMax - dataMin) * t / (FMax - FMin);
      // Half the present width goes on each side of the new centre, so scrolling keeps the zoom.
      const double half = (axis->Maximum() - axis->Minimum()) / 2;
      axis->SetRange(centre - half, centre + half);
    }
  }
}
