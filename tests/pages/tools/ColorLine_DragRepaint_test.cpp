// The colour line drag page: three lines on the left axis dragged with the mouse, the
// chart drawn again only on release unless "Repaint all when dragging" is checked.
#include <QCheckBox>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// Drags colour lines with real mouse events and checks how often the chart draws itself meanwhile.
// SetUp opens the page, fetches the three tools and hooks OnAfterDraw so that each drawing raises
// draws; a test that counts zeroes it after a first grab and then drags. Y turns a left axis value
// into a pixel row, so drags are written in axis values and read back from the tools with a
// tolerance.
class ColorLineDragRepaintPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Color Line"), QStringLiteral("ColorLine Drag repaint")}));
    // The digit is built from the index, so line[0] is ChartTool1 and line[2] is ChartTool3.
    for (int i = 0; i < 3; ++i) line[i] = Component<TColorLineTool>(QByteArray("ChartTool") + char('1' + i));
    Page->Chart1->OnAfterDraw = [this](TObject*) { ++draws; };
  }
  int Y(double V) const { return Page->Chart1->LeftAxis()->ValueToPixel(V); }
  // Right of the last bar, where no mark stands over the lines.
  int RightX() const { return Page->Chart1->ChartRect().Right - 4; }
  TColorLineTool* line[3] = {};
  int draws = 0;
};

TEST_F(ColorLineDragRepaintPage, OpensWithThreeLinesOverNineBars) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "3 Color-Line tools, drag them !");
  EXPECT_FALSE(c->View3D());
  auto* s = Component<TBarSeries>("Series1");
  const double values[] = {40, 220, 140, 512, 256, 310, 60, 100, 600};
  ASSERT_EQ(s->Count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s->YValues()->Value[size_t(i)], values[i]);
  EXPECT_EQ(s->Marks()->Callout()->Length(), 20);
  const double at[] = {100, 300, 500};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line[i]->Axis(), c->LeftAxis()) << i;
    EXPECT_EQ(line[i]->Value(), at[i]) << i;
    EXPECT_FALSE(line[i]->DragRepaint()) << i;
    EXPECT_FALSE(line[i]->DrawBehind()) << i;
  }
  EXPECT_EQ(line[0]->Pen()->Color(), clYellow);
  EXPECT_EQ(line[0]->Pen()->Width(), 2);
  EXPECT_EQ(line[1]->Pen()->Style(), psDot);
  EXPECT_EQ(line[1]->Pen()->Width(), 3);
  EXPECT_EQ(line[2]->Pen()->Color(), clLime);
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) EXPECT_FALSE(Control<QCheckBox>(name)->isChecked());
}

// A drag draws no whole chart until the release; the picture is then a fresh drawing.
TEST_F(ColorLineDragRepaintPage, DraggingRepaintsOnlyOnRelease) {
  Shown();
  // Opening the page and the grab above may already have drawn the chart, so the count starts
  // here.
  draws = 0;
  Press(QPoint(RightX(), Y(300)));
  ASSERT_TRUE(line[1]->Dragging());
  Move(QPoint(RightX(), Y(350)));
  Move(QPoint(RightX(), Y(400)));
  // The grab forces a paint while the button is still down; a count of 0 after it shows that
  // painting the dragged line needs no whole drawing.
  Shown();
  EXPECT_EQ(draws, 0);
  EXPECT_NEAR(line[1]->Value(), 400, 5);
  Release(QPoint(RightX(), Y(400)));
  EXPECT_EQ(Shown(), Redrawn());
  EXPECT_GE(draws, 1);
}

TEST_F(ColorLineDragRepaintPage, ALineDraggedBackLeavesThePixelsAsTheyWere) {
  const QImage before = Redrawn();
  const int y = Y(500);
  Press(QPoint(RightX(), y));
  ASSERT_TRUE(line[2]->Dragging());
  // The line goes 30 pixels up, then 10 below its start, then back to the exact start row, so a
  // trace left on either side would show in the comparison.
  Move(QPoint(RightX(), y - 30));
  Move(QPoint(RightX(), y + 10));
  Move(QPoint(RightX(), y));
  Release(QPoint(RightX(), y));
  EXPECT_EQ(Shown(), before);
}

TEST_F(ColorLineDragRepaintPage, RepaintAllRedrawsAtEachMove) {
  Click(Control<QCheckBox>("CheckBox1"));
  for (auto* l : line) EXPECT_TRUE(l->DragRepaint());
  Shown();
  draws = 0;
  Press(QPoint(RightX(), Y(100)));
  Move(QPoint(RightX(), Y(150)));
  // The count is read before the release, so the drawing can only come from the press or the move.
  Shown();
  EXPECT_GE(draws, 1);
  Release(QPoint(RightX(), Y(150)));
  EXPECT_NEAR(line[0]->Value(), 150, 5);
}

TEST_F(ColorLineDragRepaintPage, ThreeDAndDrawBehind) {
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(Page->Chart1->View3D());
  Click(Control<QCheckBox>("CheckBox3"));
  for (auto* l : line) EXPECT_TRUE(l->DrawBehind());
  Shown();
}

}  // namespace
