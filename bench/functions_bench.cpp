// Functions over a million points: the average with periods of 10 and 10,000 (the
// time must not grow with the period), the running sum and a fit of five
// coefficients. Each iteration also times one plain pass summing the same values,
// and the counter "ratio" is the function's time over that pass's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Chart.h"
#include "common/FunctionTiming.h"
#include "JovCurvFit.h"
#include "JovFunci.h"

namespace {

constexpr int NumPoints = 1000000;

struct TSetup {
  std::unique_ptr<TComponent> Form{new TComponent(nullptr)};
  TChart* Chart = new TChart(Form.get());
  TChartSeries* Source = new TChartSeries(Form.get());
  TChartSeries* Result = new TChartSeries(Form.get());

  TSetup() {
    Source->SetParentChart(Chart);
    Result->SetParentChart(Chart);
    Source->SetManualData(true);
    Source->BeginBatch();
    // A smooth walk with some noise, positive everywhere.
    unsigned r = 12345;
    double y = 1000;
    for (int i = 0; i < NumPoints; ++i) {
      r = r * 1103515245u + 12345u;
      y += double(int(r >> 16) % 201 - 100) / 100;
      Source->AddXY(i, y);
    }
    Source->EndBatch();
  }
};

TSetup& Setup() {
  static TSetup s;
  return s;
}

void Run(benchmark::State& State, TJovFunction* F) {
  TimeFunction(State, Setup().Source, Setup().Result, F);
}

void BM_Average(benchmark::State& State) {
  auto* f = new TAverageJovFunction(Setup().Form.get());
  f->InitPeriod(double(State.range(0)));
  Run(State, f);
}
BENCHMARK(BM_Average)->Arg(10)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AverageWithoutNulls(benchmark::State& State) {
  auto* f = new TAverageJovFunction(Setup().Form.get());
  f->SetIncludeNulls(false);
  f->InitPeriod(double(State.range(0)));
  Run(State, f);
}
BENCHMARK(BM_AverageWithoutNulls)->Arg(10)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Cumulative(benchmark::State& State) { Run(State, new TCumulative(Setup().Form.get())); }
BENCHMARK(BM_Cumulative)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CurveFitting(benchmark::State& State) {
  auto* f = new TCurveFittingFunction(Setup().Form.get());
  f->SetPolyDegree(5);
  Run(State, f);
}
BENCHMARK(BM_CurveFitting)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
