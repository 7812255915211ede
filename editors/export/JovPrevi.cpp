// The print preview dialog.
#include "JovPrevi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "JovNavigator.h"
#include "Printers.h"

// Builds a print preview form and keeps three things in step: its controls, the print settings of
// the previewed panel and the program-wide printer. The constructor creates the widgets and
// connects them; FormShow then picks up the panel and loads panel and printer state into the
// controls. After that, user changes go from a control to the panel or printer, and the preview is
// invalidated to redraw. Programmatic updates would run the same slots, so FFillingMargins,
// FChangingProp and FShowing tell them apart from user input. The orientation found at the first
// showing is kept so that the destructor can put it back.
bool PreviewLandscapeDefault = true;

namespace {
// Old is read in the initializer list, before the body sets the new cursor. The destructor puts it
// back on every way out of the scope, exceptions included.
struct TCursorScope {
  TCursor Old;
  explicit TCursorScope(TCursor C) : Old(Screen()->Cursor()) { Screen()->SetCursor(C); }
  ~TCursorScope() { Screen()->SetCursor(Old); }
};
}  // namespace

// Creates and connects widgets without reading the printer or a panel; that waits for FormShow,
// which OnShow calls.
TChartPreview::TChartPreview(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("ChartPreview"));
  SetCaption(QStringLiteral("Plotvane Print Preview"));
  resize(543, 379);

  // The top strip: the printer and the buttons.
  PanelTop = new QWidget(this);
  PanelTop->setObjectName(QStringLiteral("PanelTop"));
  CBPrinters = NewComboFlat(QStringLiteral("CBPrinters"), {}, PanelTop);
  // Room for a printer's name, narrow enough that a longer translated label and buttons
  // still fit beside it on the chart editor's Print tab.
  CBPrinters->setMinimumWidth(120);
  LPrinters = NewBuddyLabel(QStringLiteral("LPrinters"), QStringLiteral("P&rinter:"), CBPrinters, PanelTop);
  BSetupPrinter = NewButton(QStringLiteral("BSetupPrinter"), QStringLiteral("&Setup..."), PanelTop);
  BPrint = NewButton(QStringLiteral("BPrint"), QStringLiteral("&Print"), PanelTop);
  BClose = NewButton(QStringLiteral("BClose"), QStringLiteral("Close"), PanelTop);
  BClose->setDefault(true);
  auto* top = new QHBoxLayout(PanelTop);
  top->setContentsMargins(4, 4, 4, 4);
  top->addWidget(LPrinters);
  top->addWidget(CBPrinters, 1);
  top->addWidget(BSetupPrinter);
  top->addSpacing(8);
  top->addWidget(BPrint);
  top->addWidget(BClose);

  // The left strip: orientation, margins, reset and view, detail, proportional.
  PanelLeft = new QWidget(this);
  PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
  Orientation = new QGroupBox(QStringLiteral("Orien&tation:"), PanelLeft);
  Orientation->setObjectName(QStringLiteral("Orientation"));
  OrientationItems = new QButtonGroup(this);
  auto* orient = new QVBoxLayout(Orientation);
  const QStringList orientNames = {QStringLiteral("P&ortrait"), QStringLiteral("&Landscape")};
  for (int i = 0; i < orientNames.size(); ++i) {
    auto* r = new QRadioButton(orientNames[i], Orientation);
    r->setObjectName(QStringLiteral("Orientation%1").arg(i));
    // The loop index becomes the button id: 0 is portrait, 1 is landscape. ShowOrientation and
    // OrientationClick depend on these numbers, so the order of orientNames matters.
    OrientationItems->addButton(r, i);
    orient->addWidget(r);
  }
  GBMargins = new QGroupBox(QStringLiteral("Margins (%)"), PanelLeft);
  GBMargins->setObjectName(QStringLiteral("GBMargins"));
  BuildMarginEdits(GBMargins, 100);
  PanelMargins = new QWidget(PanelLeft);
  PanelMargins->setObjectName(QStringLiteral("PanelMargins"));
  BReset = NewButton(QStringLiteral("BReset"), QStringLiteral("Reset &Margins"), PanelMargins);
  // Stays off until EnableReset finds margins that differ from FResetMargins.
  BReset->setEnabled(false);
  ShowMargins = NewCheckBox(QStringLiteral("ShowMargins"), QStringLiteral("&View Margins"), PanelMargins);
  ShowMargins->setChecked(true);
  auto* marginButtons = new QVBoxLayout(PanelMargins);
  marginButtons->setContentsMargins(0, 0, 0, 0);
  marginButtons->addWidget(BReset);
  marginButtons->addWidget(ShowMargins);
  ChangeDetailGroup = new QGroupBox(QStringLiteral("Detail:"), PanelLeft);
  ChangeDetailGroup->setObjectName(QStringLiteral("ChangeDetailGroup"));
  LMore = new QLabel(QStringLiteral("More"), ChangeDetailGroup);
  LMore->setObjectName(QStringLiteral("LMore"));
  LNormal = new QLabel(QStringLiteral("Normal"), ChangeDetailGroup);
  LNormal->setObjectName(QStringLiteral("LNormal"));
  Resolution = new QSlider(Qt::Horizontal, ChangeDetailGroup);
  Resolution->setObjectName(QStringLiteral("Resolution"));
  // The slider runs 0 to 100 while the panel's print resolution is that value minus 100, so 0
  // means -100, 99 means -1 and 100 means 0.
  Resolution->setRange(0, 100);
  Resolution->setValue(99);
  auto* detail = new QGridLayout(ChangeDetailGroup);
  detail->setContentsMargins(4, 4, 4, 4);
  detail->addWidget(LMore, 0, 0, Qt::AlignLeft);
  detail->addWidget(LNormal, 0, 1, Qt::AlignRight);
  detail->addWidget(Resolution, 1, 0, 1, 2);
  CBProp = NewCheckBox(QStringLiteral("CBProp"), QStringLiteral("Proport&ional"), PanelLeft);
  CBProp->setChecked(true);
  auto* left = new QVBoxLayout(PanelLeft);
  left->setContentsMargins(4, 0, 4, 4);
  left->addWidget(Orientation);
  left->addWidget(GBMargins);
  left->addWidget(PanelMargins);
  left->addWidget(ChangeDetailGroup);
  left->addWidget(CBProp);
  left->addStretch();

  JovPreviewPanel1 = new TJovPreviewPanel(Self());
  JovPreviewPanel1->SetName(QStringLiteral("JovPreviewPanel1"));
  JovPreviewPanel1->SetParentWidget(this);
  JovPreviewPanel1->Widget()->setObjectName(QStringLiteral("JovPreviewPanel1"));
  JovPreviewPanel1->PaperShadow()->SetColor(clGray);
  JovPreviewPanel1->PaperShadow()->SetBothSizes(4);
  TJovGradient* g = JovPreviewPanel1->Gradient();
  g->SetDirection(gdFromTopLeft);
  g->SetEndColor(clGray);
  g->SetVisible(true);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(PanelLeft);
  body->addWidget(JovPreviewPanel1->Widget(), 1);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(PanelTop);
  main->addLayout(body, 1);

  // Handlers are attached after the preview panel exists and the slider and check boxes have their
  // starting values, so those assignments run none of the slots below. Margin changes reported by
  // the preview panel come in through ChangeMargins, with Disable deciding whether proportional
  // mode is switched off.
  JovPreviewPanel1->OnChangeMargins = [this](TObject*, bool Disable, const TRect& M) { ChangeMargins(Disable, M); };
  // Sides are numbered 0 left, 1 top, 2 right, 3 bottom, the order of the field array in
  // MarginChange.
  for (int side = 0; side < 4; ++side)
    connect(MarginUpDown(side), &QSpinBox::valueChanged, this, GuardedSlot(this, [this, side] { MarginChange(side); }));
  // The panel gets its margins first, because ChangeMargins with false merely fills the edits.
  connect(BReset, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (TCustomJovPanel* p = Panel()) {
              p->SetPrintMargins(FResetMargins);
              ChangeMargins(false, FResetMargins);
            }
            JovPreviewPanel1->Invalidate();
            BReset->setEnabled(false);
          }));
  connect(BSetupPrinter, &QPushButton::clicked, this, GuardedSlot(this, [this] { SetupPrinterClick(); }));
  // activated fires for a user's choice and not for setCurrentIndex, so FillPrinters does not come
  // back here. The combo is filled in the order of Printers(), which lets its index serve as the
  // printer index; an empty combo gives -1 and is skipped.
  connect(CBPrinters, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBPrinters->currentIndex();
            if (I >= 0 && I < Printer()->Printers()->Count()) Printer()->SetPrinterIndex(I);
            ShowOrientation();
            JovPreviewPanel1->ApplyOrientation();
            JovPreviewPanel1->Invalidate();
          }));
  // idClicked ignores setChecked, so ShowOrientation can select a button without it counting as
  // the user's choice.
  connect(OrientationItems, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int I = OrientationItems->checkedId(); OrientationClick(I); }));
  connect(ShowMargins, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = ShowMargins->isChecked();
            JovPreviewPanel1->Margins()->SetVisible(On);
          }));
  // toggled also fires for setChecked. FChangingProp blocks the slot while the box is being set
  // from the panel; MarginChange leaves the flag down on purpose, so that unchecking there reaches
  // the panel.
  connect(CBProp, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBProp->isChecked();
            if (FChangingProp || !Panel()) return;
            Panel()->SetPrintProportional(On);
            RefreshMargins();
          }));
  connect(Resolution, &QSlider::valueChanged, this, GuardedSlot(this, [this] {
            const int V = Resolution->value();
            if (!FShowing || !Panel()) return;
            Panel()->SetPrintResolution(V - 100);
            JovPreviewPanel1->Invalidate();
          }));
  connect(BPrint, &QPushButton::clicked, this, GuardedSlot(this, [this] { PrintClick(); }));
  // The extra close applies to a form that is a window of its own and has no dialog as parent
  // widget; an embedded form stays in place.
  connect(BClose, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            CloseModalForm(this, mrOk);
            if (!parentWidget() || !qobject_cast<QDialog*>(parentWidget())) {
              if (isWindow()) close();
            }
          }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TChartPreview::~TChartPreview() {
  // The navigator is a child widget and goes with the form; the orientation given back.
  RestoreOrientation();
}

