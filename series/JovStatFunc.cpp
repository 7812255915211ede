// The window formulas of the averages, momentum, deviation and RMS, the sliding forms
// that keep long periods as fast as short ones, and the indicators that combine them
// (MACD, stochastic, Bollinger bands, cross points); the unit's gallery registration.
#include "JovStatFunc.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "JovCandle.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "Series.h"

namespace {

// The raw pointer bypasses the list's accessors, so it is only good while the list keeps its
// storage; fetch it again after adding points to that list.
const double* ValuesOf(const TJovFunction* F, TChartSeries* Source) {
  return F->SourceValues(Source)->Value.data();
}

// Calls Emit(i, Sum, SumOfSquares) for each window of W values ending at i = W-1 .. N-1.
// The sums slide by one point per step and start afresh every W steps, so rounding
// cannot build up over a long source while the cost stays O(N).
template <class F>
void SlidingSums(const double* V, int N, int W, F&& Emit) {
  // A window longer than the data, or an empty one, means Emit is never called; callers that size
  // their output from N - W + 1 test the same condition first.
  if (W < 1 || N < W) return;
  double sum = 0, squares = 0;
  // fresh counts the steps left until the next full sum. With W = 3 and N = 8 the windows ending
  // at 2 and 5 are summed in full and those ending at 3, 4, 6 and 7 slide; with W = 1 every window
  // is summed afresh.
  for (int i = W - 1, fresh = 0; i < N; ++i, --fresh) {
    if (fresh == 0) {
      fresh = W;
      sum = squares = 0;
      for (int k = i - W + 1; k <= i; ++k) {
        sum += V[k];
        squares += V[k] * V[k];
      }
    } else {
      // The first window is always summed in full, so i is at least W here and V[i - W], the point
      // just left behind, exists.
      const double in = V[i], out = V[i - W];
      sum += in - out;
      squares += in * in - out * out;
    }
    Emit(i, sum, squares);
  }
}

}  // namespace

// Recursive average seeded with the first value, one result per point. Period 3 gives k = 0.5, so
// 2, 4, 8 become 2, 3, 5.5. Period 1 gives k = 1 and returns the values unchanged. On false
// nothing has been written to Out, which otherwise needs room for N values.
bool ExpMovingAverage(const double* V, int N, double Period, double* Out) {
  if (Period <= 0 || N < 2) return false;
  const double k = 2 / (Period + 1);
  double ema = V[0];
  Out[0] = ema;
  for (int i = 1; i < N; ++i) {
    ema = V[i] * k + (1 - k) * ema;
    Out[i] = ema;
  }
  return true;
}

void ExpMovingAverage(const double* V, int N, double Period, std::vector<double>& Out) {
  // Resized, not cleared first: storage of the same length is reused without a fill.
  Out.resize(Period <= 0 || N < 2 ? 0 : size_t(N));
  // An empty Out is how this form reports a refusal, as there is no return value; the Bollinger
  // bands test for it.
  if (!Out.empty()) ExpMovingAverage(V, N, Period, Out.data());
}

// Out receives N - W + 1 means, and Out[0] belongs to point W - 1, the end of the first full
// window. With W = 3 the values 1, 2, 3, 4 give 2 and 3.
bool MovingMeans(const double* V, int N, int W, double* Out) {
  if (W < 1 || N < W) return false;
  SlidingSums(V, N, W, [&](int i, double Sum, double) { Out[i - W + 1] = Sum / W; });
  return true;
}

void MovingMeans(const double* V, int N, int W, std::vector<double>& Out) {
  Out.resize(W < 1 || N < W ? 0 : size_t(N - W + 1));
  if (!Out.empty()) MovingMeans(V, N, W, Out.data());
}

// ==== Moving average ====

double TMovingAverageFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  // A negative FirstIndex asks for the whole source and overrides LastIndex as well. An empty
  // source then has LastIndex = -1 and is caught by the next test.
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < FirstIndex) return 0;
  const double* v = ValuesOf(this, Source);
  const double* x = Source->NotMandatoryValueList()->Value.data();
  double sum = 0, weights = 0;
  for (int k = FirstIndex; k <= LastIndex; ++k) {
    // Weighting by X wins when both flags are set. Index weights start at 1 in each window, so 10,
    // 20, 30 give (10 + 40 + 90) / 6 = 23.33.
    const double w = FWeighted ? x[k] : FWeightedIndex ? k - FirstIndex + 1 : 1;
    sum += v[k] * w;
    weights += w;
  }
  // X values used as weights may add up to zero, which would otherwise divide by zero.
  return weights != 0 ? sum / weights : 0;
}

