// The sides page: blue diagonal crosses on the sides, cleared and back with the box,
// and the pattern button opening the brush dialog on the side brush.
#include <QCheckBox>
#include <QPushButton>

#include "JovBrushDlg.h"
#include "JovSurfa.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, SurfaceSidesPageTogglesTheSideBrush) {
  ASSERT_TRUE(Open3D({QStringLiteral("Surface"), QStringLiteral("Sides")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->NumXValues() * s->NumZValues(), s->Count());
  EXPECT_GT(s->Count(), 0);
  EXPECT_EQ(s->SideBrush()->Style(), bsDiagCross);
  EXPECT_EQ(s->SideBrush()->Color(), clBlue);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_EQ(s->SideBrush()->Style(), bsClear);
  s->SideBrush()->SetColor(clRed);
  Click(box);
  EXPECT_EQ(s->SideBrush()->Style(), bsDiagCross);
  EXPECT_EQ(s->SideBrush()->Color(), clBlue);
  int dialogs = 0;
  ModalDialogHook = [&dialogs](QDialog* Dialog) {
    ++dialogs;
    Dialog->hide();
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(s->SideBrush()->Style(), bsDiagCross);
}
