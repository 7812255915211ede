// The chart's mouse on a shown chart driven through its peer widget: hit tests, the
// click events, zoom and un-zoom rectangles, panning, the wheel, and CancelMouse
// stopping the rest of the handling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/QTest>

#include "Chart.h"
#include "TestUtil.h"

namespace {

// Points that answer a click within 3 pixels.
class TClickSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  // Switched off by the test that needs a chart with no series on its axes, where a drag must
  // start neither a zoom nor a pan.
  bool UseAxes = true;
  bool UsesAxes() const override { return UseAxes; }
  // Nothing is painted, since Clicked works from computed positions and not from pixels.
  void DrawPoint(int ValueIndex) override { Q_UNUSED(ValueIndex) }
  // Answers the first point within 3 pixels on both axes, or -1. The reach is a square: 3 right
  // and 3 down is a hit, 4 right and level is not. Where two points overlap, the lower index wins.
  int Clicked(int X, int Y) override {
    for (int i = 0; i < Count(); ++i)
      if (std::abs(X - PointX(i)) <= 3 && std::abs(Y - PointY(i)) <= 3) return i;
    return -1;
  }
  // The position follows the current axis scale, so it is good for a click only after a paint and
  // changes with each zoom or pan.
  int PointX(int i) const { return GetHorizAxis()->ValueToPixel(GetXValue(i)); }
  int PointY(int i) const { return GetVertAxis()->ValueToPixel(GetYValue(i)); }
};

// Logs the kind of each mouse event and, with Cancel set, stops the handling that would follow.
// Events of other types fail the cast and leave no entry. The chart and the log belong to the
// test.
class TCancelListener : public IJovEventListener {
 public:
  TCancelListener(TCustomChart* C, std::vector<QString>* L) : Chart(C), Log(L) {}
  void ProcessEvent(TJovEvent* Event) override {
    if (auto* m = dynamic_cast<TJovMouseEvent*>(Event)) {
      Log->push_back(QStringLiteral("listener%1").arg(int(m->Event)));
      if (Cancel) Chart->SetCancelMouse(true);
    }
  }
  TCustomChart* Chart;
  std::vector<QString>* Log;
  bool Cancel = false;
};

// Logs the mouse kind it gets and can cancel the rest of the handling. It reaches the chart
// through ParentChart(), so it has to be added to a chart before it may cancel.
class TLogTool : public TJovCustomTool {
 public:
  TLogTool(std::vector<QString>* L, bool ACancel) : TJovCustomTool(nullptr), Log(L), Cancel(ACancel) {}
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton, TShiftState, int, int) override {
    Log->push_back(QStringLiteral("tool%1").arg(int(Kind)));
    if (Cancel) ParentChart()->SetCancelMouse(true);
  }
  std::vector<QString>* Log;
  bool Cancel;
};

// A shown 400 x 300 chart with points at (1, 20), (5, 50) and (9, 80). Tests send events to the
// peer widget W() and compare axis ranges, logs and state flags. Positions come from the chart
// rectangle and the axis scales, so a test that changes the layout calls LayOut before it aims at
// a new place.
struct ChartMouse : ::testing::Test {
  QWidget Window;
  TChart* Chart = nullptr;
  TClickSeries* Series = nullptr;

