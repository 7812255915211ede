// The fast line page: its two lines, the three boxes, and the speed test's message
// with the zoom undone afterwards.
#include <QCheckBox>
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"

// Checks the fast line page in two steps: first the settings, data and boxes it opens with, then
// its timing button. The settings are read straight from the chart and its two series. The timing
// run ends in a message box, which a hook answers so that the test can go on and examine the text.
// Axis limits are compared before and after that run, each time following a grab that draws the
// chart.
TEST_F(PageTest, FastLinePageLinesAndBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Fast Line")));
  TChart* chart = Page->Chart1;
  auto* s1 = Component<TFastLineSeries>("FastLineSeries1");
  auto* s2 = Component<TFastLineSeries>("FastLineSeries2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_FALSE(chart->View3D());
  EXPECT_EQ(chart->Color(), clSilver);
  EXPECT_EQ(chart->BevelOuter(), bvNone);
  EXPECT_FALSE(chart->Title()->Visible());
  EXPECT_FALSE(chart->Foot()->Visible());
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_EQ(chart->MarginLeft(), 1);
  EXPECT_EQ(chart->MarginBottom(), 1);
  EXPECT_TRUE(chart->Zoom()->Animated());
  EXPECT_EQ(chart->Zoom()->AnimatedSteps(), 15);
  EXPECT_TRUE(chart->Axes()->FastCalculation());
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_EQ(s1->LinePen()->Style(), psDot);
  EXPECT_EQ(s1->HorizAxis(), aTopAxis);
  EXPECT_EQ(s1->VertAxis(), aRightAxis);
  EXPECT_EQ(s2->SeriesColor(), clGreen);
  EXPECT_EQ(s2->HorizAxis(), aBottomAxis);
  ASSERT_EQ(s1->Count(), 1000);
  ASSERT_EQ(s2->Count(), 1000);
  // The two lines cross at the middle: each point is the other's mirror plus noise.
  for (int i : {0, 499, 999}) {
    // a is the distance from the middle and sets the noise width. For i = 0, k is 1 and a is 499,
    // so the noise runs from -249 to 249; at i = 499, a is 0 and so is the noise.
    const int k = i + 1, a = std::abs(500 - k);
    const double r1 = s1->YValues()->GetValue(i) - (1000 - k), r2 = s2->YValues()->GetValue(i) - k;
    // Both lines get the same noise at a given point, so what remains after taking off each trend
    // must be equal.
    EXPECT_EQ(r1, r2) << i;
    EXPECT_GE(r1, -(a / 2)) << i;
    // The extra 1 at a == 0 keeps the strict upper bound from shutting out the only possible
    // value, 0.
    EXPECT_LT(r1, a - a / 2 + (a == 0 ? 1 : 0)) << i;
  }
  struct Case {
    const char* Box;
    std::function<bool()> Get;
  };
  const Case cases[] = {{"CheckBox1", [&] { return chart->BufferedDisplay(); }},
                        {"CheckBox2", [&] { return chart->AxisVisible(); }},
                        {"CheckBox3", [&] { return chart->ClipPoints(); }}};
  for (const Case& c : cases) {
    auto* box = Control<QCheckBox>(c.Box);
    EXPECT_TRUE(box->isChecked()) << c.Box;
    EXPECT_TRUE(c.Get()) << c.Box;
    Click(box);
    EXPECT_FALSE(c.Get()) << c.Box;
    // Draws once with the setting off, so that path is run as well.
    chart->Widget()->grab();
    Click(box);
    EXPECT_TRUE(c.Get()) << c.Box;
  }
}

TEST_F(PageTest, FastLineSpeedTestReportsSixtyOneDrawingsAndUndoesTheZoom) {
  ASSERT_TRUE(Open(QStringLiteral("Fast Line")));
  TChart* chart = Page->Chart1;
  chart->Widget()->grab();
  const double min = chart->BottomAxis()->Minimum(), max = chart->BottomAxis()->Maximum();
  QStringList texts;
  // The cursor is checked inside the hook because that is the moment the message is up. The lambda
  // holds references to locals of this test, so the hook is cleared right after the click.
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    texts << R.Text;
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    return int(mrOk);
  };
  Click(Control<QPushButton>("Button1"));
  MessageBoxHook = nullptr;
  ASSERT_EQ(texts.size(), 1);
  const QString t = texts.first();
  EXPECT_TRUE(t.startsWith(QStringLiteral("Time to plot 2000 points\n61 times: \n"))) << t;
  EXPECT_TRUE(t.endsWith(QStringLiteral(" milliseconds."))) << t;
  bool number = false;
  // Part 2 between the line breaks is the third line, such as "12 milliseconds."; its first word
  // must parse as a whole number.
  t.section(QLatin1Char('\n'), 2).section(QLatin1Char(' '), 0, 0).toLongLong(&number);
  EXPECT_TRUE(number) << t;
  EXPECT_TRUE(chart->Zoom()->Animated());
  EXPECT_FALSE(chart->Zoomed());
  chart->Widget()->grab();
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Minimum(), min);
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), max);
  EXPECT_EQ(Screen()->Cursor(), crDefault);
}
