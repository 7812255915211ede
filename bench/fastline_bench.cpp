// The fast line at ten thousand to ten million points, and the line series with pointers at a
// hundred thousand, each drawn whole into a 1000 x 600 picture; beside them, when they
// are installed, QCustomPlot and Qt Charts drawing the same data into the same size in
// the same run. A peer's "x_plotvane" counter is its time over ours (above 1: we are
// faster). Every contender draws a laid-out chart (axes, grid, labels) with a 1-pixel
// line; --bench_pictures=FOLDER saves one picture of each library's million-point line
// there, to check by eye that they show the same chart.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Series.h"
#include "common/BenchPictures.h"
#include "common/LineData.h"

#if PLOTVANE_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif
#if PLOTVANE_BENCH_QTCHARTS
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#endif

namespace {

constexpr int W = 1000, H = 600;

using TData = TLineData;

// One data set per size, shared by every contender.
const TData& DataOf(int N) {
  static std::map<int, TData> cache;
  uint32_t seed = 12345;
  double y = 0;
  return CachedLineData(cache, N, [&] {
    seed = seed * 1664525u + 1013904223u;
    y += double(int(seed >> 24) - 128) / 16.0;
    return y;
  });
}

// Seconds per iteration of each contender, by case, for the ratios.
std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}

template <class F>
void Measure(benchmark::State& State, const std::string& Key, bool Ours, F&& Draw) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) Draw();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double each = seconds / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  if (Ours) {
    Times()[Key] = each;
  } else if (Times().count(Key) && Times()[Key] > 0) {
    State.counters["x_plotvane"] = each / Times()[Key];
  }
}

// Saves Image as FOLDER/fastline_<Name>.png once, when the run asks for pictures.
void SavePicture(const QImage& Image, const char* Name, int N) {
  if (BenchPictureFolder().isEmpty() || N != 1000000) return;
  QDir().mkpath(BenchPictureFolder());
  Image.save(QDir(BenchPictureFolder()).filePath(QStringLiteral("fastline_%1.png").arg(QLatin1String(Name))));
}

// ---- Ours ----

struct TOurChart {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;

  TOurChart() {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  ~TOurChart() { Chart->FreeAllSeries(nullptr); }
  void Fill(TChartSeries* S, const TData& D) {
    S->SetManualData(true);
    Chart->AddSeries(S);
    S->XValues()->Value = D.X;
    S->XValues()->Count = int(D.X.size());
    S->XValues()->Modified = true;
    S->YValues()->Value = D.Y;
    S->YValues()->Count = int(D.Y.size());
    S->YValues()->Modified = true;
    Chart->BottomAxis()->SetRange(0, double(D.X.size() - 1));
    Chart->LeftAxis()->SetRange(D.MinY, D.MaxY);
  }
  void Draw() {
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Bitmap.Canvas()->EndPaint();
  }
};

void BM_FastLine(benchmark::State& State) {
  const int n = int(State.range(0));
  TOurChart c;
  auto* s = new TFastLineSeries(nullptr);
  c.Fill(s, DataOf(n));
  c.Draw();
  SavePicture(c.Bitmap.Image(), "plotvane", n);
  Measure(State, "fast" + std::to_string(n), true, [&] { c.Draw(); });
  State.SetItemsProcessed(State.iterations() * n);
}
// The sizes every line contender is drawn at: the fixed cost, then ten thousand to ten
// million points.
void LineSizes(benchmark::internal::Benchmark* B) {
  for (int n : {10, 10000, 100000, 1000000, 10000000}) B->Arg(n);
  B->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FastLine)->Apply(LineSizes);

void BM_FastLineOneSegmentPerColumn(benchmark::State& State) {
  const int n = int(State.range(0));
  TOurChart c;
  auto* s = new TFastLineSeries(nullptr);
  s->SetDrawAllPoints(false);
  c.Fill(s, DataOf(n));
  for (auto _ : State) c.Draw();
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_FastLineOneSegmentPerColumn)->Arg(10000000)->Unit(benchmark::kMillisecond);

void BM_LineWithPointers(benchmark::State& State) {
  const int n = int(State.range(0));
  TOurChart c;
  auto* s = new TLineSeries(nullptr);
  s->Pointer()->SetVisible(true);
  c.Fill(s, DataOf(n));
  Measure(State, "pointers" + std::to_string(n), true, [&] { c.Draw(); });
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_LineWithPointers)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- QCustomPlot ----

#if PLOTVANE_BENCH_QCUSTOMPLOT
void BM_QCustomPlotLine(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  QCustomPlot plot;
  plot.resize(W, H);
  plot.setNotAntialiasedElements(QCP::aeAll);
  QCPGraph* g = plot.addGraph();
  g->setAntialiased(false);
  g->setData(QVector<double>(d.X.begin(), d.X.end()), QVector<double>(d.Y.begin(), d.Y.end()), true);
  plot.xAxis->setRange(0, n - 1);
  plot.yAxis->setRange(d.MinY, d.MaxY);
  QImage image(W, H, QImage::Format_RGB32);
  auto draw = [&] {
    image.fill(Qt::white);
    QCPPainter painter(&image);
    plot.toPainter(&painter, W, H);
  };
  draw();
  SavePicture(image, "qcustomplot", n);
  Measure(State, "fast" + std::to_string(n), false, draw);
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_QCustomPlotLine)->Apply(LineSizes);
#endif

// ---- Qt Charts ----

#if PLOTVANE_BENCH_QTCHARTS
struct TQtChart {
  QChartView View;
  QChart* Chart = new QChart;

