// The object text form of component streams: "object Name: TClass", property lines
// indented by two spaces, quoted strings with #nn for other characters, [sets],
// (lists), <collections>, {hex} binary data, and the converters in both directions.
// The text is ASCII with CR LF line ends; reals are written in their shortest exact
// form, singles, currencies and dates with the suffixes s, c and d.
#include <QScopeGuard>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <limits>

#include "Classes.h"
#include "Classes_Filer.h"

using namespace FilerDetail;

namespace {

constexpr const char* CRLF = "\r\n";
// The limit counts the encoded text, quotes and #nn included, and is tested before a character is
// added, so a piece can run a few bytes over. With 63 bytes inside an open quote, #65535 brings it
// to 70.
constexpr int StringLineLength = 64;
constexpr int BinaryBytesPerLine = 32;

// Plain ASCII on purpose: names that pass IsIdentText can go through toLatin1 without losing a
// character.
bool IsIdentStart(QChar C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsIdentChar(QChar C) { return IsIdentStart(C) || (C >= '0' && C <= '9'); }

// One identifier, or several joined by dots when Dotted.
bool IsIdentText(const QString& S, bool Dotted) {
  if (S.isEmpty()) return false;
  bool start = true;
  for (QChar c : S) {
    if (start) {
      if (!IsIdentStart(c)) return false;
      start = false;
    } else if (c == '.' && Dotted) {
      start = true;
    } else if (!IsIdentChar(c)) {
      return false;
    }
  }
  // Still expecting a start character here means the text ended in a dot, so "Font." is refused.
  // "A..B" fails earlier, at its second dot.
  return !start;
}

// These words steer TTextToBinary::Object: its property loop stops at them. A property with such a
// name could not be read back, so both directions refuse it.
bool IsKeyword(const QString& S) {
  for (const char* k : {"object", "inherited", "inline", "end"})
    if (SameText(S, QLatin1String(k))) return true;
  return false;
}

QByteArray Spaces(int N) { return QByteArray(N, ' '); }

// to_chars gives the shortest digits that read back to the same double. The added ".0" keeps a
// whole value a real: 100 becomes "100.0", since "100" would be scanned as an integer. 1e22 comes
// out as "1E+22" and needs no addition.
QByteArray DoubleText(double D) {
  if (std::isnan(D)) return "NAN";
  if (std::isinf(D)) return D > 0 ? "INF" : "-INF";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, D);
  QByteArray s(buf, int(r.ptr - buf));
  s.replace('e', 'E');
  if (!s.contains('.') && !s.contains('E')) s += ".0";
  return s;
}

// Formats the float itself, not its widening to double: 0.1f gives "0.1s", where the double would
// print as 0.10000000149011612. The suffix makes Value parse it as a float again.
QByteArray SingleText(float F) {
  if (std::isnan(F) || std::isinf(F)) return DoubleText(F) + 's';
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, F);
  QByteArray s(buf, int(r.ptr - buf));
  s.replace('e', 'E');
  if (!s.contains('.') && !s.contains('E')) s += ".0";
  return s + 's';
}

// Raw counts ten-thousandths. -12500 splits into 1 and 2500, loses the trailing zeros and gives
// "-1.25c". One decimal is kept, so zero is "0.0c".
QByteArray CurrencyText(Int64 Raw) {
  const bool neg = Raw < 0;
  // Negated as unsigned, because the lowest Int64 has no positive counterpart and negating it
  // signed would overflow.
  const std::uint64_t a = neg ? std::uint64_t(0) - std::uint64_t(Raw) : std::uint64_t(Raw);
  // The padding keeps the place of small remainders: 10005 leaves 5, which must become "0005" to
  // give "1.0005c".
  QByteArray frac = QByteArray::number(qulonglong(a % 10000)).rightJustified(4, '0');
  while (frac.size() > 1 && frac.endsWith('0')) frac.chop(1);
  return (neg ? "-" : "") + QByteArray::number(qulonglong(a / 10000)) + '.' + frac + 'c';
}

