// The page on the old property names and the new ones that stand for them.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a fixed table of old and new property calls in a single read-only memo. The constructor
// does all the work: it sets the memo options and passes them to AddPageMemo with the text. The
// page has no handlers and keeps no state beyond the memo pointer.
class TPropertyAliases : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPropertyAliases(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TPropertyAliases::TPropertyAliases(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  options.ReadOnly = true;
  // The table is one row per line, and wrapping would push the right column under the left one.
  options.WordWrap = false;
  // Columns are made with spaces: the right one starts after 42 characters. The SetActive call is
  // 26 characters long, so 16 spaces follow it.
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Property aliases"),
      QStringLiteral(""),
      QStringLiteral("Some properties have a new, clearer name. The old name still works and does the same:"),
      QStringLiteral(""),
      QStringLiteral("Old form                                  New alias"),
      QStringLiteral("---------------------------------------   ---------------------------------------"),
      QStringLiteral("Series1->SetActive(false);                Series1->SetVisible(false);"),
      QStringLiteral("Series1->SetSeriesColor(clRed);           Series1->SetColor(clRed);"),
      QStringLiteral("Series1->SetValueColor(3, clNone);        Series1->SetNull(3);"),
      QStringLiteral("Chart1->LeftAxis()->SetIncrement(10);     Chart1->Axes()->Left()->SetIncrement(10);"),
      QStringLiteral("Chart1->LeftWall()->SetColor(clWhite);    Chart1->Walls()->Left()->SetColor(clWhite);"),
      QStringLiteral(""),
      QStringLiteral("New code is advised to use the new aliases."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Property_Aliases, Pages::TPropertyAliases)

#include "Property_Aliases.moc"
