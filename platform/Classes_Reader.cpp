// The component stream reader: creates and fills components from a stream, checking
// every length against what is left of the stream, limiting the nesting depth, and
// creating only the classes its filter allows; then resolves references by name and
// tells every component read that loading is over.
#include <QMetaEnum>
#include <QScopeGuard>
#include <cmath>
#include <limits>

#include "Classes.h"
#include "Classes_Filer.h"
#include "Graphics.h"

using namespace FilerDetail;

// A component reference met while reading, kept until the whole tree exists because the target may
// come later in the stream. The guarded pointers turn null if the object dies first; Path and
// Component let a late error name the place where the reference stood.
struct TReader::TFixup {
  QPointer<QObject> Instance;
  QMetaProperty Prop;
  QString Name;
  QString Path;
  QPointer<TComponent> Component;
};

namespace FilerDetail {

bool IntegralRange(QMetaType T, Int64& Min, Int64& Max, bool& Wide) {
  Wide = false;
  switch (T.id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
      Min = -128, Max = 127;
      return true;
    case QMetaType::UChar:
      Min = 0, Max = 255;
      return true;
    case QMetaType::Short:
      Min = -32768, Max = 32767;
      return true;
    case QMetaType::UShort:
      Min = 0, Max = 65535;
      return true;
    case QMetaType::Int:
      Min = std::numeric_limits<std::int32_t>::min(), Max = std::numeric_limits<std::int32_t>::max();
      return true;
    case QMetaType::UInt:
      // The lower bound is negative because a large unsigned value may be stored as a signed
      // 32-bit one: -1 passes here, and its low four bytes give 4294967295.
      Min = std::numeric_limits<std::int32_t>::min(), Max = std::numeric_limits<std::uint32_t>::max();
      return true;
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      // long has four bytes on Windows and eight on most other platforms, so the size decides. The
      // four-byte range covers the signed and the unsigned type together.
      if (T.sizeOf() == 4) {
        Min = std::numeric_limits<std::int32_t>::min(), Max = std::numeric_limits<std::uint32_t>::max();
        return true;
      }
      Min = std::numeric_limits<Int64>::min(), Max = std::numeric_limits<Int64>::max();
      // Wide tells the caller to skip the range test, since an unsigned 64-bit value above the
      // signed maximum arrives as a negative number.
      Wide = true;
      return true;
    default:
      return false;
  }
}

}  // namespace FilerDetail

