// The chart tools driven by real mouse events on a shown chart: what each changes, the
// XOR feedback drawn into the off-screen buffer, and the tools gallery's registry.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <memory>

#include "Forms.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovAxisLabelTool.h"
#include "JovDragPoint.h"
#include "JovTools.h"
#include "ToolChart.h"

namespace {

// ---- Registry ----

TEST(JovToolsRegistry, ToolsAreListedInTheGalleryOrder) {
  // The names are compared as one list, so a tool that moves within the registry fails the test
  // just as a lost or added one does. A new tool needs its name here, at the place where it is
  // registered.
  const QStringList expected = {"TCursorTool",        "TDragMarksTool", "TAxisArrowTool",      "TDrawLineTool",
                                "TNearestTool",       "TColorBandTool", "TColorLineTool",      "TRotateTool",
                                "TChartImageTool",    "TMarksTipTool",  "TAnnotationTool",     "TSeriesAnimationTool",
                                "TGridBandTool",      "TPageNumTool",   "TDragPointTool",      "TGridTransposeTool",
                                "TGanttTool",         "TPieTool",       "TAxisLabelTool",      "TExtraLegendTool"};
  // An ASSERT, because the loop below reads through this pointer and a null registry would crash
  // the run instead of failing this one test.
  ASSERT_NE(RegisteredToolTypes, nullptr);
  QStringList names;
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i)
    names << static_cast<const QMetaObject*>(RegisteredToolTypes->Items(i))->className();
  EXPECT_EQ(names, expected);
  // Stored charts create them by name.
  for (const QString& n : expected) EXPECT_NE(FindClass(n), nullptr) << n;
  // Registering again keeps one entry each.
  InitializeJovTools();
  // The cursor tool is already in the list by now, so this call and the repeated initialisation
  // must both leave the count at 20. The registry is global, so a duplicate would also stay behind
  // for later tests in the same process.
  RegisterToolTypes({&TCursorTool::staticMetaObject});
  EXPECT_EQ(RegisteredToolTypes->Count(), expected.size());
}

TEST(JovToolsRegistry, GalleryTextsComeFromTheMessageTexts) {
  EXPECT_EQ(TCursorTool::ToolDescription(), "Cursor");
  EXPECT_EQ(TNearestTool::ToolDescription(), "Nearest Point");
  EXPECT_EQ(TDragMarksTool::ToolDescription(), "Drag Marks");
  EXPECT_EQ(TMarksTipTool::ToolDescription(), "Mark Tips");
  EXPECT_EQ(TDrawLineTool::ToolDescription(), "Draw Line");
  EXPECT_EQ(TAnnotationTool::ToolDescription(), "Annotation");
  EXPECT_EQ(TAxisArrowTool::ToolDescription(), "Axis Arrows");
  EXPECT_EQ(TGridBandTool::ToolDescription(), "Grid band tool");
  EXPECT_EQ(TColorBandTool::ToolDescription(), "Color Band");
  EXPECT_EQ(TColorLineTool::ToolDescription(), "Color Line");
  EXPECT_EQ(TRotateTool::ToolDescription(), "Rotate");
  EXPECT_EQ(TChartImageTool::ToolDescription(), "Image");
  EXPECT_EQ(TSeriesAnimationTool::ToolDescription(), "Series Animation");
  // The gallery finds them by class, in the language active when it asks.
  EXPECT_EQ(ToolTypeDescription(&TDragPointTool::staticMetaObject), "Drag Point");
  EXPECT_EQ(ToolTypeDescription(&TAxisLabelTool::staticMetaObject), "Axis Label");
  // A chart is no tool and has no gallery text, so the lookup falls back to the class name. The
  // loop at the end of this test relies on that fallback to detect tools without a text.
  EXPECT_EQ(ToolTypeDescription(&TChart::staticMetaObject), "TChart");
  // The message text is a global variable, so the test saves it and puts it back. The check in
  // between is an EXPECT, which lets the restoring line run even when it fails; an ASSERT there
  // would leave the French text to the tests that follow.
  const QString saved = MsgToolCursor;
  MsgToolCursor = QStringLiteral("Curseur");
  EXPECT_EQ(ToolTypeDescription(&TCursorTool::staticMetaObject), "Curseur");
  MsgToolCursor = saved;
  // A description equal to the class name means the lookup found no text and fell back, so this
  // catches a tool that was registered without a gallery text.
  for (int i = 0; i < RegisteredToolTypes->Count(); ++i) {
    const auto* c = static_cast<const QMetaObject*>(RegisteredToolTypes->Items(i));
    EXPECT_NE(ToolTypeDescription(c), QString::fromLatin1(c->className()));
  }
}

// Pens that start otherwise than a chart pen store only the changes from that start.
TEST(JovToolsPens, ToolPensStoreWhatDiffersFromTheirOwnStart) {
  TNearestTool nearest(nullptr);
  TRotateTool rotate(nullptr);
  EXPECT_EQ(nearest.Pen()->Color(), clWhite);
  EXPECT_EQ(nearest.Pen()->Style(), psDot);
  EXPECT_FALSE(rotate.Pen()->Visible());
  EXPECT_EQ(rotate.Pen()->Mode(), pmXor);
  // Both pens are still as their tools made them, so none of the four properties may count as
  // stored, although the nearest tool's pen is white and dotted and the rotate tool's is hidden
  // and in XOR mode.
  for (const char* p : {"Color", "Style", "Visible", "Mode"}) {
    EXPECT_FALSE(IsPropertyStored(nearest.Pen(), p)) << p;
    EXPECT_FALSE(IsPropertyStored(rotate.Pen(), p)) << p;
  }
  // Black, solid, visible and copy are ordinary pen values. If storing were decided against such
  // general values, these changes would count as no change, and a loaded tool would fall back to
  // its white dots or its hidden XOR pen.
  nearest.Pen()->SetColor(clBlack);
  nearest.Pen()->SetStyle(psSolid);
  rotate.Pen()->SetVisible(true);
  rotate.Pen()->SetMode(pmCopy);
  EXPECT_TRUE(IsPropertyStored(nearest.Pen(), "Color"));
  EXPECT_TRUE(IsPropertyStored(nearest.Pen(), "Style"));
  EXPECT_TRUE(IsPropertyStored(rotate.Pen(), "Visible"));
  EXPECT_TRUE(IsPropertyStored(rotate.Pen(), "Mode"));
  // The tool still repaints when its pen changes.
  EXPECT_EQ(rotate.Pen()->parent(), &rotate);
}

// ---- Cursor ----

using CursorTool = ToolChart;

