// Exporting a 1000 x 600 chart (a bar and a line series) to PNG and to JPEG files, beside
// QCustomPlot's savePng and saveJpg of the same data at the same size and quality in the
// same run; a peer's "x_plotvane" counter is its time over ours (above 1: we are faster).
// The two charts differ in look, so the JPEG writers are also compared on the very same
// pixels (ours against Qt's image writer, which saveJpg uses).
// Then a million points as delimited text and XML into a stream: the time per point
// stays flat as the count grows, and the memory the export takes does not grow with it
// ("rss_growth_MB" beside "output_MB").
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JovJPEG.h"
#include "JovPNG.h"
#include "JovStore.h"
#include "Series.h"
#include "common/BenchPictures.h"

#if PLOTVANE_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

namespace {

constexpr int W = 1000, H = 600;
constexpr int Bars = 24, Points = 1000;
constexpr int JpegQuality = 95;  // the JPEG options form's default, given to both

double BarValue(int i) { return 20 + (i * 37) % 60; }
double LineValue(int i) { return 50 + 30 * std::sin(i / 60.0) + (i * 13) % 7; }

std::map<std::string, double>& Times() {
  static std::map<std::string, double> times;
  return times;
}

template <class F>
void Measure(benchmark::State& State, const std::string& Key, bool Ours, F&& Work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) Work();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double each = seconds / double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  if (Ours)
    Times()[Key] = each;
  else if (Times().count(Key) && Times()[Key] > 0)
    State.counters["x_plotvane"] = each / Times()[Key];
}

// File sizes of the JPEG cases, for the size ratio.
std::map<std::string, double>& JpegSizes() {
  static std::map<std::string, double> sizes;
  return sizes;
}

// The files go to a temporary folder, or to the one --bench_pictures names, to look at.
struct TFolder {
  QTemporaryDir Temporary;
  QString filePath(const QString& Name) const {
    if (BenchPictureFolder().isEmpty()) return Temporary.filePath(Name);
    QDir().mkpath(BenchPictureFolder());
    return QDir(BenchPictureFolder()).filePath(QStringLiteral("export_") + Name);
  }
};

TFolder& Folder() {
  static TFolder dir;
  return dir;
}

std::unique_ptr<TChart> OurChart() {
  auto c = std::make_unique<TChart>(nullptr);
  c->SetBounds(0, 0, W, H);
  c->SetView3D(false);
  c->Legend()->SetVisible(false);
  auto* bar = new TBarSeries(c.get());
  bar->SetParentChart(c.get());
  for (int i = 0; i < Bars; ++i) bar->AddXY(i * (Points - 1.0) / (Bars - 1), BarValue(i));
  auto* line = new TLineSeries(c.get());
  line->SetParentChart(c.get());
  for (int i = 0; i < Points; ++i) line->AddXY(i, LineValue(i));
  return c;
}

void BM_OursPng(benchmark::State& State) {
  auto c = OurChart();
  TPNGExportFormat f;
  f.SetPanel(c.get());
  const QString name = Folder().filePath(QStringLiteral("ours.png"));
  Measure(State, "png", true, [&] { f.SaveToFile(name); });
  State.counters["file_KB"] = double(QFileInfo(name).size()) / 1024.0;
}
BENCHMARK(BM_OursPng)->Unit(benchmark::kMillisecond);

void BM_OursJpeg(benchmark::State& State) {
  auto c = OurChart();
  TJPEGExportFormat f;
  f.SetPanel(c.get());
  static_cast<TJovJPEGOptions*>(f.Options(true))->UpDown1->setValue(JpegQuality);
  const QString name = Folder().filePath(QStringLiteral("ours.jpg"));
  Measure(State, "jpg", true, [&] { f.SaveToFile(name); });
  State.counters["file_KB"] = double(QFileInfo(name).size()) / 1024.0;
  JpegSizes()["ours"] = double(QFileInfo(name).size());
}
BENCHMARK(BM_OursJpeg)->Unit(benchmark::kMillisecond);

