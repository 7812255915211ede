// The chart editor form: its tabs, the series list with its buttons, the data grid,
// and the pages it creates on first use and embeds into its tabs.
#include "JovEditCha.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "JoExport.h"
#include "JovAbout.h"
#include "JovChartGrid.h"
#include "JovChartListBox.h"
#include "JovConst.h"
#include "JovEdi3D.h"
#include "JovEdiAxis.h"
#include "JovEdiGene.h"
#include "JovEdiLege.h"
#include "JovEdiPage.h"
#include "JovEdiPane.h"
#include "JovEdiSeri.h"
#include "JovEdiTitl.h"
#include "JovEdiWall.h"
#include "JovEditTools.h"
#include "JovPrevi.h"
#include "JovExport.h"
#include "JovNavigator.h"
#include "JovProcs.h"
#include "Series.h"
#include "SysUtils.h"

// Runs the chart editor: two nested tab controls whose pages are made on the first visit and then
// kept. FormCreate sets the defaults, the caller sets the chart, options and tabs, and FormShow
// applies them, so values set after showing miss that step. The handlers of the tab controls call
// a Changing method and then a Change method, which creates or refreshes the page. LBSeries holds
// the current series that the buttons and the series page follow. When the chart is destroyed,
// ChartGone disables the tabs and frees the pages.
std::function<void(TChartEditForm* Form)> ChartEditorShowHook;

namespace {

// SetChart reads the window position under these three names and FormCloseQuery writes it there,
// so a changed name loses the positions already stored.
const QString EditorRegistryCompany = QStringLiteral("Quorin Software");
const QString EditorRegistryProduct = QStringLiteral("Plotvane Qen");
const QString EditorRegistryGroup = QStringLiteral("Editor");

// The form's help context as designed.
constexpr int EditorHelpContext = 726;

QToolButton* NewGridToggle(const QString& Name, const QString& Hint, const QString& Text, QWidget* Parent) {
  auto* b = new QToolButton(Parent);
  b->setObjectName(Name);
  b->setCheckable(true);
  b->setAutoRaise(true);
  b->setText(Text);
  b->setToolTip(Hint);
  return b;
}

// An empty strip of a fixed size that frames the series list.
QWidget* NewFramePanel(QWidget* Parent, int Width, int Height) {
  auto* w = new QWidget(Parent);
  // A size of 0 leaves that direction to the layout: (0, 20) gives a strip 20 high and as wide as
  // its column.
  if (Width > 0) w->setFixedWidth(Width);
  if (Height > 0) w->setFixedHeight(Height);
  return w;
}

}  // namespace

// Scales a size written as text for 96 pixels per inch. "400" at 120 gives 400 * 120 / 96 = 500;
// "405" gives 506, as the division drops the fraction. Text that is not a whole number gives 0.
// The 64-bit product keeps a large size from overflowing before the division.
int ScaledSize(const QString& Text, int PixelsPerInch) {
  bool ok = false;
  const int design = Text.trimmed().toInt(&ok);
  if (!ok) return 0;
  return int(qint64(design) * PixelsPerInch / 96);
}

