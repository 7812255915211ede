// The component stream writer: walks the published properties of a component, its
// sub-objects, collections and defined properties, then its children, and writes them
// as tagged values. Also the number and string encodings the reader shares.
#include <QMetaEnum>
#include <cmath>
#include <limits>

#include "Classes.h"
#include "Classes_Filer.h"
#include "Graphics.h"

// ---- Encodings --------------------------------------------------------------------

namespace FilerDetail {

// Rebuilds the double as a 64-bit mantissa with an explicit leading one and a 15-bit exponent
// biased by 16383. Every finite double fits, so nothing is rounded. 1.0 has exp 1023 and frac 0,
// which gives mant 2^63 and se 0x3FFF.
void DoubleToExtended(double Value, unsigned char Out[10]) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(Value);
  const unsigned sign = unsigned(bits >> 63);
  const int exp = int((bits >> 52) & 0x7FF);
  const std::uint64_t frac = bits & ((std::uint64_t(1) << 52) - 1);
  std::uint64_t mant = 0;
  unsigned se = 0;  // sign and biased exponent
  if (exp == 0x7FF) {
    if (frac == 0) {
      mant = std::uint64_t(1) << 63;
      se = (sign << 15) | 0x7FFF;
    } else {
      // Sign and payload are dropped, so every NaN is written as the same ten bytes.
      mant = std::uint64_t(3) << 62;
      se = 0x7FFF;
    }
  } else if (exp == 0 && frac == 0) {
    // The mantissa stays 0 and only the sign is kept, so -0.0 survives the round trip.
    se = sign << 15;
  } else if (exp == 0) {  // subnormal double: normal in the wider format
    // Shifting out the leading zeros makes the mantissa normal, and the exponent drops by as much.
    // The smallest subnormal has frac 1, so lz is 63 and the biased exponent is 16383 - 1074 =
    // 15309.
    const int lz = std::countl_zero(frac);
    mant = frac << lz;
    se = (sign << 15) | unsigned(16383 + 63 - lz - 1074);
  } else {
    mant = (std::uint64_t(1) << 63) | (frac << 11);
    se = (sign << 15) | unsigned(exp - 1023 + 16383);
  }
  // Bytes are taken out by shifting, lowest first, so the layout does not depend on the host's
  // byte order.
  for (int i = 0; i < 8; ++i) Out[i] = static_cast<unsigned char>(mant >> (8 * i));
  Out[8] = static_cast<unsigned char>(se & 0xFF);
  Out[9] = static_cast<unsigned char>(se >> 8);
}

