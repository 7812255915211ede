// Two small series of the "Other" gallery page: the line point series, whose points
// are joined to both axes, and the bar join series, whose bars are joined by a line.
#pragma once

#include "Series.h"

// A point series whose points are joined across to the vertical axis and down to the
// horizontal one.
class TMyPointSeries : public TPointSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* LinesPen READ LinesPen WRITE SetLinesPen)

 public:
  Q_INVOKABLE explicit TMyPointSeries(TComponent* AOwner);
  void DrawPoint(int ValueIndex) override;
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TLinePointEditor"); }

  TChartPen* LinesPen() const { return FLinesPen; }
  void SetLinesPen(TChartPen* Value) { FLinesPen->Assign(Value); }

 private:
  TChartPen* FLinesPen;
};

// A bar series whose consecutive bars are joined by a line.
class TBarJoinSeries : public TBarSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* JoinPen READ JoinPen WRITE SetJoinPen)

 public:
  Q_INVOKABLE explicit TBarJoinSeries(TComponent* AOwner);
  void PrepareForDrawing() override;
  void PaintBar(int BarIndex, int StartPos, int EndPos) override;
  int DefaultSampleCount() const override { return 3; }
  void SetupForGallery(bool Colored) override;
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TBarJoinEditor"); }

  TChartPen* JoinPen() const { return FJoinPen; }
  void SetJoinPen(TChartPen* Value) { FJoinPen->Assign(Value); }

 private:
  TChartPen* FJoinPen;
  // The bar painted last in the drawing under way.
  TRect FPreviousBar;
  bool FFirstBar = true;
};

void InitializeMyPoint();
void FinalizeMyPoint();
