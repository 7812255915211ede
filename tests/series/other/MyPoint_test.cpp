// The line point and bar join series: the lines to both axes, points left of the
// vertical axis, joins between bars forwards, backwards and from apex to apex, a
// single bar, the gallery preparation and registration.
#include "MyPoint.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TMyPointTest : TSeriesChartTest {
};

TEST_F(TMyPointTest, LinePointsJoinBothAxes) {
  auto* s = Add<TMyPointSeries>(clBlue);
  s->AddXY(2, 3);
  s->AddXY(1, 6);  // left of the vertical axis, which stands in the middle
  Limits(0, 4, 0, 8);
  Chart->LeftAxis()->SetPositionPercent(50);
  Record();
  Draw();
  const int axisX = Chart->LeftAxis()->AxisLinePosition, axisY = Chart->BottomAxis()->AxisLinePosition;
  EXPECT_LE(std::abs(axisX - X(2)), 2);
  EXPECT_LE(std::abs(axisY - Y(0)), 2);
  QList<TCanvasCall> moves, lines;
  for (const TCanvasCall& c : Rec->Calls) {
    if (c.PenColor != clRed) continue;
    if (c.Name == "MovePenTo") moves << c;
    if (c.Name == "DrawLineTo") lines << c;
  }
  ASSERT_EQ(moves.size(), 2);
  ASSERT_EQ(lines.size(), 4);
  // In X order: the point at 1 first.
  EXPECT_EQ(moves[0].Ints, (std::vector<int>{axisX, Y(6)}));
  EXPECT_EQ(lines[0].Ints, (std::vector<int>{X(1), Y(6)}));
  EXPECT_EQ(lines[1].Ints, (std::vector<int>{X(1), axisY}));
  EXPECT_EQ(moves[1].Ints, (std::vector<int>{axisX, Y(3)}));
  EXPECT_EQ(lines[2].Ints, (std::vector<int>{X(2), Y(3)}));
  EXPECT_EQ(lines[3].Ints, (std::vector<int>{X(2), axisY}));
  EXPECT_TRUE(Near(Px((axisX + X(1)) / 2, Y(6)), clRed));
  EXPECT_TRUE(Near(Px(X(1), Y(1.5)), clRed));
  EXPECT_EQ(s->Pointer()->Style(), psDiamond);
  EXPECT_FALSE(s->Pointer()->Draw3D());
  EXPECT_EQ(s->EditorClassName(), "TLinePointEditor");
}

TEST_F(TMyPointTest, BarJoinsRunBetweenConsecutiveBars) {
  auto* s = Add<TBarJoinSeries>(clRed);
  s->JoinPen()->SetColor(clBlue);
  s->Add(3);
  Limits(-0.5, 2.5, 0, 10);
  Record();
  Draw();
  EXPECT_TRUE(CallsWithPen("DrawLine", clBlue).isEmpty());  // one bar: nothing to join

  s->Add(6);
  s->Add(4);
  Draw();
  QList<TCanvasCall> j = CallsWithPen("DrawLine", clBlue);
  ASSERT_EQ(j.size(), 2);
  const int bs = s->BarSize();
  // From the previous bar's top right to this bar's top left.
  EXPECT_EQ(j[0].Ints, (std::vector<int>{s->XScreenPos(0) + bs + 1, Y(3), s->XScreenPos(1), Y(6)}));
  EXPECT_EQ(j[1].Ints, (std::vector<int>{s->XScreenPos(1) + bs + 1, Y(6), s->XScreenPos(2), Y(4)}));
  const int mx = (s->XScreenPos(0) + bs + 1 + s->XScreenPos(1)) / 2;
  EXPECT_TRUE(Near(Px(mx, Y(4.5)), clBlue) || Near(Px(mx, Y(4.5) - 1), clBlue) || Near(Px(mx, Y(4.5) + 1), clBlue));

  s->SetBarStyle(bsPyramid);
  Draw();
  j = CallsWithPen("DrawLine", clBlue);
  ASSERT_EQ(j.size(), 2);
  const int half = (bs + 1) / 2;
  EXPECT_EQ(j[0].Ints, (std::vector<int>{s->XScreenPos(0) + half, Y(3), s->XScreenPos(1) + half, Y(6)}));

  // Drawn backwards: from this bar's top right to the previous one's top left.
  s->SetBarStyle(bsRectangle);
  Chart->BottomAxis()->SetInverted(true);
  Draw();
  j = CallsWithPen("DrawLine", clBlue);
  ASSERT_EQ(j.size(), 2);
  EXPECT_EQ(j[0][1], Y(6));  // bar 1 after bar 2
  EXPECT_EQ(j[0][3], Y(4));
  EXPECT_GT(j[0][0], j[0][2]);

  Chart->SetView3D(true);
  Draw();
  int atZ = 0;
  for (const TCanvasCall& c : Calls("DrawLineAtZ"))
    if (c.PenColor == clBlue) {
      EXPECT_EQ(c[4], s->MiddleZ());
      ++atZ;
    }
  EXPECT_EQ(atZ, 2);
}

TEST_F(TMyPointTest, GalleryCopyAndRegistration) {
  auto* j = Add<TBarJoinSeries>();
  EXPECT_EQ(j->DefaultSampleCount(), 3);
  j->SetupForGallery(true);
  EXPECT_EQ(j->JoinPen()->Color(), clBlue);
  EXPECT_EQ(j->JoinPen()->Width(), 2);
  EXPECT_EQ(j->Count(), 2);
  auto* copy = new TBarJoinSeries(nullptr);
  copy->Assign(j);
  EXPECT_EQ(copy->JoinPen()->Width(), 2);
  delete copy;
  auto* p = Add<TMyPointSeries>();
  p->LinesPen()->SetWidth(4);
  auto* pc = new TMyPointSeries(nullptr);
  pc->Assign(p);
  EXPECT_EQ(pc->LinesPen()->Width(), 4);
  EXPECT_EQ(pc->LinesPen()->Color(), clRed);
  delete pc;
  EXPECT_EQ(j->EditorClassName(), "TBarJoinEditor");
  ExpectRegistered(&TMyPointSeries::staticMetaObject, "Line Point", "Other");
  ExpectRegistered(&TBarJoinSeries::staticMetaObject, "Bar Join", "Other");
}

}  // namespace
