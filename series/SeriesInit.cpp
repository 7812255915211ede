// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "BoxPlot.h"
#include "ErrorBar.h"
#include "Funnel.h"
#include "Histogram.h"

void InitializeSeriesLayer() {
  InitializeHistogram();
  InitializeBoxPlot();
  InitializeErrorBar();
  InitializeFunnel();
}

void FinalizeSeriesLayer() {
  FinalizeFunnel();
  FinalizeErrorBar();
  FinalizeBoxPlot();
  FinalizeHistogram();
}
