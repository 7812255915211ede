// The chart grid.
#include "JovChartGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <utility>

#include "JovConst.h"

// Finds the value list named Z, in either case. Null means the series has no such list, and
// Rebuild then passes it over as the source of the 3D table.
TChartValueList* SeriesZValues(const TChartSeries* S) {
  if (!S) return nullptr;
  const TChartValueLists* lists = S->ValuesList();
  for (int i = 0; i < lists->Count(); ++i)
    if (lists->ValueList(i)->Name().compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0) return lists->ValueList(i);
  return nullptr;
}

namespace {

// Packs a cell into one key, X in the upper and Z in the lower 32 bits. The cast to quint32 keeps
// a negative Z from spreading its sign into X's half: X 2 and Z -1 give 2 * 2^32 + 4294967295.
qint64 TableKey(int X, int Z) { return (qint64(X) << 32) ^ quint32(Z); }

// Up to this many position values are checked whole at once; a longer series first on
// a sample, then whole in slices of VerifySlice while the program is idle.
constexpr int WholeCheckCount = 1 << 14;
constexpr int VerifySlice = 1 << 17;
constexpr int SampleCount = 64;

// The header: a series' legend symbol beside its title over its first column.
class TChartGridHeader : public QHeaderView {
 public:
  explicit TChartGridHeader(TChartGrid* Grid) : QHeaderView(Qt::Horizontal, Grid), FGrid(Grid) {
    setSectionsClickable(true);
  }

 protected:
  void paintSection(QPainter* Painter, const QRect& Rect, int Section) const override {
    QHeaderView::paintSection(Painter, Rect, Section);
    // The model has no column for the grid's column 0, the row numbers, because the row header
    // shows them. Model column and header section n are therefore grid column n + 1 throughout.
    const int col = Section + 1;
    if (col >= FGrid->ColCount()) return;
    const TChartGrid::TGridColumn& c = FGrid->Column(col);
    if (c.Kind != TChartGrid::ckValue || !c.Series) return;
    // In chart mode the symbol marks the first column of each series. With a single series it
    // appears over the value columns, and only when fields are shown.
    const bool symbol = FGrid->Chart() ? c.FirstOfSeries : FGrid->ShowFields();
    if (!symbol) return;
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(palette().button().color());
    // The symbol is drawn by the chart's own canvas into a small image first, on the button colour
    // so that it blends with the header. The canvas lets go of the image before the image is
    // painted.
    TCanvas canvas;
    canvas.SetTarget(&img);
    PaintSeriesLegend(c.Series, &canvas, TRect(0, 0, 12, 12));
    canvas.SetTarget(nullptr);
    Painter->drawImage(Rect.topLeft() + QPoint(4, 4), img);
  }

 private:
  TChartGrid* FGrid;
};

// The row header: its width comes from the first and last row numbers of the whole grid,
// the widest ones, so it neither measures the rows shown nor changes width while scrolling.
class TChartGridRowHeader : public QHeaderView {
 public:
  explicit TChartGridRowHeader(TChartGrid* Grid) : QHeaderView(Qt::Vertical, Grid), FGrid(Grid) {}
  // Starts from the measured size of the top row's label and swaps that label's width for the
  // widest one. The first label counts too because 3D rows can start negative: from -1000 to 5 the
  // first is the wider.
  QSize sizeHint() const override {
    if (count() == 0) return QHeaderView::sizeHint();
    QSize s = sectionSizeFromContents(0);
    const QFontMetrics fm(font());
    const int rows = FGrid->RowCount() - FGrid->FixedRows();
    const int widest =
        std::max(fm.horizontalAdvance(FGrid->RowLabel(0)), fm.horizontalAdvance(FGrid->RowLabel(rows - 1)));
    s.rwidth() += widest - fm.horizontalAdvance(FGrid->RowLabel(FGrid->TopRow()));
    s.setHeight(defaultSectionSize());
    return s;
  }

 private:
  TChartGrid* FGrid;
};
}  // namespace

// ---- TChartGridModel ----

TChartGridModel::TChartGridModel(TChartGrid* Grid) : QAbstractTableModel(Grid), FGrid(Grid) {}

// The view is told only about the rows in the window, FWinRows, not all points, so its work does
// not grow with the length of the series.
int TChartGridModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FGrid->FWinRows; }

int TChartGridModel::columnCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : std::max(0, FGrid->ColCount() - 1);
}

// Three row numbers meet here: the model row, the point (FTop added) and the grid row (fixed rows
// added as well). With FTop 100 and two fixed rows, model row 3 is point 103 and grid row 105.
QVariant TChartGridModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid()) return {};
  const int col = Index.column() + 1;
  const int point = FGrid->FTop + Index.row();
  const int row = point + FGrid->FixedRows();
  const TChartGrid::TGridColumn& c = FGrid->Column(col);
  switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return FGrid->Cells(col, row);
    case Qt::TextAlignmentRole:
      return int((c.Kind == TChartGrid::ckLabel ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (c.Kind == TChartGrid::ckColor) {
        // The colour column stands for the first shown series alone, the one EditColor changes.
        // Null points and rows past its end get no background.
        const QList<TChartSeries*> shown = FGrid->ShownSeries();
        TChartSeries* s = shown.isEmpty() ? nullptr : shown.first();
        if (s && point < s->Count() && !s->IsNull(point)) return ColorToQColor(s->ValueColor(point));
      }
      return {};
    default:
      return {};
  }
}

