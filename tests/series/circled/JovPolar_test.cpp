// The polar and radar series: positions by angle and radius (linear, logarithmic,
// inverted, at and below the minimum), the rings and spokes, angle labels, the grid
// drawn once, radar polygons, hits, gallery variants and registration.
#include "JovPolar.h"

#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TPolarTest : TSeriesChartTest {
  TPolarSeries* P = nullptr;
  void SetUp() override {
    TSeriesChartTest::SetUp();
    P = Add<TPolarSeries>(clRed);
    P->SetCircled(true);
    P->Marks()->SetVisible(false);
    SetLimits(Chart->LeftAxis(), 0, 100);
  }
  // Where angle A (degrees) at fraction F of the radius lies, computed by hand.
  TPoint At(double A, double F) const {
    const double a = A * M_PI / 180;
    return TPoint(P->CircleXCenter + int(std::lround(std::cos(a) * P->XRadius * F)),
                  P->CircleYCenter - int(std::lround(std::sin(a) * P->YRadius * F)));
  }
};

TEST_F(TPolarTest, PointsLieByAngleAndRadius) {
  P->AddPolar(0, 50);
  P->AddPolar(90, 100);
  P->AddPolar(180, 0);    // at the minimum: the centre
  P->AddPolar(270, -20);  // below it: the centre too, not mirrored
  Draw();
  ASSERT_GT(P->XRadius, 50);
  EXPECT_EQ(P->PointPosition(0), At(0, 0.5));
  EXPECT_EQ(P->PointPosition(1), At(90, 1));
  EXPECT_EQ(P->PointPosition(2), TPoint(P->CircleXCenter, P->CircleYCenter));
  EXPECT_EQ(P->PointPosition(3), TPoint(P->CircleXCenter, P->CircleYCenter));
  EXPECT_EQ(P->XScreenPos(1), At(90, 1).X);
  EXPECT_EQ(P->YScreenPos(1), At(90, 1).Y);
  // Inverted: the maximum at the centre.
  Chart->LeftAxis()->SetInverted(true);
  EXPECT_EQ(P->PointPosition(1), TPoint(P->CircleXCenter, P->CircleYCenter));
  EXPECT_EQ(P->PointPosition(2), At(180, 1));
  Chart->LeftAxis()->SetInverted(false);
  // Logarithmic: 10 is half way between 1 and 100.
  SetLimits(Chart->LeftAxis(), 1, 100);
  Chart->LeftAxis()->SetLogarithmic(true);
  P->YValues()->Value[0] = 10;
  EXPECT_EQ(P->PointPosition(0), At(0, 0.5));
  // An empty range puts every point at the centre.
  Chart->LeftAxis()->SetLogarithmic(false);
  SetLimits(Chart->LeftAxis(), 5, 5);
  EXPECT_EQ(P->PointPosition(1), TPoint(P->CircleXCenter, P->CircleYCenter));
  int a = 1, b = 1;
  P->CalcRadius(5, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

// A linear radius axis from 50 to 150: the radius measures the distance from the
// minimum, not from 0 (100 at half the radius, 50 at the centre, 75 at a quarter).
TEST_F(TPolarTest, ARadiusAxisFromANonZeroMinimum) {
  SetLimits(Chart->LeftAxis(), 50, 150);
  P->AddPolar(0, 100);
  P->AddPolar(90, 50);
  P->AddPolar(180, 150);
  P->AddPolar(270, 75);
  P->AddPolar(45, 30);  // below the minimum: the centre
  Record();
  Draw();
  ASSERT_GT(P->XRadius, 50);
  const TPoint centre(P->CircleXCenter, P->CircleYCenter);
  EXPECT_EQ(P->PointPosition(0), At(0, 0.5));
  EXPECT_EQ(P->PointPosition(1), centre);
  EXPECT_EQ(P->PointPosition(2), At(180, 1));
  EXPECT_EQ(P->PointPosition(3), At(270, 0.25));
  EXPECT_EQ(P->PointPosition(4), centre);
  EXPECT_EQ(P->XScreenPos(0), At(0, 0.5).X);
  EXPECT_EQ(P->YScreenPos(3), At(270, 0.25).Y);
  // The drawn line runs through the same pixels: from point 0 to 1, 2, 3, 4, back to 0.
  const QList<TCanvasCall> lines = CallsWithPen("DrawLineTo3D", clRed);
  ASSERT_EQ(lines.size(), 5);
  const TPoint ends[] = {centre, At(180, 1), At(270, 0.25), centre, At(0, 0.5)};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[i][0], ends[i].X) << i;
    EXPECT_EQ(lines[i][1], ends[i].Y) << i;
  }
  int a = 0, b = 0;
  P->CalcRadius(100, a, b);
  EXPECT_EQ(a, int(std::lround(P->XRadius * 0.5)));
  EXPECT_EQ(b, int(std::lround(P->YRadius * 0.5)));
  P->CalcRadius(50, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // Inverted: the maximum at the centre, the minimum on the circle, 100 still half way.
  Chart->LeftAxis()->SetInverted(true);
  EXPECT_EQ(P->PointPosition(0), At(0, 0.5));
  EXPECT_EQ(P->PointPosition(1), At(90, 1));
  EXPECT_EQ(P->PointPosition(2), centre);
  EXPECT_EQ(P->PointPosition(3), At(270, 0.75));
}

TEST_F(TPolarTest, LinesJoinThePointsAndCloseTheCircle) {
  P->AddPolar(0, 100);
  P->AddPolar(90, 100);
  P->AddPolar(180, 100);
  Record();
  Draw();
  const QList<TCanvasCall> lines = CallsWithPen("DrawLineTo3D", clRed);
  ASSERT_EQ(lines.size(), 3);  // two segments and the closing one
  EXPECT_EQ(lines[2][0], At(0, 1).X);
  EXPECT_EQ(lines[2][1], At(0, 1).Y);
  // The chord from 0 to 90 degrees is red half way.
  const TPoint a = At(0, 1), b = At(90, 1);
  EXPECT_TRUE(Near(Px((a.X + b.X) / 2, (a.Y + b.Y) / 2), clRed));
  P->SetCloseCircle(false);
  Draw();
  EXPECT_EQ(CallsWithPen("DrawLineTo3D", clRed).size(), 2);
  // Filled: sectors from the centre in the point's colour.
  P->Brush()->SetStyle(bsSolid);
  P->SetCloseCircle(true);
  Draw();
  EXPECT_EQ(Calls("DrawTriangleAtZ").size(), 3);
  const TPoint inside = At(45, 0.3);
  EXPECT_TRUE(Near(Px(inside), clRed));
}

TEST_F(TPolarTest, RingsSpokesAndLabels) {
  P->AddPolar(10, 50);
  Chart->LeftAxis()->SetIncrement(25);
  Chart->LeftAxis()->Grid()->SetColor(clGreen);
  Chart->LeftAxis()->Grid()->SetStyle(psSolid);
  Chart->BottomAxis()->Grid()->SetColor(clBlue);
  Chart->BottomAxis()->Grid()->SetStyle(psSolid);
  P->SetAngleIncrement(90);
  EXPECT_EQ(P->AngleIncrement(), 90);
  P->SetCircleLabels(true);
  Record();
  Draw();
  // Labels on the axis: rings at 100, 75, 50, 25 and 0.
  ASSERT_TRUE(Chart->LeftAxis()->LabelsOnAxis());
  QList<TCanvasCall> rings = CallsWithPen("DrawEllipseAtZ", clGreen);
  ASSERT_EQ(rings.size(), 5);
  EXPECT_EQ(rings[1][2] - rings[1][0], 2 * int(std::lround(P->XRadius * 0.75)));
  EXPECT_EQ(rings[4][2], rings[4][0]);
  // Without them the rings between the limits only.
  Chart->LeftAxis()->SetLabelsOnAxis(false);
  Draw();
  rings = CallsWithPen("DrawEllipseAtZ", clGreen);
  ASSERT_EQ(rings.size(), 3);
  EXPECT_EQ(rings[0][2] - rings[0][0], 2 * int(std::lround(P->XRadius * 0.75)));
  Chart->LeftAxis()->SetLabelsOnAxis(true);
  // Four spokes from the centre.
  EXPECT_EQ(CallsWithPen("DrawLineTo3D", clBlue).size(), 4);
  const QString deg(PolarDegreeSymbol);
  QStringList texts = Rec->Texts();
  for (const char* t : {"0", "90", "180", "270"}) EXPECT_TRUE(texts.contains(QString::fromLatin1(t) + deg)) << t;
  P->SetClockWiseLabels(true);
  Draw();
  texts = Rec->Texts();
  EXPECT_EQ(texts.indexOf("270" + deg) < texts.indexOf("90" + deg), true);
  EXPECT_EQ(P->GetCircleLabel(90, 1), "270" + deg);
  EXPECT_EQ(P->GetCircleLabel(0, 0), "0" + deg);
  // A hidden radius grid draws no rings.
  Chart->LeftAxis()->Grid()->SetVisible(false);
  Draw();
  EXPECT_EQ(CallsWithPen("DrawEllipseAtZ", clGreen).size(), 0);
}

TEST_F(TPolarTest, ZonesFillTheRingBetweenTwoValues) {
  P->AddPolar(0, 10);
  P->Pointer()->SetVisible(false);
  P->Pen()->SetVisible(false);
  Draw();
  // Drawn after the chart, as a user's OnAfterDraw would.
  Chart->OnAfterDraw = [&](TObject*) {
    TCanvas3D* c = Chart->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clLime);
    P->DrawZone(80, 40, 0);
    P->DrawZone(20, 30, 0);  // inner beyond outer: nothing
  };
  Draw();
  EXPECT_TRUE(Near(Px(At(30, 0.6)), clLime));
  EXPECT_TRUE(Near(Px(At(200, 0.75)), clLime));
  EXPECT_FALSE(Near(Px(At(30, 0.3)), clLime));   // inside the inner ellipse
  EXPECT_FALSE(Near(Px(At(30, 0.9)), clLime));   // outside the outer one
  EXPECT_FALSE(Near(Px(At(120, 0.25)), clLime));
  Chart->OnAfterDraw = nullptr;
}

