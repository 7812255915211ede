// The drag-marks tool's page: "(all)" selected for no series, and the reset of the
// dragged marks of one series or of all.
#include "JovDragMarksEdit.h"

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class DragMarksPageTest : public ToolPageFixture {
 protected:
  // Marks 1 of both series dragged away.
  void DragMarks() {
    for (TChartSeries* s : Lines) s->Marks()->Positions()->EnsurePosition(1)->Custom = true;
    Painted.Paint();
  }
  bool Custom(TChartSeries* S) { return S->Marks()->Positions()->Position(1)->Custom; }
};

TEST_F(DragMarksPageTest, ResetPutsBackTheMarksOfTheToolsSeriesOrOfEverySeries) {
  DragMarks();
  auto* tool = NewTool<TDragMarksTool>();
  auto* page = Open<TDragMarksToolEditor>(tool);
  EXPECT_EQ(page->CBSeries->itemText(0), "(all)");
  EXPECT_EQ(page->CBSeries->currentIndex(), 0);
  ChooseItem(page->CBSeries, 2);
  ClickOn(page->BReset);
  EXPECT_TRUE(Custom(Lines[0]));
  EXPECT_FALSE(Custom(Lines[1]));
  EXPECT_TRUE(Painted.Repaints());
  DragMarks();
  ChooseItem(page->CBSeries, 0);
  EXPECT_EQ(tool->Series(), nullptr);
  ClickOn(page->BReset);
  EXPECT_FALSE(Custom(Lines[0]));
  EXPECT_FALSE(Custom(Lines[1]));
}

}  // namespace
