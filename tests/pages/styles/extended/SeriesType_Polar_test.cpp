// The polar page: its own layout (strip, tool bar, chart) that follows the window, the two
// series as created, the check boxes, one animation step computed by hand, the ring drawn
// after the chart, and the message naming the series of the point clicked.
#include <QCheckBox>
#include <QFrame>
#include <QTabWidget>

#include "ExtCtrls.h"
#include "JovCommander.h"
#include "JovPolar.h"
#include "PagePixels.h"
#include "PageTest.h"

namespace {

// Opens the polar page as a plain form and keeps its chart and two series for the tests. These
// check the layout and the created state, run the animation both on the real timer and by calling
// its handler directly, look for the rings in the painted pixels, and click points to read the
// message. The handler's steps build on each other, so the order of calls within a test matters.
class PolarPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(OpenForm<TForm>(QStringLiteral("Polar")));
    Chart = Component<TChart>("Chart1");
    S1 = Component<TPolarSeries>("PolarSeries1");
    S2 = Component<TPolarSeries>("PolarSeries2");
    // A fatal failure in the set-up makes GoogleTest skip the test body, so the tests can use
    // these pointers without checking them again.
    ASSERT_TRUE(Chart && S1 && S2);
  }
  void TearDown() override {
    // The click test hooks in a lambda that refers to a local list. Clearing it here also covers a
    // test that an assertion ended early, so no later message reaches a list that is gone.
    MessageBoxHook = nullptr;
    PageTest::TearDown();
  }
  TChart* Chart = nullptr;
  TPolarSeries* S1 = nullptr;
  TPolarSeries* S2 = nullptr;
};

TEST_F(PolarPage, LaysOutItsStripToolBarAndChartAndFollowsTheWindow) {
  EXPECT_EQ(Page, nullptr);  // a plain form, not the base form
  auto* strip = Control<QFrame>("Panel1");
  auto* bar = Control<TJovCommander>("JovCommander1");
  QWidget* chart = Chart->Widget();
  ASSERT_TRUE(strip && bar);
  EXPECT_EQ(strip->height(), 41);
  EXPECT_EQ(strip->y(), 0);
  // In Qt the bottom of a rectangle is its last row, y + height - 1. A strip of height 41 at 0
  // ends at row 40, so the bar may start at 40 or below.
  EXPECT_LE(strip->geometry().bottom(), bar->y());
  EXPECT_LE(bar->geometry().bottom(), chart->y());
  EXPECT_EQ(chart->geometry().bottom(), Form->height() - 1);
  EXPECT_EQ(chart->width(), Form->width());
  EXPECT_EQ(bar->Panel(), Chart);
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
    auto* box = Control<QCheckBox>(name);
    EXPECT_TRUE(strip->rect().contains(box->geometry())) << name;
  }
  const QSize before = chart->size();
  // The strip and the bar keep their heights, so the chart must take the whole growth, 120 across
  // and 80 down.
  Main->resize(Main->width() + 120, Main->height() + 80);
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->width(), before.width() + 120);
  EXPECT_EQ(chart->height(), before.height() + 80);
}

TEST_F(PolarPage, CreatesTheTwoSeriesAndTheChartAsDescribed) {
  EXPECT_EQ(S1->Count(), 20);
  EXPECT_EQ(S2->Count(), 25);
  EXPECT_EQ(S1->Title(), "California");
  EXPECT_EQ(S2->Title(), "Catalonia");
  EXPECT_EQ(S1->Cursor(), 2020);
  EXPECT_EQ(S2->Cursor(), 2020);
  EXPECT_TRUE(S1->Circled());
  EXPECT_TRUE(S2->ColorEachPoint());
  EXPECT_EQ(S1->Brush()->Style(), bsDiagCross);
  EXPECT_TRUE(S1->CircleLabelsRotated());
  EXPECT_TRUE(S1->ClockWiseLabels());
  EXPECT_FALSE(Chart->View3D());
  EXPECT_FALSE(Chart->AxisVisible());
  EXPECT_EQ(Chart->Title()->Text()->Text().trimmed(), "Wind Direction and Speed");
  EXPECT_EQ(Chart->Legend()->Alignment(), laBottom);
  EXPECT_TRUE(Chart->Legend()->Inverted());
  EXPECT_EQ(Chart->BottomAxis()->Minimum(), 3);
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), 992);
  EXPECT_EQ(Chart->BottomAxis()->Increment(), 30);
  auto* timer = Component<TTimer>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1);
  EXPECT_NE(Component<TComponent>("ChartEditor1"), nullptr);
}

