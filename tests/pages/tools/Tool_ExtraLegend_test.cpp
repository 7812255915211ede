// The extra legend page: a second legend for the green line at (50, 50), edited with the
// legend page and aligned under the chart's legend.
#include <QCheckBox>
#include <QPushButton>

#include "JovEdiLege.h"
#include "JovExtraLegendTool.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Works the extra legend page as a user would and reads the outcome from the tool and its legend.
// SetUp opens the page by its tree path and then finds the tool by component name; if the page
// does not open, the ASSERT ends the set-up and the test body is not run. Tests that compare drawn
// rectangles call Shown() first. The last test uses the plain base fixture, as it opens the page
// itself from both trees.
class ExtraLegendPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Extra Legend tool")}));
    tool = Component<TExtraLegendTool>("ChartTool1");
  }
  TExtraLegendTool* tool = nullptr;
};

TEST_F(ExtraLegendPage, OpensWithTheSecondLegendAtItsPlace) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Legend()->LegendStyle(), lsValues);
  auto* s1 = Component<TLineSeries>("Series1");
  auto* s2 = Component<TLineSeries>("Series2");
  EXPECT_EQ(s1->Count(), 5);
  EXPECT_EQ(s2->Count(), 5);
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_EQ(s2->SeriesColor(), clGreen);
  EXPECT_EQ(tool->Series(), s2);
  TChartLegend* legend = tool->Legend();
  EXPECT_EQ(legend->LegendStyle(), lsValues);
  EXPECT_EQ(legend->Shadow()->Transparency(), 70);
  EXPECT_TRUE(legend->CustomPosition());
  Shown();
  EXPECT_EQ(legend->ShapeRect().Left, 50);
  EXPECT_EQ(legend->ShapeRect().Top, 50);
}

TEST_F(ExtraLegendPage, AlignPutsItUnderTheChartsLegend) {
  Click(Control<QPushButton>("Button2"));
  Shown();
  const TChartLegend* main = Page->Chart1->Legend();
  EXPECT_EQ(tool->Legend()->Left(), main->Left());
  // The gap is 10 pixels: a chart legend ending at y = 40 puts this one at 50.
  EXPECT_EQ(tool->Legend()->Top(), main->ShapeRect().Bottom + 10);
  EXPECT_EQ(tool->Legend()->ShapeRect().Top, main->ShapeRect().Bottom + 10);
}

TEST_F(ExtraLegendPage, ShowBoxAndTheLegendPage) {
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(tool->Active());
  Click(box);
  EXPECT_TRUE(tool->Active());
  TCustomChartLegend* edited = nullptr;
  int dialogs = 0;
  // Answers the dialog in the user's place: the legend is taken from the form while the form still
  // exists. Only that pointer is kept for the later comparison, never the form's. The lambda holds
  // references to locals of this test, so it must be cleared before they go out of scope.
  ModalDialogHook = [&](QDialog* D) {
    ++dialogs;
    if (auto* f = D->findChild<TFormJovLegend*>()) edited = f->Legend();
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(edited, tool->Legend());
  // The form is freed with the dialog: none is left on the page.
  EXPECT_EQ(Page->findChild<TFormJovLegend*>(), nullptr);
}

TEST_F(ToolPageTest, ExtraLegendPageOpensFromBothTrees) {
  ExpectNodesOpen("TExtraLegendDemo",
                  {{Main->TreeView1, {QStringLiteral("New Chart Tools"), QStringLiteral("Extra Legend tool")}},
                   {Main->TreeView2, {QStringLiteral("Tools"), QStringLiteral("Extra Legend tool")}}});
}

}  // namespace
