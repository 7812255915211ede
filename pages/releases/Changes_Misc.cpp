// The page on the internal changes of version 5.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a fixed text on a form without a chart: the constructor fills one memo, and no other
// method works on it.
class TChangesMisc : public TForm {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets QMetaObject::newInstance call the constructor, so the form can be made from
  // its meta-object alone; the argument has to be passed as a TComponent*.
  Q_INVOKABLE explicit TChangesMisc(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TChangesMisc::TChangesMisc(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // WordWrap keeps its default here, as the entries are whole paragraphs without line breaks of
  // their own; the page on package names turns it off for its columns.
  options.ReadOnly = true;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Internal changes in version 5"),
      QStringLiteral(""),
      QStringLiteral("- Points are kept in dynamic arrays: each value list (X, Y and the others a series adds) is one array of doubles instead of a list of separate records. Adding, deleting and sorting many points is much faster and uses less memory."),
      QStringLiteral(""),
      QStringLiteral("- The value multiplier is gone: a value list no longer multiplies its values when they are read. Multiply the values when adding them."),
      QStringLiteral(""),
      QStringLiteral("- Every unit of the library carries the product prefix in its name (JovProcs, JovConst, JovCanvas ...), so that its names never collide with the units of a program or of another library."),
      QStringLiteral(""),
      QStringLiteral("Programs that only use the published properties need no change."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Changes_Misc, Pages::TChangesMisc)

#include "Changes_Misc.moc"