// A string as quoted pieces of about StringLineLength characters each.
QList<QByteArray> StringPieces(const QString& S) {
  QList<QByteArray> pieces;
  QByteArray cur;
  bool quoted = false;
  for (QChar c : S) {
    // Breaking between characters keeps a doubled quote or a #nn whole. An open quote is closed
    // first, so each piece is a complete string constant for the parser.
    if (cur.size() >= StringLineLength) {
      if (quoted) cur += '\'';
      quoted = false;
      pieces << cur;
      cur.clear();
    }
    // Works on UTF-16 units, so a character above U+FFFF becomes two numbers: U+1F600 is written
    // #55357#56832. ScanString appends them one by one, which restores the pair.
    const char16_t u = c.unicode();
    if (u >= 32 && u < 127) {
      if (!quoted) cur += '\'';
      quoted = true;
      cur += u == '\'' ? QByteArray("''") : QByteArray(1, char(u));
    } else {
      if (quoted) cur += '\'';
      quoted = false;
      cur += '#' + QByteArray::number(unsigned(u));
    }
  }
  if (quoted) cur += '\'';
  // Reached with nothing collected for an empty string alone; the caller then still has one piece
  // to write.
  if (cur.isEmpty()) cur = "''";
  pieces << cur;
  return pieces;
}

// ---- Binary to text ---------------------------------------------------------------

class TBinaryToText {
 public:
  TBinaryToText(TReader& R, int& Depth) : R(R), FDepth(Depth) {}
  QByteArray Out;

  // Converts one object and, by recursion, its children. The binary form holds an optional prefix,
  // the class, the name, then two lists, properties before children, each closed by a list end.
  // The text puts the name ahead of the class, so both are read before either is written.
  void Object(int Indent) {
    Enter();
    // Set up after Enter has counted this level, so the count goes back on an exception too. When
    // Enter itself raises, it has not counted and there is nothing to undo.
    auto leave = qScopeGuard([this] { --FDepth; });
    TFilerFlags flags;
    int pos;
    R.ReadPrefix(flags, pos);
    const QString cls = R.ReadStr(), name = R.ReadStr();
    if (!IsIdentText(cls, false) || !(name.isEmpty() || IsIdentText(name, false))) Invalid();
    Out += Spaces(Indent);
    Out += (flags & ffInline) ? "inline " : (flags & ffInherited) ? "inherited " : "object ";
    if (!name.isEmpty()) Out += name.toLatin1() + ": ";
    Out += cls.toLatin1();
    if (flags & ffChildPos) Out += " [" + QByteArray::number(pos) + ']';
    Out += CRLF;
    while (!R.EndOfList()) Property(Indent + 2);
    R.ReadListEnd();
    while (!R.EndOfList()) Object(Indent + 2);
    R.ReadListEnd();
    Out += Spaces(Indent) + "end" + CRLF;
  }

 private:
  TReader& R;
  int& FDepth;

  [[noreturn]] void Invalid() { throw EReadError(QStringLiteral("Invalid stream format")); }
  void Enter() {
    // Objects, lists and collections share this one count, so the recursion stays bounded however
    // they are mixed.
    if (FDepth >= TReader::MaxDepth) Invalid();
    ++FDepth;
  }

  void Property(int Indent) {
    const QString name = R.ReadStr();
    if (!IsIdentText(name, true) || IsKeyword(name)) Invalid();
    // No space after the equals sign: Value adds it, or starts a new line when a long string is
    // split.
    Out += Spaces(Indent) + name.toLatin1() + " =";
    Value(Indent, true);
    Out += CRLF;
  }

  void Bytes(void* Buf, int N) { R.Read(Buf, N); }

