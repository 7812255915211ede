// Data-aware controls: the navigator that moves a data source's dataset and edits it, and
// the grid that lists its records.
#pragma once

#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "DB.h"

class QPainter;
class QToolButton;

namespace DBCtrlsEnums {
Q_NAMESPACE
enum TNavigateBtn : int { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
Q_ENUM_NS(TNavigateBtn)
}  // namespace DBCtrlsEnums
using namespace DBCtrlsEnums;

using TNavButtonSet = unsigned;
constexpr TNavButtonSet NavButton(TNavigateBtn B) { return 1u << unsigned(B); }
constexpr TNavButtonSet nbAllButtons = 0x3FF;

// A row of buttons over a data source: moving, inserting, deleting, editing, posting,
// cancelling and refreshing, each enabled when the dataset's state allows it.
class TDBNavigator : public QWidget {
  Q_OBJECT
 public:
  explicit TDBNavigator(QWidget* Parent = nullptr);
  ~TDBNavigator() override;

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* Value);
  TNavButtonSet VisibleButtons() const { return FVisible; }
  void SetVisibleButtons(TNavButtonSet Value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool Value);
  // Asks before a delete; off in the original only when set so.
  bool ConfirmDelete = true;
  QToolButton* Button(TNavigateBtn B) const { return FButtons[B]; }
  // Does what the button does (a disabled button does nothing).
  void BtnClick(TNavigateBtn B);
  void UpdateButtons();

 private:
  class TNavDataLink;
  std::unique_ptr<TNavDataLink> FLink;
  QToolButton* FButtons[10] = {};
  TNavButtonSet FVisible = nbAllButtons;
  bool FFlat = false;
};

// A table of a data source's records, one row per record and one column per visible
// field; the current record is the selected row, and choosing a row moves the dataset
// there. Read-only unless ReadOnly is switched off: then a typed cell is written into its
// record's field and posted, and a value the field refuses is shown with the dataset's
// message and leaves the record as it was.
class TDBGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TDBGrid(QWidget* Parent = nullptr);
  ~TDBGrid() override;

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* Value);
  // Reads every record again into the rows (the dataset ends where it stood).
  void LayoutRows();
  // Selects the row of the dataset's current record.
  void ShowCurrentRow();
  // Writes the current record's values into its row.
  void UpdateCurrentRow();
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);

  // Paints over a cell after its default drawing: the cell's rectangle, its column, the
  // column's field and the value the row's record holds in it (invalid for null).
  std::function<void(QPainter* Painter, const QRect& Rect, int Column, TField* Field, const QVariant& Value)>
      OnDrawColumnCell;
  // The column whose current cell shows an edit button; -1 for none.
  int EditButtonColumn() const { return FEditButtonColumn; }
  void SetEditButtonColumn(int Value);
  // Fires when the edit button is clicked, the dataset on the cell's record.
  std::function<void()> OnEditButtonClick;
  // The edit button's rectangle in the viewport; empty when none shows.
  QRect EditButtonRect() const;
  // The field shown in Column, nil when none.
  TField* ColumnField(int Column) const;

 protected:
  void mousePressEvent(QMouseEvent* Event) override;

 private:
  class TGridDataLink;
  void RowChosen(int Row);
  // A cell's text typed by the user: into the field of its record, then posted.
  void CellEdited(QTableWidgetItem* Item);
  std::unique_ptr<TGridDataLink> FLink;
  bool FFilling = false;
  bool FReadOnly = true;
  int FEditButtonColumn = -1;
};
