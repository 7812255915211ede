// The histogram series: adjacent bars that touch, an outline that climbs and falls
// along their tops like a staircase, and optional dividers between neighbours.
#pragma once

#include "Series.h"

class THistogramSeries : public TCustomLineSeries {
  Q_OBJECT
  Q_PROPERTY(TChartHiddenPen* LinesPen READ LinesPen WRITE SetLinesPen)
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  Q_INVOKABLE explicit THistogramSeries(TComponent* AOwner);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("THistogramSeriesEditor"); }
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  // "Normal", "Hollow", "No Border", "Lines", "Transparency".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawPoint(int ValueIndex) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  int Clicked(int X, int Y) override;

  TChartHiddenPen* LinesPen() const { return FLinesPen; }
  void SetLinesPen(TChartHiddenPen* Value) { FLinesPen->Assign(Value); }
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value) { ChangeInteger(FTransparency, Value); }

  // Half the width of one bar: the axis length shared by the points of a page.
  int HalfBarWidth() const;
  // The bar of a point given the right edge of the bar before it (ignored for the
  // first visible point).
  TRect BarRect(int ValueIndex, int PreviousRight) const;

 private:
  int BarBottom() const;
  TChartHiddenPen* FLinesPen;
  TJovTransparency FTransparency = 0;
  // The previous bar of the drawing under way.
  int FPreviousRight = 0;
  int FPreviousY = 0;
};

void InitializeHistogram();
void FinalizeHistogram();
