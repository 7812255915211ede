// Test runner: a GUI application on the offscreen platform, a fixed "C" locale,
// fonts pinned so that pixel results are stable, and the units of the layer under
// test (and those below it) started as the program starts them.
#include "Forms.h"
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

#include "PlatformInit.h"
#include "SysUtils.h"
#include "TestUtil.h"

// Each layer's runner starts its own units and those of every layer below.
#if defined(PLOTVANE_TEST_LAYER_pages)
#define PLOTVANE_TEST_PAGES 1
#define PLOTVANE_TEST_BROWSER 1
#define PLOTVANE_TEST_TRANSLATIONS 1
#define PLOTVANE_TEST_EDITORS 1
#define PLOTVANE_TEST_IO 1
#define PLOTVANE_TEST_SERIES 1
#define PLOTVANE_TEST_ENGINE 1
#elif defined(PLOTVANE_TEST_LAYER_browser)
#define PLOTVANE_TEST_BROWSER 1
#define PLOTVANE_TEST_TRANSLATIONS 1
#define PLOTVANE_TEST_EDITORS 1
#define PLOTVANE_TEST_IO 1
#define PLOTVANE_TEST_SERIES 1
#define PLOTVANE_TEST_ENGINE 1
#elif defined(PLOTVANE_TEST_LAYER_translations)
#define PLOTVANE_TEST_TRANSLATIONS 1
#define PLOTVANE_TEST_EDITORS 1
#define PLOTVANE_TEST_IO 1
#define PLOTVANE_TEST_SERIES 1
#define PLOTVANE_TEST_ENGINE 1
#elif defined(PLOTVANE_TEST_LAYER_editors)
#define PLOTVANE_TEST_EDITORS 1
#define PLOTVANE_TEST_IO 1
#define PLOTVANE_TEST_SERIES 1
#define PLOTVANE_TEST_ENGINE 1
#elif defined(PLOTVANE_TEST_LAYER_io)
#define PLOTVANE_TEST_IO 1
#define PLOTVANE_TEST_SERIES 1
#define PLOTVANE_TEST_ENGINE 1
#elif defined(PLOTVANE_TEST_LAYER_series)
#define PLOTVANE_TEST_SERIES 1
#define PLOTVANE_TEST_ENGINE 1
#elif defined(PLOTVANE_TEST_LAYER_engine)
#define PLOTVANE_TEST_ENGINE 1
#endif

#if PLOTVANE_TEST_ENGINE
#include "JoEngineInit.h"
#include "Series.h"
#endif
#if PLOTVANE_TEST_SERIES
#include "SeriesInit.h"
#endif
#if PLOTVANE_TEST_IO
#include "IoInit.h"
#endif
#if PLOTVANE_TEST_EDITORS
#include "EditorsInit.h"
#endif
#if PLOTVANE_TEST_TRANSLATIONS
#include "TranslationsInit.h"
#endif
#if PLOTVANE_TEST_BROWSER
#include "BrowserInit.h"
#endif
#if PLOTVANE_TEST_PAGES
#include "PagesInit.h"
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  TQtApplication app(argc, argv);
  InitializePlatform();
  SetDefaultFormatSettings();  // tests see the "C" separators and US names
#if PLOTVANE_TEST_ENGINE
  InitializeEngine();
#if !PLOTVANE_TEST_EDITORS
  RegisterStandardSeries();  // in the program the editors' gallery panel registers them
#endif
#endif
#if PLOTVANE_TEST_SERIES
  InitializeSeriesLayer();
#endif
#if PLOTVANE_TEST_IO
  InitializeIo();
#endif
#if PLOTVANE_TEST_EDITORS
  InitializeEditors();
#endif
#if PLOTVANE_TEST_TRANSLATIONS
  InitializeTranslations();
#endif
#if PLOTVANE_TEST_BROWSER
  InitializeBrowser();
#endif
#if PLOTVANE_TEST_PAGES
  InitializePages();
#endif
  const int rc = RUN_ALL_TESTS();
#if PLOTVANE_TEST_PAGES
  FinalizePages();
#endif
#if PLOTVANE_TEST_BROWSER
  FinalizeBrowser();
#endif
#if PLOTVANE_TEST_TRANSLATIONS
  FinalizeTranslations();
#endif
#if PLOTVANE_TEST_EDITORS
  FinalizeEditors();
#endif
#if PLOTVANE_TEST_IO
  FinalizeIo();
#endif
#if PLOTVANE_TEST_SERIES
  FinalizeSeriesLayer();
#endif
#if PLOTVANE_TEST_ENGINE
  FinalizeEngine();
#endif
  FinalizePlatform();
  return rc;
}
