// The colour line page: the two lines dragged with the mouse, the label following the
// dragged value, and the check boxes that set each property on both lines.
#include <QCheckBox>
#include <QLabel>

#include "JovPenDlg.h"
#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

class ColorLinePage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Color Line")}));
    left = Component<TColorLineTool>("ChartTool1");
    bottom = Component<TColorLineTool>("ChartTool2");
    label = Control<QLabel>("Label1");
  }
  // Drags go in 2D, where the lines stand at their axes' pixels.
  void Go2D() {
    Click(Control<QCheckBox>("CheckBox2"));
    Shown();
  }
  int X(double V) const { return Page->Chart1->BottomAxis()->ValueToPixel(V); }
  int MidY() const { return (Page->Chart1->ChartRect().Top + Page->Chart1->ChartRect().Bottom) / 2; }
  TColorLineTool* left = nullptr;
  TColorLineTool* bottom = nullptr;
  QLabel* label = nullptr;
};

TEST_F(ColorLinePage, OpensWithALineOnEachAxis) {
  TCustomChart* c = Page->Chart1;
  EXPECT_FALSE(c->LeftAxis()->Automatic());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 80);
  ASSERT_EQ(c->CustomAxes()->Count(), 1);
  EXPECT_EQ(c->CustomAxes()->Items(0)->StartPosition(), 80);
  auto* s1 = Component<TPointSeries>("Series1");
  auto* s2 = Component<TLineSeries>("Series2");
  EXPECT_EQ(s1->Count(), 20);
  EXPECT_EQ(s2->Count(), 20);
  EXPECT_EQ(s2->CustomVertAxis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(left->Axis(), c->LeftAxis());
  EXPECT_EQ(left->Pen()->Color(), clBlue);
  // Set to 0, then kept within the axis' range by its drawing.
  EXPECT_EQ(left->Value(), std::max(0.0, c->LeftAxis()->Minimum()));
  EXPECT_EQ(bottom->AxisID(), 0);
  EXPECT_EQ(bottom->Pen()->Color(), clLime);
  EXPECT_EQ(bottom->Value(), 10);
  for (auto* t : {left, bottom}) {
    EXPECT_EQ(t->Pen()->Width(), 2);
    EXPECT_TRUE(t->AllowDrag());
    EXPECT_FALSE(t->DragRepaint());
    EXPECT_FALSE(t->NoLimitDrag());
    EXPECT_TRUE(t->Draw3D());
    EXPECT_FALSE(t->DrawBehind());
  }
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), left->Pen());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen2")->Pen(), bottom->Pen());
  EXPECT_TRUE(c->View3D());
  EXPECT_TRUE(Control<QCheckBox>("CB3DLines")->isEnabled());
  EXPECT_EQ(label->text(), "");
}

// While the line moves, the label shows its value with two decimals; the release
// empties it, and the picture is then that of a fresh drawing.
TEST_F(ColorLinePage, DraggingTheBottomLineShowsItsValue) {
  Go2D();
  int draws = 0;
  Page->Chart1->OnAfterDraw = [&](TObject*) { ++draws; };
  Press(QPoint(X(10), MidY()));
  EXPECT_TRUE(bottom->Dragging());
  Move(QPoint(X(12), MidY()));
  Shown();
  EXPECT_NEAR(bottom->Value(), 12, 0.2);
  EXPECT_EQ(label->text(), QString::number(bottom->Value(), 'f', 2));
  EXPECT_EQ(draws, 0) << "only the line is drawn while it moves";
  Release(QPoint(X(12), MidY()));
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(bottom->Dragging());
  const QImage after = Shown();
  EXPECT_EQ(after, Redrawn());
}

// Dragged away and back to its pixel, the line leaves the chart exactly as it was.
TEST_F(ColorLinePage, ALineDraggedBackLeavesThePixelsAsTheyWere) {
  Go2D();
  const QImage before = Redrawn();
  Press(QPoint(X(10), MidY()));
  Move(QPoint(X(13), MidY()));
  Move(QPoint(X(11), MidY()));
  Move(QPoint(X(10), MidY()));
  Release(QPoint(X(10), MidY()));
  EXPECT_EQ(Shown(), before);
}

TEST_F(ColorLinePage, AllowDragAndNoLimitGovernTheDrag) {
  Go2D();
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_FALSE(left->AllowDrag());
  EXPECT_FALSE(bottom->AllowDrag());
  Press(QPoint(X(10), MidY()));
  Move(QPoint(X(12), MidY()));
  Release(QPoint(X(12), MidY()));
  EXPECT_EQ(bottom->Value(), 10);
  Click(Control<QCheckBox>("CheckBox3"));
  // Within the limit the line stops at the axis' end; without it, it goes beyond.
  const double max = Page->Chart1->BottomAxis()->Maximum();
  const int beyond = Page->Chart1->ChartRect().Right + 20;
  Press(QPoint(X(10), MidY()));
  Move(QPoint(beyond, MidY()));
  Release(QPoint(beyond, MidY()));
  EXPECT_LE(X(bottom->Value()), Page->Chart1->ChartRect().Right);
  Click(Control<QCheckBox>("CheckBox5"));
  EXPECT_TRUE(bottom->NoLimitDrag());
  EXPECT_TRUE(left->NoLimitDrag());
  Shown();
  const int from = Page->Chart1->BottomAxis()->ValueToPixel(bottom->Value());
  Press(QPoint(from, MidY()));
  Move(QPoint(beyond, MidY()));
  Release(QPoint(beyond, MidY()));
  EXPECT_GT(bottom->Value(), max);
  EXPECT_GT(X(bottom->Value()), Page->Chart1->ChartRect().Right + 10);
}

TEST_F(ColorLinePage, DragRepaintDrawsTheWholeChartAtEachMove) {
  Go2D();
  Click(Control<QCheckBox>("CheckBox4"));
  EXPECT_TRUE(left->DragRepaint());
  EXPECT_TRUE(bottom->DragRepaint());
  int draws = 0;
  Page->Chart1->OnAfterDraw = [&](TObject*) { ++draws; };
  Press(QPoint(X(10), MidY()));
  Move(QPoint(X(12), MidY()));
  Shown();
  EXPECT_GE(draws, 1);
  Release(QPoint(X(12), MidY()));
}

// The 3D box enables the "3D Lines" box only in 3D, and leaves the lines' Draw3D alone.
TEST_F(ColorLinePage, ThreeDBoxesAndTheOtherSwitches) {
  auto* lines3D = Control<QCheckBox>("CB3DLines");
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(lines3D->isEnabled());
  EXPECT_TRUE(left->Draw3D());
  EXPECT_TRUE(bottom->Draw3D());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(lines3D->isEnabled());
  Click(lines3D);
  EXPECT_FALSE(left->Draw3D());
  EXPECT_FALSE(bottom->Draw3D());
  Click(Control<QCheckBox>("CBDrawBehind"));
  EXPECT_TRUE(left->DrawBehind());
  EXPECT_TRUE(bottom->DrawBehind());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(left->Active());
  EXPECT_FALSE(bottom->Active());
  Shown();
}

}  // namespace