// Does nothing if no orientation was recorded or the user picked one. Resetting the record to -1
// makes a second call harmless.
void TChartPreview::RestoreOrientation() {
  if (FOldOrientation < 0 || FUserOrientation) return;
  Printer()->SetOrientation(TPrinterOrientation(FOldOrientation));
  FOldOrientation = -1;
}

void TChartPreview::FillPrinters() {
  CBPrinters->clear();
  // The installed printers and the file printer after them.
  TStrings* names = Printer()->Printers();
  for (int i = 0; i < names->Count(); ++i) CBPrinters->addItem(names->Strings(i));
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With 3 printers, index 5 selects entry 2 and -1 selects entry 0.
  CBPrinters->setCurrentIndex(std::clamp(Printer()->PrinterIndex(), 0, std::max(0, CBPrinters->count() - 1)));
}

void TChartPreview::ShowOrientation() {
  if (!PrinterInstalled()) return;
  const int item = Printer()->Orientation() == poLandscape ? 1 : 0;
  if (QAbstractButton* r = OrientationItems->button(item)) r->setChecked(true);
}

void TChartPreview::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  // The navigator is created at the first showing that has a class set and is reused later. An
  // instance of another type fails the cast and is deleted. The layout cast relies on PanelLeft
  // having the vertical layout made in the constructor.
  if (PageNavigatorClass && !FNavigator) {
    QObject* o = PageNavigatorClass->newInstance(Q_ARG(QWidget*, PanelLeft));
    FNavigator = qobject_cast<TCustomJovNavigator*>(o);
    if (FNavigator) {
      FNavigator->setProperty("HelpContext", 1488);
      FNavigator->setFixedSize(4 * 25, 25);
      static_cast<QVBoxLayout*>(PanelLeft->layout())->addWidget(FNavigator, 0, Qt::AlignHCenter);
      FNavigator->OnButtonClicked = [this](TObject*, int) { JovPreviewPanel1->Invalidate(); };
    } else {
      delete o;
    }
  }
  Screen()->SetCursor(crDefault);
  // If the form's tag holds no panel, the one already in the preview stays.
  if (auto* p = qobject_cast<TCustomJovPanel*>(FormTag(this))) JovPreviewPanel1->SetPanel(p);
  FillPrinters();
  const bool printers = PrinterInstalled();
  for (QWidget* w : std::initializer_list<QWidget*>{BPrint, BSetupPrinter, Orientation}) w->setEnabled(printers);
  if (printers) {
    // Must come before landscape is set. The check for a negative value keeps the first recording,
    // so a later showing does not store the landscape this dialog set itself.
    if (FOldOrientation < 0) FOldOrientation = int(Printer()->Orientation());
    if (PreviewLandscapeDefault) Printer()->SetOrientation(poLandscape);
    ShowOrientation();
  }
  TCustomJovPanel* p = Panel();
  for (QWidget* w : std::initializer_list<QWidget*>{CBProp, Resolution, GBMargins}) w->setEnabled(p != nullptr);
  if (p) {
    // Shields the panel from the CBProp slot; the resolution slot is held off by FShowing, still
    // false here.
    FChangingProp = true;
    CBProp->setChecked(p->PrintProportional());
    FChangingProp = false;
    Resolution->setValue(p->PrintResolution() + 100);
    // The starting margins become the reset target, unless RefreshMargins replaces them with
    // proportional ones.
    FResetMargins = p->PrintMargins();
    RefreshMargins();
    if (FNavigator) FNavigator->SetPanel(p);
  } else {
    // Overrides the enabling above: printing needs both a printer and a panel.
    BPrint->setEnabled(false);
  }
  ApplyTranslationHook(this);
  FShowing = true;
}

