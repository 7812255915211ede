// The page on the other changes and additions of version 6.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a fixed list of changes as running text in one read-only memo. The constructor sets the
// options and passes them to AddPageMemo together with the entries. There are no handlers, so
// changing the page means changing the strings.
class TMiscVersion6 : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMiscVersion6(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TMiscVersion6::TMiscVersion6(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // WordWrap is left at the default of TPageMemoOptions. The entries are long sentences without
  // columns, so a line break inside one spoils no alignment, unlike in a table. A new entry is one
  // more string that begins with a dash.
  options.ReadOnly = true;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Other changes in version 6"),
      QStringLiteral(""),
      QStringLiteral("- Faster drawing of large series: points outside the visible range are skipped before they reach the canvas."),
      QStringLiteral("- Anti-aliased drawing of lines, texts and gradients on the canvas."),
      QStringLiteral("- Text and pictures can be rotated by any angle, also upside down."),
      QStringLiteral("- New gradient directions, with a radial centre that can be moved."),
      QStringLiteral("- Chart margins can be given in pixels as well as in percent."),
      QStringLiteral("- The chart panel can have a shadow and round borders."),
      QStringLiteral("- Legends can show check boxes to hide and show series."),
      QStringLiteral("- Axis labels accept a generic format, and the exponent of a number can be drawn as a super-script."),
      QStringLiteral("- The chart editor remembers the page it showed last."),
      QStringLiteral("- New export formats (PDF and PostScript) and new series, functions and tools: see their pages in this program."),
      QStringLiteral("- The editors and dialogs are translated into more languages."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release6_Misc, Pages::TMiscVersion6)

#include "Release6_Misc.moc"
