// The draw-line tool's page: the mouse button, the pen and what the user may do.
#pragma once

#include "JovToolSeriesEdit.h"

class TDrawLineTool;

class TDrawLineEdit : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDrawLineEdit(TComponent* AOwner);

  QLabel* LButton;
  TComboFlat* CBButton;
  TButtonPen* BPen;
  QCheckBox* CBEnableDraw;
  QCheckBox* CBEnableSelect;

  TDrawLineTool* DrawLine() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovDrawLineEditor();
