// The stochastic page: the oscillator against the formula worked out here from the
// page's candles at typed periods; "Show Stochastic" hides it with its band, its level
// line and the legend.
#include <QCheckBox>

#include "FinancialChecks.h"
#include "JovStatFunc.h"
#include "JovTools.h"

using namespace FinancialChecks;

// One long test takes the page through its states in order, and later steps build on earlier ones.
// It checks the layout, compares the line with values recomputed from the candles for each typed
// period, replaces the candles, and finally clicks the check box twice to hide and restore the
// oscillator. The period left by the typing loop is still in force when the candles change.
TEST_F(PageTest, StochasticFunctionPageFollowsThePeriodAndHides) {
  ASSERT_TRUE(Open(QStringLiteral("Stochastic")));
  TChart* c = Page->Chart1;
  auto* candles = Component<TCandleSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TStochasticFunction>("JovFunction1");
  auto* band = Component<TColorBandTool>("ChartTool2");
  auto* level = Component<TColorLineTool>("ChartTool1");
  ASSERT_TRUE(candles && line && f && band && level);
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_TRUE(c->Legend()->Inverted());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 75);
  ASSERT_EQ(c->CustomAxes()->Count(), 1);
  TChartAxis* axis = c->CustomAxes()->Items(0);
  EXPECT_EQ(line->CustomVertAxis(), axis);
  EXPECT_TRUE(axis->OtherSide());
  // The price axis ends at 75 percent and this one starts there, so the two share the height
  // without overlapping.
  EXPECT_EQ(axis->StartPosition(), 75);
  EXPECT_FALSE(axis->AutomaticMaximum());
  EXPECT_EQ(axis->Maximum(), 100);
  EXPECT_EQ(axis->Title()->Caption(), "Stochastic");
  EXPECT_EQ(band->Axis(), axis);
  EXPECT_EQ(band->EndValue(), 100);
  EXPECT_EQ(band->Brush()->Color(), TColor(12897484));
  EXPECT_FALSE(band->Pen()->Visible());
  EXPECT_EQ(level->Axis(), axis);
  EXPECT_EQ(level->Value(), 100);
  EXPECT_EQ(candles->Count(), 60);
  ExpectPoints(line, Stochastic(PricesOf(candles), 10));

  auto* edit = Control<QLineEdit>("Edit1");
  // Covers the shortest window, 1, and one as long as the data, 60. The closing 5 is the period
  // the check on new candles uses.
  for (int period : {1, 2, 33, 60, 5}) {
    SCOPED_TRACE(period);
    TypeInto(edit, QString::number(period));
    EXPECT_EQ(f->Period(), period);
    ExpectPoints(line, Stochastic(PricesOf(candles), period));
  }
  // Nothing is typed after this, so the line has to follow the new data by itself.
  candles->FillSampleValues(25);
  ExpectPoints(line, Stochastic(PricesOf(candles), 5));

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(line->Active());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(Control<TJovUpDown>("UpDown1")->isEnabled());
  EXPECT_FALSE(band->Active());
  EXPECT_FALSE(level->Active());
  // With the oscillator hidden, the price axis takes the full height; the second click gives back
  // the lower quarter.
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 100);
  Click(box);
  EXPECT_TRUE(line->Active());
  EXPECT_TRUE(c->Legend()->Visible());
  EXPECT_TRUE(band->Active());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 75);
}
