/*
 * Turns dataset records into chart points, either one by one or grouped by label into sums,
 * counts, extremes and averages. RefreshSeriesData hooks the dataset of a series and reads it;
 * later reads start from the hooks, the timer or a direct call, and all of them meet in Refresh.
 * There PrepareEntry resolves the fields of each series, AddRecord and AddValue produce the
 * points, and FinishAggregates completes the groups once the last record is in. The hooks and the
 * chart share FRefreshing, which keeps one read from starting inside another.
 */
#include "DBChart.h"

#include <algorithm>
#include <cmath>

#include "Forms.h"
#include "JovConst.h"

// ---- Free routines ----------------------------------------------------------------

Byte ClassifyFieldType(TFieldType FieldType) {
  switch (FieldType) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftAutoInc:
    case ftLargeint:
      return 0;
    case ftDate: case ftTime: case ftDateTime:
      return 1;
    case ftString: case ftFixedChar: case ftWideString:
      return 2;
    default:
      return 3;
  }
}

// "#SUM#Amount" has its second mark at index 4, so part 1 is "SUM" and part 2 "Amount". A text
// with a leading mark but no second one counts as a plain name and is returned whole, mark
// included.
QString SplitPrefixedName(int Part, const QString& Text) {
  if (Text.size() > 1 && Text[0] == QLatin1Char('#')) {
    const qsizetype second = Text.indexOf(QLatin1Char('#'), 1);
    if (second > 0) return Part == 1 ? Text.mid(1, second - 1) : Text.mid(second + 1);
  }
  return Part == 1 ? QString() : Text;
}

Byte ParseDateGroup(const QString& Prefix) {
  static const char* const words[] = {"HOUR", "DAY", "WEEK", "WEEKDAY", "MONTH", "QUARTER", "YEAR"};
  // The position in the table is the group number that DateGroupLabel switches on, so the order of
  // the words must not change. 7 stands for no grouping.
  for (Byte i = 0; i < 7; ++i)
    if (SameText(Prefix, QLatin1String(words[i]))) return i;
  return 7;
}

Byte ParseLabelSort(const QString& Prefix) {
  if (SameText(Prefix, QStringLiteral("SORTASC"))) return 1;
  if (SameText(Prefix, QStringLiteral("SORTDES"))) return 2;
  return 0;
}

namespace {
// The result is the table position plus one and must stay in step with the enum below: "SUM" at 0
// gives sumSum, "AVG" at 4 gives sumAvg, and an unknown or empty prefix gives sumNone.
Byte ParseSummary(const QString& Prefix) {
  static const char* const words[] = {"SUM", "COUNT", "HIGH", "LOW", "AVG"};
  for (Byte i = 0; i < 5; ++i)
    if (SameText(Prefix, QLatin1String(words[i]))) return Byte(i + 1);
  return 0;
}
enum : Byte { sumNone, sumSum, sumCount, sumHigh, sumLow, sumAvg };
}  // namespace

// A week belongs to the year that holds its Thursday, so the date is first moved to that Thursday.
// Friday 1 January 2021 has dow 4 and moves to 31 December 2020, which lies 365 days after 1
// January 2020; 365 / 7 + 1 gives week 53, and Year becomes 2020, not 2021.
int ISOWeekNumber(int& Year, TDateTime Date) {
  const double day = std::floor(Date.Value);
  const int dow = (DayOfWeek(day) + 5) % 7;  // 0 for Monday
  const double thursday = day - dow + 3;
  Word y, m, d;
  DecodeDate(thursday, y, m, d);
  Year = y;
  return int(std::trunc(thursday - EncodeDate(y, 1, 1).Value)) / 7 + 1;
}

