// The bubble series: pointer sizes from the radii, the limits widened by them, the
// legend symbol, sample bubbles and the registration.
#include "BubbleCh.h"

#include <algorithm>

#include "JovConst.h"
#include "JovQenCo.h"

// Draws each point as a pointer shape whose half sizes come from a radius in axis units. AddBubble
// parks the radius in the extra value list and then adds the point. At drawing time DrawPoint
// turns the radius into pixels through RadiusPixels and stores them in the one pointer all points
// share. The legend symbol overwrites the same sizes, so each drawing routine sets them before it
// draws. The Y limits are widened by the radii, so that bubbles fit inside the axis.
TBubbleSeries::TBubbleSeries(TComponent* AOwner) : TPointSeries(AOwner) {
  FRadiusValues = new TChartValueList(this, MsgValueListRadius);
  SetColorEachPoint(true);
  Pointer()->SetInflateMargins(false);
  Pointer()->SetDefaultStyle(psCircle);
  // The sizes follow the radii; the user does not set them.
  Pointer()->SetSizeEditable(false);
  Marks()->Frame()->SetVisible(false);
  Marks()->SetTransparent(true);
}

int TBubbleSeries::AddBubble(double X, double Y, double Radius, const QString& Label, TColor Color) {
  // AddXYPoint has no radius parameter, so the radius has to be waiting in the list before the
  // call.
  FRadiusValues->TempValue = Radius;
  return AddXYPoint(X, Y, Label, Color);
}

void TBubbleSeries::Assign(TPersistent* Source) {
  if (auto* b = qobject_cast<TBubbleSeries*>(Source); b && b != this) FSquared = b->FSquared;
  TPointSeries::Assign(Source);
}

// With 4 pixels per unit vertically and 10 horizontally, radius 5 gives 20 by 20 when Squared and
// 50 by 20 otherwise. A missing horizontal axis falls back to the vertical size.
void TBubbleSeries::RadiusPixels(int ValueIndex, int& Horiz, int& Vert) const {
  const double r = FRadiusValues->Value[size_t(ValueIndex)];
  Vert = GetVertAxis() ? GetVertAxis()->SizeInPixels(r) : 0;
  Horiz = FSquared || !GetHorizAxis() ? Vert : GetHorizAxis()->SizeInPixels(r);
}

void TBubbleSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  int rh = 0, rv = 0;
  RadiusPixels(ValueIndex, rh, rv);
  // DrawValuePointer is passed no size, so the pointer must carry this point's sizes first.
  Pointer()->ChangeHorizSize(rh);
  Pointer()->ChangeVertSize(rv);
  const int x = XScreenPos(ValueIndex), y = YScreenPos(ValueIndex);
  TJovBlend* blend = nullptr;
  if (Transparency() > 0) {
    const TRect r(x - rh, y - rv, x + rh, y + rv);
    blend = canvas->BeginBlending(chart->View3D() ? canvas->ProjectedBounds(r, StartZ()) : r, Transparency());
  }
  DrawValuePointer(x, y, GetValueColor(ValueIndex), ValueIndex);
  if (blend) canvas->EndBlending(blend);
}

// The highest value need not reach highest: value 10 with radius 1 ends at 11, value 8 with radius
// 5 at 13. Hence the scan over all points; an empty series keeps the base's answer.
double TBubbleSeries::YMaximum() {
  double r = TPointSeries::YMaximum();
  for (int i = 0; i < Count(); ++i) r = std::max(r, YValues()->Value[size_t(i)] + FRadiusValues->Value[size_t(i)]);
  return r;
}

double TBubbleSeries::YMinimum() {
  double r = TPointSeries::YMinimum();
  for (int i = 0; i < Count(); ++i) r = std::min(r, YValues()->Value[size_t(i)] - FRadiusValues->Value[size_t(i)]);
  return r;
}

double TBubbleSeries::ZMaximum() {
  if (!Pointer()->Draw3D() || Count() == 0) return TPointSeries::ZMaximum();
  return FRadiusValues->MaxValue();
}

double TBubbleSeries::ZMinimum() {
  if (!Pointer()->Draw3D() || Count() == 0) return TPointSeries::ZMinimum();
  return -FRadiusValues->MaxValue();
}

void TBubbleSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  const int size = std::min(Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
  Pointer()->ChangeHorizSize(size);
  Pointer()->ChangeVertSize(size);
  TPointSeries::DrawLegendSymbol(ValueIndex, Rect);
}

int TBubbleSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  // At least 1, so that a tiny range still gives Random a usable bound.
  const int range = std::max(1, int(Round(r.RangeY)));
  double x = r.StartX;
  for (int i = 0; i < NumValues; ++i) {
    const double y = Random(range);
    // With RangeY 100 and a draw of 5 this is Round(100 / 15) + 100 / 15, about 13.67.
    const double radius = Round(r.RangeY / (10 + Random(15))) + r.RangeY / 15;
    AddBubble(x, y, radius);
    x += r.StepX;
  }
  return NumValues;
}

void InitializeBubbleCh() {
  RegisterSeriesType(&TBubbleSeries::staticMetaObject, &MsgGalleryBubble, &MsgGalleryPageStandard, 1);
  RegisterSubGalleryStyles(&TBubbleSeries::staticMetaObject,
                           [](const TSubGalleryProc& P) { TPointSeries::ListSubGalleryStyles(P); });
}

void FinalizeBubbleCh() { UnregisterSeriesTypes({&TBubbleSeries::staticMetaObject}); }
