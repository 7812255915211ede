/*
 * Pins the exact text and values that number, string and date conversions give, mostly through
 * tables of input and expected result walked by one loop. Formatting and parsing depend on the
 * global FormatSettings, so the fixture restores the defaults around each test, and a test may
 * replace them in between. Failing conversions run through a helper that turns the exception into
 * its message, so the wording is compared and not just the failure. Several tests chain both
 * directions or compare against encoded dates, which makes the date encoder the reference for the
 * parsing and month arithmetic.
 */
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "TestUtil.h"

namespace {

// FormatSettings outlives a single test, so the defaults are set on both sides: before, so that
// the expected texts hold whatever ran earlier, and after, so that a test that changed the locale
// and stopped early doesn't pass it on.
class SysUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDefaultFormatSettings(); }
  void TearDown() override { SetDefaultFormatSettings(); }
};

// Runs f and hands back the message of an EConvertError. A call that returns normally gives a
// marker text instead, which differs from the expected messages and so fails the comparison.
// Another exception type isn't caught here and reaches the test framework.
template <class F>
QString ErrorOf(F&& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return QStringLiteral("<no error>");
}

}  // namespace

TEST_F(SysUtilsTest, FormatFloatPatterns) {
  struct Case {
    const char* fmt;
    double value;
    const char* text;
  } cases[] = {
      {"#,##0.###", 1234.5678, "1,234.568"},
      {"#,##0.###", 0, "0"},
      {"#,##0.###", -1234567.1, "-1,234,567.1"},
      {"#,##0.###", 999.9996, "1,000"},
      {"##0.## %", 12.345, "12.35 %"},  // % is a literal: no scaling
      {"##0.## %", 100, "100 %"},
      {"0.00", 1.005, "1.01"},   // 15 significant digits, then half away from zero
      {"0.00", -0.001, "0.00"},  // no minus sign on a zero result
      {"0.00", 2.5, "2.50"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0.#", 0.15, "0.2"},
      {"0.#", 3, "3"},
      {"#", 0, ""},
      {"#.00", 0.5, ".50"},
      {".00", 0.5, ".50"},
      {".00", 1234.5678, "1234.57"},  // no placeholder before the point: the digits stay
      {".00", -999.9996, "-1000.00"},
      {",.0", 1234567.25, "1,234,567.3"},
      {"000", 7, "007"},
      {"#.0 \"x10\" E+0", 1234, "1.2 x10 E+3"},
      {"0.0E+00", 1000, "1.0E+03"},
      {"0.0E+00", 0.00012345, "1.2E-04"},
      {"0.0E+00", 0, "0.0E+00"},
      {"0.0E-00", 1000, "1.0E03"},
      {"00e-0", 1234, "12e2"},
      {"00e-0", 0.001234, "12e-4"},
      {"#,##0.00;(#,##0.00)", -1234.5, "(1,234.50)"},
      {"#,##0.00;(#,##0.00)", 1234.5, "1,234.50"},
      {"#,##0.00;;\"zero\"", 0, "zero"},
      {"0;-0;\"zero\"", 0.0001, "zero"},  // rounds to zero: the zero section
      {"0;;", -4, "-4"},                  // empty negative section: the positive one with a sign
      {";;", 1234.5678, "1234.5678"},     // empty positive section: the general format
      {";;", -0.25, "-0.25"},
      {";;", 0, "0"},
      {";;\"zero\"", 0, "zero"},
      {";;\"zero\"", 2.5, "2.5"},
      {"'$'#,##0", 1234, "$1,234"},
      {"0.00", 1e20, "1E20"},
      {"", 0.5, "0.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.fmt), c.value), QString::fromUtf8(c.text)) << c.fmt;
}

// General format keeps 15 significant digits, so 0.1 + 0.2, stored as 0.30000000000000004, prints
// as 0.3. Exponent form starts at 1E15 on the large side, while 1e14 is still written out; on the
// small side 0.0001 stays plain and 1.5e-5 doesn't. Negative zero loses its sign.
TEST_F(SysUtilsTest, FloatToStrGeneral) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.3"},
      {1e15, "1E15"},
      {1e14, "100000000000000"},
      {1.5e-5, "1.5E-5"},
      {0.0001, "0.0001"},
      {123456789012345678.0, "1.23456789012346E17"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0, "0"},
      {-0.0, "0"},
      {1e-300, "1E-300"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.text;
  EXPECT_EQ(FloatToStrF(1234.5, ffFixed, 15, 2), "1234.50");
  EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 1), "1,234.5");
  // The precision 4 counts significant digits, so 1.2345 rounds to 1.235; the last argument is the
  // least number of exponent digits.
  EXPECT_EQ(FloatToStrF(1234.5, ffExponent, 4, 2), "1.235E+03");
  EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), "($1,234.50)");
}

