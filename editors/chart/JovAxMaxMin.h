// The axis minimum and maximum dialog: a number, or a date and a time of day for
// date-time axes.
#pragma once

#include "JovPenDlg.h"

class TAxisMaxMin : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisMaxMin(TComponent* AOwner);

  QLabel* LDate;
  QLineEdit* EMaximum;
  QLabel* LTime;
  QLineEdit* EMinimum;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

  // Set by the caller before showing; MaxMin is read back on OK.
  bool IsDateTime = false;
  double MaxMin = 0;

  void FormShow(TObject* Sender);
  void BitBtn1Click();

 private:
  // What the edits showed of the value: OK without a change keeps the value exactly,
  // the milliseconds the time text leaves out included.
  QString FShownDate;
  QString FShownTime;
};

// A date-time value that is a time of day alone (0 up to one day); others show their
// date too, those before 1899-12-30 included.
inline bool IsTimeOfDay(double Value) { return Value >= 0 && Value < 1; }

void InitializeJovAxMaxMin();
void FinalizeJovAxMaxMin();
