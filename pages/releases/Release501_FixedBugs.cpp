// The defects corrected in release 5.01, one row each: the area and the correction.
#include "FixedBugsGrid.h"

namespace Pages {

// Lists corrections in a two-column grid, the area on the left and the correction on the right.
// The constructor makes the empty grid and sets the OnCreate handler; FormCreate then names the
// columns and fills the rows from a static table. Two ways of counting meet here: the Qt table
// counts data rows alone, while RowCount and the number given to the fill include the header.
class TRelease501Fixed : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRelease501Fixed(TComponent* AOwner);

  // The header is the grid's one fixed row; RowCount counts it.
  QTableWidget* StringGrid1;
  // Gives 0 + 1 = 1 until FormCreate has filled the grid, and 31 + 1 = 32 afterwards. Needs
  // StringGrid1, so it can be called only once the constructor has set it.
  int RowCount() const { return StringGrid1->rowCount() + 1; }

  void FormCreate(TObject* Sender);
};

TRelease501Fixed::TRelease501Fixed(TComponent* AOwner) : TForm(AOwner) {
  // The grid comes with two columns and no rows, inside a layout that makes it fill the form.
  StringGrid1 = NewFixedBugsGrid(this);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

// The table of rows is a local static: it is built on the first call and shared by later forms of
// this class. Each grid still gets items of its own, made from the strings.
void TRelease501Fixed::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  static const TFixedBug Rows[] = {
      {QStringLiteral("TBarSeries"), QStringLiteral("Bars with a negative value were drawn one pixel too long.")},
      {QStringLiteral("TBarSeries"), QStringLiteral("Side-by-side bars overlapped when a series was hidden.")},
      {QStringLiteral("THorizBarSeries"), QStringLiteral("Marks were placed at the left of negative bars.")},
      {QStringLiteral("TLineSeries"), QStringLiteral("Stairs lines ignored the inverted property.")},
      {QStringLiteral("TLineSeries"), QStringLiteral("Null points joined their neighbours when the pointer was visible.")},
      {QStringLiteral("TAreaSeries"), QStringLiteral("The area below a null point was filled.")},
      {QStringLiteral("TPointSeries"), QStringLiteral("Points exactly on the axis minimum were not drawn.")},
      {QStringLiteral("TPieSeries"), QStringLiteral("The exploded biggest slice was not found after values changed.")},
      {QStringLiteral("TPieSeries"), QStringLiteral("Labels of slices with value 0 were drawn on top of each other.")},
      {QStringLiteral("TFastLineSeries"), QStringLiteral("Changing the pen width did not repaint the chart.")},
      {QStringLiteral("TGanttSeries"), QStringLiteral("Bars with the same start and end were not drawn.")},
      {QStringLiteral("TArrowSeries"), QStringLiteral("Arrow heads were drawn at the start point in 3D.")},
      {QStringLiteral("TBubbleSeries"), QStringLiteral("Bubbles were clipped at the chart's border when clipping was off.")},
      {QStringLiteral("TShapeSeries"), QStringLiteral("Texts of shapes ignored the font's colour.")},
      {QStringLiteral("TSurfaceSeries"), QStringLiteral("The palette was not recalculated after new points.")},
      {QStringLiteral("TContourSeries"), QStringLiteral("Levels were not drawn when all values were negative.")},
      {QStringLiteral("TCandleSeries"), QStringLiteral("The candle width was ignored when printing.")},
      {QStringLiteral("TErrorBarSeries"), QStringLiteral("Error bars of the last point were missing.")},
      {QStringLiteral("Functions"), QStringLiteral("The average function returned 0 for a single point.")},
      {QStringLiteral("Functions"), QStringLiteral("Moving averages were not recalculated when the period changed.")},
      {QStringLiteral("Axes"), QStringLiteral("Date-time labels skipped the first month of a year.")},
      {QStringLiteral("Axes"), QStringLiteral("Logarithmic axes with a minimum of 0 raised an error.")},
      {QStringLiteral("Axes"), QStringLiteral("Custom axes were not saved in chart files.")},
      {QStringLiteral("Legend"), QStringLiteral("The legend's colour width was ignored for pie series.")},
      {QStringLiteral("Legend"), QStringLiteral("Clicking a legend item of a hidden series raised an error.")},
      {QStringLiteral("Titles"), QStringLiteral("A title with several lines was cut at the bottom.")},
      {QStringLiteral("Zoom"), QStringLiteral("The undo zoom did not restore automatic axes.")},
      {QStringLiteral("Chart editor"), QStringLiteral("Deleting the last series left the editor's buttons enabled.")},
      {QStringLiteral("Chart editor"), QStringLiteral("The font dialog changed the font of every axis.")},
      {QStringLiteral("Printing"), QStringLiteral("The print preview showed the chart at the wrong size.")},
      {QStringLiteral("Exporting"), QStringLiteral("Bitmap exports were one pixel smaller than asked.")},
  };
  // One label for each of the two columns. The header is not a row of the Qt table, so it is set
  // apart from the rows.
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Fixed bugs"), QStringLiteral("Plotvane 5.01")});
  // 32 is the 31 entries above plus the header; the fill makes 32 - 1 = 31 table rows and writes
  // one entry into each. If the number is too small, Qt does not place the items past the last
  // row; if it is too large, blank rows stay at the end. An entry added above needs the number
  // raised by one.
  FillFixedBugsGrid(StringGrid1, 32, Rows);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Release501_FixedBugs, Pages::TRelease501Fixed)

#include "Release501_FixedBugs.moc"
