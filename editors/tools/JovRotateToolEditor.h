// The rotate tool's page: direction, what turns, the mouse button and the outline pen.
#pragma once

#include "JovPenDlg.h"

#include "JovTools.h"

class TRotateToolEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRotateToolEditor(TComponent* AOwner);

  QCheckBox* CBInverted;
  QLabel* LStyle;
  TComboFlat* CBStyle;
  QLabel* LButton;
  TComboFlat* CBButton;
  TButtonPen* BOutline;

  TRotateTool* Tool() const { return FTool.data(); }
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  QPointer<TRotateTool> FTool;
};

void InitializeJovRotateToolEditor();
