// The exponential trend page: the curve a e^(b x) fitted to the logarithms of the
// source values, and the straight trend, switched on through the legend's check box.
#include "JovCurvFit.h"
#include "StandardFunctionChecks.h"

namespace {

struct THandLine {
  double Slope, Intercept;
};

// Least squares of y on x over the whole source.
THandLine HandLine(const std::vector<double>& X, const std::vector<double>& Y) {
  const double n = double(X.size());
  double mx = 0, my = 0;
  for (size_t i = 0; i < X.size(); ++i) {
    mx += X[i] / n;
    my += Y[i] / n;
  }
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < X.size(); ++i) {
    sxy += (X[i] - mx) * (Y[i] - my);
    sxx += (X[i] - mx) * (X[i] - mx);
  }
  return {sxy / sxx, my - sxy / sxx * mx};
}

std::vector<TResultPoint> HandExpTrend(TChartSeries* Source) {
  const std::vector<double> x = XsOf(Source);
  std::vector<double> logs;
  for (double v : YsOf(Source)) logs.push_back(std::log(v));
  const THandLine l = HandLine(x, logs);
  const auto at = [&](double X) { return std::exp(l.Intercept) * std::exp(l.Slope * X); };
  return {{x.front(), at(x.front())}, {x.back(), at(x.back())}};
}

std::vector<TResultPoint> HandTrend(TChartSeries* Source) {
  const std::vector<double> x = XsOf(Source);
  const THandLine l = HandLine(x, YsOf(Source));
  return {{x.front(), l.Slope * x.front() + l.Intercept}, {x.back(), l.Slope * x.back() + l.Intercept}};
}

// Where the legend's item Index is on screen (its middle row, left part).
QPoint LegendItemPoint(TChart* Chart, int Index) {
  Chart->Widget()->grab();
  const QSize size = Chart->Widget()->size();
  QRect found;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (Chart->Legend()->Clicked(x, y) == Index) found |= QRect(x, y, 1, 1);
  EXPECT_FALSE(found.isEmpty()) << "legend item " << Index;
  return QPoint(found.left() + 6, found.center().y());
}

}  // namespace

TEST_F(PageTest, ExponentialTrendPageFitsTheCurveAndTheLegendShowsTheLine) {
  ASSERT_TRUE(Open(QStringLiteral("Exponential Trend")));
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_FALSE(c->View3D());
  EXPECT_TRUE(c->Legend()->CheckBoxes());
  EXPECT_FALSE(Page->Panel1->isVisible());
  auto* source = Component<TFastLineSeries>("Series1");
  auto* exp = Component<TFastLineSeries>("Series2");
  auto* trend = Component<TLineSeries>("Series3");
  ASSERT_TRUE(source && exp && trend);
  EXPECT_EQ(source->SeriesColor(), clRed);
  EXPECT_EQ(exp->Title(), "Exp. Trend");
  EXPECT_EQ(exp->SeriesColor(), clBlue);
  EXPECT_NE(qobject_cast<TExpTrendFunction*>(exp->FunctionType()), nullptr);
  EXPECT_EQ(trend->Title(), "Trend");
  EXPECT_EQ(trend->SeriesColor(), clGreen);
  EXPECT_NE(qobject_cast<TTrendFunction*>(trend->FunctionType()), nullptr);
  EXPECT_EQ(exp->DataSource(), source);
  EXPECT_EQ(trend->DataSource(), source);
  ASSERT_EQ(source->Count(), 1000);

  ExpectResultPoints(exp, HandExpTrend(source));

  // The green trend starts off (and uncalculated); its legend check box switches it on
  // and off again.
  EXPECT_FALSE(trend->Active());
  const QPoint box = LegendItemPoint(c, 2);
  QTest::mouseClick(c->Widget(), Qt::LeftButton, Qt::NoModifier, box);
  EXPECT_TRUE(trend->Active());
  EXPECT_TRUE(exp->Active());
  { SCOPED_TRACE("trend on"); ExpectResultPoints(trend, HandTrend(source)); }
  ExpectResultPoints(exp, HandExpTrend(source));
  QTest::mouseClick(c->Widget(), Qt::LeftButton, Qt::NoModifier, LegendItemPoint(c, 2));
  EXPECT_FALSE(trend->Active());

  // Values on y = 2 e^(0.5 x) give that curve back exactly.
  source->BeginBatch();
  source->Clear();
  for (int i = 0; i < 5; ++i) source->AddXY(i, 2 * std::exp(0.5 * i));
  source->EndBatch();
  SCOPED_TRACE("known curve");
  ExpectResultPoints(exp, {{0, 2}, {4, 2 * std::exp(2.0)}});
}
