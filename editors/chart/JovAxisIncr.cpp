// The axis increment dialog and the increment texts.
#include "JovAxisIncr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "JovConst.h"
#include "JovProcs.h"
#include "SysUtils.h"

namespace {

// Item k of the step list stands for entry k + 1 of the date-time step table.
const char* const StepCaptions[DateTimeStepCount - 1] = {
    "One Millisecond", "One Second",    "Five Seconds",   "Ten Seconds",     "Fifteen Seconds",
    "Thirty Seconds",  "One Minute",    "Five Minutes",   "Ten Minutes",     "Fifteen Minutes",
    "Thirty Minutes",  "One Hour",      "Two Hours",      "Six Hours",       "Twelve Hours",
    "One Day",         "Two Days",      "Three Days",     "One Week",        "Half Month",
    "One Month",       "Two Months",    "Three Months",   "Four Months",     "Six Months",
    "One Year"};

// Step 16 gives item 15, "One Day". Step 0 has no caption, so it and indexes outside the table
// give -1, which callers treat as no list entry.
int ItemOfStep(int StepIndex) { return StepIndex >= 1 && StepIndex < DateTimeStepCount ? StepIndex - 1 : -1; }

}  // namespace

// The empty string for a step without a caption is what makes AxisIncrementText fall back to days
// and time.
QString DateTimeStepCaption(int StepIndex) {
  const int item = ItemOfStep(StepIndex);
  return item < 0 ? QString() : QString::fromLatin1(StepCaptions[item]);
}

// Whole days come first and the rest as a time: 0.25 is only the time 06:00, 2 is "2", and 1.5 is
// "1", a space and the time 12:00.
QString DateTimeIncrementText(double Days) {
  // Written as a negated test so that NaN is caught along with zero and negative values; all of
  // them show as one second.
  if (!(Days > 0)) return TimeToStr(1.0 / SecsPerDay);
  if (Days < 1) return TimeToStr(Days);
  const double whole = std::trunc(Days);
  QString s = FloatToStr(whole);
  const double fraction = Days - whole;
  if (fraction > 0) s += QLatin1Char(' ') + TimeToStr(fraction);
  return s;
}

// The first space separates the day count from the time, so "1 12:00:00" is 1 + 0.5 = 1.5 days.
// Either part raises when it cannot be read, so callers run this inside ValueAccepted.
double StrToDateTimeIncrement(const QString& Text) {
  const int space = Text.indexOf(QLatin1Char(' '));
  if (space >= 0) return StrToFloat(Text.left(space)) + StrToTime(Text.mid(space + 1, 255));
  double v = 0;
  // A number is tried before a time, so a bare "2" means two days and not two o'clock.
  if (TryStrToFloat(Text, v)) return v;
  TDateTime t;
  if (TryStrToTime(Text, t)) return t;
  return StrToFloat(Text);  // raises with the number's reason
}

// The format applies only to plain numbers. A date-time increment shows its step caption when it
// is exact and the step found has one, and its days and time otherwise.
QString AxisIncrementText(bool IsDateTime, bool Exact, const QString& Format, double Increment) {
  if (!IsDateTime) return FormatFloat(Format, Increment);
  if (Exact) {
    const QString caption = DateTimeStepCaption(FindDateTimeStep(Increment));
    if (!caption.isEmpty()) return caption;
  }
  return DateTimeIncrementText(Increment);
}

void ShowIncorrectValue(const QString& Reason) { ShowMessage(Format(MsgIncorrectValueReason, {Reason})); }

// Action should write its result to a local variable, which the caller stores only when the answer
// is true. Only Exception and classes derived from it are turned into a message; anything else
// passes through to the caller.
bool ValueAccepted(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const Exception& E) {
    ShowIncorrectValue(E.Message());
    return false;
  }
  return true;
}