  // AfterEquals tells a property's value, which needs a space in front, from a list element, which
  // already stands on its own indented line. Indent is that of the line the value belongs to.
  void Value(int Indent, bool AfterEquals) {
    const QByteArray sep = AfterEquals ? " " : "";
    // Only looks at the tag. The cases below either take it with ReadValue before reading the raw
    // data, or leave it for ReadInt64 and ReadString, which read a tagged value whole.
    const TValueType t = R.NextValue();
    // Sized for the longest raw value read into it, the 10 bytes of an extended.
    unsigned char b[10];
    switch (t) {
      case vaList: {
        R.ReadValue();
        Enter();
        auto leave = qScopeGuard([this] { --FDepth; });
        Out += sep + '(';
        while (!R.EndOfList()) {
          Out += CRLF + Spaces(Indent + 2);
          Value(Indent + 2, false);
        }
        R.ReadListEnd();
        Out += ')';
        break;
      }
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        // The four widths end up as the same plain number, so the text does not keep which one was
        // stored.
        Out += sep + QByteArray::number(qlonglong(R.ReadInt64()));
        break;
      case vaExtended:
        R.ReadValue();
        Bytes(b, 10);
        Out += sep + DoubleText(ExtendedToDouble(b));
        break;
      case vaSingle:
        R.ReadValue();
        Bytes(b, 4);
        Out += sep + SingleText(GetLE<float>(b));
        break;
      case vaCurrency:
        R.ReadValue();
        Bytes(b, 8);
        Out += sep + CurrencyText(GetLE<std::int64_t>(b));
        break;
      case vaDate:
        R.ReadValue();
        Bytes(b, 8);
        Out += sep + DoubleText(GetLE<double>(b)) + 'd';
        break;
      case vaString:
      case vaLString:
      case vaWString:
      case vaUTF8String: {
        const QList<QByteArray> pieces = StringPieces(R.ReadString());
        if (pieces.size() == 1) {
          Out += sep + pieces[0];
          break;
        }
        for (qsizetype i = 0; i < pieces.size(); ++i) {
          // A split property value starts on the line after the equals sign, two spaces deeper. In
          // a list the first piece stays where it is, as the list has already begun a line for it,
          // and the later ones align with it.
          if (AfterEquals || i > 0) Out += CRLF + Spaces(AfterEquals ? Indent + 2 : Indent);
          Out += pieces[i];
          if (i + 1 < pieces.size()) Out += " +";
        }
        break;
      }
      case vaIdent: {
        R.ReadValue();
        const QString id = R.ReadStr();
        if (!IsIdentText(id, true)) Invalid();
        Out += sep + id.toLatin1();
        break;
      }
      case vaFalse:
      case vaTrue:
      case vaNil:
        R.ReadValue();
        Out += sep + (t == vaFalse ? "False" : t == vaTrue ? "True" : "nil");
        break;
      case vaBinary: {
        R.ReadValue();
        Bytes(b, 4);
        const Int64 n = GetLE<std::int32_t>(b);
        if (n < 0) Invalid();
        // Checked before the buffer is allocated, so a damaged length raises an error instead of
        // asking for up to 2 GB.
        if (n > R.Remaining()) throw EReadError(QStringLiteral("Stream read error"));
        QByteArray data(qsizetype(n), Qt::Uninitialized);
        R.Read(data.data(), n);
        Out += sep + '{';
        // 40 bytes give a line of 64 hex digits and one of 16; empty data gives "{}".
        for (qsizetype i = 0; i < data.size(); i += BinaryBytesPerLine)
          Out += CRLF + Spaces(Indent + 2) + data.mid(i, BinaryBytesPerLine).toHex().toUpper();
        Out += '}';
        break;
      }
      case vaSet: {
        R.ReadValue();
        Out += sep + '[';
        bool first = true;
        while (true) {
          const QString e = R.ReadStr();
          // A set has no count or list end: an empty name closes it, and an empty set is that name
          // alone.
          if (e.isEmpty()) break;
          if (!IsIdentText(e, false)) Invalid();
          if (!first) Out += ", ";
          first = false;
          Out += e.toLatin1();
        }
        Out += ']';
        break;
      }
      case vaCollection: {
        R.ReadValue();
        Enter();
        auto leave = qScopeGuard([this] { --FDepth; });
        Out += sep + '<';
        while (!R.EndOfList()) {
          Out += CRLF + Spaces(Indent + 2) + "item";
          const TValueType n = R.NextValue();
          // An item may carry an integer ahead of its property list; it is written in brackets
          // after "item" and read back the same way.
          if (n == vaInt8 || n == vaInt16 || n == vaInt32)
            Out += " [" + QByteArray::number(R.ReadInteger()) + ']';
          Out += CRLF;
          R.ReadListBegin();
          while (!R.EndOfList()) Property(Indent + 4);
          R.ReadListEnd();
          Out += Spaces(Indent + 2) + "end";
        }
        R.ReadListEnd();
        Out += '>';
        break;
      }
      default:
        R.ReadValue();  // raises for unknown tags
        Invalid();
    }
  }
};

