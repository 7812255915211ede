// The pie slices tool's page: the pie series, focus or explode, and the outline pen.
#pragma once

#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
#include "JovPieTool.h"

class TPieToolEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPieToolEditor(TComponent* AOwner);

  QLabel* LSeries;
  TComboFlat* CBSeries;
  QGroupBox* RGStyle;
  QButtonGroup* RGStyleItems;
  TButtonPen* BPen;

  TPieTool* Tool() const { return FTool.data(); }
  void FormShow(TObject* Sender);

 private:
  QPointer<TPieTool> FTool;
};

void InitializeJovPieToolEdit();
