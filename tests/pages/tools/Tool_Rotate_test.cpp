// The rotate page: a drag on the chart turns and tilts the surface, and the label shows
// the rotation and elevation after each step.
#include <QCheckBox>
#include <QLabel>

#include "JovSurfa.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class RotatePage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Rotate")}));
    tool = Component<TRotateTool>("ChartTool1");
    label = Control<QLabel>("Label1");
  }
  QPoint Centre() const { return QPoint(Page->Chart1->Width() / 2, Page->Chart1->Height() / 2); }
  TRotateTool* tool = nullptr;
  QLabel* label = nullptr;
};

TEST_F(RotatePage, OpensInPerspective) {
  TCustomChart* c = Page->Chart1;
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_EQ(c->Chart3DPercent(), 100);
  EXPECT_FALSE(c->ClipPoints());
  EXPECT_TRUE(c->DepthAxis()->Visible());
  TView3DOptions* v = c->View3DOptions();
  EXPECT_FALSE(v->Orthogonal());
  EXPECT_EQ(v->Elevation(), 351);
  EXPECT_EQ(v->Rotation(), 344);
  EXPECT_EQ(v->Perspective(), 55);
  EXPECT_EQ(v->Zoom(), 60);
  auto* s = Component<TSurfaceSeries>("Series1");
  EXPECT_EQ(s->NumXValues(), 20);
  EXPECT_FALSE(s->Pen()->Visible());
  EXPECT_EQ(s->SideBrush()->Style(), bsClear);
  EXPECT_TRUE(tool->Active());
  EXPECT_EQ(label->text(), "");
}

// A drag of a tenth of the width to the right and a twentieth of the height up turns by
// 90 degrees times those fractions, rounded.
TEST_F(RotatePage, DraggingTurnsTheChartAndTheLabelFollows) {
  const int w = Page->Chart1->Width(), h = Page->Chart1->Height();
  const int dx = w / 10, dy = h / 20;
  const int r = int(std::lround(dx * 90.0 / w)), e = int(std::lround(dy * 90.0 / h));
  ASSERT_GT(r, 0);
  ASSERT_LE(351 + e, 360);
  Press(Centre());
  Move(Centre() + QPoint(dx, -dy));
  EXPECT_EQ(label->text(), QStringLiteral("Rotation: %1 Elevation: %2").arg(344 + r).arg(351 + e));
  Release(Centre() + QPoint(dx, -dy));
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 344 + r);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 351 + e);
  EXPECT_EQ(Shown(), Redrawn());
}

TEST_F(RotatePage, AnInactiveToolLeavesTheView) {
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(tool->Active());
  Press(Centre());
  Move(Centre() + QPoint(60, -30));
  Release(Centre() + QPoint(60, -30));
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 344);
  EXPECT_EQ(label->text(), "");
}

}  // namespace
