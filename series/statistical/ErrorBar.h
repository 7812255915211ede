// The statistical error series: whiskers alone (error), bars with a whisker on top
// (error bar), and the band between a high and a low line (high-low).
#pragma once

#include "Series.h"

namespace ErrorBarEnums {
Q_NAMESPACE
enum TErrorWidthUnits : int { ewuPercent, ewuPixels };
Q_ENUM_NS(TErrorWidthUnits)
enum TErrorSeriesStyle : int { essLeft, essRight, essLeftRight, essTop, essBottom, essTopBottom };
Q_ENUM_NS(TErrorSeriesStyle)
}  // namespace ErrorBarEnums
using namespace ErrorBarEnums;

// A bar series with an error per point, drawn as whiskers with end ticks.
class TCustomErrorSeries : public TBarSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* ErrorPen READ ErrorPen WRITE SetErrorPen)
  Q_PROPERTY(TChartValueList* ErrorValues READ ErrorValues WRITE SetErrorValues)
  Q_PROPERTY(int ErrorWidth READ ErrorWidth WRITE SetErrorWidth)
  Q_CLASSINFO("default:ErrorWidth", "100")
  Q_PROPERTY(ErrorBarEnums::TErrorWidthUnits ErrorWidthUnits READ ErrorWidthUnits WRITE SetErrorWidthUnits)
  Q_CLASSINFO("default:ErrorWidthUnits", "ewuPercent")

 public:
  TCustomErrorSeries(TComponent* AOwner, bool DrawBar);

  // Error becomes the pending error of the next point, added with AddXYPoint.
  int AddErrorBar(double X, double Y, double Error, const QString& Text = QString(), TColor Color = clDefault);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TErrorSeriesEditor"); }
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void SetSeriesColor(TColor Value) override;
  double YMaximum() override;
  double YMinimum() override;
  bool HasBarGalleryStyles() const override { return false; }
  void PaintBar(int BarIndex, int StartPos, int EndPos) override;
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  bool AcceptsValuesOf(TChartSeries* Source) const override;
  // The free colour a chart gives a new whisker series is its error pen's too.
  void AddedToChart() override;
  // The bar variants without the stacking ones.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);

  bool DrawBar() const { return FDrawBar; }
  TChartPen* ErrorPen() const { return FErrorPen; }
  void SetErrorPen(TChartPen* Value);
  TChartValueList* ErrorValues() const { return FErrorValues; }
  void SetErrorValues(TChartValueList* Value) { FErrorValues->Assign(Value); }
  int ErrorWidth() const { return FErrorWidth; }
  void SetErrorWidth(int Value) { ChangeInteger(FErrorWidth, Value); }
  TErrorWidthUnits ErrorWidthUnits() const { return FErrorWidthUnits; }
  void SetErrorWidthUnits(TErrorWidthUnits Value);
  TErrorSeriesStyle ErrorStyle() const { return FErrorStyle; }
  void SetErrorStyle(TErrorSeriesStyle Value);

 private:
  void PrepareErrorPen(int ValueIndex);
  // Whiskers of length S and end ticks of width W from (X, Y), at Z in 3D.
  void DrawWhiskers(int X, int Y, int S, int W, bool In3D, int Z);
  TChartValueList* FErrorValues;
  TChartPen* FErrorPen;
  int FErrorWidth = 100;
  TErrorWidthUnits FErrorWidthUnits = ewuPercent;
  TErrorSeriesStyle FErrorStyle = essTopBottom;
  bool FDrawBar;
};

// Whiskers alone, around each value.
class TErrorSeries : public TCustomErrorSeries {
  Q_OBJECT
  Q_PROPERTY(ErrorBarEnums::TErrorSeriesStyle ErrorStyle READ ErrorStyle WRITE SetErrorStyle)
  Q_CLASSINFO("default:ErrorStyle", "essTopBottom")

 public:
  Q_INVOKABLE explicit TErrorSeries(TComponent* AOwner);
};

// Bars with a whisker on top.
class TErrorBarSeries : public TCustomErrorSeries {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TErrorBarSeries(TComponent* AOwner);
  void SetupForGallery(bool Colored) override;
};

// The band between a high and a low line, filled by whether high is above low.
class THighLowSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* HighBrush READ HighBrush WRITE SetHighBrush)
  Q_PROPERTY(TChartPen* HighPen READ HighPen WRITE SetHighPen)
  Q_PROPERTY(TChartValueList* HighValues READ HighValues WRITE SetHighValues)
  Q_PROPERTY(TChartBrush* LowBrush READ LowBrush WRITE SetLowBrush)
  Q_PROPERTY(TChartPen* LowPen READ LowPen WRITE SetLowPen)
  Q_PROPERTY(TChartValueList* LowValues READ LowValues WRITE SetLowValues)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  Q_INVOKABLE explicit THighLowSeries(TComponent* AOwner);

  // Low becomes the pending low of the point (X, High).
  int AddHighLow(double X, double High, double Low);

  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("THighLowEditor"); }
  // "Normal", "Filled", "No Lines", "No High", "No Low".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawPoint(int ValueIndex) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  double YMaximum() override;
  double YMinimum() override;
  int Clicked(int X, int Y) override;
  int AddSamplePoints(int NumValues) override;
  bool AcceptsValuesOf(TChartSeries* Source) const override;

  TChartBrush* HighBrush() const { return Brush(); }
  void SetHighBrush(TChartBrush* Value) { SetBrush(Value); }
  TChartPen* HighPen() const { return FHighPen; }
  void SetHighPen(TChartPen* Value) { FHighPen->Assign(Value); }
  TChartValueList* HighValues() const { return YValues(); }
  void SetHighValues(TChartValueList* Value) { SetYValues(Value); }
  TChartBrush* LowBrush() const { return FLowBrush; }
  void SetLowBrush(TChartBrush* Value) { FLowBrush->Assign(Value); }
  TChartPen* LowPen() const { return FLowPen; }
  void SetLowPen(TChartPen* Value) { FLowPen->Assign(Value); }
  TChartValueList* LowValues() const { return FLowValues; }
  void SetLowValues(TChartValueList* Value) { FLowValues->Assign(Value); }
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value) { ChangeInteger(FTransparency, Value); }

  // The band between point ValueIndex - 1 and ValueIndex in pixels.
  void BandQuad(int ValueIndex, TPoint (&P)[4]) const;

 protected:
  // Solid brushes and a black connector pen, which their own stream entries leave
  // out, stored here: both brushes are clear and the pen of the point's colour by default.
  void DefineProperties(TFiler* Filer) override;

 private:
  TChartValueList* FLowValues;
  TChartPen* FHighPen;
  TChartPen* FLowPen;
  TChartBrush* FLowBrush;
  TJovTransparency FTransparency = 0;
  // The previous point of the drawing under way.
  int FOldX = 0;
  int FOldHigh = 0;
  int FOldLow = 0;
};

void InitializeErrorBar();
void FinalizeErrorBar();