namespace {

const QString SInvalidImage = QStringLiteral("Invalid stream format");
const QString SReadError = QStringLiteral("Stream read error");
const QString SInvalidPropertyValue = QStringLiteral("Invalid property value");
const QString SUnknownProperty = QStringLiteral("Property %1 does not exist");
const QString SReadOnlyProperty = QStringLiteral("Property is read-only");
const QString SClassNotFound = QStringLiteral("Class %1 not found");
const QString SPropertyException = QStringLiteral("Error reading %1.%2: %3");
const QString SUnresolvedReference = QStringLiteral("Reference to %1 cannot be resolved");

bool IsIntValue(TValueType T) { return T == vaInt8 || T == vaInt16 || T == vaInt32 || T == vaInt64; }
bool IsStringValue(TValueType T) {
  return T == vaString || T == vaLString || T == vaWString || T == vaUTF8String;
}
// Integers count as real values because ReadFloat hands the type bytes it has no case for to
// ReadIntValue.
bool IsRealValue(TValueType T) {
  return T == vaExtended || T == vaSingle || T == vaCurrency || T == vaDate || IsIntValue(T);
}

// Case-insensitive, as the platform looks properties up; QObject's own are not ours.
QMetaProperty FindProp(const QObject* Instance, const QString& Name) {
  const QMetaObject* mo = Instance->metaObject();
  const int first = QObject::staticMetaObject.propertyCount();
  const int i = mo->indexOfProperty(Name.toLatin1().constData());
  // An index below first is either one of QObject's own properties or -1 for no exact match. Both
  // go on to the slower scan that ignores case.
  if (i >= first) return mo->property(i);
  for (int k = first; k < mo->propertyCount(); ++k)
    if (SameText(QString::fromLatin1(mo->property(k).name()), Name)) return mo->property(k);
  return {};
}

bool IsObjectPointer(const QMetaProperty& P) {
  return P.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// A variant of type T holding the low bytes of Value.
QVariant RawVariant(QMetaType T, Int64 Value) {
  // QVariant copies as many bytes as T has from the address given, so the local must have exactly
  // that size. For an unsigned char, 255 becomes the int8 -1, whose byte 0xFF reads back as 255.
  // Other sizes give an invalid variant.
  switch (T.sizeOf()) {
    case 1: {
      const auto v = static_cast<std::int8_t>(Value);
      return QVariant(T, &v);
    }
    case 2: {
      const auto v = static_cast<std::int16_t>(Value);
      return QVariant(T, &v);
    }
    case 4: {
      const auto v = static_cast<std::int32_t>(Value);
      return QVariant(T, &v);
    }
    case 8:
      return QVariant(T, &Value);
    default:
      return {};
  }
}

bool EnumKeyValue(const QMetaEnum& E, const QString& Key, int& Value) {
  for (int k = 0; k < E.keyCount(); ++k)
    if (SameText(QString::fromLatin1(E.key(k)), Key)) {
      Value = E.value(k);
      return true;
    }
  return false;
}

}  // namespace

// ---- Buffer -----------------------------------------------------------------------

TReader::TReader(TStream* Stream, int BufSize) : TFiler(Stream, BufSize) {
  const Int64 pos = Stream->Position();
  // Counts the bytes not yet fetched from the stream. Fill, Read, FlushBuffer and SkipValue must
  // keep it exact, as the length checks depend on it.
  FStreamLeft = std::max<Int64>(0, Stream->Size() - std::max<Int64>(pos, 0));
  FBuffer.resize(FBufSize);
}

TReader::~TReader() { FlushBuffer(); }

void TReader::FlushBuffer() {
  // Gives back what was read ahead, so that the stream stands right after the last byte consumed.
  // With 4096 bytes buffered and 100 used, it seeks back 3996.
  const Int64 unread = FBufEnd - FBufPos;
  if (unread > 0) {
    FStream->Seek(-unread, soFromCurrent);
    FStreamLeft += unread;
  }
  FBufPos = FBufEnd = 0;
}

void TReader::ReadError(const QString& Message) const { throw EReadError(Message); }

// Makes Count (at most the buffer size) bytes available in the buffer.
void TReader::Fill(Int64 Count) {
  if (FBufEnd - FBufPos >= Count) return;
  if (Count > Remaining()) ReadError(SReadError);
  const Int64 have = FBufEnd - FBufPos;
  // Unread bytes move to the front to make room behind them. Source and target may overlap, hence
  // memmove.
  if (have > 0 && FBufPos > 0) std::memmove(FBuffer.data(), FBuffer.constData() + FBufPos, size_t(have));
  FBufPos = 0;
  FBufEnd = have;
  // Asks for no more than the stream has left, so a shorter result is a real failure and not just
  // the end of the data.
  const Int64 want = std::min<Int64>(FBuffer.size() - have, FStreamLeft);
  const Int64 got = FStream->Read(FBuffer.data() + have, want);
  if (got != want) {
    FStreamLeft = 0;
    ReadError(SReadError);
  }
  FBufEnd += got;
  FStreamLeft -= got;
}

void TReader::Read(void* Buf, Int64 Count) {
  if (Count <= 0) return;
  if (Count > Remaining()) ReadError(SReadError);
  auto* out = static_cast<char*>(Buf);
  // Takes what the buffer holds first. If more is needed, the buffer is then empty and the stream
  // position matches the next byte wanted.
  const Int64 fromBuf = std::min<Int64>(Count, FBufEnd - FBufPos);
  std::memcpy(out, FBuffer.constData() + FBufPos, size_t(fromBuf));
  FBufPos += fromBuf;
  Count -= fromBuf;
  out += fromBuf;
  if (Count == 0) return;
  // A large rest goes straight to the caller's memory, which saves a copy and keeps Fill within
  // its limit of one buffer.
  if (Count >= FBuffer.size()) {
    const Int64 got = FStream->Read(out, Count);
    FStreamLeft -= std::max<Int64>(got, 0);
    if (got != Count) ReadError(SReadError);
    return;
  }
  Fill(Count);
  std::memcpy(out, FBuffer.constData() + FBufPos, size_t(Count));
  FBufPos += Count;
}

Byte TReader::ReadByte() {
  Fill(1);
  return Byte(FBuffer.constData()[FBufPos++]);
}

// A length read from the stream, in units of Unit bytes, that must fit what is left.
Int64 TReader::CheckLength(std::int32_t Length, int Unit) {
  // Runs before memory is set aside, so a wrong length fails here instead of causing a huge
  // allocation. The product is taken in 64 bits, since 2147483647 units of two bytes would
  // overflow an int.
  if (Length < 0) ReadError(SInvalidImage);
  const Int64 bytes = Int64(Length) * Unit;
  if (bytes > Remaining()) ReadError(SReadError);
  return bytes;
}

void TReader::EnterLevel() {
  // Throws before counting, so callers set up the guard that lowers FDepth after this call; a
  // refused level is then not subtracted.
  if (FDepth >= MaxDepth) ReadError(SInvalidImage);
  ++FDepth;
}

// ---- Values -----------------------------------------------------------------------

TValueType TReader::NextValue() {
  // Peeks without moving FBufPos: callers choose a branch by the type and can still skip or read
  // the value as a whole.
  Fill(1);
  return TValueType(Byte(FBuffer.constData()[FBufPos]));
}

TValueType TReader::ReadValue() {
  const Byte b = ReadByte();
  // Component prefix bytes, 0xF0 and up, are above this limit, so ReadPrefix has to take them with
  // ReadByte instead.
  if (b > vaUTF8String) ReadError(SInvalidImage);
  return TValueType(b);
}

void TReader::CheckValue(TValueType Value) {
  if (ReadValue() != Value) ReadError(SInvalidPropertyValue);
}

// Leaves the terminator in place; the ReadListEnd after each loop has to consume it.
bool TReader::EndOfList() { return NextValue() == vaNull; }

void TReader::ReadSignature() {
  char sig[4];
  // Reports a stream too short for a signature as a bad format and not as a read error.
  if (Remaining() < 4) ReadError(SInvalidImage);
  Read(sig, 4);
  if (std::memcmp(sig, "TPF0", 4) != 0) ReadError(SInvalidImage);
}

// The type byte is already consumed. Values are signed and widened with their sign: the byte 0xFF
// as vaInt8 gives -1, so 255 has to be stored as vaInt16 or larger.
Int64 TReader::ReadIntValue(TValueType Type) {
  unsigned char b[8];
  switch (Type) {
    case vaInt8:
      Read(b, 1);
      return GetLE<std::int8_t>(b);
    case vaInt16:
      Read(b, 2);
      return GetLE<std::int16_t>(b);
    case vaInt32:
      Read(b, 4);
      return GetLE<std::int32_t>(b);
    case vaInt64:
      Read(b, 8);
      return GetLE<std::int64_t>(b);
    default:
      ReadError(SInvalidPropertyValue);
  }
}

Int64 TReader::ReadInt64() { return ReadIntValue(ReadValue()); }

int TReader::ReadInteger() {
  // Reads at full width first, so that a vaInt64 holding a small number is accepted and one too
  // large is refused instead of cut.
  const Int64 v = ReadInt64();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    ReadError(SInvalidPropertyValue);
  return int(v);
}

double TReader::ReadExtendedValue() {
  unsigned char b[10];
  Read(b, 10);
  return ExtendedToDouble(b);
}

double TReader::ReadFloat() {
  const TValueType t = ReadValue();
  unsigned char b[8];
  switch (t) {
    case vaExtended:
      return ReadExtendedValue();
    case vaSingle:
      Read(b, 4);
      return GetLE<float>(b);
    case vaCurrency:
      Read(b, 8);
      // Currency is a 64-bit integer counting ten-thousandths: 12500 gives 1.25.
      return double(GetLE<std::int64_t>(b)) / 10000;
    case vaDate:
      Read(b, 8);
      return GetLE<double>(b);
    default:
      // Integers are accepted as floats; for other types ReadIntValue raises the error.
      return double(ReadIntValue(t));
  }
}

float TReader::ReadSingle() { return float(ReadFloat()); }
double TReader::ReadCurrency() { return ReadFloat(); }
TDateTime TReader::ReadDate() { return TDateTime(ReadFloat()); }

// Length is in bytes and is allocated before Read can check it. Callers therefore pass either a
// one-byte length, at most 255, or a result of CheckLength.
QString TReader::ReadStrBody(Int64 Length, bool Wide, bool Utf8) {
  QByteArray bytes(qsizetype(Length), Qt::Uninitialized);
  Read(bytes.data(), Length);
  if (Utf8) return QString::fromUtf8(bytes);
  if (!Wide) return AnsiToString(bytes);
  // Two bytes make one UTF-16 unit, low byte first whatever the machine's own byte order.
  QString s(qsizetype(Length / 2), Qt::Uninitialized);
  for (qsizetype i = 0; i < s.size(); ++i)
    s[i] = QChar(GetLE<std::uint16_t>(reinterpret_cast<const unsigned char*>(bytes.constData()) + 2 * i));
  return s;
}

QString TReader::ReadString() {
  const TValueType t = ReadValue();
  unsigned char b[4];
  switch (t) {
    case vaString:
      return ReadStrBody(ReadByte(), false, false);
    case vaLString:
      Read(b, 4);
      return ReadStrBody(CheckLength(GetLE<std::int32_t>(b), 1), false, false);
    case vaWString:
      Read(b, 4);
      // The stored length counts characters of two bytes: 5 means 10 bytes to read.
      return ReadStrBody(CheckLength(GetLE<std::int32_t>(b), 2), true, false);
    case vaUTF8String:
      Read(b, 4);
      return ReadStrBody(CheckLength(GetLE<std::int32_t>(b), 1), false, true);
    default:
      ReadError(SInvalidPropertyValue);
  }
}

// Reads a bare length byte and text with no type byte in front, the form used for class, component
// and property names. ReadString is for values, which begin with their type.
QString TReader::ReadStr() { return ReadStrBody(ReadByte(), false, false); }

QString TReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent:
      return ReadStr();
    // These three values are a type byte alone with no text behind it, so their words are supplied
    // here.
    case vaFalse:
      return QStringLiteral("False");
    case vaTrue:
      return QStringLiteral("True");
    case vaNil:
      return QStringLiteral("nil");
    default:
      ReadError(SInvalidPropertyValue);
  }
}

