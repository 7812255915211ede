// The area stairs page: two stacked areas whose stairs the box switches.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

// Both series start with stairs on and the box checked, so the first click must clear the two of
// them and the second must set them again; a handler that reached only one series would fail here.
TEST_F(PageTest, AreaStairsPageBoxSwitchesBothAreas) {
  ASSERT_TRUE(Open(QStringLiteral("Area Stairs")));
  auto* s1 = Component<TAreaSeries>("Series1");
  auto* s2 = Component<TAreaSeries>("Series2");
  EXPECT_FALSE(Page->Chart1->View3D());
  for (TAreaSeries* s : {s1, s2}) {
    EXPECT_EQ(s->Count(), 10);
    EXPECT_EQ(s->MultiArea(), maStacked);
    EXPECT_TRUE(s->Stairs());
  }
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(s1->Stairs());
  EXPECT_FALSE(s2->Stairs());
  Click(box);
  EXPECT_TRUE(s1->Stairs());
  EXPECT_TRUE(s2->Stairs());
}
