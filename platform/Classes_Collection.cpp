// Collections: items of one class kept in order, created through the item class's
// Q_INVOKABLE (TCollection*) constructor, with update counting and change notices.
#include "Classes.h"

// ---- TCollectionItem --------------------------------------------------------------

TCollectionItem::TCollectionItem(TCollection* Collection) : TPersistent(nullptr) {
  // Joining runs before a derived item's own constructor body, so whatever handles cnAdded meets
  // the item with its derived part not yet built.
  SetCollection(Collection);
}

TCollectionItem::~TCollectionItem() {
  if (FCollection) FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* Value) {
  // Joining the same collection again has to do nothing: leaving and re-entering would move the
  // item to the end and give it a new ID.
  if (FCollection == Value) return;
  if (FCollection) FCollection->RemoveItem(this);
  if (Value) Value->InsertItem(this);
}

int TCollectionItem::Index() const { return FCollection ? int(FCollection->FItems.indexOf(this)) : -1; }

void TCollectionItem::SetIndex(int Value) {
  const int cur = Index();
  // A negative cur also covers an item without a collection, so it is tested before Count() is
  // called through FCollection. With three items, 3 is ignored, not clamped to 2.
  if (cur < 0 || cur == Value || Value < 0 || Value >= FCollection->Count()) return;
  FCollection->FItems.move(cur, Value);
  Changed(true);
}

QString TCollectionItem::DisplayName() const { return ClassNameOf(metaObject()); }

void TCollectionItem::SetDisplayName(const QString& Value) {
  Q_UNUSED(Value)
  Changed(false);
}

void TCollectionItem::Changed(bool AllItems) {
  // Null stands for the whole collection. During an update batch the notice is dropped; the
  // outermost EndUpdate sends one for the whole collection instead.
  if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(AllItems ? nullptr : this);
}

// ---- TCollection ------------------------------------------------------------------

TCollection::TCollection(const QMetaObject* ItemClass)
    : TPersistent(nullptr), FItemClass(ItemClass ? ItemClass : &TCollectionItem::staticMetaObject) {}

// Deleting an item shrinks FItems through the item's destructor and RemoveItem, which is what ends
// the loop.
TCollection::~TCollection() {
  FUpdateCount = 1;  // no notices from a collection that is going away
  while (!FItems.isEmpty()) delete FItems.last();
}

TCollectionItem* TCollection::Add() {
  QObject* o = FItemClass->newInstance(Q_ARG(TCollection*, this));
  if (!o)
    throw EInvalidOperation(
        QStringLiteral("Class %1 has no constructor taking a collection").arg(ClassNameOf(FItemClass)));
  auto* item = static_cast<TCollectionItem*>(o);
  if (item->FCollection != this) item->SetCollection(this);  // a constructor that did not join
  return item;
}

TCollectionItem* TCollection::Insert(int Index) {
  // The item is appended first and then moved, so an Index out of range leaves it at the end.
  TCollectionItem* item = Add();
  item->SetIndex(Index);
  return item;
}

void TCollection::Delete(int Index) {
  TCollectionItem* item = Items(Index);
  Notify(item, cnDeleting);
  delete item;
}

void TCollection::Clear() {
  if (FItems.isEmpty()) return;
  BeginUpdate();
  try {
    while (!FItems.isEmpty()) delete FItems.last();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

TCollectionItem* TCollection::Items(int Index) const {
  if (Index < 0 || Index >= FItems.size())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
  return FItems[Index];
}

void TCollection::SetItems(int Index, TCollectionItem* Value) { Items(Index)->Assign(Value); }

TCollectionItem* TCollection::FindItemID(int ID) const {
  for (TCollectionItem* item : FItems)
    if (item->FID == ID) return item;
  return nullptr;
}

void TCollection::Assign(TPersistent* Source) {
  auto* src = qobject_cast<TCollection*>(Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  // Clear() would empty the source before it was copied.
  if (src == this) return;
  BeginUpdate();
  try {
    Clear();
    for (int i = 0; i < src->Count(); ++i) Add()->Assign(src->FItems[i]);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

// List entry, back pointer and ID are in place before the notice, so its receiver can already use
// Index() and the ID.
void TCollection::InsertItem(TCollectionItem* Item) {
  FItems.append(Item);
  Item->FCollection = this;
  Item->FID = FNextID++;
  Notify(Item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  // The notice goes first, while Index() still finds the item. Nothing is freed here, so the
  // caller decides what becomes of the item.
  Notify(Item, cnExtracting);
  FItems.removeAll(Item);
  Item->FCollection = nullptr;
  Changed();
}