TEST_F(SysUtilsTest, LocaleSeparatorsAreUsed) {
  // Replacing the global changes the later calls without passing settings to them.
  FormatSettings = GetLocaleFormatSettings(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatSettings.DecimalSeparator, QChar(','));
  EXPECT_EQ(FormatSettings.ThousandSeparator, QChar('.'));
  EXPECT_EQ(FormatFloat("#,##0.###", 1234.5678), "1.234,568");
  EXPECT_EQ(FloatToStr(0.5), "0,5");
  EXPECT_EQ(StrToFloat("2,5"), 2.5);
  // The point is now the thousand separator, and input with one is refused rather than read as 25.
  EXPECT_THROW(StrToFloat("2.5"), EConvertError);
  // "ddddd" stands for the short date of the current settings, so its order and separators follow
  // the locale.
  EXPECT_EQ(FormatDateTime("ddddd", EncodeDate(2003, 3, 5)), "05.03.03");
  // Month names are indexed from zero, so 2 is March.
  EXPECT_EQ(FormatSettings.LongMonthNames[2], "März");
  SetDefaultFormatSettings();
  EXPECT_EQ(FloatToStr(0.5), "0.5");
}

// Blanks around the number are accepted, and digits may be missing on one side of the point. The
// tables below separate two kinds of range error: a value too small becomes zero or the smallest
// double, a value too large is refused.
TEST_F(SysUtilsTest, StrToFloat) {
  EXPECT_EQ(StrToFloat(" 12.5 "), 12.5);
  EXPECT_EQ(StrToFloat("-1e3"), -1000);
  EXPECT_EQ(StrToFloat("+.5"), 0.5);
  EXPECT_EQ(StrToFloat("5."), 5);
  EXPECT_EQ(StrToFloat("0e-400"), 0);
  EXPECT_EQ(StrToFloat("-0.000"), 0);
  EXPECT_EQ(StrToFloat("1e-310"), 1e-310);  // below the normal range, still a double
  // Too small for a double is still a number: it rounds to the nearest double, zero
  // below half the smallest one (4.9406564584124654e-324, whose half is
  // 2.4703282292062327208...e-324), keeping the sign.
  struct {
    const char* Text;
    double Value;
  } const tiny[] = {{"1e-324", 0},
                    {"1e-400", 0},
                    {"2.4703282292062327e-324", 0},
                    {"-0.5e-330", 0},
                    {"2.4703282292062328e-324", 4.9406564584124654e-324},
                    {"3e-324", 4.9406564584124654e-324},
                    {"-1e-323", -9.8813129168249309e-324}};
  for (const auto& c : tiny) {
    // Starting from 7 shows that a successful call really writes its result, also when that result
    // is zero.
    double v = 7;
    EXPECT_TRUE(TryStrToFloat(c.Text, v)) << c.Text;
    EXPECT_EQ(v, c.Value) << c.Text;
    EXPECT_EQ(StrToFloat(c.Text), c.Value) << c.Text;
    // Negative zero compares equal to zero, so the checks above can't see a lost sign; signbit
    // can. For "-0.5e-330" it must be set.
    EXPECT_EQ(std::signbit(StrToFloat(c.Text)), c.Text[0] == '-') << c.Text;
  }
  // Too large for a double stays an error: no finite double is near it.
  for (const char* bad :
       {"abc", "", "  ", "1.2.3", "1,5", "1e", "1e+", "--1", "1 2", "INF", "1e999", "1e400", "-1e309"}) {
    const QString s = QString::fromUtf8(bad);
    EXPECT_EQ(ErrorOf([&] { StrToFloat(s); }),
              QStringLiteral("'%1' is not a valid floating point value").arg(s));
    // A failed Try call must leave the caller's variable alone, hence the check that 7 is still
    // there.
    double v = 7;
    EXPECT_FALSE(TryStrToFloat(s, v));
    EXPECT_EQ(v, 7);
  }
  EXPECT_EQ(StrToFloatDef("x", 3.5), 3.5);
}

