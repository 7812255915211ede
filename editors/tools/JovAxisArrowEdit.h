// The axis arrow tool's page: arrow length and position, scrolling and the arrows' fill.
#pragma once

#include "JovAxisToolEdit.h"

class TAxisArrowTool;

class TAxisArrowToolEditor : public TAxisToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAxisArrowToolEditor(TComponent* AOwner);

  QLabel* LLength;
  TJovUpDown* UDLength;
  QLineEdit* ELength;
  QLabel* LPosition;
  TComboFlat* CBPosition;
  QLabel* LScroll;
  TJovUpDown* UDScroll;
  QLineEdit* EScroll;
  QLabel* LPercent;
  QCheckBox* CBInverted;
  QPushButton* BPattern;

  TAxisArrowTool* Arrows() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovAxisArrowEdit();
