// The compression page: "Daily (none)" shows the raw candles, every other period only
// the compressed ones, which are checked against groups of the page's daily candles
// made here by calendar week, month, two months, quarter and year; the view sets the
// style of both series.
#include <QComboBox>
#include <QDate>

#include "FinancialChecks.h"
#include "JovCompress.h"

using namespace FinancialChecks;

namespace {

// The group of a date: its week (by the Monday), month, two months, quarter or year.
qint64 KeyOf(int Item, double Date) {
  const QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(Date)));
  switch (Item) {
    case 1: return d.toJulianDay() - (d.dayOfWeek() - 1);
    case 2: return d.year() * 12 + d.month();
    case 3: return d.year() * 6 + (d.month() - 1) / 2;
    case 4: return d.year() * 4 + (d.month() - 1) / 3;
    default: return d.year();
  }
}

// One candle per group of consecutive candles: the first open, the last close and
// date, the highest high and the lowest low.
TOHLC Compressed(const TOHLC& Daily, int Item) {
  TOHLC out;
  qint64 key = 0;
  for (size_t i = 0; i < Daily.Size(); ++i) {
    const qint64 k = KeyOf(Item, Daily.X[i]);
    if (i == 0 || k != key) {
      out.X.push_back(Daily.X[i]);
      out.O.push_back(Daily.O[i]);
      out.H.push_back(Daily.H[i]);
      out.L.push_back(Daily.L[i]);
      out.C.push_back(Daily.C[i]);
    } else {
      out.X.back() = Daily.X[i];
      out.C.back() = Daily.C[i];
      out.H.back() = std::max(out.H.back(), Daily.H[i]);
      out.L.back() = std::min(out.L.back(), Daily.L[i]);
    }
    key = k;
  }
  return out;
}

void ExpectCandles(TCandleSeries* S, const TOHLC& Expected) {
  const TOHLC got = PricesOf(S);
  ASSERT_EQ(got.Size(), Expected.Size());
  const size_t n = got.Size();
  for (size_t i : {size_t(0), n / 2, n - 1}) {
    EXPECT_DOUBLE_EQ(got.X[i], Expected.X[i]) << i;
    EXPECT_DOUBLE_EQ(got.O[i], Expected.O[i]) << i;
    EXPECT_DOUBLE_EQ(got.H[i], Expected.H[i]) << i;
    EXPECT_DOUBLE_EQ(got.L[i], Expected.L[i]) << i;
    EXPECT_DOUBLE_EQ(got.C[i], Expected.C[i]) << i;
  }
}

}  // namespace

TEST_F(PageTest, CompressionFunctionPageGroupsTheDailyCandles) {
  ASSERT_TRUE(Open(QStringLiteral("Compression OHLC")));
  auto* daily = Component<TCandleSeries>("Series1");
  auto* grouped = Component<TCandleSeries>("Series2");
  auto* f = Component<TCompressFunction>("Compression");
  ASSERT_TRUE(daily && grouped && f);
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(grouped->FunctionType(), f);
  EXPECT_EQ(grouped->DataSource(), daily);
  EXPECT_EQ(daily->Count(), 500);
  EXPECT_EQ(daily->SeriesColor(), clRed);
  EXPECT_EQ(daily->UpCloseColor(), clGreen);
  EXPECT_EQ(grouped->SeriesColor(), clGreen);
  auto* period = Control<QComboBox>("ComboBox1");
  auto* view = Control<QComboBox>("ComboBox2");
  EXPECT_EQ(period->currentIndex(), 0);
  EXPECT_EQ(view->currentIndex(), 1);
  EXPECT_TRUE(daily->Active());
  EXPECT_FALSE(grouped->Active());
  EXPECT_EQ(daily->CandleStyle(), csCandleBar);

  const TCompressionPeriod periods[] = {ocWeek, ocMonth, ocBiMonth, ocQuarter, ocYear};
  const TOHLC prices = PricesOf(daily);
  for (int item : {1, 2, 3, 4, 5, 2}) {
    SCOPED_TRACE(item);
    Choose(period, item);
    EXPECT_FALSE(daily->Active());
    EXPECT_TRUE(grouped->Active());
    EXPECT_EQ(f->Compress(), periods[item - 1]);
    const TOHLC expected = Compressed(prices, item);
    EXPECT_LT(expected.Size(), prices.Size());
    ExpectCandles(grouped, expected);
  }
  Choose(period, 0);
  EXPECT_TRUE(daily->Active());
  EXPECT_FALSE(grouped->Active());

  const TCandleStyle styles[] = {csCandleStick, csCandleBar, csOpenClose};
  for (int item : {0, 2, 1}) {
    Choose(view, item);
    EXPECT_EQ(daily->CandleStyle(), styles[item]);
    EXPECT_EQ(grouped->CandleStyle(), styles[item]);
  }
}

TEST_F(PageTest, CompressionFunctionPageOpensFromTheNewFunctionsNode) {
  ASSERT_TRUE(Open(QStringLiteral("Compression OHLC"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TCompressionDemo");
}
