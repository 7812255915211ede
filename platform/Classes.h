// The platform's object model: persistent objects, components with owners and free
// notification, the case-insensitive class registry, pointer and string lists, and
// the streams that pictures, file formats and component streaming read and write.
//
// Published properties. A published property is a Q_PROPERTY; its default value and
// its stored test are declared beside it, so that the stream writer, the property
// inspector and the editors all walk the same description:
//   Q_PROPERTY(qintptr Tag READ Tag WRITE SetTag)      the property
//   Q_CLASSINFO("default:Tag", "0")                     its default, as text
//   Q_PROPERTY(QString Name READ Name WRITE SetName STORED false)   never stored
//   Q_INVOKABLE bool IsPenStored() const;               optional test for "Pen"
// Defaults are numbers, "true"/"false", enumeration keys ("gdTopBottom"), flag keys
// joined by "|" or plain text; a subclass may redeclare a default. A property is
// stored when its STORED flag is set, its Is<Name>Stored() test (if any) answers true
// and its value differs from the declared default; without a default, numbers,
// enumerations and booleans are always stored, while empty strings, zero reals and
// null objects are not. IsPropertyStored() applies these rules, PropertyDefault()
// gives the default converted to the property's type.
#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

#include "SysUtils.h"
#include "System.h"

PLOTVANE_EXCEPTION(EStreamError, Exception)
PLOTVANE_EXCEPTION(EFileStreamError, EStreamError)
PLOTVANE_EXCEPTION(EFCreateError, EFileStreamError)
PLOTVANE_EXCEPTION(EFOpenError, EFileStreamError)
PLOTVANE_EXCEPTION(EFilerError, EStreamError)
PLOTVANE_EXCEPTION(EReadError, EFilerError)
PLOTVANE_EXCEPTION(EWriteError, EFilerError)

class TFiler;
class TReader;
class TWriter;
class TStream;

// Root of every object that can copy itself from another and be streamed.
class TPersistent : public QObject {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPersistent(QObject* parent = nullptr) : QObject(parent) {}
  ~TPersistent() override = default;

  // Copies Source into this object; falls back to Source->AssignTo(this).
  virtual void Assign(TPersistent* Source);

 protected:
  // Raises EConvertError "Cannot assign a %s to a %s." unless overridden.
  virtual void AssignTo(TPersistent* Dest);
  // Unpublished data the component stream carries (a series' "Data").
  virtual void DefineProperties(TFiler* Filer) { Q_UNUSED(Filer) }

  friend class TFiler;
  friend class TReader;
  friend class TWriter;
};

// ---- Published properties ---------------------------------------------------------

// The declared default of a property of AClass (or of a base class), converted to the
// property's type; invalid when none is declared or the property does not exist.
QVariant PropertyDefault(const QMetaObject* AClass, const char* PropName);
// The published properties of AClass in the order the stream writer walks them (base
// classes first), without QObject's own and without those that a class declares again
// in place of its base's one of that name.
QList<QMetaProperty> PublishedProperties(const QMetaObject* AClass);
// Whether the writer stores the property's current value (rules above).
bool IsPropertyStored(const QObject* Instance, const QMetaProperty& Prop);
bool IsPropertyStored(const QObject* Instance, const char* PropName);

// ---- Components -------------------------------------------------------------------

enum TOperation : int { opInsert, opRemove };

class TComponent;
using TGetChildProc = std::function<void(TComponent* Child)>;

