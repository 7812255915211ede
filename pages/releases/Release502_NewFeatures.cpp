// The page on the other new features of release 5.02.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a list of new features in a single memo; all the work is done in the constructor, which
// picks the memo's options and hands them over together with the text.
class TRelease502Misc : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease502Misc(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TRelease502Misc::TRelease502Misc(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // Leaves the memo open to typing; changes last as long as the form, since the text comes from
  // the constructor each time.
  options.ReadOnly = false;
  options.WordWrap = false;
  // Goes with WordWrap off: lines are not broken at the memo's width, so the longer ones, such as
  // that on the fast line series, may need sideways scrolling.
  options.BothScrollBars = true;
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Release 5.02: other new features"),
      QStringLiteral(""),
      QStringLiteral("- The editors can be shown in a language chosen at run time."),
      QStringLiteral("- Transparency for areas, histograms, polar and radar series."),
      QStringLiteral("- The volume series can start its bars at any origin."),
      QStringLiteral("- Line series can draw an outline around the line."),
      QStringLiteral("- The fast line series can skip points that fall on the same pixel (DrawAll off)."),
      QStringLiteral("- New function: MACD."),
      QStringLiteral("- The chart grid can paint its cells in the series colours."),
      QStringLiteral("- The chart editor can open at a given page number."),
      QStringLiteral("- The marks tip tool waits a given delay before it shows."),
      QStringLiteral("- Two cursor tools can be synchronised."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release502_NewFeatures, Pages::TRelease502Misc)

#include "Release502_NewFeatures.moc"
