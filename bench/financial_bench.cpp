// Financial indicators over a million daily bars with periods of 14 and 1,000 (the time
// must not grow with the period): moving and exponential averages, RSI, Bollinger bands
// and MACD. Each iteration also times one plain pass summing the same closes, and the
// counter "ratio" is the indicator's time over that pass's; copies of the bytes the
// results fill, timed alike, show what memory alone costs. Then a candle series of a
// hundred thousand bars drawn into a 1000 x 600 picture beside QCustomPlot's financial
// plottable of the same data and size, when it is installed ("x_plotvane" is its time
// over ours: above 1, we are faster).
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cstring>
#include <memory>

#include "Chart.h"
#include "common/FunctionTiming.h"
#include "JovCandle.h"
#include "JovStatFunc.h"

#if PLOTVANE_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

namespace {

constexpr int NumPoints = 1000000;
constexpr int DrawPoints = 100000;
constexpr int W = 1000, H = 600;

// A random walk of daily bars from day 40000 on.
struct TBars {
  std::vector<double> Date, Open, High, Low, Close;
  double MinY = 0, MaxY = 0;
  explicit TBars(int N) {
    unsigned r = 12345;
    double close = 1000;
    for (int i = 0; i < N; ++i) {
      r = r * 1103515245u + 12345u;
      const double open = close;
      close = open + double(int(r >> 16) % 201 - 100) / 100;
      const double spread = double((r >> 8) % 50) / 100;
      Date.push_back(40000 + i);
      Open.push_back(open);
      Close.push_back(close);
      High.push_back(std::max(open, close) + spread);
      Low.push_back(std::min(open, close) - spread);
    }
    MinY = *std::min_element(Low.begin(), Low.end());
    MaxY = *std::max_element(High.begin(), High.end());
  }
  void FillInto(TOHLCSeries* S) const {
    const auto set = [](TChartValueList* L, const std::vector<double>& V) {
      L->Value = V;
      L->Count = int(V.size());
      L->Modified = true;
    };
    S->SetManualData(true);
    set(S->DateValues(), Date);
    set(S->OpenValues(), Open);
    set(S->HighValues(), High);
    set(S->LowValues(), Low);
    set(S->CloseValues(), Close);
  }
};

struct TSetup {
  std::unique_ptr<TComponent> Form{new TComponent(nullptr)};
  TChart* Chart = new TChart(Form.get());
  TCandleSeries* Source = new TCandleSeries(Form.get());
  TChartSeries* Result = new TChartSeries(Form.get());

  TSetup() {
    Source->SetParentChart(Chart);
    Result->SetParentChart(Chart);
    TBars(NumPoints).FillInto(Source);
  }
};

TSetup& Setup() {
  static TSetup s;
  return s;
}

void Run(benchmark::State& State, TJovFunction* F) {
  TimeFunction(State, Setup().Source, Setup().Result, F);
}

template <class F>
F* New(double Period) {
  auto* f = new F(Setup().Form.get());
  f->InitPeriod(Period);
  return f;
}

void BM_MovingAverage(benchmark::State& State) { Run(State, New<TMovingAverageFunction>(double(State.range(0)))); }
BENCHMARK(BM_MovingAverage)->Arg(14)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExpMovingAverage(benchmark::State& State) { Run(State, New<TExpMovAveFunction>(double(State.range(0)))); }
BENCHMARK(BM_ExpMovingAverage)->Arg(14)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RSI(benchmark::State& State) {
  auto* f = New<TRSIFunction>(double(State.range(0)));
  f->SetStyle(rsiClose);
  Run(State, f);
}
BENCHMARK(BM_RSI)->Arg(14)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Bollinger(benchmark::State& State) {
  auto* f = New<TBollingerFunction>(double(State.range(0)));
  f->SetExponential(false);
  Run(State, f);
}
BENCHMARK(BM_Bollinger)->Arg(14)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// With its signal line and histogram.
void BM_MACD(benchmark::State& State) { Run(State, New<TMACDFunction>(double(State.range(0)))); }
BENCHMARK(BM_MACD)->Arg(14)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the results' memory alone costs: a recalculation that only copies the source's X
// values into as many lists of a million values as an indicator fills (X and Y of each
// result line: 2 for the averages and the RSI, 4 for Bollinger's two bands, 6 for
// MACD's three lines), timed as the indicators are.
class TCopiesOnly : public TJovFunction {
 public:
  TCopiesOnly(TComponent* AOwner, int Lists) : TJovFunction(AOwner), FLists(size_t(Lists)) {}
  void CalculateFromSource(TChartSeries* Source) override {
    if (!Source) return;
    const std::vector<double>& x = Source->XValues()->Value;
    for (std::vector<double>& l : FLists) {
      l.resize(x.size());
      std::memcpy(l.data(), x.data(), x.size() * sizeof(double));
    }
  }

