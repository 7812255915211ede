// The fill with sample values and the first draw of a line series without pointers at
// one and five million points, beside the fast line on the same points (the same seed,
// so the same random walk) in the same 1000 x 600 picture, in the same run. The line's
// counters "x_fast", "x_fast_fill" and "x_fast_draw" are its times over the fast line's
// (1 is as fast; the goal is below 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "Chart.h"
#include "Series.h"

namespace {

constexpr int W = 1000, H = 600;
constexpr Cardinal Seed = 20261228;

struct TTimes {
  double Fill = 0, Draw = 0;
};

std::map<int, TTimes>& FastTimes() {
  static std::map<int, TTimes> times;
  return times;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point Start) { return std::chrono::duration<double>(Clock::now() - Start).count(); }

// Each iteration: a new chart, the sample values, the first draw.
template <class T>
TTimes FillAndDraw(benchmark::State& State, int N) {
  TTimes total;
  TBitmap bitmap;
  bitmap.SetSize(W, H);
  for (auto _ : State) {
    TChart chart(nullptr);
    chart.SetBounds(0, 0, W, H);
    chart.SetView3D(false);
    chart.Legend()->SetVisible(false);
    auto* s = new T(nullptr);
    chart.AddSeries(s);
    RandSeed = Seed;
    auto start = Clock::now();
    s->FillSampleValues(N);
    total.Fill += Since(start);
    start = Clock::now();
    chart.DrawToCanvas(bitmap.Canvas(), TRect(0, 0, W, H));
    bitmap.Canvas()->EndPaint();
    total.Draw += Since(start);
    chart.FreeAllSeries(nullptr);
  }
  const double n = double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  total.Fill /= n;
  total.Draw /= n;
  State.counters["fill_ms"] = total.Fill * 1000;
  State.counters["draw_ms"] = total.Draw * 1000;
  State.SetItemsProcessed(State.iterations() * N);
  return total;
}

void BM_FastLineFillAndFirstDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  FastTimes()[n] = FillAndDraw<TFastLineSeries>(State, n);
}

void BM_LineFillAndFirstDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  const TTimes line = FillAndDraw<TLineSeries>(State, n);
  auto it = FastTimes().find(n);
  if (it == FastTimes().end()) return;
  const TTimes& fast = it->second;
  if (fast.Fill + fast.Draw > 0) State.counters["x_fast"] = (line.Fill + line.Draw) / (fast.Fill + fast.Draw);
  if (fast.Fill > 0) State.counters["x_fast_fill"] = line.Fill / fast.Fill;
  if (fast.Draw > 0) State.counters["x_fast_draw"] = line.Draw / fast.Draw;
}

void Sizes(benchmark::internal::Benchmark* B) {
  for (int n : {1000000, 5000000}) B->Arg(n);
  B->Unit(benchmark::kMillisecond);
}

}  // namespace

// The fast line first: the line's ratios read its times.
BENCHMARK(BM_FastLineFillAndFirstDraw)->Apply(Sizes);
BENCHMARK(BM_LineFillAndFirstDraw)->Apply(Sizes);
