// Grid series: contour lines of a 500 x 500 grid at 20 levels (the same grid and levels
// that bench/contour_vs_contourpy.py hands to contourpy), a surface drawn at 30 x 30 and
// 300 x 300 cells (the cost per cell must not grow: nothing is allocated per cell), and
// a 1000 x 1000 colour grid drawn in one bitmap pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "Chart.h"
#include "JovSurfa.h"

namespace {

// The grid's function; the Python script computes the same one.
double GridValue(int X, int Z) { return std::sin(X * 0.05) * std::cos(Z * 0.04) + 0.001 * X; }

template <class T>
void FillGrid(T* S, int N) {
  S->BeginBatch();
  for (int x = 0; x < N; ++x)
    for (int z = 0; z < N; ++z) S->AddXYZ(x, GridValue(x, z), z);
  S->EndBatch();
}

struct TBenchChart {
  static constexpr int W = 800, H = 600;
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  explicit TBenchChart(bool View3D) {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetView3D(View3D);
    Chart->Legend()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  ~TBenchChart() { Chart->FreeAllSeries(nullptr); }
  void Draw() { Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H)); }
};

// Index and trace: what contourpy does from its arrays.
void BM_Contour500x500At20Levels(benchmark::State& State) {
  const int n = 500;
  TContourSeries s(nullptr);
  FillGrid(&s, n);
  const double lo = s.YValues()->MinValue(), hi = s.YValues()->MaxValue();
  for (int i = 1; i <= 20; ++i) s.Levels()->AddLevel()->SetUpToValue(lo + (hi - lo) * i / 21);
  size_t points = 0, lines = 0;
  for (auto _ : State) {
    s.FillGridIndex();
    s.TraceLevels();
    points = lines = 0;
    for (int i = 0; i < s.Levels()->Count(); ++i) {
      lines += s.Levels()->Items(i)->Segments.size();
      for (const TLevelSegment& seg : s.Levels()->Items(i)->Segments) points += seg.size();
    }
    benchmark::DoNotOptimize(points);
  }
  State.counters["points"] = double(points);
  State.counters["lines"] = double(lines);
  State.SetItemsProcessed(State.iterations() * int64_t(n - 1) * (n - 1));
}
BENCHMARK(BM_Contour500x500At20Levels)->Unit(benchmark::kMillisecond);

// Cells per second must stay flat from 30 x 30 to 300 x 300.
// Draws a grid of N x N nodes again and again; Cells is what one drawing covers.
template <class T>
void DrawGrid(benchmark::State& State, bool View3D, int N, int64_t Cells) {
  TBenchChart c(View3D);
  auto* s = new T(nullptr);
  c.Chart->AddSeries(s);
  FillGrid(s, N);
  s->Pen()->SetVisible(false);
  c.Draw();
  for (auto _ : State) c.Draw();
  State.SetItemsProcessed(State.iterations() * Cells);
}

void BM_SurfaceDraw(benchmark::State& State) {
  const int n = int(State.range(0)) + 1;
  DrawGrid<TSurfaceSeries>(State, true, n, int64_t(n - 1) * (n - 1));
}
BENCHMARK(BM_SurfaceDraw)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ColorGridDraw1000(benchmark::State& State) { DrawGrid<TColorGridSeries>(State, false, 1000, 1000 * 1000); }
BENCHMARK(BM_ColorGridDraw1000)->Unit(benchmark::kMillisecond);

}  // namespace
