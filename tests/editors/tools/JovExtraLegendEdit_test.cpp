// The extra-legend tool's page: the series and the legend page run on the tool's legend.
#include "JovExtraLegendEdit.h"

#include "JovEdiLege.h"
#include "JovExtraLegendTool.h"
#include "ToolPageTest.h"

namespace {

// The page and the dialog it opens both write straight to the tool, so the checks read the tool.
class ExtraLegendPageTest : public ToolPageFixture {};

TEST_F(ExtraLegendPageTest, EditLegendRunsTheLegendPageOnTheToolsLegend) {
  auto* tool = NewTool<TExtraLegendTool>();
  auto* page = Open<TExtraLegendEditor>(tool);
  ChooseItem(page->CBSeries, 2);
  EXPECT_EQ(tool->Series(), Lines[1]);
  TCustomChartLegend* edited = nullptr;
  ModalAnswer answer([&](QDialog* D) {
    auto* legend = D->findChild<TFormJovLegend*>();
    ASSERT_NE(legend, nullptr);
    edited = legend->Legend();
    ClickOn(legend->CBInverted);
    // The dialog is rejected, yet the inverted setting must stay: the legend page changes the
    // legend at the click, not on closing.
    D->reject();
  });
  ClickOn(page->BEditLegend);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(edited, tool->Legend());
  EXPECT_TRUE(tool->Legend()->Inverted());
  // The chart has a legend of its own, which must not be the one edited.
  EXPECT_FALSE(Chart()->Legend()->Inverted());
}

}  // namespace
