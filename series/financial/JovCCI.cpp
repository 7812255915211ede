// The commodity channel index over an OHLC source.
#include "JovCCI.h"

#include <cmath>

#include "JovCLV.h"
#include "JovCandle.h"
#include "JovQenCo.h"
#include "JovStatFunc.h"

// Computes the commodity channel index from OHLC bars. CalculateFromSource averages the typical
// prices with MovingMeans, goes over each window again for its mean deviation, and passes the
// scaled distances to AddResultPoints. The period set here is repeated in the header's default and
// in IsPeriodStored, so the three must agree.
TCCIFunction::TCCIFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(20);
  SetSingleSource(true);
  SetHideValueSource(true);
  SetUsesPeriod(false);
}

bool TCCIFunction::AcceptsSource(TChartSeries* Series) const { return qobject_cast<TOHLCSeries*>(Series); }

void TCCIFunction::SetConstant(double Value) {
  if (FConstant == Value) return;
  FConstant = Value;
  Recompute();
}

void TCCIFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int p = int(Round(Period()));
  const int n = Source->Count();
  // The old results are already cleared, so a source without one full window leaves the parent
  // empty.
  if (p < 1 || n <= p) return;
  const double k = FConstant == 0 ? 1 : FConstant;
  const double* h = PriceValues(Source, "HIGH");
  const double* l = PriceValues(Source, "LOW");
  const double* c = PriceValues(Source, "CLOSE");
  std::vector<double> typical(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) typical[size_t(i)] = (c[i] + h[i] + l[i]) / 3;
  // Each window holds the p + 1 points from i - p to i.
  std::vector<double> average;
  MovingMeans(typical.data(), n, p + 1, average);
  std::vector<double> values(static_cast<size_t>(n - p));
  for (int i = p; i < n; ++i) {
    const double a = average[size_t(i - p)];
    double deviation = 0;
    for (int j = i - p; j <= i; ++j) deviation += std::fabs(typical[size_t(j)] - a);
    // The mean of the p + 1 deviations summed; where they are all 0 the price sits on
    // its average.
    deviation /= p + 1;
    // With p = 2 and typical prices 10, 11, 15 the average is 12 and the mean deviation (2 + 1 +
    // 3) / 3 = 2, so k = 0.015 gives 3 / 0.03 = 100.
    values[size_t(i - p)] = deviation != 0 ? (typical[size_t(i)] - a) / (k * deviation) : 0;
  }
  // The X values start at p, the first bar with a full window.
  AddResultPoints(Source, Source->XValues()->Value.data() + p, values.data(), n - p);
}

void InitializeJovCCI() {
  RegisterFunctionType(&TCCIFunction::staticMetaObject, &MsgFunctionCCI, &MsgGalleryPageFinancial, 1);
}

void FinalizeJovCCI() { UnregisterFunctionTypes({&TCCIFunction::staticMetaObject}); }
