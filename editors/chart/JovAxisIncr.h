// The axis increment dialog: a standard date-time step from a list, or a custom value
// (a number, or days and a time of day for date-time axes). The unit also gives the
// text the axis page shows for an increment and the message for a refused value.
#pragma once

#include "JovPenDlg.h"

class QGroupBox;
class QHBoxLayout;
class QRadioButton;

class TAxisIncrement : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisIncrement(TComponent* AOwner);

  QCheckBox* CBExact;
  QGroupBox* RadioGroup1;
  QRadioButton* RBStandard;
  QRadioButton* RBCustom;
  TComboFlat* CBSteps;
  QLabel* LIncrement;
  QLineEdit* ECustom;
  QPushButton* BOk;
  QPushButton* BCancel;

  // Set by the caller before showing, read back on OK. Increment is in days on
  // date-time axes; IStep is a date-time step table index (DateTimeStepCount: none).
  bool IsDateTime = false;
  bool IsExact = false;
  double Increment = 0;
  int IStep = 0;

  void FormShow(TObject* Sender);
  void StandardClick();
  void CustomClick();
  void CBExactClick();
  void CBStepsChange();
  void BOkClick();

 private:
  // Fills ECustom with the increment's text.
  void ShowCustomText();
  QHBoxLayout* FTopRow = nullptr;
  // What ECustom showed of the increment: OK without a change keeps the increment
  // exactly, digits the text leaves out included.
  QString FShownText;
};

// The text of a custom date-time increment (days): the whole days, then the time of day
// of the fraction; one second for 0 or less.
QString DateTimeIncrementText(double Days);
// Reads a custom date-time increment: "days time", a number of days or a time of day.
// Raises EConvertError with the reason.
double StrToDateTimeIncrement(const QString& Text);
// The increment as the axis page shows it: the step's caption for an exact date-time
// step, else the custom text; other axes format it with Format.
QString AxisIncrementText(bool IsDateTime, bool Exact, const QString& Format, double Increment);
// The caption of a date-time step table index; empty for the microsecond and for none.
QString DateTimeStepCaption(int StepIndex);
// "Incorrect value. Reason: %s".
void ShowIncorrectValue(const QString& Reason);
// Runs Action (reading or storing a value); when it raises, ShowIncorrectValue shows the
// reason. True when it did not raise.
bool ValueAccepted(const std::function<void()>& Action);

void InitializeJovAxisIncr();
void FinalizeJovAxisIncr();
