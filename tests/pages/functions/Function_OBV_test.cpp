// The on-balance volume page: the running total of the volumes against the one worked
// out here from the page's candles and volumes; the page has no controls.
#include "FinancialChecks.h"
#include "JovOBV.h"

using namespace FinancialChecks;

namespace {

TPoints Obv(const TOHLC& P, const std::vector<double>& Volume) {
  TPoints out;
  for (size_t i = 0; i < std::min(P.Size(), Volume.size()); ++i)
    out.push_back({P.X[i], i == 0 ? Volume[0] : out.back().Y + (P.C[i] > P.O[i] ? Volume[i] : -Volume[i])});
  return out;
}

}  // namespace

TEST_F(PageTest, OBVFunctionPageAddsUpTheVolumes) {
  ASSERT_TRUE(Open(QStringLiteral("OBV (On Balance Volume)")));
  TChart* c = Page->Chart1;
  auto* candles = Component<TCandleSeries>("Series1");
  auto* volume = Component<TVolumeSeries>("Series2");
  auto* line = Component<TLineSeries>("Series3");
  auto* f = Component<TOBVFunction>("JovFunction1");
  ASSERT_TRUE(candles && volume && line && f);
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 36);
  ASSERT_EQ(c->CustomAxes()->Count(), 2);
  EXPECT_EQ(volume->CustomVertAxis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(line->CustomVertAxis(), c->CustomAxes()->Items(1));
  EXPECT_EQ(line->Title(), "OBV function");
  EXPECT_EQ(line->SeriesColor(), clBlue);
  EXPECT_EQ(line->YValues()->ValueSource(), "Tancament");
  EXPECT_EQ(f->Volume(), volume);
  EXPECT_EQ(candles->Count(), 40);
  EXPECT_EQ(volume->Count(), 40);
  ExpectPoints(line, Obv(PricesOf(candles), Ys(volume)));

  // Fewer volumes than candles: the total stops at the last volume.
  volume->FillSampleValues(25);
  f->Recompute();
  ExpectPoints(line, Obv(PricesOf(candles), Ys(volume)));
  candles->FillSampleValues(15);
  ExpectPoints(line, Obv(PricesOf(candles), Ys(volume)));
}

TEST_F(PageTest, OBVFunctionPageOpensFromTheNewFunctionsNode) {
  ASSERT_TRUE(Open(QStringLiteral("OBV (On Balance Volume)"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TOBVFuncDemo");
}
