/*
 * Exercises the JovProcs helpers with GoogleTest: hit tests, calendar steps, sorting and text,
 * palette, resources, listeners, text export and the check box drawing. Many cases are rows of
 * inputs and expected results that a loop feeds to one function, with the failing row streamed
 * into the message. Cases that read the unit's globals, such as the palette, the item separator
 * and FormatSettings, run on a fixture that initializes them first. A test that changes a global
 * has to leave it restored, because all tests share one process state. The widget and clipboard
 * cases need a running QApplication.
 */
#include "JovProcs.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLibrary>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <numeric>
#include <random>

#include "SizeLimit.h"
#include "TestUtil.h"

namespace {

// SetUp runs before each TEST_F, so a test starts from initialized globals whatever ran earlier.
// TearDown resets just the format settings and does not finalize the unit, so a test that calls
// FinalizeJovProcs must initialize again itself.
class JovProcsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeJovProcs();
    SetDefaultFormatSettings();
  }
  void TearDown() override { SetDefaultFormatSettings(); }
};

QWidget* gTranslated = nullptr;
void RecordTranslation(QWidget* w) { gTranslated = w; }

}  // namespace

TEST(JovProcs, ApplyTranslationHookCallsInstalledHookOnly) {
  QWidget w;
  gTranslated = nullptr;
  ApplyTranslationHook(&w);  // no hook: nothing happens
  EXPECT_EQ(gTranslated, nullptr);
  TranslationHook = &RecordTranslation;
  ApplyTranslationHook(&w);
  EXPECT_EQ(gTranslated, &w);
  // The hook is global and would otherwise stay installed for the tests that follow.
  TranslationHook = nullptr;
}

TEST_F(JovProcsTest, UnitStartAndEnd) {
  // 21 entries, although DefaultPaletteColor repeats after 20; see the palette test below.
  EXPECT_EQ(DefaultColorPalette.size(), 21u);
  EXPECT_EQ(ItemSeparator, ";");
  EXPECT_EQ(double(BaseDate1900), double(EncodeDate(1900, 1, 1)));
  EXPECT_FALSE(EraseBackground);
  EXPECT_TRUE(ClipWhilePrinting);
  EXPECT_TRUE(ClipWhileMetafiling);
  EXPECT_TRUE(ThinPrinterPens);
  EXPECT_FALSE(PrintBackground);
  FinalizeJovProcs();
  EXPECT_TRUE(DefaultColorPalette.empty());
  EXPECT_TRUE(ItemSeparator.isEmpty());
  EXPECT_EQ(DefaultPaletteColor(0), clRed);  // still answers between units' lifetimes
  // Brings the globals back, since TearDown does not do so.
  InitializeJovProcs();
}

// ---- Hit tests ----

TEST(JovProcsHitTest, Segments) {
  struct Case {
    TPoint P;
    TPoint A, B;
    // Tolerance lengthens the segment past its ends but does not widen it: (7,10) is accepted 3
    // pixels before the start with tolerance 3, while (15,11) is rejected one pixel beside the
    // line even with tolerance 5.
    int Tolerance;
    bool Near;
  } Cases[] = {
      {{15, 10}, {10, 10}, {20, 10}, 0, true},   // on a horizontal segment
      {{10, 10}, {10, 10}, {20, 10}, 0, true},   // its end
      {{15, 11}, {10, 10}, {20, 10}, 5, false},  // a pixel off the line
      {{7, 10}, {10, 10}, {20, 10}, 3, true},    // 3 before the start
      {{7, 10}, {10, 10}, {20, 10}, 2, false},  {{7, 10}, {20, 10}, {10, 10}, 3, true},  // either direction
      {{23, 10}, {20, 10}, {10, 10}, 2, false}, {{5, 5}, {0, 0}, {10, 10}, 0, true},     // diagonal
      {{5, 6}, {0, 0}, {10, 10}, 0, false},     {{15, 15}, {0, 0}, {10, 10}, 0, false},
      {{10, 12}, {10, 0}, {10, 20}, 0, true},  // vertical
      {{3, 3}, {3, 3}, {3, 3}, 9, false},      // no segment
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(PointNearSegment(C.P, C.A, C.B, C.Tolerance), C.Near)
        << C.P.X << "," << C.P.Y << " tol " << C.Tolerance;
    // With zero tolerance both functions must agree, so these rows also check PointOnSegment,
    // which takes the end points as separate coordinates.
    if (C.Tolerance == 0) {
      EXPECT_EQ(PointOnSegment(C.P, C.A.X, C.A.Y, C.B.X, C.B.Y), C.Near);
    }
  }
  // Far coordinates (the pixel clamp) do not overflow.
  EXPECT_TRUE(PointOnSegment({0, 0}, -0x3FFFFFF, -0x3FFFFFF, 0x3FFFFFF, 0x3FFFFFF));
}

