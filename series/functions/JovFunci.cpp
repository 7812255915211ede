// The standard functions. Each supplies the formula over a window of one source and
// the formula across the sources at one point index; the function base walks the
// windows and the indexes.
#include "JovFunci.h"

#include <algorithm>
#include <limits>

#include "JoStreamedStores.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovStatFunc.h"

namespace {

// The values a formula reads, as a flat array.
const double* ValuesOf(const TJovFunction* F, TChartSeries* Source) {
  return F->SourceValues(Source)->Value.data();
}

// Sources may differ in length, so the formulas across series ask this before reading. Only the
// upper bound is tested: a negative index would pass.
bool HasValueAt(TChartSeries* Source, int Index) { return Index < Source->Count(); }

double ValueAt(const TJovFunction* F, TChartSeries* Source, int Index) {
  return F->SourceValues(Source)->GetValue(Index);
}

// The extreme (Greater: the highest) of the values at Index of the sources that have
// one; 0 when none has.
template <bool Greater>
double ExtremeAcross(const TJovFunction* F, const QList<TChartSeries*>& Sources, int Index) {
  // The flag lets the first value present replace the 0 whatever its sign. For the lowest of 5 and
  // 7, a plain comparison with the starting 0 would keep 0; with the flag 5 is taken first and 7
  // does not beat it.
  bool found = false;
  double result = 0;
  for (TChartSeries* s : Sources) {
    if (!HasValueAt(s, Index)) continue;
    const double v = ValueAt(F, s, Index);
    if (!found || (Greater ? v > result : v < result)) result = v;
    found = true;
  }
  return result;
}

// Both ends are inclusive and an empty window gives 0. The search starts from the window's own
// first value, so a window of negative numbers has a negative highest. A NaN fails both
// comparisons: it is skipped later in the window, but stays as the result when it comes first.
template <bool Greater>
double ExtremeOfWindow(const double* v, int First, int Last) {
  if (Last < First) return 0;
  double result = v[First];
  for (int i = First + 1; i <= Last; ++i)
    if (Greater ? v[i] > result : v[i] < result) result = v[i];
  return result;
}

// v[First..Last] added in index order; a window's sum, whichever way it is reached.
double SumOf(const double* v, int First, int Last) {
  double sum = 0;
  for (int i = First; i <= Last; ++i) sum += v[i];
  return sum;
}

// Out[w] = Formula(the first value of window w) for each of Windows windows of Points values.
template <class TFormula>
bool EachWindow(const double* Values, int Points, int Windows, double* Out, TFormula Formula) {
  // Windows lie back to back with no overlap: with Points = 3, window 2 starts at value 6. Both
  // factors are widened before multiplying, since 50,000 windows of 50,000 points would start
  // beyond the range of int.
  for (int w = 0; w < Windows; ++w) Out[w] = Formula(Values + size_t(w) * size_t(Points));
  return true;
}

template <bool Greater>
bool ExtremeOfWindows(const double* Values, int Points, int Windows, double* Out) {
  return EachWindow(Values, Points, Windows, Out,
                    [Points](const double* v) { return ExtremeOfWindow<Greater>(v, 0, Points - 1); });
}

}  // namespace

// ---- Add ----

double TAddJovFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  // A negative FirstIndex stands for the whole source, answered from the list's own total with no
  // loop here.
  if (FirstIndex < 0) return SourceValues(Source)->Total();
  return SumOf(ValuesOf(this, Source), FirstIndex, LastIndex);
}

// Values points at the first value of the first window, so each window is summed from 0 to Points
// - 1. SumOf serves here and in ComputeValue, adding in the same order, so both ways round alike
// and give the same sum.
bool TAddJovFunction::ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                                     double* Out) {
  Q_UNUSED(Source)
  return EachWindow(Values, Points, Windows, Out,
                    [Points](const double* v) { return SumOf(v, 0, Points - 1); });
}

double TAddJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  double sum = 0;
  for (TChartSeries* s : Sources)
    if (HasValueAt(s, ValueIndex)) sum += ValueAt(this, s, ValueIndex);
  return sum;
}

