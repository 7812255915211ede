// The standard actions of charts and series, which menus and tool buttons share: 3D,
// edit, copy, print preview, axes, grids and legend of a chart; active, edit and marks
// of a series. Each works on its Chart or Series when set, else on the chart or series
// the platform offers as target (the focused control first).
#pragma once

#include "ActnList.h"
#include "Chart.h"

class TCustomChartAction : public TCustomAction {
  Q_OBJECT
  Q_PROPERTY(TCustomChart* Chart READ Chart WRITE SetChart)

 public:
  Q_INVOKABLE explicit TCustomChartAction(TComponent* AOwner) : TCustomAction(AOwner) {}

  TCustomChart* Chart() const { return FChart; }
  void SetChart(TCustomChart* Value);

  // A chart when Chart is nil, else Chart itself.
  bool HandlesTarget(TObject* Target) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TCustomChart* FChart = nullptr;
};

class TChartAction : public TCustomChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartAction(TComponent* AOwner) : TCustomChartAction(AOwner) {}
};

class TChartAction3D : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartAction3D(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;
};

class TChartActionEdit : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartActionEdit(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
};

class TChartActionCopy : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartActionCopy(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
};

class TChartActionPrint : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartActionPrint(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
};

class TChartActionAxes : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartActionAxes(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;
};

// Each axis' grid is turned over on its own; checked while any axis shows its grid.
class TChartActionGrid : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartActionGrid(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;
};

class TChartActionLegend : public TChartAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartActionLegend(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;
};

class TCustomSeriesAction : public TCustomAction {
  Q_OBJECT
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)

 public:
  Q_INVOKABLE explicit TCustomSeriesAction(TComponent* AOwner) : TCustomAction(AOwner) {}

  TChartSeries* Series() const { return FSeries; }
  void SetSeries(TChartSeries* Value);

  // Any target when Series is set, else a series.
  bool HandlesTarget(TObject* Target) override;

 protected:
  // Series when set, else Target as a series.
  TChartSeries* SeriesOf(TObject* Target) const;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TChartSeries* FSeries = nullptr;
};

class TSeriesAction : public TCustomSeriesAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesAction(TComponent* AOwner) : TCustomSeriesAction(AOwner) {}
};

class TSeriesActionActive : public TSeriesAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesActionActive(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;
};

class TSeriesActionEdit : public TSeriesAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesActionEdit(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
};

class TSeriesActionMarks : public TSeriesAction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSeriesActionMarks(TComponent* AOwner);
  void ExecuteTarget(TObject* Target) override;
  void UpdateTarget(TObject* Target) override;
};