TChartEditForm::TChartEditForm(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("ChartEditForm"));
  setProperty("HelpContext", EditorHelpContext);
  QPalette face = palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  setPalette(face);
  setAutoFillBackground(true);

  MainPage = NewPageControl(QStringLiteral("MainPage"), this);
  MainPage->tabBar()->setMouseTracking(true);  // hot-track
  TabChart = AddTabSheet(MainPage, QStringLiteral("TabChart"), QStringLiteral("Chart"));
  TabSeries = AddTabSheet(MainPage, QStringLiteral("TabSeries"), QStringLiteral("Series"));
  TabData = AddTabSheet(MainPage, QStringLiteral("TabData"), QStringLiteral("Data"));
  TabTools = AddTabSheet(MainPage, QStringLiteral("TabTools"), QStringLiteral("Tools"));
  TabExport = AddTabSheet(MainPage, QStringLiteral("TabExport"), QStringLiteral("Export"));
  TabPrint = AddTabSheet(MainPage, QStringLiteral("TabPrint"), QStringLiteral("Print"));
  // These sheets need a layout now, because the code that embeds a page later adds it to the
  // sheet's layout without a test. The Chart and Data sheets build their own.
  for (QWidget* sheet : {TabSeries, TabTools, TabExport, TabPrint}) {
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
  }

  SubPage = NewPageControl(QStringLiteral("SubPage"), TabChart);
  auto* chartLayout = new QVBoxLayout(TabChart);
  chartLayout->setContentsMargins(2, 2, 2, 2);
  chartLayout->addWidget(SubPage);
  // The order of these sheets must match TChartEditorTab: SubPageChange, CreateSubPage,
  // ApplyHiddenTabs and ApplyDefaultTab use the tab index as the enum value. A sheet put in
  // between would open the wrong page.
  TabSeriesList = AddTabSheet(SubPage, QStringLiteral("TabSeriesList"), QStringLiteral("Series"));
  TabGeneral = AddTabSheet(SubPage, QStringLiteral("TabGeneral"), QStringLiteral("General"));
  TabAxis = AddTabSheet(SubPage, QStringLiteral("TabAxis"), QStringLiteral("Axis"));
  TabTitle = AddTabSheet(SubPage, QStringLiteral("TabTitle"), QStringLiteral("Titles"));
  TabLegend = AddTabSheet(SubPage, QStringLiteral("TabLegend"), QStringLiteral("Legend"));
  TabPanel = AddTabSheet(SubPage, QStringLiteral("TabPanel"), QStringLiteral("Panel"));
  TabPaging = AddTabSheet(SubPage, QStringLiteral("TabPaging"), QStringLiteral("Paging"));
  TabWalls = AddTabSheet(SubPage, QStringLiteral("TabWalls"), QStringLiteral("Walls"));
  Tab3D = AddTabSheet(SubPage, QStringLiteral("Tab3D"), QStringLiteral("3D"));
  // The series list is left out, since it gets its own layout below and a widget takes just one.
  for (QWidget* sheet : {TabGeneral, TabAxis, TabTitle, TabLegend, TabPanel, TabPaging, TabWalls, Tab3D}) {
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
  }

  // Series list: the list framed by empty strips, the buttons in a column at the right.
  LBSeries = new TChartListBox(TabSeriesList);
  LBSeries->setObjectName(QStringLiteral("LBSeries"));
  TBitmap up, down;
  LoadArrowGlyphs(&up, &down);
  BMoveUP = NewArrowButton(QStringLiteral("BMoveUP"), up.ToImage(), TabSeriesList);
  BMoveDown = NewArrowButton(QStringLiteral("BMoveDown"), down.ToImage(), TabSeriesList);
  BAddSeries = NewButton(QStringLiteral("BAddSeries"), QStringLiteral("&Add..."), TabSeriesList);
  BDeleteSeries = NewButton(QStringLiteral("BDeleteSeries"), QStringLiteral("&Delete"), TabSeriesList);
  BRenameSeries = NewButton(QStringLiteral("BRenameSeries"), QStringLiteral("&Title..."), TabSeriesList);
  BCloneSeries = NewButton(QStringLiteral("BCloneSeries"), QStringLiteral("C&lone"), TabSeriesList);
  BChangeTypeSeries = NewButton(QStringLiteral("BChangeTypeSeries"), QStringLiteral("&Change..."), TabSeriesList);
  auto* listColumn = new QVBoxLayout;
  listColumn->setContentsMargins(0, 0, 0, 0);
  listColumn->setSpacing(0);
  listColumn->addWidget(NewFramePanel(TabSeriesList, 0, 20));
  listColumn->addWidget(LBSeries, 1);
  listColumn->addWidget(NewFramePanel(TabSeriesList, 0, 12));
  auto* right = new QWidget(TabSeriesList);
  right->setObjectName(QStringLiteral("PanRight"));
  right->setFixedWidth(100);
  auto* buttons = new QVBoxLayout(right);
  buttons->setContentsMargins(8, 20, 8, 12);
  auto* moves = new QHBoxLayout;
  moves->addWidget(BMoveUP);
  moves->addWidget(BMoveDown);
  moves->addStretch(1);
  BMoveUP->setParent(right);
  BMoveDown->setParent(right);
  buttons->addLayout(moves);
  for (QPushButton* b : {BAddSeries, BDeleteSeries, BRenameSeries, BCloneSeries, BChangeTypeSeries}) {
    b->setParent(right);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  auto* seriesList = new QHBoxLayout(TabSeriesList);
  seriesList->setContentsMargins(0, 0, 0, 0);
  seriesList->setSpacing(0);
  seriesList->addWidget(NewFramePanel(TabSeriesList, 11, 0));
  seriesList->addLayout(listColumn, 1);
  seriesList->addWidget(right);

  // Data: the grid, and below it its navigator and the four toggles.
  ChartGrid1 = new TChartGrid(TabData);
  ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
  ChartGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupData = new QMenu(ChartGrid1);
  PopupData->setObjectName(QStringLiteral("PopupData"));
  Deleterow1 = PopupData->addAction(QStringLiteral("&Delete row"));
  Deleterow1->setObjectName(QStringLiteral("Deleterow1"));
  ChartGridNavigator1 = new TChartGridNavigator(TabData);
  ChartGridNavigator1->setObjectName(QStringLiteral("ChartGridNavigator1"));
  ChartGridNavigator1->SetGrid(ChartGrid1);
  // The navigator sizes its buttons itself: the row keeps room for all of them.
  int navButtons = 0;
  QSize navButton(TCustomJovNavigator::MinButtonWidth, TCustomJovNavigator::MinButtonHeight);
  // The form isn't on screen yet, so isVisible would be false here; isVisibleTo tells which
  // buttons will show once the navigator does.
  for (TJovNavButton* b : ChartGridNavigator1->Buttons)
    if (b->isVisibleTo(ChartGridNavigator1)) {
      ++navButtons;
      navButton = navButton.expandedTo(b->minimumSizeHint());
    }
  // The widest and the highest hint count for the whole row: ten buttons with a largest width of
  // 25 take 250.
  ChartGridNavigator1->setFixedSize(navButtons * navButton.width(), navButton.height());
  SBGridText = NewGridToggle(QStringLiteral("SBGridText"), QStringLiteral("Show labels"), QStringLiteral("T"), TabData);
  SBGridCol = NewGridToggle(QStringLiteral("SBGridCol"), QStringLiteral("Show colors"), QStringLiteral("C"), TabData);
  SBGrid3D = NewGridToggle(QStringLiteral("SBGrid3D"), QStringLiteral("XYZ series"), QStringLiteral("3D"), TabData);
  SBGridX = NewGridToggle(QStringLiteral("SBGridX"), QStringLiteral("Show X values"), QStringLiteral("X"), TabData);
  auto* dataBottom = new QHBoxLayout;
  dataBottom->addWidget(ChartGridNavigator1);
  for (QToolButton* b : {SBGridText, SBGridCol, SBGrid3D, SBGridX}) dataBottom->addWidget(b);
  dataBottom->addStretch(1);
  auto* data = new QVBoxLayout(TabData);
  data->setContentsMargins(2, 2, 2, 2);
  data->addWidget(ChartGrid1, 1);
  data->addLayout(dataBottom);

  // Bottom: Help at the left, Close at the right.
  PanBottom = new QWidget(this);
  PanBottom->setObjectName(QStringLiteral("PanBottom"));
  PanBottom->setFixedHeight(34);
  ButtonHelp = NewButton(QStringLiteral("ButtonHelp"), QStringLiteral("&Help..."), PanBottom);
  BClose = NewButton(QStringLiteral("BClose"), QStringLiteral("Close"), PanBottom);
  BClose->setDefault(true);
  auto* bottom = new QHBoxLayout(PanBottom);
  bottom->setContentsMargins(8, 4, 8, 4);
  bottom->addWidget(ButtonHelp);
  bottom->addStretch(1);
  bottom->addWidget(BClose);

  auto* form = new QVBoxLayout(this);
  form->setContentsMargins(0, 0, 0, 0);
  form->setSpacing(0);
  form->addWidget(MainPage, 1);
  form->addWidget(PanBottom);

  // Tab changes ask first whether the page may be left; a refusal brings the old tab back.
  connect(MainPage, &QTabWidget::currentChanged, this, GuardedSlot(this, [this] {
            // Nothing to leave when the tab is the one already recorded.
            if (MainPage->currentIndex() == FMainIndex) return;
            bool allow = true;
            {
              // Qt reports the change after it has happened. With signals blocked the old tab is
              // made current again, so MainPageChanging sees the page being left, and the new tab
              // returns just when the change is allowed.
              const QSignalBlocker b(MainPage);
              const int now = MainPage->currentIndex();
              MainPage->setCurrentIndex(FMainIndex);
              MainPageChanging(allow);
              if (allow) MainPage->setCurrentIndex(now);
            }
            if (!allow) return;
            // Recorded before the page is built, so a further tab change made from there compares
            // with the right index.
            FMainIndex = MainPage->currentIndex();
            MainPageChange();
          }));
  connect(SubPage, &QTabWidget::currentChanged, this, GuardedSlot(this, [this] {
            if (SubPage->currentIndex() == FSubIndex) return;
            bool allow = true;
            // SubPageChanging allows each change, so no step back is needed. It uses FSubIndex,
            // which still names the tab being left, and for that reason runs before the index is
            // updated.
            SubPageChanging(allow);
            FSubIndex = SubPage->currentIndex();
            SubPageChange();
          }));

  LBSeries->OnDblClickSeries = [this](TObject* S, int Index) { LBSeriesEditSeries(S, Index); };
  LBSeries->OnOtherItemsChange = [this](TObject* S) { LBSeriesOtherItemsChange(S); };
  LBSeries->OnRefresh = [this](TObject* S) { LBSeriesRefreshButtons(S); };
  // Both signals are needed: the buttons depend on the current row and on how many rows are
  // selected, and either can change without the other.
  connect(LBSeries, &QListWidget::currentRowChanged, this, GuardedSlot(this, [this] { LBSeriesRefreshButtons(nullptr); }));
  connect(LBSeries, &QListWidget::itemSelectionChanged, this,
          GuardedSlot(this, [this] { LBSeriesRefreshButtons(nullptr); }));
  connect(BMoveUP, &QToolButton::clicked, this, GuardedSlot(this, [this] { BMoveUPClick(); }));
  connect(BMoveDown, &QToolButton::clicked, this, GuardedSlot(this, [this] { BMoveDownClick(); }));
  connect(BAddSeries, &QPushButton::clicked, this, GuardedSlot(this, [this] { BAddSeriesClick(); }));
  connect(BDeleteSeries, &QPushButton::clicked, this, GuardedSlot(this, [this] { BDeleteSeriesClick(); }));
  connect(BRenameSeries, &QPushButton::clicked, this, GuardedSlot(this, [this] { BRenameSeriesClick(); }));
  connect(BCloneSeries, &QPushButton::clicked, this, GuardedSlot(this, [this] { BCloneSeriesClick(); }));
  connect(BChangeTypeSeries, &QPushButton::clicked, this, GuardedSlot(this, [this] { BChangeTypeSeriesClick(); }));
  connect(BClose, &QPushButton::clicked, this, GuardedSlot(this, [this] { BCloseClick(); }));
  connect(ButtonHelp, &QPushButton::clicked, this, GuardedSlot(this, [this] { ButtonHelpClick(); }));
  connect(SBGridText, &QToolButton::clicked, this, GuardedSlot(this, [this] { SBGridTextClick(); }));
  connect(SBGridCol, &QToolButton::clicked, this, GuardedSlot(this, [this] { SBGridColClick(); }));
  connect(SBGrid3D, &QToolButton::clicked, this, GuardedSlot(this, [this] { SBGrid3DClick(); }));
  connect(SBGridX, &QToolButton::clicked, this, GuardedSlot(this, [this] { SBGridXClick(); }));
  connect(Deleterow1, &QAction::triggered, this, GuardedSlot(this, [this] { Deleterow1Click(); }));
  // For a scrolling widget the point is given in the coordinates of its viewport, so the viewport
  // maps it to the screen.
  connect(ChartGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { PopupData->popup(ChartGrid1->viewport()->mapToGlobal(P)); });
  ChartGrid1->OnSetEditText = [this](TObject* S, int C, int R, const QString& V) { ChartGrid1SetEditText(S, C, R, V); };
  // Mouse presses on the cells arrive at the viewport and not at the grid, so the filter sits
  // there.
  ChartGrid1->viewport()->installEventFilter(this);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The connection is cut before the members go. Otherwise a chart destroyed during the rest of the
// destruction could still call ChartGone on a half-destroyed form.
TChartEditForm::~TChartEditForm() { disconnect(FChartGone); }

void TChartEditForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  const int ppi = Screen()->PixelsPerInch();
  FDesignSize = QSize(ScaledSize(MsgEditorDialogWidth, ppi), ScaledSize(MsgEditorDialogHeight, ppi));
  resize(FDesignSize);
  RememberPosition = false;
  // Disables both tab controls until a chart is set.
  SetChart(nullptr);
  SetCaption(QString());
  TheActivePageIndex = -1;
  EditorOptions = AllEditorOptions;
  {
    // The tab handlers must not run while the start tabs are chosen, so the two recorded indexes
    // are set by hand afterwards.
    const QSignalBlocker a(MainPage), b(SubPage);
    MainPage->setCurrentWidget(TabChart);
    SubPage->setCurrentWidget(TabSeriesList);
  }
  FMainIndex = MainPage->currentIndex();
  FSubIndex = SubPage->currentIndex();
  TheHiddenTabs = 0;
}