// ---- Subtract, multiply, divide ----

double TManySeriesJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  // The first value present becomes the starting result without passing through CombineValue;
  // folding it into 0 would make every product 0 and negate the first term of a difference.
  // Subtracting over 10, 3 and 2 goes 10, 7, 5. When the first source is too short for this index,
  // the next one that reaches it becomes the start.
  bool first = true;
  double result = 0;
  for (TChartSeries* s : Sources) {
    if (!HasValueAt(s, ValueIndex)) continue;
    const double v = ValueAt(this, s, ValueIndex);
    result = first ? v : CombineValue(result, v);
    first = false;
  }
  return result;
}

// ---- High and low ----

double THighJovFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) return SourceValues(Source)->MaxValue();
  return ExtremeOfWindow<true>(ValuesOf(this, Source), FirstIndex, LastIndex);
}

bool THighJovFunction::ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                                      double* Out) {
  Q_UNUSED(Source)
  return ExtremeOfWindows<true>(Values, Points, Windows, Out);
}

double THighJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  return ExtremeAcross<true>(this, Sources, ValueIndex);
}

double TLowJovFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  if (FirstIndex < 0) return SourceValues(Source)->MinValue();
  return ExtremeOfWindow<false>(ValuesOf(this, Source), FirstIndex, LastIndex);
}

bool TLowJovFunction::ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                                     double* Out) {
  Q_UNUSED(Source)
  return ExtremeOfWindows<false>(Values, Points, Windows, Out);
}

double TLowJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  return ExtremeAcross<false>(this, Sources, ValueIndex);
}

// ---- Average ----

double TAverageJovFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  // The divisor depends on IncludeNulls. For stored values 4, 0 and 8 with the middle point null,
  // the average is 12 / 3 = 4 with nulls and 12 / 2 = 6 without them.
  TChartValueList* list = SourceValues(Source);
  if (FirstIndex < 0) {
    // The list's total covers null points too, so it serves only when they count. Otherwise the
    // range is widened to the whole source and the loop below tests each point; an empty source
    // gives 0..-1, which takes nothing.
    if (FIncludeNulls) return Source->Count() > 0 ? list->Total() / Source->Count() : 0;
    FirstIndex = 0;
    LastIndex = Source->Count() - 1;
  }
  const double* v = list->Value.data();
  double sum = 0;
  int taken = 0;
  if (FIncludeNulls) {
    sum = SumOf(v, FirstIndex, LastIndex);
    taken = LastIndex - FirstIndex + 1;
  } else {
    for (int i = FirstIndex; i <= LastIndex; ++i)
      if (!Source->IsNull(i)) {
        sum += v[i];
        ++taken;
      }
  }
  // A window with nothing to count, such as one of nulls only, answers 0 instead of dividing by
  // zero.
  return taken > 0 ? sum / taken : 0;
}

bool TAverageJovFunction::ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                                         double* Out) {
  Q_UNUSED(Source)
  // Leaving the nulls out is a matter of each point: the windows go one by one.
  if (!FIncludeNulls) return false;
  return EachWindow(Values, Points, Windows, Out,
                    [Points](const double* v) { return SumOf(v, 0, Points - 1) / Points; });
}

// A source that is too short, or null at this index while nulls are left out, adds to neither the
// sum nor the divisor.
double TAverageJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  double sum = 0;
  int taken = 0;
  for (TChartSeries* s : Sources)
    if (HasValueAt(s, ValueIndex) && (FIncludeNulls || !s->IsNull(ValueIndex))) {
      sum += ValueAt(this, s, ValueIndex);
      ++taken;
    }
  return taken > 0 ? sum / taken : 0;
}

void TAverageJovFunction::SetIncludeNulls(bool Value) {
  if (FIncludeNulls == Value) return;
  FIncludeNulls = Value;
  Recompute();
}

