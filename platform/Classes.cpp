/*
 * Gives Qt objects a copy protocol, published properties with defaults, named component trees, a
 * class table and Delphi-style lists and streams. An owner frees its components and passes notices
 * of insertion and removal down its tree, while two-way free-notification links carry the news
 * between components that don't share an owner. The class table turns a name into a meta-object,
 * from which a component can be created under a given owner. String lists build their operations
 * on a few overridable primitives, bracket bulk changes in nested updates, and load and save
 * through the streams. Pointer and string lists sort through the same index-based merge sort.
 */
#include "Classes.h"
#include "Classes_Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QMetaEnum>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

// ---- TPersistent ------------------------------------------------------------------

void TPersistent::Assign(TPersistent* Source) {
  if (Source)
    Source->AssignTo(this);
  else
    AssignTo(nullptr);  // assigning nil reports the error from our side
}

// The end of the line for a copy that nobody handles: Assign hands the work to the source, and
// this base version can only throw. The names come from the meta-objects, so they are the run-time
// classes. Dest is null when Assign was given null, and the message then says "nil".
void TPersistent::AssignTo(TPersistent* Dest) {
  const QString src = metaObject()->className();
  const QString dst = Dest ? QString(Dest->metaObject()->className()) : QStringLiteral("nil");
  throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2.").arg(src, dst));
}

// ---- Published properties ---------------------------------------------------------

namespace {

QVariant RawOfType(QMetaType Type, int Value) {
  // An enum type as wide as an int takes the value's bytes directly, which needs no conversion
  // registered for that type. Other widths go through QVariant's conversion, and failure gives an
  // invalid variant.
  if (Type.sizeOf() == int(sizeof(int))) return QVariant(Type, &Value);
  QVariant v(Value);
  return v.convert(Type) ? v : QVariant();
}

// Turns a default written as text into a value of the property's own type. An invalid variant
// means the text could not be read, and IsPropertyStored then acts as if no default had been
// declared.
QVariant ConvertDefault(const QMetaProperty& Prop, const QString& Text) {
  const QMetaType type = Prop.metaType();
  if (Prop.isEnumType()) {
    const QMetaEnum e = Prop.enumerator();
    bool ok = false;
    int v = 0;
    // Empty text is a valid flag set with nothing in it, so v stays 0. For a plain enum, empty
    // text is just an unknown key.
    if (e.isFlag() && Trim(Text).isEmpty())
      ok = true;
    else
      v = e.isFlag() ? e.keysToValue(Text.toLatin1().constData(), &ok)
                     : e.keyToValue(Text.toLatin1().constData(), &ok);
    // Text that is no key may still be a number: "3" fails the key lookup and is then taken as the
    // value 3.
    if (!ok) ok = TryStrToInt(Text, v);
    return ok ? RawOfType(type, v) : QVariant();
  }
  switch (type.id()) {
    case QMetaType::Bool:
      if (SameText(Text, QStringLiteral("true"))) return true;
      if (SameText(Text, QStringLiteral("false"))) return false;
      return {};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar: {
      // One parse through 64 bits serves the integer types above; convert then narrows the variant
      // to the property's type.
      Int64 v;
      if (!TryStrToInt64(Text, v)) return {};
      QVariant r = QVariant::fromValue(qlonglong(v));
      return r.convert(type) ? r : QVariant();
    }
    case QMetaType::Double:
    case QMetaType::Float: {
      bool ok = false;
      // The C locale keeps the decimal separator a point whatever the user's settings are, so
      // "0.5" reads the same everywhere.
      QVariant r(QLocale::c().toDouble(Trim(Text), &ok));
      return ok && r.convert(type) ? r : QVariant();
    }
    case QMetaType::QString:
      return Text;
    default:
      break;
  }
  // This type gets its id at run time, so it can't be a case label above. Its default is written
  // as a plain number, not as a formatted date.
  if (type == QMetaType::fromType<TDateTime>()) {
    bool ok = false;
    const double d = QLocale::c().toDouble(Trim(Text), &ok);
    return ok ? QVariant::fromValue(TDateTime(d)) : QVariant();
  }
  QVariant r(Text);
  return r.convert(type) ? r : QVariant();
}

}  // namespace

// Lists properties from the base classes down to AClass, without those of QObject itself such as
// objectName. A null class gives an empty list.
QList<QMetaProperty> PublishedProperties(const QMetaObject* AClass) {
  QList<QMetaProperty> props;
  if (!AClass) return props;
  // Property indexes run on through the inheritance chain, so starting at QObject's own count
  // skips exactly its properties.
  for (int i = QObject::staticMetaObject.propertyCount(); i < AClass->propertyCount(); ++i) {
    const QMetaProperty p = AClass->property(i);
    // A class that declares a property again hides the base's one of that name.
    if (AClass->indexOfProperty(p.name()) == i) props.append(p);
  }
  return props;
}

// Defaults are declared as class info: the entry "default:Width" holds the text for property
// Width. The lookup starts at the most derived class, so a subclass can restate the default of an
// inherited property. An unknown property or a missing entry gives an invalid variant.
QVariant PropertyDefault(const QMetaObject* AClass, const char* PropName) {
  if (!AClass || !PropName) return {};
  const int pi = AClass->indexOfProperty(PropName);
  if (pi < 0) return {};
  const int ci = AClass->indexOfClassInfo((QByteArray("default:") + PropName).constData());
  if (ci < 0) return {};
  return ConvertDefault(AClass->property(pi), QString::fromUtf8(AClass->classInfo(ci).value()));
}