TEST(JovProcsHitTest, ConcavePolygon) {
  // A "U": the notch between the arms is outside.
  const TPoint U[] = {{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}};
  // The rows on the border fix which edges belong to the shape: (0,0) and (15,30) lie on upper
  // edges of the filled area and count as inside, while (5,40) lies on the bottom edge and counts
  // as outside.
  struct {
    TPoint P;
    bool Inside;
  } Cases[] = {{{5, 5}, true},   {{25, 5}, true},   {{15, 5}, false}, {{15, 35}, true}, {{15, 30}, true},
               {{35, 5}, false}, {{-1, 20}, false}, {{5, 40}, false}, {{0, 0}, true}};
  // The last argument is the index of the last vertex, not the number of vertices: U has eight
  // points, so 7 is passed. That makes -1 the empty polygon, which contains nothing.
  for (const auto& C : Cases) EXPECT_EQ(PointWithinPolygon(C.P, U, 7), C.Inside) << C.P.X << "," << C.P.Y;
  EXPECT_FALSE(PointWithinPolygon({5, 5}, U, -1));
}

TEST(JovProcsHitTest, TrianglesAndEllipses) {
  // Apex at ((0 + 20) div 2, 0), base on y = 20.
  EXPECT_TRUE(PointWithinTriangle({10, 10}, 0, 20, 20, 0));
  // At y = 2 the triangle spans only x 9 to 11, so x = 2 is outside; at y = 10 it spans 5 to 15.
  EXPECT_FALSE(PointWithinTriangle({2, 2}, 0, 20, 20, 0));
  // Apex at (20, (0 + 20) div 2), base on x = 0.
  EXPECT_TRUE(PointWithinHorizTriangle({10, 10}, 0, 20, 0, 20));
  // The same shape turned sideways: at x = 18 it spans y 9 to 11, so y = 2 is outside.
  EXPECT_FALSE(PointWithinHorizTriangle({18, 2}, 0, 20, 0, 20));

  EXPECT_TRUE(PointWithinEllipse({10, 5}, 0, 0, 20, 10));
  EXPECT_TRUE(PointWithinEllipse({0, 5}, Rect(0, 0, 20, 10)));  // on the rim
  // Inside the bounding box but outside the curve: with centre (10,5) and radii 10 and 5, (9/10)²
  // + (4/5)² = 1.45, which is more than 1.
  EXPECT_FALSE(PointWithinEllipse({1, 1}, 0, 0, 20, 10));
  EXPECT_FALSE(PointWithinEllipse({5, 5}, 5, 0, 5, 10));  // zero width
  EXPECT_FALSE(PointWithinEllipse({5, 5}, 0, 5, 10, 6));  // b = (5 + 6) div 2 - 5 = 0
}

TEST(JovProcsHitTest, SegmentIntersection) {
  double X = 0, Y = 0;
  EXPECT_TRUE(SegmentIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, X, Y));
  EXPECT_DOUBLE_EQ(X, 5);
  EXPECT_DOUBLE_EQ(Y, 5);
  // The lines y = x and y = 0.5 - 0.25x meet where 1.25x = 0.5, so at 0.4. This overload takes
  // fractional coordinates.
  EXPECT_TRUE(SegmentIntersection(0, 0, 1, 1, 0, 0.5, 1, 0.25, X, Y));
  EXPECT_NEAR(X, 0.4, 1e-12);
  EXPECT_NEAR(Y, 0.4, 1e-12);
  // The lines meet at (10,10), which ends the first segment, but the second one already stops at
  // (11,9).
  EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 10}, {20, 0}, {11, 9}, X, Y));  // lines cross beyond
  EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5}, X, Y));    // parallel
  EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {10, 0}, {20, 5}, X, Y));   // shared end only
}