bool TChartGridModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  if (!Index.isValid() || Role != Qt::EditRole) return false;
  bool stored = false;
  // stored stays false unless SetEditText comes back with true, so an edit that ends in an
  // exception is reported to the view as not stored.
  ShowingExceptions(FGrid, [&] {
    stored = FGrid->SetEditText(Index.column() + 1, FGrid->FTop + Index.row() + FGrid->FixedRows(), Value.toString());
  });
  return stored;
}

Qt::ItemFlags TChartGridModel::flags(const QModelIndex& Index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(Index);
  if (Index.isValid() && FGrid->ColumnEditable(FGrid->Column(Index.column() + 1))) f |= Qt::ItemIsEditable;
  return f;
}

QVariant TChartGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Role != Qt::DisplayRole) return {};
  if (Orientation == Qt::Vertical) return FGrid->RowLabel(FGrid->FTop + Section);
  // The view has a single header row, so two fixed rows are joined by a line break: the series
  // title above, the name of the value list below.
  return FGrid->Cells(Section + 1, 0) +
         (FGrid->FixedRows() > 1 ? QStringLiteral("\n") + FGrid->Cells(Section + 1, 1) : QString());
}

// ---- TChartGrid ----

TChartGrid::TChartGrid(QWidget* Parent) : QTableView(Parent) {
  setObjectName(QStringLiteral("ChartGrid"));
  FModel = new TChartGridModel(this);
  setHorizontalHeader(new TChartGridHeader(this));
  setVerticalHeader(new TChartGridRowHeader(this));
  setModel(FModel);
  // The bar counts points, not the view's rows, so its value is the new top point. Changes made by
  // SyncBar or while rows are being exchanged must not come back here as scrolling.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int Value) {
    if (!FIgnoreBar && !FShifting) SetWindow(Value);
  });
  // Qt's own handler selects the column first, then this remembers it.
  connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int Section) { FSelColumn = Section; });
  // A single-shot timer of 0 ms fires when the event loop has nothing more urgent, which lets
  // VerifyX work in slices between user events.
  FXTimer.setSingleShot(true);
  FXTimer.setInterval(0);
  connect(&FXTimer, &QTimer::timeout, this, [this] { VerifyX(); });
  // Rows must all have the default height, since FullRows divides the viewport height by it to
  // learn how many fit.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(16);
  verticalHeader()->setMinimumWidth(30);
  horizontalHeader()->setDefaultSectionSize(64);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  Rebuild();
}

// FDestroying is set first so that late events no longer rebuild or scroll a grid that is being
// taken apart. Then the panel drops its listener, which would otherwise point to a dead object.
TChartGrid::~TChartGrid() {
  FDestroying = true;
  if (FListened) FListened->UnregisterListener(this);
}

void TChartGrid::Listen(TCustomAxisPanel* Panel) {
  if (FListened == Panel) return;
  if (FListened) FListened->UnregisterListener(this);
  FListened = Panel;
  if (Panel) Panel->Listeners()->AddListener(this);
}

// Chart and series exclude each other: a non-null chart clears the series. A null chart leaves a
// set series alone, and the grid then goes on listening to that series' chart. The answers about X
// values belong to the old series and are dropped.
void TChartGrid::SetChart(TCustomChart* Value) {
  FChart = Value;
  FTop = 0;
  FXCustom.clear();
  FXPending.clear();
  if (Value) FSeries = nullptr;
  Listen(FSeries ? FSeries->ParentChart() : Value);
  Rebuild();
  SetCurrent(1, FixedRows());
}

void TChartGrid::SetSeries(TChartSeries* Value) {
  FSeries = Value;
  FTop = 0;
  FXCustom.clear();
  FXPending.clear();
  if (Value) FChart = nullptr;
  Listen(Value ? Value->ParentChart() : FChart.data());
  Rebuild();
  SetCurrent(1, FixedRows());
}

void TChartGrid::SetShowColors(bool Value) {
  FShowColors = Value;
  Rebuild();
}
void TChartGrid::SetShowLabels(bool Value) {
  FShowLabels = Value;
  Rebuild();
}
void TChartGrid::SetShowXValues(TChartGridShow Value) {
  FShowXValues = Value;
  Rebuild();
}
void TChartGrid::SetShowFields(bool Value) {
  FShowFields = Value;
  Rebuild();
}
void TChartGrid::SetGrid3DMode(bool Value) {
  FGrid3DMode = Value;
  Rebuild();
}

// A series of its own comes before the chart; with neither the list is empty. The list is built
// anew on each call, so callers that change points while looping keep a copy.
QList<TChartSeries*> TChartGrid::ShownSeries() const {
  QList<TChartSeries*> list;
  if (FSeries)
    list << FSeries.data();
  else if (FChart)
    for (int i = 0; i < FChart->SeriesCount(); ++i) list << FChart->Series(i);
  return list;
}