void TAverageJovFunction::Assign(TPersistent* Source) {
  // The field is set directly, so SetIncludeNulls does not trigger a recalculation here. A source
  // of another class skips this and goes straight to the base.
  if (auto* f = qobject_cast<TAverageJovFunction*>(Source)) FIncludeNulls = f->FIncludeNulls;
  TJovFunction::Assign(Source);
}

// ---- y = f(x) ----

TCustomJovFunction::TCustomJovFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  // Period is the X distance between consecutive points here, not a window size.
  InitPeriod(1);
  SetNoSourceRequired(true);
}

void TCustomJovFunction::CalculateFromSource(TChartSeries* Source) {
  Q_UNUSED(Source)
  TChartSeries* parent = ParentSeries();
  // Without a handler this returns before the clearing below, so the parent keeps the points it
  // has.
  if (!OnCalculate || !parent || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  // A parent whose mandatory list is its X values takes the computed y as X, so the two arrays are
  // swapped when added.
  const bool horizontal = parent->MandatoryValueList() == parent->XValues();
  std::vector<double> xs, ys;
  // A negative NumPoints cast to size_t would ask for an enormous reserve; limited to 0, it gives
  // empty arrays and the loop does not run.
  xs.reserve(size_t(std::max(0, FNumPoints)));
  ys.reserve(size_t(std::max(0, FNumPoints)));
  double x = FStartX;
  for (int i = 0; i < FNumPoints; ++i) {
    // Set before the call so that X() answers the current point inside the handler. The handler
    // gets x by value and cannot shift the sequence.
    FX = x;
    double y = 0;
    OnCalculate(this, x, y);
    xs.push_back(x);
    ys.push_back(y);
    // Each X is the previous one plus Period: StartX 0, Period 1 and 100 points give 0 to 99.
    x += Period();
  }
  if (horizontal)
    parent->AddXYPoints(ys.data(), xs.data(), int(xs.size()));
  else
    parent->AddXYPoints(xs.data(), ys.data(), int(xs.size()));
}

void TCustomJovFunction::SetNumPoints(int Value) {
  if (FNumPoints == Value) return;
  FNumPoints = Value;
  Recompute();
}

void TCustomJovFunction::SetStartX(double Value) {
  if (FStartX == Value) return;
  FStartX = Value;
  Recompute();
}

void TCustomJovFunction::Assign(TPersistent* Source) {
  // The handler OnCalculate is not copied here, only the two settings.
  if (auto* f = qobject_cast<TCustomJovFunction*>(Source)) {
    FNumPoints = f->FNumPoints;
    FStartX = f->FStartX;
  }
  TJovFunction::Assign(Source);
}

// ---- Count ----

double TCountJovFunction::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  // Null points are counted as well, since neither branch looks at them. Both ends of a window
  // belong to it: 3..5 gives 3.
  if (FirstIndex < 0) return SourceValues(Source)->Count;
  return LastIndex - FirstIndex + 1;
}

bool TCountJovFunction::ComputeWindows(TChartSeries* Source, const double* Values, int Points, int Windows,
                                       double* Out) {
  Q_UNUSED(Source)
  Q_UNUSED(Values)
  std::fill(Out, Out + Windows, double(Points));
  return true;
}

double TCountJovFunction::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  int n = 0;
  for (TChartSeries* s : Sources)
    if (HasValueAt(s, ValueIndex)) ++n;
  return n;
}

// ---- Cumulative ----

TCumulative::TCumulative(TComponent* AOwner) : TJovFunction(AOwner) { InitPeriod(1); }

