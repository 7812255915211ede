// The arrow series: the arrows, the limits that take the ends into account, sample
// arrows, the gallery preview and the registration.
#include "ArrowCha.h"

#include <algorithm>

#include "JovConst.h"
#include "JovQenCo.h"

// Each arrow is one point: its start sits in the inherited X and Y lists and its end in two
// further lists at the same index. AddArrow fills all four, DrawPoint turns them back into two
// screen positions, and the four limit methods widen the inherited range so that the axes take in
// the ends. The head has no size of its own here, as width and height are read from the pointer.
TArrowSeries::TArrowSeries(TComponent* AOwner) : TPointSeries(AOwner) {
  XValues()->SetDefaultDateTime(true);
  FEndXValues = new TChartValueList(this, MsgValueListEndX);
  FEndXValues->SetDefaultDateTime(true);
  FEndYValues = new TChartValueList(this, MsgValueListEndY);
  Pointer()->SetInflateMargins(false);
  Marks()->Frame()->SetVisible(false);
  Marks()->SetTransparent(true);
}

int TArrowSeries::AddArrow(double X0, double Y0, double X1, double Y1, const QString& Label, TColor Color) {
  // Both pending ends must be in place before AddXYPoint creates the point; set afterwards they
  // would come too late for this arrow.
  FEndXValues->TempValue = X1;
  FEndYValues->TempValue = Y1;
  return AddXYPoint(X0, Y0, Label, Color);
}

void TArrowSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  if (Proc) TPointSeries::ListSubGalleryStyles(Proc, false);
}

void TArrowSeries::DrawPoint(int ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !chart->Canvas()) return;
  TCanvas3D* canvas = chart->Canvas();
  const TPoint from(XScreenPos(ValueIndex), YScreenPos(ValueIndex));
  const TPoint to(XValueToScreen(FEndXValues->Value[size_t(ValueIndex)]),
                  YValueToScreen(FEndYValues->Value[size_t(ValueIndex)]));
  const TColor color = GetValueColor(ValueIndex);
  const bool is3D = chart->View3D();
  if (is3D) {
    Pointer()->PrepareCanvas(canvas, color);
  } else {
    canvas->SelectPenColor(Pointer()->Pen(), color);
  }
  canvas->DrawArrowAtZ(is3D, from, to, Pointer()->HorizSize(), Pointer()->VertSize(), MiddleZ());
}

double TArrowSeries::XMaximum() {
  const double r = TPointSeries::XMaximum();
  // Without points the inherited limit stands alone, so the extreme of an empty end list does not
  // enter the range.
  return Count() > 0 ? std::max(r, FEndXValues->MaxValue()) : r;
}

double TArrowSeries::XMinimum() {
  const double r = TPointSeries::XMinimum();
  // An arrow may point backwards, so an end can lower the minimum: a start at 4 with an end at 1
  // gives 1.
  return Count() > 0 ? std::min(r, FEndXValues->MinValue()) : r;
}

double TArrowSeries::YMaximum() {
  const double r = TPointSeries::YMaximum();
  return Count() > 0 ? std::max(r, FEndYValues->MaxValue()) : r;
}

double TArrowSeries::YMinimum() {
  const double r = TPointSeries::YMinimum();
  return Count() > 0 ? std::min(r, FEndYValues->MinValue()) : r;
}

int TArrowSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  // The product can round to zero for narrow steps (3 values of 0.1 give 0), so the range handed
  // to Random is held to at least 1.
  const int a = std::max(1, int(Round(NumValues * r.StepX)));
  const int b = std::max(1, int(Round(r.RangeY)));
  for (int i = 0; i < NumValues; ++i) {
    const double x0 = r.StartX + Random(a);
    const double y0 = r.MinY + Random(b);
    // The end is measured from the start just drawn, so it can lie beyond the span used for the
    // starts.
    const double x1 = x0 + Random(a);
    const double y1 = y0 + Random(b);
    AddArrow(x0, y0, x1, y1);
  }
  return NumValues;
}

void TArrowSeries::SetupForGallery(bool Colored) {
  TPointSeries::SetupForGallery(Colored);
  FillSampleValues(3);
  SetArrowWidth(12);
  SetArrowHeight(12);
  if (!Colored) SetSeriesColor(clSilver);
}

void InitializeArrowCha() {
  RegisterSeriesType(&TArrowSeries::staticMetaObject, &MsgGalleryArrow, &MsgGalleryPageExtended, 2);
  RegisterSubGalleryStyles<TArrowSeries>();
}

void FinalizeArrowCha() { UnregisterSeriesTypes({&TArrowSeries::staticMetaObject}); }
