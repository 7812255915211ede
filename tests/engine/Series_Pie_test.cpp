// The circled base and the pie: angle mapping and rotation, circle geometry, the
// circled 3D view given back in any removal order, slice angles and colours on pixels
// in 2D and 3D, half pies, explosion, the other slice with its legend (and the points
// left untouched by painting), hit tests, and Assign and duplication.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "Chart.h"
#include "JovConst.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

constexpr int W = 400, H = 300;
constexpr double Deg = std::numbers::pi / 180.0;

// The projecting canvas, noting each 3D slice it is asked for.
class TPieCanvas : public TJovCanvas3D {
 public:
  struct TSlice {
    int X, Y;
    double Start, End;
  };
  std::vector<TSlice> Slices;
  std::vector<TRect> Pies;  // 2D wedges: their bounding rectangles
  void DrawPie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
                 double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent) override {
    Slices.push_back({XCenter, YCenter, StartAngle, EndAngle});
    TJovCanvas3D::DrawPie3D(XCenter, YCenter, XRadius, YRadius, Z0, Z1, StartAngle, EndAngle, DarkSides,
                            DrawSides, DonutPercent);
  }
  void DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override {
    Pies.push_back(TRect(X0, Y0, X1, Y1));
    TJovCanvas3D::DrawPie(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
  }
};

struct TPieTest : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TPieCanvas* Canvas = new TPieCanvas;  // owned by the chart
  TBitmap Bitmap;
  QImage Image;

  void SetUp() override {
    Chart->SetCanvas(Canvas);
    Chart->SetBounds(0, 0, W, H);
    Chart->SetColor(clWhite);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  TPieSeries* AddPie(std::initializer_list<double> Values, bool Marks = false) {
    auto* p = new TPieSeries(nullptr);
    Chart->AddSeries(p);
    p->Marks()->SetVisible(Marks);
    static const TColor colors[] = {clRed, clGreen, clBlue, clYellow, clFuchsia, clAqua};
    int i = 0;
    for (double v : Values) {
      p->Add(v, QStringLiteral("P%1").arg(i), colors[i % 6]);
      ++i;
    }
    return p;
  }
  void Draw() {
    Canvas->Slices.clear();
    Canvas->Pies.clear();
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  }
  TColor Px(int X, int Y) const { return QColorToColor(Image.pixelColor(X, Y)); }
  // The pixel at Angle (degrees, before rotation) and a fraction of the radius.
  TColor At(TPieSeries* P, double Angle, double Fraction = 0.5) const {
    int x, y;
    P->AngleToPoint(Angle * Deg, P->XRadius * Fraction, P->YRadius * Fraction, x, y);
    return Px(x, y);
  }
  // The same point on the slices' top face of a 3D pie.
  TColor At3D(TPieSeries* P, double Angle, double Fraction = 0.5) {
    int x, y;
    P->AngleToPoint(Angle * Deg, P->XRadius * Fraction, P->YRadius * Fraction, x, y);
    const TPoint q = Chart->Canvas()->ProjectPoint(x, y, P->StartZ());
    return Px(q.X, q.Y);
  }
};

}  // namespace

