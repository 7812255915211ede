// Runner of every benchmark program: the application on the offscreen platform by
// default, and the platform's and engine's units started as the program starts them.
#include <benchmark/benchmark.h>

#include "Forms.h"
#include "JoEngineInit.h"
#include "PlatformInit.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TQtApplication app(argc, argv);
  InitializePlatform();
  InitializeEngine();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FinalizeEngine();
  FinalizePlatform();
  return 0;
}
