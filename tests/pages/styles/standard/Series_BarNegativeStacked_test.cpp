// The negative stacked page: its data, the stacking of negative values below zero and
// the line at zero.
#include "JovCommander.h"
#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, BarNegativeStackedStacksBothWaysFromZero) {
  ASSERT_TRUE(Open(QStringLiteral("Negative stacked")));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Negative and Positive Stacked Bars");
  EXPECT_TRUE(chart->View3D());
  const char* names[] = {"Series1", "Series2", "Series3"};
  const TColor colors[] = {clRed, clGreen, clYellow};
  const double values[3][5] = {{23, -56, 42, 9, -8}, {32, -16, 9, 39, -28}, {12, -21, 14, 22, -13}};
  TBarSeries* s[3];
  for (int k = 0; k < 3; ++k) {
    s[k] = Component<TBarSeries>(names[k]);
    ASSERT_NE(s[k], nullptr);
    EXPECT_EQ(s[k]->SeriesColor(), colors[k]);
    EXPECT_EQ(s[k]->MultiBar(), mbStacked);
    EXPECT_FALSE(s[k]->Marks()->Visible());
    ASSERT_EQ(s[k]->Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s[k]->YValues()->GetValue(i), values[k][i]);
  }
  auto* line = Component<TColorLineTool>("ChartTool1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Axis(), chart->LeftAxis());
  EXPECT_EQ(line->Value(), 0);
  EXPECT_EQ(line->ParentChart(), chart);
  EXPECT_EQ(Page->Panel1->frameShape(), QFrame::NoFrame);
  auto* commander = Control<TJovCommander>("JovCommander1");
  ASSERT_NE(commander, nullptr);
  EXPECT_EQ(commander->parentWidget(), Page->Panel1);
  EXPECT_EQ(commander->Panel(), chart);
  EXPECT_TRUE(commander->isVisible());

  chart->Widget()->grab();
  // Point 1: -56, -16 and -21 stack down to -93; point 3: 9, 39 and 22 up to 70.
  EXPECT_LE(chart->LeftAxis()->Minimum(), -93);
  EXPECT_GE(chart->LeftAxis()->Maximum(), 70);
  const int zero = s[0]->YValueToScreen(0);
  EXPECT_EQ(s[2]->YScreenPos(1), s[2]->YValueToScreen(-93));
  EXPECT_EQ(s[2]->YScreenPos(3), s[2]->YValueToScreen(70));
  EXPECT_GT(s[1]->YScreenPos(1), zero);  // below zero on screen
  EXPECT_LT(s[1]->YScreenPos(0), zero);
}

// The tool bar turns the chart: Rotate down, a drag to the right turns the view.
TEST_F(PageTest, BarNegativeStackedCommanderRotatesTheChart) {
  ASSERT_TRUE(Open(QStringLiteral("Negative stacked")));
  auto* commander = Control<TJovCommander>("JovCommander1");
  ASSERT_NE(commander, nullptr);
  // The whole bar shows inside the strip.
  EXPECT_TRUE(Page->Panel1->rect().contains(commander->geometry()));
  EXPECT_TRUE(commander->rect().contains(commander->Button3D()->geometry()));
  Click(commander->ButtonRotate());
  EXPECT_TRUE(commander->ButtonRotate()->Down());
  TView3DOptions* view = Page->Chart1->View3DOptions();
  const int before = view->Rotation();
  QWidget* w = Page->Chart1->Widget();
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(w, QPoint(160, 100));
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(160, 100));
  EXPECT_NE(view->Rotation(), before);
}