bool TChartGrid::PositionShown(TChartSeries* S) {
  switch (FShowXValues) {
    case cgsYes:
      return true;
    case cgsNo:
      return false;
    default:
      return CustomX(S);
  }
}

// Tells whether the X values differ from 0, 1, 2 and so on. Short series are checked whole. For a
// long one a single sampled difference settles it, but a clean sample proves nothing, so the
// answer is false for now and VerifyX checks the rest later.
bool TChartGrid::CustomX(TChartSeries* S) {
  const int n = S->Count();
  if (n <= WholeCheckCount || !S->HasXValues()) return SeriesHasCustomXValues(S);
  if (auto known = FXCustom.constFind(S); known != FXCustom.constEnd()) return *known;
  const TChartValueList* x = S->NotMandatoryValueList();
  for (int k = 0; k <= SampleCount; ++k) {
    // Takes 65 evenly spread values with both ends included: for 1000001 points every 15625th. The
    // product is formed in 64 bits because n - 1 times 64 would overflow an int in very long
    // series.
    const int i = int(qint64(n - 1) * k / SampleCount);
    if (x->Value[size_t(i)] != double(i)) return FXCustom[S] = true;
  }
  for (const TXCheck& c : FXPending)
    if (c.Series == S) return false;
  FXPending.push_back({S, 0});
  FXTimer.start();
  return false;
}

// Checks queued series in turn, spending at most VerifySlice matching values per call and then
// restarting the timer. A series of 300000 regular points takes three calls, resuming at 131072
// and 262144. Series that are gone or no longer shown are dropped without an answer.
void TChartGrid::VerifyX() {
  int budget = VerifySlice;
  bool found = false;
  while (!FXPending.empty() && budget > 0) {
    TXCheck& c = FXPending.front();
    TChartSeries* s = c.Series.data();
    if (!s || !ShownSeries().contains(s)) {
      FXPending.erase(FXPending.begin());
      continue;
    }
    const TChartValueList* x = s->NotMandatoryValueList();
    const int end = std::min(s->Count(), c.Next + budget);
    int i = c.Next;
    while (i < end && x->Value[size_t(i)] == double(i)) ++i;
    budget -= i - c.Next;
    c.Next = i;
    // Finished either at the first value off the sequence (custom) or at the end of the series
    // (regular). Both answers are cached, so CustomX does not queue the series again.
    if (i < end || i >= s->Count()) {
      const bool custom = i < end;
      FXCustom[s] = custom;
      found = found || custom;
      FXPending.erase(FXPending.begin());
    }
  }
  if (!FXPending.empty()) FXTimer.start();
  // The sample missed the values off the sequence: the position column shows after all.
  if (found && !EditorOpen()) Rebuild();
}

int TChartGrid::MaxPointCount() const {
  int n = 0;
  for (TChartSeries* s : ShownSeries()) n = std::max(n, s->Count());
  return n;
}

bool TChartGrid::HasPoints() const { return MaxPointCount() > 0; }

