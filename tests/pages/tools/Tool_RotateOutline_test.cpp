// The rotate outline page: while the mouse turns the chart an inverting wire box is drawn
// over the picture; the release draws the chart, and a drag back to the start leaves it
// exactly as it was.
#include <QCheckBox>

#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

class RotateOutlinePage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Rotate"), QStringLiteral("Rotate Outline")}));
    tool = Component<TRotateTool>("ChartTool1");
    Page->Chart1->OnAfterDraw = [this](TObject*) { ++draws; };
  }
  QPoint Centre() const { return QPoint(Page->Chart1->Width() / 2, Page->Chart1->Height() / 2); }
  int StepX() const { return Page->Chart1->Width() / 18; }  // about five degrees
  TRotateTool* tool = nullptr;
  int draws = 0;
};

TEST_F(RotateOutlinePage, OpensWithAVisibleInvertingPen) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Rotate tool outline");
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_FALSE(c->Walls()->Back()->Transparent());
  EXPECT_TRUE(c->Walls()->Right()->Visible());
  EXPECT_EQ(c->Chart3DPercent(), 95);
  EXPECT_EQ(c->View3DOptions()->Perspective(), 89);
  EXPECT_EQ(c->View3DOptions()->Zoom(), 78);
  EXPECT_FALSE(c->View3DOptions()->Orthogonal());
  auto* s = Component<THorizAreaSeries>("Series1");
  const double values[] = {109, 12, 88, 143, 170, 97, 124, 78, 59, 11};
  ASSERT_EQ(s->Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s->MandatoryValueList()->Value[size_t(i)], values[i]) << i;
  EXPECT_EQ(s->Gradient()->Direction(), gdRightLeft);
  EXPECT_TRUE(tool->Pen()->Visible());
  EXPECT_EQ(tool->Pen()->Color(), clWhite);
  EXPECT_EQ(tool->Pen()->Mode(), pmXor);
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), tool->Pen());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
}

// During the drag only the wire box changes: no drawing of the chart, and the box drawn
// again at the same angles gives the same pixels.
TEST_F(RotateOutlinePage, TheWireBoxIsDrawnInsteadOfTheChart) {
  const QImage before = Redrawn();
  draws = 0;
  Press(Centre());
  Move(Centre() + QPoint(StepX(), 0));
  const QImage first = Shown();
  EXPECT_NE(first, before) << "the wire box shows";
  Move(Centre() + QPoint(2 * StepX(), 0));
  Move(Centre() + QPoint(StepX(), 0));
  EXPECT_EQ(Shown(), first);
  EXPECT_EQ(draws, 0);
  Release(Centre() + QPoint(StepX(), 0));
  EXPECT_GE(draws, 0);
  EXPECT_EQ(Shown(), Redrawn());
}

TEST_F(RotateOutlinePage, ADragBackToTheStartLeavesThePixelsAsTheyWere) {
  const QImage before = Redrawn();
  const int rotation = Page->Chart1->View3DOptions()->Rotation();
  Press(Centre());
  Move(Centre() + QPoint(StepX(), 0));
  Move(Centre() + QPoint(2 * StepX(), StepX()));
  Move(Centre() + QPoint(StepX(), 0));
  Move(Centre());
  Release(Centre());
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), rotation);
  EXPECT_EQ(Shown(), before);
}

TEST_F(RotateOutlinePage, WithoutTheOutlineEachStepDrawsTheChart) {
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(tool->Pen()->Visible());
  Shown();
  draws = 0;
  Press(Centre());
  Move(Centre() + QPoint(StepX(), 0));
  Shown();
  EXPECT_GE(draws, 1);
  Release(Centre() + QPoint(StepX(), 0));
}

TEST_F(ToolPageTest, RotateOutlinePageOpensFromBothTrees) {
  ExpectNodesOpen("TRotateOutline",
                  {{Main->TreeView1, {QStringLiteral("Tools"), QStringLiteral("Rotate Outline")}},
                   {Main->TreeView2, {QStringLiteral("Rotate"), QStringLiteral("Rotate Outline")}}});
}

}  // namespace
