/*
 * Turns numbers, dates and times into text and back by the rules in the global FormatSettings,
 * next to plain string helpers. A float first becomes a string of decimal digits, is rounded there
 * in decimal, and is then laid out by a format kind or a pattern. A date is a double counting days
 * from 1899-12-30 with the time of day as its fraction, split into whole days and milliseconds
 * before its fields are read. Parsers come as a Try function that reports failure by false, with
 * throwing and defaulting forms built on it. Until InitializeSysUtils loads the system's locale,
 * the settings are fixed English ones.
 */
#include "SysUtils.h"

#include <QDate>
#include <QTime>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Shared by the whole program and read at the moment of each conversion, so a change takes effect
// with the next call, for parsing as well as for output.
TFormatSettings FormatSettings = DefaultFormatSettings();

// ---- Format settings --------------------------------------------------------------

TFormatSettings DefaultFormatSettings() {
  TFormatSettings s;
  s.DecimalSeparator = '.';
  s.ThousandSeparator = ',';
  s.DateSeparator = '/';
  s.TimeSeparator = ':';
  s.ShortDateFormat = QStringLiteral("m/d/yyyy");
  s.LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
  s.ShortTimeFormat = QStringLiteral("h:nn AMPM");
  s.LongTimeFormat = QStringLiteral("h:nn:ss AMPM");
  s.TimeAMString = QStringLiteral("AM");
  s.TimePMString = QStringLiteral("PM");
  s.CurrencyString = QStringLiteral("$");
  // Layout 0 puts the symbol directly before the number, and negative layout 0 adds parentheses:
  // -5 becomes ($5.00).
  s.CurrencyFormat = 0;
  s.NegCurrFormat = 0;
  s.CurrencyDecimals = 2;
  s.TwoDigitYearCenturyWindow = 50;
  const char* shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* longMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
  // Index 0 is Sunday; AppendDateTime relies on this when it turns DayOfWeek's 1 to 7 into an
  // index.
  const char* shortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const char* longDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int i = 0; i < 12; ++i) {
    s.ShortMonthNames[i] = QString::fromLatin1(shortMonths[i]);
    s.LongMonthNames[i] = QString::fromLatin1(longMonths[i]);
  }
  for (int i = 0; i < 7; ++i) {
    s.ShortDayNames[i] = QString::fromLatin1(shortDays[i]);
    s.LongDayNames[i] = QString::fromLatin1(longDays[i]);
  }
  return s;
}

void SetDefaultFormatSettings() { FormatSettings = DefaultFormatSettings(); }

namespace {

// Qt's date/time pattern ("M/d/yy h:mm AP") in our format language ("m/d/yy h:nn AMPM");
// the locale's separators become "/" and ":".
QString FromQtDateFormat(const QString& Pattern, QChar DateSep, QChar TimeSep) {
  const QString& P = Pattern;
  QString r;
  const int n = P.size();
  for (int i = 0; i < n;) {
    const QChar c = P[i];
    if (c == '\'') {
      int j = i + 1;
      QString lit;
      while (j < n) {
        if (P[j] == '\'') {
          // A doubled quote within a quoted part is one quote character: 'o''clock' yields the
          // literal o'clock.
          if (j + 1 < n && P[j + 1] == '\'') {
            lit += '\'';
            j += 2;
            continue;
          }
          break;
        }
        lit += P[j++];
      }
      // The literal is put in double quotes so that AppendDateTime copies its letters instead of
      // reading them as specifiers.
      if (!lit.isEmpty()) r += '"' + lit + '"';
      i = j + 1;
      continue;
    }
    int count = 1;
    while (i + count < n && P[i + count] == c) ++count;
    const char a = c.toLatin1();
    switch (a) {
      case 'd':
        r += QString(count, 'd');
        break;
      case 'M':
      case 'L':
        // Capped at four, the longest month form here; the standalone month letter L is treated
        // like M.
        r += QString(qMin(count, 4), 'm');
        break;
      case 'y':
        r += count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        break;
      case 'h':
      case 'H':
        r += QString(qMin(count, 2), 'h');
        break;
      case 'm':
        // Minutes become n, because m means the month in this format language unless it comes
        // right after an hour.
        r += QString(qMin(count, 2), 'n');
        break;
      case 's':
        r += QString(qMin(count, 2), 's');
        break;
      case 'z':
        r += count == 1 ? QStringLiteral("z") : QStringLiteral("zzz");
        break;
      case 'a':
      case 'A':
        r += QStringLiteral("AMPM");
        // Takes the P of "AP" along with the A, so that the pair becomes one marker and no stray
        // letter is left over.
        if (i + count < n && (P[i + count] == 'p' || P[i + count] == 'P')) ++count;
        break;
      case 't':
        break;  // time zone: no equivalent
      default:
        // The date separator is tested first. In a locale that uses one character for both, such
        // as "H.mm" beside "d.M.yyyy", the time pattern gets "/" too, which still prints the same
        // character since both settings hold it.
        if (c == DateSep)
          r += QString(count, '/');
        else if (c == TimeSep)
          r += QString(count, ':');
        else if (c.isLetter())
          r += '"' + QString(count, c) + '"';
        else
          r += QString(count, c);
    }
    i += count;
  }
  // A dropped time zone can leave a blank at the end: "h:mm:ss AP t" would otherwise end in a
  // space.
  return r.trimmed();
}

// Finds the first character outside quotes that is no letter, digit or blank: "M/d/yy" gives "/".
// A pattern without one, such as "d MMMM", gives Default.
QChar FirstSeparator(const QString& Pattern, QChar Default) {
  bool quoted = false;
  for (QChar c : Pattern) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && c != '\'' && !c.isLetterOrNumber() && !c.isSpace()) return c;
  }
  return Default;
}

}  // namespace

// Starts from the English defaults, so an empty separator in the locale and the values not asked
// of it (currency layouts, currency decimals, century window) keep their default.
TFormatSettings GetLocaleFormatSettings(const QLocale& L) {
  TFormatSettings s = DefaultFormatSettings();
  if (!L.decimalPoint().isEmpty()) s.DecimalSeparator = L.decimalPoint().at(0);
  if (!L.groupSeparator().isEmpty()) s.ThousandSeparator = L.groupSeparator().at(0);
  const QString sd = L.dateFormat(QLocale::ShortFormat);
  const QString st = L.timeFormat(QLocale::ShortFormat);
  const QString lt = L.timeFormat(QLocale::LongFormat);
  // The separators must be known before the patterns are converted, because FromQtDateFormat
  // compares each character with them.
  s.DateSeparator = FirstSeparator(sd, '/');
  s.TimeSeparator = FirstSeparator(st, ':');
  s.ShortDateFormat = FromQtDateFormat(sd, s.DateSeparator, s.TimeSeparator);
  s.LongDateFormat = FromQtDateFormat(L.dateFormat(QLocale::LongFormat), s.DateSeparator, s.TimeSeparator);
  s.ShortTimeFormat = FromQtDateFormat(st, s.DateSeparator, s.TimeSeparator);
  s.LongTimeFormat = FromQtDateFormat(lt, s.DateSeparator, s.TimeSeparator);
  s.TimeAMString = L.amText();
  s.TimePMString = L.pmText();
  s.CurrencyString = L.currencySymbol();
  for (int i = 0; i < 12; ++i) {
    s.ShortMonthNames[i] = L.monthName(i + 1, QLocale::ShortFormat);
    s.LongMonthNames[i] = L.monthName(i + 1, QLocale::LongFormat);
  }
  for (int i = 0; i < 7; ++i) {
    const int qtDay = i == 0 ? 7 : i;  // Qt counts from Monday
    s.ShortDayNames[i] = L.dayName(qtDay, QLocale::ShortFormat);
    s.LongDayNames[i] = L.dayName(qtDay, QLocale::LongFormat);
  }
  return s;
}

void InitializeSysUtils() { FormatSettings = GetLocaleFormatSettings(QLocale::system()); }

// ---- Strings ----------------------------------------------------------------------

QString UpperCase(const QString& S) {
  QString r = S;
  for (QChar& c : r)
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 32);
  return r;
}

QString LowerCase(const QString& S) {
  QString r = S;
  for (QChar& c : r)
    if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() + 32);
  return r;
}

