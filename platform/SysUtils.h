// The platform's exceptions, string helpers, number and date formatting and
// conversions. Formatting reads the separators, names and date formats from the
// FormatSettings global; SetDefaultFormatSettings() resets it to the "C"/US-English
// values the tests use, InitializeSysUtils() fills it from the user's locale.
// Format() is our own parser over QVariant arguments: a wrong or missing argument
// raises EConvertError, user text is never handed to printf.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QMetaType>
#include <QVariant>
#include <array>
#include <exception>
#include <initializer_list>

#include "System.h"

// Base of every exception of the platform and the library: carries the message text.
class Exception : public std::exception {
 public:
  explicit Exception(const QString& Msg) : FMessage(Msg), FUtf8(Msg.toUtf8()) {}
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FMessage;
  QByteArray FUtf8;
};

#define PLOTVANE_EXCEPTION(Name, Base)               \
  class Name : public Base {                         \
   public:                                           \
    explicit Name(const QString& Msg) : Base(Msg) {} \
  };

PLOTVANE_EXCEPTION(EConvertError, Exception)
PLOTVANE_EXCEPTION(EListError, Exception)
PLOTVANE_EXCEPTION(EStringListError, Exception)
PLOTVANE_EXCEPTION(EClassNotFound, Exception)
PLOTVANE_EXCEPTION(EInvalidOperation, Exception)
PLOTVANE_EXCEPTION(EInvalidGraphic, Exception)
PLOTVANE_EXCEPTION(EComponentError, Exception)
PLOTVANE_EXCEPTION(EFormatError, Exception)
// Memory the operation needs cannot be had; the message is SOutOfMemory.
PLOTVANE_EXCEPTION(EOutOfMemory, Exception)
// The system's text of a failed allocation, also shown for std::bad_alloc.
extern const QString SOutOfMemory;
// Whether Bytes more can be had without the system running out of physical memory (the
// memory it reports available; true when it reports nothing). A large allocation that
// is only promised would fail later, when the pages are first written.
bool MemoryAvailable(quint64 Bytes);
// The silent exception: it ends an operation and no message shows.
PLOTVANE_EXCEPTION(EAbort, Exception)
[[noreturn]] void Abort();

// ---- Format settings --------------------------------------------------------------

// Date and time formats use the FormatDateTime language ("m/d/yyyy", "h:nn:ss AMPM").
// Name arrays start at January and at Sunday (index 0).
struct TFormatSettings {
  QChar DecimalSeparator = '.';
  QChar ThousandSeparator = ',';
  QChar DateSeparator = '/';
  QChar TimeSeparator = ':';
  QString ShortDateFormat;
  QString LongDateFormat;
  QString ShortTimeFormat;
  QString LongTimeFormat;
  QString TimeAMString;
  QString TimePMString;
  QString CurrencyString;
  Byte CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  Byte NegCurrFormat = 0;   // 0 "($1)" ... 15 "(1 $)", the system's sixteen layouts
  Byte CurrencyDecimals = 2;
  int TwoDigitYearCenturyWindow = 50;
  std::array<QString, 12> ShortMonthNames;
  std::array<QString, 12> LongMonthNames;
  std::array<QString, 7> ShortDayNames;
  std::array<QString, 7> LongDayNames;
};

extern TFormatSettings FormatSettings;

// The "C"/US-English settings: "." decimal, "," thousands, "m/d/yyyy", "h:nn:ss AMPM".
TFormatSettings DefaultFormatSettings();
void SetDefaultFormatSettings();
// Settings taken from a locale (separators, date and time formats, names).
TFormatSettings GetLocaleFormatSettings(const QLocale& Locale);
// Unit start: FormatSettings from the user's locale.
void InitializeSysUtils();

// Line break used by text lists and multi-line texts.
inline const QString sLineBreak = QStringLiteral("\n");

// ---- Strings ----------------------------------------------------------------------

// ASCII-only case mapping and comparison, as the platform's plain routines.
QString UpperCase(const QString& S);
QString LowerCase(const QString& S);
int CompareText(const QString& S1, const QString& S2);
bool SameText(const QString& S1, const QString& S2);
int CompareStr(const QString& S1, const QString& S2);
// Full Unicode case mapping and comparison.
QString AnsiUpperCase(const QString& S);
QString AnsiLowerCase(const QString& S);
int AnsiCompareText(const QString& S1, const QString& S2);
bool AnsiSameText(const QString& S1, const QString& S2);
// Remove leading and/or trailing spaces and control characters.
QString Trim(const QString& S);
QString TrimLeft(const QString& S);
QString TrimRight(const QString& S);
// A letter or underscore, then letters, digits or underscores.
bool IsValidIdent(const QString& Ident);

// The input a conversion message quotes: at most QuotedInputLength characters of S,
// then "..." when S is longer, so that a huge field never becomes a huge message.
constexpr int QuotedInputLength = 64;
QString QuotedInput(const QString& S);

