// The grid to chart page: a string grid turned into bar series by GridToChart, and grid
// and chart kept in step both ways: a cell typed changes its bar, a bar dragged changes
// its cell.
#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Chart.h"
#include "Forms.h"
#include "JovDragPoint.h"
#include "Series.h"
#include "SysUtils.h"

namespace Pages {

// Fills Chart with one series of SeriesClass (nullptr: bars) per grid column, the last
// column first: row 0 holds the series titles, column 0 the point labels, the other
// cells the values. A cell that is no number raises the conversion error.
void GridToChart(QTableWidget* Grid, TCustomChart* Chart, const QMetaObject* SeriesClass = nullptr) {
  // Whatever the chart held goes first, so a repeated call replaces its series instead of adding
  // to them. The cells are read only afterwards, so one that fails to convert leaves the columns
  // done so far in the chart, not the old series.
  Chart->FreeAllSeries();
  if (!SeriesClass) SeriesClass = &TBarSeries::staticMetaObject;
  // A cell that was never set has no item and reads as empty text.
  auto text = [Grid](int Row, int Col) {
    const QTableWidgetItem* item = Grid->item(Row, Col);
    return item ? item->text() : QString();
  };
  // Series index and column are tied by index = columnCount - col - 1: with 4 columns, column 3
  // becomes series 0 and column 1 series 2. StringGrid1SetEditText and ChartTool1DragPoint rely on
  // the same formula, so this order can't change without them.
  for (int col = Grid->columnCount() - 1; col >= 1; --col) {
    // Qt can only create the series by its meta-object if the class has an invokable constructor
    // taking a TComponent*. Without one, or when the class is no series, the result is null and
    // the filling stops.
    auto* series = qobject_cast<TChartSeries*>(SeriesClass->newInstance(Q_ARG(TComponent*, nullptr)));
    if (!series) return;
    series->SetTitle(text(0, col));
    series->Marks()->SetVisible(false);
    series->Marks()->SetStyle(smsValue);
    if (auto* bars = qobject_cast<TBarSeries*>(series)) bars->BarPen()->SetVisible(false);
    series->SetParentChart(Chart);
    // Row 0 is the title row, so grid row r becomes point r - 1.
    for (int row = 1; row < Grid->rowCount(); ++row) series->AddY(StrToFloat(text(row, col)), text(row, 0));
  }
}

// Declared ahead because the delegate keeps a pointer to the page, while setModelData, which calls
// into it, has to wait for the full class below.
class TGridToChartDemo;

// The grid's editing: a typed value reaches the page only when it is a number; other text
// is refused with the conversion's message and the cell keeps what it held.
class TGridCellDelegate : public QStyledItemDelegate {
 public:
  TGridCellDelegate(TGridToChartDemo* Page, QObject* Parent) : QStyledItemDelegate(Parent), FPage(Page) {}
  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
    FEditor = editor;
    return editor;
  }
  void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override;
  // Commits and closes the open editor, when there is one.
  void EndEditing() {
    // A closed editor is hidden until it goes.
    if (!FEditor || !FEditor->isVisible()) return;
    // The pointer is cleared before the signals go out, so a nested call finds no editor to end.
    // The commit comes before the close, since the view reads the text from the editor.
    QWidget* editor = FEditor;
    FEditor = nullptr;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  }

 private:
  TGridToChartDemo* FPage;
  // Mutable because createEditor is const. The view deletes the editor on its own, and QPointer
  // then turns null instead of dangling.
  mutable QPointer<QWidget> FEditor;
};

// Values travel two ways here. A typed cell goes from the delegate's setModelData to
// StringGrid1SetEditText and into the series; a dragged bar goes from the tool through
// ChartTool1DragPoint into the cell. Neither path triggers the other, so there is no loop to guard
// against.
class TGridToChartDemo : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGridToChartDemo(TComponent* AOwner);

  QPlainTextEdit* Memo1;
  QSplitter* Splitter1;
  QTableWidget* StringGrid1;
  TChart* Chart1;
  TDragPointTool* ChartTool1;

  void FormCreate(TObject* Sender);
  void StringGrid1SetEditText(int ACol, int ARow, const QString& Value);
  void Chart1ClickSeries(TChartSeries* Series);
  void ChartTool1DragPoint(int Index);
  void Chart1ClickLegend();

 private:
  TGridCellDelegate* FDelegate;
};