// Works out columns, row count and window from the settings and the data, then resets the model.
// The current cell is remembered beforehand and set again afterwards, clamped to the new size, as
// the reset makes the view forget it.
void TChartGrid::Rebuild() {
  if (FDestroying) return;
  const bool hadCurrent = FCurCol >= 0;
  const int keepCol = FCurCol, keepRow = FCurRow;
  FColumns.clear();
  FTableIndex.clear();
  FTableSeries = nullptr;
  FColumns.push_back({ckIndex, nullptr, nullptr, false});
  if (FGrid3DMode) {
    for (TChartSeries* s : ShownSeries())
      if (SeriesZValues(s)) {
        FTableSeries = s;
        break;
      }
    FRows = 1;
    if (FTableSeries && FTableSeries->Count() > 0) {
      TChartSeries* s = FTableSeries;
      TChartValueList* z = SeriesZValues(s);
      const TChartValueList* x = s->XValues();
      int minX = INT_MAX, maxX = INT_MIN, minZ = INT_MAX, maxZ = INT_MIN;
      for (int i = 0; i < s->Count(); ++i) {
        // In 3D mode the coordinates are rounded to whole numbers and become column and row. Two
        // points that round to the same cell share a key, and the later one replaces the earlier
        // in the index.
        const int xi = int(std::lround(x->Value[size_t(i)]));
        const int zi = int(std::lround(z->Value[size_t(i)]));
        minX = std::min(minX, xi);
        maxX = std::max(maxX, xi);
        minZ = std::min(minZ, zi);
        maxZ = std::max(maxZ, zi);
        FTableIndex.insert(TableKey(xi, zi), i);
      }
      FMinX = minX;
      FMinZ = minZ;
      // One column for each whole X between the extremes, gaps included: X values 2, 3 and 5 give
      // four columns, and the column for 4 stays blank. Rows follow Z in the same way.
      FTableCols = maxX - minX + 1;
      FTableRows = maxZ - minZ + 1;
      for (int c = 0; c < FTableCols; ++c) FColumns.push_back({ckValue, s, s->MandatoryValueList(), c == 0});
      FRows = FTableRows;
    }
  } else {
    if (FShowColors) FColumns.push_back({ckColor, nullptr, nullptr, false});
    if (FShowLabels) FColumns.push_back({ckLabel, nullptr, nullptr, false});
    for (TChartSeries* s : ShownSeries()) {
      bool first = true;
      // The position list comes first when shown and is skipped among the others, so it does not
      // appear twice. The first column pushed for a series carries its title and symbol.
      TChartValueList* position = s->NotMandatoryValueList();
      if (PositionShown(s)) {
        FColumns.push_back({ckValue, s, position, true});
        first = false;
      }
      const TChartValueLists* lists = s->ValuesList();
      for (int i = 0; i < lists->Count(); ++i) {
        if (lists->ValueList(i) == position) continue;
        FColumns.push_back({ckValue, s, lists->ValueList(i), first});
        first = false;
      }
    }
    // At least one row remains, so that an empty chart still has a row to type its first value
    // into.
    FRows = std::max(1, MaxPointCount());
  }
  // The flag keeps the signals of the reset from overwriting the remembered cell and column. The
  // previous value is put back rather than false, because these sections can nest.
  const bool shifting = std::exchange(FShifting, true);
  FModel->BeginReset();
  // The top may not leave empty space below: with 100 rows and 20 that fit it is at most 80. The
  // window holds one row more than fits, for the one cut off at the bottom edge.
  FTop = std::clamp(FTop, 0, std::max(0, FRows - FullRows()));
  FWinRows = std::min(FRows - FTop, FullRows() + 1);
  FEditRow = -1;
  FSelColumn = -1;
  FModel->EndReset();
  FShifting = shifting;
  FCurCol = -1;
  FCurRow = std::clamp(keepRow, 0, FRows - 1);
  horizontalHeader()->setMinimumHeight(FixedRows() > 1 ? 36 : 20);
  if (FShowColors && !FGrid3DMode) setColumnWidth(0, 40);
  if (hadCurrent) SetCurrent(std::max(1, keepCol + 1), keepRow + FixedRows());
  SyncBar();
  Notify();
}

QString TChartGrid::RowLabel(int R) const { return QString::number(FGrid3DMode ? FMinZ + R : R); }