// A new cursor tool has no place until the chart is drawn: its pixel position is -1. The first
// layout sets it to the middle of both axes, here about 5 on the 0 to 10 axis and 50 on the 0 to
// 100 axis, and reports that placing once through OnChange.
TEST_F(CursorTool, FirstDrawingPlacesItAtTheCentreOfTheAxes) {
  auto* t = new TCursorTool(nullptr);
  // The index starts at 99, a value the tool has no reason to report, so the -1 checked at the end
  // must have come from the handler.
  int changes = 0, index = 99;
  t->OnChange = [&](TCursorTool*, int, int, double, double, TChartSeries*, int i) {
    ++changes;
    index = i;
  };
  EXPECT_EQ(t->CursorX(), -1);
  Chart->Tools()->AddTool(t);
  LayOut();
  TChartAxis* b = Chart->BottomAxis();
  TChartAxis* l = Chart->LeftAxis();
  EXPECT_EQ(t->CursorX(), (b->StartPixel + b->EndPixel) / 2);
  EXPECT_EQ(t->CursorY(), (l->StartPixel + l->EndPixel) / 2);
  EXPECT_NEAR(t->XValue(), 5, 0.1);
  EXPECT_NEAR(t->YValue(), 50, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(index, -1);  // no series: nothing snapped
}

// A series given before the chart was ever drawn does not place the cursor on axes that
// have no pixels yet: the first drawing places it at the centre.
TEST(CursorToolPlacement, ASeriesSetBeforeTheFirstDrawingLeavesThePlacingToIt) {
  // The chart is put together by hand because the series has to reach the tool while nothing has
  // been drawn. The order matters: tool and series first, then the window is shown, then the grab
  // forces the drawing.
  QWidget window;
  window.resize(400, 300);
  auto* chart = new TChart(nullptr);
  chart->SetView3D(false);
  chart->SetParentWidget(&window);
  chart->SetBounds(0, 0, 400, 300);
  auto* series = new TPointSeries(nullptr);
  chart->AddSeries(series);
  series->AddXYPoint(0, 0);
  series->AddXYPoint(10, 100);
  auto* t = new TCursorTool(nullptr);
  int changes = 0;
  t->OnChange = [&](TCursorTool*, int, int, double, double, TChartSeries*, int) { ++changes; };
  chart->Tools()->AddTool(t);
  t->SetSeries(series);
  // Still -1 and no change reported: setting the series must not work out a position from axis
  // pixels that do not exist yet.
  EXPECT_EQ(t->CursorX(), -1);
  EXPECT_EQ(changes, 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  chart->Widget()->grab();
  TChartAxis* b = chart->BottomAxis();
  TChartAxis* l = chart->LeftAxis();
  EXPECT_EQ(t->CursorX(), (b->StartPixel + b->EndPixel) / 2);
  EXPECT_EQ(t->CursorY(), (l->StartPixel + l->EndPixel) / 2);
  EXPECT_NEAR(t->XValue(), 5, 0.2);
  EXPECT_EQ(changes, 1);
  // Tools and series are taken off before the chart is deleted, and the chart goes before the
  // window on the stack that hosts its widget.
  chart->Tools()->Clear();
  chart->FreeAllSeries();
  delete chart;
}

TEST_F(CursorTool, FollowMouseMovesTheLinesWithoutRepaintingTheChart) {
  auto* t = new TCursorTool(nullptr);
  t->SetFollowMouse(true);
  t->Pen()->SetColor(clRed);
  // Panel and back wall are both white so that the XOR result can be predicted. Red FF0000 XOR
  // white FFFFFF gives 00FFFF, and that drawn in XOR over white gives FF0000 again, which is the
  // pure red the pixel checks below expect.
  Chart->SetColor(clWhite);
  Chart->BackWall()->SetColor(clWhite);
  // Taken before the tool is added, so it shows what lies under the cursor lines. The check that
  // the old vertical line is gone compares against this picture.
  const QImage plain = LayOut();
  Chart->Tools()->AddTool(t);
  LayOut();
  ASSERT_TRUE(BufferClean());
  // Counts the chart's drawings up to here. It must not rise during the moves, because the cursor
  // lines are changed in the off-screen buffer alone.
  const int draws = Draws;
  const int x0 = t->CursorX();
  const QPoint p = At(3.5, 37.5);  // off the grid lines
  Move(p);
  EXPECT_EQ(t->CursorX(), p.x());
  EXPECT_EQ(t->CursorY(), p.y());
  EXPECT_DOUBLE_EQ(t->XValue(), Chart->BottomAxis()->PixelToValue(p.x()));
  // A mouse-down does nothing while following.
  Press(At(7, 70));
  Release(At(7, 70));
  const QImage shown = Shown();
  EXPECT_EQ(Draws, draws);  // shown from the buffer
  EXPECT_TRUE(BufferClean());
  // The lines stand at the mouse: the pen XOR the chart's colour, drawn XOR over that
  // colour, shows the pen's own colour.
  EXPECT_EQ(shown.pixel(p.x(), At(0, 87.5).y()), QRgbOf(clRed));
  // The horizontal line is sampled at X 8.5 and the vertical one at Y 87.5. Both places are away
  // from the crossing at (3.5, 37.5), where the two XOR lines meet and could cancel each other.
  EXPECT_EQ(shown.pixel(At(8.5, 0).x(), p.y()), QRgbOf(clRed));
  // Erased where the first drawing put them.
  EXPECT_EQ(shown.pixel(x0, At(0, 87.5).y()), plain.pixel(x0, At(0, 87.5).y()));
  // Outside the cursor area the lines stay where they were.
  Move(QPoint(2, 2));
  EXPECT_EQ(t->CursorX(), p.x());
}

// XOR is its own inverse: a pixel d becomes d ^ p after one pass and d ^ p ^ p = d after two. One
// pass must therefore change the buffer and the second restore it bit for bit, whether or not the
// lines stood in it at the start.
TEST_F(CursorTool, DrawingTwiceLeavesTheBufferAsItWas) {
  auto* t = new TCursorTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  const QImage before = Buffer();
  DrawToolFeedback(Chart, [t] { t->RedrawCursor(); });
  const QImage once = Buffer();
  EXPECT_NE(once, before);
  DrawToolFeedback(Chart, [t] { t->RedrawCursor(); });
  EXPECT_EQ(Buffer(), before);
  EXPECT_TRUE(BufferClean());
}

TEST_F(CursorTool, In3DTheLinesStandAtTheFrontAndEraseThemselves) {
  Chart->SetView3D(true);
  auto* t = new TCursorTool(nullptr);
  t->SetFollowMouse(true);
  Chart->Tools()->AddTool(t);
  LayOut();
  const QImage before = Buffer();
  const int draws = Draws;
  // Two moves in a row, so the second has to erase lines that the first one drew, not just those
  // of the full drawing. The check that follows redraws the lines at the last place twice and
  // expects the same buffer again.
  Move(At(4.5, 45));
  Move(At(6.5, 65));
  EXPECT_EQ(t->CursorX(), At(6.5, 65).x());
  const QImage moved = Buffer();
  EXPECT_NE(moved, before);
  DrawToolFeedback(Chart, [t] { t->RedrawCursor(); });  // the lines at the last place
  EXPECT_NE(Buffer(), moved);
  DrawToolFeedback(Chart, [t] { t->RedrawCursor(); });
  EXPECT_EQ(Buffer(), moved);
  Shown();
  EXPECT_EQ(Draws, draws);
}

// Which part is dragged is decided by where the press falls: near both lines takes the crossing,
// near one line takes that line, and farther away takes nothing. The three drags below try these
// cases in turn.
TEST_F(CursorTool, DraggingAPartMovesOnlyThatPart) {
  auto* t = new TCursorTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  const int x0 = t->CursorX(), y0 = t->CursorY();
  const double xv = t->XValue();
  // Within 2 pixels of both lines: the crossing point, which drags both.
  Drag(QPoint(x0 + 2, y0 - 2), QPoint(x0 + 40, y0 - 30));
  // The lines go to the mouse itself and do not keep the offset of the grab. Taken at x0 + 2 and
  // dropped at x0 + 40, the line stands at x0 + 40 within a pixel, not at x0 + 38.
  EXPECT_NEAR(t->CursorX(), x0 + 40, 1);  // through axis values and back
  EXPECT_NEAR(t->CursorY(), y0 - 30, 1);
  // On the horizontal line far from the crossing: only Y changes.
  const int x1 = t->CursorX(), y1 = t->CursorY();
  const double xv1 = t->XValue();
  // The press is 60 pixels left of the crossing and 1 pixel below the horizontal line. The mouse
  // also travels 40 pixels sideways, yet X must stay exactly the same value, so it may not even be
  // converted to pixels and back.
  Drag(QPoint(x1 - 60, y1 + 1), QPoint(x1 - 20, y1 + 40));
  EXPECT_DOUBLE_EQ(t->XValue(), xv1);
  EXPECT_NEAR(t->CursorY(), y1 + 40, 1);
  // Three pixels off every line drags nothing (the chart zooms instead).
  const int y2 = t->CursorY();
  // With zooming allowed, this drag over empty space would change the axis ranges, and the
  // comparison of cursor pixels would then say nothing about the tool.
  Chart->Zoom()->SetAllow(false);
  Drag(QPoint(t->CursorX() + 3, y2 + 50), QPoint(t->CursorX() + 50, y2 + 60));
  EXPECT_EQ(t->CursorY(), y2);
  Q_UNUSED(xv)
}

TEST_F(CursorTool, HoverChangesTheMouseCursorByPart) {
  auto* t = new TCursorTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  const int x = t->CursorX(), y = t->CursorY();
  // The offsets of 1 and 2 pixels stay within the grab distance. The horizontal line moves up and
  // down and so shows crVSplit, the vertical line moves sideways and shows crHSplit, and the
  // crossing shows crSizeAll.
  struct {
    QPoint P;
    TCursor Cursor;
  } cases[] = {{QPoint(x + 1, y - 1), crSizeAll}, {QPoint(x - 50, y + 2), crVSplit}, {QPoint(x - 2, y + 50), crHSplit}};
  for (const auto& c : cases) {
    Move(c.P);
    EXPECT_EQ(Chart->Cursor(), c.Cursor) << c.P.x() << "," << c.P.y();
  }
}

TEST_F(CursorTool, SnapsToTheNearestPointByStyle) {
  auto* t = new TCursorTool(nullptr);
  t->SetSnap(true);
  t->SetFollowMouse(true);
  t->SetStyle(cssVertical);
  // Starts at -2, so that a handler that was not called can be told from one that reported -1 for
  // no point.
  int index = -2;
  t->OnChange = [&](TCursorTool*, int, int, double, double, TChartSeries*, int i) { index = i; };
  Chart->Tools()->AddTool(t);
  t->SetSeries(Series);
  LayOut();
  // A vertical cursor measures along X alone. From 4.2 the points at 1, 5 and 9 are 3.2, 0.8 and
  // 4.8 away, so point 1 wins although the mouse is far above it at Y 90.
  Move(At(4.2, 90));
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(t->XValue(), 5);                   // snapped
  EXPECT_NEAR(t->YValue(), 90, 1);                    // untouched by a vertical cursor
  EXPECT_EQ(t->CursorX(), Chart->BottomAxis()->ValueToPixel(5));
  t->SetStyle(cssBoth);
  Move(At(8, 25));  // X and Y units mixed: (8,25) is nearer point 0 (1,20) than (9,80)
  // The squared distances from (8, 25) are 49 + 25 = 74 to (1, 20), 9 + 625 = 634 to (5, 50) and 1
  // + 3025 = 3026 to (9, 80). By X alone the point at 9 would have won, so this shows that Y is
  // counted in.
  EXPECT_EQ(index, 0);
  EXPECT_DOUBLE_EQ(t->XValue(), 1);
  EXPECT_DOUBLE_EQ(t->YValue(), 20);
}

TEST_F(CursorTool, AnEmptyOrClearedSeriesSnapsToNothing) {
  auto* t = new TCursorTool(nullptr);
  t->SetSnap(true);
  t->SetFollowMouse(true);
  int index = -2;
  t->OnChange = [&](TCursorTool*, int, int, double, double, TChartSeries*, int i) { index = i; };
  Chart->Tools()->AddTool(t);
  t->SetSeries(Series);
  LayOut();
  // Cleared after its last drawing: the visible range of that drawing is not read.
  Series->Clear();
  Move(At(5, 50));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(t->NearestPointIndex(), -1);
  // The new point must be found at once, with no drawing in between, so the search cannot depend
  // on what the last drawing recorded as visible.
  Series->AddXYPoint(2, 10);
  EXPECT_EQ(t->NearestPointIndex(), 0);
}

// The search outwards from XValue on ordered X finds what a pass over every point finds.
TEST(CursorToolSearch, OrderedSearchMatchesTheLinearOne) {
  // The chart is not given a window. This search compares axis values, so it needs no pixel
  // positions, unlike the search of the nearest-point tool further down.
  TChart chart(nullptr);
  auto* s = new TPointSeries(nullptr);
  chart.AddSeries(s);
  // The X values are ascending with runs of equal ones, and (1, 3) and (4, 6) each occur twice.
  // Such ties are where a search that starts in the middle and works outwards could return a
  // different index than a pass from the first point.
  const double xs[] = {0, 1, 1, 1, 2, 4, 4, 7, 8, 8, 9};
  const double ys[] = {5, 3, 9, 3, 1, 6, 6, 2, 0, 8, 4};
  for (int i = 0; i < 11; ++i) s->AddXYPoint(xs[i], ys[i]);
  auto* unordered = new TPointSeries(nullptr);
  chart.AddSeries(unordered);
  // The order is switched off before the points are added. It is this setting that makes the tool
  // look at each point in turn, while the data of both series stays the same.
  unordered->XValues()->SetOrder(loNone);
  for (int i = 0; i < 11; ++i) unordered->AddXYPoint(xs[i], ys[i]);
  TCursorTool ordered(nullptr), linear(nullptr);
  ordered.SetSeries(s);
  linear.SetSeries(unordered);
  // The positions run from below the first point to beyond the last, so starts at both ends are
  // covered. The steps of 0.25 and 1.5 are exact in binary, so equal distances come out exactly
  // equal and the tie rule is really tested.
  for (TCursorToolStyle style : {cssHorizontal, cssVertical, cssBoth})
    for (double x = -1.5; x <= 10.5; x += 0.25)
      for (double y = -1; y <= 10; y += 1.5) {
        for (TCursorTool* t : {&ordered, &linear}) {
          t->SetStyle(style);
          t->SetXValue(x);
          t->SetYValue(y);
        }
        ASSERT_EQ(ordered.NearestPointIndex(), linear.NearestPointIndex()) << style << " " << x << " " << y;
      }
  // Equal distances: the lower index wins.
  ordered.SetStyle(cssVertical);
  // Indexes 1, 2 and 3 all have X 1 and are at distance 0, and the vertical style ignores their Y,
  // so the lowest of them must be returned.
  ordered.SetXValue(1);
  EXPECT_EQ(ordered.NearestPointIndex(), 1);
  ordered.SetXValue(3);  // 2 and 4 are both 1 away
  EXPECT_EQ(ordered.NearestPointIndex(), 4);
  chart.FreeAllSeries();
}

// ---- Nearest point ----

using NearestTool = ToolChart;

TEST_F(NearestTool, MarksThePointNearestToTheMouse) {
  auto* t = new TNearestTool(nullptr);
  t->SetSeries(Series);
  t->Pen()->SetColor(clRed);
  t->Pen()->SetStyle(psSolid);
  // Without the connecting line, the circle is left as the mark to be found by the pixel check,
  // which looks 19 pixels to the right of the point.
  t->SetDrawLine(false);
  int changes = 0;
  t->OnChange = [&](TObject*) { ++changes; };
  Chart->Tools()->AddTool(t);
  // -1 stands for no point: no mouse move has reached the tool yet.
  EXPECT_EQ(t->Point, -1);
  const QPoint p1 = PointOf(1);
  Move(p1 + QPoint(15, -10));
  EXPECT_EQ(t->Point, 1);
  EXPECT_EQ(changes, 1);
  const QImage shown = LayOut();
  // The circle of half size 20 around the point.
  EXPECT_EQ(shown.pixel(p1.x() + 19, p1.y()), QRgbOf(clRed));
  Move(PointOf(2) + QPoint(-3, 4));
  EXPECT_EQ(t->Point, 2);
}

TEST_F(NearestTool, PointsOutsideTheChartRectangleAreNotCandidates) {
  auto* t = new TNearestTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  Chart->BottomAxis()->SetRange(3, 10);  // point 0 at X 1 lies left of the chart
  LayOut();
  // Point 0 at (1, 20) lies on the mouse's own level but left of the axis start at 3. It has to be
  // passed over in favour of point 1 at (5, 50).
  Move(At(3.2, 20));
  EXPECT_EQ(t->Point, 1);
  // After the clear the next move must set Point back to -1; an index kept from before would refer
  // to a point that no longer exists.
  Series->Clear();
  Move(At(5, 50));
  EXPECT_EQ(t->Point, -1);
}

TEST_F(NearestTool, WithoutFullRepaintTheMarkIsDrawnAndErasedInTheBuffer) {
  auto* t = new TNearestTool(nullptr);
  t->SetSeries(Series);
  // With full repaint off, the tool draws its mark straight into the buffer and takes it out the
  // same way, so the number of chart drawings must not change.
  t->SetFullRepaint(false);
  t->Pen()->SetColor(clBlack);
  t->Pen()->SetStyle(psSolid);
  Chart->Tools()->AddTool(t);
  LayOut();
  const QImage before = Buffer();
  const int draws = Draws;
  Move(PointOf(1) + QPoint(5, 5));
  EXPECT_EQ(t->Point, 1);
  EXPECT_NE(Buffer(), before);
  EXPECT_TRUE(BufferClean());
  // Erasing the mark that stands gives the picture back.
  DrawToolFeedback(Chart, [t] { t->DrawMark(); });
  // The tool still held the mark as drawn, so one more DrawMark at the same point and mouse
  // position removed it. If the tool's state and the buffer were out of step, this call would have
  // added a second mark instead.
  EXPECT_EQ(Buffer(), before);
  Shown();
  EXPECT_EQ(Draws, draws);
}

TEST(NearestToolSearch, OrderedSearchMatchesTheLinearOne) {
  // This search works in pixels and leaves out points outside the chart rectangle, so the chart
  // needs a window and a drawing before distances mean anything.
  QWidget window;
  window.resize(300, 200);
  TChart chart(nullptr);
  chart.SetView3D(false);
  chart.SetParentWidget(&window);
  chart.SetBounds(0, 0, 300, 200);
  auto* s = new TPointSeries(nullptr);
  auto* u = new TPointSeries(nullptr);
  chart.AddSeries(s);
  chart.AddSeries(u);
  u->XValues()->SetOrder(loNone);
  // The division i / 2 is a whole-number one and mixes repeated and falling X values into the
  // rising i * 0.6. For example, i = 12 gives 7.2 and i = 13 gives 6, the same X as i = 10.
  for (int i = 0; i < 40; ++i) {
    const double x = (i * 7) % 13 < 4 ? i / 2 : i * 0.6, y = (i * 37) % 17;
    s->AddXYPoint(x, y);
  }
  // The second series is filled from the first one's stored order, not from the loop above. Adding
  // to an ordered series can put a point in the middle, and the two indexes can only be compared
  // if the same index means the same point in both.
  for (int i = 0; i < s->Count(); ++i) u->AddXYPoint(s->XValues()->Value[size_t(i)], s->YValues()->Value[size_t(i)]);
  // On an inverted axis the pixels fall while the X values rise, so the ordered search has to
  // reach its stopping condition in the other direction.
  for (bool inverted : {false, true}) {
    chart.BottomAxis()->SetInverted(inverted);
    window.show();
    // The grab draws the chart with the current direction of the axis. The searches and the chart
    // rectangle below use pixels from that drawing.
    chart.Widget()->grab();
    TNearestTool a(nullptr), b(nullptr);
    a.SetParentChart(&chart);
    b.SetParentChart(&chart);
    a.SetSeries(s);
    b.SetSeries(u);
    const TRect r = chart.ChartRect();
    // The mouse positions go 5 pixels past both sides of the chart rectangle, so the ordered
    // search also starts from places that lie beyond its points.
    for (int x = r.Left - 5; x < r.Right + 5; x += 3)
      for (int y = r.Top; y < r.Bottom; y += 7) ASSERT_EQ(a.NearestPoint(x, y), b.NearestPoint(x, y)) << x << "," << y;
    // Both tools end with this pass of the loop while the chart lives on, so they are taken off it
    // by hand first.
    a.SetParentChart(nullptr);
    b.SetParentChart(nullptr);
  }
  chart.FreeAllSeries();
}

// ---- Drag marks ----

using DragMarksTool = ToolChart;

TEST_F(DragMarksTool, DraggingAMarkStoresItsNewPlace) {
  Series->Marks()->SetVisible(true);
  auto* t = new TDragMarksTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  TSeriesMarkPosition* pos = Series->Marks()->Positions()->GetPosition(1);
  ASSERT_NE(pos, nullptr);
  // A copy, not the pointer, because the drag writes the new place into the mark's own position
  // and the test compares old with new.
  const TSeriesMarkPosition before = *pos;
  const QPoint inside(before.TopLeft.X + before.Width / 2, before.TopLeft.Y + before.Height / 2);
  Move(inside);
  EXPECT_EQ(Chart->Cursor(), crHandPoint);
  Drag(inside, inside + QPoint(30, -20));
  pos = Series->Marks()->Positions()->GetPosition(1);
  // The Custom flag marks the place as set by hand. The later check after another layout shows
  // that such a place is not calculated anew.
  EXPECT_TRUE(pos->Custom);
  EXPECT_EQ(pos->TopLeft.X, before.TopLeft.X + 30);
  EXPECT_EQ(pos->TopLeft.Y, before.TopLeft.Y - 20);
  // The box and the end of the arrow that touches it move by the same 30 pixels, while the start
  // of the arrow remains at the data point, so the arrow stretches.
  EXPECT_EQ(pos->ArrowEnd.X, before.ArrowEnd.X + 30);
  EXPECT_EQ(pos->ArrowStart.X, before.ArrowStart.X);  // still at the point
  // The custom place survives the next drawing.
  LayOut();
  EXPECT_EQ(Series->Marks()->Positions()->GetPosition(1)->TopLeft.X, before.TopLeft.X + 30);
}

TEST_F(DragMarksTool, HiddenMarksShowNoHandCursor) {
  Series->Marks()->SetVisible(true);
  auto* t = new TDragMarksTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  // Copied while the marks are still shown. After they are hidden, the mouse goes to the place
  // where the mark stood, which must no longer count as a mark.
  const TSeriesMarkPosition pos = *Series->Marks()->Positions()->GetPosition(1);
  Series->Marks()->SetVisible(false);
  Chart->SetCursor(crDefault);
  Move(QPoint(pos.TopLeft.X + 2, pos.TopLeft.Y + 2));
  EXPECT_NE(Chart->Cursor(), crHandPoint);
}

// ---- Mark tips ----

using MarksTipTool = ToolChart;

// The text of the application's hint window while it is shown.
QString ShownTip() {
  // Qt shows tooltips in a top-level label of this object name. Visibility is tested as well,
  // because the label can exist while no tip is on the screen.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
      if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  // No visible tip gives an empty string, which is what the wait for the fading tip tests for.
  return QString();
}

TEST_F(MarksTipTool, TheHoveredPointsLabelBecomesTheHint) {
  Series->SetLabel(1, QStringLiteral("middle"));
  const TSeriesMarksStyle style = Series->Marks()->Style();
  auto* t = new TMarksTipTool(nullptr);
  Chart->Tools()->AddTool(t);
  int texts = 0;
  // The handler receives the label by reference and may change it. What it leaves there is the
  // text that goes into the hint, so "middle" becomes "middle!".
  t->OnGetText = [&](TObject*, QString& Text) {
    ++texts;
    Text += QStringLiteral("!");
  };
  Move(PointOf(1) + QPoint(1, 1));
  EXPECT_EQ(Chart->Hint(), "middle!");
  EXPECT_TRUE(Chart->ShowHint());
  EXPECT_EQ(ShownTip(), "middle!");  // the hint window at the mouse
  EXPECT_EQ(Series->Marks()->Style(), style);  // the series keeps its own style
  EXPECT_TRUE(Chart->AutoRepaint());
  Move(PointOf(1) + QPoint(-1, 0));
  EXPECT_EQ(Chart->Hint(), "middle!");
  Move(At(3, 90));
  EXPECT_EQ(Chart->Hint(), "");
  EXPECT_TRUE(QTest::qWaitFor([] { return ShownTip().isEmpty(); }, 3000));  // it fades out
  t->SetStyle(smsValue);
  Move(PointOf(2));
  EXPECT_EQ(Chart->Hint(), "80!");
  // The three calls are the two moves over point 1 and the one over point 2. The move over empty
  // space in between finds no point and so does not ask for a text.
  EXPECT_EQ(texts, 3);  // asked on every move, shown only when it changed
}

TEST_F(MarksTipTool, AClearedSeriesReadsNoPoint) {
  auto* t = new TMarksTipTool(nullptr);
  t->SetSeries(Series);
  t->SetStyle(smsValue);
  Chart->Tools()->AddTool(t);
  Move(PointOf(0));
  EXPECT_EQ(Chart->Hint(), "20");
  // The pixel has to be worked out before the clear, since afterwards there is no point 1 to ask
  // for.
  const QPoint p1 = PointOf(1);
  Series->Clear();  // no drawing since: the last visible range still says three points
  Move(p1 + QPoint(0, 1));
  EXPECT_EQ(Chart->Hint(), "");
}

TEST_F(MarksTipTool, ClickActionAndAnotherTipToolOnTheChart) {
  auto* t = new TMarksTipTool(nullptr);
  t->SetMouseAction(mtmClick);
  t->SetStyle(smsValue);
  Chart->Tools()->AddTool(t);
  // Hovering gives nothing in click mode; only the press at the same place sets the hint.
  Move(PointOf(2));
  EXPECT_EQ(Chart->Hint(), "");
  Press(PointOf(2));
  Release(PointOf(2));
  EXPECT_EQ(Chart->Hint(), "80");
  // Off every point with another tip tool present: that one may be showing its tip.
  auto* other = new TMarksTipTool(nullptr);
  // The second tool is not even active, but its presence on the chart is enough for the first one
  // to leave the hint alone when a click misses every point.
  other->SetActive(false);
  Chart->Tools()->AddTool(other);
  Press(At(3, 90));
  Release(At(3, 90));
  EXPECT_EQ(Chart->Hint(), "80");
  // Switching the tool off is different from a miss: it clears the hint even though the other tip
  // tool is there.
  t->SetActive(false);
  EXPECT_EQ(Chart->Hint(), "");
}

TEST(MarksTipToolDelay, MouseDelayIsTheApplicationsHintPause) {
  TMarksTipTool a(nullptr), b(nullptr);
  // The delay is not kept per tool. Setting it on one changes the application's pause, and the
  // other tool reads the same number back, so the old value must be restored for the rest of the
  // run.
  const int saved = Application()->HintPause();
  a.SetMouseDelay(123);
  EXPECT_EQ(Application()->HintPause(), 123);
  EXPECT_EQ(b.MouseDelay(), 123);
  Application()->SetHintPause(saved);
}

// ---- Draw line ----

using DrawLineTool = ToolChart;

TEST_F(DrawLineTool, PressMoveReleaseOnEmptySpaceAddsALineInAxisUnits) {
  auto* t = new TDrawLineTool(nullptr);
  Chart->Tools()->AddTool(t);
  int news = 0, drags = 0;
  t->OnNewLine = [&](TObject*) { ++news; };
  t->OnDragLine = [&](TObject*) { ++drags; };
  const QPoint a = At(2, 30), b = At(8, 70);
  Drag(a, b);
  ASSERT_EQ(t->Lines()->Count(), 1);
  TDrawLine* line = t->Lines()->Last();
  // The stored ends are the values of the pixels that were pressed and released, not the round 2
  // and 70 passed to At, because a mouse position can only name whole pixels.
  EXPECT_DOUBLE_EQ(line->X0(), Chart->BottomAxis()->PixelToValue(a.x()));
  EXPECT_DOUBLE_EQ(line->Y1(), Chart->LeftAxis()->PixelToValue(b.y()));
  EXPECT_EQ(line->Style(), dlLine);
  EXPECT_EQ(news, 1);
  EXPECT_EQ(drags, 1);
  // The press was taken by the tool, so the chart must not have started a zoom rectangle from the
  // same drag.
  EXPECT_FALSE(Chart->Zoom()->Active);
  // Drawn with the tool's pen at the end of the drawing.
  t->Pen()->SetColor(clRed);
  const QImage shown = LayOut();
  const QPoint mid((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
  bool red = false;
  // The middle of a slanted line may be rounded to a neighbouring row, so one row above and one
  // below are accepted too.
  for (int dy = -1; dy <= 1; ++dy) red |= shown.pixel(mid.x(), mid.y() + dy) == QRgbOf(clRed);
  EXPECT_TRUE(red);
  // It follows the axes.
  Chart->BottomAxis()->SetRange(0, 20);
  LayOut();
  // The line keeps its values when the axis range changes, and its pixel handles are worked out
  // again from them.
  EXPECT_EQ(line->StartHandle().X, Chart->BottomAxis()->ValueToPixel(line->X0()));
  // A press and release at one pixel adds nothing.
  Drag(At(5, 10), At(5, 10));
  EXPECT_EQ(t->Lines()->Count(), 1);
}

TEST_F(DrawLineTool, TheOutlineWhileDrawingIsXorInTheBuffer) {
  auto* t = new TDrawLineTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  const QImage before = Buffer();
  Press(At(2, 30));
  Move(At(6, 60));
  const QImage drawing = Buffer();
  EXPECT_NE(drawing, before);
  EXPECT_TRUE(BufferClean());
  // One pixel away and back again. The buffer can only match the earlier picture if each move
  // erased the old outline fully before it drew the new one.
  Move(At(6, 60) + QPoint(1, 0));
  Move(At(6, 60));
  EXPECT_EQ(Buffer(), drawing);
  // Deleting nothing leaves the drawing going; releasing ends it.
  Release(At(6, 60));
  EXPECT_FALSE(t->Drawing());
}

TEST_F(DrawLineTool, SelectThenDragWholeOrByOneEnd) {
  auto* t = new TDrawLineTool(nullptr);
  Chart->Tools()->AddTool(t);
  // Lines can also be added in code, without the mouse. This one is level at Y 20 from X 2 to X 8,
  // so a drag straight up should change both Y values equally.
  auto* line = static_cast<TDrawLine*>(t->Lines()->Add());
  line->SetX0(2);
  line->SetY0(20);
  line->SetX1(8);
  line->SetY1(20);
  LayOut();
  int selects = 0;
  t->OnSelect = [&](TObject*) { ++selects; };
  // A press on the line selects it and drags it whole.
  const QPoint on = At(5, 20);
  Drag(on, on + QPoint(0, -30));
  EXPECT_EQ(t->Selected(), line);
  EXPECT_EQ(selects, 1);
  const int y = Chart->LeftAxis()->ValueToPixel(20) - 30;
  EXPECT_DOUBLE_EQ(line->Y0(), Chart->LeftAxis()->PixelToValue(y));
  EXPECT_DOUBLE_EQ(line->Y1(), line->Y0());
  // X has changed in its last digits although the drag was straight up: moving a whole line takes
  // both ends to pixels and back, so the result is the value of the pixel where 2 was drawn rather
  // than 2 itself.
  EXPECT_DOUBLE_EQ(line->X0(), Chart->BottomAxis()->PixelToValue(Chart->BottomAxis()->ValueToPixel(2)));
  LayOut();
  // The end handle of the selected line moves only the end.
  const QPoint end = QPoint(line->EndHandle().X, line->EndHandle().Y);
  const double x0 = line->X0();
  Move(end);
  EXPECT_EQ(Chart->Cursor(), crCross);
  Drag(end, end + QPoint(10, 10));
  EXPECT_DOUBLE_EQ(line->X0(), x0);
  EXPECT_DOUBLE_EQ(line->X1(), Chart->BottomAxis()->PixelToValue(end.x() + 10));
  // A refused selection moves nothing.
  auto* other = static_cast<TDrawLine*>(t->Lines()->Add());
  other->SetX0(1);
  other->SetY0(90);
  other->SetX1(9);
  other->SetY1(90);
  LayOut();
  // The handler refuses by clearing Allow. The press then neither selects nor drags the new line,
  // and the earlier selection stays as it was.
  t->OnSelecting = [](TObject*, TDrawLine*, bool& Allow) { Allow = false; };
  Drag(At(5, 90), At(5, 60));
  EXPECT_EQ(t->Selected(), line);
  EXPECT_DOUBLE_EQ(other->Y0(), 90);
  // Empty space drops the selection; DeleteSelected then does nothing.
  t->SetEnableDraw(false);
  // A click on empty space, as press and release are at one place. Drawing is switched off just
  // before, so the click cannot begin a new line and has only the selection to drop.
  Drag(At(5, 5) + QPoint(0, 0), At(5, 5));
  EXPECT_EQ(t->Selected(), nullptr);
}

TEST_F(DrawLineTool, WithASeriesLinesAreInItsAxesUnits) {
  Series->SetVertAxis(aRightAxis);
  Chart->RightAxis()->SetRange(1000, 2000);
  auto* t = new TDrawLineTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  LayOut();
  TChartAxis* r = Chart->RightAxis();
  // Only X comes from At, since that helper works with the left axis. Y is taken from the right
  // axis, whose range of 1000 to 2000 cannot be confused with the left one's 0 to 100.
  const QPoint a(At(2, 0).x(), r->ValueToPixel(1200)), b(At(6, 0).x(), r->ValueToPixel(1800));
  Drag(a, b);
  ASSERT_EQ(t->Lines()->Count(), 1);
  EXPECT_DOUBLE_EQ(t->Lines()->Items(0)->Y0(), r->PixelToValue(a.y()));
  EXPECT_DOUBLE_EQ(t->Lines()->Items(0)->Y1(), r->PixelToValue(b.y()));
  EXPECT_GT(t->Lines()->Items(0)->Y0(), 1000);
}

TEST_F(DrawLineTool, ParallelLinesAreHitOnTheirSegmentsOnly) {
  auto* t = new TDrawLineTool(nullptr);
  Chart->Tools()->AddTool(t);
  auto* line = static_cast<TDrawLine*>(t->Lines()->Add());
  line->SetStyle(dlHorizParallel);
  line->SetX0(2);
  line->SetY0(20);
  line->SetX1(8);
  line->SetY1(80);
  LayOut();
  EXPECT_EQ(t->ClickedLine(At(5, 20).x(), At(5, 20).y()), line);
  EXPECT_EQ(t->ClickedLine(At(5, 80).x(), At(5, 80).y()), line);
  EXPECT_EQ(t->ClickedLine(At(8, 80).x() + 4, At(8, 80).y()), line);  // 4 pixels past the end
  // The point (5, 50) is the middle of the straight connection from (2, 20) to (8, 80). This style
  // draws two level lines at Y 20 and Y 80 instead, so nothing is there to hit.
  EXPECT_EQ(t->ClickedLine(At(5, 50).x(), At(5, 50).y()), nullptr);
}

// A click within the 4-pixel tolerance beside a line hits it, on a slanted line as on
// level and upright ones; 5 pixels away misses.
TEST_F(DrawLineTool, AClickBesideALineWithinTheToleranceHitsIt) {
  auto* t = new TDrawLineTool(nullptr);
  Chart->Tools()->AddTool(t);
  // Adds a line in axis values without the mouse and returns it, so that the table below can name
  // the line each click should find.
  auto add = [&](double X0, double Y0, double X1, double Y1, TDrawLineStyle Style) {
    auto* line = static_cast<TDrawLine*>(t->Lines()->Add());
    line->SetStyle(Style);
    line->SetX0(X0);
    line->SetY0(Y0);
    line->SetX1(X1);
    line->SetY1(Y1);
    return line;
  };
  TDrawLine* level = add(1, 90, 4, 90, dlLine);
  TDrawLine* slanted = add(5, 10, 9, 50, dlLine);
  TDrawLine* upright = add(2, 20, 2, 60, dlLine);
  // Its two level parts stand at Y 65 and Y 75. The clicks are made around the upper one: 3 pixels
  // above it is a hit, and 6 pixels below it, between the two, must miss both.
  TDrawLine* parallel = add(6, 65, 9, 75, dlHorizParallel);
  LayOut();
  const QPoint l = At(2.5, 90), u = At(2, 40), pl = At(7.5, 75);
  struct Case {
    QPoint P;
    TDrawLine* Line;
  } Cases[] = {
      {l + QPoint(0, 3), level},    {l + QPoint(0, -4), level},   {l + QPoint(0, 5), nullptr},
      {u + QPoint(3, 0), upright},  {u + QPoint(-4, 0), upright}, {u + QPoint(5, 0), nullptr},
      {pl + QPoint(0, -3), parallel}, {pl + QPoint(0, 6), nullptr},
  };
  for (const Case& c : Cases)
    EXPECT_EQ(t->ClickedLine(c.P.x(), c.P.y()), c.Line) << c.P.x() << "," << c.P.y();
  // The slanted line: 3 pixels from its middle at right angles (a unit normal times 3,
  // rounded), and 6 pixels away.
  const TPoint a = slanted->StartHandle(), b = slanted->EndHandle();
  // The vector (-dy, dx) divided by n is the unit normal. With dx = 30, dy = -40 and n = 50 it is
  // (0.8, 0.6); three times that is (2.4, 1.8), rounded to (2, 2), which is 2.8 pixels from the
  // line. Six times gives (5, 4), which is 6.4 pixels away.
  const double dx = b.X - a.X, dy = b.Y - a.Y, n = std::hypot(dx, dy);
  const QPoint mid((a.X + b.X) / 2, (a.Y + b.Y) / 2);
  const QPoint near3 = mid + QPoint(int(std::lround(-dy / n * 3)), int(std::lround(dx / n * 3)));
  const QPoint far6 = mid + QPoint(int(std::lround(-dy / n * 6)), int(std::lround(dx / n * 6)));
  EXPECT_EQ(t->ClickedLine(near3.x(), near3.y()), slanted);
  EXPECT_EQ(t->ClickedLine(far6.x(), far6.y()), nullptr);
  // A real click there selects it.
  QTest::mouseClick(W(), Qt::LeftButton, {}, near3);
  EXPECT_EQ(t->Selected(), slanted);
  // Still the four lines added above: a click that selects a line must not also leave a new one
  // behind.
  EXPECT_EQ(t->Lines()->Count(), 4);
}

TEST_F(DrawLineTool, DeleteSelectedWhileDrawingLeavesNoHalfLine) {
  auto* t = new TDrawLineTool(nullptr);
  Chart->Tools()->AddTool(t);
  auto* line = static_cast<TDrawLine*>(t->Lines()->Add());
  line->SetX0(2);
  line->SetY0(50);
  line->SetX1(8);
  line->SetY1(50);
  LayOut();
  // Press and release at one pixel on the line: it is selected and stays where it is.
  Drag(At(5, 50), At(5, 50));
  ASSERT_EQ(t->Selected(), line);
  // This press falls on empty space and starts a new line. The old line is then selected and
  // deleted before the button is released, so the release must neither finish the new line nor
  // touch the deleted one.
  Press(At(5, 10));
  Move(At(7, 20));
  t->SetSelected(line);
  t->DeleteSelected();
  Release(At(7, 20));
  EXPECT_EQ(t->Lines()->Count(), 0);
  EXPECT_EQ(t->Selected(), nullptr);
  // A freed line clears the selection itself.
  auto* l2 = static_cast<TDrawLine*>(t->Lines()->Add());
  t->SetSelected(l2);
  // The line is deleted directly and not through the tool, yet the tool must not go on pointing to
  // it.
  delete l2;
  EXPECT_EQ(t->Selected(), nullptr);
}

// ---- Annotation ----

using AnnotationTool = ToolChart;

TEST_F(AnnotationTool, TheBoxStandsAtItsCornerOfTheWholeControl) {
  auto* t = new TAnnotationTool(nullptr);
  t->SetText(QStringLiteral("Hello"));
  Chart->Tools()->AddTool(t);
  LayOut();
  TCanvas3D* C = Chart->Canvas();
  // Text is measured with the font that is selected on the canvas, so the tool's own font has to
  // be set before the expected width and height are taken.
  C->SelectFont(t->Shape()->Font());
  const int w = C->MeasureTextWidth(QStringLiteral("Hello")), h = C->GetFontHeight();
  // X and Y are where the text starts; the box reaches 4 pixels further left and 2 pixels further
  // up, right and down. At the left top it begins at (6, 8). At the right bottom its right edge is
  // 400 - w - 8 + w + 2 = 394 and its bottom edge 294.
  struct {
    TAnnotationPosition P;
    int X, Y;
  } cases[] = {{ppLeftTop, 10, 10},
               {ppLeftBottom, 10, 300 - h - 8},
               {ppRightTop, 400 - w - 8, 10},
               {ppRightBottom, 400 - w - 8, 300 - h - 8}};
  for (const auto& c : cases) {
    t->SetPosition(c.P);
    LayOut();
    const TRect r = t->Shape()->ShapeRect();
    EXPECT_EQ(r.Left, c.X - 4) << c.P;
    EXPECT_EQ(r.Top, c.Y - 2) << c.P;
    EXPECT_EQ(r.Right, c.X + w + 2) << c.P;
    EXPECT_EQ(r.Bottom, c.Y + h + 2) << c.P;
  }
  // A custom place and the click inside the box.
  t->Shape()->SetLeft(100);
  t->Shape()->SetTop(50);
  LayOut();
  EXPECT_EQ(t->Shape()->ShapeRect().Left, 100);
  int clicks = 0;
  t->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
  t->SetCursor(crHandPoint);
  Move(QPoint(105, 55));
  EXPECT_EQ(Chart->Cursor(), crHandPoint);
  Press(QPoint(105, 55));
  Release(QPoint(105, 55));
  // This press is 10 pixels left of the box, which now starts at 100, so only the first of the two
  // clicks is counted.
  Press(QPoint(90, 55));
  Release(QPoint(90, 55));
  EXPECT_EQ(clicks, 1);
}

TEST_F(AnnotationTool, EmptyTextIsOneSpaceAndLinesAreCentredTogether) {
  auto* t = new TAnnotationTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  TCanvas3D* C = Chart->Canvas();
  C->SelectFont(t->Shape()->Font());
  const int space = C->MeasureTextWidth(QStringLiteral(" ")), h = C->GetFontHeight();
  // The same margins as in the corner test: 4 + 2 pixels across and 2 + 2 down, around the size of
  // a single space. An annotation without text therefore still has a box.
  EXPECT_EQ(t->Shape()->ShapeRect().Width(), space + 6);
  EXPECT_EQ(t->Shape()->ShapeRect().Height(), h + 4);
  t->SetText(QStringLiteral("a") + QChar(13) + QStringLiteral("longer line"));
  t->SetTextAlignment(taCenter);
  t->Shape()->SetColor(clWhite);
  t->Shape()->Font()->SetColor(clBlack);
  const QImage img = LayOut();
  const TRect r = t->Shape()->ShapeRect();
  EXPECT_EQ(r.Height(), 2 * h + 4);
  // The short first line is inked around the centre line only.
  const int centre = (r.Left + r.Right) / 2 + 2;
  // The limits start crossed over. If no dark pixel is found they stay that way, and the ASSERT_LE
  // below stops the test before a meaningless middle is calculated.
  int minX = 10000, maxX = -1;
  for (int x = r.Left + 1; x < r.Right - 1; ++x)  // inside the frame
    for (int y = r.Top + 2; y < r.Top + 2 + h; ++y)
      if (img.pixel(x, y) != QRgbOf(clWhite) && qGray(img.pixel(x, y)) < 128) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  ASSERT_LE(minX, maxX);
  EXPECT_LE(std::abs((minX + maxX) / 2 - centre), 2);
}

TEST_F(AnnotationTool, CalloutStartsOnTheBoxAndStopsShortByItsDistance) {
  auto* t = new TAnnotationTool(nullptr);
  t->SetText(QStringLiteral("Box"));
  t->Callout()->Arrow()->SetVisible(true);
  t->Callout()->Arrow()->SetColor(clRed);
  t->Callout()->SetXPosition(30);
  t->Callout()->SetYPosition(200);
  Chart->Tools()->AddTool(t);
  QImage img = LayOut();
  const TRect r = t->Shape()->ShapeRect();
  // The target lies below, horizontally within the box: from the middle of the bottom.
  const int mid = (r.Left + r.Right) / 2;
  // The arrow runs at a slant from under the box to X 30, so its column on a given row is not
  // known exactly. The helper searches a short stretch of that row for red.
  auto redIn = [&](const QImage& I, int y) {
    for (int x = 20; x <= 31; ++x)
      if (I.pixel(x, y) == QRgbOf(clRed)) return true;
    return false;
  };
  EXPECT_EQ(img.pixel(30, 200), QRgbOf(clRed));
  EXPECT_TRUE(redIn(img, 195));
  EXPECT_EQ(img.pixel(mid, r.Bottom + 1), QRgbOf(clRed));
  // The box keeps its text over the arrow's start.
  bool ink = false;
  for (int x = r.Left + 1; x < r.Right - 1; ++x)
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) ink |= qGray(img.pixel(x, y)) < 100;
  EXPECT_TRUE(ink);
  // With a distance of 10 the arrow has to end about 10 pixels before the target at Y 200: row
  // 195, red until now, must be empty, while row 189 still belongs to the arrow.
  t->Callout()->SetDistance(10);
  img = LayOut();
  EXPECT_FALSE(redIn(img, 195));
  EXPECT_TRUE(redIn(img, 189));
}

// The arrow starts white; on the white panel of a chart it is drawn black, and an arrow
// of another colour keeps it.
TEST_F(AnnotationTool, TheDefaultArrowShowsOnAWhitePanel) {
  auto* t = new TAnnotationTool(nullptr);
  t->SetText(QStringLiteral("Box"));
  t->Callout()->Arrow()->SetVisible(true);
  t->Callout()->SetXPosition(30);
  t->Callout()->SetYPosition(200);
  Chart->Tools()->AddTool(t);
  Chart->SetColor(clWhite);
  // The property itself stays white. The black pixel checked next is a choice made while drawing,
  // so a change of the panel colour can bring the white arrow back without anyone setting it.
  EXPECT_EQ(t->Callout()->Arrow()->Color(), clWhite);
  QImage img = LayOut();
  const int mid = (t->Shape()->ShapeRect().Left + t->Shape()->ShapeRect().Right) / 2;
  EXPECT_EQ(img.pixel(30, 200), QRgbOf(clBlack));
  EXPECT_EQ(img.pixel(mid, t->Shape()->ShapeRect().Bottom + 1), QRgbOf(clBlack));
  // On a black panel the white arrow shows as it is.
  Chart->SetColor(clBlack);
  img = LayOut();
  EXPECT_EQ(img.pixel(30, 200), QRgbOf(clWhite));
  Chart->SetColor(clWhite);
  t->Callout()->Arrow()->SetColor(clBlue);
  img = LayOut();
  EXPECT_EQ(img.pixel(30, 200), QRgbOf(clBlue));
  // The check is the annotation's own: the marks' setting is left as it was.
  EXPECT_FALSE(CheckArrowColor);
}

// ---- Axis arrows ----

using AxisArrowTool = ToolChart;

TEST_F(AxisArrowTool, ClickingAnArrowScrollsTheAxis) {
  Chart->BottomAxis()->SetRange(0, 50);
  auto* t = new TAxisArrowTool(nullptr);
  // The tool is not added to the chart's list by hand: giving it an axis also puts it on that
  // axis's chart, as the last check of this test shows.
  t->SetAxis(Chart->BottomAxis());
  LayOut();
  TChartAxis* a = Chart->BottomAxis();
  const int line = a->AxisLinePosition;
  std::vector<bool> clicks;
  t->OnClick = [&](TObject*, bool AtStart) { clicks.push_back(AtStart); };
  // Each click ends with a layout, so the next one is made against the axis as it was drawn after
  // the scroll.
  auto click = [&](int x, int y) {
    Press(QPoint(x, y));
    Release(QPoint(x, y));
    LayOut();
  };
  click(a->StartPixel + 8, line);
  // One click moves the axis by a tenth of its range, 5 of 50 here. The start arrow raises both
  // ends, the end arrow lowers them, and ScrollInverted swaps the two.
  EXPECT_DOUBLE_EQ(a->Minimum(), 5);
  EXPECT_DOUBLE_EQ(a->Maximum(), 55);
  a->SetRange(0, 50);
  LayOut();
  click(a->EndPixel - 8, line + 2);
  EXPECT_DOUBLE_EQ(a->Minimum(), -5);
  EXPECT_DOUBLE_EQ(a->Maximum(), 45);
  a->SetRange(0, 50);
  t->SetScrollInverted(true);
  LayOut();
  click(a->StartPixel + 8, line);
  EXPECT_DOUBLE_EQ(a->Minimum(), -5);
  // Strict bounds and 3 pixels off the line miss; OnClick still fires (AtStart False).
  a->SetRange(0, 50);
  LayOut();
  click(a->StartPixel, line);
  click(a->StartPixel + t->Length(), line);
  click(a->StartPixel + 8, line + 3);
  EXPECT_DOUBLE_EQ(a->Minimum(), 0);
  // The handler is called for each click on the chart, hit or miss: start, end, start, and then
  // False for the three misses. False alone therefore does not tell the end arrow from a click
  // beside both arrows.
  EXPECT_EQ(clicks, (std::vector<bool>{true, false, true, false, false, false}));
  // A handler that forbids scrolling stops the shift, not the click.
  bool asked = false;
  Chart->OnAllowScroll = [&](TChartAxis*, double& Min, double&, bool& Allow) {
    asked = true;
    EXPECT_DOUBLE_EQ(Min, -5);  // inverted: the start arrow scrolls back
    Allow = false;
  };
  click(a->StartPixel + 8, line);
  EXPECT_TRUE(asked);
  EXPECT_DOUBLE_EQ(a->Minimum(), 0);
  EXPECT_EQ(clicks.size(), 7u);
  EXPECT_EQ(a->ParentChart()->Tools()->IndexOf(t), 0);
}

TEST_F(AxisArrowTool, ArrowsAreDrawnAtTheEndsOfTheAxisLine) {
  auto* t = new TAxisArrowTool(nullptr);
  t->Brush()->SetColor(clRed);
  t->Pen()->SetColor(clRed);
  t->SetAxis(Chart->LeftAxis());
  const QImage img = LayOut();
  TChartAxis* a = Chart->LeftAxis();
  EXPECT_EQ(img.pixel(a->AxisLinePosition, a->StartPixel + 4), QRgbOf(clRed));
  EXPECT_EQ(img.pixel(a->AxisLinePosition, a->EndPixel - 4), QRgbOf(clRed));
  t->SetPosition(aaEnd);
  const QImage img2 = LayOut();
  // Sampled 2 pixels beside the axis line, where the arrow's body would be. With aaEnd the start
  // arrow is neither drawn nor clickable, and ClickedArrow answers -1 for no arrow.
  EXPECT_NE(img2.pixel(a->AxisLinePosition + 2, a->StartPixel + 8), QRgbOf(clRed));
  EXPECT_EQ(t->ClickedArrow(a->AxisLinePosition, a->StartPixel + 8), -1);
}

// ---- Grid bands ----

using GridBandTool = ToolChart;

TEST_F(GridBandTool, BandsAlternateBetweenTheGridLines) {
  Chart->LeftAxis()->SetIncrement(25);
  auto* t = new TGridBandTool(nullptr);
  t->Band1()->SetColor(clYellow);
  t->Band2()->SetColor(clAqua);
  t->SetAxis(Chart->LeftAxis());
  const QImage img = LayOut();
  // A reference to the axis's own list, so after the later layout without the tool it holds the
  // positions of that new drawing.
  const std::vector<int>& ticks = Chart->LeftAxis()->TickPositions;
  ASSERT_GE(ticks.size(), 3u);
  const int x = Chart->ChartRect().Left + 20;
  const QRgb first = img.pixel(x, (ticks[0] + ticks[1]) / 2), second = img.pixel(x, (ticks[1] + ticks[2]) / 2);
  // Which of the two colours comes first is left open; only the change from one band to the next
  // is required.
  EXPECT_TRUE((first == QRgbOf(clYellow) && second == QRgbOf(clAqua)) ||
              (first == QRgbOf(clAqua) && second == QRgbOf(clYellow)));
  EXPECT_NE(first, second);
  // The hook leaves the axis with the tool.
  delete t;
  // The tool had put a handler on the axis that draws the bands. If it were still there after the
  // delete, the next drawing would call into a tool that no longer exists.
  EXPECT_FALSE(bool(Chart->LeftAxis()->BeforeDrawGrid));
  const QImage plain = LayOut();
  EXPECT_EQ(plain.pixel(x, (ticks[0] + ticks[1]) / 2), QRgbOf(Chart->BackWall()->Color()));
}

TEST_F(GridBandTool, ClearBandsDrawNothingAndATransparentBandMixes) {
  Chart->LeftAxis()->SetIncrement(50);
  auto* t = new TGridBandTool(nullptr);
  t->Band1()->SetStyle(bsClear);
  t->Band2()->SetStyle(bsClear);
  t->SetAxis(Chart->LeftAxis());
  const QImage clear = LayOut();
  const int x = Chart->ChartRect().Left + 20;
  const std::vector<int> ticks = Chart->LeftAxis()->TickPositions;
  EXPECT_EQ(clear.pixel(x, (ticks[0] + ticks[1]) / 2), QRgbOf(Chart->BackWall()->Color()));
  t->Band1()->SetStyle(bsSolid);
  t->Band2()->SetStyle(bsSolid);
  t->Band1()->SetColor(clBlack);
  t->Band2()->SetColor(clBlack);
  t->Band1()->SetTransparency(50);
  t->Band2()->SetTransparency(50);
  const QImage mixed = LayOut();
  // Half black over the back wall.
  const int g = qGray(mixed.pixel(x, (ticks[0] + ticks[1]) / 2));
  // With 50 percent transparency black takes half of the wall's brightness, so a white wall of 255
  // would come out near 127. The tolerance of 4 allows for rounding in the mixing.
  EXPECT_NEAR(g, qGray(QRgbOf(Chart->BackWall()->Color())) / 2, 4);
}

// ---- Colour band and colour line ----

using ColorBandTool = ToolChart;

TEST_F(ColorBandTool, FillsBetweenItsValuesInEitherOrderAndCutsAtTheAxis) {
  // The series is hidden so that its points cannot cover the pixels tested here.
  Series->SetActive(false);
  auto* t = new TColorBandTool(nullptr);
  t->SetColor(clLime);
  t->Pen()->SetVisible(false);
  t->SetAxis(Chart->BottomAxis());
  // The start is deliberately larger than the end. The picture must be identical, pixel for pixel,
  // to the one drawn after the two values are put in order.
  t->SetStartValue(6);
  t->SetEndValue(3);
  const QImage img = LayOut();
  const int y = Chart->ChartYCenter();
  EXPECT_EQ(img.pixel(At(4.5, 0).x(), y), QRgbOf(clLime));
  EXPECT_NE(img.pixel(At(2, 0).x(), y), QRgbOf(clLime));
  EXPECT_NE(img.pixel(At(7, 0).x(), y), QRgbOf(clLime));
  t->SetStartValue(3);
  t->SetEndValue(6);
  EXPECT_EQ(LayOut(), img);
  // Overlapping the end of the axis: cut there; wholly outside: nothing.
  t->SetEndValue(50);
  const QImage cut = LayOut();
  EXPECT_EQ(cut.pixel(Chart->BottomAxis()->EndPixel - 1, y), QRgbOf(clLime));
  EXPECT_NE(cut.pixel(Chart->BottomAxis()->EndPixel + 3, y), QRgbOf(clLime));
  t->SetStartValue(20);
  t->SetEndValue(30);
  const QImage none = LayOut();
  // A band from 20 to 30 lies wholly beyond the axis end at 10. Cutting it at the axis must leave
  // nothing, not a thin strip at the edge, so the whole width is sampled.
  for (int x = Chart->ChartRect().Left; x < Chart->ChartRect().Right; x += 5)
    EXPECT_NE(none.pixel(x, y), QRgbOf(clLime));
}

TEST_F(ColorBandTool, AVerticalAxisBandWithTransparency) {
  Series->SetActive(false);
  auto* t = new TColorBandTool(nullptr);
  t->SetColor(clBlack);
  t->SetTransparency(50);
  t->SetAxis(Chart->LeftAxis());
  t->SetStartValue(40);
  t->SetEndValue(60);
  const QImage img = LayOut();
  const int g = qGray(img.pixel(Chart->ChartXCenter(), At(0, 50).y()));
  EXPECT_NEAR(g, qGray(QRgbOf(Chart->BackWall()->Color())) / 2, 4);
  EXPECT_EQ(img.pixel(Chart->ChartXCenter(), At(0, 80).y()), QRgbOf(Chart->BackWall()->Color()));
}

using ColorLineTool = ToolChart;

TEST_F(ColorLineTool, StandsAtItsValueAndDragsWithinTheAxis) {
  Series->SetActive(false);
  auto* t = new TColorLineTool(nullptr);
  t->Pen()->SetColor(clRed);
  t->SetAxis(Chart->BottomAxis());
  t->SetValue(4);
  QImage img = LayOut();
  const int y = Chart->ChartYCenter();
  EXPECT_EQ(img.pixel(At(4, 0).x(), y), QRgbOf(clRed));
  int drags = 0, ends = 0;
  t->OnDragLine = [&](TObject*) { ++drags; };
  t->OnEndDragLine = [&](TObject*) { ++ends; };
  // 3 pixels off does not start a drag; 2 does.
  Chart->Zoom()->SetAllow(false);
  Drag(QPoint(At(4, 0).x() + 3, y), QPoint(At(6, 0).x(), y));
  EXPECT_DOUBLE_EQ(t->Value(), 4);
  // A release without a drag before it must not report the end of one.
  EXPECT_EQ(ends, 0);
  Move(QPoint(At(4, 0).x() + 2, y));
  EXPECT_EQ(Chart->Cursor(), crHSplit);
  // Counted before the press, so that the press and the move are both covered by the check that
  // nothing was drawn again.
  const int draws = Draws;
  Press(QPoint(At(4, 0).x() + 2, y));
  Move(At(7, 50));
  EXPECT_DOUBLE_EQ(t->Value(), Chart->BottomAxis()->PixelToValue(At(7, 50).x()));
  EXPECT_EQ(drags, 1);
  Shown();
  EXPECT_EQ(Draws, draws);  // the line moved as an outline in the buffer
  // The mouse goes 40 pixels past the axis, but the value stops at the axis end. The button is
  // released out there too, and the drag still has to end properly.
  Move(QPoint(Chart->BottomAxis()->EndPixel + 40, y));
  EXPECT_DOUBLE_EQ(t->Value(), Chart->BottomAxis()->PixelToValue(Chart->BottomAxis()->EndPixel));
  Release(QPoint(Chart->BottomAxis()->EndPixel + 40, y));
  EXPECT_EQ(ends, 1);
  img = LayOut();
  EXPECT_EQ(img.pixel(Chart->BottomAxis()->EndPixel, y), QRgbOf(clRed));
}

TEST_F(ColorLineTool, StylesFollowTheAxisAndCodeValuesArePulledIn) {
  auto* t = new TColorLineTool(nullptr);
  t->SetAxis(Chart->LeftAxis());
  t->SetStyle(clMaximum);
  // In the styles other than custom the value is read from the axis when it is asked for: the
  // maximum goes from 100 to 40 with the new range, and the centre of 0 to 40 is 20.
  EXPECT_DOUBLE_EQ(t->EffectiveValue(), 100);
  Chart->LeftAxis()->SetRange(0, 40);
  EXPECT_DOUBLE_EQ(t->EffectiveValue(), 40);
  t->SetStyle(clCenter);
  EXPECT_DOUBLE_EQ(t->EffectiveValue(), 20);
  // Setting a value in code switches the style to custom. The value is brought within the axis at
  // the next drawing, so it is checked after a layout: 500 becomes 40, unless NoLimitDrag is on.
  t->SetValue(500);
  EXPECT_EQ(t->Style(), clCustom);
  LayOut();
  EXPECT_DOUBLE_EQ(t->Value(), 40);
  t->SetNoLimitDrag(true);
  t->SetValue(500);
  LayOut();
  EXPECT_DOUBLE_EQ(t->Value(), 500);
}

TEST_F(ColorLineTool, TheDragOutlineIsXorAndTwiceLeavesTheBuffer) {
  Series->SetActive(false);
  auto* t = new TColorLineTool(nullptr);
  t->SetAxis(Chart->LeftAxis());
  t->SetValue(30);
  LayOut();
  const QImage before = Buffer();
  auto outline = [&] {
    DrawToolFeedback(Chart, [&] {
      // The pen is selected first and the mode set after it, so the mode is the last word. Like
      // XOR, not-XOR undoes itself: a bit 1 drawn with pen bit 0 becomes 0, and drawn once more
      // becomes 1 again.
      Chart->Canvas()->SelectPen(t->Pen());
      Chart->Canvas()->Pen()->SetMode(pmNotXor);
      t->DrawColorLine(true);
    });
  };
  outline();
  EXPECT_NE(Buffer(), before);
  outline();
  EXPECT_EQ(Buffer(), before);
}

// ---- Rotate ----

TEST(RotateToolCalc, RotationAndElevationStayInTheGdiRanges) {
  // Each row gives a start angle, a step and the two results. Rotation wraps at 360 and is held to
  // 270 to 360 or 0 to 90: 345 + 30 gives 15 and 80 + 20 stops at 90. Elevation does not wrap: 345
  // + 30 stops at 360 and 345 - 90 at 270. An elevation that starts outside that range is not
  // pulled in by a rising step, so 80 + 20 gives 100.
  struct {
    int Angle, Delta, Rotation, Elevation;
  } cases[] = {{345, 0, 345, 345}, {345, 30, 15, 360},  {345, -90, 270, 270}, {10, -20, 350, 270},
               {80, 20, 90, 100},  {300, -40, 260 < 270 ? 270 : 260, 270}, {355, 10, 5, 360}};
  for (const auto& c : cases) {
    EXPECT_EQ(TRotateTool::CalcRotation(false, c.Angle, c.Delta), c.Rotation) << c.Angle << " " << c.Delta;
    EXPECT_EQ(TRotateTool::CalcElevation(false, c.Angle, c.Delta), c.Elevation) << c.Angle << " " << c.Delta;
  }
  // Any run of steps keeps the GDI view within its ranges.
  int rotation = 345, elevation = 345;
  for (int i = 0; i < 2000; ++i) {
    // A repeatable spread of steps from -30 to 30. Since 61 is prime and does not divide 7919,
    // each of the 61 steps occurs within any 61 passes.
    const int delta = (i * 7919) % 61 - 30;
    rotation = TRotateTool::CalcRotation(false, rotation, delta);
    elevation = TRotateTool::CalcElevation(false, elevation, -delta);
    ASSERT_TRUE((rotation >= 270 && rotation <= 360) || (rotation >= 0 && rotation <= 90)) << rotation;
    ASSERT_TRUE(elevation >= 270 && elevation <= 360) << elevation;
  }
  // With the first argument True the angle stops at 0: 10 - 20 gives 0, where the limited view
  // above wraps rotation to 350 and holds elevation at 270.
  EXPECT_EQ(TRotateTool::CalcRotation(true, 10, -20), 0);
  EXPECT_EQ(TRotateTool::CalcElevation(true, 10, -20), 0);
}

using RotateTool = ToolChart;

TEST_F(RotateTool, DraggingAcrossTheChartTurnsTheView) {
  Chart->SetView3D(true);
  Chart->View3DOptions()->SetRotation(345);
  Chart->View3DOptions()->SetElevation(345);
  auto* t = new TRotateTool(nullptr);
  Chart->Tools()->AddTool(t);
  int rotates = 0;
  t->OnRotate = [&](TObject*) { ++rotates; };
  LayOut();
  // A third of the width: 30 degrees.
  Press(QPoint(100, 150));
  // The full width stands for 90 degrees. 400 / 3 is 133 whole pixels, and 133 * 90 / 400 = 29.9
  // rounds to 30, so the rotation goes from 345 past 360 to 15.
  Move(QPoint(100 + 400 / 3, 150));
  EXPECT_EQ(Chart->View3DOptions()->Rotation(), 15);
  EXPECT_FALSE(Chart->View3DOptions()->Orthogonal());
  Move(QPoint(100 + 400 / 3, 150 - 100));  // up a third of the height: +30, capped at 360
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 360);
  Release(QPoint(100 + 400 / 3, 50));
  // One call for each of the two moves; the press and the release do not count as turns.
  EXPECT_EQ(rotates, 2);
  EXPECT_FALSE(t->Dragging());
  // Inverted and rotation only.
  t->SetInverted(true);
  t->SetStyle(rsRotation);
  // Inverted, the same 133 pixels to the right now subtract 30 degrees: 15 goes back to 345. The
  // drag also rises by 50 pixels, which the rotation-only style must ignore.
  Drag(QPoint(200, 150), QPoint(200 + 400 / 3, 100));
  EXPECT_EQ(Chart->View3DOptions()->Rotation(), 345);
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 360);
}

// A drag in one-pixel steps turns the view as far as one long move: 120 pixels of 400
// are 27 degrees, though each step alone is less than one.
TEST_F(RotateTool, SmallStepsAddUpToTheDraggedAngle) {
  Chart->SetView3D(true);
  // The start angles leave room for the whole drag: 300 + 27 = 327 and 340 + 18 = 358 both stay
  // below 360. At a limit, the way back could not show whether small steps are lost.
  Chart->View3DOptions()->SetRotation(300);
  Chart->View3DOptions()->SetElevation(340);
  auto* t = new TRotateTool(nullptr);
  Chart->Tools()->AddTool(t);
  LayOut();
  Press(QPoint(100, 200));
  // Each step across is 90 / 400 = 0.225 degrees. Rounding each step by itself would lose them
  // all, so the angle has to follow from the distance to the press, or the remainder has to be
  // carried along.
  for (int i = 1; i <= 120; ++i) Move(QPoint(100 + i, 200 - i / 2));
  EXPECT_EQ(Chart->View3DOptions()->Rotation(), 327);
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 340 + 18);  // 60 of 300 pixels up
  // Back to the start: the view as it was.
  for (int i = 119; i >= 0; --i) Move(QPoint(100 + i, 200 - i / 2));
  Release(QPoint(100, 200));
  EXPECT_EQ(Chart->View3DOptions()->Rotation(), 300);
  EXPECT_EQ(Chart->View3DOptions()->Elevation(), 340);
}

