// Long runs shared among the cores: every item once in shares fixed by the run's
// length, a failure carried back to the caller, runs from within a share or from two
// threads at once completing without the pool, and the functions that use them giving
// the same bits whatever the number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "FunctionFixture.h"
#include "JovCandle.h"
#include "JovCurvFit.h"
#include "JovShares.h"
#include "JovStatFunc.h"

namespace {

// ShareThreadLimit for a scope.
struct TThreadLimit {
  int Saved = ShareThreadLimit;
  explicit TThreadLimit(int Threads) { ShareThreadLimit = Threads; }
  ~TThreadLimit() { ShareThreadLimit = Saved; }
};

TEST(JovShares, EveryItemOnceInSharesOfTheRunsLength) {
  const int L = ShareLength;
  struct TCase {
    int Count, Align, Shares, Size;
  };
  const std::vector<TCase> cases = {
      {0, 1, 0, L},
      {1, 1, 1, L},
      {2 * L - 1, 1, 2, L},
      {2 * L, 1, 2, L},
      {2 * L + 3, 1, 3, L},
      {5 * L + 1, 4, 6, L},
      {3 * L, 3 * L / 2 + 1, 2, 3 * L / 2 + 1},  // an alignment past the share length
      {L + 10, 3000, 1, (L + 2999) / 3000 * 3000},
  };
  for (const int threads : {1, 8}) {
    const TThreadLimit limit(threads);
    for (const TCase& c : cases) {
      SCOPED_TRACE(testing::Message() << threads << " threads, " << c.Count << " by " << c.Align);
      EXPECT_EQ(ShareCount(c.Count, c.Align), c.Shares);
      EXPECT_EQ(ShareSize(c.Align), c.Size);
      std::vector<std::atomic<int>> hits(size_t(c.Count));
      std::mutex guard;
      std::vector<std::tuple<int, int, int>> seen;
      InShares(c.Count, c.Align, [&](int Share, int First, int Count) {
        for (int i = First; i < First + Count; ++i) hits[size_t(i)].fetch_add(1);
        const std::lock_guard<std::mutex> lock(guard);
        seen.emplace_back(Share, First, Count);
      });
      ASSERT_EQ(int(seen.size()), c.Shares);
      std::sort(seen.begin(), seen.end());
      for (int s = 0; s < c.Shares; ++s) {
        EXPECT_EQ(std::get<0>(seen[size_t(s)]), s);
        EXPECT_EQ(std::get<1>(seen[size_t(s)]), s * c.Size);
        EXPECT_EQ(std::get<2>(seen[size_t(s)]), std::min(c.Size, c.Count - s * c.Size));
      }
      for (int i = 0; i < c.Count; ++i) ASSERT_EQ(hits[size_t(i)].load(), 1) << i;
    }
  }
}

TEST(JovShares, AFailureEndsTheRunAndIsThrownOnceEveryShareHasEnded) {
  for (const int threads : {1, 8}) {
    const TThreadLimit limit(threads);
    std::atomic<int> begun{0}, ended{0};
    const int count = 6 * ShareLength;
    EXPECT_THROW(InShares(count, 1,
                          [&](int Share, int, int) {
                            begun.fetch_add(1);
                            if (Share == 2) throw std::runtime_error("share 2");
                            std::this_thread::sleep_for(std::chrono::milliseconds(2));
                            ended.fetch_add(1);
                          }),
                 std::runtime_error);
    // Every share begun has ended by then; alone, the caller stops at the failure.
    EXPECT_EQ(ended.load(), begun.load() - 1) << threads;
    if (threads == 1) {
      EXPECT_EQ(begun.load(), 3);
    }
    // The pool serves the next run.
    std::atomic<long long> sum{0};
    InShares(count, 1, [&](int, int First, int Count) { sum.fetch_add((long long)First * 0 + Count); });
    EXPECT_EQ(sum.load(), count);
  }
}

TEST(JovShares, RunsWithinASharesAndFromTwoThreadsComplete) {
  const int count = 4 * ShareLength;
  std::atomic<long long> inner{0};
  InShares(count, 1, [&](int, int, int) {
    InShares(3 * ShareLength, 1, [&](int, int, int Count) { inner.fetch_add(Count); });
  });
  EXPECT_EQ(inner.load(), 4LL * 3 * ShareLength);
  std::atomic<long long> total{0};
  const auto many = [&] {
    for (int k = 0; k < 40; ++k) InShares(count, 1, [&](int, int, int Count) { total.fetch_add(Count); });
  };
  std::thread a(many), b(many);
  a.join();
  b.join();
  EXPECT_EQ(total.load(), 80LL * count);
}

TEST(JovShares, CopiesInOrderAcrossShareBounds) {
  const int n = 3 * ShareLength + 5;
  std::vector<double> from(static_cast<size_t>(n)), to(static_cast<size_t>(n), -1), also(static_cast<size_t>(n), -2);
  for (int i = 0; i < n; ++i) from[size_t(i)] = i;
  EXPECT_TRUE(CopyInOrder(from.data(), to.data(), n, -HUGE_VAL, also.data()));
  EXPECT_EQ(to, from);
  EXPECT_EQ(also, from);
  EXPECT_FALSE(CopyInOrder(from.data(), to.data(), n, 0.5));  // below Previous
  // What the copy finds already there stays unwritten, but only when it is the same
  // bits: not a zero of the other sign.
  std::vector<double> zeros(4, 0.0), negative(4, -0.0);
  EXPECT_TRUE(CopyInOrder(zeros.data(), to.data(), 4, -HUGE_VAL, also.data()));
  EXPECT_TRUE(CopyInOrder(negative.data(), to.data(), 4, -HUGE_VAL, also.data()));
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(std::signbit(to[size_t(i)])) << i;
    EXPECT_TRUE(std::signbit(also[size_t(i)])) << i;
  }
  for (int i = 0; i < 4; ++i) from[size_t(i)] = i;
  // A fall exactly where the second share starts, then nowhere but there.
  from[size_t(ShareLength)] = ShareLength - 2;
  EXPECT_FALSE(CopyInOrder(from.data(), to.data(), n));
  EXPECT_EQ(to[size_t(ShareLength)], ShareLength - 2);
  from[size_t(ShareLength)] = ShareLength;
  from[size_t(n - 1)] = -1;  // in the last, short share
  EXPECT_FALSE(CopyInOrder(from.data(), to.data(), n));
}

