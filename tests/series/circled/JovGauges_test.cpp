// The gauge series: the angle of a value and the hand's points worked out by hand,
// the scale's ticks and labels from the axis (whose increment the drawing leaves
// alone), a scale without range, the value's limits and change event, one hand left
// after two inverted moves on a shown chart, hits, the chart file and the gallery.
#include "JovGauges.h"

#include <cmath>

#include "Chart.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "ChartRoundTrip.h"
#include "ToolChart.h"
#include "../engine/SeriesChart.h"

namespace {

struct TGaugeTest : TSeriesChartTest {
  TGaugeSeries* S = nullptr;
  void SetUp() override {
    TSeriesChartTest::SetUp();
    S = Add<TGaugeSeries>(clRed);
    S->Pen()->SetColor(clRed);
    S->Center()->SetVisible(false);
    S->SetHandDistance(0);
    Chart->LeftAxis()->Ticks()->SetColor(clGreen);
    Chart->LeftAxis()->MinorTicks()->SetColor(clFuchsia);
  }
  QList<TCanvasCall> Hands() const { return CallsWithPen("DrawLineAtZ", clRed); }
  QList<TCanvasCall> Ticks() const { return CallsWithPen("DrawLineAtZ", clGreen); }
};

TEST_F(TGaugeTest, AValueLiesAtItsAngleOnTheScale) {
  // 360 - (T - T f) + R with T 90 and R 135.
  EXPECT_DOUBLE_EQ(S->ValueToAngle(0), 405);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(50), 450);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(100), 495);
  S->SetMinimum(50);
  S->SetMaximum(150);
  S->SetTotalAngle(180);
  S->SetRotationAngle(90);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(50), 270);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(100), 360);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(150), 450);
}

TEST_F(TGaugeTest, TheHandRunsFromTheHubTowardsTheValue) {
  S->SetValue(50);  // straight up
  Record();
  Draw();
  const int cx = S->CircleXCenter, cy = S->CircleYCenter, ry = S->YRadius;
  ASSERT_GT(ry, 100);
  QList<TCanvasCall> hand = Hands();
  ASSERT_EQ(hand.size(), 1);
  EXPECT_EQ(hand[0].Ints, (std::vector<int>{cx, cy, cx, cy - ry, S->StartZ()}));
  EXPECT_EQ(Px(cx, cy - ry / 2), clRed);  // not-xor of red on white is red

  // The hub's circle (8 x 8 and a pen of 1: 17 across) holds the base half its size
  // away; the hand stops short of the scale by HandDistance plus the tip marker's
  // extent (3 x 3 and a pen of 1: 7).
  S->Center()->SetVisible(true);
  S->SetHandDistance(30);
  S->EndPoint()->SetVisible(true);
  Draw();
  hand = Hands();
  ASSERT_EQ(hand.size(), 1);
  EXPECT_EQ(hand[0].Ints, (std::vector<int>{cx, cy - 8, cx, cy - ry + 37, S->StartZ()}));

  // Value 0 at 45 degrees: up and left by round(r cos 45).
  S->Center()->SetVisible(false);
  S->EndPoint()->SetVisible(false);
  S->SetHandDistance(0);
  S->SetValue(0);
  Draw();
  hand = Hands();
  ASSERT_EQ(hand.size(), 1);
  const double c45 = std::sqrt(0.5);
  EXPECT_EQ(hand[0][2], cx - int(std::lround(S->XRadius * c45)));
  EXPECT_EQ(hand[0][3], cy - int(std::lround(ry * c45)));

  // A triangle hand: base corners 4 pixels either side of the base, across the hand.
  S->SetValue(50);
  S->SetHandStyle(hsTriangle);
  Draw();
  const QList<TCanvasCall> triangles = CallsWithPen("DrawPolygonAtZ", clRed);
  ASSERT_EQ(triangles.size(), 1);
  EXPECT_EQ(triangles[0].Ints, (std::vector<int>{cx + 4, cy, cx, cy - ry, cx - 4, cy, S->StartZ()}));
}

