// The wind rose and clock series: compass and hour labels, the clock's hands and its
// timer, the gallery setups and the registration.
#include "JovRose.h"

#include <cmath>

#include "ExtCtrls.h"
#include "JovConst.h"
#include "JovQenCo.h"

namespace {
// Angles are kept in degrees throughout; only HandEnd needs radians, for AngleToPoint.
constexpr double DegToRad = M_PI / 180;
const char* const RomanNumerals[13] = {"",   "I",   "II", "III", "IV", "V",  "VI",
                                       "VII", "VIII", "IX", "X",   "XI", "XII"};
}  // namespace

// The base class gets the requested mode first; the chart is then set flat whatever Is3D says, so
// a 3D gallery still shows these series in 2D.
void TCustom2DPolarSeries::SetGallery3D(bool Is3D) {
  TCustomPolarSeries::SetGallery3D(Is3D);
  if (ParentChart()) ParentChart()->SetView3D(false);
}

void TCustom2DPolarSeries::SetupForGallery(bool Colored) {
  TCustomPolarSeries::SetupForGallery(Colored);
  // Set after the base setup so that these small sizes win over whatever it chose.
  CircleLabelsFont()->SetSize(6);
  Pointer()->SetHorizSize(2);
  Pointer()->SetVertSize(2);
}

// ---- Wind rose ----

TWindRoseSeries::TWindRoseSeries(TComponent* AOwner) : TCustom2DPolarSeries(AOwner) {
  SetCircleLabels(true);
  // Turns angle 0 to the top, where "N" belongs. The header repeats this value as the property's
  // default, so change both together.
  SetRotationAngle(90);
}

QString TWindRoseSeries::GetCircleLabel(double Angle, int Index) {
  Q_UNUSED(Index)
  static const char* const names[24] = {"N",  "NNNW", "NNW", "NW",  "NWW", "NWWW", "W",  "SWWW",
                                        "SWW", "SW",  "SSW", "SSSW", "S",  "SSSE", "SSE", "SE",
                                        "SEE", "SEEE", "E",  "NEEE", "NEE", "NE",  "NNE", "NNNE"};
  // Rounding absorbs small floating-point errors: 89.9999 becomes 90, and 90 / 15 = 6 gives "W".
  // An angle off the 15-degree steps, such as 50, gets no label, nor does 360, which would index
  // past the table.
  const long a = std::lround(Angle);
  if (a < 0 || a > 345 || a % 15 != 0) return QString();
  return QString::fromLatin1(names[a / 15]);
}

void TWindRoseSeries::SetupForGallery(bool Colored) {
  TCustom2DPolarSeries::SetupForGallery(Colored);
  // Leaves eight labels, N, NW, W and so on, instead of crowding a small picture.
  SetAngleIncrement(45);
}

// ---- Clock ----

TClockSeries::TClockSeries(TComponent* AOwner) : TCustom2DPolarSeries(AOwner) {
  // The pen setters copy into these three objects and never replace them, so the pointers stay the
  // same for the clock's whole life.
  FPenHours = CreateDefaultPen();
  FPenMinutes = CreateDefaultPen();
  FPenSeconds = CreateDefaultPen();
  SetCircled(true);
  SetCircleLabels(true);
  SetRotationAngle(90);
  SetShowInLegend(false);
  Brush()->SetStyle(bsSolid);
  Pointer()->SetVisible(false);
  // The point's values are not read when drawing: the hands come from ShownTime alone.
  AddXYPoint(0, 0);
  // Created without an owner, so the destructor has to delete it.
  FTimer = new TTimer(nullptr);
  FTimer->SetInterval(1000);
  FTimer->OnTimer = [this](TObject*) {
    // Stopped while repainting, so that a slow repaint is not met by another tick; the next
    // interval starts once it is done.
    FTimer->SetEnabled(false);
    Repaint();
    FTimer->SetEnabled(true);
  };
  FTimer->SetEnabled(true);
}

TClockSeries::~TClockSeries() {
  // No tick may reach a series being destroyed.
  FTimer->OnTimer = nullptr;
  delete FTimer;
}

// Copies pen contents, not pointers, so both clocks keep their own pens. The base call runs for
// other kinds of source too, which still pass on the settings they share. The timer and OnGetTime
// are not copied here.
void TClockSeries::Assign(TPersistent* Source) {
  if (auto* c = qobject_cast<TClockSeries*>(Source); c && c != this) {
    FPenHours->Assign(c->FPenHours);
    FPenMinutes->Assign(c->FPenMinutes);
    FPenSeconds->Assign(c->FPenSeconds);
    FStyle = c->FStyle;
  }
  TCustom2DPolarSeries::Assign(Source);
}

void TClockSeries::SetStyle(TClockSeriesStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Repaint();
}

void TClockSeries::SetParentChart(TCustomAxisPanel* Value) {
  TCustom2DPolarSeries::SetParentChart(Value);
  // 360 / 30 gives the twelve hour positions that GetCircleLabel numbers.
  SetAngleIncrement(30);
  if (Value) Value->SetAxisVisible(false);
}