// For aggregates this text is also the group key: values that format alike end up in the same
// point.
QString DateGroupLabel(int DateGroup, TDateTime Value) {
  Word y, m, d;
  DecodeDate(Value, y, m, d);
  switch (DateGroup) {
    case 0: {
      Word h, mi, s, ms;
      DecodeTime(Value, h, mi, s, ms);
      // The time is rebuilt from the hour alone, so 14:05 and 14:50 both read 14:00 and share a
      // label.
      return FormatDateTime(QStringLiteral("dd hh:nn"), EncodeDate(y, m, d).Value + h / 24.0);
    }
    case 1:
      return FormatDateTime(QStringLiteral("dd/mmm"), EncodeDate(y, m, d));
    case 2: {
      int year = 0;
      const int week = ISOWeekNumber(year, Value);
      return QString::number(week) + QLatin1Char('/') + QString::number(year);
    }
    case 3:
      // DayOfWeek counts from 1 for Sunday, the name table from 0.
      return FormatSettings.ShortDayNames[size_t(DayOfWeek(Value) - 1)];
    case 4:
      return FormatDateTime(QStringLiteral("mmm/yy"), EncodeDate(y, m, 1));
    case 5:
      // Integer division maps months 1 to 3 to quarter 1 and so on: August gives (8 - 1) / 3 + 1 =
      // 3.
      return QString::number((m - 1) / 3 + 1) + QLatin1Char('/') + QString::number(y);
    case 6:
      return FormatDateTime(QStringLiteral("yyyy"), EncodeDate(y, 1, 1));
    default:
      return DateTimeToStr(Value);
  }
}

TDataSet* SeriesDataSet(TChartSeries* Series) {
  if (!Series) return nullptr;
  TComponent* s = Series->DataSource();
  if (auto* d = qobject_cast<TDataSet*>(s)) return d;
  if (auto* d = qobject_cast<TDataSource*>(s)) return d->DataSet();
  return nullptr;
}

// ---- TDBChartDataSource -----------------------------------------------------------

TDBChartDataSource::TDBChartDataSource(TComponent* AOwner) : TDataSource(AOwner) {}

void TDBChartDataSource::LinkDataSet(TDataSet* DataSet, bool WithDataChange) {
  SetDataSet(DataSet);
  // A dataset that is already open counts as seen, so its next return to browse is not reported as
  // an opening. The first read is left to the caller, as RefreshSeriesData does.
  SeenOpen = DataSet && DataSet->Active();
  FWithDataChange = WithDataChange;
  OnStateChange = [this](TObject*) { StateChanged(); };
  OnUpdateData = [this](TObject*) { UpdateData(); };
  if (WithDataChange)
    OnDataChange = [this](TObject*, TField*) { DataChanged(); };
  else
    OnDataChange = nullptr;
}

void TDBChartDataSource::Ready() {
  if (OnDataSetReady && DataSet()) OnDataSetReady(DataSet());
}

// Reports an opening once. Browse is also reached after an edit, and SeenOpen tells the two apart:
// a cancelled edit leaves it true and causes no read, while a post has had it cleared by
// UpdateData and so reads again.
void TDBChartDataSource::StateChanged() {
  if (State() == dsInactive) {
    SeenOpen = false;
    if (OnDataSetClosed) OnDataSetClosed(DataSet());
  } else if (State() == dsBrowse && !SeenOpen) {
    SeenOpen = true;
    Ready();
  }
}

void TDBChartDataSource::UpdateData() {
  // About to post: the return to browse afterwards reads the dataset again.
  if (DataSet() && DataSet()->State() == dsBrowse)
    Ready();
  else
    SeenOpen = false;
}

// The Refreshing test drops the record moves that a read makes itself. A hook without an
// OwnerChart does nothing here.
void TDBChartDataSource::DataChanged() {
  // A record move reads only the series that show the current record.
  if (OwnerChart && !OwnerChart->Refreshing() && DataSet()) OwnerChart->RefreshCurrentRecord(DataSet());
}

void TDBChartDataSource::DataEvent(TDataEvent Event, qintptr Info) {
  TDataSource::DataEvent(Event, Info);
  // A delete changes what a whole-table read shows; the record moves of a current-record
  // hook have already been heard as a data change.
  if (Event == deRecordDeleted && !FWithDataChange && State() == dsBrowse &&
      !(OwnerChart && OwnerChart->Refreshing()))
    Ready();
}