// Decides whether a property's value is worth writing out. The tests run in a fixed order: the
// property's stored flag, then an Is...Stored() method, then the declared default, and last a zero
// value that depends on the type. A method that answers true does not force storing; the value
// must still differ from the default.
bool IsPropertyStored(const QObject* Instance, const QMetaProperty& Prop) {
  if (!Instance || !Prop.isValid() || !Prop.isReadable() || !Prop.isStored()) return false;
  const QMetaObject* mo = Instance->metaObject();
  // For a property Caption this looks for IsCaptionStored() without parameters. It is found only
  // if the meta-object knows it, that is, if it is a slot or marked invokable.
  const int mi = mo->indexOfMethod((QByteArray("Is") + Prop.name() + "Stored()").constData());
  if (mi >= 0) {
    const QMetaMethod m = mo->method(mi);
    bool stored = true;
    // The direct connection runs the method here and now, so its result is ready when invoke
    // returns. If the call fails, stored keeps its true and the decision falls to the tests below.
    if (m.returnMetaType().id() == QMetaType::Bool &&
        m.invoke(const_cast<QObject*>(Instance), Qt::DirectConnection, Q_RETURN_ARG(bool, stored)) && !stored)
      return false;
  }
  const QVariant value = Prop.read(Instance);
  const QVariant def = PropertyDefault(mo, Prop.name());
  // A declared default settles the matter. With a default of 5, a value of 0 is stored and a value
  // of 5 is not.
  if (def.isValid()) return !(value == def);
  // Without a declared default there is no telling which enum value a new object starts with, so
  // even 0 is stored.
  if (Prop.isEnumType()) return true;
  switch (value.typeId()) {
    case QMetaType::QString:
      return !value.toString().isEmpty();
    case QMetaType::Double:
    case QMetaType::Float:
      return value.toDouble() != 0;
    default:
      break;
  }
  if (value.metaType() == QMetaType::fromType<TDateTime>()) return value.value<TDateTime>().Value != 0;
  // A null reference to another object is what a reader would start from, so it is left out.
  if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
    return value.value<QObject*>() != nullptr;
  // Integers and bools with no declared default end here and are stored even when they are 0 or
  // false.
  return true;
}

// Looks the property up by name on the instance's run-time class; an unknown name counts as not
// stored.
bool IsPropertyStored(const QObject* Instance, const char* PropName) {
  if (!Instance) return false;
  const QMetaObject* mo = Instance->metaObject();
  const int pi = mo->indexOfProperty(PropName);
  return pi >= 0 && IsPropertyStored(Instance, mo->property(pi));
}

// ---- TComponent -------------------------------------------------------------------

namespace {

// Names compare as SameText does: ASCII letters without case.
QString NameKey(const QString& Name) {
  // "button1" and "Button1" both give "BUTTON1". Letters outside a-z stay as they are, so names
  // that differ in those remain different keys.
  QString k = Name;
  for (QChar& c : k)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return k;
}

// Links are unique in a list and mostly undone in reverse order: searched from the end.
void DropOne(QList<TComponent*>& List, const TComponent* Item) {
  const qsizetype i = List.lastIndexOf(const_cast<TComponent*>(Item));
  if (i >= 0) List.removeAt(i);
}

}  // namespace

// FNames mirrors the names of the owned components for FindComponent. Unnamed components stay out
// of it, so many of them can share an owner.
void TComponent::IndexName(TComponent* AComponent) {
  if (!AComponent->FName.isEmpty()) FNames.insert(NameKey(AComponent->FName), AComponent);
}

void TComponent::UnindexName(TComponent* AComponent) {
  if (AComponent->FName.isEmpty()) return;
  const auto it = FNames.find(NameKey(AComponent->FName));
  // The entry goes only if it still points to this component; one that belongs to another
  // component under the same key must survive.
  if (it != FNames.end() && it.value() == AComponent) FNames.erase(it);
}

// The owner's Notification runs while only the TComponent part of the new object exists. A handler
// can keep its address or use TComponent members, but can't yet see it as its final class.
TComponent::TComponent(TComponent* AOwner) : TPersistent(nullptr) {
  if (AOwner) AOwner->InsertComponent(this);
}

// By now the derived parts are gone, so others may compare this pointer but not use it as its
// former class. The order matters: the tree is marked first, then linked components drop their
// references, then the owned ones die, and the owner is left last.
TComponent::~TComponent() {
  Destroying();
  // Components with the same owner hear of it through the owner's Notification.
  while (!FFreeNotifies.isEmpty()) {
    // Both ends of the link are undone before the call, so the loop always moves on and a handler
    // that frees other components leaves no stale entry behind.
    TComponent* c = FFreeNotifies.takeLast();
    DropOne(c->FFreeNotifies, this);
    // A sibling that hears its siblings is told later, when RemoveComponent reaches it through the
    // owner, and would otherwise be told twice. If the owner is itself being torn down,
    // DestroyComponents has already cleared FOwner, and linked components are all told here.
    if (!FOwner || c->FOwner != FOwner || !c->FHearsSiblings) c->Notification(this, opRemove);
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= FComponents.size())
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
  return FComponents[Index];
}

int TComponent::ComponentIndex() const { return FOwner ? int(FOwner->FComponents.indexOf(this)) : -1; }

// Out-of-range values are clamped, not refused: with three components, 10 means 2 and -1 means 0.
// Without an owner there is no order, and the call does nothing.
void TComponent::SetComponentIndex(int Value) {
  if (!FOwner) return;
  const int cur = ComponentIndex();
  Value = qBound(0, Value, int(FOwner->FComponents.size()) - 1);
  if (cur >= 0 && cur != Value) {
    FOwner->FComponents.move(cur, Value);
    // FHearing is the subset of FComponents that wants sibling notices, kept in the same order.
    // After a move it is rebuilt from the full list, since one component's new place there doesn't
    // give its place in the subset.
    FOwner->FHearing.clear();
    for (TComponent* c : std::as_const(FOwner->FComponents))
      if (c->FHearsSiblings) FOwner->FHearing.append(c);
  }
}

void TComponent::SetHearsSiblings(bool Value) {
  if (FHearsSiblings == Value) return;
  FHearsSiblings = Value;
  if (!FOwner) return;
  if (!Value) {
    DropOne(FOwner->FHearing, this);
    return;
  }
  // Appending would put this component at the end whatever its place among its siblings, so the
  // subset is rebuilt in the owner's order. Removal above keeps the order by itself.
  FOwner->FHearing.clear();
  for (TComponent* c : std::as_const(FOwner->FComponents))
    if (c->FHearsSiblings) FOwner->FHearing.append(c);
}

