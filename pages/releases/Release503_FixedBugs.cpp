// The defects corrected in release 5.03, one row each: the area and the correction.
// Double-clicking it copies the list to the clipboard.
#include "FixedBugsGrid.h"

namespace Pages {

// Lists corrections in a two-column grid that a double click copies to the clipboard as text. The
// constructor prepares the empty grid and the event filter, FormCreate supplies labels and rows,
// and eventFilter turns a double click on the viewport into the copy. The filter compares against
// StringGrid1, so the grid has to be made before the filter is installed.
class TRelease503Fixed : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease503Fixed(TComponent* AOwner);

  // The header is the grid's one fixed row; RowCount counts it.
  QTableWidget* StringGrid1;
  // 9 + 1 = 10 after FormCreate, 1 before it.
  int RowCount() const { return StringGrid1->rowCount() + 1; }

  void FormCreate(TObject* Sender);
  void StringGrid1DblClick();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

TRelease503Fixed::TRelease503Fixed(TComponent* AOwner) : TForm(AOwner) {
  StringGrid1 = NewFixedBugsGrid(this);
  // Any double click on the grid, as on its cells.
  StringGrid1->viewport()->installEventFilter(this);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRelease503Fixed::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  static const TFixedBug Rows[] = {
      {QStringLiteral("TFastLineSeries"), QStringLiteral("Points added after DeleteRange were drawn from the old first point.")},
      {QStringLiteral("TAreaSeries"), QStringLiteral("A stacked area with a gradient painted over the area below it.")},
      {QStringLiteral("TChartGrid"), QStringLiteral("The grid did not show points added while it was scrolled.")},
      {QStringLiteral("TDrawLineTool"), QStringLiteral("Dragging a line with the right button moved the chart as well.")},
      {QStringLiteral("TGanttSeries"), QStringLiteral("A bar dragged past the axis end could not be dragged back.")},
      {QStringLiteral("Chart editor"), QStringLiteral("The series list lost its selection after a series was cloned.")},
      {QStringLiteral("Exporting"), QStringLiteral("A PostScript export of a rotated text placed it one line too low.")},
      {QStringLiteral("TJovFont"), QStringLiteral("A font with an outline and a shadow drew the shadow on top.")},
      {QStringLiteral("TAnnotationTool"), QStringLiteral("A click on an annotation under a series was given to the series.")},
  };
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Fixed bugs"), QStringLiteral("Plotvane 5.03")});
  // 10 stands for the 9 entries and the header. A larger number would leave cells without items,
  // which the copy cannot read; a smaller one would drop the last entries.
  FillFixedBugsGrid(StringGrid1, 10, Rows);
}

bool TRelease503Fixed::eventFilter(QObject* Watched, QEvent* Event) {
  // The type is tested first, so the viewport is looked up only for double clicks; other events go
  // straight to the base class.
  if (Event->type() == QEvent::MouseButtonDblClick && Watched == StringGrid1->viewport())
    ShowingExceptions(this, [this] { StringGrid1DblClick(); });
  return TForm::eventFilter(Watched, Event);
}

// Puts 10 lines on the clipboard, the header first, whatever row is selected.
void TRelease503Fixed::StringGrid1DblClick() { CopyFixedBugsToClipboard(StringGrid1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release503_FixedBugs, Pages::TRelease503Fixed)

#include "Release503_FixedBugs.moc"
