// Data sources of a series: setting, attaching and removing them with their checks,
// the refusal of circular dependencies over every chain of sources, the "DataSources"
// stream property and its resolution after loading, and the notices of source
// components that go away. Also the base of the series-source components, the
// registry of their classes and the engine's error box.
#include <QSet>

#include "Forms.h"
#include "JoEngine.h"
#include "JovConst.h"

void TChartSeries::CheckCircularSource(TComponent* Source) const {
  auto* first = qobject_cast<TChartSeries*>(Source);
  if (!first) return;
  if (first == this) throw ChartException(MsgCircularSeriesDependences);
  if (FParentChart) {
    FParentChart->CheckCircularDataSource(FParentChart, const_cast<TChartSeries*>(this), first);
    return;
  }
  // Walk every source of every source; the visited set ends the walk even when the
  // graph already holds a cycle that was built some other way.
  QSet<const TChartSeries*> visited;
  QList<TChartSeries*> pending{first};
  while (!pending.isEmpty()) {
    TChartSeries* s = pending.takeLast();
    if (s == this) throw ChartException(MsgCircularSeriesDependences);
    if (visited.contains(s)) continue;
    visited.insert(s);
    for (TComponent* c : s->FDataSources)
      if (auto* next = qobject_cast<TChartSeries*>(c)) pending.append(next);
  }
}

void TChartSeries::AttachDataSource(TComponent* Source) {
  if (!Source || FDataSources.contains(Source)) return;
  CheckCircularSource(Source);
  FDataSources.append(Source);
  FManualData = false;
  if (auto* s = qobject_cast<TChartSeries*>(Source))
    s->AddDependent(this);
  else
    Source->FreeNotification(this);
}

void TChartSeries::SetDataSource(TComponent* Value) {
  if (!Value) {
    if (ComponentState() & csDestroying) {
      // Going too (its owner is): no refresh, but it must not keep a source that goes first.
      DetachFromSources();
      FDataSources.clear();
      return;
    }
    if (FParentChart && DataSource()) FParentChart->DetachDataSource(this, DataSource());
    if (!(ComponentState() & csLoading)) {
      DetachFromSources();
      FDataSources.clear();
      if (!FManualData) Clear();
    }
    ReloadData();
    return;
  }
  if (!FParentChart) throw ChartException(MsgNoParentChartForDataSource);
  if (!FParentChart->AllowsDataSource(this, Value))
    throw ChartException(Format(MsgNoValidDataSource, {Value->Name()}));
  if (FDataSources.contains(Value)) return;
  // Checked before anything changes, so that a refusal keeps the previous sources.
  CheckCircularSource(Value);
  if (!(ComponentState() & csLoading)) {
    DetachFromSources();
    FDataSources.clear();
    if (!FManualData) Clear();
  }
  AttachDataSource(Value);
  ReloadData();
}

void TChartSeries::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomChartSeries::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent) return;
  if (!FDataSources.contains(AComponent) || qobject_cast<TChartSeries*>(AComponent)) return;
  if (DataSource() == AComponent && FDataSources.count() == 1)
    SetDataSource(nullptr);
  else {
    FDataSources.removeAll(AComponent);
    ReloadData();
  }
}

void TChartSeries::DefineDataSources(TFiler* Filer) {
  QStringList names;
  for (TComponent* c : FDataSources) names.append(c->Name());
  Filer->DefineProperty(
      "DataSources",
      [this](TReader* Reader) {
        FDataSourceNames.clear();
        Reader->ReadListBegin();
        while (!Reader->EndOfList()) FDataSourceNames.append(Reader->ReadString());
        Reader->ReadListEnd();
      },
      [names](TWriter* Writer) {
        Writer->WriteListBegin();
        for (const QString& n : names) Writer->WriteString(n);
        Writer->WriteListEnd();
      },
      FDataSources.count() > 1);
}