// ---- Dates ----

namespace {
double D(int Y, int M, int Day) { return EncodeDate(Word(Y), Word(M), Word(Day)); }
}  // namespace

TEST_F(JovProcsTest, DateTimeSteps) {
  // The result is the next larger step, even when the argument is itself a step: both 1 and 1.5
  // give 2. From 182 upwards it stays at 365, the largest step.
  EXPECT_DOUBLE_EQ(NextDateTimeStep(1), 2);
  EXPECT_DOUBLE_EQ(NextDateTimeStep(1.5), 2);
  EXPECT_DOUBLE_EQ(NextDateTimeStep(DateTimeStep[2]), 5.0 / 86400);
  EXPECT_DOUBLE_EQ(NextDateTimeStep(0), 365);  // below the table
  EXPECT_DOUBLE_EQ(NextDateTimeStep(182), 365);
  EXPECT_DOUBLE_EQ(NextDateTimeStep(5000), 365);

  // Returns the index of a step in the table. The search allows a small rounding error, as the
  // 1e-12 added to one hour shows, and a size that is no step, such as 8, gives 27, one past the
  // index of the yearly step.
  EXPECT_EQ(FindDateTimeStep(7), 19);
  EXPECT_EQ(FindDateTimeStep(15), 20);
  EXPECT_EQ(FindDateTimeStep(365), 26);
  EXPECT_EQ(FindDateTimeStep(1.0 / 86400000), 1);
  EXPECT_EQ(FindDateTimeStep(1.0 / 24 + 1e-12), 12);
  EXPECT_EQ(FindDateTimeStep(8), 27);

  EXPECT_EQ(MonthDayCount(2004, 2), 29);
  // Century years are leap years only when divisible by 400, so 1900 has 28 days in February and
  // 2000 has 29.
  EXPECT_EQ(MonthDayCount(1900, 2), 28);
  EXPECT_EQ(MonthDayCount(2000, 2), 29);
  EXPECT_EQ(MonthDayCount(2003, 4), 30);
  // A month outside the calendar gives 0 rather than an error.
  EXPECT_EQ(MonthDayCount(2003, 13), 0);

  // The date format starts above one day: a step of exactly 1 still gets the time format.
  EXPECT_EQ(DefaultDateTimeFormatFor(2), FormatSettings.ShortDateFormat);
  EXPECT_EQ(DefaultDateTimeFormatFor(1), FormatSettings.ShortTimeFormat);
}

TEST_F(JovProcsTest, TruncToDateTimeStep) {
  // Noon rather than midnight, so the truncating rows also show that the time of day is dropped.
  const double March20 = D(2003, 3, 20) + 0.5;
  struct {
    // Index is a step index as FindDateTimeStep returns it. 20 goes back to the 1st or 15th, 21
    // and 25 to the first of the month, and 26 to 1 January. Index 25 does not go back to a
    // half-year boundary: 20 March becomes 1 March. The smaller steps 16 and 19 leave the date
    // unchanged.
    int Index;
    double Date, Expected;
  } Cases[] = {
      {20, March20, D(2003, 3, 15)},
      {20, D(2003, 3, 14), D(2003, 3, 1)},
      {21, March20, D(2003, 3, 1)},
      {25, March20, D(2003, 3, 1)},
      {26, March20, D(2003, 1, 1)},
      {19, March20, March20},
      {16, March20, March20},
      {26, D(1900, 1, 1), D(1900, 1, 1)},  // not after the base date
      {26, D(1850, 6, 6), D(1850, 6, 6)},
      {26, 1e12, 1e12},  // beyond the calendar
  };
  for (const auto& C : Cases)
    EXPECT_DOUBLE_EQ(TruncToDateTimeStep(C.Index, C.Date), C.Expected) << C.Index << " " << C.Date;
}