TEST_F(TGaugeTest, TicksAndLabelsRunFromMinimumToMaximum) {
  S->SetMinimum(50);
  S->SetMaximum(150);
  Record();
  Draw();
  QList<TCanvasCall> ticks = Ticks();
  ASSERT_EQ(ticks.size(), 11);  // every 10 while the axis has no increment
  // The first tick points where the hand points for 50, the last for 150.
  const TPoint first = S->AnglePoint(S->ValueToAngle(50), S->XRadius, S->YRadius);
  const TPoint last = S->AnglePoint(S->ValueToAngle(150), S->XRadius, S->YRadius);
  EXPECT_EQ(TPoint(ticks[0][2], ticks[0][3]), first);
  EXPECT_EQ(TPoint(ticks[10][2], ticks[10][3]), last);
  S->SetValue(50);
  Draw();
  const QList<TCanvasCall> hand = Hands();
  ASSERT_EQ(hand.size(), 1);
  EXPECT_EQ(TPoint(hand[0][2], hand[0][3]), first);
  const int tick = Chart->LeftAxis()->TickLength();
  EXPECT_EQ(tick, 14);
  EXPECT_EQ(TPoint(Ticks()[0][0], Ticks()[0][1]),
            S->AnglePoint(S->ValueToAngle(50), S->XRadius - tick, S->YRadius - tick));
  QStringList labels;
  for (int v = 50; v <= 150; v += 10) labels << QString::number(v);
  EXPECT_EQ(Rec->Texts(), labels);
  // Minor ticks: three between each pair of ticks.
  EXPECT_EQ(CallsWithPen("DrawLineAtZ", clFuchsia).size(), 30);
  // The scale's arc from the angle of the maximum round to that of the minimum.
  ASSERT_EQ(Calls("DrawArc").size(), 1);
  const TCanvasCall arc = Calls("DrawArc")[0];
  EXPECT_EQ(TPoint(arc[4], arc[5]), last);
  EXPECT_EQ(TPoint(arc[6], arc[7]), first);
}

TEST_F(TGaugeTest, AnIncrementTheUserSetIsKept) {
  Record();
  Draw();
  EXPECT_EQ(Ticks().size(), 11);
  EXPECT_EQ(Chart->LeftAxis()->Increment(), 0);  // the drawing leaves the axis alone
  Chart->LeftAxis()->SetIncrement(25);
  Draw();
  EXPECT_EQ(Ticks().size(), 5);
  EXPECT_EQ(Rec->Texts(), (QStringList{"0", "25", "50", "75", "100"}));
  EXPECT_EQ(Chart->LeftAxis()->Increment(), 25);
  Draw();
  EXPECT_EQ(Ticks().size(), 5);
}

TEST_F(TGaugeTest, AScaleWithoutRangeDrawsOneTickAndTheHandAtItsStart) {
  S->SetValue(70);
  S->SetMinimum(40);
  S->SetMaximum(40);
  EXPECT_EQ(S->Value(), 40);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(40), 405);
  EXPECT_DOUBLE_EQ(S->ValueToAngle(1000), 405);
  Record();
  Draw();
  EXPECT_EQ(Ticks().size(), 1);
  EXPECT_EQ(CallsWithPen("DrawLineAtZ", clFuchsia).size(), 0);
  const QList<TCanvasCall> hand = Hands();
  ASSERT_EQ(hand.size(), 1);
  EXPECT_EQ(TPoint(hand[0][2], hand[0][3]), S->AnglePoint(405, S->XRadius, S->YRadius));
  // A reversed scale has no step either, and still a hand.
  S->SetMinimum(60);
  S->SetMaximum(10);
  Draw();
  EXPECT_EQ(Ticks().size(), 0);
  EXPECT_EQ(Hands().size(), 1);
}

TEST_F(TGaugeTest, TheValueKeepsWithinItsLimitsAndReportsChanges) {
  int changes = 0;
  S->OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, S);
    ++changes;
  };
  S->SetValue(60);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(S->YValues()->Value[0], 60);
  S->SetValue(60);
  EXPECT_EQ(changes, 1);
  S->SetMaximum(45);
  EXPECT_EQ(S->Value(), 45);
  EXPECT_EQ(changes, 2);
  S->SetMinimum(-10);
  EXPECT_EQ(S->Value(), 45);
  S->SetMinimum(50);
  EXPECT_EQ(S->Value(), 50);
  EXPECT_EQ(S->YMinimum(), 50);
  EXPECT_EQ(S->YMaximum(), 45);
  // An emptied series gets its point back when the value is read.
  S->Clear();
  EXPECT_EQ(S->Value(), 0);
  EXPECT_EQ(S->Count(), 1);
}

TEST_F(TGaugeTest, AClickOnTheHandAnswersZero) {
  S->SetValue(50);
  Draw();
  const int cx = S->CircleXCenter, cy = S->CircleYCenter;
  EXPECT_EQ(S->Clicked(cx, cy - S->YRadius / 2), 0);
  EXPECT_EQ(S->Clicked(cx, cy - S->YRadius - 2), 0);  // within 2 pixels beyond the tip
  EXPECT_EQ(S->Clicked(cx, cy - S->YRadius - 4), -1);
  EXPECT_EQ(S->Clicked(cx + 3, cy - S->YRadius / 2), -1);
  EXPECT_EQ(S->Clicked(cx, cy + 20), -1);
}

TEST_F(TGaugeTest, TheChartBecomesADial) {
  EXPECT_FALSE(Chart->Walls()->Visible());
  EXPECT_FALSE(Chart->View3D());
  EXPECT_EQ(Chart->LeftAxis()->TickLength(), 14);
  EXPECT_EQ(Chart->LeftAxis()->MinorTickLength(), 6);
  EXPECT_FALSE(S->ShowInLegend());
  EXPECT_TRUE(S->Circled());
  EXPECT_EQ(S->RotationAngle(), 135);
  EXPECT_EQ(S->Count(), 1);
}

