// The volume oscillator over any source's main values.
#include "JovPVO.h"

#include "JovQenCo.h"
#include "JovStatFunc.h"

// Subtracts a slow exponential average of the source's main values from a fast one and adds the
// scaled results to the parent. Period is the fast length and FSlowPeriod the slow one.
// CalculateFromSource empties the parent first, so a Period of 0 or below, or an empty average,
// leaves it without points.
TPVOFunction::TPVOFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(12);
  SetSingleSource(true);
  SetHideValueSource(true);
  SetUsesPeriod(false);
}

void TPVOFunction::SetPercentage(bool Value) {
  FPercentage = Value;
  Recompute();
}

void TPVOFunction::SetPeriod2(int Value) {
  // Thrown before the field changes, so a refused value keeps the old length; 0 passes.
  if (Value < 0) throw ChartException(MsgFunctionPeriodNegative);
  FSlowPeriod = Value;
  Recompute();
}

void TPVOFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  if (Period() <= 0) return;
  const int n = Source->Count();
  const double* v = Source->MandatoryValueList()->Value.data();
  std::vector<double> fast, slow;
  ExpMovingAverage(v, n, Period(), fast);
  ExpMovingAverage(v, n, FSlowPeriod, slow);
  if (fast.empty() || slow.empty()) return;
  std::vector<double> values(static_cast<size_t>(n));
  for (size_t i = 0; i < size_t(n); ++i) {
    const double f = fast[i], s = slow[i];
    // Where the fast average is 0 the slow one stands in for the ratio.
    const double d = !FPercentage ? f - s : f != 0 ? (f - s) / f : s;
    // With Percentage on, averages of 50 and 40 give (50 - 40) / 50 = 0.2, stored as 20.
    values[i] = d * 100;
  }
  AddResultPoints(Source, Source->NotMandatoryValueList()->Value.data(), values.data(), n);
}

void InitializeJovPVO() {
  RegisterFunctionType(&TPVOFunction::staticMetaObject, &MsgFunctionPVO, &MsgGalleryPageFinancial, 1);
}

void FinalizeJovPVO() { UnregisterFunctionTypes({&TPVOFunction::staticMetaObject}); }
