// The drag-point tool with real mouse drags: which values change, and the position
// order that a dragged point keeps.
#include "JovDragPoint.h"
#include "ToolChart.h"

namespace {

using DragPointTool = ToolChart;

TEST_F(DragPointTool, DragStylesChangeTheirValuesOnly) {
  auto* t = new TDragPointTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  std::vector<int> dragged;
  t->OnDragPoint = [&](TDragPointTool*, int Index) { dragged.push_back(Index); };
  struct {
    TDragPointStyle Style;
    bool X, Y;
  } cases[] = {{dsY, false, true}, {dsX, true, false}, {dsBoth, true, true}};
  for (const auto& c : cases) {
    t->SetDragStyle(c.Style);
    LayOut();
    const double x0 = Series->XValues()->Value[1], y0 = Series->YValues()->Value[1];
    const QPoint from = PointOf(1), to = from + QPoint(12, -25);
    Drag(from, to);
    EXPECT_EQ(t->DragIndex(), -1);
    EXPECT_DOUBLE_EQ(Series->XValues()->Value[1], c.X ? Chart->BottomAxis()->PixelToValue(to.x()) : x0)
        << c.Style;
    EXPECT_DOUBLE_EQ(Series->YValues()->Value[1], c.Y ? Chart->LeftAxis()->PixelToValue(to.y()) : y0) << c.Style;
  }
  EXPECT_EQ(dragged, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Series->BatchCount(), 0);
  EXPECT_FALSE(Chart->Zoom()->Active);  // the press was the tool's
}

TEST_F(DragPointTool, ADraggedPointStaysBetweenItsNeighbours) {
  auto* t = new TDragPointTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  // Far past the next point and past the previous one: X stops at the neighbour.
  Drag(PointOf(1), At(9.8, 60));
  EXPECT_DOUBLE_EQ(Series->XValues()->Value[1], 9);
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[1], Chart->LeftAxis()->PixelToValue(At(9.8, 60).y()));
  LayOut();
  Drag(PointOf(1), At(0.2, 60));
  EXPECT_DOUBLE_EQ(Series->XValues()->Value[1], 1);
  for (int i = 1; i < Series->Count(); ++i)
    EXPECT_LE(Series->XValues()->Value[size_t(i) - 1], Series->XValues()->Value[size_t(i)]);
  // The first and last points move freely outwards.
  LayOut();
  Drag(PointOf(0), At(0.3, 20));
  EXPECT_DOUBLE_EQ(Series->XValues()->Value[0], Chart->BottomAxis()->PixelToValue(At(0.3, 20).x()));
  // An unordered series is not held.
  Series->XValues()->SetOrder(loNone);
  LayOut();
  Drag(PointOf(1), At(9.8, 60));
  EXPECT_DOUBLE_EQ(Series->XValues()->Value[1], Chart->BottomAxis()->PixelToValue(At(9.8, 60).x()));
}

// In 3D with a second series in front, the first is drawn behind, away from its plane's
// pixels by the projection at its depth: dragged from where it is shown, a point moves as
// far as the mouse and stays under it.
TEST_F(DragPointTool, In3DTheDraggedPointStaysUnderTheMouse) {
  Chart->SetView3D(true);
  Chart->SetChart3DPercent(40);
  auto* front = new TPointSeries(nullptr);
  Chart->AddSeries(front);
  front->AddXYPoint(2, 70);
  auto* t = new TDragPointTool(nullptr);
  t->SetSeries(Series);
  Chart->Tools()->AddTool(t);
  LayOut();
  TCanvas3D* C = Chart->Canvas();
  const int z = Series->StartZ();
  const int x = Series->XScreenPos(1), y = Series->YScreenPos(1);
  const TPoint shownFrom = C->ProjectPoint(x, y, z);
  ASSERT_NE(shownFrom.X, x);  // the projection moves it
  const TPoint shownTo = C->ProjectPoint(x + 6, y - 30, z);
  Drag(QPoint(shownFrom.X, shownFrom.Y), QPoint(shownTo.X, shownTo.Y));
  EXPECT_DOUBLE_EQ(Series->XValues()->Value[1], Chart->BottomAxis()->PixelToValue(x + 6));
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[1], Chart->LeftAxis()->PixelToValue(y - 30));
  LayOut();
  EXPECT_EQ(Series->XScreenPos(1), x + 6);
  EXPECT_EQ(Series->YScreenPos(1), y - 30);
}

TEST_F(DragPointTool, WithoutSeriesOrOnEmptySpaceNothingMoves) {
  auto* t = new TDragPointTool(nullptr);
  Chart->Tools()->AddTool(t);
  Chart->Zoom()->SetAllow(false);
  Drag(PointOf(1), PointOf(1) + QPoint(30, 30));
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[1], 50);
  t->SetSeries(Series);
  Drag(At(3, 90), At(5, 50));
  EXPECT_DOUBLE_EQ(Series->YValues()->Value[1], 50);
  const QPoint p = PointOf(1);
  Series->Clear();
  Drag(p, p + QPoint(5, 5));
  EXPECT_EQ(Series->Count(), 0);
}

}  // namespace
