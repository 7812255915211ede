// Projection of a million chart points through the GDI canvas: the orthogonal view
// and the rotated view with perspective, as every 3D series pays per point.
#include <benchmark/benchmark.h>

#include <vector>

#include "JoCanvas.h"

namespace {

constexpr int NumPoints = 1000000;

// Built on the first call and then shared, so both views project the same points.
const std::vector<TPoint3D>& Points() {
  static const std::vector<TPoint3D> pts = [] {
    std::vector<TPoint3D> v(NumPoints);
    // Seeding right before the draws makes the point set repeatable from run to run.
    RandSeed = 1234;
    for (auto& p : v) p = {Random(800), Random(600), Random(100)};
    return v;
  }();
  return pts;
}

// Only the orthogonal flag and the perspective (0 or 40) differ between the two cases; the angles
// are set alike.
void Project(benchmark::State& State, bool Orthogonal) {
  TView3DOptions o;
  o.SetOrthogonal(Orthogonal);
  o.SetPerspective(Orthogonal ? 0 : 40);
  o.SetRotation(330);
  o.SetElevation(340);
  o.SetTilt(10);
  TJovCanvas3D canvas;
  canvas.SetBufferedDisplay(false);
  canvas.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 800, 600));
  canvas.CalcProjection(100, TRect(0, 0, 800, 600), TRect(40, 40, 760, 560));
  // Fetched before the loop so that generating the points is not timed.
  const auto& pts = Points();
  for (auto _ : State) {
    // 64 bits wide: a million points averaging 1,000 for X + Y already add up to 1e9, near the
    // 32-bit limit.
    Int64 sum = 0;
    for (const auto& p : pts) {
      const TPoint s = canvas.ProjectPoint(p.X, p.Y, p.Z);
      sum += s.X + s.Y;
    }
    benchmark::DoNotOptimize(sum);
  }
  State.SetItemsProcessed(State.iterations() * NumPoints);
}

void BM_ProjectOrthogonal(benchmark::State& State) { Project(State, true); }
void BM_ProjectRotatedPerspective(benchmark::State& State) { Project(State, false); }

}  // namespace

BENCHMARK(BM_ProjectOrthogonal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectRotatedPerspective)->Unit(benchmark::kMillisecond);
