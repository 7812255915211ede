// The cursor tool on a shown chart with a fast line of a hundred and of a million
// points: a mouse move that drags the snapping cursor (erased and drawn again in the
// off-screen buffer, the chart not drawn), and the nearest-point search on ordered X
// beside the same search on the same points unordered. The "repaints" counter is the
// number of whole-chart drawings per move (0 when the cursor alone is redrawn).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "JovTools.h"
#include "Series.h"

namespace {

struct TCursorChart {
  QWidget Window;
  TChart* Chart;
  TFastLineSeries* Series;
  TCursorTool* Cursor;
  int Draws = 0;

  TCursorChart(int N, bool Ordered) {
    Window.resize(800, 500);
    Chart = new TChart(nullptr);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->SetParentWidget(&Window);
    Chart->SetBounds(0, 0, 800, 500);
    Chart->OnAfterDraw = [this](TObject*) { ++Draws; };
    Series = new TFastLineSeries(nullptr);
    if (!Ordered) Series->XValues()->SetOrder(loNone);
    Chart->AddSeries(Series);
    std::vector<double> x(static_cast<size_t>(N)), y(static_cast<size_t>(N));
    uint32_t seed = 777;
    double v = 0;
    for (int i = 0; i < N; ++i) {
      seed = seed * 1664525u + 1013904223u;
      v += double(int(seed >> 24) - 128) / 16.0;
      x[size_t(i)] = i;
      y[size_t(i)] = v;
    }
    Series->BeginBatch();
    for (int i = 0; i < N; ++i) Series->AddXY(x[size_t(i)], y[size_t(i)]);
    Series->EndBatch();
    Cursor = new TCursorTool(nullptr);
    Cursor->SetSeries(Series);
    Cursor->SetSnap(true);
    Cursor->SetStyle(cssVertical);
    Cursor->SetFollowMouse(true);
    Chart->Tools()->AddTool(Cursor);
    Window.show();
    Chart->Widget()->grab();  // the one drawing; every move after it draws the cursor only
  }
  ~TCursorChart() {
    Chart->Tools()->Clear();
    Chart->FreeAllSeries();
    delete Chart;
  }
  void MoveTo(int X, int Y) {
    QMouseEvent e(QEvent::MouseMove, QPointF(X, Y), QPointF(X, Y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Chart->Widget(), &e);
    QApplication::processEvents();  // the buffer shown on the window
  }
};

void BM_CursorMove(benchmark::State& State) {
  TCursorChart c(int(State.range(0)), true);
  const TRect r = c.Chart->ChartRect();
  const int y = (r.Top + r.Bottom) / 2;
  int x = r.Left + 10, step = 7;
  const int draws = c.Draws;
  for (auto _ : State) {
    c.MoveTo(x, y);
    x += step;
    if (x >= r.Right - 10 || x <= r.Left + 10) step = -step;
  }
  State.counters["repaints"] = benchmark::Counter(double(c.Draws - draws) / double(State.iterations()));
}
BENCHMARK(BM_CursorMove)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_NearestPointIndex(benchmark::State& State) {
  const bool ordered = State.range(1) != 0;
  TCursorChart c(int(State.range(0)), ordered);
  const double n = double(State.range(0));
  double x = 0.37;
  int found = 0;
  for (auto _ : State) {
    c.Cursor->SetXValue(x * n);
    found += c.Cursor->NearestPointIndex();
    x += 0.61803398875;
    if (x >= 1) x -= 1;
  }
  benchmark::DoNotOptimize(found);
  State.SetLabel(ordered ? "ordered X (binary search)" : "unordered X (every point)");
}
BENCHMARK(BM_NearestPointIndex)
    ->Args({100, 1})
    ->Args({1000000, 1})
    ->Args({100, 0})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