void TChartSeries::LoadDataSources() {
  if (FDataSourceNames.isEmpty()) return;
  const QStringList names = FDataSourceNames;
  FDataSourceNames.clear();
  bool circular = false;
  if (TComponent* owner = Owner()) {
    for (const QString& n : names) {
      TComponent* c = owner->FindComponent(n);
      if (!c || c == this) {
        circular = circular || c == this;
        continue;
      }
      try {
        AttachDataSource(c);
      } catch (const ChartException&) {
        circular = true;  // the rest still loads; the error is raised below
      }
    }
  }
  ReloadData();
  if (circular) throw ChartException(MsgCircularSeriesDependences);
}

// ---- Series-source components ----

TJovSeriesSource::TJovSeriesSource(TComponent* AOwner) : TComponent(AOwner) {}

TJovSeriesSource::~TJovSeriesSource() {
  Destroying();
  CloseSource();
  // Done here, while the source is whole: the series' detach reaches back into it.
  LeaveSeries(std::exchange(FSeries, nullptr));
}

void TJovSeriesSource::SetActive(bool Value) {
  if (FActive == Value) return;
  if (FSeries) {
    if (Value) {
      if (!(ComponentState() & csLoading)) FillSeriesFromSource();
    } else if (!(ComponentState() & csDestroying) && !(FSeries->ComponentState() & csDestroying)) {
      FSeries->Clear();
    }
  }
  FActive = Value;
}

bool TJovSeriesSource::FeedsSeries(TChartSeries* ASeries) const {
  TComponent* source = ASeries ? ASeries->DataSource() : nullptr;
  return source && SameText(ClassNameOf(source->metaObject()), ClassNameOf(metaObject()));
}

void TJovSeriesSource::CloseSource() {
  if (ComponentState() & (TComponentState(csLoading) | csDestroying)) return;
  SetActive(false);
}

void TJovSeriesSource::Reload() {
  if (FActive && !(ComponentState() & csLoading)) FillSeriesFromSource();
}

void TJovSeriesSource::LeaveSeries(TChartSeries* Old) {
  if (!Old) return;
  const bool saved = std::exchange(FChangingSeries, true);
  try {
    Old->RemoveFreeNotification(this);
    if (Old->DataSources().contains(this)) Old->SetDataSource(nullptr);
  } catch (...) {
    FChangingSeries = saved;
    throw;
  }
  FChangingSeries = saved;
}

void TJovSeriesSource::SetSeries(TChartSeries* Value) {
  if (FSeries == Value || FChangingSeries) return;
  CloseSource();
  LeaveSeries(std::exchange(FSeries, Value));
  if (!Value) return;
  Value->FreeNotification(this);
  const bool saved = std::exchange(FChangingSeries, true);
  try {
    Value->SetDataSource(this);
  } catch (...) {
    FChangingSeries = saved;
    Value->RemoveFreeNotification(this);
    FSeries = nullptr;
    throw;
  }
  FChangingSeries = saved;
}

void TJovSeriesSource::Loaded() {
  TComponent::Loaded();
  Reload();
}

void TJovSeriesSource::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent || AComponent != FSeries) return;
  if (AComponent->ComponentState() & csDestroying) {
    // The notice comes from the series' last destructor: its members are gone, so
    // nothing may reach back into it. It keeps no reference to this source either.
    FSeries = nullptr;
    CloseSource();
    return;
  }
  SetSeries(nullptr);
}

namespace {
QList<const QMetaObject*>* SourceClasses = nullptr;
}  // namespace

QList<const QMetaObject*>* SeriesSourceClasses() {
  if (!SourceClasses) SourceClasses = new QList<const QMetaObject*>;
  return SourceClasses;
}

void FreeSeriesSourceClasses() {
  delete SourceClasses;
  SourceClasses = nullptr;
}

std::unique_ptr<TJovSeriesSource> NewSeriesSourceOfClass(const QMetaObject* SourceClass) {
  if (!SourceClass || !SourceClass->inherits(&TJovSeriesSource::staticMetaObject)) return nullptr;
  QObject* made = SourceClass->newInstance(Q_ARG(TComponent*, nullptr));
  auto* source = qobject_cast<TJovSeriesSource*>(made);
  if (!source) delete made;
  return std::unique_ptr<TJovSeriesSource>(source);
}

void ShowErrorMessage(const QString& Text) {
  Application()->MessageBox(Text.left(1023), QString(), MB_ICONERROR | MB_TASKMODAL);
}
