// A chart file of many empty series: reading it into a chart and freeing the chart, at
// 10,000 and 20,000 series. "x_10k" is a case's time over the 10,000-series case of the
// same kind (linear costs give 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "Chart.h"
#include "JovStore.h"
#include "Series.h"

namespace {

// The chart file of a form holding a chart and Count line series without points.
std::unique_ptr<TMemoryStream> ChartFile(int Count) {
  TComponent form(nullptr);
  auto* chart = new TChart(&form);
  chart->SetName(QStringLiteral("Chart1"));
  for (int i = 0; i < Count; ++i) {
    auto* s = new TLineSeries(&form);
    s->SetName(QStringLiteral("Series%1").arg(i + 1));
    s->SetParentChart(chart);
  }
  auto file = std::make_unique<TMemoryStream>();
  WriteChartToStream(chart, file.get(), false, false);
  return file;
}

// A form with an empty chart to read into.
struct TTarget {
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>(nullptr);
  TCustomChart* Chart = new TChart(Form.get());
};

std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}

void Report(benchmark::State& State, const std::string& Kind, int Count, double Seconds) {
  const double each = Seconds / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  if (Count == 10000) Times()[Kind] = each;
  if (Times().count(Kind) && Times()[Kind] > 0) State.counters["x_10k"] = each / Times()[Kind];
  State.counters["series"] = Count;
}

void BM_ReadEmptySeries(benchmark::State& State) {
  const int count = int(State.range(0));
  const auto file = ChartFile(count);
  double seconds = 0;
  for (auto _ : State) {
    TTarget target;
    file->SetPosition(0);
    const auto start = std::chrono::steady_clock::now();
    ReadChartFromStream(target.Chart, file.get());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (target.Chart->SeriesCount() != count) State.SkipWithError("series lost");
    State.PauseTiming();
    target.Form.reset();
    State.ResumeTiming();
  }
  Report(State, "read", count, seconds);
}
BENCHMARK(BM_ReadEmptySeries)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FreeEmptySeries(benchmark::State& State) {
  const int count = int(State.range(0));
  const auto file = ChartFile(count);
  double seconds = 0;
  for (auto _ : State) {
    State.PauseTiming();
    TTarget target;
    file->SetPosition(0);
    ReadChartFromStream(target.Chart, file.get());
    State.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    target.Form.reset();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Report(State, "free", count, seconds);
}
BENCHMARK(BM_FreeEmptySeries)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