TEST_F(JovProcsTest, AdvanceDateTime) {
  struct {
    bool Forward;
    // For the month rows the index sets how many months to move: 21 to 24 move 1 to 4 months and
    // 25 moves 6. The result lands on the first of the month, so 5 November 2003 with index 23
    // goes forward to 1 February 2004. Half-month steps stop at the next 1st or 15th, so they
    // differ in length.
    int Index;
    double From, To;
  } Cases[] = {
      // Half month.
      {false, 20, D(2003, 3, 20), D(2003, 3, 15)},
      {false, 20, D(2003, 3, 15), D(2003, 3, 1)},
      {false, 20, D(2003, 3, 2), D(2003, 3, 1)},
      {false, 20, D(2003, 1, 1), D(2002, 12, 15)},
      {true, 20, D(2003, 3, 1), D(2003, 3, 15)},
      {true, 20, D(2003, 3, 14) + 0.9, D(2003, 3, 15)},
      {true, 20, D(2003, 3, 15), D(2003, 4, 1)},
      {true, 20, D(2002, 12, 20), D(2003, 1, 1)},
      // Months.
      {false, 21, D(2003, 1, 10), D(2002, 12, 1)},
      {false, 22, D(2003, 3, 10), D(2003, 1, 1)},
      {false, 23, D(2003, 3, 10), D(2002, 12, 1)},
      {false, 25, D(2003, 3, 1), D(2002, 9, 1)},
      {false, 25, D(2003, 7, 1), D(2003, 1, 1)},
      {true, 21, D(2003, 12, 31), D(2004, 1, 1)},
      {true, 23, D(2003, 11, 5), D(2004, 2, 1)},
      {true, 24, D(2003, 8, 5), D(2003, 12, 1)},
      {true, 25, D(2003, 9, 1), D(2004, 3, 1)},
      // Years: day and month kept, 29 February clamped, the time of day kept.
      {true, 26, D(2003, 3, 20), D(2004, 3, 20)},
      {false, 26, D(2003, 3, 20) + 0.25, D(2002, 3, 20) + 0.25},
      {true, 26, D(2004, 2, 29), D(2005, 2, 28)},
      // Not a calendar step: by Amount.
      {true, 19, D(2003, 3, 20), D(2003, 3, 20) + 7},
      {false, 16, D(2003, 3, 20), D(2003, 3, 20) - 7},
      // Outside the calendar: by Amount.
      {true, 21, 1e12, 1e12 + 7},
  };
  for (const auto& C : Cases) {
    double V = C.From;
    // The 7 is a fallback amount in days. It takes effect where the index is no calendar step or
    // the date is beyond the calendar; the other rows would fail if it were added.
    AdvanceDateTime(true, C.Forward, V, C.Index, 7);
    EXPECT_DOUBLE_EQ(V, C.To) << (C.Forward ? "forward " : "back ") << C.Index << " from "
                              << FormatDateTime("yyyy-mm-dd", C.From).toStdString();
  }
  double V = 100;
  // With the first argument false the index is ignored and the amount is added or subtracted. V is
  // updated in place, so the second call starts from 102.5.
  AdvanceDateTime(false, true, V, 21, 2.5);
  EXPECT_DOUBLE_EQ(V, 102.5);
  AdvanceDateTime(false, false, V, 26, 5);
  EXPECT_DOUBLE_EQ(V, 97.5);
}

// ---- Sorting, lists and text ----

TEST(JovProcsLists, QuickSortByCallbacks) {
  // The fixed seed gives the same data on every run, so a failure can be repeated.
  std::mt19937 Gen(7);
  // Size 0 passes the range 0 to -1, which must count as empty and not call the callbacks with an
  // invalid index.
  for (int N : {0, 1, 2, 3, 10, 1000}) {
    std::vector<int> V(N);
    for (int& X : V) X = int(Gen() % 50);  // many duplicates
    std::vector<int> Expected = V;
    std::sort(Expected.begin(), Expected.end());
    // The sort never sees the values: it passes positions to the callbacks, so both must work on
    // the same container.
    QuickSortByCallbacks(
        0, N - 1, [&](int I, int J) { return V[I] < V[J]   ? -1
                                             : V[I] > V[J] ? 1
                                                           : 0; },
        [&](int I, int J) { std::swap(V[I], V[J]); });
    EXPECT_EQ(V, Expected) << N;
  }
  // Only the given range moves; a descending sort through the comparison.
  std::vector<int> V = {9, 5, 1, 4, 2, 8, 0};
  QuickSortByCallbacks(
      1, 5, [&](int I, int J) { return V[J] - V[I]; }, [&](int I, int J) { std::swap(V[I], V[J]); });
  EXPECT_EQ(V, (std::vector<int>{9, 8, 5, 4, 2, 1, 0}));
}

