// The axis arrow tool's page: length, position, scroll percentage and direction.
#include "JovAxisArrowEdit.h"

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// One test opens the page on an axis arrow tool, compares the controls with the tool's starting
// values, then changes them one by one and reads the tool after each.
class AxisArrowPageTest : public ToolPageFixture {};

TEST_F(AxisArrowPageTest, LengthPositionAndScrollReachTheTool) {
  auto* tool = NewTool<TAxisArrowTool>();
  // Set before the page opens, so that the axis list can select it: Left, Right, Top, Bottom puts
  // the bottom axis at index 3.
  tool->SetAxis(Chart()->BottomAxis());
  auto* page = Open<TAxisArrowToolEditor>(tool);
  EXPECT_EQ(page->UDLength->value(), 16);
  EXPECT_EQ(page->CBPosition->currentIndex(), int(aaBoth));
  EXPECT_EQ(page->UDScroll->value(), 10);
  EXPECT_EQ(page->CBAxis->currentIndex(), 3);
  TypeInto(page->ELength, "24");
  EXPECT_EQ(tool->Length(), 24);
  EXPECT_TRUE(Painted.Repaints());
  ChooseItem(page->CBPosition, 0);
  EXPECT_EQ(tool->Position(), aaStart);
  TypeInto(page->EScroll, "25");
  EXPECT_EQ(tool->ScrollPercent(), 25);
  {
    // Lives only in this block, around the one text that is refused. A scroll of 0 must give one
    // message and leave the 25 typed before.
    MessageAnswer refused;
    TypeInto(page->EScroll, "0");
    EXPECT_EQ(refused.Texts.size(), 1);
  }
  EXPECT_EQ(tool->ScrollPercent(), 25);
  ClickOn(page->CBInverted);
  EXPECT_TRUE(tool->ScrollInverted());
}

}  // namespace