// ---- Text to binary ---------------------------------------------------------------

enum TTokenKind { tkEOF, tkSymbol, tkIdent, tkString, tkInteger, tkFloat };

// A recursive descent parser with one token of lookahead. Kind, with Tok, Sym, IntValue or Number,
// describes the current token, and each parsing method returns with the token after its construct
// current. The binary form is written as the text is read, so an error leaves a partial object in
// the writer's stream.
class TTextToBinary {
 public:
  // Scans the first token, so even construction can raise a parser error. Text is held by
  // reference and must outlive the parser.
  TTextToBinary(const QString& Text, TWriter& W) : S(Text), W(W) { Next(); }

  void Object() {
    Enter();
    auto leave = qScopeGuard([this] { --FDepth; });
    if (Kind != tkIdent) Error(QStringLiteral("'object' expected"));
    TFilerFlags flags = 0;
    if (SameText(Tok, QLatin1String("inherited")))
      flags = ffInherited;
    else if (SameText(Tok, QLatin1String("inline")))
      flags = ffInline;
    else if (!SameText(Tok, QLatin1String("object")))
      Error(QStringLiteral("'object' expected"));
    Next();
    // Taken for the class until a colon shows that it was the name: "object TPanel" is unnamed,
    // "object Panel1: TPanel" is not.
    QString name, cls = PlainIdent();
    if (IsSymbol(':')) {
      Next();
      name = cls;
      cls = PlainIdent();
    }
    Int64 pos = 0;
    if (IsSymbol('[')) {
      Next();
      if (Kind != tkInteger) Error(QStringLiteral("Number expected"));
      pos = IntValue;
      if (pos < std::numeric_limits<std::int32_t>::min() || pos > std::numeric_limits<std::int32_t>::max())
        Error(QStringLiteral("Number expected"));
      Next();
      Expect(']');
      flags |= ffChildPos;
    }
    // The prefix comes before the class name and is left out when no flag is set. Its high four
    // bits are ones and mark it as a prefix; the flags sit below them, and a child position
    // follows at once.
    if (flags) {
      const char f = char(0xF0 | flags);
      W.Write(&f, 1);
      if (flags & ffChildPos) W.WriteInteger(pos);
    }
    W.WriteStr(cls);
    W.WriteStr(name);
    while (Kind == tkIdent && !IsKeyword(Tok)) Property();
    // Closes the property list, also when it is empty. From here an identifier other than "end"
    // must open a child, so a property placed after a child is an error.
    W.WriteListEnd();
    while (Kind == tkIdent && !SameText(Tok, QLatin1String("end"))) Object();
    if (Kind != tkIdent || !SameText(Tok, QLatin1String("end"))) Error(QStringLiteral("'end' expected"));
    Next();
    W.WriteListEnd();
  }

 private:
  const QString& S;
  TWriter& W;
  qsizetype P = 0;
  // Error reports this line. As scanning runs one token ahead, it is the line of the latest token
  // scanned, which may lie below the construct at fault.
  int Line = 1;
  int FDepth = 0;
  TTokenKind Kind = tkEOF;
  QString Tok;  // identifier or string value
  QChar Sym;    // symbol
  Int64 IntValue = 0;
  QByteArray Number;  // the text of a real, without its suffix
  char Suffix = 0;

