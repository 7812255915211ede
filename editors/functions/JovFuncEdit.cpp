// The function page of the series editor.
#include "JovFuncEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>

#include "Chart.h"
#include "ExtCtrls.h"
#include "JovProcs.h"
#include "JovSelectList.h"

namespace {

// Keeps a batch of changes of the series open for the scope: a raise inside closes it
// too, so the series notifies and the chart repaints again afterwards.
class TSeriesBatch {
 public:
  explicit TSeriesBatch(TChartSeries* Series) : FSeries(Series) { FSeries->BeginBatch(); }
  ~TSeriesBatch() {
    // The guarded pointer turns null if the series is destroyed inside the scope, and then there
    // is no batch left to close.
    if (FSeries) FSeries->EndBatch();
  }
  // A copy would close the same batch a second time, so copying is ruled out.
  TSeriesBatch(const TSeriesBatch&) = delete;
  TSeriesBatch& operator=(const TSeriesBatch&) = delete;

 private:
  QPointer<TChartSeries> FSeries;
};

// Type items carry their class as an integer. Both an index of -1 and the "Copy" item, which
// stores zero, come back as nullptr, so callers cannot tell "nothing chosen" from "Copy".
const QMetaObject* ClassOfItem(const QComboBox* Combo, int Index) {
  if (Index < 0) return nullptr;
  return reinterpret_cast<const QMetaObject*>(Combo->itemData(Index).value<quintptr>());
}

// A passing instance of the class, asked for its editor and its kind of sources.
std::unique_ptr<TJovFunction> FunctionOfClass(const QMetaObject* Class) {
  if (!Class) return nullptr;
  // The instance gets no owner, so the returned pointer alone frees it. newInstance gives nullptr
  // when the class has no matching invokable constructor; the cast then fails too and deleting
  // null does nothing.
  QObject* o = Class->newInstance(Q_ARG(TComponent*, nullptr));
  auto* f = qobject_cast<TJovFunction*>(o);
  if (!f) delete o;
  return std::unique_ptr<TJovFunction>(f);
}

// Items hold a plain pointer that does not follow the series' lifetime, so the lists have to be
// refilled when a series leaves the chart; ProcessEvent does that.
TChartSeries* ListSeries(QListWidgetItem* Item) {
  return qobject_cast<TChartSeries*>(Item->data(Qt::UserRole).value<TObject*>());
}

QListWidgetItem* NewSeriesItem(TChartSeries* Series) {
  auto* item = new QListWidgetItem(TChartSeries::SeriesTitleOrName(Series));
  // The pointer is stored as TObject*, the exact type ListSeries asks the variant for; stored
  // under another type it would not be found.
  item->setData(Qt::UserRole, QVariant::fromValue(static_cast<TObject*>(Series)));
  return item;
}

}  // namespace

