// The page on the other new features of release 5.01.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a list of new features in one memo that the constructor fills, one feature to a line.
class TRelease501Misc : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease501Misc(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TRelease501Misc::TRelease501Misc(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // The text can be edited on the page, but nothing here stores what the user types.
  options.ReadOnly = false;
  // Without wrapping each feature stays on one line, and a line wider than the memo runs past its
  // right edge; the horizontal scroll bar asked for next is the way to reach its end.
  options.WordWrap = false;
  options.BothScrollBars = true;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Release 5.01: other new features"),
      QStringLiteral(""),
      QStringLiteral("- New tools: annotation, draw line and cursor with their editors."),
      QStringLiteral("- The chart wizard can build charts from databases."),
      QStringLiteral("- The colour grid series reports the cell clicked."),
      QStringLiteral("- An alternate gallery that shows series types as a list."),
      QStringLiteral("- The toolbar's editor arranges its buttons."),
      QStringLiteral("- Smaller executables: editors are only linked when a program uses them."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release501_NewFeatures, Pages::TRelease501Misc)

#include "Release501_NewFeatures.moc"
