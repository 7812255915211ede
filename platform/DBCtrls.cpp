#include "DBCtrls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>

#include "Forms.h"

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
const char* const ButtonNames[] = {"First", "Prior", "Next", "Last", "Insert", "Delete", "Edit", "Post", "Cancel", "Refresh"};
const char* const ButtonHints[] = {"First record", "Prior record", "Next record",    "Last record",   "Insert record",
                                   "Delete record", "Edit record", "Post edit",      "Cancel edit",   "Refresh data"};
// The glyphs, in DejaVu/Liberation: bars and triangles, plus, minus, caret, tick, cross, arrow.
const char16_t* const ButtonGlyphs[] = {u"|\u25C0", u"\u25C0", u"\u25B6", u"\u25B6|", u"+",
                                        u"\u2212",  u"\u25B2", u"\u2714", u"\u2716",  u"\u21BB"};
}  // namespace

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

TDBNavigator::~TDBNavigator() { FLink->SetDataSource(nullptr); }

TDataSource* TDBNavigator::DataSource() const { return FLink->DataSource(); }

void TDBNavigator::SetDataSource(TDataSource* Value) {
  FLink->SetDataSource(Value);
  UpdateButtons();
}

void TDBNavigator::SetVisibleButtons(TNavButtonSet Value) {
  FVisible = Value;
  for (int i = 0; i < 10; ++i) FButtons[i]->setVisible(Value & NavButton(TNavigateBtn(i)));
}

void TDBNavigator::SetFlat(bool Value) {
  FFlat = Value;
  for (QToolButton* b : FButtons) b->setAutoRaise(Value);
}

void TDBNavigator::UpdateButtons() {
  TDataSet* ds = FLink->DataSet();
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
  if (!ds || !FButtons[B]->isEnabled()) return;
  switch (B) {
    case nbFirst: ds->First(); break;
    case nbPrior: ds->Prior(); break;
    case nbNext: ds->Next(); break;
    case nbLast: ds->Last(); break;
    case nbInsert: ds->Insert(); break;
    case nbDelete:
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
  void DataSetScrolled(int) override { FGrid->ShowCurrentRow(); }
  void RecordChanged(TField*) override { FGrid->UpdateCurrentRow(); }
  void LayoutChanged() override { FGrid->LayoutRows(); }

 private:
  TDBGrid* FGrid;
};

namespace {
const QString SFieldCannotBeModified = QStringLiteral("Field '%s' cannot be modified");

QList<TField*> VisibleFields(TDataSet* DataSet) {
  QList<TField*> list;
  for (TField* f : *DataSet->Fields())
    if (f->Visible()) list << f;
  return list;
}
}  // namespace

TDBGrid::TDBGrid(QWidget* Parent) : QTableWidget(Parent), FLink(std::make_unique<TGridDataLink>(this)) {
  setObjectName(QStringLiteral("DBGrid"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int Row, int, int, int) { ShowingExceptions(nullptr, [&] { RowChosen(Row); }); });
  connect(this, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* Item) { ShowingExceptions(nullptr, [&] { CellEdited(Item); }); });
}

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
    if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Cancel();
    FFilling = false;
    showRecord();
    throw;
  }
  showRecord();
}

TDBGrid::~TDBGrid() {
  FFilling = true;
  FLink->SetDataSource(nullptr);
}

TDataSource* TDBGrid::DataSource() const { return FLink->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* Value) {
  FLink->SetDataSource(Value);
  LayoutRows();
}

void TDBGrid::LayoutRows() {
  if (FFilling) return;
  FFilling = true;
  clear();
  setRowCount(0);
  setColumnCount(0);
  TDataSet* ds = FLink->DataSet();
  if (FLink->Active() && ds && ds->State() == dsBrowse) {
    const QList<TField*> fields = VisibleFields(ds);
    setColumnCount(int(fields.size()));
    QStringList heads;
    for (TField* f : fields) heads << f->DisplayLabel();
    setHorizontalHeaderLabels(heads);
    ds->DisableControls();
    TBookmark mark = ds->GetBookmark();
    try {
      int row = 0;
      for (ds->First(); !ds->Eof(); ds->Next(), ++row) {
        setRowCount(row + 1);
        for (int c = 0; c < fields.size(); ++c) setItem(row, c, new QTableWidgetItem(fields[c]->DisplayText()));
      }
      if (!mark.isEmpty()) ds->GotoBookmark(mark);
    } catch (...) {
      ds->EnableControls();
      FFilling = false;
      throw;
    }
    ds->EnableControls();
    resizeColumnsToContents();
  }
  FFilling = false;
  ShowCurrentRow();
}

void TDBGrid::ShowCurrentRow() {
  if (FFilling) return;
  TDataSet* ds = FLink->DataSet();
  const int row = (FLink->Active() && ds && !ds->IsEmpty()) ? ds->RecNo() - 1 : -1;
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
  for (int c = 0; c < fields.size() && c < columnCount(); ++c)
    if (QTableWidgetItem* it = item(row, c)) it->setText(fields[c]->DisplayText());
}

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
