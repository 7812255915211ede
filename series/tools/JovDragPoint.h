// The drag-point tool: drags a point of a series with the mouse, changing its X value,
// its Y value or both.
#pragma once

#include "JovTools.h"

namespace JovDragPointEnums {
Q_NAMESPACE
enum TDragPointStyle : int { dsX, dsY, dsBoth };
Q_ENUM_NS(TDragPointStyle)
}  // namespace JovDragPointEnums
using namespace JovDragPointEnums;

class TDragPointTool;
using TDragPointToolEvent = std::function<void(TDragPointTool* Sender, int Index)>;

class TDragPointTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(JovDragPointEnums::TDragPointStyle DragStyle READ DragStyle WRITE SetDragStyle)
  Q_CLASSINFO("default:DragStyle", "dsBoth")

 public:
  Q_INVOKABLE explicit TDragPointTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TDragPointToolEdit"); }
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();

  TDragPointStyle DragStyle() const { return FDragStyle; }
  void SetDragStyle(TDragPointStyle Value) { FDragStyle = Value; }
  // The point being dragged; -1 when none.
  int DragIndex() const { return FIndex; }

  TDragPointToolEvent OnDragPoint;

 private:
  TDragPointStyle FDragStyle = dsBoth;
  int FIndex = -1;
  // The mouse's distance from the dragged point's pixel at the press.
  TPoint FGrab;
};

// Value clamped between the neighbours of Index in an ordered list (unchanged in a
// list without order), so that a dragged value keeps the list's order.
double WithinNeighbours(const TChartValueList* List, int Index, double Value);

void InitializeJovDragPoint();
void FinalizeJovDragPoint();