// The modal host sizes itself to the hint: the design size, which its pages keep.
QSize TChartEditForm::sizeHint() const { return FDesignSize.expandedTo(minimumSizeHint()); }

void TChartEditForm::SetChart(TCustomChart* Value) {
  // Without this the end of a chart edited earlier would empty the form while it shows another
  // one.
  disconnect(FChartGone);
  FChart = Value;
  if (Value) FChartGone = connect(Value, &QObject::destroyed, this, [this] { ChartGone(); });
  LBSeries->SetChart(Value);
  // With no chart the tabs are disabled, and the code below, which asks the chart, is not reached.
  MainPage->setEnabled(Value != nullptr);
  SubPage->setEnabled(Value != nullptr);
  if (!Value) return;
  if (!RememberPosition) {
    // A chart being designed switches the option on by itself, so FormCloseQuery will store the
    // position.
    RememberPosition = Value->ComponentState().testFlag(csDesigning);
  } else {
    QSettings settings(EditorRegistryCompany, EditorRegistryProduct);
    settings.beginGroup(EditorRegistryGroup);
    // Nothing is moved unless a position was stored before. Left stands for the pair, as the two
    // are written together.
    if (settings.contains(QStringLiteral("Left"))) {
      // Negative coordinates become 0, so a stored Left of -8 places the window at the screen
      // edge.
      const int left = std::max(0, settings.value(QStringLiteral("Left")).toInt());
      const int top = std::max(0, settings.value(QStringLiteral("Top")).toInt());
      // Kept as a property until FormShow, when the window that holds the form is known and can be
      // moved.
      setProperty("StoredPosition", QPoint(left, top));
    }
  }
}

