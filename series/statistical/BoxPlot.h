// The box plot series: one sample summarised by a box between the quartiles, a median
// line, whiskers to the last samples inside the inner fences and marks for the mild
// and extreme outliers, standing vertically at one X or horizontally at one Y.
#pragma once

#include <vector>

#include "Series.h"

class TCustomBoxSeries : public TPointSeries {
  Q_OBJECT
  Q_PROPERTY(TSeriesPointer* ExtrOut READ ExtrOut WRITE SetExtrOut)
  Q_PROPERTY(TChartPen* MedianPen READ MedianPen WRITE SetMedianPen)
  Q_PROPERTY(TSeriesPointer* MildOut READ MildOut WRITE SetMildOut)
  Q_PROPERTY(double Position READ Position WRITE SetPosition)
  Q_CLASSINFO("default:Position", "0")
  Q_PROPERTY(TChartValueList* SampleValues READ SampleValues WRITE SetSampleValues)
  Q_PROPERTY(bool UseCustomValues READ UseCustomValues WRITE SetUseCustomValues)
  Q_CLASSINFO("default:UseCustomValues", "false")
  Q_PROPERTY(double WhiskerLength READ WhiskerLength WRITE SetWhiskerLength)
  Q_CLASSINFO("default:WhiskerLength", "1.5")
  Q_PROPERTY(TChartPen* WhiskerPen READ WhiskerPen WRITE SetWhiskerPen)

 public:
  explicit TCustomBoxSeries(TComponent* AOwner, bool IsVertical);

  // ---- Virtual operations added here ----
  // The list that holds the sample: Y of a vertical box, X of a horizontal one.
  virtual TChartValueList* SampleValues() const;
  virtual void SetSampleValues(TChartValueList* Value);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TBoxSeriesEditor"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void DoBeforeDrawValues() override;
  void DrawVisiblePoints() override;
  void DrawPoint(int ValueIndex) override;
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  // The box is one figure: never drawn value by value with other series.
  bool SharesZOrder() const override { return false; }

  // The statistics of the sample as it is now (sorted for the computation; the
  // series keeps its order). Nothing changes with UseCustomValues or no samples.
  void RecalcStats();

  TSeriesPointer* ExtrOut() const { return FExtrOut; }
  void SetExtrOut(TSeriesPointer* Value) { FExtrOut->Assign(Value); }
  TChartPen* MedianPen() const { return FMedianPen; }
  void SetMedianPen(TChartPen* Value) { FMedianPen->Assign(Value); }
  TSeriesPointer* MildOut() const { return FMildOut; }
  void SetMildOut(TSeriesPointer* Value) { FMildOut->Assign(Value); }
  double Position() const { return FPosition; }
  void SetPosition(double Value) { ChangeDouble(FPosition, Value); }
  bool UseCustomValues() const { return FUseCustomValues; }
  void SetUseCustomValues(bool Value) { FUseCustomValues = Value; }
  double WhiskerLength() const { return FWhiskerLength; }
  void SetWhiskerLength(double Value) { ChangeDouble(FWhiskerLength, Value); }
  TChartPen* WhiskerPen() const { return FWhiskerPen; }
  void SetWhiskerPen(TChartPen* Value) { FWhiskerPen->Assign(Value); }

  // The statistics; their setters store without repainting.
  double Median = 0;
  double Quartile1 = 0;
  double Quartile3 = 0;
  double InnerFence1 = 0;
  double InnerFence3 = 0;
  double OuterFence1 = 0;
  double OuterFence3 = 0;
  // Point indexes of the samples where the whiskers end.
  int AdjacentPoint1 = 0;
  int AdjacentPoint3 = 0;

 private:
  // The pixel of a value along the sample axis and of Position across it.
  int SamplePixel(double Value) const;
  int PositionPixel() const;
  void DrawBox();
  TSeriesPointer* FExtrOut;
  TChartPen* FMedianPen;
  TSeriesPointer* FMildOut;
  TChartPen* FWhiskerPen;
  double FPosition = 0;
  bool FUseCustomValues = false;
  double FWhiskerLength = 1.5;
  // Reused between computations: the point indexes in sample order.
  std::vector<int> FOrder;
};

// A box standing at X = Position, its samples up the vertical axis.
class TBoxSeries : public TCustomBoxSeries {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TBoxSeries(TComponent* AOwner) : TCustomBoxSeries(AOwner, true) {}
  double XMaximum() override { return Position(); }
  double XMinimum() override { return Position(); }
};

// A box lying at Y = Position, its samples along the horizontal axis.
class THorizBoxSeries : public TCustomBoxSeries {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit THorizBoxSeries(TComponent* AOwner) : TCustomBoxSeries(AOwner, false) {}
  double YMaximum() override { return Position(); }
  double YMinimum() override { return Position(); }
};

void InitializeBoxPlot();
void FinalizeBoxPlot();
