// The min-and-max page: the lime lines at the minimum and maximum of points 20 to 50, the
// blue ones at 20 and 50; the buttons set that window and bring the automatic scales back.
#include <QPushButton>
#include <algorithm>

#include "JovTools.h"
#include "MiscPageTest.h"
#include "Series.h"

namespace Pages {
// Declared by hand, so a change to the routine's parameter types must be repeated here or the test
// no longer links. Min and Max are outputs.
void FindMinMaxValues(TChartSeries* Series, int Start, int End, double& Min, double& Max);
}

namespace {

struct TFound {
  double Min, Max;
};

// The smallest and largest of the values at First to Last.
TFound ByHand(const TChartSeries* S, int First, int Last) {
  // Both start from a real point rather than 0, which would win as the minimum of all-positive
  // values. First must be a valid index; if Last is below it, the loop does not run and both stay
  // at that point.
  TFound f{S->YValues()->GetValue(First), S->YValues()->GetValue(First)};
  for (int i = First; i <= Last; ++i) {
    f.Min = std::min(f.Min, S->YValues()->GetValue(i));
    f.Max = std::max(f.Max, S->YValues()->GetValue(i));
  }
  return f;
}

}  // namespace

TEST(FindMinMaxValuesRoutine, WalksTheRangeAndCountsOnlyTheStartBelowIt) {
  TLineSeries s(nullptr);
  // The values stand at indexes 0 to 4. Range 1 to 2 holds 3 and 9, and 2 to 4 holds 9, 1 and 7,
  // giving 1 and 9. The reversed range 2 to 1 counts just its start, so both results are 9.
  for (double v : {5.0, 3.0, 9.0, 1.0, 7.0}) s.Add(v);
  struct {
    int Start, End;
    double Min, Max;
  } const cases[] = {
      {0, 4, 1, 9}, {1, 2, 3, 9}, {2, 4, 1, 9}, {4, 4, 7, 7}, {2, 1, 9, 9}, {0, 0, 5, 5},
      // Indexes past the last point are left out.
      {3, 40, 1, 7},
  };
  for (const auto& c : cases) {
    // No value in the series is -1, so an output the routine leaves unset fails the comparison.
    double min = -1, max = -1;
    Pages::FindMinMaxValues(&s, c.Start, c.End, min, max);
    EXPECT_EQ(min, c.Min) << c.Start << ".." << c.End;
    EXPECT_EQ(max, c.Max) << c.Start << ".." << c.End;
  }
}

TEST_F(MiscPageTest, FindMinMaxPageSetsTheWindowAndResets) {
  ASSERT_TRUE(Open(QStringLiteral("Finding Min and Max")));
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->Title()->Visible());
  EXPECT_EQ(chart->Chart3DPercent(), 20);
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Count(), 100);
  // The expected extremes come from the page's own points through a separate loop, so they do not
  // rely on the routine tested above. They serve for both the lime lines and the left axis limits.
  const TFound found = ByHand(s, 20, 50);
  struct {
    const char* Name;
    TChartAxis* Axis;
    double Value;
    TColor Color;
  } const lines[] = {{"ChartTool1", chart->BottomAxis(), 20, clBlue},
                     {"ChartTool2", chart->BottomAxis(), 50, clBlue},
                     {"ChartTool3", chart->LeftAxis(), found.Min, clLime},
                     {"ChartTool4", chart->LeftAxis(), found.Max, clLime}};
  // Run once after opening and again after each reset. An ASSERT in here leaves only the lambda,
  // and the test itself goes on.
  auto expectLines = [&] {
    for (const auto& l : lines) {
      auto* t = Component<TColorLineTool>(l.Name);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->Axis(), l.Axis) << l.Name;
      EXPECT_EQ(t->Value(), l.Value) << l.Name;
      EXPECT_EQ(t->Pen()->Color(), l.Color) << l.Name;
    }
  };
  expectLines();

  auto* find = Control<QPushButton>("Button1");
  auto* reset = Control<QPushButton>("Button2");
  EXPECT_EQ(find->text(), "&Find min and max");
  EXPECT_EQ(reset->text(), "&Reset");
  EXPECT_TRUE(find->isEnabled());
  EXPECT_FALSE(reset->isEnabled());
  // The second round shows that a reset leaves the page ready for another search.
  for (int round = 0; round < 2; ++round) {
    Click(find);
    EXPECT_FALSE(chart->BottomAxis()->Automatic());
    EXPECT_EQ(chart->BottomAxis()->Minimum(), 20);
    EXPECT_EQ(chart->BottomAxis()->Maximum(), 50);
    EXPECT_EQ(chart->LeftAxis()->Minimum(), found.Min);
    EXPECT_EQ(chart->LeftAxis()->Maximum(), found.Max);
    // The two buttons take turns: each click disables the one pressed and enables the other.
    EXPECT_FALSE(find->isEnabled());
    EXPECT_TRUE(reset->isEnabled());
    Click(reset);
    EXPECT_TRUE(chart->BottomAxis()->Automatic());
    EXPECT_TRUE(chart->LeftAxis()->Automatic());
    EXPECT_TRUE(find->isEnabled());
    EXPECT_FALSE(reset->isEnabled());
    // The lime lines stay at what creation found.
    expectLines();
  }
}