// Called from the destroyed signal, when just the QObject part of the chart is left, so nothing
// here may ask the chart anything.
void TChartEditForm::ChartGone() {
  // The pages edit parts of the chart: they go with it, and none is made again.
  FChart = nullptr;
  LBSeries->SetChart(nullptr);
  ChartGrid1->SetChart(nullptr);
  MainPage->setEnabled(false);
  SubPage->setEnabled(false);
  FreePages();
}

void TChartEditForm::FreePages() {
  // The pointers are copied and the fields cleared first. Code that runs while a page is being
  // freed then finds no page, instead of one that is half gone.
  std::vector<TForm*> pages(std::begin(FSubPages), std::end(FSubPages));
  pages.insert(pages.end(), {FSeriesPage, FToolsPage, FExportPage, FPreviewPage});
  std::fill(std::begin(FSubPages), std::end(FSubPages), nullptr);
  FSeriesPage = FToolsPage = FPreviewPage = nullptr;
  FExportPage = nullptr;
  // A page whose destruction has already begun is left out, or it would be freed twice.
  for (TForm* page : pages)
    if (page && !page->Destroying()) page->Free();
}

void TChartEditForm::ApplyOptions() {
  if (EditorOptions.testFlag(ceHelp)) {
    const bool designing = FChart && FChart->ComponentState().testFlag(csDesigning);
    // The design state of the chart chooses between the two help files, so the chart must be set
    // before this runs.
    HelpFile = FindHelpFile(designing ? QStringLiteral("Plotvane6.hlp") : QStringLiteral("JovUser6.hlp"));
    FHelpIcon = !HelpFile.isEmpty();
  } else {
    HelpFile.clear();
    FHelpIcon = false;
  }
  setWindowFlag(Qt::WindowContextHelpButtonHint, FHelpIcon);
  // The button depends on the option alone. With the option set but no help file found it is
  // shown, and ButtonHelpClick does nothing.
  ButtonHelp->setVisible(EditorOptions.testFlag(ceHelp));
}

TForm* TChartEditForm::SubPageForm(int Index) const {
  // Null for an index out of range and also for a page that hasn't been visited yet.
  return Index >= 0 && Index < int(std::size(FSubPages)) ? FSubPages[Index] : nullptr;
}

void TChartEditForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (RememberPosition) {
    const QVariant stored = property("StoredPosition");
    // Moves the top window, which is the host dialog when the form is embedded in one.
    if (stored.isValid()) window()->move(stored.toPoint());
  }
  // An existing but empty list of tool types hides the Tools tab; without a list the tab stays.
  if (RegisteredToolTypes && RegisteredToolTypes->Count() == 0) MainPage->setTabVisible(MainPage->indexOf(TabTools), false);
  LBSeries->SetChart(FChart.data());
  if (Caption().isEmpty() && FChart) SetCaption(Format(MsgEditing, {FChart->Name()}));
  // When the form sits inside another window, that window's title bar has to carry the caption.
  if (QWidget* w = window(); w != this && Caption() != w->windowTitle()) w->setWindowTitle(Caption());
  // Hidden tabs come before the default tab, because ApplyDefaultTab looks for a tab that is still
  // visible.
  ApplyHiddenTabs();
  ApplyDefaultTab();
  // The hook runs once the tabs are settled but before the first selection, so what it sets on the
  // form can still affect the choice below.
  if (ChartEditorShowHook) ChartEditorShowHook(this);

  // The first selection.
  if (TChartSeries* s = TheEditSeries()) {
    // A series given by the caller wins: it alone is selected and its page is opened. Next comes a
    // given tool, if its tab is visible, and then the first row of the list.
    LBSeries->clearSelection();
    LBSeries->SelectSeries(s);
    LBSeriesEditSeries(nullptr, LBSeries->currentRow());
  } else if (TheTool() && MainPage->isTabVisible(MainPage->indexOf(TabTools))) {
    MainPage->setCurrentWidget(TabTools);
  } else if (LBSeries->count() > 0) {
    if (LBSeries->isVisible()) LBSeries->setFocus();
    // Selecting the row need not send a signal when it is already current, so the buttons are
    // refreshed explicitly on the next line.
    LBSeries->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    LBSeriesRefreshButtons(nullptr);
  } else {
    LBSeriesRefreshButtons(nullptr);
  }
  // Last, because the series page shows the series that was selected above.
  if (TheActivePageIndex == cetSeriesGeneral || TheActivePageIndex == cetSeriesMarks)
    ShowSeriesPageTab(TheActivePageIndex == cetSeriesGeneral ? QStringLiteral("General") : QStringLiteral("Marks"));
}

