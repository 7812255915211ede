// The two-list chooser.
#include "JovSelectList.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "JovProcs.h"

namespace {
// The items of a list as strings with objects, for MoveAllListItems.
class TListWidgetStrings : public TStringList {
 public:
  // Takes a snapshot: the list widget stays untouched until WriteBack. The objects travel as plain
  // pointers in the items' UserRole data.
  explicit TListWidgetStrings(QListWidget* List) : FList(List) {
    for (int i = 0; i < List->count(); ++i)
      AddObject(List->item(i)->text(), List->item(i)->data(Qt::UserRole).value<TObject*>());
  }
  // Builds new items, so just the text and the object survive. Selection, current row and pointers
  // to the old items are gone afterwards.
  void WriteBack() {
    FList->clear();
    for (int i = 0; i < Count(); ++i) {
      auto* item = new QListWidgetItem(Strings(i));
      item->setData(Qt::UserRole, QVariant::fromValue(Objects(i)));
      FList->addItem(item);
    }
  }

 private:
  QListWidget* FList;
};

}  // namespace

TSelectListForm::TSelectListForm(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("SelectListForm"));
  FromList = new QListWidget(this);
  FromList->setObjectName(QStringLiteral("FromList"));
  FromList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ToList = new QListWidget(this);
  ToList->setObjectName(QStringLiteral("ToList"));
  ToList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  L22 = NewBuddyLabel(QStringLiteral("L22"), QStringLiteral("A&vailable:"), FromList, this);
  L24 = NewBuddyLabel(QStringLiteral("L24"), QStringLiteral("&Selected: "), ToList, this);
  BRightOne = NewButton(QStringLiteral("BRightOne"), QStringLiteral(">"), this);
  BRightAll = NewButton(QStringLiteral("BRightAll"), QStringLiteral(">>"), this);
  BLeftOne = NewButton(QStringLiteral("BLeftOne"), QStringLiteral("<"), this);
  BLeftAll = NewButton(QStringLiteral("BLeftAll"), QStringLiteral("<<"), this);
  TBitmap up, down;
  LoadArrowGlyphs(&up, &down);
  BMoveUP = NewArrowButton(QStringLiteral("BMoveUP"), up.ToImage(), this);
  BMoveDown = NewArrowButton(QStringLiteral("BMoveDown"), down.ToImage(), this);

  // Four columns: available list, move buttons, chosen list, order buttons. Only the two lists
  // stretch when the form grows.
  auto* grid = new QGridLayout(this);
  grid->addWidget(L22, 0, 0);
  grid->addWidget(L24, 0, 2);
  grid->addWidget(FromList, 1, 0);
  auto* moves = new QVBoxLayout;
  moves->addStretch(1);
  for (QPushButton* b : {BRightOne, BRightAll, BLeftOne, BLeftAll}) {
    moves->addWidget(b);
  }
  moves->addStretch(1);
  grid->addLayout(moves, 1, 1);
  grid->addWidget(ToList, 1, 2);
  auto* order = new QVBoxLayout;
  order->addStretch(1);
  order->addWidget(BMoveUP);
  order->addWidget(BMoveDown);
  order->addStretch(1);
  grid->addLayout(order, 1, 3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);

  // Wraps each handler so that an exception is dealt with there instead of leaving a Qt slot.
  auto guarded = [this](auto F) { return GuardedSlot(Self(), std::move(F)); };
  connect(BRightOne, &QPushButton::clicked, this, guarded([this] { BRightOneClick(); }));
  connect(BLeftOne, &QPushButton::clicked, this, guarded([this] { BLeftOneClick(); }));
  connect(BRightAll, &QPushButton::clicked, this, guarded([this] { BRightAllClick(); }));
  connect(BLeftAll, &QPushButton::clicked, this, guarded([this] { BLeftAllClick(); }));
  connect(BMoveUP, &QToolButton::clicked, this, guarded([this] { BMoveUPClick(true); }));
  connect(BMoveDown, &QToolButton::clicked, this, guarded([this] { BMoveUPClick(false); }));
  connect(FromList, &QListWidget::itemDoubleClicked, this, guarded([this] { FromListDblClick(); }));
  connect(ToList, &QListWidget::itemDoubleClicked, this, guarded([this] { ToListDblClick(); }));
  connect(FromList, &QListWidget::itemSelectionChanged, this, guarded([this] { EnableButtons(); }));
  connect(ToList, &QListWidget::itemSelectionChanged, this, guarded([this] { EnableButtons(); }));
  // The order buttons depend on the current row, which can change while the selection stays the
  // same, so itemSelectionChanged alone would not do.
  connect(ToList, &QListWidget::currentRowChanged, this, guarded([this] { EnableButtons(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  SetAlign(alClient);
  // Both lists are still empty here, so every button starts disabled.
  EnableButtons();
}

// The move buttons need items, not a selection. The order buttons follow the current row: of three
// chosen items, row 0 can only go down, row 2 only up, and with no current row (-1) neither button
// is enabled.
void TSelectListForm::EnableButtons() {
  BRightOne->setEnabled(FromList->count() > 0);
  BRightAll->setEnabled(FromList->count() > 0);
  BLeftOne->setEnabled(ToList->count() > 0);
  BLeftAll->setEnabled(ToList->count() > 0);
  const int current = ToList->currentRow();
  BMoveUP->setEnabled(current > 0);
  BMoveDown->setEnabled(current >= 0 && current < ToList->count() - 1);
}

// Each operation that alters the lists ends here. The buttons are set first, so an OnChange
// handler finds the form consistent.
void TSelectListForm::Changed() {
  EnableButtons();
  if (OnChange) OnChange(Self());
}

// The focus goes to the available items, or to the chosen ones when nothing is left to choose.
void TSelectListForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  EnableButtons();
  (FromList->count() > 0 ? FromList : ToList)->setFocus();
  ApplyTranslationHook(this);
}

void TSelectListForm::BRightOneClick() {
  MoveSelectedListItems(FromList, ToList);
  // Done before Changed disables the button just clicked, so the focus already has a place to be.
  if (FromList->count() == 0) ToList->setFocus();
  Changed();
}

void TSelectListForm::BLeftOneClick() {
  MoveSelectedListItems(ToList, FromList);
  Changed();
}

namespace {
// Both snapshots are taken before either widget is rewritten. The items that were in Dest already
// are rebuilt as well, so their selection is lost too.
void MoveAll(QListWidget* Source, QListWidget* Dest) {
  TListWidgetStrings from(Source), to(Dest);
  MoveAllListItems(&from, &to);
  from.WriteBack();
  to.WriteBack();
}
}  // namespace

void TSelectListForm::BRightAllClick() {
  MoveAll(FromList, ToList);
  Changed();
}

void TSelectListForm::BLeftAllClick() {
  MoveAll(ToList, FromList);
  Changed();
}

void TSelectListForm::FromListDblClick() {
  BRightOneClick();
  // Makes the last chosen item current, which lets it be moved up at once. NoUpdate keeps the
  // selection as it is.
  if (ToList->count() > 0) ToList->setCurrentRow(ToList->count() - 1, QItemSelectionModel::NoUpdate);
  // Called again because the current row has moved since Changed set the buttons.
  EnableButtons();
}

void TSelectListForm::ToListDblClick() { BLeftOneClick(); }

// Moves the current item by one place and does nothing at either end, or without a current row.
void TSelectListForm::BMoveUPClick(bool Up) {
  const int current = ToList->currentRow();
  const int other = Up ? current - 1 : current + 1;
  if (current < 0 || other < 0 || other >= ToList->count()) return;
  // takeItem hands the item over and insertItem gives it back to the list, so the same item keeps
  // its object. With the item out, the rows below close up: moving row 1 down, the old row 2
  // slides to 1 and inserting at 2 lands behind it.
  QListWidgetItem* item = ToList->takeItem(current);
  ToList->insertItem(other, item);
  // The current row follows the item, so repeated clicks carry the same one further.
  ToList->setCurrentRow(other);
  ToList->setFocus();
  Changed();
}

void InitializeJovSelectList() { RegisterClass(&TSelectListForm::staticMetaObject); }

void FinalizeJovSelectList() { UnRegisterClass(&TSelectListForm::staticMetaObject); }