// Blends the face alone: the blend is closed before DrawVisiblePoints draws the hands. A null
// blend means that none was begun, and a non-null one implies that chart and canvas exist.
void TClockSeries::DoBeforeDrawValues() {
  TCustomAxisPanel* chart = ParentChart();
  TJovBlend* blend = nullptr;
  if (chart && chart->Canvas() && Transparency() > 0)
    blend = chart->Canvas()->BeginBlending(chart->ChartRect(), Transparency());
  // The face, its labels and grid.
  TCustom2DPolarSeries::DoBeforeDrawValues();
  if (blend) chart->Canvas()->EndBlending(blend);
}

QString TClockSeries::GetCircleLabel(double Angle, int Index) {
  Q_UNUSED(Index)
  const int n = int(std::nearbyint((360 - Angle) / 30));  // halves to even
  if (FStyle == cssDecimal) return QString::number(n);
  // Angles run counter-clockwise and hours clockwise, hence the subtraction from 360: 90 gives 9
  // (IX) and 0 gives 12 (XII). The range check keeps the index inside the table.
  return n >= 1 && n <= 12 ? QString::fromLatin1(RomanNumerals[n]) : QString();
}

TDateTime TClockSeries::ShownTime() {
  TDateTime t = Now();
  // The handler receives the current time by reference and may leave it or replace it.
  if (OnGetTime) OnGetTime(this, t);
  return t;
}

void TClockSeries::HandAngles(TDateTime Time, double& Hours, double& Minutes, double& Seconds) {
  Word h, m, s, ms;
  DecodeTime(Time, h, m, s, ms);
  // The hour hand creeps with the minutes: 3:30 is 210 minutes, so 360 - 105 = 255. Afternoon
  // hours go below zero, 15:00 giving -90, which is the same direction as 270.
  Hours = 360 - (h * 60 + m) * 360.0 / 720;
  Minutes = 360 - m * 360.0 / 60;
  // Milliseconds count, so the second hand need not stand on a whole second: 15.5 s gives 360 - 93
  // = 267.
  Seconds = 360 - (s + ms / 1000.0) * 360 / 60;
}

TPoint TClockSeries::HandEnd(double A, double F) const {
  TPoint p;
  // A factor of 2 would reach the rim; the 1.3, 1.7 and 1.8 used for the hands give 65, 85 and 90
  // percent of the radius. Separate radii let the hands follow an elliptical face.
  AngleToPoint(A * DegToRad, F * XRadius / 2, F * YRadius / 2, p.X, p.Y);
  return p;
}

void TClockSeries::DrawVisiblePoints() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  double ah, am, as;
  // The time is read once, so all three hands show the same moment.
  HandAngles(ShownTime(), ah, am, as);
  chart->SetCanvasBrush(SeriesColor(), Brush(), CalcCircleBackColor());
  const TPoint centre(CircleXCenter, CircleYCenter);
  if (FPenHours->Visible()) {
    canvas->SelectPen(FPenHours);
    canvas->DrawArrowAtZ(true, centre, HandEnd(ah, 1.3), 14, 20, EndZ());
  }
  if (FPenMinutes->Visible()) {
    canvas->SelectPen(FPenMinutes);
    canvas->DrawArrowAtZ(true, centre, HandEnd(am, 1.7), 10, 16, EndZ());
  }
  // Worked out even when the seconds pen is hidden, because the pointer below is drawn at the same
  // tip.
  const TPoint tip = HandEnd(as, 1.8);
  if (FPenSeconds->Visible()) {
    canvas->SelectPen(FPenSeconds);
    canvas->MovePenTo3D(centre.X, centre.Y, EndZ());
    canvas->DrawLineTo3D(tip.X, tip.Y, EndZ());
  }
  if (Pointer()->Visible()) {
    Pointer()->PrepareCanvas(canvas, SeriesColor());
    Pointer()->DrawStyled(tip.X, tip.Y, SeriesColor(), Pointer()->Style());
  }
}

void InitializeJovRose() {
  RegisterSeriesType(&TWindRoseSeries::staticMetaObject, &MsgGalleryWindRose, &MsgGalleryPageOther, 1);
  RegisterSeriesType(&TClockSeries::staticMetaObject, &MsgGalleryClock, &MsgGalleryPageOther, 1);
  // Both types offer the polar family's sub-gallery styles.
  for (const QMetaObject* m : {&TWindRoseSeries::staticMetaObject, &TClockSeries::staticMetaObject})
    RegisterSubGalleryStyles(m, [](const TSubGalleryProc& P) { TCustomPolarSeries::ListSubGalleryStyles(P); });
}

// Must name the same types that InitializeJovRose registers.
void FinalizeJovRose() { UnregisterSeriesTypes({&TWindRoseSeries::staticMetaObject, &TClockSeries::staticMetaObject}); }
