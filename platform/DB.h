// The platform's data access: datasets, fields, field definitions, data sources and
// data links. A dataset is a cursor over records that a provider (a subclass) serves
// through the protected record-buffer protocol (GetRecord, GetFieldData, InternalPost,
// ...); the public side (Open, First, Next, Edit, Post, bookmarks, ...) and the data
// events that data sources and links hear are kept here once for every provider.
//
// One record buffer is active at a time: the provider's cursor stands on the active
// record after every successful fetch, so moving costs one GetRecord call. While the
// controls are disabled the data sources hear nothing; EnableControls then tells them
// once that the dataset changed.
//
// Field data travels in buffers whose form depends on the field type: 4-byte integers
// (ftSmallint, ftInteger, ftWord, ftAutoInc), 8-byte integers (ftLargeint), 2-byte
// booleans, doubles (ftFloat, ftCurrency, ftBCD, ftFMTBcd), doubles holding the native
// date-time form (ftDate, ftTime, ftDateTime, ftTimeStamp: milliseconds since the start
// of the calendar, see DateTimeToNative), a QString (text types) or a QByteArray (blobs).
// A nil buffer asks only whether the field holds a value.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "Classes.h"
#include "SysUtils.h"

namespace DBEnums {
Q_NAMESPACE

enum TFieldType : int {
  ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
  ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
  ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString,
  ftLargeint, ftADT, ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant,
  ftInterface, ftIDispatch, ftGuid, ftTimeStamp, ftFMTBcd
};
Q_ENUM_NS(TFieldType)

enum TDataSetState : int { dsInactive, dsBrowse, dsEdit, dsInsert };
Q_ENUM_NS(TDataSetState)

enum TFieldKind : int { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };
Q_ENUM_NS(TFieldKind)
}  // namespace DBEnums
using namespace DBEnums;

// What a dataset tells its data sources. deRecordDeleted follows the deDataSetChange of a
// delete, so that listeners that read whole tables hear of it without hearing every scroll.
enum TDataEvent : int {
  deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
  deUpdateRecord, deUpdateState, deCheckBrowseMode, deFocusControl, deRecordDeleted
};
enum TGetMode : int { gmCurrent, gmNext, gmPrior };
enum TGetResult : int { grOK, grBOF, grEOF, grError };
enum TBookmarkFlag : int { bfCurrent, bfBOF, bfEOF, bfInserted };

using TRecordBuffer = char*;
// A bookmark is a copy of the provider's bookmark data; an empty one stands for none.
using TBookmark = QByteArray;

PLOTVANE_EXCEPTION(EDatabaseError, Exception)

// Raises EDatabaseError with Message, prefixed with "Name: " when Component has a name.
[[noreturn]] void DatabaseError(const QString& Message, const TComponent* Component = nullptr);

// Messages of the data access layer.
extern const QString SFieldNotFound;       // "Field '%s' not found"
extern const QString SDataSetClosed;       // "Cannot perform this operation on a closed dataset"
extern const QString SDataSetEmpty;        // "Cannot perform this operation on an empty dataset"
extern const QString SDataSetReadOnly;     // "Cannot modify a read-only dataset"
extern const QString SNotEditing;          // "Dataset not in edit or insert mode"
extern const QString SFieldRequired;       // "Field '%s' must have a value"
extern const QString SDataSetOpen;         // "Cannot perform this operation on an open dataset"
extern const QString SBookmarkNotFound;    // "Bookmark not found"
extern const QString SNoRecords;           // "No Records"
extern const QString SCircularDataLink;    // "Circular datalinks are not allowed"
extern const QString SFieldTypeMismatch;   // "Type mismatch for field '%s'"

// The native date-time form of field buffers: milliseconds since 0001-01-01 00:00, with
// the day counted from 1 (so that 0001-01-01 is one day's worth of milliseconds).
double DateTimeToNative(TDateTime Value);
TDateTime NativeToDateTime(double Native);

class TDataSet;
class TDataSource;
class TFields;