TEST_F(TPieTest, DefaultsAndRotation) {
  TPieSeries p(nullptr);
  EXPECT_EQ(p.AngleSize(), 360);
  EXPECT_TRUE(p.ColorEachPoint());
  EXPECT_TRUE(p.Marks()->Visible());
  EXPECT_EQ(p.Marks()->Callout()->Length(), 8);
  EXPECT_EQ(p.PieValues()->Name(), MsgValueListPie);
  EXPECT_TRUE(p.XValues()->Name().isEmpty());
  EXPECT_FALSE(p.UsesAxes());
  EXPECT_EQ(p.Shadow()->Color(), TColor(0xA0A0A0));
  EXPECT_FALSE(p.Shadow()->IsColorStored());
  EXPECT_EQ(p.OtherSlice()->Text(), MsgOther);
  EXPECT_FALSE(p.OtherSlice()->IsTextStored());
  for (auto [set, want] : {std::pair{450, 90}, {-30, -30}, {720, 0}, {-400, -40}}) {
    p.SetRotationAngle(set);
    EXPECT_EQ(p.RotationAngle(), want) << set;
  }
  p.SetRotationAngle(350);
  p.Rotate(20);
  EXPECT_EQ(p.RotationAngle(), 10);

  TCircledSeries c(nullptr);
  EXPECT_EQ(c.XValues()->Name(), MsgValueListAngle);
  c.CircleXCenter = 100;
  c.CircleYCenter = 100;
  c.XRadius = c.YRadius = 50;
  int x, y;
  c.AngleToPoint(0, 50, 50, x, y);
  EXPECT_EQ(TPoint(x, y), TPoint(150, 100));
  c.SetRotationAngle(90);
  c.AngleToPoint(0, 50, 50, x, y);
  EXPECT_EQ(TPoint(x, y), TPoint(100, 50));  // the first slice starts at the top
  EXPECT_NEAR(c.PointToAngle(100, 10), 0, 1e-12);
  EXPECT_NEAR(c.PointToAngle(100, 190), std::numbers::pi, 1e-12);
  c.SetRotationAngle(0);
  EXPECT_NEAR(c.PointToAngle(100, 190), 1.5 * std::numbers::pi, 1e-12);
  EXPECT_NEAR(c.PointToAngle(150, 100), 0, 1e-12);
  c.XRadius = 0;
  EXPECT_EQ(c.PointToAngle(150, 120), 0);
}

TEST_F(TPieTest, CircleRectIsEvenAndAtLeastFour) {
  TCircledSeries c(nullptr);
  c.CircleRect = TRect(10, 10, 21, 12);
  c.AdjustCircleRect();
  EXPECT_EQ(c.CircleRect, TRect(10, 10, 20, 14));
  c.SetCustomXRadius(30);
  c.CalcRadii();
  EXPECT_EQ(c.XRadius, 30);
  EXPECT_EQ(c.CircleWidth, 60);
  EXPECT_EQ(c.CircleRect, TRect(-15, 10, 45, 14));
}

// Slices at their angles in 2D, rotated and as a half pie.
TEST_F(TPieTest, SlicesOnPixels2D) {
  TPieSeries* p = AddPie({10, 20, 30, 40});
  Draw();
  const double spans[] = {36, 72, 108, 144};
  double start = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p->Angles()[i].StartAngle, start * Deg, 1e-9);
    EXPECT_NEAR(p->Angles()[i].EndAngle - p->Angles()[i].StartAngle, spans[i] * Deg, 1e-9);
    start += spans[i];
  }
  EXPECT_EQ(p->Angles()[3].EndAngle, 2 * std::numbers::pi);
  const double mids[] = {18, 72, 162, 288};
  const TColor colors[] = {clRed, clGreen, clBlue, clYellow};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(p, mids[i]), colors[i]) << i;
  EXPECT_EQ(At(p, 45, 1.1), clWhite);  // outside the disc

  p->SetRotationAngle(90);
  Draw();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(p, mids[i]), colors[i]) << i;
  int x, y;
  p->AngleToPoint(18 * Deg, p->XRadius / 2, p->YRadius / 2, x, y);
  EXPECT_LT(y, p->CircleYCenter);  // the first slice begins at the top and turns left
  EXPECT_LT(x, p->CircleXCenter);

  p->SetRotationAngle(0);
  p->SetAngleSize(180);
  Draw();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(p, mids[i] / 2), colors[i]) << i;
  EXPECT_EQ(At(p, 270), clWhite);  // the lower half stays empty
  EXPECT_EQ(p->Angles()[3].EndAngle, std::numbers::pi);
}

