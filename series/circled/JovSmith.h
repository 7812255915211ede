// The Smith series: impedances R + iX mapped onto the unit circle of the reflection
// coefficient and joined by a line, over the resistance circles and reactance arcs.
#pragma once

#include "Series.h"

class TSmithSeries : public TCircledSeries {
  Q_OBJECT
  Q_PROPERTY(TChartValueList* ResistanceValues READ ResistanceValues WRITE SetResistanceValues)
  Q_PROPERTY(TChartValueList* ReactanceValues READ ReactanceValues WRITE SetReactanceValues)
  Q_PROPERTY(TChartPen* CirclePen READ CirclePen WRITE SetCirclePen)
  Q_PROPERTY(TSeriesPointer* Pointer READ Pointer WRITE SetPointer)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(QString ImagSymbol READ ImagSymbol WRITE SetImagSymbol)
  Q_CLASSINFO("default:ImagSymbol", "i")
  Q_PROPERTY(bool RLabels READ RLabels WRITE SetRLabels STORED false)
  Q_PROPERTY(bool CLabels READ CLabels WRITE SetCLabels STORED false)
  Q_PROPERTY(TJovFont* RLabelsFont READ RLabelsFont WRITE SetRLabelsFont STORED false)
  Q_PROPERTY(TJovFont* CLabelsFont READ CLabelsFont WRITE SetCLabelsFont STORED false)
  Q_PROPERTY(TChartPen* RCirclePen READ RCirclePen WRITE SetRCirclePen STORED false)
  Q_PROPERTY(TChartPen* CCirclePen READ CCirclePen WRITE SetCCirclePen STORED false)
  Q_PROPERTY(TColor CircleBackColor READ CircleBackColor WRITE SetCircleBackColor)
  Q_CLASSINFO("default:CircleBackColor", "clDefault")
  Q_PROPERTY(TJovGradient* CircleGradient READ CircleGradient WRITE SetCircleGradient)

 public:
  Q_INVOKABLE explicit TSmithSeries(TComponent* AOwner);
  ~TSmithSeries() override;

  QString EditorClassName() const override { return QStringLiteral("TSmithSeriesEdit"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void DoBeforeDrawValues() override;
  void DrawVisiblePoints() override;
  void DrawPoint(int ValueIndex) override;
  // Marks stand at the point on the chart, not at its axis pixels.
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  int Clicked(int X, int Y) override;
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;

  // The screen point of the impedance R + iX. False for R = -1, X = 0, which maps to
  // infinity (P is then the circle's centre).
  bool ImpedanceToPoint(double R, double X, TPoint& P) const;
  int XScreenPos(int ValueIndex) const;
  int YScreenPos(int ValueIndex) const;
  // The first active Smith series of the chart draws the circle and the grid.
  bool IsFirstSmith() const;

  TChartValueList* ResistanceValues() const { return XValues(); }
  void SetResistanceValues(TChartValueList* Value) { SetXValues(Value); }
  TChartValueList* ReactanceValues() const { return YValues(); }
  void SetReactanceValues(TChartValueList* Value) { SetYValues(Value); }
  TChartPen* CirclePen() const { return FCirclePen; }
  void SetCirclePen(TChartPen* Value) { FCirclePen->Assign(Value); }
  TSeriesPointer* Pointer() const { return FPointer; }
  void SetPointer(TSeriesPointer* Value) { FPointer->Assign(Value); }
  const QString& ImagSymbol() const { return FImagSymbol; }
  void SetImagSymbol(const QString& Value) { ChangeString(FImagSymbol, Value); }
  // The horizontal axis stands for the resistance circles, the vertical one for the
  // reactance arcs: these read and write the axes themselves.
  bool RLabels() const;
  void SetRLabels(bool Value);
  bool CLabels() const;
  void SetCLabels(bool Value);
  TJovFont* RLabelsFont() const;
  void SetRLabelsFont(TJovFont* Value);
  TJovFont* CLabelsFont() const;
  void SetCLabelsFont(TJovFont* Value);
  TChartPen* RCirclePen() const;
  void SetRCirclePen(TChartPen* Value);
  TChartPen* CCirclePen() const;
  void SetCCirclePen(TChartPen* Value);

 private:
  void DrawResistanceCircles();
  void DrawReactanceArcs();
  void ReactanceLabel(double X, const TPoint& P);
  TChartPen* FCirclePen;
  TSeriesPointer* FPointer;
  QString FImagSymbol = QStringLiteral("i");
  // The previous point of the drawing under way; none at the start or after a point
  // at infinity.
  bool FHasPrevious = false;
  TPoint FPrevious;
};

void InitializeJovSmith();
void FinalizeJovSmith();