// ---- Field definitions ------------------------------------------------------------

struct TFieldDef {
  QString Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;
  bool Required = false;
  int FieldNo = 0;  // 1-based position among the definitions
};

class TFieldDefs {
 public:
  explicit TFieldDefs(TDataSet* ADataSet) : FDataSet(ADataSet) {}
  TFieldDef& Add(const QString& Name, TFieldType DataType, int Size = 0, bool Required = false);
  void Clear() { FItems.clear(); }
  int Count() const { return int(FItems.size()); }
  const TFieldDef& Items(int Index) const;
  // Case-insensitive; -1 when absent.
  int IndexOf(const QString& Name) const;
  const TFieldDef* Find(const QString& Name) const;
  // Reads the definitions from the provider without opening the dataset.
  void Update();
  TDataSet* DataSet() const { return FDataSet; }

 private:
  TDataSet* FDataSet;
  std::vector<TFieldDef> FItems;
};

// ---- Fields -----------------------------------------------------------------------

// One column of the dataset's current record. The dataset's default fields are owned by
// the dataset; persistent fields are components of a form that name their dataset.
class TField : public TComponent {
  Q_OBJECT
  Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
  Q_PROPERTY(QString DisplayLabel READ DisplayLabel WRITE SetDisplayLabel)
  Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE SetDisplayFormat)
  Q_PROPERTY(int Size READ Size WRITE SetSize)
  Q_CLASSINFO("default:Size", "0")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
  Q_CLASSINFO("default:ReadOnly", "false")
  Q_PROPERTY(bool Required READ Required WRITE SetRequired)
  Q_CLASSINFO("default:Required", "false")

 public:
  Q_INVOKABLE explicit TField(TComponent* AOwner);
  ~TField() override;

  TDataSet* DataSet() const { return FDataSet; }
  // Joins the dataset's field list (leaves the old one); the dataset must be closed.
  void SetDataSet(TDataSet* Value);

  const QString& FieldName() const { return FFieldName; }
  void SetFieldName(const QString& Value) { FFieldName = Value; }
  TFieldType DataType() const { return FDataType; }
  void SetDataType(TFieldType Value) { FDataType = Value; }
  TFieldKind FieldKind() const { return FFieldKind; }
  void SetFieldKind(TFieldKind Value) { FFieldKind = Value; }
  int FieldNo() const { return FFieldNo; }
  int Index() const;
  int Size() const { return FSize; }
  void SetSize(int Value) { FSize = Value; }
  QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
  void SetDisplayLabel(const QString& Value) { FDisplayLabel = Value; }
  // A FormatFloat pattern for number fields, a FormatDateTime one for date-time fields.
  const QString& DisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const QString& Value) { FDisplayFormat = Value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  bool Required() const { return FRequired; }
  void SetRequired(bool Value) { FRequired = Value; }
  bool IsNumeric() const;
  bool IsDateTime() const;
  bool IsText() const;
  // Size in bytes of the field's buffer form (sizeof(QString) for texts).
  int DataSize() const;

  bool IsNull() const;
  // Null reads as 0, empty or false. Conversions that make no sense raise EConvertError.
  double AsFloat() const;
  int AsInteger() const;
  Int64 AsLargeInt() const;
  bool AsBoolean() const;
  TDateTime AsDateTime() const;
  QString AsString() const;
  // Invalid for null.
  QVariant Value() const;
  // The text a user reads: AsString, or the value through DisplayFormat.
  QString DisplayText() const;

  // The dataset must be in edit or insert mode; SetValue with an invalid variant is Clear.
  void SetAsFloat(double Value);
  void SetAsInteger(int Value);
  void SetAsLargeInt(Int64 Value);
  void SetAsBoolean(bool Value);
  void SetAsDateTime(TDateTime Value);
  void SetAsString(const QString& Value);
  void SetValue(const QVariant& Value);
  void Clear();

  // Raw access through the dataset's GetFieldData / SetFieldData.
  bool GetData(void* Buffer) const;
  void SetData(const void* Buffer);

  // Fires after the field's value was set.
  std::function<void(TField* Sender)> OnChange;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TDataSet;
  friend class TFields;
  void CheckWritable();
  TDataSet* FDataSet = nullptr;
  QString FFieldName;
  QString FDisplayLabel;
  QString FDisplayFormat;
  TFieldType FDataType = ftUnknown;
  TFieldKind FFieldKind = fkData;
  int FFieldNo = 0;
  int FSize = 0;
  bool FVisible = true;
  bool FReadOnly = false;
  bool FRequired = false;
};