// A named object with an owner. The owner frees its components (last created first)
// and hears opInsert/opRemove for them; its Notification passes every notice on to
// all of its components, so that siblings hear of each other. Components that asked
// FreeNotification hear opRemove when this one is destroyed. Owner is our own field,
// separate from the QObject parent, which stays null.
class TComponent : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(QString Name READ Name WRITE SetName STORED false)
  Q_PROPERTY(qintptr Tag READ Tag WRITE SetTag)
  Q_CLASSINFO("default:Tag", "0")

 public:
  enum TComponentStateFlag : int {
    csLoading = 0x01,
    csReading = 0x02,
    csWriting = 0x04,
    csDestroying = 0x08,
    csDesigning = 0x10,
  };
  Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
  Q_FLAG(TComponentState)

  // With an owner, the new component is inserted into it; the owner's Notification
  // runs while the derived part of the new component is not yet constructed.
  Q_INVOKABLE explicit TComponent(TComponent* AOwner);
  // Sets csDestroying, notifies, frees the owned components, leaves the owner. A
  // subclass whose components refer back to it calls DestroyComponents() first thing
  // in its own destructor, while it is still whole.
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return int(FComponents.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TComponent* Components(int Index) const;
  // Position in the owner's list; -1 without owner.
  int ComponentIndex() const;
  void SetComponentIndex(int Value);

  const QString& Name() const { return FName; }
  // Empty or an identifier, unique (case-insensitively) among the owner's components:
  // raises EComponentError "'%s' is not a valid component name." or
  // "A component named %s already exists.".
  virtual void SetName(const QString& NewName);
  qintptr Tag() const { return FTag; }
  void SetTag(qintptr Value) { FTag = Value; }
  TComponentState ComponentState() const { return FComponentState; }

  // AComponent hears opRemove when this component is destroyed (and the other way).
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);
  // Takes AComponent from its previous owner. Raises EComponentError for a duplicate
  // name or when AComponent is this component or one of its owners.
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component, the last one first.
  void DestroyComponents();
  // Sets csDestroying here and in every owned component.
  void Destroying();
  // Case-insensitive; nullptr when no owned component has that name.
  TComponent* FindComponent(const QString& AName) const;
  void SetDesigning(bool Value, bool SetChildren = true);

  // The components the stream writer stores as children of this one; none by default.
  virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }

 protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Called after a stream was read into the component: clears csLoading.
  virtual void Loaded();
  virtual void SetParentComponent(TComponent* Value) { Q_UNUSED(Value) }
  virtual void SetChildOrder(TComponent* Child, int Order) {
    Q_UNUSED(Child)
    Q_UNUSED(Order)
  }
  // False takes the component out of its owner's broadcast of its siblings' coming and
  // going (and its own components with it); it then hears the removal of the
  // components it is linked to by FreeNotification, whoever owns them. For the many
  // components of a kind that need nothing else, so that an owner of thousands stays
  // linear.
  void SetHearsSiblings(bool Value);
  // Raises the duplicate-name error when AComponent is owned here and NewName is taken.
  virtual void ValidateRename(TComponent* AComponent, const QString& CurName, const QString& NewName);
  void IncludeState(TComponentStateFlag Flag) { FComponentState |= Flag; }
  void ExcludeState(TComponentStateFlag Flag) { FComponentState &= ~TComponentState(Flag); }

  friend class TFiler;
  friend class TReader;
  friend class TWriter;

 private:
  void IndexName(TComponent* AComponent);
  void UnindexName(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  QList<TComponent*> FComponents;
  // The named components by upper-case name, so that a form of thousands of
  // components finds and checks names without walking the list.
  QHash<QString, TComponent*> FNames;
  // The owned components that hear their siblings, in the order of FComponents.
  QList<TComponent*> FHearing;
  QList<TComponent*> FFreeNotifies;
  QString FName;
  bool FHearsSiblings = true;
  qintptr FTag = 0;
  TComponentState FComponentState;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TComponent::TComponentState)
using enum TComponent::TComponentStateFlag;
using TComponentState = TComponent::TComponentState;

// ---- Class registry ---------------------------------------------------------------

// Classes are registered under their class name without C++ namespace, compared
// case-insensitively. Registering another class under a name already taken keeps the
// first one; registering a class twice does nothing.
void RegisterClass(const QMetaObject* AClass);
void RegisterClasses(std::initializer_list<const QMetaObject*> AClasses);
void RegisterClassAlias(const QMetaObject* AClass, const QString& Alias);
// Removes every name under which AClass is registered.
void UnRegisterClass(const QMetaObject* AClass);
void UnRegisterClasses(std::initializer_list<const QMetaObject*> AClasses);
// nullptr when unknown.
const QMetaObject* GetClass(const QString& AClassName);
// Raises EClassNotFound "Class %s not found".
const QMetaObject* FindClass(const QString& AClassName);
// The registry name of a class: its class name without namespace.
QString ClassNameOf(const QMetaObject* AClass);
// Constructs a registered TComponent class through its Q_INVOKABLE (TComponent*)
// constructor. Unknown names and classes that are no components raise
// EClassNotFound "Class %s not found".
TComponent* CreateComponentByName(const QString& AClassName, TComponent* AOwner);