// Computes all the windows in one sliding pass, with the same answers as ComputeValue up to
// rounding. The branches must keep the same precedence of FWeighted over FWeightedIndex as
// ComputeValue has.
void TMovingAverageFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  const int w = int(Round(Period()));
  const int n = Source->Count();
  // Tested before the point count, so a period that rounds to less than 1 raises even when the
  // source is empty. Too few points is no error and just yields no results.
  if (w < 1) throw ChartException(MsgFunctionPeriodTooSmall);
  if (n < w) return;
  if (!ParentSeries()) return;
  const double* v = ValuesOf(this, Source);
  const double* x = PositionList->Value.data();
  // The results are computed where the parent keeps them.
  const int count = n - w + 1;
  double* results = ResultRoom(Source, count);
  if (!FWeighted && !FWeightedIndex) {
    MovingMeans(v, n, w, results);
  } else if (FWeighted) {
    // Sums of v x X and of X slide like the plain sums, restarting every w steps.
    double sum = 0, weights = 0;
    // Restarting matters here for the weights too: dates and other large X values lose digits
    // quickly when added and subtracted over a long run.
    for (int i = w - 1, fresh = 0; i < n; ++i, --fresh) {
      if (fresh == 0) {
        fresh = w;
        sum = weights = 0;
        for (int k = i - w + 1; k <= i; ++k) {
          sum += v[k] * x[k];
          weights += x[k];
        }
      } else {
        sum += v[i] * x[i] - v[i - w] * x[i - w];
        weights += x[i] - x[i - w];
      }
      results[i - w + 1] = weights != 0 ? sum / weights : 0;
    }
  } else {
    // Weights 1..w from the window's first point: one step on takes the plain sum off
    // the weighted one and adds the entering value w times.
    const double weights = double(w) * (w + 1) / 2;
    // For w = 3 over 1, 2, 3, 4 the first window has plain = 6 and weighted = 1 + 4 + 9 = 14. The
    // next step adds 3 * 4 - 6 = 6, giving 20 = 2 + 6 + 12, and the result is 20 / 6.
    double plain = 0, weighted = 0;
    for (int i = w - 1, fresh = 0; i < n; ++i, --fresh) {
      if (fresh == 0) {
        fresh = w;
        plain = weighted = 0;
        for (int k = i - w + 1; k <= i; ++k) {
          plain += v[k];
          weighted += v[k] * (k - (i - w + 1) + 1);
        }
      } else {
        // weighted must change before plain: it needs the sum of the old window, since each old
        // point loses exactly one unit of weight, the leaving point dropping from 1 to 0.
        weighted += w * v[i] - plain;
        plain += v[i] - v[i - w];
      }
      results[i - w + 1] = weighted / weights;
    }
  }
  // Each average is placed at the position of its window's last point, hence the offset of w - 1.
  // The count has to be the one the room was requested for.
  AddResultPoints(Source, x + (w - 1), results, count);
}

// The other flag is left alone, so turning this one off brings index weighting back if that was
// set.
void TMovingAverageFunction::SetWeighted(bool Value) {
  if (FWeighted == Value) return;
  FWeighted = Value;
  Recompute();
}

void TMovingAverageFunction::SetWeightedIndex(bool Value) {
  if (FWeightedIndex == Value) return;
  FWeightedIndex = Value;
  Recompute();
}

void TMovingAverageFunction::Assign(TPersistent* Source) {
  // The fields are copied directly and not through the setters, so that no recalculation runs with
  // only one of the two flags taken over.
  if (auto* f = qobject_cast<TMovingAverageFunction*>(Source)) {
    FWeighted = f->FWeighted;
    FWeightedIndex = f->FWeightedIndex;
  }
  TJovMovingFunction::Assign(Source);
}

// ==== Exponential averages ====

double TExpAverageFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  // Blends just the last two points, so the start of the window has no influence. With a weight of
  // 0.2, the values 10 and 20 give 0.8 * 10 + 0.2 * 20 = 12. Earlier results are not fed back,
  // unlike in ExpMovingAverage.
  Q_UNUSED(FirstIndex)
  if (LastIndex < 0) LastIndex = Source->Count() - 1;
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  // A single point has no predecessor to blend with, and LastIndex - 1 would fall before the
  // table.
  if (LastIndex == 0) return v[0];
  return (1 - FWeight) * v[LastIndex - 1] + FWeight * v[LastIndex];
}

void TExpAverageFunction::SetWeight(double Value) {
  // Checked before anything is stored, so a refused weight leaves the old one in force. Both ends
  // are allowed: 0 answers the previous value, 1 the current one.
  if (Value < 0 || Value > 1) throw Exception(MsgExpAverageWeightRange);
  if (FWeight == Value) return;
  FWeight = Value;
  Recompute();
}

void TExpAverageFunction::Assign(TPersistent* Source) {
  if (auto* f = qobject_cast<TExpAverageFunction*>(Source)) FWeight = f->FWeight;
  TJovMovingFunction::Assign(Source);
}

// The period here is the smoothing length that ExpMovingAverage turns into k, not a number of
// points to group; CalculateFromSource still reads it although UsesPeriod is off.
TExpMovAveFunction::TExpMovAveFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(10);
  SetUsesPeriod(false);
  SetSingleSource(true);
}

void TExpMovAveFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  // While recalculation is suspended the parent keeps the points it has, because this test comes
  // before the clearing.
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  double* results = ResultRoom(Source, n);
  if (!ExpMovingAverage(ValuesOf(this, Source), n, Period(), results)) return;
  // There is one average per source point, so the positions are taken from the first X on, without
  // the offset that windowed averages need.
  AddResultPoints(Source, Source->NotMandatoryValueList()->Value.data(), results, n);
}

// ==== Momentum and performance ====

double TMomentumFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  // The values between the two ends play no part: 10, 12, 15 give 5, and a window of one point
  // gives 0.
  return v[LastIndex] - v[FirstIndex];
}

double TMomentumDivFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  // The last value as a percentage of the first: 10 to 15 gives 150, and no change gives 100. A
  // first value of 0 has no ratio and answers 0.
  return v[FirstIndex] == 0 ? 0 : v[LastIndex] * 100 / v[FirstIndex];
}

double TPerformanceFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  // The change is measured from the first point of the whole source, whatever the window, so
  // results further on remain comparable. A start of 50 and a last value of 60 give 20.
  Q_UNUSED(FirstIndex)
  if (LastIndex < 0) LastIndex = Source->Count() - 1;
  if (LastIndex < 0) return 0;
  const double* v = ValuesOf(this, Source);
  return v[0] == 0 ? 0 : (v[LastIndex] - v[0]) * 100 / v[0];
}

// ==== Standard deviation and RMS ====

double TStdDeviationFunction::Result(double Sum, double SumSquares, int N) const {
  // Works from the two sums alone, without a second pass for the mean. For 2, 4, 6 they are 12 and
  // 56: (3 * 56 - 144) / 6 = 4, so the answer is 2; with FComplete the divisor is 9 and the answer
  // 1.63. The product is formed in double because N * N could overflow an int.
  if (N < 2) return 0;
  const double d = FComplete ? double(N) * N : double(N) * (N - 1);
  const double v = (N * SumSquares - Sum * Sum) / d;
  // For equal or nearly equal values rounding can make the difference slightly negative, and its
  // square root would be NaN.
  return v > 0 ? std::sqrt(v) : 0;
}

double TRMSFunction::Result(double Sum, double SumSquares, int N) const {
  // The mean is not subtracted, so the plain sum is not needed. The values 3 and 4 give sqrt(25 /
  // 1) = 5, or sqrt(25 / 2) = 3.54 with FComplete.
  Q_UNUSED(Sum)
  if (N < 2) return 0;
  return std::sqrt(SumSquares / (FComplete ? N : N - 1));
}

double TStdDeviationFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  // Only gathers the sums and leaves the formula to Result. An empty source arrives with LastIndex
  // = -1: the loop does not run, the count is 0 and Result answers 0.
  const double* v = ValuesOf(this, Source);
  double sum = 0, squares = 0;
  for (int k = FirstIndex; k <= LastIndex; ++k) {
    sum += v[k];
    squares += v[k] * v[k];
  }
  return Result(sum, squares, std::max(0, LastIndex - FirstIndex + 1));
}

double TStdDeviationFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  double sum = 0, squares = 0;
  int n = 0;
  for (TChartSeries* s : Sources) {
    // Series too short to have this index are left out of the count as well as the sums, so they
    // do not pull the result towards zero. Fewer than two contributing series give 0.
    if (ValueIndex >= s->Count()) continue;
    const double v = SourceValues(s)->GetValue(ValueIndex);
    sum += v;
    squares += v * v;
    ++n;
  }
  return Result(sum, squares, n);
}

void TStdDeviationFunction::SetComplete(bool Value) {
  if (FComplete == Value) return;
  FComplete = Value;
  Recompute();
}

void TStdDeviationFunction::Assign(TPersistent* Source) {
  // Taken over without SetComplete, so that copying does not start a recalculation by itself.
  if (auto* f = qobject_cast<TStdDeviationFunction*>(Source)) FComplete = f->FComplete;
  TJovFunction::Assign(Source);
}

// ==== MACD ====

namespace {

// The signal line's function: the exponential average of the MACD line, which fills
// the histogram in the same pass. The signal line follows the MACD line as its source,
// so it is calculated once, when the MACD line's batch ends.
class TMACDSignalFunction : public TExpMovAveFunction {
 public:
  // FMACD is a plain back pointer, not ownership; the function itself belongs to the signal line
  // passed as AOwner. The MACD function frees that line in its destructor, so the pointer does not
  // outlive its target.
  TMACDSignalFunction(TComponent* AOwner, TMACDFunction* MACD) : TExpMovAveFunction(AOwner), FMACD(MACD) {}
  void CalculateFromSource(TChartSeries* Source) override { FMACD->CalculateSignal(Source); }

 private:
  TMACDFunction* FMACD;
};

}  // namespace

// The two factories build the signal line and the histogram. The Get calls stand in the
// constructor's body, where all the members that the factories read, such as FSignalPeriod, are
// initialised.
TMACDFunction::TMACDFunction(TComponent* AOwner)
    : TJovMovingFunction(AOwner),
      FSignal(this,
              [this] {
                TFastLineSeries* s = NewInternalLine(clGreen);
                auto* signal = new TMACDSignalFunction(s, this);
                signal->InitPeriod(FSignalPeriod);
                s->SetFunctionType(signal);
                return s;
              }),
      FHistogram(this, [] {
        auto* h = new TVolumeSeries(nullptr);
        h->SetSeriesColor(clRed);
        // The difference between the two lines changes sign, so the bars need a fixed base at 0.
        h->SetUseYOrigin(true);
        h->SetYOrigin(0);
        h->SetShowInLegend(false);
        h->SetUsedInternally(true);
        return h;
      }) {
  InitPeriod(26);
  FSignal.Get();
  FHistogram.Get();
}

TMACDFunction::~TMACDFunction() {
  // The lines go before the function's own teardown, which would reach the parent.
  FSignal.Free();
  // The histogram goes after the signal line, whose function is what writes to it through
  // CalculateSignal.
  FHistogram.Free();
}

void TMACDFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovMovingFunction::Notification(AComponent, Operation);
  // Either line may be destroyed from elsewhere; the holders then have to drop their pointers, or
  // the destructor would free a line that is already gone.
  if (Operation != opRemove) return;
  FSignal.Forget(AComponent);
  FHistogram.Forget(AComponent);
}

void TMACDFunction::SetPeriod2(double Value) {
  if (Value < 0) throw ChartException(MsgFunctionPeriodNegative);
  // Values from 0 up to 1 become 1, the shortest useful period: there k = 1 and the fast average
  // is the source value itself.
  Value = std::max(1.0, Value);
  if (FFastPeriod == Value) return;
  FFastPeriod = Value;
  Recompute();
}

int TMACDFunction::Period3() const { return FSignalPeriod; }