// The comparison is exact, so a mere change of case is still carried out. Checks come before any
// change: an exception leaves the old name and its index entry intact.
void TComponent::SetName(const QString& NewName) {
  if (FName == NewName) return;
  if (!NewName.isEmpty() && !IsValidIdent(NewName))
    throw EComponentError(QStringLiteral("'%1' is not a valid component name.").arg(QuotedInput(NewName)));
  // Uniqueness is a matter for the owner, which holds the name index. Without one, the base check
  // accepts any valid name, and a clash shows only when InsertComponent is called.
  if (FOwner)
    FOwner->ValidateRename(this, FName, NewName);
  else
    ValidateRename(nullptr, FName, NewName);
  // The key is computed from FName, so the old entry has to go before the new name is set.
  if (FOwner) FOwner->UnindexName(this);
  FName = NewName;
  if (FOwner) FOwner->IndexName(this);
  setObjectName(NewName);
}

void TComponent::ValidateRename(TComponent* AComponent, const QString& CurName, const QString& NewName) {
  // A change of case only, such as "edit1" to "Edit1", has the same key and can't clash. An empty
  // new name passes too, because FindComponent finds nothing for it.
  if (AComponent && !SameText(CurName, NewName) && AComponent->FOwner == this) {
    TComponent* other = FindComponent(NewName);
    if (other && other != AComponent)
      throw EComponentError(QStringLiteral("A component named %1 already exists.").arg(NewName));
  }
}

// Links this component and another so that whichever dies first tells the other. Both lists hold
// the link, which lets either destructor remove itself from the far side; repeated calls add
// nothing.
void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  // The links go both ways: the shorter list tells whether they are there.
  const bool linked = FFreeNotifies.size() <= AComponent->FFreeNotifies.size()
                          ? FFreeNotifies.contains(AComponent)
                          : AComponent->FFreeNotifies.contains(this);
  if (linked) return;
  FFreeNotifies.append(AComponent);
  AComponent->FFreeNotifies.append(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  DropOne(FFreeNotifies, AComponent);
  DropOne(AComponent->FFreeNotifies, this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  // Walks up from this component to the top owner. A cycle would have components deleting each
  // other, so an ancestor is refused.
  for (const TComponent* o = this; o; o = o->FOwner)
    if (o == AComponent)
      throw EComponentError(QStringLiteral("A component cannot own itself or one of its owners."));
  // Checked before the component leaves its old owner, so that a name clash leaves everything as
  // it was.
  if (!AComponent->FName.isEmpty() && FindComponent(AComponent->FName))
    throw EComponentError(QStringLiteral("A component named %1 already exists.").arg(AComponent->FName));
  // The old owner sends its opRemove before anything here changes, so a component is never in two
  // lists at once.
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  FComponents.append(AComponent);
  if (AComponent->FHearsSiblings) FHearing.append(AComponent);
  AComponent->FOwner = this;
  IndexName(AComponent);
  if (FComponentState.testFlag(csDesigning)) AComponent->SetDesigning(true);
  // Sent last, so that handlers find the list, the owner and the name index already up to date.
  Notification(AComponent, opInsert);
}

// Takes a component out without freeing it; the caller is then responsible for it. A component
// that isn't owned here is ignored.
void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  DropOne(FComponents, AComponent);
  if (AComponent->FHearsSiblings) DropOne(FHearing, AComponent);
  UnindexName(AComponent);
  AComponent->FOwner = nullptr;
  // Handlers see the component already without an owner. When the call comes from its destructor,
  // the pointer is only good for comparison and for clearing references.
  Notification(AComponent, opRemove);
}

void TComponent::DestroyComponents() {
  // The last component goes first, and the list is read afresh on each pass because a destructor
  // may free further components.
  while (!FComponents.isEmpty()) {
    TComponent* c = FComponents.takeLast();
    if (c->FHearsSiblings) DropOne(FHearing, c);
    UnindexName(c);
    // With FOwner cleared, the child's destructor doesn't call RemoveComponent, so no removal
    // notice goes through this owner. Only components linked by FreeNotification hear of it.
    c->FOwner = nullptr;
    delete c;
  }
}

// Marks the whole tree before anything in it is freed, so that a handler can tell a teardown from
// a single removal. A branch already marked is not walked again.
void TComponent::Destroying() {
  if (FComponentState.testFlag(csDestroying)) return;
  FComponentState |= csDestroying;
  for (TComponent* c : std::as_const(FComponents)) c->Destroying();
}

// Searches the directly owned components only, through the name index and without regard to ASCII
// case.
TComponent* TComponent::FindComponent(const QString& AName) const {
  if (AName.isEmpty()) return nullptr;
  return FNames.value(NameKey(AName), nullptr);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value)
    FComponentState |= csDesigning;
  else
    FComponentState &= ~TComponentState(csDesigning);
  if (SetChildren)
    for (TComponent* c : std::as_const(FComponents)) c->SetDesigning(Value);
}

// The base has no children to report; a class that has some calls Proc for them in its override.
void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  Q_UNUSED(Proc)
  Q_UNUSED(Root)
}

// Passes the notice on to the owned components that asked for it, and through their own
// Notification further down the tree. On removal the free-notification link goes first, so a
// component that is told here isn't told again through the link.
void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  // a handler may free components: re-check the index each time
  for (int i = int(FHearing.size()) - 1; i >= 0; --i) {
    // If handlers shrank the list by several entries, this counts down until the index is valid
    // again.
    if (i >= FHearing.size()) continue;
    TComponent* c = FHearing[i];
    if (c != AComponent) c->Notification(AComponent, Operation);
  }
}

void TComponent::Loaded() { FComponentState &= ~TComponentState(csLoading); }

// ---- Class registry ---------------------------------------------------------------

namespace {

QHash<QString, const QMetaObject*>& ClassTable() {
  // A local static is built on first use, so classes can register from static initializers in
  // other source files whatever order those run in.
  static QHash<QString, const QMetaObject*> table;
  return table;
}

void AddClass(const QString& Name, const QMetaObject* AClass) {
  if (!AClass || Name.isEmpty()) return;
  // Looking up with AClass as the fallback returns the present entry if there is one, and the
  // insert just writes it back.
  ClassTable().insert(UpperCase(Name), ClassTable().value(UpperCase(Name), AClass));  // first one wins
}

[[noreturn]] void ClassNotFound(const QString& Name) {
  throw EClassNotFound(QStringLiteral("Class %1 not found").arg(Name));
}

}  // namespace

