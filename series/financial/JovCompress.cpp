// The compression function: groups of source points by calendar period or by count,
// each written as one OHLC point of the parent.
#include "JovCompress.h"

#include <cmath>

#include "JovCLV.h"
#include "JovCandle.h"
#include "JovQenCo.h"
#include "SysUtils.h"

// Folds the source's points, in index order, into OHLC points of the parent series.
// CalculateFromSource empties the parent, then lets each source point either open a new parent
// point or extend the last one. A positive Period makes groups of that many points; otherwise a
// change of GroupKey between neighbouring points starts a group, so dates out of order can give
// one calendar period several output points.
TCompressFunction::TCompressFunction(TComponent* AOwner) : TJovFunction(AOwner) {
  SetUsesPeriod(false);
  SetSingleSource(true);
  SetHideValueSource(true);
}

void TCompressFunction::SetCompress(TCompressionPeriod Value) {
  if (FCompress == Value) return;
  FCompress = Value;
  Recompute();
}

qint64 TCompressFunction::GroupKey(TCompressionPeriod Compress, TDateTime Date) {
  // Dates beyond any calendar (not a number, out of range) fall in one group.
  if (!(std::fabs(Date) < 1e15)) return 0;
  // Floor rather than a plain cast, which would round towards zero: -0.25 belongs to day -1, not
  // day 0.
  const qint64 day = qint64(std::floor(Date));
  if (Compress == ocDay) return day;
  if (Compress == ocWeek) {
    // Day 0 (30 December 1899) was a Saturday: days since the last Monday.
    const qint64 sinceMonday = ((day + 5) % 7 + 7) % 7;
    // The second + 7 keeps the remainder in 0..6 for negative days. Day 2, a Monday, gives 0 and
    // is its own key; day 1, a Sunday, gives 6 and the key -5.
    return day - sinceMonday;
  }
  Word year = 0, month = 0, d = 0;
  DecodeDate(Date, year, month, d);
  // March 2024 gives 2024 * 12 + 2 = 24290; halved that is 12145, shared with April, and divided
  // by 3 it is 8096, shared with January and February.
  const qint64 months = qint64(year) * 12 + (month > 0 ? month - 1 : 0);
  switch (Compress) {
    case ocMonth:
      return months;
    case ocBiMonth:
      return months / 2;
    case ocQuarter:
      return months / 3;
    default:
      return year;
  }
}

void TCompressFunction::CalculateFromSource(TChartSeries* Source) {
  auto* parent = qobject_cast<TOHLCSeries*>(ParentSeries());
  if (!parent || !Source || RecalcSuspended()) return;
  parent->ClearKeepingStorage();
  const int n = Source->Count();
  if (n == 0) return;
  auto* ohlc = qobject_cast<TOHLCSeries*>(Source);
  const double* v = SourceValues(Source)->Value.data();
  const double* x = Source->XValues()->Value.data();
  // A source without OHLC values uses its main values for all four prices, so a group opens at its
  // first value and spans its smallest to largest.
  const double* open = ohlc ? PriceValues(Source, "OPEN") : v;
  const double* high = ohlc ? PriceValues(Source, "HIGH") : v;
  const double* low = ohlc ? PriceValues(Source, "LOW") : v;
  const double* close = ohlc ? PriceValues(Source, "CLOSE") : v;
  const int points = int(Round(Period()));
  qint64 previous = 0;
  int last = -1;
  for (int i = 0; i < n; ++i) {
    bool starts;
    if (points > 0) {
      starts = i % points == 0;
    } else {
      TDateTime date = x[i];
      // The handler changes a local copy: it can move a point to another group, but the output
      // keeps the source's X.
      if (OnGetDate) OnGetDate(this, Source, i, date);
      const qint64 key = GroupKey(FCompress, date);
      // The first point needs its own test, as its key may equal the initial 0 of previous.
      starts = i == 0 || key != previous;
      previous = key;
    }
    const QString label = Source->GetLabel(i);
    if (starts || last < 0) {
      last = parent->AddOHLC(x[i], open[i], high[i], low[i], close[i]);
      if (!label.isEmpty()) parent->SetLabel(last, label);
      continue;
    }
    // The group goes on: its close and date move to this point, its range widens.
    parent->CloseValues()->Value[size_t(last)] = close[i];
    parent->DateValues()->Value[size_t(last)] = x[i];
    double& h = parent->HighValues()->Value[size_t(last)];
    double& l = parent->LowValues()->Value[size_t(last)];
    // A NaN high or low fails these comparisons and leaves the range as it was.
    if (high[i] > h) h = high[i];
    if (low[i] < l) l = low[i];
    // The writes above go straight into the value arrays, so the lists are flagged here.
    for (TChartValueList* list : *parent->ValuesList()) list->Modified = true;
    // Once the parent has labels, an empty one is written too, so the group carries its last
    // point's label and not an earlier one.
    if (!label.isEmpty() || parent->Labels()->Count() > 0) parent->SetLabel(last, label);
  }
}

void TCompressFunction::InitGalleryPreview(TCustomAxisPanel* Chart) {
  if (!Chart) return;
  Chart->FreeAllSeries();
  TChartSeries* s =
      NewChartSeries(Chart, Chart, &TCandleSeries::staticMetaObject, &TCompressFunction::staticMetaObject);
  if (s) s->SetupForGallery(true);
}

void InitializeJovCompress() {
  RegisterFunctionType(&TCompressFunction::staticMetaObject, &MsgFunctionCompression, &MsgGalleryPageFinancial,
                       1);
}

void FinalizeJovCompress() { UnregisterFunctionTypes({&TCompressFunction::staticMetaObject}); }