TEST_F(TPolarTest, TheSideAxesAreRadiusScalesFromTheCentre) {
  P->AddPolar(0, 50);
  Chart->RightAxis()->SetVisible(true);
  Chart->LeftAxis()->SetIncrement(50);
  Record();
  Draw();
  // Each visible side axis labels the radius range; the left one from the centre down.
  EXPECT_GE(Rec->Texts().count("100"), 2);
  EXPECT_FALSE(Chart->LeftAxis()->Inverted());
  EXPECT_FALSE(Chart->TopAxis()->Inverted());
  Chart->SetAxisVisible(false);
  Draw();
  EXPECT_EQ(Rec->Texts().count("100"), 0);
}

TEST_F(TPolarTest, TwoPolarSeriesDrawOneBackground) {
  auto* second = Add<TPolarSeries>(clBlue);
  second->AddPolar(0, 10);
  P->AddPolar(0, 20);
  P->CirclePen()->SetColor(clNavy);
  second->CirclePen()->SetColor(clNavy);
  EXPECT_TRUE(P->IsFirstOfClass());
  EXPECT_FALSE(second->IsFirstOfClass());
  Record();
  Draw();
  EXPECT_EQ(CallsWithPen("DrawEllipseAtZ", clNavy).size(), 1);
}

TEST_F(TPolarTest, ClicksIn2DAnd3D) {
  P->AddPolar(45, 80);
  P->AddPolar(200, 40);
  Draw();
  const TPoint q = P->PointPosition(1);
  EXPECT_EQ(P->Clicked(q.X + 1, q.Y - 1), 1);
  EXPECT_EQ(P->Clicked(P->CircleXCenter, P->CircleYCenter), -1);
  Chart->SetView3D(true);
  Draw();
  const TPoint r = P->PointPosition(0);
  const TPoint s = Chart->Canvas()->ProjectPoint(r.X, r.Y, P->StartZ());
  EXPECT_EQ(P->Clicked(s.X, s.Y), 0);
}

