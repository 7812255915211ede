// Timing of a function's recalculation beside one plain pass over the same values, for
// the benchmarks of the series layer's functions.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "JoEngine.h"

inline double SecondsSince(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// The plain pass: the values summed once.
inline double PlainSum(TChartSeries* Source) {
  const double* v = Source->YValues()->Value.data();
  const int n = Source->Count();
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += v[i];
  return sum;
}

// Result recalculated by F from Source in every iteration; the counter "ratio" is the
// recalculation's time over the plain pass's. Result gives up F and Source at the end.
inline void TimeFunction(benchmark::State& State, TChartSeries* Source, TChartSeries* Result, TJovFunction* F) {
  Result->SetFunctionType(F);
  Result->SetDataSource(Source);  // calculates once before timing
  double function = 0, plain = 0;
  for (auto _ : State) {
    auto start = std::chrono::steady_clock::now();
    Result->ReloadData();
    const double t = SecondsSince(start);
    State.SetIterationTime(t);
    function += t;
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainSum(Source));
    plain += SecondsSince(start);
    benchmark::DoNotOptimize(Result->Count());
  }
  State.counters["ratio"] = plain > 0 ? function / plain : 0;
  State.counters["results"] = Result->Count();
  State.SetItemsProcessed(State.iterations() * Source->Count());
  Result->SetDataSource(nullptr);
  Result->SetFunctionType(nullptr);
}