bool TReader::ReadBoolean() {
  const TValueType t = ReadValue();
  if (t != vaTrue && t != vaFalse) ReadError(SInvalidPropertyValue);
  return t == vaTrue;
}

// Consumes exactly one value of whatever type, nested ones included. This lets reading go on with
// the next property after the error hook has accepted a problem.
void TReader::SkipValue() {
  const TValueType t = ReadValue();
  unsigned char b[4];
  auto skip = [this](Int64 n) {
    if (n > Remaining()) ReadError(SReadError);
    // Uses up the buffer first. A seek is right only once the buffer is empty, because the stream
    // itself stands after the buffered bytes.
    const Int64 fromBuf = std::min<Int64>(n, FBufEnd - FBufPos);
    FBufPos += fromBuf;
    n -= fromBuf;
    if (n > 0) {
      FStream->Seek(n, soFromCurrent);
      FStreamLeft -= n;
    }
  };
  switch (t) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      break;
    case vaList: {
      // Lists can nest in lists, so the recursion counts against the depth limit. The guard lowers
      // the count again even when an error is thrown inside.
      EnterLevel();
      auto leave = qScopeGuard([this] { --FDepth; });
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      break;
    }
    case vaInt8:
      skip(1);
      break;
    case vaInt16:
      skip(2);
      break;
    case vaInt32:
    case vaSingle:
      skip(4);
      break;
    case vaInt64:
    case vaCurrency:
    case vaDate:
      skip(8);
      break;
    case vaExtended:
      skip(10);
      break;
    case vaString:
    case vaIdent:
      skip(ReadByte());
      break;
    case vaLString:
    case vaUTF8String:
    case vaBinary:
      Read(b, 4);
      skip(CheckLength(GetLE<std::int32_t>(b), 1));
      break;
    case vaWString:
      Read(b, 4);
      skip(CheckLength(GetLE<std::int32_t>(b), 2));
      break;
    case vaSet:
      // A set is a run of names, each behind its length byte, closed by an empty name.
      while (true) {
        const Byte n = ReadByte();
        if (n == 0) break;
        skip(n);
      }
      break;
    case vaCollection: {
      EnterLevel();
      auto leave = qScopeGuard([this] { --FDepth; });
      while (!EndOfList()) {
        const TValueType n = NextValue();
        // An item may begin with its order number, which is optional; the property list follows in
        // either case.
        if (n == vaInt8 || n == vaInt16 || n == vaInt32) SkipValue();
        ReadListBegin();
        while (!EndOfList()) {
          skip(ReadByte());  // the property name
          SkipValue();
        }
        ReadListEnd();
      }
      ReadListEnd();
      break;
    }
  }
}

