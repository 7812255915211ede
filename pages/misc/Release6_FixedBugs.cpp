// The page listing the defects corrected in version 6.
#include <QPlainTextEdit>

#include "Forms.h"
#include "Graphics.h"
#include "TextPage.h"

namespace Pages {

// Shows a fixed list of corrected defects as a three-column table in one memo. The constructor
// sets the memo options and then hands them to AddPageMemo with the rows. No handler reads the
// memo afterwards.
class TRelease6Fixed : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease6Fixed(TComponent* AOwner);

  QPlainTextEdit* Memo1;
};

TRelease6Fixed::TRelease6Fixed(TComponent* AOwner) : TForm(AOwner) {
  TPageMemoOptions options;
  // The text can be changed in the memo, but this class neither reads nor stores such edits.
  options.ReadOnly = false;
  options.FixedPitch = true;
  options.WordWrap = false;
  // Columns are separated by tabs. With tab stops every eight characters, the area starts at 8;
  // TChartAxis ends at 18 and one tab takes it to 24, while Zoom ends at 12 and needs two. A new
  // row with an area name shorter than eight characters needs the second tab as well.
  Memo1 = AddPageMemo(this, QStringLiteral("Memo1"), {
      QStringLiteral("Fixed defects in version 6"),
      QStringLiteral(""),
      QStringLiteral("Number\tClass or area\tDescription"),
      QStringLiteral("------\t-------------\t-----------"),
      QStringLiteral("6001\tTChartAxis\tLabels of a logarithmic axis were skipped below 1."),
      QStringLiteral("6002\tTLineSeries\tStairs lines drew one step too many at the last point."),
      QStringLiteral("6003\tTPieSeries\tThe exploded slice lost its shadow in 2D."),
      QStringLiteral("6004\tTChartLegend\tCheck boxes did not follow the legend's font size."),
      QStringLiteral("6005\tTBarSeries\tStacked bars with a null point drew a bar of height 0."),
      QStringLiteral("6006\tChart editor\tRenaming a series to an existing name was accepted."),
      QStringLiteral("6007\tTAreaSeries\tThe area's gradient ignored the series' transparency."),
      QStringLiteral("6008\tExporting\tA JPEG export at quality 100 wrote a larger picture than asked."),
      QStringLiteral("6009\tTCursorTool\tThe cursor jumped when the chart was scrolled."),
      QStringLiteral("6010\tPrinting\tCustom axes were printed at the screen position."),
      QStringLiteral("6011\tTChartGrid\tEditing a cell of a null point lost the edit."),
      QStringLiteral("6012\tTSurfaceSeries\tWireframe mode drew the last row twice."),
      QStringLiteral("6013\tZoom\t\tUndoing a zoom on a chart with custom axes left them zoomed."),
      QStringLiteral("6014\tTChartSeries\tDeleting the last point of a sorted series raised an error."),
      QStringLiteral("6015\tMarks\t\tMarks with a callout were clipped at the chart's border."),
  }, options);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release6_FixedBugs, Pages::TRelease6Fixed)

#include "Release6_FixedBugs.moc"