TEST_F(SysUtilsTest, ConversionMessagesQuoteAShortPrefixOfAHugeField) {
  // 64 characters are quoted whole; a longer field is cut after 64 and marked.
  const QString exact(64, QLatin1Char('x'));
  EXPECT_EQ(ErrorOf([&] { StrToFloat(exact); }), QStringLiteral("'%1' is not a valid floating point value").arg(exact));
  // A field of over eight million characters makes a message that copies its whole input obvious.
  const QString huge = QStringLiteral("12") + QString(8 * 1024 * 1024, QLatin1Char('z'));
  // The two digits and 62 letters make up the 64 characters kept, followed by the mark for the
  // cut.
  const QString quoted = QStringLiteral("12") + QString(62, QLatin1Char('z')) + QStringLiteral("...");
  // The conversions share one quoting rule but differ in their wording. std::function gives the
  // lambdas a common type; they hold huge by reference, which is fine because it lives until the
  // test ends.
  const struct {
    const char* Name;
    std::function<void()> Convert;
    QString Expected;
  } cases[] = {
      {"float", [&] { StrToFloat(huge); }, QStringLiteral("'%1' is not a valid floating point value").arg(quoted)},
      {"integer", [&] { StrToInt(huge); }, QStringLiteral("'%1' is not a valid integer value").arg(quoted)},
      {"int64", [&] { StrToInt64(huge); }, QStringLiteral("'%1' is not a valid integer value").arg(quoted)},
      {"date", [&] { StrToDate(huge); }, QStringLiteral("'%1' is not a valid date").arg(quoted)},
      {"time", [&] { StrToTime(huge); }, QStringLiteral("'%1' is not a valid time").arg(quoted)},
      {"date and time", [&] { StrToDateTime(huge); }, QStringLiteral("'%1' is not a valid date and time").arg(quoted)},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Convert), c.Expected) << c.Name;
  // The cut never splits a character of two UTF-16 units.
  const QString pairs = QString(63, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("b");
  // The emoji fills units 64 and 65. A cut after 64 would leave half of it, so the whole character
  // is dropped and 63 letters remain.
  EXPECT_EQ(QuotedInput(pairs), QString(63, QLatin1Char('a')) + QStringLiteral("..."));
}

// Leading blanks are accepted but a trailing one is an error, unlike in StrToFloat. Hexadecimal
// input may start with $ or 0x.
TEST_F(SysUtilsTest, Integers) {
  EXPECT_EQ(StrToInt("12"), 12);
  EXPECT_EQ(StrToInt(" 7"), 7);
  EXPECT_EQ(StrToInt("$FF"), 255);
  EXPECT_EQ(StrToInt("0x10"), 16);
  // The lowest int is written as a subtraction because 2147483648 doesn't fit an int literal.
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<Int64>::max());
  EXPECT_EQ(ErrorOf([] { StrToInt("2147483648"); }), "'2147483648' is not a valid integer value");
  EXPECT_EQ(ErrorOf([] { StrToInt("12 "); }), "'12 ' is not a valid integer value");
  EXPECT_EQ(StrToIntDef("abc", -1), -1);
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  // The digit count is a minimum, not a limit: -1 shows the full width of its type, 8 digits for
  // int and 16 for Int64.
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(Int64(-1), 1), "FFFFFFFFFFFFFFFF");
}

