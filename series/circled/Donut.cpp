// The donut series and its registration.
#include "Donut.h"

#include "JovConst.h"
#include "JovQenCo.h"

// Gives the pie a default hole of 50 percent and keeps a hole when settings are copied.
TDonutSeries::TDonutSeries(TComponent* AOwner) : TPieSeries(AOwner) { SetDonutPercent(50); }

void TDonutSeries::Assign(TPersistent* Source) {
  if (auto* d = qobject_cast<TDonutSeries*>(Source)) SetDonutPercent(d->DonutPercent());
  TPieSeries::Assign(Source);
  // Checked last, so that a zero from either copy step becomes 50.
  if (DonutPercent() <= 0) SetDonutPercent(50);
}

void InitializeDonut() {
  RegisterSeriesType(&TDonutSeries::staticMetaObject, &MsgGalleryDonut, &MsgGalleryPageExtended, 1);
}

void FinalizeDonut() { UnregisterSeriesTypes({&TDonutSeries::staticMetaObject}); }
