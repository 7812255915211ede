// The grid transpose tool's page: only 3D grid series offered, and the button, enabled
// once one is chosen, transposing it.
#include "JovTransposeToolEdit.h"

#include "JovSurfa.h"
#include "JovTransposeTool.h"
#include "ToolPageTest.h"

namespace {

class TransposePageTest : public ToolPageFixture {};

TEST_F(TransposePageTest, TheChosenGridIsTransposedByTheButton) {
  TSurfaceSeries surface(nullptr);
  surface.SetName("Surface1");
  surface.SetParentChart(Chart());
  surface.AddXYZ(1, 5, 2);
  auto* tool = NewTool<TGridTransposeTool>();
  auto* page = Open<TGridTransposeToolEdit>(tool);
  EXPECT_EQ(ComboItems(page->CBSeries), QStringList{"Surface1"});
  EXPECT_FALSE(page->BTranspose->isEnabled());
  ChooseItem(page->CBSeries, 0);
  EXPECT_EQ(tool->Series(), &surface);
  ASSERT_TRUE(page->BTranspose->isEnabled());
  ClickOn(page->BTranspose);
  EXPECT_EQ(surface.XValues()->GetValue(0), 2);
  EXPECT_EQ(surface.ZValues()->GetValue(0), 1);
  EXPECT_EQ(surface.YValues()->GetValue(0), 5);
  page->Free();
  Page = nullptr;
}

}  // namespace