TEST_F(PolarPage, CheckBoxesSwitchCircledTransparencyAndTheAnimation) {
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_FALSE(S1->Circled());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(S1->Circled());
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_EQ(S1->Brush()->Style(), bsClear);
  EXPECT_EQ(S2->Brush()->Style(), bsClear);
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_EQ(S1->Brush()->Style(), bsDiagCross);
  EXPECT_EQ(S2->Brush()->Style(), bsSolid);
  auto* timer = Component<TTimer>("Timer1");
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(timer->Enabled());
  QTest::qWait(60);
  // The two turn in opposite directions, by five degrees a tick.
  EXPECT_NE(S1->RotationAngle(), 0);
  // The number of ticks in the wait is not fixed, so the checks use only what holds after any
  // number of them.
  EXPECT_EQ(S1->RotationAngle() % 5, 0);
  // Each tick adds 5 to one angle and 355 to the other, modulo 360, so the sum stays a multiple of
  // 360: 5 + 355, then 10 + 350.
  EXPECT_EQ((S1->RotationAngle() + S2->RotationAngle()) % 360, 0);
  // Hidden behind another tab, the page stops its animation; shown again, it goes on.
  Main->PageExample->setCurrentWidget(Main->TabSource);
  QCoreApplication::processEvents();
  EXPECT_FALSE(timer->Enabled());
  const int angle = S1->RotationAngle();
  // Time for many ticks at an interval of 1 ms; the angle would move if the timer still ran.
  QTest::qWait(30);
  EXPECT_EQ(S1->RotationAngle(), angle);
  Main->PageExample->setCurrentWidget(Main->TabExample);
  QCoreApplication::processEvents();
  EXPECT_TRUE(timer->Enabled());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(timer->Enabled());
}

TEST_F(PolarPage, OneAnimationStep) {
  auto* timer = Component<TTimer>("Timer1");
  TChartAxis* left = Chart->LeftAxis();
  const double range = left->Maximum() - left->Minimum();
  ASSERT_GT(range, 0);
  EXPECT_EQ(left->Increment(), 0);
  // Calling the handler directly gives exactly one step. No events are processed in this test, so
  // the timer that the step starts cannot add another.
  timer->OnTimer(timer);
  EXPECT_EQ(S1->RotationAngle(), 5);
  EXPECT_EQ(S2->RotationAngle(), 355);
  EXPECT_EQ(Chart->BottomAxis()->Increment(), 32);
  EXPECT_DOUBLE_EQ(left->Increment(), range / 20);  // from 0
  EXPECT_TRUE(timer->Enabled());  // each step ends by starting the timer again
  timer->SetEnabled(false);
  timer->OnTimer(timer);
  EXPECT_EQ(S1->RotationAngle(), 10);
  EXPECT_EQ(S2->RotationAngle(), 350);  // (355 + 355) mod 360
  EXPECT_EQ(Chart->BottomAxis()->Increment(), 34);
  EXPECT_DOUBLE_EQ(left->Increment(), range / 10);  // doubled
  // The angle labels start again at 1 once the increment reaches 90.
  Chart->BottomAxis()->SetIncrement(90);
  timer->OnTimer(timer);
  // The next step would otherwise have given 92.
  EXPECT_EQ(Chart->BottomAxis()->Increment(), 1);
  // The rings fall back to twenty once only two would remain.
  left->SetIncrement(range / 2);
  timer->OnTimer(timer);
  // Doubling half the range would leave one interval over the whole axis, so the step returns to a
  // twentieth instead.
  EXPECT_DOUBLE_EQ(left->Increment(), range / 20);
}

TEST_F(PolarPage, RingsAtAPointOfEachSeriesAreDrawnAfterTheChart) {
  QImage image = ChartPixels(Chart);
  int ax, ay;
  // Gives the pixel radii, across and down, for the value of point 2. The ring runs all round the
  // circle, so the point's own angle is not needed to find a pixel on it.
  S1->CalcRadius(S1->YValues()->Value[2], ax, ay);
  // Keeps the sampled pixel clear of the centre, where the tolerance around it could pick up other
  // drawing.
  ASSERT_GT(ax, 10);
  // Left of the centre, along the horizontal: the ring's pixel in blue.
  const QPoint blue(S1->CircleXCenter - ax, S1->CircleYCenter);
  EXPECT_TRUE(ColorAround(image, blue, clBlue, 2, 60));
  S2->CalcRadius(S2->YValues()->Value[5], ax, ay);
  // Straight below the centre this time, so the vertical radius is used; y grows downwards on the
  // screen.
  const QPoint green(S2->CircleXCenter, S2->CircleYCenter + ay);
  EXPECT_TRUE(ColorAround(image, green, clGreen, 2, 60));
}

TEST_F(PolarPage, ClickingAPointNamesItsSeriesAngleAndRadius) {
  QStringList shown;
  // The hook records the text and answers mrOk in place of a user.
  MessageBoxHook = [&shown](const TMessageBoxRequest& R) {
    shown << R.Text;
    return mrOk;
  };
  QWidget* widget = Chart->Widget();
  for (TPolarSeries* s : {S1, S2}) {
    TPolarSeries* other = s == S1 ? S2 : S1;
    int index = -1;
    TPoint p;
    for (int i = 0; i < s->Count() && index < 0; ++i) {
      p = s->PointPosition(i);
      // A point is taken only if the hit test at its position returns its own index and the other
      // series is not hit there, so the message can name just one series. The loop ends before p
      // is overwritten, so p still belongs to index.
      if (s->Clicked(p.X, p.Y) == i && other->Clicked(p.X, p.Y) == -1) index = i;
    }
    ASSERT_GE(index, 0);
    shown.clear();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(p.X, p.Y));
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1) << s->Name();
    // The lines are parted by a bare carriage return. Passing the three texts in one arg call
    // fills the places in one pass, so a percent sign in a name is not taken for a place.
    const QString want = QStringLiteral("You clicked: %1\rAngle : %2\rRadius: %3")
                             .arg(s->Name(), FloatToStr(s->XValues()->Value[size_t(index)]),
                                  FloatToStr(s->YValues()->Value[size_t(index)]));
    EXPECT_EQ(shown[0], want);
  }
}

}  // namespace
