// The function base of calculated series: an averaging function recalculated from its
// source over point and range periods with each alignment, the whole range, a moving
// window, several sources, the refused periods, suspended recalculation and ownership.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "Classes.h"
#include "JoEngine.h"
#include "JovConst.h"
#include "NoticeSeries.h"
#include "TestUtil.h"

namespace {

// A negative First asks for the whole source, and Last is then ignored and recomputed. Otherwise
// both bounds are inclusive, so the divisor is Last - First + 1. Values come from SourceValues, so
// the function decides which list of the source is averaged.
double Average(TJovFunction* F, TChartSeries* Source, int First, int Last) {
  TChartValueList* v = F->SourceValues(Source);
  if (First < 0) {
    First = 0;
    Last = Source->Count() - 1;
  }
  double sum = 0;
  for (int i = First; i <= Last; ++i) sum += v->GetValue(i);
  return sum / (Last - First + 1);
}

// Supplies both calculations: ComputeValue for windows of one source, and ComputeAcrossSeries for
// the values that several sources hold at the same index.
class TAverageFunction : public TJovFunction {
 public:
  explicit TAverageFunction(TComponent* AOwner = nullptr) : TJovFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int First, int Last) override {
    return Average(this, Source, First, Last);
  }
  // A source without a value at the index does not count.
  double ComputeAcrossSeries(const QList<TChartSeries*>& Sources, int ValueIndex) override {
    double sum = 0;
    int n = 0;
    for (TChartSeries* s : Sources)
      if (ValueIndex < s->Count()) {
        sum += SourceValues(s)->GetValue(ValueIndex);
        ++n;
      }
    // With no source reaching the index the result is 0, which avoids a division by zero.
    return n ? sum / n : 0;
  }
};

// Shares its arithmetic with TAverageFunction; the different placing of windows comes from the
// base class alone.
class TMovingAverage : public TJovMovingFunction {
 public:
  explicit TMovingAverage(TComponent* AOwner = nullptr) : TJovMovingFunction(AOwner) {}
  double ComputeValue(TChartSeries* Source, int First, int Last) override {
    return Average(this, Source, First, Last);
  }
};

// A parent that draws a whole-range result as a line across the source.
class TLineLikeSeries : public TChartSeries {
 public:
  explicit TLineLikeSeries(TComponent* AOwner = nullptr) : TChartSeries(AOwner) {
    // With this off, one average over the whole range is returned as two points, at the first and
    // the last X of the source.
    SetOnePointFunctionResult(false);
  }
};

using TPoints = std::vector<std::pair<double, double>>;

TPoints PointsOf(const TChartSeries* s) {
  TPoints p;
  for (int i = 0; i < s->Count(); ++i) p.emplace_back(s->XValues()->GetValue(i), s->YValues()->GetValue(i));
  return p;
}

struct TFunctionFixture : ::testing::Test {
  // Must stay declared before Chart, whose initialiser passes it on as owner.
  std::unique_ptr<TComponent> Form{new TComponent(nullptr)};
  TCustomAxisPanel* Chart = new TCustomAxisPanel(Form.get());
  template <class T = TChartSeries>
  T* NewSeries() {
    auto* s = new T(Form.get());
    s->SetManualData(true);
    Chart->AddSeries(s);
    return s;
  }
  // Y = X + 1 at each X.
  TChartSeries* SourceAt(const std::vector<double>& Xs) {
    auto* s = NewSeries();
    for (double x : Xs) s->AddXY(x, x + 1);
    return s;
  }
  TChartSeries* TenPoints() { return SourceAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }
  template <class S = TChartSeries, class F = TAverageFunction>
  std::pair<S*, F*> Calculated(TChartSeries* Source) {
    // The function is attached before the source. Passing a null Source leaves the function
    // without data, so a test can set the period first or check what happens when the source
    // arrives.
    auto* target = NewSeries<S>();
    auto* f = new F(Form.get());
    target->SetFunctionType(f);
    if (Source) target->SetDataSource(Source);
    return {target, f};
  }
  // An empty string means that nothing was thrown. Exceptions other than ChartException pass
  // through and fail the test.
  static QString ErrorOf(const std::function<void()>& Fn) {
    try {
      Fn();
    } catch (const ChartException& e) {
      return e.Message();
    }
    return QString();
  }
};

const QString TooSmall = QStringLiteral("Function Period is too small to advance");