TEST_F(RotateTool, AVisiblePenShowsAWireBoxAndRepaintsOnlyAtTheEnd) {
  Chart->SetView3D(true);
  auto* t = new TRotateTool(nullptr);
  t->Pen()->SetVisible(true);
  Chart->Tools()->AddTool(t);
  const QImage before = LayOut();
  const int draws = Draws;
  Press(QPoint(100, 150));
  Release(QPoint(100, 150));
  EXPECT_TRUE(Chart->AutoRepaint());  // a click without a drag leaves it
  LayOut();
  // Counted again after the plain click and its layout, so the drag below is measured on its own.
  const int afterClick = Draws;
  Press(QPoint(100, 150));
  Move(QPoint(140, 150));
  EXPECT_FALSE(Chart->AutoRepaint());
  Move(QPoint(180, 150));
  const QImage dragging = Shown();
  EXPECT_EQ(Draws, afterClick);  // only the wire box moved
  EXPECT_NE(dragging, before);
  // During the drag automatic repainting is off and the box alone shows the turn. The release must
  // switch it on again and bring the one real drawing that shows the chart in its new position.
  Release(QPoint(180, 150));
  EXPECT_TRUE(Chart->AutoRepaint());
  Shown();
  EXPECT_GT(Draws, afterClick);
  Q_UNUSED(draws)
}

