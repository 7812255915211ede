// The on-balance volume over an OHLC source and a volume series.
#include "JovOBV.h"

#include <algorithm>

#include "JovCLV.h"
#include "JovCandle.h"
#include "JovQenCo.h"

// Keeps a running total over the bars of an OHLC source, with the volumes taken from a separate
// series. The two are matched by index, not by date, up to the shorter one's length. Notification
// clears the volume pointer when that series is removed and recomputes, which then leaves the
// parent empty.
TOBVFunction::TOBVFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(1);
  SetSingleSource(true);
  SetHideValueSource(true);
  SetUsesPeriod(false);
}

bool TOBVFunction::AcceptsSource(TChartSeries* Series) const { return qobject_cast<TOHLCSeries*>(Series); }

void TOBVFunction::SetVolume(TChartSeries* Value) { ChangeVolumeSeries(this, FVolume, Value); }

void TOBVFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovFunction::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FVolume) {
    FVolume = nullptr;
    Recompute();
  }
}

void TOBVFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  if (!FVolume) return;
  const int n = std::min(Source->Count(), FVolume->Count());
  if (n <= 0) return;
  const double* o = PriceValues(Source, "OPEN");
  const double* c = PriceValues(Source, "CLOSE");
  const double* volume = FVolume->MandatoryValueList()->Value.data();
  std::vector<double> values(static_cast<size_t>(n));
  // The first volume opens the total whichever way its bar went.
  values[0] = volume[0];
  // A bar closing at its open counts as a fall: volumes 100, 50 and 30, with a rising second bar
  // and an unchanged third, give 100, 150 and 120.
  for (int i = 1; i < n; ++i) values[size_t(i)] = values[size_t(i - 1)] + (c[i] > o[i] ? volume[i] : -volume[i]);
  AddResultPoints(Source, Source->XValues()->Value.data(), values.data(), n);
}

void InitializeJovOBV() {
  RegisterFunctionType(&TOBVFunction::staticMetaObject, &MsgFunctionOBV, &MsgGalleryPageFinancial, 1);
}

void FinalizeJovOBV() { UnregisterFunctionTypes({&TOBVFunction::staticMetaObject}); }