// A slice's angle follows the absolute value: 10, -20, 30, -40 span 36, 72, 108 and 144
// degrees as 10, 20, 30, 40 do, in 2D and 3D; the biggest slice is the largest value.
TEST_F(TPieTest, NegativeValuesTakeTheirAbsoluteSize) {
  const double spans[] = {36, 72, 108, 144};
  const double mids[] = {18, 72, 162, 288};
  const TColor colors[] = {clRed, clGreen, clBlue, clYellow};
  for (bool is3D : {false, true}) {
    SCOPED_TRACE(is3D ? "3D" : "2D");
    Chart->FreeAllSeries(nullptr);
    Chart->SetView3D(is3D);
    TPieSeries* p = AddPie({10, -20, 30, -40});
    Draw();
    ASSERT_EQ(p->Angles().size(), 4u);
    double start = 0;
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(p->Angles()[i].StartAngle, start * Deg, 1e-9) << i;
      start += spans[i];
      EXPECT_NEAR(p->Angles()[i].EndAngle, start * Deg, 1e-9) << i;
    }
    EXPECT_EQ(p->Angles()[3].EndAngle, 2 * std::numbers::pi);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(is3D ? At3D(p, mids[i]) : At(p, mids[i]), colors[i]) << i;
    if (is3D) {
      ASSERT_EQ(Canvas->Slices.size(), 4u);
      EXPECT_NEAR(Canvas->Slices[3].End - Canvas->Slices[3].Start, 144 * Deg, 1e-9);
    } else {
      int x, y;
      p->AngleToPoint(288 * Deg, p->XRadius / 2, p->YRadius / 2, x, y);
      EXPECT_EQ(p->Clicked(x, y), 3);
    }
  }
  Chart->SetView3D(false);
  Chart->FreeAllSeries(nullptr);
  TPieSeries* p = AddPie({10, -20, 30, -40});
  p->SetExplodeBiggest(25);
  EXPECT_EQ(p->ExplodedSlices()->GetAmount(2), 25);
  EXPECT_EQ(p->ExplodedSlices()->GetAmount(3), 0);
}

TEST_F(TPieTest, AllZeroIsOneDiscInTheFirstColour) {
  TPieSeries* p = AddPie({0, 0, 0});
  Draw();
  for (double a : {10.0, 100.0, 200.0, 300.0}) EXPECT_EQ(At(p, a), clRed) << a;
}

TEST_F(TPieTest, SlicesOnPixels3D) {
  Chart->SetView3D(true);
  TPieSeries* p = AddPie({10, 20, 30, 40});
  Draw();
  ASSERT_EQ(Canvas->Slices.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Canvas->Slices[i].Start, p->Angles()[i].StartAngle, 1e-9);
    EXPECT_NEAR(Canvas->Slices[i].End, p->Angles()[i].EndAngle, 1e-9);
  }
  const double mids[] = {18, 72, 162, 288};
  const TColor colors[] = {clRed, clGreen, clBlue, clYellow};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At3D(p, mids[i]), colors[i]) << i;
}

// The biggest slice moves out by 30 % of the radius along its middle, and the pie
// shrinks by half that offset on each side.
TEST_F(TPieTest, ExplodeBiggest) {
  TPieSeries* p = AddPie({1, 5, 3});
  Draw();
  const TRect whole = p->CircleRect;
  const int wholeRadius = p->XRadius;
  p->SetExplodeBiggest(30);
  EXPECT_EQ(p->ExplodedSlices()->GetAmount(1), 30);
  Draw();
  int dx, dy;
  p->CalcExplodedOffset(1, dx, dy);
  const double mid = p->Angles()[1].MidAngle;
  EXPECT_EQ(dx, int(Round(std::cos(mid) * p->XRadius * 0.3)));
  EXPECT_EQ(dy, int(Round(std::sin(mid) * p->YRadius * 0.3)));
  EXPECT_NE(dx, 0);
  // The shrink comes from the offset at the radius before it.
  const int dx0 = int(Round(std::cos(mid) * wholeRadius * 0.3));
  EXPECT_LE(std::abs((whole.Width() - p->CircleRect.Width()) - 2 * (std::abs(dx0) / 2)), 1);
  ASSERT_EQ(Canvas->Pies.size(), 3u);
  EXPECT_EQ(Canvas->Pies[1], TRect(p->CircleRect.Left + dx, p->CircleRect.Top - dy, p->CircleRect.Right + dx,
                                   p->CircleRect.Bottom - dy));
  EXPECT_EQ(Canvas->Pies[0], p->CircleRect);
  // Beyond the disc along the middle of slice 1, inside the moved wedge.
  int x, y;
  p->AngleToPoint(mid, p->XRadius * 1.15, p->YRadius * 1.15, x, y);
  EXPECT_EQ(Px(x, y), clGreen);
  EXPECT_EQ(p->Clicked(x, y), 1);
  int ox, oy;
  p->CalcExplodedOffset(0, ox, oy);
  EXPECT_EQ(TPoint(ox, oy), TPoint(0, 0));

  // A negative amount moves nothing but pulls the mark in.
  p->SetExplodeBiggest(0);
  p->ExplodedSlices()->SetAmount(1, 0);
  p->ExplodedSlices()->SetAmount(2, -20);
  Draw();
  p->CalcExplodedOffset(2, ox, oy);
  EXPECT_EQ(TPoint(ox, oy), TPoint(0, 0));
  int rx, ry;
  p->ExplodedRadius(2, rx, ry);
  EXPECT_EQ(rx, int(Round(p->XRadius * 0.8)));
  EXPECT_EQ(ry, int(Round(p->YRadius * 0.8)));
}

