// The cross-tab source and its one-call form.
#include "JovDBCrosstab.h"

#include <QScopeGuard>

#include "Chart.h"
#include "JovConst.h"
#include "JovURL.h"

namespace {
const QString MsgCrossTabSource = QStringLiteral("CrossTab");
}  // namespace

TDBCrossTabSource::TDBCrossTabSource(TComponent* AOwner) : TJovSeriesDBSource(AOwner) {}

// The hook goes first because its callbacks capture this object; the dataset must then drop its
// notification, or it would later notify a source that is gone.
TDBCrossTabSource::~TDBCrossTabSource() {
  delete FHook;
  FHook = nullptr;
  if (FDataSet) FDataSet->RemoveFreeNotification(this);
}

bool TDBCrossTabSource::IsAvailableFor(TCustomAxisPanel* Chart) const {
  return qobject_cast<TCustomChart*>(Chart) != nullptr;
}

QString TDBCrossTabSource::SourceDescription() const { return MsgCrossTabSource; }

// True for a series bound to any cross-tab source, not just to this instance.
bool TDBCrossTabSource::FeedsSeries(TChartSeries* ASeries) const {
  return ASeries && qobject_cast<TDBCrossTabSource*>(ASeries->DataSource()) != nullptr;
}

void TDBCrossTabSource::SetCaseSensitive(bool Value) { ChangeProperty(FCaseSensitive, Value); }

void TDBCrossTabSource::SetFormula(TGroupFormula Value) { ChangeProperty(FFormula, Value); }

void TDBCrossTabSource::SetGroupField(const QString& Value) { ChangeProperty(FGroupField, Value); }

void TDBCrossTabSource::SetLabelField(const QString& Value) { ChangeProperty(FLabelField, Value); }

void TDBCrossTabSource::SetValueField(const QString& Value) { ChangeProperty(FValueField, Value); }

// The source is closed while FDataSet still names the old dataset. The hook is rebuilt for each
// dataset: its ready event reloads the source and its closed event removes what was produced.
void TDBCrossTabSource::SetDataSet(TDataSet* Value) {
  if (FDataSet == Value) return;
  CloseSource();
  if (FDataSet) FDataSet->RemoveFreeNotification(this);
  FDataSet = Value;
  delete FHook;
  FHook = nullptr;
  if (!FDataSet) return;
  // A dataset freed before the source is forgotten through this notification.
  FDataSet->FreeNotification(this);
  FHook = new TDBChartDataSource(nullptr);
  FHook->LinkDataSet(FDataSet, false);
  FHook->OnDataSetReady = [this](TDataSet*) { Reload(); };
  FHook->OnDataSetClosed = [this](TDataSet* D) { DataSetClosed(D); };
}

// The hook and the pointer are cleared before the source closes, so that closing does not reach
// into a dataset that is being freed.
void TDBCrossTabSource::Notification(TComponent* AComponent, TOperation Operation) {
  TJovSeriesDBSource::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDataSet) {
    delete FHook;
    FHook = nullptr;
    FDataSet = nullptr;
    // What was read from it goes with it.
    CloseSource();
    DataSetClosed(nullptr);
  }
}

// Goes by Active() after the base class has acted, not by the requested Value.
void TDBCrossTabSource::SetActive(bool Value) {
  TJovSeriesDBSource::SetActive(Value);
  if (!Active()) DataSetClosed(FDataSet);
}

void TDBCrossTabSource::DataSetClosed(TDataSet* ADataSet) {
  Q_UNUSED(ADataSet)
  if (!OneShot && Series()) RemoveCrossTabSeries();
}

void TDBCrossTabSource::FillSeriesFromSource() {
  if (Series() && FDataSet && !FValueField.isEmpty() && FDataSet->Active()) LoadCrossTab();
}

QList<TChartSeries*> TDBCrossTabSource::CrossTabSeries() const {
  QList<TChartSeries*> made;
  for (const QPointer<TChartSeries>& s : FMade)
    if (s) made << s.data();
  return made;
}

// FMade is emptied before the deletes, so code that runs during a delete finds no half-freed list.
// Clearing the template's title matters to the next fill: LoadCrossTab takes an untitled template
// as free for the first group.
void TDBCrossTabSource::RemoveCrossTabSeries() {
  TChartSeries* tmpl = Series();
  if (!tmpl) return;
  const QList<QPointer<TChartSeries>> made = FMade;
  FMade.clear();
  if (tmpl->ParentChart())
    for (const QPointer<TChartSeries>& s : made)
      if (s && s != tmpl) delete s.data();
  if (!tmpl->ComponentState().testFlag(csDestroying)) {
    tmpl->Clear();
    tmpl->SetTitle(QString());
  }
}