// By the time the base destructor runs, this override can no longer be reached through virtual
// dispatch, so the hooks have to be freed here.
TListOfDataSources::~TListOfDataSources() { TListOfDataSources::Clear(); }

void TListOfDataSources::Clear() {
  for (int i = 0; i < Count(); ++i) delete Items(i);
  TList::Clear();
}

// ---- TCustomDBChart ---------------------------------------------------------------

struct TCustomDBChart::Entry {
  TChartSeries* Series = nullptr;
  // False when the main values run along X; AddValue then swaps the coordinates.
  bool YMandatory = true;
  TChartValueList* MainList = nullptr;
  TChartValueList* OtherList = nullptr;
  Byte LabelSort = 0;
  TField* LabelField = nullptr;
  TField* ColorField = nullptr;
  TField* MainField = nullptr;
  // The number of items in the main list's ValueSource. An empty source still splits into one
  // empty item, so the count is 1 with a nil MainField.
  int FieldCount = 0;
  Byte DateGroup = 7;
  Byte Summary = sumNone;
  // The field of each value list (nil for the main list and lists without one).
  std::vector<TField*> ListFields;
  // The multi-field form: one field (or nil for an empty item) and its name per item.
  std::vector<TField*> ItemFields;
  QStringList ItemNames;
  // Aggregates: label -> point index, and the record count per point (AVG).
  QHash<QString, int> Groups;
  std::vector<double> Counts;
  // The X order found before the read. Refresh suspends it for aggregates and puts it back on
  // success and on failure.
  TChartListOrder SavedXOrder = loNone;
};

TCustomDBChart::TCustomDBChart(TComponent* AOwner) : TChart(AOwner) {}

TCustomDBChart::~TCustomDBChart() {
  delete FTimer;
  FTimer = nullptr;
  // The hooks go before the series hear anything more of their datasets.
  FHooks.Clear();
}

void TCustomDBChart::Notification(TComponent* AComponent, TOperation Operation) {
  TChart::Notification(AComponent, Operation);
  // Forgets a timer that is freed elsewhere, so that the chart does not use or delete it again;
  // RestartRefreshTimer can then make a new one.
  if (Operation == opRemove && AComponent == FTimer) FTimer = nullptr;
}

void TCustomDBChart::Assign(TPersistent* Source) {
  if (auto* c = qobject_cast<TCustomDBChart*>(Source)) {
    FAutoRefresh = c->FAutoRefresh;
    // Goes through the setter so that this chart's own timer starts or stops with the copied
    // interval.
    SetRefreshInterval(c->FRefreshInterval);
    FShowGlassCursor = c->FShowGlassCursor;
  }
  TChart::Assign(Source);
}

void TCustomDBChart::SetRefreshInterval(int Value) {
  if (Value < 0 || Value > 60) throw DBChartException(MsgRefreshIntervalRange);
  FRefreshInterval = Value;
  RestartRefreshTimer();
}

// Stops the timer before anything else, so an interval of 0 or design mode leaves it off.
// Otherwise the timer is made on first need and gets its interval in milliseconds: 5 seconds
// become 5000.
void TCustomDBChart::RestartRefreshTimer() {
  if (FTimer) FTimer->SetEnabled(false);
  if (FRefreshInterval == 0 || (ComponentState() & csDesigning)) return;
  if (!FTimer) {
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject*) { RefreshTimerTick(); };
  }
  FTimer->SetInterval(FRefreshInterval * 1000);
  FTimer->SetEnabled(true);
}