// Drops the namespaces: in "Ns::TButton" the last "::" is at 2, so the name starts at 4 and gives
// "TButton".
QString ClassNameOf(const QMetaObject* AClass) {
  if (!AClass) return {};
  const QString n = QString::fromLatin1(AClass->className());
  const int p = n.lastIndexOf(QLatin1String("::"));
  return p < 0 ? n : n.mid(p + 2);
}

void RegisterClass(const QMetaObject* AClass) { AddClass(ClassNameOf(AClass), AClass); }

void RegisterClasses(std::initializer_list<const QMetaObject*> AClasses) {
  for (const QMetaObject* c : AClasses) RegisterClass(c);
}

void RegisterClassAlias(const QMetaObject* AClass, const QString& Alias) { AddClass(Alias, AClass); }

// Searches by class instead of name, so that aliases of the class go along with its own entry.
void UnRegisterClass(const QMetaObject* AClass) {
  auto& t = ClassTable();
  for (auto it = t.begin(); it != t.end();) it = it.value() == AClass ? t.erase(it) : std::next(it);
}

void UnRegisterClasses(std::initializer_list<const QMetaObject*> AClasses) {
  for (const QMetaObject* c : AClasses) UnRegisterClass(c);
}

const QMetaObject* GetClass(const QString& AClassName) {
  return ClassTable().value(UpperCase(AClassName), nullptr);
}

// A class with aliases sits in the table several times but is listed once. The hash has no stable
// order, so the result is sorted by full class name.
QList<const QMetaObject*> RegisteredClasses() {
  QList<const QMetaObject*> result;
  for (const QMetaObject* c : ClassTable())
    if (!result.contains(c)) result.append(c);
  std::sort(result.begin(), result.end(), [](const QMetaObject* a, const QMetaObject* b) {
    return qstrcmp(a->className(), b->className()) < 0;
  });
  return result;
}

const QMetaObject* FindClass(const QString& AClassName) {
  const QMetaObject* c = GetClass(AClassName);
  if (!c) ClassNotFound(AClassName);
  return c;
}

// The new component belongs to AOwner; with a null owner the caller must free it. A registered
// class that is no component is reported as not found, and this check is also what makes the cast
// at the end valid.
TComponent* CreateComponentByName(const QString& AClassName, TComponent* AOwner) {
  const QMetaObject* c = GetClass(AClassName);
  if (!c || !c->inherits(&TComponent::staticMetaObject)) ClassNotFound(AClassName);
  // newInstance finds only constructors marked invokable with this one parameter, and returns null
  // if there is none.
  QObject* o = c->newInstance(Q_ARG(TComponent*, AOwner));
  if (!o)
    throw EComponentError(QStringLiteral("Class %1 has no constructor taking an owner").arg(ClassNameOf(c)));
  return static_cast<TComponent*>(o);
}

// ---- Sorting ----------------------------------------------------------------------

namespace {

// Stable bottom-up merge sort of the indexes 0..N-1; every access stays in range
// whatever the compare answers.
std::vector<int> SortedOrder(int N, const std::function<int(int, int)>& Compare) {
  std::vector<int> a(N), b(N);
  std::iota(a.begin(), a.end(), 0);
  // Runs of length 1, 2, 4 and so on are merged in pairs. With N = 5 and width 2, the runs at 0
  // and 2 merge, while at 4 both mid and hi are clamped to 5 and the single item is just copied.
  for (int width = 1; width < N; width *= 2) {
    for (int lo = 0; lo < N; lo += 2 * width) {
      const int mid = std::min(lo + width, N), hi = std::min(lo + 2 * width, N);
      // The right run wins only if it is strictly smaller, so equal items keep their order.
      int i = lo, j = mid, k = lo;
      while (i < mid && j < hi) b[k++] = Compare(a[j], a[i]) < 0 ? a[j++] : a[i++];
      while (i < mid) b[k++] = a[i++];
      while (j < hi) b[k++] = a[j++];
    }
    // After the swap a holds the finished pass and b is free for the next one.
    std::swap(a, b);
  }
  return a;
}

}  // namespace

// ---- TList ------------------------------------------------------------------------

TList::~TList() { TList::Clear(); }

// Limit is the highest index allowed: Count() for an insertion, Count() - 1 for access. In an
// empty list the latter is -1, and any index throws.
void TList::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index > Limit)
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

void TList::Grow() {
  // Starting from 0 the capacity goes 4, 8, 12, 28, 44, 60, 76, 95: small steps first, then a
  // quarter at a time.
  const int delta = FCapacity > 64 ? FCapacity / 4 : (FCapacity > 8 ? 16 : 4);
  SetCapacity(FCapacity + delta);
}

int TList::Add(void* Item) {
  const int i = Count();
  if (i == FCapacity) Grow();
  FList.push_back(Item);
  // Null entries are allowed but come and go without a notice, here and in Insert, Delete and
  // SetItems.
  if (Item) Notify(Item, lnAdded);
  return i;
}

void TList::Insert(int Index, void* Item) {
  CheckIndex(Index, Count());
  if (Count() == FCapacity) Grow();
  FList.insert(FList.begin() + Index, Item);
  if (Item) Notify(Item, lnAdded);
}

void TList::Delete(int Index) {
  CheckIndex(Index, Count() - 1);
  void* p = FList[Index];
  // The entry leaves the list before the notice, so a handler that looks at the list no longer
  // finds it there.
  FList.erase(FList.begin() + Index);
  if (p) Notify(p, lnDeleted);
}

int TList::Remove(void* Item) {
  const int i = IndexOf(Item);
  if (i >= 0) Delete(i);
  return i;
}

// Takes an item out with lnExtracted in place of lnDeleted, so that a Notify that frees deleted
// items can leave this one to the caller. Null means it wasn't found.
void* TList::Extract(void* Item) {
  const int i = IndexOf(Item);
  if (i < 0) return nullptr;
  FList.erase(FList.begin() + i);
  Notify(Item, lnExtracted);
  return Item;
}

int TList::IndexOf(void* Item) const {
  const auto it = std::find(FList.begin(), FList.end(), Item);
  return it == FList.end() ? -1 : int(it - FList.begin());
}

