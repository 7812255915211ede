/*
 * Converts field values between a dataset's raw buffers and typed values, and keeps the lists of
 * fields and field definitions. Reads in TField go through GetData and writes through SetData,
 * which pass a buffer whose C++ type follows from the field's data type. A getter falls back on a
 * broader conversion when the stored type differs, and a setter hands the value on to another
 * setter until one fits the stored type. Fields are attached while the dataset is closed, and
 * written only while it is in edit or insert state. Date fields hold milliseconds in the buffer
 * and become TDateTime on the way out.
 */
#include "DB.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Messages containing %s must go through Format first; DatabaseError adds a component name but
// fills in no placeholders.
const QString SFieldNotFound = QStringLiteral("Field '%s' not found");
const QString SDataSetClosed = QStringLiteral("Cannot perform this operation on a closed dataset");
const QString SDataSetEmpty = QStringLiteral("Cannot perform this operation on an empty dataset");
const QString SDataSetReadOnly = QStringLiteral("Cannot modify a read-only dataset");
const QString SNotEditing = QStringLiteral("Dataset not in edit or insert mode");
const QString SFieldRequired = QStringLiteral("Field '%s' must have a value");
const QString SDataSetOpen = QStringLiteral("Cannot perform this operation on an open dataset");
const QString SBookmarkNotFound = QStringLiteral("Bookmark not found");
const QString SNoRecords = QStringLiteral("No Records");
const QString SCircularDataLink = QStringLiteral("Circular datalinks are not allowed");
const QString SFieldTypeMismatch = QStringLiteral("Type mismatch for field '%s'");

// Throws on both paths, so callers go on without a return after it. A named component gives "Name:
// Message"; a null or unnamed one gives the message alone.
void DatabaseError(const QString& Message, const TComponent* Component) {
  if (Component && !Component->Name().isEmpty()) throw EDatabaseError(Component->Name() + QStringLiteral(": ") + Message);
  throw EDatabaseError(Message);
}

// Day 1 of the calendar (0001-01-01) is TDateTime -693593.
namespace {
constexpr double DateDelta = 693594;
}

double DateTimeToNative(TDateTime Value) {
  const double v = Value.Value;
  // The day and the time of day apart, by the sign rule of dates before 1899-12-30.
  const double day = std::trunc(v);
  const double time = std::fabs(v - day);
  return std::round((day + DateDelta) * MSecsPerDay + time * MSecsPerDay);
}

// The inverse of DateTimeToNative. Taking the floor keeps the time within 0 up to 1, and for
// negative days it is subtracted again: day -1 with time 0.25 returns -1.25, where adding would
// give -0.75, another date.
TDateTime NativeToDateTime(double Native) {
  const double ms = std::round(Native);
  const double day = std::floor(ms / MSecsPerDay);
  const double time = (ms - day * MSecsPerDay) / MSecsPerDay;
  const double d = day - DateDelta;
  return TDateTime(d < 0 ? d - time : d + time);
}

// ---- TFieldDefs -------------------------------------------------------------------

TFieldDef& TFieldDefs::Add(const QString& Name, TFieldType DataType, int Size, bool Required) {
  TFieldDef d;
  d.Name = Name;
  d.DataType = DataType;
  d.Size = Size;
  d.Required = Required;
  // Numbered from 1 and taken before the push, so the first definition gets 1.
  d.FieldNo = Count() + 1;
  FItems.push_back(d);
  return FItems.back();
}

// Throws EListError for a bad index, while Find answers an unknown name with nullptr.
const TFieldDef& TFieldDefs::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
  return FItems[size_t(Index)];
}

// Ignores case; of several definitions with the same name the first is found.
int TFieldDefs::IndexOf(const QString& Name) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiSameText(FItems[size_t(i)].Name, Name)) return i;
  return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& Name) const {
  const int i = IndexOf(Name);
  return i < 0 ? nullptr : &FItems[size_t(i)];
}

// The valid flag is dropped before InitFieldDefs runs, so the old definitions no longer count as
// current. Without a dataset nothing happens.
void TFieldDefs::Update() {
  if (FDataSet) {
    FDataSet->FFieldDefsValid = false;
    FDataSet->InitFieldDefs();
  }
}