  [[noreturn]] void Error(const QString& Message) const {
    throw EParserError(QStringLiteral("%1 on line %2").arg(Message).arg(Line));
  }
  void Enter() {
    if (FDepth >= TReader::MaxDepth) Error(QStringLiteral("Invalid stream format"));
    ++FDepth;
  }
  bool IsSymbol(char C) const { return Kind == tkSymbol && Sym == QLatin1Char(C); }
  void Expect(char C) {
    if (!IsSymbol(C)) Error(QStringLiteral("'%1' expected").arg(QLatin1Char(C)));
    Next();
  }
  // Gives a null character past the end, which matches none of the characters looked for, so the
  // lookahead needs no bounds checks.
  QChar At(qsizetype I) const { return I < S.size() ? S[I] : QChar(); }

  QString PlainIdent() {
    if (Kind != tkIdent || Tok.contains(QLatin1Char('.'))) Error(QStringLiteral("Identifier expected"));
    // Copied before Next, which clears Tok.
    QString r = Tok;
    Next();
    return r;
  }

  void Next() {
    while (P < S.size() && S[P] <= ' ') {
      if (S[P] == '\n') ++Line;
      ++P;
    }
    Tok.clear();
    if (P >= S.size()) {
      Kind = tkEOF;
      return;
    }
    const QChar c = S[P];
    if (IsIdentStart(c)) {
      const qsizetype start = P;
      while (true) {
        while (P < S.size() && IsIdentChar(S[P])) ++P;
        // A dot joins the name only when an identifier follows: "Font.Name" is one token, while in
        // "Font." the dot is left as a symbol.
        if (At(P) == '.' && IsIdentStart(At(P + 1)))
          ++P;
        else
          break;
      }
      Tok = S.mid(start, P - start);
      Kind = tkIdent;
      if (Tok.size() > 255) Error(QStringLiteral("Identifier expected"));  // names are short strings
    } else if (c == '\'' || c == '#') {
      ScanString();
    } else if ((c >= '0' && c <= '9') || c == '$' ||
               (c == '-' && ((At(P + 1) >= '0' && At(P + 1) <= '9') || At(P + 1) == '$'))) {
      ScanNumber();
    } else {
      Kind = tkSymbol;
      Sym = c;
      ++P;
    }
  }

  // Quoted parts and # codes that touch form one token: 'It''s'#13#10'ok' is It's, a line break
  // and ok. Pieces joined by a plus sign are separate tokens, put together in Value.
  void ScanString() {
    Kind = tkString;
    while (P < S.size() && (S[P] == '\'' || S[P] == '#')) {
      if (S[P] == '\'') {
        ++P;
        while (true) {
          if (P >= S.size() || S[P] == '\r' || S[P] == '\n') Error(QStringLiteral("Invalid string constant"));
          if (S[P] == '\'') {
            if (At(P + 1) == '\'') {
              Tok += QLatin1Char('\'');
              P += 2;
              continue;
            }
            ++P;
            break;
          }
          Tok += S[P++];
        }
      } else {
        ++P;
        const bool hex = At(P) == '$';
        if (hex) ++P;
        std::uint32_t v = 0;
        int digits = 0;
        while (P < S.size()) {
          const QChar d = S[P];
          int dv = -1;
          if (d >= '0' && d <= '9')
            dv = d.unicode() - '0';
          else if (hex && d >= 'a' && d <= 'f')
            dv = d.unicode() - 'a' + 10;
          else if (hex && d >= 'A' && d <= 'F')
            dv = d.unicode() - 'A' + 10;
          if (dv < 0) break;
          v = v * (hex ? 16 : 10) + std::uint32_t(dv);
          // Tested after each digit, so v never grows enough to overflow its 32 bits, however many
          // digits follow.
          if (v > 0x10FFFF) Error(QStringLiteral("Invalid string constant"));
          ++digits;
          ++P;
        }
        if (digits == 0) Error(QStringLiteral("Invalid string constant"));
        // A code above $FFFF is a whole character and becomes a surrogate pair. Smaller ones go in
        // as single UTF-16 units, halves of a pair included.
        if (v > 0xFFFF) {
          const char32_t cp = v;
          Tok += QString::fromUcs4(&cp, 1);
        } else {
          Tok += QChar(char16_t(v));
        }
      }
    }
  }