// Compares code units with ASCII letters folded to upper case, so "_" (95) sorts after every
// letter. The sign of the result carries the order; when one text is the start of the other, the
// shorter one comes first.
int CompareText(const QString& S1, const QString& S2) {
  const int n = qMin(S1.size(), S2.size());
  for (int i = 0; i < n; ++i) {
    ushort a = S1[i].unicode(), b = S2[i].unicode();
    if (a >= 'a' && a <= 'z') a -= 32;
    if (b >= 'a' && b <= 'z') b -= 32;
    if (a != b) return int(a) - int(b);
  }
  return int(S1.size()) - int(S2.size());
}

// Folding does not change the length, so texts of different length are rejected without comparing
// characters.
bool SameText(const QString& S1, const QString& S2) {
  return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}
int CompareStr(const QString& S1, const QString& S2) { return S1.compare(S2, Qt::CaseSensitive); }
QString AnsiUpperCase(const QString& S) { return S.toUpper(); }
QString AnsiLowerCase(const QString& S) { return S.toLower(); }
// Folds case over all of Unicode but still compares by code points, not by the locale's sorting
// rules.
int AnsiCompareText(const QString& S1, const QString& S2) { return S1.compare(S2, Qt::CaseInsensitive); }
bool AnsiSameText(const QString& S1, const QString& S2) { return AnsiCompareText(S1, S2) == 0; }

// Removes every character up to and including the space, so tabs, line ends and other control
// characters go too, while a no-break space stays. A text of blanks only gives an empty string.
QString Trim(const QString& S) {
  int b = 0, e = S.size();
  while (b < e && S[b] <= ' ') ++b;
  while (e > b && S[e - 1] <= ' ') --e;
  return S.mid(b, e - b);
}

QString TrimLeft(const QString& S) {
  int b = 0;
  while (b < S.size() && S[b] <= ' ') ++b;
  return S.mid(b);
}

QString TrimRight(const QString& S) {
  int e = S.size();
  while (e > 0 && S[e - 1] <= ' ') --e;
  return S.left(e);
}

