// The triangle surface page: the red border and the blue dotted pen, each linked to its
// pen button.
#include "JovPenDlg.h"
#include "JovTriSurface.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, TriSurfacePageLinksItsPens) {
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Tri. Surface")}));
  auto* s = Component<TTriSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_GE(s->Count(), 30);  // the samples of 30 as the series makes them
  EXPECT_EQ(s->Border()->Color(), clRed);
  EXPECT_EQ(s->Border()->Width(), 2);
  EXPECT_TRUE(s->Border()->Visible());
  EXPECT_EQ(s->Pen()->Color(), clBlue);
  EXPECT_EQ(s->Pen()->Style(), psDot);
  EXPECT_EQ(s->EndColor(), TColor(8454016));
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), s->Border());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen2")->Pen(), s->Pen());
  Page->Chart1->Widget()->grab();
  EXPECT_TRUE(s->TrianglesValid());
  EXPECT_GT(s->NumTriangles(), 0);
  int dialogs = 0;
  ModalDialogHook = [&dialogs](QDialog* Dialog) {
    ++dialogs;
    Dialog->hide();
    return int(QDialog::Rejected);
  };
  Click(Control<TButtonPen>("ButtonPen1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(s->Border()->Color(), clRed);
}