TJovFuncEditor::TJovFuncEditor(TComponent* AOwner) : TBaseSourceEditor(AOwner) {
  setObjectName(QStringLiteral("JovFuncEditor"));
  LLabel->setText(QStringLiteral("&Functions:"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabSource = AddTabSheet(PageControl1, QStringLiteral("TabSource"), QStringLiteral("Source Series"));
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  PanSingle = new QWidget(TabSource);
  PanSingle->setObjectName(QStringLiteral("PanSingle"));
  CBSingle = NewComboFlat(QStringLiteral("CBSingle"), {}, PanSingle);
  CBSingle->setMinimumContentsLength(16);
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("&Series:"), CBSingle, PanSingle);
  CBValues = NewComboFlat(QStringLiteral("CBValues"), {}, PanSingle);
  CBValues->setMinimumContentsLength(10);
  LValues = NewBuddyLabel(QStringLiteral("LValues"), QStringLiteral("&Values:"), CBValues, PanSingle);
  BNone = NewButton(QStringLiteral("BNone"), QStringLiteral("&None"), PanSingle);
  auto* single = new QHBoxLayout(PanSingle);
  single->setContentsMargins(4, 4, 4, 4);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(CBSingle), static_cast<QWidget*>(BNone),
                     static_cast<QWidget*>(LValues), static_cast<QWidget*>(CBValues)})
    single->addWidget(w);
  single->addStretch();
  auto* source = new QVBoxLayout(TabSource);
  source->setContentsMargins(0, 0, 0, 0);
  source->addWidget(PanSingle);
  source->addStretch();
  // The tabs take the room below the type combo.
  auto* main = static_cast<QVBoxLayout*>(layout());
  // The last item of the inherited layout is taken out so that the tabs get the spare height.
  // takeAt hands over ownership, hence the delete.
  if (QLayoutItem* stretch = main->takeAt(main->count() - 1)) delete stretch;
  main->addWidget(PageControl1, 1);

  // A one-shot timer that CBSourcesChange starts: the switch to the Options tab happens from the
  // event loop, after the running handler has finished. It stops itself first, so one start gives
  // one switch.
  Timer1 = new TTimer(Self());
  Timer1->SetEnabled(false);
  Timer1->SetInterval(1);
  Timer1->OnTimer = [this](TObject*) {
    Timer1->SetEnabled(false);
    PageControl1->setCurrentIndex(-1);
    PageControl1->setCurrentWidget(TabOptions);
  };

  auto guarded = [this](auto F) { return GuardedSlot(Self(), std::move(F)); };
  // The activated signal comes only from a user's choice, not from setCurrentIndex. Code that sets
  // a combo itself therefore calls the matching change method by hand, as FormShow and BNoneClick
  // do.
  connect(CBSources, &QComboBox::activated, this, guarded([this] { CBSourcesChange(); }));
  connect(CBSingle, &QComboBox::activated, this, guarded([this] { CBSingleChange(); }));
  connect(CBValues, &QComboBox::activated, this, guarded([this] { BApply->setEnabled(true); }));
  connect(BNone, &QPushButton::clicked, this, guarded([this] { BNoneClick(); }));
  connect(BApply, &QPushButton::clicked, this, guarded([this] { BApplyClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

TJovFuncEditor::~TJovFuncEditor() { LeaveChart(); }

// Can be called repeatedly: the chart is forgotten after the first call, and a chart that was
// destroyed meanwhile already reads as null. FormDestroy and the destructor both rely on this.
void TJovFuncEditor::LeaveChart() {
  if (FChart) FChart->UnregisterListener(this);
  FChart = nullptr;
}

void TJovFuncEditor::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  FDestroying = true;
  LeaveChart();
}

const QMetaObject* TJovFuncEditor::SelectedFunctionClass() const {
  return ClassOfItem(CBSources, CBSources->currentIndex());
}

void TJovFuncEditor::FormShow(TObject* Sender) {
  TBaseSourceEditor::FormShow(Sender);
  TChartSeries* series = EditedSeries();
  PageControl1->setCurrentWidget(TabSource);
  if (!series) return;
  // The page registers again only when the chart differs from the last one, so showing the form
  // twice does not add it as a listener twice.
  if (FChart != series->ParentChart()) {
    LeaveChart();
    FChart = series->ParentChart();
    if (FChart) FChart->Listeners()->AddListener(this);
  }
  // The chooser is made once and kept for later shows. Moving a series between its lists runs
  // CBSourcesChange, which enables Apply.
  if (!FSelectList) {
    FSelectList = CreateForm<TSelectListForm>(Self());
    FSelectList->OnChange = [this](TObject*) { CBSourcesChange(); };
    FSelectList->SetAlign(alClient);
    EmbedForm(FSelectList, TabSource, series);
  }

  // Every registered function that is not tied to a series class, once, by gallery text.
  QList<QPair<QString, const QMetaObject*>> kinds;
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    if (!t->FunctionKind || t->SeriesKind) continue;
    if (std::any_of(kinds.cbegin(), kinds.cend(), [t](const auto& k) { return k.second == t->FunctionKind; }))
      continue;
    kinds.append({RemoveCharacter(t->Description(), JovLineSeparator, true), t->FunctionKind});
  }
  // "Copy" stands for no function, so it carries a null class. It is added before the sort and
  // takes its alphabetical place among the functions.
  kinds.append({QStringLiteral("Copy"), nullptr});
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
  {
    // Clearing and adding items moves the current index; no signal should leave the combo while
    // its list is half built.
    const QSignalBlocker block(CBSources);
    CBSources->clear();
    for (const auto& k : kinds) CBSources->addItem(k.first, QVariant::fromValue(quintptr(k.second)));
  }
  // The lists are filled here because CBSourcesChange below skips the refill when the function
  // stays the same and the two-list chooser is in use.
  FillSources();
  TJovFunction* function = series->FunctionType();
  // A series without a function searches for the null class and so selects "Copy".
  const int item = CBSources->findData(QVariant::fromValue(quintptr(function ? function->metaObject() : nullptr)));
  CBSources->setCurrentIndex(item);
  CBSourcesChange();
  // This must come last, since CBSourcesChange enables the button. Apply starts enabled only for a
  // series that has neither a function nor a source.
  BApply->setEnabled(!function && !series->DataSource());
}

// Rebuilds the single-source combo and both chooser lists from the series' present sources, so
// choices made in the lists but not yet applied are replaced.
void TJovFuncEditor::FillSources(TChartSeries* Leaving) {
  TChartSeries* series = EditedSeries();
  if (!series || !FSelectList) return;
  QListWidget* from = FSelectList->FromList;
  QListWidget* to = FSelectList->ToList;
  {
    const QSignalBlocker block(CBSingle);
    CBSingle->clear();
  }
  from->clear();
  to->clear();
  QList<TChartSeries*> candidates;
  if (TComponent* owner = series->Owner()) {
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto* s = qobject_cast<TChartSeries*>(owner->Components(i))) candidates << s;
  } else if (TCustomAxisPanel* chart = series->ParentChart()) {
    // A series nobody owns is offered the series of its chart.
    for (TChartSeries* s : *chart->SeriesList()) candidates << s;
  }
  TCustomAxisPanel* chart = series->ParentChart();
  for (TChartSeries* s : candidates) {
    // A series being removed may still be listed by its owner or chart, so it is skipped by
    // identity. Without a chart nothing is offered.
    if (s == Leaving || !chart || !chart->AllowsDataSource(series, s)) continue;
    CBSingle->addItem(TChartSeries::SeriesTitleOrName(s), QVariant::fromValue(static_cast<TObject*>(s)));
    // The combo offers each accepted candidate, while the left list leaves out those that are
    // already sources and appear on the right.
    if (!series->DataSources().contains(s)) from->addItem(NewSeriesItem(s));
  }
  for (TComponent* c : series->DataSources()) {
    auto* s = qobject_cast<TChartSeries*>(c);
    if (!s) continue;
    to->addItem(NewSeriesItem(s));
    for (int i = from->count() - 1; i >= 0; --i)
      if (ListSeries(from->item(i)) == s) delete from->takeItem(i);
  }
  FSelectList->EnableButtons();
  // isHidden tells whether the panel itself was hidden, so the test also holds while the page or
  // its tab is not on screen.
  if (!PanSingle->isHidden()) {
    auto* source = qobject_cast<TChartSeries*>(series->DataSource());
    // Qt makes the first item added to an empty combo current, so a series without a source has to
    // be set back to -1.
    const int item = source ? CBSingle->findData(QVariant::fromValue(static_cast<TObject*>(source))) : -1;
    if (item != CBSingle->currentIndex()) {
      CBSingle->setCurrentIndex(item);
      CBSingleChange();
    }
    // A value source that names no listed item falls back to the first list, or to no selection
    // when the combo is empty.
    const int values = CBValues->findText(series->MandatoryValueList()->ValueSource());
    CBValues->setCurrentIndex(values >= 0 ? values : (CBValues->count() ? 0 : -1));
  } else {
    CBSingle->setCurrentIndex(-1);
  }
}