void TMACDFunction::SetPeriod3(int Value) {
  FSignal->FunctionType()->SetPeriod(Value);  // raises on a negative period, keeping the old one
  // The copy is what the factory gives to a signal line it creates, so it must follow the period
  // of the current one.
  FSignalPeriod = Value;
}

// The MACD line is the parent series itself, so without a parent there is no pen to answer and the
// setter does nothing. The other two pens belong to the internal series.
TChartPen* TMACDFunction::MACDPen() const { return ParentSeries() ? ParentSeries()->Pen() : nullptr; }
void TMACDFunction::SetMACDPen(TChartPen* Value) {
  if (ParentSeries()) ParentSeries()->Pen()->Assign(Value);
}
TChartPen* TMACDFunction::MACDExpPen() const { return FSignal->Pen(); }
void TMACDFunction::SetMACDExpPen(TChartPen* Value) { FSignal->Pen()->Assign(Value); }
TChartPen* TMACDFunction::HistogramPen() const { return FHistogram->Pen(); }
void TMACDFunction::SetHistogramPen(TChartPen* Value) { FHistogram->Pen()->Assign(Value); }

void TMACDFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  // Fewer than two points leave the cleared line empty, the same limit that ExpMovingAverage sets.
  if (n > 1 && FFastPeriod > 0 && Period() > 0) {
    // Both averages in one pass, as ExpMovingAverage computes each.
    const double* v = ValuesOf(this, Source);
    double* macd = ResultRoom(Source, n);
    const double kf = 2 / (FFastPeriod + 1), ks = 2 / (Period() + 1);
    double fast = v[0], slow = v[0];
    // Both averages start at the first value, so the line begins at 0. With periods 3 and 7 the
    // factors are 0.5 and 0.25: the values 10 and 14 give averages of 12 and 11, and a second
    // point of 1.
    macd[0] = fast - slow;
    for (int i = 1; i < n; ++i) {
      fast = v[i] * kf + (1 - kf) * fast;
      slow = v[i] * ks + (1 - ks) * slow;
      macd[i] = fast - slow;
    }
    AddResultPoints(Source, Source->NotMandatoryValueList()->Value.data(), macd, n);
  }
  // Only the signal line is prepared here. The histogram is filled while the signal is calculated,
  // so it depends on this step too.
  if (FSignal->Active()) {
    PrepareInternalSeries(FSignal.Get(), parent);
    if (parent->SeriesColor() == clWhite) parent->SetSeriesColor(clBlue);
    // Once attached, the signal line recalculates when the MACD line's batch ends.
    if (FSignal->DataSource() != parent) FSignal->SetDataSource(parent);
  }
}

// Fills the signal line and, when it is active, the histogram, from the finished MACD line. The
// period and the suspension come from the signal's own function f, not from this one.
void TMACDFunction::CalculateSignal(TChartSeries* MACDLine) {
  TFastLineSeries* signal = FSignal.Get();
  TJovFunction* f = signal->FunctionType();
  TChartSeries* parent = ParentSeries();
  if (!f || !MACDLine || f->RecalcSuspended()) return;
  signal->ClearKeepingStorage();
  const int n = MACDLine->Count();
  const double* macd = f->SourceValues(MACDLine)->Value.data();
  const double* x = MACDLine->NotMandatoryValueList()->Value.data();
  double* average = f->ResultRoom(MACDLine, n);
  const bool histogram = parent && FHistogram->Active();
  // The difference is the histogram's when the signal line averages the parent's Y
  // values into its own Y values; otherwise it is taken from the two lines afterwards.
  const bool together = histogram && MACDLine == parent && MACDLine->Vertical() &&
                        f->SourceValues(MACDLine) == parent->YValues();
  double* diff = nullptr;
  if (histogram) {
    PrepareInternalSeries(FHistogram.Get(), parent);
    // The batch opened here is closed at the very end. The one return in between is taken only
    // without a histogram, when no batch was opened; any new exit has to keep that pairing.
    FHistogram->BeginBatch();
    FHistogram->ClearKeepingStorage();
    // Room is taken in the histogram's own Y list so that the differences are written in place
    // during the averaging loop.
    if (together) diff = FHistogram->YValues()->AppendRoom(n);
  }
  bool any = false;
  const double period = f->Period();
  if (period > 0 && n >= 2) {
    any = true;
    const double k = 2 / (period + 1);
    double ema = macd[0];
    average[0] = ema;
    // The average starts at the first MACD value, so the first bar is always 0.
    if (diff) diff[0] = macd[0] - ema;
    for (int i = 1; i < n; ++i) {
      ema = macd[i] * k + (1 - k) * ema;
      average[i] = ema;
      if (diff) diff[i] = macd[i] - ema;
    }
    f->AddResultPoints(MACDLine, x, average, n);
  }
  if (!histogram) return;
  // Without an average m is 0, and the histogram ends up empty rather than with stale bars.
  // Otherwise it has a bar for each index present in both lines.
  const int m = any ? std::min(signal->Count(), parent->Count()) : 0;
  // Read only now, after AddResultPoints, since adding points may have moved the signal's tables.
  const double* line = parent->YValues()->Value.data();
  const double* sig = signal->YValues()->Value.data();
  // Differences taken in the loop hold only if both lines have all n points; if not, they are
  // recomputed index by index over the m common ones.
  if (!together || m != n) {
    diff = FHistogram->YValues()->AppendRoom(m);
    for (int i = 0; i < m; ++i) diff[i] = line[i] - sig[i];
  }
  FHistogram->AddXYPoints(signal->XValues()->Value.data(), diff, m);
  FHistogram->EndBatch();
}