// ---- Pointer list -----------------------------------------------------------------

enum TListNotification : int { lnAdded, lnExtracted, lnDeleted };
using TListSortCompare = std::function<int(void* Item1, void* Item2)>;

// A list of untyped pointers. Index errors raise EListError "List index out of bounds (%d)".
// A subclass that overrides Clear calls it from its own destructor.
class TList {
 public:
  TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  virtual ~TList();

  int Add(void* Item);
  void Insert(int Index, void* Item);
  void Delete(int Index);
  // Index the item had, or -1.
  int Remove(void* Item);
  // Takes the item out without deleting notice; nullptr when absent.
  void* Extract(void* Item);
  int IndexOf(void* Item) const;
  void* Items(int Index) const;
  void SetItems(int Index, void* Item);
  void* operator[](int Index) const { return Items(Index); }
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  int Count() const { return int(FList.size()); }
  // Growing appends nil items.
  void SetCount(int NewCount);
  int Capacity() const { return FCapacity; }
  // Raises EListError "List capacity out of bounds (%d)" below Count.
  void SetCapacity(int NewCapacity);
  virtual void Clear();
  void Exchange(int Index1, int Index2);
  void Move(int CurIndex, int NewIndex);
  // Removes nil items.
  void Pack();
  // Stable; a compare that contradicts itself gives some order, never a fault.
  void Sort(const TListSortCompare& Compare);

  std::vector<void*>::const_iterator begin() const { return FList.begin(); }
  std::vector<void*>::const_iterator end() const { return FList.end(); }

 protected:
  virtual void Notify(void* Ptr, TListNotification Action) {
    Q_UNUSED(Ptr)
    Q_UNUSED(Action)
  }
  void CheckIndex(int Index, int Limit) const;

 private:
  void Grow();
  std::vector<void*> FList;
  int FCapacity = 0;
};

// ---- String lists -----------------------------------------------------------------

enum TDuplicates : int { dupIgnore, dupAccept, dupError };

// Lines of text, each with an optional object. Text joins the lines, each followed by
// sLineBreak, and splits at CR, LF or CRLF. CommaText/DelimitedText quote items that
// hold spaces, control characters, the quote or the delimiter (quotes doubled); parsing
// splits at the delimiter and at unquoted blanks. Values[Name] reads Name=Value lines.
// Comparisons are case-insensitive unless a subclass says otherwise.
class TStrings : public TPersistent {
  Q_OBJECT
 public:
  explicit TStrings(QObject* parent = nullptr) : TPersistent(parent) {}

  void Assign(TPersistent* Source) override;
  virtual int Add(const QString& S);
  virtual int AddObject(const QString& S, TObject* AObject);
  void Append(const QString& S) { Add(S); }
  virtual void AddStrings(TStrings* Strings);
  void AddStrings(const QStringList& Strings);
  void BeginUpdate();
  void EndUpdate();
  virtual void Clear() = 0;
  virtual void Delete(int Index) = 0;
  virtual void Exchange(int Index1, int Index2);
  // Same lines in the same order (objects not compared).
  bool Equals(TStrings* Strings) const;
  virtual int IndexOf(const QString& S) const;
  int IndexOfName(const QString& Name) const;
  int IndexOfObject(TObject* AObject) const;
  virtual void Insert(int Index, const QString& S) = 0;
  void InsertObject(int Index, const QString& S, TObject* AObject);
  virtual void Move(int CurIndex, int NewIndex);
  // UTF-8; a byte-order mark is skipped. File errors raise EFOpenError / EFCreateError.
  virtual void LoadFromFile(const QString& FileName);
  virtual void LoadFromStream(TStream* Stream);
  virtual void SaveToFile(const QString& FileName) const;
  virtual void SaveToStream(TStream* Stream) const;

