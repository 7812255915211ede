// The series-animation tool's page: steps from the scroll bar (at least one), the start
// value only without start at minimum, the group size, and Execute running the animation.
#include "JovSeriesAnimEdit.h"

#include <QScrollBar>

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class SeriesAnimPageTest : public ToolPageFixture {};

TEST_F(SeriesAnimPageTest, StepsStartValueAndGroupSizeReachTheTool) {
  auto* tool = NewTool<TSeriesAnimationTool>();
  auto* page = Open<TSeriesAnimToolEditor>(tool);
  EXPECT_EQ(page->SBSteps->value(), 100);
  EXPECT_EQ(page->LStepsValue->text(), "100");
  EXPECT_FALSE(page->EStart->isEnabled());
  page->SBSteps->setFocus();
  QTest::keyClick(page->SBSteps, Qt::Key_Home);
  EXPECT_EQ(tool->Steps(), 1);  // never fewer than one step
  EXPECT_EQ(page->LStepsValue->text(), "1");
  // The arrow at the right end adds a step.
  QTest::mouseClick(page->SBSteps, Qt::LeftButton, {}, QPoint(page->SBSteps->width() - 4, page->SBSteps->height() / 2));
  EXPECT_EQ(tool->Steps(), 2);
  ClickOn(page->CBStartMin);
  EXPECT_FALSE(tool->StartAtMin());
  EXPECT_TRUE(page->EStart->isEnabled());
  TypeInto(page->EStart, "12.5");
  EXPECT_EQ(tool->StartValue(), 12.5);
  TypeInto(page->EStart, "x");
  EXPECT_EQ(tool->StartValue(), 12.5);
  TypeInto(page->EDrawEvery, "3");
  EXPECT_EQ(tool->DrawEvery(), 3);
}

TEST_F(SeriesAnimPageTest, ExecuteIsOfferedWithASeriesAndRunsTheAnimationToItsEnd) {
  auto* tool = NewTool<TSeriesAnimationTool>();
  tool->SetSteps(4);
  int steps = 0;
  bool disabledWhileRunning = false;
  auto* page = Open<TSeriesAnimToolEditor>(tool);
  tool->OnStep = [&](TObject*, int) {
    ++steps;
    disabledWhileRunning = !page->BExecute->isEnabled();
  };
  EXPECT_FALSE(page->BExecute->isEnabled());
  ChooseItem(page->CBSeries, 1);
  EXPECT_TRUE(page->BExecute->isEnabled());
  const double last = Lines[0]->YValues()->GetValue(4);
  ClickOn(page->BExecute);
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(disabledWhileRunning);
  EXPECT_TRUE(page->BExecute->isEnabled());
  EXPECT_DOUBLE_EQ(Lines[0]->YValues()->GetValue(4), last);
}

}  // namespace
