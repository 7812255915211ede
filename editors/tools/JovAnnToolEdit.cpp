// The annotation tool's page.
#include "JovAnnToolEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "JovCustomShapeEditor.h"
#include "JovProcs.h"
#include "JovTools.h"
#include "SysUtils.h"

namespace {
// The alignment combo lists Left, Center, Right.
constexpr TAlignment AlignmentOfItem[] = {taLeftJustify, taCenter, taRightJustify};
// Looked up by name at run time, so this page needs no header of the pointer editor and can work
// where that class is not registered.
const QString PointerEditorClass = QStringLiteral("TSeriesPointerEditor");
}  // namespace

// Builds the three fixed tabs and connects their controls, but touches no tool. FFilling starts as
// true, so the handlers that go through Apply change nothing until FormShow has found a tool and
// filled the page.
TAnnotationToolEdit::TAnnotationToolEdit(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("AnnotationToolEdit"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabOptions = AddTabSheet(PageControl1, QStringLiteral("TabOptions"), QStringLiteral("Options"));
  TabPosition = AddTabSheet(PageControl1, QStringLiteral("TabPosition"), QStringLiteral("Position"));
  TabCallout = AddTabSheet(PageControl1, QStringLiteral("TabCallout"), QStringLiteral("Callout"));

  // Options: the text over the alignment and the cursor.
  MemoText = new QPlainTextEdit(TabOptions);
  MemoText->setObjectName(QStringLiteral("MemoText"));
  MemoText->setMinimumSize(200, 60);
  LText = NewBuddyLabel(QStringLiteral("LText"), QStringLiteral("&Text:"), MemoText, TabOptions);
  CBTextAlign = NewComboFlat(QStringLiteral("CBTextAlign"),
                             {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, TabOptions);
  LTextAlign = NewBuddyLabel(QStringLiteral("LTextAlign"), QStringLiteral("Text &alignment:"), CBTextAlign, TabOptions);
  // Starts empty; FormShow lists the cursors once the tool's current one is known.
  CBCursor = NewComboFlat(QStringLiteral("CBCursor"), {}, TabOptions);
  CBCursor->setMinimumContentsLength(12);
  LCursor = NewBuddyLabel(QStringLiteral("LCursor"), QStringLiteral("&Cursor:"), CBCursor, TabOptions);
  auto* options = new QGridLayout(TabOptions);
  options->addWidget(LText, 0, 0, Qt::AlignTop);
  options->addWidget(MemoText, 0, 1, 1, 2);
  options->addWidget(LTextAlign, 1, 0);
  options->addWidget(CBTextAlign, 1, 1);
  options->addWidget(LCursor, 2, 0);
  options->addWidget(CBCursor, 2, 1);
  options->setColumnStretch(2, 1);
  options->setRowStretch(3, 1);

  // Position: the corner, then the custom position.
  CBPosition = NewComboFlat(QStringLiteral("CBPosition"),
                            {QStringLiteral("Left top"), QStringLiteral("Left bottom"), QStringLiteral("Right top"),
                             QStringLiteral("Right bottom")},
                            TabPosition);
  LAuto = NewBuddyLabel(QStringLiteral("LAuto"), QStringLiteral("&Auto:"), CBPosition, TabPosition);
  CBCustom = NewCheckBox(QStringLiteral("CBCustom"), QStringLiteral("&Custom"), TabPosition);
  // The spin box clamps to this range. A box at Left 1200 shows as 1000, yet keeps 1200, because
  // filling writes nothing back; the next step down by the user then stores 995.
  UDLeft = new TJovUpDown(TabPosition, QStringLiteral("UDLeft"), QStringLiteral("ELeft"), -100, 1000);
  UDLeft->setSingleStep(5);
  LLeft = NewBuddyLabel(QStringLiteral("LLeft"), QStringLiteral("L&eft:"), UDLeft, TabPosition);
  UDTop = new TJovUpDown(TabPosition, QStringLiteral("UDTop"), QStringLiteral("ETop"), -100, 1000);
  UDTop->setSingleStep(5);
  LTop = NewBuddyLabel(QStringLiteral("LTop"), QStringLiteral("T&op:"), UDTop, TabPosition);
  auto* position = new QGridLayout(TabPosition);
  position->addWidget(LAuto, 0, 0);
  position->addWidget(CBPosition, 0, 1);
  position->addWidget(CBCustom, 1, 0, 1, 2);
  position->addWidget(LLeft, 2, 0);
  position->addWidget(UDLeft, 2, 1);
  position->addWidget(LTop, 3, 0);
  position->addWidget(UDTop, 3, 1);
  position->setColumnStretch(2, 1);
  position->setRowStretch(4, 1);

  // Callout: the border and pointer, the target point, the distance and the head.
  BBorder = NewPenButton(QStringLiteral("BBorder"), QStringLiteral("&Border..."), TabCallout);
  BPointer = NewButton(QStringLiteral("BPointer"), QStringLiteral("&Pointer..."), TabCallout);
  GBPosition = new QGroupBox(QStringLiteral("P&osition:"), TabCallout);
  GBPosition->setObjectName(QStringLiteral("GBPosition"));
  auto* xyz = new QGridLayout(GBPosition);
  // Addresses of the three fields, so one loop can create and store the edits. With i = 1 it makes
  // the edit "EY", stores it in EY and puts it with its label "LY" in row 1.
  QLineEdit** edits[] = {&EX, &EY, &EZ};
  const char* names[] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    auto* e = new QLineEdit(GBPosition);
    e->setObjectName(QStringLiteral("E") + QLatin1String(names[i]));
    e->setMaximumWidth(60);
    *edits[i] = e;
    xyz->addWidget(NewBuddyLabel(QStringLiteral("L") + QLatin1String(names[i]),
                                 QStringLiteral("&") + QLatin1String(names[i]) + QStringLiteral(":"), e, GBPosition),
                   i, 0);
    xyz->addWidget(e, i, 1);
  }
  UDDistance = new TJovUpDown(TabCallout, QStringLiteral("UDDistance"), QStringLiteral("EDistance"), -1000, 1000);
  LDistance = NewBuddyLabel(QStringLiteral("LDistance"), QStringLiteral("&Distance:"), UDDistance, TabCallout);
  // The item order must match TArrowHeadStyle, since the index is cast to that type on a choice
  // and back in FormShow.
  CBArrowHead = NewComboFlat(QStringLiteral("CBArrowHead"),
                             {QStringLiteral("None"), QStringLiteral("Line"), QStringLiteral("Solid")}, TabCallout);
  LArrowHead = NewBuddyLabel(QStringLiteral("LArrowHead"), QStringLiteral("&Arrow head:"), CBArrowHead, TabCallout);
  UDHeadSize = new TJovUpDown(TabCallout, QStringLiteral("UDHeadSize"), QStringLiteral("EHeadSize"), -1000, 1000);
  LHeadSize = NewBuddyLabel(QStringLiteral("LHeadSize"), QStringLiteral("&Size:"), UDHeadSize, TabCallout);
  auto* callout = new QGridLayout(TabCallout);
  callout->addWidget(BBorder, 0, 0, 1, 2);
  callout->addWidget(BPointer, 1, 0, 1, 2);
  callout->addWidget(GBPosition, 0, 2, 4, 1, Qt::AlignTop);
  callout->addWidget(LDistance, 2, 0);
  callout->addWidget(UDDistance, 2, 1);
  callout->addWidget(LArrowHead, 3, 0);
  callout->addWidget(CBArrowHead, 3, 1);
  callout->addWidget(LHeadSize, 4, 0);
  callout->addWidget(UDHeadSize, 4, 1);
  callout->setColumnStretch(3, 1);
  callout->setRowStretch(5, 1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl1);

  // This signal also fires when FormShow sets the text; Apply drops that call because FFilling is
  // on.
  connect(MemoText, &QPlainTextEdit::textChanged, this, GuardedSlot(Self(), [this] {
            // Lines stay apart by carriage returns alone.
            QString text = MemoText->toPlainText();
            // Text typed as "a", Enter, "b" is stored as "a\rb"; FormShow turns the carriage
            // return back into a line feed for display.
            text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
            Apply([&](TAnnotationTool* T) { T->SetText(text); });
          }));
  connect(CBTextAlign, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            const int i = CBTextAlign->currentIndex();
            // An empty selection gives index -1, which must not reach the table.
            if (i >= 0 && i < 3) Apply([i](TAnnotationTool* T) { T->SetTextAlignment(AlignmentOfItem[i]); });
          }));
  connect(CBCursor, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) { T->SetCursor(ComboCursor(CBCursor, T->Cursor())); });
          }));
  connect(CBPosition, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) {
              // The index is cast straight to the enum, so the combo's items must keep the enum's
              // order: "Right top" is item 2 and becomes value 2.
              T->SetPosition(TAnnotationPosition(CBPosition->currentIndex()));
              // Choosing a corner gives up the custom position, or the box would stay where the
              // user had put it.
              T->Shape()->SetCustomPosition(false);
            });
            // Called after Apply has finished, so it reads the new state and disables the left and
            // top controls.
            RefreshCustomPosition();
          }));
  // Uses clicked rather than toggled, since RefreshCustomPosition sets the check mark itself and
  // must not start this handler again.
  connect(CBCustom, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) { T->Shape()->SetCustomPosition(CBCustom->isChecked()); });
            RefreshCustomPosition();
          }));
  connect(UDLeft, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) {
              // Left is written only while the position is custom, so a spin box change cannot
              // move a box that is placed by its corner.
              if (T->Shape()->CustomPosition()) T->Shape()->SetLeft(UDLeft->value());
            });
          }));
  connect(UDTop, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) {
              if (T->Shape()->CustomPosition()) T->Shape()->SetTop(UDTop->value());
            });
          }));
  connect(BPointer, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BPointerClick(); }));
  // Connects one coordinate edit to its getter and setter on the callout, so X, Y and Z share the
  // same code. The signal comes from typing only, not from the setText calls in FormShow.
  auto position3D = [this](QLineEdit* Edit, int (TAnnotationCallout::*Getter)() const,
                           void (TAnnotationCallout::*Setter)(int)) {
    connect(Edit, &QLineEdit::textEdited, this, GuardedSlot(Self(), [this, Edit, Getter, Setter] {
              // Capturing by reference is sound here because Apply runs the function before it
              // returns.
              Apply([&](TAnnotationTool* T) {
                TAnnotationCallout* c = T->Callout();
                (c->*Setter)(StrToIntDef(Edit->text(), (c->*Getter)()));
              });
            }));
  };
  position3D(EX, &TAnnotationCallout::XPosition, &TAnnotationCallout::SetXPosition);
  position3D(EY, &TAnnotationCallout::YPosition, &TAnnotationCallout::SetYPosition);
  position3D(EZ, &TAnnotationCallout::ZPosition, &TAnnotationCallout::SetZPosition);
  connect(UDDistance, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) { T->Callout()->SetDistance(UDDistance->value()); });
          }));
  connect(CBArrowHead, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) { T->Callout()->SetArrowHead(TArrowHeadStyle(CBArrowHead->currentIndex())); });
          }));
  connect(UDHeadSize, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            Apply([this](TAnnotationTool* T) { T->Callout()->SetArrowHeadSize(UDHeadSize->value()); });
          }));
  // The form's events lead to the two methods below: FormCreate adds the shape tabs, and FormShow
  // needs them when it refreshes.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The one gate for edits made by this page's own handlers: nothing is written while the page is
