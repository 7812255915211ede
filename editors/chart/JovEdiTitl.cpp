// The titles page.
#include "JovEdiTitl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovCustomShapeEditor.h"

// Builds a page that edits one of a chart's four titles at a time: text, alignment, visibility and
// position here, the shape settings in inserted tabs. The title comes from CreateForTitle or the
// form's tag, and the combo box switches to another title of the same chart. A switch takes two
// steps: SetTitle stores the title and hands it to the shape editor, then RefreshControls loads
// this page's own controls. Edits go through Apply, which drops them while FLoading is on; the
// memo writes directly and has its own flag, FFillingMemo.
TFormJovTitle::TFormJovTitle(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("FormJovTitle"));
  SetCaption(QStringLiteral("Titles"));
  SetBorderStyle(bsNone);
  PanelTop = new QWidget(this);
  PanelTop->setObjectName(QStringLiteral("PanelTop"));
  // The order of the entries is shared with the title array in the combo's slot and with the
  // numbers chosen in FormShow; all three must change together.
  CBTitles = NewComboFlat(QStringLiteral("CBTitles"),
                          {QStringLiteral("Title"), QStringLiteral("SubTitle"), QStringLiteral("SubFoot"),
                           QStringLiteral("Foot")},
                          PanelTop);
  auto* top = new QHBoxLayout(PanelTop);
  top->setContentsMargins(4, 4, 4, 0);
  top->addWidget(CBTitles);
  top->addStretch();

  PageControlTitle = NewPageControl(QStringLiteral("PageControlTitle"), this);
  TabStyle = AddTabSheet(PageControlTitle, QStringLiteral("TabStyle"), QStringLiteral("Style"));
  TabPosition = AddTabSheet(PageControlTitle, QStringLiteral("TabPosition"), QStringLiteral("Position"));

  // Style: the switches and the alignment at the left, the text memo filling the rest.
  CBVisible = NewCheckBox(QStringLiteral("CBVisible"), QStringLiteral("&Visible"), TabStyle);
  CBAdjust = NewCheckBox(QStringLiteral("CBAdjust"), QStringLiteral("&Adjust Frame"), TabStyle);
  RGAlign = new QGroupBox(QStringLiteral("Alignment:"), TabStyle);
  RGAlign->setObjectName(QStringLiteral("RGAlign"));
  RGAlignItems = new QButtonGroup(this);
  auto* aligns = new QHBoxLayout(RGAlign);
  const QStringList alignNames = {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")};
  for (int i = 0; i < alignNames.size(); ++i) {
    auto* r = new QRadioButton(alignNames[i], RGAlign);
    r->setObjectName(QStringLiteral("RGAlign%1").arg(i));
    RGAlignItems->addButton(r, i);
    aligns->addWidget(r);
  }
  MText = new QPlainTextEdit(TabStyle);
  MText->setObjectName(QStringLiteral("MText"));
  MText->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The Tab key types a tab into the text instead of moving to the next control.
  MText->setTabChangesFocus(false);
  MText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LText = NewBuddyLabel(QStringLiteral("LText"), QStringLiteral("&Text:"), MText, TabStyle);
  auto* style = new QGridLayout(TabStyle);
  style->addWidget(CBVisible, 0, 0);
  style->addWidget(CBAdjust, 1, 0);
  style->addWidget(RGAlign, 0, 1, 2, 1);
  style->addWidget(LText, 2, 0, 1, 2);
  style->addWidget(MText, 3, 0, 1, 3);
  style->setColumnStretch(2, 1);
  style->setRowStretch(3, 1);

  // Position: the custom switch and the two coordinates under it.
  CBCustPos = NewCheckBox(QStringLiteral("CBCustPos"), QStringLiteral("&Custom:"), TabPosition);
  UDLeft = new TJovUpDown(TabPosition, QStringLiteral("UDLeft"), QStringLiteral("ECustLeft"), -1000, 1000);
  UDLeft->setSingleStep(5);
  ECustLeft = UDLeft->Edit();
  LCustLeft = NewBuddyLabel(QStringLiteral("LCustLeft"), QStringLiteral("L&eft:"), UDLeft, TabPosition);
  UDTop = new TJovUpDown(TabPosition, QStringLiteral("UDTop"), QStringLiteral("ECustTop"), -1000, 1000);
  UDTop->setSingleStep(5);
  ECustTop = UDTop->Edit();
  LCustTop = NewBuddyLabel(QStringLiteral("LCustTop"), QStringLiteral("T&op:"), UDTop, TabPosition);
  // The coordinates stay disabled until CustomPositionRule finds a title with a custom position.
  for (QWidget* w : std::initializer_list<QWidget*>{UDLeft, UDTop, LCustLeft, LCustTop}) w->setEnabled(false);
  auto* position = new QGridLayout(TabPosition);
  position->addWidget(CBCustPos, 0, 0, 1, 2);
  position->addWidget(LCustLeft, 1, 0);
  position->addWidget(UDLeft, 1, 1);
  position->addWidget(LCustTop, 2, 0);
  position->addWidget(UDTop, 2, 1);
  position->setRowStretch(3, 1);
  position->setColumnStretch(2, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PanelTop);
  main->addWidget(PageControlTitle, 1);

  connect(CBTitles, &QComboBox::activated, this, GuardedSlot(this, [this] {
            const int I = CBTitles->currentIndex();
            // Without a chart there are no other titles to switch to, so the choice has no effect.
            if (!FChart) return;
            TChartTitle* t[4] = {FChart->Title(), FChart->SubTitle(), FChart->SubFoot(), FChart->Foot()};
            SetTitle(t[std::clamp(I, 0, 3)]);
            RefreshControls();
          }));
  connect(RGAlignItems, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int I = RGAlignItems->checkedId();
            // Maps the button ids by name, so their order need not match TAlignment: id 2 gives
            // taRightJustify. With no button checked the id is -1, which the clamp turns into
            // left.
            const TAlignment a[3] = {taLeftJustify, taCenter, taRightJustify};
            Apply([&](TChartTitle* T) { T->SetAlignment(a[std::clamp(I, 0, 2)]); });
          }));
  connect(MText, &QPlainTextEdit::textChanged, this, GuardedSlot(this, [this] {
            if (FFillingMemo || !FTitle) return;
            // Splitting keeps empty parts, so "A" followed by a line break gives two lines, "A"
            // and an empty one, and an empty memo gives one empty line, not none.
            const QStringList lines = MText->toPlainText().split(QLatin1Char('\n'));
            if (lines != FTitle->Text()->ToQStringList()) {
              FTitle->Text()->Clear();
              FTitle->Text()->AddStrings(lines);
            }
          }));
  connect(CBCustPos, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBCustPos->isChecked();
            Apply([On](TChartTitle* T) { T->SetCustomPosition(On); });
            // Comes after the title has been changed, because the rule reads the switch and the
            // coordinates back from the title.
            CustomPositionRule();
          }));
  connect(UDLeft, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDLeft->value();
            Apply([V](TChartTitle* T) {
              if (T->Left() != V) T->SetLeft(V);
            });
          }));
  connect(UDTop, &QSpinBox::valueChanged, this, GuardedSlot(this, [this] {
            const int V = UDTop->value();
            Apply([V](TChartTitle* T) {
              if (T->Top() != V) T->SetTop(V);
            });
          }));
  connect(CBVisible, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBVisible->isChecked();
            Apply([On](TChartTitle* T) { T->SetVisible(On); });
          }));
  connect(CBAdjust, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            const bool On = CBAdjust->isChecked();
            Apply([On](TChartTitle* T) { T->SetAdjustFrame(On); });
          }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The chart is stored before SetTitle, which looks for one through the title's parent panel only
