// The chart grid: the points of one series, or of every series of a chart side by side,
// as rows whose cells the user types values, labels and colours into; in table mode a
// series with Z values as a table of its main values, one row per Z and one column per X.
// The grid is a view over the series (a table model that copies nothing) and its model
// holds only the rows on screen: the vertical scroll bar maps its position onto the whole
// row range, so a series of millions of points opens, scrolls and edits as fast as a small one.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <vector>

#include "Chart.h"
#include "JovPenDlg.h"

enum TChartGridShow : int { cgsAuto, cgsNo, cgsYes };

// The Z value list of a series (the series of X-by-Z tables); nullptr when it has none.
TChartValueList* SeriesZValues(const TChartSeries* S);

class TChartGrid;

// The cells of the grid below its header rows and right of its index column.
class TChartGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TChartGridModel(TChartGrid* Grid);
  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
  // The grid changes its window between each Begin and End (rows of the model).
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
  void BeginInsert(int First, int Last) { beginInsertRows(QModelIndex(), First, Last); }
  void EndInsert() { endInsertRows(); }
  void BeginRemove(int First, int Last) { beginRemoveRows(QModelIndex(), First, Last); }
  void EndRemove() { endRemoveRows(); }
  // Every row of the window shows other points (a row was deleted above it).
  void WindowChanged() {
    if (rowCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, std::max(0, columnCount() - 1)));
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  }

 private:
  TChartGrid* FGrid;
};

class TChartGrid : public QTableView, public IJovEventListener {
  Q_OBJECT
 public:
  explicit TChartGrid(QWidget* Parent = nullptr);
  ~TChartGrid() override;

  enum TColumnKind : int { ckIndex, ckColor, ckLabel, ckValue };
  struct TGridColumn {
    TColumnKind Kind = ckValue;
    TChartSeries* Series = nullptr;
    TChartValueList* List = nullptr;
    bool FirstOfSeries = false;
  };

  TCustomChart* Chart() const { return FChart.data(); }
  void SetChart(TCustomChart* Value);
  TChartSeries* Series() const { return FSeries.data(); }
  // Clears Chart.
  void SetSeries(TChartSeries* Value);
  bool ShowColors() const { return FShowColors; }
  void SetShowColors(bool Value);
  bool ShowLabels() const { return FShowLabels; }
  void SetShowLabels(bool Value);
  TChartGridShow ShowXValues() const { return FShowXValues; }
  void SetShowXValues(TChartGridShow Value);
  bool ShowFields() const { return FShowFields; }
  void SetShowFields(bool Value);
  bool Grid3DMode() const { return FGrid3DMode; }
  void SetGrid3DMode(bool Value);
  // Off unless a program sets it: series with a data source may be edited.
  bool AllowEditSourced = false;

  // After each accepted cell text, with the grid column and row.
  std::function<void(TObject* Sender, int ACol, int ARow, const QString& Value)> OnSetEditText;
  // After a change of layout, selection or editing state (the navigator's buttons).
  std::function<void()> OnStateChange;

  // ---- The grid in its own numbering: column 0 the index, rows 0..FixedRows-1 headers ----
  int FixedRows() const { return (FShowFields || FGrid3DMode) ? 2 : 1; }
  int ColCount() const { return int(FColumns.size()); }
  int RowCount() const { return FixedRows() + FRows; }
  QString Cells(int ACol, int ARow) const;
  const TGridColumn& Column(int ACol) const { return FColumns[size_t(ACol)]; }
  int Col() const { return FCurCol >= 0 ? FCurCol + 1 : 0; }
  int Row() const { return FCurRow + FixedRows(); }
  // Makes the cell current, moving the window of shown rows onto it.
  void SetCurrent(int ACol, int ARow);
  // The first data row (0-based) on screen and the number of rows the model holds.
  int TopRow() const { return FTop; }
  int WindowRows() const { return FWinRows; }
  // The row number shown left of data row R (0-based).
  QString RowLabel(int R) const;
  // Stores Value as typed into the cell; False when it was refused.
  bool SetEditText(int ACol, int ARow, const QString& Value);

