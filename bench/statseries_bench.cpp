// Statistical series: a funnel's quote order restored once per change of the data
// (adding n segments in any order stays linear, with or without a batch), the same
// adds with the order restored at every add as the baseline, a histogram of a million
// values (one pass to bin them, then one bar per bin), and drawing histograms of up to
// a million bars (one pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "Chart.h"
#include "Funnel.h"
#include "Histogram.h"

namespace {

std::vector<double> RandomValues(int N, unsigned Seed) {
  std::mt19937 gen(Seed);
  std::uniform_real_distribution<double> d(0, 1000);
  std::vector<double> v(static_cast<size_t>(N));
  for (double& x : v) x = d(gen);
  return v;
}

void BM_FunnelAddSegments(benchmark::State& State) {
  const int n = int(State.range(0));
  const std::vector<double> quotes = RandomValues(n, 7);
  for (auto _ : State) {
    TFunnelSeries f(nullptr);
    for (int i = 0; i < n; ++i) f.AddSegment(quotes[size_t(i)], quotes[size_t(i)] * 0.8);
    f.Recalc();
    benchmark::DoNotOptimize(f.FirstQuote());
  }
  State.SetItemsProcessed(State.iterations() * n);
  State.SetComplexityN(n);
}
BENCHMARK(BM_FunnelAddSegments)->RangeMultiplier(4)->Range(1 << 12, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FunnelAddSegmentsBatched(benchmark::State& State) {
  const int n = int(State.range(0));
  const std::vector<double> quotes = RandomValues(n, 7);
  for (auto _ : State) {
    TFunnelSeries f(nullptr);
    f.BeginBatch();
    for (int i = 0; i < n; ++i) f.AddSegment(quotes[size_t(i)], quotes[size_t(i)] * 0.8);
    f.EndBatch();
    benchmark::DoNotOptimize(f.Sorted());
  }
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_FunnelAddSegmentsBatched)->Arg(100000)->Unit(benchmark::kMillisecond);

// The order restored after every add, as a funnel that sorts at each add would.
void BM_FunnelSortAtEveryAdd(benchmark::State& State) {
  const int n = int(State.range(0));
  const std::vector<double> quotes = RandomValues(n, 7);
  for (auto _ : State) {
    TFunnelSeries f(nullptr);
    for (int i = 0; i < n; ++i) {
      f.AddSegment(quotes[size_t(i)], quotes[size_t(i)] * 0.8);
      f.Recalc();
    }
    benchmark::DoNotOptimize(f.FirstQuote());
  }
  State.SetItemsProcessed(State.iterations() * n);
  State.SetLabel("baseline");
}
BENCHMARK(BM_FunnelSortAtEveryAdd)->Arg(1 << 12)->Arg(1 << 13)->Unit(benchmark::kMillisecond);

struct TChartSetup {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  THistogramSeries* Series = new THistogramSeries(nullptr);
  TChartSetup() {
    Chart->SetBounds(0, 0, 800, 500);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->AddSeries(Series);
    Bitmap.SetSize(800, 500);
  }
  ~TChartSetup() { Chart->FreeAllSeries(nullptr); }
  void Draw() { Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, 800, 500)); }
};

// One pass over the values into the bins, one bar per bin, one drawing.
void BM_HistogramOfValues(benchmark::State& State) {
  const int n = int(State.range(0)), bins = int(State.range(1));
  const std::vector<double> values = RandomValues(n, 11);
  TChartSetup s;
  std::vector<double> counts(static_cast<size_t>(bins));
  for (auto _ : State) {
    std::fill(counts.begin(), counts.end(), 0.0);
    for (double v : values) counts[std::min(size_t(bins) - 1, size_t(v / 1000 * bins))] += 1;
    s.Series->Clear();
    s.Series->AddArray(counts);
    s.Draw();
  }
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_HistogramOfValues)->Args({1000000, 100})->Args({1000000, 1000})->Unit(benchmark::kMillisecond);

void BM_HistogramDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  TChartSetup s;
  s.Series->AddArray(RandomValues(n, 3));
  for (auto _ : State) s.Draw();
  State.SetItemsProcessed(State.iterations() * n);
  State.SetComplexityN(n);
}
BENCHMARK(BM_HistogramDraw)->RangeMultiplier(8)->Range(1 << 11, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