void TCumulative::CalculateSeries(TChartSeries* Source, TChartValueList* PositionList) {
  // At the usual period of 1 each result sits at its own point's X: the running sums
  // go to the parent in one append.
  TChartSeries* parent = ParentSeries();
  // Any other period or period style goes through the base's walk over the windows, which the
  // append below does not handle.
  if (!parent || PeriodStyle() != psNumPoints || Period() != 1) {
    TJovFunction::CalculateSeries(Source, PositionList);
    return;
  }
  const int n = Source->Count();
  const TChartValueList* running = parent->MandatoryValueList();
  double sum = running->Count > 0 ? running->Value[size_t(running->Count - 1)] : 0;
  const double* v = ValuesOf(this, Source);
  double* sums = ResultRoom(Source, n);
  // An empty source has no v[0] to start from.
  if (n > 0) {
    sums[0] = sum = v[0];
    // The lambda carries the sum from one call to the next, so it relies on being called once per
    // i in ascending order. Slot i of this run is sums[i + 1], hence v[i + 1]. Values 2, 3, 4 give
    // 2, then 5 and 9.
    StoreRun(sums + 1, n - 1, [&sum, v](int i) { return sum += v[i + 1]; });
  }
  // The positions copied and checked in one pass shared among the cores.
  AddRoomResults(this, Source, n, CopyInOrder(PositionList->Value.data(), PositionRoom(Source, n), n));
}

// Only the window's first value enters the sum. The window at index 0 starts afresh, as does one
// with no earlier result to add to; the others build on the parent's last result, so the windows
// must be calculated in ascending order.
double TCumulative::ComputeValue(TChartSeries* Source, int FirstIndex, int LastIndex) {
  Q_UNUSED(LastIndex)
  if (FirstIndex < 0) return 0;
  double result = ValueAt(this, Source, FirstIndex);
  double last = 0;
  if (FirstIndex > 0 && LastResult(last)) result += last;
  return result;
}

// The previous total is read back from the parent at ValueIndex - 1, so the indexes must be
// calculated in ascending order. With sources 1, 2 and 10, 20, index 0 gives 11 and index 1 gives
// 11 + 2 + 20 = 33.
double TCumulative::ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) {
  double result = 0;
  const TChartValueList* running = ParentSeries() ? ParentSeries()->MandatoryValueList() : nullptr;
  if (ValueIndex > 0 && running && ValueIndex - 1 < running->Count)
    result = running->Value[size_t(ValueIndex - 1)];
  for (TChartSeries* s : Sources)
    if (HasValueAt(s, ValueIndex)) result += ValueAt(this, s, ValueIndex);
  return result;
}

// ---- Registration ----

void InitializeJovFunci() {
  RegisterStandardFunction(&TAddJovFunction::staticMetaObject, &MsgFunctionAdd);
  RegisterStandardFunction(&TSubtractJovFunction::staticMetaObject, &MsgFunctionSubtract);
  RegisterStandardFunction(&TMultiplyJovFunction::staticMetaObject, &MsgFunctionMultiply);
  RegisterStandardFunction(&TDivideJovFunction::staticMetaObject, &MsgFunctionDivide);
  RegisterStandardFunction(&THighJovFunction::staticMetaObject, &MsgFunctionHigh);
  RegisterStandardFunction(&TLowJovFunction::staticMetaObject, &MsgFunctionLow);
  RegisterStandardFunction(&TAverageJovFunction::staticMetaObject, &MsgFunctionAverage);
  RegisterStandardFunction(&TCustomJovFunction::staticMetaObject, &MsgFunctionCustom);
  RegisterStandardFunction(&TCountJovFunction::staticMetaObject, &MsgFunctionCount);
  // The running sum is registered on the extended gallery page, through the call that takes a
  // page, unlike the standard functions above.
  RegisterFunctionType(&TCumulative::staticMetaObject, &MsgFunctionCumulative, &MsgGalleryPageExtended, 2);
}

void FinalizeJovFunci() {
  // This list must name each class registered above, the running sum included; a function added
  // there needs its entry here too.
  UnregisterFunctionTypes({&TAddJovFunction::staticMetaObject, &TSubtractJovFunction::staticMetaObject,
                           &TMultiplyJovFunction::staticMetaObject, &TDivideJovFunction::staticMetaObject,
                           &THighJovFunction::staticMetaObject, &TLowJovFunction::staticMetaObject,
                           &TAverageJovFunction::staticMetaObject, &TCustomJovFunction::staticMetaObject,
                           &TCountJovFunction::staticMetaObject, &TCumulative::staticMetaObject});
}