// The very pixels of our chart encoded by our JPEG writer and by Qt's image writer (what
// QCustomPlot's saveJpg uses) at the same quality: "size_ratio" is our file over Qt's,
// "x_plotvane" Qt's time over ours.
void BM_JpegSamePixelsVersusQtWriter(benchmark::State& State) {
  auto c = OurChart();
  std::unique_ptr<TBitmap> b(c->RenderToBitmap(c->Color(), Rect(0, 0, W, H), pf32bit));
  const QImage pixels = b->Image();
  qint64 ours = 0, qt = 0;
  double oursSeconds = 1e9, qtSeconds = 1e9;
  for (auto _ : State)
    for (int i = 0; i < 5; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      TJPEGImage j;
      j.Settings.CompressionQuality = JpegQuality;
      j.Assign(b.get());
      ours = j.Data().size();
      oursSeconds = std::min(oursSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      t0 = std::chrono::steady_clock::now();
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      pixels.save(&buffer, "JPG", JpegQuality);
      qt = bytes.size();
      qtSeconds = std::min(qtSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
  State.counters["ours_KB"] = double(ours) / 1024.0;
  State.counters["qt_KB"] = double(qt) / 1024.0;
  State.counters["size_ratio"] = double(ours) / double(qt);
  State.counters["x_plotvane"] = qtSeconds / oursSeconds;
  std::printf("JPEG of the same pixels at quality %d, ours / Qt's writer: size %.3f, time %.2f\n", JpegQuality,
              double(ours) / double(qt), oursSeconds / qtSeconds);
}
BENCHMARK(BM_JpegSamePixelsVersusQtWriter)->Iterations(1)->Unit(benchmark::kMillisecond);

#if PLOTVANE_BENCH_QCUSTOMPLOT
struct TPeerPlot {
  QCustomPlot Plot;
  TPeerPlot() {
    Plot.resize(W, H);
    auto* bars = new QCPBars(Plot.xAxis, Plot.yAxis);
    QVector<double> bx, by, lx, ly;
    for (int i = 0; i < Bars; ++i) {
      bx << i * (Points - 1.0) / (Bars - 1);
      by << BarValue(i);
    }
    bars->setData(bx, by);
    bars->setWidth(20);
    for (int i = 0; i < Points; ++i) {
      lx << i;
      ly << LineValue(i);
    }
    Plot.addGraph()->setData(lx, ly, true);
    Plot.rescaleAxes();
  }
};

void BM_QCustomPlotPng(benchmark::State& State) {
  TPeerPlot p;
  const QString name = Folder().filePath(QStringLiteral("peer.png"));
  Measure(State, "png", false, [&] { p.Plot.savePng(name, W, H); });
  State.counters["file_KB"] = double(QFileInfo(name).size()) / 1024.0;
}
BENCHMARK(BM_QCustomPlotPng)->Unit(benchmark::kMillisecond);

void BM_QCustomPlotJpeg(benchmark::State& State) {
  TPeerPlot p;
  const QString name = Folder().filePath(QStringLiteral("peer.jpg"));
  Measure(State, "jpg", false, [&] { p.Plot.saveJpg(name, W, H, 1.0, JpegQuality); });
  State.counters["file_KB"] = double(QFileInfo(name).size()) / 1024.0;
  // Each library's own chart, so the pictures differ: ours has filled, saturated bars.
  static bool printed = false;
  if (JpegSizes().count("ours")) {
    State.counters["ours_over_peer_size"] = JpegSizes()["ours"] / double(QFileInfo(name).size());
    if (!std::exchange(printed, true))
      std::printf("JPEG at quality %d, our chart / QCustomPlot's chart: size %.3f\n", JpegQuality,
                  JpegSizes()["ours"] / double(QFileInfo(name).size()));
  }
}
BENCHMARK(BM_QCustomPlotJpeg)->Unit(benchmark::kMillisecond);
#endif

// ---- Data at a million points ----

// Counts what it is given and keeps none of it.
class TCountingStream : public TStream {
 public:
  Int64 Read(void*, Int64) override { return 0; }
  Int64 Write(const void*, Int64 Count) override {
    FSize += Count;
    return Count;
  }
  Int64 Seek(Int64 Offset, Word Origin) override { return Origin == soFromBeginning ? Offset : FSize; }
  Int64 Size() override { return FSize; }
  Int64 FSize = 0;
};

double PeakRssMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

template <class TExporter>
void DataExport(benchmark::State& State) {
  const int n = int(State.range(0));
  TChart c(nullptr);
  auto* s = new TLineSeries(&c);
  s->SetParentChart(&c);
  for (int i = 0; i < n; ++i) s->AddXY(i * 0.25, LineValue(i));
  const double before = PeakRssMB();
  Int64 bytes = 0;
  for (auto _ : State) {
    TExporter e(&c);
    TCountingStream out;
    e.SaveToStream(&out);
    bytes = out.FSize;
  }
  State.SetItemsProcessed(State.iterations() * n);
  State.counters["output_MB"] = double(bytes) / (1024.0 * 1024.0);
  State.counters["rss_growth_MB"] = PeakRssMB() - before;
}

BENCHMARK_TEMPLATE(DataExport, TSeriesDataText)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(DataExport, TSeriesDataXML)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