// Titles are compared through LabelKey, so with CaseSensitive off "North" finds a series titled
// "NORTH".
TChartSeries* TDBCrossTabSource::FindGroupSeries(const QString& Title) const {
  TChartSeries* tmpl = Series();
  if (!tmpl || !tmpl->ParentChart()) return nullptr;
  const QString wanted = LabelKey(Title);
  TCustomAxisPanel* chart = tmpl->ParentChart();
  for (int i = 0; i < chart->SeriesCount(); ++i)
    if (LabelKey(chart->Series(i)->Title()) == wanted) return chart->Series(i);
  return nullptr;
}

// The copy starts with the template's labels at value 0, so its points line up from the start.
// With template labels A and B, a first record for B is then added to the point at index 1.
TChartSeries* TDBCrossTabSource::NewGroupSeries(TChartSeries* Template) {
  TCustomAxisPanel* chart = Template->ParentChart();
  TChartSeries* s = NewChartSeries(Template->Owner(), chart, Template->metaObject());
  FMade << QPointer<TChartSeries>(s);
  s->Clear();
  s->SetManualData(true);  // its points are its own
  s->AssignFormat(Template);
  s->SetShowInLegend(Template->ShowInLegend());
  s->SetActive(Template->Active());
  s->SetBrush(Template->Brush());
  s->SetPen(Template->Pen());
  s->SetUsedInternally(true);
  s->SetSeriesColor(chart->GetFreeSeriesColor());
  for (int i = 0; i < Template->Count(); ++i) {
    // The new series has no entry in FLabelIndex yet, so PointAdded does nothing here;
    // IndexOfLabel builds the entry at the first lookup.
    const QString label = Template->GetLabel(i);
    PointAdded(s, label, s->Add(0, label, clDefault));
  }
  return s;
}

int TDBCrossTabSource::IndexOfLabel(TChartSeries* Series, const QString& Label) {
  auto it = FLabelIndex.find(Series);
  if (it == FLabelIndex.end()) {
    // Built once per series and fill, then kept up to date as points are added.
    QHash<QString, int> index;
    // Goes backwards because insert replaces an earlier entry: for labels A, B, A the key A is
    // stored as 2, then overwritten with 0, the first index.
    for (int i = Series->Count() - 1; i >= 0; --i) index.insert(LabelKey(Series->GetLabel(i)), i);
    it = FLabelIndex.insert(Series, index);
  }
  return it->value(LabelKey(Label), -1);
}

void TDBCrossTabSource::PointAdded(TChartSeries* Series, const QString& Label, int Index) {
  auto it = FLabelIndex.find(Series);
  if (it == FLabelIndex.end() || Index < 0) return;
  const QString key = LabelKey(Label);
  auto found = it->find(key);
  // Keeps the lowest index of a repeated label, the same rule as the index built in IndexOfLabel.
  if (found == it->end() || *found > Index) it->insert(key, Index);
}

