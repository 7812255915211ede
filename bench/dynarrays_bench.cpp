// Handing a line whole arrays of values and drawing it once, at one and ten million
// points, as the fast dynamic arrays page does (the arrays moved into the value lists,
// the axes fitted to them); beside it, when installed, QCustomPlot's QCPGraph::setData
// with the keys already sorted and Qt Charts' QLineSeries::replace, each with the same
// points and one draw into the same 1000 x 600 offscreen picture, in the same run. Every
// contender's input is made ready outside the timing, in the form it takes: our two
// vectors, QCustomPlot's two QVectors, Qt Charts' list of points. A peer's "x_plotvane"
// counter is its time over ours (above 1: we are faster).
//
// Then the modified property page's step: every Y value changed in place and the list
// marked modified, then a draw, against a draw alone; "x_draw" is their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Series.h"
#include "common/LineData.h"
#include "common/SplitMix.h"

#if PLOTVANE_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif
#if PLOTVANE_BENCH_QTCHARTS
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#endif

namespace {

constexpr int W = 1000, H = 600;

using TData = TLineData;

// One walk per size, shared by every contender: X 0..N-1, Y steps of -50..50 as the page's.
const TData& DataOf(int N) {
  static std::map<int, TData> cache;
  TSplitMix r{55};
  double y = 5000;
  return CachedLineData(cache, N, [&] {
    const double v = y;
    y += std::floor(r.Next() * 101) - 50;
    return v;
  });
}

// Seconds per iteration of ours, by case, for the peers' ratios.
std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}

// Times Step, with Prepare run before each step outside the timing.
template <class P, class F>
double Timed(benchmark::State& State, P&& Prepare, F&& Step) {
  double total = 0;
  for (auto _ : State) {
    State.PauseTiming();
    Prepare();
    State.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    Step();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return total / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
}

void Report(benchmark::State& State, const std::string& Key, bool Ours, double Each) {
  if (Ours)
    Times()[Key] = Each;
  else if (Times().count(Key) && Times()[Key] > 0)
    State.counters["x_plotvane"] = Each / Times()[Key];
}

void Sizes(benchmark::internal::Benchmark* B) {
  B->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

// ---- Ours ----

struct TOurChart {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TFastLineSeries* Series = new TFastLineSeries(nullptr);
  TBitmap Bitmap;

  TOurChart() {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->Title()->SetVisible(false);
    Series->SetSeriesColor(clRed);
    Chart->AddSeries(Series);
    Bitmap.SetSize(W, H);
  }
  ~TOurChart() { Chart->FreeAllSeries(nullptr); }
  // What the page's button does with its two arrays.
  void HandOver(TChartValues&& X, TChartValues&& Y) {
    TChartValueList* xs = Series->XValues();
    TChartValueList* ys = Series->YValues();
    xs->Count = int(X.size());
    xs->Value = std::move(X);
    xs->Modified = true;
    ys->Count = int(Y.size());
    ys->Value = std::move(Y);
    ys->Modified = true;
    Chart->UndoZoom();
  }
  void Draw() {
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Bitmap.Canvas()->EndPaint();
  }
};

void BM_HandOverAndDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  TOurChart c;
  TChartValues x, y;
  const double each = Timed(
      State,
      [&] {
        x = d.X;
        y = d.Y;
      },
      [&] {
        c.HandOver(std::move(x), std::move(y));
        c.Draw();
      });
  Report(State, "handover" + std::to_string(n), true, each);
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_HandOverAndDraw)->Apply(Sizes);

// ---- QCustomPlot ----

#if PLOTVANE_BENCH_QCUSTOMPLOT
void BM_QCustomPlotSetDataAndDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  QCustomPlot plot;
  plot.resize(W, H);
  plot.setNotAntialiasedElements(QCP::aeAll);
  QCPGraph* g = plot.addGraph();
  g->setAntialiased(false);
  g->setPen(QPen(Qt::red));
  QImage image(W, H, QImage::Format_RGB32);
  QVector<double> keys, values;
  const double each = Timed(
      State,
      [&] {
        keys = QVector<double>(d.X.begin(), d.X.end());
        values = QVector<double>(d.Y.begin(), d.Y.end());
      },
      [&] {
        g->setData(keys, values, true);
        g->rescaleAxes();  // as ours, the axes are fitted to the new data
        image.fill(Qt::white);
        QCPPainter painter(&image);
        plot.toPainter(&painter, W, H);
      });
  Report(State, "handover" + std::to_string(n), false, each);
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_QCustomPlotSetDataAndDraw)->Apply(Sizes);
#endif