static bool IsIdentStart(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Accepts ASCII letters, digits and underscores, with no digit in front; an empty text is refused
// before its first character is read.
bool IsValidIdent(const QString& Ident) {
  if (Ident.isEmpty() || !IsIdentStart(Ident[0])) return false;
  for (QChar c : Ident)
    if (!IsIdentStart(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// Keeps error messages short when the rejected input is long. The dots come on top of the limit,
// so the result can be three characters longer than QuotedInputLength.
QString QuotedInput(const QString& S) {
  if (S.size() <= QuotedInputLength) return S;
  qsizetype n = QuotedInputLength;
  // Never half a surrogate pair.
  if (S[n - 1].isHighSurrogate()) --n;
  return S.left(n) + QStringLiteral("...");
}

// ---- Integers ---------------------------------------------------------------------

QString IntToStr(int Value) { return QString::number(Value); }
QString IntToStr(Int64 Value) { return QString::number(Value); }

// The cast shows a negative number as its 32-bit pattern: -1 gives FFFFFFFF. Digits is a minimum
// that pads with zeros and does not cut, so 10 with 4 digits gives 000A.
QString IntToHex(int Value, int Digits) {
  return QString::number(static_cast<std::uint32_t>(Value), 16).toUpper().rightJustified(Digits, '0');
}

// The argument's type picks the overload: an Int64 of -1 gives sixteen F, an int of -1 gives
// eight.
QString IntToHex(Int64 Value, int Digits) {
  return QString::number(static_cast<std::uint64_t>(Value), 16).toUpper().rightJustified(Digits, '0');
}

namespace {

// Decimal or "$"/"0x" hex; hex may use the full unsigned range (it wraps, as the
// platform's hex literals do). Bits is 32 or 64.
bool ParseInteger(const QString& S, int Bits, Int64& Value) {
  // Blanks are skipped in front only; one after the digits fails the digit test below, so "12 " is
  // rejected.
  int i = 0;
  const int n = S.size();
  while (i < n && S[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (S[i] == '+' || S[i] == '-')) neg = S[i++] == '-';
  bool hex = false;
  if (i < n && S[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < n && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Nothing may follow the sign or the hex prefix but digits, and at least one: "", "-" and "$"
  // are refused here.
  if (i >= n) return false;
  std::uint64_t acc = 0;
  const std::uint64_t hexLimit = Bits == 32 ? 0xFFFFFFFFull : ~0ull;
  // The negative side reaches one further, so that -2147483648 is accepted while 2147483648 is
  // not.
  const std::uint64_t decLimit = (Bits == 32 ? 0x7FFFFFFFull : 0x7FFFFFFFFFFFFFFFull) + (neg ? 1 : 0);
  for (; i < n; ++i) {
    const ushort c = S[i].unicode();
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    const unsigned base = hex ? 16 : 10;
    const std::uint64_t limit = hex ? hexLimit : decLimit;
    // Tested before the multiplication, so acc cannot overflow. In 32 bits, 214748364 followed by
    // 7 passes since (2147483647 - 7) / 10 is 214748364; followed by 8 the quotient is 214748363
    // and the text is refused.
    if (acc > (limit - d) / base) return false;
    acc = acc * base + d;
  }
  if (hex) {
    // Going through the signed 32-bit type extends the sign: $FFFFFFFF is -1 in 32 bits but
    // 4294967295 in 64.
    Int64 v = Bits == 32 ? Int64(static_cast<std::int32_t>(static_cast<std::uint32_t>(acc)))
                         : static_cast<Int64>(acc);
    // Negated as unsigned, where wrapping is defined; negating the lowest signed value directly
    // would overflow.
    Value = neg ? Int64(0 - static_cast<std::uint64_t>(v)) : v;
  } else {
    Value = neg ? Int64(0 - acc) : Int64(acc);
  }
  return true;
}

[[noreturn]] void RaiseInteger(const QString& S) {
  throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QuotedInput(S)));
}

}  // namespace

// Value is left untouched when the text is refused, so a caller may preset it.
bool TryStrToInt(const QString& S, int& Value) {
  Int64 v;
  if (!ParseInteger(S, 32, v)) return false;
  // The parsed value fits an int except for -$80000000, which parses as 2147483648 and wraps back
  // to the lowest int.
  Value = static_cast<int>(v);
  return true;
}

bool TryStrToInt64(const QString& S, Int64& Value) { return ParseInteger(S, 64, Value); }

int StrToInt(const QString& S) {
  // Needs no start value: it is read only after a successful parse, as RaiseInteger does not
  // return.
  int v;
  if (!TryStrToInt(S, v)) RaiseInteger(S);
  return v;
}

Int64 StrToInt64(const QString& S) {
  Int64 v;
  if (!TryStrToInt64(S, v)) RaiseInteger(S);
  return v;
}

// The default also stands in for numbers out of range: "3000000000" gives Default, not a wrapped
// value.
int StrToIntDef(const QString& S, int Default) {
  int v;
  return TryStrToInt(S, v) ? v : Default;
}

Int64 StrToInt64Def(const QString& S, Int64 Default) {
  Int64 v;
  return TryStrToInt64(S, v) ? v : Default;
}

// ---- Floats -----------------------------------------------------------------------

namespace {

// A finite value as decimal digits: |value| = 0.Digits x 10^Exponent. Digits has no
// trailing zeros and is empty for zero.
struct TDecimal {
  // For example 1234.5 is held as Digits "12345" with Exponent 4, and 0.05 as Digits "5" with
  // Exponent -1.
  bool Negative = false;
  int Exponent = 0;
  std::string Digits;
  bool IsZero() const { return Digits.empty(); }
};

void StripZeros(TDecimal& D) {
  while (!D.Digits.empty() && D.Digits.back() == '0') D.Digits.pop_back();
  // Zero has one form only, no digits and exponent 0, which IsZero and the digit functions below
  // rely on.
  if (D.Digits.empty()) D.Exponent = 0;
}

void RoundDigits(TDecimal& D, int Keep);

TDecimal ToDecimal(double V, int Precision) {
  TDecimal r;
  // A negative zero compares equal to zero and so is not marked negative. Callers must have
  // filtered out NAN and infinity, which have no digits.
  r.Negative = V < 0;
  const double a = std::fabs(V);
  if (a == 0) return r;
  // 17 digits hold the double exactly enough; the rounding to Precision is then
  // decimal, halves away from zero (1234.5 at 4 digits gives 1235)
  // What "%.16e" prints, without printf's arbitrary-precision path (exports write millions).
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 16).ptr = 0;
  // The digits are rounded here, in place: most values then need no memory of their own.
  char digits[20];
  // Collects the digits and skips the decimal point between the first and the second.
  int n = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && n < 17) digits[n++] = *p;
  // The text has one digit before the point while Digits stands wholly behind it, hence the added
  // 1: 1.2345e+03 gives Exponent 4.
  r.Exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  while (n > 0 && digits[n - 1] == '0') --n;
  const int keep = qBound(1, Precision, 17);
  if (keep < n) {
    // The first dropped digit alone decides, because 5 or more means at least half of the last
    // kept place.
    const bool up = digits[keep] >= '5';
    n = keep;
    if (up) {
      int i = n - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      // The carry ran through a row of nines: 9.996 at 3 digits becomes 000, then 1000 with the
      // exponent raised from 1 to 2, which is 10 once the zeros are stripped. At most 16 digits
      // are shifted, so the buffer has room.
      if (i < 0) {
        std::memmove(digits + 1, digits, size_t(n));
        digits[0] = '1';
        ++n;
        ++r.Exponent;
      } else {
        ++digits[i];
      }
    }
    while (n > 0 && digits[n - 1] == '0') --n;
  }
  if (n == 0) r.Exponent = 0;
  r.Digits.assign(digits, size_t(n));
  return r;
}

// Keeps the first Keep digits, rounding the rest half away from zero.
void RoundDigits(TDecimal& D, int Keep) {
  if (Keep >= int(D.Digits.size())) return;
  // A negative count means that the value starts beyond the last kept place: 0.004 has Exponent
  // -2, so one decimal gives Keep = -1 and the result is zero.
  if (Keep < 0) {
    D.Digits.clear();
    D.Exponent = 0;
    return;
  }
  // Keep may be 0, where the first digit still decides: 0.7 without decimals drops its 7, finds no
  // digit to raise and becomes "1" with Exponent 1.
  const bool up = D.Digits[Keep] >= '5';
  D.Digits.resize(Keep);
  if (up) {
    int i = Keep - 1;
    while (i >= 0 && D.Digits[i] == '9') D.Digits[i--] = '0';
    if (i < 0) {
      D.Digits.insert(D.Digits.begin(), '1');
      ++D.Exponent;
    } else {
      ++D.Digits[i];
    }
  }
  StripZeros(D);
}

// The digits before the point, empty for a value below 1. Trailing zeros are not stored and are
// put back here: 1200 is "12" with Exponent 4, so two zeros are appended.
std::string IntegerDigits(const TDecimal& D) {
  if (D.Exponent <= 0) return {};
  std::string s = D.Digits.substr(0, qMin<size_t>(D.Digits.size(), D.Exponent));
  s.append(D.Exponent - s.size(), '0');
  return s;
}

// Reads Count places after the point without rounding, so the caller rounds first. Places outside
// the stored digits are zeros: 0.05 with Exponent -1 gives index -1, then 0, so "05".
std::string FractionDigits(const TDecimal& D, int Count) {
  std::string s;
  for (int k = 0; k < Count; ++k) {
    const int idx = D.Exponent + k;
    s += (idx >= 0 && idx < int(D.Digits.size())) ? D.Digits[idx] : '0';
  }
  return s;
}

// A separator follows a digit when the number of digits still to come is a multiple of three:
// 1234567 gets one with 6 left and one with 3 left, giving 1,234,567.
QString Grouped(const std::string& Int, bool Thousands) {
  QString r;
  const int n = int(Int.size());
  for (int k = 0; k < n; ++k) {
    r += QChar(Int[k]);
    const int rest = n - 1 - k;
    if (Thousands && rest > 0 && rest % 3 == 0) r += FormatSettings.ThousandSeparator;
  }
  return r;
}

// MinDigits pads with zeros behind the sign: -5 with 3 digits gives -005. A positive exponent
// shows its sign only with AlwaysSign.
QString ExponentText(int Exp, bool AlwaysSign, int MinDigits) {
  QString r;
  if (Exp < 0)
    r += '-';
  else if (AlwaysSign)
    r += '+';
  r += QString::number(std::abs(Exp)).rightJustified(MinDigits, '0');
  return r;
}

// True means Text is the finished result; false leaves Text alone and tells the caller that the
// value has digits to format.
bool NonFinite(double V, QString& Text) {
  if (std::isnan(V))
    Text = QStringLiteral("NAN");
  else if (std::isinf(V))
    Text = V > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  else
    return false;
  return true;
}

QString GeneralText(double V, int Precision, int Digits) {
  TDecimal d = ToDecimal(V, Precision);
  if (d.IsZero()) return QStringLiteral("0");
  QString r = d.Negative ? QStringLiteral("-") : QString();
  Precision = qBound(1, Precision, 17);
  // Chooses scientific notation when the integer part needs more digits than Precision or when
  // more than three zeros follow the point: 0.0001 (Exponent -3) stays as it is, 0.00001 (Exponent
  // -4) becomes 1E-5.
  if (d.Exponent > Precision || d.Exponent < -3) {
    r += QChar(d.Digits[0]);
    if (d.Digits.size() > 1) r += FormatSettings.DecimalSeparator + QString::fromLatin1(d.Digits.substr(1));
    r += 'E' + ExponentText(d.Exponent - 1, false, qBound(0, Digits, 4));
    return r;
  }
  const std::string i = IntegerDigits(d);
  r += i.empty() ? QStringLiteral("0") : QString::fromLatin1(i);
  // Counts the decimals needed to show all stored digits: 0.05 has 1 - (-1) = 2. For 1200 it is
  // negative and no point is written.
  const int fracCount = int(d.Digits.size()) - d.Exponent;
  if (fracCount > 0) r += FormatSettings.DecimalSeparator + QString::fromLatin1(FractionDigits(d, fracCount));
  return r;
}

// Number comes without a sign; the layout supplies it. The loop runs over the layout and not over
// the result, so a currency symbol may itself contain "1" or "$".
QString CurrencyText(const QString& Number, bool Negative) {
  const QString& c = FormatSettings.CurrencyString;
  if (!Negative) {
    switch (FormatSettings.CurrencyFormat) {
      case 1:
        return Number + c;
      case 2:
        return c + ' ' + Number;
      case 3:
        return Number + ' ' + c;
      default:
        return c + Number;
    }
  }
  // Indexed by NegCurrFormat, with "$" marking the place of the symbol and "1" that of the number.
  static const char* const neg[16] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                      "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
  const QString layout = QString::fromLatin1(neg[FormatSettings.NegCurrFormat % 16]);
  QString r;
  for (QChar ch : layout) {
    if (ch == '$')
      r += c;
    else if (ch == '1')
      r += Number;
    else
      r += ch;
  }
  return r;
}

}  // namespace

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
QString FloatToStr(double Value) { return FloatToStrF(Value, ffGeneral, 15, 0); }

// What Digits means depends on the format: the least number of exponent digits for ffGeneral and
// ffExponent, the number of decimals for the fixed kinds. Precision counts significant digits in
// all of them.
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
  QString text;
  if (NonFinite(Value, text)) return text;
  Precision = qBound(1, Precision, 17);
  switch (Format) {
    case ffGeneral:
      return GeneralText(Value, Precision, Digits);
    case ffExponent: {
      TDecimal d = ToDecimal(Value, Precision);
      std::string m = d.Digits;
      // ToDecimal returns at most Precision digits, so the difference cannot be negative. For
      // zero, which has no digits, this supplies the whole mantissa.
      m.append(Precision - m.size(), '0');
      QString r = d.Negative && !d.IsZero() ? QStringLiteral("-") : QString();
      r += QChar(m[0]);
      if (Precision > 1) r += FormatSettings.DecimalSeparator + QString::fromLatin1(m.substr(1));
      r += 'E' + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, true, qBound(0, Digits, 4));
      return r;
    }
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      TDecimal d = ToDecimal(Value, Precision);
      // More integer digits than Precision would have to be filled with invented zeros, so such
      // values go to scientific notation.
      if (d.Exponent > Precision) return GeneralText(Value, Precision, 0);
      Digits = qBound(0, Digits, 18);
      // The count starts at the first significant digit, so the integer places are added: 1234.567
      // with 2 decimals keeps 4 + 2 = 6 digits, 1234.57.
      RoundDigits(d, d.Exponent + Digits);
      const std::string i = IntegerDigits(d);
      QString r = i.empty() ? QStringLiteral("0") : Grouped(i, Format != ffFixed);
      if (Digits > 0) r += FormatSettings.DecimalSeparator + QString::fromLatin1(FractionDigits(d, Digits));
      // Checked after the rounding, so -0.001 with two decimals gives 0.00 without a minus sign.
      const bool negative = d.Negative && !d.IsZero();
      if (Format == ffCurrency) return CurrencyText(r, negative);
      return negative ? '-' + r : r;
    }
  }
  return GeneralText(Value, Precision, Digits);
}