void TCustomDBChart::RefreshTimerTick() {
  // The timer rests while the datasets are read, so a slow read cannot be overtaken by the next
  // tick; the interval counts again from the end of the work.
  if (FTimer) FTimer->SetEnabled(false);
  // A re-read may free hooks (a series detached by a handler): walk a copy.
  std::vector<QPointer<TDBChartDataSource>> hooks;
  for (int i = 0; i < FHooks.Count(); ++i) hooks.emplace_back(FHooks.Items(i));
  for (const auto& h : hooks) {
    // The pointer is empty if an earlier round freed the hook. Closed datasets are passed over and
    // not opened.
    if (!h || !h->DataSet() || !h->DataSet()->Active()) continue;
    TDataSet* ds = h->DataSet();
    ds->Refresh();
    DataSetReady(ds);
  }
  if (FTimer) FTimer->SetEnabled(true);
}

void TCustomDBChart::RefreshData() {
  // Guarded pointers in a list of their own, because a handler called during one read may free a
  // later dataset or change the hooks.
  std::vector<QPointer<TDataSet>> sets;
  for (int i = 0; i < FHooks.Count(); ++i) sets.emplace_back(FHooks.Items(i)->DataSet());
  for (const auto& d : sets)
    if (d) RefreshDataSet(d, nullptr);
}

void TCustomDBChart::DataSetReady(TDataSet* DataSet) {
  if (FAutoRefresh) RefreshDataSet(DataSet, nullptr);
}

void TCustomDBChart::DataSetClosed(TDataSet* DataSet) {
  if (!FAutoRefresh || !DataSet) return;
  for (TChartSeries* s : *SeriesList())
    if (s->DataSource() == DataSet) s->Clear();
}

// Keeps one hook per dataset, however many series read it. An existing hook can gain record moves
// but does not lose them here when a later caller asks for less.
TDBChartDataSource* TCustomDBChart::AddDataSetHook(TDataSet* DataSet, bool WithDataChange) {
  for (int i = 0; i < FHooks.Count(); ++i) {
    TDBChartDataSource* h = FHooks.Items(i);
    if (h->DataSet() != DataSet) continue;
    // One dataset, read whole by one series and by its current record by another: the
    // hook hears the record moves too.
    if (WithDataChange && !h->WithDataChange()) {
      // LinkDataSet sets SeenOpen afresh from the dataset. Keeping the old value preserves a read
      // still due after a post, for which UpdateData has cleared the flag.
      const bool seen = h->SeenOpen;
      h->LinkDataSet(DataSet, true);
      h->SeenOpen = seen;
    }
    return h;
  }
  // Made without an owner because FHooks frees it; an owner as well would mean two parties
  // deleting it.
  auto* h = new TDBChartDataSource(nullptr);
  h->OwnerChart = this;
  h->LinkDataSet(DataSet, WithDataChange);
  h->OnDataSetReady = [this](TDataSet* D) { DataSetReady(D); };
  h->OnDataSetClosed = [this](TDataSet* D) { DataSetClosed(D); };
  FHooks.Add(h);
  return h;
}

void TCustomDBChart::RefreshSeriesData(TChartSeries* Series) {
  if (!Series) return;
  if (Series->ParentChart() != this) throw ChartException(MsgSeriesParentChartNotSelf);
  // Old points go even when the dataset is closed or AutoRefresh is off, so the series does not go
  // on showing data from an earlier binding.
  if (Series->DataSource()) Series->Clear();
  TComponent* src = Series->DataSource();
  if (auto* ds = qobject_cast<TDataSet*>(src)) {
    // The hook is made before the read and regardless of AutoRefresh. With a closed dataset the
    // read returns at once, and the hook brings the points when the dataset opens.
    AddDataSetHook(ds, false);
    if (FAutoRefresh) RefreshDataSet(ds, Series);
  } else if (auto* dsrc = qobject_cast<TDataSource*>(src); dsrc && dsrc->DataSet()) {
    AddDataSetHook(dsrc->DataSet(), true);
    if (FAutoRefresh) RefreshDataSet(dsrc->DataSet(), Series);
  } else {
    TChart::RefreshSeriesData(Series);
  }
}

