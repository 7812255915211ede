// The general page, the page navigator and the print preview entry point.
#include "JovEdiGene.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Chart.h"
#include "JovBrushDlg.h"
#include "JovPrevi.h"
#include "Printers.h"

// ---- ShowPrintPreview ----

void ShowPrintPreview(TComponent* Owner, TCustomJovPanel* Panel) {
  // The QPointer turns null if the panel is destroyed while the dialog is open, so the repaint at
  // the end cannot touch a dead object.
  QPointer<TCustomJovPanel> panel = Panel;
  // The repaint sits in a destructor so that it runs on each way out, an exception included.
  // Locals die in reverse order, so freer, declared later, goes first and the panel repaints after
  // it.
  struct Repaint {
    QPointer<TCustomJovPanel>& P;
    ~Repaint() {
      if (P) P->Invalidate();
    }
  } repaint{panel};
  auto* preview = CreateDialogForm<TChartPreview>(Owner);
  TFormFreer freer{preview};
  // The navigator is passed as a meta object, not as an instance. Qt can construct an object from
  // one only through a Q_INVOKABLE constructor, so TChartPageNavigator must keep that mark on its
  // own.
  preview->PageNavigatorClass = &TChartPageNavigator::staticMetaObject;
  preview->GetPreviewPanel()->SetPanel(Panel);
  ShowModalForm(preview, preview->BClose);
}

// ---- TChartPageNavigator ----

TChartPageNavigator::TChartPageNavigator(QWidget* Parent) : TCustomJovNavigator(Parent) {
  setObjectName(QStringLiteral("ChartPageNavigator"));
}

// Derived from the navigator's panel on each call, so there is no second pointer to keep in step.
// The cast gives null when no panel is set or the panel is not a chart, and callers must check for
// that.
TCustomChart* TChartPageNavigator::Chart() const { return qobject_cast<TCustomChart*>(Panel()); }

void TChartPageNavigator::SetChart(TCustomChart* Value) { SetPanel(Value); }

// Pages count from 1. Each case moves only if there is a page in that direction: on page 3 of 5,
// prior goes to 2, next to 4 and last to 5, while on page 5 next and last leave the chart alone.
void TChartPageNavigator::BtnClick(int Index) {
  if (TCustomChart* c = Chart()) {
    const int page = c->Page();
    const int count = c->PageCount();
    switch (Index) {
      case nbFirst:
        if (page > 1) c->SetPage(1);
        break;
      case nbPrior:
        if (page > 1) c->SetPage(page - 1);
        break;
      case nbNext:
        if (page < count) c->SetPage(page + 1);
        break;
      case nbLast:
        if (page < count) c->SetPage(count);
        break;
      default:
        break;
    }
  }
  // Refreshed after each click, also when no page changed or no chart is set, and before the
  // inherited handler sees the click.
  EnableButtons();
  TCustomJovNavigator::BtnClick(Index);
}

// The inherited method runs first so that the four page buttons end up with the states set here.
// Without a chart the fallback is page 1 of 1 and all four are disabled; on page 1 of 3 only next
// and last are enabled.
void TChartPageNavigator::EnableButtons() {
  TCustomJovNavigator::EnableButtons();
  TCustomChart* c = Chart();
  const int page = c ? c->Page() : 1;
  const int count = c ? c->PageCount() : 1;
  Buttons[nbFirst]->setEnabled(c && page > 1);
  Buttons[nbPrior]->setEnabled(c && page > 1);
  Buttons[nbNext]->setEnabled(c && page < count);
  Buttons[nbLast]->setEnabled(c && page < count);
}

// Besides a page change, a change of series values refreshes the buttons, because it can alter the
// number of pages and so what next and last may do. Other events are ignored here.
void TChartPageNavigator::DoPanelEvent(TJovEvent* Event) {
  if (dynamic_cast<TChartChangePage*>(Event)) {
    EnableButtons();
  } else if (auto* s = dynamic_cast<TJovSeriesEvent*>(Event); s && s->Event == sekValues) {
    EnableButtons();
  }
}

// Answers 1 without a chart, the same fallback as EnableButtons uses.
int TChartPageNavigator::PageCount() {
  TCustomChart* c = Chart();
  return c ? c->PageCount() : 1;
}

