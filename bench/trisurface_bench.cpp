// Triangle surface: the triangulation of 10k and 100k scattered points (the same
// points that bench/trisurface_vs_scipy.py hands to scipy's Delaunay), and a drawing.
#include <benchmark/benchmark.h>

#include "common/SplitMix.h"

#include <cstdint>
#include <memory>

#include "Chart.h"
#include "JovTriSurface.h"

namespace {

void Fill(TTriSurfaceSeries* S, int N) {
  TSplitMix r{uint64_t(N)};
  S->BeginBatch();
  for (int i = 0; i < N; ++i) {
    const double x = r.Next(), z = r.Next();
    S->AddXYZ(x, x * z, z);
  }
  S->EndBatch();
}

void BM_TriSurfaceTriangulate(benchmark::State& State) {
  const int n = int(State.range(0));
  TTriSurfaceSeries s(nullptr);
  Fill(&s, n);
  for (auto _ : State) {
    s.Triangulate();
    benchmark::DoNotOptimize(s.NumTriangles());
  }
  State.counters["points"] = n;
  State.counters["triangles"] = s.NumTriangles();
}
BENCHMARK(BM_TriSurfaceTriangulate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A regular grid: ties and collinear rows everywhere, which must not slow the sweep down.
void BM_TriSurfaceGrid300x300(benchmark::State& State) {
  TTriSurfaceSeries s(nullptr);
  s.BeginBatch();
  for (int x = 0; x < 300; ++x)
    for (int z = 0; z < 300; ++z) s.AddXYZ(x, 0, z);
  s.EndBatch();
  for (auto _ : State) {
    s.Triangulate();
    benchmark::DoNotOptimize(s.NumTriangles());
  }
  State.counters["triangles"] = s.NumTriangles();
}
BENCHMARK(BM_TriSurfaceGrid300x300)->Unit(benchmark::kMillisecond);

void BM_TriSurfaceDraw10k(benchmark::State& State) {
  std::unique_ptr<TChart> chart(new TChart(nullptr));
  chart->SetBounds(0, 0, 800, 600);
  chart->Legend()->SetVisible(false);
  TBitmap bitmap;
  bitmap.SetSize(800, 600);
  auto* s = new TTriSurfaceSeries(nullptr);
  chart->AddSeries(s);
  Fill(s, 10000);
  for (auto _ : State) chart->DrawToCanvas(bitmap.Canvas(), TRect(0, 0, 800, 600));
  chart->FreeAllSeries(nullptr);
}
BENCHMARK(BM_TriSurfaceDraw10k)->Unit(benchmark::kMillisecond);

}  // namespace