// The way back can lose bits: the mantissa is normalised, then rounded to what a double holds,
// half to even. Values too large become infinity, and values too small become a zero of the same
// sign.
double ExtendedToDouble(const unsigned char In[10]) {
  std::uint64_t mant = 0;
  for (int i = 7; i >= 0; --i) mant = (mant << 8) | In[i];
  const unsigned se = unsigned(In[8]) | (unsigned(In[9]) << 8);
  const bool neg = (se & 0x8000) != 0;
  const int e = int(se & 0x7FFF);
  const std::uint64_t sign = neg ? std::uint64_t(1) << 63 : 0;
  if (e == 0x7FFF) {
    // The explicit integer bit is masked off before the test, so an infinity is recognised with or
    // without it.
    if ((mant & ~(std::uint64_t(1) << 63)) == 0) return neg ? -HUGE_VAL : HUGE_VAL;
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (mant == 0) return std::bit_cast<double>(sign);
  // A biased exponent of 0 has the same scale as 1; only the leading one is absent, and the shift
  // below makes up for that.
  int E = (e == 0 ? 1 : e) - 16383;  // value = mant * 2^(E - 63)
  const int lz = std::countl_zero(mant);
  mant <<= lz;
  E -= lz;
  if (E > 1023) return neg ? -HUGE_VAL : HUGE_VAL;
  auto roundShift = [](std::uint64_t M, int Shift) -> std::uint64_t {
    // Shifts of 64 and more are handled apart because shifting a 64-bit value by its full width is
    // undefined. From 65 on, the value is below half a unit and rounds to 0.
    if (Shift >= 65) return 0;
    if (Shift == 64) return M > (std::uint64_t(1) << 63) ? 1 : 0;  // exactly half rounds to even 0
    const std::uint64_t keep = M >> Shift, rem = M & ((std::uint64_t(1) << Shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (Shift - 1);
    return keep + ((rem > half || (rem == half && (keep & 1))) ? 1 : 0);
  };
  // A normal double keeps 53 of the 64 bits, hence the shift by 11. Below this range the shift
  // grows with the distance: E = -1023 drops 12 bits.
  if (E >= -1022) {
    std::uint64_t keep = roundShift(mant, 11);
    // Rounding up 53 one bits carries into bit 53. Halving restores the width and the exponent
    // takes the carry, which may push the value past the largest double.
    if (keep >> 53) {
      keep >>= 1;
      ++E;
      if (E > 1023) return neg ? -HUGE_VAL : HUGE_VAL;
    }
    return std::bit_cast<double>(sign | (std::uint64_t(E + 1023) << 52) |
                                 (keep & ((std::uint64_t(1) << 52) - 1)));
  }
  // subnormal: a carry into bit 52 gives the smallest normal, as the encoding wants
  return std::bit_cast<double>(sign | roundShift(mant, -1011 - E));
}

namespace {
// Indexed by the byte minus 0x80 and used in both directions, so the entries must stay distinct
// for StringToAnsi to undo AnsiToString.
const char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}

QString AnsiToString(const QByteArray& Bytes) {
  QString r(Bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < Bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(Bytes[i]);
    r[i] = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
  }
  return r;
}

// Returns false at the first character without a single-byte form. Bytes then already has its full
// length but is only partly filled, so callers must not use it.
bool StringToAnsi(const QString& S, QByteArray& Bytes) {
  Bytes.resize(S.size());
  for (qsizetype i = 0; i < S.size(); ++i) {
    const char16_t c = S[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      Bytes[i] = char(c);
      continue;
    }
    // Characters from U+0080 to U+009F take this search as well, since their own codes are no
    // guide to the byte. The position found is the byte's offset from 0x80.
    int k = 0;
    while (k < 32 && Cp1252High[k] != c) ++k;
    if (k == 32) return false;
    Bytes[i] = char(0x80 + k);
  }
  return true;
}

}  // namespace FilerDetail

using namespace FilerDetail;

// ---- TFiler -----------------------------------------------------------------------

TFiler::TFiler(TStream* Stream, int BufSize) : FStream(Stream), FBufSize(BufSize > 0 ? BufSize : 4096) {
  // Refused here, so FlushBuffer can use FStream without testing it.
  if (!Stream) throw EFilerError(QStringLiteral("Stream is nil"));
}

// ---- TWriter ----------------------------------------------------------------------

TWriter::TWriter(TStream* Stream, int BufSize) : TFiler(Stream, BufSize) { FBuffer.reserve(FBufSize); }

// Sends whatever is still buffered, so the stream must outlive the writer. A caller that has to
// know about a failed write must call FlushBuffer itself first.
TWriter::~TWriter() {
  try {
    FlushBuffer();
  } catch (...) {
    // a destructor cannot report it; WriteRootComponent has flushed already
  }
}

void TWriter::FlushBuffer() {
  if (FBuffer.isEmpty()) return;
  // The buffer is emptied before the write. If WriteBuffer throws, the flush in the destructor
  // finds nothing and does not send the same bytes twice.
  const QByteArray data = std::exchange(FBuffer, QByteArray());
  FBuffer.reserve(FBufSize);
  FStream->WriteBuffer(data.constData(), data.size());
}

// The bytes are copied, so Buf may be a temporary. A block larger than FBufSize is not split: the
// buffer grows to hold it and then goes out whole.
void TWriter::Write(const void* Buf, Int64 Count) {
  if (Count <= 0) return;
  FBuffer.append(static_cast<const char*>(Buf), qsizetype(Count));
  if (FBuffer.size() >= FBufSize) FlushBuffer();
}

void TWriter::WriteValue(TValueType Value) {
  const char b = char(Value);
  Write(&b, 1);
}

void TWriter::WriteSignature() { Write("TPF0", 4); }

// One length byte and the characters, with no type tag ahead, unlike WriteString. Text beyond 255
// characters is cut, and an empty string is a single zero byte.
void TWriter::WriteStr(const QString& Value) {
  QByteArray a;
  if (!StringToAnsi(Value, a)) a = Value.toLatin1();
  a.truncate(255);
  const char n = char(a.size());
  Write(&n, 1);
  Write(a.constData(), a.size());
}

// FPropPath is empty or ends in a dot, so inside a sub-object "Font" the property "Color" is
// written as "Font.Color".
void TWriter::WritePropName(const QString& PropName) { WriteStr(FPropPath + PropName); }

// Takes the narrowest form that holds the value, tag included: 127 needs two bytes, 128 three and
// 40000 five.
void TWriter::WriteInteger(Int64 Value) {
  QByteArray b;
  if (Value >= -128 && Value <= 127) {
    b.append(char(vaInt8));
    PutLE(b, std::int8_t(Value));
  } else if (Value >= -32768 && Value <= 32767) {
    b.append(char(vaInt16));
    PutLE(b, std::int16_t(Value));
  } else if (Value >= std::numeric_limits<std::int32_t>::min() &&
             Value <= std::numeric_limits<std::int32_t>::max()) {
    b.append(char(vaInt32));
    PutLE(b, std::int32_t(Value));
  } else {
    b.append(char(vaInt64));
    PutLE(b, std::int64_t(Value));
  }
  Write(b.constData(), b.size());
}

void TWriter::WriteFloat(double Value) {
  unsigned char b[11];
  b[0] = vaExtended;
  DoubleToExtended(Value, b + 1);
  Write(b, 11);
}

void TWriter::WriteSingle(float Value) {
  QByteArray b(1, char(vaSingle));
  PutLE(b, Value);
  Write(b.constData(), b.size());
}

// Stored as a whole number of ten-thousandths: 12.34 becomes 123400.
void TWriter::WriteCurrency(double Value) {
  // Just inside the 64-bit range. Larger amounts are clamped to it, because converting an
  // out-of-range double to an integer is undefined; NaN is written as 0.
  constexpr double lim = 9.2e18;
  const double scaled = std::nearbyint(Value * 10000);
  const Int64 raw = std::isnan(scaled) ? 0
                    : scaled >= lim    ? Int64(lim)
                    : scaled <= -lim   ? -Int64(lim)
                                       : Int64(scaled);
  QByteArray b(1, char(vaCurrency));
  PutLE(b, raw);
  Write(b.constData(), b.size());
}

void TWriter::WriteDate(TDateTime Value) {
  QByteArray b(1, char(vaDate));
  PutLE(b, Value.Value);
  Write(b.constData(), b.size());
}

// Chooses among three forms: up to 255 single-byte characters get a one-byte length, longer ones a
// four-byte length, and text with any character outside the ANSI set goes out as UTF-16.
void TWriter::WriteString(const QString& Value) {
  QByteArray b, a;
  if (StringToAnsi(Value, a)) {
    if (a.size() <= 255) {
      b.append(char(vaString));
      b.append(char(a.size()));
    } else {
      b.append(char(vaLString));
      PutLE(b, std::int32_t(a.size()));
    }
    b.append(a);
  } else {
    b.append(char(vaWString));
    // The length counts UTF-16 units, not bytes, so a surrogate pair counts as two.
    PutLE(b, std::int32_t(Value.size()));
    for (QChar c : Value) PutLE(b, std::uint16_t(c.unicode()));
  }
  Write(b.constData(), b.size());
}

// The three words with a tag of their own take one byte; any other name follows vaIdent as a short
// string.
void TWriter::WriteIdent(const QString& Value) {
  if (SameText(Value, QStringLiteral("False")))
    WriteValue(vaFalse);
  else if (SameText(Value, QStringLiteral("True")))
    WriteValue(vaTrue);
  else if (SameText(Value, QStringLiteral("nil")))
    WriteValue(vaNil);
  else {
    WriteValue(vaIdent);
    WriteStr(Value);
  }
}

void TWriter::WriteBinary(const QByteArray& Data) {
  QByteArray b(1, char(vaBinary));
  PutLE(b, std::int32_t(Data.size()));
  Write(b.constData(), b.size());
  Write(Data.constData(), Data.size());
}

// Each item is its own list of properties, and a final list end closes the collection. A null
// collection gives just the tag and that end.
void TWriter::WriteCollection(TCollection* Value) {
  WriteValue(vaCollection);
  if (Value) {
    // Names inside an item are relative to the item, so the path is emptied meanwhile and put back
    // even when an item throws.
    const QString saved = std::exchange(FPropPath, QString());
    try {
      for (int i = 0; i < Value->Count(); ++i) {
        WriteListBegin();
        WriteProperties(Value->Items(i));
        WriteListEnd();
      }
    } catch (...) {
      FPropPath = saved;
      throw;
    }
    FPropPath = saved;
  }
  WriteListEnd();
}

void TWriter::DefineProperty(const char* Name, TReaderProc Read, TWriterProc Write, bool HasData) {
  Q_UNUSED(Read)
  if (!HasData || !Write) return;
  WritePropName(QString::fromLatin1(Name));
  // This calls the callback parameter, which hides the method Write here. It must produce the
  // value that belongs to the name just written.
  Write(this);
}

void TWriter::DefineBinaryProperty(const char* Name, TStreamProc ReadData, TStreamProc WriteData,
                                   bool HasData) {
  Q_UNUSED(ReadData)
  if (!HasData || !WriteData) return;
  // The callback's output is collected in memory first, because the length has to stand ahead of
  // the bytes.
  TMemoryStream data;
  WriteData(&data);
  WritePropName(QString::fromLatin1(Name));
  WriteBinary(QByteArray(static_cast<const char*>(data.Memory()), qsizetype(data.Size())));
}

// The root is set before anything is written, as references are named relative to it. The flush at
// the end lets a failed write reach the caller instead of being swallowed by the destructor.
void TWriter::WriteRootComponent(TComponent* Root) {
  SetRoot(Root);
  WriteSignature();
  WriteComponent(Root);
  FlushBuffer();
}

// Writes the class name, the name, the properties up to a list end, then each child by recursion
// up to a second list end. FDepth is shared with nested sub-objects in WritePropValue, so both
// kinds of nesting count towards one limit.
void TWriter::WriteComponent(TComponent* Component) {
  if (!Component) return;
  if (FDepth >= TReader::MaxDepth) throw EWriteError(QStringLiteral("Invalid stream format"));
  if (!FRoot) SetRoot(Component);
  // Undoes the depth and the csWriting flag on every way out, exceptions included. Had keeps a
  // flag that was already set before this call from being cleared.
  struct TLevel {
    TWriter* W;
    TComponent* C;
    bool Had;
    ~TLevel() {
      --W->FDepth;
      if (!Had) C->ExcludeState(csWriting);
    }
  } level{this, Component, Component->ComponentState().testFlag(csWriting)};
  ++FDepth;
  Component->IncludeState(csWriting);
  WriteStr(ClassNameOf(Component->metaObject()));
  WriteStr(Component->Name());
  const QString saved = std::exchange(FPropPath, QString());
  WriteProperties(Component);
  FPropPath = saved;
  WriteListEnd();
  // FRoot is passed along so that GetChildren can choose by owner, as TWinControl does.
  Component->GetChildren([this](TComponent* Child) { WriteComponent(Child); }, FRoot);
  WriteListEnd();
}

// Published properties come first; DefineProperties then calls back into DefineProperty and
// DefineBinaryProperty for the rest.
void TWriter::WriteProperties(TPersistent* Instance) {
  if (!Instance) return;
  WriteObjectProperties(Instance);
  Instance->DefineProperties(this);
}

void TWriter::WriteObjectProperties(QObject* Instance) {
  for (const QMetaProperty& p : PublishedProperties(Instance->metaObject()))
    if (IsPropertyStored(Instance, p)) WritePropValue(Instance, p);
}

namespace {

// The raw bits of an integral or enumeration value, sign-extended when signed.
Int64 RawInteger(const QVariant& V) {
  // Goes by the size of the stored type, so enumerations of any width work too. A byte of 200
  // gives 200 as UChar but -56 as any other one-byte type.
  const QMetaType t = V.metaType();
  const void* d = V.constData();
  switch (t.sizeOf()) {
    case 1:
      return t.id() == QMetaType::UChar ? Int64(*static_cast<const std::uint8_t*>(d))
                                        : Int64(*static_cast<const std::int8_t*>(d));
    case 2:
      return t.id() == QMetaType::UShort ? Int64(*static_cast<const std::uint16_t*>(d))
                                         : Int64(*static_cast<const std::int16_t*>(d));
    case 4:
      return t.id() == QMetaType::UInt || t.id() == QMetaType::ULong
                 ? Int64(*static_cast<const std::uint32_t*>(d))
                 : Int64(*static_cast<const std::int32_t*>(d));
    case 8:
      return *static_cast<const std::int64_t*>(d);
    default:
      return V.toLongLong();
  }
}

}  // namespace

// Object properties are settled first, then enumerations, then plain values. Collections, string
// lists and sub-objects are written even without a setter; component references and plain values
// need one.
void TWriter::WritePropValue(QObject* Instance, const QMetaProperty& Prop) {
  const QString name = QString::fromLatin1(Prop.name());
  const QVariant v = Prop.read(Instance);
  const QMetaType t = Prop.metaType();
  if (t.flags().testFlag(QMetaType::PointerToQObject)) {
    QObject* o = v.value<QObject*>();
    const QMetaObject* cls = t.metaObject();
    // Decided by the declared type, not the value, so that a null component reference can still be
    // written as nil. A null object of another kind fails the casts below and writes nothing.
    if (cls && cls->inherits(&TComponent::staticMetaObject)) {
      if (!Prop.isWritable()) return;
      const QString ref = o ? ReferenceName(static_cast<TComponent*>(o)) : QStringLiteral("nil");
      // A component without a usable name cannot be referred to, so the property is left out.
      if (ref.isEmpty()) return;
      WritePropName(name);
      WriteIdent(ref);
    } else if (auto* coll = qobject_cast<TCollection*>(o)) {
      WritePropName(name);
      WriteCollection(coll);
    } else if (auto* strings = qobject_cast<TStrings*>(o)) {
      if (strings->Count() == 0) return;
      WritePropName(name + QStringLiteral(".Strings"));
      WriteListBegin();
      for (int i = 0; i < strings->Count(); ++i) WriteString(strings->Strings(i));
      WriteListEnd();
    } else if (auto* sub = qobject_cast<TPersistent*>(o)) {
      // The limit also ends the recursion when sub-objects refer to each other in a circle.
      if (FDepth >= TReader::MaxDepth) throw EWriteError(QStringLiteral("Invalid stream format"));
      const QString saved = FPropPath;
      FPropPath += name + QLatin1Char('.');
      ++FDepth;
      try {
        WriteProperties(sub);
      } catch (...) {
        --FDepth;
        FPropPath = saved;
        throw;
      }
      --FDepth;
      FPropPath = saved;
    }
    return;
  }
  if (!Prop.isWritable()) return;
  if (Prop.isEnumType()) {
    const QMetaEnum e = Prop.enumerator();
    const Int64 raw = RawInteger(v);
    if (e.isFlag()) {
      WritePropName(name);
      WriteValue(vaSet);
      for (int k = 0; k < e.keyCount(); ++k) {
        // Going through unsigned keeps a flag in bit 31 from being sign-extended, which would fail
        // the single-bit test. Zero and combined keys are skipped: with keys 1, 2 and 3, a value
        // of 3 writes the first two.
        const Int64 kv = Int64(unsigned(e.value(k)));
        if (kv != 0 && (kv & (kv - 1)) == 0 && (raw & kv) == kv) WriteStr(QString::fromLatin1(e.key(k)));
      }
      // The empty name ends the set.
      WriteStr(QString());
    } else {
      // A value that matches no key has no name to write and goes out as a number.
      const char* key = e.valueToKey(int(raw));
      WritePropName(name);
      if (key)
        WriteIdent(QString::fromLatin1(key));
      else
        WriteInteger(raw);
    }
    return;
  }
  const int id = t.id();
  Int64 lo = 0, hi = 0;
  bool wide = false;
  if (id == QMetaType::Bool) {
    WritePropName(name);
    WriteBoolean(v.toBool());
  } else if (IntegralRange(t, lo, hi, wide)) {
    WritePropName(name);
    WriteInteger(RawInteger(v));
  } else if (id == QMetaType::Double) {
    WritePropName(name);
    WriteFloat(v.toDouble());
  } else if (id == QMetaType::Float) {
    WritePropName(name);
    WriteSingle(v.toFloat());
  } else if (id == QMetaType::QString) {
    WritePropName(name);
    WriteString(v.toString());
  } else if (t == QMetaType::fromType<TDateTime>()) {
    WritePropName(name);
    WriteDate(v.value<TDateTime>());
  } else if (t == QMetaType::fromType<TColor>()) {
    const TColor c = v.value<TColor>();
    const QString ident = ColorToIdent(c);
    WritePropName(name);
    if (ident.isEmpty())
      WriteInteger(c.Value);
    else
      WriteIdent(ident);
  }
  // other types have no stream form
}

// Gives the plain name to a component with the same owner as the lookup root, and "Form2.Button1"
// to one owned elsewhere. An empty result makes WritePropValue skip the property.
QString TWriter::ReferenceName(TComponent* Component) const {
  const TComponent* lookup = FLookupRoot ? FLookupRoot : FRoot;
  if (Component->Owner() == lookup) return Component->Name();
  // The root by the word readers take for it, whatever its name (often none).
  if (Component == lookup) return QStringLiteral("Owner");
  if (Component->Owner() && !Component->Owner()->Name().isEmpty() && !Component->Name().isEmpty())
    return Component->Owner()->Name() + QLatin1Char('.') + Component->Name();
  return Component->Name();
}

// ---- TStream ----------------------------------------------------------------------

void TStream::WriteComponent(TComponent* Instance) {
  TWriter writer(this, 4096);
  writer.WriteRootComponent(Instance);
}