// ---- Qt Charts ----

#if PLOTVANE_BENCH_QTCHARTS
void BM_QtChartsReplaceAndDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  QChartView view;
  auto* chart = new QChart;
  view.setChart(chart);
  view.resize(W, H);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  view.setRenderHint(QPainter::Antialiasing, false);
  auto* s = new QLineSeries;
  chart->addSeries(s);
  QPen pen(Qt::red);
  pen.setWidth(1);
  s->setPen(pen);
  chart->createDefaultAxes();
  view.show();
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  QImage image(W, H, QImage::Format_RGB32);
  QList<QPointF> points;
  const double each = Timed(
      State,
      [&] {
        points.clear();
        points.reserve(qsizetype(n));
        for (int i = 0; i < n; ++i) points.append(QPointF(d.X[size_t(i)], d.Y[size_t(i)]));
      },
      [&] {
        s->replace(points);
        // Qt Charts does not fit its axes itself; it is given the range (known beforehand,
        // so it is spared the scan the others make).
        chart->axes(Qt::Horizontal).first()->setRange(0, double(n - 1));
        chart->axes(Qt::Vertical).first()->setRange(d.MinY, d.MaxY);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.render(&painter);
      });
  Report(State, "handover" + std::to_string(n), false, each);
  State.SetItemsProcessed(State.iterations() * n);
}
// Qt Charts takes seconds a step at these sizes: two steps each.
BENCHMARK(BM_QtChartsReplaceAndDraw)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(2);
#endif

// ---- The modified property page ----

// The page's step: every Y value written in place as a walk from 0..9999 in steps of
// -500..499, and the list marked modified.
void PageWalk(TChartValueList* Y, TSplitMix& R) {
  double* v = Y->Value.data();
  v[0] = std::floor(R.Next() * 10000);
  for (int i = 1; i < Y->Count; ++i) v[i] = v[i - 1] + std::floor(R.Next() * 1000) - 500;
  Y->Modified = true;
}

// A draw alone, then the page's step and a draw, on the same kind of walk (so the same
// length of line to draw): the page's thousand points, and a million.
std::map<int, double>& DrawAlone() {
  static std::map<int, double> times;
  return times;
}

void ModifiedSizes(benchmark::internal::Benchmark* B) {
  B->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void BM_DrawAlone(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  TOurChart c;
  c.HandOver(TChartValues(d.X), TChartValues(d.Y));
  TSplitMix r{7};
  PageWalk(c.Series->YValues(), r);
  c.Draw();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) c.Draw();
  DrawAlone()[n] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                   double(std::max<benchmark::IterationCount>(State.iterations(), 1));
}
BENCHMARK(BM_DrawAlone)->Apply(ModifiedSizes);

void BM_ModifyInPlaceAndDraw(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  TOurChart c;
  c.HandOver(TChartValues(d.X), TChartValues(d.Y));
  c.Draw();
  TSplitMix r{7};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    PageWalk(c.Series->YValues(), r);
    c.Series->InvalidateChart();
    c.Draw();
  }
  const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  if (DrawAlone().count(n) && DrawAlone()[n] > 0) State.counters["x_draw"] = each / DrawAlone()[n];
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_ModifyInPlaceAndDraw)->Apply(ModifiedSizes);

}  // namespace
