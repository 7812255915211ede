// Point store of a series: appending a million points one by one in ascending X
// (linear thanks to geometric growth), 100k points in random X order (binary-search
// inserts), 200k points in random X order inside a batch beside the same points in order
// (the batch orders once at its end; "ratio" is random over in order), and the minimum
// and maximum over a million values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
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

std::vector<double> ShuffledX(int N) {
  std::vector<double> xs(static_cast<size_t>(N));
  std::iota(xs.begin(), xs.end(), 0.0);
  std::shuffle(xs.begin(), xs.end(), std::mt19937(42));
  return xs;
}

// The thread's processor time: on a shared machine it varies less than the clock.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One batch of adds of these X values (Y the same), timed on the thread's processor
// time; the series' first X is checked so that the work is used.
double BatchSeconds(const std::vector<double>& Xs) {
  const double t0 = ThreadSeconds();
  TChartSeries s(nullptr);
  s.BeginBatch();
  for (double x : Xs) s.AddXY(x, x);
  s.EndBatch();
  const double seconds = ThreadSeconds() - t0;
  benchmark::DoNotOptimize(s.XValues()->Value[0]);
  if (s.XValues()->Value[0] != 0 || s.Count() != int(Xs.size())) std::abort();
  return seconds;
}

void BM_InsertRandomXBatched(benchmark::State& State) {
  const std::vector<double> xs = ShuffledX(int(State.range(0)));
  for (auto _ : State) benchmark::DoNotOptimize(BatchSeconds(xs));
  State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_InsertRandomXBatched)->Arg(200000)->Unit(benchmark::kMillisecond);

// Random against in-order X, 200k points each in a batch, alternating, best of nine.
void BM_RandomVersusInOrderBatched(benchmark::State& State) {
  const int n = int(State.range(0));
  const std::vector<double> random = ShuffledX(n);
  std::vector<double> inOrder(static_cast<size_t>(n));
  std::iota(inOrder.begin(), inOrder.end(), 0.0);
  double r = 1e9, o = 1e9;
  for (auto _ : State)
    for (int i = 0; i < 9; ++i) {
      r = std::min(r, BatchSeconds(random));
      o = std::min(o, BatchSeconds(inOrder));
    }
  State.counters["random_ms"] = r * 1000;
  State.counters["in_order_ms"] = o * 1000;
  State.counters["ratio"] = r / o;
  std::printf("%d points in a batch, random X / in order: %.2f\n", n, r / o);
}
BENCHMARK(BM_RandomVersusInOrderBatched)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
