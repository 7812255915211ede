// The multiple axes page: three fast lines on three stacked vertical axes, two of them
// made when the page is created; "Single Axis" puts all three on the left axis.
#include <QCheckBox>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxisMultiRuntimePageStacksThreeAxes) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Multiple at Runtime")));
  TChart* c = Page->Chart1;
  auto* s1 = Component<TFastLineSeries>("Series1");
  auto* s2 = Component<TFastLineSeries>("Series2");
  auto* s3 = Component<TFastLineSeries>("Series3");
  ASSERT_TRUE(s1 && s2 && s3);
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Title()->Visible());
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_EQ(s2->SeriesColor(), clGreen);
  EXPECT_EQ(s3->SeriesColor(), clYellow);
  for (TFastLineSeries* s : {s1, s2, s3}) EXPECT_EQ(s->Count(), 1000);
  TChartCustomAxes* axes = c->CustomAxes();
  ASSERT_EQ(axes->Count(), 2);
  EXPECT_EQ(axes->Items(0)->StartPosition(), 30);
  EXPECT_EQ(axes->Items(0)->EndPosition(), 60);
  EXPECT_EQ(axes->Items(0)->Axis()->Color(), clGreen);
  EXPECT_EQ(axes->Items(1)->StartPosition(), 60);
  EXPECT_EQ(axes->Items(1)->EndPosition(), 100);
  EXPECT_EQ(axes->Items(1)->Axis()->Color(), clYellow);
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 30);
  EXPECT_EQ(s1->GetVertAxis(), c->LeftAxis());
  EXPECT_EQ(s2->GetVertAxis(), axes->Items(0));
  EXPECT_EQ(s3->GetVertAxis(), axes->Items(1));

  // Each line stays in its band of the chart: the left axis' upper 30 percent, then
  // 30 to 60 and 60 to 100 percent of the height.
  const TRect r = c->ChartRect();
  const int h = r.Bottom - r.Top;
  const struct {
    TFastLineSeries* S;
    int From, To;
  } Bands[] = {{s1, 0, 30}, {s2, 30, 60}, {s3, 60, 100}};
  for (const auto& b : Bands)
    for (int t = 0; t < 1000; t += 37) {
      EXPECT_GE(b.S->YScreenPos(t), r.Top + h * b.From / 100 - 1) << b.From << " " << t;
      EXPECT_LE(b.S->YScreenPos(t), r.Top + h * b.To / 100 + 1) << b.From << " " << t;
    }
}

TEST_F(AxesPageTest, AxisMultiRuntimePageSingleAxisAndBack) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Multiple at Runtime")));
  TChart* c = Page->Chart1;
  auto* s2 = Component<TFastLineSeries>("Series2");
  auto* s3 = Component<TFastLineSeries>("Series3");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_FALSE(box->isChecked());
  Click(box);
  EXPECT_EQ(s2->VertAxis(), aLeftAxis);
  EXPECT_EQ(s3->VertAxis(), aLeftAxis);
  EXPECT_EQ(s2->GetVertAxis(), c->LeftAxis());
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 100);
  EXPECT_EQ(c->CustomAxes()->Count(), 2);
  Click(box);
  EXPECT_EQ(s2->GetVertAxis(), c->CustomAxes()->Items(0));
  EXPECT_EQ(s3->GetVertAxis(), c->CustomAxes()->Items(1));
  EXPECT_EQ(c->LeftAxis()->EndPosition(), 30);
  EXPECT_EQ(c->CustomAxes()->Count(), 2);
}