// ---- Image ----

using ChartImageTool = ToolChart;

TEST_F(ChartImageTool, ThePictureCoversTheSeriesValues) {
  auto* t = new TChartImageTool(nullptr);
  TBitmap bmp;
  bmp.SetWidth(4);
  bmp.SetHeight(4);
  bmp.Canvas()->Brush()->SetColor(clFuchsia);
  bmp.Canvas()->FillRect(TRect(0, 0, 4, 4));
  t->Picture()->SetGraphic(&bmp);
  t->SetSeries(Series);
  // The picture takes its place from the series values even while the series is hidden, and hiding
  // it keeps its points off the tested pixels.
  Series->SetActive(false);
  Chart->Tools()->AddTool(t);
  const QImage img = LayOut();
  // The values span X 1 to 9 and Y 20 to 80, so (5, 50) lies within the picture, while X 0.5 is
  // left of it and Y 90 above it.
  EXPECT_EQ(img.pixel(At(5, 50).x(), At(5, 50).y()), QRgbOf(clFuchsia));
  EXPECT_NE(img.pixel(At(0.5, 50).x(), At(0.5, 50).y()), QRgbOf(clFuchsia));
  EXPECT_NE(img.pixel(At(5, 90).x(), At(5, 90).y()), QRgbOf(clFuchsia));
  // A single point covers a zero-width rectangle.
  Series->Clear();
  Series->AddXYPoint(5, 50);
  const TRect r = t->ImageRect();
  EXPECT_EQ(r.Width(), 0);
  // Without series: the axes' range.
  t->SetSeries(nullptr);
  LayOut();
  const TRect all = t->ImageRect();
  EXPECT_EQ(all.Left, Chart->BottomAxis()->ValueToPixel(0));
  EXPECT_EQ(all.Bottom, Chart->LeftAxis()->ValueToPixel(0));
}