void TChartPageNavigator::PrintPages() {
  TCustomChart* c = Chart();
  if (!c) return;
  const int count = c->PageCount();
  // With a single page, or a count of 0, there is no range to choose, so page 1 is printed without
  // showing the dialog.
  if (count < 2) {
    c->PrintPages(1, 1);
    return;
  }
  QPrintDialog dialog(Printer()->Handle(), this);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  // The dialog accepts pages 1 to count and opens with that whole range selected, so accepting it
  // unchanged prints the full chart.
  dialog.setMinMax(1, count);
  dialog.setFromTo(1, count);
  dialog.setPrintRange(QAbstractPrintDialog::PageRange);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return;
  int from = dialog.fromPage(), to = dialog.toPage();
  // Any choice other than a page range, such as printing all, means the whole chart. So does a
  // start below 1, since Qt reports page 0 when no range was set.
  if (dialog.printRange() != QAbstractPrintDialog::PageRange || from < 1) {
    from = 1;
    to = count;
  }
  // The end may not come before the start. With five pages, a range of 4 to 2 prints page 4 alone
  // and 3 to 9 prints 3 to 5.
  c->PrintPages(std::clamp(from, 1, count), std::clamp(to, from, count));
}

// ---- TFormJovGeneral ----

TFormJovGeneral::TFormJovGeneral(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovGeneral"));
  SetCaption(QStringLiteral("General"));
  SetAlign(alClient);
  BPrint = NewButton(QStringLiteral("BPrint"), QStringLiteral("Print &Preview..."), this);

  // The margins as a cross: top above, left and right beside, bottom below.
  GBMargins = new QGroupBox(QStringLiteral("Margins (%)"), this);
  GBMargins->setObjectName(QStringLiteral("GBMargins"));
  auto* cross = BuildMarginEdits(GBMargins, 10000);
  CBMarUnits = NewComboFlat(QStringLiteral("CBMarUnits"), {QStringLiteral("Percent"), QStringLiteral("Pixels")}, GBMargins);
  LMarUnits = NewBuddyLabel(QStringLiteral("LMarUnits"), QStringLiteral("&Units:"), CBMarUnits, GBMargins);
  // BuildMarginEdits has already installed this layout on the group and filled rows 0 to 2, so the
  // units must go into row 3 or below.
  cross->addWidget(LMarUnits, 3, 0);
  cross->addWidget(CBMarUnits, 3, 1);

  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabZoom = AddTabSheet(PageControl1, QStringLiteral("TabZoom"), QStringLiteral("Zoom"));
  TabScroll = AddTabSheet(PageControl1, QStringLiteral("TabScroll"), QStringLiteral("Scroll"));
  // Shared by the zoom and the scroll combo. The slots cast the item index straight to
  // TMouseButton and FormShow does the reverse, so the order here must match the values 0 to 2 of
  // that type.
  const QStringList buttons = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Middle")};

  CBAllowZoom = NewCheckBox(QStringLiteral("CBAllowZoom"), QStringLiteral("&Allow"), TabZoom);
  CBAnimatedZoom = NewCheckBox(QStringLiteral("CBAnimatedZoom"), QStringLiteral("An&imated"), TabZoom);
  UDAniZoomSteps = new TJovUpDown(TabZoom, QStringLiteral("UDAniZoomSteps"), QStringLiteral("SEAniZoomSteps"), 1, 1000);
  // Not a control of its own but the edit inside the up-down, which is why the up-down alone is
  // placed in the layout and connected.
  SEAniZoomSteps = UDAniZoomSteps->Edit();
  LAniZoomSteps = NewBuddyLabel(QStringLiteral("LAniZoomSteps"), QStringLiteral("&Steps:"), UDAniZoomSteps, TabZoom);
  BZoomPen = NewPenButton(QStringLiteral("BZoomPen"), QStringLiteral("P&en..."), TabZoom);
  BZoomColor = NewButton(QStringLiteral("BZoomColor"), QStringLiteral("P&attern..."), TabZoom);
  UDMinPix = new TJovUpDown(TabZoom, QStringLiteral("UDMinPix"), QStringLiteral("EMinPix"), 0, 10000);
  EMinPix = UDMinPix->Edit();
  LMinPix = NewBuddyLabel(QStringLiteral("LMinPix"), QStringLiteral("&Minimum pixels:"), UDMinPix, TabZoom);
  // The item index is the numeric value of TJovZoomDirection in both directions, so items may not
  // be reordered or translated into another order.
  CBDir = NewComboFlat(QStringLiteral("CBDir"),
                       {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Both")}, TabZoom);
  LDir = NewBuddyLabel(QStringLiteral("LDir"), QStringLiteral("&Direction:"), CBDir, TabZoom);
  CBZoomMouse = NewComboFlat(QStringLiteral("CBZoomMouse"), buttons, TabZoom);
  LZoomMouse = NewBuddyLabel(QStringLiteral("LZoomMouse"), QStringLiteral("M&ouse Button:"), CBZoomMouse, TabZoom);
  // One column of settings, so that the page stays as narrow as the editor.
  auto* zoom = new QGridLayout(TabZoom);
  zoom->setContentsMargins(4, 4, 4, 4);
  zoom->setHorizontalSpacing(2);
  zoom->setVerticalSpacing(3);
  zoom->addWidget(CBAllowZoom, 0, 0);
  zoom->addWidget(CBAnimatedZoom, 0, 1);
  zoom->addWidget(LAniZoomSteps, 1, 0);
  zoom->addWidget(UDAniZoomSteps, 1, 1);
  zoom->addWidget(LMinPix, 2, 0);
  zoom->addWidget(UDMinPix, 2, 1);
  zoom->addWidget(LDir, 3, 0);
  zoom->addWidget(CBDir, 3, 1);
  zoom->addWidget(LZoomMouse, 4, 0);
  zoom->addWidget(CBZoomMouse, 4, 1);
  zoom->addWidget(BZoomPen, 5, 0);
  zoom->addWidget(BZoomColor, 5, 1);
  // Spare space goes to the empty row 6 and column 2, which keeps the controls packed in the upper
  // left corner.
  zoom->setRowStretch(6, 1);
  zoom->setColumnStretch(2, 1);

  RGPanning = new QGroupBox(QStringLiteral("Allow Scroll:"), TabScroll);
  RGPanning->setObjectName(QStringLiteral("RGPanning"));
  RGPanningItems = new QButtonGroup(this);
  auto* pans = new QVBoxLayout(RGPanning);
  const QStringList panNames = {QStringLiteral("&None"), QStringLiteral("&Horizontal"), QStringLiteral("&Vertical"),
                                QStringLiteral("&Both")};
  for (int i = 0; i < panNames.size(); ++i) {
    auto* r = new QRadioButton(panNames[i], RGPanning);
    r->setObjectName(QStringLiteral("RGPanning%1").arg(i));
    // The button's id is its position, 0 to 3, and doubles as the TPanningMode value: the click
    // slot casts it and FormShow finds the button to check by it.
    RGPanningItems->addButton(r, i);
    pans->addWidget(r);
  }
  CBScrollMouse = NewComboFlat(QStringLiteral("CBScrollMouse"), buttons, TabScroll);
  LScrollMouse = NewBuddyLabel(QStringLiteral("LScrollMouse"), QStringLiteral("&Mouse Button:"), CBScrollMouse, TabScroll);
  // The mouse button under the choices, so that the page stays as narrow as the editor.
  auto* scroll = new QGridLayout(TabScroll);
  scroll->setContentsMargins(4, 4, 4, 4);
  scroll->addWidget(RGPanning, 0, 0, 1, 2);
  scroll->addWidget(LScrollMouse, 1, 0);
  scroll->addWidget(CBScrollMouse, 1, 1);
  scroll->setRowStretch(2, 1);
  scroll->setColumnStretch(2, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(BPrint);
  left->addWidget(GBMargins);
  left->addStretch();
  auto* main = new QHBoxLayout(this);
  main->setContentsMargins(2, 4, 2, 4);
  main->setSpacing(2);
  main->addLayout(left);
  main->addWidget(PageControl1, 1);

  // One handler serves the four margins. The side number is captured by value because the loop
  // variable is gone when the signal arrives.
  for (int side = 0; side < 4; ++side)
    connect(MarginUpDown(side), &QSpinBox::valueChanged, this, GuardedSlot(this, [this, side] { MarginChange(side); }));
  connect(BPrint, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FChart) ShowPrintPreview(nullptr, FChart.data());
          }));
  // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so this slot
  // and the other combo slots need no FShowing test.
  connect(CBMarUnits, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBMarUnits->currentIndex();
            if (FChart) FChart->SetMarginUnits(I == 1 ? muPixels : muPercent);
          }));
  // QCheckBox emits toggled for changes made by code as well, so the slot must ignore those
  // FormShow makes while it loads. ZoomRule follows the edit because it reads the new state back
  // from the chart.
  connect(CBAllowZoom, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBAllowZoom->isChecked();
            if (!FShowing || !FChart) return;
            FChart->Zoom()->SetAllow(On);
            ZoomRule();
          }));
  connect(CBAnimatedZoom, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBAnimatedZoom->isChecked();
            if (FShowing && FChart) FChart->Zoom()->SetAnimated(On);
          }));
  connect(UDAniZoomSteps, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDAniZoomSteps->value();
            if (FShowing && FChart) FChart->Zoom()->SetAnimatedSteps(V);
          }));
  connect(BZoomColor, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FChart) ShowBrushEditor(Self(), FChart->Zoom()->Brush());
          }));
  connect(UDMinPix, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDMinPix->value();
            if (FShowing && FChart) FChart->Zoom()->SetMinimumPixels(V);
          }));
  connect(CBDir, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBDir->currentIndex();
            // The clamp turns index -1, which a combo reports when nothing is selected, into 0, so
            // the cast gets a value from 0 to 2.
            if (FChart) FChart->Zoom()->SetDirection(TJovZoomDirection(std::clamp(I, 0, 2)));
          }));
  connect(CBZoomMouse, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBZoomMouse->currentIndex();
            if (FChart) FChart->Zoom()->SetMouseButton(TMouseButton(std::clamp(I, 0, 2)));
          }));
  // idClicked comes from user clicks only, so checking a button in FormShow does not write to the
  // chart. The scroll mouse button can be chosen only while some panning is allowed, a rule
  // FormShow repeats when loading.
  connect(RGPanningItems, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int I = RGPanningItems->checkedId();
            if (!FChart) return;
            FChart->SetAllowPanning(TPanningMode(std::clamp(I, 0, 3)));
            CBScrollMouse->setEnabled(I != pmNone);
            LScrollMouse->setEnabled(I != pmNone);
          }));
  connect(CBScrollMouse, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBScrollMouse->currentIndex();
            if (FChart) FChart->SetScrollMouseButton(TMouseButton(std::clamp(I, 0, 2)));
          }));
  OnCreate = [this](TObject*) { PageControl1->setCurrentWidget(TabZoom); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// SetChart only stores the pointer. The controls get their values when FormShow runs, and a chart
// set here takes precedence over one in the form's tag.
TFormJovGeneral* TFormJovGeneral::CreateForChart(TComponent* AOwner, TCustomChart* Chart) {
  auto* page = CreateForm<TFormJovGeneral>(AOwner);
  page->SetChart(Chart);
  return page;
}

QGridLayout* TMarginEdits::BuildMarginEdits(QGroupBox* Group, int Max) {
  // Takes the member pointers by reference, so each call fills both the up-down and its edit in
  // the struct.
  auto edit = [&](TJovUpDown*& UpDown, QLineEdit*& Edit, const char* UDName, const char* EName) {
    UpDown = new TJovUpDown(Group, QLatin1String(UDName), QLatin1String(EName), 0, Max);
    UpDown->setSingleStep(5);
    Edit = UpDown->Edit();
  };
  // Made in the order Tab walks them: top, left, bottom, right.
  edit(UDTopMa, SETopMa, "UDTopMa", "SETopMa");
  edit(UDLeftMa, SELeftMa, "UDLeftMa", "SELeftMa");
  edit(UDBotMa, SEBotMa, "UDBotMa", "SEBotMa");
  edit(UDRightMa, SERightMa, "UDRightMa", "SERightMa");
  auto* cross = new QGridLayout(Group);
  cross->setContentsMargins(4, 4, 4, 4);
  cross->setSpacing(2);
  cross->addWidget(UDTopMa, 0, 0, 1, 2, Qt::AlignHCenter);
  cross->addWidget(UDLeftMa, 1, 0);
  cross->addWidget(UDRightMa, 1, 1);
  cross->addWidget(UDBotMa, 2, 0, 1, 2, Qt::AlignHCenter);
  return cross;
}

// The order left, top, right, bottom puts opposite sides two apart, which MarginChange relies on.
// The mask keeps the index within the array: side 5 gives 1, the top.
TJovUpDown* TMarginEdits::MarginUpDown(int Side) const {
  TJovUpDown* const u[4] = {UDLeftMa, UDTopMa, UDRightMa, UDBotMa};
  return u[Side & 3];
}

// Takes an edited margin to the chart or takes the edit back. The opposite side is (Side + 2) & 3:
// left 0 gives right 2, and bottom 3 gives 5 & 3 = 1, the top. With a right margin of 30, a left
// one of 69 is accepted and 70 is refused, since the sum must stay below 100.
void TFormJovGeneral::MarginChange(int Side) {
  if (!FShowing || !FChart) return;
  TJovUpDown* u = MarginUpDown(Side);
  const int v = u->value();
  // Opposite sides together must leave some room for the chart.
  if (MarginLeavesRoom(v, FChart->GetMargin((Side + 2) & 3))) {
    FChart->SetMargin(Side, v);
  } else {
    // The chart still holds the old margin, so the edit goes back to it. Without the blocker
    // setValue would emit valueChanged and enter this method again.
    const QSignalBlocker block(u);
    u->setValue(FChart->GetMargin(Side));
  }
}

// Loads the controls from the chart, which comes from the form's tag if SetChart has not supplied
// one.
void TFormJovGeneral::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FChart)
    if (auto* c = qobject_cast<TCustomChart*>(FormTag(this))) FChart = c;
  // The setters below emit the same signals as user edits. While this is false their slots return
  // early; otherwise a margin could be checked and written back halfway through loading.
  FShowing = false;
  if (TCustomChart* C = FChart.data()) {
    // The group answers null for an id it does not have, so an unexpected mode leaves the buttons
    // as they were.
    if (QAbstractButton* r = RGPanningItems->button(int(C->AllowPanning()))) r->setChecked(true);
    UDTopMa->setValue(C->MarginTop());
    UDLeftMa->setValue(C->MarginLeft());
    UDBotMa->setValue(C->MarginBottom());
    UDRightMa->setValue(C->MarginRight());
    CBMarUnits->setCurrentIndex(C->MarginUnits() == muPixels ? 1 : 0);
    TJovZoom* z = C->Zoom();
    CBAllowZoom->setChecked(z->Allow());
    CBAnimatedZoom->setChecked(z->Animated());
    UDAniZoomSteps->setValue(z->AnimatedSteps());
    UDMinPix->setValue(z->MinimumPixels());
    CBDir->setCurrentIndex(int(z->Direction()));
    CBZoomMouse->setCurrentIndex(int(z->MouseButton()));
    BZoomPen->LinkPen(z->Pen());
    // Called directly because the slot of CBAllowZoom returns before its own ZoomRule call while
    // loading.
    ZoomRule();
    CBScrollMouse->setCurrentIndex(int(C->ScrollMouseButton()));
    CBScrollMouse->setEnabled(C->AllowPanning() != pmNone);
    LScrollMouse->setEnabled(C->AllowPanning() != pmNone);
  }
  ApplyTranslationHook(this);
  // Set even without a chart; the slots test FChart separately.
  FShowing = true;
}

// Enables the zoom settings only while the chart allows zooming, and disables them without a
// chart. CBAllowZoom is left out of the list, as it must stay usable to turn zooming on again.
void TFormJovGeneral::ZoomRule() {
  const bool on = FChart && FChart->Zoom()->Allow();
  for (QWidget* w : std::initializer_list<QWidget*>{CBAnimatedZoom, UDAniZoomSteps, LAniZoomSteps, UDMinPix, LMinPix,
                                                     BZoomPen, BZoomColor, CBDir, LDir, CBZoomMouse, LZoomMouse})
    w->setEnabled(on);
}

// Must be paired with FinalizeJovEdiGene, which unregisters the same meta object.
void InitializeJovEdiGene() { RegisterClass(&TFormJovGeneral::staticMetaObject); }

void FinalizeJovEdiGene() { UnRegisterClass(&TFormJovGeneral::staticMetaObject); }
