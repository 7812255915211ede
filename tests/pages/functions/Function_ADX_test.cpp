// The ADX page: the ADX line and its two directional lines against the formula worked
// out here from the page's candles, at the first period, after typed periods and after
// new candles; a period outside 2..100 is refused.
#include "FinancialChecks.h"

using namespace FinancialChecks;

namespace {

// Works the three lines out afresh from the candles the series holds at the moment of the call, so
// it can be repeated after any change of period or data. Only the ADX line is passed in; the two
// directional lines are taken from the function itself.
void ExpectAdx(TCandleSeries* Candles, TLineSeries* Line, TADXFunction* F, int Period) {
  SCOPED_TRACE(Period);
  EXPECT_EQ(F->Period(), Period);
  const TAdx hand = Adx(PricesOf(Candles), Period);
  // An empty hand result would leave nothing to compare. The assertion leaves this helper only;
  // the calling test runs on.
  ASSERT_FALSE(hand.Adx.empty());
  ExpectPoints(Line, hand.Adx);
  ExpectPoints(F->UpLine(), hand.Up);
  ExpectPoints(F->DownLine(), hand.Down);
}

}  // namespace

TEST_F(PageTest, ADXFunctionPageFollowsThePeriodAndTheCandles) {
  ASSERT_TRUE(Open(QStringLiteral("ADX")));
  auto* candles = Component<TCandleSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TADXFunction>("JovFunction1");
  ASSERT_TRUE(candles && line && f);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "ADX indicator");
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->LeftAxis()->EndPosition(), 70);
  ASSERT_EQ(Page->Chart1->CustomAxes()->Count(), 1);
  EXPECT_EQ(line->CustomVertAxis(), Page->Chart1->CustomAxes()->Items(0));
  EXPECT_EQ(line->CustomVertAxis()->StartPosition(), 70);
  EXPECT_EQ(candles->SeriesColor(), clRed);
  EXPECT_EQ(line->SeriesColor(), clGreen);
  EXPECT_EQ(line->FunctionType(), f);
  EXPECT_EQ(line->DataSource(), candles);
  EXPECT_EQ(candles->Count(), 300);
  auto* upDown = Control<TJovUpDown>("UpDown1");
  auto* edit = Control<QLineEdit>("Edit1");
  EXPECT_EQ(upDown->minimum(), 2);
  EXPECT_EQ(upDown->maximum(), 100);
  EXPECT_EQ(edit->text(), "14");
  ExpectAdx(candles, line, f, 14);

  // Both ends of the range the up-down allows, and one period between them.
  for (int period : {2, 37, 100}) {
    TypeInto(edit, QString::number(period));
    ExpectAdx(candles, line, f, period);
  }
  // The period drops from 100 to 9 before the candles are cut from 300 to 60, so the window stays
  // well inside the shorter data.
  TypeInto(edit, QStringLiteral("9"));
  candles->FillSampleValues(60);
  ExpectAdx(candles, line, f, 9);

  // One number below the range and one text that is no number, each with its own message, in
  // typing order. The check after them shows that period 9 and its lines stayed.
  const QStringList messages = MessagesOf([&] {
    TypeInto(edit, QStringLiteral("1"));
    TypeInto(edit, QStringLiteral("many"));
  });
  EXPECT_EQ(messages, (QStringList{"Value must be between 2 and 100.", "'many' is not a valid integer value."}));
  ExpectAdx(candles, line, f, 9);
}