// Needs an edited series; both callers check for one. When the class already matches, the function
// and its settings are kept and the result is false. "Copy" removes an existing function and
// reports true.
bool TJovFuncEditor::ApplyFunctionClass(bool DisableApply) {
  TChartSeries* series = EditedSeries();
  const QMetaObject* kind = SelectedFunctionClass();
  TJovFunction* function = series->FunctionType();
  if (kind) {
    if (!function || function->metaObject() != kind) {
      series->SetFunctionType(nullptr);
      AttachNewFunction(series, kind);
      // Reached only if attaching did not raise, so after a failure Apply stays enabled.
      if (DisableApply) BApply->setEnabled(false);
      return true;
    }
  } else if (function) {
    series->SetFunctionType(nullptr);
    return true;
  }
  return false;
}

// Choosing a type changes the series' function at once, without waiting for Apply; the sources
// wait for BApplyClick. The chooser's OnChange also comes here.
void TJovFuncEditor::CBSourcesChange() {
  TChartSeries* series = EditedSeries();
  if (!series) return;
  BApply->setEnabled(true);
  const QMetaObject* kind = SelectedFunctionClass();
  PageControl1->setTabVisible(PageControl1->indexOf(TabOptions), kind != nullptr);
  // The function decides which series it accepts: a new one refreshes the candidates.
  // A function that cannot calculate from the source raises once it is attached: the page
  // still follows the new type, then the fault is shown.
  bool changed = true;
  std::exception_ptr failed;
  try {
    changed = ApplyFunctionClass(true);
  } catch (...) {
    failed = std::current_exception();
  }
  if (FOptions) {
    FOptions->Free();
    FOptions = nullptr;
  }
  if (kind) {
    QString editorName;
    bool needsSource = true, single = false, hideValues = false;
    // The questions go to a passing instance, because the series may have no function of this
    // class if attaching has just failed.
    if (std::unique_ptr<TJovFunction> probe = FunctionOfClass(kind)) {
      editorName = probe->GetEditorClassName();
      needsSource = !probe->NoSourceRequired();
      single = probe->SingleSource();
      hideValues = probe->HideValueSource();
    }
    PanSingle->setVisible(needsSource && single);
    ShowControls(!hideValues, {LValues, CBValues});
    // The editor is looked up by its registered name. With no name, or a name that is no
    // registered form, the Options tab is hidden.
    const QMetaObject* editorClass = editorName.isEmpty() ? nullptr : GetClass(editorName);
    if (editorClass && editorClass->inherits(&TForm::staticMetaObject)) {
      TForm* form = CreateForm(editorClass, Self());
      FOptions = form;
      ApplyTranslationHook(form);
      EmbedForm(form, TabOptions, series->FunctionType());
    } else {
      PageControl1->setTabVisible(PageControl1->indexOf(TabOptions), false);
    }
    if (!needsSource) {
      // The Options tab is shown and selected before the Source tab goes, so a visible page is
      // current throughout.
      PageControl1->setTabVisible(PageControl1->indexOf(TabOptions), true);
      PageControl1->setCurrentWidget(TabOptions);
      PageControl1->setTabVisible(PageControl1->indexOf(TabSource), false);
    } else {
      PageControl1->setTabVisible(PageControl1->indexOf(TabSource), true);
    }
    // The page jumps to the options only when no source remains to be chosen and there is a form
    // to show.
    if ((!needsSource || series->DataSource()) && FOptions) Timer1->SetEnabled(true);
  } else {
    PageControl1->setTabVisible(PageControl1->indexOf(TabSource), true);
    PanSingle->hide();
  }
  // The single-source panel and the chooser share the Source tab, and exactly one of them is
  // shown.
  if (FSelectList) FSelectList->setVisible(PanSingle->isHidden());
  // With the chooser in use and the function unchanged the lists are left alone; a refill would
  // undo the move that the user has just made.
  if (changed || !PanSingle->isHidden()) FillSources();
  if (failed) std::rethrow_exception(failed);
}

