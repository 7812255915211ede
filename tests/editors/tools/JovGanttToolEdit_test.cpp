// The Gantt drag tool's page: only Gantt series offered, drag and resize switches, the
// tolerance and the two cursors.
#include "JovGanttToolEdit.h"

#include "GanttCh.h"
#include "JovGanttTool.h"
#include "ToolPageTest.h"

namespace {

class GanttPageTest : public ToolPageFixture {};

TEST_F(GanttPageTest, OnlyGanttSeriesAreOfferedAndTheSettingsReachTheTool) {
  // The series is a local object, destroyed at the end of this body and so before the fixture's
  // TearDown.
  TGanttSeries gantt(nullptr);
  gantt.SetName("Gantt1");
  gantt.SetParentChart(Chart());
  gantt.AddGantt(1, 3, 0);
  auto* tool = NewTool<TGanttTool>();
  tool->SetSeries(&gantt);
  auto* page = Open<TGanttToolEditor>(tool);
  // There is no entry for no series here and the fixture's line series are left out, so the Gantt
  // series is item 0.
  EXPECT_EQ(ComboItems(page->CBSeries), QStringList{"Gantt1"});
  EXPECT_EQ(page->CBSeries->currentIndex(), 0);
  EXPECT_EQ(page->UDTolerance->value(), 5);
  EXPECT_EQ(page->CBCursorDrag->currentText(), "HandPoint");
  EXPECT_EQ(page->CBCursorResize->currentText(), "SizeWE");
  ClickOn(page->CBAllowDrag);
  ClickOn(page->CBAllowResize);
  EXPECT_FALSE(tool->AllowDrag());
  EXPECT_FALSE(tool->AllowResize());
  // The tolerance on the page is the tool's MinPixels, 5 in a new tool.
  TypeInto(page->UDTolerance->Edit(), "9");
  EXPECT_EQ(tool->MinPixels(), 9);
  ChooseItem(page->CBCursorDrag, page->CBCursorDrag->findText("Cross"));
  EXPECT_EQ(tool->CursorDrag(), crCross);
  ChooseItem(page->CBCursorResize, page->CBCursorResize->findText("SizeNS"));
  EXPECT_EQ(tool->CursorResize(), crSizeNS);
  // The page is freed while the series it lists still exists, and Page is cleared so that the
  // fixture doesn't free it again.
  page->Free();
  Page = nullptr;
}

}  // namespace