void* TList::Items(int Index) const {
  CheckIndex(Index, Count() - 1);
  return FList[Index];
}

void TList::SetItems(int Index, void* Item) {
  CheckIndex(Index, Count() - 1);
  void* old = FList[Index];
  // Setting the same pointer again must not send lnDeleted for an item that stays in the list.
  if (old == Item) return;
  FList[Index] = Item;
  if (old) Notify(old, lnDeleted);
  if (Item) Notify(Item, lnAdded);
}

// Growing fills up with nulls and sends no notices. Shrinking deletes from the end, one by one, so
// that each item that isn't null gets its lnDeleted.
void TList::SetCount(int NewCount) {
  if (NewCount < 0) throw EListError(QStringLiteral("List count out of bounds (%1)").arg(NewCount));
  if (NewCount > FCapacity) SetCapacity(NewCount);
  if (NewCount > Count())
    FList.resize(NewCount, nullptr);
  else
    while (Count() > NewCount) Delete(Count() - 1);
}

void TList::SetCapacity(int NewCapacity) {
  if (NewCapacity < Count())
    throw EListError(QStringLiteral("List capacity out of bounds (%1)").arg(NewCapacity));
  // FCapacity is the figure Add and Insert check; the vector may hold more memory than that, since
  // reserve never gives any back.
  FCapacity = NewCapacity;
  FList.reserve(NewCapacity);
}

void TList::Clear() {
  // Goes through Delete for the notices. When the destructor calls this, the derived part is
  // already gone and Notify means TList's own version.
  SetCount(0);
  SetCapacity(0);
  FList.shrink_to_fit();
}

void TList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1, Count() - 1);
  CheckIndex(Index2, Count() - 1);
  std::swap(FList[Index1], FList[Index2]);
}

// NewIndex is the place after the item has been taken out: Move(0, 2) turns A B C D into B C A D.
// No notices are sent, as nothing enters or leaves.
void TList::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex, Count() - 1);
  CheckIndex(NewIndex, Count() - 1);
  void* p = FList[CurIndex];
  FList.erase(FList.begin() + CurIndex);
  FList.insert(FList.begin() + NewIndex, p);
}

void TList::Pack() { FList.erase(std::remove(FList.begin(), FList.end(), nullptr), FList.end()); }

void TList::Sort(const TListSortCompare& Compare) {
  if (Count() < 2 || !Compare) return;
  // The compare works on a copy, so the list stays whole while it runs and can be filled in place
  // afterwards. Equal items keep their order.
  const std::vector<void*> old = FList;
  const std::vector<int> order = SortedOrder(Count(), [&](int a, int b) { return Compare(old[a], old[b]); });
  for (int i = 0; i < Count(); ++i) FList[i] = old[order[i]];
}

// ---- TStrings ---------------------------------------------------------------------

namespace {

// Pairs BeginUpdate with EndUpdate even when an exception ends the block, since a count left above
// zero would silence OnChange for good.
struct TUpdateScope {
  explicit TUpdateScope(TStrings* S) : FS(S) { FS->BeginUpdate(); }
  ~TUpdateScope() { FS->EndUpdate(); }
  TStrings* FS;
};

}  // namespace

void TStrings::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TStrings*>(Source)) {
    // Clearing first would empty the source as well if it were this list.
    if (src == this) return;
    TUpdateScope scope(this);
    Clear();
    AddStrings(src);
    return;
  }
  TPersistent::Assign(Source);
}

int TStrings::Add(const QString& S) {
  const int i = GetCount();
  Insert(i, S);
  return i;
}

// The object goes to the index Add returns, because a descendant may put the string somewhere
// other than the end.
int TStrings::AddObject(const QString& S, TObject* AObject) {
  const int i = Add(S);
  PutObject(i, AObject);
  return i;
}

void TStrings::AddStrings(TStrings* Strings) {
  if (!Strings) return;
  TUpdateScope scope(this);
  const int n = Strings->Count();  // adding a list to itself adds its lines once
  for (int i = 0; i < n; ++i) AddObject(Strings->Get(i), Strings->GetObject(i));
}