  int Count() const { return GetCount(); }
  QString Strings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const QString& S) { Put(Index, S); }
  QString operator[](int Index) const { return Get(Index); }
  TObject* Objects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, TObject* AObject) { PutObject(Index, AObject); }
  // The part before the first NameValueSeparator; empty when the line has none.
  QString Names(int Index) const;
  QString Values(const QString& Name) const;
  // An empty Value deletes the line.
  void SetValues(const QString& Name, const QString& Value);
  QString ValueFromIndex(int Index) const;
  QString Text() const;
  virtual void SetText(const QString& Value);
  QString CommaText() const;
  void SetCommaText(const QString& Value);
  QString DelimitedText() const;
  void SetDelimitedText(const QString& Value);
  QChar Delimiter() const { return FDelimiter; }
  void SetDelimiter(QChar Value) { FDelimiter = Value; }
  QChar QuoteChar() const { return FQuoteChar; }
  void SetQuoteChar(QChar Value) { FQuoteChar = Value; }
  QChar NameValueSeparator() const { return FNameValueSeparator; }
  void SetNameValueSeparator(QChar Value) { FNameValueSeparator = Value; }
  // The lines for Qt widgets.
  QStringList ToQStringList() const;

 protected:
  virtual QString Get(int Index) const = 0;
  virtual int GetCount() const = 0;
  virtual TObject* GetObject(int Index) const {
    Q_UNUSED(Index)
    return nullptr;
  }
  // Default: delete and insert, keeping the object.
  virtual void Put(int Index, const QString& S);
  virtual void PutObject(int Index, TObject* AObject) {
    Q_UNUSED(Index)
    Q_UNUSED(AObject)
  }
  virtual void SetUpdateState(bool Updating) { Q_UNUSED(Updating) }
  virtual int CompareStrings(const QString& S1, const QString& S2) const;
  int UpdateCount() const { return FUpdateCount; }
  // Raises EStringListError with Msg, "%d" replaced by Data.
  [[noreturn]] void Error(const QString& Msg, int Data) const;

 private:
  QString GetDelimited(QChar Delim, QChar Quote) const;
  void SetDelimited(const QString& Value, QChar Delim, QChar Quote);
  int FUpdateCount = 0;
  QChar FDelimiter = ',';
  QChar FQuoteChar = '"';
  QChar FNameValueSeparator = '=';
};

class TStringList;
// Negative, zero or positive as the line at Index1 sorts before, with or after Index2.
using TStringListSortCompare = std::function<int(TStringList* List, int Index1, int Index2)>;

// The string list. Sorted lists keep their order on Add and find with a binary search;
// Duplicates then decides about equal lines (dupError: "String list does not allow
// duplicates"); Insert and SetStrings on a sorted list raise "Operation not allowed on
// sorted list". Index errors raise EStringListError "List index out of bounds (%d)".
// Case-sensitive order: case-insensitive first, lower case before upper case on ties.
class TStringList : public TStrings {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TStringList(QObject* parent = nullptr) : TStrings(parent) {}
  ~TStringList() override;

  int Add(const QString& S) override;
  int AddObject(const QString& S, TObject* AObject) override;
  void Clear() override;
  void Delete(int Index) override;
  void Exchange(int Index1, int Index2) override;
  // Binary search of a sorted list; Index is the match or the insertion point.
  virtual bool Find(const QString& S, int& Index) const;
  int IndexOf(const QString& S) const override;
  void Insert(int Index, const QString& S) override;
  virtual void Sort();
  virtual void CustomSort(const TStringListSortCompare& Compare);

  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool Value);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  virtual void Changed();
  virtual void Changing();
  QString Get(int Index) const override;
  int GetCount() const override { return int(FList.size()); }
  TObject* GetObject(int Index) const override;
  void Put(int Index, const QString& S) override;
  void PutObject(int Index, TObject* AObject) override;
  void SetUpdateState(bool Updating) override;
  int CompareStrings(const QString& S1, const QString& S2) const override;
  virtual void InsertItem(int Index, const QString& S, TObject* AObject);

 private:
  struct TStringItem {
    QString FString;
    TObject* FObject = nullptr;
  };
  void CheckIndex(int Index, int Limit) const;
  QList<TStringItem> FList;
  TDuplicates FDuplicates = dupIgnore;
  bool FSorted = false;
  bool FCaseSensitive = false;
};

// ---- Streams ----------------------------------------------------------------------

