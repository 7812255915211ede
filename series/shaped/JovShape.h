// The shape series: one geometric figure with an optional multi-line text between
// two corner points, read in axis units, in pixels, or as an axis position plus a
// pixel size.
#pragma once

#include "Series.h"

namespace JovShapeEnums {
// Together with the Q_ENUM_NS lines, this lets Qt's meta-object system turn the values into their
// names and back, such as the "chasCircle" given as a default below.
Q_NAMESPACE
enum TChartShapeStyle : int {
  // The gallery lists the styles in another order, so a gallery index is not a value of this enum.
  chasRectangle,
  chasCircle,
  chasVertLine,
  chasHorizLine,
  chasTriangle,
  chasInvertTriangle,
  chasLine,
  chasDiamond,
  chasCube,
  chasCross,
  chasDiagCross,
  chasStar,
  chasPyramid,
  chasInvertPyramid
};
Q_ENUM_NS(TChartShapeStyle)
enum TChartShapeXYStyle : int { xysPixels, xysAxis, xysAxisOrigin };
// Decides what the four corner numbers mean. With xysAxisOrigin, X0 and Y0 are an axis position,
// while X1 and Y1 are a width and height in pixels.
Q_ENUM_NS(TChartShapeXYStyle)
enum TJovVertAlign : int { vaTop, vaCenter, vaBottom };
Q_ENUM_NS(TJovVertAlign)
}  // namespace JovShapeEnums
using namespace JovShapeEnums;

// The corners have no fields of their own: they are points 0 and 1 of the inherited value lists,
// and X0 to Y1 read and write them there. The "default:" strings repeat the initial values of the
// private fields, so the two have to be changed together.
class TChartShape : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(ControlsEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_CLASSINFO("default:Alignment", "taCenter")
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(bool RoundRectangle READ RoundRectangle WRITE SetRoundRectangle)
  Q_CLASSINFO("default:RoundRectangle", "false")
  Q_PROPERTY(JovShapeEnums::TChartShapeStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "chasCircle")
  Q_PROPERTY(TStrings* Text READ Text WRITE SetText)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Transparent", "false")
  Q_PROPERTY(JovShapeEnums::TJovVertAlign VertAlign READ VertAlign WRITE SetVertAlign)
  Q_CLASSINFO("default:VertAlign", "vaCenter")
  Q_PROPERTY(JovShapeEnums::TChartShapeXYStyle XYStyle READ XYStyle WRITE SetXYStyle)
  Q_CLASSINFO("default:XYStyle", "xysAxis")
  Q_PROPERTY(double X0 READ X0 WRITE SetX0)
  Q_PROPERTY(double Y0 READ Y0 WRITE SetY0)
  Q_PROPERTY(double X1 READ X1 WRITE SetX1)
  Q_PROPERTY(double Y1 READ Y1 WRITE SetY1)

 public:
  Q_INVOKABLE explicit TChartShape(TComponent* AOwner);
  ~TChartShape() override;

  // ---- Virtual operations added here, in slot order ----
  // The two corners in pixels, not put in order.
  virtual void GetShapeRectangle(TRect& R) const;
  // Copies the lines; the caller keeps its own list.
  virtual void SetText(TStrings* Value);

  QString EditorClassName() const override { return QStringLiteral("TChartShapeEditor"); }
  void AssignZOrder() override;
  // "Rectangle", "Vert.Line", ... "Inv. Pyramid", "Hollow" after the base entry.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void DrawPoint(int ValueIndex) override;
  bool SharesZOrder() const override { return false; }
  void SetSeriesColor(TColor Value) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  int Clicked(int X, int Y) override;
  // Follows XYStyle, so the answer can change during the life of the series. AssignZOrder relies
  // on it.
  bool UsesAxes() const override { return FXYStyle != xysPixels; }
  int AddSamplePoints(int NumValues) override;
  void SetupForGallery(bool Colored) override;
  // Another kind of series is refused, since its points could not be read as two corners.
  bool AcceptsValuesOf(TChartSeries* Source) const override { return qobject_cast<TChartShape*>(Source); }
  void Assign(TPersistent* Source) override;

  // The corners in order, at least 1 pixel wide and high.
  TRect ShapeBounds() const;
  // The figure into R (in 3D at the middle depth).
  void DrawShape(bool Is3D, const TRect& R);
  // Call it after DrawShape with the same canvas, because the text colour depends on the brush
  // left there.
  void DrawText(bool Is3D, const TRect& R);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TJovFont* Font() const { return FFont; }
  void SetFont(TJovFont* Value);
  TJovGradient* Gradient() const { return FGradient; }
  // Copies the settings, so the pointer returned by Gradient() stays valid.
  void SetGradient(TJovGradient* Value) { FGradient->Assign(Value); }
  bool RoundRectangle() const { return FRoundRectangle; }
  void SetRoundRectangle(bool Value) { ChangeBoolean(FRoundRectangle, Value); }
  TChartShapeStyle Style() const { return FStyle; }
  void SetStyle(TChartShapeStyle Value);
  // The live list: changing its lines repaints the chart.
  TStrings* Text() const { return FText; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { ChangeBoolean(FTransparent, Value); }
  TJovVertAlign VertAlign() const { return FVertAlign; }
  void SetVertAlign(TJovVertAlign Value);
  TChartShapeXYStyle XYStyle() const { return FXYStyle; }
  void SetXYStyle(TChartShapeXYStyle Value);
  // Gives 0 when the point does not exist, for example after the series was emptied, so the
  // drawing code can ask at any time.
  double X0() const { return Coord(XValues(), 0); }
  void SetX0(double Value) { SetCoord(XValues(), 0, Value); }
  double Y0() const { return Coord(YValues(), 0); }
  void SetY0(double Value) { SetCoord(YValues(), 0, Value); }
  double X1() const { return Coord(XValues(), 1); }
  void SetX1(double Value) { SetCoord(XValues(), 1, Value); }
  double Y1() const { return Coord(YValues(), 1); }
  // A Y1 above or below Y0 is equally valid, as the corners need no order.
  void SetY1(double Value) { SetCoord(YValues(), 1, Value); }

 private:
  // The count is checked on each read because the lists belong to the base class and may hold
  // fewer than two points.
  double Coord(const TChartValueList* List, int Index) const {
    return Index < List->Count ? List->Value[size_t(Index)] : 0;
  }
  // Straight into the value list, without re-sorting the two corners.
  void SetCoord(TChartValueList* List, int Index, double Value);
  // Leaves the canvas brush clear after painting, so the figure that follows is only an outline.
  void DrawGradient(bool Is3D, const TRect& R);

  TAlignment FAlignment = taCenter;
  // Created once in the constructor; setters copy into it and never replace the pointer. The same
  // holds for FGradient and FText.
  TJovFont* FFont;
  TJovGradient* FGradient;
  bool FRoundRectangle = false;
  TChartShapeStyle FStyle = chasCircle;
  TStrings* FText;
  bool FTransparent = false;
  TJovVertAlign FVertAlign = vaCenter;
  // With this default the constructor's corners, (0, 0) and (100, 100), are axis values and not
  // pixels.
  TChartShapeXYStyle FXYStyle = xysAxis;
};

// Registers the series type first, then its gallery variants; FinalizeJovShape is its counterpart.
void InitializeJovShape();
void FinalizeJovShape();
