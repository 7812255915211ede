// Grid series: contour lines of a 500 x 500 grid at 20 levels (the same grid and levels
// that bench/contour_vs_contourpy.py hands to contourpy), a surface drawn at 30 x 30 and
// 300 x 300 cells (the cost per cell must not grow: nothing is allocated per cell), and
// a 1000 x 1000 colour grid drawn in one bitmap pass; gridding 10k and 100k scattered
// points into a 50 x 50 surface (the points bench/gridding_vs_scipy.py hands to scipy's
// linear griddata), and a 50 x 50 surface redrawn, unchanged and turned, against its
// first drawing.
#include <benchmark/benchmark.h>

#include "common/SplitMix.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Chart.h"
#include "JovGridding.h"
#include "JovPoin3.h"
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

// ---- Gridding ----

// The smooth function sampled at the scattered points; the script computes the same.
double Smooth(double X, double Z) { return std::sin(3 * X) * std::cos(2 * Z) + 0.5 * X * Z; }

constexpr int GridSize = 50;

// N points in the unit square, X then Z from one splitmix stream seeded with N.
void FillScattered(TPoint3DSeries* S, int N) {
  TSplitMix r{uint64_t(N)};
  S->BeginBatch();
  for (int i = 0; i < N; ++i) {
    const double x = r.Next(), z = r.Next();
    S->AddXYZ(x, Smooth(x, z), z);
  }
  S->EndBatch();
}

// The nearest-point grid, with the largest difference from the function at the nodes.
// With SURFACE_BENCH_GRID_DIR set, the grid's values go to grid_<N>.txt there (row by
// row, each row's columns), for the script to compare with scipy's.
void BM_GridFromXYZ(benchmark::State& State) {
  const int n = int(State.range(0));
  TPoint3DSeries source(nullptr);
  TSurfaceSeries target(nullptr);
  FillScattered(&source, n);
  for (auto _ : State) {
    GridFromXYZ(&source, &target, GridSize);
    benchmark::DoNotOptimize(target.YValues()->Value.data());
  }
  const double minX = source.XValues()->MinValue(), minZ = source.ZValues()->MinValue();
  const double spanX = source.XValues()->MaxValue() - minX, spanZ = source.ZValues()->MaxValue() - minZ;
  double largest = 0;
  QString text;
  QTextStream out(&text);
  out.setRealNumberPrecision(17);
  for (int row = 1; row <= GridSize; ++row)
    for (int col = 1; col <= GridSize; ++col) {
      const double y = target.YValues()->Value[size_t(target.GridIndex(row, col))];
      const double x = (row - 1) * spanX / GridSize + minX, z = (col - 1) * spanZ / GridSize + minZ;
      largest = std::max(largest, std::fabs(y - Smooth(x, z)));
      out << y << '\n';
    }
  if (const char* dir = std::getenv("SURFACE_BENCH_GRID_DIR")) {
    QFile f(QString::fromLocal8Bit(dir) + QStringLiteral("/grid_%1.txt").arg(n));
    if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
  }
  State.counters["points"] = n;
  State.counters["nodes"] = GridSize * GridSize;
  State.counters["max_diff_from_f"] = largest;
}
BENCHMARK(BM_GridFromXYZ)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- Redrawing ----

double Elapsed(std::chrono::steady_clock::time_point Since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Since).count();
}

// A 50 x 50 surface (palette, border, as on the pages) in a fresh 3D chart.
std::unique_ptr<TBenchChart> Surface50(TSurfaceSeries*& S) {
  auto c = std::make_unique<TBenchChart>(true);
  S = new TSurfaceSeries(nullptr);
  c->Chart->AddSeries(S);
  S->SetUsePalette(true);
  S->SetUseColorRange(false);
  FillGrid(S, 50);
  return c;
}

// The median of the first drawings of fresh charts, and every redraw timed against it:
// unchanged (Turned 0) or after the view turned by a degree, as a drag of the rotate
// tool does (Turned 1). redraw_over_first must stay within 2.
void BM_Surface50RedrawAgainstFirstDraw(benchmark::State& State) {
  const bool turned = State.range(0) != 0;
  std::vector<double> firsts;
  for (int k = 0; k < 7; ++k) {
    TSurfaceSeries* s = nullptr;
    auto c = Surface50(s);
    const auto t0 = std::chrono::steady_clock::now();
    c->Draw();
    firsts.push_back(Elapsed(t0));
  }
  std::sort(firsts.begin(), firsts.end());
  const double first = firsts[firsts.size() / 2];
  TSurfaceSeries* s = nullptr;
  auto c = Surface50(s);
  c->Draw();
  TView3DOptions* v = c->Chart->View3DOptions();
  v->SetOrthogonal(false);
  double total = 0;
  int step = 0;
  for (auto _ : State) {
    if (turned) v->SetRotation(300 + (step++ % 60));
    const auto t0 = std::chrono::steady_clock::now();
    c->Draw();
    const double ms = Elapsed(t0);
    total += ms;
    State.SetIterationTime(ms / 1000);
  }
  State.counters["first_ms"] = first;
  State.counters["redraw_ms"] = total / double(std::max<int64_t>(1, State.iterations()));
  State.counters["redraw_over_first"] = State.counters["redraw_ms"] / first;
}
BENCHMARK(BM_Surface50RedrawAgainstFirstDraw)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
