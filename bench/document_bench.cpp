// A fast line of a million points exported as a PDF document, beside QCustomPlot's
// savePdf of the same data at the same size in the same run. A peer's "x_plotvane" is its
// time over ours and "size_x_plotvane" its file size over ours (above 1: we are faster,
// smaller).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "JovPDFCanvas.h"
#include "Series.h"

#if PLOTVANE_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

namespace {

constexpr int W = 1000, H = 600;
const int Points = qEnvironmentVariableIntValue("DOCUMENT_BENCH_POINTS") > 0 ? qEnvironmentVariableIntValue("DOCUMENT_BENCH_POINTS") : 1000000;

// A noisy wave: many points per pixel column, each column spanning a few pixels.
// (The product in 64 bits: in int it would overflow past 271,000 points.)
double Value(int i) { return 50 + 30 * std::sin(i / 20000.0) + ((i * 7919LL) % 101) / 20.0; }

std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}
std::map<std::string, double>& Sizes() {
  static std::map<std::string, double> sizes;
  return sizes;
}

template <class F>
void Measure(benchmark::State& State, const std::string& Key, bool Ours, const QString& File, F&& Work) {
  // One untimed run first: the font database and the code paths are loaded once per
  // process, and whichever side ran first would otherwise pay for both.
  Work();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) Work();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double each = seconds / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  const double size = double(QFileInfo(File).size());
  State.counters["file_KB"] = size / 1024.0;
  // DOCUMENT_BENCH_KEEP names a folder that keeps the files, for a reader to check.
  const QString keep = qEnvironmentVariable("DOCUMENT_BENCH_KEEP");
  if (!keep.isEmpty()) {
    const QString to = keep + QLatin1Char('/') + QFileInfo(File).fileName();
    QFile::remove(to);
    QFile::copy(File, to);
  }
  if (Ours) {
    Times()[Key] = each;
    Sizes()[Key] = size;
  } else if (Times().count(Key) && Times()[Key] > 0) {
    State.counters["x_plotvane"] = each / Times()[Key];
    State.counters["size_x_plotvane"] = size / Sizes()[Key];
  }
}

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

void BM_OursPdf(benchmark::State& State) {
  auto c = std::make_unique<TChart>(nullptr);
  c->SetBounds(0, 0, W, H);
  c->SetView3D(false);
  c->Legend()->SetVisible(false);
  auto* line = new TFastLineSeries(c.get());
  line->SetParentChart(c.get());
  for (int i = 0; i < Points; ++i) line->AddXY(i, Value(i));
  TPDFExportFormat f;
  f.SetPanel(c.get());
  const QString name = Folder().filePath(QStringLiteral("ours.pdf"));
  Measure(State, "pdf", true, name, [&] { f.SaveToFile(name); });
}
BENCHMARK(BM_OursPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

#if PLOTVANE_BENCH_QCUSTOMPLOT
void BM_QCustomPlotPdf(benchmark::State& State) {
  QCustomPlot plot;
  plot.resize(W, H);
  QVector<double> x(Points), y(Points);
  for (int i = 0; i < Points; ++i) {
    x[i] = i;
    y[i] = Value(i);
  }
  plot.addGraph()->setData(x, y, true);
  plot.rescaleAxes();
  const QString name = Folder().filePath(QStringLiteral("peer.pdf"));
  Measure(State, "pdf", false, name, [&] { plot.savePdf(name, W, H); });
}
BENCHMARK(BM_QCustomPlotPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

}  // namespace
