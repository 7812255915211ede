// The trend page: the least-squares line of the source area from its first X to its
// last, for the first values and for every new random set.
#include <QPushButton>

#include "JovCurvFit.h"
#include "JovTools.h"
#include "StandardFunctionChecks.h"

namespace {

// The line through the points that minimises the squared distances, at both ends.
std::vector<TResultPoint> HandTrend(TChartSeries* Source) {
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  const double n = double(x.size());
  double mx = 0, my = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    mx += x[i] / n;
    my += y[i] / n;
  }
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
  }
  const double slope = sxy / sxx;
  return {{x.front(), my + slope * (x.front() - mx)}, {x.back(), my + slope * (x.back() - mx)}};
}

}  // namespace

TEST_F(PageTest, TrendPageDrawsTheBestFitLineOfEveryRandomSource) {
  ASSERT_TRUE(Open(QStringLiteral("Trend")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Trend function example");
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
  EXPECT_TRUE(Page->Chart1->ShowHint());
  auto* source = Component<TAreaSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TTrendFunction>("JovFunction1");
  auto* tool = Component<TMarksTipTool>("ChartTool1");
  auto* button = Control<QPushButton>("Button1");
  ASSERT_TRUE(source && result && function && tool && button);
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_EQ(source->SeriesColor(), clRed);
  EXPECT_EQ(result->Title(), "Trend");
  EXPECT_EQ(result->SeriesColor(), clGreen);
  EXPECT_EQ(result->Brush()->Color(), clAqua);
  EXPECT_FALSE(result->Pointer()->Visible());
  EXPECT_EQ(result->FunctionType(), function);
  EXPECT_EQ(tool->Series(), source);
  EXPECT_EQ(tool->Style(), smsXY);
  EXPECT_EQ(button->text(), "&Random !");

  ASSERT_EQ(source->Count(), 20);
  ExpectResultPoints(result, HandTrend(source));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const std::vector<double> before = YsOf(source);
    Click(button);
    ASSERT_EQ(source->Count(), 20);
    EXPECT_NE(YsOf(source), before);
    ExpectResultPoints(result, HandTrend(source));
  }

  // Points on the line y = 3x - 2 give that line back.
  source->Clear();
  source->AddArray({-2, 1, 4, 7});
  ExpectResultPoints(result, {{0, -2}, {3, 7}});
}
