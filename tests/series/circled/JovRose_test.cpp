// The wind rose and clock series: compass labels, hour labels, the hands at a fixed
// time, the second hand's pointer, the timer that repaints and stops with the series.
#include "JovRose.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>

#include "ExtCtrls.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

struct TRoseTest : TSeriesChartTest {};

TEST_F(TRoseTest, WindRoseLabelsAreCompassDirections) {
  auto* w = Add<TWindRoseSeries>();
  w->AddPolar(0, 5);
  EXPECT_TRUE(w->CircleLabels());
  EXPECT_EQ(w->RotationAngle(), 90);
  struct Case {
    double Angle;
    const char* Text;
  } cases[] = {{0, "N"}, {45, "NW"}, {90, "W"}, {135, "SW"}, {180, "S"}, {225, "SE"}, {270, "E"},
               {315, "NE"}, {345, "NNNE"}, {15, "NNNW"}, {10, ""}, {20, ""}, {360, ""}};
  for (const Case& c : cases) EXPECT_EQ(w->GetCircleLabel(c.Angle, 0), c.Text) << c.Angle;
  w->SetAngleIncrement(10);
  Record();
  Draw();
  QStringList labels;
  for (const QString& t : Rec->Texts())
    if (!t.isEmpty() && t[0].isLetter()) labels << t;
  // Only the spokes at multiples of 30 degrees carry one.
  EXPECT_EQ(labels, (QStringList{"N", "NNW", "NWW", "W", "SWW", "SSW", "S", "SSE", "SEE", "E", "NEE", "NNE"}));
  ExpectRegistered(&TWindRoseSeries::staticMetaObject, "Wind Rose", "Other", 1);
}

TEST_F(TRoseTest, ClockFaceAndHands) {
  auto* c = Add<TClockSeries>(clYellow);
  EXPECT_FALSE(Chart->AxisVisible());
  EXPECT_EQ(c->AngleIncrement(), 30);
  EXPECT_EQ(c->Count(), 1);
  EXPECT_FALSE(c->ShowInLegend());
  EXPECT_EQ(c->GetCircleLabel(0, 0), "XII");
  EXPECT_EQ(c->GetCircleLabel(30, 0), "XI");
  EXPECT_EQ(c->GetCircleLabel(270, 0), "III");
  c->SetStyle(cssDecimal);
  EXPECT_EQ(c->GetCircleLabel(90, 0), "9");
  c->SetStyle(cssRoman);
  // 15:30: the hour hand between III and IV, the minute hand at VI.
  double h, m, s;
  TClockSeries::HandAngles(EncodeTime(15, 30, 0, 0), h, m, s);
  EXPECT_DOUBLE_EQ(h, 360 - 930 * 0.5);  // 255: between 270 (III) and 240 (IV)
  EXPECT_DOUBLE_EQ(m, 180);
  c->OnGetTime = [](TClockSeries*, TDateTime& T) { T = EncodeTime(15, 30, 0, 0); };
  c->PenHours()->SetColor(clRed);
  c->PenMinutes()->SetColor(clBlue);
  c->PenSeconds()->SetColor(clGreen);
  Record();
  Draw();
  const QList<TCanvasCall> arrows = Calls("DrawArrowAtZ");
  ASSERT_EQ(arrows.size(), 2);
  EXPECT_EQ(arrows[0].PenColor, clRed);
  EXPECT_EQ(arrows[0][5], 14);
  EXPECT_EQ(arrows[1][5], 10);
  // The minute hand points straight down from the centre.
  EXPECT_EQ(arrows[1][3], c->CircleXCenter);
  EXPECT_EQ(arrows[1][4], c->CircleYCenter + int(std::lround(1.7 * c->YRadius / 2)));
  // The second hand at 0 s straight up; the labels XII at the top.
  const QList<TCanvasCall> sec = CallsWithPen("DrawLineTo3D", clGreen);
  ASSERT_EQ(sec.size(), 1);
  EXPECT_EQ(sec[0][0], c->CircleXCenter);
  EXPECT_LT(sec[0][1], c->CircleYCenter);
  EXPECT_TRUE(Rec->Texts().contains("XII"));
  // A hidden second hand keeps the pointer at its tip.
  c->PenSeconds()->SetVisible(false);
  c->Pointer()->SetVisible(true);
  Draw();
  EXPECT_EQ(CallsWithPen("DrawLineTo3D", clGreen).size(), 0);
  const TPoint tip = c->HandEnd(360, 1.8);
  EXPECT_TRUE(Near(Px(tip), clYellow));
  ExpectRegistered(&TClockSeries::staticMetaObject, "Clock", "Other", 1);
}

TEST_F(TRoseTest, TheClockRepaintsOnItsTimerUntilFreed) {
  auto* c = Add<TClockSeries>();
  EXPECT_TRUE(c->Timer()->Enabled());
  EXPECT_EQ(c->Timer()->Interval(), 1000);
  // A tick repaints and leaves the timer running.
  c->Timer()->OnTimer(c->Timer());
  EXPECT_TRUE(c->Timer()->Enabled());
  EXPECT_TRUE(c->Timer()->Active());
  Chart->RemoveSeries(c);
  delete c;  // the timer goes with it: no tick afterwards
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 1200) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  SUCCEED();
}

}  // namespace
