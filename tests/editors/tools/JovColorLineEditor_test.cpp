// The colour line tool's page: the value edit (only for a custom style, keeping the old
// value for text that is no number), the automatic styles and the options.
#include "JovColorLineEditor.h"

#include <QTabWidget>

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class ColorLinePageTest : public ToolPageFixture {};

TEST_F(ColorLinePageTest, AnAutomaticStyleDisablesTheValueAndTextThatIsNoNumberKeepsTheOldValue) {
  auto* tool = NewTool<TColorLineTool>();
  tool->SetAxis(Chart()->LeftAxis());
  tool->SetNoLimitDrag(true);  // the drawing keeps a value off the axis range
  tool->SetValue(2.5);
  auto* page = Open<TColorLineToolEditor>(tool);
  EXPECT_EQ(page->EValue->text(), "2.5");
  EXPECT_TRUE(page->EValue->isEnabled());
  TypeInto(page->EValue, "abc");
  EXPECT_EQ(tool->Value(), 2.5);
  TypeInto(page->EValue, "-7.25");
  EXPECT_EQ(tool->Value(), -7.25);
  EXPECT_TRUE(Painted.Repaints());
  ChooseItem(page->CBStyle, 1);
  EXPECT_EQ(tool->Style(), clMaximum);
  EXPECT_FALSE(page->EValue->isEnabled());
  ChooseItem(page->CBStyle, 0);
  EXPECT_TRUE(page->EValue->isEnabled());
}

TEST_F(ColorLinePageTest, TheOptionsReachTheTool) {
  auto* tool = NewTool<TColorLineTool>();
  tool->SetAxis(Chart()->BottomAxis());
  auto* page = Open<TColorLineToolEditor>(tool);
  page->PageControl1->setCurrentWidget(page->TabOptions);
  EXPECT_TRUE(page->CBAllowDrag->isChecked());
  EXPECT_TRUE(page->CBDraw3D->isChecked());
  ClickOn(page->CBAllowDrag);
  ClickOn(page->CBDragRepaint);
  ClickOn(page->CBNoLimitDrag);
  ClickOn(page->CBDrawBehind);
  ClickOn(page->CBDraw3D);
  EXPECT_FALSE(tool->AllowDrag());
  EXPECT_TRUE(tool->DragRepaint());
  EXPECT_TRUE(tool->NoLimitDrag());
  EXPECT_TRUE(tool->DrawBehind());
  EXPECT_FALSE(tool->Draw3D());
  EXPECT_TRUE(Painted.Repaints());
}

}  // namespace