// ---- TField -----------------------------------------------------------------------

TField::TField(TComponent* AOwner) : TComponent(AOwner) {}

// The field may be in either list, and Remove ignores a field it does not hold, so both are tried.
// If the dataset was destroyed first, Notification has already cleared FDataSet.
TField::~TField() {
  if (FDataSet) {
    FDataSet->FFields.Remove(this);
    FDataSet->FAggFields.Remove(this);
  }
}

void TField::SetDataSet(TDataSet* Value) {
  if (Value == FDataSet) return;
  // Both the dataset being left and the one being joined must be closed. The error names the old
  // one if there is one, otherwise the new one.
  if ((FDataSet && FDataSet->Active()) || (Value && Value->Active())) DatabaseError(SDataSetOpen, FDataSet ? FDataSet : Value);
  if (FDataSet) {
    FDataSet->FFields.Remove(this);
    FDataSet->FAggFields.Remove(this);
    FDataSet->RemoveFreeNotification(this);
  }
  FDataSet = Value;
  // The list is chosen by the field kind at this moment, so the kind has to be set before the
  // dataset.
  if (FDataSet) {
    (FFieldKind == fkAggregate ? FDataSet->FAggFields : FDataSet->FFields).Add(this);
    // Asks to be told when the dataset is destroyed; Notification then clears the pointer, which
    // would otherwise dangle.
    FDataSet->FreeNotification(this);
  }
}

void TField::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDataSet) FDataSet = nullptr;
}

// Searches the ordinary fields only, so an aggregate field attached by SetDataSet gives -1, as
// does a field without a dataset.
int TField::Index() const { return FDataSet ? FDataSet->FFields.IndexOf(this) : -1; }

// Also true for the integer types, whose buffers are not doubles; code that reads a double must
// rule those out first.
bool TField::IsNumeric() const {
  switch (FDataType) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
      return true;
    default:
      return false;
  }
}

bool TField::IsDateTime() const {
  return FDataType == ftDate || FDataType == ftTime || FDataType == ftDateTime || FDataType == ftTimeStamp;
}

// Memo types count as text and are therefore exchanged as QString, whereas ftOraClob is treated as
// a blob and exchanged as QByteArray.
bool TField::IsText() const {
  return FDataType == ftString || FDataType == ftFixedChar || FDataType == ftWideString || FDataType == ftMemo ||
         FDataType == ftFmtMemo || FDataType == ftGuid;
}

namespace {
// The types exchanged as qint32. ftLargeint is left out because its buffer is a qint64.
bool IsIntegerType(TFieldType T) { return T == ftSmallint || T == ftInteger || T == ftWord || T == ftAutoInc; }
bool IsBlobType(TFieldType T) {
  return T == ftBlob || T == ftGraphic || T == ftBytes || T == ftVarBytes || T == ftTypedBinary || T == ftOraBlob ||
         T == ftParadoxOle || T == ftDBaseOle || T == ftOraClob;
}
}  // namespace

// These sizes match the variables that Value passes to GetData: qint32, qint64, qint16, double,
// QString and QByteArray. For text and blobs it is the size of the object, not the length of its
// content. Integers are tested before IsNumeric, which would report 8 for them.
int TField::DataSize() const {
  if (IsIntegerType(FDataType)) return 4;
  if (FDataType == ftLargeint) return 8;
  if (FDataType == ftBoolean) return 2;
  if (IsNumeric() || IsDateTime()) return 8;
  if (IsText()) return int(sizeof(QString));
  if (IsBlobType(FDataType)) return int(sizeof(QByteArray));
  return 0;
}

// Buffer must point to a variable of the type that belongs to FDataType. False means there is no
// value, which includes a missing or closed dataset; a null Buffer asks only whether there is one.
bool TField::GetData(void* Buffer) const {
  if (!FDataSet || !FDataSet->Active()) return false;
  return FDataSet->GetFieldData(const_cast<TField*>(this), Buffer);
}

