// Lists the keys of every text of the library's forms (one per line, sorted), as the
// language tables need them: every form of the editors and the layers below is created
// offscreen, walked as the translator walks it, and freed. "--forms" lists them per form.
//   build/translations/list_translation_keys [--forms]
#include <QTextStream>
#include <clocale>

#include "EditorsInit.h"
#include "Forms.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "JovTranslateKeys.h"
#include "PlatformInit.h"
#include "SeriesInit.h"
#include "SysUtils.h"
#include "TranslationsInit.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  TQtApplication app(argc, argv);
  InitializePlatform();
  SetDefaultFormatSettings();
  InitializeEngine();
  InitializeSeriesLayer();
  InitializeIo();
  InitializeEditors();
  InitializeTranslations();
  const bool perForm = argc > 1 && QByteArray(argv[1]) == "--forms";
  QTextStream out(stdout);
  const QList<TFormKeys> forms = LibraryFormKeys();
  int rc = 0;
  if (perForm) {
    for (const TFormKeys& f : forms) {
      out << "[" << f.ClassName << "]\n";
      if (!f.Error.isEmpty()) out << "! " << f.Error << "\n";
      for (const QString& k : f.Keys) out << k << "\n";
    }
  } else {
    for (const QString& k : AllLibraryKeys(forms)) out << k << "\n";
  }
  for (const TFormKeys& f : forms)
    if (!f.Error.isEmpty()) rc = 1;
  out.flush();
  FinalizeTranslations();
  FinalizeEditors();
  FinalizeIo();
  FinalizeSeriesLayer();
  FinalizeEngine();
  FinalizePlatform();
  return rc;
}
