// The bar 3D series: bars that run from an offset of their own to their value.
#pragma once

#include "Series.h"

class TBar3DSeries : public TBarSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* OffsetValues READ OffsetValues WRITE SetOffsetValues)

 public:
  Q_INVOKABLE explicit TBar3DSeries(TComponent* AOwner);

  // Offset becomes the pending start of the bar (X, Y).
  int AddBar(double X, double Y, double Offset, const QString& Text = QString(), TColor Color = clDefault);

  double YMaximum() override;
  double YMinimum() override;
  double GetStackValue(int ValueIndex) const override;
  bool HasBarGalleryStyles() const override { return false; }
  // The bar's own offset; stacked bars start on the stack below them.
  double BarOriginValue(int ValueIndex, bool SumAll) override;
  int AddSamplePoints(int NumValues) override;
  // The bar variants without the stacking ones.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);

  TChartValueList* OffsetValues() const { return FOffsetValues; }
  void SetOffsetValues(TChartValueList* Value) { FOffsetValues->Assign(Value); }

 private:
  bool SideBySide() const { return MultiBar() == mbNone || MultiBar() == mbSide; }
  TChartValueList* FOffsetValues;
};

void InitializeBar3D();
void FinalizeBar3D();
