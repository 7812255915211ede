// The close location value page: the CLV line against the formula worked out here from
// the page's candles and volumes, accumulated or not and multiplied by the volume or
// not, as the two boxes say.
#include <QCheckBox>

#include "FinancialChecks.h"
#include "JovCLV.h"
#include "JovTools.h"

using namespace FinancialChecks;

namespace {

// Places each close within its bar's range, from -1 at the low to 1 at the high. High 12, low 8
// and close 11 give (3 - 1) / 4 = 0.5; a volume of 200 makes that 100, and after a running total
// of 30 the point is 130. A null Volume means no weighting.
TPoints Clv(const TOHLC& P, const std::vector<double>* Volume, bool Accumulate) {
  TPoints out;
  for (size_t i = 0; i < P.Size(); ++i) {
    // A bar without range closes at its high and its low alike: 0.
    const double range = P.H[i] - P.L[i];
    double v = range == 0 ? 0 : ((P.C[i] - P.L[i]) - (P.H[i] - P.C[i])) / range;
    // A bar beyond the end of the volumes keeps its unweighted value.
    if (Volume && Volume->size() > i) v *= (*Volume)[i];
    // Added after the weighting, so the total sums weighted values. The last point already holds
    // the total so far; the first bar has none before it.
    if (Accumulate && i > 0) v += out.back().Y;
    out.push_back({P.X[i], v});
  }
  return out;
}

}  // namespace

TEST_F(PageTest, CLVFunctionPageAccumulatesAndWeighsByVolume) {
  ASSERT_TRUE(Open(QStringLiteral("CLV (Accum/Distrib)")));
  TChart* c = Page->Chart1;
  auto* candles = Component<TCandleSeries>("Series1");
  auto* volume = Component<TVolumeSeries>("Series2");
  auto* line = Component<TLineSeries>("Series3");
  auto* f = Component<TCLVFunction>("JovFunction1");
  ASSERT_TRUE(candles && volume && line && f);
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 36);
  ASSERT_EQ(c->CustomAxes()->Count(), 2);
  // Three panes one above the other with gaps of 4 between them: candles to 36, volume 40 to 60,
  // CLV 64 to 100.
  EXPECT_EQ(c->CustomAxes()->Items(0)->StartPosition(), 40);
  EXPECT_EQ(c->CustomAxes()->Items(0)->EndPosition(), 60);
  EXPECT_EQ(c->CustomAxes()->Items(1)->StartPosition(), 64);
  EXPECT_EQ(c->CustomAxes()->Items(1)->EndPosition(), 100);
  EXPECT_EQ(volume->CustomVertAxis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(line->CustomVertAxis(), c->CustomAxes()->Items(1));
  EXPECT_EQ(line->Title(), "CLV function");
  EXPECT_EQ(line->SeriesColor(), clYellow);
  EXPECT_EQ(line->YValues()->ValueSource(), "Tancament");
  EXPECT_EQ(line->DataSource(), candles);
  auto* tool1 = Component<TColorLineTool>("ChartTool1");
  auto* tool2 = Component<TColorLineTool>("ChartTool2");
  ASSERT_TRUE(tool1 && tool2);
  EXPECT_EQ(tool1->Axis(), c->LeftAxis());
  EXPECT_FALSE(tool1->AllowDrag());
  EXPECT_EQ(tool1->Style(), clMinimum);
  EXPECT_EQ(tool2->Axis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(tool2->Style(), clMinimum);
  EXPECT_EQ(candles->Count(), 20);
  EXPECT_EQ(volume->Count(), 20);

  auto* accumulate = Control<QCheckBox>("CheckBox1");
  auto* byVolume = Control<QCheckBox>("CheckBox2");
  const std::vector<double> volumes = Ys(volume);
  // Each state differs from the one before in one box, so a wrong line points to that box. The
  // last state returns to both ticked, which the check after the loop relies on.
  const struct {
    bool Accumulate, ByVolume;
  } states[] = {{true, true}, {false, true}, {false, false}, {true, false}, {true, true}};
  for (const auto& s : states) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(s.Accumulate).arg(s.ByVolume).toStdString());
    // A click toggles, so a box already in the wanted state is left alone.
    if (accumulate->isChecked() != s.Accumulate) Click(accumulate);
    if (byVolume->isChecked() != s.ByVolume) Click(byVolume);
    EXPECT_EQ(f->Acumulate(), s.Accumulate);
    EXPECT_EQ(f->Volume(), s.ByVolume ? volume : nullptr);
    ExpectPoints(line, Clv(PricesOf(candles), s.ByVolume ? &volumes : nullptr, s.Accumulate));
  }
  // New candles: the line follows them.
  candles->FillSampleValues(30);
  // Only the candles were refilled: the 20 volumes read earlier still hold, and the last ten of
  // the 30 bars add their plain values to the total.
  ExpectPoints(line, Clv(PricesOf(candles), &volumes, true));
}

// The same title is looked for in another tree, and the class name shows that it leads to the CLV
// page.
TEST_F(PageTest, CLVFunctionPageOpensFromTheNewFunctionsNode) {
  ASSERT_TRUE(Open(QStringLiteral("CLV (Accum/Distrib)"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TCLVFuncDemo");
}
