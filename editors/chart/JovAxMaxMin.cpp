// The axis minimum and maximum dialog.
#include "JovAxMaxMin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "JovAxisIncr.h"
#include "JovProcs.h"
#include "SysUtils.h"

// Edits one double, MaxMin, as a plain number in a single box or as a date and a time in two.
// FormShow chooses the boxes from IsDateTime and the value, fills them and remembers their texts.
// OK parses the texts back, stores the result and closes with mrOk; a text that cannot be read
// brings a message and leaves the dialog open with MaxMin unchanged. EMaximum serves as the date
// box and also as the number box.
TAxisMaxMin::TAxisMaxMin(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("AxisMaxMin"));
  SetCaption(QStringLiteral("Axis Maximum and Minimum"));
  EMaximum = new QLineEdit(this);
  EMaximum->setObjectName(QStringLiteral("EMaximum"));
  EMaximum->setToolTip(QStringLiteral("Enter Date"));
  LDate = NewBuddyLabel(QStringLiteral("LDate"), QStringLiteral("&Date:"), EMaximum, this);
  EMinimum = new QLineEdit(this);
  EMinimum->setObjectName(QStringLiteral("EMinimum"));
  EMinimum->setToolTip(QStringLiteral("Enter Time"));
  LTime = NewBuddyLabel(QStringLiteral("LTime"), QStringLiteral("&Time:"), EMinimum, this);
  BitBtn1 = NewButton(QStringLiteral("BitBtn1"), QStringLiteral("OK"), this);
  BitBtn1->setDefault(true);
  BitBtn2 = NewButton(QStringLiteral("BitBtn2"), QStringLiteral("Cancel"), this);
  const int wide = fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 8;
  EMaximum->setMinimumWidth(wide);
  EMinimum->setMinimumWidth(wide);
  // Never smaller than the form was designed.
  setMinimumSize(274, 79);

  // The date (or value) over the time, OK and Cancel at the right.
  auto* grid = new QGridLayout;
  grid->addWidget(LDate, 0, 0);
  grid->addWidget(EMaximum, 0, 1);
  grid->addWidget(LTime, 1, 0);
  grid->addWidget(EMinimum, 1, 1);
  grid->setRowStretch(2, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addStretch();
  auto* main = new QHBoxLayout(this);
  main->addLayout(grid, 1);
  main->addSpacing(8);
  main->addLayout(buttons);

  connect(BitBtn1, &QPushButton::clicked, this, GuardedSlot(this, [this] { BitBtn1Click(); }));
  connect(BitBtn2, &QPushButton::clicked, this, [this] { CloseModalForm(this, mrCancel); });
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TAxisMaxMin::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  if (IsDateTime) {
    // A value of 0.25 is a time of day, so only 06:00 is shown; 1.25 has a day part and shows both
    // boxes. Which boxes are hidden here later decides how OK parses.
    if (IsTimeOfDay(MaxMin))
      ShowControls(false, {LDate, EMaximum});
    else
      EMaximum->setText(DateToStr(MaxMin));
    EMinimum->setText(TimeToStr(MaxMin));
  } else {
    // The constructor's hints and captions speak of dates and times, so they are cleared or
    // replaced for a plain number.
    EMaximum->setToolTip(QString());
    EMinimum->setToolTip(QString());
    LDate->setText(QStringLiteral("Value:"));
    EMaximum->setText(FloatToStr(MaxMin));
    ShowControls(false, {LTime, EMinimum});
  }
  // Read back from the edits after filling, so a hidden box takes part in the comparison with its
  // own unchanged text.
  FShownDate = EMaximum->text();
  FShownTime = EMinimum->text();
  ApplyTranslationHook(this);
  (IsDateTime && IsTimeOfDay(MaxMin) ? EMinimum : EMaximum)->setFocus();
}

void TAxisMaxMin::BitBtn1Click() {
  // Parsing works on a copy, so a failed conversion leaves MaxMin as it was, and an unchanged text
  // keeps its exact value.
  double value = MaxMin;
  // The early return for unchanged texts also counts as accepted, so the dialog still closes with
  // mrOk.
  if (!ValueAccepted([&] {
        if (EMaximum->text() == FShownDate && EMinimum->text() == FShownTime) return;  // unchanged
        // The test is isHidden, the box's own state as set in FormShow. With the date box hidden
        // the time is parsed alone, so the value stays a time of day; otherwise date and time are
        // joined by a space and parsed as one text.
        if (!IsDateTime)
          value = StrToFloat(EMaximum->text());
        else if (!EMaximum->isHidden())
          value = StrToDateTime(EMaximum->text() + QLatin1Char(' ') + EMinimum->text());
        else
          value = StrToTime(EMinimum->text());
      }))
    return;
  MaxMin = value;
  CloseModalForm(this, mrOk);
}

void InitializeJovAxMaxMin() { RegisterClass(&TAxisMaxMin::staticMetaObject); }

void FinalizeJovAxMaxMin() { UnRegisterClass(&TAxisMaxMin::staticMetaObject); }