// A null Buffer clears the value. CheckWritable comes first because it also guarantees that
// FDataSet is set. If storing throws, the dataset is not marked modified here and neither
// notification goes out; otherwise the dataset's own event precedes OnChange.
void TField::SetData(const void* Buffer) {
  CheckWritable();
  FDataSet->SetFieldData(this, Buffer);
  FDataSet->FModified = true;
  FDataSet->DataEvent(deFieldChange, qintptr(this));
  if (OnChange) OnChange(this);
}

// The dataset pointer is tested first since the next check reads its state. FReadOnly blocks
// writes even in edit or insert state.
void TField::CheckWritable() {
  if (!FDataSet) DatabaseError(SDataSetClosed, this);
  if (FDataSet->State() != dsEdit && FDataSet->State() != dsInsert) DatabaseError(SNotEditing, FDataSet);
  if (FReadOnly) DatabaseError(Format(QStringLiteral("Field '%s' cannot be modified"), {DisplayLabel()}), FDataSet);
}

// Also true when the dataset is closed or missing, because GetData then returns false.
bool TField::IsNull() const { return !GetData(nullptr); }

// Null gives an invalid QVariant, which keeps it apart from 0, False or an empty string. The
// integer branches must stay ahead of IsNumeric, or a qint32 value would be read into a double.
QVariant TField::Value() const {
  if (IsIntegerType(FDataType)) {
    qint32 v = 0;
    return GetData(&v) ? QVariant(int(v)) : QVariant();
  }
  if (FDataType == ftLargeint) {
    qint64 v = 0;
    return GetData(&v) ? QVariant(qlonglong(v)) : QVariant();
  }
  if (FDataType == ftBoolean) {
    qint16 v = 0;
    return GetData(&v) ? QVariant(v != 0) : QVariant();
  }
  if (IsNumeric()) {
    double v = 0;
    return GetData(&v) ? QVariant(v) : QVariant();
  }
  if (IsDateTime()) {
    double v = 0;
    return GetData(&v) ? QVariant::fromValue(NativeToDateTime(v)) : QVariant();
  }
  if (IsText()) {
    QString v;
    return GetData(&v) ? QVariant(v) : QVariant();
  }
  if (IsBlobType(FDataType)) {
    QByteArray v;
    return GetData(&v) ? QVariant(v) : QVariant();
  }
  return QVariant();
}

// Null and empty text give 0.
double TField::AsFloat() const {
  if (IsNumeric() && !IsIntegerType(FDataType) && FDataType != ftLargeint) {
    double v = 0;
    return GetData(&v) ? v : 0.0;
  }
  if (IsIntegerType(FDataType)) {
    qint32 v = 0;
    return GetData(&v) ? double(v) : 0.0;
  }
  // Goes through AsDateTime so that the result is a day count and not the stored milliseconds.
  if (IsDateTime()) return AsDateTime().Value;
  if (IsText()) {
    const QString s = AsString();
    return s.isEmpty() ? 0.0 : StrToFloat(s);
  }
  const QVariant v = Value();
  if (!v.isValid()) return 0.0;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  return d;
}

Int64 TField::AsLargeInt() const {
  if (FDataType == ftLargeint) {
    qint64 v = 0;
    return GetData(&v) ? v : 0;
  }
  if (IsIntegerType(FDataType)) {
    qint32 v = 0;
    return GetData(&v) ? v : 0;
  }
  if (IsText()) {
    const QString s = AsString();
    return s.isEmpty() ? 0 : StrToInt64(s);
  }
  const double d = AsFloat();
  // The limit lies just below 2^63, about 9.223e18, so the rounded result fits Int64; NaN and
  // infinity are refused too.
  if (!std::isfinite(d) || std::fabs(d) > 9.2e18) throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  return Int64(std::llround(d));
}

// A value outside 32 bits throws instead of being cut off: 3000000000 in an ftLargeint field
// raises EConvertError.
int TField::AsInteger() const {
  const Int64 v = AsLargeInt();
  if (v < INT32_MIN || v > INT32_MAX) throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  return int(v);
}

