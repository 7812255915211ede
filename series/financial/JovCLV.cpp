// The close location value over an OHLC source, and the volume-series link it shares
// with the on-balance volume.
#include "JovCLV.h"

#include "JovCandle.h"
#include "JovQenCo.h"

// Computes where each bar closes within its range, and supplies the price lookup that the channel
// index also uses. The volume series is a link, not owned: this helper moves the free notification
// with it, and Notification drops the link when the series is removed. Each change of setting or
// link ends in Recompute, which leads to new values from CalculateFromSource.
void ChangeVolumeSeries(TJovFunction* F, TChartSeries*& Field, TChartSeries* Value) {
  if (Field == Value) return;
  if (Field) Field->RemoveFreeNotification(F);
  Field = Value;
  if (Field) Field->FreeNotification(F);
  F->Recompute();
}

// Returns a pointer into the list's own storage, so it holds only while that list is not resized.
const double* PriceValues(TChartSeries* Source, const char* Name) {
  TChartValueList* list = NamedValueList(Source, QString::fromLatin1(Name));
  return (list ? list : Source->YValues())->Value.data();
}

TCLVFunction::TCLVFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  InitPeriod(1);
  SetSingleSource(true);
  SetHideValueSource(true);
  SetUsesPeriod(false);
}

bool TCLVFunction::AcceptsSource(TChartSeries* Series) const { return qobject_cast<TOHLCSeries*>(Series); }

void TCLVFunction::SetAcumulate(bool Value) {
  if (FAcumulate == Value) return;
  FAcumulate = Value;
  Recompute();
}

void TCLVFunction::SetVolume(TChartSeries* Value) { ChangeVolumeSeries(this, FVolume, Value); }

void TCLVFunction::Notification(TComponent* AComponent, TOperation Operation) {
  TJovFunction::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FVolume) {
    // Cleared directly, not through SetVolume, which would call back into the series being
    // removed.
    FVolume = nullptr;
    Recompute();
  }
}

void TCLVFunction::CalculateFromSource(TChartSeries* Source) {
  TChartSeries* parent = ParentSeries();
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  const double* h = PriceValues(Source, "HIGH");
  const double* l = PriceValues(Source, "LOW");
  const double* c = PriceValues(Source, "CLOSE");
  // A volume series may be shorter than the source; bars beyond its end stay unweighted.
  const int volumes = FVolume ? FVolume->Count() : 0;
  const double* volume = FVolume ? FVolume->MandatoryValueList()->Value.data() : nullptr;
  std::vector<double> values(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // A bar without range closes at its high and its low alike: neither side wins.
    const double range = h[i] - l[i];
    // High 12, low 8 and close 11 give (3 - 1) / 4 = 0.5; a volume of 1000 then makes it 500.
    double clv = range != 0 ? ((c[i] - l[i]) - (h[i] - c[i])) / range : 0;
    if (i < volumes) clv *= volume[i];
    // The previous entry already holds the running total, so adding it alone is enough. Weighting
    // has to come first, or the total would be multiplied too.
    if (FAcumulate && i > 0) clv += values[size_t(i - 1)];
    values[size_t(i)] = clv;
  }
  AddResultPoints(Source, Source->XValues()->Value.data(), values.data(), n);
}

void InitializeJovCLV() {
  RegisterFunctionType(&TCLVFunction::staticMetaObject, &MsgFunctionCLV, &MsgGalleryPageFinancial, 1);
}

void FinalizeJovCLV() { UnregisterFunctionTypes({&TCLVFunction::staticMetaObject}); }