TEST_F(TGaugeTest, SettingsSurviveACopyAndTheChartFile) {
  S->SetName("Gauge1");
  S->SetMinimum(10);
  S->SetMaximum(200);
  S->SetValue(150);
  S->SetTotalAngle(180);
  S->SetHandStyle(hsTriangle);
  S->SetHandDistance(5);
  S->EndPoint()->SetVisible(true);
  S->SetLabelsInside(false);
  S->SetMinorTickDistance(3);
  S->SetFullRepaint(true);
  auto check = [](TGaugeSeries* G) {
    EXPECT_EQ(G->Minimum(), 10);
    EXPECT_EQ(G->Maximum(), 200);
    EXPECT_EQ(G->Value(), 150);
    EXPECT_EQ(G->Count(), 1);
    EXPECT_EQ(G->TotalAngle(), 180);
    EXPECT_EQ(G->HandStyle(), hsTriangle);
    EXPECT_EQ(G->HandDistance(), 5);
    EXPECT_TRUE(G->EndPoint()->Visible());
    EXPECT_FALSE(G->Center()->Visible());
    EXPECT_FALSE(G->LabelsInside());
    EXPECT_EQ(G->MinorTickDistance(), 3);
    EXPECT_TRUE(G->FullRepaint());
  };
  TGaugeSeries copy(nullptr);
  copy.Assign(S);
  check(&copy);
  ExpectChartFileRoundTrip<TGaugeSeries>(Chart.get(), [&](TGaugeSeries* G, const QString&) { check(G); });
}

TEST_F(TGaugeTest, TheGalleryShowsASmallDial) {
  ExpectRegistered(&TGaugeSeries::staticMetaObject, "Gauge", "Extended");
  QStringList styles;
  ListSubGalleryStylesOf(&TGaugeSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  EXPECT_EQ(styles, QStringList{"Normal"});
  S->SetupForGallery(true);
  TChartAxis* axis = Chart->LeftAxis();
  EXPECT_EQ(axis->Increment(), 25);
  EXPECT_EQ(axis->MinorTickCount(), 1);
  EXPECT_EQ(axis->TickLength(), 4);
  EXPECT_EQ(axis->MinorTickLength(), 2);
  EXPECT_EQ(S->HandDistance(), 3);
  EXPECT_EQ(S->Center()->HorizSize(), 2);
  EXPECT_TRUE(S->FullRepaint());
  EXPECT_EQ(S->Pen()->Color(), clBlue);
  EXPECT_GE(S->Value(), 0);
  EXPECT_LE(S->Value(), 100);
  S->SetupForGallery(false);
  EXPECT_EQ(S->Pen()->Color(), clGray);
  Chart->SetView3D(true);
  S->SetGallery3D(true);
  EXPECT_FALSE(Chart->View3D());
}

// ---- On a shown chart ----

struct TGaugeShown : ToolChart {
  TGaugeSeries* G = nullptr;
  void SetUp() override {
    ToolChart::SetUp();
    Series->SetActive(false);
    G = new TGaugeSeries(nullptr);
    G->Pen()->SetColor(clNavy);
    G->Pen()->SetWidth(3);
    Chart->AddSeries(G);
    LayOut();
  }
};

TEST_F(TGaugeShown, TwoMovesLeaveOneHandWithoutARepaint) {
  ASSERT_TRUE(BufferClean());
  const QImage before = Buffer();  // the hand at 0
  const int draws = Draws;
  G->SetValue(20);
  G->SetValue(80);
  EXPECT_EQ(Draws, draws);  // drawn into the picture, not repainted
  const QImage moved = Buffer();
  // The same picture as a whole drawing with the hand at 80.
  const QImage drawn = LayOut();
  EXPECT_GT(Draws, draws);
  ASSERT_EQ(moved.size(), Buffer().size());
  EXPECT_TRUE(moved == Buffer());
  // The hand at 80 shows in the not-xor of its colour and the dial's.
  TPoint p1, p2;
  G->CalcHandPoints(p1, p2);
  const QPoint mid((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2);
  const QRgb dial = before.pixel(mid);
  const QRgb hand = 0xFF000000u | (~(QRgbOf(clNavy) ^ dial) & 0xFFFFFFu);
  EXPECT_NE(hand, dial);
  EXPECT_EQ(drawn.pixel(mid), hand);
  EXPECT_EQ(moved.pixel(mid), hand);
  // With FullRepaint a new value repaints the chart, and the hand is drawn plainly.
  G->SetFullRepaint(true);
  const int repainted = Draws;
  G->SetValue(20);
  Shown();
  EXPECT_GT(Draws, repainted);
  EXPECT_EQ(Buffer().pixel(mid), dial);
  G->CalcHandPoints(p1, p2);
  EXPECT_EQ(Buffer().pixel((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2), QRgbOf(clNavy));
  if (qEnvironmentVariableIsSet("PLOTVANE_SHOTS")) Shown().save(qEnvironmentVariable("PLOTVANE_SHOTS") + "/gauge.png");
}

}  // namespace
