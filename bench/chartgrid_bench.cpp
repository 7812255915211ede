// The chart grid over a line series of 100 points and of a million: opening the grid,
// scrolling to the last row and typing into a cell there (each with a paint of the
// visible rows), and finding cells of the X-by-Z table. The grid's model holds only the
// rows on screen, so the two sizes should cost about the same; the runs stand side by side.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <memory>

#include "JovChartGrid.h"
#include "Series.h"

namespace {

struct TGridFixture {
  explicit TGridFixture(int Points) {
    Chart = std::make_unique<TChart>(nullptr);
    Line = new TLineSeries(Chart.get());
    Line->SetParentChart(Chart.get());
    Line->BeginBatch();
    for (int i = 0; i < Points; ++i) Line->AddXYPoint(i, (i * 7919LL) % 1000);
    Line->EndBatch();
    Grid = std::make_unique<TChartGrid>();
    Grid->resize(480, 360);
    Grid->show();
  }
  void Paint() { Grid->viewport()->grab(); }
  std::unique_ptr<TChart> Chart;
  TLineSeries* Line = nullptr;
  std::unique_ptr<TChartGrid> Grid;
};

// Opens the grid on the series and paints it; with Idle, then lets the program idle.
void OpenGrid(benchmark::State& State, bool Idle) {
  TGridFixture f(int(State.range(0)));
  for (auto _ : State) {
    f.Grid->SetSeries(nullptr);
    f.Grid->SetSeries(f.Line);
    f.Paint();
    if (Idle)
      for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
}

void BM_OpenGrid(benchmark::State& State) { OpenGrid(State, false); }
BENCHMARK(BM_OpenGrid)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Opening and then letting the program idle: a long series' X values, seen on a sample
// while opening, are then checked whole in slices (the column would show when off 0, 1, 2 ...).
void BM_OpenGridAndIdle(benchmark::State& State) { OpenGrid(State, true); }
BENCHMARK(BM_OpenGridAndIdle)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_ScrollToLastRow(benchmark::State& State) {
  TGridFixture f(int(State.range(0)));
  f.Grid->SetSeries(f.Line);
  bool last = false;
  for (auto _ : State) {
    last = !last;
    f.Grid->SetCurrent(1, last ? f.Grid->RowCount() - 1 : f.Grid->FixedRows());
    f.Paint();
  }
}
BENCHMARK(BM_ScrollToLastRow)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_EditLastCell(benchmark::State& State) {
  TGridFixture f(int(State.range(0)));
  f.Grid->SetSeries(f.Line);
  const int row = f.Grid->RowCount() - 1;
  f.Grid->SetCurrent(2, row);
  int k = 0;
  for (auto _ : State) {
    f.Grid->SetEditText(2, row, QString::number(++k % 100));
    f.Paint();
  }
}
BENCHMARK(BM_EditLastCell)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Cells of a Side x Side table: each is found through the grid's index of (X, Z).
void BM_TableCell(benchmark::State& State) {
  const int side = int(State.range(0));
  TChart chart(nullptr);
  auto* s = new TLineSeries(&chart);
  s->SetParentChart(&chart);
  auto* z = new TChartValueList(s, QStringLiteral("Z"));
  s->XValues()->SetOrder(loNone);  // rows of X 1..Side, one after another
  s->BeginBatch();
  for (int zi = 1; zi <= side; ++zi)
    for (int xi = 1; xi <= side; ++xi) {
      z->TempValue = zi;
      s->AddXYPoint(xi, xi * zi);
    }
  s->EndBatch();
  TChartGrid grid;
  grid.SetSeries(s);
  grid.SetGrid3DMode(true);
  int k = 0;
  for (auto _ : State) {
    ++k;
    benchmark::DoNotOptimize(grid.Cells(1 + k % side, 2 + (k * 7) % side));
  }
}
BENCHMARK(BM_TableCell)->Arg(10)->Arg(1000);

}  // namespace