// UpperCase changes ASCII letters only and leaves é, while AnsiUpperCase converts it too.
// CompareText ignores case: "abc" sorts before "ABD" because c precedes d, though by character
// code a lowercase a follows an uppercase A.
TEST_F(SysUtilsTest, Strings) {
  EXPECT_EQ(UpperCase("aé"), "Aé");
  EXPECT_EQ(AnsiUpperCase("aé"), "AÉ");
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_EQ(CompareText("Series1", "SERIES1"), 0);
  EXPECT_TRUE(SameText("Chart", "cHART"));
  EXPECT_FALSE(SameText("Chart", "Chart1"));
  EXPECT_EQ(Trim("\t a b \n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_TRUE(IsValidIdent("_Series1"));
  EXPECT_FALSE(IsValidIdent("1Series"));
  EXPECT_FALSE(IsValidIdent("Series 1"));
  EXPECT_FALSE(IsValidIdent(""));
}

// An explicit index also moves the position for the specifiers after it: in "%1:s %0:s %s" the
// last one follows index 0 and so takes argument 1, giving "b a b". A star takes its number from
// the argument list before the value, so {8, 1, 2.25} is width 8, precision 1 and the value 2.25,
// which rounds to 2.3.
TEST_F(SysUtilsTest, FormatSpecifiers) {
  int local = 0;
  struct Case {
    const char* fmt;
    QVariantList args;
    const char* text;
  } cases[] = {
      {"%d items", {5}, "5 items"},
      {"%5d|%-5d|", {42, 42}, "   42|42   |"},
      {"%.3d", {-5}, "-005"},
      {"%d", {qlonglong(-9000000000LL)}, "-9000000000"},
      {"%x", {255}, "FF"},
      {"%.4x", {255}, "00FF"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%u", {-1}, "4294967295"},
      {"%s and %s", {"a", "b"}, "a and b"},
      {"%1:s %0:s %s", {"a", "b"}, "b a b"},
      {"%*d", {4, 7}, "   7"},
      {"%-*.*f|", {8, 1, 2.25}, "2.3     |"},
      {"%.2f", {3.14159}, "3.14"},
      {"%f", {2.5}, "2.50"},
      {"%.0f", {2.5}, "3"},
      {"%e", {1234.5}, "1.23450000000000E+003"},
      {"%g", {0.5}, "0.5"},
      {"%n", {1234567.891}, "1,234,567.89"},
      {"%m", {1234.5}, "$1,234.50"},
      {"%m", {-1234.5}, "($1,234.50)"},
      {"%.3s", {"abcdef"}, "abc"},
      {"%s", {QChar('x')}, "x"},
      {"%s", {"%n%n%s%s"}, "%n%n%s%s"},  // text is never used as a format
      {"100%%", {}, "100%"},
      {"%f", {QVariant::fromValue(TDateTime(1.5))}, "1.50"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Format(QString::fromUtf8(c.fmt), c.args), QString::fromUtf8(c.text)) << c.fmt;
  // The address differs from run to run, so only its length is checked: 16 digits for a 64-bit
  // pointer.
  EXPECT_EQ(Format("%p", {QVariant::fromValue<void*>(&local)}).size(), 16);
  EXPECT_EQ(Format("Series Delete: ValueIndex %d out of bounds (0 to %d).", {7, 3}),
            "Series Delete: ValueIndex 7 out of bounds (0 to 3).");
}

// Argument types must match without conversion: an integer is refused for %f and for %s, and a
// double or a bool for %d. The other rows cover missing arguments, an index past the list, an
// unknown letter, a format ending in a bare percent sign, a precision point without digits and a
// text given as width. The message quotes the format, not the argument.
TEST_F(SysUtilsTest, FormatRaisesOnBadArguments) {
  struct Case {
    const char* fmt;
    QVariantList args;
  } cases[] = {
      {"%d %d", {1}}, {"%d", {}},     {"%d", {"x"}},  {"%d", {1.5}},  {"%f", {1}},       {"%s", {1}},
      {"%q", {1}},    {"abc %", {1}}, {"%.f", {1.0}}, {"%d", {true}}, {"%*d", {"a", 1}}, {"%5:d", {1}},
  };
  for (const Case& c : cases) {
    const QString fmt = QString::fromUtf8(c.fmt);
    EXPECT_EQ(ErrorOf([&] { Format(fmt, c.args); }),
              QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt))
        << c.fmt;
  }
}

// Dates count days from 1899-12-30, which is day 0, and the fraction is the time of day. Years run
// from 1 to 9999, and 1900 has no February 29 because centuries are leap years only when divisible
// by 400.
TEST_F(SysUtilsTest, EncodeAndDecodeDates) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
  EXPECT_NO_THROW(EncodeDate(2004, 2, 29));
  struct Bad {
    Word y, m, d;
  } bad[] = {{2003, 2, 29}, {1900, 2, 29}, {2003, 13, 1}, {2003, 0, 1},
             {0, 1, 1},     {10000, 1, 1}, {2003, 4, 31}, {2003, 1, 0}};
  for (const Bad& b : bad)
    EXPECT_EQ(ErrorOf([&] { EncodeDate(b.y, b.m, b.d); }), "Invalid argument to date encode")
        << b.y << "-" << b.m << "-" << b.d;
  EXPECT_EQ(ErrorOf([] { EncodeTime(24, 0, 0, 0); }), "Invalid argument to time encode");

  Word y, m, d, h, n, s, z;
  const TDateTime t = EncodeDate(2003, 3, 5) + EncodeTime(14, 7, 9, 45);
  DecodeDate(t, y, m, d);
  DecodeTime(t, h, n, s, z);
  EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, z}), (std::vector<int>{2003, 3, 5, 14, 7, 9, 45}));
  DecodeDate(-1.25, y, m, d);  // before the base date: day -1, a quarter day
  // The fraction counts forward by its size even when the value is negative: -1.25 is 06:00 on
  // December 29, not 18:00 on December 28.
  DecodeTime(-1.25, h, n, s, z);
  EXPECT_EQ((std::vector<int>{y, m, d, h, n}), (std::vector<int>{1899, 12, 29, 6, 0}));
  // NaN has no date; it decodes to year 0, which EncodeDate refuses, instead of throwing.
  DecodeDate(std::nan(""), y, m, d);
  EXPECT_EQ(y, 0);
  DecodeTime(EncodeDate(2003, 3, 5) + 0.99999999999, h, n, s, z);  // rounds to the next midnight
  EXPECT_EQ(h + n + s + z, 0);

  EXPECT_EQ(DayOfWeek(EncodeDate(2003, 3, 5)), 4);  // a Wednesday; Sunday is 1
  EXPECT_EQ(DayOfWeek(0), 7);
  // This is day -6, so the weekday calculation must wrap correctly for negative days too.
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_EQ(DaysInAMonth(2004, 2), 29);
  EXPECT_EQ(QVariant::fromValue(TDateTime(1.5)).metaType().name(), QByteArray("TDateTime"));
  // The clock is read in three separate calls, so a difference of up to two seconds, expressed in
  // days, is allowed.
  EXPECT_LT(std::fabs(Now() - (Date() + Time())), 1.0 / SecsPerDay * 2);
}