  void SetUp() override {
    Window.resize(400, 300);
    Chart = new TChart(nullptr);
    Chart->SetView3D(false);
    // Hidden so that it takes no room from the chart rectangle and no click lands on it; the
    // legend test turns it on again.
    Chart->Legend()->SetVisible(false);
    Chart->SetParentWidget(&Window);
    Chart->SetBounds(0, 0, 400, 300);
    Series = new TClickSeries(nullptr);
    Chart->AddSeries(Series);
    Series->AddXYPoint(1, 20);
    Series->AddXYPoint(5, 50);
    Series->AddXYPoint(9, 80);
    // Set ranges give each test exact start values to compare with; automatic axes would take
    // theirs from the points.
    Chart->BottomAxis()->SetRange(0, 10);
    Chart->LeftAxis()->SetRange(0, 100);
    Window.show();
    // The window has to be on screen before the first paint and the first mouse event.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    LayOut();
  }
  // The chart is deleted here, while Window, its parent widget, still exists. The series goes
  // first because it was created without an owner.
  void TearDown() override {
    Chart->FreeAllSeries();
    delete Chart;
  }
  // Paints once so that the chart rectangle and the axis scales stand.
  void LayOut() { Chart->Widget()->grab(); }
  QWidget* W() { return Chart->Widget(); }
  // The mouse goes from From to To in a single move, so a handler sees one press, one move and one
  // release.
  void Drag(Qt::MouseButton B, QPoint From, QPoint To) {
    QTest::mousePress(W(), B, {}, From);
    QTest::mouseMove(W(), To);
    QTest::mouseRelease(W(), B, {}, To);
  }
  // Offsets count from the top left of the chart rectangle as it is at the time of the call.
  QPoint Inside(int dx, int dy) const {
    const TRect& r = Chart->ChartRect();
    return QPoint(r.Left + dx, r.Top + dy);
  }
  // Sends the event straight to the widget at the middle of the chart. Delta is the vertical
  // angle, where 120 is one notch of a common wheel.
  void Wheel(int Delta) {
    QWheelEvent e(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, Delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(W(), &e);
  }
};

TEST_F(ChartMouse, GetHitInfoByPart) {
  const TRect& r = Chart->ChartRect();
  struct TCase {
    const char* Name;
    TPoint P;
    TChartHitKind Kind;
    int Index;
    TChartSeries* Series;
    TChartAxis* Axis;
  };
  // The point near point 2 is off by 2 pixels each way, within the 3 that Clicked allows. The axis
  // points lie 2 pixels outside the chart rectangle, so the rectangle doesn't answer for them.
  const TCase cases[] = {
      {"point 1", Point(Series->PointX(1), Series->PointY(1)), hkSeries, 1, Series, nullptr},
      {"near point 2", Point(Series->PointX(2) + 2, Series->PointY(2) - 2), hkSeries, 2, Series, nullptr},
      {"background", Point(r.Left + 5, r.Top + 5), hkChartRect, -1, nullptr, nullptr},
      {"bottom axis", Point(Chart->ChartXCenter(), r.Bottom + 2), hkAxis, -1, nullptr, Chart->BottomAxis()},
      {"left axis", Point(r.Left - 2, Chart->ChartYCenter()), hkAxis, -1, nullptr, Chart->LeftAxis()},
      {"outside", Point(1, 1), hkNone, -1, nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TChartHitInfo h = Chart->GetHitInfo(c.P);
    EXPECT_EQ(h.Kind, c.Kind);
    EXPECT_EQ(h.PointIndex, c.Index);
    EXPECT_EQ(h.Series, c.Series);
    EXPECT_EQ(h.Axis, c.Axis);
  }
  // Clickable-only hit tests skip series nobody listens to.
  TChartHitInfo info;
  // The same point as in the first case, but no click handler is set here. The series is skipped
  // and the chart rectangle behind it answers.
  Chart->FindClickedPart(Point(Series->PointX(1), Series->PointY(1)), true, info);
  EXPECT_EQ(info.Kind, hkChartRect);
  // Without an active series the background is no part.
  Series->SetActive(false);
  EXPECT_EQ(Chart->GetHitInfo(Point(r.Left + 5, r.Top + 5)).Kind, hkNone);
}

TEST_F(ChartMouse, RectangleRightAndDownZoomsOtherWayUnzooms) {
  TChartAxis* b = Chart->BottomAxis();
  TChartAxis* l = Chart->LeftAxis();
  const QPoint from = Inside(30, 20), to = Inside(130, 120);
  // Read before the drag, because the zoom changes the scales that turn pixels into values.
  const double bMin = b->PixelToValue(from.x()), bMax = b->PixelToValue(to.x());
  // Pixels grow downwards and values upwards, so the lower end of the drag gives the minimum.
  const double lMin = l->PixelToValue(to.y()), lMax = l->PixelToValue(from.y());
  int zooms = 0, undos = 0;
  Chart->OnZoom = [&](TObject*) { ++zooms; };
  Chart->OnUndoZoom = [&](TObject*) { ++undos; };

  // Press, move and release are sent one by one here so that the zoom state can be checked between
  // them.
  QTest::mousePress(W(), Qt::LeftButton, {}, from);
  EXPECT_TRUE(Chart->Zoom()->Active);
  QTest::mouseMove(W(), to);
  // The moving corner of the zoom rectangle follows the mouse.
  EXPECT_EQ(Chart->Zoom()->X1, to.x());
  EXPECT_EQ(Chart->Zoom()->Y1, to.y());
  QTest::mouseRelease(W(), Qt::LeftButton, {}, to);
  EXPECT_FALSE(Chart->Zoom()->Active);
  EXPECT_EQ(zooms, 1);
  EXPECT_TRUE(Chart->Zoomed());
  EXPECT_FALSE(Chart->ScalesRestored());
  EXPECT_DOUBLE_EQ(b->Minimum(), bMin);
  EXPECT_DOUBLE_EQ(b->Maximum(), bMax);
  EXPECT_DOUBLE_EQ(l->Minimum(), lMin);
  EXPECT_DOUBLE_EQ(l->Maximum(), lMax);
  EXPECT_LT(bMin, bMax);
  EXPECT_LT(lMin, lMax);

  // Painted again so that the chart rectangle and the scales match the zoomed axes before Inside
  // is used.
  LayOut();
  // Dragged left and up, so the chart goes back to the ranges from before the zoom instead of
  // zooming further in.
  Drag(Qt::LeftButton, Inside(130, 120), Inside(30, 20));
  EXPECT_EQ(undos, 1);
  EXPECT_FALSE(Chart->Zoomed());
  EXPECT_TRUE(Chart->ScalesRestored());
  EXPECT_DOUBLE_EQ(b->Minimum(), 0);
  EXPECT_DOUBLE_EQ(b->Maximum(), 10);
  EXPECT_DOUBLE_EQ(l->Minimum(), 0);
  EXPECT_DOUBLE_EQ(l->Maximum(), 100);
  // The axis had a set range before the zoom and comes back with one, not as automatic.
  EXPECT_FALSE(b->Automatic());
}

// A drag counts when both its width and its height are above MinimumPixels. The first is wide
// enough but 10 high, the second is exactly 16 wide, and the third goes left by 10, too little
// even for an un-zoom.
TEST_F(ChartMouse, SmallOrThinDragsDoNothing) {
  Chart->Zoom()->SetMinimumPixels(16);
  int zooms = 0, undos = 0;
  Chart->OnZoom = [&](TObject*) { ++zooms; };
  Chart->OnUndoZoom = [&](TObject*) { ++undos; };
  Drag(Qt::LeftButton, Inside(30, 30), Inside(50, 40));  // 20 right, 10 down
  Drag(Qt::LeftButton, Inside(30, 30), Inside(46, 60));  // 16 right: not above the minimum
  Drag(Qt::LeftButton, Inside(50, 50), Inside(40, 30));  // 10 left
  EXPECT_EQ(zooms, 0);
  EXPECT_EQ(undos, 0);
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Maximum(), 10);
  // Both sides are 20 and above 16, so the zoom runs, which shows that the drags before failed on
  // their size alone.
  Drag(Qt::LeftButton, Inside(30, 30), Inside(50, 50));  // 20 right and down
  EXPECT_EQ(zooms, 1);
}

TEST_F(ChartMouse, HorizontalZoomSpansTheFullHeight) {
  Chart->Zoom()->SetDirection(tzdHorizontal);
  TChartAxis* l = Chart->LeftAxis();
  const TRect r = Chart->ChartRect();
  // The values at the edges of the whole chart rectangle. The drag below is 20 pixels high, from
  // 80 to 100, but with horizontal zoom its height must not narrow the left axis.
  const double lMin = l->PixelToValue(r.Bottom), lMax = l->PixelToValue(r.Top);
  Drag(Qt::LeftButton, Inside(30, 80), Inside(130, 100));
  EXPECT_DOUBLE_EQ(l->Minimum(), lMin);
  EXPECT_DOUBLE_EQ(l->Maximum(), lMax);
  EXPECT_TRUE(Chart->Zoomed());
}

TEST_F(ChartMouse, AnimatedZoomEndsOnTheTarget) {
  Chart->Zoom()->SetAnimated(true);
  Chart->Zoom()->SetAnimatedSteps(4);
  int paints = 0;
  Chart->OnAfterDraw = [&](TObject*) { ++paints; };
  // The steps are painted before ZoomAxes returns, so the checks can follow at once without
  // running an event loop.
  Chart->ZoomAxes(10, 20, 10, 20, 2, 4, 2, 4);
  EXPECT_GE(paints, 3);
  // The last step lands exactly on the asked range, with no error left from the steps before it.
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Minimum(), 2);
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Maximum(), 4);
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Minimum(), 10);
  EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Maximum(), 20);
}