// Counts the rows that fit completely. At least 1 even for a viewport without height, so page
// steps and window sizes do not become 0.
int TChartGrid::FullRows() const {
  return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

// Moves the window of rows the view knows so that it starts at point Top, and adjusts its length
// to the viewport. FTop and FWinRows change between the Begin and End calls of the model, as
// rowCount and data read them and the view expects them to agree with the announced change.
void TChartGrid::SetWindow(int Top) {
  if (FDestroying) return;
  const int full = FullRows();
  Top = std::clamp(Top, 0, std::max(0, FRows - full));
  const int count = std::clamp(FRows - Top, 0, full + 1);
  if (Top == FTop && count == FWinRows) return SyncBar();
  // A cell editor whose row leaves the screen keeps what was typed.
  if (EditorOpen() && (FEditRow < Top || FEditRow >= Top + count)) StopEditing(false);
  const bool shifting = std::exchange(FShifting, true);
  const int shift = Top - FTop;
  if (std::abs(shift) >= FWinRows) {
    // A jump: every row goes and the new ones come (a reset would also scroll the view
    // back to its top and forget its current cell).
    if (FWinRows > 0) {
      FModel->BeginRemove(0, FWinRows - 1);
      FWinRows = 0;
      FModel->EndRemove();
    }
    FTop = Top;
    if (count > 0) {
      FModel->BeginInsert(0, count - 1);
      FWinRows = count;
      FModel->EndInsert();
    }
  } else {
    // Rows leave at one end and come in at the other, so the view's current cell,
    // selection and editor stay on their points.
    if (shift > 0) {
      // Moving 21 rows from top 10 to 13 removes model rows 0 to 2, leaving 18, and the step below
      // appends 18 to 20.
      FModel->BeginRemove(0, shift - 1);
      FTop = Top;
      FWinRows -= shift;
      FModel->EndRemove();
    } else if (shift < 0) {
      // Going back from 13 to 10 inserts three rows in front, 24 for a moment, and the step below
      // cuts the tail to 21 again.
      FModel->BeginInsert(0, -shift - 1);
      FTop = Top;
      FWinRows -= shift;
      FModel->EndInsert();
    }
    if (FWinRows > count) {
      FModel->BeginRemove(count, FWinRows - 1);
      FWinRows = count;
      FModel->EndRemove();
    } else if (FWinRows < count) {
      FModel->BeginInsert(FWinRows, count - 1);
      FWinRows = count;
      FModel->EndInsert();
    }
  }
  // Rows that come in are not selected, so a column chosen through its header is selected again
  // over the whole window. This happens while FShifting is still set, or selectionChanged would
  // forget the column.
  if (FSelColumn >= 0 && FSelColumn < FModel->columnCount() && FWinRows > 0)
    selectionModel()->select(
        QItemSelection(FModel->index(0, FSelColumn), FModel->index(FWinRows - 1, FSelColumn)),
        QItemSelectionModel::ClearAndSelect);
  FShifting = shifting;
  SyncCurrent();
  SyncBar();
}

// Moves the window no further than needed. With 20 full rows and top 0, row 25 gives top 6 and
// becomes the last full row. A row cut off at the bottom counts as not shown.
void TChartGrid::ShowRow(int R) {
  const int full = FullRows();
  if (R < FTop)
    SetWindow(R);
  else if (R > FTop + full - 1)
    SetWindow(R - full + 1);
  else
    SetWindow(FTop);
}

// FCurRow and FCurCol hold the current cell even when it is scrolled out of the window. The view
// then has no current cell, and gets it back here once the row returns; NoUpdate leaves the
// selection as it is.
void TChartGrid::SyncCurrent() {
  if (FCurCol < 0) return;
  const int m = FCurRow - FTop;
  const bool shifting = std::exchange(FShifting, true);
  if (m >= 0 && m < FWinRows) {
    const QModelIndex i = FModel->index(m, FCurCol);
    if (i.isValid() && currentIndex() != i) selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
  } else if (currentIndex().isValid()) {
    selectionModel()->clearCurrentIndex();
  }
  FShifting = shifting;
}

// Sets the bar for all rows of the grid, replacing the range Qt derives from the few rows it
// knows. The header offset goes back to 0 because the window is always drawn from its first row.
void TChartGrid::SyncBar() {
  QScrollBar* bar = verticalScrollBar();
  const bool ignoring = std::exchange(FIgnoreBar, true);
  const int full = FullRows();
  bar->setRange(0, std::max(0, FRows - full));
  bar->setPageStep(full);
  bar->setSingleStep(1);
  bar->setValue(FTop);
  FIgnoreBar = ignoring;
  if (verticalHeader()->offset() != 0) verticalHeader()->setOffset(0);
}

void TChartGrid::RowsAdded(int Rows) {
  FRows = Rows;
  SetWindow(FTop);
}

// The row is brought into the window first, so that there is a model row to remove. Callers have
// already deleted the points. The last SetWindow fills the gap at the bottom and pulls the top up
// if the grid became too short.
void TChartGrid::RemoveRow(int R) {
  if (R < 0 || R >= FRows) return;
  ShowRow(R);
  const int m = R - FTop;
  FModel->BeginRemove(m, m);
  --FRows;
  --FWinRows;
  FModel->EndRemove();
  // The rows below moved up: their numbers change.
  FModel->WindowChanged();
  FCurRow = std::clamp(FCurRow, 0, std::max(0, FRows - 1));
  SetWindow(FTop);
}

// Moves in points, not in the view's rows, so the keys also reach rows outside the window; ShowRow
// then brings the target in. The index is made afterwards, since FTop may have changed.
QModelIndex TChartGrid::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) {
  const int cols = FModel->columnCount();
  if (FRows <= 0 || cols <= 0) return {};
  const bool ctrl = Modifiers & Qt::ControlModifier;
  int row = FCurRow, col = std::max(0, FCurCol);
  switch (Action) {
    case MoveUp:
      --row;
      break;
    case MoveDown:
      ++row;
      break;
    case MovePageUp:
      row -= FullRows();
      break;
    case MovePageDown:
      row += FullRows();
      break;
    case MoveHome:
      col = 0;
      if (ctrl) row = 0;
      break;
    case MoveEnd:
      col = cols - 1;
      if (ctrl) row = FRows - 1;
      break;
    case MoveLeft:
      col += isRightToLeft() ? 1 : -1;
      break;
    case MoveRight:
      col += isRightToLeft() ? -1 : 1;
      break;
    case MoveNext:
      // Past the last column it goes on in the next row; in the last row there is no next one, and
      // the clamp below keeps the cell where it is.
      if (++col >= cols && row < FRows - 1) {
        col = 0;
        ++row;
      }
      break;
    case MovePrevious:
      if (--col < 0 && row > 0) {
        col = cols - 1;
        --row;
      }
      break;
  }
  row = std::clamp(row, 0, FRows - 1);
  col = std::clamp(col, 0, cols - 1);
  ShowRow(row);
  return FModel->index(row - FTop, col);
}

void TChartGrid::scrollTo(const QModelIndex& Index, ScrollHint Hint) {
  if (!Index.isValid() || FShifting) return;
  // Converted to a point before ShowRow, which may change FTop and with it the meaning of the
  // index's row.
  const int row = FTop + Index.row(), col = Index.column();
  ShowRow(row);
  // The view scrolls the columns; the rows are the window's.
  const bool ignoring = std::exchange(FIgnoreBar, true);
  QTableView::scrollTo(FModel->index(row - FTop, col), Hint);
  FIgnoreBar = ignoring;
  SyncBar();
}

void TChartGrid::scrollContentsBy(int DX, int DY) {
  Q_UNUSED(DY)
  QTableView::scrollContentsBy(DX, 0);
}

void TChartGrid::updateGeometries() {
  const bool ignoring = std::exchange(FIgnoreBar, true);
  QTableView::updateGeometries();
  FIgnoreBar = ignoring;
  SyncBar();
}