namespace {

// One piece of a number pattern, in output order; Kind decides which of the other fields count.
struct TPatternToken {
  enum TKind { Literal, Digit, Point, Exponent } Kind;
  QString Text;       // Literal; the exponent's letter
  bool Zero = false;  // Digit: "0" rather than "#"
  bool Plus = false;  // Exponent: always write the sign
  int MinDigits = 0;  // Exponent
};

// Splits at semicolons outside quotes and leaves the quotes in place for ParseSection. The result
// has at least one section, even for an empty pattern, so FormatFloat may index the first without
// a check.
QStringList SplitSections(const QString& Fmt) {
  QStringList r;
  QString cur;
  QChar quote;
  for (QChar c : Fmt) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      r << cur;
      cur.clear();
      continue;
    }
    cur += c;
  }
  r << cur;
  return r;
}

// One section of a pattern, read once.
struct TPatternSection {
  QString Text;
  QList<TPatternToken> Tokens;
  bool Thousands = false, Exponent = false;
  // For "#,##0.00" these are 4 and 2 places, with at least 1 integer digit and 2 decimals written.
  int IntPlaces = 0, FracPlaces = 0, MinInt = 0, MinFrac = 0;
};

TPatternSection ParseSection(const QString& Section) {
  TPatternSection r;
  r.Text = Section;
  QList<TPatternToken>& toks = r.Tokens;
  bool thousands = false, seenPoint = false, seenExp = false;
  int intPh = 0, fracPh = 0, firstIntZero = -1, lastFracZero = -1;
  const int n = Section.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = Section[i];
    if (c == '"' || c == '\'') {
      // An opening quote without a partner takes the rest of the section as literal text.
      int j = i + 1;
      while (j < n && Section[j] != c) ++j;
      toks.append({TPatternToken::Literal, Section.mid(i + 1, j - i - 1)});
      i = j;
    } else if ((c == '0' || c == '#') && !seenExp) {
      TPatternToken t{TPatternToken::Digit, QString()};
      t.Zero = c == '0';
      if (seenPoint) {
        if (t.Zero) lastFracZero = fracPh;
        ++fracPh;
      } else {
        if (t.Zero && firstIntZero < 0) firstIntZero = intPh;
        ++intPh;
      }
      toks.append(t);
    } else if (c == '.' && !seenExp) {
      // Further points are ignored, so the fraction begins at the first one.
      if (!seenPoint) toks.append({TPatternToken::Point, QString()});
      seenPoint = true;
    } else if (c == ',' && !seenExp) {
      // A comma leaves no token: wherever it stands before the exponent, it turns on grouping for
      // the whole integer part.
      thousands = true;
    } else if ((c == 'E' || c == 'e') && !seenExp && i + 1 < n &&
               (Section[i + 1] == '+' || Section[i + 1] == '-')) {
      TPatternToken t{TPatternToken::Exponent, QString(c)};
      t.Plus = Section[i + 1] == '+';
      // Steps over the letter and the sign to the digit places. The loop below ends one past the
      // last of them, which the decrement after it evens out against the outer loop's own step.
      i += 2;
      while (i < n && (Section[i] == '0' || Section[i] == '#')) {
        if (Section[i] == '0' && t.MinDigits < 4) ++t.MinDigits;
        ++i;
      }
      --i;
      // From here on "0", "#", "." and "," fail their conditions above and are copied as literal
      // text.
      seenExp = true;
      toks.append(t);
    } else {
      toks.append({TPatternToken::Literal, QString(c)});
    }
  }

  r.Thousands = thousands;
  r.Exponent = seenExp;
  r.IntPlaces = intPh;
  r.FracPlaces = fracPh;
  // Every place from the first "0" to the point must be filled, "#" included: "0##" needs three
  // digits. The fraction mirrors this, counting up to its last "0".
  r.MinInt = firstIntZero < 0 ? 0 : intPh - firstIntZero;
  r.MinFrac = lastFracZero + 1;
  return r;
}