TAxisIncrement::TAxisIncrement(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("AxisIncrement"));
  SetCaption(QStringLiteral("Axis Increment"));
  CBExact = NewCheckBox(QStringLiteral("CBExact"), QStringLiteral("&Exact Date Time"), this);
  RadioGroup1 = new QGroupBox(QStringLiteral("Increment:"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RBStandard = new QRadioButton(QStringLiteral("&Standard:"), RadioGroup1);
  RBStandard->setObjectName(QStringLiteral("RadioGroup1_0"));
  RBCustom = new QRadioButton(QStringLiteral("&Custom:"), RadioGroup1);
  RBCustom->setObjectName(QStringLiteral("RadioGroup1_1"));
  QStringList steps;
  // The list is filled from the caption array in order, which keeps each item at its step index
  // minus one.
  for (const char* c : StepCaptions) steps << QString::fromLatin1(c);
  CBSteps = NewComboFlat(QStringLiteral("CBSteps"), steps, RadioGroup1);
  CBSteps->setMaxVisibleItems(18);
  ECustom = new QLineEdit(RadioGroup1);
  ECustom->setObjectName(QStringLiteral("ECustom"));
  LIncrement = NewBuddyLabel(QStringLiteral("LIncrement"), QStringLiteral("&Increment:"), ECustom, RadioGroup1);
  BOk = NewButton(QStringLiteral("BOk"), QStringLiteral("OK"), this);
  BOk->setDefault(true);
  BCancel = NewButton(QStringLiteral("BCancel"), QStringLiteral("Cancel"), this);

  // The two choices with the step list and the custom edit beside them, the exact box
  // under them; OK and Cancel at the right. The top row takes the custom edit when the
  // choices are hidden (axes that are not date-time).
  auto* group = new QGridLayout(RadioGroup1);
  group->addWidget(RBStandard, 0, 0);
  group->addWidget(CBSteps, 0, 1, 1, 2);
  group->addWidget(RBCustom, 1, 0);
  group->addWidget(LIncrement, 1, 1);
  group->addWidget(ECustom, 1, 2);
  group->setColumnStretch(2, 1);
  FTopRow = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(FTopRow);
  left->addWidget(RadioGroup1);
  left->addWidget(CBExact);
  left->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(BOk);
  buttons->addWidget(BCancel);
  buttons->addStretch();
  auto* main = new QHBoxLayout(this);
  main->addLayout(left, 1);
  main->addSpacing(8);
  main->addLayout(buttons);
  ECustom->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 00:00:00 AM")) + 8);
  // Never smaller than the form was designed.
  setMinimumSize(327, 114);

  connect(RBStandard, &QRadioButton::clicked, this, GuardedSlot(this, [this] { StandardClick(); }));
  connect(RBCustom, &QRadioButton::clicked, this, GuardedSlot(this, [this] { CustomClick(); }));
  connect(CBExact, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CBExactClick(); }));
  // Unlike the clicked signals above, this one also fires when code changes the index, so a
  // selection made by StandardClick reaches IStep too.
  connect(CBSteps, &QComboBox::currentIndexChanged, this, GuardedSlot(this, [this] { CBStepsChange(); }));
  connect(BOk, &QPushButton::clicked, this, GuardedSlot(this, [this] { BOkClick(); }));
  connect(BCancel, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrCancel); });
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// Turns the caller's IsDateTime, IsExact, IStep and Increment into the state of the controls.
// Setting a radio button from code sends no clicked signal, so the matching click method is called
// directly.
void TAxisIncrement::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  CBExact->setVisible(IsDateTime);
  CBExact->setChecked(IsExact);
  if (IsDateTime) {
    ECustom->setToolTip(MsgEnterDaysTimeHint);
    ShowCustomText();
    const int item = ItemOfStep(IStep);
    // An exact increment whose step has no list entry cannot be shown as a standard one and opens
    // as custom.
    if (IsExact && item >= 0) {
      RBStandard->setChecked(true);
      StandardClick();
      CBSteps->setCurrentIndex(item);
      // The edit is blank while a standard step is chosen; CustomClick fills it again.
      ECustom->clear();
    } else {
      RBCustom->setChecked(true);
      CustomClick();
      const QSignalBlocker block(CBSteps);
      // A custom increment shows no step. IStep keeps its value, so a later switch to Standard
      // returns to that step.
      CBSteps->setCurrentIndex(-1);
    }
  } else {
    // The increment label and edit are children of the group box and disappear with it, so they
    // are moved out below.
    ShowControls(false, {CBSteps, RadioGroup1});
    RBCustom->setChecked(true);
    ECustom->setToolTip(QString());
    ECustom->setEnabled(true);
    ShowCustomText();
    // The edit and its label move up beside OK.
    FTopRow->addWidget(LIncrement);
    FTopRow->addWidget(ECustom, 1);
    // Moving a widget to another parent hides it, so both have to be shown again.
    ShowControls(true, {LIncrement, ECustom});
    ECustom->setFocus();
  }
  ApplyTranslationHook(this);
}

