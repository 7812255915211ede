// The 3D point series: a marker at each (X, Y, Z), consecutive points joined by a 3D line.
#pragma once

#include "JovSurfa.h"
#include "Series.h"

class TPoint3DSeries;
using TSeriesClickPointer3DEvent = std::function<void(TPoint3DSeries* Sender, int ValueIndex, int X, int Y)>;

class TPoint3DSeries : public TCustom3DSeries {
  Q_OBJECT
  Q_PROPERTY(TSeriesPointer* Pointer READ Pointer WRITE SetPointer)
  Q_PROPERTY(TChartPen* LinePen READ LinePen WRITE SetLinePen)
  Q_PROPERTY(double DepthSize READ DepthSize WRITE SetDepthSize)
  Q_CLASSINFO("default:DepthSize", "0")

 public:
  Q_INVOKABLE explicit TPoint3DSeries(TComponent* AOwner);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TPoint3DSeriesEditor"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  // "No Point", "No Line", "Colors", "Marks", "Hollow", "No Border", "Point 2D" and six
  // marker styles after "Normal".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void DoBeforeDrawValues() override;
  void DrawPoint(int ValueIndex) override;
  double ZMaximum() override { return TCustom3DSeries::ZMaximum() + FDepthSize; }
  int Clicked(int X, int Y) override;
  void SetupForGallery(bool Colored) override;
  int AddSamplePoints(int NumValues) override;

  TSeriesPointer* Pointer() const { return FPointer; }
  void SetPointer(TSeriesPointer* Value) { FPointer->Assign(Value); }
  TChartPen* LinePen() const { return Pen(); }
  void SetLinePen(TChartPen* Value) { Pen()->Assign(Value); }
  double DepthSize() const { return FDepthSize; }
  void SetDepthSize(double Value) { ChangeDouble(FDepthSize, Value); }

  TOnGetPointerStyle OnGetPointerStyle;
  TSeriesClickPointer3DEvent OnClickPointer;

 private:
  // Front, middle and back depth pixels of point i.
  void CalcDepths(int ValueIndex, int& Front, int& Middle, int& Back) const;
  TSeriesPointer* FPointer;
  double FDepthSize = 0;
  int FFirstDrawn = -1;
  int FOldX = 0, FOldY = 0, FOldZ = 0;
};

void InitializeJovPoin3();
void FinalizeJovPoin3();
