// The vector 3D series: extents over both ends, the line and arrowheads at known
// pixels for several directions, arrow pens, the samples, copies and chart files.
#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"
#include "JovSurfa.h"
#include "StreamRoundTrip.h"
#include "../engine/SeriesChart.h"

namespace {

struct TVectorTest : TSeriesChartTest {
  TVector3DSeries* Vectors() {
    auto* s = Add<TVector3DSeries>(clRed);
    s->SetUseColorRange(false);
    Limits(0, 10, 0, 10);
    return s;
  }
};

TEST_F(TVectorTest, TheExtentsHoldBothEnds) {
  auto* s = Add<TVector3DSeries>();
  s->AddVector(0, 0, 0, 5, -3, 2);
  EXPECT_EQ(s->XMinimum(), 0);
  EXPECT_EQ(s->XMaximum(), 5);
  EXPECT_EQ(s->YMinimum(), -3);
  EXPECT_EQ(s->YMaximum(), 0);
  EXPECT_EQ(s->ZMinimum(), 0);
  EXPECT_EQ(s->ZMaximum(), 2);
  EXPECT_EQ(s->EndXValues()->Name(), "EndX");
  EXPECT_EQ(s->EndZValues()->Name(), "EndZ");
}

TEST_F(TVectorTest, ArrowheadsPointAlongTheVector) {
  TVector3DSeries* s = Vectors();
  struct Case {
    double X0, Y0, X1, Y1;
    // The head's two ends as offsets from the end point: by hand, W = H = 4 and
    // angle = atan2(S.y - E.y, E.x - S.x) on screen.
    int Ax, Ay, Bx, By;
  };
  const Case cases[] = {
      {1, 5, 6, 5, -4, -4, -4, 4},  // to the right: angle 0
      {5, 1, 5, 6, -4, 4, 4, 4},    // up the screen: angle 90
      {6, 5, 1, 5, 4, 4, 4, -4},    // to the left: angle 180
      {5, 5, 5, 5, -4, -4, -4, 4},  // no length: as angle 0
  };
  Record();
  for (const Case& c : cases) {
    s->Clear();
    s->AddVector(c.X0, c.Y0, 0, c.X1, c.Y1, 0);
    Draw();
    const QList<TCanvasCall> line = CallsWithPen("DrawLineTo3D", clRed);
    ASSERT_EQ(line.size(), 1);
    EXPECT_EQ(line[0][0], X(c.X1));
    EXPECT_EQ(line[0][1], Y(c.Y1));
    const QList<TCanvasCall> moves = CallsWithPen("MovePenTo", clRed);
    const QList<TCanvasCall> head = CallsWithPen("DrawLineTo", clRed);
    ASSERT_EQ(moves.size(), 1) << "only the end arrow";
    ASSERT_EQ(head.size(), 2);
    const int ex = X(c.X1), ey = Y(c.Y1);
    EXPECT_EQ(moves[0].Ints, (std::vector<int>{ex + c.Ax, ey + c.Ay}));
    EXPECT_EQ(head[0].Ints, (std::vector<int>{ex, ey}));
    EXPECT_EQ(head[1].Ints, (std::vector<int>{ex + c.Bx, ey + c.By}));
  }
  // Pixels of the head of the last horizontal case, in the point's colour.
  s->Clear();
  s->AddVector(1, 5, 0, 6, 5, 0);
  Draw();
  EXPECT_EQ(Px(X(6) - 2, Y(5) - 2), clRed);
  EXPECT_EQ(Px(X(6) - 2, Y(5) + 2), clRed);
  EXPECT_EQ(Px(X(3), Y(5)), clRed);
  EXPECT_EQ(Px(X(6) + 3, Y(5) - 1), clWhite);
}

TEST_F(TVectorTest, ArrowPensKeepTheirOwnColourOrTakeThePoints) {
  TVector3DSeries* s = Vectors();
  s->AddVector(1, 5, 0, 6, 5, 0);
  Record();
  s->StartArrow()->SetVisible(true);
  s->EndArrow()->SetColor(clLime);
  Draw();
  const QList<TCanvasCall> start = CallsWithPen("MovePenTo", clRed);
  ASSERT_EQ(start.size(), 1);
  EXPECT_EQ(start[0].Ints, (std::vector<int>{X(1) - 4, Y(5) - 4}));  // the start's head points the same way
  EXPECT_EQ(CallsWithPen("DrawLineTo", clLime).size(), 2);
  s->StartArrow()->SetVisible(false);
  s->EndArrow()->SetVisible(false);
  Draw();
  EXPECT_TRUE(Calls("MovePenTo").isEmpty() || CallsWithPen("MovePenTo", clRed).isEmpty());
  EXPECT_EQ(CallsWithPen("DrawLineTo3D", clRed).size(), 1);  // the line alone
}

TEST_F(TVectorTest, SamplesCopyAndChartFile) {
  ExpectRegistered(&TVector3DSeries::staticMetaObject, "Vector 3D", "3D");
  QStringList styles;
  ListSubGalleryStylesOf(&TVector3DSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  EXPECT_EQ(styles, (QStringList{"Normal", "Color Range"}));
  auto* s = Add<TVector3DSeries>();
  s->FillSampleValues();
  ASSERT_EQ(s->Count(), 250);
  // Point 10: t = 10 x 8 pi / 250, A = 150.
  const double t = 10 * 8 * 3.14159265358979323846 / 250;
  EXPECT_NEAR(s->XValues()->Value[10], 10 + std::sin(t), 1e-12);
  EXPECT_NEAR(s->EndYValues()->Value[10], 10 + 150 * std::sin(t) * std::cos(t), 1e-12);
  EXPECT_NEAR(s->EndZValues()->Value[10], 11 * std::cos(t), 1e-12);

  TVector3DSeries c(nullptr);
  c.SetName("Vector1");
  c.SetManualData(true);
  c.AddVector(1, 2, 3, 4, 5, 6);
  c.SetArrowWidth(7);
  c.SetArrowHeight(2);
  c.StartArrow()->SetVisible(true);
  c.EndArrow()->SetColor(clBlue);
  const auto r = StreamRoundTrip(c);
  EXPECT_EQ(r->ArrowWidth(), 7);
  EXPECT_EQ(r->ArrowHeight(), 2);
  EXPECT_TRUE(r->StartArrow()->Visible());
  EXPECT_EQ(r->EndArrow()->Color(), clBlue);
  ASSERT_EQ(r->Count(), 1);
  EXPECT_EQ(r->EndXValues()->Value[0], 4.0);
  EXPECT_EQ(r->EndYValues()->Value[0], 5.0);
  EXPECT_EQ(r->EndZValues()->Value[0], 6.0);
  TVector3DSeries copy(nullptr);
  copy.Assign(&c);
  EXPECT_EQ(copy.ArrowWidth(), 7);
  EXPECT_TRUE(copy.StartArrow()->Visible());
  EXPECT_EQ(copy.EndArrow()->Color(), clBlue);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.EndZValues()->Value[0], 6.0);
  EXPECT_FALSE(copy.AcceptsValuesOf(Add<TTowerSeries>()));
  EXPECT_TRUE(copy.AcceptsValuesOf(s));
}

}  // namespace