TEST_F(ChartMouse, PanMovesTheAxesAndComesBack) {
  TChartAxis* b = Chart->BottomAxis();
  TChartAxis* l = Chart->LeftAxis();
  const QPoint start = Inside(100, 100);
  // The amount of value that 10 pixels stand for on the bottom axis.
  const double dX = b->PixelToValue(start.x()) - b->PixelToValue(start.x() - 10);
  // Values fall as pixels go down, so the point 10 pixels lower is subtracted to get a positive
  // amount.
  const double dY = l->PixelToValue(start.y()) - l->PixelToValue(start.y() + 10);
  int scrolls = 0;
  Chart->OnScroll = [&](TObject*) { ++scrolls; };
  QTest::mousePress(W(), Qt::RightButton, {}, start);
  EXPECT_TRUE(Chart->Panning()->Active);
  // Dragging 10 pixels left and 10 down moves the contents with the mouse, so both axes go on to
  // higher values.
  QTest::mouseMove(W(), start + QPoint(-10, 10));
  EXPECT_EQ(scrolls, 1);
  EXPECT_NEAR(b->Minimum(), 0 + dX, 1e-9);
  EXPECT_NEAR(b->Maximum(), 10 + dX, 1e-9);
  EXPECT_NEAR(l->Minimum(), 0 + dY, 1e-9);
  EXPECT_NEAR(l->Maximum(), 100 + dY, 1e-9);
  // Back at the start the ranges come back too. A tolerance is used because the shifts are added
  // and taken away in floating point.
  QTest::mouseMove(W(), start);
  EXPECT_NEAR(b->Minimum(), 0, 1e-9);
  EXPECT_NEAR(b->Maximum(), 10, 1e-9);
  EXPECT_NEAR(l->Maximum(), 100, 1e-9);
  QTest::mouseRelease(W(), Qt::RightButton, {}, start);
  EXPECT_FALSE(Chart->Panning()->Active);

  // Un-zoom brings back the scales saved before the first pan.
  b->SetAutomatic(true);
  // The axis was made automatic after the pan. That it is fixed again shows that the saved state
  // holds the automatic flag as well as the range.
  Chart->UndoZoom();
  EXPECT_TRUE(Chart->ScalesRestored());
  EXPECT_FALSE(b->Automatic());
  EXPECT_DOUBLE_EQ(b->Maximum(), 10);
}