enum : Word { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

enum : Word {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

// A sequence of bytes with a position. Seek returns the new position, or -1 when the
// position would become negative (the position then stays).
class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  // Bytes actually read / written (0 on failure).
  virtual Int64 Read(void* Buffer, Int64 Count) = 0;
  virtual Int64 Write(const void* Buffer, Int64 Count) = 0;
  virtual Int64 Seek(Int64 Offset, Word Origin) = 0;
  // Raise EReadError "Stream read error" / EWriteError "Stream write error" when short.
  void ReadBuffer(void* Buffer, Int64 Count);
  void WriteBuffer(const void* Buffer, Int64 Count);
  // Count bytes from Source's position; Count 0 copies all of Source from its start.
  Int64 CopyFrom(TStream* Source, Int64 Count);
  Int64 Position() { return Seek(0, soFromCurrent); }
  void SetPosition(Int64 Pos) { Seek(Pos, soFromBeginning); }
  virtual Int64 Size();
  virtual void SetSize(Int64 NewSize) { Q_UNUSED(NewSize) }
  // The component stream of Instance (signature included) from / to the position.
  // ReadComponent reads into Instance, or creates the root when Instance is nullptr.
  TComponent* ReadComponent(TComponent* Instance);
  void WriteComponent(TComponent* Instance);
};

// Bytes in memory; writing past the end grows the stream (gaps filled with zeros).
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  Int64 Read(void* Buffer, Int64 Count) override;
  Int64 Write(const void* Buffer, Int64 Count) override;
  Int64 Seek(Int64 Offset, Word Origin) override;
  Int64 Size() override { return FData.size(); }
  void SetSize(Int64 NewSize) override;
  void* Memory() { return FData.data(); }
  const void* Memory() const { return FData.constData(); }
  void Clear();
  // Replaces the contents with all of Stream / the file; the position becomes 0.
  void LoadFromStream(TStream* Stream);
  void LoadFromFile(const QString& FileName);
  void SaveToStream(TStream* Stream);
  void SaveToFile(const QString& FileName);

 protected:
  QByteArray FData;
  Int64 FPosition = 0;
};

// A file opened with fmCreate (created or truncated), fmOpenRead, fmOpenWrite or
// fmOpenReadWrite; share flags are accepted and ignored. Failure raises
// EFOpenError "Cannot open file \"%s\". %s" or EFCreateError "Cannot create file
// \"%s\". %s" with the system's reason.
class TFileStream : public TStream {
 public:
  TFileStream(const QString& FileName, Word Mode);
  ~TFileStream() override;
  Int64 Read(void* Buffer, Int64 Count) override;
  Int64 Write(const void* Buffer, Int64 Count) override;
  Int64 Seek(Int64 Offset, Word Origin) override;
  void SetSize(Int64 NewSize) override;
  const QString& FileName() const { return FFileName; }
  int Handle() const { return FHandle; }

 private:
  QString FFileName;
  int FHandle = -1;
};

// Writes a file through Write into a new file beside FileName, which takes its place only
// when everything was written: a failure leaves no damaged file and keeps the file that
// was to be replaced. Failure to create, write or replace raises EFCreateError. Every
// save to a file goes through here.
void SaveFileSafely(const QString& FileName, const std::function<void(TStream* Stream)>& Write);

// A memory stream over the UTF-8 bytes of a string.
class TStringStream : public TMemoryStream {
 public:
  explicit TStringStream(const QString& AString = QString());
  QString DataString() const { return QString::fromUtf8(FData); }
  // Up to Count bytes from the position, as UTF-8 text.
  QString ReadString(Int64 Count);
  void WriteString(const QString& AString);
};

// ---- Collections ------------------------------------------------------------------

class TCollection;

// One entry of a collection. Item classes have a Q_INVOKABLE constructor taking the
// collection (TCollection*), through which TCollection::Add creates them; the item
// joins the collection in that constructor. Deleting an item takes it out.
class TCollectionItem : public TPersistent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCollectionItem(TCollection* Collection = nullptr);
  ~TCollectionItem() override;

  TCollection* Collection() const { return FCollection; }
  // Moves the item to another collection (nullptr: none).
  void SetCollection(TCollection* Value);
  // Position in the collection; -1 without one.
  int Index() const;
  virtual void SetIndex(int Value);
  // Unique in its collection, never reused.
  int ID() const { return FID; }
  // The class name unless a subclass says otherwise.
  virtual QString DisplayName() const;
  virtual void SetDisplayName(const QString& Value);

 protected:
  // Tells the collection that this item (AllItems false) or all items changed.
  void Changed(bool AllItems);

 private:
  TCollection* FCollection = nullptr;
  int FID = 0;
  friend class TCollection;
};

