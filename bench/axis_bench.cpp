// The label layout of an axis over a million-point series: the automatic limits, the
// room the axis takes and its drawing with value labels, and with one point label per
// point, on the GDI canvas into an off-screen bitmap.
#include <benchmark/benchmark.h>

#include <memory>

#include "JoEngine.h"

namespace {

constexpr int NumPoints = 1000000;

struct TBenchChart {
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TBitmap Bitmap;
  TChartSeries* Series = new TChartSeries(nullptr);

  explicit TBenchChart(bool Labelled) {
    Chart->SetView3D(false);
    Bitmap.SetSize(1000, 600);
    auto* canvas = new TJovCanvas3D;
    Chart->SetCanvas(canvas);
    canvas->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 1000, 600));
    Chart->SetChartRect(TRect(60, 20, 960, 560));
    Chart->NormalizeChartRect();
    Series->BeginBatch();
    for (int i = 0; i < NumPoints; ++i)
      Series->AddXY(i, double((Int64(i) * 7919) % 1000), Labelled ? QStringLiteral("P%1").arg(i) : QString());
    Series->EndBatch();
    Chart->AddSeries(Series);
  }
  ~TBenchChart() { Chart->FreeAllSeries(nullptr); }

  // What the drawing order does for one axis.
  void Layout(TChartAxis* Axis) {
    Axis->RefreshMinMax();
    Axis->CalcPixelRange();
    TRect r = Chart->ChartRect();
    Axis->CalcRect(r, true);
    Axis->Draw(true);
  }
};

void BM_AxisValueLabels(benchmark::State& State) {
  TBenchChart b(false);
  for (auto _ : State) {
    b.Layout(b.Chart->BottomAxis());
    b.Layout(b.Chart->LeftAxis());
    benchmark::DoNotOptimize(b.Chart->BottomAxis()->TickPositions.size());
  }
  State.SetItemsProcessed(State.iterations() * NumPoints);
}

void BM_AxisPointLabels(benchmark::State& State) {
  TBenchChart b(true);
  TChartAxis* axis = b.Chart->BottomAxis();
  for (auto _ : State) {
    b.Layout(axis);
    benchmark::DoNotOptimize(axis->TickPositions.size());
  }
  State.SetItemsProcessed(State.iterations() * NumPoints);
}

}  // namespace

BENCHMARK(BM_AxisValueLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AxisPointLabels)->Unit(benchmark::kMillisecond);
