// The page on the names of the library's packages and which of them a program links.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a read-only text on package names, with a small table laid out in spaces, in one memo that
// the constructor fills.
class TChangesPackage : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChangesPackage(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TChangesPackage::TChangesPackage(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  options.ReadOnly = true;
  // A wrapped line would break the columns of the text. Each description starts 24 characters
  // after the start of its package name: the longest name has 23 characters and 1 space, the
  // shortest 13 characters and 11 spaces. A name of 24 characters or more would need every row
  // padded anew.
  options.WordWrap = false;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Package names"),
      QStringLiteral(""),
      QStringLiteral("Every package of this library is named after the product, its layer and its version:"),
      QStringLiteral(""),
      QStringLiteral("    plotvane_<layer>_<version>      for example plotvane_engine_5"),
      QStringLiteral(""),
      QStringLiteral("so that packages of two versions can be installed side by side."),
      QStringLiteral(""),
      QStringLiteral("Run-time packages (linked by programs that show charts):"),
      QStringLiteral(""),
      QStringLiteral("    plotvane_platform_5     object model, lists, canvas, pictures"),
      QStringLiteral("    plotvane_engine_5       chart, axes, legend, standard series"),
      QStringLiteral("    plotvane_series_5       extended series, functions and tools"),
      QStringLiteral("    plotvane_io_5           chart files, exports, data sources"),
      QStringLiteral(""),
      QStringLiteral("Design-time packages (the editors, used while a chart is designed and by programs that let their users edit charts):"),
      QStringLiteral(""),
      QStringLiteral("    plotvane_editors_5      chart editor, series and tool pages, galleries"),
      QStringLiteral("    plotvane_translations_5 the editors' texts in other languages"),
      QStringLiteral(""),
      QStringLiteral("A program that shows no editor links the run-time packages only."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
// The class is declared in a .cpp file, so the moc output is included at the end, after the full
// declaration; without it the meta-object code that Q_OBJECT promises would be undefined at link
// time.
PAGE_UNIT(Changes_Package, Pages::TChangesPackage)

#include "Changes_Package.moc"