// Text must be true, false, 1 or 0, with case ignored; empty text is false and other text throws.
// For the remaining types a nonzero number is true, so 0.4 is true.
bool TField::AsBoolean() const {
  if (FDataType == ftBoolean) {
    qint16 v = 0;
    return GetData(&v) && v != 0;
  }
  if (IsText()) {
    const QString s = AsString();
    if (s.isEmpty()) return false;
    if (SameText(s, QStringLiteral("true")) || s == QLatin1String("1")) return true;
    if (SameText(s, QStringLiteral("false")) || s == QLatin1String("0")) return false;
    throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  }
  return AsFloat() != 0;
}

// Null gives TDateTime 0, which is also the real date 1899-12-30; use IsNull to tell them apart. A
// plain number is taken as a day count, so 2 means 1900-01-01.
TDateTime TField::AsDateTime() const {
  if (IsDateTime()) {
    double v = 0;
    return GetData(&v) ? NativeToDateTime(v) : TDateTime(0);
  }
  if (IsText()) {
    const QString s = AsString();
    return s.isEmpty() ? TDateTime(0) : StrToDateTime(s);
  }
  return TDateTime(AsFloat());
}

QString TField::AsString() const {
  if (IsText()) {
    QString v;
    return GetData(&v) ? v : QString();
  }
  // Needed before the conversions below, which would turn null into "0", "False" or a date.
  if (IsNull()) return QString();
  if (IsIntegerType(FDataType) || FDataType == ftLargeint) return IntToStr(AsLargeInt());
  if (FDataType == ftBoolean) return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
  if (IsNumeric()) return FloatToStr(AsFloat());
  if (IsDateTime()) {
    const TDateTime d = AsDateTime();
    if (FDataType == ftDate) return DateToStr(d);
    if (FDataType == ftTime) return TimeToStr(d);
    return DateTimeToStr(d);
  }
  if (IsBlobType(FDataType)) {
    QByteArray v;
    GetData(&v);
    return QString::fromUtf8(v);
  }
  return QString();
}

// Null skips the format and shows as an empty string rather than a formatted zero.
QString TField::DisplayText() const {
  if (FDisplayFormat.isEmpty() || IsNull()) return AsString();
  if (IsNumeric()) return FormatFloat(FDisplayFormat, AsFloat());
  if (IsDateTime()) return FormatDateTime(FDisplayFormat, AsDateTime());
  return AsString();
}

// Integer fields get the rounded value, so 2.5 is stored as 3. Types that fit no branch throw,
// which ends the chain of setters that fall back on this one.
void TField::SetAsFloat(double Value) {
  if (IsIntegerType(FDataType) || FDataType == ftLargeint) {
    if (!std::isfinite(Value)) throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
    SetAsLargeInt(Int64(std::llround(Value)));
  } else if (IsNumeric()) {
    SetData(&Value);
  } else if (IsDateTime()) {
    SetAsDateTime(TDateTime(Value));
  } else if (IsText()) {
    SetAsString(FloatToStr(Value));
  } else if (FDataType == ftBoolean) {
    SetAsBoolean(Value != 0);
  } else {
    throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  }
}

// A boolean field takes the last branch: 5 goes to SetAsFloat, then SetAsBoolean(true), and is
// stored as 1. The two numeric setters do not loop, as each stores or converts what the other
// passes on.
void TField::SetAsLargeInt(Int64 Value) {
  if (IsIntegerType(FDataType)) {
    if (Value < INT32_MIN || Value > INT32_MAX) throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
    const qint32 v = qint32(Value);
    SetData(&v);
  } else if (FDataType == ftLargeint) {
    const qint64 v = Value;
    SetData(&v);
  } else if (IsText()) {
    SetAsString(IntToStr(Value));
  } else {
    SetAsFloat(double(Value));
  }
}

void TField::SetAsInteger(int Value) { SetAsLargeInt(Value); }

void TField::SetAsBoolean(bool Value) {
  if (FDataType == ftBoolean) {
    const qint16 v = Value ? 1 : 0;
    SetData(&v);
  } else if (IsText()) {
    SetAsString(Value ? QStringLiteral("True") : QStringLiteral("False"));
  } else {
    SetAsLargeInt(Value ? 1 : 0);
  }
}

