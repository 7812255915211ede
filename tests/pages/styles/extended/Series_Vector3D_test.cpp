// The 3D vector page, from both trees: the vectors with their palette and the pen button.
#include "JovPenDlg.h"
#include "JovSurfa.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, Vector3DPageShowsVectors) {
  ExpectNewInBothTrees({QStringLiteral("Extended"), QStringLiteral("Vector 3D")},
                       {QStringLiteral("New Series"), QStringLiteral("Vector 3D")}, "Pages::TVector3DSeriesForm");
  auto* s = Component<TVector3DSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), s->DefaultSampleCount());
  EXPECT_TRUE(s->UsePalette());
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "3D vectors");
  EXPECT_EQ(Page->Chart1->RightAxis()->ZPosition(), 0);
  EXPECT_TRUE(Page->Chart1->Walls()->Right()->Visible());
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), s->Pen());
}