void TChartEditForm::ApplyHiddenTabs() {
  // The position in this array is the TChartEditorTab value, so index 2 stands for the Axis sheet
  // and is tested with bit 2 of the enum.
  QWidget* const sub[] = {TabSeriesList, TabGeneral, TabAxis, TabTitle, TabLegend, TabPanel, TabPaging, TabWalls, Tab3D};
  for (int i = 0; i < int(std::size(sub)); ++i)
    if (TheHiddenTabs & EditorTabBit(TChartEditorTab(i))) SubPage->setTabVisible(SubPage->indexOf(sub[i]), false);
  const std::pair<TChartEditorTab, QWidget*> main[] = {
      {cetSeriesData, TabData}, {cetExport, TabExport}, {cetTools, TabTools}, {cetPrintPreview, TabPrint}};
  for (const auto& [tab, sheet] : main)
    if (TheHiddenTabs & EditorTabBit(tab)) MainPage->setTabVisible(MainPage->indexOf(sheet), false);
  // The flag keeps the rebuilding from running again on a second show, which would shrink the
  // design size once more.
  if ((TheHiddenTabs & EditorTabBit(cetAllSeries)) && !FAllSeriesOnly) {
    // Only the Chart sub-pages, straight on the form.
    FAllSeriesOnly = true;
    auto* form = static_cast<QVBoxLayout*>(layout());
    MainPage->hide();
    // The new parent hides the tab control, so it is shown again after it has its place in the
    // layout.
    SubPage->setParent(this);
    form->insertWidget(0, SubPage, 1);
    SubPage->show();
    FDesignSize -= QSize(10, 26);
    resize(FDesignSize);
  }
}

void TChartEditForm::ApplyDefaultTab() {
  switch (TheActivePageIndex) {
    case cetSeriesData:
    case cetExport:
    case cetTools:
    case cetPrintPreview: {
      QWidget* sheet = TheActivePageIndex == cetSeriesData ? TabData
                       : TheActivePageIndex == cetExport   ? TabExport
                       : TheActivePageIndex == cetTools    ? TabTools
                                                           : TabPrint;
      // MainPage is hidden in this mode, so its sheets can't be reached.
      if (FAllSeriesOnly) return;
      MainPage->setCurrentWidget(sheet);  // runs MainPageChange
      return;
    }
    default:
      break;
  }
  // The -1 set by FormCreate ends here and leaves the tabs as they are.
  if (TheActivePageIndex < cetMain || TheActivePageIndex > cet3D) return;
  int index = -1;
  // Searches forward from the wanted tab and then back. If tab 3 and those after it are hidden and
  // tab 2 is visible, the result is 2; with none visible nothing is selected.
  for (int i = TheActivePageIndex; i < SubPage->count() && index < 0; ++i)
    if (SubPage->isTabVisible(i)) index = i;
  for (int i = TheActivePageIndex - 1; i >= 0 && index < 0; --i)
    if (SubPage->isTabVisible(i)) index = i;
  if (index < 0) return;
  TheActivePageIndex = index;
  if (!FAllSeriesOnly) MainPage->setCurrentWidget(TabChart);
  // A tab that is already current sends no signal, and its page would not be made without the
  // direct call.
  if (SubPage->currentIndex() == index)
    SubPageChange();
  else
    SubPage->setCurrentIndex(index);  // runs SubPageChange
}

void TChartEditForm::Highlight(QTabWidget* Pages, int Index, bool On) {
  // A tab control without a current tab, or a sheet that isn't found, gives -1.
  if (Index < 0) return;
  // An invalid colour makes the tab bar go back to its normal text colour.
  Pages->tabBar()->setTabTextColor(Index, On ? palette().color(QPalette::Highlight) : QColor());
}

