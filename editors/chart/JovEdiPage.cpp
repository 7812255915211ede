// The paging page.
#include "JovEdiPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "Chart.h"
#include "JovConst.h"
#include "JovPageNumTool.h"

// Builds a page that edits how a chart splits its points into pages, and loads it from the chart
// each time it is shown. The page navigator holds the chart, so Chart() and the navigator's
// buttons refer to the same one. FormShow fills the controls with FShowing off, and the edit
// handlers write to the chart only while it is on, so they do nothing before the first showing. A
// change of points per page also refreshes the navigator buttons and the page text, as both depend
// on the page count.
TFormJovPage::TFormJovPage(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovPage"));
  SetCaption(QStringLiteral("Paging"));
  UDPointsPerPage =
      new TJovUpDown(this, QStringLiteral("UDPointsPerPage"), QStringLiteral("SEPointsPerPage"), 0, 32000);
  SEPointsPerPage = UDPointsPerPage->Edit();
  LPointsPerPage =
      NewBuddyLabel(QStringLiteral("LPointsPerPage"), QStringLiteral("P&oints per Page:"), UDPointsPerPage, this);
  CBScaleLast = NewCheckBox(QStringLiteral("CBScaleLast"), QStringLiteral("&Scale Last Page"), this);
  CBPageLegend = NewCheckBox(QStringLiteral("CBPageLegend"), QStringLiteral("&Current page Legend"), this);
  LabelPages = new QLabel(this);
  LabelPages->setObjectName(QStringLiteral("LabelPages"));
  LabelPages->setAlignment(Qt::AlignCenter);
  ChartPageNavigator1 = new TChartPageNavigator(this);
  ChartPageNavigator1->setObjectName(QStringLiteral("ChartPageNavigator1"));
  ChartPageNavigator1->setFixedSize(4 * 25, 25);
  CBPageNum = NewCheckBox(QStringLiteral("CBPageNum"), QStringLiteral("Show &Page Number"), this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(LPointsPerPage, 0, 0);
  grid->addWidget(UDPointsPerPage, 0, 1);
  grid->addWidget(CBScaleLast, 1, 0, 1, 2);
  grid->addWidget(CBPageLegend, 2, 0, 1, 2);
  grid->addWidget(LabelPages, 3, 0, 1, 2);
  grid->addWidget(ChartPageNavigator1, 4, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(CBPageNum, 5, 0, 1, 2);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(2, 1);

  // A value counts once the edit is left; an emptied edit counts at once, as no paging.
  auto pointsPerPage = [this](int Value) {
    if (!FShowing || !Chart()) return;
    // The maximum goes in first: the buttons and the text below are worked out from the paging it
    // produces.
    Chart()->SetMaxPointsPerPage(Value);
    ChartPageNavigator1->EnableButtons();
    ShowPageText();
  };
  connect(UDPointsPerPage, &QSpinBox::valueChanged, this,
          GuardedSlot(this, [this, pointsPerPage] { pointsPerPage(UDPointsPerPage->value()); }));
  connect(SEPointsPerPage, &QLineEdit::textChanged, this, GuardedSlot(this, [this, pointsPerPage] {
            // Text with anything but spaces in it is left to valueChanged above.
            if (!SEPointsPerPage->text().trimmed().isEmpty()) return;
            pointsPerPage(0);
            // The edit shows the 0 it stands for, selected so that typing replaces it.
            const QSignalBlocker block(UDPointsPerPage);
            // With the spin box's signals blocked, this 0 does not run the valueChanged slot and
            // write to the chart a second time.
            UDPointsPerPage->setValue(0);
            SEPointsPerPage->selectAll();
          }));
  ChartPageNavigator1->OnButtonClicked = [this](TObject*, int) { ShowPageText(); };
  connect(CBScaleLast, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBScaleLast->isChecked();
            if (FShowing && Chart()) Chart()->SetScaleLastPage(On);
          }));
  connect(CBPageLegend, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBPageLegend->isChecked();
            if (FShowing && Chart()) Chart()->Legend()->SetCurrentPage(On);
          }));
  connect(CBPageNum, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBPageNum->isChecked();
            if (!FShowing) return;
            // Ticking the box on a chart without the tool creates one; unticking keeps the tool
            // and only makes it inactive.
            if (TJovCustomTool* t = FindPageNumTool(true)) t->SetActive(On);
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TFormJovPage* TFormJovPage::CreateForChart(TComponent* AOwner, TCustomChart* Chart) {
  auto* page = CreateForm<TFormJovPage>(AOwner);
  page->SetChart(Chart);
  return page;
}

// Returns the first tool whose class is PageNumToolClass or derives from it. The result is null
// without a chart, when no such class is set, or when none is found and Create is off.
TJovCustomTool* TFormJovPage::FindPageNumTool(bool Create) {
  TCustomChart* c = Chart();
  if (!c || !PageNumToolClass) return nullptr;
  TChartTools* tools = c->Tools();
  for (int i = 0; i < tools->Count(); ++i)
    if (tools->Items(i)->metaObject()->inherits(PageNumToolClass)) return tools->Items(i);
  if (!Create) return nullptr;
  // The new tool belongs to the chart's own owner, or to the chart when it has none, and its name
  // is made unique within that owner.
  TComponent* owner = c->Owner() ? c->Owner() : c;
  auto* tool = qobject_cast<TJovCustomTool*>(CreateComponentByName(ClassNameOf(PageNumToolClass), owner));
  if (!tool) return nullptr;
  tool->SetName(UniqueComponentName(owner, QStringLiteral("ChartTool")));
  tools->AddTool(tool);
  return tool;
}

void TFormJovPage::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!Chart())
    if (auto* c = qobject_cast<TCustomChart*>(FormTag(this))) SetChart(c);
  // Turned off again because a second showing finds it on, and the setters below emit signals that
  // would run the edit handlers.
  FShowing = false;
  if (TCustomChart* C = Chart()) {
    UDPointsPerPage->setValue(C->MaxPointsPerPage());
    CBScaleLast->setChecked(C->ScaleLastPage());
    CBPageLegend->setChecked(C->Legend()->CurrentPage());
    ShowPageText();
    CBPageNum->setVisible(PageNumToolClass != nullptr);
    // Only looks: showing the page must not add a tool to the chart.
    TJovCustomTool* t = FindPageNumTool(false);
    CBPageNum->setChecked(t && t->Active());
    ChartPageNavigator1->EnableButtons();
  }
  ApplyTranslationHook(this);
  FShowing = true;
}

void TFormJovPage::ShowPageText() {
  TCustomChart* c = Chart();
  if (!c) return;
  LabelPages->setText(Format(MsgPage, {c->Page(), c->PageCount()}));
}

void InitializeJovEdiPage() { RegisterClass(&TFormJovPage::staticMetaObject); }

void FinalizeJovEdiPage() { UnRegisterClass(&TFormJovPage::staticMetaObject); }
