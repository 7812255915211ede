// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "BoxPlot.h"
#include "Histogram.h"

void InitializeSeriesLayer() {
  InitializeHistogram();
  InitializeBoxPlot();
}

void FinalizeSeriesLayer() {
  FinalizeBoxPlot();
  FinalizeHistogram();
}
