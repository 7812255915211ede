// The native chart file keeps calculated series: their functions are written inside
// them with their settings, and read back they calculate the same points.
#include <gtest/gtest.h>

#include <memory>

#include "Chart.h"
#include "JovCurvFit.h"
#include "JovFunci.h"
#include "JovSpline.h"
#include "JovStore.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

// Makes a named series that the chart both owns and shows, so the chart deletes it and callers
// keep a plain pointer.
template <class T>
T* AddSeries(TChart* Chart, const QString& Name) {
  auto* s = new T(Chart);
  s->SetName(Name);
  s->SetParentChart(Chart);
  return s;
}

// Attaches a new function of type F to Series, then names the series it calculates from. The
// static_cast holds because the object is created from F's own meta-object. The function is
// returned so that the caller can change its settings afterwards.
template <class F>
F* Calculate(TChart* Chart, TChartSeries* Series, TChartSeries* Source) {
  auto* f = static_cast<F*>(AttachNewFunction(Series, &F::staticMetaObject));
  Series->SetDataSource(Source);
  return f;
}

TEST(JovStoreFunctions, AChartWithFunctionSeriesReadsBackCalculatingTheSamePoints) {
  for (const bool text : {false, true}) {
    SCOPED_TRACE(text ? "text" : "binary");
    std::unique_ptr<TChart> chart(new TChart(nullptr));
    chart->SetName(QStringLiteral("Chart1"));
    auto* data = AddSeries<TLineSeries>(chart.get(), QStringLiteral("Data"));
    // The remainder makes the values jump, so a lost setting is likely to show in the results: i =
    // 1 gives 4.25, i = 2 gives 8.5 and i = 3 gives 1.75.
    for (int i = 0; i < 30; ++i) data->AddXY(i, (i * 37) % 11 + 0.25 * i);
    auto* fit = AddSeries<TLineSeries>(chart.get(), QStringLiteral("Fit"));
    auto* f = Calculate<TCurveFittingFunction>(chart.get(), fit, data);
    f->SetPolyDegree(3);
    f->SetFactor(2);
    f->SetFirstPoint(4);
    auto* average = AddSeries<TBarSeries>(chart.get(), QStringLiteral("Average"));
    auto* a = Calculate<TAverageJovFunction>(chart.get(), average, data);
    a->SetIncludeNulls(false);
    a->SetPeriod(4);
    a->SetPeriodAlign(paLast);
    auto* smooth = AddSeries<TLineSeries>(chart.get(), QStringLiteral("Smooth"));
    Calculate<TSmoothingFunction>(chart.get(), smooth, data)->SetFactor(3);
    auto* running = AddSeries<TLineSeries>(chart.get(), QStringLiteral("Running"));
    Calculate<TCumulative>(chart.get(), running, data);

    TMemoryStream m;
    WriteChartToStream(chart.get(), &m, true, text);
    m.SetPosition(0);
    std::unique_ptr<TChart> back(new TChart(nullptr));
    TCustomChart* target = back.get();
    ReadChartFromStream(target, &m);

    // The series come back in the order they were added: Data is 0, Fit 1, Average 2, Smooth 3 and
    // Running 4. The indexes below depend on it.
    ASSERT_EQ(back->SeriesCount(), 5);
    auto* fit2 = back->Series(1);
    auto* f2 = qobject_cast<TCurveFittingFunction*>(fit2->FunctionType());
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->ParentSeries(), fit2);
    EXPECT_EQ(f2->PolyDegree(), 3);
    EXPECT_EQ(f2->Factor(), 2);
    EXPECT_EQ(f2->FirstPoint(), 4);
    // LastPoint was not set before writing, nor was the Period of the cumulative function below.
    // Both must come back at their defaults, -1 and 1.
    EXPECT_EQ(f2->LastPoint(), -1);
    // The source must be the Data series of the chart that was read, not the one in the chart that
    // was written, which is still alive here.
    EXPECT_EQ(fit2->DataSource(), back->Series(0));
    auto* a2 = qobject_cast<TAverageJovFunction*>(back->Series(2)->FunctionType());
    ASSERT_NE(a2, nullptr);
    EXPECT_FALSE(a2->IncludeNulls());
    EXPECT_EQ(a2->Period(), 4);
    EXPECT_EQ(a2->PeriodAlign(), paLast);
    auto* s2 = qobject_cast<TSmoothingFunction*>(back->Series(3)->FunctionType());
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->Factor(), 3);
    auto* c2 = qobject_cast<TCumulative*>(back->Series(4)->FunctionType());
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c2->Period(), 1);
    // Starts at 1 because series 0 is the plain source and has no function to recalculate.
    for (int k = 1; k < 5; ++k) {
      TChartSeries* s = chart->Series(k);
      TChartSeries* r = back->Series(k);
      // Recalculated from the source that was read back.
      r->ReloadData();
      ASSERT_EQ(r->Count(), s->Count()) << s->Name();
      // Two empty series would also have equal counts, and the loop below would then compare
      // nothing.
      ASSERT_GT(r->Count(), 0) << s->Name();
      for (int i = 0; i < s->Count(); ++i) {
        EXPECT_EQ(r->XValues()->GetValue(i), s->XValues()->GetValue(i)) << s->Name() << " " << i;
        EXPECT_EQ(r->YValues()->GetValue(i), s->YValues()->GetValue(i)) << s->Name() << " " << i;
      }
    }
  }
}

}  // namespace