void TStrings::AddStrings(const QStringList& Strings) {
  TUpdateScope scope(this);
  for (const QString& s : Strings) Add(s);
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // Only the outermost EndUpdate reports, so nested bulk changes end in one notice. A call without
  // a matching BeginUpdate is ignored.
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Exchange(int Index1, int Index2) {
  TUpdateScope scope(this);
  const QString s = Get(Index1);
  TObject* o = GetObject(Index1);
  Put(Index1, Get(Index2));
  PutObject(Index1, GetObject(Index2));
  Put(Index2, s);
  PutObject(Index2, o);
}

// Compares the texts exactly, with case, and leaves the objects out of it.
bool TStrings::Equals(TStrings* Strings) const {
  if (!Strings || Strings->Count() != Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != Strings->Get(i)) return false;
  return true;
}

int TStrings::IndexOf(const QString& S) const {
  for (int i = 0; i < GetCount(); ++i)
    if (CompareStrings(Get(i), S) == 0) return i;
  return -1;
}

int TStrings::IndexOfName(const QString& Name) const {
  for (int i = 0; i < GetCount(); ++i) {
    const QString s = Get(i);
    const int p = s.indexOf(FNameValueSeparator);
    // A line without the separator has no name and never matches. In "a=b=c" the first separator
    // counts, so the name is "a".
    if (p >= 0 && CompareStrings(s.left(p), Name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(TObject* AObject) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetObject(i) == AObject) return i;
  return -1;
}

void TStrings::InsertObject(int Index, const QString& S, TObject* AObject) {
  Insert(Index, S);
  PutObject(Index, AObject);
}

// As in TList, NewIndex is counted after the line has been taken out.
void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  TUpdateScope scope(this);
  const QString s = Get(CurIndex);
  TObject* o = GetObject(CurIndex);
  Delete(CurIndex);
  InsertObject(NewIndex, s, o);
}

void TStrings::LoadFromFile(const QString& FileName) {
  TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&f);
}

void TStrings::LoadFromStream(TStream* Stream) {
  if (!Stream) return;
  // Loads from the current position to the end, not the whole stream. A position past the end
  // gives a negative number, which is treated as nothing to read.
  const Int64 n = Stream->Size() - Stream->Position();
  QByteArray bytes(qMax<Int64>(n, 0), '\0');
  bytes.resize(Stream->Read(bytes.data(), bytes.size()));
  // The UTF-8 byte order mark is dropped, or it would become part of the first line.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  SetText(QString::fromUtf8(bytes));
}

void TStrings::SaveToFile(const QString& FileName) const {
  SaveFileSafely(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}

void TStrings::SaveToStream(TStream* Stream) const {
  if (!Stream) return;
  const QByteArray bytes = Text().toUtf8();
  Stream->WriteBuffer(bytes.constData(), bytes.size());
}

QString TStrings::Names(int Index) const {
  const QString s = Get(Index);
  const int p = s.indexOf(FNameValueSeparator);
  return p < 0 ? QString() : s.left(p);
}

QString TStrings::Values(const QString& Name) const {
  const int i = IndexOfName(Name);
  return i < 0 ? QString() : ValueFromIndex(i);
}

void TStrings::SetValues(const QString& Name, const QString& Value) {
  const int i = IndexOfName(Name);
  const QString line = Name + FNameValueSeparator + Value;
  // An empty value removes the line, so Values can't tell an absent name from an empty value.
  if (Value.isEmpty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0) {
    Add(line);
    return;
  }
  // A sorted list refuses Put because a new text may belong elsewhere. The line is taken out and
  // added again, with its object saved first.
  if (auto* sl = qobject_cast<TStringList*>(this); sl && sl->Sorted()) {  // keep the order
    TUpdateScope scope(this);
    TObject* o = GetObject(i);
    Delete(i);
    AddObject(line, o);
    return;
  }
  Put(i, line);
}

QString TStrings::ValueFromIndex(int Index) const {
  const QString s = Get(Index);
  const int p = s.indexOf(FNameValueSeparator);
  // Everything after the first separator belongs to the value: "a=b=c" gives "b=c".
  return p < 0 ? QString() : s.mid(p + 1);
}

QString TStrings::Text() const {
  QString r;
  // The last line gets a break as well. SetText doesn't count that as one more line, so the list
  // survives the round trip if its lines hold no breaks of their own.
  for (int i = 0; i < GetCount(); ++i) r += Get(i) + sLineBreak;
  return r;
}

// CR, LF and CR LF each end one line: "a", CR LF, LF, "b" gives "a", an empty line and "b". A
// break at the very end adds no empty line.
void TStrings::SetText(const QString& Value) {
  TUpdateScope scope(this);
  Clear();
  const int n = Value.size();
  int i = 0;
  while (i < n) {
    const int start = i;
    while (i < n && Value[i] != '\r' && Value[i] != '\n') ++i;
    Add(Value.mid(start, i - start));
    if (i < n && Value[i] == '\r') ++i;
    if (i < n && Value[i] == '\n') ++i;
  }
}

QString TStrings::GetDelimited(QChar Delim, QChar Quote) const {
  const int n = GetCount();
  // One empty string is written as a pair of quotes, because empty text already stands for an
  // empty list.
  if (n == 1 && Get(0).isEmpty()) return QString(2, Quote);
  QString r;
  for (int i = 0; i < n; ++i) {
    QString s = Get(i);
    const bool quote =
        std::any_of(s.begin(), s.end(), [&](QChar c) { return c <= ' ' || c == Quote || c == Delim; });
    // Quotes inside are doubled, so a"b becomes "a""b". Empty strings among others are written as
    // nothing between two delimiters.
    if (quote) s = Quote + QString(s).replace(Quote, QString(2, Quote)) + Quote;
    if (i > 0) r += Delim;
    r += s;
  }
  return r;
}

// Reads back what GetDelimited writes, and more: outside quotes, blanks part items just as the
// delimiter does, so a b,c gives three items.
void TStrings::SetDelimited(const QString& Value, QChar Delim, QChar Quote) {
  TUpdateScope scope(this);
  Clear();
  const int n = Value.size();
  auto blank = [&](int i) { return i < n && Value[i] >= QChar(1) && Value[i] <= ' '; };
  int i = 0;
  while (blank(i)) ++i;
  while (i < n) {
    QString s;
    if (Value[i] == Quote) {
      ++i;
      while (i < n) {
        if (Value[i] == Quote) {
          // A doubled quote stands for one quote in the text; a single one closes the item. If
          // none closes it, the item runs to the end.
          if (i + 1 < n && Value[i + 1] == Quote) {
            s += Quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        s += Value[i++];
      }
    } else {
      const int start = i;
      while (i < n && Value[i] > ' ' && Value[i] != Delim) ++i;
      s = Value.mid(start, i - start);
    }
    Add(s);
    while (blank(i)) ++i;
    if (i < n && Value[i] == Delim) {
      // A delimiter at the very end is followed by one more, empty item: a, gives "a" and an empty
      // string.
      if (i + 1 == n) Add(QString());
      do ++i;
      while (blank(i));
    } else if (i < n && Value[i] <= ' ') {
      ++i;  // a NUL character ends nothing: skip it
    }
  }
}

QString TStrings::CommaText() const { return GetDelimited(',', '"'); }
void TStrings::SetCommaText(const QString& Value) { SetDelimited(Value, ',', '"'); }
QString TStrings::DelimitedText() const { return GetDelimited(FDelimiter, FQuoteChar); }
void TStrings::SetDelimitedText(const QString& Value) { SetDelimited(Value, FDelimiter, FQuoteChar); }

QStringList TStrings::ToQStringList() const {
  QStringList r;
  r.reserve(GetCount());
  for (int i = 0; i < GetCount(); ++i) r << Get(i);
  return r;
}

void TStrings::Put(int Index, const QString& S) {
  // Read before the line is deleted, so the object stays with its index when the text changes.
  TObject* o = GetObject(Index);
  TUpdateScope scope(this);
  Delete(Index);
  InsertObject(Index, S, o);
}

int TStrings::CompareStrings(const QString& S1, const QString& S2) const {
  return S1.compare(S2, Qt::CaseInsensitive);
}

void TStrings::Error(const QString& Msg, int Data) const {
  throw EStringListError(QString(Msg).replace(QLatin1String("%d"), QString::number(Data)));
}

// ---- TStringList ------------------------------------------------------------------

TStringList::~TStringList() {
  // Dropped first, so that nothing done during destruction can call a handler with a
  // half-destroyed list.
  OnChange = nullptr;
  OnChanging = nullptr;
}

void TStringList::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index > Limit) Error(QStringLiteral("List index out of bounds (%d)"), Index);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

int TStringList::Add(const QString& S) { return AddObject(S, nullptr); }

// In a sorted list Find supplies the place and reveals duplicates; an unsorted list appends and
// doesn't look for them. With dupIgnore the existing index is returned and its object stays as it
// was.
int TStringList::AddObject(const QString& S, TObject* AObject) {
  int i = int(FList.size());
  if (FSorted && Find(S, i)) {
    if (FDuplicates == dupIgnore) return i;
    if (FDuplicates == dupError) Error(QStringLiteral("String list does not allow duplicates"), 0);
  }
  InsertItem(i, S, AObject);
  return i;
}

void TStringList::InsertItem(int Index, const QString& S, TObject* AObject) {
  Changing();
  FList.insert(Index, TStringItem{S, AObject});
  Changed();
}

void TStringList::Clear() {
  if (FList.isEmpty()) return;
  Changing();
  FList.clear();
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index, int(FList.size()) - 1);
  Changing();
  FList.removeAt(Index);
  Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1, int(FList.size()) - 1);
  CheckIndex(Index2, int(FList.size()) - 1);
  Changing();
  FList.swapItemsAt(Index1, Index2);
  Changed();
}

// Binary search by CompareStrings, so the list has to be sorted by that same order. Index is set
// either way: to a match, or to where S belongs.
bool TStringList::Find(const QString& S, int& Index) const {
  bool found = false;
  int l = 0, h = int(FList.size()) - 1;
  while (l <= h) {
    const int i = (l + h) / 2;
    const int c = CompareStrings(FList[i].FString, S);
    if (c < 0) {
      l = i + 1;
    } else {
      h = i - 1;
      if (c == 0) {
        found = true;
        // Without duplicates the first match is the only one, and moving l up ends the loop. With
        // dupAccept the search goes on to the left: in a, b, b, c it gives 1 for "b", the first of
        // the two.
        if (FDuplicates != dupAccept) l = i;
      }
    }
  }
  Index = l;
  return found;
}

int TStringList::IndexOf(const QString& S) const {
  if (!FSorted) return TStrings::IndexOf(S);
  int i;
  return Find(S, i) ? i : -1;
}

void TStringList::Insert(int Index, const QString& S) {
  // The order decides the place in a sorted list, so a chosen index could break what Find relies
  // on.
  if (FSorted) Error(QStringLiteral("Operation not allowed on sorted list"), 0);
  CheckIndex(Index, int(FList.size()));
  InsertItem(Index, S, nullptr);
}

void TStringList::Sort() {
  CustomSort([](TStringList* List, int A, int B) {
    return List->CompareStrings(List->FList[A].FString, List->FList[B].FString);
  });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
  // A sorted list is left alone, because another order would break Find. SetSorted and
  // SetCaseSensitive therefore sort while FSorted is false.
  if (FSorted || FList.size() < 2 || !Compare) return;
  Changing();
  // Compare gets indexes into FList, which stays unchanged until the swap below.
  const std::vector<int> order =
      SortedOrder(int(FList.size()), [&](int a, int b) { return Compare(this, a, b); });
  QList<TStringItem> sorted;
  sorted.reserve(FList.size());
  for (int i : order) sorted.append(FList[i]);
  FList.swap(sorted);
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  // Must come before the flag is set, or CustomSort would return at once. Switching the flag off
  // leaves the lines in their present order.
  if (Value) Sort();
  FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (FCaseSensitive == Value) return;
  FCaseSensitive = Value;
  // The new comparison may order the same lines differently, so they are sorted anew, with the
  // flag lowered to let Sort work.
  if (FSorted) {
    FSorted = false;
    Sort();
    FSorted = true;
  }
}

QString TStringList::Get(int Index) const {
  CheckIndex(Index, int(FList.size()) - 1);
  return FList[Index].FString;
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index, int(FList.size()) - 1);
  return FList[Index].FObject;
}