// ---- Series animation ----

using SeriesAnimationTool = ToolChart;

TEST_F(SeriesAnimationTool, GrowsTheValuesAndLeavesThemAsTheyWere) {
  auto* t = new TSeriesAnimationTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  std::vector<int> steps;
  std::vector<double> middle;
  t->OnStep = [&](TObject*, int s) {
    steps.push_back(s);
    if (s == 50) middle.push_back(Series->YValues()->Value[2]);
  };
  t->Animate();
  // Steps 0 to 100 are both included, which makes 101 calls for the default of 100 steps.
  ASSERT_EQ(steps.size(), 101u);
  EXPECT_EQ(steps.front(), 0);
  EXPECT_EQ(steps.back(), 100);
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_DOUBLE_EQ(middle[0], 20 + (80 - 20) * 0.5);  // from the minimum 20
  // The original values have to be back exactly, so these are plain comparisons without a
  // tolerance.
  EXPECT_EQ(Series->YValues()->Value[0], 20);
  EXPECT_EQ(Series->YValues()->Value[1], 50);
  EXPECT_EQ(Series->YValues()->Value[2], 80);
  // Zero means that each batch begun during the run was also ended, so the series is not left
  // holding back its updates.
  EXPECT_EQ(Series->BatchCount(), 0);
  EXPECT_FALSE(t->Running());
  // An empty series has nothing to animate.
  Series->Clear();
  steps.clear();
  t->Animate();
  EXPECT_TRUE(steps.empty());
}