TEST_F(ChartMouse, PanningModeAndAllowScroll) {
  TChartAxis* b = Chart->BottomAxis();
  TChartAxis* l = Chart->LeftAxis();
  Chart->SetAllowPanning(pmHorizontal);
  std::vector<TChartAxis*> asked;
  // The handler is asked before an axis moves, and setting Allow to false keeps that axis where it
  // is.
  Chart->OnAllowScroll = [&](TChartAxis* A, double&, double&, bool& Allow) {
    asked.push_back(A);
    Allow = false;
  };
  Drag(Qt::RightButton, Inside(100, 100), Inside(80, 80));
  // Only horizontal axes are asked, and refused ones keep their range.
  ASSERT_FALSE(asked.empty());
  for (TChartAxis* a : asked) EXPECT_TRUE(a->Horizontal());
  EXPECT_DOUBLE_EQ(b->Minimum(), 0);
  // The drag also went up by 20 pixels, but horizontal panning leaves the left axis alone and
  // doesn't ask about it.
  EXPECT_DOUBLE_EQ(l->Minimum(), 0);
  // Leaving the chart rectangle ends the pan.
  Chart->OnAllowScroll = nullptr;
  QTest::mousePress(W(), Qt::RightButton, {}, Inside(100, 100));
  // The point (1, 1) lies outside the chart rectangle, so the pan ends with the button still down.
  QTest::mouseMove(W(), QPoint(1, 1));
  EXPECT_FALSE(Chart->Panning()->Active);
  QTest::mouseRelease(W(), Qt::RightButton, {}, QPoint(1, 1));
}

