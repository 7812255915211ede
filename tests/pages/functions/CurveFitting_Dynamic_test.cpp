// The moving-window fitting page: a plain form with its own layout; the blue straight
// line and the yellow fifth-degree curve each fitted to a window of the source (checked
// against least squares solved here), moved and sized by scroll bars and by the timer.
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "ExtCtrls.h"
#include "FittingChecks.h"
#include "JovCommander.h"
#include "JovCurvFit.h"
#include "JovTools.h"
#include "StandardFunctionChecks.h"

class CurveFittingDynamicPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(OpenForm<TForm>(QStringLiteral("Dynamic")));
    Timer = Component<TTimer>("Timer1");
    ASSERT_NE(Timer, nullptr);
    // It runs from the start; the steps below are taken one by one.
    EXPECT_TRUE(Timer->Enabled());
    Timer->SetEnabled(false);
    Chart = Component<TChart>("Chart1");
    Source = Component<TFastLineSeries>("Series1");
    Area = Component<TAreaSeries>("Series2");
    Curve = Component<TLineSeries>("Series3");
    Fit1 = Component<TCurveFittingFunction>("JovFunction1");
    Fit2 = Component<TCurveFittingFunction>("JovFunction2");
    for (int i = 0; i < 4; ++i) Bars[i] = Control<QScrollBar>(QStringLiteral("ScrollBar%1").arg(i + 1).toLatin1());
    ASSERT_TRUE(Chart && Source && Area && Curve && Fit1 && Fit2 && Bars[0] && Bars[1] && Bars[2] && Bars[3]);
  }

  // The function's window is First .. Last, drawn and fitted alike, and its series is
  // the polynomial least squares gives for those source points.
  void ExpectWindow(TCurveFittingFunction* Fn, TChartSeries* Series, int First, int Last) {
    SCOPED_TRACE(Series->Name().toStdString() + " " + std::to_string(First) + ".." + std::to_string(Last));
    EXPECT_EQ(Fn->FirstPoint(), First);
    EXPECT_EQ(Fn->LastPoint(), Last);
    EXPECT_EQ(Fn->FirstCalcPoint(), First);
    EXPECT_EQ(Fn->LastCalcPoint(), Last);
    const std::vector<double> x = XsOf(Source), y = YsOf(Source);
    ASSERT_EQ(Series->Count(), Last - First + 1);
    const THandPoly p = HandFitCentred(x, y, size_t(First), size_t(Last), Fn->PolyDegree());
    const size_t n = size_t(Series->Count());
    for (size_t i : {size_t(0), n / 2, n - 1}) {
      EXPECT_EQ(Series->XValues()->Value[i], x[size_t(First) + i]) << i;
      EXPECT_NEAR(Series->YValues()->Value[i], p.At(x[size_t(First) + i]), 1e-6) << i;
    }
  }

  TTimer* Timer = nullptr;
  TChart* Chart = nullptr;
  TFastLineSeries* Source = nullptr;
  TAreaSeries* Area = nullptr;
  TLineSeries* Curve = nullptr;
  TCurveFittingFunction* Fit1 = nullptr;
  TCurveFittingFunction* Fit2 = nullptr;
  QScrollBar* Bars[4] = {};
};