// ---- Components -------------------------------------------------------------------

bool TReader::Error(const QString& Message) {
  bool handled = false;
  if (OnError) OnError(this, Message, handled);
  return handled;
}

// Returns only if the error hook handled the problem, otherwise throws. Callers consume the faulty
// value beforehand, since after a return the next read must start at the next property.
void TReader::PropertyError(const QString& Message) {
  if (Error(Message)) return;
  const QString comp =
      FCurrent ? (FCurrent->Name().isEmpty() ? ClassNameOf(FCurrent->metaObject()) : FCurrent->Name())
               : QString();
  throw EReadError(SPropertyException.arg(comp, FPropPath, Message));
}

void TReader::ReadPrefix(TFilerFlags& Flags, int& AChildPos) {
  Flags = 0;
  AChildPos = 0;
  // The prefix is optional and known by its high four bits, with the flags in the low four: 0xF1
  // gives flags 1. Any other byte is left unread, as it is already the length of the class name.
  const Byte b = NextValue();
  if ((b & 0xF0) != 0xF0) return;
  ReadByte();
  Flags = b & 0x0F;
  if (Flags & ffChildPos) AChildPos = ReadInteger();
}

// SkipHeader is false when the caller has already read prefix, class and name. The rest is a list
// of properties and then a list of child components, each closed by its own terminator.
void TReader::SkipComponentBody(bool SkipHeader) {
  if (SkipHeader) {
    TFilerFlags flags;
    int pos;
    ReadPrefix(flags, pos);
    ReadStr();
    ReadStr();
  }
  while (!EndOfList()) {
    ReadStr();
    SkipValue();
  }
  ReadListEnd();
  while (!EndOfList()) {
    EnterLevel();
    auto leave = qScopeGuard([this] { --FDepth; });
    SkipComponentBody(true);
  }
  ReadListEnd();
}

void TReader::ReadData(TComponent* Instance) {
  // Error messages take the component's name from FCurrent. Both fields are put back on leaving,
  // also after an exception, so that the next sibling gets the right parent.
  TComponent* savedCurrent = std::exchange(FCurrent, Instance);
  TComponent* savedParent = FParent;
  auto restore = qScopeGuard([&] {
    FCurrent = savedCurrent;
    FParent = savedParent;
  });
  while (!EndOfList()) ReadProperty(Instance);
  ReadListEnd();
  // Set only after the component's own properties, for the children that follow. They pass null
  // below, so each is looked up or created from its header.
  FParent = Instance;
  while (!EndOfList()) ReadComponent(nullptr);
  ReadListEnd();
}