void TCustomDBChart::RemoveUnusedHooks(TChartSeries* Leaving) {
  // Runs backwards because Delete shifts the later hooks down. Leaving is not counted as a reader,
  // since it may still be in the series list with its old source. A hook that has lost its dataset
  // goes too.
  for (int i = FHooks.Count() - 1; i >= 0; --i) {
    TDBChartDataSource* h = FHooks.Items(i);
    TDataSet* ds = h->DataSet();
    bool used = false;
    if (ds)
      for (TChartSeries* s : *SeriesList())
        if (s != Leaving && SeriesDataSet(s) == ds) used = true;
    if (used) continue;
    FHooks.Delete(i);
    delete h;
  }
}

void TCustomDBChart::DetachDataSource(TChartSeries* Series, TComponent* Source) {
  TChart::DetachDataSource(Series, Source);
  // A hook stays while another series still reads its dataset. (A dataset being freed
  // is no longer one to qobject_cast, so every hook is looked at.)
  RemoveUnusedHooks(Series);
}

bool TCustomDBChart::AllowsDataSource(TChartSeries* Series, TComponent* Source) {
  return TChart::AllowsDataSource(Series, Source) || qobject_cast<TDataSet*>(Source) ||
         qobject_cast<TDataSource*>(Source);
}

void TCustomDBChart::FillSourceFields(TChartSeries* Series, const std::function<void(const QString&)>& AddItem,
                                      void* Data) {
  Q_UNUSED(Data)
  TDataSet* ds = SeriesDataSet(Series);
  if (!ds) return;
  if (ds->FieldCount() > 0) {
    for (TField* f : *ds->Fields()) AddItem(f->FieldName());
  } else {
    // With no field objects to list, the names come from the field definitions, which are updated
    // first.
    ds->FieldDefs()->Update();
    for (int i = 0; i < ds->FieldDefs()->Count(); ++i) AddItem(ds->FieldDefs()->Items(i).Name);
  }
}

void TCustomDBChart::FillValueSources(TChartSeries* Owner, const std::function<void(const QString&)>& AddItem,
                                      void* Data) {
  TComponent* src = Owner ? Owner->DataSource() : nullptr;
  if (qobject_cast<TDataSet*>(src) || qobject_cast<TDataSource*>(src))
    FillSourceFields(Owner, AddItem, Data);
  else
    TChart::FillValueSources(Owner, AddItem, Data);
}

// ---- Reading ----------------------------------------------------------------------

void TCustomDBChart::PrepareEntry(Entry& E, TChartSeries* Series, TDataSet* DataSet) {
  E.Series = Series;
  E.MainList = Series->MandatoryValueList();
  E.OtherList = Series->NotMandatoryValueList();
  E.YMandatory = E.MainList == Series->YValues();
  const QString labels = Series->XLabelsSource();
  const QString labelPrefix = SplitPrefixedName(1, labels);
  const QString labelName = SplitPrefixedName(2, labels);
  E.LabelSort = ParseLabelSort(labelPrefix);
  // The label source has room for one prefix, so sorting and date grouping exclude each other:
  // "#SORTASC#Name" gives LabelSort 1 and DateGroup 7, "#MONTH#SaleDate" gives 0 and 4.
  E.DateGroup = E.LabelSort != 0 ? 7 : ParseDateGroup(labelPrefix);
  E.LabelField = labelName.isEmpty() ? nullptr : DataSet->FieldByName(labelName);
  E.ColorField = Series->ColorSource().isEmpty() ? nullptr : DataSet->FieldByName(Series->ColorSource());
  const QStringList items = E.MainList->ValueSource().split(ItemSeparator);
  E.FieldCount = int(items.size());
  const QString first = items.value(0);
  const QString mainName = SplitPrefixedName(2, first);
  // Only the first item decides the aggregate: "#COUNT#OrderNo" gives sumCount with OrderNo as the
  // main field.
  E.Summary = ParseSummary(SplitPrefixedName(1, first));
  E.MainField = mainName.isEmpty() ? nullptr : DataSet->FieldByName(mainName);
  const TChartValueLists* lists = Series->ValuesList();
  // One slot for each value list, under the same index, since AddValue and AddRecord find a list's
  // field by position. For aggregates the slots stay nil, because a group is added by value and
  // label alone.
  E.ListFields.assign(size_t(lists->Count()), nullptr);
  if (E.Summary == sumNone)
    for (int i = 0; i < lists->Count(); ++i) {
      TChartValueList* l = lists->ValueList(i);
      if (l != E.MainList && !l->ValueSource().isEmpty()) E.ListFields[size_t(i)] = DataSet->FieldByName(l->ValueSource());
    }
  if (E.FieldCount > 1) {
    for (const QString& item : items) {
      const QString name = item.trimmed();
      E.ItemNames << name;
      E.ItemFields.push_back(name.isEmpty() ? nullptr : DataSet->FieldByName(name));
    }
  }
}