void TGridCellDelegate::setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const {
  auto* line = qobject_cast<QLineEdit*>(Editor);
  // The title row, the label column and editors other than a line edit get Qt's standard handling,
  // without a number check or a chart update.
  if (!line || Index.row() == 0 || Index.column() == 0) {
    QStyledItemDelegate::setModelData(Editor, Model, Index);
    return;
  }
  const QString text = line->text();
  // Leaving a cell unchanged must not touch the series, which may hold more than the grid shows: a
  // bar dragged to 412.6 reads 413 in its cell, and committing that 413 would lose the fraction.
  if (text == Model->data(Index).toString()) return;
  // The message shows once the editor has closed, not from inside its commit.
  bool number = false;
  ShowingExceptions(
      FPage->Self(),
      [&] {
        // A failed conversion throws past the next line, so the flag stays false and neither the
        // cell nor the bar changes.
        StrToFloat(text);
        number = true;
      },
      true);
  if (!number) return;
  Model->setData(Index, text);
  FPage->StringGrid1SetEditText(Index.column(), Index.row(), text);
}

TGridToChartDemo::TGridToChartDemo(TComponent* AOwner) : TForm(AOwner) {
  resize(487, 364);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(2);
  Splitter1->setChildrenCollapsible(false);
  layout->addWidget(Splitter1);

  Memo1 = new QPlainTextEdit(Splitter1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setMinimumHeight(24);
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ColorToQColor(TColor(0xD2FFFF)));
  Memo1->setPalette(memo);
  Memo1->setPlainText(
      QStringLiteral("The routine GridToChart turns the columns of a string grid into bar series, one per "
                     "column, with the first row as the series titles and the first column as the labels. "
                     "Editing a cell refreshes its bar at once; click a series and drag one of its bars to "
                     "write the new value back into the grid. Click the legend to reverse its order.\n"
                     "Example:  GridToChart(StringGrid1, Chart1);"));

  auto* lower = new QWidget(Splitter1);
  auto* row = new QHBoxLayout(lower);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  StringGrid1 = new QTableWidget(lower);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setDefaultSectionSize(40);
  StringGrid1->verticalHeader()->setDefaultSectionSize(18);
  StringGrid1->verticalHeader()->setMinimumSectionSize(18);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // A cell opens for editing as soon as it is selected or clicked, so an editor is often still
  // open when a bar is dragged; ChartTool1DragPoint ends it for that reason.
  StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The view does not take ownership of its delegate, so the grid is made its parent. The page
  // keeps the pointer to call EndEditing.
  FDelegate = new TGridCellDelegate(this, StringGrid1);
  StringGrid1->setItemDelegate(FDelegate);
  row->addWidget(StringGrid1);

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(lower);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  Chart1->Title()->SetVisible(false);
  Chart1->Legend()->SetAlignment(laBottom);
  for (TCustomChartWall* wall :
       {static_cast<TCustomChartWall*>(Chart1->Walls()->Back()), static_cast<TCustomChartWall*>(Chart1->Walls()->Bottom()),
        static_cast<TCustomChartWall*>(Chart1->Walls()->Left())})
    wall->SetSize(5);
  Chart1->Walls()->Back()->SetTransparent(false);
  Chart1->Walls()->Left()->SetColor(clWhite);
  Chart1->OnClickSeries = [this](TCustomChart*, TChartSeries* Series, int, TMouseButton, TShiftState, int, int) {
    Chart1ClickSeries(Series);
  };
  Chart1->OnClickLegend = [this](TCustomChart*, TMouseButton, TShiftState, int, int) { Chart1ClickLegend(); };
  row->addWidget(Chart1->Widget(), 1);

  ChartTool1 = new TDragPointTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  ChartTool1->SetDragStyle(dsY);
  ChartTool1->OnDragPoint = [this](TDragPointTool*, int Index) { ChartTool1DragPoint(Index); };
  Chart1->Tools()->AddTool(ChartTool1);

  // The memo keeps its height when the page grows and the lower part takes the rest. At the
  // starting height of 364 the split is 73 to 291.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({73, height() - 73});

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject*) { Chart1->FreeAllSeries(); };
}

