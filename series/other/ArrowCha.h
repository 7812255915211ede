// The arrow series: one arrow per point, from its start (X, Y) to its end (EndX, EndY),
// with the pointer's sizes as the arrow head.
#pragma once

#include "Series.h"

class TArrowSeries : public TPointSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* StartXValues READ StartXValues WRITE SetStartXValues)
  Q_PROPERTY(TChartValueList* StartYValues READ StartYValues WRITE SetStartYValues)
  Q_PROPERTY(TChartValueList* EndXValues READ EndXValues WRITE SetEndXValues)
  Q_PROPERTY(TChartValueList* EndYValues READ EndYValues WRITE SetEndYValues)
  Q_PROPERTY(int ArrowWidth READ ArrowWidth WRITE SetArrowWidth STORED false)
  Q_PROPERTY(int ArrowHeight READ ArrowHeight WRITE SetArrowHeight STORED false)

 public:
  Q_INVOKABLE explicit TArrowSeries(TComponent* AOwner);

  // The end becomes the pending value of the end lists, then the start is added.
  int AddArrow(double X0, double Y0, double X1, double Y1, const QString& Label = QString(),
               TColor Color = clDefault);

  QString EditorClassName() const override { return QStringLiteral("TArrowSeriesEditor"); }
  // The point series' list without the pointer styles.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawPoint(int ValueIndex) override;
  double XMaximum() override;
  double YMaximum() override;
  double XMinimum() override;
  double YMinimum() override;
  bool HasPointerGalleryStyles() const override { return false; }
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  bool AcceptsValuesOf(TChartSeries* Source) const override { return qobject_cast<TArrowSeries*>(Source); }

  TChartValueList* StartXValues() const { return XValues(); }
  void SetStartXValues(TChartValueList* Value) { SetXValues(Value); }
  TChartValueList* StartYValues() const { return YValues(); }
  void SetStartYValues(TChartValueList* Value) { SetYValues(Value); }
  TChartValueList* EndXValues() const { return FEndXValues; }
  void SetEndXValues(TChartValueList* Value) { FEndXValues->Assign(Value); }
  TChartValueList* EndYValues() const { return FEndYValues; }
  void SetEndYValues(TChartValueList* Value) { FEndYValues->Assign(Value); }
  int ArrowWidth() const { return Pointer()->HorizSize(); }
  void SetArrowWidth(int Value) { Pointer()->SetHorizSize(Value); }
  int ArrowHeight() const { return Pointer()->VertSize(); }
  void SetArrowHeight(int Value) { Pointer()->SetVertSize(Value); }

 private:
  TChartValueList* FEndXValues;
  TChartValueList* FEndYValues;
};

void InitializeArrowCha();
void FinalizeArrowCha();