bool TChartGrid::viewportEvent(QEvent* Event) {
  const bool done = QTableView::viewportEvent(Event);
  // A new height changes how many rows fit, so the window is measured again at the same top.
  if (Event->type() == QEvent::Resize) SetWindow(FTop);
  return done;
}

int TChartGrid::TablePoint(int X, int Z) const { return FTableIndex.value(TableKey(X, Z), -1); }

// Null points and rows past the end show as blank. A date value counts days in its whole part, so
// one below 1 has no date and is shown as time only: 0.5 is noon.
QString TChartGrid::ValueText(TChartSeries* S, TChartValueList* List, int Index) const {
  if (Index < 0 || Index >= S->Count() || S->IsNull(Index)) return QString();
  const double v = List->Value[size_t(Index)];
  if (List->DateTime()) return v >= 1 ? DateTimeToStr(v) : TimeToStr(v);
  return FormatFloat(S->ValueFormat(), v);
}

QString TChartGrid::Cells(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= ColCount() || ARow < 0) return QString();
  const TGridColumn& c = FColumns[size_t(ACol)];
  const int fixed = FixedRows();
  if (ARow < fixed) {
    // With one fixed row this row is title and header at once, and for value columns the title
    // branch below decides what it shows.
    const bool titleRow = ARow == 0;
    if (FGrid3DMode) {
      if (titleRow) return (ACol == 1 && c.Series) ? TChartSeries::SeriesTitleOrName(c.Series) : QString();
      return ACol == 0 ? QStringLiteral("#") : QString::number(FMinX + ACol - 1);
    }
    const bool headerRow = ARow == fixed - 1;
    switch (c.Kind) {
      case ckIndex:
        return headerRow ? QStringLiteral("#") : QString();
      case ckColor:
        return headerRow ? QStringLiteral("Colors") : QString();
      case ckLabel:
        return headerRow ? MsgText : QString();
      case ckValue:
        if (titleRow) {
          if (FChart) return c.FirstOfSeries ? TChartSeries::SeriesTitleOrName(c.Series) : QString();
          return FShowFields ? TChartSeries::SeriesTitleOrName(c.Series) : c.List->Name();
        }
        return c.List->Name();
    }
    return QString();
  }
  const int r = ARow - fixed;
  if (FGrid3DMode) {
    if (ACol == 0) return QString::number(FMinZ + r);
    if (!FTableSeries) return QString();
    const int p = TablePoint(FMinX + ACol - 1, FMinZ + r);
    return p < 0 ? QString() : ValueText(FTableSeries, c.List, p);
  }
  switch (c.Kind) {
    case ckIndex:
      return QString::number(r);
    case ckColor:
      return QString();
    case ckLabel:
      // The series share one label column, so the first of them whose label list reaches this row
      // supplies the text.
      for (TChartSeries* s : ShownSeries())
        if (s->Labels()->Count() > r) return s->GetLabel(r);
      return QString();
    case ckValue:
      return ValueText(c.Series, c.List, r);
  }
  return QString();
}

// Takes grid coordinates, fixed rows and number column included, and clamps them to the cells. The
// cell is stored before ShowRow, because moving the window ends in SyncCurrent, which reads it.
void TChartGrid::SetCurrent(int ACol, int ARow) {
  const int col = std::clamp(ACol, 1, std::max(1, ColCount() - 1)) - 1;
  const int row = std::clamp(ARow - FixedRows(), 0, std::max(0, FRows - 1));
  if (col >= FModel->columnCount()) return;
  FCurRow = row;
  FCurCol = col;
  ShowRow(row);
  const QModelIndex i = FModel->index(row - FTop, col);
  if (i.isValid()) setCurrentIndex(i);
}

void TChartGrid::SetManual() {
  for (TChartSeries* s : ShownSeries()) s->SetManualData(true);
}

// Fills up to and including Index: a series of 3 points and Index 5 gets three nulls and then has
// 6.
void TChartGrid::ExtendWithNulls(TChartSeries* S, int Index) {
  while (S->Count() <= Index) S->AddNull();
}

void TChartGrid::RepaintAfterValue(const TGridColumn& C) {
  Q_UNUSED(C)
  if (FSeries)
    FSeries->Repaint();
  else if (FChart)
    FChart->Invalidate();
}

