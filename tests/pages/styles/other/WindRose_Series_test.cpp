// The wind rose page: the two roses' points, the labels combo on its second item when
// shown, and the axes, circled and edit controls.
#include <QCheckBox>
#include <QComboBox>

#include "JovRose.h"
#include "PageTest.h"

TEST_F(PageTest, WindRosePageControls) {
  ASSERT_TRUE(Open(QStringLiteral("Wind-Rose")));
  auto* s1 = Component<TWindRoseSeries>("Series1");
  auto* s2 = Component<TWindRoseSeries>("Series2");
  auto* combo = Control<QComboBox>("ComboBox1");
  ASSERT_TRUE(s1 && s2 && combo);
  const double p1[4][2] = {{30, 100}, {60, 200}, {90, 50}, {120, 150}};
  ASSERT_EQ(s1->Count(), 4);
  ASSERT_EQ(s2->Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s1->XValues()->Value[size_t(i)], p1[i][0]);
    EXPECT_EQ(s1->YValues()->Value[size_t(i)], p1[i][1]);
    EXPECT_EQ(s2->XValues()->Value[size_t(i)], p1[i][0] + 100);
    EXPECT_EQ(s2->YValues()->Value[size_t(i)], p1[i][1]);
  }
  EXPECT_EQ(Page->Chart1->Color(), clGray);
  EXPECT_EQ(s1->CircleBackColor(), clSilver);
  // Shown on "30" while the series keeps the increment it was created with.
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(s1->AngleIncrement(), 10);
  EXPECT_EQ(s2->AngleIncrement(), 10);
  const double increments[] = {15, 30, 45, 90};
  for (int i : {0, 3, 2, 1}) {
    Choose(combo, i);
    EXPECT_EQ(s1->AngleIncrement(), increments[i]);
  }
  // The increment is the bottom axis', which the two roses share.
  EXPECT_EQ(Page->Chart1->BottomAxis()->Increment(), 30);
  EXPECT_EQ(s1->GetCircleLabel(90, 0), "W");

  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(Page->Chart1->Axes()->Visible());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(s1->Circled());
  ExpectEditButtonOpensSeriesEditor("Button1", s1);
}
