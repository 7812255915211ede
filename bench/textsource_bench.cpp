// The delimited-text source over a million lines: the source filling a series in one
// pass beside a plain C++ split of the same lines (std::from_chars into two vectors),
// timed in the same run with their ratio; and the memory a load from a file takes
// beyond the series it fills (one read buffer, no copy of the file).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <ctime>
#include <functional>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "JovSeriesTextEd.h"
#include "Series.h"

namespace {

constexpr int Lines = 1000000;

const std::string& Text() {
  static const std::string text = [] {
    std::string t;
    t.reserve(size_t(Lines) * 24);
    char buf[64];
    for (int i = 0; i < Lines; ++i) {
      const int n = std::snprintf(buf, sizeof buf, "%d,%.3f\n", i, (i % 9973) * 0.125 - 300.5);
      t.append(buf, size_t(n));
    }
    return t;
  }();
  return text;
}

// What a programmer writes by hand: cut each line at the comma, convert both halves.
size_t PlainSplit(const std::string& Text, std::vector<double>& X, std::vector<double>& Y) {
  X.clear();
  Y.clear();
  std::string_view rest(Text);
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.empty()) continue;
    const size_t comma = line.find(',');
    double x = 0, y = 0;
    std::from_chars(line.data(), line.data() + comma, x);
    std::from_chars(line.data() + comma + 1, line.data() + line.size(), y);
    X.push_back(x);
    Y.push_back(y);
  }
  return X.size();
}

struct TFill {
  TChart Chart{nullptr};
  TLineSeries* Series = new TLineSeries(nullptr);
  TSeriesTextSource Source{nullptr};
  TFill() {
    Series->SetParentChart(&Chart);
    Source.SetSeries(Series);
    Source.AddField(QStringLiteral("X"), 1);
    Source.AddField(QStringLiteral("Y"), 2);
  }
  ~TFill() {
    Source.SetSeries(nullptr);
    delete Series;
  }
  void Load(TStream* Stream) {
    Stream->SetPosition(0);
    Source.LoadFromStream(Stream);
  }
};

TMemoryStream* TextStream() {
  static TMemoryStream* m = [] {
    auto* s = new TMemoryStream;
    s->WriteBuffer(Text().data(), Int64(Text().size()));
    return s;
  }();
  return m;
}

// The thread's processor time taken by F: on a shared machine it varies less than the
// clock (both sides run on this one thread).
double Seconds(const std::function<void()>& F) {
  timespec t0{}, t1{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
  F();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
  return double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) * 1e-9;
}

long PeakKB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Loads a 1M-line file (not held in memory) and reports how much the peak memory grew
// beside the series' own storage.
void BM_TextSourceFileMemory(benchmark::State& State) {
  const QString path = QDir::temp().filePath(QStringLiteral("textsource_bench.txt"));
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(Text().data(), qint64(Text().size()));
  }
  const long before = PeakKB();
  long growth = 0;
  double seriesMB = 0;
  for (auto _ : State) {
    TFill fill;
    TFileStream file(path, fmOpenRead);
    fill.Load(&file);
    growth = PeakKB() - before;
    seriesMB = double(fill.Series->XValues()->Capacity() + fill.Series->YValues()->Capacity()) * 8 / 1048576;
  }
  QFile::remove(path);
  State.counters["file_MB"] = double(Text().size()) / 1048576;
  State.counters["series_MB"] = seriesMB;
  State.counters["peak_growth_MB"] = double(growth) / 1024;
}
BENCHMARK(BM_TextSourceFileMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TextSourceMillionLines(benchmark::State& State) {
  TFill fill;
  for (auto _ : State) {
    fill.Load(TextStream());
    benchmark::DoNotOptimize(fill.Series->Count());
  }
  State.SetItemsProcessed(State.iterations() * Lines);
}
BENCHMARK(BM_TextSourceMillionLines)->Unit(benchmark::kMillisecond);

void BM_PlainSplitMillionLines(benchmark::State& State) {
  std::vector<double> x, y;
  for (auto _ : State) benchmark::DoNotOptimize(PlainSplit(Text(), x, y));
  State.SetItemsProcessed(State.iterations() * Lines);
}
BENCHMARK(BM_PlainSplitMillionLines)->Unit(benchmark::kMillisecond);

// Both in turn, best of five each (processor time); "ratio" is the source's time over the
// plain split's.
void BM_TextSourceVersusPlainSplit(benchmark::State& State) {
  TFill fill;
  std::vector<double> x, y;
  double ours = 1e9, plain = 1e9;
  for (auto _ : State) {
    for (int i = 0; i < 5; ++i) {
      ours = std::min(ours, Seconds([&] { fill.Load(TextStream()); }));
      plain = std::min(plain, Seconds([&] { PlainSplit(Text(), x, y); }));
    }
  }
  if (fill.Series->Count() != Lines || int(x.size()) != Lines) State.SkipWithError("wrong point count");
  State.counters["source_ms"] = ours * 1000;
  State.counters["plain_ms"] = plain * 1000;
  State.counters["ratio"] = ours / plain;
  std::printf("text source / plain split over %d lines: %.2f\n", Lines, ours / plain);
}
BENCHMARK(BM_TextSourceVersusPlainSplit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
