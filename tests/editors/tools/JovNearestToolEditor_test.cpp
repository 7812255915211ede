// The nearest-point tool's page: size (refusing values out of range), style, line,
// brush and pen.
#include "JovNearestToolEditor.h"

#include <QListWidget>

#include "JovBrushDlg.h"
#include "JovTools.h"
#include "ToolPageTest.h"

namespace {

// The first test changes values on the page itself, the second goes through the brush dialog; both
// read the result from the tool.
class NearestPageTest : public ToolPageFixture {};

TEST_F(NearestPageTest, SizeStyleAndLineReachTheTool) {
  auto* tool = NewTool<TNearestTool>();
  auto* page = Open<TNearestToolEdit>(tool);
  EXPECT_EQ(page->UDSize->value(), 20);
  EXPECT_EQ(page->CBStyle->currentIndex(), int(hsCircle));
  EXPECT_TRUE(page->CBDrawLine->isChecked());
  TypeInto(page->ESize, "35");
  EXPECT_EQ(tool->Size(), 35);
  {
    // A size of 201 is out of range and brings up one message, which this object answers. The
    // block keeps it to this step, and the size must still be the 35 typed before.
    MessageAnswer refused;
    TypeInto(page->ESize, "201");
    EXPECT_EQ(refused.Texts.size(), 1);
  }
  EXPECT_EQ(tool->Size(), 35);
  ChooseItem(page->CBStyle, 3);
  EXPECT_EQ(tool->Style(), hsDiamond);
  ClickOn(page->CBDrawLine);
  EXPECT_FALSE(tool->DrawLine());
  EXPECT_EQ(page->BPen->Pen(), tool->Pen());
}

TEST_F(NearestPageTest, TheBrushButtonEditsTheToolsBrush) {
  auto* tool = NewTool<TNearestTool>();
  auto* page = Open<TNearestToolEdit>(tool);
  ModalAnswer answer([&](QDialog* D) {
    auto* b = D->findChild<TBrushDialog*>();
    ASSERT_NE(b, nullptr);
    // The dialog works on the tool's own brush object, so nothing has to be copied back after OK.
    EXPECT_EQ(b->TheBrush, tool->Brush());
    QListWidget* styles = b->LStyle;
    // Row 1 of the styles is bsClear, the style expected below.
    QTest::mouseClick(styles->viewport(), Qt::LeftButton, {}, styles->visualItemRect(styles->item(1)).center());
    ClickOn(b->Button2);  // OK
  });
  ClickOn(page->BBrush);
  EXPECT_EQ(answer.Count, 1);
  EXPECT_EQ(tool->Brush()->Style(), bsClear);
}

}  // namespace