// being filled, or when the tool is missing or has been destroyed.
void TAnnotationToolEdit::Apply(const std::function<void(TAnnotationTool*)>& Edit) {
  if (!FFilling && FTool) Edit(FTool.data());
}

// Adds the shape editor's tabs with no shape yet, as the tool is not known; FormShow hands over
// the real one. FFilling is left on for FormShow to clear.
void TAnnotationToolEdit::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FFilling = true;
  SetAlign(alClient);
  FShape = InsertShapeEditorTabs(PageControl1, nullptr);
  // Selected again after the insertion, so the page opens on its own first tab whatever the added
  // tabs did to the selection.
  PageControl1->setCurrentWidget(TabOptions);
}

// Binds the page to the tool in the form's tag and copies the tool's values into the controls.
// FFilling covers the whole method, because setting texts and spin boxes raises the same signals
// as the user does. Without a tool the fields keep their contents and the pointer button is
// disabled.
void TAnnotationToolEdit::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FFilling = true;
  FTool = qobject_cast<TAnnotationTool*>(FormTag(this));
  TAnnotationTool* t = FTool.data();
  if (t) {
    if (FShape) FShape->RefreshControls(t->Shape());
    QString text = t->Text();
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    MemoText->setPlainText(text);
    // Searches the table backwards from value to item: taCenter is found at i = 1, which selects
    // "Center".
    for (int i = 0; i < 3; ++i)
      if (AlignmentOfItem[i] == t->TextAlignment()) CBTextAlign->setCurrentIndex(i);
    FillCursorCombo(CBCursor, t->Cursor());
    CBPosition->setCurrentIndex(int(t->Position()));
    TAnnotationCallout* c = t->Callout();
    // The button is given the callout's arrow pen itself, so the page has no handler of its own
    // for it.
    BBorder->LinkPen(c->Arrow());
    EX->setText(QString::number(c->XPosition()));
    EY->setText(QString::number(c->YPosition()));
    EZ->setText(QString::number(c->ZPosition()));
    UDDistance->setValue(c->Distance());
    CBArrowHead->setCurrentIndex(int(c->ArrowHead()));
    UDHeadSize->setValue(c->ArrowHeadSize());
    RefreshCustomPosition();
  }
  BPointer->setEnabled(t && GetClass(PointerEditorClass));
  // Runs while FFilling is still on, so signals raised by changed texts do not reach the tool.
  ApplyTranslationHook(this);
  FFilling = false;
}