void TStringList::Put(int Index, const QString& S) {
  if (FSorted) Error(QStringLiteral("Operation not allowed on sorted list"), 0);
  CheckIndex(Index, int(FList.size()) - 1);
  Changing();
  FList[Index].FString = S;
  Changed();
}

// Allowed in a sorted list too, since objects play no part in the order.
void TStringList::PutObject(int Index, TObject* AObject) {
  CheckIndex(Index, int(FList.size()) - 1);
  Changing();
  FList[Index].FObject = AObject;
  Changed();
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating)
    Changing();
  else
    Changed();
}

int TStringList::CompareStrings(const QString& S1, const QString& S2) const {
  const int r = S1.compare(S2, Qt::CaseInsensitive);
  if (!FCaseSensitive || r != 0) return r;
  // Case only breaks ties, so spellings of one word stay together. "a" has a higher code than "A",
  // and the minus sign puts it first: a, A, b, B.
  return -S1.compare(S2, Qt::CaseSensitive);  // lower case first
}

// ---- Streams ----------------------------------------------------------------------

void TStream::ReadBuffer(void* Buffer, Int64 Count) {
  // All or nothing for the caller: a short read throws, though the stream has already moved past
  // the bytes it got. A count of 0 never touches the buffer.
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(QStringLiteral("Stream read error"));
}

void TStream::WriteBuffer(const void* Buffer, Int64 Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(QStringLiteral("Stream write error"));
}

// Measures by seeking to the end and then back to where the stream was, so it works only on
// streams that can seek.
Int64 TStream::Size() {
  const Int64 pos = Seek(0, soFromCurrent);
  const Int64 size = Seek(0, soFromEnd);
  Seek(pos, soFromBeginning);
  return size;
}

