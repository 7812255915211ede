// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

void InitializeSeriesLayer() {}

void FinalizeSeriesLayer() {}
