/*
 * Two data-aware controls: a ten-button bar that drives a dataset, and a table that shows its
 * records. Each owns a data link; dataset events come in through the link's overrides, and user
 * actions go out as calls on the link's dataset, whose events then refresh the control. The grid
 * holds a copy of the records read in one walk, so table row n stands for record number n + 1.
 * FFilling marks the times when the grid itself changes cells or the dataset: handlers that see it
 * set return at once, which keeps table signals and dataset events from calling each other in
 * circles.
 */
#include "DBCtrls.h"

#include <QHBoxLayout>
#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "Forms.h"

// The kind of event does not matter here: whatever the dataset reports, the button states are
// worked out afresh from its current state.
class TDBNavigator::TNavDataLink : public TDataLink {
 public:
  explicit TNavDataLink(TDBNavigator* N) : FNav(N) {}

 protected:
  void ActiveChanged() override { FNav->UpdateButtons(); }
  void DataSetChanged() override { FNav->UpdateButtons(); }
  void DataSetScrolled(int) override { FNav->UpdateButtons(); }
  void EditingChanged() override { FNav->UpdateButtons(); }
  void RecordChanged(TField*) override { FNav->UpdateButtons(); }

 private:
  TDBNavigator* FNav;
};

namespace {
// The entries stand in the order of TNavigateBtn, as do the hints and glyphs below; the
// constructor uses one index for all three arrays and for the enum value, so a new button must
// take the same place in each.
const char* const ButtonNames[] = {"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel", "Refresh"};
const char* const ButtonHints[] = {"First record", "Prior record", "Next record",    "Last record",   "Insert record",
                                   "Delete record", "Edit record", "Post edit",      "Cancel edit",   "Refresh data"};
// The glyphs, in DejaVu/Liberation: bars and triangles, plus, minus, caret, tick, cross, arrow.
const char16_t* const ButtonGlyphs[] = {u"|\u25C0", u"\u25C0", u"\u25B6", u"\u25B6|", u"+",
                                        u"\u2212",  u"\u25B2", u"\u2714", u"\u2716",  u"\u21BB"};
}  // namespace

// The link only stores the pointer it is given, so it can be created before the buttons exist. The
// data source must come later, because UpdateButtons uses all ten entries of FButtons.
TDBNavigator::TDBNavigator(QWidget* Parent) : QWidget(Parent), FLink(std::make_unique<TNavDataLink>(this)) {
  setObjectName(QStringLiteral("DBNavigator"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (int i = 0; i < 10; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(ButtonNames[i]));
    b->setText(QString::fromUtf16(ButtonGlyphs[i]));
    b->setToolTip(QString::fromLatin1(ButtonHints[i]));
    b->setMinimumWidth(25);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(b);
    const auto which = TNavigateBtn(i);
    connect(b, &QToolButton::clicked, this, GuardedSlot(this, [this, which] { BtnClick(which); }));
    FButtons[i] = b;
  }
  UpdateButtons();
}

// Detaching happens in the destructor body, while the buttons still exist: they are child widgets,
// deleted later by the QWidget destructor, so a notification during the detaching still finds
// them.
TDBNavigator::~TDBNavigator() { FLink->SetDataSource(nullptr); }

TDataSource* TDBNavigator::DataSource() const { return FLink->DataSource(); }

void TDBNavigator::SetDataSource(TDataSource* Value) {
  FLink->SetDataSource(Value);
  UpdateButtons();
}

// Visibility is independent of enabling: UpdateButtons goes on setting the state of hidden
// buttons, so one shown again is already right.
void TDBNavigator::SetVisibleButtons(TNavButtonSet Value) {
  FVisible = Value;
  for (int i = 0; i < 10; ++i) FButtons[i]->setVisible(Value & NavButton(TNavigateBtn(i)));
}

void TDBNavigator::SetFlat(bool Value) {
  FFlat = Value;
  for (QToolButton* b : FButtons) b->setAutoRaise(Value);
}

// On the first record of an open, browsing dataset with Bof set, First and Prior are off while
// Next and Last follow Eof. During an edit or insert the four movement buttons and Edit go off and
// Post and Cancel come on; Insert and Delete depend on the right to modify, not on browsing.
void TDBNavigator::UpdateButtons() {
  TDataSet* ds = FLink->DataSet();
  // With no dataset this is false, and the && chains below then stop before they touch ds.
  const bool active = FLink->Active() && ds;
  const bool editing = active && (ds->State() == dsEdit || ds->State() == dsInsert);
  const bool browsing = active && !editing;
  const bool bof = active && ds->Bof(), eof = active && ds->Eof();
  const bool canModify = active && ds->CanModify() && !FLink->ReadOnly();
  FButtons[nbFirst]->setEnabled(browsing && !bof);
  FButtons[nbPrior]->setEnabled(browsing && !bof);
  FButtons[nbNext]->setEnabled(browsing && !eof);
  FButtons[nbLast]->setEnabled(browsing && !eof);
  FButtons[nbInsert]->setEnabled(canModify);
  FButtons[nbDelete]->setEnabled(canModify && !ds->IsEmpty());
  FButtons[nbEdit]->setEnabled(canModify && browsing);
  FButtons[nbPost]->setEnabled(editing);
  FButtons[nbCancel]->setEnabled(editing);
  FButtons[nbRefresh]->setEnabled(active);
}

void TDBNavigator::BtnClick(TNavigateBtn B) {
  TDataSet* ds = FLink->DataSet();
  // The link can have a dataset that is closed; its buttons are then disabled, so the second test
  // keeps the calls below from reaching it.
  if (!ds || !FButtons[B]->isEnabled()) return;
  switch (B) {
    case nbFirst: ds->First(); break;
    case nbPrior: ds->Prior(); break;
    case nbNext: ds->Next(); break;
    case nbLast: ds->Last(); break;
    case nbInsert: ds->Insert(); break;
    case nbDelete:
      // With ConfirmDelete off the || ends early and no dialog appears.
      if (!ConfirmDelete || MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, mbOKCancel) != mrCancel)
        ds->Delete();
      break;
    case nbEdit: ds->Edit(); break;
    case nbPost: ds->Post(); break;
    case nbCancel: ds->Cancel(); break;
    case nbRefresh: ds->Refresh(); break;
  }
  UpdateButtons();
}