// A count of 0 means the whole source from its start; other counts copy from its current position.
// Either way the bytes go to this stream's current position.
Int64 TStream::CopyFrom(TStream* Source, Int64 Count) {
  if (!Source) return 0;
  if (Count == 0) {
    Source->SetPosition(0);
    Count = Source->Size();
  }
  const Int64 result = Count;
  // Copies in blocks of at most 65536 bytes: 150000 bytes go as 65536, 65536 and 18928.
  std::vector<char> buf(std::min<Int64>(Count, 65536));
  while (Count > 0) {
    const Int64 n = std::min<Int64>(Count, Int64(buf.size()));
    Source->ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    Count -= n;
  }
  return result;
}

Int64 TMemoryStream::Read(void* Buffer, Int64 Count) {
  // Seek may leave the position past the end; there is nothing to read there.
  if (Count <= 0 || FPosition >= FData.size()) return 0;
  const Int64 n = std::min<Int64>(Count, FData.size() - FPosition);
  std::memcpy(Buffer, FData.constData() + FPosition, size_t(n));
  FPosition += n;
  return n;
}

Int64 TMemoryStream::Write(const void* Buffer, Int64 Count) {
  if (Count <= 0) return 0;
  const Int64 end = FPosition + Count;
  // A gap before the position is filled with zeros: writing 2 bytes at 10 into 4 bytes of data
  // gives 12, with 4 to 9 zero.
  if (end > FData.size()) FData.resize(end, '\0');
  std::memcpy(FData.data() + FPosition, Buffer, size_t(Count));
  FPosition = end;
  return Count;
}

Int64 TMemoryStream::Seek(Int64 Offset, Word Origin) {
  Int64 p = Offset;
  if (Origin == soFromCurrent)
    p += FPosition;
  else if (Origin == soFromEnd)
    p += FData.size();
  // A target before the start is refused and the position stays. One past the end is accepted, and
  // a later write fills the gap.
  if (p < 0) return -1;
  FPosition = p;
  return p;
}

void TMemoryStream::SetSize(Int64 NewSize) {
  FData.resize(std::max<Int64>(NewSize, 0), '\0');
  if (FPosition > FData.size()) FPosition = FData.size();
}

void TMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

// Replaces the content with the whole source, wherever that stood, and rewinds this stream for
// reading.
void TMemoryStream::LoadFromStream(TStream* Stream) {
  if (!Stream) return;
  Stream->SetPosition(0);
  const Int64 n = Stream->Size();
  SetSize(n);
  if (n) Stream->ReadBuffer(FData.data(), n);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const QString& FileName) {
  TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&f);
}

void TMemoryStream::SaveToStream(TStream* Stream) {
  // Writes all the data whatever the current position is, and doesn't move it.
  if (Stream && !FData.isEmpty()) Stream->WriteBuffer(FData.constData(), FData.size());
}

void TMemoryStream::SaveToFile(const QString& FileName) {
  SaveFileSafely(FileName, [this](TStream* Stream) { SaveToStream(Stream); });
}

TFileStream::TFileStream(const QString& FileName, Word Mode) : FFileName(FileName) {
  const QByteArray path = QFile::encodeName(FileName);
  if ((Mode & fmCreate) == fmCreate) {
    // An existing file is emptied. The permissions are further limited by the process's umask, and
    // O_CLOEXEC keeps the handle out of programs started later.
    FHandle = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FHandle < 0)
      throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                              .arg(FileName, QString::fromLocal8Bit(std::strerror(errno))));
    return;
  }
  const int access = (Mode & 3) == fmOpenWrite ? O_WRONLY : (Mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  FHandle = ::open(path.constData(), access | O_CLOEXEC);
  // Saved at once, because later calls may overwrite errno before the message is built.
  int err = errno;
  if (FHandle >= 0) {
    struct stat st;
    // Opening a directory for reading succeeds on Unix and would fail only at the first read. It
    // is turned into an open error here, and closed by hand because the destructor doesn't run
    // when a constructor throws.
    if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(FHandle);
      FHandle = -1;
      err = EISDIR;
    }
  }
  if (FHandle < 0)
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                          .arg(FileName, QString::fromLocal8Bit(std::strerror(err))));
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

// The system may deliver less than asked, so this goes on until Count is reached. An interrupted
// call is repeated; end of file and errors both stop the loop, and the caller sees a short count,
// which ReadBuffer turns into an exception.
Int64 TFileStream::Read(void* Buffer, Int64 Count) {
  Int64 done = 0;
  while (done < Count) {
    const ssize_t n = ::read(FHandle, static_cast<char*>(Buffer) + done, size_t(Count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

// Works like Read: partial writes are continued, and a failure shows only as a short count unless
// the caller uses WriteBuffer.
Int64 TFileStream::Write(const void* Buffer, Int64 Count) {
  Int64 done = 0;
  while (done < Count) {
    const ssize_t n = ::write(FHandle, static_cast<const char*>(Buffer) + done, size_t(Count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

Int64 TFileStream::Seek(Int64 Offset, Word Origin) {
  const int whence = Origin == soFromCurrent ? SEEK_CUR : Origin == soFromEnd ? SEEK_END : SEEK_SET;
  return Int64(::lseek(FHandle, off_t(Offset), whence));
}

void TFileStream::SetSize(Int64 NewSize) {
  const Int64 pos = Position();
  if (::ftruncate(FHandle, off_t(std::max<Int64>(NewSize, 0))) != 0)
    throw EWriteError(QStringLiteral("Stream write error"));
  // Cutting the file doesn't move the system's file position, and a later write from beyond the
  // end would leave a hole of zeros.
  if (pos > NewSize) Seek(0, soFromEnd);
}

// The text is kept as UTF-8, so sizes and positions count bytes, not characters.
TStringStream::TStringStream(const QString& AString) { FData = AString.toUtf8(); }

QString TStringStream::ReadString(Int64 Count) {
  // Limited to the bytes that remain, and 0 if the position is past the end. Count is in bytes, so
  // a limit inside a multi-byte character cuts that character apart.
  const Int64 n = std::max<Int64>(0, std::min<Int64>(Count, FData.size() - FPosition));
  const QString s = QString::fromUtf8(FData.constData() + FPosition, qsizetype(n));
  FPosition += n;
  return s;
}

// Writes at the current position, over what is there, so seek to the end first to append.
void TStringStream::WriteString(const QString& AString) {
  const QByteArray b = AString.toUtf8();
  Write(b.constData(), b.size());
}
