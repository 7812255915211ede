// The mark-tips tool's page: the mark style of the tip, the mouse action and the delay.
#pragma once

#include "JovToolSeriesEdit.h"

class QButtonGroup;
class QGroupBox;
class TMarksTipTool;

// The mark styles as a series page offers them, in the order of TSeriesMarksStyle.
QStringList MarksStyleItems();

class TMarksTipToolEdit : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMarksTipToolEdit(TComponent* AOwner);

  QLabel* LStyle;
  TComboFlat* CBStyle;
  QGroupBox* RGMouseAction;
  QButtonGroup* RGMouseActionItems;
  QLabel* LDelay;
  TJovUpDown* UDDelay;
  QLineEdit* EDelay;
  QLabel* LMsec;

  TMarksTipTool* Tips() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovMarksTipToolEdit();