TEST_F(SeriesAnimationTool, GroupsZeroStepsAndASecondAnimateDuringARun) {
  // Thirds have no exact binary form. Values calculated back from the last step could differ in
  // their last digits, and the exact comparison with the saved copy would show it.
  for (int i = 0; i < 9; ++i) Series->AddXYPoint(10 + i, 1.0 / 3 + i);
  const std::vector<double> before(Series->YValues()->Value.begin(),
                                   Series->YValues()->Value.begin() + Series->Count());
  auto owned = std::make_unique<TSeriesAnimationTool>(nullptr);
  TSeriesAnimationTool* t = owned.get();
  t->SetSeries(Series);
  t->SetDrawEvery(5);
  t->SetSteps(3);
  t->SetStartAtMin(false);
  t->SetStartValue(-7);
  int runs = 0, nested = 0;
  t->OnStep = [&](TObject*, int s) {
    ++runs;
    if (s == 0) {
      // The nested call comes once in each of the three groups. If it were not refused, it would
      // start a run inside the run, and the count of 12 steps would not hold.
      t->Animate();  // does nothing while running
      ++nested;
    }
  };
  t->Animate();
  EXPECT_EQ(runs, 3 * 4);  // 12 points: groups of 5, 5 and 2, four steps each
  EXPECT_EQ(nested, 3);
  for (int i = 0; i < Series->Count(); ++i) EXPECT_EQ(Series->YValues()->Value[size_t(i)], before[size_t(i)]);
  // No steps at all is one step, not a division by zero.
  t->SetSteps(0);
  runs = 0;
  std::vector<double> seen;
  t->OnStep = [&](TObject*, int) {
    ++runs;
    seen.push_back(Series->YValues()->Value[0]);
  };
  // Zero for DrawEvery puts all points into one group. With the single step this gives two calls:
  // step 0 with the start value -7 and step 1 with the original 20.
  t->SetDrawEvery(0);
  t->Animate();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(seen, (std::vector<double>{-7, 20}));
  for (double v : Series->YValues()->Value) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SeriesAnimationTool, ASeriesFreedWhileItAnimatesStopsTheRun) {
  auto* t = new TSeriesAnimationTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  int steps = 0;
  t->OnStep = [&](TObject*, int s) {
    ++steps;
    if (s == 10) {
      // As a message handled between steps would.
      QTimer::singleShot(0, [this] {
        // The pointer is cleared along with the delete because it belongs to the test fixture,
        // which would otherwise go on holding a freed series.
        delete Series;
        Series = nullptr;
      });
    }
  };
  t->Animate();
  // The timer can only fire if events are handled, and nothing after Animate does that before this
  // check. The series was thus deleted in the middle of the run, between two steps.
  EXPECT_EQ(Series, nullptr);
  // An upper limit rather than an exact count: the timer is set at step 10, and at which of the
  // next steps it fires is up to the event handling.
  EXPECT_LT(steps, 20);
  EXPECT_FALSE(t->Running());
  EXPECT_EQ(t->Series(), nullptr);
  LayOut();
}

