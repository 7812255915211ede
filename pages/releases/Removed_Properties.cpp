// The page on the properties that version 5 removed and what takes their place.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a two-column table of removed names and their replacements in a read-only memo, then
// recolours that memo. The colouring has to follow AddPageMemo, since it starts from the palette
// of the finished memo.
class TRemovedProperties : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRemovedProperties(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TRemovedProperties::TRemovedProperties(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  options.ReadOnly = true;
  // The columns are lined up with spaces alone: the second one starts at character 28 of its line,
  // so a new row needs its first name padded to 27 characters.
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Version 5 removes a few properties that had been kept only for old projects. A form that still stores one loads without error: the old value goes to its replacement, and the old name is not written again."),
      QStringLiteral(""),
      QStringLiteral("Removed property           Use instead"),
      QStringLiteral(""),
      QStringLiteral("Chart.BackColor            Chart.Color"),
      QStringLiteral("Axis.LabelsOnAxis          Axis.LabelsAlign"),
      QStringLiteral("Series.ValueFormat         the value list's ValueFormat"),
      QStringLiteral("ValueList.Multiplier       multiply the values when adding them"),
      QStringLiteral("Chart.AxisVisible          the Visible property of each axis"),
      QStringLiteral(""),
      QStringLiteral("Code that still uses a removed name no longer compiles; the new name does the same."),
  }, options);
  // Button face: a note rather than an explanation.
  QPalette face = Memo1->palette();
  // Base is the palette role Qt uses behind the text of an edit; the change is made on a copy and
  // has no effect until setPalette hands it back.
  face.setColor(QPalette::Base, ColorToQColor(clBtnFace));
  Memo1->setPalette(face);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Removed_Properties, Pages::TRemovedProperties)

#include "Removed_Properties.moc"
