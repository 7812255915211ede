// Test runner: a GUI application on the offscreen platform, a fixed "C" locale,
// fonts pinned so that pixel results are stable.
#include <QApplication>
#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

#include "TestUtil.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
