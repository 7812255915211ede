// The performance page: each bar's difference from the first bar in percent of it, read
// through the value list the line names ("Barra"), on the right axis from -100 to 100.
#include "JovStatFunc.h"
#include "StandardFunctionChecks.h"

namespace {

std::vector<TResultPoint> Percentages(TChartSeries* Source) {
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  std::vector<TResultPoint> out;
  for (size_t i = 0; i < y.size(); ++i) out.push_back({x[i], y[0] == 0 ? 0 : (y[i] - y[0]) * 100 / y[0]});
  return out;
}

}  // namespace

TEST_F(PageTest, PerformancePageGivesThePercentageFromTheFirstBar) {
  ASSERT_TRUE(Open(QStringLiteral("Performance")));
  TChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Performance function");
  EXPECT_EQ(c->Legend()->Alignment(), laBottom);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_FALSE(c->RightAxis()->Automatic());
  EXPECT_EQ(c->RightAxis()->Minimum(), -100);
  EXPECT_EQ(c->RightAxis()->Maximum(), 100);
  EXPECT_FALSE(c->RightAxis()->Grid()->Visible());
  auto* source = Component<TBarSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TPerformanceFunction>("JovFunction1");
  ASSERT_TRUE(source && result && function);
  EXPECT_EQ(source->YValues()->Name(), "Barra");
  EXPECT_TRUE(source->Marks()->Visible());
  EXPECT_EQ(result->Title(), "Performance");
  EXPECT_EQ(result->SeriesColor(), clBlue);
  EXPECT_EQ(result->LinePen()->Width(), 2);
  EXPECT_EQ(result->Pointer()->Brush()->Color(), clWhite);
  EXPECT_EQ(result->VertAxis(), aRightAxis);
  EXPECT_EQ(result->YValues()->ValueSource(), "Barra");
  EXPECT_EQ(result->FunctionType(), function);
  EXPECT_EQ(function->Period(), 1);

  ASSERT_EQ(source->Count(), 10);
  ExpectResultPoints(result, Percentages(source));
  EXPECT_EQ(result->YValues()->Value[0], 0);

  // Bars of known values: 50 is the base, 75 is +50 %, 25 is -50 %, 100 is +100 %.
  source->Clear();
  source->AddArray({50, 75, 25, 100, 50.5});
  ExpectResultPoints(result, {{0, 0}, {1, 50}, {2, -50}, {3, 100}, {4, 1}});
  // A first bar of 0 has no percentage: the function gives 0 throughout.
  source->Clear();
  source->AddArray({0, 5, -5});
  ExpectResultPoints(result, {{0, 0}, {1, 0}, {2, 0}});
}