// With an exploded slice a 3D pie is painted so that the sides of a slice, which reach
// where the depth runs on screen, are covered by the slices lying that way: with the
// depth running down (an elevated pie) from the top of the screen to the bottom, with
// the depth running up (the default view, which shows the tops of solids) the reverse.
TEST_F(TPieTest, ExplodedPie3DPaintsTowardsTheDepthLast) {
  Chart->SetView3D(true);
  TPieSeries* p = AddPie({10, 10, 10, 10, 10, 10});
  p->ExplodedSlices()->SetAmount(0, 20);
  // Middles at 30, 90, 150, 210, 270, 330 degrees: 90 on top, 270 at the bottom.
  struct {
    int Elevation;
    int First, Last;
    std::vector<int> Earlier, Later;
  } cases[] = {{45, 1, 4, {0, 2}, {3, 5}}, {345, 4, 1, {3, 5}, {0, 2}}};
  for (const auto& c : cases) {
    Chart->View3DOptions()->SetRotation(360);
    Chart->View3DOptions()->SetElevation(c.Elevation);
    Canvas->Slices.clear();
    Draw();
    ASSERT_EQ(Canvas->Slices.size(), 6u);
    std::vector<int> order;
    for (const auto& s : Canvas->Slices)
      for (int i = 0; i < 6; ++i)
        if (std::abs(s.Start - p->Angles()[i].StartAngle) < 1e-9) order.push_back(i);
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order.front(), c.First) << c.Elevation;
    EXPECT_EQ(order.back(), c.Last) << c.Elevation;
    auto pos = [&](int i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
    for (int a : c.Earlier)
      for (int b : c.Later) EXPECT_LT(pos(a), pos(b)) << c.Elevation;
  }
}