// if none is set yet.
TFormJovTitle* TFormJovTitle::CreateForTitle(TComponent* AOwner, TChartTitle* Title, TCustomChart* Chart) {
  auto* page = CreateForm<TFormJovTitle>(AOwner);
  page->FChart = Chart;
  page->SetTitle(Title);
  return page;
}

// Keeps the form's tag in step with the title. The shape tabs are inserted on the first call only;
// later calls point the existing editor at the new title. This page's own controls are not
// reloaded here, so a caller that changes the title of a page on show must call RefreshControls
// too.
void TFormJovTitle::SetTitle(TChartTitle* Value) {
  FTitle = Value;
  SetFormTag(this, Value);
  if (!FChart && Value) FChart = qobject_cast<TCustomChart*>(Value->ParentPanel());
  if (!FShape)
    FShape = InsertShapeEditorTabs(PageControlTitle, Value);
  else
    FShape->RefreshControls(Value);
}

// Runs the edit before returning, which is why a slot may pass a lambda that captures its locals
// by reference.
void TFormJovTitle::Apply(const std::function<void(TChartTitle*)>& Edit) {
  if (!FLoading && FTitle) Edit(FTitle.data());
}

// FLoading stays on from here until FormShow ends, so edits made through Apply before the first
// showing do not reach the title.
void TFormJovTitle::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FLoading = true;
  PageControlTitle->setCurrentWidget(TabStyle);
}