TEST_F(JovProcsTest, SeparatedItems) {
  struct {
    const char* Text;
    // Items count from 1. An index past the end gives the last item, so 5 on "a;b;c" gives "c",
    // while 0 gives an empty string.
    int Index;
    const char* Item;
  } Cases[] = {{"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"}, {"a;b;c", 5, "c"},
               {"a;b;c", 0, ""},  {"", 1, ""},       {"a;;c", 2, ""},   {"abc", 1, "abc"}};
  for (const auto& C : Cases) EXPECT_EQ(SeparatedItem(C.Text, C.Index), C.Item) << C.Text << " " << C.Index;
  EXPECT_EQ(CountSeparatedItems("a;b;c"), 3);
  EXPECT_EQ(CountSeparatedItems(""), 0);
  // One separator delimits two empty items, whereas an empty text has none at all.
  EXPECT_EQ(CountSeparatedItems(";"), 2);
  // A given separator replaces the unit's one.
  EXPECT_EQ(CountSeparatedItems("a|b;c", "|"), 2);
  EXPECT_EQ(SeparatedItem("a|b;c", 2, "|"), "b;c");
  EXPECT_EQ(SeparatedItem("x::y::z", 3, "::"), "z");
  // Passing a separator must not alter the global one.
  EXPECT_EQ(ItemSeparator, ";");
}

TEST(JovProcs, UniqueComponentName) {
  TComponent Owner(nullptr);
  auto* S1 = new TComponent(&Owner);
  S1->SetName("Series1");
  auto* S2 = new TComponent(&Owner);
  S2->SetName("series2");  // names compare without case
  // Numbers 1 and 2 are taken, the second in spite of its lower case, so 3 is the first free one.
  // Without an owner there is nothing to clash with and numbering starts at 1.
  EXPECT_EQ(UniqueComponentName(&Owner, "Series"), "Series3");
  EXPECT_EQ(UniqueComponentName(&Owner, "Tool"), "Tool1");
  EXPECT_EQ(UniqueComponentName(nullptr, "Series"), "Series1");
}