// Formats |Value|, given as its 15 digits D, with one section; Zero tells whether the
// shown digits are all zero.
QString ApplySection(const TPatternSection& Section, TDecimal d, bool& Zero) {
  // The sign is left to FormatFloat, which knows the section that was chosen. The decimal comes by
  // value because it is rounded here.
  d.Negative = false;
  const QList<TPatternToken>& toks = Section.Tokens;
  const bool thousands = Section.Thousands, seenExp = Section.Exponent;
  const int intPh = Section.IntPlaces, fracPh = Section.FracPlaces;
  const int minInt = Section.MinInt, minFrac = Section.MinFrac;
  std::string intDigits, fracDigits;
  int expValue = 0;
  if (seenExp) {
    // Scientific patterns use all their places for significant digits: 1234.5 with "0.00E+00"
    // keeps three, 123.
    RoundDigits(d, qMax(1, intPh + fracPh));
    if (!d.IsZero()) {
      // Moves the point behind the integer places: Exponent 4 with one integer place gives 3, so
      // the same example prints 1.23E+03.
      expValue = d.Exponent - intPh;
      intDigits = d.Digits.substr(0, qMin<size_t>(intPh, d.Digits.size()));
      intDigits.append(intPh - intDigits.size(), '0');
      for (int k = 0; k < fracPh; ++k) {
        const size_t idx = size_t(intPh + k);
        fracDigits += idx < d.Digits.size() ? d.Digits[idx] : '0';
      }
    } else {
      fracDigits.assign(fracPh, '0');
    }
  } else {
    RoundDigits(d, d.Exponent + fracPh);
    intDigits = IntegerDigits(d);
    fracDigits = FractionDigits(d, fracPh);
  }
  // Taken after the rounding, so a small value that shows no digit other than 0 counts as zero.
  Zero = d.IsZero();
  while (int(fracDigits.size()) > minFrac && fracDigits.back() == '0') fracDigits.pop_back();
  // Fills up to the places forced by "0": 5 with "000" gives 005. Without such a place nothing is
  // added, and 0.5 with "#.##" prints as .5.
  if (int(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');

  QString out;
  out.reserve(32);
  const int nInt = int(intDigits.size());
  // Digits in excess of the integer places, which are written at the first place: 1234 with "0"
  // has 3. When negative, that many leading "#" places print nothing.
  const int extra = nInt - intPh;
  int intIdx = 0, fracIdx = 0;
  bool intDone = false;
  auto emitInt = [&](int k) {
    out += QChar(intDigits[k]);
    const int rest = nInt - 1 - k;
    if (thousands && rest > 0 && rest % 3 == 0) out += FormatSettings.ThousandSeparator;
  };
  // Integer digits not yet written; with no placeholder before the point all of them
  // (".00" still shows 1234.57).
  auto flushInt = [&]() {
    if (intDone) return;
    intDone = true;
    for (int k = intIdx == 0 ? 0 : qMax(0, intIdx + extra); k < nInt; ++k) emitInt(k);
  };
  for (const TPatternToken& t : toks) {
    switch (t.Kind) {
      case TPatternToken::Literal:
        out += t.Text;
        break;
      case TPatternToken::Digit:
        if (intIdx < intPh) {
          if (intIdx == 0)
            for (int k = 0; k < extra; ++k) emitInt(k);
          // Aligns the places with the digits from the right; a negative index is a place left of
          // the number.
          const int k = intIdx + extra;
          if (k >= 0 && k < nInt) emitInt(k);
          if (++intIdx == intPh) intDone = true;
        } else {
          flushInt();
          if (fracIdx < int(fracDigits.size())) out += QChar(fracDigits[fracIdx]);
          ++fracIdx;
        }
        break;
      case TPatternToken::Point:
        flushInt();
        // The point goes when no decimals are left: 5 with "0.##" prints 5.
        if (!fracDigits.empty()) out += FormatSettings.DecimalSeparator;
        break;
      case TPatternToken::Exponent:
        flushInt();
        out += t.Text + ExponentText(expValue, t.Plus, t.MinDigits);
        break;
    }
  }
  return out;
}

}  // namespace

QString FormatFloat(const QString& Format, double Value) {
  if (Format.isEmpty()) return FloatToStr(Value);
  QString text;
  if (NonFinite(Value, text)) return text;
  // Labels format many values with one pattern: the last one stays read.
  thread_local QString lastFormat;
  // Holds no separators, since ApplySection takes them from FormatSettings as it writes; a change
  // of settings therefore needs no new parse. Each thread has its own copy, so no lock is needed.
  thread_local QList<TPatternSection> parsed;
  if (parsed.isEmpty() || Format != lastFormat) {
    parsed.clear();
    for (const QString& section : SplitSections(Format)) parsed.append(ParseSection(section));
    lastFormat = Format;
  }
  const QList<TPatternSection>& sections = parsed;
  // An empty third section does not count, and zero then takes the first section.
  const bool hasZeroSection = sections.size() >= 3 && !sections[2].Text.isEmpty();
  int sec = 0;
  if (Value == 0 && hasZeroSection)
    sec = 2;
  else if (Value < 0 && sections.size() >= 2 && !sections[1].Text.isEmpty())
    sec = 1;
  // An empty positive section (the others fall back to it) means the general format.
  if (sections[sec].Text.isEmpty()) return FloatToStr(Value);
  const TDecimal digits = ToDecimal(Value, 15);
  // Beyond 18 integer digits the value is shown in general format, unless the section has an E in
  // it.
  if (digits.Exponent > 18 && !sections[sec].Text.contains('E', Qt::CaseInsensitive)) return FloatToStr(Value);
  bool zero = false;
  QString r = ApplySection(sections[sec], digits, zero);
  // The value was not zero but its shown digits are: 0.001 with "0.00;-0.00;none" gives "none".
  if (zero && sec != 2 && hasZeroSection) return ApplySection(sections[2], TDecimal(), zero);
  // Only the first section gets a minus added; a negative section such as "(0.00)" brings its own
  // marking.
  if (Value < 0 && sec == 0 && !zero) r.prepend('-');
  return r;
}

QString FormatCurr(const QString& Format, double Value) {
  TDecimal d = ToDecimal(Value, 17);
  // A currency amount has four decimals at most, so the value is rounded to them before the
  // pattern rounds again: 1.23456 enters as 1.2346.
  RoundDigits(d, d.Exponent + 4);
  const QString digits = QString::fromLatin1(d.Digits.empty() ? std::string("0") : d.Digits);
  // Rebuilt by parsing the digits as text, "0.12346e1", which gives the double nearest to the
  // rounded decimal. The C locale keeps the point independent of the settings.
  double rounded = QLocale::c().toDouble(QStringLiteral("0.%1e%2").arg(digits).arg(d.Exponent));
  return FormatFloat(Format, d.Negative ? -rounded : rounded);
}

// Checks the text itself and builds a copy with "." as separator for the C locale parser. Just the
// setting's decimal separator is accepted: with a comma set, "1.5" is refused, and so are
// thousands separators.
bool TryStrToFloat(const QString& S, double& Value) {
  const QString t = Trim(S);
  const int n = t.size();
  int i = 0;
  QString norm;
  if (i < n && (t[i] == '+' || t[i] == '-')) norm += t[i++];
  int digits = 0;
  // Tells a true zero from a value that is too small, which the checks at the end need.
  bool nonZero = false;
  auto mantissa = [&] {
    while (i < n && t[i] >= '0' && t[i] <= '9') {
      nonZero |= t[i] != '0';
      norm += t[i++], ++digits;
    }
  };
  mantissa();
  if (i < n && t[i] == FormatSettings.DecimalSeparator) {
    norm += '.';
    ++i;
    mantissa();
  }
  // One digit on either side of the separator is enough: ".5" and "5." pass, a lone "." or sign
  // does not.
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    norm += 'e';
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) norm += t[i++];
    int expDigits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') norm += t[i++], ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  bool ok = false;
  double v = QLocale::c().toDouble(norm, &ok);
  if (!std::isfinite(v)) return false;  // too large for a double
  // Too small for a double is still a number: it rounds to (signed) zero.
  if (!ok && !(v == 0 && nonZero)) return false;
  // Takes the sign from the text, so both "-0" and a negative number too small for a double give
  // minus zero.
  if (v == 0) v = norm.startsWith('-') ? -0.0 : 0.0;
  Value = v;
  return true;
}

const QString SOutOfMemory = QStringLiteral("Out of memory");

// Compares a request with the kernel's estimate at this moment and reserves nothing. Where the
// file or its MemAvailable line is absent, the answer is true, so a missing figure does not block
// the caller.
bool MemoryAvailable(quint64 Bytes) {
  if (FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    unsigned long long kb = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) found = std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1;
    std::fclose(f);
    // The request is scaled down rather than the kilobytes up, which cannot overflow.
    if (found) return Bytes / 1024 <= kb;
  }
  return true;
}

double StrToFloat(const QString& S) {
  double v;
  if (!TryStrToFloat(S, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(QuotedInput(S)));
  return v;
}

double StrToFloatDef(const QString& S, double Default) {
  double v;
  return TryStrToFloat(S, v) ? v : Default;
}

// ---- Format -----------------------------------------------------------------------

namespace {

[[noreturn]] void FormatError(const QString& Fmt) {
  throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(Fmt));
}

// Enumerations count as integers although each has its own type; bool does not, and "%d" with one
// raises an error.
bool IsIntegerType(const QVariant& V) {
  switch (V.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return true;
    default:
      return V.metaType().flags().testFlag(QMetaType::IsEnumeration);
  }
}

// These can exceed the signed 64-bit range and so must be read with toULongLong.
bool IsWideUnsigned(const QVariant& V) {
  return V.typeId() == QMetaType::ULongLong || V.typeId() == QMetaType::ULong;
}

// Keeps the bit pattern at the argument's own width: "%x" of an int -1 gives eight F, of an Int64
// -1 sixteen.
bool Is32Bit(const QVariant& V) { return V.metaType().sizeOf() <= 4; }

// Integers are not accepted for the float formats: "%f" with an int 1 raises an error. A TDateTime
// is, and prints as its day number.
bool IsFloatType(const QVariant& V) {
  return V.typeId() == QMetaType::Double || V.typeId() == QMetaType::Float ||
         V.metaType() == QMetaType::fromType<TDateTime>();
}

double FloatOf(const QVariant& V) {
  if (V.metaType() == QMetaType::fromType<TDateTime>()) return V.value<TDateTime>().Value;
  return V.toDouble();
}

// The argument as an unsigned bit pattern of its own width.
std::uint64_t UnsignedOf(const QVariant& V) {
  if (IsWideUnsigned(V)) return V.toULongLong();
  const Int64 s = V.toLongLong();
  return Is32Bit(V) ? std::uint64_t(std::uint32_t(s)) : std::uint64_t(s);
}

}  // namespace

