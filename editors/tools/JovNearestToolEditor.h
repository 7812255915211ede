// The nearest-point tool's page: pen, brush, line, size and style of the mark.
#pragma once

#include "JovToolSeriesEdit.h"

class TNearestTool;

class TNearestToolEdit : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TNearestToolEdit(TComponent* AOwner);

  TButtonPen* BPen;
  QPushButton* BBrush;
  QCheckBox* CBDrawLine;
  QLabel* LSize;
  TJovUpDown* UDSize;
  QLineEdit* ESize;
  QLabel* LStyle;
  TComboFlat* CBStyle;

  TNearestTool* Nearest() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovNearestToolEditor();
