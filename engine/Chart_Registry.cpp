// The series-type and tool-type registries that the galleries read, and the helpers
// that create a series of a class with a unique name, duplicate a series and change a
// series' class in place, keeping its data, events, dependants, tools and place.
#include <QHash>

#include "Chart.h"
#include "JovConst.h"
#include "JovProcs.h"

// Keeps the lists of series, function and tool classes offered to the galleries, and creates,
// copies and converts series by class. InitializeChartRegistries must run before anything is
// added, since registration without a list is dropped, and FinalizeChartRegistries frees the lists
// again. New series pass through NewChartSeries, which picks the owner and a unique name.
// Converting a series builds one of the new class, then TransferSeries moves over everything that
// refers to the old one and deletes it.
TJovSeriesTypes* RegisteredSeriesTypes = nullptr;
TJovToolTypes* RegisteredToolTypes = nullptr;
TGalleryCreateSeriesProc GalleryCreateSeriesHook = nullptr;
TGalleryChangeTypeProc GalleryChangeTypeHook = nullptr;

// ---- Series types ----

TJovSeriesTypes::~TJovSeriesTypes() { Clear(); }

// The list owns its entries, so they are deleted before the pointers are dropped. The destructor
// relies on this too.
void TJovSeriesTypes::Clear() {
  for (int i = 0; i < Count(); ++i) delete Items(i);
  TList::Clear();
}

// Returns the new entry's index, or -1 when there is no list or the same pair is already present.
// The classes are passed to RegisterClass in either case.
int AddGalleryType(const QMetaObject* SeriesClass, const QMetaObject* FunctionClass,
                   const QString* DescriptionVar, const QString* PageVar, int SeriesCount) {
  if (SeriesClass) RegisterClass(SeriesClass);
  if (FunctionClass) RegisterClass(FunctionClass);
  if (!RegisteredSeriesTypes) return -1;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    const TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    // Series and function class together form the key, so one series class may appear several
    // times with different functions.
    if (t->SeriesKind == SeriesClass && t->FunctionKind == FunctionClass) return -1;
  }
  auto* t = new TJovSeriesType;
  t->SeriesKind = SeriesClass;
  t->FunctionKind = FunctionClass;
  // Only the addresses are stored and the text is read when needed, so a later change of the
  // string shows up. The strings must outlive the entry.
  t->DescriptionText = DescriptionVar;
  t->PageText = PageVar;
  t->GallerySeriesCount = SeriesCount;
  return RegisteredSeriesTypes->Add(t);
}

int RegisterSeriesType(const QMetaObject* SeriesClass, const QString* DescriptionVar, const QString* PageVar,
                       int SeriesCount) {
  return AddGalleryType(SeriesClass, nullptr, DescriptionVar, PageVar, SeriesCount);
}

int RegisterFunctionType(const QMetaObject* FunctionClass, const QString* DescriptionVar,
                         const QString* PageVar, int SeriesCount) {
  return AddGalleryType(nullptr, FunctionClass, DescriptionVar, PageVar, SeriesCount);
}

int RegisterStandardFunction(const QMetaObject* FunctionClass, const QString* DescriptionVar) {
  return RegisterFunctionType(FunctionClass, DescriptionVar, &MsgGalleryPageStandard, 2);
}

// Compares just one half of the pair, so unregistering a series class also removes its entries
// that are combined with a function.
void RemoveGalleryTypes(bool BySeriesClass, const QMetaObject* AClass) {
  if (!RegisteredSeriesTypes) return;
  // Goes backwards because a removal shifts the later entries down, which would make a forward
  // loop skip one.
  for (int i = RegisteredSeriesTypes->Count() - 1; i >= 0; --i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    if ((BySeriesClass ? t->SeriesKind : t->FunctionKind) != AClass) continue;
    RegisteredSeriesTypes->Delete(i);
    delete t;
  }
}

void UnregisterSeriesTypes(std::initializer_list<const QMetaObject*> SeriesClasses) {
  for (const QMetaObject* c : SeriesClasses) RemoveGalleryTypes(true, c);
}

void UnregisterFunctionTypes(std::initializer_list<const QMetaObject*> FunctionClasses) {
  for (const QMetaObject* c : FunctionClasses) RemoveGalleryTypes(false, c);
}

// Finds only the plain entry of a series class; entries that pair it with a function are ignored.
TJovSeriesType* FindSeriesType(const QMetaObject* SeriesClass) {
  if (!RegisteredSeriesTypes) return nullptr;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    if (t->SeriesKind == SeriesClass && !t->FunctionKind) return t;
  }
  return nullptr;
}