  void ScanNumber() {
    const qsizetype start = P;
    const bool neg = S[P] == '-';
    if (neg) ++P;
    auto digitsFrom = [&](bool Hex) {
      const qsizetype s = P;
      while (P < S.size() && ((S[P] >= '0' && S[P] <= '9') ||
                              (Hex && ((S[P] >= 'a' && S[P] <= 'f') || (S[P] >= 'A' && S[P] <= 'F')))))
        ++P;
      return P - s;
    };
    if (At(P) == '$') {
      ++P;
      const qsizetype from = P;
      const qsizetype n = digitsFrom(true);
      // Sixteen digits fill 64 bits exactly, and the pattern is taken as it stands:
      // $FFFFFFFFFFFFFFFF is -1. Decimal integers must fit the signed range instead.
      if (n == 0 || n > 16 || IsIdentChar(At(P))) Error(QStringLiteral("Number expected"));
      const QByteArray hex = S.mid(from, n).toLatin1();
      std::uint64_t v = 0;
      std::from_chars(hex.constData(), hex.constData() + hex.size(), v, 16);
      IntValue = neg ? Int64(std::uint64_t(0) - v) : Int64(v);
      Kind = tkInteger;
      return;
    }
    digitsFrom(false);
    bool real = false;
    if (At(P) == '.') {
      ++P;
      // A point needs digits after it, as an exponent does below, so "1." and "1e" are refused.
      if (digitsFrom(false) == 0) Error(QStringLiteral("Number expected"));
      real = true;
    }
    if (At(P) == 'e' || At(P) == 'E') {
      ++P;
      if (At(P) == '+' || At(P) == '-') ++P;
      if (digitsFrom(false) == 0) Error(QStringLiteral("Number expected"));
      real = true;
    }
    Number = S.mid(start, P - start).toLatin1();
    Suffix = 0;
    const QChar suf = At(P).toLower();
    // The letter counts as a suffix only where the number ends with it. It also makes a real of
    // digits without a point: "5s" is a single, not an integer.
    if ((suf == 's' || suf == 'c' || suf == 'd') && !IsIdentChar(At(P + 1))) {
      Suffix = char(suf.unicode());
      real = true;
      ++P;
    }
    // Refuses leftovers stuck to the number, such as "12abc" or "1.2.3", which would otherwise be
    // split into two tokens.
    if (IsIdentChar(At(P)) || At(P) == '.') Error(QStringLiteral("Number expected"));
    if (real) {
      Kind = tkFloat;
      return;
    }
    const auto r = std::from_chars(Number.constData(), Number.constData() + Number.size(), IntValue);
    if (r.ec != std::errc()) Error(QStringLiteral("Number expected"));
    Kind = tkInteger;
  }

  double RealValue() const {
    double d = 0;
    const auto r = std::from_chars(Number.constData(), Number.constData() + Number.size(), d);
    if (r.ec == std::errc::result_out_of_range) {
      // from_chars leaves d alone: overflow and underflow become what strtod gives
      return std::strtod(Number.constData(), nullptr);
    }
    return d;
  }

  // Exact decimal to the currency's 4 fixed decimals.
  Int64 CurrencyValue() const {
    // With an exponent the value goes through a double: 1.5E3 becomes 15000000. The bound below
    // keeps the cast within Int64 and also catches infinity.
    if (Number.contains('e') || Number.contains('E')) {
      const double v = std::nearbyint(RealValue() * 10000);
      if (!(std::fabs(v) < 9.2e18)) Error(QStringLiteral("Invalid property value"));
      return Int64(v);
    }
    const bool neg = Number.startsWith('-');
    const qsizetype dot = Number.indexOf('.');
    const QByteArray ip = Number.mid(neg ? 1 : 0, (dot < 0 ? Number.size() : dot) - (neg ? 1 : 0));
    QByteArray fp = dot < 0 ? QByteArray() : Number.mid(dot + 1);
    // Plain decimals are handled digit by digit, so no binary rounding comes in. For -1.23456 the
    // fifth decimal, 6, rounds up: the digits 1 and 2345 give 12345, then 12346, and the result is
    // -12346.
    const bool up = fp.size() > 4 && fp[4] >= '5';
    fp = fp.left(4).leftJustified(4, '0');
    std::uint64_t a = 0;
    for (char ch : ip + fp) {
      // Leaves room for one more digit of up to 9. The largest result is 9223372036854775799, so
      // the rounding step after the loop cannot overflow either.
      if (a > (std::uint64_t(std::numeric_limits<Int64>::max()) - 9) / 10)
        Error(QStringLiteral("Invalid property value"));
      a = a * 10 + std::uint64_t(ch - '0');
    }
    if (up) ++a;
    return neg ? -Int64(a) : Int64(a);
  }