QString Format(const QString& Fmt, const QVariantList& Args) {
  QString out;
  const int n = Fmt.size();
  // Counts through the arguments across specifiers. An explicit index moves it and later ones go
  // on from there: "%1:s %s" with a, b, c gives "b c".
  int argIndex = 0;
  auto nextArg = [&]() -> const QVariant& {
    if (argIndex >= Args.size()) FormatError(Fmt);
    return Args[argIndex++];
  };
  auto readNumber = [&](int& i, int& value) -> bool {  // digits or "*"; false when neither
    if (i < n && Fmt[i] == '*') {
      const QVariant& a = nextArg();
      if (!IsIntegerType(a)) FormatError(Fmt);
      value = a.toInt();
      ++i;
      return true;
    }
    if (i >= n || !Fmt[i].isDigit()) return false;
    value = 0;
    while (i < n && Fmt[i] >= '0' && Fmt[i] <= '9') {
      value = value * 10 + (Fmt[i].unicode() - '0');
      // Stops long before the int could overflow, however many digits the pattern has.
      if (value > 100000) FormatError(Fmt);
      ++i;
    }
    return true;
  };
  for (int i = 0; i < n;) {
    if (Fmt[i] != '%') {
      out += Fmt[i++];
      continue;
    }
    ++i;
    if (i < n && Fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    int num = -1;
    // A leading number can be an argument index or a width, and only a colon after it tells which.
    // In "%1:-8.3d" the 1 is the index, then come left alignment, width 8 and precision 3.
    bool haveNum = readNumber(i, num);
    if (haveNum && i < n && Fmt[i] == ':') {  // argument index
      if (num < 0) FormatError(Fmt);
      argIndex = num;
      ++i;
      haveNum = false;
      num = -1;
    }
    bool left = false;
    if (!haveNum && i < n && Fmt[i] == '-') {
      left = true;
      ++i;
    }
    int width = -1;
    if (haveNum)
      width = num;
    else
      readNumber(i, width);
    int prec = -1;
    if (i < n && Fmt[i] == '.') {
      ++i;
      if (!readNumber(i, prec)) FormatError(Fmt);
    }
    if (i >= n) FormatError(Fmt);
    const QChar type = Fmt[i++].toLower();
    // Taken after any "*", so the arguments come in the order width, precision, value.
    const QVariant& a = nextArg();
    QString s;
    switch (type.toLatin1()) {
      case 'd':
      case 'u':
      case 'x': {
        if (!IsIntegerType(a)) FormatError(Fmt);
        bool neg = false;
        if (type == 'd') {
          if (IsWideUnsigned(a)) {
            s = QString::number(a.toULongLong());
          } else {
            const Int64 v = a.toLongLong();
            neg = v < 0;
            // The magnitude is formed as unsigned, which also works for the lowest Int64, whose
            // positive counterpart does not fit.
            s = QString::number(neg ? 0 - std::uint64_t(v) : std::uint64_t(v));
          }
        } else {
          s = QString::number(UnsignedOf(a), type == 'x' ? 16 : 10).toUpper();
        }
        // Precision is the least number of digits, and the sign comes on top: -5 with "%.3d" gives
        // -005.
        if (prec > 0) s = s.rightJustified(prec, '0');
        if (neg) s.prepend('-');
        break;
      }
      case 'e':
        if (!IsFloatType(a)) FormatError(Fmt);
        // In e and g the precision counts significant digits; in f, n and m it counts decimals and
        // the significant digits stay at 15.
        s = FloatToStrF(FloatOf(a), ffExponent, prec < 0 ? 15 : prec, 3);
        break;
      case 'f':
        if (!IsFloatType(a)) FormatError(Fmt);
        s = FloatToStrF(FloatOf(a), ffFixed, 15, prec < 0 ? 2 : prec);
        break;
      case 'g':
        if (!IsFloatType(a)) FormatError(Fmt);
        s = FloatToStrF(FloatOf(a), ffGeneral, prec < 0 ? 15 : prec, 0);
        break;
      case 'n':
        if (!IsFloatType(a)) FormatError(Fmt);
        s = FloatToStrF(FloatOf(a), ffNumber, 15, prec < 0 ? 2 : prec);
        break;
      case 'm':
        if (!IsFloatType(a)) FormatError(Fmt);
        s = FloatToStrF(FloatOf(a), ffCurrency, 15, prec < 0 ? FormatSettings.CurrencyDecimals : prec);
        break;
      case 's':
        // Accepts text only, with byte arrays read as UTF-8; numbers are not converted and raise
        // the format error.
        if (a.typeId() == QMetaType::QString)
          s = a.toString();
        else if (a.typeId() == QMetaType::QChar)
          s = QString(a.toChar());
        else if (a.typeId() == QMetaType::QByteArray)
          s = QString::fromUtf8(a.toByteArray());
        else
          FormatError(Fmt);
        if (prec >= 0) s.truncate(prec);
        break;
      case 'p': {
        std::uint64_t v;
        // The variant's storage holds the pointer, so this reads the address itself and does not
        // touch what it points to.
        if (a.metaType().flags().testFlag(QMetaType::IsPointer) || a.typeId() == QMetaType::VoidStar)
          v = reinterpret_cast<std::uintptr_t>(*static_cast<void* const*>(a.constData()));
        else if (IsIntegerType(a))
          v = UnsignedOf(a);
        else
          FormatError(Fmt);
        s = QString::number(v, 16).toUpper().rightJustified(int(sizeof(void*) * 2), '0');
        break;
      }
      default:
        FormatError(Fmt);
    }
    // The width is a minimum: longer text is not cut.
    if (width > s.size()) s = left ? s.leftJustified(width) : s.rightJustified(width);
    out += s;
  }
  return out;
}

// ---- Dates ------------------------------------------------------------------------

namespace {

// The Julian day number of day 0; subtracting it turns Qt's day count into this one, where
// 1900-01-01 is 2.
const qint64 DateDelta = QDate(1899, 12, 30).toJulianDay();
constexpr qint64 MinDay = -693593;  // 0001-01-01
constexpr qint64 MaxDay = 2958465;  // 9999-12-31
constexpr qint64 MSecsPerDayInt = 86400000;

// Day number and milliseconds of the day; false outside the years 1..9999.
bool SplitDateTime(double V, qint64& Day, qint64& MSec) {
  // The magnitude is limited before the conversion, so the millisecond count fits into 64 bits.
  if (!std::isfinite(V) || std::fabs(V) > MaxDay + 1.0) return false;
  // The fraction counts forward within the day for negative values too: -1.25 is day -1 at 06:00.
  // Rounding before the split lets a time within half a millisecond of midnight carry into the
  // next day.
  const qint64 t = std::llround(std::fabs(V) * MSecsPerDay);
  Day = t / MSecsPerDayInt;
  MSec = t % MSecsPerDayInt;
  if (V < 0) Day = -Day;
  return Day >= MinDay && Day <= MaxDay;
}

}  // namespace

bool IsLeapYear(Word Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

// Gives 0 for a month outside 1 to 12, so no day can be valid in it.
Word DaysInAMonth(Word Year, Word Month) {
  static const Word days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return Month == 2 && IsLeapYear(Year) ? 29 : days[Month - 1];
}

bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date) {
  // Everything is checked before Date is written, so a refused date leaves the caller's value
  // alone.
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInAMonth(Year, Month))
    return false;
  Date = double(QDate(Year, Month, Day).toJulianDay() - DateDelta);
  return true;
}

TDateTime EncodeDate(Word Year, Word Month, Word Day) {
  TDateTime d;
  if (!TryEncodeDate(Year, Month, Day, d))
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return d;
}

// The result is a fraction of a day below 1, with 06:00 as 0.25; 24:00 is refused.
bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time) {
  if (Hour >= 24 || Min >= 60 || Sec >= 60 || MSec >= 1000) return false;
  Time = (((Hour * 60.0 + Min) * 60.0 + Sec) * 1000.0 + MSec) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec) {
  TDateTime t;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, t))
    throw EConvertError(QStringLiteral("Invalid argument to time encode"));
  return t;
}

// A value out of range gives zeros in all three fields. IncMonth and PartsOf test for year 0 to
// notice it.
void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day) {
  qint64 day, ms;
  if (!SplitDateTime(Date, day, ms)) {
    Year = Month = Day = 0;
    return;
  }
  const QDate q = QDate::fromJulianDay(day + DateDelta);
  Year = Word(q.year());
  Month = Word(q.month());
  Day = Word(q.day());
}

void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec) {
  qint64 day, ms;
  // A value out of range counts as midnight.
  if (!SplitDateTime(Time, day, ms)) ms = 0;
  Hour = Word(ms / 3600000);
  Min = Word(ms / 60000 % 60);
  Sec = Word(ms / 1000 % 60);
  MSec = Word(ms % 1000);
}

// Sunday is 1 and Saturday 7; 0 marks a value out of range. The second remainder is for days
// before day 0, where the first can be negative: day -8 gives -2, then 5, so 6, a Friday.
int DayOfWeek(TDateTime Date) {
  qint64 day, ms;
  if (!SplitDateTime(Date, day, ms)) return 0;
  return int(((day + 6) % 7 + 7) % 7) + 1;  // day 0 was a Saturday
}

