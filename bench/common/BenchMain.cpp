// Runner of every benchmark program: the application on the offscreen platform by
// default, and the units of the platform, the engine, the series and io layers started as the program starts them
// (and those of the editors, the browser and the pages for the pages' benchmark).
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchPictures.h"
#include "Forms.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "PlatformInit.h"
#include "Series.h"
#include "SeriesInit.h"
#if PLOTVANE_BENCH_PAGES
#include "BrowserInit.h"
#include "EditorsInit.h"
#include "PagesInit.h"
#endif

QString& BenchPictureFolder() {
  static QString folder;
  return folder;
}

int main(int argc, char** argv) {
  // Our own flag goes before the benchmark library sees the rest.
  static const char Pictures[] = "--bench_pictures=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], Pictures, sizeof Pictures - 1) == 0)
      BenchPictureFolder() = QString::fromLocal8Bit(argv[i] + sizeof Pictures - 1);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TQtApplication app(argc, argv);
  InitializePlatform();
  InitializeEngine();
#if !PLOTVANE_BENCH_PAGES
  RegisterStandardSeries();  // the editors' gallery registers them in the program
#endif
  InitializeSeriesLayer();
  InitializeIo();
#if PLOTVANE_BENCH_PAGES
  InitializeEditors();
  InitializeBrowser();
  InitializePages();
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#if PLOTVANE_BENCH_PAGES
  FinalizePages();
  FinalizeBrowser();
  FinalizeEditors();
#endif
  FinalizeIo();
  FinalizeSeriesLayer();
  FinalizeEngine();
  FinalizePlatform();
  return 0;
}