// A dataset's list of fields in order (not owning).
class TFields {
 public:
  explicit TFields(TDataSet* ADataSet) : FDataSet(ADataSet) {}
  int Count() const { return int(FList.size()); }
  TField* Fields(int Index) const;
  TField* operator[](int Index) const { return Fields(Index); }
  // Case-insensitive; nullptr when absent.
  TField* FindField(const QString& Name) const;
  // Raises EDatabaseError "Field '%s' not found".
  TField* FieldByName(const QString& Name) const;
  int IndexOf(const TField* Field) const;
  void Add(TField* Field);
  void Remove(TField* Field);
  void Clear() { FList.clear(); }
  std::vector<TField*>::const_iterator begin() const { return FList.begin(); }
  std::vector<TField*>::const_iterator end() const { return FList.end(); }

 private:
  TDataSet* FDataSet;
  std::vector<TField*> FList;
};

// ---- Datasets ---------------------------------------------------------------------

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;

class TDataSet : public TComponent {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "false")

 public:
  explicit TDataSet(TComponent* AOwner);
  // A subclass closes itself in its own destructor (the provider's InternalClose must
  // still be whole): call Destroying() and Close() there.
  ~TDataSet() override;

  bool Active() const { return FActive; }
  void SetActive(bool Value);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const { return FState; }

  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  // Moves by Distance records (stops at either end); answers how far it moved.
  int MoveBy(int Distance);
  bool Eof() const { return FEOF; }
  bool Bof() const { return FBOF; }
  bool IsEmpty() const { return !FActive || !FHasRecord; }
  virtual int RecordCount();
  // 1-based; 0 when unknown.
  virtual int RecNo();
  virtual void SetRecNo(int Value);
  // Goes to the record whose Field equals Value (case-insensitive text compare when
  // CaseInsensitive); answers whether one was found (the position stays otherwise).
  bool Locate(const QString& FieldName, const QVariant& Value, bool CaseInsensitive = false);

  TFields* Fields() { return &FFields; }
  int FieldCount() const { return FFields.Count(); }
  TFieldDefs* FieldDefs() { return &FFieldDefs; }
  // Fields of aggregate kind; the SQL datasets have none.
  TFields* AggFields() { return &FAggFields; }
  TField* FindField(const QString& Name) const { return FFields.FindField(Name); }
  // Raises EDatabaseError "<dataset>: Field '<name>' not found".
  TField* FieldByName(const QString& Name) const;
  void GetFieldNames(TStrings* List);
  bool DefaultFields() const { return FDefaultFields; }

  // Empty when the active record has no bookmark (closed, empty, being inserted).
  TBookmark GetBookmark();
  void GotoBookmark(const TBookmark& Bookmark);
  void FreeBookmark(TBookmark& Bookmark) { Bookmark.clear(); }
  virtual bool BookmarkValid(const TBookmark& Bookmark);
  bool BookmarkAvailable() const;

  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  // Appends a record with these values in field order (invalid variants stay null) and posts it.
  void AppendRecord(const QVariantList& Values);
  // Re-reads the records from the provider, keeping the position where it can.
  void Refresh();
  // Posts a modified record being edited, cancels an unmodified one.
  void CheckBrowseMode();
  // Lets the data controls write their pending edits into the fields.
  void UpdateRecord();
  bool Modified() const { return FModified; }
  virtual bool CanModify() const { return true; }
  void CheckActive() const;

  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return FDisableCount > 0; }

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
  TDataSetNotifyEvent BeforeRefresh, AfterRefresh, OnNewRecord;

  // ---- Provider protocol ----------------------------------------------------------
 public:
  // Fills the field definitions (used by FieldDefs()->Update() on a closed dataset).
  void InitFieldDefs();
  // The active record's buffer (nullptr when none).
  TRecordBuffer ActiveBuffer() const { return FHasRecord ? FActiveBuffer : nullptr; }

 protected:
  virtual int GetRecordSize() { return 0; }
  // A buffer of the record size plus the room the provider keeps after it.
  virtual TRecordBuffer AllocRecordBuffer();
  virtual void FreeRecordBuffer(TRecordBuffer& Buffer);
  virtual void InternalInitRecord(TRecordBuffer Buffer) { Q_UNUSED(Buffer) }
  virtual TGetResult GetRecord(TRecordBuffer Buffer, TGetMode GetMode, bool DoCheck) = 0;
  virtual void InternalOpen() = 0;
  virtual void InternalClose() = 0;
  virtual bool IsCursorOpen() const = 0;
  virtual void InternalInitFieldDefs() = 0;
  virtual void InternalFirst() = 0;
  virtual void InternalLast() = 0;
  virtual void InternalEdit() {}
  virtual void InternalInsert() {}
  virtual void InternalPost() {}
  virtual void InternalCancel() {}
  virtual void InternalDelete() {}
  virtual void InternalAddRecord(TRecordBuffer Buffer, bool Append) {
    Q_UNUSED(Buffer)
    Q_UNUSED(Append)
  }
  virtual void InternalRefresh() {}
  virtual void InternalGotoBookmark(const void* Bookmark) { Q_UNUSED(Bookmark) }
  virtual void InternalSetToRecord(TRecordBuffer Buffer) { Q_UNUSED(Buffer) }
  virtual void GetBookmarkData(TRecordBuffer Buffer, void* Data) {
    Q_UNUSED(Buffer)
    Q_UNUSED(Data)
  }
  virtual void SetBookmarkData(TRecordBuffer Buffer, const void* Data) {
    Q_UNUSED(Buffer)
    Q_UNUSED(Data)
  }
  virtual TBookmarkFlag GetBookmarkFlag(TRecordBuffer Buffer) {
    Q_UNUSED(Buffer)
    return bfCurrent;
  }
  virtual void SetBookmarkFlag(TRecordBuffer Buffer, TBookmarkFlag Value) {
    Q_UNUSED(Buffer)
    Q_UNUSED(Value)
  }
  virtual void InternalHandleException();
  virtual void SetFieldData(TField* Field, const void* Buffer) = 0;

 public:
  virtual bool GetFieldData(TField* Field, void* Buffer) = 0;

 protected:
  // Default fields from the field definitions (owned by the dataset).
  void CreateFields();
  void DestroyFields();
  // Gives each field its field number from the definitions (0 when unbound).
  void BindFields(bool Binding);
  void SetBookmarkSize(int Value) { FBookmarkSize = Value; }
  int BookmarkSize() const { return FBookmarkSize; }
  // Sends Event to the data sources (or remembers it while the controls are disabled).
  void DataEvent(TDataEvent Event, qintptr Info = 0);
  void SetState(TDataSetState Value);
  // Refetches the active record from the provider (the next or prior when it is gone).
  void Resync();
  void UpdateCursorPos();
  void CheckBrowsing() const;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TDataSource;
  friend class TField;
  friend class TFieldDefs;
  void AddDataSource(TDataSource* Source);
  void RemoveDataSource(TDataSource* Source);
  void AllocBuffers();
  void BeginInsert(bool AtEnd);
  void FreeBuffers();
  bool Fetch(TGetMode Mode);
  void CloseCursor();
  static void Fire(const TDataSetNotifyEvent& E, TDataSet* D) {
    if (E) E(D);
  }

  TFields FFields;
  TFields FAggFields;
  TFieldDefs FFieldDefs;
  std::vector<TDataSource*> FDataSources;
  TRecordBuffer FActiveBuffer = nullptr;
  TRecordBuffer FTempBuffer = nullptr;
  TBookmark FInsertReturn;
  TDataSetState FState = dsInactive;
  TDataSetState FDisableState = dsInactive;
  int FDisableCount = 0;
  int FBookmarkSize = 0;
  bool FEnableChange = false;
  bool FEnableDelete = false;
  bool FActive = false;
  bool FStreamedActive = false;
  bool FHasRecord = false;
  bool FHadRecord = false;
  bool FEOF = true;
  bool FBOF = true;
  bool FModified = false;
  bool FDefaultFields = true;
  bool FFieldDefsValid = false;
};