// V is the value for the main list and W the one for the other axis. Without an aggregate each
// call adds a point; with one, the first call for a label adds the point and later calls fold V
// into it.
void TCustomDBChart::AddValue(Entry& E, double V, double W, const QString& L, TColor C) {
  TChartSeries* s = E.Series;
  if (E.Summary == sumNone) {
    const TChartValueLists* lists = s->ValuesList();
    // Lists from index 2 on are the extra ones. Their values must be in TempValue before the add
    // call below creates the point.
    for (int i = 2; i < lists->Count(); ++i) {
      TField* f = E.ListFields[size_t(i)];
      lists->ValueList(i)->TempValue = f ? f->AsFloat() : 0.0;
    }
    // Without a source for the other axis, AddY or AddX is given the main value only. With one,
    // both coordinates are passed: V = 30 and W = 5 give the point (5, 30) when Y is the main
    // list, otherwise (30, 5).
    if (E.OtherList->ValueSource().isEmpty()) {
      if (E.YMandatory)
        s->AddY(V, L, C);
      else
        s->AddX(V, L, C);
    } else if (E.YMandatory) {
      s->AddXYPoint(W, V, L, C);
    } else {
      s->AddXYPoint(V, W, L, C);
    }
    return;
  }
  // Records East 10, West 5, East 7 give two points: SUM 17 and 5, COUNT 2 and 1, HIGH 10 and 5,
  // LOW 7 and 5.
  const auto it = E.Groups.constFind(L);
  if (it == E.Groups.constEnd()) {
    if (E.Summary == sumCount) V = 1;
    const int index = s->Add(V, L, C);
    // A point that was not added gets no group, so the next record with this label tries again.
    if (index < 0) return;
    E.Groups.insert(L, index);
    if (E.Summary == sumAvg) {
      if (E.Counts.size() <= size_t(index)) E.Counts.resize(size_t(index) + 1, 0.0);
      E.Counts[size_t(index)] = 1;
    }
    return;
  }
  const int i = it.value();
  // Writes straight into the list at the index noted when the group was added. That index holds
  // only while the points keep their order, which is why Refresh turns the X order off for
  // aggregates.
  double& value = E.MainList->Value[size_t(i)];
  switch (E.Summary) {
    case sumSum: value += V; break;
    case sumCount: value += 1; break;
    case sumHigh: if (V > value) value = V; break;
    case sumLow: if (V < value) value = V; break;
    // Holds the running total until FinishAggregates divides it: East 10 and 7 stand at 17 with a
    // count of 2.
    case sumAvg:
      value += V;
      E.Counts[size_t(i)] += 1;
      break;
    default: break;
  }
  // The value was changed without an add call, so the list has to be told that it is no longer as
  // it was.
  E.MainList->Modified = true;
}

