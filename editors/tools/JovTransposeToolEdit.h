// The grid transpose tool's page: the 3D grid series and the button that transposes it.
#pragma once

#include "JovPenDlg.h"

#include "JovTransposeTool.h"

class TGridTransposeToolEdit : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGridTransposeToolEdit(TComponent* AOwner);

  QLabel* LSeries;
  TComboFlat* CBSeries;
  QPushButton* BTranspose;

  TGridTransposeTool* Tool() const { return FTool.data(); }
  void FormShow(TObject* Sender);

 private:
  QPointer<TGridTransposeTool> FTool;
};

void InitializeJovTransposeToolEdit();