  // NAN and INF, with the suffix of a single or a date where they stand for one.
  bool NonFinite(bool Negative) {
    const bool nan = Tok.startsWith(QLatin1String("NAN"));
    if (!nan && !Tok.startsWith(QLatin1String("INF"))) return false;
    // Identifiers that merely begin alike, such as INFO, return false with nothing written, and
    // the caller writes them as ordinary identifiers. The current token is not advanced in either
    // case.
    const QString suffix = Tok.mid(3);
    if (!suffix.isEmpty() && suffix != QLatin1String("s") && suffix != QLatin1String("d")) return false;
    const double v = nan ? std::numeric_limits<double>::quiet_NaN() : Negative ? -HUGE_VAL : HUGE_VAL;
    if (suffix == QLatin1String("s"))
      W.WriteSingle(nan ? std::numeric_limits<float>::quiet_NaN() : float(v));
    else if (suffix == QLatin1String("d"))
      W.WriteDate(TDateTime(v));
    else
      W.WriteFloat(v);
    return true;
  }

  void Property() {
    if (!IsIdentText(Tok, true) || IsKeyword(Tok)) Error(QStringLiteral("Identifier expected"));
    W.WriteStr(Tok);
    Next();
    Expect('=');
    Value();
  }

  void Value() {
    switch (Kind) {
      case tkInteger:
        W.WriteInteger(IntValue);
        Next();
        return;
      case tkFloat: {
        if (Suffix == 's') {
          // Parsed straight to float: going through a double could round twice and miss the value
          // SingleText wrote.
          float f = 0;
          const auto r = std::from_chars(Number.constData(), Number.constData() + Number.size(), f);
          if (r.ec == std::errc::result_out_of_range) f = std::strtof(Number.constData(), nullptr);
          W.WriteSingle(f);
        } else if (Suffix == 'c') {
          // Built by hand as the tag and eight little-endian bytes of the scaled integer, the
          // layout TBinaryToText reads.
          QByteArray b(1, char(vaCurrency));
          PutLE(b, CurrencyValue());
          W.Write(b.constData(), b.size());
        } else if (Suffix == 'd') {
          W.WriteDate(TDateTime(RealValue()));
        } else {
          W.WriteFloat(RealValue());
        }
        Next();
        return;
      }
      case tkString: {
        QString s = Tok;
        Next();
        while (IsSymbol('+')) {
          Next();
          if (Kind != tkString) Error(QStringLiteral("String expected"));
          s += Tok;
          Next();
        }
        W.WriteString(s);
        return;
      }
      case tkIdent:
        // True, False and nil are not told apart here; they go to WriteIdent like other names.
        if (!NonFinite(false)) W.WriteIdent(Tok);
        Next();
        return;
      case tkSymbol:
        break;
      default:
        Error(QStringLiteral("Invalid property value"));
    }
    const char c = char(Sym.unicode());
    if (c == '-') {
      Next();
      // The minus was scanned as a symbol of its own. Only an infinity may follow it, so "-NAN" is
      // refused.
      if (Kind != tkIdent || !Tok.startsWith(QLatin1String("INF")) || !NonFinite(true))
        Error(QStringLiteral("Number expected"));
      Next();
    } else if (c == '[') {
      Next();
      W.WriteValue(vaSet);
      // A comma before the closing bracket is accepted. At the end of the text PlainIdent raises,
      // so the loop cannot run on.
      while (!IsSymbol(']')) {
        W.WriteStr(PlainIdent());
        if (IsSymbol(','))
          Next();
        else if (!IsSymbol(']'))
          Error(QStringLiteral("']' expected"));
      }
      Next();
      // The empty name that closes a set. PlainIdent never returns one, so no element can end the
      // set early.
      W.WriteStr(QString());
    } else if (c == '(') {
      Enter();
      auto leave = qScopeGuard([this] { --FDepth; });
      Next();
      W.WriteListBegin();
      while (!IsSymbol(')')) {
        // List elements stand side by side without commas, so the end of the text has to be caught
        // here.
        if (Kind == tkEOF) Error(QStringLiteral("')' expected"));
        Value();
      }
      Next();
      W.WriteListEnd();
    } else if (c == '<') {
      Enter();
      auto leave = qScopeGuard([this] { --FDepth; });
      Next();
      W.WriteValue(vaCollection);
      while (!IsSymbol('>')) {
        if (Kind != tkIdent || !SameText(Tok, QLatin1String("item")))
          Error(QStringLiteral("'item' expected"));
        Next();
        if (IsSymbol('[')) {
          Next();
          if (Kind != tkInteger || IntValue < std::numeric_limits<std::int32_t>::min() ||
              IntValue > std::numeric_limits<std::int32_t>::max())
            Error(QStringLiteral("Number expected"));
          W.WriteInteger(IntValue);
          Next();
          Expect(']');
        }
        W.WriteListBegin();
        while (Kind == tkIdent && !SameText(Tok, QLatin1String("end"))) Property();
        // The loop stops at "end" or at something that is no identifier, so testing the kind is
        // enough.
        if (Kind != tkIdent) Error(QStringLiteral("'end' expected"));
        Next();
        W.WriteListEnd();
      }
      Next();
      W.WriteListEnd();
    } else if (c == '{') {
      // Read directly from the text: Next has stopped right after the brace, and digits such as
      // 0A1B would fail as a number token. Line breaks are therefore counted here as well.
      QByteArray hex;
      while (P < S.size() && S[P] != '}') {
        const QChar h = S[P++];
        if (h == '\n') ++Line;
        if (h <= ' ') continue;
        if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F')))
          Error(QStringLiteral("Invalid binary value"));
        hex += char(h.unicode());
      }
      if (P >= S.size() || hex.size() % 2) Error(QStringLiteral("Invalid binary value"));
      // The binary form stores the length as a signed 32-bit number.
      if (hex.size() / 2 > std::numeric_limits<std::int32_t>::max())
        Error(QStringLiteral("Invalid binary value"));
      ++P;
      W.WriteBinary(QByteArray::fromHex(hex));
      Next();
    } else {
      Error(QStringLiteral("Invalid property value"));
    }
  }
};

}  // namespace