bool TChartGrid::SetEditText(int ACol, int ARow, const QString& Value) {
  if (ACol <= 0 || ACol >= ColCount() || ARow < FixedRows() || ShownSeries().isEmpty()) return false;
  // Copied rather than referenced: adding points can send events that rebuild FColumns while this
  // method is still using the column.
  const TGridColumn c = FColumns[size_t(ACol)];
  const int r = ARow - FixedRows();
  if (c.Kind == ckColor) return false;
  if (c.Kind == ckLabel) {
    SetManual();
    const QList<TChartSeries*> shown = ShownSeries();
    for (TChartSeries* s : shown) {
      // A label belongs to the row, so each shown series gets it, and shorter ones are first
      // extended with nulls up to the row.
      ExtendWithNulls(s, r);
      s->SetLabel(r, Value);
    }
    if (r >= FRows) RowsAdded(r + 1);
    if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
    return true;
  }
  TChartSeries* s = c.Series;
  int point = r;
  const QString text = Value.trimmed();
  double v = 0;
  if (!text.isEmpty()) {
    // Text that is no number (or date) is refused with the conversion's message; the
    // cell keeps its value.
    try {
      v = c.List->DateTime() ? double(StrToDateTime(text).Value) : StrToFloat(text);
    } catch (const EConvertError& E) {
      MessageDlg(E.Message(), mtError, mbOK);
      return false;
    }
  }
  // Comes after the conversion, so refused text has changed neither the data nor the manual mark.
  SetManual();
  if (FGrid3DMode) {
    // The table has cells without a point, and typing into one of these is refused; 3D mode edits
    // existing points and adds none.
    point = TablePoint(FMinX + ACol - 1, FMinZ + r);
    if (point < 0) return false;
  } else {
    ExtendWithNulls(s, r);
  }
  if (!text.isEmpty()) {
    const bool wasNull = s->IsNull(point);
    // The number is written straight into the list, so the list has to be marked as modified by
    // hand and the repaint is asked for below. A null point gets its default colour back, as the
    // colour clNone is what makes it null.
    c.List->Value[size_t(point)] = v;
    c.List->Modified = true;
    if (wasNull) s->SetValueColor(point, clDefault);
  } else {
    s->SetValueColor(point, clNone);
  }
  // An edited position can change whether the X values are regular, so the cached answer is
  // dropped and worked out when next asked for.
  if (c.List == s->NotMandatoryValueList()) FXCustom.remove(s);
  if (!FGrid3DMode && r >= FRows) RowsAdded(r + 1);
  viewport()->update();
  RepaintAfterValue(c);
  if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
  return true;
}

// Values that come from a data source are read-only unless AllowEditSourced is set. The colour
// column has no text editor; EditColor opens a dialog for it instead.
bool TChartGrid::ColumnEditable(const TGridColumn& C) const {
  if (C.Kind == ckIndex || C.Kind == ckColor) return false;
  if (C.Kind == ckLabel) return !ShownSeries().isEmpty();
  return C.Series && (AllowEditSourced || !C.Series->DataSource());
}

bool TChartGrid::CanEdit() const {
  return (editTriggers() != QAbstractItemView::NoEditTriggers) && !EditorOpen() && FChart && FChart->SeriesCount() > 0;
}

bool TChartGrid::StartEditing() {
  if (EditorOpen() || editTriggers() == QAbstractItemView::NoEditTriggers) return false;
  const int col = Col();
  if (col <= 0 || col >= ColCount() || !ColumnEditable(FColumns[size_t(col)])) return false;
  return QTableView::edit(currentIndex(), QAbstractItemView::EditKeyPressed, nullptr);
}

bool TChartGrid::edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) {
  const bool opened = QTableView::edit(Index, Trigger, Event);
  if (opened) {
    // Remembered as a point, not a model row, so SetWindow can tell when the row being edited is
    // about to leave the window.
    FEditRow = FTop + Index.row();
    Notify();
  }
  return opened;
}

void TChartGrid::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) {
  QTableView::closeEditor(Editor, Hint);
  Notify();
}

// The text is committed before the editor is closed, unless Cancel is set. Without an open editor
// nothing happens.
void TChartGrid::StopEditing(bool Cancel) {
  if (!EditorOpen()) return;
  QWidget* editor = CellEditor();
  if (!editor) return;
  if (!Cancel) commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Finds the editor as a visible line edit directly inside the viewport. Qt hides a closed editor
// and deletes it later, hence the test for visibility.
QWidget* TChartGrid::CellEditor() const {
  for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && qobject_cast<QLineEdit*>(w)) return w;
  return nullptr;
}

void TChartGrid::InsertRow() {
  const QList<TChartSeries*> shown = ShownSeries();
  if (shown.isEmpty()) return;
  bool hadPoints = false;
  for (TChartSeries* s : shown) {
    hadPoints = s->Count() > 0;
    // The point goes to the end of the series, not to the current row, with its own index as X:
    // the sixth point gets 5, which keeps a regular sequence regular.
    s->AddNullXYPoint(s->Count(), 0);
  }
  const int rows = std::max(1, MaxPointCount());
  if (hadPoints && rows > FRows) RowsAdded(rows);
  SetCurrent(Col(), FixedRows() + FRows - 1);
  Notify();
}

void TChartGrid::DeleteRow() {
  const int r = Row() - FixedRows();
  ShowRow(r);
  for (TChartSeries* s : ShownSeries())
    if (r < s->Count()) {
      s->Delete(r);
      if (!PositionShown(s)) s->NotMandatoryValueList()->FillWithIndexes();
    }
  // The last remaining row is not removed, only repainted, since the grid keeps at least one.
  if (FRows > 1) {
    RemoveRow(r);
  } else {
    viewport()->update();
  }
  Notify();
}

