// The rotate tool's page: inverted, style, the mouse button (Left, Middle, Right in the
// combo) and the outline pen; the chosen button then rotates the chart.
#include "JovRotateToolEditor.h"

#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

class RotatePageTest : public ToolPageFixture {};

TEST_F(RotatePageTest, ChoosingMiddleMakesTheMiddleButtonRotateTheChart) {
  auto* tool = NewTool<TRotateTool>();
  tool->SetButton(mbRight);
  auto* page = Open<TRotateToolEditor>(tool);
  EXPECT_EQ(ComboItems(page->CBButton), (QStringList{"Left", "Middle", "Right"}));
  EXPECT_EQ(page->CBButton->currentIndex(), 2);
  EXPECT_EQ(page->BOutline->Pen(), tool->Pen());
  ChooseItem(page->CBButton, 1);
  EXPECT_EQ(tool->Button(), mbMiddle);
  ClickOn(page->CBInverted);
  EXPECT_TRUE(tool->Inverted());
  ChooseItem(page->CBStyle, 1);
  EXPECT_EQ(tool->Style(), rsRotation);

  Chart()->SetView3D(true);
  QWidget* w = Chart()->Widget();
  const int rotation = Chart()->View3DOptions()->Rotation();
  QTest::mousePress(w, Qt::MiddleButton, {}, QPoint(100, 100));
  QTest::mouseMove(w, QPoint(140, 100));
  QTest::mouseRelease(w, Qt::MiddleButton, {}, QPoint(140, 100));
  EXPECT_NE(Chart()->View3DOptions()->Rotation(), rotation);
}

}  // namespace
