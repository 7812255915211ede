// The gallery dialog and the gallery hooks.
#include "JovGally.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "JovConst.h"

// Lets the user pick a series type or function in a modal form and turns the choice into a new or
// converted series. Control enters through the two gallery hooks, goes through
// CreateSeriesFromGallery to ShowGalleryDialog, and returns as the classes, sub-style and 3D
// setting read from the panel. Inside the form the type tab decides which page tabs exist and the
// page tab decides what the panel shows, so TabTypesChange ends by calling TabPagesChange.
// FFilling is raised while code changes the tabs, so that half-built tabs do not fill the panel.
TJovGallery::TJovGallery(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovGallery"));
  SetCaption(QStringLiteral("Plotvane Gallery"));
  resize(417, 355);
  TabTypes = new QTabBar(this);
  TabTypes->setObjectName(QStringLiteral("TabTypes"));
  TabPages = new QTabBar(this);
  TabPages->setObjectName(QStringLiteral("TabPages"));
  TabPages->setExpanding(false);
  ChartGalleryPanel1 = new TChartGalleryPanel(Self());
  ChartGalleryPanel1->SetName(QStringLiteral("ChartGalleryPanel1"));
  ChartGalleryPanel1->SetBevelOuter(bvNone);
  BOk = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), this);
  BOk->setDefault(true);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), this);
  CB3D = NewCheckBox(QStringLiteral("CB3D"), QStringLiteral("&3D"), this);
  CB3D->setChecked(true);

  auto* v = new QVBoxLayout(this);
  v->addWidget(TabTypes);
  v->addWidget(TabPages);
  v->addWidget(ChartGalleryPanel1->Widget(), 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CB3D);
  bottom->addStretch(1);
  bottom->addWidget(BOk);
  bottom->addWidget(BCancel);
  v->addLayout(bottom);
  ChartGalleryPanel1->Widget()->setMinimumSize(300, 200);
  SetActiveControl(BOk);

  connect(TabTypes, &QTabBar::currentChanged, this, GuardedSlot(Self(), [this] { TabTypesChange(); }));
  connect(TabPages, &QTabBar::currentChanged, this, GuardedSlot(Self(), [this] { TabPagesChange(); }));
  connect(CB3D, &QCheckBox::toggled, this, GuardedSlot(Self(), [this] { CB3DClick(); }));
  connect(BOk, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrOk); });
  connect(BCancel, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrCancel); });
  ChartGalleryPanel1->OnSelectedChart = [this](TObject* Sender) { ChartGalleryPanel1SelectedChart(Sender); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The answer comes from the tab bar itself, so it is false until FormCreate has added both tabs,
// and again after RemoveFunctionsTab.
bool TJovGallery::FunctionsAllowed() const { return TabTypes->count() > 1; }

// FormCreate must have run first. The count test makes a second call do nothing, and with one tab
// left the current index cannot be 1, so function pages are no longer listed.
void TJovGallery::RemoveFunctionsTab() {
  if (TabTypes->count() > 1) TabTypes->removeTab(1);
}

void TJovGallery::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FFilling = true;
  // QTabBar makes the first tab added to an empty bar current and emits currentChanged, which
  // FFilling mutes here. The order counts: the other methods take index 1 for the functions.
  TabTypes->addTab(MsgSeries);
  TabTypes->addTab(MsgFunctions);
  FFilling = false;
}

void TJovGallery::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FFilling = true;
  // The signal comes only if the index really changes, so it is muted and TabTypesChange is called
  // directly, which fills the form once in either case.
  TabTypes->setCurrentIndex(0);
  FFilling = false;
  TabTypesChange();
  ApplyTranslationHook(this);
}

void TJovGallery::TabTypesChange() {
  if (FFilling) return;
  const bool functions = TabTypes->currentIndex() == 1;
  QStringList pages;
  // The page list is gathered from the registry entries of the wanted kind, each name once, in
  // order of first appearance. An entry whose GallerySeriesCount is zero or less adds no page.
  for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
    TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
    if (t->GallerySeriesCount <= 0) continue;
    if ((t->FunctionKind != nullptr) != functions) continue;
    if (!pages.contains(t->Page())) pages << t->Page();
  }
  // The standard page comes first whatever the registration order.
  const int standard = int(pages.indexOf(MsgGalleryPageStandard));
  // The test covers both -1 (no such page) and 0 (already first). It is a swap, not a shift: A, B,
  // Standard becomes Standard, B, A.
  if (standard > 0) pages.swapItemsAt(0, standard);
  FFilling = true;
  while (TabPages->count() > 0) TabPages->removeTab(0);
  for (const QString& p : pages) TabPages->addTab(p);
  if (TabPages->count() > 0) TabPages->setCurrentIndex(0);
  FFilling = false;
  TabPagesChange();
}

