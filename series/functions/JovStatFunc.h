// The statistical and trading functions over windows of one source: moving, weighted
// and exponential averages, momentum, momentum division and performance, standard
// deviation and root mean square; and the indicators built on them: MACD with its
// signal line and histogram, the stochastic oscillator, Bollinger bands and the
// crossing points of two series.
#pragma once

#include <cmath>
#include <vector>

#include "Chart.h"
#include "JoEngine.h"
#include "JovCandle.h"

class TFastLineSeries;
class TVolumeSeries;

class TMovingAverageFunction : public TJovMovingFunction {
  Q_OBJECT
  Q_PROPERTY(bool Weighted READ Weighted WRITE SetWeighted)
  Q_CLASSINFO("default:Weighted", "false")
  Q_PROPERTY(bool WeightedIndex READ WeightedIndex WRITE SetWeightedIndex)
  Q_CLASSINFO("default:WeightedIndex", "false")

 public:
  Q_INVOKABLE explicit TMovingAverageFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {}
  QString GetEditorClassName() const override { return QStringLiteral("TMovAveFuncEditor"); }
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  // The windows slide: each step adds the entering point and takes off the leaving one.
  void CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) override;
  bool Weighted() const { return FWeighted; }
  void SetWeighted(bool Value);
  bool WeightedIndex() const { return FWeightedIndex; }
  void SetWeightedIndex(bool Value);
  void Assign(TPersistent* Source) override;

 private:
  bool FWeighted = false;
  bool FWeightedIndex = false;
};

class TExpAverageFunction : public TJovMovingFunction {
  Q_OBJECT
  Q_PROPERTY(double Weight READ Weight WRITE SetWeight)
  Q_CLASSINFO("default:Weight", "0.2")

 public:
  Q_INVOKABLE explicit TExpAverageFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {}
  QString GetEditorClassName() const override { return QStringLiteral("TExpAveFuncEditor"); }
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  double Weight() const { return FWeight; }
  // Outside 0..1 raises Exception (MsgExpAverageWeightRange) and keeps the weight.
  void SetWeight(double Value);
  void Assign(TPersistent* Source) override;

 private:
  double FWeight = 0.2;
};

// The exponential moving average of length Period, one result per source point.
class TExpMovAveFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "10")

 public:
  Q_INVOKABLE explicit TExpMovAveFunction(TComponent* AOwner);
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 10; }
};

class TMomentumFunction : public TJovMovingFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMomentumFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
};

class TMomentumDivFunction : public TJovMovingFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMomentumDivFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
};

// Change since the first point of the whole source, in percent.
class TPerformanceFunction : public TJovMovingFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPerformanceFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
};

class TStdDeviationFunction : public TJovFunction {
  Q_OBJECT
  Q_PROPERTY(bool Complete READ Complete WRITE SetComplete)
  Q_CLASSINFO("default:Complete", "false")

 public:
  Q_INVOKABLE explicit TStdDeviationFunction(TComponent* AOwner) : TJovFunction(AOwner) {}
  QString GetEditorClassName() const override { return QStringLiteral("TRMSFuncEditor"); }
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override;
  bool Complete() const { return FComplete; }
  void SetComplete(bool Value);
  void Assign(TPersistent* Source) override;

 protected:
  // From the sums of the values and of their squares over N values.
  virtual double Result(double Sum, double SumSquares, int N) const;
  bool FComplete = false;
};

class TRMSFunction : public TStdDeviationFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Complete", "")  // always stored

 public:
  Q_INVOKABLE explicit TRMSFunction(TComponent* AOwner) : TStdDeviationFunction(AOwner) {}

 protected:
  double Result(double Sum, double SumSquares, int N) const override;
};

class TMACDFunction : public TJovMovingFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "26")
  Q_PROPERTY(TChartPen* HistogramPen READ HistogramPen WRITE SetHistogramPen)
  Q_PROPERTY(TChartPen* MACDExpPen READ MACDExpPen WRITE SetMACDExpPen)
  Q_PROPERTY(TChartPen* MACDPen READ MACDPen WRITE SetMACDPen)
  Q_PROPERTY(double Period2 READ Period2 WRITE SetPeriod2)
  Q_CLASSINFO("default:Period2", "12")
  Q_PROPERTY(int Period3 READ Period3 WRITE SetPeriod3)
  Q_CLASSINFO("default:Period3", "9")

 public:
  Q_INVOKABLE explicit TMACDFunction(TComponent* AOwner);
  ~TMACDFunction() override;
  QString GetEditorClassName() const override { return QStringLiteral("TMACDFuncEditor"); }
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 26; }

  // The fast average's length.
  double Period2() const { return FFastPeriod; }
  void SetPeriod2(double Value);
  // The signal line's average length.
  int Period3() const;
  void SetPeriod3(int Value);
  TFastLineSeries* SignalLine() const { return FSignal.Get(); }
  TVolumeSeries* Histogram() const { return FHistogram.Get(); }
  TChartPen* MACDPen() const;
  void SetMACDPen(TChartPen* Value);
  TChartPen* MACDExpPen() const;
  void SetMACDExpPen(TChartPen* Value);
  TChartPen* HistogramPen() const;
  void SetHistogramPen(TChartPen* Value);
  // The signal line's calculation from the MACD line: its exponential average and the
  // histogram of their difference, in one pass.
  void CalculateSignal(TChartSeries* MACDLine);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  double FFastPeriod = 12;
  int FSignalPeriod = 9;
  TInternalSeries<TFastLineSeries> FSignal;
  TInternalSeries<TVolumeSeries> FHistogram;
};