// ==== Stochastic ====

double TStochasticFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) {
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  if (LastIndex < FirstIndex) return 0;
  // The source must have value lists called LOW and HIGH, as a candle series does; both are
  // dereferenced without a test.
  const double* low = Source->FindValueList(QStringLiteral("LOW"))->Value.data();
  const double* high = Source->FindValueList(QStringLiteral("HIGH"))->Value.data();
  double l = low[FirstIndex], h = high[FirstIndex];
  for (int k = FirstIndex + 1; k <= LastIndex; ++k) {
    l = std::min(l, low[k]);
    h = std::max(h, high[k]);
  }
  // A window without range has no position within it.
  return l == h ? 0 : (ValuesOf(this, Source)[LastIndex] - l) / (h - l) * 100;
}

// Gives the results of ComputeValue for all the windows in O(n): each index enters and leaves each
// queue at most once, so a long period costs no more than a short one.
void TStochasticFunction::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  const int w = int(Round(Period()));
  const int n = Source->Count();
  if (w < 1) throw ChartException(MsgFunctionPeriodTooSmall);
  if (n < w) return;
  const double* low = Source->FindValueList(QStringLiteral("LOW"))->Value.data();
  const double* high = Source->FindValueList(QStringLiteral("HIGH"))->Value.data();
  const double* v = ValuesOf(this, Source);
  // Indexes whose value may still become the window's extreme, best first.
  std::deque<int> lows, highs;
  std::vector<double> results(size_t(n - w + 1));
  for (int i = 0; i < n; ++i) {
    while (!lows.empty() && low[lows.back()] >= low[i]) lows.pop_back();
    // The indexes in lows ascend and so do their values, which puts the window's minimum at the
    // front. For lows 5, 3, 4, 6 and w = 2, the 3 drives out the 5; at the 6 the queue is 3, 4, 6,
    // the 3 expires and 4 is the minimum.
    lows.push_back(i);
    while (!highs.empty() && high[highs.back()] <= high[i]) highs.pop_back();
    highs.push_back(i);
    // One test is enough, not a loop: the window moves by one point, so at most one index expires
    // per step. The queue cannot run empty, as i has just been added.
    if (lows.front() <= i - w) lows.pop_front();
    if (highs.front() <= i - w) highs.pop_front();
    // The first w - 1 points only feed the queues; results start with the first full window.
    if (i < w - 1) continue;
    const double l = low[lows.front()], h = high[highs.front()];
    // Where the value stands between the window's extremes, in percent: with a low of 10 and a
    // high of 20, the value 17 gives 70.
    results[size_t(i - w + 1)] = l == h ? 0 : (v[i] - l) / (h - l) * 100;
  }
  AddResultPoints(Source, PositionList->Value.data() + (w - 1), results.data(), int(results.size()));
}

// ==== Bollinger ====