void TCustomDBChart::AddRecord(Entry& E, bool CurrentRecordMode) {
  // Without a label field, the records of a single-field aggregate share the empty label and end
  // up in one overall point.
  QString label;
  if (E.LabelField) {
    if (E.DateGroup == 7)
      label = E.LabelField->DisplayText();
    else
      label = DateGroupLabel(E.DateGroup, TDateTime(E.LabelField->AsFloat()));
  }
  TColor color = clDefault;
  // An aggregate point stands for several records, so no single record's colour is used. For plain
  // points clNone tells a null main field apart from a real 0, as both are added with the value 0.
  if (E.Summary != sumNone)
    color = clDefault;
  else if (E.ColorField)
    color = TColor(E.ColorField->AsInteger());
  else if (E.MainField && E.MainField->IsNull())
    color = clNone;
  if (E.FieldCount <= 1) {
    // The lone point of a current-record read is named after its value source when there is no
    // label field.
    if (CurrentRecordMode && !E.LabelField) label = E.MainList->ValueSource();
    // An index of -1 becomes a huge size_t, so the range test on the next line covers a missing
    // list as well.
    const size_t other = size_t(E.Series->ValuesList()->IndexOf(E.OtherList));
    TField* otherField = other < E.ListFields.size() ? E.ListFields[other] : nullptr;
    const double w = otherField ? otherField->AsFloat() : 0.0;
    double v = 0;
    // Aggregate fields are read through their variant value, all others as a float. No main field
    // gives 0.
    if (E.MainField) v = E.MainField->FieldKind() == fkAggregate ? E.MainField->Value().toDouble() : E.MainField->AsFloat();
    AddValue(E, v, w, label, color);
    return;
  }
  // The multi-field form adds one point per item for each record, so three items over four records
  // give twelve points. Item names serve as labels only when the series has no label source; an
  // empty item keeps its place with the value 0.
  const bool namedLabels = E.Series->XLabelsSource().isEmpty();
  for (int i = 0; i < E.FieldCount; ++i) {
    if (namedLabels) label = E.ItemNames[i];
    TField* f = E.ItemFields[size_t(i)];
    const double v = f ? (f->FieldKind() == fkAggregate ? f->Value().toDouble() : f->AsFloat()) : 0.0;
    AddValue(E, v, 0.0, label, color);
  }
}

// Must run once per read, after the last record: a second run would divide the averages again. The
// division comes before the sort because Counts follows the order in which the points were added.
// East with 17 over 2 records becomes 8.5.
void TCustomDBChart::FinishAggregates(Entry& E) {
  if (E.Summary == sumAvg) {
    TChartValueList* main = E.MainList;
    for (int i = 0; i < main->Count && size_t(i) < E.Counts.size(); ++i)
      if (E.Counts[size_t(i)] > 0) main->Value[size_t(i)] /= E.Counts[size_t(i)];
    main->Modified = true;
  }
  // A sort prefix takes effect on aggregates only; on a plain series it merely precedes the field
  // name.
  if (E.Summary != sumNone && E.LabelSort != 0) E.Series->SortByLabels(E.LabelSort == 1 ? loAscending : loDescending);
}

