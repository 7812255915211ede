// The bar 3D series: offsets as bar origins, their ranges and stack values, sample
// values and the registration.
#include "Bar3D.h"

#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "JovQenCo.h"

// Bars get a start value of their own, kept in a list parallel to X and Y and filled through
// AddBar. Unless the bars are stacked, that value is the origin they are drawn from; the stacked
// styles leave the origin to the base class. The axis limits take the offsets into account only
// for single and side-by-side bars.
TBar3DSeries::TBar3DSeries(TComponent* AOwner) : TBarSeries(AOwner) {
  FOffsetValues = new TChartValueList(this, MsgValueListOffset);
}

int TBar3DSeries::AddBar(double X, double Y, double Offset, const QString& Text, TColor Color) {
  FOffsetValues->TempValue = Offset;
  return AddXYPoint(X, Y, Text, Color);
}

double TBar3DSeries::BarOriginValue(int ValueIndex, bool SumAll) {
  if (MultiBar() == mbStacked || MultiBar() == mbStacked100 || MultiBar() == mbSelfStack)
    return TBarSeries::BarOriginValue(ValueIndex, SumAll);
  return FOffsetValues->Value[size_t(ValueIndex)];
}

double TBar3DSeries::GetStackValue(int ValueIndex) const {
  // The offset is added in every style, stacked or not: an inherited stack value of 7 with an
  // offset of 3 gives 10.
  return TBarSeries::GetStackValue(ValueIndex) + FOffsetValues->Value[size_t(ValueIndex)];
}

double TBar3DSeries::YMaximum() {
  double result = TBarSeries::YMaximum();
  // A bar may start above its value, so the offset can be its upper end: value 4 with offset 9
  // needs a maximum of 9.
  if (SideBySide() && Count() > 0) result = std::max(result, FOffsetValues->MaxValue());
  return result;
}

double TBar3DSeries::YMinimum() {
  double result = TBarSeries::YMinimum();
  if (!SideBySide()) return result;
  const double* y = YValues()->Value.data();
  const double* o = FOffsetValues->Value.data();
  for (int i = 0; i < Count(); ++i)
    if (o[i] < 0) result = std::min(result, o[i] + y[i]);
  return result;
}

int TBar3DSeries::AddSamplePoints(int NumValues) {
  TSampleRange r;
  GetSampleRange(NumValues, r);
  double x = r.StartX;
  const int range = std::max(1, int(Round(r.RangeY)));
  for (int i = 0; i < NumValues; ++i) {
    const double y = Random(range);
    // Adding 1 keeps the divisor above zero when Random gives 0; a range of 100 and a draw of 3
    // give an offset of 25.
    AddBar(x, std::abs(y) + 10, std::abs(r.RangeY / (Random(5) + 1)));
    x += r.StepX;
  }
  return NumValues;
}

void TBar3DSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TCustomBarSeries::ListSubGalleryStyles(Proc, false);
}

void InitializeBar3D() {
  RegisterSeriesType(&TBar3DSeries::staticMetaObject, &MsgGalleryBar3D, &MsgGalleryPageOther, 1);
}

void FinalizeBar3D() { UnregisterSeriesTypes({&TBar3DSeries::staticMetaObject}); }
