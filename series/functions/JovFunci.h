// The standard functions: sums, differences, products, quotients, highs, lows,
// averages and counts of one source over periods or of several sources point by
// point, the running sum, and "y = f(x)", which computes its points from an event.
#pragma once

#include <functional>

#include "Chart.h"
#include "JoEngine.h"

class TAddJovFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAddJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  bool ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                      double* Out) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
};

// Folds the values at one index of several sources, in list order, with CombineValue.
class TManySeriesJovFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TManySeriesJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
  virtual double CombineValue(double Accumulated, double Value) {
    Q_UNUSED(Value)
    return Accumulated;
  }
};

class TSubtractJovFunction : public TManySeriesJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSubtractJovFunction(TComponent* AOwner) : TManySeriesJovFunction(AOwner) {}
  double CombineValue(double Accumulated, double Value) override { return Accumulated - Value; }
};

class TMultiplyJovFunction : public TManySeriesJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMultiplyJovFunction(TComponent* AOwner) : TManySeriesJovFunction(AOwner) {}
  double CombineValue(double Accumulated, double Value) override { return Accumulated * Value; }
};

// A zero divisor leaves the running result as it is (charts rely on it).
class TDivideJovFunction : public TManySeriesJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDivideJovFunction(TComponent* AOwner) : TManySeriesJovFunction(AOwner) {}
  double CombineValue(double Accumulated, double Value) override {
    return Value == 0 ? Accumulated : Accumulated / Value;
  }
};

// Across series both answer the extreme of the values present, 0 when none is.
class THighJovFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit THighJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  bool ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                      double* Out) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
};

class TLowJovFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLowJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  bool ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                      double* Out) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
};

class TAverageJovFunction : public TJovFunction {
  Q_OBJECT
  Q_PROPERTY(bool IncludeNulls READ IncludeNulls WRITE SetIncludeNulls)
  Q_CLASSINFO("default:IncludeNulls", "true")
 public:
  Q_INVOKABLE explicit TAverageJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  QString GetEditorClassName() const override { return QStringLiteral("TAverageFuncEditor"); }
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  bool ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                      double* Out) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
  bool IncludeNulls() const { return FIncludeNulls; }
  void SetIncludeNulls(bool Value);
  void Assign(TPersistent* Source) override;

 private:
  bool FIncludeNulls = true;
};

class TCustomJovFunction;
// The handler sets y, preset to 0, for x.
using TCalculateEvent = std::function<void(TCustomJovFunction* Sender, double x, double& y)>;

// "y = f(x)": NumPoints points from StartX on, Period apart, each Y given by
// OnCalculate; it needs no source.
class TCustomJovFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "1")
  Q_PROPERTY(int NumPoints READ NumPoints WRITE SetNumPoints)
  Q_CLASSINFO("default:NumPoints", "100")
  Q_PROPERTY(double StartX READ StartX WRITE SetStartX)
  Q_CLASSINFO("default:StartX", "0")
 public:
  Q_INVOKABLE explicit TCustomJovFunction(TComponent* AOwner);
  QString GetEditorClassName() const override { return QStringLiteral("TCustomFunctionEditor"); }
  void CalculateFromSource(TChartSeries* Source) override;
  int NumPoints() const { return FNumPoints; }
  void SetNumPoints(int Value);
  double StartX() const { return FStartX; }
  void SetStartX(double Value);
  // The X of the point being calculated.
  double X() const { return FX; }
  void Assign(TPersistent* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 1; }

  TCalculateEvent OnCalculate;

 private:
  int FNumPoints = 100;
  double FStartX = 0;
  double FX = 0;
};

class TCountJovFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCountJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  bool ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                      double* Out) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
};

// The running sum: each result adds a source value to the parent's last one.
class TCumulative : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "1")
 public:
  Q_INVOKABLE explicit TCumulative(TComponent* AOwner);
  void CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) override;
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 1; }
};

void InitializeJovFunci();
void FinalizeJovFunci();