// A shift is 3 % of each axis' own range: 100 on the left axis gives 3 and 50 on the depth axis
// gives 1.5. A negative delta raises the values and a positive one takes them back, while the
// horizontal bottom axis stays.
TEST_F(ChartMouse, WheelShiftsEveryVerticalAxisByThreePercent) {
  TChartAxis* l = Chart->LeftAxis();
  TChartAxis* d = Chart->DepthAxis();
  TChartAxis* b = Chart->BottomAxis();
  d->SetRange(0, 50);
  Wheel(-120);
  EXPECT_NEAR(l->Minimum(), 3, 1e-9);
  EXPECT_NEAR(l->Maximum(), 103, 1e-9);
  EXPECT_NEAR(d->Minimum(), 1.5, 1e-9);
  EXPECT_NEAR(d->Maximum(), 51.5, 1e-9);
  EXPECT_DOUBLE_EQ(b->Minimum(), 0);
  Wheel(120);
  EXPECT_NEAR(l->Minimum(), 0, 1e-9);
  EXPECT_NEAR(l->Maximum(), 100, 1e-9);
  // The switch is shared by all charts and not part of the fixture, so it is set back right after
  // the wheel event; later tests would otherwise run with the wheel turned off.
  WheelScrollsAxes = false;
  Wheel(-120);
  WheelScrollsAxes = true;
  EXPECT_NEAR(l->Minimum(), 0, 1e-9);
}

TEST_F(ChartMouse, ClickOnPointFiresSeriesThenChartAndNoZoom) {
  std::vector<QString> log;
  Series->OnClick = [&](TChartSeries* S, int Index, TMouseButton, TShiftState, int, int) {
    EXPECT_EQ(S, Series);
    log.push_back(QStringLiteral("series%1").arg(Index));
  };
  Chart->OnClickSeries = [&](TCustomChart* C, TChartSeries* S, int Index, TMouseButton, TShiftState, int,
                             int) {
    EXPECT_EQ(C, Chart);
    EXPECT_EQ(S, Series);
    log.push_back(QStringLiteral("chart%1").arg(Index));
  };
  bool background = false;
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int, int) { background = true; };
  const QPoint p(Series->PointX(1), Series->PointY(1));
  QTest::mousePress(W(), Qt::LeftButton, {}, p);
  // Both handlers run on the press, without waiting for the release, and the series' own handler
  // comes first.
  EXPECT_EQ(log, (std::vector<QString>{"series1", "chart1"}));
  // The click counts as handled, so the press starts no zoom and doesn't reach the background
  // handler.
  EXPECT_FALSE(Chart->Zoom()->Active);
  EXPECT_FALSE(background);
  // The flag is cleared again before the press returns, so it doesn't carry over to the next
  // event.
  EXPECT_FALSE(Chart->CancelMouse());
  QTest::mouseRelease(W(), Qt::LeftButton, {}, p);

  // A handler that lets the chart go on starts the zoom.
  Chart->OnClickSeries = [&](TCustomChart* C, TChartSeries*, int, TMouseButton, TShiftState, int, int) {
    // Without this the click would count as handled, as above, and no zoom would start.
    C->SetCancelMouse(false);
  };
  QTest::mousePress(W(), Qt::LeftButton, {}, p);
  EXPECT_TRUE(Chart->Zoom()->Active);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, p);
  // The release comes at the same point, so the rectangle is empty and the zoom simply ends.
  EXPECT_FALSE(Chart->Zoom()->Active);
}