// Used for the user's click and by FormShow. IsExact changes at once, while Increment waits for
// OK.
void TAxisIncrement::StandardClick() {
  ECustom->setEnabled(false);
  IsExact = true;
  CBExact->setChecked(true);
  CBExact->setEnabled(true);
  CBSteps->setEnabled(true);
  const int item = ItemOfStep(IStep);
  // An IStep without a list entry selects the first step.
  CBSteps->setCurrentIndex(item < 0 ? 0 : item);
  CBSteps->setFocus();
}

// The exact box is switched off and disabled here, so the way back to an exact increment is the
// Standard choice.
void TAxisIncrement::CustomClick() {
  ECustom->setEnabled(true);
  IsExact = false;
  CBExact->setChecked(false);
  CBExact->setEnabled(false);
  CBSteps->setEnabled(false);
  // The text is made from Increment, which still holds the value from before the dialog, and not
  // from the step last selected.
  if (IsDateTime) ShowCustomText();
  ECustom->setFocus();
}

// Exactness belongs to the standard steps, so clearing the box moves the dialog to the custom
// choice.
void TAxisIncrement::CBExactClick() {
  IsExact = CBExact->isChecked();
  if (!IsExact) {
    RBCustom->setChecked(true);
    CustomClick();
  }
}

void TAxisIncrement::CBStepsChange() {
  // Item 0 is step 1. An index of -1 means no selection and leaves IStep alone.
  if (CBSteps->currentIndex() >= 0) IStep = CBSteps->currentIndex() + 1;
}

// Keeps the text it displays, so that OK can tell an untouched edit from a typed one.
void TAxisIncrement::ShowCustomText() {
  FShownText = IsDateTime ? DateTimeIncrementText(Increment) : FloatToStr(Increment);
  ECustom->setText(FShownText);
}

// The new value is worked out in a local variable, and a text that cannot be read leaves both
// Increment and the dialog as they are.
void TAxisIncrement::BOkClick() {
  double value = Increment;
  if (!ValueAccepted([&] {
        // The text may hold less than the value: parsing an untouched time could drop a fraction
        // of a second, so Increment is kept instead. A standard step skips this test, because its
        // value comes from the list and not from the edit.
        if ((!IsDateTime || RBCustom->isChecked()) && ECustom->text() == FShownText)
          return;  // unchanged
        // A standard choice takes its value from the step table: item 15 reads entry 16, one day.
        // With nothing selected the index is raised to 0, so entry 1 is used.
        if (!IsDateTime)
          value = StrToFloat(ECustom->text());
        else if (RBCustom->isChecked())
          value = StrToDateTimeIncrement(ECustom->text());
        else
          value = DateTimeStep[std::max(0, CBSteps->currentIndex()) + 1];
      }))
    return;
  Increment = value;
  CloseModalForm(this, mrOk);
}

void InitializeJovAxisIncr() { RegisterClass(&TAxisIncrement::staticMetaObject); }

void FinalizeJovAxisIncr() { UnRegisterClass(&TAxisIncrement::staticMetaObject); }