// Picks the series that Down and Up work on: that of the current column, or of the next one when
// on the colours. Columns without a series, such as labels, stand for the first shown.
TChartSeries* TChartGrid::KeySeries() const {
  int col = Col();
  if (col < ColCount() && FColumns[size_t(col)].Kind == ckColor) ++col;
  if (col >= ColCount()) return nullptr;
  if (FColumns[size_t(col)].Series) return FColumns[size_t(col)].Series;
  const QList<TChartSeries*> shown = ShownSeries();
  return shown.isEmpty() ? nullptr : shown.first();
}

void TChartGrid::EditColor(int ARow) {
  const QList<TChartSeries*> shown = ShownSeries();
  const int r = ARow - FixedRows();
  if (shown.isEmpty() || r < 0 || r >= shown.first()->Count()) return;
  TChartSeries* s = shown.first();
  TColor color = s->ValueColor(r);
  if (ChangeColorByDialog(this, color)) {
    s->SetValueColor(r, color);
    s->SetManualData(true);
    viewport()->update();
  }
}

void TChartGrid::keyPressEvent(QKeyEvent* Event) {
  ShowingExceptions(this, [&] {
    const bool ctrl = Event->modifiers() & Qt::ControlModifier;
    const bool colorColumn = Col() < ColCount() && FColumns[size_t(Col())].Kind == ckColor;
    const int key = Event->key();
    if (ctrl) {
      if (key == Qt::Key_Delete)
        DeleteRow();
      else
        QTableView::keyPressEvent(Event);
      return;
    }
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        if (colorColumn) return EditColor(Row());
        break;
      case Qt::Key_F2:
        if (colorColumn) return EditColor(Row());
        StartEditing();
        return;
      case Qt::Key_Escape:
        StopEditing(true);
        return;
      case Qt::Key_Insert:
        InsertRow();
        return;
      case Qt::Key_Delete:
        // Delete opens the cell's editor and empties it; the point becomes null once that empty
        // text is committed, and Escape still leaves it as it was.
        if (!EditorOpen() && StartEditing())
          if (auto* e = qobject_cast<QLineEdit*>(CellEditor())) e->clear();
        return;
      case Qt::Key_Down:
        // Down on the last row appends a null point to the series of the current column and moves
        // onto it, so data can be typed in row after row.
        if (!FGrid3DMode && Row() == RowCount() - 1) {
          if (TChartSeries* s = KeySeries()) {
            s->AddNullXYPoint(s->Count(), 0);
            RowsAdded(FRows + 1);
            SetCurrent(Col(), RowCount() - 1);
            Notify();
          }
          return;
        }
        break;
      case Qt::Key_Up:
        if (!FGrid3DMode && Row() == RowCount() - 1 && FRows > 1) {
          TChartSeries* s = KeySeries();
          const int r = Row() - FixedRows();
          // The counterpart to Down: going up from a last row that is still null and without a
          // label takes the point away again. A row that was filled in stays.
          if (s && r < s->Count() && s->IsNull(r) && s->GetLabel(r).isEmpty()) {
            s->Delete(r);
            RemoveRow(FRows - 1);
            Notify();
            return;
          }
        }
        break;
      default:
        break;
    }
    QTableView::keyPressEvent(Event);
  });
}

void TChartGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
  const QModelIndex i = indexAt(Event->position().toPoint());
  // A double click on a colour opens the dialog instead of a cell editor, but not when editing is
  // switched off for the view.
  if (i.isValid() && FColumns[size_t(i.column() + 1)].Kind == ckColor && editTriggers() != NoEditTriggers) {
    ShowingExceptions(this, [&] { EditColor(FTop + i.row() + FixedRows()); });
    return;
  }
  QTableView::mouseDoubleClickEvent(Event);
}

void TChartGrid::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  // While the window moves, Qt shifts its current cell by itself; taking that over would lose the
  // point the user was on.
  if (!FShifting && Current.isValid()) {
    FCurRow = FTop + Current.row();
    FCurCol = Current.column();
  }
  QTableView::currentChanged(Current, Previous);
  Notify();
}

void TChartGrid::selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) {
  // Any other selection ends the remembered column. A click on a header selects first, which
  // clears it here, and the header's handler then sets it.
  if (!FShifting) FSelColumn = -1;
  QTableView::selectionChanged(Selected, Deselected);
}

// Changes of looks only repaint the cells and the header. Anything else may change rows, columns
// or X values, so the series' cached answer and the queue are dropped and the grid is rebuilt,
// which queues long series anew. An open cell editor postpones the rebuild, as a reset would close
// it.
void TChartGrid::ProcessEvent(TJovEvent* Event) {
  auto* e = dynamic_cast<TJovSeriesEvent*>(Event);
  if (!e || FDestroying) return;
  switch (e->Event) {
    case sekChanged:
    case sekColor:
    case sekActive:
      viewport()->update();
      horizontalHeader()->viewport()->update();
      break;
    case sekRemoved:
      // The series is going: forget it when it is the grid's own.
      if (e->Series == FSeries) FSeries = nullptr;
      [[fallthrough]];
    default:
      FXCustom.remove(e->Series);
      FXPending.clear();
      if (!EditorOpen()) Rebuild();
      break;
  }
}
