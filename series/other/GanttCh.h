// The Gantt series: tasks as horizontal bars from their start to their end date on
// the row of their Y value, with a connecting line from a task to its next task.
#pragma once

#include "Series.h"

class TGanttSeries : public TPointSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* StartValues READ StartValues WRITE SetStartValues)
  Q_PROPERTY(TChartValueList* EndValues READ EndValues WRITE SetEndValues)
  Q_PROPERTY(TChartValueList* NextTask READ NextTask WRITE SetNextTask)
  Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
  Q_CLASSINFO("default:ColorEachPoint", "true")
  Q_PROPERTY(TChartPen* ConnectingPen READ ConnectingPen WRITE SetConnectingPen)

 public:
  Q_INVOKABLE explicit TGanttSeries(TComponent* AOwner);

  int AddGanttColor(double Start, double End, double Y, const QString& Label, TColor Color);
  int AddGantt(double Start, double End, double Y, const QString& Label = QString()) {
    return AddGanttColor(Start, End, Y, Label, clDefault);
  }

  QString EditorClassName() const override { return QStringLiteral("TGanttSeriesEditor"); }
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void DrawPoint(int ValueIndex) override;
  // Without a pending end (one set by AddGanttColor) the task ends where it starts;
  // every added task starts without a next task.
  int AddXYPoint(double X, double Y, const QString& Label = QString(), TColor Color = clDefault) override;
  double XMaximum() override;
  bool IsPointerHit(int ValueIndex, int PointX, int PointY, int MouseX, int MouseY) override;
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  bool AcceptsValuesOf(TChartSeries* Source) const override { return qobject_cast<TGanttSeries*>(Source); }
  void Assign(TPersistent* Source) override;

  TChartValueList* StartValues() const { return XValues(); }
  void SetStartValues(TChartValueList* Value) { SetXValues(Value); }
  TChartValueList* EndValues() const { return FEndValues; }
  void SetEndValues(TChartValueList* Value) { FEndValues->Assign(Value); }
  TChartValueList* NextTask() const { return FNextTask; }
  void SetNextTask(TChartValueList* Value) { FNextTask->Assign(Value); }
  TChartPen* ConnectingPen() const { return LinePen(); }
  void SetConnectingPen(TChartPen* Value) { LinePen()->Assign(Value); }

 private:
  TChartValueList* FEndValues;
  TChartValueList* FNextTask;
  // The pending end was set by AddGanttColor for the add under way.
  bool FEndPending = false;
};

void InitializeGanttCh();
void FinalizeGanttCh();
