// The chart wizard and the folder choice. The wizard never changes the process' current
// folder: the folder it remembers is only where its table page and file dialog start.
#include "JovExpForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Chart.h"
#include "DBChart.h"
#include "DBTables.h"
#include "JovAbout.h"
#include "JovConst.h"
#include "JovExport.h"
#include "JovBrushDlg.h"
#include "JovSelectList.h"
#include "JovSeriesEditHelp.h"
#include "JovSourceEdit.h"
#include "JovStore.h"
#include "JovURL.h"
#include "Series.h"

namespace {

// ReadSettings and WriteSettings build the same QSettings path from these three strings. Changing
// one of them makes the values saved earlier invisible to the wizard.
const QString WizardRegistryCompany = QStringLiteral("Quorin Software");
const QString WizardRegistryProduct = QStringLiteral("Plotvane Qen");
const QString WizardRegistryGroup = QStringLiteral("Wizard");
const QString DefaultTemplateFile = QStringLiteral("demo.jov");

// Hands back the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <class W>
W* Named(W* Widget, const QString& Name) {
  Widget->setObjectName(Name);
  return Widget;
}

QToolButton* NewEllipsisButton(const QString& Name, QWidget* Parent) {
  auto* b = Named(new QToolButton(Parent), Name);
  b->setText(QStringLiteral("..."));
  return b;
}

}  // namespace