TEST_F(CurveFittingDynamicPage, LaysOutItsOwnComponents) {
  EXPECT_EQ(Page, nullptr);  // a plain form, not the base form
  auto* commander = Control<TJovCommander>("JovCommander1");
  auto* panel = Control<QFrame>("Panel2");
  auto* group1 = Control<QGroupBox>("GroupBox1");
  auto* group2 = Control<QGroupBox>("GroupBox2");
  ASSERT_TRUE(commander && panel && group1 && group2);
  EXPECT_EQ(commander->Panel(), Chart);
  QWidget* chart = Chart->Widget();
  // The tool bar across the top, the bars' panel on the left, the chart filling the rest.
  EXPECT_EQ(commander->geometry().top(), 0);
  EXPECT_EQ(commander->width(), Form->width());
  EXPECT_EQ(panel->geometry().left(), 0);
  EXPECT_GE(panel->geometry().top(), commander->geometry().bottom());
  EXPECT_EQ(chart->geometry().left(), panel->geometry().right() + 1);
  EXPECT_EQ(chart->geometry().right(), Form->width() - 1);
  EXPECT_EQ(chart->geometry().bottom(), Form->height() - 1);
  EXPECT_EQ(group1->title(), "Blue Area Trend");
  EXPECT_EQ(group2->title(), "Yellow Curve Fitting");
  EXPECT_TRUE(group1->isAncestorOf(Bars[2]) && group1->isAncestorOf(Bars[3]));
  EXPECT_TRUE(group2->isAncestorOf(Bars[0]) && group2->isAncestorOf(Bars[1]));
  EXPECT_EQ(Control<QLabel>("LScrollBar3")->text(), "Position:");
  EXPECT_EQ(Control<QLabel>("LScrollBar4")->text(), "Size:");
  for (QScrollBar* bar : Bars) EXPECT_TRUE(panel->rect().contains(bar->mapTo(panel, bar->rect().bottomRight())));

  EXPECT_TRUE(Chart->Gradient()->Visible());
  EXPECT_EQ(Chart->Gradient()->Direction(), gdFromBottomLeft);
  EXPECT_EQ(Chart->Gradient()->EndColor(), clGray);
  EXPECT_EQ(Chart->Legend()->Color(), TColor(8454016));
  EXPECT_EQ(Chart->Legend()->Symbol()->Width(), 35);
  EXPECT_EQ(Chart->Walls()->Left()->Size(), 20);
  EXPECT_EQ(Chart->Chart3DPercent(), 35);
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 347);
  EXPECT_EQ(Chart->View3DOptions()->Rotation(), 348);
  EXPECT_EQ(Chart->View3DOptions()->Perspective(), 55);
  EXPECT_EQ(Chart->View3DOptions()->Zoom(), 90);
  EXPECT_TRUE(Chart->LeftAxis()->LabelsFont()->Style().testFlag(fsBold));
  EXPECT_NE(qobject_cast<TRotateTool*>(Component<TRotateTool>("ChartTool1")), nullptr);
  EXPECT_EQ(Area->SeriesColor(), clBlue);
  EXPECT_EQ(Area->AreaLinesPen()->Color(), clNavy);
  EXPECT_EQ(Area->AreaLinesPen()->Style(), psDot);
  EXPECT_EQ(Curve->SeriesColor(), clYellow);
  EXPECT_EQ(Fit1->PolyDegree(), 2);
  EXPECT_EQ(Fit2->PolyDegree(), 5);
  EXPECT_EQ(Area->DataSource(), Source);
  EXPECT_EQ(Curve->DataSource(), Source);
  EXPECT_EQ(Timer->Interval(), 1);
}

