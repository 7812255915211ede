// The Gantt drag tool driven by real mouse events: moving bars, stretching their ends,
// the hover cursors, the strict grab tolerance and the kept start order.
#include "JovGanttTool.h"

#include "JovQenCo.h"
#include "ToolChart.h"

namespace {

struct TGanttToolTest : ToolChart {
  TGanttSeries* G = nullptr;
  TGanttTool* Tool = nullptr;
  void SetUp() override {
    ToolChart::SetUp();
    Series->SetActive(false);
    G = new TGanttSeries(nullptr);
    Chart->AddSeries(G);
    G->Pointer()->SetVertSize(8);
    G->AddGantt(2, 4, 20);
    G->AddGantt(5, 8, 50);
    G->AddGantt(7, 9, 80);
    Tool = new TGanttTool(nullptr);
    Tool->SetSeries(G);
    Chart->Tools()->AddTool(Tool);
    LayOut();
  }
  double Start(int I) { return G->StartValues()->Value[size_t(I)]; }
  double End(int I) { return G->EndValues()->Value[size_t(I)]; }
  int Px(double V) { return Chart->BottomAxis()->ValueToPixel(V); }
  int Row(double V) { return Chart->LeftAxis()->ValueToPixel(V); }
  double Value(int P) { return Chart->BottomAxis()->PixelToValue(P); }
};

TEST_F(TGanttToolTest, DraggingABarMovesBothEnds) {
  int drags = 0;
  Tool->OnDragBar = [&](TGanttTool*, int Bar) {
    EXPECT_EQ(Bar, 1);
    ++drags;
  };
  const QPoint from(Px(6.5), Row(50)), to(Px(6.5) - 20, Row(50) + 2);
  Press(from);
  EXPECT_EQ(Tool->DragBar(), 1);
  EXPECT_EQ(Tool->DragPart(), pbAll);
  Move(to);
  Release(to);
  const double delta = Value(to.x()) - Value(from.x());
  EXPECT_NEAR(Start(1), 5 + delta, 1e-9);
  EXPECT_NEAR(End(1), 8 + delta, 1e-9);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(Tool->DragBar(), -1);
  // The bar is drawn at its new place.
  const QImage img = LayOut();
  EXPECT_NE(img.pixel(Px(5 + delta) + 2, Row(50)), img.pixel(Px(8 + delta) + 6, Row(50)));
}

TEST_F(TGanttToolTest, EndsAreStretchedAndStopAtTheOtherEnd) {
  QList<TGanttToolBarPart> parts;
  Tool->OnResizeBar = [&](TGanttTool*, int, TGanttToolBarPart P) { parts << P; };
  // Within MinPixels of the start, also though the press is on the bar.
  Press(QPoint(Px(2) + 3, Row(20)));
  EXPECT_EQ(Tool->DragPart(), pbStart);
  Move(QPoint(Px(4) + 40, Row(20)));
  Release(QPoint(Px(4) + 40, Row(20)));
  EXPECT_EQ(Start(0), 4);  // stopped at the end
  EXPECT_EQ(End(0), 4);

  Press(QPoint(Px(9) - 2, Row(80)));
  EXPECT_EQ(Tool->DragPart(), pbEnd);
  Move(QPoint(Px(9) + 30, Row(80)));
  Release(QPoint(Px(9) + 30, Row(80)));
  EXPECT_NEAR(End(2), 9 + Value(Px(9) + 30) - Value(Px(9) - 2), 1e-9);
  EXPECT_EQ(Start(2), 7);
  Press(QPoint(Px(End(2)), Row(80)));
  Move(QPoint(Px(0), Row(80)));
  Release(QPoint(Px(0), Row(80)));
  EXPECT_EQ(End(2), 7);
  EXPECT_EQ(parts, (QList<TGanttToolBarPart>{pbStart, pbEnd, pbEnd}));
}

TEST_F(TGanttToolTest, GrabToleranceIsStrictAndHoverSetsTheCursor) {
  TGanttToolBarPart part = pbAll;
  EXPECT_EQ(Tool->BarEndAt(Px(5) - 5, Row(50), part), -1);
  EXPECT_EQ(Tool->BarEndAt(Px(5) - 4, Row(50), part), 1);
  EXPECT_EQ(part, pbStart);
  EXPECT_EQ(Tool->BarEndAt(Px(5), Row(50) + 5, part), -1);  // outside the row (half of 8)
  Move(QPoint(Px(8) + 1, Row(50)));
  EXPECT_EQ(Chart->Cursor(), crSizeWE);
  Move(QPoint(Px(6.5), Row(50)));
  EXPECT_EQ(Chart->Cursor(), crHandPoint);
  Tool->SetAllowResize(false);
  Press(QPoint(Px(5) + 1, Row(50)));
  EXPECT_EQ(Tool->DragPart(), pbAll);
  Release(QPoint(Px(5) + 1, Row(50)));
}

TEST_F(TGanttToolTest, ADraggedBarKeepsTheStartOrder) {
  ASSERT_EQ(G->StartValues()->Order(), loAscending);
  // Bar 1 dragged far to the right stops at the start of bar 2, its length kept.
  Press(QPoint(Px(6.5), Row(50)));
  Move(QPoint(Px(6.5) + 150, Row(50)));
  Release(QPoint(Px(6.5) + 150, Row(50)));
  EXPECT_EQ(Start(1), 7);
  EXPECT_EQ(End(1), 10);
  // Its start dragged left stops at the start of bar 0.
  Press(QPoint(Px(7) + 1, Row(50)));
  EXPECT_EQ(Tool->DragPart(), pbStart);
  Move(QPoint(Px(0), Row(50)));
  Release(QPoint(Px(0), Row(50)));
  EXPECT_EQ(Start(1), 2);
  for (int i = 1; i < G->Count(); ++i) EXPECT_LE(Start(i - 1), Start(i));
  EXPECT_EQ(TGanttTool::ToolDescription(), "Gantt Drag");
  EXPECT_EQ(ToolTypeDescription(&TGanttTool::staticMetaObject), "Gantt Drag");
}

TEST_F(TGanttToolTest, WithoutAGanttSeriesNothingHappens) {
  EXPECT_EQ(Tool->GanttSeries(), G);
  Tool->SetSeries(Series);
  EXPECT_EQ(Tool->GanttSeries(), nullptr);
  EXPECT_EQ(Tool->Gantt(), nullptr);
  Press(QPoint(Px(6.5), Row(50)));
  Move(QPoint(Px(8), Row(50)));
  Release(QPoint(Px(8), Row(50)));
  EXPECT_EQ(Start(1), 5);
}

}  // namespace
