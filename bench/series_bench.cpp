// Point store of a series: appending a million points one by one in ascending X
// (linear thanks to geometric growth), 100k points in random X order (binary-search
// inserts), and the minimum and maximum over a million values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "JoEngine.h"

namespace {

void BM_AppendAscending(benchmark::State& State) {
  const int n = int(State.range(0));
  for (auto _ : State) {
    TChartSeries s(nullptr);
    for (int i = 0; i < n; ++i) s.AddXY(i, i & 1023);
    benchmark::DoNotOptimize(s.Count());
  }
  State.SetItemsProcessed(State.iterations() * n);
  State.SetComplexityN(n);
}
BENCHMARK(BM_AppendAscending)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_AppendBatched(benchmark::State& State) {
  const int n = int(State.range(0));
  for (auto _ : State) {
    TChartSeries s(nullptr);
    s.BeginBatch();
    for (int i = 0; i < n; ++i) s.AddXY(i, i & 1023);
    s.EndBatch();
    benchmark::DoNotOptimize(s.Count());
  }
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_AppendBatched)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_InsertRandomX(benchmark::State& State) {
  const int n = int(State.range(0));
  std::vector<double> xs(static_cast<size_t>(n));
  std::iota(xs.begin(), xs.end(), 0.0);
  std::shuffle(xs.begin(), xs.end(), std::mt19937(42));
  for (auto _ : State) {
    TChartSeries s(nullptr);
    for (double x : xs) s.AddXY(x, x);
    benchmark::DoNotOptimize(s.Count());
  }
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_InsertRandomX)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MinMax(benchmark::State& State) {
  const int n = int(State.range(0));
  TChartSeries s(nullptr);
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(-1e6, 1e6);
  s.BeginBatch();
  for (int i = 0; i < n; ++i) s.AddXY(i, d(gen));
  s.EndBatch();
  for (auto _ : State) {
    s.YValues()->Modified = true;  // force the one-pass recomputation
    benchmark::DoNotOptimize(s.YValues()->MinValue());
    benchmark::DoNotOptimize(s.YValues()->MaxValue());
  }
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_MinMax)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
