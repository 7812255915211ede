// The custom-levels page: ten levels from -1 to 0.8, automatic ones when unchecked,
// and the fixed ones again when checked.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

namespace {
void ExpectCustomLevels(TContourSeries* S) {
  EXPECT_FALSE(S->AutomaticLevels());
  ASSERT_EQ(S->Levels()->Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(S->Levels()->Items(i)->UpToValue(), -1 + 0.2 * i, 1e-12) << i;
}
}  // namespace

TEST_F(Page3DTest, ContourLevelsPageSwitchesBetweenCustomAndAutomaticLevels) {
  ASSERT_TRUE(Open3D({QStringLiteral("Contour"), QStringLiteral("Custom Levels")}));
  auto* s = Component<TContourSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), s->NumXValues() * s->NumZValues());
  EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 270);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 360);
  EXPECT_FALSE(Page->Chart1->LeftAxis()->Visible());
  ExpectCustomLevels(s);
  Page->Chart1->Widget()->grab();
  ExpectCustomLevels(s);  // drawing keeps them
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_TRUE(s->AutomaticLevels());
  Page->Chart1->Widget()->grab();
  // Automatic levels spread over the values, not the fixed ones.
  ASSERT_GT(s->Levels()->Count(), 0);
  EXPECT_NE(s->Levels()->Items(0)->UpToValue(), -1);
  Click(box);
  ExpectCustomLevels(s);
}
