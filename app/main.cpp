// Program start: the units of every layer, the application with its title, the main
// window, the message loop; the window is freed (its closing sound included) before
// the units end.
#include "Main.h"

#include <QPointer>

#include "BrowserInit.h"
#include "EditorsInit.h"
#include "Forms.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "PagesInit.h"
#include "PlatformInit.h"
#include "SeriesInit.h"
#include "TranslationsInit.h"

int main(int argc, char* argv[]) {
  TQtApplication app(argc, argv);
  InitializePlatform();
  InitializeEngine();
  InitializeSeriesLayer();
  InitializeIo();
  InitializeEditors();
  InitializeTranslations();
  InitializeBrowser();
  InitializePages();
  const QString title = QStringLiteral("Plotvane Qen 6 - What's New !");
  QApplication::setApplicationName(title);
  Application()->SetTitle(title);
  int rc = 0;
  try {
    QPointer<TJov6Form> form = CreateForm<TJov6Form>(nullptr);
    form->show();
    rc = app.exec();
    if (form) form->Free();
  } catch (const std::exception& E) {
    Application()->ShowException(E);
    rc = 1;
  }
  FinalizePages();
  FinalizeBrowser();
  FinalizeTranslations();
  FinalizeEditors();
  FinalizeIo();
  FinalizeSeriesLayer();
  FinalizeEngine();
  FinalizePlatform();
  return rc;
}