// In proportional mode with a printer, new margins are computed and become both the panel's
// margins and the reset target. Otherwise the panel's own margins are just shown again.
void TChartPreview::RefreshMargins() {
  TCustomJovPanel* p = Panel();
  if (!p) return;
  if (p->PrintProportional() && PrinterInstalled()) {
    TRect m;
    p->GetProportionalPrintMargins(m);
    FResetMargins = m;
    p->SetPrintMargins(m);
  }
  ChangeMargins(false, p->PrintMargins());
  JovPreviewPanel1->Invalidate();
}

// Fills the four edits without writing back to the panel: FFillingMargins makes MarginChange
// return at once. The flag is cleared on an exception too, since otherwise later edits would be
// ignored.
void TChartPreview::ChangeMargins(bool DisableProportional, const TRect& NewMargins) {
  FFillingMargins = true;
  try {
    UDLeftMa->setValue(NewMargins.Left);
    UDRightMa->setValue(NewMargins.Right);
    UDTopMa->setValue(NewMargins.Top);
    UDBotMa->setValue(NewMargins.Bottom);
  } catch (...) {
    FFillingMargins = false;
    throw;
  }
  FFillingMargins = false;
  if (DisableProportional) {
    if (TCustomJovPanel* p = Panel()) p->SetPrintProportional(false);
    FChangingProp = true;
    CBProp->setChecked(false);
    FChangingProp = false;
    EnableReset();
  }
}