enum TCollectionNotification : int { cnAdded, cnExtracting, cnDeleting };

// An ordered list of items of one class, streamed as a collection value. Changes
// reach Update(Item) (nullptr: the whole collection), deferred while BeginUpdate calls
// are open. Index errors raise EListError "List index out of bounds (%d)".
class TCollection : public TPersistent {
  Q_OBJECT
 public:
  explicit TCollection(const QMetaObject* ItemClass);
  ~TCollection() override;

  TCollectionItem* Add();
  TCollectionItem* Insert(int Index);
  void Delete(int Index);
  void Clear();
  int Count() const { return int(FItems.size()); }
  TCollectionItem* Items(int Index) const;
  // Assigns Value to the item at Index.
  void SetItems(int Index, TCollectionItem* Value);
  TCollectionItem* FindItemID(int ID) const;
  const QMetaObject* ItemClass() const { return FItemClass; }
  virtual TPersistent* Owner() const { return nullptr; }
  // Another collection: its items are copied through the items' Assign.
  void Assign(TPersistent* Source) override;
  virtual void BeginUpdate();
  virtual void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

 protected:
  virtual void Update(TCollectionItem* Item) { Q_UNUSED(Item) }
  virtual void Notify(TCollectionItem* Item, TCollectionNotification Action) {
    Q_UNUSED(Item)
    Q_UNUSED(Action)
  }
  // Update(nullptr) unless updates are deferred.
  void Changed();

 private:
  void InsertItem(TCollectionItem* Item);
  void RemoveItem(TCollectionItem* Item);
  QList<TCollectionItem*> FItems;
  const QMetaObject* FItemClass;
  int FUpdateCount = 0;
  int FNextID = 0;
  friend class TCollectionItem;
};

// A collection that knows the object it belongs to.
class TOwnedCollection : public TCollection {
  Q_OBJECT
 public:
  TOwnedCollection(TPersistent* AOwner, const QMetaObject* ItemClass)
      : TCollection(ItemClass), FOwner(AOwner) {}
  TPersistent* Owner() const override { return FOwner; }

 private:
  TPersistent* FOwner;
};

// ---- Component streaming ----------------------------------------------------------
//
// The binary component stream: "TPF0", then one component: an optional flags byte
// 0xF0|flags (then the child position as a value when ffChildPos is set), the class
// name and the component name as short strings, its properties (short-string name,
// then a tagged value) up to vaNull, its children (components) up to vaNull. All
// numbers are little-endian; reals are 10-byte extended. What is stored: every
// published property that IsPropertyStored() says to store (enumerations as
// identifiers, flags as sets, colours as identifiers where they have a name, TDateTime
// as a date, TPersistent sub-objects as their own properties under dotted names, a
// TStrings sub-object as "Strings", collections, references to other components by
// name), then what DefineProperties adds, then the children that GetChildren lists.

enum TValueType : Byte {
  vaNull,
  vaList,
  vaInt8,
  vaInt16,
  vaInt32,
  vaExtended,
  vaString,
  vaIdent,
  vaFalse,
  vaTrue,
  vaBinary,
  vaSet,
  vaLString,
  vaNil,
  vaCollection,
  vaSingle,
  vaCurrency,
  vaDate,
  vaWString,
  vaInt64,
  vaUTF8String,
};

enum TFilerFlag : Byte { ffInherited = 1, ffChildPos = 2, ffInline = 4 };
using TFilerFlags = Byte;

PLOTVANE_EXCEPTION(EParserError, EFilerError)

using TReaderProc = std::function<void(TReader* Reader)>;
using TWriterProc = std::function<void(TWriter* Writer)>;
using TStreamProc = std::function<void(TStream* Stream)>;

// What reader and writer share: the stream, the root and the defined-property hooks
// that a DefineProperties override calls.
class TFiler {
 public:
  TFiler(TStream* Stream, int BufSize);
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;
  virtual ~TFiler() = default;