TComponent* TReader::ReadComponent(TComponent* Component) {
  EnterLevel();
  auto leave = qScopeGuard([this] { --FDepth; });
  TFilerFlags flags;
  int childPos;
  ReadPrefix(flags, childPos);
  const QString className = ReadStr();
  const QString name = ReadStr();
  TComponent* result = Component;
  bool created = false;
  if (!result) {
    if (flags & ffInherited) {
      // An inherited component must already exist in the owner; the stream only changes it, so it
      // is neither created nor renamed.
      result = FOwner ? FOwner->FindComponent(name) : nullptr;
      if (!result) ReadError(QStringLiteral("Ancestor for '%1' not found").arg(name));
    } else {
      const QMetaObject* cls = GetClass(className);
      // The filter is asked before creation, so no constructor of a refused class runs through
      // this path.
      const bool allowed =
          cls && cls->inherits(&TComponent::staticMetaObject) && (!ClassFilter || ClassFilter(cls));
      if (!allowed) {
        const QString msg = SClassNotFound.arg(className);
        // If the hook accepts the missing class, the component is skipped with its children and
        // its siblings are still read. The header is already consumed, hence false.
        if (!Error(msg)) ReadError(msg);
        SkipComponentBody(false);
        return nullptr;
      }
      try {
        result = CreateComponentByName(className, FOwner);
      } catch (const EFilerError&) {
        throw;
      } catch (const Exception& E) {
        ReadError(E.Message());
      }
      created = true;
    }
  }
  // Entries from this index on are this component and those created inside it, which is the part
  // to undo if reading fails.
  const qsizetype createdMark = FCreated.size();
  if (created) FCreated.append(result);
  // Code run while properties are read may delete the component. The guard then turns null, which
  // avoids touching it and makes the result null.
  QPointer<TComponent> guard(result);
  try {
    // Both states are set before the first property, so that setters can tell loading from normal
    // use. csReading ends with this component's data, while csLoading stays on after this call.
    result->IncludeState(csLoading);
    result->IncludeState(csReading);
    // A component made here is new to the list: no search of every one read before.
    if (created || !FLoaded.contains(result)) FLoaded.append(result);
    if (!(flags & ffInherited) && result->Name() != name) {
      try {
        result->SetName(name);
      } catch (const Exception& E) {
        if (created) ReadError(E.Message());  // an existing component keeps its name
      }
    }
    // The parent is set before the properties are read. The root is left out because its parent is
    // not part of the stream.
    if (result != FRoot && FParent && result->HasParent()) result->SetParentComponent(FParent);
    if ((flags & ffChildPos) && FParent) FParent->SetChildOrder(result, childPos);
    ReadData(result);
    if (guard) result->ExcludeState(csReading);
  } catch (...) {
    // a component created here goes, with what was created inside it, the newest
    // first; a component given to the reader keeps the children already read
    for (qsizetype i = FCreated.size() - 1; created && i >= createdMark; --i) {
      // The entry leaves the list before the object is deleted. The pointer may already be null,
      // if the object was destroyed along with another one.
      TComponent* c = FCreated[i].data();
      FCreated.removeAt(i);
      if (c) {
        FLoaded.removeAll(c);
        delete c;
      }
    }
    throw;
  }
  return guard.data();
}

// Fills the given Root, or creates one from the class named in the stream. References are resolved
// after the whole tree is read, and Loaded is called last. On failure a root created here is
// deleted and the exception passes on; a given root stays with the caller.
TComponent* TReader::ReadRootComponent(TComponent* Root) {
  ReadSignature();
  FFixups.clear();
  FLoaded.clear();
  FCreated.clear();
  const int savedDepth = FDepth;
  try {
    if (Root) {
      SetRoot(Root);
      // An owner chosen beforehand is kept; otherwise the root owns the components created below
      // it.
      if (!FOwner) FOwner = Root;
      ReadComponent(Root);
    } else {
      // the root's class comes first: peek at it without consuming the header
      TComponent* created = nullptr;
      {
        EnterLevel();
        auto leave = qScopeGuard([this] { --FDepth; });
        TFilerFlags flags;
        int childPos;
        ReadPrefix(flags, childPos);
        const QString className = ReadStr();
        const QString name = ReadStr();
        const QMetaObject* cls = GetClass(className);
        // Unlike a child, a root of unknown or refused class cannot be skipped, so the error hook
        // is not asked.
        if (!cls || !cls->inherits(&TComponent::staticMetaObject) || (ClassFilter && !ClassFilter(cls)))
          ReadError(SClassNotFound.arg(className));
        try {
          created = CreateComponentByName(className, nullptr);
        } catch (const EFilerError&) {
          throw;
        } catch (const Exception& E) {
          ReadError(E.Message());
        }
        // Listed at once, so that the handler at the end can delete the root if a later step
        // fails.
        FCreated.append(created);
        SetRoot(created);
        FOwner = created;
        created->IncludeState(csLoading);
        created->IncludeState(csReading);
        FLoaded.append(created);
        try {
          created->SetName(name);
        } catch (const Exception&) {
          // an invalid root name is not worth losing the stream for
        }
        ReadData(created);
        created->ExcludeState(csReading);
      }
      Root = created;
    }
    // The whole tree exists now, so references to components that came later in the stream can be
    // found too.
    DoFixupReferences();
    // Hands read-ahead bytes back before Loaded runs, so the stream already stands behind this
    // component for code called from there.
    FlushBuffer();
  } catch (...) {
    FDepth = savedDepth;
    // Root is still null if creating or reading the new root failed, and is in FCreated if only
    // the later steps did. A given root is neither, so it is not deleted.
    if (!Root || FCreated.contains(Root)) {
      // Goes from the newest to the oldest, so components go before the owner they were created
      // under. Entries already destroyed are null, and deleting null does nothing.
      for (qsizetype i = FCreated.size() - 1; i >= 0; --i) delete FCreated[i].data();
      FCreated.clear();
      Root = nullptr;
    }
    for (const QPointer<TComponent>& c : std::as_const(FLoaded))
      if (c) {
        // Components that survive must not stay in a loading state, since their Loaded is not
        // called after a failure.
        c->ExcludeState(csReading);
        c->ExcludeState(csLoading);
      }
    FLoaded.clear();
    FFixups.clear();
    throw;
  }
  // The list is taken out of the reader before outside code runs. Components were added before
  // their children, so a parent's Loaded comes first; one deleted by an earlier Loaded is null and
  // passed over.
  const QList<QPointer<TComponent>> loaded = std::exchange(FLoaded, {});
  FCreated.clear();
  for (const QPointer<TComponent>& c : loaded)
    if (c) c->Loaded();
  return Root;
}

