// The mouse wheel page: with the switch on, each wheel step scrolls the vertical axes by
// 3% of their range (down: up the scale); with it off no chart of the program scrolls.
#include <QCheckBox>
#include <QLabel>

#include "Series.h"
#include "ZoomPageTest.h"

class MouseWheelPageTest : public ZoomPageTest {
 protected:
  void TearDown() override {
    WheelScrollsAxes = true;
    ZoomPageTest::TearDown();
  }
};

TEST_F(MouseWheelPageTest, AsCreatedWithTheChartTakingTheFocus) {
  ASSERT_TRUE(Open(QStringLiteral("Mouse wheel scrolling")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TMouseWheelForm"));
  TChart* chart = Page->Chart1;
  EXPECT_EQ(chart->Chart3DPercent(), 10);
  EXPECT_TRUE(chart->TabStop());
  EXPECT_EQ(Page->ActiveControl(), chart->Widget());
  auto* s = Component<THorizLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 100);
  EXPECT_EQ(s->SeriesColor(), clRed);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Mouse wheel active");
  EXPECT_TRUE(box->isChecked());
  const QString said = Control<QLabel>("LabelMouse")->text();
  EXPECT_TRUE(said == "Mouse Wheel is present !" || said == "The system tells your Mouse has no Wheel. Sorry.") << said;
  // A click on the chart gives it the focus.
  box->setFocus();
  ASSERT_FALSE(chart->Widget()->hasFocus());
  QTest::mouseClick(chart->Widget(), Qt::LeftButton, {}, Inside(20, 20));
  EXPECT_TRUE(chart->Widget()->hasFocus());
}

TEST_F(MouseWheelPageTest, TheSwitchTurnsWheelScrollingOnAndOffForEveryChart) {
  ASSERT_TRUE(Open(QStringLiteral("Mouse wheel scrolling")));
  TChart* chart = Page->Chart1;
  TChartAxis* left = chart->LeftAxis();
  auto* box = Control<QCheckBox>("CheckBox1");
  // Another chart of the program.
  TChart other(nullptr);
  TLineSeries line(nullptr);
  line.SetParentChart(&other);
  for (double v : {0.0, 100.0}) line.Add(v);
  other.Widget()->resize(300, 200);
  other.Widget()->grab();
  chart->Widget()->grab();
  left->SetRange(0, 200);
  other.LeftAxis()->SetRange(0, 100);

  // Down, down, up: +6, +6, -6 (3% of 200), then nothing while the switch is off.
  struct {
    bool Active;
    int Delta;
    double Min, OtherMin;
  } const steps[] = {{true, -120, 6, 3}, {true, -120, 12, 6}, {true, 120, 6, 3}, {false, -120, 6, 3},
                     {false, 120, 6, 3}, {true, 120, 0, 0}};
  for (const auto& s : steps) {
    if (box->isChecked() != s.Active) Click(box);
    EXPECT_EQ(WheelScrollsAxes, s.Active);
    EXPECT_TRUE(chart->Widget()->hasFocus());
    Wheel(chart->Widget(), s.Delta);
    Wheel(other.Widget(), s.Delta);
    EXPECT_NEAR(left->Minimum(), s.Min, 1e-9) << s.Active << " " << s.Delta;
    EXPECT_NEAR(left->Maximum(), s.Min + 200, 1e-9) << s.Active << " " << s.Delta;
    EXPECT_NEAR(other.LeftAxis()->Minimum(), s.OtherMin, 1e-9) << s.Active << " " << s.Delta;
  }
  line.SetParentChart(nullptr);
}
