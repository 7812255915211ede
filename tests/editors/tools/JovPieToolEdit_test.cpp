// The pie slices tool's page: only pie series offered, focus or explode, the pen.
#include "JovPieToolEdit.h"

#include <QRadioButton>

#include "JovPieTool.h"
#include "ToolPageTest.h"

namespace {

// Opens the page of a pie tool on a chart with one pie and two line series, then checks that
// choosing the pie and the second style button changes the tool.
class PiePageTest : public ToolPageFixture {};

TEST_F(PiePageTest, OnlyPieSeriesAreOfferedAndTheStyleReachesTheTool) {
  TPieSeries pie(nullptr);
  pie.SetName("Pie1");
  pie.SetParentChart(Chart());
  pie.FillSampleValues(4);
  auto* tool = NewTool<TPieTool>();
  auto* page = Open<TPieToolEditor>(tool);
  EXPECT_EQ(page->LSeries->text(), "Pie");
  EXPECT_EQ(ComboItems(page->CBSeries), QStringList{"Pie1"});
  EXPECT_EQ(page->CBSeries->currentIndex(), -1);
  EXPECT_EQ(page->BPen->Pen(), tool->Pen());
  EXPECT_TRUE(page->findChild<QRadioButton*>("RGStyle0")->isChecked());
  ChooseItem(page->CBSeries, 0);
  EXPECT_EQ(tool->Series(), &pie);
  ClickOn(page->findChild<QRadioButton*>("RGStyle1"));
  EXPECT_EQ(tool->Style(), ptExplode);
  // The pie is a local and dies before TearDown, so its page goes first; clearing Page keeps
  // TearDown from freeing it again.
  page->Free();
  Page = nullptr;
}

}  // namespace