// Brings the check box and the left and top controls in line with the shape. It serves both
// FormShow and the handlers, so it must work whether or not filling is under way.
void TAnnotationToolEdit::RefreshCustomPosition() {
  if (!FTool) return;
  // The former value is restored at the end rather than false: called from FormShow, it must leave
  // filling on for the steps that follow.
  const bool old = FFilling;
  FFilling = true;
  TJovShapePosition* s = FTool->Shape();
  const bool custom = s->CustomPosition();
  SetControlsEnabled(custom, {LLeft, UDLeft, LTop, UDTop});
  CBCustom->setChecked(custom);
  // With an automatic position the disabled spin boxes keep their last numbers.
  if (custom) {
    UDLeft->setValue(s->Left());
    UDTop->setValue(s->Top());
  }
  FFilling = old;
}

void TAnnotationToolEdit::BPointerClick() {
  // The pointer editor is found by name, as a dialog on the callout.
  const QMetaObject* cls = GetClass(PointerEditorClass);
  // Tested again although the button is disabled without them, since the tool can be destroyed
  // while the page is open.
  if (!FTool || !cls) return;
  TForm* f = CreateDialogForm(cls, Self());
  // Takes charge of the form before anything else is done with it, so it is released on every way
  // out of the method.
  TFormFreer freer{f};
  // Must come before the form is shown, because the tag tells the editor which object to work on.
  SetFormTag(f, FTool->Callout());
  ShowModalForm(f);
}

// Makes the page known to the class registry, so it can be found by name as the pointer editor is
// above.
void InitializeJovAnnToolEdit() { RegisterClass(&TAnnotationToolEdit::staticMetaObject); }
