// The label alignment page: six horizontal bars labelled by continent; the radio group
// moves them to the left or right axis, the box aligns that axis' labels the other way.
#include <QCheckBox>
#include <QRadioButton>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxisLabelAlignPageOpensAsCreated) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Alignment")));
  TChart* c = Page->Chart1;
  auto* s = Component<THorizBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(c->View3D());
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Marks()->Style(), smsPercent);
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
  EXPECT_EQ(s->Gradient()->Direction(), gdLeftRight);
  const char* Labels[] = {"Africa", "America", "Asia", "Australia", "Europe", "Moon"};
  const double Values[] = {278, 123, 321, 432, 89, 300};
  ASSERT_EQ(s->Count(), 6);
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(s->GetLabel(t), Labels[t]) << t;
    EXPECT_EQ(s->XValues()->GetValue(t), Values[t]) << t;
  }
  EXPECT_EQ(c->LeftAxis()->LabelsAlign(), alOpposite);
  EXPECT_EQ(c->RightAxis()->LabelsAlign(), alOpposite);
  EXPECT_TRUE(Control<QRadioButton>("RadioGroup1Item0")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(s->VertAxis(), aLeftAxis);
}

TEST_F(AxesPageTest, AxisLabelAlignPageAlignsTheSeriesAxis) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Alignment")));
  TChart* c = Page->Chart1;
  auto* s = Component<THorizBarSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_EQ(c->LeftAxis()->LabelsAlign(), alDefault);
  EXPECT_EQ(c->RightAxis()->LabelsAlign(), alOpposite);

  // The right axis takes the series and the box's setting.
  Click(Control<QRadioButton>("RadioGroup1Item1"));
  EXPECT_EQ(s->VertAxis(), aRightAxis);
  EXPECT_EQ(s->GetVertAxis(), c->RightAxis());
  EXPECT_EQ(c->RightAxis()->LabelsAlign(), alDefault);
  Click(box);
  EXPECT_EQ(c->RightAxis()->LabelsAlign(), alOpposite);
  EXPECT_EQ(c->LeftAxis()->LabelsAlign(), alDefault);

  Click(Control<QRadioButton>("RadioGroup1Item0"));
  EXPECT_EQ(s->VertAxis(), aLeftAxis);
  EXPECT_EQ(c->LeftAxis()->LabelsAlign(), alOpposite);
}
