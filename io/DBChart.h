// The dataset chart: a chart whose series may name a dataset (every record gives points)
// or a data source (its dataset's current record gives points) as their DataSource, with
// the field names in the value lists' ValueSource, XLabelsSource and ColorSource. The
// texts may ask for aggregates ("#SUM#Field", COUNT, HIGH, LOW, AVG), date grouping of
// the labels ("#MONTH#SaleDate", HOUR .. YEAR) and label sorting ("#SORTASC#Field",
// "#SORTDES#Field"). The chart hears the datasets through one hook per dataset (a data
// source of its own) and reads them again when they open, after a post or a delete, when
// the current record moves (data-source bindings), on demand and on a timer.
//
// A read is one pass over the records with the dataset's controls disabled and the chart's
// repaint paused; fields are looked up once per read and aggregate groups through a hash.
#pragma once

#include <QHash>
#include <QPointer>
#include <functional>
#include <vector>

#include "Chart.h"
#include "DB.h"
#include "ExtCtrls.h"

PLOTVANE_EXCEPTION(DBChartException, Exception)

class TCustomDBChart;
using TProcessRecordEvent = std::function<void(TCustomDBChart* Sender, TDataSet* DataSet)>;

// The hook through which a chart (or another listener, such as the cross-tab source) hears
// of a dataset's opening, closing, posts, deletes and, when asked, record moves.
class TDBChartDataSource : public TDataSource {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartDataSource(TComponent* AOwner);

  // The chart that made the hook (nil for hooks of other owners).
  TCustomDBChart* OwnerChart = nullptr;
  // Whether the dataset was seen open.
  bool SeenOpen = false;
  // The dataset needs reading / has closed.
  std::function<void(TDataSet* DataSet)> OnDataSetReady;
  std::function<void(TDataSet* DataSet)> OnDataSetClosed;

  // Follows DataSet; with WithDataChange also its record moves.
  void LinkDataSet(TDataSet* DataSet, bool WithDataChange);
  bool WithDataChange() const { return FWithDataChange; }

 protected:
  void DataEvent(TDataEvent Event, qintptr Info) override;

 private:
  void StateChanged();
  void UpdateData();
  void DataChanged();
  void Ready();
  bool FWithDataChange = false;
};

// The chart's hooks; Clear frees them.
class TListOfDataSources : public TList {
 public:
  ~TListOfDataSources() override;
  void Clear() override;
  TDBChartDataSource* Items(int Index) const { return static_cast<TDBChartDataSource*>(TList::Items(Index)); }
};

class TCustomDBChart : public TChart {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomDBChart(TComponent* AOwner);
  ~TCustomDBChart() override;

  bool AutoRefresh() const { return FAutoRefresh; }
  void SetAutoRefresh(bool Value) { FAutoRefresh = Value; }
  // Seconds between re-reads of the hooked datasets, 0 (no timer) .. 60; other values raise
  // DBChartException (MsgRefreshIntervalRange) and keep the old one.
  int RefreshInterval() const { return FRefreshInterval; }
  void SetRefreshInterval(int Value);
  bool ShowGlassCursor() const { return FShowGlassCursor; }
  void SetShowGlassCursor(bool Value) { FShowGlassCursor = Value; }
  // Called for every record read (once in current-record mode); Abort() ends the read quietly.
  TProcessRecordEvent OnProcessRecord;
  // True while a read runs.
  bool Refreshing() const { return FRefreshing; }

  void Assign(TPersistent* Source) override;
  // Reads every hooked dataset again, in the hooks' order, whatever AutoRefresh says.
  void RefreshData();
  // Reads DataSet into Series, or into every series bound to it when Series is nil.
  void RefreshDataSet(TDataSet* DataSet, TChartSeries* Series);
  // Reads the series that show DataSet's current record (with AutoRefresh).
  void RefreshCurrentRecord(TDataSet* DataSet);
  // Hooks' targets: a full read (with AutoRefresh) / clearing the directly bound series.
  void DataSetReady(TDataSet* DataSet);
  void DataSetClosed(TDataSet* DataSet);
  // The hook for DataSet, made when missing (with record moves when WithDataChange).
  TDBChartDataSource* AddDataSetHook(TDataSet* DataSet, bool WithDataChange);
  TListOfDataSources* Hooks() { return &FHooks; }
  void RestartRefreshTimer();
  void RefreshTimerTick();
  // The refresh timer; nil until a non-zero interval was set.
  TTimer* RefreshTimer() const { return FTimer; }

  void RefreshSeriesData(TChartSeries* Series) override;
  void DetachDataSource(TChartSeries* Series, TComponent* Source) override;
  bool AllowsDataSource(TChartSeries* Series, TComponent* Source) override;
  void FillSourceFields(TChartSeries* Series, const std::function<void(const QString&)>& AddItem,
                        void* Data) override;
  void FillValueSources(TChartSeries* Owner, const std::function<void(const QString&)>& AddItem,
                        void* Data) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  struct Entry;
  void PrepareEntry(Entry& E, TChartSeries* Series, TDataSet* DataSet);
  void AddRecord(Entry& E, bool CurrentRecordMode);
  void AddValue(Entry& E, double V, double W, const QString& L, TColor C);
  void FinishAggregates(Entry& E);
  void ReadAllRecords(TDataSet* DataSet, std::vector<Entry>& Entries);
  void Refresh(TDataSet* DataSet, TChartSeries* Series, bool CurrentOnly);
  void RemoveUnusedHooks(TChartSeries* Leaving);

  TListOfDataSources FHooks;
  TTimer* FTimer = nullptr;
  int FRefreshInterval = 0;
  bool FAutoRefresh = true;
  bool FShowGlassCursor = true;
  bool FRefreshing = false;
};

class TDBChart : public TCustomDBChart {
  Q_OBJECT
  Q_PROPERTY(bool AutoRefresh READ AutoRefresh WRITE SetAutoRefresh)
  Q_CLASSINFO("default:AutoRefresh", "true")
  Q_PROPERTY(int RefreshInterval READ RefreshInterval WRITE SetRefreshInterval)
  Q_CLASSINFO("default:RefreshInterval", "0")
  Q_PROPERTY(bool ShowGlassCursor READ ShowGlassCursor WRITE SetShowGlassCursor)
  Q_CLASSINFO("default:ShowGlassCursor", "true")
 public:
  Q_INVOKABLE explicit TDBChart(TComponent* AOwner) : TCustomDBChart(AOwner) {}
};

// 0 number, 1 date-time, 2 text, 3 any other type: which fields the editors offer.
Byte ClassifyFieldType(TFieldType FieldType);
// Part 1: the prefix of "#PREFIX#Field" (empty without one), Part 2: the field name.
QString SplitPrefixedName(int Part, const QString& Text);
// "HOUR" 0, "DAY" 1, "WEEK" 2, "WEEKDAY" 3, "MONTH" 4, "QUARTER" 5, "YEAR" 6, else 7.
Byte ParseDateGroup(const QString& Prefix);
// "SORTASC" 1, "SORTDES" 2, else 0.
Byte ParseLabelSort(const QString& Prefix);
// The ISO 8601 week of Date; Year receives the week's own year.
int ISOWeekNumber(int& Year, TDateTime Date);
// The label of a date-time value grouped by DateGroup (0 .. 6).
QString DateGroupLabel(int DateGroup, TDateTime Value);
// The dataset a series reads: its DataSource when a dataset, the dataset of its DataSource
// when a data source; nil otherwise.
TDataSet* SeriesDataSet(TChartSeries* Series);

void InitializeDBChart();
void FinalizeDBChart();