// A day missing from the target month becomes that month's last day, and steps may cross years: 13
// months before January 2003 is December 2001.
TEST_F(SysUtilsTest, IncMonthClampsAtMonthEnds) {
  struct Case {
    Word y, m, d;
    int months;
    Word ry, rm, rd;
  } cases[] = {
      {2003, 1, 31, 1, 2003, 2, 28},  {2004, 1, 31, 1, 2004, 2, 29},   {2003, 3, 31, -1, 2003, 2, 28},
      {2003, 12, 15, 1, 2004, 1, 15}, {2003, 1, 15, -1, 2002, 12, 15}, {2003, 1, 31, -13, 2001, 12, 31},
      {2004, 2, 29, 12, 2005, 2, 28}, {2003, 5, 31, 0, 2003, 5, 31},
  };
  for (const Case& c : cases) {
    // The added half day checks that the time of day survives the month change.
    const TDateTime r = IncMonth(EncodeDate(c.y, c.m, c.d) + 0.5, c.months);
    EXPECT_EQ(r.Value, EncodeDate(c.ry, c.rm, c.rd) + 0.5)
        << c.y << "-" << c.m << "-" << c.d << " " << c.months;
  }
  // The result would fall in year 10000, beyond the last valid year.
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

// The letter m means month unless it follows an hour, when it means minute; n is the minute
// anywhere. Any am/pm marker switches the hour to the 12-hour clock, so 14 becomes 2, and its
// letter case follows the pattern. An empty pattern acts like "c".
TEST_F(SysUtilsTest, FormatDateTimePatterns) {
  const TDateTime t = EncodeDate(2003, 3, 5) + EncodeTime(14, 7, 9, 45);
  struct Case {
    const char* fmt;
    const char* text;
  } cases[] = {
      {"c", "3/5/2003 2:07:09 PM"},
      {"", "3/5/2003 2:07:09 PM"},
      {"d/m/yy", "5/3/03"},
      {"dd mm yyyy", "05 03 2003"},
      {"YYYY/MM/DD", "2003/03/05"},
      {"ddd dddd", "Wed Wednesday"},
      {"ddddd", "3/5/2003"},
      {"dddddd", "Wednesday, March 5, 2003"},
      {"mmm mmmm", "Mar March"},
      {"h:n:s", "14:7:9"},
      {"hh:nn:ss.zzz", "14:07:09.045"},
      {"z", "45"},
      {"hh:mm", "14:07"},          // m after hh is the minute
      {"hh\" h \"mm", "14 h 07"},  // also across a literal
      {"yyyy-mm-dd", "2003-03-05"},
      {"h:mm am/pm", "2:07 pm"},
      {"h:mm AM/PM", "2:07 PM"},
      {"h a/p", "2 p"},
      {"h ampm", "2 PM"},
      {"t", "2:07 PM"},
      {"tt", "2:07:09 PM"},
      {"'Day' d", "Day 5"},
      {"\"at\" hh", "at 14"},
      {"x", "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.fmt), t), QString::fromUtf8(c.text)) << c.fmt;
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2003, 3, 5)), "3/5/2003");  // midnight: no time
  // Hour 0 is shown as 12 on the 12-hour clock.
  EXPECT_EQ(FormatDateTime("h ampm", EncodeTime(0, 30, 0, 0)), "12 AM");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", -1.25), "1899-12-29 06:00");
  EXPECT_EQ(DateTimeToStr(t), "3/5/2003 2:07:09 PM");
  EXPECT_EQ(DateToStr(t), "3/5/2003");
  EXPECT_EQ(TimeToStr(t), "2:07:09 PM");
}