TEST_F(JovProcsTest, TextHelpers) {
  // The last argument chooses between putting a space in place of the character and removing it.
  EXPECT_EQ(RemoveCharacter("Line\rSeries\r", '\r', true), "Line Series ");
  EXPECT_EQ(RemoveCharacter("Line\rSeries", '\r', false), "LineSeries");
  // Written as a subtraction because 2147483648 does not fit in an int. This value has no positive
  // counterpart, so code that negates before converting would overflow.
  EXPECT_EQ(IntegerToString(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(ToLocalSeparators("#,##0.###"), "#,##0.###");
  FormatSettings.ThousandSeparator = '.';
  FormatSettings.DecimalSeparator = ',';
  // The two separators trade places, so they cannot be replaced one after the other: turning
  // commas into points and then points into commas would give "#,##0,###".
  EXPECT_EQ(ToLocalSeparators("#,##0.###"), "#.##0,###");
  EXPECT_EQ(ToStandardSeparators("#.##0,###"), "#,##0.###");
}

// ---- Palette and controls ----

TEST_F(JovProcsTest, DefaultPaletteColor) {
  // The colours repeat every 20 indices, also below zero: -1 gives the same colour as 19, and -21
  // does too. INT_MIN reduces to 12, since 2147483648 mod 20 is 8 and 20 - 8 is 12; the expected
  // entry 13 fits a lookup one past the reduced index.
  struct {
    int Index;
    TColor Color;
  } Cases[] = {
      {0, clRed},     {1, clGreen},   {15, clBlack}, {19, 0xA4A0A0},  {20, clRed},
      {39, 0xA4A0A0}, {-1, 0xA4A0A0}, {-20, clRed},  {-21, 0xA4A0A0}, {INT_MIN, DefaultColorPalette[13]}};
  for (const auto& C : Cases) EXPECT_EQ(DefaultPaletteColor(C.Index), C.Color) << C.Index;
}

TEST(JovProcs, SetControlsEnabled) {
  QWidget A, B;
  // The null entry must be skipped without ending the loop, which B, listed after it, proves.
  SetControlsEnabled(false, {&A, nullptr, &B});
  EXPECT_FALSE(A.isEnabled());
  EXPECT_FALSE(B.isEnabled());
  SetControlsEnabled(true, {&A});
  EXPECT_TRUE(A.isEnabled());
}

// ---- Resources and libraries ----

bool qRegisterResourceData(int, const unsigned char*, const unsigned char*, const unsigned char*);
// Qt Core exports these two functions without declaring them in a public header. They have to be
// declared at global scope, because inside the unnamed namespace they would name different
// functions and not link.
bool qUnregisterResourceData(int, const unsigned char*, const unsigned char*, const unsigned char*);

namespace {

// A resource tree ":/bitmaps/<Name>.png" built in memory, in the layout the resource
// compiler emits (format version 1), holding a 2 x 1 PNG.
class TestBitmapResource {
 public:
  explicit TestBitmapResource(const QString& Name) {
    QImage Image(2, 1, QImage::Format_RGB32);
    Image.setPixel(0, 0, qRgb(10, 20, 30));
    Image.setPixel(1, 0, qRgb(40, 50, 60));
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    // A data entry is its length in four bytes followed by the contents. This is the sole entry,
    // so its offset is 0.
    AppendBE(FData, Png.size(), 4);
    FData += Png;
    const int Dir = AppendName(QStringLiteral("bitmaps"));
    const int File = AppendName(Name + QStringLiteral(".png"));
    // Nodes refer to their children by position in the tree, counting the root as 0, so the order
    // of these three calls matters.
    AppendNode(0, 2, 1, 1);     // root: one child, node 1
    AppendNode(Dir, 2, 1, 2);   // bitmaps: one child, node 2
    AppendNode(File, 0, 0, 0);  // the file: data at 0
    // Qt keeps these pointers and does not copy the data. The arrays are therefore members, and
    // must not change until they are unregistered.
    Registered = qRegisterResourceData(1, Bytes(FTree), Bytes(FNames), Bytes(FData));
  }
  // Unregistering takes the same pointers as registering. The destructor body runs before the
  // members are destroyed, so the arrays still exist here.
  ~TestBitmapResource() {
    if (Registered) qUnregisterResourceData(1, Bytes(FTree), Bytes(FNames), Bytes(FData));
  }
  bool Registered = false;

 private:
  static const unsigned char* Bytes(const QByteArray& A) {
    return reinterpret_cast<const unsigned char*>(A.constData());
  }
  // Writes the low Size bytes with the highest first: 0x0102 in four bytes becomes 00 00 01 02.
  static void AppendBE(QByteArray& A, quint32 V, int Size) {
    for (int I = Size - 1; I >= 0; --I) A.append(char((V >> (8 * I)) & 0xFF));
  }
  // Returns where the name starts, which is what a node stores. An entry is a two-byte length, a
  // four-byte hash and two bytes per character, so "bitmaps" takes 2 + 4 + 14 = 20 bytes and the
  // file name starts at 20. Qt searches siblings by hash and expects them sorted by it; with one
  // child per folder there is no order to keep.
  int AppendName(const QString& Name) {
    const int Offset = int(FNames.size());
    AppendBE(FNames, quint32(Name.size()), 2);
    AppendBE(FNames, qt_hash(Name), 4);
    for (QChar C : Name) AppendBE(FNames, C.unicode(), 2);
    return Offset;
  }
  // Flag 2 marks a folder, where A is the number of children and B the position of the first. For
  // a file A and B are ignored and the data offset is fixed at 0, so a second file would need this
  // changed. Both forms take 14 bytes, which lets Qt find a node by multiplying its index.
  void AppendNode(int NameOffset, int Flags, int A, int B) {
    AppendBE(FTree, quint32(NameOffset), 4);
    AppendBE(FTree, quint32(Flags), 2);
    if (Flags & 2) {
      AppendBE(FTree, quint32(A), 4);
      AppendBE(FTree, quint32(B), 4);
    } else {
      AppendBE(FTree, 0, 2);  // any territory
      AppendBE(FTree, 1, 2);  // the C language: any locale
      AppendBE(FTree, 0, 4);  // data offset
    }
  }
  QByteArray FTree, FNames, FData;
};

}  // namespace

TEST(JovProcs, LoadBitmapFromResources) {
  TestBitmapResource Resource(QStringLiteral("TPersistent"));
  ASSERT_TRUE(Resource.Registered);
  TBitmap Bitmap;
  EXPECT_TRUE(LoadBitmapFromModules(&Bitmap, "TNoSuchSeries", "TPersistent"));  // the alternative name
  // Stops the test here on a wrong size, since reading pixel (1, 0) needs a second column. PNG is
  // lossless, so the colour can be compared exactly.
  ASSERT_EQ(Bitmap.Width(), 2);
  EXPECT_EQ(QColor(Bitmap.Image().pixel(1, 0)), QColor(40, 50, 60));
  TBitmap ClassIcon;
  EXPECT_TRUE(LoadClassBitmap(&TComponent::staticMetaObject, &ClassIcon));  // its parent class' icon
  EXPECT_FALSE(ClassIcon.Empty());
}

TEST(JovProcs, MissingBitmapsAndLibraries) {
  TBitmap Bitmap;
  EXPECT_FALSE(LoadBitmapFromModules(&Bitmap, "TNoSuchSeries", "TNoSuchParent"));
  EXPECT_FALSE(LoadClassBitmap(&TBitmap::staticMetaObject, &Bitmap));
  EXPECT_TRUE(Bitmap.Empty());
  EXPECT_EQ(LoadLibraryQuiet("libplotvane-no-such-library.so"), nullptr);
  FreeLibrarySafely(nullptr);
  // This is the name of the glibc maths library, so the check needs a Linux system with glibc.
  TLibraryHandle Lib = LoadLibraryQuiet("libm.so.6");
  ASSERT_NE(Lib, nullptr);
  EXPECT_NE(Lib->resolve("cos"), nullptr);
  FreeLibrarySafely(Lib);
}

// ---- Listeners ----

namespace {
struct RecordingListener : IJovEventListener {
  int Events = 0;
  void ProcessEvent(TJovEvent*) override { ++Events; }
};
}  // namespace

TEST(JovProcsListeners, AddAndDrop) {
  // The listeners are local objects declared before the list, so they outlive it, and the list
  // must not delete them.
  RecordingListener A, B, C;
  TJovEventListeners List;
  EXPECT_EQ(List.AddListener(&A), 0);
  EXPECT_EQ(List.AddListener(&B), 1);
  EXPECT_EQ(List.AddListener(&A), 0);  // listed already
  EXPECT_EQ(List.Count(), 2);
  EXPECT_EQ(List.DropListener(&C), -1);  // not listed: nothing changes
  EXPECT_EQ(List.Count(), 2);
  // Returns the index the listener had. Later entries move down, so B is now at 0 and A, added
  // again, goes to the end at 1.
  EXPECT_EQ(List.DropListener(&A), 0);
  EXPECT_EQ(List.GetListener(0), &B);
  EXPECT_EQ(List.AddListener(&A), 1);
  EXPECT_THROW(List.GetListener(2), EListError);
  EXPECT_THROW(List.GetListener(-1), EListError);
}

namespace {
// Supplies the text that the base class writes to files, streams and the clipboard.
struct TextExport : TJovExportData {
  QString Text;
  QString ExportText() override { return Text; }
};
}  // namespace

TEST(JovProcsExport, FileStreamAndClipboard) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath("export.txt");
  TextExport Export;
  Export.Text = QStringLiteral("old contents");
  Export.SaveToFile(Path);
  // An empty text must still produce a file, now of size 0; leftover bytes of the old contents
  // would show in the size.
  Export.Text.clear();
  Export.SaveToFile(Path);  // truncates
  QFile File(Path);
  ASSERT_TRUE(File.exists());
  EXPECT_EQ(File.size(), 0);

  Export.Text = QStringLiteral("x;\u00e9\n");
  TMemoryStream Stream;
  Export.SaveToStream(&Stream);
  // The stream holds plain UTF-8, where U+00E9 takes two bytes: five bytes in all, with no byte
  // order mark or terminator.
  EXPECT_EQ(QByteArray(static_cast<const char*>(Stream.Memory()), int(Stream.Size())),
            QByteArray("x;\xc3\xa9\n"));

  Export.CopyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Export.Text);

  // Missing folders are not created; the save raises an exception instead.
  EXPECT_THROW(Export.SaveToFile(Dir.filePath("no/such/folder/x.txt")), Exception);
}

