// The RSI calculation page: the RSI on its right-hand axis against the formula worked
// out here from the page's candles, for both methods and typed periods; dragging the
// chart scrolls the price axes while the RSI axis keeps its range.
#include <QComboBox>

#include "FinancialChecks.h"

using namespace FinancialChecks;

// Two tests open the same page, one for its numbers and one for the mouse. The first checks the
// layout, then steps the method box and the period box through five settings, recomputing the RSI
// from the candles each time to compare it with the line. The second notes both axis ranges, drags
// with the right button and compares them again. Each test opens the page itself, so neither
// depends on settings the other left.
TEST_F(PageTest, RSICalcPageFollowsTheMethodAndThePeriod) {
  ASSERT_TRUE(Open(QStringLiteral("Calculating RSI")));
  TChart* c = Page->Chart1;
  auto* candles = Component<TCandleSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TRSIFunction>("JovFunction1");
  ASSERT_TRUE(candles && line && f);
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->MarginRight(), 10);
  ASSERT_EQ(c->CustomAxes()->Count(), 1);
  TChartAxis* rsi = c->CustomAxes()->Items(0);
  EXPECT_EQ(line->CustomVertAxis(), rsi);
  EXPECT_TRUE(rsi->OtherSide());
  EXPECT_FALSE(rsi->AutomaticMaximum());
  EXPECT_EQ(rsi->Maximum(), 100);
  EXPECT_EQ(rsi->StartPosition(), 80);
  EXPECT_EQ(rsi->Title()->Caption(), "R.S.I.");
  EXPECT_EQ(rsi->Title()->Angle(), 270);
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 70);
  EXPECT_EQ(c->LeftAxis()->Title()->Caption(), "Stock sample");
  EXPECT_EQ(candles->CandleWidth(), 2);
  EXPECT_EQ(candles->Count(), 100);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 0);
  ExpectPoints(line, Rsi(PricesOf(candles), 10, true));

  auto* edit = Control<QLineEdit>("Edit1");
  // The first four steps change one setting at a time, so a missed update shows which control
  // caused it; the last changes both. Period 100 equals the candle count.
  const struct {
    int Method;
    int Period;
  } steps[] = {{1, 10}, {1, 2}, {0, 2}, {0, 100}, {1, 15}};
  for (const auto& s : steps) {
    SCOPED_TRACE(QStringLiteral("method %1 period %2").arg(s.Method).arg(s.Period).toStdString());
    if (combo->currentIndex() != s.Method) Choose(combo, s.Method);
    if (edit->text() != QString::number(s.Period)) TypeInto(edit, QString::number(s.Period));
    EXPECT_EQ(f->Style(), s.Method == 0 ? rsiOpenClose : rsiClose);
    ExpectPoints(line, Rsi(PricesOf(candles), s.Period, s.Method == 0));
  }
}

TEST_F(PageTest, RSICalcPageScrollsThePriceAxesOnly) {
  ASSERT_TRUE(Open(QStringLiteral("Calculating RSI")));
  TChart* c = Page->Chart1;
  TChartAxis* rsi = c->CustomAxes()->Items(0);
  TChartAxis* left = c->LeftAxis();
  QWidget* w = c->Widget();
  // Paints the chart before its axis limits and rectangle are read, since they follow from the
  // drawn layout.
  w->grab();
  const double rsiMin = rsi->Minimum(), rsiMax = rsi->Maximum();
  const double leftMin = left->Minimum(), leftMax = left->Maximum();
  const TRect& r = c->ChartRect();
  // A third of the way down is inside the price axis, which ends at 70 percent, and clear of the
  // RSI axis, which starts at 80.
  const QPoint from((r.Left + r.Right) / 2, r.Top + (r.Bottom - r.Top) / 3);
  const QPoint to = from + QPoint(0, 40);
  QTest::mousePress(w, Qt::RightButton, {}, from);
  QTest::mouseMove(w, (from + to) / 2);
  QTest::mouseMove(w, to);
  QTest::mouseRelease(w, Qt::RightButton, {}, to);
  EXPECT_NE(left->Minimum(), leftMin);
  EXPECT_NE(left->Maximum(), leftMax);
  // An equal span means the drag scrolled without zooming.
  EXPECT_DOUBLE_EQ(left->Maximum() - left->Minimum(), leftMax - leftMin);
  EXPECT_EQ(rsi->Minimum(), rsiMin);
  EXPECT_EQ(rsi->Maximum(), rsiMax);
}