// The page fills its sheet through a scroll box without a frame: a page that needs more
// room than the editor's size scrolls, and the editor keeps its size.
void TChartEditForm::EmbedPage(TForm* Page, QWidget* Sheet) {
  Page->SetBorderStyle(bsNone);
  auto* scroll = new QScrollArea(Sheet);
  scroll->setObjectName(Sheet->objectName() + QStringLiteral("Scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setBackgroundRole(QPalette::Button);
  Page->SetAlign(alNone);  // the scroll box sizes it
  // The scroll box takes over the page as its child.
  scroll->setWidget(Page);
  // Relies on the layout that the constructor gave the sheet.
  Sheet->layout()->addWidget(scroll);
  scroll->show();
  Page->show();
  ApplyTranslationHook(Page);
}

void TChartEditForm::SubPageChange() {
  const int index = SubPage->currentIndex();
  if (HighLightTabs) Highlight(SubPage, index, true);
  // Creates a missing page on the first visit. Index 0 is the series list, which the constructor
  // built directly on its sheet.
  if (FChart && index > 0 && index < int(std::size(FSubPages)) && !FSubPages[index]) CreateSubPage(index);
  // Done on each visit to the 3D tab, since the first active series may have changed since the
  // last one.
  if (auto* page = qobject_cast<TFormJov3D*>(FSubPages[cet3D]); page && SubPage->currentWidget() == Tab3D && FChart) {
    // The GDI canvas cannot turn a pie freely.
    TChartSeries* first = TCustomChart::FirstActiveSeries(FChart.data());
    // Rotation is refused in one case: the canvas is not true 3D and the first active series is a
    // pie. A chart without an active series allows it.
    page->AllowRotation = FChart->Canvas()->IsTrue3D() || !first || !qobject_cast<TPieSeries*>(first);
    page->RefreshRotationControls();
  }
}

void TChartEditForm::CreateSubPage(int Index) {
  TCustomChart* chart = FChart.data();
  TForm* page = nullptr;
  switch (Index) {
    case cetGeneral:
      page = TFormJovGeneral::CreateForChart(Self(), chart);
      break;
    case cetAxis:
      // An axis chosen earlier by the caller is kept; otherwise the default is stored in the
      // field, so RefreshAxisPage later works with the same one. The title and the wall are
      // handled in the same way.
      if (!FTheAxis) FTheAxis = chart->LeftAxis();
      page = TFormJovAxis::CreateForAxis(Self(), FTheAxis.data());
      break;
    case cetTitles:
      if (!FTheTitle) FTheTitle = chart->Title();
      page = TFormJovTitle::CreateForTitle(Self(), FTheTitle.data(), chart);
      break;
    case cetLegend:
      page = TFormJovLegend::CreateLegend(Self(), chart->Legend());
      break;
    case cetPanel:
      page = TFormJovPanel::CreateForPanel(Self(), chart);
      break;
    case cetPaging:
      page = TFormJovPage::CreateForChart(Self(), chart);
      break;
    case cetWalls:
      if (!FTheWall) FTheWall = chart->LeftWall();
      page = TFormJovWall::CreateForWall(Self(), FTheWall.data());
      break;
    default:
      page = TFormJov3D::CreateForChart(Self(), chart);
      break;
  }
  // The index serves as the slot in FSubPages and as the position of the sheet.
  FSubPages[Index] = page;
  EmbedPage(page, SubPage->widget(Index));
}

void TChartEditForm::RefreshAxisPage() {
  // Does nothing until the page exists, as CreateSubPage will take FTheAxis then. An existing page
  // is already visible and gets no new show event, so FormShow is called directly to refill it.
  if (auto* page = qobject_cast<TFormJovAxis*>(FSubPages[cetAxis]); page && FTheAxis) {
    page->SetAxis(FTheAxis.data());
    page->FormShow(nullptr);
  }
}

void TChartEditForm::RefreshTitlePage() {
  if (auto* page = qobject_cast<TFormJovTitle*>(FSubPages[cetTitles]); page && FTheTitle) {
    page->SetTitle(FTheTitle.data());
    page->FormShow(nullptr);
  }
}

void TChartEditForm::MainPageChanging(bool& AllowChange) {
  // Once the series page exists it is asked on each change of the main tab, whichever tab is being
  // left, and can refuse it.
  AllowChange = !FSeriesPage || static_cast<TFormJovSeries*>(FSeriesPage)->CloseQuery();
  // The current tab is still the old one here, because the handler in the constructor stepped back
  // to it.
  if (AllowChange && HighLightTabs) Highlight(MainPage, MainPage->currentIndex(), false);
}

void TChartEditForm::SubPageChanging(bool& AllowChange) {
  AllowChange = true;
  if (HighLightTabs) Highlight(SubPage, FSubIndex, false);
}

void TChartEditForm::MainPageChange() {
  QWidget* tab = MainPage->currentWidget();
  if (HighLightTabs) Highlight(MainPage, MainPage->currentIndex(), true);
  // Without a chart the tab is still highlighted, but no page is made.
  if (!FChart) return;
  if (tab == TabSeries) {
    CreateSeriesPage();
    // Runs on each visit, because the current row may have moved while another tab was open.
    PointSeriesPage(LBSeries->CurrentSeries());
  } else if (tab == TabData) {
    ShowDataTab();
  } else if (tab == TabTools) {
    ShowToolsTab();
  } else if (tab == TabExport) {
    ShowExportTab();
  } else if (tab == TabPrint) {
    ShowPrintTab();
  }
}

void TChartEditForm::CreateSeriesPage() {
  if (FSeriesPage) return;
  auto* page = CreateForm<TFormJovSeries>(Self());
  page->SetSeriesListBox(LBSeries);
  LBSeries->RefillSeries(LBSeries->CurrentSeries());
  // The tab switches are set before EmbedPage shows the page.
  page->AllowDataSource = EditorOptions.testFlag(ceDataSource);
  page->ShowTabGeneral = !(TheHiddenTabs & EditorTabBit(cetSeriesGeneral));
  page->ShowTabMarks = !(TheHiddenTabs & EditorTabBit(cetSeriesMarks));
  page->ShowPersistentCheck = false;
  FSeriesPage = page;
  EmbedPage(page, TabSeries);
}

// The series page shows the series (the list box then selects it), or hides its tabs.
void TChartEditForm::PointSeriesPage(TChartSeries* Series) {
  // Does nothing before the first visit to the Series tab; MainPageChange passes the series on
  // then.
  if (auto* page = static_cast<TFormJovSeries*>(FSeriesPage)) page->SetTheSeries(Series);
}

void TChartEditForm::ShowSeriesPageTab(const QString& TabCaption) {
  if (FAllSeriesOnly || !FChart) return;
  // Either way MainPageChange runs, which creates the series page if needed and gives it the
  // current series.
  if (MainPage->currentWidget() != TabSeries)
    MainPage->setCurrentWidget(TabSeries);  // runs MainPageChange
  else
    MainPageChange();
  auto* page = static_cast<TFormJovSeries*>(FSeriesPage);
  // An empty caption means the page is wanted on whatever tab it has. With a caption, CloseQuery
  // must agree before the inner tab changes.
  if (!page || TabCaption.isEmpty() || !page->CloseQuery()) return;
  // The tab is found by its caption among the visible ones. Without a match the page keeps its
  // current tab.
  for (int i = 0; i < page->PageSeries->count(); ++i)
    if (page->PageSeries->tabText(i) == TabCaption && page->PageSeries->isTabVisible(i)) {
      if (page->PageSeries->currentIndex() == i)
        page->PageSeriesChange();
      else
        page->PageSeries->setCurrentIndex(i);  // runs PageSeriesChange
      return;
    }
}

void TChartEditForm::ShowDataTab() {
  ChartGrid1->SetChart(FChart.data());
  TChartSeries* first = FChart->SeriesCount() > 0 ? (*FChart->SeriesList())[0] : nullptr;
  // The first series decides for the whole grid, and an empty chart shows no colours. This is set
  // before Rebuild so that the columns are built with it.
  ChartGrid1->SetShowColors(first && SeriesHasPointColors(first));
  ChartGrid1->Rebuild();
  // The toggles are read back from the rebuilt grid, so they show its real state. Their clicked
  // handlers don't run, as setChecked doesn't send clicked.
  SBGridText->setChecked(ChartGrid1->ShowLabels());
  SBGridCol->setChecked(ChartGrid1->ShowColors());
  SBGrid3D->setChecked(ChartGrid1->Grid3DMode());
  // The 3D mode needs Z values, which are taken from the first series.
  SBGrid3D->setEnabled(SeriesZValues(first) != nullptr);
  SBGridX->setChecked(first && SeriesHasCustomXValues(first));
  ChartGrid1->setFocus();
}

// Alt and a right click on the grid switch its table mode for a series with Z values.
bool TChartEditForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == ChartGrid1->viewport() && Event->type() == QEvent::MouseButtonPress) {
    auto* e = static_cast<QMouseEvent*>(Event);
    TChartSeries* first = FChart && FChart->SeriesCount() > 0 ? (*FChart->SeriesList())[0] : nullptr;
    if (e->button() == Qt::RightButton && (e->modifiers() & Qt::AltModifier) && SeriesZValues(first)) {
      ChartGrid1->SetGrid3DMode(!ChartGrid1->Grid3DMode());
      SBGrid3D->setChecked(ChartGrid1->Grid3DMode());
      // Returning true keeps this press from the grid. Other events take the normal way below.
      return true;
    }
  }
  return TForm::eventFilter(Watched, Event);
}