  void InsertRow();
  void DeleteRow();
  // Opens the cell editor on the current cell when the cell may be edited.
  bool StartEditing();
  // Closes the open cell editor, keeping what was typed or cancelling it.
  void StopEditing(bool Cancel);
  bool EditorOpen() const { return state() == QAbstractItemView::EditingState; }
  // The open cell editor, nullptr when none.
  QWidget* CellEditor() const;
  bool CanEdit() const;
  // The point count of the grid's series, or of the chart's series together.
  bool HasPoints() const;
  // Opens the colour dialog for the point of the row.
  void EditColor(int ARow);
  // The series shown in table mode, nullptr when none.
  TChartSeries* TableSeries() const { return FTableSeries; }
  // The point with that X and Z in table mode; -1 when none.
  int TablePoint(int X, int Z) const;

  void ProcessEvent(TJovEvent* Event) override;
  // Rebuilds the columns, rows and the table index from the series.
  void Rebuild();
  // For callers that changed values behind the series' back.
  void RecalcDimensions() { Rebuild(); }

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  void selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) override;
  bool edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) override;
  void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) override;
  // The model holds a window of rows: the cursor keys, scrolling to a cell and the
  // vertical scroll bar work on the whole row range and move the window.
  QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
  void scrollTo(const QModelIndex& Index, ScrollHint Hint = EnsureVisible) override;
  void scrollContentsBy(int DX, int DY) override;
  void updateGeometries() override;
  bool viewportEvent(QEvent* Event) override;

 private:
  friend class TChartGridModel;
  QList<TChartSeries*> ShownSeries() const;
  bool PositionShown(TChartSeries* S);
  int MaxPointCount() const;
  QString ValueText(TChartSeries* S, TChartValueList* List, int Index) const;
  void Listen(TCustomAxisPanel* Panel);
  void Notify() {
    if (OnStateChange) OnStateChange();
  }
  TGridColumn ColumnAtModel(int Column) const { return FColumns[size_t(Column + 1)]; }
  // Rows fully on screen (at least 1).
  int FullRows() const;
  // Moves the window to start at data row Top (clamped) and fits it to the viewport.
  void SetWindow(int Top);
  // Moves the window just enough to show data row R whole.
  void ShowRow(int R);
  // The view's current cell follows FCurRow and FCurCol (none when off the window).
  void SyncCurrent();
  // The scroll bar covers every data row, its value the window's first row.
  void SyncBar();
  // Data rows were added at the end (Rows is the new count) or row R was removed.
  void RowsAdded(int Rows);
  void RemoveRow(int R);
  // Whether the position values of S are other than 0, 1, 2 ...; a long series is checked
  // on a sample at once and whole afterwards, while the program is idle (VerifyX).
  bool CustomX(TChartSeries* S);
  void VerifyX();
  void SetManual();
  void RepaintAfterValue(const TGridColumn& C);
  void ExtendWithNulls(TChartSeries* S, int Index);
  // The series of a column for the Up and Down keys: of the next column for the colour one.
  TChartSeries* KeySeries() const;
  bool ColumnEditable(const TGridColumn& C) const;

  QPointer<TCustomChart> FChart;
  QPointer<TChartSeries> FSeries;
  QPointer<TCustomAxisPanel> FListened;
  bool FShowColors = false;
  bool FShowLabels = true;
  TChartGridShow FShowXValues = cgsAuto;
  bool FShowFields = true;
  bool FGrid3DMode = false;
  std::vector<TGridColumn> FColumns;
  int FRows = 1;
  // Table mode: the series, the least X and Z, the size, and point of each (X, Z).
  TChartSeries* FTableSeries = nullptr;
  int FMinX = 0, FMinZ = 0, FTableCols = 0, FTableRows = 0;
  QHash<qint64, int> FTableIndex;
  TChartGridModel* FModel;
  bool FDestroying = false;
  // The window: data row of model row 0, model rows; the current cell in data rows and
  // model columns (column -1 when none); set while the window itself moves the view's
  // current cell or scroll bar, which then tell the grid nothing.
  int FTop = 0, FWinRows = 0;
  int FCurRow = 0, FCurCol = -1;
  int FEditRow = -1;
  // The model column selected through its header: every row of it, so each window too.
  int FSelColumn = -1;
  bool FShifting = false, FIgnoreBar = false;
  // Long series whose sample looked like 0, 1, 2 ...: checked whole from FXNext on.
  struct TXCheck {
    QPointer<TChartSeries> Series;
    int Next = 0;
  };
  std::vector<TXCheck> FXPending;
  QHash<TChartSeries*, bool> FXCustom;  // checked whole since the last change
  QTimer FXTimer;
};