TEST_F(ChartMouse, ClicksOnAxisAndBackground) {
  TChartAxis* clicked = nullptr;
  Chart->OnClickAxis = [&](TCustomChart*, TChartAxis* A, TMouseButton, TShiftState, int, int) {
    clicked = A;
  };
  int background = 0;
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int, int) { ++background; };
  const TRect r = Chart->ChartRect();
  QTest::mouseClick(W(), Qt::LeftButton, {}, QPoint(Chart->ChartXCenter(), r.Bottom + 2));
  EXPECT_EQ(clicked, Chart->BottomAxis());
  // A click that an axis handler took doesn't go on to the background.
  EXPECT_EQ(background, 0);
  EXPECT_FALSE(Chart->Zoom()->Active);
  QTest::mouseClick(W(), Qt::LeftButton, {}, Inside(5, 5));
  EXPECT_EQ(background, 1);
  EXPECT_FALSE(Chart->Zoom()->Active);
  // Outside every part the background click still fires.
  QTest::mouseClick(W(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(background, 2);
}

TEST_F(ChartMouse, ListenersFirstThenToolsAndCancelStopsTheRest) {
  std::vector<QString> log;
  TCancelListener listener(Chart, &log);
  Chart->Listeners()->AddListener(&listener);
  auto* t1 = new TLogTool(&log, false);
  auto* t2 = new TLogTool(&log, false);
  Chart->Tools()->AddTool(t1);
  Chart->Tools()->AddTool(t2);
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int, int) {
    log.push_back("background");
  };

  QTest::mouseClick(W(), Qt::LeftButton, {}, Inside(5, 5));
  // The press is 0 for both, but the release is 1 for the listener and 2 for the tools, because
  // the two use different enumerations. The background handler fires on the press alone.
  EXPECT_EQ(log, (std::vector<QString>{"listener0", "tool0", "tool0", "background", "listener1", "tool2",
                                       "tool2"}));

  // A tool that cancels stops the next tools and the parts.
  log.clear();
  t1->Cancel = true;
  QTest::mousePress(W(), Qt::LeftButton, {}, Inside(5, 5));
  // The listener runs before the tools and is still logged; the second tool and the background are
  // not reached.
  EXPECT_EQ(log, (std::vector<QString>{"listener0", "tool0"}));
  EXPECT_FALSE(Chart->Zoom()->Active);
  // A cancel that came from a tool is cleared by the end of the press.
  EXPECT_FALSE(Chart->CancelMouse());
  // Completes the click before the next press. What it logs is dropped by the clear that follows.
  QTest::mouseRelease(W(), Qt::LeftButton, {}, Inside(5, 5));

  // A listener that cancels stops the tools and the parts, and the flag stays set.
  log.clear();
  t1->Cancel = false;
  listener.Cancel = true;
  QTest::mousePress(W(), Qt::LeftButton, {}, Inside(5, 5));
  EXPECT_EQ(log, (std::vector<QString>{"listener0"}));
  EXPECT_TRUE(Chart->CancelMouse());
  EXPECT_FALSE(Chart->Zoom()->Active);
  // The listener is a local variable, so it has to be taken off before the test returns and
  // TearDown deletes the chart.
  Chart->Listeners()->DropListener(&listener);
}

