// The drag-point tool's page: which coordinates of a point the drag changes.
#pragma once

#include "JovToolSeriesEdit.h"

class QButtonGroup;
class QGroupBox;
class TDragPointTool;

class TDragPointToolEdit : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDragPointToolEdit(TComponent* AOwner);

  QGroupBox* RGStyle;
  QButtonGroup* RGStyleItems;

  TDragPointTool* DragPoint() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovDragPointEdit();