void TChartPreview::EnableReset() {
  TCustomJovPanel* p = Panel();
  BReset->setEnabled(p && !(p->PrintMargins() == FResetMargins));
}

// Takes one edited side to the panel, after checking it against the opposite margin.
void TChartPreview::MarginChange(int Side) {
  TCustomJovPanel* p = Panel();
  if (!p || FFillingMargins) return;
  TJovUpDown* u = MarginUpDown(Side);
  TRect m = p->PrintMargins();
  int* field[4] = {&m.Left, &m.Top, &m.Right, &m.Bottom};
  // Adding 2 and masking with 3 gives the opposite side: left 0 pairs with right 2, and bottom 3
  // wraps round to top 1.
  const int v = u->value();
  // Opposite margins together must leave some paper for the picture.
  if (!MarginLeavesRoom(v, *field[(Side + 2) & 3])) {
    // The refused value is replaced by the panel's current margin, with signals blocked so that
    // this does not call MarginChange again.
    const QSignalBlocker block(u);
    u->setValue(*field[Side & 3]);
    return;
  }
  *field[Side & 3] = v;
  p->SetPrintMargins(m);
  if (!FShowing) return;
  JovPreviewPanel1->Invalidate();
  EnableReset();
  // Unchecking a checked box runs its slot, which turns proportional mode off in the panel and
  // refreshes. The new margins survive because they were stored above and are no longer
  // recomputed.
  CBProp->setChecked(false);
}

void TChartPreview::OrientationClick(int Item) {
  if (!PrinterInstalled()) return;
  // From here on RestoreOrientation leaves the printer as the user set it.
  FUserOrientation = true;
  Printer()->SetOrientation(Item == 1 ? poLandscape : poPortrait);
  RefreshMargins();
  // Still needed after RefreshMargins, which returns before its own redraw when there is no panel.
  JovPreviewPanel1->Invalidate();
}

void TChartPreview::SetupPrinterClick() {
  QPageSetupDialog dialog(Printer()->Handle(), this);
  // Taken before the dialog runs, so that accepting it without changing the orientation does not
  // count as a user's choice.
  const TPrinterOrientation before = Printer()->Orientation();
  if (ExecuteModal(&dialog) == QDialog::Accepted && Printer()->Orientation() != before) FUserOrientation = true;
  FillPrinters();
  ShowOrientation();
  JovPreviewPanel1->Invalidate();
}

void TChartPreview::PrintClick() {
  TCursorScope cursor(crHourGlass);
  // Several pages are printed through the navigator; without one, or with a single page, the
  // preview panel prints.
  if (FNavigator && FNavigator->PageCount() > 1)
    FNavigator->PrintPages();
  else
    JovPreviewPanel1->Print();
}

void InitializeJovPrevi() { RegisterClass(&TChartPreview::staticMetaObject); }

void FinalizeJovPrevi() { UnRegisterClass(&TChartPreview::staticMetaObject); }
