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

#if defined(PLOTVANE_TEST_LAYER_engine)
#include "JoEngineInit.h"
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  TQtApplication app(argc, argv);
  InitializePlatform();
  SetDefaultFormatSettings();  // tests see the "C" separators and US names
#if defined(PLOTVANE_TEST_LAYER_engine)
  InitializeEngine();
#endif
  const int rc = RUN_ALL_TESTS();
#if defined(PLOTVANE_TEST_LAYER_engine)
  FinalizeEngine();
#endif
  FinalizePlatform();
  return rc;
}