// ---- Properties -------------------------------------------------------------------

void TReader::ReadProperty(TPersistent* AInstance) {
  const QString path = ReadStr();
  const QString savedPath = std::exchange(FPropPath, path);
  auto restore = qScopeGuard([&] { FPropPath = savedPath; });
  try {
    QObject* inst = AInstance;
    // All parts but the last name objects to step into: for "Font.Size" the loop moves to the
    // object in Font, and Size is then read on it.
    const QStringList parts = path.split(QLatin1Char('.'));
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
      const QMetaProperty p = FindProp(inst, parts[i]);
      QObject* sub = p.isValid() && IsObjectPointer(p) ? p.read(inst).value<QObject*>() : nullptr;
      // A path may lead through persistent sub-objects but not into another component, whose
      // properties belong to its own entry in the stream.
      if (!qobject_cast<TPersistent*>(sub) || qobject_cast<TComponent*>(sub)) {
        SkipValue();
        PropertyError(SUnknownProperty.arg(path));
        return;
      }
      inst = sub;
    }
    const QString& last = parts.last();
    // Three sources are tried in turn: the lines of a string list, a declared property, then what
    // the object defines itself through DefineProperties.
    if (ReadStringsProperty(static_cast<TPersistent*>(inst), last)) return;
    const QMetaProperty p = FindProp(inst, last);
    if (p.isValid()) {
      ReadPropValue(static_cast<TPersistent*>(inst), p);
      return;
    }
    // Serves as a request: DefineProperties calls back into DefineProperty or
    // DefineBinaryProperty, and the one whose name matches clears it. A name still set afterwards
    // was claimed by none, so its value is still unread.
    FPropName = last;
    static_cast<TPersistent*>(inst)->DefineProperties(this);
    if (!FPropName.isEmpty()) {
      FPropName.clear();
      SkipValue();
      PropertyError(SUnknownProperty.arg(path));
    }
  } catch (const EFilerError&) {
    // A request left standing could be answered by mistake during a later DefineProperties. Filer
    // errors pass unchanged, while other exceptions are wrapped below with the component and path.
    FPropName.clear();
    throw;
  } catch (const Exception& E) {
    FPropName.clear();
    const QString comp =
        FCurrent ? (FCurrent->Name().isEmpty() ? ClassNameOf(FCurrent->metaObject()) : FCurrent->Name())
                 : QString();
    throw EReadError(SPropertyException.arg(comp, path, E.Message()));
  }
}

// True means the property was dealt with, even if its value was refused, so the caller must not
// read it again.
bool TReader::ReadStringsProperty(TPersistent* Instance, const QString& Name) {
  auto* strings = qobject_cast<TStrings*>(Instance);
  if (!strings || !SameText(Name, QStringLiteral("Strings"))) return false;
  if (NextValue() != vaList) {
    SkipValue();
    PropertyError(SInvalidPropertyValue);
    return true;
  }
  ReadListBegin();
  strings->BeginUpdate();
  auto end = qScopeGuard([strings] { strings->EndUpdate(); });
  // The stream's lines replace the present ones. The guard above ends the update batch even if a
  // line cannot be read.
  strings->Clear();
  while (!EndOfList()) strings->Add(ReadString());
  ReadListEnd();
  return true;
}