void TJovGallery::TabPagesChange() {
  if (FFilling) return;
  // The same page name can occur under both type tabs, so the mode has to be renewed before the
  // page is created.
  ChartGalleryPanel1->FunctionsMode = TabTypes->currentIndex() == 1;
  ChartGalleryPanel1->SetView3D(CB3D->isChecked());
  // The index is -1 when no entry of this kind has a page.
  if (TabPages->currentIndex() < 0)
    ChartGalleryPanel1->CreateGalleryList({});
  else
    ChartGalleryPanel1->CreateGalleryPage(TabPages->tabText(TabPages->currentIndex()));
}

void TJovGallery::CB3DClick() { ChartGalleryPanel1->SetView3D(CB3D->isChecked()); }

void TJovGallery::ChartGalleryPanel1SelectedChart(TObject* Sender) {
  Q_UNUSED(Sender)
  CloseModalForm(this, mrOk);
}

bool ShowGalleryDialog(TComponent* Owner, TChartSeries* Series, bool AllowFunctions,
                       const QMetaObject*& SeriesClass, bool& View3D, const QMetaObject*& FunctionClass,
                       bool CheckCompatible, int& SubIndex) {
  auto* g = CreateDialogForm<TJovGallery>(Owner);
  // Frees the form on every way out, so the results must be read from its controls before
  // returning.
  TFormFreer freer{g};
  g->CB3D->setChecked(View3D);
  // The panel's options are set before the form is shown, because FormShow already fills the
  // panel.
  g->ChartGalleryPanel1->CurrentSeries = Series;
  if (!AllowFunctions) {
    g->RemoveFunctionsTab();
    g->ChartGalleryPanel1->FunctionsMode = false;
  }
  g->ChartGalleryPanel1->CheckSeries = CheckCompatible;
  if (ShowModalForm(g, g->BCancel) != mrOk) return false;
  // With no focused chart this is false, so even a dialog closed with OK can end without a choice.
  const bool chosen = g->ChartGalleryPanel1->GetSeriesClass(SeriesClass, FunctionClass, SubIndex);
  if (chosen) {
    TGalleryChart* c = g->ChartGalleryPanel1->SelectedChart();
    // A ticked box with a flat chart gives false, and so does a 3D chart with the box cleared.
    View3D = g->CB3D->isChecked() && c && c->View3D();
  }
  return chosen;
}

TChartSeries* CreateSeriesFromGallery(TComponent* Owner, TChartSeries* Series, TCustomAxisPanel* Panel,
                                      bool AllowFunctions, bool CheckCompatible, int& SubIndex) {
  if (!Panel) return nullptr;
  bool view3D = Panel->View3D();
  const QMetaObject* seriesClass = nullptr;
  const QMetaObject* functionClass = nullptr;
  if (!ShowGalleryDialog(Owner, Series, AllowFunctions, seriesClass, view3D, functionClass, CheckCompatible,
                         SubIndex))
    return nullptr;
  // Reached only after a choice, so a cancelled dialog leaves the panel's 3D setting alone.
  Panel->SetView3D(view3D);
  TComponent* owner = Series ? Series->Owner() : Panel->Owner();
  TChartSeries* s = NewChartSeries(owner, Panel, seriesClass, functionClass);
  s->ApplySubGalleryStyle(s, SubIndex);
  return s;
}

void ChangeSeriesTypeFromGallery(TComponent* Owner, TChartSeries*& Series) {
  if (!Series) return;
  int sub = 0;
  // A series without a parent chart gets nullptr back before any dialog opens, and then stays as
  // it is.
  TChartSeries* created = CreateSeriesFromGallery(Owner, Series, Series->ParentChart(), false, true, sub);
  if (!created) return;
  TransferSeries(Series, created);
  Series = created;
  // The transfer copied the old series' settings over the sub-style.
  Series->ApplySubGalleryStyle(Series, sub);
}

TChartSeries* GalleryCreateSeries(TComponent* Owner, TCustomAxisPanel* Panel, TChartSeries* Series) {
  if (!Panel) return nullptr;
  int sub = 0;
  return CreateSeriesFromGallery(Owner, Series, Panel, true, false, sub);
}

// Returns the class of whatever Series refers to afterwards: the new series after a choice, the
// old one after a cancel.
const QMetaObject* GalleryChangeSeriesType(TComponent* Owner, TChartSeries*& Series) {
  ChangeSeriesTypeFromGallery(Owner, Series);
  return Series ? Series->metaObject() : nullptr;
}

void InitializeJovGally() {
  RegisterClass(&TJovGallery::staticMetaObject);
  GalleryCreateSeriesHook = GalleryCreateSeries;
  GalleryChangeTypeHook = GalleryChangeSeriesType;
}

void FinalizeJovGally() {
  // The hooks are cleared before the form class is unregistered, so they no longer lead to a
  // dialog whose class is gone.
  GalleryCreateSeriesHook = nullptr;
  GalleryChangeTypeHook = nullptr;
  UnRegisterClass(&TJovGallery::staticMetaObject);
}