// Builds all six pages and connects their handlers. The chart, the table and the saved settings
// wait for FormCreate, which runs through OnCreate and relies on every widget made here.
TJovDlgWizard::TJovDlgWizard(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovDlgWizard"));
  SetCaption(MsgWizardTitle);
  resize(440, 318);

  PageControl = Named(new QTabWidget(this), QStringLiteral("PageControl"));
  PageControl->tabBar()->hide();  // pages are switched by the buttons
  // CurrentPage returns the tab index and is compared with the pg constants, so these calls must
  // stay in the order of those constants.
  TabStyle = AddTabSheet(PageControl, QStringLiteral("TabStyle"), QStringLiteral("Style"));
  TableName = AddTabSheet(PageControl, QStringLiteral("TableName"), QStringLiteral("Table"));
  Buttons = AddTabSheet(PageControl, QStringLiteral("Buttons"), QStringLiteral("Fields"));
  TabSheet1 = AddTabSheet(PageControl, QStringLiteral("TabSheet1"), QStringLiteral("Gallery"));
  TabSheet2 = AddTabSheet(PageControl, QStringLiteral("TabSheet2"), QStringLiteral("Preview"));
  TabFile = AddTabSheet(PageControl, QStringLiteral("TabFile"), QStringLiteral("File"));

  // Bottom strip.
  Panel2 = Named(new QWidget(this), QStringLiteral("Panel2"));
  HelpButton = NewButton(QStringLiteral("HelpButton"), QStringLiteral("&Help"), Panel2);
  PrevButton = NewButton(QStringLiteral("PrevButton"), QStringLiteral("< &Back"), Panel2);
  PrevButton->setEnabled(false);
  NextButton = NewButton(QStringLiteral("NextButton"), MsgNextButton, Panel2);
  NextButton->setDefault(true);
  CancelBtn = NewButton(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), Panel2);
  {
    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(HelpButton);
    row->addStretch(1);
    row->addWidget(PrevButton);
    row->addWidget(NextButton);
    row->addSpacing(8);
    row->addWidget(CancelBtn);
  }
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(4, 4, 4, 0);
  main->setSpacing(0);
  main->addWidget(PageControl, 1);
  main->addWidget(Panel2);

  // Page 0: the banner and the style.
  PanelBanner = Named(new QWidget(TabStyle), QStringLiteral("PanelBanner"));
  PanelBanner->setAutoFillBackground(true);
  {
    QPalette p = PanelBanner->palette();
    p.setColor(QPalette::Window, Qt::white);
    PanelBanner->setPalette(p);
  }
  Image1 = Named(new QLabel(PanelBanner), QStringLiteral("Image1"));
  Image2 = Named(new QLabel(PanelBanner), QStringLiteral("Image2"));
  Image2->setCursor(Qt::PointingHandCursor);
  LabelURL = Named(new QLabel(PanelBanner), QStringLiteral("LabelURL"));
  LabelURL->setStyleSheet(QStringLiteral("color: #0000FF;"));
  LabelURL->setCursor(Qt::PointingHandCursor);
  {
    auto* row = new QHBoxLayout(PanelBanner);
    row->setContentsMargins(8, 6, 8, 6);
    row->addWidget(Image1);
    row->addSpacing(8);
    row->addWidget(LabelURL, 1);
    row->addWidget(Image2);
  }
  RGDatabase = NewRadioGroup(QStringLiteral("RGDatabase"), QStringLiteral("Select a Chart style:"),
                             {QStringLiteral("&Database Chart"), QStringLiteral("N&on Database Chart"),
                              QStringLiteral("Chart from &template (*.jov file)")},
                             TabStyle, RGDatabaseButtons);
  ArrangeRadioGroup(RGDatabase, RGDatabaseButtons, 1);
  // Preselects the database path. NextButtonClick, PrevButtonClick and ShowPreview all read this
  // group again, so the style is not copied anywhere else.
  RGDatabaseButtons->button(stDatabase)->setChecked(true);
  {
    auto* v = new QVBoxLayout(TabStyle);
    v->setContentsMargins(0, 0, 0, 8);
    v->addWidget(PanelBanner);
    v->addStretch(1);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(RGDatabase);
    centred->addStretch(1);
    v->addLayout(centred);
    v->addStretch(1);
  }

  // Page 1: the folder and the table.
  LabelTitleTable = Named(new QLabel(QStringLiteral("Select a Database Table:"), TableName),
                          QStringLiteral("LabelTitleTable"));
  CBDBStyle = NewComboFlat(QStringLiteral("CBDBStyle"), {QStringLiteral("SQLite")}, TableName);
  LabelDBStyle = NewBuddyLabel(QStringLiteral("LabelDBStyle"), QStringLiteral("&Source:"), CBDBStyle, TableName);
  CBAlias = Named(new QComboBox(TableName), QStringLiteral("CBAlias"));
  CBAlias->setEditable(true);
  // Text that is typed and entered stays in the edit part only. The list keeps just the names that
  // ResetAliasList put there.
  CBAlias->setInsertPolicy(QComboBox::NoInsert);
  LabelAlias = NewBuddyLabel(QStringLiteral("LabelAlias"), MsgAlias, CBAlias, TableName);
  SpeedButton1 = NewEllipsisButton(QStringLiteral("SpeedButton1"), TableName);
  CBTables = Named(new QComboBox(TableName), QStringLiteral("CBTables"));
  LabelTables = NewBuddyLabel(QStringLiteral("LabelTables"), QStringLiteral("&Table:"), CBTables, TableName);
  {
    auto* g = new QGridLayout(TableName);
    g->setContentsMargins(16, 12, 16, 12);
    g->addWidget(LabelTitleTable, 0, 0, 1, 3);
    g->setRowMinimumHeight(1, 8);
    g->addWidget(LabelDBStyle, 2, 0);
    g->addWidget(CBDBStyle, 2, 1);
    g->addWidget(LabelAlias, 3, 0);
    g->addWidget(CBAlias, 3, 1);
    g->addWidget(SpeedButton1, 3, 2);
    g->addWidget(LabelTables, 4, 0);
    g->addWidget(CBTables, 4, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(5, 1);
  }

  // Page 2: the fields.
  LabelFields = Named(new QLabel(QStringLiteral("Select the desired Fields to Chart:"), Buttons),
                      QStringLiteral("LabelFields"));
  // An empty host. GoToFields embeds the field selection form here on its first run.
  Panel1 = Named(new QWidget(Buttons), QStringLiteral("Panel1"));
  cbLabelsFields = Named(new QComboBox(Buttons), QStringLiteral("cbLabelsFields"));
  cbLabelsFields->setEditable(true);
  cbLabelsFields->setInsertPolicy(QComboBox::NoInsert);
  LabelLabels =
      NewBuddyLabel(QStringLiteral("LabelLabels"), QStringLiteral("Select a text &labels Field:"), cbLabelsFields, Buttons);
  {
    auto* v = new QVBoxLayout(Buttons);
    v->setContentsMargins(8, 8, 8, 8);
    v->addWidget(LabelFields);
    v->addWidget(Panel1, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(LabelLabels);
    row->addWidget(cbLabelsFields, 1);
    v->addLayout(row);
  }

  // Page 3: the gallery, placed by FormResize.
  LabelGallery = Named(new QLabel(QStringLiteral("Choose the desired Chart type:"), TabSheet1),
                       QStringLiteral("LabelGallery"));
  tmpGallery = new TChartGalleryPanel(Self());
  tmpGallery->SetName(QStringLiteral("tmpGallery"));
  tmpGallery->SetNumRows(2);
  tmpGallery->SetParentWidget(TabSheet1);
  tmpGallery->Widget()->setObjectName(QStringLiteral("tmpGallery"));
  RG3D = Named(new QGroupBox(TabSheet1), QStringLiteral("RG3D"));
  RG3DButtons = new QButtonGroup(RG3D);
  {
    auto* row = new QHBoxLayout(RG3D);
    row->setContentsMargins(8, 2, 8, 2);
    const QStringList items{QStringLiteral("&2D"), QStringLiteral("&3D")};
    for (int i = 0; i < items.size(); ++i) {
      // The index becomes the button id, 0 for 2D and 1 for 3D. RG3DClick tests for id 1, and
      // other methods pick the button by the same numbers, so the order of the items matters.
      auto* r = Named(new QRadioButton(items[i], RG3D), QStringLiteral("RG3D") + QString::number(i));
      RG3DButtons->addButton(r, i);
      row->addWidget(r);
      // Lets eventFilter pass key presses on to the gallery while one of these buttons has the
      // focus.
      r->installEventFilter(this);
    }
    RG3DButtons->button(1)->setChecked(true);
  }

  // Page 4: the preview and its options.
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), TabSheet2);
  TabPreview = AddTabSheet(PageControl1, QStringLiteral("TabPreview"), QStringLiteral("Chart Preview"));
  // CreatePreviewChart finds this widget by its object name and adds the chart to its layout. Both
  // the name and the layout set below must therefore stay.
  auto* previewArea = Named(new QWidget(TabPreview), QStringLiteral("PreviewArea"));
  CB3DOption = NewCheckBox(QStringLiteral("CB3DOption"), QStringLiteral("3&D"), TabPreview);
  CBShowLegendOption = NewCheckBox(QStringLiteral("CBShowLegendOption"), QStringLiteral("Show &Legend"), TabPreview);
  CBShowMarksOption = NewCheckBox(QStringLiteral("CBShowMarksOption"), QStringLiteral("Show &Marks"), TabPreview);
  CBColorEach = NewCheckBox(QStringLiteral("CBColorEach"), QStringLiteral("&Color each"), TabPreview);
  {
    auto* area = new QVBoxLayout(previewArea);
    area->setContentsMargins(0, 0, 0, 0);
    auto* v = new QVBoxLayout(TabPreview);
    v->setContentsMargins(2, 2, 2, 2);
    v->addWidget(previewArea, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(CB3DOption);
    row->addWidget(CBShowLegendOption);
    row->addWidget(CBShowMarksOption);
    row->addWidget(CBColorEach);
    row->addStretch(1);
    v->addLayout(row);
    auto* page = new QVBoxLayout(TabSheet2);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(PageControl1);
  }

  // Page 5: the template file or address.
  LabelFile = Named(new QLabel(QStringLiteral("Open Plotvane template file from..."), TabFile),
                    QStringLiteral("LabelFile"));
  RBFile = Named(new QRadioButton(QStringLiteral("&File:"), TabFile), QStringLiteral("RBFile"));
  RBFile->setAutoExclusive(false);  // the handlers keep the two exclusive
  RBFile->setChecked(true);
  EFile = Named(new QLineEdit(TabFile), QStringLiteral("EFile"));
  EFile->setText(QDir::home().filePath(DefaultTemplateFile));
  BBrowse = NewEllipsisButton(QStringLiteral("BBrowse"), TabFile);
  RBWeb = Named(new QRadioButton(QStringLiteral("&Web URL:"), TabFile), QStringLiteral("RBWeb"));
  RBWeb->setAutoExclusive(false);
  EWeb = Named(new QLineEdit(TabFile), QStringLiteral("EWeb"));
  // Matches RBFile being checked at the start; RBFileClick sets the same state.
  EWeb->setEnabled(false);
  EWeb->setText(MsgDemoChartUrl);
  {
    auto* g = new QGridLayout(TabFile);
    g->setContentsMargins(16, 12, 16, 12);
    g->addWidget(LabelFile, 0, 0, 1, 3);
    g->setRowMinimumHeight(1, 8);
    g->addWidget(RBFile, 2, 0);
    g->addWidget(EFile, 2, 1);
    g->addWidget(BBrowse, 2, 2);
    g->addWidget(RBWeb, 3, 0);
    g->addWidget(EWeb, 3, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
  }

  // Takes any closure and wraps it in GuardedSlot for this form, so that all the connections below
  // are made the same way.
  auto on = [this](auto Handler) { return GuardedSlot(Self(), Handler); };
  connect(NextButton, &QPushButton::clicked, this, on([this] { NextButtonClick(); }));
  connect(PrevButton, &QPushButton::clicked, this, on([this] { PrevButtonClick(); }));
  connect(CancelBtn, &QPushButton::clicked, this, on([this] { CancelBtnClick(); }));
  connect(HelpButton, &QPushButton::clicked, this, on([this] { HelpButtonClick(); }));
  // A folder typed in counts once it is entered or left, not at every keystroke.
  connect(CBAlias, &QComboBox::activated, this, on([this] { CBAliasChange(); }));
  // The signal comes both on Enter and on losing the focus. Comparing with the text last listed
  // keeps an unchanged folder from being read again, for instance after the activated signal has
  // already handled it.
  connect(CBAlias->lineEdit(), &QLineEdit::editingFinished, this, on([this] {
            if (CBAlias->currentText() != FListedAlias) CBAliasChange();
          }));
  connect(SpeedButton1, &QToolButton::clicked, this, on([this] { SpeedButton1Click(); }));
  // This signal also fires while code clears and fills the list. CBTablesChange ignores those
  // calls because FLoading is set at the time.
  connect(CBTables, &QComboBox::currentTextChanged, this, on([this] { CBTablesChange(); }));
  connect(CBDBStyle, &QComboBox::activated, this, on([this] { CBDBStyleChange(); }));
  // Qt sends idClicked for user clicks but not for setChecked. Code that checks one of these
  // buttons must call RG3DClick itself, as GalleryStep and CB3DOptionClick do.
  connect(RG3DButtons, &QButtonGroup::idClicked, this, on([this] { RG3DClick(); }));
  connect(CB3DOption, &QCheckBox::clicked, this, on([this] { CB3DOptionClick(); }));
  connect(CBShowLegendOption, &QCheckBox::clicked, this, on([this] { CBShowLegendOptionClick(); }));
  connect(CBShowMarksOption, &QCheckBox::clicked, this, on([this] { CBShowMarksOptionClick(); }));
  connect(CBColorEach, &QCheckBox::clicked, this, on([this] { CBColorEachClick(); }));
  connect(BBrowse, &QToolButton::clicked, this, on([this] { BBrowseClick(); }));
  connect(RBFile, &QRadioButton::clicked, this, on([this] { RBFileClick(); }));
  connect(RBWeb, &QRadioButton::clicked, this, on([this] { RBWebClick(); }));
  // Qt sends textEdited for typing but not for setText, which is why BBrowseClick calls
  // EFileChange on its own.
  connect(EFile, &QLineEdit::textEdited, this, on([this] { EFileChange(); }));
  connect(EWeb, &QLineEdit::textEdited, this, on([this] { EFileChange(); }));
  // A QLabel has no clicked signal, so eventFilter turns mouse releases on these two labels into
  // clicks.
  Image2->installEventFilter(this);
  LabelURL->installEventFilter(this);
  // Choosing a chart in the gallery acts like the Next button, which leads from the gallery page
  // to the preview.
  tmpGallery->OnSelectedChart = [this](TObject*) { NextButtonClick(); };
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

TJovDlgWizard::~TJovDlgWizard() = default;

// Puts the form in its starting state. Defaults come first and ReadSettings later, so that saved
// values win over them.
void TJovDlgWizard::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FLoading = true;
  // The process' folder is read once, here. It is the text CBAlias starts with each time, and the
  // starting folder of the dialogs unless ReadSettings finds a usable one.
  FStartFolder = QDir::currentPath();
  FLastFolder = FStartFolder;
  CBAlias->setEditText(FStartFolder);
  SetPage(pgStyle);
  // The size at creation becomes the smallest the user can drag the form to.
  setMinimumSize(size());
  FLoading = false;

  // The chart has to exist from the start: GalleryStep and GoToFields use FPreviewChart without a
  // null test, and both can run before ShowPreview.
  CreatePreviewChart();
  {
    // A temporary about form lends its pictures and its address text. The labels keep their own
    // copies, so the form can go at the end of the block.
    TJovAboutForm about;
    // The about box's second image is the first logo and its first the second.
    Image1->setPixmap(about.Image2->pixmap());
    // Fits the picture into 73 by 61 without distorting it: one of 146 by 100 becomes 73 by 50.
    Image2->setPixmap(about.Image1->pixmap().scaled(73, 61, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    LabelURL->setText(about.Labelwww->text());
  }
  FTable = new TTable(Self());
  FTable->SetName(QStringLiteral("Table1"));
  SpeedButton1->show();
  // CBDBStyle has a single entry, so the row offers no choice and stays hidden with that entry
  // selected.
  LabelDBStyle->hide();
  CBDBStyle->hide();
  CBDBStyle->setCurrentIndex(0);
  ReadSettings();
  ApplyTranslationHook(this);
}

int TJovDlgWizard::CurrentPage() const { return PageControl->currentIndex(); }

void TJovDlgWizard::SetPage(int Index) { PageControl->setCurrentIndex(Index); }

// When neither this nor IsTemplateStyle holds, the wizard takes the third path, a chart with
// sample values and no table.
bool TJovDlgWizard::IsDatabaseStyle() const { return RGDatabaseButtons->checkedId() == stDatabase; }

bool TJovDlgWizard::IsTemplateStyle() const { return RGDatabaseButtons->checkedId() == stTemplate; }

// Sets Back and Next from the current page, so it must run after the page or the lists have
// changed. Next needs a table on the table page and at least one chosen field on the fields page;
// on the other pages it is enabled.
void TJovDlgWizard::RefreshButtons() {
  const int page = CurrentPage();
  PrevButton->setEnabled(page != pgStyle);
  bool next = true;
  if (page == pgTable)
    next = !CBTables->currentText().isEmpty();
  else if (page == pgFields)
    next = FSelectList && FSelectList->ToList->count() > 0;
  NextButton->setEnabled(next);
  // On the preview page the same button ends the wizard, where NextButtonClick closes it with
  // mrOk.
  NextButton->setText(page == pgPreview ? MsgFinish : MsgNextButton);
}

// Replaces the preview with a new chart, so that series and settings from an earlier pass, or from
// a loaded template, do not carry over into the next one.
void TJovDlgWizard::CreatePreviewChart() {
  if (FPreviewChart) {
    // BuildChart gives the series this form as owner, not the chart, so they are freed explicitly
    // before the chart goes.
    FPreviewChart->FreeAllSeries();
    delete FPreviewChart;
    // Cleared at once, so that a failure while the new chart is being made leaves no pointer to
    // the deleted one.
    FPreviewChart = nullptr;
  }
  QWidget* area = TabPreview->findChild<QWidget*>(QStringLiteral("PreviewArea"));
  auto* chart = NewWizardChart(Self());
  chart->SetName(UniqueComponentName(Self(), QStringLiteral("DBChart")));
  chart->SetAllowPanning(pmNone);
  chart->Zoom()->SetAllow(false);
  chart->BackWall()->Brush()->SetColor(clWhite);
  chart->Title()->Frame()->SetVisible(false);
  chart->Foot()->Frame()->SetVisible(false);
  chart->Title()->Text()->SetText(QStringLiteral("TDBChart"));
  chart->SetChart3DPercent(35);
  chart->SetBevelOuter(bvNone);
  chart->SetParentWidget(area);
  chart->Widget()->setObjectName(QStringLiteral("PreviewChart"));
  area->layout()->addWidget(chart->Widget());
  chart->Show();
  FPreviewChart = chart;
}

// The database path runs style, table, fields, gallery, preview. The sample path skips the table
// and the fields, and the template path goes from style to file to preview. PrevButtonClick walks
// the same paths backwards, so a new page has to be added to both.
void TJovDlgWizard::NextButtonClick() {
  switch (CurrentPage()) {
    case pgStyle:
      if (IsDatabaseStyle()) {
        // The page changes first because ResetAliasList ends in RefreshButtons, which judges Next
        // by the current page.
        SetPage(pgTable);
        ResetAliasList();
      } else if (IsTemplateStyle()) {
        SetPage(pgFile);
      } else {
        GalleryStep();
      }
      break;
    case pgTable:
      GoToFields();
      break;
    case pgFields:
      GalleryStep();
      break;
    case pgGallery:
      ShowPreview();
      break;
    case pgPreview:
      CloseWizard(mrOk);
      // Returns instead of breaking, as the form is closing and its buttons need no update.
      return;
    case pgFile:
      LoadTemplate();
      break;
  }
  RefreshButtons();
}

void TJovDlgWizard::PrevButtonClick() {
  switch (CurrentPage()) {
    case pgFields:
      // Going back keeps the folder and the table as they were. Only coming forward from the style
      // page resets the lists.
      SetPage(pgTable);
      break;
    case pgGallery:
      SetPage(IsDatabaseStyle() ? pgFields : pgStyle);
      break;
    case pgPreview:
      SetPage(IsTemplateStyle() ? pgFile : pgGallery);
      break;
    case pgTable:
    case pgFile:
      SetPage(pgStyle);
      break;
  }
  RefreshButtons();
}

void TJovDlgWizard::GalleryStep() {
  // The gallery is filled on the first visit only, so a chart type already chosen survives going
  // back and forth.
  if (tmpGallery->Charts().isEmpty()) {
    tmpGallery->FunctionsMode = false;
    tmpGallery->CreateGalleryList({&TLineSeries::staticMetaObject, &TBarSeries::staticMetaObject,
                                   &THorizBarSeries::staticMetaObject, &TAreaSeries::staticMetaObject,
                                   &THorizAreaSeries::staticMetaObject, &TPointSeries::staticMetaObject,
                                   &TPieSeries::staticMetaObject, &TFastLineSeries::staticMetaObject});
  }
  SetPage(pgGallery);
  // The page has no layout, so the gallery and the 2D/3D group are placed again now that the page
  // is current.
  FormResize();
  // Starts from the preview's own setting, then passes it to the gallery with RG3DClick, because
  // setChecked does not trigger that handler.
  RG3DButtons->button(FPreviewChart->View3D() ? 1 : 0)->setChecked(true);
  RG3DClick();
}

void TJovDlgWizard::ShowPreview() {
  // A null table makes BuildChart fill the series with sample values instead of binding them to
  // fields.
  TDataSet* table = IsDatabaseStyle() ? WizardTable() : nullptr;
  SetPage(pgPreview);
  CreatePreviewChart();
  // Works on the chart just created. The marks and color boxes still hold the user's last choices
  // here and BuildChart applies them; only then does RefreshOptions read the boxes back from the
  // chart.
  BuildChart(Self(), FPreviewChart, true, table);
  RefreshOptions();
  PageControl1->setCurrentWidget(TabPreview);
}

void TJovDlgWizard::LoadTemplate() {
  CreatePreviewChart();
  {
    TSourceHourGlass glass;
    TCustomChart* chart = FPreviewChart;
    if (RBFile->isChecked())
      ReadChartFromFile(chart, EFile->text());
    else
      ReadChartFromURL(chart, EWeb->text().trimmed());
  }
  // Comes after the reading, so an exception from it leaves the user on the file page with the
  // name or address still there to correct.
  SetPage(pgPreview);
  RefreshOptions();
}

// Turns the wizard's choices into series on Chart, owned by AOwner. With a table it makes one
// series for each chosen field, without one it makes two sample series, and a pie gets a single
// series either way.
void TJovDlgWizard::BuildChart(TComponent* AOwner, TCustomChart* Chart, bool RefreshData, TDataSet* ATable) {
  const QMetaObject* seriesClass = nullptr;
  const QMetaObject* functionClass = nullptr;
  int subIndex = 0;
  // With no chart type selected the method returns before touching Chart, so its existing series
  // stay.
  if (!tmpGallery->GetSeriesClass(seriesClass, functionClass, subIndex)) return;
  const QStringList fields = ATable ? ChosenFieldNames() : QStringList();
  // Three chosen fields give three series, and none still gives one, bound to an empty field name.
  // For a pie the next lines cut the count to 1, so only the first of the three fields is used.
  int n = ATable ? std::max<int>(1, int(fields.size())) : 2;
  const bool pie = seriesClass->inherits(&TPieSeries::staticMetaObject);
  if (pie) n = 1;
  Chart->FreeAllSeries();
  for (int i = 0; i < n; ++i) {
    // The pointer owns the new object until the cast has shown it to be a series. Anything else is
    // destroyed on the early return, while a series is released to its owner component.
    std::unique_ptr<QObject> made(seriesClass->newInstance(Q_ARG(TComponent*, AOwner)));
    auto* s = qobject_cast<TChartSeries*>(made.get());
    if (!s) return;
    made.release();
    s->ApplySubGalleryStyle(s, subIndex);
    s->SetParentChart(Chart);
    if (ATable) {
      // Only the first series is told to take the labels field. The count goes along because the
      // value axis is titled only when there is a single series.
      BindSeriesToTable(Chart, s, ATable, i < fields.size() ? fields[i] : QString(), i == 0, n);
    } else {
      s->FillSampleValues(s->DefaultSampleCount());
    }
    // The number comes from the chart's series count. If the owner already has a component of that
    // name, UniqueComponentName finds a free one, so two charts under one owner do not clash.
    const QString name = QStringLiteral("Series") + QString::number(Chart->SeriesCount());
    if (!AOwner || !AOwner->FindComponent(name)) s->SetName(name);
    else s->SetName(UniqueComponentName(AOwner, QStringLiteral("Series")));
    s->SetColorEachPoint(CBColorEach->isChecked());
    s->Marks()->SetStyle(smsValue);
    s->Marks()->SetVisible(CBShowMarksOption->isChecked());
    // Ends the pause that BindSeriesToTable starts while it sets the sources.
    SetTableAutoRefresh(Chart, true);
  }
  // The 3D setting is taken from the selected gallery chart, which RG3DClick and CB3DOptionClick
  // keep in step with the user's choice.
  if (TGalleryChart* g = tmpGallery->SelectedChart()) Chart->SetView3D(g->View3D());
  Chart->Title()->Text()->Clear();
  if (ATable) {
    Chart->Title()->Text()->Add(TableTitle(ATable));
    // With RefreshData false the series are bound but not loaded, and loading is left to the
    // caller.
    if (RefreshData) RefreshTableChart(Chart);
  } else {
    Chart->Title()->Text()->Add(QStringLiteral("TChart"));
  }
}

// Copies the chart's state into the boxes, with FLoading set so that the handlers would ignore any
// call meanwhile.
void TJovDlgWizard::RefreshOptions() {
  FLoading = true;
  CB3DOption->setChecked(FPreviewChart->View3D());
  CBShowLegendOption->setChecked(FPreviewChart->Legend()->Visible());
  // The first series speaks for all of them. A chart without series, such as an empty template,
  // leaves these two boxes as they were.
  if (FPreviewChart->SeriesCount() > 0) {
    TChartSeries* first = FPreviewChart->Series(0);
    CBShowMarksOption->setChecked(first->Marks()->Visible());
    CBColorEach->setChecked(first->ColorEachPoint());
  }
  FLoading = false;
}

void TJovDlgWizard::RG3DClick() { tmpGallery->SetView3D(RG3DButtons->checkedId() == 1); }

void TJovDlgWizard::CB3DOptionClick() {
  if (FLoading) return;
  FPreviewChart->SetView3D(CB3DOption->isChecked());
  // Passes the change back to the gallery group and, with RG3DClick, to the gallery itself.
  // Otherwise going back and building again would undo it.
  RG3DButtons->button(CB3DOption->isChecked() ? 1 : 0)->setChecked(true);
  RG3DClick();
}

void TJovDlgWizard::CBShowLegendOptionClick() {
  if (FLoading) return;
  FPreviewChart->Legend()->SetVisible(CBShowLegendOption->isChecked());
}

void TJovDlgWizard::CBShowMarksOptionClick() {
  if (FLoading) return;
  for (int i = 0; i < FPreviewChart->SeriesCount(); ++i)
    FPreviewChart->Series(i)->Marks()->SetVisible(CBShowMarksOption->isChecked());
}

void TJovDlgWizard::CBColorEachClick() {
  if (FLoading) return;
  for (int i = 0; i < FPreviewChart->SeriesCount(); ++i)
    FPreviewChart->Series(i)->SetColorEachPoint(CBColorEach->isChecked());
}

void TJovDlgWizard::BBrowseClick() {
  const QString chosen =
      AskSourceFileName(this, PictureDialogFilter(MsgChartFilesFilter), QStringLiteral("jov"), FLastFolder);
  // An empty name means that nothing was chosen, and then the file field and the remembered folder
  // stay unchanged.
  if (chosen.isEmpty()) return;
  EFile->setText(QDir::toNativeSeparators(chosen));
  FLastFolder = QFileInfo(chosen).absolutePath();
  EFileChange();
}

void TJovDlgWizard::RBFileClick() {
  // Without auto-exclusion, clicking the checked button would uncheck it. Setting it again keeps
  // one of the two always chosen after a click.
  RBFile->setChecked(true);
  RBWeb->setChecked(false);
  EFile->setEnabled(true);
  BBrowse->setEnabled(true);
  EWeb->setEnabled(false);
  NextButton->setEnabled(true);
}

void TJovDlgWizard::RBWebClick() {
  RBWeb->setChecked(true);
  RBFile->setChecked(false);
  EFile->setEnabled(false);
  BBrowse->setEnabled(false);
  EWeb->setEnabled(true);
  NextButton->setEnabled(true);
}

// Any edit allows Next, even one that leaves the field empty; the text is not tested until
// LoadTemplate reads it.
void TJovDlgWizard::EFileChange() { NextButton->setEnabled(true); }

void TJovDlgWizard::CancelBtnClick() {
  // On the first page there is nothing to lose, so it closes without asking. On later pages a
  // refusal leaves the wizard open.
  if (CurrentPage() != pgStyle && !AskConfirmation(MsgConfirmCloseWizard, this)) return;
  CloseWizard(mrCancel);
}

void TJovDlgWizard::CloseWizard(int Result) {
  // Runs for Cancel as well as Finish, so the file, the address and the folder are remembered
  // either way.
  WriteSettings();
  CloseModalForm(this, Result);
}

void TJovDlgWizard::HelpButtonClick() {
  const QString file = FindHelpFile(QStringLiteral("plotvane.hlp"));
  // Without a help file the click does nothing and shows no message.
  if (!file.isEmpty()) ShellOpen(this, file);
}

void TJovDlgWizard::Image2Click() { ShowAboutForm(); }

void TJovDlgWizard::LabelURLClick() {
  QString target = LabelURL->text();
  // A label text without a scheme would not be recognized as a web address, so the https scheme is
  // put in front. One that already contains "://" is opened as it is.
  if (!target.contains(QStringLiteral("://"))) target = QStringLiteral("https://") + target;
  ShellOpen(this, target);
}

void TJovDlgWizard::ReadSettings() {
  QSettings settings(WizardRegistryCompany, WizardRegistryProduct);
  settings.beginGroup(WizardRegistryGroup);
  // The test for the key tells a value never saved from one saved empty: the first keeps the
  // constructor's default, the second empties the field.
  if (settings.contains(QStringLiteral("LastFile"))) EFile->setText(settings.value(QStringLiteral("LastFile")).toString());
  if (settings.contains(QStringLiteral("LastURL"))) EWeb->setText(settings.value(QStringLiteral("LastURL")).toString());
  const QString folder = settings.value(QStringLiteral("LastFolder")).toString();
  // A remembered folder that has since been removed is ignored, and the start folder set by
  // FormCreate stays.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) FLastFolder = folder;
}

void TJovDlgWizard::WriteSettings() {
  QSettings settings(WizardRegistryCompany, WizardRegistryProduct);
  settings.beginGroup(WizardRegistryGroup);
  settings.setValue(QStringLiteral("LastFile"), EFile->text());
  settings.setValue(QStringLiteral("LastURL"), EWeb->text());
  if (!FLastFolder.isEmpty()) settings.setValue(QStringLiteral("LastFolder"), FLastFolder);
}

void TJovDlgWizard::FormResize() {
  // The gallery fills its page but for 20 pixels across and 70 down.
  const QSize page = TabSheet1->size();
  LabelGallery->setGeometry(10, 6, page.width() - 20, LabelGallery->sizeHint().height());
  // A QRect's bottom is its last pixel row, so a label 16 high at 6 ends at 21 and the gallery
  // starts at 25. On a page of 420 by 260 the gallery gets 400 by 190, and the 2D/3D group goes
  // below it at 219.
  const int top = LabelGallery->geometry().bottom() + 4;
  // The lower limit of 0 keeps the sizes from turning negative while the page is still very small.
  tmpGallery->SetBounds(10, top, std::max(0, page.width() - 20), std::max(0, page.height() - 70));
  const QSize rg = RG3D->sizeHint();
  RG3D->setGeometry(10, top + tmpGallery->Height() + 4, rg.width(), rg.height());
}

void TJovDlgWizard::resizeEvent(QResizeEvent* Event) {
  TForm::resizeEvent(Event);
  FormResize();
}

// Handles clicks on the two banner labels and keys on the 2D/3D buttons; other events go on to the
// base class. The actions run inside ShowingExceptions because Qt does not support exceptions
// thrown out of an event handler.
bool TJovDlgWizard::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonRelease) {
    if (Watched == Image2) {
      ShowingExceptions(Self(), [this] { Image2Click(); });
      return true;
    }
    if (Watched == LabelURL) {
      ShowingExceptions(Self(), [this] { LabelURLClick(); });
      return true;
    }
  }
  // On the gallery page every key goes to the gallery.
  if (Event->type() == QEvent::KeyPress && CurrentPage() == pgGallery &&
      RG3DButtons->buttons().contains(qobject_cast<QAbstractButton*>(Watched))) {
    auto* k = static_cast<QKeyEvent*>(Event);
    // The gallery expects a virtual key code and a shift state, so both are converted from Qt's
    // values first.
    Word key = QtKeyToVirtualKey(k->key(), k->modifiers());
    ShowingExceptions(Self(), [&] { tmpGallery->KeyDown(key, QtToShiftState(k->modifiers(), Qt::NoButton)); });
    // Consuming the event keeps the radio buttons from also acting on it, since Qt uses the arrow
    // keys to move between them.
    return true;
  }
  return TForm::eventFilter(Watched, Event);
}

// ---- The database side ----

TCustomChart* TJovDlgWizard::NewWizardChart(TComponent* AOwner) { return new TDBChart(AOwner); }

TDataSet* TJovDlgWizard::WizardTable() const { return FTable; }

// The order of the chosen list is the order of the series. Before the fields page has been reached
// there is no list, and the result is empty.
QStringList TJovDlgWizard::ChosenFieldNames() const {
  QStringList names;
  if (FSelectList)
    for (int i = 0; i < FSelectList->ToList->count(); ++i) names << FSelectList->ToList->item(i)->text();
  return names;
}

QString TJovDlgWizard::ChosenLabelsField() const {
  // Only a listed field: a typed text that names none is no labels field.
  const int i = cbLabelsFields->findText(cbLabelsFields->currentText(), Qt::MatchFixedString);
  return i >= 0 ? cbLabelsFields->itemText(i) : QString();
}

// Points one series at its field and names its axes and title after it. BuildChart calls it for
// each series in turn.
void TJovDlgWizard::BindSeriesToTable(TCustomChart* Chart, TChartSeries* Series, TDataSet* ATable,
                                      const QString& Field, bool First, int Count) {
  // Automatic refresh is off while the sources are set one after another, so the chart need not
  // reload for a half-bound series.
  SetTableAutoRefresh(Chart, false);
  Series->SetDataSource(ATable);
  TChartValueList* main = Series->MandatoryValueList();
  main->SetValueSource(Field);
  const TFieldDef* def = ATable->FieldDefs()->Find(Field);
  // Values count as dates only when the field's definition is found and its type is of kind 1. A
  // missing definition, as for an empty field name, means plain numbers.
  main->SetDateTime(def && ClassifyFieldType(def->DataType) == 1);
  const QString labels = ChosenLabelsField();
  if (First && !labels.isEmpty()) Series->SetXLabelsSource(labels);
  TChartAxis* horiz = Series->GetHorizAxis();
  TChartAxis* vert = Series->GetVertAxis();
  horiz->Title()->SetCaption(QString());
  vert->Title()->SetCaption(QString());
  Series->NotMandatoryValueList()->SetDateTime(false);
  // For series such as horizontal bars the main values are the X values. The value title then
  // belongs on the horizontal axis and the labels title on the vertical one.
  const bool yMandatory = main == Series->YValues();
  TChartAxis* valueAxis = yMandatory ? vert : horiz;
  TChartAxis* labelAxis = yMandatory ? horiz : vert;
  // Several series share the axis, so a single field's name would be wrong there. Each series
  // still carries its field's name as its title.
  if (Count == 1) valueAxis->Title()->SetCaption(main->ValueSource());
  if (!Series->XLabelsSource().isEmpty()) labelAxis->Title()->SetCaption(Series->XLabelsSource());
  Series->SetTitle(main->ValueSource());
}

void TJovDlgWizard::SetTableAutoRefresh(TCustomChart* Chart, bool Value) {
  // A chart of another kind has no automatic refresh, so the call passes over it silently.
  if (auto* db = qobject_cast<TCustomDBChart*>(Chart)) db->SetAutoRefresh(Value);
}

QString TJovDlgWizard::TableTitle(TDataSet* ATable) const {
  if (auto* t = qobject_cast<TTable*>(ATable)) return t->TableName();
  return CBTables->currentText();
}

void TJovDlgWizard::RefreshTableChart(TCustomChart* Chart) {
  if (auto* db = qobject_cast<TCustomDBChart*>(Chart)) db->RefreshData();
}

// Starts the table page afresh: it lists the aliases in alphabetical order, puts the start folder
// in the edit part and reads that folder's tables.
void TJovDlgWizard::ResetAliasList() {
  NextButton->setEnabled(false);
  FLoading = true;
  CBAlias->clear();
  CBTables->clear();
  TStringList aliases;
  Session()->GetAliasNames(&aliases);
  QStringList names;
  for (int i = 0; i < aliases.Count(); ++i) names << aliases.Strings(i);
  names.sort(Qt::CaseInsensitive);
  CBAlias->addItems(names);
  // Adding items can select the first one. Clearing the selection before setting the text keeps
  // the start folder from being taken for a listed alias.
  CBAlias->setCurrentIndex(-1);
  CBAlias->setEditText(FStartFolder);
  // FLoading is a plain flag, not a counter. It is released here and FillTables then sets and
  // clears it for itself.
  FLoading = false;
  FillTables();
}

// Lists the tables of the folder or alias in CBAlias and selects the first. The trimmed text is
// used for the lookup, an empty one gives an empty list, and a failure is swallowed with both
// boxes cleared.
void TJovDlgWizard::FillTables() {
  TSourceHourGlass glass;
  FLoading = true;
  CBTables->clear();
  const QString alias = CBAlias->currentText().trimmed();
  FListedAlias = CBAlias->currentText();
  if (!alias.isEmpty()) {
    try {
      TStringList tables;
      Session()->GetTableNames(alias, QStringLiteral("*"), true, false, &tables);
      for (int i = 0; i < tables.Count(); ++i) CBTables->addItem(tables.Strings(i));
    } catch (const Exception&) {
      // A folder without readable tables leaves both empty.
      CBAlias->setEditText(QString());
      CBTables->clear();
    }
  }
  CBTables->setCurrentIndex(CBTables->count() > 0 ? 0 : -1);
  // Recorded again because the failure branch may have emptied the text. It is kept untrimmed,
  // since the editingFinished handler compares it with the box's raw text.
  FListedAlias = CBAlias->currentText();
  FLoading = false;
  // Needed because CBTablesChange was muted while the list was filled, so Next has not yet been
  // updated for the new selection.
  RefreshButtons();
}

// Reads the chosen table's fields into the selection lists and opens the table. Choices made on an
// earlier visit are dropped, even if the table is the same.
void TJovDlgWizard::GoToFields() {
  // The table may still be open from an earlier visit, and a dataset must be closed before its
  // database or table name changes.
  FTable->Close();
  FTable->SetDatabaseName(CBAlias->currentText().trimmed());
  FTable->SetTableName(CBTables->currentText());
  FTable->FieldDefs()->Update();
  // The form is made once and kept. Its OnChange keeps Next in step as fields are moved, by the
  // same rule as RefreshButtons.
  if (!FSelectList) {
    FSelectList = CreateForm<TSelectListForm>(Self());
    EmbedForm(FSelectList, Panel1, nullptr);
    FSelectList->SetAlign(alClient);
    FSelectList->OnChange = [this](TObject*) {
      NextButton->setEnabled(FSelectList->ToList->count() > 0);
    };
  }
  FSelectList->FromList->clear();
  FSelectList->ToList->clear();
  cbLabelsFields->clear();
  TFieldDefs* defs = FTable->FieldDefs();
  for (int i = 0; i < defs->Count(); ++i) {
    const TFieldDef& d = defs->Items(i);
    const Byte kind = ClassifyFieldType(d.DataType);
    // Kinds 0 and 1 can be charted as values, and kinds 0 to 2 can serve as labels. A field of
    // kind 2 is therefore offered for labels only, and a higher kind appears in neither list.
    if (kind == 0 || kind == 1) FSelectList->FromList->addItem(d.Name);
    if (kind <= 2) cbLabelsFields->addItem(d.Name);
  }
  cbLabelsFields->setCurrentIndex(-1);
  cbLabelsFields->setEditText(QString());
  // The lists were filled from code, so the form's own buttons are brought up to date by hand.
  FSelectList->EnableButtons();
  // Series from an earlier preview may still be bound to this table under the old field names.
  // They are detached before the table opens with its new contents.
  for (int i = 0; i < FPreviewChart->SeriesCount(); ++i) FPreviewChart->Series(i)->SetDataSource(nullptr);
  FTable->Open();
  // Comes last, so a table that fails to open leaves the wizard on the table page.
  SetPage(pgFields);
}

void TJovDlgWizard::CBAliasChange() {
  if (FLoading) return;
  FillTables();
}

void TJovDlgWizard::SpeedButton1Click() {
  QString folder = CBAlias->currentText();
  // The dialog starts where the original's current folder stood: the last folder.
  if (!SelectFolderDialog(MsgSelectDatabaseFolder, FLastFolder, folder)) return;
  // Mutes the handlers while the text is set; the tables are then listed once, by the direct call
  // below.
  FLoading = true;
  CBAlias->setEditText(folder);
  FLoading = false;
  FillTables();
}

void TJovDlgWizard::CBTablesChange() {
  if (FLoading) return;
  RefreshButtons();
}

void TJovDlgWizard::CBDBStyleChange() {
  LabelAlias->setText(MsgAlias);
  // The box is already editable, so Qt keeps its line edit, and with it the editingFinished
  // connection made in the constructor.
  CBAlias->setEditable(true);
  ResetAliasList();
}

// ---- Folder choice ----

bool SelectFolderDialog(const QString& Caption, const QString& Root, QString& Folder) {
  // Folder is written only when a folder was accepted, so on a false result the caller's value is
  // intact. Root is merely where the dialog starts, not a limit on what can be chosen.
  QFileDialog Dialog(QApplication::activeWindow(), Caption);
  Dialog.setObjectName(QStringLiteral("SelectFolderDialog"));
  // Set before the other properties, as Qt asks for its dialog options. ShowDirsOnly below in turn
  // works only in Directory mode.
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setFileMode(QFileDialog::Directory);
  Dialog.setOption(QFileDialog::ShowDirsOnly);
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!Root.isEmpty()) Dialog.setDirectory(Root);
  if (ExecuteModal(&Dialog) != QDialog::Accepted) return false;
  // Asking for value 0 of an empty list gives an empty string rather than an error, and the next
  // line treats that as no choice.
  const QString Chosen = Dialog.selectedFiles().value(0);
  if (Chosen.isEmpty()) return false;
  // Removes redundant parts, so that "/data/./charts/" is returned as "/data/charts".
  Folder = QDir::cleanPath(Chosen);
  return true;
}

// Makes the wizard's class known to the class registry. FinalizeJovExpForm takes the same
// meta-object out again, so the two calls belong together.
void InitializeJovExpForm() { RegisterClass(&TJovDlgWizard::staticMetaObject); }

void FinalizeJovExpForm() { UnRegisterClass(&TJovDlgWizard::staticMetaObject); }