void TJovFuncEditor::CBSingleChange() {
  BApply->setEnabled(true);
  auto* s = qobject_cast<TChartSeries*>(CBSingle->currentData().value<TObject*>());
  const QSignalBlocker block(CBValues);
  CBValues->clear();
  CBValues->setEnabled(s != nullptr);
  BNone->setEnabled(s != nullptr);
  if (!s) return;
  const TChartValueLists* lists = s->ValuesList();
  // Counting starts at 1, so the first value list is not offered: a source with three lists offers
  // lists 1 and 2.
  for (int i = 1; i < lists->Count(); ++i) CBValues->addItem(lists->ValueList(i)->Name());
  CBValues->setCurrentIndex(CBValues->count() ? 0 : -1);
}

void TJovFuncEditor::BNoneClick() {
  CBSingle->setCurrentIndex(-1);
  CBSingleChange();
}

// The options are written first, and a refused value ends the click before the sources are
// touched. Sources follow, then the function class, all in one batch that closes before the data
// is reloaded.
void TJovFuncEditor::BApplyClick() {
  TChartSeries* series = EditedSeries();
  if (!series) return;
  if (auto* options = dynamic_cast<IFunctionOptionsForm*>(FOptions.data()))
    if (!options->FormCloseQuery()) return;
  {
    TSeriesBatch batch(series);
    if (!PanSingle->isHidden()) {
      auto* s = qobject_cast<TChartSeries*>(CBSingle->currentData().value<TObject*>());
      series->SetDataSource(s);
      series->MandatoryValueList()->SetValueSource(s && !CBValues->isHidden() ? CBValues->currentText()
                                                                                    : QString());
    } else if (FSelectList && FSelectList->ToList->count() > 0) {
      QList<TChartSeries*> chosen;
      for (int i = 0; i < FSelectList->ToList->count(); ++i)
        if (TChartSeries* s = ListSeries(FSelectList->ToList->item(i))) chosen << s;
      // Every choice is tested before the sources change, so a refused one changes nothing.
      for (TChartSeries* s : chosen) series->CheckCircularSource(s);
      // The old sources are dropped before the new ones are attached, in the order of the
      // right-hand list.
      series->DetachFromSources();
      series->SetDataSource(nullptr);
      for (TChartSeries* s : chosen) series->AttachDataSource(s);
    } else {
      series->SetDataSource(nullptr);
    }
    // Usually changes nothing, as CBSourcesChange has already attached the function; it tries
    // again when that attempt raised.
    ApplyFunctionClass(false);
  }
  series->ReloadData();
  BApply->setEnabled(false);
}

void TJovFuncEditor::ProcessEvent(TJovEvent* Event) {
  if (FDestroying || Destroying()) return;
  auto* e = dynamic_cast<TJovSeriesEvent*>(Event);
  if (!e) return;
  switch (e->Event) {
    case sekAdded:
    case sekRemoved:
    case sekSwapped:
      // An event about the edited series itself only disables Apply. For another series the lists
      // are refilled, and a removed one is passed on so that it is not offered.
      if (e->Series && e->Series == EditedSeries())
        BApply->setEnabled(false);
      else
        FillSources(e->Event == sekRemoved ? e->Series : nullptr);
      break;
    default:
      break;
  }
}

void InitializeJovFuncEdit() { RegisterClass(&TJovFuncEditor::staticMetaObject); }

void FinalizeJovFuncEdit() { UnRegisterClass(&TJovFuncEditor::staticMetaObject); }
