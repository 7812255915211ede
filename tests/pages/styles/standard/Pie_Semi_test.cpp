// The semi-pie page: half a pie turned upright, or lying, or whole again.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

// Clicks two boxes in turn: CheckBox1 switches AngleSize between 180 and 360, CheckBox2 switches
// RotationAngle between 90 and 0. The order semi, vertical, semi, vertical passes through all four
// combinations and ends in the opening state, so each click starts from what the one before it
// left.
TEST_F(PageTest, PieSemiBoxesSetAngleSizeAndRotation) {
  ASSERT_TRUE(Open(QStringLiteral("Semi-pie")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->View3D());
  EXPECT_FALSE(chart->Title()->Visible());
  EXPECT_EQ(chart->MarginTop(), 10);
  EXPECT_EQ(chart->MarginBottom(), 10);
  EXPECT_EQ(s->Count(), 5);
  EXPECT_TRUE(s->Circled());
  EXPECT_EQ(s->Marks()->Style(), smsPercent);
  EXPECT_EQ(s->AngleSize(), 180);
  EXPECT_EQ(s->RotationAngle(), 90);
  auto* semi = Control<QCheckBox>("CheckBox1");
  auto* vertical = Control<QCheckBox>("CheckBox2");
  EXPECT_TRUE(semi->isChecked());
  EXPECT_TRUE(vertical->isChecked());
  Click(semi);
  EXPECT_EQ(s->AngleSize(), 360);
  EXPECT_EQ(s->RotationAngle(), 90);
  Click(vertical);
  EXPECT_EQ(s->RotationAngle(), 0);
  Click(semi);
  EXPECT_EQ(s->AngleSize(), 180);
  Click(vertical);
  EXPECT_EQ(s->RotationAngle(), 90);
}
