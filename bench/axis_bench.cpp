// The label layout of an axis over a million-point series: the automatic limits, the
// room the axis takes and its drawing with value labels, and with one point label per
// point, on the GDI canvas into an off-screen bitmap.
//
// Every point-label case is timed against its value-label twin on the same chart and
// the same (bottom) axis in the same run: the axis only switches its label style between
// the two timings, and the "ratio" counter is the point-label time over the value-label
// time. The "First" runs change the labels font before each pair of timings (not timed),
// so that no width measured before is of use: the first drawing of a chart; the others
// redraw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "JoEngine.h"

namespace {

constexpr int NumPoints = 1000000;

enum TLabelCase {
  lcOneSeries,  // one series on ordered X
  lcSeveral,    // two series on interleaved X, the first with a label on two points in three
  lcHandler,    // one series, the chart's label handler rewriting each label
  lcUnordered,  // one series whose X list is not declared ordered
  lcAngled      // one series, labels at 90 degrees
};

QString PointLabel(int I) { return QStringLiteral("P%1").arg(I); }

struct TBenchChart {
  std::unique_ptr<TCustomAxisPanel> Chart{new TCustomAxisPanel(nullptr)};
  TBitmap Bitmap;

  explicit TBenchChart(TLabelCase Case) {
    Chart->SetView3D(false);
    Bitmap.SetSize(1000, 600);
    auto* canvas = new TJovCanvas3D;
    Chart->SetCanvas(canvas);
    canvas->SetupWindow(Bitmap.Canvas(), Chart->View3DOptions(), clWhite, false, TRect(0, 0, 1000, 600));
    Chart->SetChartRect(TRect(60, 20, 960, 560));
    Chart->NormalizeChartRect();
    const int seriesCount = Case == lcSeveral ? 2 : 1;
    for (int k = 0; k < seriesCount; ++k) {
      auto* s = new TChartSeries(nullptr);
      if (Case == lcUnordered) s->XValues()->SetOrder(loNone);
      s->BeginBatch();
      for (int i = 0; i < NumPoints; ++i) {
        const bool labelled = Case != lcSeveral || k == 1 || i % 3 != 0;
        s->AddXY(seriesCount * double(i) + k, double((Int64(i) * 7919) % 1000),
                 labelled ? PointLabel(i) : QString());
      }
      s->EndBatch();
      Chart->AddSeries(s);
    }
    if (Case == lcHandler)
      Chart->OnGetAxisLabel = [](TChartAxis*, TChartSeries* Series, int, QString& Text) {
        if (Series) Text.replace(0, 1, QStringLiteral("#"));
      };
    if (Case == lcAngled) Axis()->SetLabelsAngle(90);
  }
  ~TBenchChart() {
    Chart->OnGetAxisLabel = nullptr;
    Chart->FreeAllSeries(nullptr);
  }

  TChartAxis* Axis() { return Chart->BottomAxis(); }

  // What the drawing order does for one axis.
  void Layout() {
    TChartAxis* axis = Axis();
    axis->RefreshMinMax();
    axis->CalcPixelRange();
    TRect r = Chart->ChartRect();
    axis->CalcRect(r, true);
    axis->Draw(true);
  }

  // Another size: nothing measured in the last one is of use.
  void ChangeFont() {
    TJovFont* font = Axis()->LabelsFont();
    font->SetSize(font->Size() == 8 ? 9 : 8);
  }

  double TimedLayout(TAxisLabelStyle Style) {
    Axis()->SetLabelStyle(Style);
    const auto start = std::chrono::steady_clock::now();
    Layout();
    benchmark::DoNotOptimize(Axis()->TickPositions.size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

void BM_AxisLabels(benchmark::State& State, TLabelCase Case, bool First) {
  TBenchChart b(Case);
  b.TimedLayout(talText);  // the automatic ends and the visible ranges settle
  double points = 0, values = 0;
  for (auto _ : State) {
    if (First) b.ChangeFont();  // the twins in the same font
    const double v = b.TimedLayout(talValue);
    const double p = b.TimedLayout(talText);
    values += v;
    points += p;
    State.SetIterationTime(p);
  }
  State.counters["value_ms"] = 1000 * values / double(State.iterations());
  State.counters["ratio"] = values > 0 ? points / values : 0;
  State.SetItemsProcessed(State.iterations() * NumPoints);
}

}  // namespace

#define AXIS_LABEL_CASE(Name, Case)                                                              \
  BENCHMARK_CAPTURE(BM_AxisLabels, Name##_Redraw, Case, false)->UseManualTime()->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_AxisLabels, Name##_First, Case, true)->UseManualTime()->Unit(benchmark::kMillisecond)

AXIS_LABEL_CASE(OneSeries, lcOneSeries);
AXIS_LABEL_CASE(SeveralSeries, lcSeveral);
AXIS_LABEL_CASE(LabelHandler, lcHandler);
AXIS_LABEL_CASE(UnorderedX, lcUnordered);
AXIS_LABEL_CASE(Angled90, lcAngled);