// Fills the grid first, since GridToChart reads titles, labels and values from it. The cells are
// set directly, not through the delegate, so nothing reaches the chart before that call.
void TGridToChartDemo::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  StringGrid1->setRowCount(13);
  StringGrid1->setColumnCount(4);
  const QColor fixed = ColorToQColor(clBtnFace);
  auto put = [this, &fixed](int Row, int Col, const QString& Text) {
    auto* item = new QTableWidgetItem(Text);
    // Titles and month names can't be edited: the chart copies them once, in GridToChart, and no
    // handler carries a later change over.
    if (Row == 0 || Col == 0) {
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setBackground(fixed);
    }
    StringGrid1->setItem(Row, Col, item);
  };
  put(0, 0, QString());
  for (int r = 1; r <= 12; ++r) put(r, 0, FormatSettings.ShortMonthNames[size_t(r - 1)]);
  const QStringList titles = {QStringLiteral("Africa"), QStringLiteral("America"), QStringLiteral("Asia")};
  for (int c = 1; c <= 3; ++c) put(0, c, titles.at(c - 1));
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 3; ++c) put(r, c, IntToStr(Random(1000)));
  // Columns of 40 pixels, wider where a title needs it; the grid as wide as its columns.
  int width = 2 * StringGrid1->frameWidth() + StringGrid1->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < StringGrid1->columnCount(); ++c) {
    StringGrid1->resizeColumnToContents(c);
    StringGrid1->setColumnWidth(c, std::max(40, StringGrid1->columnWidth(c)));
    width += StringGrid1->columnWidth(c);
  }
  // The fixed width leaves all the remaining room of the row to the chart.
  StringGrid1->setFixedWidth(width);

  GridToChart(StringGrid1, Chart1);
  if (Chart1->SeriesCount() > 0)
    if (auto* bars = qobject_cast<TBarSeries*>(Chart1->Series(0))) bars->SetMultiBar(mbNone);
  // The series stand in reverse column order, Asia, America, Africa, so the inverted legend reads
  // like the grid, Africa first.
  Chart1->Legend()->SetInverted(true);
}

void TGridToChartDemo::StringGrid1SetEditText(int ACol, int ARow, const QString& Value) {
  if (!isVisible()) return;
  // The reverse of GridToChart's column order: of 4 columns, column 1 gives series 2. The label
  // column gives 3, one past the last of three series, and is refused by the range check.
  const int index = StringGrid1->columnCount() - ACol - 1;
  if (index < 0 || index >= Chart1->SeriesCount() || ARow < 1) return;
  TChartSeries* series = Chart1->Series(index);
  if (ARow - 1 >= series->Count()) return;
  // The delegate passes only text that converts; from another caller, text that is no number
  // counts as 0.
  series->MandatoryValueList()->SetValue(ARow - 1, StrToFloatDef(Value, 0));
  Chart1->Invalidate();
}

// Picks the series that the drag tool works on. All marks are hidden before the clicked series
// shows its own, so just one series has marks after a click.
void TGridToChartDemo::Chart1ClickSeries(TChartSeries* Series) {
  ChartTool1->SetSeries(Series);
  for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Marks()->SetVisible(false);
  Series->Marks()->SetVisible(true);
}

void TGridToChartDemo::ChartTool1DragPoint(int Index) {
  // An editor left open could commit its older text over the dragged value later, so it ends
  // before the cell is written.
  FDelegate->EndEditing();
  TChartSeries* series = ChartTool1->Series();
  if (!series) return;
  const int a = Chart1->SeriesList()->IndexOf(series);
  if (a < 0) return;
  // Point and series are turned back into a cell: with 4 columns, point 4 of series 0 is row 5,
  // column 3. Setting the item's text bypasses the delegate, so the rounded number does not return
  // to the series.
  QTableWidgetItem* item = StringGrid1->item(Index + 1, StringGrid1->columnCount() - a - 1);
  if (!item) return;
  // The grid shows the value rounded; the series keeps it as dragged.
  item->setText(FloatToStr(Round(series->MandatoryValueList()->GetValue(Index))));
  StringGrid1->viewport()->update();
}

void TGridToChartDemo::Chart1ClickLegend() { Chart1->Legend()->SetInverted(!Chart1->Legend()->Inverted()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(GridToChart_Demo, Pages::TGridToChartDemo)

#include "GridToChart_Demo.moc"