void TReader::ReadPropValue(TPersistent* Instance, const QMetaProperty& Prop) {
  const QMetaType t = Prop.metaType();
  const TValueType vt = NextValue();
  // vt is only peeked, so a refused value normally still has to be skipped. Branches that have
  // already read it pass true, as a second skip would swallow the next property.
  auto bad = [&](bool Consumed = false) {
    if (!Consumed) SkipValue();
    PropertyError(SInvalidPropertyValue);
  };
  auto store = [&](const QVariant& V) {
    if (!Prop.write(Instance, V)) PropertyError(SInvalidPropertyValue);
  };

  if (IsObjectPointer(Prop)) {
    const QMetaObject* cls = t.metaObject();
    // A component-typed property holds a reference by name, not an object stored in place. Its
    // write is put off to DoFixupReferences, except for nil, which can be stored at once.
    if (cls && cls->inherits(&TComponent::staticMetaObject)) {
      if (!Prop.isWritable()) return bad();
      if (vt == vaNil) {
        ReadValue();
        QObject* none = nullptr;
        return store(QVariant(t, &none));
      }
      if (vt != vaIdent) return bad();
      ReadValue();
      FFixups.push_back({Instance, Prop, ReadStr(), FPropPath, FCurrent});
      return;
    }
    // Other object properties are supported only as collections. The existing collection is filled
    // in place, so the property itself need not be writable.
    auto* coll = qobject_cast<TCollection*>(Prop.read(Instance).value<QObject*>());
    if (vt != vaCollection || !coll) return bad();
    ReadValue();
    ReadCollection(coll);
    return;
  }
  if (!Prop.isWritable()) {
    SkipValue();
    PropertyError(SReadOnlyProperty);
    return;
  }
  if (Prop.isEnumType()) {
    const QMetaEnum e = Prop.enumerator();
    Int64 value = 0;
    if (e.isFlag() && vt == vaSet) {
      ReadValue();
      // An unknown name does not stop the loop: the rest of the set must be consumed before the
      // error is reported.
      bool ok = true;
      while (true) {
        const QString key = ReadStr();
        if (key.isEmpty()) break;
        int kv = 0;
        if (EnumKeyValue(e, key, kv))
          value |= unsigned(kv);
        else
          ok = false;
      }
      if (!ok) return bad(true);
    } else if (!e.isFlag() && vt == vaIdent) {
      ReadValue();
      int kv = 0;
      if (!EnumKeyValue(e, ReadStr(), kv)) return bad(true);
      value = kv;
    } else if (IsIntValue(vt)) {
      // only values the enumeration has: anything else is no value of its type
      value = ReadInt64();
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::uint32_t>::max())
        return bad(true);
      // For flags, every bit must belong to some key: with keys 1, 2 and 4 the mask is 7, so 5
      // passes and 8 is refused. A plain enumeration needs a key with exactly that value.
      if (e.isFlag()) {
        Int64 all = 0;
        for (int k = 0; k < e.keyCount(); ++k) all |= Int64(unsigned(e.value(k)));
        if (value & ~all) return bad(true);
      } else if (!e.valueToKey(int(value))) {
        return bad(true);
      }
    } else {
      return bad();
    }
    // Built from raw bytes in the property's own type, because an enumeration's size can differ
    // from that of int.
    return store(RawVariant(t, value));
  }
  Int64 lo, hi;
  bool wide;
  if (t.id() == QMetaType::Bool) {
    if (vt != vaTrue && vt != vaFalse) return bad();
    return store(ReadBoolean());
  }
  if (IntegralRange(t, lo, hi, wide)) {
    if (!IsIntValue(vt)) return bad();
    const Int64 v = ReadInt64();
    // Checked before RawVariant, which would silently drop the high bytes: 300 for an unsigned
    // char would become 44.
    if (!wide && (v < lo || v > hi)) return bad(true);
    return store(RawVariant(t, v));
  }
  if (t.id() == QMetaType::Double || t.id() == QMetaType::Float) {
    if (!IsRealValue(vt)) return bad();
    const double d = ReadFloat();
    return store(t.id() == QMetaType::Float ? QVariant(float(d)) : QVariant(d));
  }
  if (t.id() == QMetaType::QString) {
    if (!IsStringValue(vt)) return bad();
    return store(ReadString());
  }
  if (t == QMetaType::fromType<TDateTime>()) {
    if (!IsRealValue(vt)) return bad();
    return store(QVariant::fromValue(TDateTime(ReadFloat())));
  }
  if (t == QMetaType::fromType<TColor>()) {
    TColor c;
    if (vt == vaIdent) {
      ReadValue();
      if (!IdentToColor(ReadStr(), c)) return bad(true);
    } else if (IsIntValue(vt)) {
      const Int64 v = ReadInt64();
      // Accepts the signed and the unsigned form of the same 32 bits, so -1 and 4294967295 give
      // the same colour.
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::uint32_t>::max())
        return bad(true);
      c = TColor(std::uint32_t(v));
    } else {
      return bad();
    }
    return store(QVariant::fromValue(c));
  }
  // No branch above knows this property type, so its value is skipped and reported.
  bad();
}

