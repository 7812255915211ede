// The cursor tool's page: style, snap (only with a series), follow mouse and the pen.
#include "JovCursorEdit.h"

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// Both tests use the same path: the tool is set up first, Open puts the page on it, and a choice
// made on the page is read back from the tool.
class CursorPageTest : public ToolPageFixture {};

TEST_F(CursorPageTest, ShowsTheToolAndWritesEachChoice) {
  auto* tool = NewTool<TCursorTool>();
  tool->SetStyle(cssVertical);
  auto* page = Open<TCursorToolEditor>(tool);
  // Style items are numbered from cssHorizontal at 0, so cssVertical shows as 1.
  EXPECT_EQ(page->CBStyle->currentIndex(), 1);
  EXPECT_FALSE(page->CBSnap->isChecked());
  EXPECT_EQ(page->BPen->Pen(), tool->Pen());
  ChooseItem(page->CBStyle, 0);
  EXPECT_EQ(tool->Style(), cssHorizontal);
  EXPECT_TRUE(Painted.Repaints());
  ClickOn(page->CBFollow);
  EXPECT_TRUE(tool->FollowMouse());
}

TEST_F(CursorPageTest, SnapIsEnabledOnlyWhileTheToolHasASeries) {
  auto* tool = NewTool<TCursorTool>();
  auto* page = Open<TCursorToolEditor>(tool);
  EXPECT_FALSE(page->CBSnap->isEnabled());
  // Item 0 stands for no series, so item 2 is Lines[1]; choosing item 0 below takes Snap away
  // again.
  ChooseItem(page->CBSeries, 2);
  EXPECT_EQ(tool->Series(), Lines[1]);
  EXPECT_TRUE(page->CBSnap->isEnabled());
  ClickOn(page->CBSnap);
  EXPECT_TRUE(tool->Snap());
  ChooseItem(page->CBSeries, 0);
  EXPECT_EQ(tool->Series(), nullptr);
  EXPECT_FALSE(page->CBSnap->isEnabled());
}

}  // namespace