  TQtChart() {
    View.setChart(Chart);
    View.resize(W, H);
    Chart->legend()->hide();
    Chart->setAnimationOptions(QChart::NoAnimation);
    View.setRenderHint(QPainter::Antialiasing, false);
  }
  void Add(QXYSeries* S, const TData& D) {
    QList<QPointF> points;
    points.reserve(qsizetype(D.X.size()));
    for (size_t i = 0; i < D.X.size(); ++i) points.append(QPointF(D.X[i], D.Y[i]));
    S->replace(points);
    Chart->addSeries(S);
    // The others draw 1-pixel lines; Qt Charts' theme gives 2 (its colour is kept).
    QPen pen = S->pen();
    pen.setWidth(1);
    S->setPen(pen);
  }
  // Axes over the data, then the view shown so that the chart lays itself out (axes,
  // grid, labels, the plot area over the whole view) before anything is timed.
  void Axes(const TData& D) {
    Chart->createDefaultAxes();
    Chart->axes(Qt::Horizontal).first()->setRange(0, double(D.X.size() - 1));
    Chart->axes(Qt::Vertical).first()->setRange(D.MinY, D.MaxY);
    View.show();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  void Draw(QImage& Image) {
    Image.fill(Qt::white);
    QPainter painter(&Image);
    View.render(&painter);
  }
};

void BM_QtChartsLine(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  TQtChart c;
  c.Add(new QLineSeries, d);
  c.Axes(d);
  QImage image(W, H, QImage::Format_RGB32);
  c.Draw(image);
  SavePicture(image, "qtcharts", n);
  Measure(State, "fast" + std::to_string(n), false, [&] { c.Draw(image); });
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_QtChartsLine)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QtChartsLineWithPoints(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  TQtChart c;
  auto* s = new QLineSeries;
  s->setPointsVisible(true);
  c.Add(s, d);
  c.Axes(d);
  QImage image(W, H, QImage::Format_RGB32);
  c.Draw(image);
  Measure(State, "pointers" + std::to_string(n), false, [&] { c.Draw(image); });
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_QtChartsLineWithPoints)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QtChartsLineAndScatter(benchmark::State& State) {
  const int n = int(State.range(0));
  const TData& d = DataOf(n);
  TQtChart c;
  c.Add(new QLineSeries, d);
  auto* dots = new QScatterSeries;
  dots->setMarkerSize(8);
  c.Add(dots, d);
  c.Axes(d);
  QImage image(W, H, QImage::Format_RGB32);
  c.Draw(image);
  Measure(State, "pointers" + std::to_string(n), false, [&] { c.Draw(image); });
  State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_QtChartsLineAndScatter)->Arg(100000)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
