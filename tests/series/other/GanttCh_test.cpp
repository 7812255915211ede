// The Gantt series: bars between start and end on their rows, connecting lines to the
// next task, hits between the bar ends, pending values, limits and registration.
#include "GanttCh.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TGanttTest : TSeriesChartTest {
  TGanttSeries* G = nullptr;
  void Tasks() {
    G = Add<TGanttSeries>(clRed);
    G->SetColorEachPoint(false);
    G->Pointer()->SetVertSize(6);
    G->AddGantt(2, 6, 1, "a");
    G->AddGantt(8, 12, 3, "b");
    G->AddGantt(13, 11, 5, "backwards");
    G->NextTask()->Value[0] = 1;
    Limits(0, 20, 0, 6);
  }
};

TEST_F(TGanttTest, BarsRunFromStartToEndOnTheirRow) {
  Tasks();
  Record();
  Draw();
  const QList<TCanvasCall> r = CallsWithBrush("DrawRectangle", clRed);
  ASSERT_GE(r.size(), 2);
  // Centred at the middle with half the width on each side.
  const int x0 = X(2), x1 = X(6), half = (x1 - x0) / 2;
  EXPECT_EQ(r[0][0], x0 + half - half);
  EXPECT_EQ(r[0][1], Y(1) - 6);
  EXPECT_EQ(r[0][3], Y(1) + 6 + 1);  // the rectangle's far edge is exclusive
  EXPECT_TRUE(Near(Px(X(4), Y(1)), clRed));
  EXPECT_TRUE(Near(Px(X(2) + 2, Y(1) + 4), clRed));
  EXPECT_FALSE(Near(Px(X(1), Y(1)), clRed));
  EXPECT_FALSE(Near(Px(X(4), Y(1) - 9), clRed));
  // The connecting line: from the end of task 0 to half way, up to row 3, to its start.
  const int mid = x1 + (X(8) - x1) / 2;
  const QList<TCanvasCall> lines = Calls("DrawLineTo");
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0][0], mid);
  EXPECT_EQ(lines[0][1], Y(1));
  EXPECT_EQ(lines[1][0], mid);
  EXPECT_EQ(lines[1][1], Y(3));
  EXPECT_EQ(lines[2][0], X(8));
  EXPECT_EQ(lines[2][1], Y(3));
  EXPECT_TRUE(Near(Px(mid, Y(2)), G->ConnectingPen()->Color()) || !Near(Px(mid, Y(2)), clWhite));
}

TEST_F(TGanttTest, NextTaskOutOfRangeOrOwnAndHiddenPointer) {
  Tasks();
  struct Case {
    double Next;
    int Lines;
  } cases[] = {{-1, 0}, {3, 0}, {99, 0}, {0, 3}};
  for (const Case& c : cases) {
    G->NextTask()->Value[0] = c.Next;
    Record();
    Draw();
    EXPECT_EQ(Calls("DrawLineTo").size(), c.Lines) << c.Next;
  }
  G->Pointer()->SetVisible(false);
  Draw();
  EXPECT_EQ(Calls("DrawLineTo").size(), 0);
  EXPECT_EQ(CallsWithBrush("DrawRectangle", clRed).size(), 0);
}

TEST_F(TGanttTest, ClicksHitBetweenTheBarEndsOnly) {
  Tasks();
  Draw();
  EXPECT_EQ(G->Clicked(X(4), Y(1)), 0);
  EXPECT_EQ(G->Clicked(X(2), Y(1) + 5), 0);
  EXPECT_EQ(G->Clicked(X(4), Y(1) + 6), -1);  // strict vertical tolerance
  EXPECT_EQ(G->Clicked(X(7), Y(1)), -1);
  EXPECT_EQ(G->Clicked(X(10), Y(3)), 1);
  EXPECT_EQ(G->Clicked(X(12), Y(5)), -1);  // ends before it starts: never hit
  Chart->SetView3D(true);
  Draw();
  const TPoint p = Chart->Canvas()->ProjectPoint(X(4), Y(1), G->StartZ());
  EXPECT_EQ(G->Clicked(p.X, p.Y), 0);
}

TEST_F(TGanttTest, AddedTasksTakeTheirOwnEndAndNoNextTask) {
  auto* g = Add<TGanttSeries>();
  g->AddGantt(1, 9, 0);
  // A direct add never takes the 9 left pending by the call before.
  const int i = g->AddXYPoint(3, 1);
  EXPECT_EQ(g->EndValues()->Value[size_t(i)], 3);
  EXPECT_EQ(g->NextTask()->Value[size_t(i)], -1);
  EXPECT_EQ(g->NextTask()->Value[0], -1);
  EXPECT_EQ(g->XMaximum(), 9);
  EXPECT_EQ(g->StartValues()->Name(), "Start");
  EXPECT_EQ(g->EndValues()->Name(), "End");
  EXPECT_EQ(g->NextTask()->Name(), "NextTask");
  EXPECT_TRUE(g->StartValues()->DateTime());
  EXPECT_TRUE(g->EndValues()->DateTime());
  EXPECT_EQ(g->Pointer()->Style(), psRectangle);
  EXPECT_FALSE(g->ClickableLine());
}

TEST_F(TGanttTest, SamplesGalleryAndRegistration) {
  auto* g = Add<TGanttSeries>();
  g->FillSampleValues(8);
  ASSERT_GE(g->Count(), 9);
  for (int i = 0; i < g->Count(); ++i) {
    EXPECT_GE(g->EndValues()->Value[size_t(i)] - g->StartValues()->Value[size_t(i)], 9);
    const double n = g->NextTask()->Value[size_t(i)];
    EXPECT_TRUE(n == -1 || (n >= 0 && n < g->Count()));
  }
  QStringList names;
  for (int i = 0; i < g->Count(); ++i) names << g->Labels()->GetLabel(i);
  EXPECT_TRUE(names.contains("Design"));
  ExpectRegistered(&TGanttSeries::staticMetaObject, "Gantt", "Standard", 1);
  EXPECT_FALSE(g->AcceptsValuesOf(Add<TPointSeries>()));
}

}  // namespace
