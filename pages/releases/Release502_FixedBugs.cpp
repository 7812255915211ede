// The defects corrected in release 5.02, one row each: the area and the correction.
// Double-clicking it copies the list to the clipboard.
#include "FixedBugsGrid.h"

namespace Pages {

// Lists corrections in a two-column grid and copies the whole list to the clipboard on a double
// click. The constructor makes the grid, hooks its viewport and sets the OnCreate handler;
// FormCreate fills in labels and rows. A double click then passes from the viewport through
// eventFilter to StringGrid1DblClick. The copy reads the header items and every cell, so it needs
// FormCreate to have run first.
class TRelease502Fixed : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease502Fixed(TComponent* AOwner);

  // The header is the grid's one fixed row; RowCount counts it.
  QTableWidget* StringGrid1;
  // The same count that the fill takes: 1 while the grid is empty, 24 + 1 = 25 once FormCreate has
  // run.
  int RowCount() const { return StringGrid1->rowCount() + 1; }

  void FormCreate(TObject* Sender);
  void StringGrid1DblClick();

 protected:
  // Watches the grid's viewport rather than the grid, because a Qt scroll area gets its mouse
  // events there; the headers have viewports of their own, which are not watched.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

TRelease502Fixed::TRelease502Fixed(TComponent* AOwner) : TForm(AOwner) {
  StringGrid1 = NewFixedBugsGrid(this);
  // Any double click on the grid, as on its cells.
  StringGrid1->viewport()->installEventFilter(this);
  // Set in the constructor, so that the rows are added when OnCreate is raised and the grid
  // already exists by then.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TRelease502Fixed::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  static const TFixedBug Rows[] = {
      {QStringLiteral("TLineSeries"), QStringLiteral("A line with an outline drew the outline over the pointers.")},
      {QStringLiteral("TAreaSeries"), QStringLiteral("A transparent area was opaque when printed.")},
      {QStringLiteral("TCandleSeries"), QStringLiteral("OnGetPointerStyle was not called for candles drawn as bars.")},
      {QStringLiteral("TVolumeSeries"), QStringLiteral("Bars with values below the origin were drawn upwards.")},
      {QStringLiteral("TFastLineSeries"), QStringLiteral("With DrawAll off the last point of the series was skipped.")},
      {QStringLiteral("TMACDFunction"), QStringLiteral("The histogram series kept old values after the source changed.")},
      {QStringLiteral("THistogramSeries"), QStringLiteral("The outline of the first bar was drawn at the wrong place.")},
      {QStringLiteral("TPolarSeries"), QStringLiteral("The circle labels overlapped when the chart was small.")},
      {QStringLiteral("TRadarSeries"), QStringLiteral("A transparent radar hid the grid behind it.")},
      {QStringLiteral("TTriSurfaceSeries"), QStringLiteral("Hidden triangles were drawn when the chart was rotated.")},
      {QStringLiteral("TColorLineTool"), QStringLiteral("Dragging a colour line left traces on the chart.")},
      {QStringLiteral("TMarksTipTool"), QStringLiteral("The tip stayed on screen after the mouse left the chart.")},
      {QStringLiteral("TCursorTool"), QStringLiteral("A synchronised cursor did not follow after a zoom.")},
      {QStringLiteral("TChartGrid"), QStringLiteral("Cell colours were lost when the grid was sorted.")},
      {QStringLiteral("Chart editor"), QStringLiteral("The editor opened at page 0 when a page number was given.")},
      {QStringLiteral("Calendar"), QStringLiteral("The month buttons did not move the calendar in the first week.")},
      {QStringLiteral("Legend"), QStringLiteral("A legend with check boxes did not repaint after a series was hidden.")},
      {QStringLiteral("Axes"), QStringLiteral("An inverted axis drew its title on the wrong side.")},
      {QStringLiteral("Marks"), QStringLiteral("Marks of null points were drawn at the axis origin.")},
      {QStringLiteral("Zoom"), QStringLiteral("A zoom smaller than the minimum pixels was still applied.")},
      {QStringLiteral("Printing"), QStringLiteral("A chart printed in landscape was cut at the right margin.")},
      {QStringLiteral("Exporting"), QStringLiteral("A GIF export of a chart with gradients used too few colours.")},
      {QStringLiteral("Translations"), QStringLiteral("Some buttons of the series editor kept their English caption.")},
      {QStringLiteral("Chart files"), QStringLiteral("A chart file with a custom axis could not be read twice.")},
  };
  // These labels also create the header items, which a new table does not have; the copy takes its
  // first line from them.
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Fixed bugs"), QStringLiteral("Plotvane 5.02")});
  // 24 entries and the header make 25. The number has to match exactly: a cell without an item
  // gives a null pointer from item(), and the copy calls text() on each cell.
  FillFixedBugsGrid(StringGrid1, 25, Rows);
}

bool TRelease502Fixed::eventFilter(QObject* Watched, QEvent* Event) {
  // Any mouse button counts. The copy runs inside ShowingExceptions because Qt does not support
  // exceptions thrown out of an event handler.
  if (Event->type() == QEvent::MouseButtonDblClick && Watched == StringGrid1->viewport())
    ShowingExceptions(this, [this] { StringGrid1DblClick(); });
  // Reached after a copy too: the double click is not consumed here, the base class decides
  // whether it goes on to the grid.
  return TForm::eventFilter(Watched, Event);
}

// Copies all rows, whichever one is selected: 25 lines, the first "-Fixed bugs", a tab and the
// second label, the next "-TLineSeries", a tab and its correction, each ended by CR LF.
void TRelease502Fixed::StringGrid1DblClick() { CopyFixedBugsToClipboard(StringGrid1); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release502_FixedBugs, Pages::TRelease502Fixed)

#include "Release502_FixedBugs.moc"
