// The function base of calculated series: the period settings and the walk over the
// source's windows. JoEngine.h includes it; the series' side is declared there.
#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "Classes.h"

class TChartSeries;
class TChartValueList;
class TCustomAxisPanel;

// ==== Functions =====================================================================

namespace JoFunctionEnums {
Q_NAMESPACE
// How Period is counted: in points, or as a span of X values.
enum TFunctionPeriodStyle : int { psNumPoints, psRange };
Q_ENUM_NS(TFunctionPeriodStyle)
// Where in its window a result is placed.
enum TFunctionPeriodAlign : int { paFirst, paCenter, paLast };
Q_ENUM_NS(TFunctionPeriodAlign)
}  // namespace JoFunctionEnums
using namespace JoFunctionEnums;

// Raised for a period that would never move on to the next window.
extern QString MsgFunctionPeriodTooSmall;

// The base of calculated series: walks the parent's source series in windows of
// points or of X ranges and adds one result per window to the parent series.
class TJovFunction : public TComponent {
  Q_OBJECT
  Q_PROPERTY(double Period READ Period WRITE SetPeriod)
  Q_CLASSINFO("default:Period", "0")
  Q_PROPERTY(JoFunctionEnums::TFunctionPeriodAlign PeriodAlign READ PeriodAlign WRITE SetPeriodAlign)
  Q_CLASSINFO("default:PeriodAlign", "paCenter")
  Q_PROPERTY(JoFunctionEnums::TFunctionPeriodStyle PeriodStyle READ PeriodStyle WRITE SetPeriodStyle)
  Q_CLASSINFO("default:PeriodStyle", "psNumPoints")

 public:
  Q_INVOKABLE explicit TJovFunction(TComponent* AOwner);
  ~TJovFunction() override;

  // ---- Virtual operations, in slot order ----
  virtual void AddCalculatedPoint(TChartSeries* Source, int FirstIndex, int LastIndex, double Position);
  virtual void CalculateWhole(TChartSeries* Source, TChartValueList* PositionList);
  virtual void CalculatePeriods(TChartSeries* Source, TChartValueList* PositionList);
  // CalculatePeriods when Period is not 0, else CalculateWhole.
  virtual void CalculateSeries(TChartSeries* Source, TChartValueList* PositionList);
  virtual QString GetEditorClassName() const { return QStringLiteral("TJovFunctionEditor"); }
  virtual void InitGalleryPreview(TCustomAxisPanel* Chart);
  // The formula over FirstIndex..LastIndex of Source; -1, -1 means every point.
  virtual double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex);
  // The formula over the values at ValueIndex across Sources; a source shorter than
  // ValueIndex + 1 has no value there and the function decides what that counts as.
  virtual double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex);
  // Dynamic operations.
  virtual bool AcceptsSource(TChartSeries* Series) const {
    Q_UNUSED(Series)
    return true;
  }
  virtual void CalculateFromSource(TChartSeries* Source);
  // The formula over Windows consecutive windows of Points values each, from Values (the
  // data of SourceValues) on, into Out: for each what ComputeValue answers, with the same
  // operations in the same order. False (the base) for a function without such a plain
  // formula; a class that overrides ComputeValue of one that has it overrides this too.
  virtual bool ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                              double* Out);

  // Vertical source: (Position, Value); horizontal source: (Value, Position). While
  // CalculatePeriods walks the windows the results are gathered and appended in bulk.
  void AddResultPoint(TChartSeries* Source, double Position, double Value);
  // Many results at once, in one bulk append to the parent.
  void AddResultPoints(TChartSeries* Source, const double* Positions, const double* Values, int Count);
  // Where Count results of Source go in the parent, to compute them in place and hand
  // them to AddResultPoints uncopied; nullptr without a parent.
  double* ResultRoom(TChartSeries* Source, int Count);
  // The same for the positions of those results.
  double* PositionRoom(TChartSeries* Source, int Count) const;
  // The value of the last result added, also while results are being gathered; false
  // when there is none.
  bool LastResult(double& Value) const;
  // The list the formulas read: the parent's ValueSource of Source, else its main list.
  TChartValueList* SourceValues(TChartSeries* Source) const;

  double Period() const { return FPeriod; }
  // Below 0 raises ChartException (MsgFunctionPeriodNegative).
  void SetPeriod(double Value);
  TFunctionPeriodAlign PeriodAlign() const { return FPeriodAlign; }
  void SetPeriodAlign(TFunctionPeriodAlign Value);
  TFunctionPeriodStyle PeriodStyle() const { return FPeriodStyle; }
  void SetPeriodStyle(TFunctionPeriodStyle Value);
  // Stores without recalculating; for constructors of function classes.
  void InitPeriod(double Value) { FPeriod = Value; }
  TChartSeries* ParentSeries() const { return FParent; }
  void SetParentSeries(TChartSeries* Value);
  bool RecalcSuspended() const { return FRecalcSuspended; }
  void SuspendRecalc() { FRecalcSuspended = true; }
  void ResumeRecalc();
  // Unless suspended, the parent series reloads.
  void Recompute();
  bool UsesPeriod() const { return FUsesPeriod; }
  bool NoSourceRequired() const { return FNoSourceRequired; }
  bool SingleSource() const { return FSingleSource; }
  bool HideValueSource() const { return FHideValueSource; }

  void Assign(TPersistent* Source) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* Value) override;

  Q_INVOKABLE bool IsPeriodStored() const { return FPeriod != 0; }
  Q_INVOKABLE bool IsPeriodAlignStored() const { return FPeriodAlign != paCenter; }
  Q_INVOKABLE bool IsPeriodStyleStored() const { return FPeriodStyle != psNumPoints; }

 protected:
  void SetUsesPeriod(bool Value) { FUsesPeriod = Value; }
  void SetNoSourceRequired(bool Value) { FNoSourceRequired = Value; }
  void SetSingleSource(bool Value) { FSingleSource = Value; }
  void SetHideValueSource(bool Value) { FHideValueSource = Value; }

 private:
  friend class TChartSeries;
  double FPeriod = 0;
  TFunctionPeriodStyle FPeriodStyle = psNumPoints;
  TFunctionPeriodAlign FPeriodAlign = paCenter;
  TChartSeries* FParent = nullptr;
  // The results CalculatePeriods gathers, kept for the next calculation.
  std::vector<double> FGatheredPositions, FGatheredValues;
  bool FGathering = false;
  bool FRecalcSuspended = false;
  bool FUsesPeriod = true;
  bool FNoSourceRequired = false;
  bool FSingleSource = false;
  bool FHideValueSource = false;
};

// The base of moving-window functions: one result per point from the Period-th on,
// at the X of the last point of its window.
class TJovMovingFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "")  // always streamed

 public:
  Q_INVOKABLE explicit TJovMovingFunction(TComponent* AOwner);
  void CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) override;
  Q_INVOKABLE bool IsPeriodStored() const { return true; }
};