  // A value that the object reads and writes itself through the filer. The writer
  // stores it when HasData is true; the reader calls Read when the stream holds it.
  virtual void DefineProperty(const char* Name, TReaderProc Read, TWriterProc Write, bool HasData) = 0;
  // The same for raw bytes: ReadData gets a memory stream holding exactly the bytes
  // stored, WriteData writes them into one.
  virtual void DefineBinaryProperty(const char* Name, TStreamProc ReadData, TStreamProc WriteData,
                                    bool HasData) = 0;
  virtual void FlushBuffer() = 0;

  TStream* Stream() const { return FStream; }
  TComponent* Root() const { return FRoot; }
  virtual void SetRoot(TComponent* Value) { FRoot = FLookupRoot = Value; }
  // References are written relative to it and resolved against it.
  TComponent* LookupRoot() const { return FLookupRoot; }

 protected:
  TStream* FStream;
  int FBufSize;
  TComponent* FRoot = nullptr;
  TComponent* FLookupRoot = nullptr;
};

// Handled = true skips the faulty item and goes on; false fails with EReadError.
using TReaderError = std::function<void(TReader* Reader, const QString& Message, bool& Handled)>;
// Whether the reader may create a component of AClass.
using TClassFilter = std::function<bool(const QMetaObject* AClass)>;

// Reads component streams. Every count and length is checked against what is left
// of the stream before use (EReadError "Stream read error"); nesting deeper than
// MaxDepth, unknown value tags and a missing signature raise "Invalid stream format".
// Components are created only from registered classes that ClassFilter allows (by
// default every registered TComponent descendant), owned by Owner() (the root).
// Faults the object model reports (an unknown property: "Property %s does not exist",
// a value of the wrong kind: "Invalid property value", an unknown class: "Class %s not
// found") go to Error(); unhandled, they raise EReadError "Error reading %s.%s: %s"
// (class errors raise the bare message). References between components are resolved
// by name once the root is read; then every component read gets Loaded(), in the
// order read. The reader takes bytes through a buffer; freeing it (or FlushBuffer)
// gives back what it did not use, so the stream stands right after the last value.
class TReader : public TFiler {
 public:
  static constexpr int MaxDepth = 256;

  explicit TReader(TStream* Stream, int BufSize = 4096);
  ~TReader() override;

  void DefineProperty(const char* Name, TReaderProc Read, TWriterProc Write, bool HasData) override;
  void DefineBinaryProperty(const char* Name, TStreamProc ReadData, TStreamProc WriteData,
                            bool HasData) override;
  void FlushBuffer() override;

  // Raises EReadError "Invalid stream format" unless "TPF0" follows.
  void ReadSignature();
  // Signature and one component read into Root (the class name in the stream is not
  // checked), or into a new component of the stream's class when Root is nullptr.
  TComponent* ReadRootComponent(TComponent* Root);
  // One component: read into Component, or created (nullptr returned when an unknown
  // class was skipped through Error()). For nested use: references and Loaded() are
  // done by ReadRootComponent.
  TComponent* ReadComponent(TComponent* Component);
  void ReadPrefix(TFilerFlags& Flags, int& AChildPos);
  // One "name = value" pair into AInstance (dotted names walk sub-objects).
  void ReadProperty(TPersistent* AInstance);
  // A collection value into Collection, whose items it replaces.
  void ReadCollection(TCollection* Collection);

  TValueType NextValue();
  TValueType ReadValue();
  // Raises "Invalid property value" unless the next value type is Value (consumed).
  void CheckValue(TValueType Value);
  // True at vaNull (not consumed).
  bool EndOfList();
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  // Reads past one value of any kind.
  void SkipValue();
  // Integers of any width; ReadInteger raises "Invalid property value" outside 32 bits.
  int ReadInteger();
  Int64 ReadInt64();
  // Any real or integer value.
  double ReadFloat();
  float ReadSingle();
  double ReadCurrency();
  TDateTime ReadDate();
  // Any of the four string kinds.
  QString ReadString();
  // An identifier, or False, True and nil as words.
  QString ReadIdent();
  bool ReadBoolean();
  // A short string (length byte and characters), as names are stored.
  QString ReadStr();
  void Read(void* Buf, Int64 Count);
  // Bytes left between the reader's position and the end of the stream.
  Int64 Remaining() const { return FBufEnd - FBufPos + FStreamLeft; }