TEST_F(TPolarTest, RadarSpreadsEverySeriesOverTheLargestCount) {
  Chart->FreeAllSeries(nullptr);
  auto* a = Add<TRadarSeries>(clRed);
  auto* b = Add<TRadarSeries>(clBlue);
  auto* c = Add<TRadarSeries>(clGreen);
  for (int i = 0; i < 4; ++i) a->Add(50);
  for (int i = 0; i < 6; ++i) b->Add(50, i == 2 ? "two" : "");
  for (int i = 0; i < 5; ++i) c->Add(50);
  a->CirclePen()->SetColor(clNavy);
  SetLimits(Chart->LeftAxis(), 0, 100);
  Record();
  Draw();
  EXPECT_EQ(a->Sides(), 6);
  EXPECT_EQ(c->Sides(), 6);
  EXPECT_DOUBLE_EQ(a->PointAngle(1), 60);
  EXPECT_DOUBLE_EQ(a->AngleIncrement(), 60);
  // A hexagon, not an ellipse, for the circle.
  EXPECT_EQ(CallsWithPen("DrawEllipseAtZ", clNavy).size(), 0);
  EXPECT_EQ(CallsWithPen("DrawLineTo3D", clNavy).size(), 7);
  EXPECT_EQ(b->GetCircleLabel(0, 2), "two");
  EXPECT_EQ(b->GetCircleLabel(0, 3), "3");
  a->FillSampleValues(5);
  EXPECT_EQ(a->Labels()->GetLabel(0), MsgSampleCars);
}