// Joins the day of one value with the time of the other. For a negative day the time is
// subtracted, matching how SplitDateTime reads it: day -1 at 06:00 is -1.25, where adding would
// give -0.75.
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) {
  const double d = std::trunc(Date.Value);
  const double t = std::fabs(Time.Value - std::trunc(Time.Value));
  return d >= 0 ? d + t : d - t;
}

TDateTime QDateTimeToDateTime(const QDateTime& Value) {
  const QDate d = Value.date();
  const QTime t = Value.time();
  return ComposeDateTime(double(d.toJulianDay() - DateDelta), t.msecsSinceStartOfDay() / MSecsPerDay);
}

// A value out of range gives an invalid QDateTime.
QDateTime DateTimeToQDateTime(TDateTime Value) {
  qint64 day, ms;
  if (!SplitDateTime(Value, day, ms)) return {};
  return QDateTime(QDate::fromJulianDay(day + DateDelta), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime Now() { return QDateTimeToDateTime(QDateTime::currentDateTime()); }
// Date and Time each read the clock, so two calls around midnight can belong to different days;
// Now gives both from one reading.
TDateTime Date() { return std::trunc(Now().Value); }
TDateTime Time() {
  const double n = Now().Value;
  return n - std::trunc(n);
}

TDateTime IncMonth(TDateTime Date, int NumberOfMonths) {
  Word y, m, d;
  DecodeDate(Date, y, m, d);
  if (y == 0) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  // Months counted from year 0, so that carrying over years is one division: December 2023 plus 2
  // is 24289, that is year 2024, remainder 1, February.
  const qint64 total = qint64(y) * 12 + (m - 1) + NumberOfMonths;
  // Division rounds toward zero, so a negative total is mapped to -1 to be refused below, before
  // its remainder is used as a month.
  const qint64 ny = total >= 0 ? total / 12 : -1;
  if (ny < 1 || ny > 9999) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  const Word nm = Word(total % 12 + 1);
  // Cuts the day to the length of the new month: January 31 plus one month is the last day of
  // February.
  const Word nd = qMin(d, DaysInAMonth(Word(ny), nm));
  qint64 day = 0, ms = 0;
  // Fetches the time of day, which the encoded date alone would lose.
  SplitDateTime(Date, day, ms);
  return ComposeDateTime(EncodeDate(Word(ny), nm, nd), ms / MSecsPerDay);
}

namespace {

// A moment taken apart once, so that nested formats print the same one. Year, month and day are 0
// when the date is out of range; DOW runs from 1 for Sunday to 7.
struct TDateParts {
  Word Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
  int DOW = 0;
};

// An am/pm marker at I: 5 for "am/pm", 3 for "a/p", 4 for "ampm", else 0.
int AmPmLength(const QString& F, int I) {
  auto at = [&](const char* s) {
    return F.mid(I, int(std::strlen(s))).compare(QLatin1String(s), Qt::CaseInsensitive) == 0;
  };
  if (at("am/pm")) return 5;
  if (at("ampm")) return 4;
  if (at("a/p")) return 3;
  return 0;
}

// Looks through the rest of the pattern, past quoted text, since the marker that makes an hour
// 12-based stands behind it.
bool AmPmFollows(const QString& F, int From) {
  QChar quote;
  for (int i = From; i < F.size(); ++i) {
    if (!quote.isNull()) {
      if (F[i] == quote) quote = QChar();
    } else if (F[i] == '"' || F[i] == '\'') {
      quote = F[i];
    } else if (AmPmLength(F, i)) {
      return true;
    }
  }
  return false;
}

QString Pad2(int V) { return QString::number(V).rightJustified(2, '0'); }

void AppendDateTime(QString& Out, const QString& F, const TDateParts& P, int Depth) {
  if (Depth > 3) return;  // settings that name themselves
  const TFormatSettings& fs = FormatSettings;
  const int n = F.size();
  // Set while the last specifier was an hour, where m means minutes: "h:mm" prints minutes,
  // "mm/dd" the month.
  bool afterHour = false;
  for (int i = 0; i < n;) {
    const QChar c = F[i];
    if (c == '"' || c == '\'') {
      int j = i + 1;
      while (j < n && F[j] != c) ++j;
      Out += F.mid(i + 1, j - i - 1);
      i = j + 1;
      continue;
    }
    // Specifiers ignore case, and only letters form runs; separators are handled one at a time.
    const QChar u = c.toUpper();
    int count = 1;
    if (u.isLetter())
      while (i + count < n && F[i + count].toUpper() == u) ++count;
    bool specifier = true;
    switch (u.toLatin1()) {
      case 'C':
        // Each c stands for itself, so a run of them is not taken as one.
        count = 1;
        AppendDateTime(Out, fs.ShortDateFormat, P, Depth + 1);
        // The time is left out at midnight; milliseconds alone do not bring it back.
        if (P.Hour || P.Min || P.Sec) {
          Out += ' ';
          AppendDateTime(Out, fs.LongTimeFormat, P, Depth + 1);
        }
        break;
      case 'D':
        switch (qMin(count, 6)) {
          case 1:
            Out += QString::number(P.Day);
            break;
          case 2:
            Out += Pad2(P.Day);
            break;
          case 3:
            // Turns 1 to 7 into the index 0 to 6 of the name lists: Sunday (1 + 6) % 7 = 0.
            Out += fs.ShortDayNames[(P.DOW + 6) % 7];
            break;
          case 4:
            Out += fs.LongDayNames[(P.DOW + 6) % 7];
            break;
          case 5:
            AppendDateTime(Out, fs.ShortDateFormat, P, Depth + 1);
            break;
          default:
            AppendDateTime(Out, fs.LongDateFormat, P, Depth + 1);
            break;
        }
        break;
      case 'M':
        if (afterHour) {
          Out += count == 1 ? QString::number(P.Min) : Pad2(P.Min);
        } else if (P.Month >= 1) {
          switch (qMin(count, 4)) {
            case 1:
              Out += QString::number(P.Month);
              break;
            case 2:
              Out += Pad2(P.Month);
              break;
            case 3:
              Out += fs.ShortMonthNames[P.Month - 1];
              break;
            default:
              Out += fs.LongMonthNames[P.Month - 1];
              break;
          }
        } else {
          // Without a valid date there is no month name to index; numeric forms print zeros and
          // named ones nothing.
          Out += count <= 2 ? QString(count, '0') : QString();
        }
        break;
      case 'Y':
        Out += count <= 2 ? Pad2(P.Year % 100) : QString::number(P.Year).rightJustified(4, '0');
        break;
      case 'H': {
        int h = P.Hour;
        if (AmPmFollows(F, i + count)) {
          // Hours 0 and 12 both show as 12, and 13 shows as 1.
          h %= 12;
          if (h == 0) h = 12;
        }
        Out += count == 1 ? QString::number(h) : Pad2(h);
        break;
      }
      case 'N':
        Out += count == 1 ? QString::number(P.Min) : Pad2(P.Min);
        break;
      case 'S':
        Out += count == 1 ? QString::number(P.Sec) : Pad2(P.Sec);
        break;
      case 'Z':
        Out += count == 1 ? QString::number(P.MSec) : QString::number(P.MSec).rightJustified(3, '0');
        break;
      case 'T':
        AppendDateTime(Out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, P, Depth + 1);
        break;
      case 'A': {
        // The forms "am/pm" and "a/p" copy their letters from the pattern and so keep its case,
        // while "ampm" prints the texts from the settings. An A that starts no marker is copied as
        // one literal character.
        const int len = AmPmLength(F, i);
        const bool pm = P.Hour >= 12;
        if (len == 5)
          Out += pm ? F.mid(i + 3, 2) : F.mid(i, 2);
        else if (len == 4)
          Out += pm ? fs.TimePMString : fs.TimeAMString;
        else if (len == 3)
          Out += pm ? F.mid(i + 2, 1) : F.mid(i, 1);
        else
          Out += c, specifier = false;
        count = len ? len : 1;
        break;
      }
      case '/':
        Out += fs.DateSeparator;
        specifier = false;
        break;
      case ':':
        Out += fs.TimeSeparator;
        specifier = false;
        break;
      default:
        Out += QString(count, c);
        specifier = false;
    }
    // Literals and separators leave the flag alone, so the colon in "h:mm" does not turn the
    // minutes back into a month.
    if (specifier) afterHour = u == 'H';
    i += count;
  }
}

TDateParts PartsOf(TDateTime V) {
  TDateParts p;
  DecodeDate(V, p.Year, p.Month, p.Day);
  DecodeTime(V, p.Hour, p.Min, p.Sec, p.MSec);
  // Without a valid date the weekday is that of day 0, a Saturday, which keeps the index into the
  // day names valid.
  p.DOW = p.Year ? DayOfWeek(V) : 7;
  return p;
}

}  // namespace

QString FormatDateTime(const QString& Format, TDateTime DateTime) {
  QString out;
  AppendDateTime(out, Format.isEmpty() ? QStringLiteral("c") : Format, PartsOf(DateTime), 0);
  return out;
}

QString DateTimeToStr(TDateTime DateTime) { return FormatDateTime(QStringLiteral("c"), DateTime); }
QString DateToStr(TDateTime Date) { return FormatDateTime(QStringLiteral("ddddd"), Date); }
QString TimeToStr(TDateTime Time) { return FormatDateTime(QStringLiteral("tt"), Time); }

namespace {

// A read position moving through a text. Each read skips blanks first and moves on past what it
// accepts; a failed one passes the blanks only, so another reading can be tried from there.
class TScanner {
 public:
  explicit TScanner(const QString& S) : FS(S) {}
  void SkipBlanks() {
    while (FPos < FS.size() && FS[FPos] == ' ') ++FPos;
  }
  bool Number(int& V, int* Digits = nullptr) {
    SkipBlanks();
    int d = 0;
    V = 0;
    // Nine digits fit an int without overflow. More are left for the next read, which usually
    // refuses them.
    while (FPos < FS.size() && FS[FPos] >= '0' && FS[FPos] <= '9' && d < 9)
      V = V * 10 + (FS[FPos++].unicode() - '0'), ++d;
    if (Digits) *Digits = d;
    return d > 0;
  }
  bool Char(QChar C) {
    SkipBlanks();
    if (FPos < FS.size() && FS[FPos] == C) {
      ++FPos;
      return true;
    }
    return false;
  }
  bool Keyword(const QString& W) {
    SkipBlanks();
    // An empty word must not match: with a locale that has no AM text, every time would otherwise
    // count as AM.
    if (!W.isEmpty() && FS.mid(FPos, W.size()).compare(W, Qt::CaseInsensitive) == 0) {
      FPos += W.size();
      return true;
    }
    return false;
  }
  bool AtEnd() {
    SkipBlanks();
    return FPos >= FS.size();
  }
  int FPos = 0;

 private:
  QString FS;
};

bool ScanDate(TScanner& S, TDateTime& Value) {
  const TFormatSettings& fs = FormatSettings;
  // Taken from the order in which the letters first appear in the short date format: "dd/mm/yyyy"
  // gives "dmy".
  QString order;  // "mdy", "dmy", "ymd", ...
  for (QChar c : fs.ShortDateFormat.toLower())
    if ((c == 'd' || c == 'm' || c == 'y') && !order.contains(c)) order += c;
  if (order.size() != 3) order = QStringLiteral("mdy");
  int n[3], digits[3];
  if (!S.Number(n[0], &digits[0]) || !S.Char(fs.DateSeparator) || !S.Number(n[1], &digits[1])) return false;
  int count = 2;
  if (S.Char(fs.DateSeparator)) {
    if (!S.Number(n[2], &digits[2])) return false;
    count = 3;
  }
  // The current year stands in when the text has two parts only; the loop then passes over the
  // year's place in the order.
  int y = QDate::currentDate().year(), m = 0, d = 0, k = 0;
  bool yearGiven = false;
  int yearDigits = 4;
  for (QChar f : order) {
    if (f == 'y' && count == 2) continue;
    if (k >= count) break;
    if (f == 'y') y = n[k], yearGiven = true, yearDigits = digits[k];
    if (f == 'm') m = n[k];
    if (f == 'd') d = n[k];
    ++k;
  }
  if (yearGiven && yearDigits <= 2) {
    // Puts a year of one or two typed digits into the hundred years from the threshold on. With a
    // threshold of 1974, 80 becomes 1980, while 30 becomes 1930, lies below it and moves to 2030.
    // Typed as "0030" it stays year 30.
    const int threshold = QDate::currentDate().year() - fs.TwoDigitYearCenturyWindow;
    y += threshold / 100 * 100;
    if (fs.TwoDigitYearCenturyWindow > 0 && y < threshold) y += 100;
  }
  // Checked while still int, since narrowing to Word could wrap a large number into a valid one.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  return TryEncodeDate(Word(y), Word(m), Word(d), Value);
}

bool ScanTime(TScanner& S, TDateTime& Value) {
  const TFormatSettings& fs = FormatSettings;
  int h = 0, m = 0, s = 0, ms = 0;
  if (!S.Number(h)) return false;
  bool minutes = false;
  if (S.Char(fs.TimeSeparator)) {
    if (!S.Number(m)) return false;
    minutes = true;
    if (S.Char(fs.TimeSeparator)) {
      if (!S.Number(s)) return false;
      if (S.Char('.') || S.Char(fs.DecimalSeparator)) {
        int digits = 0;
        // The digits are a decimal fraction of a second and are scaled to three places: ".5" is
        // 500 milliseconds, ".1234" is cut to 123.
        if (!S.Number(ms, &digits)) return false;
        while (digits > 3) ms /= 10, --digits;
        while (digits < 3) ms *= 10, ++digits;
      }
    }
  }
  int ampm = 0;
  if (S.Keyword(fs.TimeAMString) || S.Keyword(QStringLiteral("AM")))
    ampm = 1;
  else if (S.Keyword(fs.TimePMString) || S.Keyword(QStringLiteral("PM")))
    ampm = 2;
  // A lone number is no time: "5" is refused, "5 PM" is accepted.
  if (!minutes && !ampm) return false;
  if (ampm) {
    if (h < 1 || h > 12) return false;
    // 12 AM becomes 0 and 12 PM becomes 12.
    h = h % 12 + (ampm == 2 ? 12 : 0);
  }
  if (h > 23 || m > 59 || s > 59) return false;
  return TryEncodeTime(Word(h), Word(m), Word(s), Word(ms), Value);
}

}  // namespace

bool TryStrToDate(const QString& S, TDateTime& Value) {
  TScanner sc(S);
  TDateTime d;
  // Text left over after the date makes the whole input fail, and Value is written only once all
  // of it has been read.
  if (!ScanDate(sc, d) || !sc.AtEnd()) return false;
  Value = d;
  return true;
}

bool TryStrToTime(const QString& S, TDateTime& Value) {
  TScanner sc(S);
  TDateTime t;
  if (!ScanTime(sc, t) || !sc.AtEnd()) return false;
  Value = t;
  return true;
}

bool TryStrToDateTime(const QString& S, TDateTime& Value) {
  TScanner sc(S);
  TDateTime d, t;
  if (ScanDate(sc, d)) {
    if (sc.AtEnd()) {
      Value = d;
      return true;
    }
    // Once a date was read, the rest must be a time; the text is not tried again as a time alone.
    if (!ScanTime(sc, t) || !sc.AtEnd()) return false;
    Value = ComposeDateTime(d, t);
    return true;
  }
  // The failed date scan may have used up digits, so the text is read again from its start: in
  // "1:30" it took the 1 before missing the date separator.
  return TryStrToTime(S, Value);
}

TDateTime StrToDate(const QString& S) {
  TDateTime v;
  if (!TryStrToDate(S, v)) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(QuotedInput(S)));
  return v;
}

TDateTime StrToTime(const QString& S) {
  TDateTime v;
  if (!TryStrToTime(S, v)) throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(QuotedInput(S)));
  return v;
}

TDateTime StrToDateTime(const QString& S) {
  TDateTime v;
  if (!TryStrToDateTime(S, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(QuotedInput(S)));
  return v;
}

void Abort() { throw EAbort(QStringLiteral("Operation aborted")); }
