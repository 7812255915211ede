// The Gantt drag tool's page: dragging and resizing, the grab tolerance and the two
// cursors; only Gantt series are offered.
#pragma once

#include "JovToolSeriesEdit.h"

class TGanttTool;

class TGanttToolEditor : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGanttToolEditor(TComponent* AOwner);

  QCheckBox* CBAllowDrag;
  QCheckBox* CBAllowResize;
  QLabel* LTolerance;
  TJovUpDown* UDTolerance;
  QLabel* LCursorDrag;
  TComboFlat* CBCursorDrag;
  QLabel* LCursorResize;
  TComboFlat* CBCursorResize;

  TGanttTool* Gantt() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovGanttToolEdit();
