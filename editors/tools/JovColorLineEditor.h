// The colour line tool's page: its value or automatic position, and its drag and
// drawing options.
#pragma once

#include "JovAxisToolEdit.h"

class QTabWidget;
class TColorLineTool;

class TColorLineToolEditor : public TAxisToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorLineToolEditor(TComponent* AOwner);

  QTabWidget* PageControl1;
  QWidget* TabValue;
  QWidget* TabOptions;
  QLabel* LValue;
  QLineEdit* EValue;
  QLabel* LStyle;
  TComboFlat* CBStyle;
  QCheckBox* CBAllowDrag;
  QCheckBox* CBDragRepaint;
  QCheckBox* CBNoLimitDrag;
  QCheckBox* CBDrawBehind;
  QCheckBox* CBDraw3D;

  TColorLineTool* Line() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovColorLineEditor();
