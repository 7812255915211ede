// The pie slices tool: highlights the slice of a pie series under the mouse, by
// outlining it or by exploding it step by step.
#pragma once

#include "JovTools.h"
#include "Series.h"

namespace JovPieToolEnums {
Q_NAMESPACE
enum TPieToolStyle : int { ptFocus, ptExplode };
Q_ENUM_NS(TPieToolStyle)
}  // namespace JovPieToolEnums
using namespace JovPieToolEnums;

class TPieToolPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Width", "4")
 public:
  explicit TPieToolPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

class TPieTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(JovPieToolEnums::TPieToolStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "ptFocus")

 public:
  Q_INVOKABLE explicit TPieTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TPieToolEditor"); }
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void ChartEvent(TToolDrawStage Stage) override;
  static QString ToolDescription();

  TPieSeries* Pie() const;
  // The highlighted slice, -1 when none.
  int Slice() const { return FSlice; }

  TChartPen* Pen() const { return FPen; }
  void SetPen(TChartPen* Value) override { FPen->Assign(Value); }
  TPieToolStyle Style() const { return FStyle; }
  void SetStyle(TPieToolStyle Value) { FStyle = Value; }

 private:
  void SwitchOn(int Index);
  void SwitchOff(int Index);
  void Explode(int Index, int From, int To);
  void DrawFocus();
  TChartPen* FPen;
  TPieToolStyle FStyle = ptFocus;
  int FSlice = -1;
  // The explosion the highlighted slice had before the tool exploded it.
  int FOldAmount = 0;
};

void InitializeJovPieTool();
void FinalizeJovPieTool();