TEST(JovProcsExport, AFailedSaveKeepsTheOldFile) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath("export.txt");
  const QByteArray Old(71, 'o');
  ASSERT_TRUE(WriteTestFile(Path, Old));
  TextExport Export;
  Export.Text = QString(1000, QLatin1Char('x'));
  // The new text needs 1000 bytes and cannot fit within 64. The old 71 bytes are over the limit as
  // well, so they could not be written back after a failure: the file has to stay untouched until
  // the new contents are complete.
  const TLimitedSave R = SaveWithFileSizeLimit(64, [&] { Export.SaveToFile(Path); });
  ASSERT_TRUE(R.Ran);
  EXPECT_TRUE(R.Raised);
  EXPECT_TRUE(R.Message.startsWith(QStringLiteral("Cannot create file"))) << R.Message;
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), Old);
}

// ---- Check box ----

TEST(JovProcsDraw, CheckBoxPixels) {
  for (bool Checked : {false, true}) {
    QImage Image(20, 20, QImage::Format_RGB32);
    // Blue, red and lime do not occur in the box, so an unpainted pixel or one drawn with the
    // caller's colours stands out.
    Image.fill(Qt::blue);
    TCanvas Canvas;
    Canvas.SetTarget(&Image);
    Canvas.Pen()->SetColor(clRed);
    Canvas.Brush()->SetColor(clLime);
    JovDrawCheckBox(3, 4, &Canvas, Checked);
    EXPECT_EQ(Canvas.Pen()->Color(), clRed);  // the caller's pen and brush are kept
    EXPECT_EQ(Canvas.Brush()->Color(), clLime);
    // Detaches the canvas so that drawing has ended before the pixels are read.
    Canvas.SetTarget(nullptr);
    // Coordinates are relative to the box's top left corner, so At(13, 12) reads image pixel (16,
    // 16), just right of the box.
    auto At = [&](int X, int Y) { return QColor(Image.pixel(3 + X, 4 + Y)); };
    // Outside stays untouched; the box covers exactly 13 x 13.
    EXPECT_EQ(At(-1, 0), QColor(Qt::blue));
    EXPECT_EQ(At(13, 12), QColor(Qt::blue));
    EXPECT_EQ(At(12, 13), QColor(Qt::blue));
    EXPECT_EQ(At(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(At(0, 11), QColor(128, 128, 128));
    // The corners where the dark and light edges meet belong to the white bottom and right edges,
    // so the grey left edge ends at row 11.
    EXPECT_EQ(At(0, 12), QColor(Qt::white));
    EXPECT_EQ(At(12, 0), QColor(Qt::white));
    EXPECT_EQ(At(1, 1), QColor(Qt::black));
    EXPECT_EQ(At(11, 11), QColor(192, 192, 192));
    EXPECT_EQ(At(2, 2), QColor(Qt::white));
    EXPECT_EQ(At(10, 10), QColor(Qt::white));
    // The mark: 7 columns of 3 pixels; its lowest column is x 5, rows 7..9.
    int Black = 0;
    // Counts inside the two-pixel frame only, because the frame has black pixels of its own.
    for (int Y = 2; Y <= 10; ++Y)
      for (int X = 2; X <= 10; ++X) Black += At(X, Y) == QColor(Qt::black);
    EXPECT_EQ(Black, Checked ? 21 : 0);
    EXPECT_EQ(At(5, 7) == QColor(Qt::black), Checked);
    EXPECT_EQ(At(5, 9) == QColor(Qt::black), Checked);
    EXPECT_EQ(At(5, 6), QColor(Qt::white));
    // From column 5 the mark rises one row per column to the right, so column 9 covers rows 3 to 5
    // and row 6 below it is white.
    EXPECT_EQ(At(9, 3) == QColor(Qt::black), Checked);
    EXPECT_EQ(At(9, 6), QColor(Qt::white));
  }
}
