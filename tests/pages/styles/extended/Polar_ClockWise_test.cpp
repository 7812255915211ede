// The clockwise labels page: the series as created and the box that turns the labels.
#include <QCheckBox>

#include "JovPolar.h"
#include "PageTest.h"

TEST_F(PageTest, PolarClockWisePageTurnsTheLabels) {
  ASSERT_TRUE(Open(QStringLiteral("ClockWise labels")));
  auto* s = Component<TPolarSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(s && box);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(s->Circled());
  EXPECT_TRUE(s->CircleLabels());
  EXPECT_EQ(s->AngleIncrement(), 30);
  EXPECT_EQ(s->Brush()->Style(), bsClear);
  EXPECT_EQ(s->Pen()->Color(), clRed);
  EXPECT_EQ(s->Pen()->Width(), 2);
  EXPECT_EQ(s->CircleLabelsFont()->Color(), clYellow);
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 30);
  EXPECT_TRUE(Page->Chart1->Gradient()->Visible());
  EXPECT_EQ(box->text(), "&Clockwise Labels");
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(s->ClockWiseLabels());
  // Clockwise, the label at the top of the circle reads 270; counter-clockwise, 90.
  EXPECT_EQ(s->GetCircleLabel(90, 3), QStringLiteral("270") + PolarDegreeSymbol);
  Click(box);
  EXPECT_FALSE(s->ClockWiseLabels());
  EXPECT_EQ(s->GetCircleLabel(90, 3), QStringLiteral("90") + PolarDegreeSymbol);
  Click(box);
  EXPECT_TRUE(s->ClockWiseLabels());
}