// The 5, 10, 50, 35 pie below 15 %: the first two form the other slice, in third place,
// and every slice keeps its own angle.
TEST_F(TPieTest, OtherSliceAnglesLegendsAndPixels) {
  TPieSeries* p = AddPie({5, 10, 50, 35});
  p->OtherSlice()->SetStyle(poBelowPercent);
  p->OtherSlice()->SetValue(15);
  p->OtherSlice()->SetColor(clPurple);
  Draw();
  ASSERT_TRUE(p->HasOther());
  EXPECT_TRUE(p->IsGroupedSlice(0));
  EXPECT_TRUE(p->IsGroupedSlice(1));
  EXPECT_FALSE(p->IsGroupedSlice(2));
  const int other = p->OtherSliceIndex();
  EXPECT_EQ(other, 4);
  EXPECT_EQ(p->GetYValue(other), 15);
  const auto& a = p->Angles();
  EXPECT_NEAR(a[2].StartAngle, 0, 1e-12);
  EXPECT_NEAR(a[2].EndAngle, 180 * Deg, 1e-9);
  EXPECT_NEAR(a[3].EndAngle, 306 * Deg, 1e-9);
  EXPECT_NEAR(a[other].StartAngle, 306 * Deg, 1e-9);
  EXPECT_EQ(a[other].EndAngle, 2 * std::numbers::pi);
  EXPECT_EQ(a[0].StartAngle, a[0].EndAngle);
  EXPECT_EQ(Canvas->Pies.size(), 3u);  // grouped slices draw nothing
  EXPECT_EQ(At(p, 90), clBlue);
  EXPECT_EQ(At(p, 243), clYellow);
  EXPECT_EQ(At(p, 333), clPurple);
  EXPECT_EQ(At(p, 5), clBlue);  // the other slice does not reach into slice 2's start

  // The main legend lists 50, 35 and the other slice; the other legend the grouped two.
  EXPECT_EQ(p->LegendItemCount(), 3);
  EXPECT_EQ(p->LegendToValueIndex(0), 2);
  EXPECT_EQ(p->LegendToValueIndex(2), other);
  EXPECT_EQ(p->LegendItemText(2, ltsPlain), MsgOther);
  EXPECT_EQ(p->LegendItemText(2, ltsRightValue), MsgOther + LegendColumnSeparator + QStringLiteral("15"));
  EXPECT_EQ(p->LegendItemColor(other), clPurple);
  TChartLegend* legend = p->OtherSlice()->Legend();
  ASSERT_TRUE(legend);
  EXPECT_FALSE(legend->Visible());
  EXPECT_EQ(legend->Series(), p);
  int duringCount = -1;
  std::vector<int> duringIndexes;
  Chart->OnGetLegendText = [&](TCustomAxisPanel*, TLegendStyle, int Index, QString& Text) {
    if (p->DrawingLegend()) {
      duringCount = p->LegendItemCount();
      duringIndexes.push_back(p->LegendToValueIndex(Index));
    }
    Q_UNUSED(Text)
  };
  legend->SetVisible(true);
  Draw();
  EXPECT_EQ(duringCount, 2);
  EXPECT_EQ(duringIndexes, (std::vector<int>{0, 1}));
  EXPECT_EQ(legend->TotalItems(), 2);
  EXPECT_EQ(p->DrawingLegend(), nullptr);
  EXPECT_EQ(p->LegendItemCount(), 3);
  Chart->OnGetLegendText = nullptr;
}

// Painting leaves the user's points as they were, also with a kept order.
TEST_F(TPieTest, PaintingLeavesThePointsAlone) {
  for (bool sorted : {false, true}) {
    SCOPED_TRACE(sorted);
    TPieSeries* p = AddPie({5, 50, 10, 35});
    p->OtherSlice()->SetStyle(poBelowPercent);
    p->OtherSlice()->SetValue(15);
    if (sorted) p->PieValues()->SetOrder(loAscending);
    const std::vector<double> x = {0, 1, 2, 3}, y = {5, 50, 10, 35};
    int notices = 0;
    p->OnAfterAdd = [&](TChartSeries*, int) { ++notices; };
    Draw();
    Draw();
    ASSERT_EQ(p->Count(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p->XValues()->GetValue(i), x[i]);
      EXPECT_EQ(p->YValues()->GetValue(i), y[i]);
      EXPECT_EQ(p->GetLabel(i), QStringLiteral("P%1").arg(i));
    }
    EXPECT_EQ(p->PieValues()->AbsTotal(), 100);
    EXPECT_EQ(notices, 0);
    if (sorted) {
      // Laid out ascending: 35 first, then 50, the other slice last.
      EXPECT_EQ(p->SliceOrder(), (std::vector<int>{0, 2, 3, 1}));
      EXPECT_NEAR(p->Angles()[3].StartAngle, 0, 1e-12);
      EXPECT_NEAR(p->Angles()[1].StartAngle, 126 * Deg, 1e-9);
      EXPECT_EQ(p->LegendToValueIndex(0), 3);
      EXPECT_EQ(At(p, 60), clYellow);
      EXPECT_EQ(At(p, 200), clGreen);
    }
    // A point added after a paint is no other slice.
    p->Add(1);
    EXPECT_FALSE(p->HasOther());
    EXPECT_EQ(p->LegendItemCount(), 5);
    Chart->FreeAllSeries(nullptr);
  }
}

