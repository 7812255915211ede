// A vertical bar series whose bars each have their own width, in units of the
// horizontal axis; a width of 0 keeps the width the bar layout gives.
#pragma once

#include "Series.h"

class TBarSizeSeries : public TBarSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* SizeValues READ SizeValues WRITE SetSizeValues)

 public:
  Q_INVOKABLE explicit TBarSizeSeries(TComponent* AOwner);

  void DrawPoint(int ValueIndex) override;
  bool IsBarHit(int ValueIndex, const TPoint& P) override;
  void DoBeforeDrawValues() override;

  // The width of point ValueIndex becomes the current bar width.
  using TCustomBarSeries::CalcBarSize;
  void CalcBarSize(int ValueIndex);
  // The width the layout gave the bars for the current drawing, in pixels.
  int DefaultBarSize() const { return FDefaultBarSize; }

  TChartValueList* SizeValues() const { return FSizeValues; }
  // Copies the values (as far as both lists reach) and the list's settings.
  void SetSizeValues(TChartValueList* Value);

 private:
  TChartValueList* FSizeValues;
  int FDefaultBarSize = 0;
};