// ---- Integers ---------------------------------------------------------------------

QString IntToStr(int Value);
QString IntToStr(Int64 Value);
// Upper-case hex, at least Digits digits; negative values in two's complement.
QString IntToHex(int Value, int Digits);
QString IntToHex(Int64 Value, int Digits);
// Decimal, or hex with a "$" or "0x" prefix; raises "'%s' is not a valid integer value".
int StrToInt(const QString& S);
Int64 StrToInt64(const QString& S);
int StrToIntDef(const QString& S, int Default);
Int64 StrToInt64Def(const QString& S, Int64 Default);
bool TryStrToInt(const QString& S, int& Value);
bool TryStrToInt64(const QString& S, Int64& Value);

// ---- Floats -----------------------------------------------------------------------

enum TFloatFormat : int { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General format with 15 significant digits ("0.3", "1E15", "1.5E-5").
QString FloatToStr(double Value);
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
// Pattern formatting: 0 # . , E+ E- e+ e- '...' "..." and sections pos;neg;zero.
QString FormatFloat(const QString& Format, double Value);
// FormatFloat of the value rounded to 4 decimals, as currency values are.
QString FormatCurr(const QString& Format, double Value);
// Accepts [spaces][sign]digits[DecimalSeparator digits][E[sign]digits][spaces];
// raises "'%s' is not a valid floating point value".
double StrToFloat(const QString& S);
double StrToFloatDef(const QString& S, double Default);
bool TryStrToFloat(const QString& S, double& Value);

// ---- Format -----------------------------------------------------------------------

// "%" [index ":"] ["-"] [width] ["." precision] type, with types d u x e f g n m s p;
// index, width and precision may be "*" (taken from the next argument). Integer types
// take integer or enum arguments, e f g n m take double, float or TDateTime, s takes
// text or a character, p a pointer (QVariant::fromValue<void*>). A missing argument,
// a wrong type or a bad specifier raises
// EConvertError "Format '%s' invalid or incompatible with argument".
QString Format(const QString& Fmt, const QVariantList& Args);
inline QString Format(const QString& Fmt, std::initializer_list<QVariant> Args) {
  return Format(Fmt, QVariantList(Args));
}

// ---- Dates ------------------------------------------------------------------------

// Days since 1899-12-30; the fraction is the time of day. For negative values the
// integral part is the day and the absolute fraction the time (-1.25: 1899-12-29 6:00).
struct TDateTime {
  double Value = 0;
  constexpr TDateTime(double V = 0) : Value(V) {}
  constexpr operator double() const { return Value; }
  constexpr TDateTime& operator+=(double D) {
    Value += D;
    return *this;
  }
  constexpr TDateTime& operator-=(double D) {
    Value -= D;
    return *this;
  }
};
Q_DECLARE_METATYPE(TDateTime)

constexpr double HoursPerDay = 24;
constexpr double MinsPerDay = 24 * 60;
constexpr double SecsPerDay = 24 * 60 * 60;
constexpr double MSecsPerDay = 24 * 60 * 60 * 1000.0;

bool IsLeapYear(Word Year);
// 0 for a month outside 1..12.
Word DaysInAMonth(Word Year, Word Month);
// Raises EConvertError "Invalid argument to date encode" outside 1..9999 / 1..12 / the month's days.
TDateTime EncodeDate(Word Year, Word Month, Word Day);
bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date);
// Raises EConvertError "Invalid argument to time encode" outside 0..23 / 59 / 59 / 999.
TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec);
bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time);
// Values outside the years 1..9999 decode as 0/0/0.
void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day);
void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime Date);
TDateTime Now();
TDateTime Date();
TDateTime Time();
// Moves by whole months; the day is clamped to the last day of the target month.
TDateTime IncMonth(TDateTime Date, int NumberOfMonths = 1);
// Date part plus time part, honouring the sign rule for dates before 1899-12-30.
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time);
QDateTime DateTimeToQDateTime(TDateTime Value);
TDateTime QDateTimeToDateTime(const QDateTime& Value);

// c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt
// am/pm a/p ampm / : and quoted literals; "m" after "h" or "hh" means minutes.
QString FormatDateTime(const QString& Format, TDateTime DateTime);
QString DateTimeToStr(TDateTime DateTime);
QString DateToStr(TDateTime Date);
QString TimeToStr(TDateTime Time);
// Numbers in the order of ShortDateFormat, separated by DateSeparator (year optional);
// times as h:n[:s[.z]] [AM|PM]. Bad text raises "'%s' is not a valid date" / "time" /
// "date and time".
TDateTime StrToDate(const QString& S);
TDateTime StrToTime(const QString& S);
TDateTime StrToDateTime(const QString& S);
bool TryStrToDate(const QString& S, TDateTime& Value);
bool TryStrToTime(const QString& S, TDateTime& Value);
bool TryStrToDateTime(const QString& S, TDateTime& Value);
