// The multiple scroll page: lines, candles and volumes on three stacked vertical axes;
// a vertical scroll with the right mouse button moves only the axes whose boxes are
// checked, the others snap back to their data's range after every step.
#include <QCheckBox>
#include <algorithm>

#include "AxesPageTest.h"
#include "JovCandle.h"
#include "Series.h"

namespace {

struct TRange {
  double Min, Max;
};
TRange RangeOf(TChartAxis* A) { return {A->Minimum(), A->Maximum()}; }

}  // namespace

class AxisMultiScrollPage : public AxesPageTest {
 protected:
  void SetUp() override {
    AxesPageTest::SetUp();
    ASSERT_TRUE(OpenAxes(QStringLiteral("Scrolling multiple")));
    C = Page->Chart1;
    ASSERT_EQ(C->CustomAxes()->Count(), 2);
    Green = C->CustomAxes()->Items(0);
    Blue = C->CustomAxes()->Items(1);
  }
  // A drag down with the right button in the middle of the chart, in steps.
  void ScrollDown(int Pixels) {
    QWidget* w = C->Widget();
    const TRect r = C->ChartRect();
    const QPoint from((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 - Pixels / 2);
    QTest::mousePress(w, Qt::RightButton, {}, from);
    for (int d = 10; d <= Pixels; d += 10) QTest::mouseMove(w, from + QPoint(0, d));
    QTest::mouseRelease(w, Qt::RightButton, {}, from + QPoint(0, Pixels));
  }
  TChart* C = nullptr;
  TChartAxis* Green = nullptr;
  TChartAxis* Blue = nullptr;
};

TEST_F(AxisMultiScrollPage, StacksThreeAxes) {
  auto* s1 = Component<TFastLineSeries>("Series1");
  auto* s2 = Component<TFastLineSeries>("Series2");
  auto* s3 = Component<TCandleSeries>("Series3");
  auto* s4 = Component<TVolumeSeries>("Series4");
  ASSERT_TRUE(s1 && s2 && s3 && s4);
  EXPECT_FALSE(C->View3D());
  EXPECT_FALSE(C->Legend()->Visible());
  EXPECT_FALSE(C->Title()->Visible());
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_EQ(s2->SeriesColor(), clGreen);
  EXPECT_EQ(s3->SeriesColor(), clYellow);
  EXPECT_EQ(s4->SeriesColor(), clBlue);
  for (TChartSeries* s : std::initializer_list<TChartSeries*>{s1, s2, s3, s4}) EXPECT_EQ(s->Count(), 100);
  EXPECT_EQ(C->LeftAxis()->Axis()->Color(), clRed);
  EXPECT_EQ(C->LeftAxis()->StartPosition(), 0);
  EXPECT_EQ(C->LeftAxis()->EndPosition(), 33);
  EXPECT_EQ(Green->Axis()->Color(), clGreen);
  EXPECT_EQ(Green->StartPosition(), 33);
  EXPECT_EQ(Green->EndPosition(), 66);
  EXPECT_EQ(Blue->Axis()->Color(), clBlue);
  EXPECT_EQ(Blue->StartPosition(), 66);
  EXPECT_EQ(Blue->EndPosition(), 100);
  EXPECT_EQ(s1->GetVertAxis(), C->LeftAxis());
  EXPECT_EQ(s2->GetVertAxis(), C->LeftAxis());
  EXPECT_EQ(s3->GetVertAxis(), Green);
  EXPECT_EQ(s4->GetVertAxis(), Blue);
  EXPECT_TRUE(Control<QCheckBox>("CheckBoxRed")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBoxGreen")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBoxBlue")->isChecked());
}

TEST_F(AxisMultiScrollPage, OnlyTheCheckedAxesScroll) {
  auto* s1 = Component<TFastLineSeries>("Series1");
  auto* s2 = Component<TFastLineSeries>("Series2");
  auto* s3 = Component<TCandleSeries>("Series3");
  auto* s4 = Component<TVolumeSeries>("Series4");
  const TRange left = RangeOf(C->LeftAxis());
  ScrollDown(40);
  // The red axis moved; the green and blue ones show their series' range.
  EXPECT_GT(C->LeftAxis()->Minimum(), left.Min);
  EXPECT_GT(C->LeftAxis()->Maximum(), left.Max);
  EXPECT_DOUBLE_EQ(Green->Minimum(), s3->YMinimum());
  EXPECT_DOUBLE_EQ(Green->Maximum(), s3->YMaximum());
  EXPECT_DOUBLE_EQ(Blue->Minimum(), s4->YMinimum());
  EXPECT_DOUBLE_EQ(Blue->Maximum(), s4->YMaximum());

  // Green alone checked: the red axis returns to the range of both lines.
  Click(Control<QCheckBox>("CheckBoxRed"));
  Click(Control<QCheckBox>("CheckBoxGreen"));
  const TRange green = RangeOf(Green);
  ScrollDown(40);
  EXPECT_DOUBLE_EQ(C->LeftAxis()->Minimum(), std::min(s1->YMinimum(), s2->YMinimum()));
  EXPECT_DOUBLE_EQ(C->LeftAxis()->Maximum(), std::max(s1->YMaximum(), s2->YMaximum()));
  EXPECT_GT(Green->Minimum(), green.Min);
  EXPECT_DOUBLE_EQ(Blue->Minimum(), s4->YMinimum());
}
