// The draw-line tool's page: the mouse button, drawing and selecting.
#include "JovDrawLineEditor.h"

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class DrawLinePageTest : public ToolPageFixture {};

TEST_F(DrawLinePageTest, ButtonDrawingAndSelectingReachTheTool) {
  auto* tool = NewTool<TDrawLineTool>();
  tool->SetButton(mbMiddle);
  auto* page = Open<TDrawLineEdit>(tool);
  EXPECT_EQ(ComboItems(page->CBButton), (QStringList{"Left", "Right", "Middle"}));
  // The items run Left, Right, Middle, so mbMiddle is item 2 and choosing item 1 gives mbRight.
  EXPECT_EQ(page->CBButton->currentIndex(), 2);
  EXPECT_EQ(page->BPen->Pen(), tool->Pen());
  ChooseItem(page->CBButton, 1);
  EXPECT_EQ(tool->Button(), mbRight);
  // Drawing and selecting both start switched on in a new tool, so one click on a box has to
  // switch it off.
  ClickOn(page->CBEnableDraw);
  EXPECT_FALSE(tool->EnableDraw());
  ClickOn(page->CBEnableSelect);
  EXPECT_FALSE(tool->EnableSelect());
}

}  // namespace
