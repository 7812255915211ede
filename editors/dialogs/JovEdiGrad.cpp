// The gradient editor form and its modal and embedded uses.
#include "JovEdiGrad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovConst.h"
#include "JovProcs.h"
#include "SysUtils.h"

namespace {

// Builds the gradient editor form and writes what the user changes straight into the linked
// gradient. Loading first copies the gradient into a private backup, then fills the controls while
// FLoading keeps their signals from writing back. From then on the handlers store the new value,
// set FModified and re-enable or repaint what depends on it. Cancel copies the backup over a
// modified gradient, while OK just closes the window around the form. The form runs modally
// through ShowGradientEditorEx, or sits in a host that reloads it through RefreshControls.
QSlider* NewTrackBar(const QString& Name, QWidget* Parent) {
  auto* t = new QSlider(Qt::Horizontal, Parent);
  t->setObjectName(Name);
  t->setRange(-300, 300);
  t->setTickPosition(QSlider::TicksBelow);
  t->setTickInterval(50);
  t->setMinimumWidth(120);
  return t;
}

// The value label beside a track bar, wide enough for "-300".
QLabel* NewValueLabel(const QString& Name, QWidget* Parent) {
  auto* l = new QLabel(QStringLiteral("0"), Parent);
  l->setObjectName(Name);
  // Measured with one digit more than the longest track bar value, so the layout does not shift as
  // the numbers change.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-3000")));
  return l;
}

}  // namespace