// Reads the dataset once from first to last, picking a series by group and a point by label for
// each record. For North/Jan 5, South/Jan 3, North/Feb 2 the template becomes North with Jan 5 and
// Feb 2, and the copy South gets Jan 3 and Feb 0.
void TDBCrossTabSource::LoadCrossTab() {
  RemoveCrossTabSeries();
  TChartSeries* tmpl = Series();
  TCustomAxisPanel* chart = tmpl->ParentChart();
  if (!chart) return;
  TDataSet* data = FDataSet;
  TBookmark bookmark = data->GetBookmark();
  data->DisableControls();
  const bool repaint = chart->AutoRepaint();
  chart->SetAutoRepaint(false);
  FLabelIndex.clear();
  // Runs on an exception too, so a failed field lookup cannot leave the controls disabled or the
  // chart without repainting. The cursor goes back to its record before the controls are enabled
  // again.
  auto restore = qScopeGuard([&] {
    FLabelIndex.clear();
    if (data->BookmarkValid(bookmark)) data->GotoBookmark(bookmark);
    data->FreeBookmark(bookmark);
    data->EnableControls();
    chart->SetAutoRepaint(repaint);
    chart->Invalidate();
    chart->BroadcastSeriesEvent(tmpl, sekAdded);
  });

  TField* labelField = FLabelField.isEmpty() ? nullptr : data->FieldByName(FLabelField);
  TField* groupField = nullptr;
  TChartSeries* current = nullptr;
  if (!FGroupField.isEmpty()) {
    groupField = data->FieldByName(FGroupField);
  } else {
    // Without a group field the template takes all the records and is named after the value field.
    current = tmpl;
    tmpl->SetTitle(FValueField);
  }
  TField* valueField = data->FieldByName(FValueField);

  // For gfCount this stays 1, so each record adds one to its point; gfSum replaces it with the
  // field's value.
  double value = 1.0;
  for (data->First(); !data->Eof(); data->Next()) {
    if (groupField) {
      const QString group = groupField->AsString();
      current = FindGroupSeries(group);
      if (!current) current = tmpl->Title().isEmpty() ? tmpl : NewGroupSeries(tmpl);
      current->SetTitle(group);
    }
    if (FFormula == gfSum) value = valueField->AsFloat();
    QString label;
    int index;
    if (labelField) {
      label = labelField->AsString();
      index = IndexOfLabel(current, label);
    } else {
      // Without a label field a series has a single point: the first record creates it and later
      // ones add to index 0.
      index = current->Count() > 0 ? 0 : -1;
    }
    if (index < 0) {
      PointAdded(current, label, current->Add(value, label, clDefault));
      // Every other series of the chart gets the label too, so that the labels line up.
      for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* other = chart->Series(i);
        if (other == current) continue;
        while (other->Count() < current->Count()) PointAdded(other, label, other->Add(0, label, clDefault));
      }
    } else {
      TChartValueList* list = current->MandatoryValueList();
      list->SetValue(index, list->GetValue(index) + value);
    }
  }
}

namespace {
// The series an earlier one-call cross tab made beside each template: the next call on the
// same template frees them first, or it would add its values onto theirs.
struct TOneCallCrossTab {
  // The hash key is a bare address; this pointer turns null when the series is freed, which shows
  // that the entry is stale even if a new series gets the same address.
  QPointer<TChartSeries> Template;
  QList<QPointer<TChartSeries>> Made;
};
QHash<const TChartSeries*, TOneCallCrossTab>& OneCallCrossTabs() {
  static QHash<const TChartSeries*, TOneCallCrossTab> tabs;
  return tabs;
}
}  // namespace

void FillSeriesCrossTab(TDataSet* DataSet, TChartSeries* Series, const QString& GroupField,
                        const QString& LabelField, const QString& ValueField, TGroupFormula Formula) {
  auto& tabs = OneCallCrossTabs();
  // Stale entries are dropped before the lookup, so a new series at a reused address does not
  // inherit another template's list.
  for (auto it = tabs.begin(); it != tabs.end();) it = it->Template ? std::next(it) : tabs.erase(it);
  if (Series && tabs.contains(Series)) {
    const TOneCallCrossTab earlier = tabs.take(Series);
    for (const QPointer<TChartSeries>& s : earlier.Made)
      if (s && s != Series) delete s.data();
    Series->Clear();
    Series->SetTitle(QString());
  }
  // The settings are made while the source is inactive, and activating it does the fill. OneShot
  // is set before that and stays set, so closing the source does not remove the result.
  auto source = std::make_unique<TDBCrossTabSource>(nullptr);
  source->SetSeries(Series);
  source->SetDataSet(DataSet);
  source->SetGroupField(GroupField);
  source->SetLabelField(LabelField);
  source->SetValueField(ValueField);
  source->SetFormula(Formula);
  source->OneShot = true;
  source->SetActive(true);
  if (Series) {
    TOneCallCrossTab made{Series, {}};
    // The list is copied while the source still exists. An entry is stored even when no series was
    // made, so that the next call still clears the template.
    for (TChartSeries* s : source->CrossTabSeries()) made.Made << s;
    tabs.insert(Series, made);
  }
  // The points stay the series' own when the temporary source lets it go.
  if (Series) Series->SetManualData(true);
}

void InitializeJovDBCrosstab() { RegisterSourceClass(&TDBCrossTabSource::staticMetaObject); }

void FinalizeJovDBCrosstab() { UnregisterSourceClass(&TDBCrossTabSource::staticMetaObject); }