 private:
  std::vector<std::vector<double>> FLists;
};

void BM_ResultMemory(benchmark::State& State) { Run(State, new TCopiesOnly(Setup().Form.get(), int(State.range(0)))); }
BENCHMARK(BM_ResultMemory)->Arg(2)->Arg(4)->Arg(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Candles drawn ----

const TBars& DrawBars() {
  static TBars bars(DrawPoints);
  return bars;
}

double& OurDrawTime() {
  static double t = 0;
  return t;
}

void BM_CandleDraw(benchmark::State& State) {
  const TBars& d = DrawBars();
  std::unique_ptr<TChart> chart{new TChart(nullptr)};
  chart->SetBounds(0, 0, W, H);
  chart->SetView3D(false);
  chart->Legend()->SetVisible(false);
  auto* s = new TCandleSeries(nullptr);
  chart->AddSeries(s);
  d.FillInto(s);
  chart->BottomAxis()->SetRange(d.Date.front(), d.Date.back());
  chart->LeftAxis()->SetRange(d.MinY, d.MaxY);
  TBitmap bitmap;
  bitmap.SetSize(W, H);
  double total = 0;
  for (auto _ : State) {
    const auto start = std::chrono::steady_clock::now();
    chart->DrawToCanvas(bitmap.Canvas(), TRect(0, 0, W, H));
    bitmap.Canvas()->EndPaint();
    total += SecondsSince(start);
  }
  OurDrawTime() = total / double(State.iterations());
  State.SetItemsProcessed(State.iterations() * DrawPoints);
  chart->FreeAllSeries(nullptr);
}
BENCHMARK(BM_CandleDraw)->Unit(benchmark::kMillisecond);

#if PLOTVANE_BENCH_QCUSTOMPLOT
void BM_QCustomPlotFinancial(benchmark::State& State) {
  const TBars& d = DrawBars();
  QCustomPlot plot;
  plot.resize(W, H);
  plot.setNotAntialiasedElements(QCP::aeAll);
  auto* f = new QCPFinancial(plot.xAxis, plot.yAxis);
  f->setAntialiased(false);
  f->setChartStyle(QCPFinancial::csCandlestick);
  f->setWidth(4.0 * (d.Date.back() - d.Date.front()) / W);  // four pixels, as our default
  f->setData(QVector<double>(d.Date.begin(), d.Date.end()), QVector<double>(d.Open.begin(), d.Open.end()),
             QVector<double>(d.High.begin(), d.High.end()), QVector<double>(d.Low.begin(), d.Low.end()),
             QVector<double>(d.Close.begin(), d.Close.end()), true);
  plot.xAxis->setRange(d.Date.front(), d.Date.back());
  plot.yAxis->setRange(d.MinY, d.MaxY);
  QImage image(W, H, QImage::Format_RGB32);
  double total = 0;
  for (auto _ : State) {
    const auto start = std::chrono::steady_clock::now();
    image.fill(Qt::white);
    QCPPainter painter(&image);
    plot.toPainter(&painter, W, H);
    total += SecondsSince(start);
  }
  const double each = total / double(State.iterations());
  if (OurDrawTime() > 0) State.counters["x_plotvane"] = each / OurDrawTime();
  State.SetItemsProcessed(State.iterations() * DrawPoints);
}
BENCHMARK(BM_QCustomPlotFinancial)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