// Falls back to the class name when the class has no plain entry or that entry has no description.
QString GallerySeriesDescription(TChartSeries* Series) {
  if (!Series) return QString();
  if (const TJovSeriesType* t = FindSeriesType(Series->metaObject()); t && t->DescriptionText)
    return *t->DescriptionText;
  return ClassNameOf(Series->metaObject());
}

// ---- Tool types ----

void RegisterToolTypes(std::initializer_list<const QMetaObject*> ToolClasses) {
  if (!RegisteredToolTypes) return;
  for (const QMetaObject* c : ToolClasses) {
    // Null and already listed classes are skipped, so repeated registration is harmless to the
    // list.
    if (!c || RegisteredToolTypes->IndexOf(c) >= 0) continue;
    RegisterClass(c);
    RegisteredToolTypes->Add(c);
  }
}

void UnregisterToolTypes(std::initializer_list<const QMetaObject*> ToolClasses) {
  if (!RegisteredToolTypes) return;
  // The list holds class descriptions and not objects it owns, so removing one deletes nothing.
  for (const QMetaObject* c : ToolClasses) RegisteredToolTypes->Remove(c);
}

// ---- Creating, copying and changing series ----

QString UniqueSeriesName(TComponent* Owner) { return UniqueComponentName(Owner, QStringLiteral("Series")); }

namespace {

// An instance of a registered component class; raises EClassNotFound when the class
// cannot be created as a T.
template <class T>
T* CreateOfClass(const QMetaObject* AClass, TComponent* Owner) {
  // Qt's newInstance yields null unless the class has an invokable constructor that takes these
  // arguments.
  QObject* obj = AClass ? AClass->newInstance(Q_ARG(TComponent*, Owner)) : nullptr;
  auto* result = qobject_cast<T*>(obj);
  if (!result) {
    // The object may exist but be of another type; it is deleted before raising so that it does
    // not leak.
    delete obj;
    throw EClassNotFound(
        Format(QStringLiteral("Class %s not found"), {AClass ? ClassNameOf(AClass) : QStringLiteral("nil")}));
  }
  return result;
}

}  // namespace

// The owner is the given one, or the chart if none is given. If any series in the chart already
// belongs to the chart, the chart takes precedence over the given owner.
TChartSeries* NewChartSeries(TComponent* Owner, TCustomAxisPanel* Chart, const QMetaObject* SeriesClass,
                             const QMetaObject* FunctionClass) {
  TComponent* owner = Owner ? Owner : Chart;
  if (Chart)
    for (TChartSeries* s : *Chart->SeriesList())
      if (s->Owner() == Chart) {
        owner = Chart;
        break;
      }
  auto* series = CreateOfClass<TChartSeries>(SeriesClass, owner);
  // Named after the owner is settled, because the name must be unique among that owner's
  // components.
  series->SetName(UniqueSeriesName(owner));
  series->SetParentChart(Chart);
  if (FunctionClass) AttachNewFunction(series, FunctionClass);
  return series;
}

// The function gets the same owner as its series. It returns null for a null series and raises if
// the class cannot be created.
TJovFunction* AttachNewFunction(TChartSeries* Series, const QMetaObject* FunctionClass) {
  if (!Series) return nullptr;
  TComponent* owner = Series->Owner();
  auto* function = CreateOfClass<TJovFunction>(FunctionClass, owner);
  Series->SetFunctionType(function);
  function->SetName(UniqueComponentName(owner, QStringLiteral("JovFunction")));
  return function;
}

// The copy gets its own function object of the same class instead of sharing the original's. It is
// attached before Assign runs.
TChartSeries* DuplicateSeries(TChartSeries* Series) {
  if (!Series) return nullptr;
  TJovFunction* function = Series->FunctionType();
  TChartSeries* result = NewChartSeries(Series->Owner(), Series->ParentChart(), Series->metaObject(),
                                        function ? function->metaObject() : nullptr);
  result->Assign(Series);
  return result;
}

// The old object is deleted and the caller's pointer is redirected to the new one; other copies of
// the old pointer become invalid. An exact match of class is left alone, but a descendant of
// NewClass is converted.
void ConvertSeriesClass(TChartSeries*& Series, const QMetaObject* NewClass) {
  if (!Series || !NewClass || Series->metaObject() == NewClass) return;
  TChartSeries* created = NewChartSeries(Series->Owner(), Series->ParentChart(), NewClass);
  TransferSeries(Series, created);
  Series = created;
}