void TField::SetAsDateTime(TDateTime Value) {
  if (IsDateTime()) {
    const double v = DateTimeToNative(Value);
    SetData(&v);
  } else if (IsText()) {
    SetAsString(DateTimeToStr(Value));
  } else {
    // A numeric field receives the day count; an integer one rounds it to whole days, so 2.75
    // becomes 3.
    SetAsFloat(Value.Value);
  }
}

// Empty text is stored as a value in a text field but clears a field of another type, so the text
// branch has to come first.
void TField::SetAsString(const QString& Value) {
  if (IsText()) {
    QString v = Value;
    // A size of 0 means no limit; with size 3, "abcd" is stored as "abc".
    if (FSize > 0 && v.size() > FSize) v.truncate(FSize);
    SetData(&v);
  } else if (Value.isEmpty()) {
    Clear();
  } else if (IsIntegerType(FDataType) || FDataType == ftLargeint) {
    SetAsLargeInt(StrToInt64(Value));
  } else if (IsNumeric()) {
    SetAsFloat(StrToFloat(Value));
  } else if (IsDateTime()) {
    SetAsDateTime(StrToDateTime(Value));
  } else if (FDataType == ftBoolean) {
    if (SameText(Value, QStringLiteral("true")) || Value == QLatin1String("1"))
      SetAsBoolean(true);
    else if (SameText(Value, QStringLiteral("false")) || Value == QLatin1String("0"))
      SetAsBoolean(false);
    else
      throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  } else if (IsBlobType(FDataType)) {
    const QByteArray v = Value.toUtf8();
    SetData(&v);
  } else {
    throw EConvertError(Format(SFieldTypeMismatch, {DisplayLabel()}));
  }
}

void TField::SetValue(const QVariant& Value) {
  if (!Value.isValid() || Value.isNull()) {
    Clear();
    return;
  }
  // TDateTime is not a built-in meta type with a constant id, so it cannot be a case label below
  // and is tested beforehand.
  if (Value.metaType() == QMetaType::fromType<TDateTime>()) {
    SetAsDateTime(Value.value<TDateTime>());
    return;
  }
  switch (Value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
      SetAsFloat(Value.toDouble());
      break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
      SetAsLargeInt(Value.toLongLong());
      break;
    case QMetaType::Bool:
      SetAsBoolean(Value.toBool());
      break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
      SetAsDateTime(QDateTimeToDateTime(Value.toDateTime()));
      break;
    case QMetaType::QByteArray:
      if (IsBlobType(FDataType)) {
        const QByteArray v = Value.toByteArray();
        SetData(&v);
        break;
      }
      // Bytes for a field that is not a blob are converted as text, like the types without a case
      // of their own.
      [[fallthrough]];
    default:
      SetAsString(Value.toString());
  }
}

// Passes the same write checks and sends the same notifications as storing a value.
void TField::Clear() { SetData(nullptr); }

// ---- TFields ----------------------------------------------------------------------

TField* TFields::Fields(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
  return FList[size_t(Index)];
}

// Ignores case and returns the first match in list order, or nullptr.
TField* TFields::FindField(const QString& Name) const {
  for (TField* f : FList)
    if (AnsiSameText(f->FieldName(), Name)) return f;
  return nullptr;
}

// The result is never null: an unknown name throws, and the message carries the dataset's name if
// it has one.
TField* TFields::FieldByName(const QString& Name) const {
  TField* f = FindField(Name);
  if (!f) DatabaseError(Format(SFieldNotFound, {Name}), FDataSet);
  return f;
}

int TFields::IndexOf(const TField* Field) const {
  const auto it = std::find(FList.begin(), FList.end(), Field);
  return it == FList.end() ? -1 : int(it - FList.begin());
}

// Adding a field that is already listed changes nothing, so it keeps its position and index.
void TFields::Add(TField* Field) {
  if (IndexOf(Field) < 0) FList.push_back(Field);
}

// The fields behind the removed one move down by one index. The field itself is not deleted.
void TFields::Remove(TField* Field) {
  const auto it = std::find(FList.begin(), FList.end(), Field);
  if (it != FList.end()) FList.erase(it);
}
