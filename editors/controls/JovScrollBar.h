// The chart scroll bar: selects the page of a paged chart, or scrolls the chart's
// horizontal (or vertical) axes over the range of their data. It follows the chart's
// scrolling, zooming and paging by chaining itself into the chart's events, and gives
// the chart its own handlers back when it leaves it.
#pragma once

#include <QPointer>
#include <QScrollBar>

#include "Chart.h"

enum TScrollBarAxis : int { sbDefault, sbOther, sbBoth };

class TChartScrollBar : public QScrollBar, public IJovEventListener {
  Q_OBJECT
 public:
  explicit TChartScrollBar(Qt::Orientation Kind = Qt::Horizontal, QWidget* Parent = nullptr);
  ~TChartScrollBar() override;

  TScrollBarAxis Axis() const { return FAxis; }
  void SetAxis(TScrollBarAxis Value);
  TCustomChart* Chart() const { return FChart.data(); }
  void SetChart(TCustomChart* Value);
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value);
  // The range and thumb in scroll units (the platform's page is the thumb size).
  int Min() const { return FMin; }
  int Max() const { return FMax; }
  void SetMax(int Value);
  int PageSize() const { return FPageSize; }
  void SetPageSize(int Value);
  int Position() const { return FPosition; }
  void SetPosition(int Value);
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return FLargeChange; }

  // Vertical and not inverted, or horizontal and inverted.
  bool Flipping() const { return (orientation() == Qt::Vertical) != FInverted; }
  // Chart to bar.
  void RecalcPosition();
  // Bar to chart, after a change of the position.
  void Change();
  // How often the data range of an axis was computed from the series (the cache).
  int DataRangeComputations() const { return FComputations; }

  void ProcessEvent(TJovEvent* Event) override;

 private:
  struct TRange {
    bool Valid = false;
    double Min = 0, Max = 0;
  };
  // The bar's two axes, in pair order, with whether each takes part.
  void BarAxes(TChartAxis*& First, TChartAxis*& Second) const;
  bool TakesPart(TChartAxis* Axis, bool First) const;
  // The range the axis would have if it were automatic, cached until the data change.
  void DataRange(TChartAxis* Axis, double& DataMin, double& DataMax);
  // A cheap fingerprint of the chart's data: series and point counts.
  qint64 DataKey() const;
  void ApplyToPlatform();
  void GiveBackHandlers();
  void OnChartEvent(const TNotifyEvent& Saved);

  QPointer<TCustomChart> FChart;
  TScrollBarAxis FAxis = sbBoth;
  bool FInverted = false;
  int FMin = 0, FMax = 30000, FPageSize = 0, FPosition = 0, FLargeChange = 3000;
  bool FUpdating = false;
  TNotifyEvent FOldPageChange, FOldScroll, FOldZoom, FOldUndoZoom;
  TRange FRanges[2];
  qint64 FRangesKey = -1;
  int FComputations = 0;
};
