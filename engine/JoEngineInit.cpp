// Start and end of the engine layer: runs the units' initializers in dependency
// order at program start and their finalizers in reverse order at shut-down.
#include "JoEngineInit.h"

#include "Chart.h"
#include "JoCanvas.h"
#include "JoEngine.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovQenCo.h"
#include "Series.h"

void InitializeEngine() {
  InitializeJovConst();
  InitializeJoCanvas();
  InitializeJovQenCo();
  InitializeJovProcs();
  InitializeJoEngine();
  InitializeChartRegistries();
  InitializeSeries();
}

void FinalizeEngine() {
  FinalizeSeries();
  FinalizeChartRegistries();
  FinalizeJoEngine();
  FinalizeJovProcs();
  FinalizeJovQenCo();
  FinalizeJoCanvas();
  FinalizeJovConst();
}
