// The horizontal line page: points ordered by Y, and its stairs box.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

// Opens the page from the tree and checks its starting state: eight points in non-decreasing Y,
// with X left unsorted. Two clicks on the check box must then turn the series' stairs on and off
// again.
TEST_F(PageTest, HorizLinePageOrdersByYAndSwitchesStairs) {
  ASSERT_TRUE(Open(QStringLiteral("Horiz. Line")));
  auto* s = Component<THorizLineSeries>("Series1");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->Pointer()->Visible());
  EXPECT_EQ(s->Pointer()->Brush()->Color(), TColor(33023));
  EXPECT_EQ(s->XValues()->Order(), loNone);
  EXPECT_EQ(s->YValues()->Order(), loAscending);
  for (int i = 1; i < s->Count(); ++i) EXPECT_LE(s->YValues()->GetValue(i - 1), s->YValues()->GetValue(i));

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_TRUE(s->Stairs());
  Click(box);
  EXPECT_FALSE(s->Stairs());
}
