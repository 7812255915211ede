// The pie shadow page: a gray shadow of 30 by 50 pixels that the box hides and shows.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, PieShadowBoxHidesAndShowsTheShadow) {
  ASSERT_TRUE(Open(QStringLiteral("Shadow")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 9);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Shadow()->Color(), TColor(0xA0A0A0));
  EXPECT_EQ(s->Shadow()->HorizSize(), 30);
  EXPECT_EQ(s->Shadow()->VertSize(), 50);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 315);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_EQ(s->Shadow()->Color(), clNone);
  EXPECT_EQ(s->Shadow()->VertSize(), 50);
  Click(box);
  EXPECT_EQ(s->Shadow()->Color(), TColor(0xA0A0A0));
}
