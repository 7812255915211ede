// Start and end of the standard series unit.
#include "Series.h"

void RegisterStandardSeries() {}

void InitializeSeries() {}

void FinalizeSeries() {}