void TCustomDBChart::ReadAllRecords(TDataSet* DataSet, std::vector<Entry>& Entries) {
  DataSet->DisableControls();
  const TBookmark mark = DataSet->GetBookmark();
  // Runs on both ways out. The position goes back before the controls are enabled, so they come
  // back to the user's record; if that record no longer exists, the dataset stays where the
  // reading ended.
  auto restore = [&] {
    if (!mark.isEmpty() && DataSet->BookmarkValid(mark)) DataSet->GotoBookmark(mark);
    DataSet->EnableControls();
  };
  try {
    // Series bound through a data source are left to Refresh. The pointers stay valid because
    // Entries does not grow during the pass.
    std::vector<Entry*> direct;
    for (Entry& e : Entries)
      if (e.Series->DataSource() == DataSet) direct.push_back(&e);
    try {
      for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
        // The handler sees the record before any point is made from it, so the record on which it
        // aborts adds nothing.
        if (OnProcessRecord) OnProcessRecord(this, DataSet);
        for (Entry* e : direct) AddRecord(*e, false);
      }
    } catch (const EAbort&) {
      // Abort ends the reading; the points read so far stay.
    }
    // Also reached after an abort, so averages over the records read so far are still divided.
    for (Entry* e : direct) FinishAggregates(*e);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TCustomDBChart::RefreshCurrentRecord(TDataSet* DataSet) {
  if (FAutoRefresh) Refresh(DataSet, nullptr, true);
}

void TCustomDBChart::RefreshDataSet(TDataSet* DataSet, TChartSeries* Series) { Refresh(DataSet, Series, false); }

void TCustomDBChart::Refresh(TDataSet* DataSet, TChartSeries* Series, bool CurrentOnly) {
  // Handlers and record moves during a read can lead back here; such calls return quietly. A
  // closed dataset leaves the existing points alone.
  if (FRefreshing || !DataSet || !DataSet->Active()) return;
  FRefreshing = true;
  std::vector<Entry> entries;
  try {
    if (Series) {
      entries.emplace_back();
      PrepareEntry(entries.back(), Series, DataSet);
    } else {
      for (TChartSeries* s : *SeriesList()) {
        // A series without a main value source is passed over, so points it got in another way are
        // not cleared.
        if (SeriesDataSet(s) != DataSet || s->MandatoryValueList()->ValueSource().isEmpty()) continue;
        if (CurrentOnly && !qobject_cast<TDataSource*>(s->DataSource())) continue;
        entries.emplace_back();
        PrepareEntry(entries.back(), s, DataSet);
      }
    }
  } catch (...) {
    // Field lookups are done before any series is cleared or the cursor and repaint are touched,
    // so when one fails only the flag has to be reset.
    FRefreshing = false;
    throw;
  }
  if (entries.empty()) {
    FRefreshing = false;
    return;
  }
  // Series bound to the dataset read every record; series bound through a data source
  // read the current one. A chart may hold both kinds on one dataset.
  bool anyAll = false, anyCurrent = false;
  for (const Entry& e : entries) {
    if (e.Series->DataSource() == DataSet)
      anyAll = true;
    else
      anyCurrent = true;
  }
  const TCursor cursor = Screen()->Cursor();
  if (FShowGlassCursor) Screen()->SetCursor(crHourGlass);
  // The previous setting is kept, so a chart whose repaint was already off stays that way after
  // the read.
  const bool repaint = AutoRepaint();
  SetAutoRepaint(false);
  for (Entry& e : entries) e.SavedXOrder = e.Series->XValues()->Order();
  auto restore = [&] {
    for (Entry& e : entries) e.Series->XValues()->SetOrder(e.SavedXOrder);
    SetAutoRepaint(repaint);
    Invalidate();
    if (FShowGlassCursor) Screen()->SetCursor(cursor);
    FRefreshing = false;
  };
  try {
    for (Entry& e : entries) {
      e.Series->Clear();
      // Aggregate groups keep the index they were added at: the X order is applied after.
      if (e.Summary != sumNone) e.Series->XValues()->SetOrder(loNone);
    }
    if (anyAll) ReadAllRecords(DataSet, entries);
    if (anyCurrent) {
      if (OnProcessRecord) OnProcessRecord(this, DataSet);
      for (Entry& e : entries)
        if (e.Series->DataSource() != DataSet) {
          AddRecord(e, true);
          FinishAggregates(e);
        }
    }
    // The saved order must be back before ApplyValueOrder can sort by it, and listeners are told
    // last, when the points are final.
    for (Entry& e : entries) {
      e.Series->XValues()->SetOrder(e.SavedXOrder);
      e.Series->ApplyValueOrder();
      e.Series->NotifyDataChanged();
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// Makes the classes known by name to the class registry; FinalizeDBChart removes the same three,
// so the two lists must match.
void InitializeDBChart() {
  RegisterClasses({&TDBChart::staticMetaObject, &TCustomDBChart::staticMetaObject,
                   &TDBChartDataSource::staticMetaObject});
}

void FinalizeDBChart() {
  UnRegisterClasses({&TDBChart::staticMetaObject, &TCustomDBChart::staticMetaObject,
                     &TDBChartDataSource::staticMetaObject});
}
