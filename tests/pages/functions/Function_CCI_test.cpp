// The commodity channel index page: the CCI line against the formula worked out here
// from the page's candles, at typed periods and constants; a constant typed as text
// that is no number is refused with the system's message and keeps the constant.
#include "FinancialChecks.h"
#include "JovCCI.h"

using namespace FinancialChecks;

namespace {

// Over windows of p + 1 typical prices: how far the last one stands from their mean,
// in units of K times their mean deviation (the mean of the p + 1 deviations; 0 where
// the prices are flat).
TPoints Cci(const TOHLC& S, int P, double K) {
  TPoints out;
  if (P < 1) return out;
  if (K == 0) K = 1;
  std::vector<double> tp;
  for (size_t i = 0; i < S.Size(); ++i) tp.push_back((S.C[i] + S.H[i] + S.L[i]) / 3);
  for (size_t i = size_t(P); i < S.Size(); ++i) {
    double mean = 0;
    for (size_t j = i - size_t(P); j <= i; ++j) mean += tp[j];
    mean /= P + 1;
    double md = 0;
    for (size_t j = i - size_t(P); j <= i; ++j) md += std::fabs(tp[j] - mean);
    md /= P + 1;
    out.push_back({S.X[i], md == 0 ? 0 : (tp[i] - mean) / (K * md)});
  }
  return out;
}

}  // namespace

TEST_F(PageTest, CCIFunctionPageFollowsThePeriodAndTheConstant) {
  ASSERT_TRUE(Open(QStringLiteral("CCI (Commodity Channel Index)")));
  TChart* c = Page->Chart1;
  auto* candles = Component<TCandleSeries>("Series1");
  auto* line = Component<TLineSeries>("Series2");
  auto* f = Component<TCCIFunction>("JovFunction1");
  ASSERT_TRUE(candles && line && f);
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "CCI function");
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 50);
  ASSERT_EQ(c->CustomAxes()->Count(), 1);
  EXPECT_EQ(line->CustomVertAxis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(c->CustomAxes()->Items(0)->StartPosition(), 50);
  EXPECT_EQ(c->CustomAxes()->Items(0)->MaximumOffset(), 15);
  EXPECT_EQ(line->Title(), "CCI");
  EXPECT_EQ(line->YValues()->ValueSource(), "Close");
  // The candle series' own count of sample values.
  EXPECT_EQ(candles->Count(), 40);
  auto* constant = Control<QLineEdit>("Edit2");
  EXPECT_EQ(constant->text(), "0.015");
  EXPECT_EQ(f->Period(), 20);
  ExpectPoints(line, Cci(PricesOf(candles), 20, 0.015));

  auto* period = Control<QLineEdit>("Edit1");
  const struct {
    const char* Period;
    const char* Constant;
    int P;
    double K;
  } steps[] = {{"5", "0.015", 5, 0.015}, {"5", "0.03", 5, 0.03}, {"39", "0.03", 39, 0.03},
               {"1", "2", 1, 2},         {"12", "0", 12, 0},     {"0", "0", 0, 0},
               {"40", "0", 40, 0},       {"14", "0.02", 14, 0.02}};
  for (const auto& s : steps) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(s.P).arg(s.K).toStdString());
    if (period->text() != QLatin1String(s.Period)) TypeInto(period, QString::fromLatin1(s.Period));
    if (constant->text() != QLatin1String(s.Constant)) TypeInto(constant, QString::fromLatin1(s.Constant));
    EXPECT_EQ(f->Period(), s.P);
    EXPECT_EQ(f->Constant(), s.K);
    ExpectPoints(line, Cci(PricesOf(candles), s.P, s.K));
  }

  const QStringList messages = MessagesOf([&] {
    TypeInto(constant, QStringLiteral("wide"));
    TypeInto(constant, QString());
  });
  EXPECT_EQ(messages.join('|').toStdString(),
            "'wide' is not a valid floating point value.|'' is not a valid floating point value.");
  EXPECT_EQ(f->Constant(), 0.02);
  EXPECT_EQ(constant->text(), "0.02");
  ExpectPoints(line, Cci(PricesOf(candles), 14, 0.02));
}

TEST_F(PageTest, CCIFunctionPageOpensFromTheNewFunctionsNode) {
  ASSERT_TRUE(Open(QStringLiteral("CCI (Commodity Channel Index)"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TCCIFuncDemo");
}
