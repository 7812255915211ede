// The 2D contour page: flat at first, 3D with the box, and the Z values along the
// vertical axis while flat.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, ContourView2DPageSwitchesTo3D) {
  ASSERT_TRUE(Open3D({QStringLiteral("Contour"), QStringLiteral("2D drawing")}));
  auto* s = Component<TContourSeries>("Series1");
  ASSERT_NE(s, nullptr);
  TChart* c = Page->Chart1;
  EXPECT_FALSE(c->View3D());
  EXPECT_EQ(s->Count(), s->NumXValues() * s->NumZValues());
  // Flat, the vertical axis spans the Z values.
  EXPECT_LE(c->LeftAxis()->Minimum(), s->ZValues()->MinValue());
  EXPECT_GE(c->LeftAxis()->Maximum(), s->ZValues()->MaxValue());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(c->View3DOptions()->Elevation(), 310);
  EXPECT_EQ(c->View3DOptions()->Rotation(), 354);
  c->Widget()->grab();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(c->View3D());
}
