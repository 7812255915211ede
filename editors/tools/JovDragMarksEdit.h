// The drag-marks tool's page: the series ("(all)" for every series) and the button that
// puts the dragged marks back.
#pragma once

#include "JovToolSeriesEdit.h"

class TDragMarksToolEditor : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDragMarksToolEditor(TComponent* AOwner);

  QPushButton* BReset;

  void FormShow(TObject* Sender) override;
  // The marks of the tool's series, or of every series of the chart, lose their custom
  // positions.
  void BResetClick();
};

void InitializeJovDragMarksEdit();