void TReader::ReadCollection(TCollection* Collection) {
  // Works whether or not the caller has consumed the type byte; ReadPropValue has.
  if (NextValue() == vaCollection) ReadValue();
  EnterLevel();
  auto leave = qScopeGuard([this] { --FDepth; });
  // Holds back change notices until the guard ends the batch, so observers are not told about
  // half-read items.
  Collection->BeginUpdate();
  auto end = qScopeGuard([Collection] { Collection->EndUpdate(); });
  Collection->Clear();
  while (!EndOfList()) {
    const TValueType n = NextValue();
    if (n == vaInt8 || n == vaInt16 || n == vaInt32) ReadInteger();  // the item order, not needed
    // The new item joins the collection before its properties are read. FCurrent is unchanged, so
    // errors name the component that holds the collection.
    TCollectionItem* item = Collection->Add();
    ReadListBegin();
    while (!EndOfList()) ReadProperty(item);
    ReadListEnd();
  }
  ReadListEnd();
}

void TReader::DefineProperty(const char* Name, TReaderProc Read, TWriterProc Write, bool HasData) {
  // Called back from DefineProperties for each property an object offers; it acts only if the name
  // matches the one being read.
  Q_UNUSED(Write)
  Q_UNUSED(HasData)
  if (FPropName.isEmpty() || !Read || !SameText(QString::fromLatin1(Name), FPropName)) return;
  // Cleared before the call, because the callback may read nested properties that use FPropName
  // themselves.
  FPropName.clear();
  Read(this);
}

void TReader::DefineBinaryProperty(const char* Name, TStreamProc ReadData, TStreamProc WriteData,
                                   bool HasData) {
  Q_UNUSED(WriteData)
  Q_UNUSED(HasData)
  if (FPropName.isEmpty() || !ReadData || !SameText(QString::fromLatin1(Name), FPropName)) return;
  FPropName.clear();
  if (NextValue() != vaBinary) {
    SkipValue();
    PropertyError(SInvalidPropertyValue);
    return;
  }
  ReadValue();
  unsigned char b[4];
  Read(b, 4);
  // Checked against the rest of the stream before a buffer of that size is allocated.
  const Int64 n = CheckLength(GetLE<std::int32_t>(b), 1);
  QByteArray bytes(qsizetype(n), Qt::Uninitialized);
  Read(bytes.data(), n);
  // The callback gets a stream of its own holding just this block. However much of it is read, the
  // reader already stands at the next property.
  TMemoryStream data;
  data.WriteBuffer(bytes.constData(), n);
  data.SetPosition(0);
  ReadData(&data);
}

// ---- References -------------------------------------------------------------------

TComponent* TReader::FindReference(const QString& Name) const {
  // Searches from near to far: the root, its components, those read so far, then the root's owner
  // and its components. The first match wins, so a root component really named Owner comes before
  // the special word.
  auto simple = [this](const QString& N) -> TComponent* {
    if (N.isEmpty()) return nullptr;
    if (FRoot && SameText(FRoot->Name(), N)) return FRoot;
    if (FRoot)
      if (TComponent* c = FRoot->FindComponent(N)) return c;
    if (FRoot && SameText(N, QStringLiteral("Owner"))) return FRoot;
    for (const QPointer<TComponent>& c : FLoaded)
      if (c && SameText(c->Name(), N)) return c;
    if (FRoot && FRoot->Owner()) {
      if (SameText(FRoot->Owner()->Name(), N)) return FRoot->Owner();
      return FRoot->Owner()->FindComponent(N);
    }
    return nullptr;
  };
  const int dot = Name.indexOf(QLatin1Char('.'));
  if (dot < 0) return simple(Name);
  // Splits at the first dot only: for "Frame1.Edit1" it finds Frame1 as above, then looks for
  // Edit1 among the components Frame1 owns.
  TComponent* owner = simple(Name.left(dot));
  return owner ? owner->FindComponent(Name.mid(dot + 1)) : nullptr;
}

void TReader::DoFixupReferences() {
  const std::vector<TFixup> fixups = std::exchange(FFixups, {});
  for (const TFixup& f : fixups) {
    // The object holding the property was destroyed after the reference was noted.
    if (!f.Instance) continue;
    TComponent* target = FindReference(f.Name);
    const QMetaObject* cls = f.Prop.metaType().metaObject();
    // Restores the place of the reference, because PropertyError builds its message from these two
    // fields and reading has long moved on.
    FCurrent = f.Component;
    FPropPath = f.Path;
    // A name found nowhere leaves the property unset, told to the error hook.
    if (!target)
      PropertyError(SUnresolvedReference.arg(f.Name));
    else if (!cls || !target->metaObject()->inherits(cls) ||
             !f.Prop.write(f.Instance, QVariant(f.Prop.metaType(), &target)))
      PropertyError(SInvalidPropertyValue);
  }
  FCurrent = nullptr;
  FPropPath.clear();
}

// ---- TStream ----------------------------------------------------------------------

TComponent* TStream::ReadComponent(TComponent* Instance) {
  // The reader's destructor returns unread bytes, so even after an exception the stream is not
  // left at the end of the read-ahead.
  TReader reader(this, 4096);
  return reader.ReadRootComponent(Instance);
}