TBollingerFunction::TBollingerFunction(TComponent* AOwner)
    : TJovFunction(AOwner), FLowBand(this, [] { return NewInternalLine(clDefault); }) {
  InitPeriod(10);
  SetSingleSource(true);
  FLowBand.Get();
}

TBollingerFunction::~TBollingerFunction() { FLowBand.Free(); }

void TBollingerFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovFunction::Notification(AComponent, Operation);
  if (Operation == opRemove) FLowBand.Forget(AComponent);
}

void TBollingerFunction::SetDeviation(double Value) {
  // The deviation is a multiplier and any value is accepted: 0 lays both bands on the average, and
  // a negative one exchanges them.
  if (FDeviation == Value) return;
  FDeviation = Value;
  Recompute();
}

void TBollingerFunction::SetExponential(bool Value) {
  if (FExponential == Value) return;
  FExponential = Value;
  Recompute();
}

// The upper band is drawn by the parent series, so its pen exists only with a parent; the low band
// has an internal line of its own.
TChartPen* TBollingerFunction::UpperBandPen() const { return ParentSeries() ? ParentSeries()->Pen() : nullptr; }
void TBollingerFunction::SetUpperBandPen(TChartPen* Value) {
  if (ParentSeries()) ParentSeries()->Pen()->Assign(Value);
}
TChartPen* TBollingerFunction::LowBandPen() const { return FLowBand->Pen(); }
void TBollingerFunction::SetLowBandPen(TChartPen* Value) { FLowBand->Pen()->Assign(Value); }

void TBollingerFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  PrepareInternalSeries(FLowBand.Get(), parent);
  FLowBand->SetSeriesColor(parent->SeriesColor());
  // The parent's pen is copied only when both are of exactly the same class. With a parent of
  // another class the low band keeps the pen set through LowBandPen.
  if (parent->metaObject() == FLowBand->metaObject()) FLowBand->Pen()->Assign(parent->Pen());
  parent->ClearKeepingStorage();
  // Both bands are emptied before the period and count are checked, so an unusable period leaves
  // neither of them with old points.
  FLowBand->ClearKeepingStorage();
  if (Period() <= 0) return;
  const int p = int(Round(Period()));
  const int n = Source->Count();
  // A period such as 0.4 passes the test for being positive but rounds to 0 points, hence the
  // second check on p.
  if (p < 1 || n < p) return;
  const double* v = ValuesOf(this, Source);
  const double* x = Source->NotMandatoryValueList()->Value.data();
  // One average serves both bands: the exponential one has a value per point; the
  // simple one is the windows' own sums over the period, as MovingMeans gives it.
  const double* avg = nullptr;
  if (FExponential) {
    // FAverage is a member so that its storage serves again at the next recalculation.
    ExpMovingAverage(v, n, Period(), FAverage);
    if (FAverage.empty()) return;
    avg = FAverage.data();
  }
  const int count = n - p + 1;
  double* up = ResultRoom(Source, count);
  double* low = FLowBand->YValues()->AppendRoom(count);
  // The deviation divides by the period as given, not by the window's point count.
  const double period = Period(), deviation = FDeviation;
  SlidingSums(v, n, p, [&](int k, double Sum, double SumSquares) {
    // With a whole period this is the variance with divisor N: 2, 4, 6 over 3 points give (3 * 56
    // - 144) / 9 = 2.67, sd = 1.63, and a deviation of 2 puts the bands at 7.27 and 0.73 around 4.
    const double q = (period * SumSquares - Sum * Sum) / (period * period);
    const double sd = q > 0 ? std::sqrt(q) : 0;
    // avg is indexed by the source point k, while the bands start at the first full window, hence
    // k - p + 1 below.
    const double a = avg ? avg[k] : Sum / p;
    up[k - p + 1] = a + deviation * sd;
    low[k - p + 1] = a - deviation * sd;
  });
  AddResultPoints(Source, x + (p - 1), up, count);
  FLowBand->AddXYPoints(x + (p - 1), low, count);
}

// ==== Cross points ====

