// The averages, momentum, performance, deviation and RMS, MACD, stochastic, Bollinger
// bands and cross points, each against values computed by hand from its formula over a
// short series; the sliding forms against the window formula over long ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "FunctionFixture.h"
#include "JovCandle.h"
#include "JovQenCo.h"
#include "JovStatFunc.h"
#include "System.h"

namespace {

const std::vector<double> V = {10, 12, 11, 14, 13, 15, 17, 16, 18, 21};
const std::vector<double> X = {1, 2, 3, 5, 6, 7, 9, 10, 11, 12};

struct TStatFunctions : TFunctionFixture {
  TChartSeries* Prices() {
    TPoints p;
    for (size_t i = 0; i < V.size(); ++i) p.emplace_back(X[i], V[i]);
    return SourceXY(p);
  }
  static void ExpectValues(const TChartSeries* S, const std::vector<double>& Expected) {
    ASSERT_EQ(S->Count(), int(Expected.size()));
    for (int i = 0; i < S->Count(); ++i) EXPECT_NEAR(S->YValues()->GetValue(i), Expected[size_t(i)], 1e-9) << i;
  }
  // Equal to Expected but for rounding: within 1e-12 of the larger magnitude.
  static void ExpectClose(const std::vector<double>& Actual, const std::vector<double>& Expected) {
    ASSERT_EQ(Actual.size(), Expected.size());
    for (size_t i = 0; i < Actual.size(); ++i)
      EXPECT_NEAR(Actual[i], Expected[i], 1e-12 * std::max({1.0, std::fabs(Actual[i]), std::fabs(Expected[i])})) << i;
  }
  // The X values from the source's I-th point on.
  static void ExpectXFrom(const TChartSeries* S, size_t First) {
    for (int i = 0; i < S->Count(); ++i) EXPECT_EQ(S->XValues()->GetValue(i), X[First + size_t(i)]) << i;
  }
};

TEST_F(TStatFunctions, MovingAveragesFromTheirFormulas) {
  struct TCase {
    const char* Name;
    bool Weighted, WeightedIndex;
    std::vector<double> Expected;
  };
  const std::vector<TCase> cases = {
      {"plain", false, false, {11.0, 12.333333333333334, 12.666666666666666, 14.0, 15.0, 16.0, 17.0, 18.333333333333332}},
      {"by X", true, false,
       {11.166666666666666, 12.7, 12.928571428571429, 14.055555555555555, 15.272727272727273, 16.076923076923077,
        17.033333333333335, 18.484848484848484}},
      {"by index", false, true,
       {11.166666666666666, 12.666666666666666, 13.0, 14.166666666666666, 15.666666666666666, 16.166666666666668,
        17.166666666666668, 19.166666666666668}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TChartSeries* src = Prices();
    auto [target, f] = Calculated<TMovingAverageFunction>({src});
    f->SetWeighted(c.Weighted);
    f->SetWeightedIndex(c.WeightedIndex);
    f->SetPeriod(3);
    ExpectValues(target, c.Expected);
    ExpectXFrom(target, 2);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(f->ComputeValue(src, i, i + 2), c.Expected[size_t(i)], 1e-9);
  }
  // Weights 1, 2, 3 over 1, 2, 3: (1 + 4 + 9) / 6.
  TChartSeries* three = Source({1, 2, 3});
  auto [t, f] = Calculated<TMovingAverageFunction>({three});
  f->SetWeightedIndex(true);
  EXPECT_NEAR(f->ComputeValue(three, 0, 2), 14.0 / 6, 1e-12);
  // A window whose X values add up to 0.
  auto [z, g] = Calculated<TMovingAverageFunction>({SourceXY({{-1, 5}, {1, 7}})});
  g->SetWeighted(true);
  g->SetPeriod(2);
  ExpectValues(z, {0});
}

TEST_F(TStatFunctions, ExponentialAverages) {
  auto [ema, f] = Calculated<TExpMovAveFunction>({Prices()});
  f->SetPeriod(3);
  ExpectValues(ema, {10, 11.0, 11.0, 12.5, 12.75, 13.875, 15.4375, 15.71875, 16.859375, 18.9296875});
  ExpectXFrom(ema, 0);
  f->SetPeriod(1);  // k = 1: the source itself
  ExpectValues(ema, V);
  EXPECT_FALSE(f->UsesPeriod());

  auto [exp, g] = Calculated<TExpAverageFunction>({Prices()});
  EXPECT_EQ(g->Weight(), 0.2);
  g->SetWeight(0.3);
  g->SetPeriod(3);
  ExpectValues(exp, {11.7, 11.899999999999999, 13.7, 13.6, 15.6, 16.7, 16.599999999999998, 18.9});
  EXPECT_EQ(ErrorOf([&] { g->SetWeight(1.0001); }), MsgExpAverageWeightRange);
  EXPECT_EQ(ErrorOf([&] { g->SetWeight(-0.1); }), MsgExpAverageWeightRange);
  EXPECT_EQ(g->Weight(), 0.3);
  g->SetWeight(1);
  ExpectValues(exp, std::vector<double>(V.begin() + 2, V.end()));
}

TEST_F(TStatFunctions, MomentumAndPerformance) {
  auto [mom, m] = Calculated<TMomentumFunction>({Prices()});
  m->SetPeriod(3);
  ExpectValues(mom, {1, 2, 2, 1, 4, 1, 1, 5});
  auto [div, d] = Calculated<TMomentumDivFunction>({Prices()});
  d->SetPeriod(3);
  ExpectValues(div, {110.0, 116.66666666666667, 118.18181818181819, 107.14285714285714, 130.76923076923077,
                     106.66666666666667, 105.88235294117646, 131.25});
  auto [perf, p] = Calculated<TPerformanceFunction>({Prices()});
  p->SetPeriod(3);
  ExpectValues(perf, {10.0, 40.0, 30.0, 50.0, 70.0, 60.0, 80.0, 110.0});
  // First values of 0: no division, 0 everywhere.
  auto [zero, z] = Calculated<TPerformanceFunction>({Source({0, 5, 7})});
  ExpectValues(zero, {0, 0, 0});
  auto [zdiv, zd] = Calculated<TMomentumDivFunction>({Source({0, 5, 7})});
  zd->SetPeriod(2);
  ExpectValues(zdiv, {0, 140});
}

TEST_F(TStatFunctions, DeviationAndRMS) {
  auto [sd, f] = Calculated<TStdDeviationFunction>({Prices()});
  f->SetPeriod(4);  // two windows of four points; the last two points make no window
  ExpectValues(sd, {1.707825127659933, 1.707825127659933});
  auto [rms, r] = Calculated<TRMSFunction>({Prices()});
  r->SetComplete(true);
  r->SetPeriod(4);
  ExpectValues(rms, {11.84271928232701, 15.321553446044563});
  auto [whole, w] = Calculated<TStdDeviationFunction>({Source({2, 4, 4, 4, 5, 5, 7, 9})});
  w->SetComplete(true);
  ExpectValues(whole, {2});
  w->SetComplete(false);
  ExpectValues(whole, {std::sqrt(32.0 / 7)});
  auto [one, o] = Calculated<TRMSFunction>({Source({5})});
  ExpectValues(one, {0});
  // Across sources: the values at each index of the sources that have one.
  auto [across, a] = Calculated<TStdDeviationFunction>({Source({1, 2, 3}), Source({3, 6}), Source({5})});
  a->SetComplete(true);
  ExpectValues(across, {std::sqrt(8.0 / 3), 2, 0});
}

TEST_F(TStatFunctions, MACDWithSignalLineAndHistogram) {
  auto [macd, f] = Calculated<TMACDFunction, TLineSeries>({Prices()});
  EXPECT_EQ(f->Period(), 26);
  EXPECT_EQ(f->Period2(), 12);
  EXPECT_EQ(f->Period3(), 9);
  macd->SetSeriesColor(clWhite);
  f->SuspendRecalc();
  f->SetPeriod(5);
  f->SetPeriod2(3);
  f->SetPeriod3(2);
  f->ResumeRecalc();
  ExpectValues(macd, {0, 0.33333333333333215, 0.22222222222222143, 0.648148148148147, 0.5154320987654302,
                      0.7186213991769517, 0.9999142661179672, 0.7603595107453103, 0.8871146738302063,
                      1.281513949220134});
  ExpectValues(f->SignalLine(), {0, 0.22222222222222143, 0.22222222222222143, 0.5061728395061719,
                                 0.5123456790123441, 0.6498628257887491, 0.8832304526748944, 0.8013164913885049,
                                 0.8585152796829725, 1.1405143927077468});
  ExpectValues(f->Histogram(), {0, 0.11111111111111072, 0.0, 0.14197530864197516, 0.0030864197530861004,
                                0.06875857338820257, 0.11668381344307277, -0.04095698064319464,
                                0.02859939414723378, 0.14099955651238716});
  EXPECT_EQ(macd->SeriesColor(), clBlue);  // a white line became visible
  EXPECT_EQ(f->SignalLine()->ParentChart(), Chart);
  EXPECT_FALSE(f->Histogram()->ShowInLegend());
  EXPECT_TRUE(f->Histogram()->UseYOrigin());
  EXPECT_EQ(ErrorOf([&] { f->SetPeriod2(-1); }), MsgFunctionPeriodNegative);
  f->SetPeriod2(0.5);
  EXPECT_EQ(f->Period2(), 1);
  // One point: no MACD, and the signal line follows the empty parent.
  auto [single, s] = Calculated<TMACDFunction, TLineSeries>({Source({5})});
  EXPECT_EQ(single->Count(), 0);
  EXPECT_EQ(s->SignalLine()->Count(), 0);
  EXPECT_EQ(s->Histogram()->Count(), 0);
}

// The MACD line, its signal line and histogram, each average computed once in one pass
// and four points per step, give what separate plain loops over each average give, to
// the last bits; so do the simple Bollinger bands beside the plain means and a
// deviation of their own over each whole window.
TEST_F(TStatFunctions, OnePassIndicatorsMatchPlainLoops) {
  RandSeed = 1;
  std::vector<double> ys;
  double y = 500;
  for (int i = 0; i < 400; ++i) ys.push_back(y += Random(2001) / 100.0 - 10);
  const int n = int(ys.size());
  const auto ema = [](const std::vector<double>& V, double Period) {
    std::vector<double> out(V.size());
    const double k = 2 / (Period + 1);
    double e = V[0];
    out[0] = e;
    for (size_t i = 1; i < V.size(); ++i) out[i] = e = V[i] * k + (1 - k) * e;
    return out;
  };
  TChartSeries* src = Source(ys);
  auto [macd, f] = Calculated<TMACDFunction, TLineSeries>({src});
  for (int pass = 0; pass < 2; ++pass) {  // a recalculation fills the kept storage alike
    SCOPED_TRACE(pass);
    const std::vector<double> fast = ema(ys, 12), slow = ema(ys, 26);
    std::vector<double> line(ys.size()), histogram(ys.size());
    for (size_t i = 0; i < size_t(n); ++i) line[i] = fast[i] - slow[i];
    const std::vector<double> signal = ema(line, 9);
    for (size_t i = 0; i < size_t(n); ++i) histogram[i] = line[i] - signal[i];
    ExpectClose(YOf(macd), line);
    ExpectClose(YOf(f->SignalLine()), signal);
    ExpectClose(YOf(f->Histogram()), histogram);
    EXPECT_EQ(PointsOf(f->Histogram()).back().first, n - 1);
    macd->ReloadData();
  }
  auto [upper, b] = Calculated<TBollingerFunction, TLineSeries>({src});
  b->SetExponential(false);
  b->SetPeriod(7);
  // The bands' sums slide from window to window while these are summed afresh: the
  // deviation's cancellation (7 squares less the squared sum) lets their rounding differ
  // by up to some steps x eps of the largest sum of squares, hence a bound from that.
  std::vector<double> means;
  MovingMeans(ys.data(), n, 7, means);
  double largest = 0;
  for (int i = 6; i < n; ++i) {
    double squares = 0;
    for (int k = i - 6; k <= i; ++k) squares += ys[size_t(k)] * ys[size_t(k)];
    largest = std::max(largest, squares);
  }
  const double drift = 4.0 * n * DBL_EPSILON * 7 * largest / 49;
  ASSERT_EQ(upper->Count(), n - 6);
  ASSERT_EQ(b->LowBand()->Count(), n - 6);
  for (int i = 6; i < n; ++i) {
    long double sum = 0, squares = 0;
    for (int k = i - 6; k <= i; ++k) {
      sum += ys[size_t(k)];
      squares += (long double)ys[size_t(k)] * ys[size_t(k)];
    }
    const double q = double((7 * squares - sum * sum) / 49), sd = q > 0 ? std::sqrt(q) : 0;
    const double mean = means[size_t(i - 6)];
    const double slack = 2 * (std::sqrt(q + drift) - std::sqrt(std::max(q - drift, 0.0))) + 1e-12 * std::fabs(mean);
    EXPECT_NEAR(upper->YValues()->GetValue(i - 6), mean + 2 * sd, slack) << i;
    EXPECT_NEAR(b->LowBand()->YValues()->GetValue(i - 6), mean - 2 * sd, slack) << i;
  }
}

TEST_F(TStatFunctions, Stochastic) {
  auto* src = NewSeries<TCandleSeries>();
  src->SetManualData(true);
  for (size_t i = 0; i < V.size(); ++i) src->AddOHLC(X[i], V[i], V[i] + 1, V[i] - 2, V[i]);
  auto [st, f] = Calculated<TStochasticFunction>({src});
  f->SetPeriod(3);
  ExpectValues(st, {60.0, 83.33333333333334, 66.66666666666666, 80.0, 85.71428571428571, 60.0, 80.0, 87.5});
  for (int i = 0; i < st->Count(); ++i) EXPECT_NEAR(f->ComputeValue(src, i, i + 2), st->YValues()->GetValue(i), 1e-12);
  // Highest high = lowest low: 0, not a division by zero.
  auto* flat = NewSeries<TCandleSeries>();
  flat->SetManualData(true);
  for (int i = 0; i < 4; ++i) flat->AddOHLC(i, 5, 5, 5, 5);
  auto [fs, g] = Calculated<TStochasticFunction>({flat});
  g->SetPeriod(2);
  ExpectValues(fs, {0, 0, 0});
}

TEST_F(TStatFunctions, BollingerBands) {
  struct TCase {
    bool Exponential;
    std::vector<double> Upper, Lower;
  };
  const std::vector<TCase> cases = {
      {false,
       {12.632993161855453, 14.827771591182628, 15.16110492451596, 15.632993161855453, 18.265986323710905,
        17.632993161855453, 18.632993161855453, 22.442942668645983},
       {9.367006838144547, 9.83889507548404, 10.172228408817372, 12.367006838144547, 11.734013676289095,
        14.367006838144547, 15.367006838144547, 14.22372399802068}},
      {true,
       {12.632993161855453, 14.994438257849295, 15.244438257849295, 15.507993161855453, 18.703486323710905,
        17.351743161855453, 18.492368161855453, 23.03929683531265},
       {9.367006838144547, 10.005561742150705, 10.255561742150705, 12.242006838144547, 12.171513676289095,
        14.085756838144547, 15.226381838144547, 14.820078164687349}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Exponential);
    auto [upper, f] = Calculated<TBollingerFunction, TLineSeries>({Prices()});
    EXPECT_EQ(f->Period(), 10);
    EXPECT_EQ(f->Deviation(), 2);
    f->SetExponential(c.Exponential);
    f->SetPeriod(3);
    ExpectValues(upper, c.Upper);
    ExpectValues(f->LowBand(), c.Lower);
    ExpectXFrom(upper, 2);
    EXPECT_EQ(f->LowBand()->SeriesColor(), upper->SeriesColor());
  }
}

TEST_F(TStatFunctions, CrossPoints) {
  // Crossing once between their second and third points: at X 1.5, Y 1.5.
  auto* a = SourceXY({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  auto* b = SourceXY({{0, 3}, {1, 2}, {2, 1}, {3, 0}});
  auto [cross, f] = Calculated<TCrossPointsFunction, TLineSeries>({a, b});
  ASSERT_EQ(cross->Count(), 1);
  EXPECT_NEAR(cross->XValues()->GetValue(0), 1.5, 1e-12);
  EXPECT_NEAR(cross->YValues()->GetValue(0), 1.5, 1e-12);
  EXPECT_TRUE(f->GetEditorClassName().isEmpty());
  auto [alone, g] = Calculated<TCrossPointsFunction, TLineSeries>({a});
  EXPECT_EQ(alone->Count(), 0);
}

// The sliding sums restart every period: long sources and long periods give what the
// window formula gives.
TEST_F(TStatFunctions, SlidingWindowsMatchTheWindowFormula) {
  RandSeed = 3;
  std::vector<double> ys;
  double y = 1000;
  for (int i = 0; i < 3000; ++i) ys.push_back(y += Random(2001) / 100.0 - 10);
  TChartSeries* src = Source(ys);
  for (const int period : {1, 7, 500}) {
    for (const int variant : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << period << " " << variant);
      auto [t, f] = Calculated<TMovingAverageFunction>({src});
      f->SetWeighted(variant == 1);
      f->SetWeightedIndex(variant == 2);
      f->SetPeriod(period);
      ASSERT_EQ(t->Count(), 3000 - period + 1);
      for (int i = 0; i < t->Count(); i += 37)
        EXPECT_NEAR(t->YValues()->GetValue(i), f->ComputeValue(src, i, i + period - 1), 1e-9);
    }
  }
}

// The exponential average steps four points at once: against the plain recurrence in
// long double, for lengths around a step of four, period 1 (the values themselves),
// periods below 1 and one longer than the source, and a long source.
TEST_F(TStatFunctions, ExponentialAverageAgainstThePlainRecurrence) {
  RandSeed = 7;
  std::vector<double> long_;
  double y = 1000, scale = 0;
  for (int i = 0; i < 100003; ++i) {
    long_.push_back(y += Random(2001) / 100.0 - 10);
    scale = std::max(scale, std::fabs(y));
  }
  for (const int n : {2, 3, 4, 5, 6, 8, 9, 100003}) {
    for (const double period : {1.0, 0.5, 3.0, 14.0, 200000.0}) {
      SCOPED_TRACE(testing::Message() << n << " " << period);
      std::vector<double> out;
      ExpMovingAverage(long_.data(), n, period, out);
      ASSERT_EQ(out.size(), size_t(n));
      // In long double; the weights' own rounding in double alone puts the plain
      // recurrence some 1e-16 / k of the values' size off over long periods, hence a
      // bound relative to that size.
      const long double k = 2 / ((long double)period + 1), c = 1 - k;
      long double e = long_[0];
      double scale = std::fabs(long_[0]);
      EXPECT_EQ(out[0], long_[0]);
      for (int i = 1; i < n; ++i) {
        e = long_[size_t(i)] * k + c * e;
        scale = std::max(scale, std::fabs(long_[size_t(i)]));
        if (period == 1)
          EXPECT_EQ(out[size_t(i)], long_[size_t(i)]) << i;
        else
          EXPECT_NEAR(out[size_t(i)], double(e), 1e-10 * scale) << i;
      }
    }
  }
  std::vector<double> none{1};
  ExpMovingAverage(long_.data(), 1, 3, none);
  EXPECT_TRUE(none.empty());
  ExpMovingAverage(long_.data(), 5, 0, none);
  EXPECT_TRUE(none.empty());
}

// The means slide in blocks that start afresh now and then: against each window summed
// on its own in long double, for a window of one point (the values), one window over
// the whole source, counts around the blocks' edges, and a long source far from 0
// where rounding built up over the slide would show. Bollinger's bands slide alike.
TEST_F(TStatFunctions, MovingMeansAgainstWholeWindows) {
  RandSeed = 7;
  std::vector<double> ys;
  double y = 1e6;
  for (int i = 0; i < 70000; ++i) ys.push_back(y += Random(2001) / 100.0 - 10);
  struct TCase {
    int N, W, Step;
  };
  for (const TCase c : std::vector<TCase>{{1, 1, 1},
                                          {9, 9, 1},
                                          {5000, 1, 1},
                                          {4 * 4096, 1, 1},
                                          {4 * 4096 + 13, 14, 1},
                                          {4 * 4096 + 12, 14, 1},
                                          {8 * 4096 + 40, 14, 7},
                                          {70000, 14, 1},
                                          {70000, 1000, 13},
                                          {70000, 6000, 97},
                                          {70000, 70000, 1}}) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.W);
    std::vector<double> means;
    MovingMeans(ys.data(), c.N, c.W, means);
    ASSERT_EQ(means.size(), size_t(c.N - c.W + 1));
    for (int j = 0; j <= c.N - c.W; j += c.Step) {
      long double sum = 0;
      for (int k = j; k < j + c.W; ++k) sum += ys[size_t(k)];
      if (c.W == 1)
        EXPECT_EQ(means[size_t(j)], ys[size_t(j)]) << j;
      else
        EXPECT_NEAR(means[size_t(j)], double(sum / c.W), 1e-9 * 1e6) << j;
    }
  }
  // A flat stretch gives its value exactly.
  const std::vector<double> flat(20000, 7.25);
  std::vector<double> means;
  MovingMeans(flat.data(), int(flat.size()), 10, means);
  for (double m : means) ASSERT_EQ(m, 7.25);

  std::vector<double> prices;
  double p = 1000;
  for (int i = 0; i < 40000; ++i) prices.push_back(p += Random(2001) / 100.0 - 10);
  TChartSeries* src = Source(prices);
  for (const int period : {1, 14, 5000, 40000}) {
    SCOPED_TRACE(period);
    auto [upper, b] = Calculated<TBollingerFunction, TLineSeries>({src});
    b->SetExponential(false);
    b->SetPeriod(period);
    ASSERT_EQ(upper->Count(), 40000 - period + 1);
    for (int j = 0; j < upper->Count(); j += 31) {
      long double sum = 0, squares = 0;
      for (int k = j; k < j + period; ++k) {
        sum += prices[size_t(k)];
        squares += (long double)prices[size_t(k)] * prices[size_t(k)];
      }
      const long double q = (period * squares - sum * sum) / ((long double)period * period);
      const double mean = double(sum / period), sd = q > 0 ? double(std::sqrt(q)) : 0;
      // The deviation's formula loses digits to cancellation: a looser bound.
      EXPECT_NEAR(upper->YValues()->GetValue(j), mean + 2 * sd, 1e-6) << j;
      EXPECT_NEAR(b->LowBand()->YValues()->GetValue(j), mean - 2 * sd, 1e-6) << j;
      EXPECT_EQ(upper->XValues()->GetValue(j), j + period - 1);
      EXPECT_EQ(b->LowBand()->XValues()->GetValue(j), j + period - 1);
    }
  }
}

TEST_F(TStatFunctions, RegisteredInTheGallery) {
  struct TCase {
    const QMetaObject* Class;
    const QString* Text;
    const QString* Page;
  };
  for (const TCase& c : std::vector<TCase>{
           {&TMovingAverageFunction::staticMetaObject, &MsgFunctionMovingAverage, &MsgGalleryPageFinancial},
           {&TExpAverageFunction::staticMetaObject, &MsgFunctionExpAverage, &MsgGalleryPageExtended},
           {&TRMSFunction::staticMetaObject, &MsgFunctionRMS, &MsgGalleryPageExtended},
           {&TBollingerFunction::staticMetaObject, &MsgFunctionBollinger, &MsgGalleryPageFinancial},
           {&TCrossPointsFunction::staticMetaObject, &MsgFunctionCrossPoints, &MsgGalleryPageExtended},
       }) {
    bool found = false;
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
      TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
      if (t->FunctionKind != c.Class) continue;
      found = true;
      EXPECT_EQ(t->Description(), *c.Text);
      EXPECT_EQ(t->Page(), *c.Page);
    }
    EXPECT_TRUE(found) << c.Class->className();
  }
  EXPECT_EQ(MsgFunctionMovingAverage, QStringLiteral("Moving\rAverage"));
}

}  // namespace