  TComponent* Owner() const { return FOwner; }
  void SetOwner(TComponent* Value) { FOwner = Value; }
  TComponent* Parent() const { return FParent; }
  void SetParent(TComponent* Value) { FParent = Value; }

  TReaderError OnError;
  TClassFilter ClassFilter;

 protected:
  // The error hook: true skips the faulty item. Calls OnError; false without one.
  virtual bool Error(const QString& Message);

 private:
  struct TFixup;
  void Fill(Int64 Count);
  Byte ReadByte();
  QString ReadStrBody(Int64 Length, bool Wide, bool Utf8);
  Int64 ReadIntValue(TValueType Type);
  double ReadExtendedValue();
  Int64 CheckLength(std::int32_t Length, int Unit);
  void EnterLevel();
  void PropertyError(const QString& Message);
  void ReadData(TComponent* Instance);
  void ReadPropValue(TPersistent* Instance, const QMetaProperty& Prop);
  bool ReadStringsProperty(TPersistent* Instance, const QString& Name);
  void SkipComponentBody(bool SkipHeader);
  void DoFixupReferences();
  TComponent* FindReference(const QString& Name) const;
  [[noreturn]] void ReadError(const QString& Message) const;

  QByteArray FBuffer;
  Int64 FBufPos = 0;
  Int64 FBufEnd = 0;
  Int64 FStreamLeft = 0;
  int FDepth = 0;
  TComponent* FOwner = nullptr;
  TComponent* FParent = nullptr;
  TComponent* FCurrent = nullptr;  // the component whose properties are being read
  QString FPropPath;               // full name of the property being read
  QString FPropName;               // its last part, for DefineProperties
  std::vector<TFixup> FFixups;
  QList<QPointer<TComponent>> FLoaded;
  QList<QPointer<TComponent>> FCreated;
  friend void ObjectBinaryToText(TStream* Input, TStream* Output);
};

// Writes component streams through a buffer; freeing the writer flushes it.
class TWriter : public TFiler {
 public:
  explicit TWriter(TStream* Stream, int BufSize = 4096);
  ~TWriter() override;

  void DefineProperty(const char* Name, TReaderProc Read, TWriterProc Write, bool HasData) override;
  void DefineBinaryProperty(const char* Name, TStreamProc ReadData, TStreamProc WriteData,
                            bool HasData) override;
  void FlushBuffer() override;

  void WriteSignature();
  // Root becomes the writer's root; then the signature and the component.
  void WriteRootComponent(TComponent* Root);
  void WriteComponent(TComponent* Component);
  // The stored published properties of Instance, then its defined properties.
  void WriteProperties(TPersistent* Instance);
  void WriteCollection(TCollection* Value);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  // The smallest integer kind that holds Value.
  void WriteInteger(Int64 Value);
  void WriteFloat(double Value);
  void WriteSingle(float Value);
  // Rounded to 4 decimals.
  void WriteCurrency(double Value);
  void WriteDate(TDateTime Value);
  // A short or long byte string when every character has an ANSI code, else wide.
  void WriteString(const QString& Value);
  // False, True and nil become those values, anything else an identifier.
  void WriteIdent(const QString& Value);
  void WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }
  void WriteStr(const QString& Value);
  void WritePropName(const QString& PropName);
  void Write(const void* Buf, Int64 Count);
  void WriteValue(TValueType Value);
  // vaBinary, the 32-bit length, the bytes.
  void WriteBinary(const QByteArray& Data);

 private:
  void WriteObjectProperties(QObject* Instance);
  void WritePropValue(QObject* Instance, const QMetaProperty& Prop);
  QString ReferenceName(TComponent* Component) const;
  QByteArray FBuffer;
  QString FPropPath;  // prefix of the sub-object being written ("Pen.")
  int FDepth = 0;
};

// The object text form of a component stream and back. Input is read from its
// position; the binary side carries the signature. Text faults raise EParserError
// "%s on line %d"; binary faults raise EReadError as the reader does.
void ObjectBinaryToText(TStream* Input, TStream* Output);
void ObjectTextToBinary(TStream* Input, TStream* Output);