struct TSharedFunctions : TFunctionFixture {};

// Closes of a random walk with highs and lows, long enough for several shares.
TCandleSeries* LongBars(TFunctionFixture& F, int N) {
  auto* s = F.NewSeries<TCandleSeries>();
  s->SetManualData(true);
  RandSeed = 11;
  double v = 1000;
  for (int i = 0; i < N; ++i) {
    const double next = v + (Random(2001) - 1000) / 100.0;
    s->AddOHLC(i, v, std::max(v, next) + 0.5, std::min(v, next) - 0.5, next);
    v = next;
  }
  return s;
}

// Each function's results with 2 and 8 threads: the same bits; with one, the same bits
// too but for the exponential averages, which one core runs through at once and which
// stay within rounding of the shared run.
TEST_F(TSharedFunctions, OneThreadOrManyGiveTheSameResults) {
  const int n = 2 * ShareLength + 12345;
  TCandleSeries* src = LongBars(*this, n);
  struct TCase {
    const char* Name;
    std::function<std::vector<TChartSeries*>()> Make;
    bool Carried;  // an exponential average
  };
  const std::vector<TCase> cases = {
      {"moving average 14", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TMovingAverageFunction, TLineSeries>({src});
         f->SetPeriod(14);
         return {s};
       }, false},
      {"moving average 5000", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TMovingAverageFunction, TLineSeries>({src});
         f->SetPeriod(5000);
         return {s};
       }, false},
      {"Bollinger", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TBollingerFunction, TLineSeries>({src});
         f->SetExponential(false);
         f->SetPeriod(20);
         return {s, f->LowBand()};
       }, false},
      {"RSI", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TRSIFunction, TLineSeries>({src});
         f->SetStyle(rsiClose);
         f->SetPeriod(14);
         return {s};
       }, false},
      {"curve fit", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TCurveFittingFunction, TLineSeries>({src});
         f->SetPolyDegree(5);
         return {s};
       }, false},
      {"exponential average", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TExpMovAveFunction, TLineSeries>({src});
         f->SetPeriod(26);
         return {s};
       }, true},
      {"MACD", [&]() -> std::vector<TChartSeries*> {
         auto [s, f] = Calculated<TMACDFunction, TLineSeries>({src});
         return {s, f->SignalLine(), f->Histogram()};
       }, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::vector<double>> xs[3], ys[3];
    const int limits[3] = {1, 2, 8};
    for (int k = 0; k < 3; ++k) {
      const TThreadLimit limit(limits[k]);
      for (TChartSeries* s : c.Make()) {
        xs[k].push_back(std::vector<double>(s->XValues()->Value.begin(), s->XValues()->Value.begin() + s->Count()));
        ys[k].push_back(YOf(s));
      }
    }
    ASSERT_FALSE(ys[0].empty());
    for (size_t l = 0; l < ys[0].size(); ++l) {
      ASSERT_GT(ys[0][l].size(), size_t(2 * ShareLength));
      EXPECT_EQ(xs[0][l], xs[1][l]);
      EXPECT_EQ(xs[1][l], xs[2][l]);
      EXPECT_EQ(ys[1][l], ys[2][l]);
      if (!c.Carried) {
        EXPECT_EQ(ys[0][l], ys[1][l]);
        continue;
      }
      ASSERT_EQ(ys[0][l].size(), ys[1][l].size());
      // Averages near 1000, their differences (the MACD's) near 0: within rounding of
      // the prices' size.
      for (size_t i = 0; i < ys[0][l].size(); i += 97) ASSERT_NEAR(ys[0][l][i], ys[1][l][i], 1e-9) << i;
    }
  }
}

// The shared exponential average against the plain recurrence in long double, over a
// run of several shares, for short and long periods and one whose weights reach across
// whole shares.
TEST(JovShares, ExponentialAverageCarriedAcrossShares) {
  RandSeed = 3;
  const int n = 3 * ShareLength + 7;
  std::vector<double> v(static_cast<size_t>(n));
  double y = 500;
  for (double& x : v) x = y += (Random(2001) - 1000) / 100.0;
  for (const double period : {2.0, 14.0, 1000.0, 1e6}) {
    SCOPED_TRACE(period);
    std::vector<double> out;
    ExpMovingAverage(v.data(), n, period, out);
    ASSERT_EQ(out.size(), size_t(n));
    const long double k = 2 / ((long double)period + 1);
    long double e = v[0];
    double worst = 0, scale = 0;
    for (int i = 1; i < n; ++i) {
      e = k * v[size_t(i)] + (1 - k) * e;
      worst = std::max(worst, double(std::fabs(out[size_t(i)] - e)));
      scale = std::max(scale, std::fabs(v[size_t(i)]));
    }
    // The weights' own rounding in double puts any recurrence some eps / k of the
    // values' size off over long periods; a start carried wrongly is off by the values.
    EXPECT_LT(worst, 1e-12 * scale + 64 * DBL_EPSILON * scale / double(k));
  }
}

}  // namespace
