// The cross points page: the yellow line holds the points where the red and the green
// lines cross, found here segment by segment; the check box shows and hides it.
#include <QCheckBox>

#include "JovStatFunc.h"
#include "StandardFunctionChecks.h"

namespace {

// Both lines share their X values: between two of them the lines cross where the
// difference of their values changes sign.
std::vector<TResultPoint> HandCrossings(TChartSeries* A, TChartSeries* B) {
  const std::vector<double> x = XsOf(A), a = YsOf(A), b = YsOf(B);
  EXPECT_EQ(x, XsOf(B));
  std::vector<TResultPoint> out;
  for (size_t i = 0; i + 1 < x.size(); ++i) {
    const double d0 = a[i] - b[i], d1 = a[i + 1] - b[i + 1];
    EXPECT_NE(d0, 0) << "a shared point at " << i;
    if ((d0 < 0) == (d1 < 0)) continue;
    const double t = d0 / (d0 - d1);
    out.push_back({x[i] + t * (x[i + 1] - x[i]), a[i] + t * (a[i + 1] - a[i])});
  }
  return out;
}

}  // namespace

TEST_F(PageTest, CrossPointsPageMarksWhereTheLinesCross) {
  ASSERT_TRUE(Open(QStringLiteral("Cross Points")));
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Walls()->Left()->Size(), 10);
  auto* red = Component<TLineSeries>("Series1");
  auto* green = Component<TLineSeries>("Series2");
  auto* cross = Component<TLineSeries>("Series3");
  auto* function = Component<TCrossPointsFunction>("JovFunction1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(red && green && cross && function && box);
  const std::pair<TLineSeries*, TColor> lines[] = {{red, clRed}, {green, clGreen}, {cross, clYellow}};
  for (const auto& [line, color] : lines) {
    EXPECT_EQ(line->SeriesColor(), color);
    EXPECT_EQ(line->Pointer()->HorizSize(), 2);
    EXPECT_EQ(line->Pointer()->VertSize(), 2);
  }
  ASSERT_EQ(cross->DataSources().size(), 2);
  EXPECT_EQ(cross->DataSources().at(0), red);
  EXPECT_EQ(cross->DataSources().at(1), green);
  EXPECT_EQ(cross->FunctionType(), function);
  ASSERT_EQ(red->Count(), 25);
  ASSERT_EQ(green->Count(), 25);

  const std::vector<TResultPoint> crossings = HandCrossings(red, green);
  EXPECT_FALSE(crossings.empty());
  ExpectResultPoints(cross, crossings);

  // The box hides and shows the crossings; they stay the same.
  EXPECT_EQ(box->text(), "&View CrossPoints line");
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(cross->Active());
  Click(box);
  EXPECT_FALSE(cross->Active());
  ExpectResultPoints(cross, crossings);
  Click(box);
  EXPECT_TRUE(cross->Active());

  // A peak over a flat line crosses it twice, half-way up each side.
  red->Clear();
  red->AddArray({0, 2, 0});
  green->Clear();
  green->AddArray({1, 1, 1});
  ExpectResultPoints(cross, {{0.5, 1}, {1.5, 1}});
  // New values of one line only: the crossings follow them.
  green->Clear();
  green->AddArray({3, 1.5, -1});
  ExpectResultPoints(cross, HandCrossings(red, green));
  EXPECT_EQ(cross->Count(), 1);
}
