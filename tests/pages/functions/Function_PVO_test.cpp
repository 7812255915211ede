// The volume oscillator page: the PVO line against the formula worked out here from the
// page's volumes, with the default periods and after new ones; "Edit..." opens the
// series editor on the oscillator's data source.
#include <QPushButton>

#include "FinancialChecks.h"
#include "JovPVO.h"

using namespace FinancialChecks;

namespace {

// The expected oscillator is built from two exponential averages of the page's volumes and
// compared with the line, first at the default periods, then after new periods and new volumes.
// The edit button is checked through what the opened editor shows, and a last test reaches the
// page from another tree.
TPoints Pvo(TChartSeries* Volume, int Fast, int Slow) {
  const std::vector<double> f = Ema(Ys(Volume), Fast), s = Ema(Ys(Volume), Slow);
  std::vector<double> v;
  // The difference is taken in percent of the fast average: fast 50 and slow 40 give 20, fast 40
  // and slow 50 give -25. A fast average of 0 cannot divide, so the slow average times 100 is
  // used.
  for (size_t i = 0; i < f.size(); ++i) v.push_back((f[i] == 0 ? s[i] : (f[i] - s[i]) / f[i]) * 100);
  return Zip(Xs(Volume), v);
}

}  // namespace

TEST_F(PageTest, PVOFunctionPageOscillatesTheVolume) {
  ASSERT_TRUE(Open(QStringLiteral("PVO (Percentage Volume Oscillator)")));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TPVOFuncdemo");
  auto* volume = Component<TVolumeSeries>("Series1");
  auto* line = Component<TFastLineSeries>("Series2");
  auto* f = Component<TPVOFunction>("JovFunction1");
  ASSERT_TRUE(volume && line && f);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Percentage Volume Oscillator function");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(volume->Title(), "Volume");
  EXPECT_EQ(volume->SeriesColor(), clRed);
  EXPECT_EQ(line->Title(), "PVO");
  EXPECT_EQ(line->SeriesColor(), clYellow);
  EXPECT_EQ(line->Pen()->Width(), 2);
  EXPECT_EQ(line->YValues()->ValueSource(), "Y");
  EXPECT_EQ(volume->Count(), 100);
  EXPECT_EQ(f->Period(), 12);
  EXPECT_EQ(f->Period2(), 26);
  ExpectPoints(line, Pvo(volume, 12, 26));

  f->SetPeriod(5);
  f->SetPeriod2(40);
  ExpectPoints(line, Pvo(volume, 5, 40));
  // With 30 volumes the series is shorter than the slow period of 40, and the line must still
  // match the formula.
  volume->FillSampleValues(30);
  ExpectPoints(line, Pvo(volume, 5, 40));

  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabSeries");
  // The editor must open on the oscillator line, not on the volume series that feeds it.
  EXPECT_EQ(seen.Series, line);
}

TEST_F(PageTest, PVOFunctionPageOpensFromTheNewFunctionsNode) {
  ASSERT_TRUE(Open(QStringLiteral("PVO (Percentage Volume Oscillator)"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TPVOFuncdemo");
}
