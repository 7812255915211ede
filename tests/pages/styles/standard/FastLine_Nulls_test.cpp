// The fast line nulls page: four null points, stairs on, and the boxes; the inverted
// stairs box works only while stairs are on.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

// The order of clicks matters: each step starts from the state the one before it left, and the
// stairs box also decides whether the inverted box can be used.
TEST_F(PageTest, FastLineNullsBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Nulls and Stairs"), Main->TreeView1));
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Fast-Line series with null points and stairs display.");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->SeriesColor(), clRed);
  ASSERT_EQ(s->Count(), 50);
  // Checks both ways: the four listed indexes must be null and the other 46 must not; a failure
  // prints its index.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(s->IsNull(i), i == 14 || i == 20 || i == 31 || i == 39) << i;
  EXPECT_FALSE(s->IgnoreNulls());
  EXPECT_TRUE(s->Stairs());
  auto* stairs = Control<QCheckBox>("CheckBox1");
  auto* ignore = Control<QCheckBox>("CheckBox2");
  auto* inverted = Control<QCheckBox>("CheckBox3");
  EXPECT_TRUE(stairs->isChecked());
  EXPECT_FALSE(ignore->isChecked());
  EXPECT_FALSE(inverted->isChecked());
  EXPECT_TRUE(inverted->isEnabled());

  // Set while stairs are still on, so that the later click on the disabled box has a true value
  // that it could wrongly clear.
  Click(inverted);
  EXPECT_TRUE(s->InvertedStairs());
  Click(stairs);
  EXPECT_FALSE(s->Stairs());
  EXPECT_FALSE(inverted->isEnabled());
  Click(inverted);  // disabled: nothing happens
  EXPECT_TRUE(s->InvertedStairs());
  Click(stairs);
  EXPECT_TRUE(s->Stairs());
  EXPECT_TRUE(inverted->isEnabled());
  Click(ignore);
  EXPECT_TRUE(s->IgnoreNulls());
  // Draws once with nulls ignored and inverted stairs on; no pixels are compared.
  Page->Chart1->Widget()->grab();
  Click(ignore);
  EXPECT_FALSE(s->IgnoreNulls());
}
