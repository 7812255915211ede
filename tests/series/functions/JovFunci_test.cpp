// The standard functions: each formula across three sources of different lengths
// and over point periods and the whole source, the divide's skipped zero divisor,
// averages with and without nulls, count, cumulative, "y = f(x)", and the gallery
// entries.
#include "JovFunci.h"

#include <algorithm>
#include <cmath>

#include "FunctionFixture.h"
#include "JoStreamedStores.h"
#include "JovConst.h"
#include "JovQenCo.h"

namespace {

using TMaker = std::function<TJovFunction*(TComponent*)>;
// Wraps a class in a callable so that the tables below can hold function classes as values. Each
// call creates a new object, so no two cases share a function or its settings.
template <class F>
TMaker Make() {
  return [](TComponent* Owner) { return new F(Owner); };
}

// Adds to the common fixture one helper that runs a function over some sources and hands back the
// series holding the results, to be read with PointsOf and YOf.
struct TJovFunci : TFunctionFixture {
  // The period is set before the function meets its series, and the reload comes after the last
  // source is attached, so the result read covers all the sources. The target is a bar series
  // because the parent's kind shapes the result: over a whole source a bar parent gets one point
  // in the middle, while a line parent gets two, at the ends. Period 0 takes the whole source.
  TChartSeries* Result(const TMaker& Make, std::initializer_list<TChartSeries*> Sources, double Period = 0) {
    auto* target = NewSeries<TBarSeries>();
    TJovFunction* f = Make(Form.get());
    f->InitPeriod(Period);
    target->SetFunctionType(f);
    for (TChartSeries* s : Sources) target->AttachDataSource(s);
    target->ReloadData();
    return target;
  }
};

// The operators start from the first source that has a value at the index, not from the first
// source. Subtract gives 5 - 2 - 1 = 2 at index 0 and -4 + 6 + 2 = 4 at index 1; at index 2, where
// A has ended, it starts from B: -1 + 3 = 2. Cumulative is the running sum of the Add row: 8, then
// 8 - 12 = -4, then -4 - 4 = -8, then -8 + 8 = 0.
TEST_F(TJovFunci, EachFunctionAcrossSourcesOfDifferentLengths) {
  // At index 2 only B and C have values, at index 3 only B; A, the first source,
  // is the shortest, and every value at index 1 and 2 is negative.
  auto* a = Source({5, -4});
  auto* b = Source({2, -6, -1, 8});
  auto* c = Source({1, -2, -3});
  const struct {
    const char* Name;
    TMaker Make;
    std::vector<double> Expected;
  } cases[] = {
      {"Add", Make<TAddJovFunction>(), {8, -12, -4, 8}},
      {"Subtract", Make<TSubtractJovFunction>(), {2, 4, 2, 8}},
      {"Multiply", Make<TMultiplyJovFunction>(), {10, -48, 3, 8}},
      {"High", Make<THighJovFunction>(), {5, -2, -1, 8}},
      {"Low", Make<TLowJovFunction>(), {1, -6, -3, 8}},
      {"Average", Make<TAverageJovFunction>(), {8.0 / 3, -4, -2, 8}},
      {"Count", Make<TCountJovFunction>(), {3, 3, 2, 1}},
      {"Cumulative", Make<TCumulative>(), {8, -4, -8, 0}},
  };
  for (const auto& k : cases) {
    TChartSeries* r = Result(k.Make, {a, b, c});
    // The positions are those of the longest source.
    EXPECT_EQ(PointsOf(r).size(), 4u) << k.Name;
    const std::vector<double> y = YOf(r);
    ASSERT_EQ(y.size(), k.Expected.size()) << k.Name;
    for (size_t i = 0; i < y.size(); ++i) {
      EXPECT_DOUBLE_EQ(y[i], k.Expected[i]) << k.Name << " at " << i;
      EXPECT_EQ(r->XValues()->GetValue(int(i)), double(i)) << k.Name;
    }
  }
}

// Index 2 lies past the end of both lists. The functions are called directly, with no parent
// series, so the 0 comes from the formula itself and not from the series that would take the
// result.
TEST_F(TJovFunci, AnIndexNoSourceReachesGivesZero) {
  auto* a = Source({5, -4});
  auto* b = Source({-2});
  const QList<TChartSeries*> sources{a, b};
  const TMaker makers[] = {Make<TAddJovFunction>(),    Make<TSubtractJovFunction>(),
                           Make<TDivideJovFunction>(), Make<THighJovFunction>(),
                           Make<TLowJovFunction>(),    Make<TAverageJovFunction>(),
                           Make<TCountJovFunction>()};
  for (const TMaker& m : makers) {
    // Made without an owner, the function belongs to the unique_ptr, which deletes it at the end
    // of each round.
    std::unique_ptr<TJovFunction> f(m(nullptr));
    EXPECT_EQ(f->ComputeAcrossSeries(sources, 2), 0) << f->metaObject()->className();
  }
  // Only the second source at index 1 of a list that starts with a shorter one.
  THighJovFunction high(nullptr);
  TLowJovFunction low(nullptr);
  // The extremes have to start from the first value found and not from 0: a High begun at 0 would
  // answer 0 here instead of -4, and a Low begun at 0 would answer 0 instead of 9.
  EXPECT_EQ(high.ComputeAcrossSeries({b, a}, 1), -4);
  EXPECT_EQ(low.ComputeAcrossSeries({b, Source({7, 9})}, 1), 9);
}

TEST_F(TJovFunci, DivideSkipsAZeroDivisor) {
  // 10 / 0 / 5 and 10 / 4 / 0.
  TChartSeries* r = Result(Make<TDivideJovFunction>(), {Source({10, 10}), Source({0, 4}), Source({5, 0})});
  // A zero divisor is passed over and the division goes on with the next source: 10 / 5 = 2 at
  // index 0, and 10 / 4 = 2.5 at index 1, where the zero comes last.
  EXPECT_EQ(YOf(r), (std::vector<double>{2, 2.5}));
}

TEST_F(TJovFunci, PeriodsAndTheWholeSourceOfOneSource) {
  // 1 .. 10 at X 0 .. 9; Period 3 gives the windows 0..2, 3..5, 6..8 at their middles,
  // the tenth point alone gives none.
  const struct {
    const char* Name;
    TMaker Make;
    std::vector<double> Periods;
    double Whole;
  } cases[] = {
      {"Add", Make<TAddJovFunction>(), {6, 15, 24}, 55},
      {"High", Make<THighJovFunction>(), {3, 6, 9}, 10},
      {"Low", Make<TLowJovFunction>(), {1, 4, 7}, 1},
      {"Average", Make<TAverageJovFunction>(), {2, 5, 8}, 5.5},
      {"Count", Make<TCountJovFunction>(), {3, 3, 3}, 10},
  };
  auto* s = Source({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (const auto& k : cases) {
    TChartSeries* periods = Result(k.Make, {s}, 3);
    // The middle of a window is taken in X: the window 0..2 lies at (0 + 2) / 2 = 1, and the next
    // ones a period of 3 further on.
    EXPECT_EQ(PointsOf(periods), (TPoints{{1, k.Periods[0]}, {4, k.Periods[1]}, {7, k.Periods[2]}}))
        << k.Name;
    TChartSeries* whole = Result(k.Make, {s}, 0);
    // The whole source gives a single point at (0 + 9) / 2 = 4.5, and this time the tenth value
    // counts: the sum is 55, not the 45 of the three windows.
    EXPECT_EQ(PointsOf(whole), (TPoints{{4.5, k.Whole}})) << k.Name;
  }
  // The many-series operators have no formula over one source.
  EXPECT_EQ(YOf(Result(Make<TSubtractJovFunction>(), {s}, 0)), (std::vector<double>{0}));
}

// The same formula with the windows handed to it one by one.
template <class F>
class TOneByOne : public F {
 public:
  explicit TOneByOne(TComponent* AOwner) : F(AOwner) {}
  // Returning false declines to compute the windows in one batch, which leaves each window to the
  // formula for a single range. The test below runs both ways and holds them to the same results.
  bool ComputeWindows(TChartSeries*, const double*, int, int, double*) override { return false; }
};

// The results are compared exactly, so both ways must add in index order. Doubles near 1e16 are 2
// apart, so 1e16 + 1 rounds back to 1e16 and the first three values sum to 0; adding 1e16 and
// -1e16 first would give 1.
TEST_F(TJovFunci, WindowsOfPointsAreEachTheFormulaOfTheirPoints) {
  // Values whose sums depend on the order they are added in, at uneven X.
  const std::vector<double> v{1e16, 1, -1e16, 3, 0.1, 0.2, 0.3, -7, 2.5e-8, 9, 1, -1e16, 1e16, 4};
  TPoints p;
  // The squares over 4 are exact in double and unevenly spaced, so the centre of a window differs
  // from the X of its middle point: points 0..2 lie at 0, 0.25 and 1, and their centre is 0.5.
  for (size_t i = 0; i < v.size(); ++i) p.emplace_back(double(i * i) / 4, v[i]);
  auto* s = SourceXY(p);
  // Each window summed in index order, its extremes and count, by hand.
  const auto window = [&v](size_t First, int Points, int Kind) {
    double sum = 0, high = v[First], low = v[First];
    for (size_t i = First; i < First + size_t(Points); ++i) {
      sum += v[i];
      high = std::max(high, v[i]);
      low = std::min(low, v[i]);
    }
    // The order here must match the rows of the kinds table below, whose index is passed as Kind.
    const double results[] = {sum, sum / Points, high, low, double(Points)};
    return results[Kind];
  };
  const struct {
    const char* Name;
    TMaker Make, OneByOne;
  } kinds[] = {
      {"Add", Make<TAddJovFunction>(), Make<TOneByOne<TAddJovFunction>>()},
      {"Average", Make<TAverageJovFunction>(), Make<TOneByOne<TAverageJovFunction>>()},
      {"High", Make<THighJovFunction>(), Make<TOneByOne<THighJovFunction>>()},
      {"Low", Make<TLowJovFunction>(), Make<TOneByOne<TLowJovFunction>>()},
      {"Count", Make<TCountJovFunction>(), Make<TOneByOne<TCountJovFunction>>()},
  };
  // The sizes cover a single point, windows with a remainder, the exact length of 14, and lengths
  // beyond it. With 5, the windows start at 0 and 5 and the last four points are dropped; with 15
  // and 1000 no window is full, so an empty result is expected.
  for (int kind = 0; kind < 5; ++kind)
    for (int points : {1, 3, 5, 14, 15, 1000})
      for (TFunctionPeriodAlign align : {paFirst, paCenter, paLast}) {
        TPoints expected;
        for (size_t e = 0; e + size_t(points) <= v.size(); e += size_t(points)) {
          const double first = p[e].first, last = p[e + size_t(points) - 1].first;
          const double at = align == paFirst ? first : align == paLast ? last : (first + last) / 2;
          expected.emplace_back(at, window(e, points, kind));
        }
        for (const TMaker& m : {kinds[kind].Make, kinds[kind].OneByOne}) {
          auto* r = NewSeries<TBarSeries>();
          TJovFunction* f = m(Form.get());
          f->InitPeriod(points);
          f->SetPeriodAlign(align);
          r->SetFunctionType(f);
          r->SetDataSource(s);
          EXPECT_EQ(PointsOf(r), expected) << kinds[kind].Name << " " << points << " " << int(align);
        }
      }
}

TEST_F(TJovFunci, WindowsOfPointsOfAHorizontalSourceAndARefusingParent) {
  // A horizontal source: the positions are its Y, the results its parent's X.
  auto* h = NewSeries<THorizLineSeries>();
  h->SetManualData(true);
  for (int i = 0; i < 7; ++i) h->AddXY(10 * i, i);
  auto* r = NewSeries<THorizBarSeries>();
  auto* f = new TAddJovFunction(Form.get());
  f->InitPeriod(2);
  r->SetFunctionType(f);
  r->SetDataSource(h);
  // The windows hold X values 0 + 10, 20 + 30 and 40 + 50, at the middles of Y 0..1, 2..3 and
  // 4..5. The seventh point fills no window and is left out.
  EXPECT_EQ(PointsOf(r), (TPoints{{10, 0.5}, {50, 2.5}, {90, 4.5}}));
  // A parent that refuses some points takes the others.
  auto* picky = NewSeries<TBarSeries>();
  // The handler sees the value about to be added in TempValue. The averages are 2, 5 and 9, so the
  // middle one is refused, and the third must still arrive at its own position, 4.5.
  picky->OnBeforeAdd = [](TChartSeries* Sender) { return Sender->YValues()->TempValue != 5; };
  auto* g = new TAverageJovFunction(Form.get());
  g->InitPeriod(2);
  picky->SetFunctionType(g);
  picky->SetDataSource(Source({1, 3, 4, 6, 8, 10}));
  EXPECT_EQ(PointsOf(picky), (TPoints{{0.5, 2}, {4.5, 9}}));
}

TEST_F(TJovFunci, CountWithPeriodZeroCountsEveryPoint) {
  TChartSeries* r = Result(Make<TCountJovFunction>(), {Source({4, 4, 4, 9, 1, 0, 3})}, 0);
  // Equal values and the 0 count like any other: seven points, placed at the middle of X 0..6.
  EXPECT_EQ(PointsOf(r), (TPoints{{3, 7}}));
}

TEST_F(TJovFunci, HighOnALineParentIsALineAcrossTheSource) {
  auto* line = NewSeries<TLineSeries>();
  line->SetFunctionType(new THighJovFunction(Form.get()));
  line->SetDataSource(Source({-3, -1, -7}));
  // The two points stand at the first and last X of the source, both at the highest value. With
  // every value negative, a maximum begun at 0 would show.
  EXPECT_EQ(PointsOf(line), (TPoints{{0, -1}, {2, -1}}));
}

// With the nulls, their stored values count: (2 + 100 + 4 + 7 + 9 + 6) / 6 = 128 / 6. Without them
// it is (2 + 4 + 6) / 3 = 4. The position stays at 2.5 either way, since it comes from the X of
// the window's ends and not from the points averaged.
TEST_F(TJovFunci, AveragesWithAndWithoutNulls) {
  // Point 1 is null with a stored 100; points 3 and 4 are nulls holding 7 and 9.
  auto* s = NewSeries();
  s->SetManualData(true);
  s->Add(2);
  s->AddNullXYPoint(1, 100);
  s->Add(4);
  s->AddNullXYPoint(3, 7);
  s->AddNullXYPoint(4, 9);
  s->Add(6);
  const struct {
    bool IncludeNulls;
    double Period;
    TPoints Expected;
  } cases[] = {
      {true, 0, {{2.5, 128.0 / 6}}},
      {false, 0, {{2.5, 4}}},
      // Windows 0..1, 2..3, 4..5; the last of them holds a null and 6.
      {true, 2, {{0.5, 51}, {2.5, 5.5}, {4.5, 7.5}}},
      {false, 2, {{0.5, 2}, {2.5, 4}, {4.5, 6}}},
  };
  for (const auto& c : cases) {
    auto* r = NewSeries<TBarSeries>();
    auto* f = new TAverageJovFunction(Form.get());
    f->SetIncludeNulls(c.IncludeNulls);
    f->InitPeriod(c.Period);
    r->SetFunctionType(f);
    r->SetDataSource(s);
    EXPECT_EQ(PointsOf(r), c.Expected) << c.IncludeNulls << " " << c.Period;
  }
  // A window of nulls only averages to 0 without the nulls.
  auto [r, f] = Calculated<TAverageJovFunction>({s});
  f->SetIncludeNulls(false);
  // Both indexes are inclusive. With nothing left to average the answer is 0 and not a division by
  // a count of zero; with the nulls it is (7 + 9) / 2 = 8.
  EXPECT_EQ(f->ComputeValue(s, 3, 4), 0);
  f->SetIncludeNulls(true);
  EXPECT_EQ(f->ComputeValue(s, 3, 4), 8);
}

TEST_F(TJovFunci, AverageAcrossSeriesSkipsNullPointsUnlessIncluded) {
  auto* a = Source({1, 2});
  auto* b = NewSeries();
  b->SetManualData(true);
  b->AddNullXYPoint(0, 40);
  b->Add(4);
  auto [r, f] = Calculated<TAverageJovFunction>({a, b});
  EXPECT_FALSE(IsPropertyStored(f, "IncludeNulls"));
  // At index 0 the stored 40 of the null counts at first, (1 + 40) / 2 = 20.5. Without nulls the
  // divisor drops along with the value, which leaves 1 / 1 and not 1 / 2.
  EXPECT_EQ(YOf(r), (std::vector<double>{20.5, 3}));
  f->SetIncludeNulls(false);  // recalculates
  EXPECT_EQ(YOf(r), (std::vector<double>{1, 3}));
  EXPECT_TRUE(IsPropertyStored(f, "IncludeNulls"));
}

TEST_F(TJovFunci, CumulativeIsTheRunningSum) {
  const struct {
    std::vector<double> Source, Expected;
  } cases[] = {
      {{1, 2, 3}, {1, 3, 6}},
      {{7, 5, 6, 8, 2, 1, 9, 3, 4, 1}, {7, 12, 18, 26, 28, 29, 38, 41, 45, 46}},
      {{-2.5, 2.5, 0}, {-2.5, 0, 0}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    auto [r, f] = Calculated<TCumulative, TLineSeries>({Source(c.Source)});
    EXPECT_EQ(f->Period(), 1);
    EXPECT_FALSE(IsPropertyStored(f, "Period"));
    EXPECT_EQ(YOf(r), c.Expected);
  }
}

TEST_F(TJovFunci, ALongRunningSumKeepsEverySum) {
  // Long enough for its sums to be stored past the caches, of an odd count.
  const int n = StreamedStoreLength + 3;
  const auto x = [](int i) { return i * 0.25; };
  const auto v = [](int i) { return (i % 13) * 0.1 - 0.55; };
  auto [r, f] = Calculated<TCumulative, TFastLineSeries>({Generated(n, x, v)});
  ASSERT_EQ(r->Count(), n);
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    sum += v(i);
    // The equality is exact because the expected sum is built in the same order, one value at a
    // time; steps of 0.1 round, so another order of adding could differ in the last digits. ASSERT
    // stops at the first wrong point instead of reporting each later one.
    ASSERT_EQ(r->YValues()->Value[size_t(i)], sum) << i;
    ASSERT_EQ(r->XValues()->Value[size_t(i)], x(i)) << i;
  }
}

TEST_F(TJovFunci, CustomFunctionComputesItsPointsWithoutASource) {
  auto* line = NewSeries<TLineSeries>();
  auto* f = new TCustomJovFunction(Form.get());
  EXPECT_TRUE(f->NoSourceRequired());
  EXPECT_EQ(f->NumPoints(), 100);
  EXPECT_EQ(f->Period(), 1);
  EXPECT_FALSE(IsPropertyStored(f, "Period"));
  EXPECT_FALSE(IsPropertyStored(f, "NumPoints"));
  std::vector<double> seen;
  // Each call is given y as 0 and must find the same x through X() as in its argument.
  f->OnCalculate = [&seen](TCustomJovFunction* Sender, double x, double& y) {
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Sender->X(), x);
    seen.push_back(x);
    y = std::sin(x / 10);
  };
  // Setting the function is enough to compute the points, as no data source is needed.
  line->SetFunctionType(f);
  ASSERT_EQ(line->Count(), 100);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(line->XValues()->GetValue(i), i);
    EXPECT_DOUBLE_EQ(line->YValues()->GetValue(i), std::sin(i / 10.0));
  }
  seen.clear();
  // Without the suspension a setter could recalculate on its own and add calls to seen made with
  // half-changed settings. The single pass on resuming gives exactly 5, 5 + 0.5 and 5 + 2 * 0.5.
  f->SuspendRecalc();
  f->SetStartX(5);
  f->SetPeriod(0.5);
  f->SetNumPoints(3);
  f->ResumeRecalc();
  EXPECT_EQ(seen, (std::vector<double>{5, 5.5, 6}));
  EXPECT_EQ(PointsOf(line), (TPoints{{5, std::sin(0.5)}, {5.5, std::sin(0.55)}, {6, std::sin(0.6)}}));

  f->SetNumPoints(0);
  EXPECT_EQ(line->Count(), 0);
  // Without a handler nothing is calculated and the points stay.
  f->OnCalculate = nullptr;
  f->SetNumPoints(10);
  line->AddXY(1, 1);
  f->CalculateFromSource(nullptr);
  EXPECT_EQ(PointsOf(line), (TPoints{{1, 1}}));
}

TEST_F(TJovFunci, CustomFunctionOnAHorizontalSeriesSwapsXAndY) {
  auto* h = NewSeries<THorizLineSeries>();
  auto* f = new TCustomJovFunction(Form.get());
  f->InitPeriod(2);
  f->SetNumPoints(2);
  f->OnCalculate = [](TCustomJovFunction*, double x, double& y) { y = x * 10; };
  h->SetFunctionType(f);
  // The period is the step in x, so the handler is called with 0 and 2 and answers 0 and 20. On a
  // horizontal series the computed y is stored as X and the x as Y, hence (20, 2).
  EXPECT_EQ(PointsOf(h), (TPoints{{0, 0}, {20, 2}}));
}

TEST_F(TJovFunci, EveryFunctionIsInTheGalleryWithItsNameAndPage) {
  const struct {
    const QMetaObject* Class;
    const QString* Description;
    const QString* Page;
    QString Editor;
  } cases[] = {
      {&TAddJovFunction::staticMetaObject, &MsgFunctionAdd, &MsgGalleryPageStandard, "TJovFunctionEditor"},
      {&TSubtractJovFunction::staticMetaObject, &MsgFunctionSubtract, &MsgGalleryPageStandard,
       "TJovFunctionEditor"},
      {&TMultiplyJovFunction::staticMetaObject, &MsgFunctionMultiply, &MsgGalleryPageStandard,
       "TJovFunctionEditor"},
      {&TDivideJovFunction::staticMetaObject, &MsgFunctionDivide, &MsgGalleryPageStandard,
       "TJovFunctionEditor"},
      {&THighJovFunction::staticMetaObject, &MsgFunctionHigh, &MsgGalleryPageStandard, "TJovFunctionEditor"},
      {&TLowJovFunction::staticMetaObject, &MsgFunctionLow, &MsgGalleryPageStandard, "TJovFunctionEditor"},
      {&TAverageJovFunction::staticMetaObject, &MsgFunctionAverage, &MsgGalleryPageStandard,
       "TAverageFuncEditor"},
      {&TCustomJovFunction::staticMetaObject, &MsgFunctionCustom, &MsgGalleryPageStandard,
       "TCustomFunctionEditor"},
      {&TCountJovFunction::staticMetaObject, &MsgFunctionCount, &MsgGalleryPageStandard,
       "TJovFunctionEditor"},
      {&TCumulative::staticMetaObject, &MsgFunctionCumulative, &MsgGalleryPageExtended, "TJovFunctionEditor"},
  };
  // These are the displayed texts in the order of the cases above, walked by k; a case added or
  // moved there needs the same change here.
  const QStringList names{"Add", "Subtract", "Multiply", "Divide", "High",
                          "Low", "Average",  "y = f(x)", "Count",  "Cumulative"};
  int k = 0;
  for (const auto& c : cases) {
    const TJovSeriesType* entry = nullptr;
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i)
      if (RegisteredSeriesTypes->Items(i)->FunctionKind == c.Class) entry = RegisteredSeriesTypes->Items(i);
    ASSERT_NE(entry, nullptr) << c.Class->className();
    EXPECT_EQ(entry->SeriesKind, nullptr);
    // This compares pointers: the entry must refer to the message variable itself and not to a
    // copy of its text. The line after it checks the text.
    EXPECT_EQ(entry->DescriptionText, c.Description) << c.Class->className();
    EXPECT_EQ(*entry->DescriptionText, names[k++]);
    EXPECT_EQ(entry->PageText, c.Page) << c.Class->className();
    EXPECT_EQ(entry->GallerySeriesCount, 2);
    // Stored charts create the class by name.
    EXPECT_EQ(FindClass(QString::fromLatin1(c.Class->className())), c.Class);
    // Qt's newInstance finds only a constructor marked invokable with this very argument type, and
    // gives null otherwise, so this also checks that the class can be created from its meta-object
    // alone.
    std::unique_ptr<TJovFunction> f(
        qobject_cast<TJovFunction*>(c.Class->newInstance(Q_ARG(TComponent*, nullptr))));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetEditorClassName(), c.Editor);
  }
}

}  // namespace