TEST_F(TPolarTest, GalleryVariantsAndRegistration) {
  QStringList names;
  TCustomPolarSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  ASSERT_EQ(names.size(), 7);
  EXPECT_EQ(names[1], MsgSubGalleryNoPoint);
  EXPECT_EQ(names[6], MsgSubGalleryNoCircle);
  P->ApplySubGalleryStyle(P, 3);
  EXPECT_EQ(P->Brush()->Style(), bsSolid);
  P->ApplySubGalleryStyle(P, 6);
  EXPECT_FALSE(P->CirclePen()->Visible());
  ExpectRegistered(&TPolarSeries::staticMetaObject, "Polar", "Extended", 2);
  ExpectRegistered(&TRadarSeries::staticMetaObject, "Radar", "Extended", 2);
  EXPECT_EQ(P->RadiusValues()->Name(), "Radius");
  P->FillSampleValues(4);
  EXPECT_EQ(P->AngleValues()->Value[3], 360);
}

}  // namespace

namespace {

TEST_F(TPolarTest, AnInsideBackImageShowsOnlyWithinTheCircle) {
  P->AddPolar(0, 20);
  TBitmap lime;
  lime.SetSize(8, 8);
  lime.Canvas()->Brush()->SetColor(clLime);
  lime.Canvas()->FillRect(Rect(0, 0, 8, 8));
  Chart->BackImage()->SetGraphic(&lime);
  Chart->SetBackImageInside(true);
  Draw();
  // Image pixels in the 5 x 5 box around a point (the dotted grid crosses some).
  auto limeAround = [this](TPoint C) {
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) n += Px(C.X + dx, C.Y + dy) == clLime;
    return n;
  };
  for (const TPoint& p : {At(20, 0.55), At(200, 0.85), At(110, 0.9), At(300, 0.3)})
    EXPECT_GT(limeAround(p), 15) << p.X << "," << p.Y;
  // The corners of the circle's square lie outside the circle.
  const TRect& c = P->CircleRect;
  EXPECT_EQ(limeAround(TPoint(c.Left + 5, c.Top + 5)), 0);
  EXPECT_EQ(limeAround(TPoint(c.Right - 5, c.Bottom - 5)), 0);
  EXPECT_EQ(limeAround(TPoint(c.Right - 5, c.Top + 5)), 0);
}

}  // namespace

TEST_F(TPolarTest, AxesEventBeforeTheGridAndMarksAtThePolarPoints) {
  P->AddPolar(90, 100, "top");
  P->AddPolar(0, 100, "right");
  Chart->BottomAxis()->Grid()->SetColor(clBlue);
  Chart->BottomAxis()->Grid()->SetStyle(psSolid);
  P->SetAngleIncrement(90);
  // With the chart's axes hidden the polar grid alone stands for them.
  Chart->SetAxisVisible(false);
  Record();
  // Where in the drawing the chart's axes event comes.
  QList<int> at;
  Chart->OnBeforeDrawAxes = [&](TObject*) { at << int(Rec->Calls.size()); };
  Draw();
  ASSERT_FALSE(at.isEmpty());
  int firstSpoke = -1;
  for (int i = 0; i < Rec->Calls.size() && firstSpoke < 0; ++i)
    if (Rec->Calls[i].Name == "DrawLineTo3D" && Rec->Calls[i].PenColor == clBlue) firstSpoke = i;
  ASSERT_GE(firstSpoke, 0);
  EXPECT_LE(at.first(), firstSpoke);
  Chart->OnBeforeDrawAxes = nullptr;

  // Marks: the callout arrow starts at the point and rises by its length.
  P->Marks()->SetVisible(true);
  P->Marks()->Arrow()->SetColor(clLime);
  P->Marks()->Arrow()->SetVisible(true);
  P->Marks()->Callout()->SetLength(12);
  Draw();
  QList<TCanvasCall> arrows;
  for (const TCanvasCall& c : Rec->Calls)
    if (c.PenColor == clLime && (c.Name == "DrawLineAtZ" || c.Name == "DrawLine")) arrows << c;
  ASSERT_EQ(arrows.size(), 2);
  const TPoint top = At(90, 1), right = At(0, 1);
  QList<TPoint> starts;
  for (const TCanvasCall& c : arrows) starts << TPoint(c[0], c[1]);
  EXPECT_TRUE(starts.contains(top) && starts.contains(right));
  for (const TCanvasCall& c : arrows) {
    EXPECT_EQ(c[2], c[0]);
    EXPECT_EQ(c[3], c[1] - 12);
  }
}
