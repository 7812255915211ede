// The Gantt drag tool: moves the bars of a Gantt series along the horizontal axis
// and stretches either end of a bar with the mouse.
#pragma once

#include "GanttCh.h"
#include "JovTools.h"

namespace JovGanttToolEnums {
Q_NAMESPACE
enum TGanttToolBarPart : int { pbStart, pbAll, pbEnd };
Q_ENUM_NS(TGanttToolBarPart)
}  // namespace JovGanttToolEnums
using namespace JovGanttToolEnums;

class TGanttTool;
using TGanttDragEvent = std::function<void(TGanttTool* Sender, int GanttBar)>;
using TGanttResizeEvent = std::function<void(TGanttTool* Sender, int GanttBar, TGanttToolBarPart BarPart)>;

class TGanttTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(bool AllowDrag READ AllowDrag WRITE SetAllowDrag)
  Q_CLASSINFO("default:AllowDrag", "true")
  Q_PROPERTY(bool AllowResize READ AllowResize WRITE SetAllowResize)
  Q_CLASSINFO("default:AllowResize", "true")
  Q_PROPERTY(int CursorDrag READ CursorDrag WRITE SetCursorDrag)
  Q_CLASSINFO("default:CursorDrag", "-21")
  Q_PROPERTY(int CursorResize READ CursorResize WRITE SetCursorResize)
  Q_CLASSINFO("default:CursorResize", "-9")
  Q_PROPERTY(int MinPixels READ MinPixels WRITE SetMinPixels)
  Q_CLASSINFO("default:MinPixels", "5")

 public:
  Q_INVOKABLE explicit TGanttTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TGanttToolEditor"); }
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();

  // The tool's series when it is a Gantt series, else nullptr; Gantt() is the short name.
  TGanttSeries* GanttSeries() const { return qobject_cast<TGanttSeries*>(Series()); }
  TGanttSeries* Gantt() const { return GanttSeries(); }
  // The bar whose start or end is within MinPixels of (X, Y) on its row; -1 when none.
  int BarEndAt(int X, int Y, TGanttToolBarPart& Part) const;
  // The bar being dragged, -1 when none.
  int DragBar() const { return FDragBar; }
  TGanttToolBarPart DragPart() const { return FDragPart; }

  bool AllowDrag() const { return FAllowDrag; }
  void SetAllowDrag(bool Value) { FAllowDrag = Value; }
  bool AllowResize() const { return FAllowResize; }
  void SetAllowResize(bool Value) { FAllowResize = Value; }
  TCursor CursorDrag() const { return FCursorDrag; }
  void SetCursorDrag(TCursor Value) { FCursorDrag = Value; }
  TCursor CursorResize() const { return FCursorResize; }
  void SetCursorResize(TCursor Value) { FCursorResize = Value; }
  int MinPixels() const { return FMinPixels; }
  void SetMinPixels(int Value) { FMinPixels = Value; }

  TGanttDragEvent OnDragBar;
  TGanttResizeEvent OnResizeBar;

 private:
  void DragTo(int X);
  bool FAllowDrag = true;
  bool FAllowResize = true;
  TCursor FCursorDrag = crHandPoint;
  TCursor FCursorResize = crSizeWE;
  int FMinPixels = 5;
  int FDragBar = -1;
  TGanttToolBarPart FDragPart = pbAll;
  double FLastValue = 0;
};

void InitializeJovGanttTool();
void FinalizeJovGanttTool();