TEST_F(ChartMouse, LegendClicks) {
  Chart->Legend()->SetVisible(true);
  // The legend's rectangle is worked out while painting, so it is read after this.
  LayOut();
  const TRect lr = Chart->Legend()->ShapeRect();
  ASSERT_GT(lr.Right, lr.Left);
  // Four pixels below the top of the box is inside the first item, whose position is 0.
  const QPoint item((lr.Left + lr.Right) / 2, lr.Top + 4);
  const TChartHitInfo hit = Chart->GetHitInfo(Point(item.x(), item.y()));
  ASSERT_EQ(hit.Kind, hkLegend);
  EXPECT_EQ(hit.PointIndex, 0);

  int background = 0, legend = 0;
  Chart->OnClickBackground = [&](TCustomChart*, TMouseButton, TShiftState, int, int) { ++background; };
  // Without a legend handler the click falls through to the background.
  QTest::mouseClick(W(), Qt::LeftButton, {}, item);
  EXPECT_EQ(background, 1);
  Chart->OnClickLegend = [&](TCustomChart* C, TMouseButton, TShiftState, int, int) {
    EXPECT_EQ(C, Chart);
    ++legend;
  };
  QTest::mouseClick(W(), Qt::LeftButton, {}, item);
  EXPECT_EQ(legend, 1);
  // The legend handler took the click, so the count stays at the 1 from the click before.
  EXPECT_EQ(background, 1);
  EXPECT_FALSE(Chart->Zoom()->Active);

  // A check box click switches the series and is handled.
  Chart->OnClickLegend = nullptr;
  Chart->Legend()->SetCheckBoxes(true);
  // Check boxes change the size of the items, so the box is laid out again before its rectangle is
  // read.
  LayOut();
  const TRect cr = Chart->Legend()->ShapeRect();
  const QPoint box((cr.Left + cr.Right) / 2, cr.Top + 4);
  ASSERT_EQ(Chart->GetHitInfo(Point(box.x(), box.y())).Kind, hkLegend);
  QTest::mouseClick(W(), Qt::LeftButton, {}, box);
  EXPECT_FALSE(Series->Active());
  // The check box handles the click even without a legend handler, so it doesn't fall through to
  // the background.
  EXPECT_EQ(background, 1);
}

// With no series on the axes there is nothing for a drag to scale or move, so neither button
// starts one.
TEST_F(ChartMouse, NoDragWithoutSeriesThatUseAxes) {
  Series->UseAxes = false;
  QTest::mousePress(W(), Qt::LeftButton, {}, Inside(30, 30));
  EXPECT_FALSE(Chart->Zoom()->Active);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, Inside(30, 30));
  QTest::mousePress(W(), Qt::RightButton, {}, Inside(30, 30));
  EXPECT_FALSE(Chart->Panning()->Active);
  QTest::mouseRelease(W(), Qt::RightButton, {}, Inside(30, 30));
}

// 110 percent cuts 10 % of the range off each end: 0 to 10 becomes 1 to 9, and 0 to 100 becomes 10
// to 90.
TEST_F(ChartMouse, ZoomByPercentShrinksEveryRange) {
  Chart->ZoomByPercent(110);
  EXPECT_NEAR(Chart->BottomAxis()->Minimum(), 1, 1e-9);
  EXPECT_NEAR(Chart->BottomAxis()->Maximum(), 9, 1e-9);
  EXPECT_NEAR(Chart->LeftAxis()->Minimum(), 10, 1e-9);
  EXPECT_NEAR(Chart->LeftAxis()->Maximum(), 90, 1e-9);
  EXPECT_TRUE(Chart->Zoomed());
  // This zoom saves the old ranges as a dragged one does, so a single un-zoom brings them back.
  Chart->UndoZoom();
  EXPECT_NEAR(Chart->BottomAxis()->Maximum(), 10, 1e-9);
}

}  // namespace
