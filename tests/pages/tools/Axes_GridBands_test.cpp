// The grid bands page: the spaces between the left axis' grid lines in two brushes, each
// edited with the brush dialog, the grid pen with the pen button.
#include <QCheckBox>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// The fixture opens the page and finds its only chart tool, and the tests then check that tool's
// bands as the page opens, through the brush buttons and with the chart in 3D. The last test uses
// the base fixture instead, because it has to open the page itself from both trees.
class GridBandsPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Grid bands")}));
    // The count is asserted before item 0 is read, and the cast gives null for a tool of another
    // class. A fatal failure here keeps the test body from running with a null tool.
    ASSERT_EQ(Page->Chart1->Tools()->Count(), 1);
    tool = qobject_cast<TGridBandTool*>(Page->Chart1->Tools()->Items(0));
    ASSERT_NE(tool, nullptr);
  }
  TGridBandTool* tool = nullptr;
};

TEST_F(GridBandsPage, OpensWithTwoBandsOnTheLeftAxis) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Axes grid bands");
  EXPECT_EQ(c->Legend()->Color(), clSilver);
  EXPECT_EQ(c->Legend()->Font()->Color(), clBlue);
  auto* s = Component<TLineSeries>("Series1");
  EXPECT_GT(s->Count(), 0);
  EXPECT_EQ(s->SeriesColor(), clLime);
  EXPECT_EQ(s->LinePen()->Width(), 2);
  EXPECT_EQ(tool->Axis(), c->LeftAxis());
  EXPECT_EQ(tool->Owner(), Page->Self());
  EXPECT_TRUE(tool->Band1()->HasNonEmptyImage());
  EXPECT_EQ(tool->Band1()->Color(), clBlue);
  EXPECT_EQ(tool->Band2()->Style(), bsCross);
  EXPECT_EQ(tool->Band2()->Color(), clWhite);
  EXPECT_EQ(c->LeftAxis()->Grid()->Color(), clRed);
  EXPECT_EQ(c->LeftAxis()->Grid()->Style(), psSolid);
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), c->LeftAxis()->Grid());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
  // The bands fill the plot: without the tool the plot is mostly its back.
  const QImage with = Shown();
  // The tool is switched off only for the second picture and then on again, so the two pictures
  // differ by the bands alone.
  tool->SetActive(false);
  const QImage without = Shown();
  tool->SetActive(true);
  const QRect plot = PlotRect(c);
  int differing = 0, all = 0;
  // Every second pixel in both directions is compared, leaving out a margin at the plot's edges.
  // The inner loop's step also counts the samples, so all stays in line with x.
  for (int y = plot.top() + 2; y < plot.bottom() - 2; y += 2)
    for (int x = plot.left() + 2; x < plot.right() - 2; x += 2, ++all) differing += with.pixel(x, y) != without.pixel(x, y);
  // More than a quarter of the samples must differ: of 1000, at least 251. With no samples at all
  // the check fails, since 0 is not above 0.
  EXPECT_GT(differing, all / 4);
}

TEST_F(GridBandsPage, BandButtonsOpenTheBrushDialogOnEachBand) {
  std::vector<TChartBrush*> edited;
  // The hook notes the brush the dialog was opened on and rejects it, so no band is edited.
  ModalDialogHook = [&](QDialog* D) {
    if (auto* b = D->findChild<TBrushDialog*>()) edited.push_back(b->TheBrush);
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  Click(Control<QPushButton>("Button2"));
  ModalDialogHook = nullptr;
  // The size is asserted because the next lines index the list; the order of its entries shows
  // which button belongs to which band.
  ASSERT_EQ(edited.size(), 2u);
  EXPECT_EQ(edited[0], tool->Band1());
  EXPECT_EQ(edited[1], tool->Band2());
  EXPECT_EQ(tool->Band2()->Style(), bsCross);
}

TEST_F(GridBandsPage, View3DBox) {
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(Page->Chart1->View3D());
  // The chart is pictured once in 3D with the bands active; the picture itself is not compared
  // with anything.
  Shown();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Page->Chart1->View3D());
}

TEST_F(ToolPageTest, GridBandsPageOpensFromBothTrees) {
  // Each row is a tree and the path of node texts to follow in it.
  ExpectNodesOpen("TAxesGridBands",
                  {{Main->TreeView1, {QStringLiteral("New Chart Tools"), QStringLiteral("Grid bands")}},
                   {Main->TreeView2, {QStringLiteral("Tools"), QStringLiteral("Grid bands")}}});
}

}  // namespace
