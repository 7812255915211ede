// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "JovCandle.h"
#include "JovCurvFit.h"
#include "JovFunci.h"
#include "JovSpline.h"
#include "JovStatFunc.h"

void InitializeSeriesLayer() {
  InitializeJovFunci();
  InitializeJovSpline();
  InitializeJovCurvFit();
  InitializeJovCandle();
  InitializeJovStatFunc();
}

void FinalizeSeriesLayer() {
  FinalizeJovStatFunc();
  FinalizeJovCandle();
  FinalizeJovCurvFit();
  FinalizeJovSpline();
  FinalizeJovFunci();
}