TEST_F(SeriesAnimationTool, StopEndsTheRunAtItsNextStepAndGivesTheValuesBack) {
  auto* t = new TSeriesAnimationTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  t->Stop();  // nothing runs: the next run is not cut short
  int steps = 0, nested = 0;
  t->OnStep = [&](TObject*, int s) {
    ++steps;
    if (s == 10) {
      t->Stop();
      // A run asked for while the stopped one ends does not start on grown values.
      t->Animate();
      ++nested;
    }
  };
  t->Animate();
  // Stop is asked for inside step 10, which still completes; step 11 is not reached. The refused
  // nested run adds no steps of its own.
  EXPECT_EQ(steps, 11);  // steps 0 to 10 of 100
  EXPECT_EQ(nested, 1);
  EXPECT_FALSE(t->Running());
  // A stopped run has to put the values back just as a finished one does, or the series would keep
  // the heights of step 10.
  EXPECT_EQ(Series->YValues()->Value[0], 20);
  EXPECT_EQ(Series->YValues()->Value[1], 50);
  EXPECT_EQ(Series->YValues()->Value[2], 80);
  EXPECT_EQ(Series->BatchCount(), 0);
  // A stopped tool runs in full the next time.
  steps = 0;
  t->OnStep = [&](TObject*, int) { ++steps; };
  t->Animate();
  EXPECT_EQ(steps, 101);
}

}  // namespace