// ---- TDBGrid ------------------------------------------------------------------------

class TDBGrid::TGridDataLink : public TDataLink {
 public:
  explicit TGridDataLink(TDBGrid* G) : FGrid(G) {}

 protected:
  void ActiveChanged() override { FGrid->LayoutRows(); }
  void DataSetChanged() override { FGrid->LayoutRows(); }
  // A scroll changes no data and the records are already in the table, so only the selection
  // moves; a dataset change, by contrast, reads all the rows again.
  void DataSetScrolled(int) override { FGrid->ShowCurrentRow(); }
  void RecordChanged(TField*) override { FGrid->UpdateCurrentRow(); }
  void LayoutChanged() override { FGrid->LayoutRows(); }

 private:
  TDBGrid* FGrid;
};

namespace {
const QString SFieldCannotBeModified = QStringLiteral("Field '%s' cannot be modified");

// Entry c is grid column c, so code that maps columns to fields must use this list and not the
// dataset's own field index. With fields A, B (hidden) and C, column 1 is C. DataSet must not be
// null.
QList<TField*> VisibleFields(TDataSet* DataSet) {
  QList<TField*> list;
  for (TField* f : *DataSet->Fields())
    if (f->Visible()) list << f;
  return list;
}
// The record's value of a cell, kept beside its text for the cell painter.
constexpr int CellValueRole = Qt::UserRole + 1;

// The default cell drawing, then the grid's own painter and the edit button.
class TGridCellDelegate : public QStyledItemDelegate {
 public:
  explicit TGridCellDelegate(TDBGrid* G) : QStyledItemDelegate(G), FGrid(G) {}
  // The handler draws over the finished default cell, and save and restore keep its pen or
  // clipping changes from reaching later cells. The edit button comes last, so it covers what the
  // handler drew.
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::paint(Painter, Option, Index);
    if (FGrid->OnDrawColumnCell) {
      Painter->save();
      FGrid->OnDrawColumnCell(Painter, Option.rect, Index.column(), FGrid->ColumnField(Index.column()),
                              Index.data(CellValueRole));
      Painter->restore();
    }
    if (Index.column() == FGrid->EditButtonColumn() && Index.row() == FGrid->currentRow()) {
      QStyleOptionButton button;
      button.rect = FGrid->EditButtonRect();
      button.text = QStringLiteral("...");
      button.state = QStyle::State_Enabled | QStyle::State_Raised;
      button.palette = Option.palette;
      FGrid->style()->drawControl(QStyle::CE_PushButton, &button, Painter, FGrid);
    }
  }