// ---- Data sources and links -------------------------------------------------------

class TDataLink;

// Connects data-aware controls (through their data links) to a dataset and passes the
// dataset's events on; its own events serve code that follows a dataset.
class TDataSource : public TComponent {
  Q_OBJECT
  Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_CLASSINFO("default:Enabled", "true")
  Q_PROPERTY(bool AutoEdit READ AutoEdit WRITE SetAutoEdit)
  Q_CLASSINFO("default:AutoEdit", "true")

 public:
  Q_INVOKABLE explicit TDataSource(TComponent* AOwner);
  ~TDataSource() override;

  TDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TDataSet* Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool AutoEdit() const { return FAutoEdit; }
  void SetAutoEdit(bool Value) { FAutoEdit = Value; }
  // The dataset's state as this source last heard it (dsInactive when disabled).
  TDataSetState State() const { return FState; }
  // Puts the dataset in edit mode when AutoEdit allows and it is browsing.
  void Edit();
  int LinkCount() const { return int(FLinks.size()); }

  std::function<void(TObject* Sender)> OnStateChange;
  std::function<void(TObject* Sender, TField* Field)> OnDataChange;
  std::function<void(TObject* Sender)> OnUpdateData;

 protected:
  friend class TDataSet;
  // Every event of the dataset; the base updates the state, tells the links and fires
  // the events above.
  virtual void DataEvent(TDataEvent Event, qintptr Info);
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TDataLink;
  void UpdateState();
  void NotifyLinks(TDataEvent Event, qintptr Info);
  TDataSet* FDataSet = nullptr;
  std::vector<TDataLink*> FLinks;
  TDataSetState FState = dsInactive;
  bool FEnabled = true;
  bool FAutoEdit = true;
};

