// The momentum division page: each value in percent of the one that opens its window,
// worked out here from the page's source, at each typed period; unchecking "Show
// Momentum" hides the ratio, its axis and its level line and gives the source the
// whole height.
#include <QCheckBox>

#include "FinancialChecks.h"
#include "JovStatFunc.h"
#include "JovTools.h"

using namespace FinancialChecks;

namespace {

TPoints MomentumDiv(TChartSeries* S, int Period) {
  const std::vector<double> y = Ys(S);
  return Moving(Xs(S), Period, [&](size_t a, size_t b) { return y[a] == 0 ? 0 : y[b] * 100 / y[a]; });
}

}  // namespace

TEST_F(PageTest, MomentumDivFunctionPageFollowsThePeriodAndHides) {
  ASSERT_TRUE(Open(QStringLiteral("Momentum Div")));
  TChart* c = Page->Chart1;
  auto* source = Component<TLineSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TMomentumDivFunction>("JovFunction1");
  auto* level = Component<TColorLineTool>("ChartTool1");
  ASSERT_TRUE(source && line && f && level);
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_EQ(c->Legend()->LegendStyle(), lsSeries);
  EXPECT_EQ(c->MarginRight(), 15);
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 80);
  EXPECT_EQ(c->LeftAxis()->Title()->Caption(), "Series1");
  ASSERT_EQ(c->CustomAxes()->Count(), 1);
  TChartAxis* axis = c->CustomAxes()->Items(0);
  EXPECT_EQ(line->CustomVertAxis(), axis);
  EXPECT_EQ(axis->StartPosition(), 80);
  EXPECT_TRUE(axis->OtherSide());
  EXPECT_EQ(axis->Title()->Caption(), "Mom.Div.");
  EXPECT_EQ(line->Title(), "Momentum Div.");
  EXPECT_EQ(level->Axis(), c->LeftAxis());
  EXPECT_EQ(level->Style(), clMinimum);
  EXPECT_EQ(level->Pen()->Color(), clBlue);
  EXPECT_EQ(source->Count(), 50);
  // The creation handler's period, not the one the series came with.
  EXPECT_EQ(f->Period(), 10);
  ExpectPoints(line, MomentumDiv(source, 10));

  auto* edit = Control<QLineEdit>("Edit1");
  for (int period : {1, 25, 50, 6}) {
    SCOPED_TRACE(period);
    TypeInto(edit, QString::number(period));
    ExpectPoints(line, MomentumDiv(source, period));
  }

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(line->Active());
  EXPECT_FALSE(axis->Visible());
  EXPECT_FALSE(level->Active());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 100);
  Click(box);
  EXPECT_TRUE(line->Active());
  EXPECT_TRUE(axis->Visible());
  EXPECT_TRUE(level->Active());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 80);
  ExpectPoints(line, MomentumDiv(source, 6));
}