void TFormJovTitle::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FTitle)
    if (auto* t = qobject_cast<TChartTitle*>(FormTag(this))) SetTitle(t);
  if (FTitle) {
    FLoading = true;
    // 3 stands for Foot and is also what remains when the chart is unknown or none of the three
    // comparisons matches.
    int item = 3;
    if (FChart) {
      if (FTitle == FChart->Title())
        item = 0;
      else if (FTitle == FChart->SubTitle())
        item = 1;
      else if (FTitle == FChart->SubFoot())
        item = 2;
    }
    CBTitles->setCurrentIndex(item);
    // Leaves FLoading on, as it found it; the last line of this method turns it off.
    RefreshControls();
  }
  ApplyTranslationHook(this);
  FLoading = false;
}

void TFormJovTitle::RefreshControls() {
  TChartTitle* T = FTitle.data();
  if (!T) return;
  // The old value is restored at the end because this runs both inside FormShow, with loading on,
  // and from the combo box, with it off.
  const bool old = FLoading;
  FLoading = true;
  // Turns the alignment into a button id: left 0, right 2, and everything else 1, the centre
  // button.
  const int align = T->Alignment() == taLeftJustify ? 0 : T->Alignment() == taRightJustify ? 2 : 1;
  if (QAbstractButton* r = RGAlignItems->button(align)) r->setChecked(true);
  CBVisible->setChecked(T->Visible());
  CBAdjust->setChecked(T->AdjustFrame());
  CBCustPos->setChecked(T->CustomPosition());
  // A coordinate outside the spin box's range is shown at the limit, so 1500 appears as 1000. With
  // FLoading on, the title keeps its 1500.
  UDLeft->setValue(T->Left());
  UDTop->setValue(T->Top());
  CustomPositionRule();
  // setPlainText emits textChanged, and the memo's slot does not look at FLoading. Without this
  // flag, loading a title that has no lines would write one empty line into it.
  FFillingMemo = true;
  MText->setPlainText(T->Text()->ToQStringList().join(QLatin1Char('\n')));
  FFillingMemo = false;
  if (FShape) FShape->RefreshControls(T);
  FLoading = old;
}

void TFormJovTitle::CustomPositionRule() {
  if (!FTitle) return;
  const bool old = FLoading;
  FLoading = true;
  const bool custom = FTitle->CustomPosition();
  for (QWidget* w : std::initializer_list<QWidget*>{UDLeft, UDTop, LCustLeft, LCustTop}) w->setEnabled(custom);
  // Without a custom position the boxes are only disabled and keep the numbers they last showed.
  if (custom) {
    UDLeft->setValue(FTitle->Left());
    UDTop->setValue(FTitle->Top());
  }
  FLoading = old;
}

void InitializeJovEdiTitl() { RegisterClass(&TFormJovTitle::staticMetaObject); }

void FinalizeJovEdiTitl() { UnRegisterClass(&TFormJovTitle::staticMetaObject); }
