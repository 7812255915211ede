// The MACD page: the MACD line, its exponential signal line and their histogram against
// the formulas worked out here from the page's candles, after each typed period;
// "Show MACD" hides all three with the legend and the MACD axis.
#include <QCheckBox>

#include "FinancialChecks.h"
#include "JovStatFunc.h"

using namespace FinancialChecks;

namespace {

// The fixture opens the page before each of its tests and keeps the candles, the MACD line and the
// function at hand. ExpectMacd rebuilds all three curves in a chain: closes to two averages, their
// difference, the average of that difference, and what is left between the two. The tests type
// periods, replace candles or click boxes, then call it to compare the page with the rebuilt
// curves.
class MACDFunctionPageTest : public PageTest {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use the three
  // pointers without checking them again.
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("MACD")));
    Candles = Component<TCandleSeries>("Series1");
    Line = Component<TLineSeries>("Series2");
    F = Component<TMACDFunction>("JovFunction1");
    ASSERT_TRUE(Candles && Line && F);
  }
  // The arguments go slow, fast, signal, in the order of Period, Period2 and Period3. Checking
  // these first tells a period that never reached the function from a wrong calculation.
  void ExpectMacd(int Slow, int Fast, int Signal) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(Slow).arg(Fast).arg(Signal).toStdString());
    EXPECT_EQ(F->Period(), Slow);
    EXPECT_EQ(F->Period2(), Fast);
    EXPECT_EQ(F->Period3(), Signal);
    const TOHLC p = PricesOf(Candles);
    const std::vector<double> fast = Ema(p.C, Fast), slow = Ema(p.C, Slow);
    std::vector<double> macd;
    // Fast minus slow, so the line is above zero while the shorter average is the higher one. Both
    // averages need a value for every candle, as one index reads them both.
    for (size_t i = 0; i < p.Size(); ++i) macd.push_back(fast[i] - slow[i]);
    ExpectPoints(Line, Zip(p.X, macd));
    // The signal averages the MACD values, not the closes, so an error in the line above would
    // carry into the signal and the histogram.
    const std::vector<double> signal = Ema(macd, Signal);
    ExpectPoints(F->SignalLine(), Zip(p.X, signal));
    std::vector<double> histogram;
    for (size_t i = 0; i < signal.size(); ++i) histogram.push_back(macd[i] - signal[i]);
    ExpectPoints(F->Histogram(), Zip(p.X, histogram));
  }
  TCandleSeries* Candles = nullptr;
  TLineSeries* Line = nullptr;
  TMACDFunction* F = nullptr;
};

}  // namespace

TEST_F(MACDFunctionPageTest, ShowsTheMACDUnderTheCandles) {
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_TRUE(c->Legend()->Inverted());
  EXPECT_TRUE(c->Legend()->FontSeriesColor());
  EXPECT_EQ(c->MarginRight(), 10);
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 50);
  EXPECT_EQ(c->LeftAxis()->Title()->Caption(), "Candle");
  ASSERT_EQ(c->CustomAxes()->Count(), 1);
  EXPECT_EQ(Line->CustomVertAxis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(c->CustomAxes()->Items(0)->StartPosition(), 50);
  EXPECT_EQ(c->CustomAxes()->Items(0)->Title()->Caption(), "MACD");
  EXPECT_EQ(Candles->Title(), "Candle");
  EXPECT_EQ(Candles->CandleStyle(), csCandleBar);
  EXPECT_EQ(Candles->UpCloseColor(), clYellow);
  EXPECT_EQ(Candles->DownCloseColor(), clBlue);
  EXPECT_EQ(Line->Title(), "MACD");
  EXPECT_EQ(F->HistogramPen()->Color(), clRed);
  EXPECT_EQ(F->MACDExpPen()->Color(), clGreen);
  EXPECT_EQ(Candles->Count(), 120);
  EXPECT_EQ(Control<QLineEdit>("Edit3")->text(), "9");
  ExpectMacd(26, 12, 9);
}

TEST_F(MACDFunctionPageTest, TypedPeriodsRecalculate) {
  TypeInto(Control<QLineEdit>("Edit1"), QStringLiteral("40"));
  ExpectMacd(40, 12, 9);
  TypeInto(Control<QLineEdit>("Edit2"), QStringLiteral("5"));
  ExpectMacd(40, 5, 9);
  // With the usual exponential weight 2 / (period + 1), a period of 1 weighs the newest value
  // fully: the signal falls on the MACD line and the histogram is flat at zero.
  TypeInto(Control<QLineEdit>("Edit3"), QStringLiteral("1"));
  ExpectMacd(40, 5, 1);
  TypeInto(Control<QLineEdit>("Edit3"), QStringLiteral("30"));
  ExpectMacd(40, 5, 30);
  // 33 candles are fewer than the slow period of 40, and the curves must still match the formulas.
  Candles->FillSampleValues(33);
  ExpectMacd(40, 5, 30);
}

TEST_F(MACDFunctionPageTest, HidingTheMACDGivesTheCandlesTheWholeHeight) {
  TChart* c = Page->Chart1;
  TChartAxis* axis = c->CustomAxes()->Items(0);
  auto* show = Control<QCheckBox>("CheckBox1");
  Click(show);
  EXPECT_FALSE(Line->Active());
  EXPECT_FALSE(F->SignalLine()->Active());
  EXPECT_FALSE(F->Histogram()->Active());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(Control<TJovUpDown>("UpDown1")->isEnabled());
  EXPECT_FALSE(axis->Visible());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 100);
  Click(show);
  EXPECT_TRUE(Line->Active());
  EXPECT_TRUE(F->SignalLine()->Active());
  EXPECT_TRUE(F->Histogram()->Active());
  EXPECT_TRUE(c->Legend()->Visible());
  EXPECT_TRUE(axis->Visible());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 50);

  // The signal and the histogram each have their own box: the first click must leave the histogram
  // showing.
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(F->SignalLine()->Active());
  EXPECT_TRUE(F->Histogram()->Active());
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_FALSE(F->Histogram()->Active());
  Click(Control<QCheckBox>("CheckBox2"));
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_TRUE(F->SignalLine()->Active());
  EXPECT_TRUE(F->Histogram()->Active());
  // Hiding and showing must not disturb the periods or the points, so the opening values still
  // hold.
  ExpectMacd(26, 12, 9);
}

// Built on the plain page test, because the fixture above would already have opened the page
// through its other node.
TEST_F(PageTest, MACDFunctionPageOpensFromTheReleaseNode) {
  ASSERT_TRUE(Open(QStringLiteral("MACD Function")));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TMACDForm");
}
