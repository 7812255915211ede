// Series drawing services at a million points: the first and last visible point of an
// ordered series (binary search) against a scan of the same data, and the
// point under the mouse, found among the candidates of a binary search on ordered X
// against a scan of every point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "JoEngine.h"

namespace {

constexpr int Tolerance = 3;

// A point series whose hit test looks only at the points near the mouse's X.
class TDotSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  int Clicked(int X, int Y) override {
    TChartAxis* h = GetHorizAxis();
    if (!h) return -1;
    int first, last;
    PositionIndexRange(h->PixelToValue(X - Tolerance), h->PixelToValue(X + Tolerance), first, last);
    for (int i = first; i <= last; ++i)
      if (std::abs(XScreenPos(i) - X) <= Tolerance && std::abs(YScreenPos(i) - Y) <= Tolerance) return i;
    return -1;
  }
};

struct TSetup {
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TDotSeries* Series = new TDotSeries(nullptr);

  TSetup(int N, bool Ordered) {
    Series->SetManualData(true);
    Series->XValues()->SetOrder(Ordered ? loAscending : loNone);
    Chart->AddSeries(Series);
    Series->BeginBatch();
    for (int i = 0; i < N; ++i) Series->AddXY(i, i % 100);
    Series->EndBatch();
    Chart->SetChartRect(TRect(0, 0, 1000, 600));
    Chart->NormalizeChartRect();
    Place(Chart->BottomAxis(), N * 0.4, N * 0.4 + 1000);
    Place(Chart->LeftAxis(), 0, 100);
  }
  ~TSetup() { Chart->FreeAllSeries(nullptr); }
  static void Place(TChartAxis* A, double Min, double Max) {
    A->SetRange(Min, Max);
    A->RefreshMinMax();
    A->CalcPixelRange();
  }
};

void BM_VisibleRange(benchmark::State& State) {
  TSetup s(int(State.range(0)), true);
  for (auto _ : State) {
    s.Series->CalcVisibleRange();
    benchmark::DoNotOptimize(s.Series->LastVisibleIndex());
  }
}
BENCHMARK(BM_VisibleRange)->Arg(1 << 20);

// What the same answer costs by a scan from the start, for comparison.
void BM_VisibleRangeByScan(benchmark::State& State) {
  TSetup s(int(State.range(0)), true);
  const TChartValueList* x = s.Series->XValues();
  const TRect& r = s.Chart->ChartRect();
  for (auto _ : State) {
    const double low = s.Chart->BottomAxis()->PixelToValue(r.Left);
    const double high = s.Chart->BottomAxis()->PixelToValue(r.Right);
    int first = 0;
    while (first < x->Count && x->Value[size_t(first)] < low) ++first;
    int last = first;
    while (last < x->Count && x->Value[size_t(last)] < high) ++last;
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(BM_VisibleRangeByScan)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// The ordered series finds candidates by binary search; the same series with X
// unordered must look at every point.
void BM_PointUnderMouse(benchmark::State& State) {
  const int n = int(State.range(0));
  TSetup s(n, State.range(1) != 0);
  const int index = int(n * 0.4) + 500;
  const int x = s.Series->XScreenPos(index), y = s.Series->YScreenPos(index);
  for (auto _ : State) benchmark::DoNotOptimize(s.Series->Clicked(x, y));
  State.SetLabel(State.range(1) ? "ordered: binary search" : "unordered: scan");
}
BENCHMARK(BM_PointUnderMouse)->Args({1 << 20, 1})->Args({1 << 20, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
