// The cursor tool's page: style, snapping, following the mouse and the pen.
#pragma once

#include "JovToolSeriesEdit.h"

class TCursorTool;

class TCursorToolEditor : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCursorToolEditor(TComponent* AOwner);

  QLabel* LStyle;
  TComboFlat* CBStyle;
  QCheckBox* CBSnap;
  QCheckBox* CBFollow;
  TButtonPen* BPen;

  TCursorTool* Cursor() const;
  void FormShow(TObject* Sender) override;
  void CBSeriesChange() override;

 private:
  void SnapRule();
};

void InitializeJovCursorEdit();
