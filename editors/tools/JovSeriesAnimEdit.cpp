// The series-animation tool's page.
#include "JovSeriesAnimEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "JovTools.h"
#include "SysUtils.h"

// Sets up and runs a series animation. Steps, start value and group size go to the tool as they
// are edited, and EnableRules decides from the tool's state which controls make sense. It
// therefore has to run after the tool, its series or its start option changes. Execute runs the
// animation from inside the click handler, during which the page itself may be destroyed.
TSeriesAnimToolEditor::TSeriesAnimToolEditor(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("SeriesAnimToolEditor"));
  SBSteps = new QScrollBar(Qt::Horizontal, this);
  SBSteps->setObjectName(QStringLiteral("SBSteps"));
  SBSteps->setRange(1, 1000);
  SBSteps->setMinimumWidth(140);
  LSteps = NewBuddyLabel(QStringLiteral("LSteps"), QStringLiteral("S&teps:"), SBSteps, this);
  LStepsValue = new QLabel(this);
  LStepsValue->setObjectName(QStringLiteral("LStepsValue"));
  // A fixed minimum of five digits stops the row from shifting as the number grows from 1 to 1000.
  LStepsValue->setMinimumWidth(LStepsValue->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
  auto* steps = new QWidget(this);
  auto* row = new QHBoxLayout(steps);
  row->setContentsMargins(0, 0, 0, 0);
  SBSteps->setParent(steps);
  LStepsValue->setParent(steps);
  row->addWidget(SBSteps);
  row->addWidget(LStepsValue);
  CBStartMin = NewCheckBox(QStringLiteral("CBStartMin"), QStringLiteral("St&art at Min. value"), this);
  EStart = new QLineEdit(this);
  EStart->setObjectName(QStringLiteral("EStart"));
  LStart = NewBuddyLabel(QStringLiteral("LStart"), QStringLiteral("Start &Value:"), EStart, this);
  UDDrawEvery = new TJovUpDown(this, QStringLiteral("UDDrawEvery"), QStringLiteral("EDrawEvery"), 0, 32767);
  EDrawEvery = UDDrawEvery->Edit();
  LDrawEvery = NewBuddyLabel(QStringLiteral("LDrawEvery"), QStringLiteral("&Draw every:"), UDDrawEvery, this);
  BExecute = NewButton(QStringLiteral("BExecute"), QStringLiteral("&Execute !"), this);
  AddRow(LSteps, steps);
  AddRow(CBStartMin);
  AddRow(LStart, EStart);
  AddRow(LDrawEvery, UDDrawEvery);
  AddRow(BExecute);

  connect(SBSteps, &QScrollBar::valueChanged, this, GuardedSlot(Self(), [this] {
            // The label shows the bar's own number, never read back from any text.
            LStepsValue->setText(QString::number(SBSteps->value()));
            TSeriesAnimationTool* a = Animation();
            // The label above follows the bar even during filling; only the write to the tool is
            // held back.
            if (a && !Filling()) a->SetSteps(SBSteps->value());
          }));
  connect(CBStartMin, &QCheckBox::clicked, this, GuardedSlot(Self(), [this] {
            if (TSeriesAnimationTool* a = Animation()) a->SetStartAtMin(CBStartMin->isChecked());
            EnableRules();
          }));
  connect(EStart, &QLineEdit::textEdited, this, GuardedSlot(Self(), [this] {
            // Text that is not a number, such as a lone minus sign on the way to -5, falls back to
            // the present start value and so changes nothing. textEdited is not raised by the
            // setText in FormShow.
            if (TSeriesAnimationTool* a = Animation()) a->SetStartValue(StrToFloatDef(EStart->text(), a->StartValue()));
          }));
  connect(UDDrawEvery, &QSpinBox::valueChanged, this, GuardedSlot(Self(), [this] {
            TSeriesAnimationTool* a = Animation();
            if (a && !Filling()) a->SetDrawEvery(UDDrawEvery->value());
          }));
  connect(BExecute, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BExecuteClick(); }));
}

TSeriesAnimationTool* TSeriesAnimToolEditor::Animation() const {
  return qobject_cast<TSeriesAnimationTool*>(Tool());
}

void TSeriesAnimToolEditor::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  TSeriesAnimationTool* a = Animation();
  if (!a) {
    EnableRules();
    return;
  }
  SBSteps->setValue(a->Steps());
  // The bar emits no signal when its value stays the same. It starts at 1, so a tool with 1 step
  // would leave the label empty without this line.
  LStepsValue->setText(QString::number(SBSteps->value()));
  CBStartMin->setChecked(a->StartAtMin());
  EStart->setText(FloatToStr(a->StartValue()));
  UDDrawEvery->setValue(a->DrawEvery());
  EnableRules();
}

// The base call stores the chosen series in the tool; EnableRules reads it afterwards to decide on
// the Execute button.
void TSeriesAnimToolEditor::CBSeriesChange() {
  TSeriesToolEditor::CBSeriesChange();
  EnableRules();
}

void TSeriesAnimToolEditor::EnableRules() {
  TSeriesAnimationTool* a = Animation();
  // A typed start value can be edited only while starting at the minimum is off, and the label
  // follows the field.
  EStart->setEnabled(a && !a->StartAtMin());
  LStart->setEnabled(EStart->isEnabled());
  BExecute->setEnabled(a && a->Series());
}

void TSeriesAnimToolEditor::BExecuteClick() {
  TSeriesAnimationTool* a = Animation();
  if (!a) return;
  QPointer<QPushButton> button = BExecute;
  // Messages are processed during the run, so an enabled button could start a second animation
  // inside the first.
  button->setEnabled(false);
  // The page may go while the animation processes messages.
  struct TEnableAgain {
    QPointer<QPushButton> Button;
    // The destructor runs on a normal return and on an exception alike, and skips a button that
    // was destroyed in the meantime.
    ~TEnableAgain() {
      if (Button) Button->setEnabled(true);
    }
  } again{button};
  // Kept last: no member is touched after it, as this page may no longer exist.
  a->Animate();
}

void InitializeJovSeriesAnimEdit() { RegisterClass(&TSeriesAnimToolEditor::staticMetaObject); }