// Where the close lies in the window's range from the lowest low to the highest high.
class TStochasticFunction : public TJovMovingFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStochasticFunction(TComponent* AOwner) : TJovMovingFunction(AOwner) {
    SetHideValueSource(true);
  }
  double ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) override;
  // The window's extremes slide too (a queue of candidates for each).
  void CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) override;
};

class TBollingerFunction : public TJovFunction {
  Q_OBJECT
  Q_CLASSINFO("default:Period", "10")
  Q_PROPERTY(double Deviation READ Deviation WRITE SetDeviation)
  Q_CLASSINFO("default:Deviation", "")  // always stored
  Q_PROPERTY(bool Exponential READ Exponential WRITE SetExponential)
  Q_CLASSINFO("default:Exponential", "true")
  Q_PROPERTY(TChartPen* LowBandPen READ LowBandPen WRITE SetLowBandPen)
  Q_PROPERTY(TChartPen* UpperBandPen READ UpperBandPen WRITE SetUpperBandPen)

 public:
  Q_INVOKABLE explicit TBollingerFunction(TComponent* AOwner);
  ~TBollingerFunction() override;
  QString GetEditorClassName() const override { return QStringLiteral("TBollingerFuncEditor"); }
  void CalculateFromSource(TChartSeries* Source) override;
  Q_INVOKABLE bool IsPeriodStored() const { return Period() != 10; }

  double Deviation() const { return FDeviation; }
  void SetDeviation(double Value);
  bool Exponential() const { return FExponential; }
  void SetExponential(bool Value);
  TFastLineSeries* LowBand() const { return FLowBand.Get(); }
  TChartPen* UpperBandPen() const;
  void SetUpperBandPen(TChartPen* Value);
  TChartPen* LowBandPen() const;
  void SetLowBandPen(TChartPen* Value);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  double FDeviation = 2;
  bool FExponential = true;
  TInternalSeries<TFastLineSeries> FLowBand;
  std::vector<double> FAverage;  // the exponential one, kept for the next calculation
};

// The points where the first two sources' lines cross.
class TCrossPointsFunction : public TJovFunction {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCrossPointsFunction(TComponent* AOwner) : TJovFunction(AOwner) {
    SetUsesPeriod(false);
  }
  QString GetEditorClassName() const override { return QString(); }
  void CalculateFromSource(TChartSeries* Source) override;
};

// The exponential moving average of V[0..N-1] with length Period into Out: N values,
// the first being V[0]; none when Period <= 0 or N < 2. Out's storage is reused.
void ExpMovingAverage(const double* V, int N, double Period, std::vector<double>& Out);
// The same into room for N values; false (nothing written) when there are none.
bool ExpMovingAverage(const double* V, int N, double Period, double* Out);
// The plain means of the windows of W points ending at W-1 .. N-1 (N - W + 1 values)
// into Out, sliding in O(N) whatever W is.
void MovingMeans(const double* V, int N, int W, std::vector<double>& Out);
// The same into room for N - W + 1 values; false (nothing written) when there are none.
bool MovingMeans(const double* V, int N, int W, double* Out);

// Copies From[0..Count-1] to To and answers whether the values never fall back (nor
// below Previous), checked in the one pass the copy makes anyway. Values To already
// holds (a recalculation's kept storage) are not written again. AlsoTo, unless null,
// takes a second copy in the same pass.
bool CopyInOrder(const double* From, double* To, int Count, double Previous = -HUGE_VAL, double* AlsoTo = nullptr);
// Hands F's parent the Count results of Source it has computed in its rooms (ResultRoom
// for the values, the other list's AppendRoom for the positions), as AddResultPoints
// would hand them; InOrder: the positions do not fall back.
void AddRoomResults(const TJovFunction* F, TChartSeries* Source, int Count, bool InOrder);

void InitializeJovStatFunc();
void FinalizeJovStatFunc();