 private:
  TDBGrid* FGrid;
};
}  // namespace

TDBGrid::TDBGrid(QWidget* Parent) : QTableWidget(Parent), FLink(std::make_unique<TGridDataLink>(this)) {
  setObjectName(QStringLiteral("DBGrid"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // setItemDelegate does not take ownership; the delegate is freed as a child of the grid.
  setItemDelegate(new TGridCellDelegate(this));
  // Both signals also fire when the grid fills or selects cells itself, which FFilling filters out
  // in the handlers. Qt does not support exceptions passing through its signal delivery, so the
  // work runs inside ShowingExceptions.
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int Row, int, int, int) { ShowingExceptions(nullptr, [&] { RowChosen(Row); }); });
  connect(this, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* Item) { ShowingExceptions(nullptr, [&] { CellEdited(Item); }); });
}

void TDBGrid::SetEditButtonColumn(int Value) {
  FEditButtonColumn = Value;
  viewport()->update();
}

TField* TDBGrid::ColumnField(int Column) const {
  TDataSet* ds = FLink->DataSet();
  if (!FLink->Active() || !ds) return nullptr;
  const QList<TField*> fields = VisibleFields(ds);
  return Column >= 0 && Column < fields.size() ? fields[Column] : nullptr;
}

// The button is right-aligned in the current row's cell and at most the cell's height plus 2 wide.
// A cell 80 wide and 20 high starting at x = 100 ends at 179, so the button is 22 wide and covers
// 158 to 179. The result is empty without a valid button column, a current row or a visible cell;
// painting and hit testing share it.
QRect TDBGrid::EditButtonRect() const {
  if (FEditButtonColumn < 0 || FEditButtonColumn >= columnCount() || currentRow() < 0) return {};
  const QRect cell = visualRect(model()->index(currentRow(), FEditButtonColumn));
  if (cell.isEmpty()) return {};
  const int w = std::min(cell.width(), cell.height() + 2);
  return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

// A press on the edit button moves to its record and fires the event instead of editing.
void TDBGrid::mousePressEvent(QMouseEvent* Event) {
  const QRect button = EditButtonRect();
  // An empty rectangle contains no point, so without a button every press goes on to the table.
  if (Event->button() == Qt::LeftButton && button.contains(Event->position().toPoint())) {
    Event->accept();
    ShowingExceptions(nullptr, [&] {
      RowChosen(currentRow());
      if (OnEditButtonClick) OnEditButtonClick();
    });
    return;
  }
  QTableWidget::mousePressEvent(Event);
}

// The triggers only govern how the user opens an editor; CellEdited tests FReadOnly as well, since
// itemChanged also fires for text set by code.
void TDBGrid::SetReadOnly(bool Value) {
  FReadOnly = Value;
  setEditTriggers(Value ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
}

// The text goes through the field's own conversion; what the field or the dataset refuses
// cancels the edit, the cell shows the record's value again and the message is shown.
// Posting may lay the rows out again, so the cell is looked up afresh afterwards.
void TDBGrid::CellEdited(QTableWidgetItem* Item) {
  if (FFilling || FReadOnly || !Item) return;
  TDataSet* ds = FLink->DataSet();
  if (!FLink->Active() || !ds || ds->IsEmpty()) return;
  const QList<TField*> fields = VisibleFields(ds);
  const int row = Item->row(), column = Item->column();
  if (column < 0 || column >= fields.size()) return;
  TField* field = fields[column];
  const QString text = Item->text();
  auto showRecord = [&] {
    if (QTableWidgetItem* it = item(row, column)) {
      FFilling = true;
      it->setText(field->DisplayText());
      FFilling = false;
    }
  };
  try {
    // This must come before FFilling is set, because RowChosen does nothing while it is. The field
    // reads and writes below work on the dataset's active record, which has to be the edited row.
    RowChosen(row);
    if (field->ReadOnly()) DatabaseError(Format(SFieldCannotBeModified, {field->DisplayLabel()}), ds);
    if (text == field->DisplayText()) return;
    // While the record is edited the grid keeps its rows: laid out again in edit mode it
    // would lose them, and the cell being committed with them.
    FFilling = true;
    ds->Edit();
    field->SetAsString(text);
    ds->Post();
    FFilling = false;
  } catch (...) {
    // A refusal before Edit, such as the read-only one, normally leaves the dataset browsing and
    // nothing to cancel. FFilling is still set if the failure came later, so cancelling does not
    // rebuild the rows.
    if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Cancel();
    FFilling = false;
    showRecord();
    throw;
  }
  // The events of the post were ignored, so the cell is written here: 5 typed into a field with
  // the DisplayFormat 0.00 comes back as 5.00.
  showRecord();
}

TDBGrid::~TDBGrid() {
  // Set first, so that notifications caused by the detaching do not lay out a grid that is being
  // destroyed.
  FFilling = true;
  FLink->SetDataSource(nullptr);
}

TDataSource* TDBGrid::DataSource() const { return FLink->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* Value) {
  FLink->SetDataSource(Value);
  LayoutRows();
}

// Rebuilds the table by walking the dataset from First to Eof, then returns to the bookmarked
// record. The cost grows with the number of records, so lighter events use ShowCurrentRow or
// UpdateCurrentRow.
void TDBGrid::LayoutRows() {
  if (FFilling) return;
  FFilling = true;
  clear();
  setRowCount(0);
  setColumnCount(0);
  TDataSet* ds = FLink->DataSet();
  // First and Next would leave a record being edited, so in any state but browsing the table stays
  // empty.
  if (FLink->Active() && ds && ds->State() == dsBrowse) {
    const QList<TField*> fields = VisibleFields(ds);
    setColumnCount(int(fields.size()));
    QStringList heads;
    for (TField* f : fields) heads << f->DisplayLabel();
    setHorizontalHeaderLabels(heads);
    // Without this, each step of the walk would scroll every control on the dataset.
    ds->DisableControls();
    TBookmark mark = ds->GetBookmark();
    try {
      int row = 0;
      for (ds->First(); !ds->Eof(); ds->Next(), ++row) {
        setRowCount(row + 1);
        for (int c = 0; c < fields.size(); ++c) {
          auto* it = new QTableWidgetItem(fields[c]->DisplayText());
          it->setData(CellValueRole, fields[c]->Value());
          setItem(row, c, it);
        }
      }
      if (!mark.isEmpty()) ds->GotoBookmark(mark);
    } catch (...) {
      ds->EnableControls();
      FFilling = false;
      throw;
    }
    // EnableControls reports a dataset change, which comes back to LayoutRows through the link;
    // FFilling must still be set here, or the layout would start again without end.
    ds->EnableControls();
    resizeColumnsToContents();
  }
  // Cleared before the call below, which would otherwise return without selecting anything.
  FFilling = false;
  ShowCurrentRow();
}

void TDBGrid::ShowCurrentRow() {
  if (FFilling) return;
  TDataSet* ds = FLink->DataSet();
  // RecNo counts from 1 and gives 0 when unknown, so an unknown position becomes -1 and clears the
  // selection.
  const int row = (FLink->Active() && ds && !ds->IsEmpty()) ? ds->RecNo() - 1 : -1;
  // Moving the current cell fires currentCellChanged; the flag keeps RowChosen from moving the
  // dataset in answer.
  FFilling = true;
  if (row >= 0 && row < rowCount())
    setCurrentCell(row, currentColumn() < 0 ? 0 : currentColumn());
  else
    setCurrentCell(-1, -1);
  FFilling = false;
}

void TDBGrid::UpdateCurrentRow() {
  if (FFilling) return;
  TDataSet* ds = FLink->DataSet();
  if (!FLink->Active() || !ds || ds->IsEmpty()) return;
  const int row = ds->RecNo() - 1;
  if (row < 0 || row >= rowCount()) return;
  const QList<TField*> fields = VisibleFields(ds);
  FFilling = true;
  // Both limits are needed, as the visible fields may have changed since the columns were laid
  // out.
  for (int c = 0; c < fields.size() && c < columnCount(); ++c)
    if (QTableWidgetItem* it = item(row, c)) {
      it->setData(CellValueRole, fields[c]->Value());
      it->setText(fields[c]->DisplayText());
    }
  FFilling = false;
}

// Moves the dataset to a zero-based table row by a relative step. For row 4 with record 2 active
// it moves 4 + 1 - 2 = 3, to record 5. If the record number is unknown it goes to the first record
// and moves 4 from there, reaching the same one.
void TDBGrid::RowChosen(int Row) {
  if (FFilling || Row < 0) return;
  TDataSet* ds = FLink->DataSet();
  if (!FLink->Active() || !ds || ds->IsEmpty()) return;
  const int current = ds->RecNo();
  if (current > 0)
    ds->MoveBy(Row + 1 - current);
  else {
    ds->First();
    ds->MoveBy(Row);
  }
}
