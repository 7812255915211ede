// The bar-size series: each point's "Size" value, when not 0, replaces the layout's bar
// width by that span of the horizontal axis, so sized bars follow zooming.
#include "JovBarSizeSeries.h"

TBarSizeSeries::TBarSizeSeries(TComponent* AOwner) : TBarSeries(AOwner) {
  FSizeValues = new TChartValueList(this, QStringLiteral("Size"));
}

void TBarSizeSeries::SetSizeValues(TChartValueList* Value) {
  if (!Value || Value == FSizeValues) return;
  FSizeValues->Assign(Value);
  const int n = FSizeValues->Count;
  const int copied = std::min(n, Value->Count);
  for (int i = 0; i < copied; ++i) FSizeValues->Value[size_t(i)] = Value->Value[size_t(i)];
  for (int i = copied; i < n; ++i) FSizeValues->Value[size_t(i)] = 0;
  FSizeValues->Modified = true;
  Repaint();
}

// The layout's width is taken once per drawing, before any point changes it, so that
// points drawn in any order (an inverted axis, a 3D view from behind) start from it.
void TBarSizeSeries::DoBeforeDrawValues() {
  CalcBarSize();
  FDefaultBarSize = FBarSize;
  TBarSeries::DoBeforeDrawValues();
}

void TBarSizeSeries::CalcBarSize(int ValueIndex) {
  const double size = ValueIndex >= 0 && ValueIndex < FSizeValues->Count ? FSizeValues->Value[size_t(ValueIndex)] : 0;
  TChartAxis* axis = GetHorizAxis();
  FBarSize = size != 0 && axis ? axis->SizeInPixels(size) : FDefaultBarSize;
}

void TBarSizeSeries::DrawPoint(int ValueIndex) {
  CalcBarSize(ValueIndex);
  TBarSeries::DrawPoint(ValueIndex);
}

// Clicks and the mouse cursor follow the drawn width.
bool TBarSizeSeries::IsBarHit(int ValueIndex, const TPoint& P) {
  CalcBarSize(ValueIndex);
  return TBarSeries::IsBarHit(ValueIndex, P);
}