void TCrossPointsFunction::CalculateFromSource(TChartSeries* Source) {
  // Takes its input from the parent's data sources, not from Source: the first two that are
  // series, any others being ignored.
  Q_UNUSED(Source)
  TChartSeries* parent = ParentSeries();
  if (!parent || RecalcSuspended()) return;
  QList<TChartSeries*> sources;
  for (TComponent* c : parent->DataSources())
    if (auto* s = qobject_cast<TChartSeries*>(c)) sources.append(s);
  // Returns before the clearing, so with fewer than two series the parent keeps its points; two
  // series that are too short leave it empty.
  if (sources.size() < 2) return;
  TChartSeries* a = sources[0];
  TChartSeries* b = sources[1];
  parent->ClearKeepingStorage();
  const int na = a->Count(), nb = b->Count();
  if (na < 2 || nb < 2) return;
  const double* ay = ValuesOf(this, a);
  const double* by = ValuesOf(this, b);
  const double* ax = a->XValues()->Value.data();
  const double* bx = b->XValues()->Value.data();
  int i = 0, j = 0;
  // Walks both lines together, comparing only segments that can overlap in X, in at most na + nb
  // steps. This relies on the X values of both series being in ascending order.
  while (i < na - 1 && j < nb - 1) {
    double x = 0, y = 0;
    if (SegmentIntersection(ax[i], ay[i], ax[i + 1], ay[i + 1], bx[j], by[j], bx[j + 1], by[j + 1], x, y))
      parent->AddXY(x, y);
    // The segment that ends first is finished and moves on, while the other may still meet its
    // successor. If a's segment ends at 3 and b's at 5, a advances; on equal ends a advances too.
    if (bx[j + 1] >= ax[i + 1])
      ++i;
    else
      ++j;
  }
}

// ==== Registration ====

void InitializeJovStatFunc() {
  // The gallery page and the function names are handed over as addresses of the message strings,
  // not as copies.
  const QString* financial = &MsgGalleryPageFinancial;
  const QString* extended = &MsgGalleryPageExtended;
  RegisterFunctionType(&TMovingAverageFunction::staticMetaObject, &MsgFunctionMovingAverage, financial, 1);
  RegisterFunctionType(&TExpMovAveFunction::staticMetaObject, &MsgFunctionExpMovingAverage, financial, 1);
  RegisterFunctionType(&TExpAverageFunction::staticMetaObject, &MsgFunctionExpAverage, extended, 1);
  RegisterFunctionType(&TMomentumFunction::staticMetaObject, &MsgFunctionMomentum, financial, 1);
  RegisterFunctionType(&TMomentumDivFunction::staticMetaObject, &MsgFunctionMomentumDivision, financial, 1);
  RegisterFunctionType(&TStdDeviationFunction::staticMetaObject, &MsgFunctionStdDeviation, extended, 1);
  RegisterFunctionType(&TRMSFunction::staticMetaObject, &MsgFunctionRMS, extended, 1);
  RegisterFunctionType(&TPerformanceFunction::staticMetaObject, &MsgFunctionPerformance, extended, 1);
  RegisterFunctionType(&TMACDFunction::staticMetaObject, &MsgFunctionMACD, financial, 1);
  RegisterFunctionType(&TStochasticFunction::staticMetaObject, &MsgFunctionStochastic, financial, 1);
  RegisterFunctionType(&TBollingerFunction::staticMetaObject, &MsgFunctionBollinger, financial, 1);
  RegisterFunctionType(&TCrossPointsFunction::staticMetaObject, &MsgFunctionCrossPoints, extended, 1);
}

void FinalizeJovStatFunc() {
  // Has to list the same classes as InitializeJovStatFunc; a function added there must be added
  // here as well, or it would stay registered.
  UnregisterFunctionTypes(
      {&TMovingAverageFunction::staticMetaObject, &TExpMovAveFunction::staticMetaObject,
       &TExpAverageFunction::staticMetaObject, &TMomentumFunction::staticMetaObject,
       &TMomentumDivFunction::staticMetaObject, &TStdDeviationFunction::staticMetaObject,
       &TRMSFunction::staticMetaObject, &TPerformanceFunction::staticMetaObject, &TMACDFunction::staticMetaObject,
       &TStochasticFunction::staticMetaObject, &TBollingerFunction::staticMetaObject,
       &TCrossPointsFunction::staticMetaObject});
}
