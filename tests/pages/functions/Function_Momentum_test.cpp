// The momentum page: each value minus the one that opens its window, worked out here
// from the page's source, at each typed period and over new source values.
#include "FinancialChecks.h"
#include "JovStatFunc.h"

using namespace FinancialChecks;

namespace {

TPoints Momentum(TChartSeries* S, int Period) {
  const std::vector<double> y = Ys(S);
  return Moving(Xs(S), Period, [&](size_t a, size_t b) { return y[b] - y[a]; });
}

}  // namespace

TEST_F(PageTest, MomentumFunctionPageFollowsThePeriod) {
  ASSERT_TRUE(Open(QStringLiteral("Momentum")));
  auto* source = Component<TLineSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TMomentumFunction>("JovFunction1");
  ASSERT_TRUE(source && line && f);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Momentum function example");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_EQ(line->Title(), "Momentum");
  EXPECT_EQ(source->Pointer()->Style(), psRectangle);
  EXPECT_EQ(line->Pointer()->Style(), psDiamond);
  EXPECT_EQ(source->Count(), 30);
  ExpectPoints(line, Momentum(source, 10));

  auto* edit = Control<QLineEdit>("Edit1");
  for (int period : {1, 2, 30, 3}) {
    SCOPED_TRACE(period);
    TypeInto(edit, QString::number(period));
    EXPECT_EQ(f->Period(), period);
    ExpectPoints(line, Momentum(source, period));
  }
  // More points than the window: none; the period stays what it was.
  TypeInto(edit, QStringLiteral("31"));
  EXPECT_EQ(line->Count(), 0);
  source->FillSampleValues(45);
  ExpectPoints(line, Momentum(source, 31));
}
