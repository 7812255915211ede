// The OpenGL canvas beside the GDI canvas, in the same run and on the same charts: a 3D
// bar chart of 1,000 bars and a surface of 100 x 100 cells, each drawn into an 800 x 600
// bitmap. The OpenGL cases run on Mesa's software renderer (llvmpipe) and print
// "x_gdi", their time over the GDI canvas' time. Without an OpenGL context (no display:
// run under xvfb-run) they are skipped with the reason.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>

#include "Chart.h"
#include "JovOpenGL.h"
#include "JovSurfa.h"
#include "OpenGL2.h"
#include "Series.h"

namespace {

constexpr int W = 800, H = 600;

std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}

struct TBenchChart {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  TJovOpenGL GL{nullptr};
  TBenchChart() {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetView3D(true);
    Chart->Legend()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  ~TBenchChart() {
    GL.SetJovPanel(nullptr);
    Chart->FreeAllSeries(nullptr);
  }
  void Draw() { Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H)); }
};

void FillBars(TChart* Chart) {
  auto* S = new TBarSeries(Chart);
  S->SetParentChart(Chart);
  S->Marks()->SetVisible(false);
  for (int i = 0; i < 1000; ++i) S->Add(50 + 40 * std::sin(i * 0.01));
}

void FillSurface(TChart* Chart) {
  auto* S = new TSurfaceSeries(Chart);
  S->SetParentChart(Chart);
  S->BeginBatch();
  for (int x = 0; x <= 100; ++x)
    for (int z = 0; z <= 100; ++z) S->AddXYZ(x, std::sin(x * 0.06) * std::cos(z * 0.05), z);
  S->EndBatch();
}

// Times the drawing; the OpenGL case also reports its ratio to the GDI case of its key.
void Run(benchmark::State& State, const std::string& Key, bool OpenGL, void (*Fill)(TChart*)) {
  TBenchChart C;
  Fill(C.Chart.get());
  if (OpenGL) {
    C.GL.SetJovPanel(C.Chart.get());
    C.GL.SetActive(true);
    if (!C.GL.Active()) {
      State.SkipWithError(C.GL.InactiveReason().toStdString().c_str());
      return;
    }
  }
  C.Draw();  // the context, the glyphs and the grid index are made once
  const auto Start = std::chrono::steady_clock::now();
  for (auto _ : State) C.Draw();
  const double Each = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() /
                      double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  if (!OpenGL)
    Times()[Key] = Each;
  else if (Times().count(Key) && Times()[Key] > 0)
    State.counters["x_gdi"] = Each / Times()[Key];
}

void BM_GDI_Bars1000(benchmark::State& State) { Run(State, "bars", false, FillBars); }
void BM_OpenGL_Bars1000(benchmark::State& State) { Run(State, "bars", true, FillBars); }
void BM_GDI_Surface100x100(benchmark::State& State) { Run(State, "surface", false, FillSurface); }
void BM_OpenGL_Surface100x100(benchmark::State& State) { Run(State, "surface", true, FillSurface); }

BENCHMARK(BM_GDI_Bars1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGL_Bars1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GDI_Surface100x100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGL_Surface100x100)->Unit(benchmark::kMillisecond);

}  // namespace
