// The drag-point tool's page: the drag style radio group.
#include "JovDragPointEdit.h"

#include <QRadioButton>

#include "JovDragPoint.h"
#include "ToolPageTest.h"

namespace {

class DragPointPageTest : public ToolPageFixture {};

TEST_F(DragPointPageTest, TheStyleShownAndChosenIsTheToolsDragStyle) {
  auto* tool = NewTool<TDragPointTool>();
  tool->SetSeries(Lines[0]);
  auto* page = Open<TDragPointToolEdit>(tool);
  // The entry for no series comes first, so Lines[0] is item 1.
  EXPECT_EQ(page->CBSeries->currentIndex(), 1);
  // The buttons are found by object name, RGStyle plus the index: 0 is dsX, 1 is dsY, and 2 is
  // what a new tool has.
  EXPECT_TRUE(page->findChild<QRadioButton*>("RGStyle2")->isChecked());
  ClickOn(page->findChild<QRadioButton*>("RGStyle1"));
  EXPECT_EQ(tool->DragStyle(), dsY);
  ClickOn(page->findChild<QRadioButton*>("RGStyle0"));
  EXPECT_EQ(tool->DragStyle(), dsX);
}

}  // namespace