// Y is X + 1, so the window 0..2 averages 1, 2 and 3 to 2. Alignment moves just the X of that
// result: 0, 1 or 2.
TEST_F(TFunctionFixture, PointPeriodsPlaceEachResultByAlignment) {
  const struct {
    TFunctionPeriodAlign Align;
    TPoints Expected;
  } cases[] = {
      {paFirst, {{0, 2}, {3, 5}, {6, 8}}},
      {paCenter, {{1, 2}, {4, 5}, {7, 8}}},
      {paLast, {{2, 2}, {5, 5}, {8, 8}}},
  };
  auto [target, f] = Calculated(TenPoints());
  EXPECT_EQ(f->ParentSeries(), target);
  EXPECT_FALSE(target->ManualData());
  f->SetPeriod(3);
  for (const auto& c : cases) {
    f->SetPeriodAlign(c.Align);
    // The tenth point alone makes no window.
    EXPECT_EQ(PointsOf(target), c.Expected) << int(c.Align);
  }
}

TEST_F(TFunctionFixture, WholeRangeGivesOnePointOrALine) {
  auto* source = TenPoints();
  auto [bar, f1] = Calculated(source);
  // The values 1..10 average to 5.5, placed at the middle of X, (0 + 9) / 2 = 4.5.
  EXPECT_EQ(PointsOf(bar), (TPoints{{4.5, 5.5}}));
  auto [line, f2] = Calculated<TLineLikeSeries>(source);
  EXPECT_EQ(PointsOf(line), (TPoints{{0, 5.5}, {9, 5.5}}));
}

TEST_F(TFunctionFixture, RangePeriodsGiveZerosForEmptyWindows) {
  std::vector<double> days;
  for (int d = 0; d <= 6; ++d) days.push_back(d);
  for (int d = 21; d <= 27; ++d) days.push_back(d);
  // Days 0..6 hold 1..7, average 4, and days 21..27 hold 22..28, average 25. The windows starting
  // at 7 and 14 contain no point and must still appear, with 0.
  auto [target, f] = Calculated(SourceAt(days));
  f->SetPeriodStyle(psRange);
  f->SetPeriodAlign(paFirst);
  f->SetPeriod(7);
  EXPECT_EQ(PointsOf(target), (TPoints{{0, 4}, {7, 0}, {14, 0}, {21, 25}}));
  // Each window ends a thousandth of a period before the next one starts.
  f->SetPeriodAlign(paLast);
  const TPoints last = PointsOf(target);
  ASSERT_EQ(last.size(), 4u);
  // The first end is 7 - 0.007 = 6.993 and each following one lies 7 further on. The comparison
  // allows for rounding in these sums.
  const double ends[] = {6.993, 13.993, 20.993, 27.993};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(last[size_t(i)].first, ends[i], 1e-9);
}

TEST_F(TFunctionFixture, MovingWindowSitsAtItsLastPoint) {
  // No source yet, so the default period can be checked and then changed before the first
  // calculation.
  auto [target, f] = Calculated<TChartSeries, TMovingAverage>(nullptr);
  EXPECT_EQ(f->Period(), 1);
  EXPECT_TRUE(IsPropertyStored(f, "Period"));  // always streamed
  EXPECT_FALSE(IsPropertyStored(std::make_unique<TAverageFunction>().get(), "Period"));
  EXPECT_TRUE(f->SingleSource());
  f->SetPeriod(3);
  target->SetDataSource(TenPoints());
  TPoints expected;
  // The window ending at index i holds the values i - 1, i and i + 1, whose average is i. Index 2
  // ends the first full window, which leaves eight results.
  for (int i = 2; i <= 9; ++i) expected.emplace_back(i, i);
  EXPECT_EQ(PointsOf(target), expected);
}

TEST_F(TFunctionFixture, SeveralSourcesFollowTheLongest) {
  auto* a = NewSeries();
  for (int i = 0; i < 5; ++i) a->AddXY(i, 1);
  auto* b = NewSeries();
  for (int i = 0; i < 8; ++i) b->AddXY(i * 10, 3);
  // The X values follow b, the longer source, although a was attached first. Indexes 0..4 average
  // 1 and 3 to 2; from index 5 on a has no value, so b alone gives 3.
  auto [target, f] = Calculated(a);
  target->AttachDataSource(b);
  target->ReloadData();
  EXPECT_EQ(PointsOf(target),
            (TPoints{{0, 2}, {10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 3}, {60, 3}, {70, 3}}));
}

