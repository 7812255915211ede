// Program start: the application object, the main window, the message loop.
#include "Forms.h"
#include <QMainWindow>

#include "BrowserInit.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "PlatformInit.h"

int main(int argc, char* argv[]) {
  TQtApplication app(argc, argv);
  InitializePlatform();
  InitializeEngine();
  InitializeIo();
  InitializeBrowser();
  const QString title = QStringLiteral("Plotvane Qen 6 - What's New !");
  QApplication::setApplicationName(title);
  int rc = 0;
  {
    QMainWindow w;  // the page browser replaces this window once it lands
    w.setWindowTitle(title);
    w.resize(1000, 700);
    w.show();
    rc = app.exec();
  }  // forms go before the units end
  FinalizeBrowser();
  FinalizeIo();
  FinalizeEngine();
  FinalizePlatform();
  return rc;
}
