// The page on three corrections of printing.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a numbered text on printing in one memo, which the constructor creates and fills; the form
// has no chart and no handlers.
class TPrintingBugsForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPrintingBugsForm(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TPrintingBugsForm::TPrintingBugsForm(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // The user can type in this memo, unlike the read-only pages on the changes of version 5. The
  // text is set once, in the constructor, and not read back here, so a new form starts with the
  // original wording again.
  options.ReadOnly = false;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Printing corrections"),
      QStringLiteral(""),
      QStringLiteral("1. After a chart was printed, the printer's mapping mode was left as the chart had set it, and the next page printed by the program came out at the wrong scale. The mapping mode is now restored after printing."),
      QStringLiteral(""),
      QStringLiteral("2. The print preview failed on a machine without an installed printer. It now opens, shows the page in the default paper size and offers printing to a file."),
      QStringLiteral(""),
      QStringLiteral("3. With one printer driver the chart was printed as a blank page when the chart had a gradient background. The gradient is now drawn as bands the driver accepts."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Printing_Bugs, Pages::TPrintingBugsForm)

#include "Printing_Bugs.moc"