TEST_F(TFunctionFixture, BadPeriodsAreRefusedAndKeepTheOldOne) {
  auto [target, f] = Calculated(TenPoints());
  f->SetPeriod(2);
  EXPECT_EQ(ErrorOf([&] { f->SetPeriod(-1); }), "Function Period should be >= 0");
  // Periods that round to no point would never move to the next window.
  EXPECT_EQ(ErrorOf([&] { f->SetPeriod(0.5); }), TooSmall);
  EXPECT_EQ(f->Period(), 2);
  f->SetPeriodStyle(psRange);
  // Valid here because the period is now measured in X and not in points: 9 / 0.3 gives 30 spans.
  f->SetPeriod(0.3);  // a fine span of X: one result per span over 0..9
  EXPECT_GE(target->Count(), 30);
  // Going back to points would turn 0.3 into a window of no points, so the style setter has to
  // check the period as well, and a refusal leaves the style unchanged.
  EXPECT_EQ(ErrorOf([&] { f->SetPeriodStyle(psNumPoints); }), TooSmall);
  EXPECT_EQ(f->PeriodStyle(), psRange);

  auto [moving, m] = Calculated<TChartSeries, TMovingAverage>(nullptr);
  EXPECT_EQ(ErrorOf([&] { m->SetPeriod(0.4); }), TooSmall);
  // Zero is not negative, yet a moving window of no points cannot advance, so it gets this message
  // instead of the one for -1.
  EXPECT_EQ(ErrorOf([&] { m->SetPeriod(0); }), TooSmall);
  EXPECT_EQ(m->Period(), 1);
  // Set without checks, the calculation still refuses instead of reading before X[0].
  m->InitPeriod(0.4);
  EXPECT_EQ(ErrorOf([&] { moving->SetDataSource(TenPoints()); }), TooSmall);
}

TEST_F(TFunctionFixture, WindowsLongerThanTheSourceGiveNoResult) {
  // Far beyond any integer too: such a period is no error, only too long.
  auto [target, f] = Calculated(TenPoints());
  auto [moving, m] = Calculated<TChartSeries, TMovingAverage>(TenPoints());
  // 10.6 rounds to 11 points and the source has ten, so 10.0 is the one period here that fits. Its
  // window covers everything: the plain function puts 5.5 at the middle X, the moving one at the
  // last X.
  for (double period : {1e30, 11.0, 10.6, 10.0}) {
    f->SetPeriod(period);
    m->SetPeriod(period);
    const bool fits = period < 10.5;
    EXPECT_EQ(PointsOf(target), (fits ? TPoints{{4.5, 5.5}} : TPoints())) << period;
    EXPECT_EQ(PointsOf(moving), (fits ? TPoints{{9, 5.5}} : TPoints())) << period;
  }
}

TEST_F(TFunctionFixture, RangePeriodLostInTheMagnitudeOfXIsRefused) {
  // Doubles near 1e17 are 16 apart, so adding a period of 1 gives the same X again and the window
  // would stand still.
  auto [target, f] = Calculated(SourceAt({1e17, 1e17 + 1024}));
  f->SetPeriodStyle(psRange);
  EXPECT_EQ(ErrorOf([&] { f->SetPeriod(1); }), TooSmall);
}

TEST_F(TFunctionFixture, SuspendedRecalcReloadsOnceOnResume) {
  auto [target, f] = Calculated<TNoticeSeries>(TenPoints());
  // Drops the notices caused by the setup, so that the list holds just what follows.
  target->Codes.clear();
  f->SuspendRecalc();
  for (double p : {2.0, 3.0, 4.0}) f->SetPeriod(p);
  EXPECT_TRUE(target->Codes.empty());
  f->ResumeRecalc();
  EXPECT_EQ(target->Codes, (std::vector<int>{cnkReload}));
  EXPECT_EQ(target->Count(), 2);  // windows 0..3 and 4..7
}

TEST_F(TFunctionFixture, SeriesOwnsItsFunction) {
  auto [a, f] = Calculated(nullptr);
  auto* b = NewSeries();
  // Moving the function has to update both sides: the old series lets go of it and the new one
  // takes it.
  f->SetParentSeries(b);
  EXPECT_EQ(a->FunctionType(), nullptr);
  EXPECT_EQ(b->FunctionType(), f);
  EXPECT_EQ(f->GetParentComponent(), b);

  // Replacing frees the old function; freeing a function makes its series forget it.
  QPointer<TJovFunction> old(f);
  auto* g = new TAverageFunction(Form.get());
  b->SetFunctionType(g);
  EXPECT_TRUE(old.isNull());
  // The series must drop its pointer here, or deleting b later would reach a freed function.
  delete g;
  EXPECT_EQ(b->FunctionType(), nullptr);

  QPointer<TJovFunction> h(new TAverageFunction(Form.get()));
  b->SetFunctionType(h);
  // The function has Form as its owner, yet it goes with its series.
  delete b;
  EXPECT_TRUE(h.isNull());

  TAverageFunction copy;
  auto [c, k] = Calculated(nullptr);
  k->SetPeriod(4);
  k->SetPeriodStyle(psRange);
  k->SetPeriodAlign(paLast);
  // The copy belongs to no series; period, style and alignment must carry over all the same.
  copy.Assign(k);
  EXPECT_EQ(copy.Period(), 4);
  EXPECT_EQ(copy.PeriodStyle(), psRange);
  EXPECT_EQ(copy.PeriodAlign(), paLast);
}

}  // namespace