TEST_F(TPieTest, HitTests) {
  TPieSeries* p = AddPie({10, 20, 30, 40});
  p->SetCustomXRadius(60);
  p->SetCustomYRadius(60);
  EXPECT_EQ(p->Clicked(200, 150), -1);  // nothing computed before the first drawing
  Draw();
  int x, y;
  p->AngleToPoint(72 * Deg, p->XRadius * 0.5, p->YRadius * 0.5, x, y);
  EXPECT_EQ(p->Clicked(x, y), 1);
  // Just outside the disc, still within the square root of two of the radius.
  p->AngleToPoint(200 * Deg, p->XRadius * 1.3, p->YRadius * 1.3, x, y);
  EXPECT_EQ(Px(x, y), clWhite);
  EXPECT_EQ(p->Clicked(x, y), 2);
  p->AngleToPoint(200 * Deg, p->XRadius * 1.5, p->YRadius * 1.5, x, y);
  EXPECT_EQ(p->Clicked(x, y), -1);
}

TEST_F(TPieTest, CircledAndSharedCircle) {
  // A 400 x 200 chart rectangle on square pixels gives a centred 200 x 200 circle.
  TPieSeries* p = AddPie({1, 2});
  Draw();
  p->SetCircled(true);
  Chart->SetChartRect(TRect(40, 40, 440, 240));
  p->DoBeforeDrawValues();
  EXPECT_EQ(p->CircleRect, TRect(140, 40, 340, 240));

  // A pie without marks takes the circle of the pie with marks.
  TPieSeries* q = AddPie({3, 4});
  p->SetCircled(false);
  p->Marks()->SetVisible(true);
  Chart->SetChartRect(TRect(40, 40, 440, 240));
  q->DoBeforeDrawValues();
  EXPECT_EQ(q->CircleRect, p->CircleRect);
  EXPECT_LT(p->CircleRect.Width(), 400);
}

// The chart gets its own 3D options back when the circled series go, in any order.
TEST_F(TPieTest, CircledViewRestoredInAnyOrder) {
  Chart->SetView3D(true);
  TView3DOptions* o = Chart->View3DOptions();
  for (bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst);
    o->SetOrthogonal(true);
    o->SetRotation(340);
    o->SetElevation(350);
    o->SetPerspective(20);
    TPieSeries* a = AddPie({1});
    EXPECT_FALSE(o->Orthogonal());
    EXPECT_EQ(o->Rotation(), 360);
    EXPECT_EQ(o->Elevation(), 315);
    TPieSeries* b = AddPie({2});
    ASSERT_TRUE(b->SavedView3D());
    EXPECT_EQ(b->SavedView3D()->Rotation(), 340);
    Chart->RemoveSeries(firstGoesFirst ? a : b);
    EXPECT_EQ(o->Rotation(), 360);  // still one circled series
    Chart->RemoveSeries(firstGoesFirst ? b : a);
    EXPECT_TRUE(o->Orthogonal());
    EXPECT_EQ(o->Rotation(), 340);
    EXPECT_EQ(o->Elevation(), 350);
    EXPECT_EQ(o->Perspective(), 20);
    delete a;
    delete b;
  }
  // Switching off gives the options back, switching on forces the view again.
  TPieSeries* p = AddPie({1});
  p->SetActive(false);
  EXPECT_EQ(o->Rotation(), 340);
  p->SetActive(true);
  EXPECT_EQ(o->Rotation(), 360);
  delete p;
  EXPECT_EQ(o->Rotation(), 340);
}

