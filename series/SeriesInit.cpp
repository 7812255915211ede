// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "JovCCI.h"
#include "JovCLV.h"
#include "JovCandle.h"
#include "JovCompress.h"
#include "JovCurvFit.h"
#include "JovFunci.h"
#include "JovOBV.h"
#include "JovPVO.h"
#include "JovSpline.h"
#include "JovStatFunc.h"

void InitializeSeriesLayer() {
  InitializeJovFunci();
  InitializeJovSpline();
  InitializeJovCurvFit();
  InitializeJovCandle();
  InitializeJovStatFunc();
  InitializeJovCLV();
  InitializeJovOBV();
  InitializeJovCCI();
  InitializeJovPVO();
  InitializeJovCompress();
}

void FinalizeSeriesLayer() {
  FinalizeJovCompress();
  FinalizeJovPVO();
  FinalizeJovCCI();
  FinalizeJovOBV();
  FinalizeJovCLV();
  FinalizeJovStatFunc();
  FinalizeJovCandle();
  FinalizeJovCurvFit();
  FinalizeJovSpline();
  FinalizeJovFunci();
}
