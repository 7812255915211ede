// The bubble series: one circle (or other pointer shape) per point whose size follows
// a radius value in axis units.
#pragma once

#include "Series.h"

class TBubbleSeries : public TPointSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* RadiusValues READ RadiusValues WRITE SetRadiusValues)
  Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
  Q_CLASSINFO("default:ColorEachPoint", "true")
  Q_PROPERTY(bool Squared READ Squared WRITE SetSquared)
  Q_CLASSINFO("default:Squared", "true")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  Q_INVOKABLE explicit TBubbleSeries(TComponent* AOwner);

  // Radius becomes the pending radius, then the point is added.
  int AddBubble(double X, double Y, double Radius, const QString& Label = QString(), TColor Color = clDefault);

  QString EditorClassName() const override { return QStringLiteral("TBubbleSeriesEditor"); }
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void DrawPoint(int ValueIndex) override;
  double YMaximum() override;
  double YMinimum() override;
  double ZMaximum() override;
  double ZMinimum() override;
  int AddSamplePoints(int NumValues) override;
  bool AcceptsValuesOf(TChartSeries* Source) const override { return qobject_cast<TBubbleSeries*>(Source); }
  int DefaultSampleCount() const override { return 8; }
  void Assign(TPersistent* Source) override;

  // The pointer's half sizes of a point: its radius in pixels of each axis.
  void RadiusPixels(int ValueIndex, int& Horiz, int& Vert) const;

  TChartValueList* RadiusValues() const { return FRadiusValues; }
  void SetRadiusValues(TChartValueList* Value) { FRadiusValues->Assign(Value); }
  bool Squared() const { return FSquared; }
  void SetSquared(bool Value) { ChangeBoolean(FSquared, Value); }

 private:
  TChartValueList* FRadiusValues;
  bool FSquared = true;
};

void InitializeBubbleCh();
void FinalizeBubbleCh();