// Every published property survives Assign and duplication.
TEST_F(TPieTest, AssignAndDuplicateCopyThePublishedProperties) {
  TPieSeries* src = AddPie({1, 2, 3});
  src->SetAngleSize(180);
  src->SetAutoMarkPosition(false);
  src->SetCircleBackColor(clNavy);
  src->SetDark3D(false);
  src->SetDarkPen(true);
  src->SetExplodeBiggest(25);
  src->SetRotationAngle(45);
  src->SetUsePatterns(true);
  src->SetCircled(true);
  src->SetCustomXRadius(40);
  src->SetCustomYRadius(30);
  src->OtherSlice()->SetColor(clTeal);
  src->OtherSlice()->SetStyle(poBelowValue);
  src->OtherSlice()->SetText(QStringLiteral("Rest"));
  src->OtherSlice()->SetValue(2.5);
  src->OtherSlice()->Legend()->SetAlignment(laLeft);
  src->Shadow()->SetBothSizes(7);
  src->Shadow()->SetColor(clGray);
  src->PiePen()->SetColor(clRed);
  src->CircleGradient()->SetVisible(true);

  auto* copy = new TPieSeries(nullptr);
  copy->Assign(src);
  TChartSeries* dup = DuplicateSeries(src);
  ASSERT_TRUE(dup);
  const QMetaObject* mo = &TPieSeries::staticMetaObject;
  for (TChartSeries* target : {static_cast<TChartSeries*>(copy), dup}) {
    for (int i = TChartSeries::staticMetaObject.propertyOffset(); i < mo->propertyCount(); ++i) {
      const QMetaProperty p = mo->property(i);
      if (!p.isStored()) continue;
      const QVariant a = p.read(src), b = p.read(target);
      if (auto* pa = a.value<QObject*>()) {
        QObject* pb = b.value<QObject*>();
        ASSERT_TRUE(pb) << p.name();
        const QMetaObject* sub = pa->metaObject();
        for (int k = sub->propertyOffset(); k < sub->propertyCount(); ++k) {
          const QVariant sa = sub->property(k).read(pa), sb = sub->property(k).read(pb);
          if (sa.value<QObject*>()) continue;  // nested objects are checked below
          EXPECT_EQ(sa, sb) << p.name() << "." << sub->property(k).name();
        }
      } else {
        EXPECT_EQ(a, b) << p.name();
      }
    }
    auto* pie = qobject_cast<TPieSeries*>(target);
    ASSERT_TRUE(pie);
    EXPECT_EQ(pie->Count(), 3);
    EXPECT_TRUE(pie->ColorEachPoint());
    EXPECT_TRUE(pie->CircleGradient()->Visible());
    EXPECT_EQ(pie->Shadow()->HorizSize(), 7);
    if (pie->OtherSlice()->ExistingLegend()) {
      EXPECT_EQ(pie->OtherSlice()->ExistingLegend()->Alignment(), laLeft);
      EXPECT_EQ(pie->OtherSlice()->ExistingLegend()->Series(), pie);
    }
  }
  EXPECT_TRUE(qobject_cast<TPieSeries*>(dup)->OtherSlice()->ExistingLegend());
  delete copy;
}

TEST_F(TPieTest, SamplesAndGallery) {
  TPieSeries* p = AddPie({});
  RandSeed = 1;
  p->FillSampleValues(10);
  ASSERT_EQ(p->Count(), 10);
  EXPECT_EQ(p->GetLabel(0), MsgSampleCars);
  EXPECT_EQ(p->GetLabel(8), MsgSampleCars);
  for (int i = 0; i < 10; ++i) {
    EXPECT_GE(p->YValues()->GetValue(i), 1);
    EXPECT_LE(p->YValues()->GetValue(i), 1000);
  }
  QStringList names;
  TPieSeries::ListSubGalleryStyles([&](const QString& Name) { names << Name; });
  EXPECT_EQ(names, (QStringList{MsgSubGalleryNormal, MsgSubGalleryPatterns, MsgSubGalleryExploded,
                                MsgSubGalleryShadow, MsgSubGalleryMarks, MsgSubGallerySemiPie,
                                MsgSubGalleryNoBorder, MsgSubGalleryDarkBorder}));
  p->ApplySubGalleryStyle(p, 4);
  ASSERT_EQ(p->Count(), 2);
  EXPECT_EQ(p->YValues()->GetValue(1), 72);
  p->ApplySubGalleryStyle(p, 5);
  EXPECT_EQ(p->AngleSize(), 180);
  p->SetupForGallery(false);
  EXPECT_EQ(p->Count(), 8);
  EXPECT_EQ(Chart->Chart3DPercent(), 75);
  EXPECT_FALSE(p->ColorEachPoint());
}