// Creates, lays out and finally connects the controls. No gradient is linked yet: OnShow leads to
// FormShow, which loads the one stored in the form's tag.
TJovGradientEditor::TJovGradientEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("JovGradientEditor"));
  SetCaption(QStringLiteral("Gradient Editor"));
  CBVisible = NewCheckBox(QStringLiteral("CBVisible"), QStringLiteral("&Visible"), this);
  // The item index is cast to TGradientDirection and back, so the items must keep the order of
  // that enum.
  CBDirection = NewComboFlat(QStringLiteral("CBDirection"),
                             {QStringLiteral("Top Bottom"), QStringLiteral("Bottom Top"), QStringLiteral("Left Right"),
                              QStringLiteral("Right Left"), QStringLiteral("From Center"),
                              QStringLiteral("From Top Left"), QStringLiteral("From Bottom Left"),
                              QStringLiteral("Radial")},
                             this);
  LDirection = NewBuddyLabel(QStringLiteral("LDirection"), QStringLiteral("&Direction:"), CBDirection, this);

  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabColors = AddTabSheet(PageControl1, QStringLiteral("TabColors"), QStringLiteral("Colors"));
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));

  BStart = NewColorButton(QStringLiteral("BStart"), QStringLiteral("&Start..."), TabColors);
  BMid = NewColorButton(QStringLiteral("BMid"), QStringLiteral("&Middle..."), TabColors);
  BEnd = NewColorButton(QStringLiteral("BEnd"), QStringLiteral("&End..."), TabColors);
  BSwap = NewButton(QStringLiteral("BSwap"), QStringLiteral("S&wap"), TabColors);
  // The box is the reverse of a middle colour: checked means that MidColor is clNone.
  CBMid = NewCheckBox(QStringLiteral("CBMid"), QStringLiteral("&No Middle"), TabColors);
  // The colour buttons in a column, swap and "no middle" beside them.
  auto* colors = new QGridLayout(TabColors);
  colors->addWidget(BStart, 0, 0);
  colors->addWidget(BSwap, 0, 1);
  colors->addWidget(BMid, 1, 0);
  colors->addWidget(CBMid, 1, 1);
  colors->addWidget(BEnd, 2, 0);
  colors->setRowStretch(3, 1);
  colors->setColumnStretch(2, 1);

  SBBalance = new QScrollBar(Qt::Horizontal, TabOptions);
  SBBalance->setObjectName(QStringLiteral("SBBalance"));
  SBBalance->setRange(0, 100);
  SBBalance->setMinimumWidth(120);
  LBalance = NewBuddyLabel(QStringLiteral("LBalance"), QStringLiteral("&Balance:"), SBBalance, TabOptions);
  LabelBalance = new QLabel(QStringLiteral("50 %"), TabOptions);
  LabelBalance->setObjectName(QStringLiteral("LabelBalance"));
  // Wide enough for the longest text, so the scroll bar keeps its length while the percentage
  // changes.
  LabelBalance->setMinimumWidth(LabelBalance->fontMetrics().horizontalAdvance(QStringLiteral("100.00 %")));
  GBRadial = new QGroupBox(QStringLiteral("Radial offset:"), TabOptions);
  GBRadial->setObjectName(QStringLiteral("GBRadial"));
  TrackBar1 = NewTrackBar(QStringLiteral("TrackBar1"), GBRadial);
  TrackBar2 = NewTrackBar(QStringLiteral("TrackBar2"), GBRadial);
  LHoriz = NewBuddyLabel(QStringLiteral("LHoriz"), QStringLiteral("&Horiz:"), TrackBar1, GBRadial);
  LVert = NewBuddyLabel(QStringLiteral("LVert"), QStringLiteral("&Vert:"), TrackBar2, GBRadial);
  LRadialX = NewValueLabel(QStringLiteral("LRadialX"), GBRadial);
  LRadialY = NewValueLabel(QStringLiteral("LRadialY"), GBRadial);
  auto* radial = new QGridLayout(GBRadial);
  radial->addWidget(LHoriz, 0, 0);
  radial->addWidget(TrackBar1, 0, 1);
  radial->addWidget(LRadialX, 0, 2);
  radial->addWidget(LVert, 1, 0);
  radial->addWidget(TrackBar2, 1, 1);
  radial->addWidget(LRadialY, 1, 2);
  auto* options = new QGridLayout(TabOptions);
  options->addWidget(LBalance, 0, 0);
  options->addWidget(SBBalance, 0, 1);
  options->addWidget(LabelBalance, 0, 2);
  options->addWidget(GBRadial, 1, 0, 1, 3);
  options->setRowStretch(2, 1);

  BOk = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), this);
  BOk->setDefault(true);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(CBVisible);
  top->addSpacing(12);
  top->addWidget(LDirection);
  top->addWidget(CBDirection, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BOk);
  buttons->addWidget(BCancel);
  auto* main = new QVBoxLayout(this);
  main->addLayout(top);
  main->addWidget(PageControl1, 1);
  main->addLayout(buttons);

  connect(CBVisible, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBVisibleClick(); }));
  // activated comes only from a choice by the user, whereas toggled and valueChanged also fire
  // when the controls are loaded; those handlers therefore test FLoading.
  connect(CBDirection, &QComboBox::activated, this, GuardedSlot(this, [this] { CBDirectionChange(); }));
  connect(BSwap, &QPushButton::clicked, this, GuardedSlot(this, [this] { BSwapClick(); }));
  connect(CBMid, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CBMidClick(); }));
  connect(BMid, &QPushButton::clicked, this, GuardedSlot(this, [this] { BMidClick(); }));
  // The colour buttons are linked to the gradient's properties in RefreshControls, so all that is
  // left to do here is to note the change for Cancel.
  connect(BStart, &QPushButton::clicked, this, GuardedSlot(this, [this] { FModified = true; }));
  connect(BEnd, &QPushButton::clicked, this, GuardedSlot(this, [this] { FModified = true; }));
  connect(TrackBar1, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar1Change(); }));
  connect(TrackBar2, &QSlider::valueChanged, this, GuardedSlot(this, [this] { TrackBar2Change(); }));
  connect(SBBalance, &QScrollBar::valueChanged, this, GuardedSlot(this, [this] { SBBalanceChange(); }));
  connect(BOk, &QPushButton::clicked, this, GuardedSlot(this, [this] { CloseModalForm(this, mrOk); }));
  connect(BCancel, &QPushButton::clicked, this, GuardedSlot(this, [this] { BCancelClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Only the backup belongs to the form. The edited gradient is held by a QPointer, which turns null
// when the gradient is destroyed.
TJovGradientEditor::~TJovGradientEditor() { delete FBackup; }

TJovGradientEditor* TJovGradientEditor::CreateEmbedded(TComponent* AOwner, TJovGradient* Gradient) {
  auto* e = CreateForm<TJovGradientEditor>(AOwner);
  e->FGradient = Gradient;
  // FormShow takes the gradient from the tag and overwrites FGradient with it, so setting the
  // field alone would not last until the form is shown.
  SetFormTag(e, Gradient);
  ShowControls(false, {e->BOk, e->BCancel});
  e->SetAlign(alClient);
  return e;
}

// Tag and pointer are replaced even by null, after which the handlers find no gradient and write
// nothing. The previous backup is kept in that case.
void TJovGradientEditor::RefreshControls(TJovGradient* AGradient) {
  SetFormTag(this, AGradient);
  FGradient = AGradient;
  if (!AGradient) return;
  // The setters below emit change signals. Without this flag their handlers would write to the
  // gradient and mark it modified during the load.
  FLoading = true;
  // Every load takes a new copy, so Cancel goes back to the latest load and not to the first one.
  delete FBackup;
  FBackup = new TJovGradient;
  FBackup->Assign(AGradient);
  SBBalance->setValue(AGradient->Balance());
  CBVisible->setChecked(AGradient->Visible());
  CBDirection->setCurrentIndex(int(AGradient->Direction()));
  CBMid->setChecked(AGradient->MidColor() == clNone);
  TrackBar1->setValue(AGradient->RadialX());
  TrackBar2->setValue(AGradient->RadialY());
  // Set after the track bars, whose handlers also write these labels. A stored offset of 450
  // leaves the bar at its limit of 300, but the label then shows the real 450.
  LRadialX->setText(IntToStr(AGradient->RadialX()));
  LRadialY->setText(IntToStr(AGradient->RadialY()));
  BStart->LinkProperty(AGradient, QStringLiteral("StartColor"));
  BMid->LinkProperty(AGradient, QStringLiteral("MidColor"));
  BEnd->LinkProperty(AGradient, QStringLiteral("EndColor"));
  ShowBalance();
  EnableColors();
  FLoading = false;
}

// Fixed keeps these controls usable for an invisible gradient. Without it they need a gradient
// that is visible.
void TJovGradientEditor::EnableColors() {
  const bool on = Fixed || (FGradient && FGradient->Visible());
  for (QWidget* c : std::initializer_list<QWidget*>{CBDirection, LDirection, BStart, BEnd, BSwap})
    c->setEnabled(on);
  EnableMiddleAndRadial();
}

// A middle colour needs a visible gradient in one of the four straight directions, unless Fixed is
// set. The radial offsets depend on the direction alone, so they stay enabled for an invisible
// radial gradient. With no gradient the direction counts as gdTopBottom, which turns the offsets
// off.
void TJovGradientEditor::EnableMiddleAndRadial() {
  const TGradientDirection d = FGradient ? FGradient->Direction() : gdTopBottom;
  const bool linear = d == gdTopBottom || d == gdBottomTop || d == gdLeftRight || d == gdRightLeft;
  const bool middle = Fixed || (FGradient && FGradient->Visible() && linear);
  CBMid->setEnabled(middle);
  BMid->setEnabled(middle);
  const bool radial = d == gdRadial;
  for (QWidget* c : std::initializer_list<QWidget*>{LHoriz, LVert, TrackBar1, TrackBar2, LRadialX, LRadialY})
    c->setEnabled(radial);
}

void TJovGradientEditor::ShowBalance() {
  // Reads the gradient and not the scroll bar, so the label shows the value that was really
  // stored.
  if (FGradient) LabelBalance->setText(FormatFloat(MsgDefaultPercentFormat, FGradient->Balance()));
}

void TJovGradientEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  RefreshControls(qobject_cast<TJovGradient*>(FormTag(this)));
  // Reset here and not in RefreshControls, so a host that loads another gradient in between does
  // not lose the mark of an earlier change.
  FModified = false;
  ApplyTranslationHook(this);
}

void TJovGradientEditor::CBVisibleClick() {
  if (FLoading || !FGradient) return;
  FGradient->SetVisible(CBVisible->isChecked());
  FModified = true;
  // Visibility decides which colour controls can be used, so this has to follow the setter.
  EnableColors();
}

void TJovGradientEditor::CBDirectionChange() {
  // An index of -1 means that nothing is selected and must not reach the cast to the enum.
  if (FLoading || !FGradient || CBDirection->currentIndex() < 0) return;
  FGradient->SetDirection(TGradientDirection(CBDirection->currentIndex()));
  FModified = true;
  EnableMiddleAndRadial();
}

void TJovGradientEditor::BSwapClick() {
  if (!FGradient) return;
  // Kept because the next line overwrites it: red to blue becomes blue to blue, and only then blue
  // to red.
  const TColor start = FGradient->StartColor();
  FGradient->SetStartColor(FGradient->EndColor());
  FGradient->SetEndColor(start);
  FModified = true;
  // The colours were changed through the gradient and not through the buttons, so the buttons are
  // repainted here.
  BStart->update();
  BEnd->update();
}

void TJovGradientEditor::CBMidClick() {
  if (FLoading || !FGradient) return;
  if (CBMid->isChecked())
    FGradient->SetMidColor(clNone);
  else
    FGradient->UseMiddleColor();
  FModified = true;
  BMid->update();
}

// Brings the "No Middle" box in line with the colour after the button was used: it stays checked
// only while MidColor is clNone.
void TJovGradientEditor::BMidClick() {
  if (!FGradient) return;
  FModified = true;
  const bool old = FLoading;
  // Keeps setChecked from running CBMidClick, which would call UseMiddleColor right after the user
  // picked a colour. The old value is put back afterwards.
  FLoading = true;
  CBMid->setChecked(FGradient->MidColor() == clNone);
  FLoading = old;
}

// Serves both offsets through the member pointers. The label follows the bar even with no
// gradient, and after a write it is read back through Get, so a value changed by the setter is
// shown as stored.
void TJovGradientEditor::RadialChange(QSlider* TrackBar, QLabel* Value, void (TJovGradient::*Set)(int),
                                      int (TJovGradient::*Get)() const) {
  Value->setText(IntToStr(TrackBar->value()));
  if (FLoading || !FGradient) return;
  (FGradient.data()->*Set)(TrackBar->value());
  FModified = true;
  Value->setText(IntToStr((FGradient.data()->*Get)()));
}

void TJovGradientEditor::TrackBar1Change() {
  RadialChange(TrackBar1, LRadialX, &TJovGradient::SetRadialX, &TJovGradient::RadialX);
}

void TJovGradientEditor::TrackBar2Change() {
  RadialChange(TrackBar2, LRadialY, &TJovGradient::SetRadialY, &TJovGradient::RadialY);
}

void TJovGradientEditor::SBBalanceChange() {
  if (!FLoading && FGradient) {
    FGradient->SetBalance(SBBalance->value());
    FModified = true;
  }
  // Also runs during a load, where nothing is written but the label has to be filled.
  ShowBalance();
}

void TJovGradientEditor::BCancelClick() {
  if (FModified && FGradient && FBackup) {
    FGradient->Assign(FBackup);
    // The listener is called directly after the copy, so that it learns of the restored values.
    if (FGradient->OnChange) FGradient->OnChange(FGradient.data());
    FModified = false;
  }
  CloseModalForm(this, mrCancel);
}

bool ShowGradientEditorEx(TComponent* Owner, TJovGradient* Gradient, bool HideEndAndSwap, bool HideVisible) {
  auto* e = CreateDialogForm<TJovGradientEditor>(Owner);
  TFormFreer freer{e};
  SetFormTag(e, Gradient);
  // Set before the form is shown, because EnableColors reads it during the first load. The tag has
  // to be in place by then too.
  e->Fixed = HideEndAndSwap;
  if (HideEndAndSwap) ShowControls(false, {e->BEnd, e->BSwap});
  if (HideVisible) e->CBVisible->hide();
  // The result tells how the dialog was closed, not whether anything changed: OK without a change
  // is true as well.
  return ShowModalForm(e, e->BCancel) == mrOk;
}

bool ShowGradientEditor(TComponent* Owner, TJovGradient* Gradient) {
  return ShowGradientEditorEx(Owner, Gradient, false, false);
}

bool ShowGradientEditor(QWidget* Owner, TJovGradient* Gradient) {
  return ShowGradientEditor(OwnerFormOf(Owner), Gradient);
}

void InitializeJovEdiGrad() { RegisterClass(&TJovGradientEditor::staticMetaObject); }

void FinalizeJovEdiGrad() { UnRegisterClass(&TJovGradientEditor::staticMetaObject); }
