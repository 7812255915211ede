// The chart grid: the points of one series, or of every series of a chart side by side,
// as rows whose cells the user types values, labels and colours into; in table mode a
// series with Z values as a table of its main values, one row per Z and one column per X.
// The grid is a view over the series (a table model that copies nothing), so a series of
// millions of points opens, scrolls and edits as fast as a small one.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

#include "Chart.h"
#include "JovPenDlg.h"

enum TChartGridShow { cgsAuto, cgsNo, cgsYes };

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
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void RowsAppended(int First, int Last) {
    beginInsertRows(QModelIndex(), First, Last);
    endInsertRows();
  }
  void RowsRemoved(int First, int Last) {
    beginRemoveRows(QModelIndex(), First, Last);
    endRemoveRows();
  }

 private:
  TChartGrid* FGrid;
};

class TChartGrid : public QTableView, public IJovEventListener {
  Q_OBJECT
 public:
  explicit TChartGrid(QWidget* Parent = nullptr);
  ~TChartGrid() override;

  enum TColumnKind { ckIndex, ckColor, ckLabel, ckValue };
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
  int RowCount() const { return FixedRows() + FModel->rowCount(); }
  QString Cells(int ACol, int ARow) const;
  const TGridColumn& Column(int ACol) const { return FColumns[size_t(ACol)]; }
  int Col() const { return currentIndex().isValid() ? currentIndex().column() + 1 : 0; }
  int Row() const { return currentIndex().isValid() ? currentIndex().row() + FixedRows() : FixedRows(); }
  void SetCurrent(int ACol, int ARow);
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

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  bool edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) override;
  void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) override;

 private:
  friend class TChartGridModel;
  QList<TChartSeries*> ShownSeries() const;
  bool PositionShown(TChartSeries* S) const;
  int MaxPointCount() const;
  QString ValueText(TChartSeries* S, TChartValueList* List, int Index) const;
  void Listen(TCustomAxisPanel* Panel);
  void Notify() {
    if (OnStateChange) OnStateChange();
  }
  TGridColumn ColumnAtModel(int Column) const { return FColumns[size_t(Column + 1)]; }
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
};