// The windows as created, then each bar moved with the keyboard: every expected window
// worked out by hand from the rules (a window never runs past point 279).
TEST_F(CurveFittingDynamicPage, BarsMoveAndSizeTheWindows) {
  ASSERT_EQ(Source->Count(), 280);
  EXPECT_EQ(Bars[1]->minimum(), 3);
  EXPECT_EQ(Bars[3]->minimum(), 3);
  EXPECT_EQ(Bars[1]->value(), 30);
  EXPECT_EQ(Bars[3]->value(), 30);
  // The sizes of 30 leave the position bars room up to 280 - 30.
  EXPECT_EQ(Bars[0]->maximum(), 250);
  EXPECT_EQ(Bars[2]->maximum(), 250);
  ExpectWindow(Fit1, Area, 10, 40);
  ExpectWindow(Fit2, Curve, 40, 70);

  struct TStep {
    int Bar;  // 1 .. 4
    Qt::Key Key;
    int Position, First1, Last1, First2, Last2, Max1, Max3;
  };
  const TStep steps[] = {
      // Position 1: the blue window moves to 1 .. 31.
      {3, Qt::Key_Right, 1, 1, 31, 40, 70, 250, 250},
      // Size 31 from point 1; the bar may go up to 249.
      {4, Qt::Key_Right, 31, 1, 32, 40, 70, 250, 249},
      // 250 would run to point 280: the yellow window stays.
      {1, Qt::Key_End, 250, 1, 32, 40, 70, 250, 249},
      // 249: it ends on the last point.
      {1, Qt::Key_Left, 249, 1, 32, 249, 279, 250, 249},
      // Longer from 249 would pass the end: nothing changes.
      {2, Qt::Key_Right, 31, 1, 32, 249, 279, 250, 249},
      // The smallest size, 3, would leave 4 points for the 5 coefficients: refused.
      {2, Qt::Key_Home, 3, 1, 32, 249, 279, 250, 249},
      // 4 gives 5 points: 249 .. 253, and room up to 276.
      {2, Qt::Key_Right, 4, 1, 32, 249, 253, 276, 249},
      {1, Qt::Key_Home, 0, 1, 32, 0, 4, 276, 249},
      // The straight line needs 2 points: size 3 is taken.
      {4, Qt::Key_Home, 3, 1, 4, 0, 4, 276, 277},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(testing::Message() << "bar " << s.Bar << " to " << s.Position);
    QScrollBar* bar = Bars[s.Bar - 1];
    bar->setFocus();
    QTest::keyClick(bar, s.Key);

    EXPECT_EQ(bar->value(), s.Position);
    ExpectWindow(Fit1, Area, s.First1, s.Last1);
    ExpectWindow(Fit2, Curve, s.First2, s.Last2);
    EXPECT_EQ(Bars[0]->maximum(), s.Max1);
    EXPECT_EQ(Bars[2]->maximum(), s.Max3);
  }
}

// Each tick moves the yellow and then the blue window one point on; a bar one short of
// its end goes back to its start.
TEST_F(CurveFittingDynamicPage, TimerMovesBothWindowsAndWraps) {
  int ticks = 0;
  const TNotifyEvent tick = Timer->OnTimer;
  Timer->OnTimer = [&](TObject* Sender) {
    tick(Sender);
    if (++ticks == 3) Timer->SetEnabled(false);
  };
  ASSERT_EQ(Bars[0]->value(), 0);
  ASSERT_EQ(Bars[2]->value(), 0);
  Timer->SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  EXPECT_EQ(Bars[0]->value(), 3);
  EXPECT_EQ(Bars[2]->value(), 3);
  ExpectWindow(Fit2, Curve, 3, 33);
  ExpectWindow(Fit1, Area, 3, 33);

  // One short of the end (249 of 250): the next tick wraps both to 0.
  for (QScrollBar* bar : {Bars[0], Bars[2]}) {
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Left);
  }
  ExpectWindow(Fit2, Curve, 249, 279);
  ExpectWindow(Fit1, Area, 249, 279);
  ticks = 2;
  Timer->SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  EXPECT_EQ(Bars[0]->value(), 0);
  EXPECT_EQ(Bars[2]->value(), 0);
  ExpectWindow(Fit2, Curve, 0, 30);
  ExpectWindow(Fit1, Area, 0, 30);
  Timer->OnTimer = tick;

  // It runs only while the page is on screen.
  Timer->SetEnabled(true);
  Form->hide();
  EXPECT_FALSE(Timer->Enabled());
  Form->show();
  EXPECT_TRUE(Timer->Enabled());
  Timer->SetEnabled(false);
}

// A page made for the search is never shown: its timer does not start.
TEST_F(PageTest, CurveFittingDynamicPageMadeForTheSearchRunsNoTimer) {
  TForm* page = CreateFormByName(QStringLiteral("TDynamicTrend"), nullptr);
  ASSERT_NE(page, nullptr);
  auto* timer = qobject_cast<TTimer*>(page->FindComponent(QStringLiteral("Timer1")));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  auto* source = qobject_cast<TChartSeries*>(page->FindComponent(QStringLiteral("Series1")));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Count(), 280);
  page->Free();
}