void ObjectBinaryToText(TStream* Input, TStream* Output) {
  TReader reader(Input, 4096);
  reader.ReadSignature();
  // Counts depth in the reader's own field, so nesting tracked by the reader and by the converter
  // adds up to one limit.
  TBinaryToText conv(reader, reader.FDepth);
  conv.Object(0);
  reader.FlushBuffer();
  // The text is gathered in memory first, so a malformed stream raises before anything reaches
  // Output.
  Output->WriteBuffer(conv.Out.constData(), conv.Out.size());
}

void ObjectTextToBinary(TStream* Input, TStream* Output) {
  const Int64 left = std::max<Int64>(0, Input->Size() - Input->Position());
  QByteArray bytes(qsizetype(left), Qt::Uninitialized);
  // Cut to what was really read, since a short read would leave uninitialized bytes at the end.
  bytes.resize(qsizetype(Input->Read(bytes.data(), left)));
  // our own text is ASCII; other tools may have written UTF-8 or the ANSI page
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = AnsiToString(bytes);
  // Takes the result first, so a syntax error leaves Output untouched.
  TMemoryStream binary;
  {
    // The inner block ends the writer's life, after its buffer is flushed, before the memory it
    // wrote to is copied out.
    TWriter writer(&binary, 4096);
    writer.WriteSignature();
    TTextToBinary conv(text, writer);
    conv.Object();
    writer.FlushBuffer();
  }
  Output->WriteBuffer(binary.Memory(), binary.Size());
}