void TChartEditForm::ShowToolsTab() {
  if (auto* page = static_cast<TFormJovTools*>(FToolsPage)) {
    // The page stays alive between visits, so tools added or removed elsewhere appear after this
    // call.
    page->RefreshToolsList();
  } else {
    page = CreateForm<TFormJovTools>(Self());
    FToolsPage = page;
    page->SetAlign(alClient);
    EmbedForm(page, TabTools, FChart.data());
    TabTools->layout()->addWidget(page);
    if (!page->Chart()) page->FormShow(nullptr);  // the list for the chart in its Tag
  }
  auto* page = static_cast<TFormJovTools*>(FToolsPage);
  // A tool requested by the caller is looked up by trying the rows: each one is made current with
  // signals blocked and the page is asked which tool that is. For a tool in row 2, rows 0, 1 and 2
  // are tried and the loop stops.
  if (TJovCustomTool* tool = FTheTool.data()) {
    const int old = page->LBTools->currentRow();
    int found = -1;
    for (int i = 0; i < page->LBTools->count() && found < 0; ++i) {
      const QSignalBlocker block(page->LBTools);
      page->LBTools->setCurrentRow(i);
      if (page->SelectedTool() == tool) found = i;
    }
    if (found >= 0) {
      // The blocked signals told the page nothing, so the click handler is called for the row that
      // was found.
      page->LBToolsClick();
    } else {
      const QSignalBlocker block(page->LBTools);
      // The search has moved the current row, so a failed one puts the old row back.
      page->LBTools->setCurrentRow(old);
    }
  }
  // The request counts once; later visits keep the row the user chose.
  FTheTool = nullptr;
}

void TChartEditForm::ShowExportTab() {
  if (!FExportPage) {
    FExportPage = CreateForm<TJovExportForm>(Self());
    FExportPage->SetAlign(alClient);
    EmbedForm(FExportPage, TabExport, FChart.data());
    TabExport->layout()->addWidget(FExportPage);
    // The editor has a Close button of its own for the whole form.
    FExportPage->BClose->hide();
    ApplyTranslationHook(FExportPage);
  }
  // Reset on each visit, including those that find the page already made.
  FExportPage->CBFileSize->setChecked(false);
  FExportPage->EnableButtons();
}

void TChartEditForm::ShowPrintTab() {
  if (auto* preview = static_cast<TChartPreview*>(FPreviewPage)) {
    // Changes made to the chart on other tabs show up after the preview is drawn again.
    preview->GetPreviewPanel()->Invalidate();
    return;
  }
  Screen()->SetCursor(crHourGlass);
  // The guard brings the normal cursor back even if creating the preview throws.
  auto restore = qScopeGuard([] { Screen()->SetCursor(crDefault); });
  auto* preview = CreateForm<TChartPreview>(Self());
  FPreviewPage = preview;
  preview->GBMargins->hide();
  preview->PanelMargins->hide();
  preview->BClose->hide();
  preview->SetAlign(alClient);
  EmbedForm(preview, TabPrint, FChart.data());
  TabPrint->layout()->addWidget(preview);
  ApplyTranslationHook(preview);
}

void TChartEditForm::LBSeriesRefreshButtons(TObject* Sender) {
  Q_UNUSED(Sender)
  // The list's rows are the chart's series (it may run while the chart is being freed,
  // when the chart is asked nothing).
  TChartSeries* s = LBSeries->CurrentSeries();
  const bool current = s != nullptr;
  // Title, clone and the moves work on one series, so a selection of several rows disables them.
  // Delete and change stay available.
  const bool single = LBSeries->selectedItems().size() <= 1;
  // Without a series the style is 0, so no deny bit is set; the test of current is what disables
  // the buttons.
  const int style = s ? s->Style() : 0;
  BAddSeries->setEnabled(EditorOptions.testFlag(ceAdd));
  BDeleteSeries->setEnabled(current && EditorOptions.testFlag(ceDelete) &&
                            !(style & (tssIsTemplate | tssDenyDelete)));
  BRenameSeries->setEnabled(current && single && EditorOptions.testFlag(ceTitle));
  BChangeTypeSeries->setEnabled(current && EditorOptions.testFlag(ceChange) && !(style & tssDenyChangeType));
  BCloneSeries->setEnabled(current && single && EditorOptions.testFlag(ceClone) &&
                           !(style & (tssIsTemplate | tssDenyClone)));
  const int row = LBSeries->currentRow();
  // The end rows limit the moves: of three rows, row 0 can go only down, row 2 only up, and row 1
  // both ways.
  BMoveUP->setEnabled(current && single && row > 0);
  BMoveDown->setEnabled(current && single && row < LBSeries->count() - 1);
}