// The link of one data-aware control to a data source; the control overrides the
// notifications it needs.
class TDataLink {
 public:
  TDataLink() = default;
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;
  virtual ~TDataLink();

  TDataSource* DataSource() const { return FDataSource; }
  void SetDataSource(TDataSource* Value);
  TDataSet* DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }
  // The source's dataset is open (and the source enabled).
  bool Active() const { return FActive; }
  bool Editing() const { return FEditing; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  bool Edit();
  // Asks the control to write its pending edit into the field.
  void UpdateRecord();

 protected:
  virtual void ActiveChanged() {}
  virtual void CheckBrowseMode() {}
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void DataSetScrolled(int Distance) {
    Q_UNUSED(Distance)
    DataSetChanged();
  }
  virtual void EditingChanged() {}
  virtual void FocusControl(TField* Field) { Q_UNUSED(Field) }
  virtual void LayoutChanged() { DataSetChanged(); }
  virtual void RecordChanged(TField* Field) { Q_UNUSED(Field) }
  virtual void UpdateData() {}

 private:
  friend class TDataSource;
  void DataEvent(TDataEvent Event, qintptr Info);
  void UpdateState();
  TDataSource* FDataSource = nullptr;
  bool FActive = false;
  bool FEditing = false;
  bool FReadOnly = false;
  bool FUpdating = false;
};
