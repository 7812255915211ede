// The page on the other new features of release 5.03.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Fills one memo with a fixed list of release notes, all of it in the constructor: the options are
// set first, then passed with the lines to AddPageMemo, and the memo it returns is kept in Memo1.
// As the Q_OBJECT class is declared in a .cpp, the .moc include at the end has to stay.
class TRelease503Misc : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease503Misc(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TRelease503Misc::TRelease503Misc(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // The reader can type in the memo, but nothing here reads the text back.
  options.ReadOnly = false;
  // Without wrapping, the longer notes run past the right edge, which is why both scroll bars are
  // asked for below.
  options.WordWrap = false;
  options.BothScrollBars = true;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Release 5.03: other new features"),
      QStringLiteral(""),
      QStringLiteral("- New translations of the editors and dialogs: Catalan, Slovak and Greek."),
      QStringLiteral("- Faster drawing of fast lines with thousands of points when the fast pen is on."),
      QStringLiteral("- Faster deletion of many points at once (DeleteRange)."),
      QStringLiteral("- The chart picture class moved into a unit of its own, so that programs without editors can load chart files as pictures."),
      QStringLiteral("- The XML source class was given a shorter name; the old one remains as an alias."),
      QStringLiteral("- New properties: TAreaSeries.Gradient, TJovFont.Gradient, TDrawLineTool.Style, TBarSeries.BarWidthPercent for each series."),
      QStringLiteral("- New components: the flat combo box and the property inspector."),
      QStringLiteral("- PostScript export."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release503_NewFeatures, Pages::TRelease503Misc)

#include "Release503_NewFeatures.moc"
