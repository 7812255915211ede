// The exponential average page: each result is Weight times the source value plus
// (1 - Weight) times the one before; the track bar sets the weight and the animation
// swings it between the ends.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include "ExtCtrls.h"
#include "JovStatFunc.h"
#include "StandardFunctionChecks.h"

namespace {

// The expected averages are worked out from the page's source series and compared with the result
// series after each change of weight. One test drives the track bar by keyboard and follows
// position, weight, label and points together. The other wraps the timer's handler to record the
// positions the animation visits, then checks that the check box and the page's visibility start
// and stop the timer. Both depend on the bar's 0 to 100 positions standing for weights of 0 to 1.
std::vector<TResultPoint> HandExpAverage(TChartSeries* Source, double Weight) {
  const std::vector<double> x = XsOf(Source), y = YsOf(Source);
  std::vector<TResultPoint> out;
  // The earlier term is the previous source value, not the previous average, so nothing
  // accumulates. With weight 0.2 and values 10, 20, 30 the results are 10, 0.8 * 10 + 0.2 * 20 =
  // 12 and 0.8 * 20 + 0.2 * 30 = 22. The first point has no predecessor and keeps its own value.
  for (size_t i = 0; i < y.size(); ++i) out.push_back({x[i], i == 0 ? y[0] : (1 - Weight) * y[i - 1] + Weight * y[i]});
  return out;
}

}  // namespace

TEST_F(PageTest, ExpAveragePageTrackBarSetsTheWeight) {
  ASSERT_TRUE(Open(QStringLiteral("Exp. Average")));
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Exponential Average function");
  EXPECT_FALSE(Page->Chart1->View3D());
  auto* source = Component<TLineSeries>("Series1");
  auto* result = Component<TLineSeries>("Series2");
  auto* function = Component<TExpAverageFunction>("JovFunction1");
  auto* bar = Control<QSlider>("TrackBar1");
  auto* label = Control<QLabel>("Label2");
  ASSERT_TRUE(source && result && function && bar && label);
  EXPECT_EQ(source->Title(), "Source");
  EXPECT_FALSE(source->Pointer()->Visible());
  EXPECT_EQ(result->Title(), "Exp. Average");
  EXPECT_EQ(result->Pointer()->HorizSize(), 2);
  EXPECT_EQ(result->Pointer()->VertSize(), 2);
  EXPECT_EQ(result->Pointer()->Brush()->Color(), clBlue);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->tickInterval(), 5);
  ASSERT_EQ(source->Count(), 30);

  // Two decimals from the start, not the form's "0,2".
  EXPECT_EQ(bar->value(), 20);
  EXPECT_DOUBLE_EQ(function->Weight(), 0.2);
  EXPECT_EQ(label->text(), "0.20");
  ExpectResultPoints(result, HandExpAverage(source, 0.2));

  // Each position follows from the one before, so the order matters: 20 goes right to 21, a page
  // up adds 5 to make 26, then Home, End and one step left from 100 give 0, 100 and 99.
  struct {
    Qt::Key Key;
    int Position;
    const char* Text;
  } const steps[] = {
      {Qt::Key_Right, 21, "0.21"}, {Qt::Key_PageUp, 26, "0.26"}, {Qt::Key_Home, 0, "0.00"},
      {Qt::Key_End, 100, "1.00"},  {Qt::Key_Left, 99, "0.99"},
  };
  bar->setFocus();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Text);
    QTest::keyClick(bar, step.Key);
    EXPECT_EQ(bar->value(), step.Position);
    EXPECT_DOUBLE_EQ(function->Weight(), step.Position / 100.0);
    EXPECT_EQ(label->text(), step.Text);
    ExpectResultPoints(result, HandExpAverage(source, function->Weight()));
  }
  // At 0 each result is the value before; at 1 the source itself.
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(YsOf(result), YsOf(source));
}

TEST_F(PageTest, ExpAveragePageAnimationTurnsNearTheEnds) {
  ASSERT_TRUE(Open(QStringLiteral("Exp. Average")));
  auto* bar = Control<QSlider>("TrackBar1");
  auto* label = Control<QLabel>("Label2");
  auto* timer = Component<TTimer>("Timer1");
  auto* animate = Control<QCheckBox>("CheckBox1");
  auto* result = Component<TLineSeries>("Series2");
  auto* source = Component<TLineSeries>("Series1");
  ASSERT_TRUE(bar && label && timer && animate && result && source);
  EXPECT_EQ(animate->text(), "&Animate !");
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);

  // From 96 on: 98, then 100 turns the step, then 98 and 96.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_End);
  for (int i = 0; i < 4; ++i) QTest::keyClick(bar, Qt::Key_Left);
  ASSERT_EQ(bar->value(), 96);
  std::vector<int> seen;
  // The page's own handler is kept so that the wrapper can call it first; only then does the bar
  // hold the new position to record. The wrapper stops the timer at the fourth tick, which leaves
  // the bar at 96 for the checks below.
  const TNotifyEvent tick = timer->OnTimer;
  timer->OnTimer = [&](TObject* Sender) {
    tick(Sender);
    seen.push_back(bar->value());
    if (seen.size() == 4) timer->SetEnabled(false);
  };
  Click(animate);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 4; }, 5000));
  EXPECT_EQ(seen, (std::vector<int>{98, 100, 98, 96}));
  EXPECT_EQ(label->text(), "0.96");
  ExpectResultPoints(result, HandExpAverage(source, 0.96));

  // Unchecked it stops; hidden it stops and shown it goes on.
  timer->OnTimer = tick;
  // The wrapper stopped the timer directly and left the box checked, so this click unchecks it and
  // the next one starts the animation again.
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
  Click(animate);
  EXPECT_TRUE(timer->Enabled());
  Page->hide();
  EXPECT_FALSE(timer->Enabled());
  Page->show();
  EXPECT_TRUE(timer->Enabled());
  Click(animate);
  EXPECT_FALSE(timer->Enabled());
}