// Parsing follows the default month/day/year order, allows blanks around the separators and takes
// missing seconds as zero.
TEST_F(SysUtilsTest, StrToDateAndTime) {
  EXPECT_EQ(StrToDate("3/5/2003").Value, EncodeDate(2003, 3, 5));
  EXPECT_EQ(StrToDate(" 3 / 5 / 2003 ").Value, EncodeDate(2003, 3, 5));
  EXPECT_EQ(StrToTime("2:07:09 PM").Value, EncodeTime(14, 7, 9, 0));
  EXPECT_EQ(StrToTime("14:07").Value, EncodeTime(14, 7, 0, 0));
  EXPECT_EQ(StrToDateTime("3/5/2003 2:07:09 PM").Value, EncodeDate(2003, 3, 5) + EncodeTime(14, 7, 9, 0));
  // Round trip before the base date: the text reads December 29, 6 AM, and the parser must
  // subtract the quarter day from -1 rather than add it, which would give -0.75.
  EXPECT_EQ(StrToDateTime(DateTimeToStr(-1.25)).Value, -1.25);
  // With the month first, 13 is out of range; the parser doesn't try day/month order instead.
  EXPECT_EQ(ErrorOf([] { StrToDate("13/5/2003"); }), "'13/5/2003' is not a valid date");
  EXPECT_EQ(ErrorOf([] { StrToTime("25:00"); }), "'25:00' is not a valid time");
  EXPECT_EQ(ErrorOf([] { StrToDateTime("x"); }), "'x' is not a valid date and time");
}