void TChartEditForm::BMoveUPClick() { LBSeries->MoveSelectedUp(); }

void TChartEditForm::BMoveDownClick() { LBSeries->MoveSelectedDown(); }

void TChartEditForm::BAddSeriesClick() {
  // False means that no series was added, and the editor stays where it is.
  if (!LBSeries->AddSeriesFromGallery()) return;
  ShowSeriesPageTab(QStringLiteral("Data Source"));
  // The tab may be missing or hidden, so the data source is refreshed just when that tab really
  // became current.
  if (auto* page = static_cast<TFormJovSeries*>(FSeriesPage); page && page->PageSeries->currentWidget() == page->TabDataSource)
    page->CBDataSourcestyleChange();
}

void TChartEditForm::BDeleteSeriesClick() {
  LBSeries->DeleteSelectedSeries();
  // The page may still show the deleted series, so it is pointed at the one that is current now,
  // or at none.
  PointSeriesPage(LBSeries->CurrentSeries());
}

void TChartEditForm::BRenameSeriesClick() {
  LBSeries->RenameSeries();
  // The focus goes back to the list in a window or dialog of the editor's own, but isn't taken
  // from a host form that embeds it.
  if (isWindow() || window()->inherits("QDialog")) LBSeries->setFocus();
}

void TChartEditForm::BCloneSeriesClick() { LBSeries->CloneSelectedSeries(); }

void TChartEditForm::BChangeTypeSeriesClick() {
  LBSeries->ChangeSelectedSeriesType();
  PointSeriesPage(LBSeries->CurrentSeries());
}

void TChartEditForm::LBSeriesEditSeries(TObject* Sender, int Index) {
  Q_UNUSED(Sender)
  Q_UNUSED(Index)
  if (LBSeries->CurrentSeries()) ShowSeriesPageTab();
}

// The series page's combo follows the list's current series.
void TChartEditForm::LBSeriesOtherItemsChange(TObject* Sender) {
  Q_UNUSED(Sender)
  if (auto* page = static_cast<TFormJovSeries*>(FSeriesPage)) {
    // The combo box only mirrors the list here. With its signals on, it would answer by selecting
    // the series again.
    const QSignalBlocker block(page->CBSeries);
    page->CBSeries->setCurrentIndex(LBSeries->currentRow());
  }
}

void TChartEditForm::FormCloseQuery(TObject* Sender, bool& CanClose) {
  Q_UNUSED(Sender)
  CanClose = !FSeriesPage || static_cast<TFormJovSeries*>(FSeriesPage)->CloseQuery();
  // The position is stored once the series page agrees to close, and just while a chart is set.
  if (CanClose && FChart && RememberPosition) {
    QSettings settings(EditorRegistryCompany, EditorRegistryProduct);
    settings.beginGroup(EditorRegistryGroup);
    settings.setValue(QStringLiteral("Left"), window()->x());
    settings.setValue(QStringLiteral("Top"), window()->y());
  }
}

void TChartEditForm::BCloseClick() {
  bool canClose = true;
  FormCloseQuery(nullptr, canClose);
  if (!canClose) return;
  // A form inside a dialog ends the dialog's modal loop, and a window of its own is closed. When
  // embedded in a panel neither case applies and nothing closes.
  if (qobject_cast<QDialog*>(parentWidget())) {
    CloseModalForm(this, mrCancel);
  } else if (isWindow()) {
    // The question has been asked above; the flag keeps closeEvent from asking it a second time.
    FClosing = true;
    close();
    FClosing = false;
  }
}

void TChartEditForm::closeEvent(QCloseEvent* Event) {
  // Reached without the flag when the window is closed by other means than the Close button, so
  // the same question is asked here and a refusal keeps the window open.
  if (!FClosing) {
    bool canClose = true;
    FormCloseQuery(nullptr, canClose);
    if (!canClose) {
      Event->ignore();
      return;
    }
  }
  TForm::closeEvent(Event);
}

void TChartEditForm::ButtonHelpClick() {
  if (!HelpFile.isEmpty()) ShellOpen(this, HelpFile);
}

void TChartEditForm::SBGridTextClick() { ChartGrid1->SetShowLabels(SBGridText->isChecked()); }

void TChartEditForm::SBGridColClick() { ChartGrid1->SetShowColors(SBGridCol->isChecked()); }

void TChartEditForm::SBGrid3DClick() { ChartGrid1->SetGrid3DMode(SBGrid3D->isChecked()); }

void TChartEditForm::SBGridXClick() { ChartGrid1->SetShowXValues(SBGridX->isChecked() ? cgsYes : cgsNo); }

void TChartEditForm::ChartGrid1SetEditText(TObject* Sender, int ACol, int ARow, const QString& Value) {
  Q_UNUSED(Sender)
  Q_UNUSED(ARow)
  Q_UNUSED(Value)
  if (ACol < 0 || ACol >= ChartGrid1->ColCount()) return;
  // The grid has already taken the text, and this tells the series of the edited column that its
  // data changed. A column without a series needs no notice.
  if (TChartSeries* s = ChartGrid1->Column(ACol).Series) s->NotifyDataChanged();
}

void TChartEditForm::Deleterow1Click() { ChartGrid1->DeleteRow(); }

void InitializeJovEditCha() { RegisterClass(&TChartEditForm::staticMetaObject); }

void FinalizeJovEditCha() { UnRegisterClass(&TChartEditForm::staticMetaObject); }
