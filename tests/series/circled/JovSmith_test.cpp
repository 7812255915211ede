// The Smith series: the impedance mapping onto the circle (and the point at
// infinity), the joining line, the grid of the first Smith series, the axis-backed
// settings, hits and registration.
#include "JovSmith.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TSmithTest : TSeriesChartTest {
  TSmithSeries* S = nullptr;
  void SetUp() override {
    TSeriesChartTest::SetUp();
    S = Add<TSmithSeries>(clRed);
  }
  TPoint Map(double R, double X) {
    TPoint p;
    S->ImpedanceToPoint(R, X, p);
    return p;
  }
};

TEST_F(TSmithTest, ImpedancesMapOntoTheCircle) {
  S->AddXYPoint(1, 0);
  Draw();
  const int cx = S->CircleXCenter, cy = S->CircleYCenter, rx = S->XRadius, ry = S->YRadius;
  ASSERT_GT(rx, 50);
  struct Case {
    double R, X;
    int Px, Py;
  } cases[] = {{1, 0, cx, cy},       {0, 0, cx - rx, cy}, {1e9, 0, cx + rx, cy},
               {0, 1, cx, cy - ry},  {0, -1, cx, cy + ry}};
  for (const Case& c : cases) {
    const TPoint p = Map(c.R, c.X);
    EXPECT_EQ(p.X, c.Px) << c.R << " " << c.X;
    EXPECT_EQ(p.Y, c.Py) << c.R << " " << c.X;
  }
  EXPECT_EQ(S->XScreenPos(0), cx);
  EXPECT_EQ(S->YScreenPos(0), cy);
  EXPECT_EQ(S->ResistanceValues()->Name(), "Resistance");
  EXPECT_EQ(S->ReactanceValues()->Name(), "Reactance");
  EXPECT_EQ(S->ResistanceValues()->Order(), loNone);
}

TEST_F(TSmithTest, ThePointAtInfinityIsLeftOut) {
  TPoint p;
  EXPECT_FALSE(S->ImpedanceToPoint(-1, 0, p));
  EXPECT_TRUE(S->ImpedanceToPoint(-1, 0.5, p));
  S->AddXYPoint(0, 0);
  S->AddXYPoint(-1, 0);
  S->AddXYPoint(1, 0);
  S->AddXYPoint(0, 1);
  S->Marks()->SetVisible(false);
  Record();
  Draw();
  // One move for the first point, a fresh start after the left-out one, one line.
  const QList<TCanvasCall> moves = CallsWithPen("MovePenTo3D", clRed);
  const QList<TCanvasCall> lines = CallsWithPen("DrawLineTo3D", clRed);
  ASSERT_EQ(moves.size(), 2);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(moves[1][0], S->CircleXCenter);
  EXPECT_EQ(lines[0][1], S->CircleYCenter - S->YRadius);
  // The line from the centre up to the top is drawn.
  EXPECT_TRUE(Near(Px(S->CircleXCenter, S->CircleYCenter - S->YRadius / 2), clRed));
}

TEST_F(TSmithTest, GridOfTheFirstSmithSeriesOnly) {
  S->AddXYPoint(1, 1);
  auto* second = Add<TSmithSeries>(clBlue);
  second->AddXYPoint(2, 1);
  S->RCirclePen()->SetColor(clGreen);
  S->RCirclePen()->SetStyle(psSolid);
  S->CCirclePen()->SetColor(clFuchsia);
  S->CCirclePen()->SetStyle(psSolid);
  S->CirclePen()->SetColor(clNavy);
  Record();
  Draw();
  EXPECT_EQ(CallsWithPen("DrawEllipseAtZ", clNavy).size(), 1);   // one outer circle
  EXPECT_EQ(CallsWithPen("DrawEllipseAtZ", clGreen).size(), 7);  // R = 0 .. 10
  EXPECT_EQ(CallsWithPen("DrawArc", clFuchsia).size(), 22);   // 11 reactances, above and below
  // The arc of X = 1 runs through the image of R = 0.5, X = 1, inside the circle.
  const TPoint on = Map(0.5, 1);
  bool fuchsia = false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) fuchsia |= Near(Px(on.X + dx, on.Y + dy), clFuchsia);
  EXPECT_TRUE(fuchsia);
  // The far side of that arc's circle (outside the Smith circle) stays empty.
  const TPoint outside(S->CircleXCenter + S->XRadius / 2, S->CircleYCenter - S->YRadius - 5);
  EXPECT_FALSE(Near(Px(outside), clFuchsia));
  // The setting is the axis' own pen.
  EXPECT_EQ(S->RCirclePen(), Chart->BottomAxis()->Grid());
  EXPECT_EQ(Chart->BottomAxis()->Grid()->Color(), clGreen);
  // With the vertical axis hidden no arcs and no reactance labels.
  Chart->LeftAxis()->SetVisible(false);
  Draw();
  EXPECT_EQ(CallsWithPen("DrawArc", clFuchsia).size(), 0);
  EXPECT_FALSE(Rec->Texts().contains("1i"));
  Chart->LeftAxis()->SetVisible(true);
  S->SetImagSymbol("j");
  Draw();
  EXPECT_TRUE(Rec->Texts().contains("1j"));
  EXPECT_TRUE(Rec->Texts().contains("-1j"));
}

TEST_F(TSmithTest, ClicksSamplesAndRegistration) {
  S->AddXYPoint(1, 0);
  S->AddXYPoint(0, 1);
  S->Pointer()->SetVisible(true);
  Draw();
  const TPoint top = Map(0, 1);
  EXPECT_EQ(S->Clicked(top.X + 2, top.Y - 2), 1);
  EXPECT_EQ(S->Clicked(S->CircleXCenter, S->CircleYCenter), 0);
  EXPECT_EQ(S->Clicked(S->CircleXCenter + 30, S->CircleYCenter + 30), -1);
  S->Clear();
  S->FillSampleValues(10);
  ASSERT_EQ(S->Count(), 10);
  EXPECT_NEAR(S->ResistanceValues()->Value[9], 9 * 6.5 / 10, 1e-12);
  ExpectRegistered(&TSmithSeries::staticMetaObject, "Smith", "Extended", 2);
}

}  // namespace

TEST_F(TSmithTest, MarksStandAtTheMappedPointsAndNoneAtInfinity) {
  S->AddXYPoint(1, 0, "centre");
  S->AddXYPoint(0, 1, "top");
  S->AddXYPoint(-1, 0, "infinity");
  S->Marks()->SetVisible(true);
  S->Marks()->Arrow()->SetColor(clLime);
  S->Marks()->Arrow()->SetVisible(true);
  Record();
  Draw();
  const int cx = S->CircleXCenter, cy = S->CircleYCenter, ry = S->YRadius;
  QList<TPoint> starts;
  for (const TCanvasCall& c : Rec->Calls)
    if (c.PenColor == clLime && (c.Name == "DrawLineAtZ" || c.Name == "DrawLine")) starts << TPoint(c[0], c[1]);
  ASSERT_EQ(starts.size(), 2);
  EXPECT_TRUE(starts.contains(TPoint(cx, cy)));
  EXPECT_TRUE(starts.contains(TPoint(cx, cy - ry)));
  EXPECT_FALSE(Rec->Texts().contains("infinity"));
}