void ConvertAllSeriesClass(TCustomAxisPanel* Chart, const QMetaObject* NewClass) {
  if (!Chart) return;
  for (int i = 0; i < Chart->SeriesCount(); ++i) {
    // A local pointer suffices, because the conversion puts the new series at position i in the
    // chart and deletes the old one, so the loop can go on with the next index.
    TChartSeries* s = Chart->Series(i);
    ConvertSeriesClass(s, NewClass);
  }
}

// Replaces one series by another and deletes the old one. Everything that points to the old series
// has to be moved before that deletion.
void TransferSeries(TChartSeries*& OldSeries, TChartSeries*& NewSeries) {
  if (!OldSeries || !NewSeries || OldSeries == NewSeries) return;
  TChartSeries* oldSeries = OldSeries;
  TChartSeries* newSeries = NewSeries;
  newSeries->Assign(oldSeries);

  newSeries->AfterDrawValues = oldSeries->AfterDrawValues;
  newSeries->BeforeDrawValues = oldSeries->BeforeDrawValues;
  newSeries->OnAfterAdd = oldSeries->OnAfterAdd;
  newSeries->OnBeforeAdd = oldSeries->OnBeforeAdd;
  newSeries->OnClearValues = oldSeries->OnClearValues;
  newSeries->OnClick = oldSeries->OnClick;
  newSeries->OnDblClick = oldSeries->OnDblClick;
  newSeries->OnGetMarkText = oldSeries->OnGetMarkText;

  // Read now because the old series is gone by the time the name is free to be given to the new
  // one.
  const QString oldName = oldSeries->Name();

  // Series calculated from the old one now read the new one.
  while (oldSeries->LinkedSeries()->Count() > 0) {
    TChartSeries* dependent = oldSeries->LinkedSeries()->Items(0);
    // The new source is attached before the old one is removed. The loop always takes item 0 and
    // ends only because each removal shortens the list.
    dependent->AttachDataSource(newSeries);
    dependent->RemoveSourceSeries(oldSeries);
  }

  TCustomAxisPanel* chart = newSeries->ParentChart();
  if (chart) {
    TChartTools* tools = chart->Tools();
    for (int i = 0; i < tools->Count(); ++i)
      if (auto* tool = qobject_cast<TJovCustomToolSeries*>(tools->Items(i));
          tool && tool->Series() == oldSeries)
        tool->SetSeries(newSeries);
    // Positions are swapped only within one chart, so the new series takes over the old one's
    // place in the order.
    if (oldSeries->ParentChart() == chart) chart->SwapSeries(oldSeries, newSeries);
  }

  delete oldSeries;
  OldSeries = nullptr;
  newSeries->SetName(oldName);

  // Announced only after the deletion and renaming, so listeners see the new series with its final
  // name and place.
  if (chart) chart->BroadcastSeriesEvent(newSeries, sekChanged);
  newSeries->ReloadData();
  if (newSeries->ManualData()) newSeries->NotifyDataChanged();
}

// ---- Start and end ----

namespace {
QHash<const QMetaObject*, TSubGalleryListProc> SubGalleryLists;
}  // namespace

// Registering a class again replaces its earlier list; null arguments are ignored.
void RegisterSubGalleryStyles(const QMetaObject* SeriesClass, TSubGalleryListProc List) {
  if (SeriesClass && List) SubGalleryLists.insert(SeriesClass, List);
}

void ListSubGalleryStylesOf(const QMetaObject* SeriesClass, const TSubGalleryProc& Proc) {
  // Walks from the class up through its ancestors and uses the first list found, so a class
  // without its own list inherits the nearest one. If none is found, the general list of
  // TChartSeries is used.
  for (const QMetaObject* m = SeriesClass; m; m = m->superClass())
    if (TSubGalleryListProc List = SubGalleryLists.value(m)) {
      List(Proc);
      return;
    }
  TChartSeries::ListSubGalleryStyles(Proc);
}

void InitializeChartRegistries() {
  Randomize();
  // Existing lists are kept, so calling this again loses no registrations.
  if (!RegisteredSeriesTypes) RegisteredSeriesTypes = new TJovSeriesTypes;
  if (!RegisteredToolTypes) RegisteredToolTypes = new TJovToolTypes;
  // Streams of forms and chart files name the chart class.
  RegisterClass(&TChart::staticMetaObject);
}

void FinalizeChartRegistries() {
  UnRegisterClass(&TChart::staticMetaObject);
  SubGalleryLists.clear();
  delete RegisteredToolTypes;
  // Set to null so that later calls to register or unregister find no list and return, and a new
  // initialization can create it afresh.
  RegisteredToolTypes = nullptr;
  delete RegisteredSeriesTypes;
  RegisteredSeriesTypes = nullptr;
}
