// The standard series: line, point and area series and their horizontal twins on
// one drawing base, the bar and horizontal bar series, the circled base and the
// pie, the fast line, and the registration of the nine standard types with the
// series gallery.
#pragma once

#include "Chart.h"
#include "JoEngine.h"

// ==== Line base =====================================================================

// The base of every series that draws a line with the series pen.
class TCustomLineSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* LinePen READ LinePen WRITE SetLinePen)

 public:
  Q_INVOKABLE explicit TCustomLineSeries(TComponent* AOwner) : TChartSeries(AOwner) {}
  TChartPen* LinePen() const { return Pen(); }
  void SetLinePen(TChartPen* Value) { SetPen(Value); }
};

// ==== Line, point and area series ===================================================

namespace SeriesLineEnums {
Q_NAMESPACE
enum TCustomSeriesStack : int { cssNone, cssOverlap, cssStack, cssStack100 };
Q_ENUM_NS(TCustomSeriesStack)
enum TMultiArea : int { maNone, maStacked, maStacked100 };
Q_ENUM_NS(TMultiArea)
}  // namespace SeriesLineEnums
using namespace SeriesLineEnums;

class TCustomSeries;
using TOnClickPointer = std::function<void(TCustomSeries* Sender, int ValueIndex, int X, int Y)>;
using TOnGetPointerStyle = std::function<TSeriesPointerStyle(TChartSeries* Sender, int ValueIndex)>;

// The drawing base of line, point and area series: one point at a time from the
// previous one, in 2D or as 3D ribbons and planes, with stairs, stacking, area fills
// and point markers. Subclasses publish the settings they use.
class TCustomSeries : public TCustomLineSeries {
  Q_OBJECT
  Q_PROPERTY(bool ClickableLine READ ClickableLine WRITE SetClickableLine)
  Q_CLASSINFO("default:ClickableLine", "true")
  Q_PROPERTY(TSeriesPointer* Pointer READ Pointer WRITE SetPointer)

 public:
  Q_INVOKABLE explicit TCustomSeries(TComponent* AOwner);
  ~TCustomSeries() override;

  // ---- Virtual operations added here, in slot order ----
  virtual bool IsPointerHit(int ValueIndex, int PointX, int PointY, int MouseX, int MouseY);
  virtual void DrawValuePointer(int X, int Y, TColor Color, int ValueIndex);
  // The pixel the area fills down to (across, for horizontal series).
  virtual int BaselinePos(int ValueIndex);

  // ---- Overrides ----
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  void AssignZOrder() override;
  void DrawVisiblePoints() override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void DrawPoint(int ValueIndex) override;
  double XMaximum() override;
  double YMaximum() override;
  double XMinimum() override;
  double YMinimum() override;
  int Clicked(int X, int Y) override;
  QString EditorClassName() const override { return QStringLiteral("TCustomSeriesEditor"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void Assign(TPersistent* Source) override;

  // The point's pixels, stacked along the value axis (they hide the base's).
  int XScreenPos(int ValueIndex) const;
  int YScreenPos(int ValueIndex) const;

  // Sum of the positive stack values at ValueIndex of the related active series before
  // this one (every one with All).
  double SumStackedValues(int ValueIndex, bool All) const;
  // The value-axis pixel of Value stacked on the series before this one.
  int StackedPos(int ValueIndex, double Value) const;
  // AreaColor unless ColorEachPoint is on or AreaColor is clDefault, then Color.
  TColor AreaColorFor(TColor Color) const;
  void SetLinePenBrush(TCanvas3D* Canvas, TColor Color);
  // The marker of a legend symbol centred in Rect, with or without a line through it.
  static void DrawPointerLegendSymbol(TSeriesPointer* APointer, TColor Color, const TRect& Rect,
                                      bool WithLine);

  // ---- Properties (published by the subclasses that use them) ----
  bool ClickableLine() const { return FClickableLine; }
  void SetClickableLine(bool Value) { ChangeBoolean(FClickableLine, Value); }
  TSeriesPointer* Pointer() const { return FPointer; }
  void SetPointer(TSeriesPointer* Value) { FPointer->Assign(Value); }
  bool ColorEachLine() const { return FColorEachLine; }
  void SetColorEachLine(bool Value) { ChangeBoolean(FColorEachLine, Value); }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { ChangeBoolean(FDark3D, Value); }
  bool DrawArea() const { return FDrawArea; }
  void SetDrawArea(bool Value) { ChangeBoolean(FDrawArea, Value); }
  bool Stairs() const { return FStairs; }
  void SetStairs(bool Value) { ChangeBoolean(FStairs, Value); }
  bool InvertedStairs() const { return FInvertedStairs; }
  void SetInvertedStairs(bool Value) { ChangeBoolean(FInvertedStairs, Value); }
  int LineHeight() const { return FLineHeight; }
  void SetLineHeight(int Value) { ChangeInteger(FLineHeight, Value); }
  // The style of the series brush.
  TBrushStyle LineBrush() const { return Brush()->Style(); }
  void SetLineBrush(TBrushStyle Value) { Brush()->SetStyle(Value); }
  TChartHiddenPen* OutLine() const { return FOutLine; }
  void SetOutLine(TChartHiddenPen* Value) { FOutLine->Assign(Value); }
  TCustomSeriesStack Stacked() const { return FStacked; }
  // Also for every series of the chart of this class or derived from it.
  void SetStacked(TCustomSeriesStack Value);
  TChartBrush* AreaChartBrush() const { return FAreaBrush; }
  void SetAreaChartBrush(TChartBrush* Value) { FAreaBrush->Assign(Value); }
  TBrushStyle AreaBrush() const { return FAreaBrush->Style(); }
  void SetAreaBrush(TBrushStyle Value) { FAreaBrush->SetStyle(Value); }
  TColor AreaColor() const { return FAreaColor; }
  void SetAreaColor(TColor Value) { ChangeColor(FAreaColor, Value); }
  TChartPen* AreaLinesPen() const { return FAreaLinesPen; }
  void SetAreaLinesPen(TChartPen* Value) { FAreaLinesPen->Assign(Value); }
  TJovGradient* Gradient() const { return FGradient; }
  void SetGradient(TJovGradient* Value) { FGradient->Assign(Value); }
  TJovTransparency Transparency() const { return FTransparency; }
  // Kept within 0..100.
  void SetTransparency(TJovTransparency Value);
  // The series draws its line (line and area series).
  bool DrawLine() const { return FDrawLine; }

  Q_INVOKABLE bool IsAreaColorStored() const { return FAreaColor != clDefault; }
  Q_INVOKABLE bool IsLineBrushStored() const { return Brush()->Style() != bsSolid; }
  Q_INVOKABLE bool IsAreaBrushStored() const { return FAreaBrush->Style() != bsSolid; }

  TOnClickPointer OnClickPointer;
  TOnGetPointerStyle OnGetPointerStyle;

 protected:
  void SetDrawLine(bool Value) { FDrawLine = Value; }
  // Marker style of one point: OnGetPointerStyle's answer, else the pointer's.
  TSeriesPointerStyle PointerStyleFor(int ValueIndex);
  // The pointer's Visible, with the default the stream compares against.
  void SetPointerVisibleDefault(bool Value);
  // True for cssStack and cssStack100.
  bool IsStacked() const { return FStacked == cssStack || FStacked == cssStack100; }
  double StackedMaximum();
  // The range of the main value, with stacking.
  double MainMaximum();
  double MainMinimum();
  // The area part of a segment from P to Q.
  void DrawAreaPart(const TPoint& P, const TPoint& Q, int PrevBase, int Base, bool IsLast, TColor Color);
  // Segment from the previous point to (X, Y) in Color, markers on or off.
  void DrawSegment(int ValueIndex, int X, int Y, TColor Color, bool Markers, bool IsLast);
  // A plain line at StartZ (3D) or in 2D.
  void LineAtStartZ(const TPoint& A, const TPoint& B);
  // LinePen, or the outline's pen during the outline pass.
  TChartPen* DrawingPen() const { return FDrawingOutline ? FOutlinePen : LinePen(); }
  // Draws a plain dense line as its pixel columns; false (nothing drawn) otherwise.
  bool DrawPlainLine();
  // Swaps X and Y of horizontal series so one code path draws both.
  TPoint Flip(const TPoint& P) const { return Vertical() ? P : TPoint(P.Y, P.X); }

  bool FDrawLine = false;
  bool FDrawArea = false;

 private:
  TSeriesPointer* FPointer;
  bool FClickableLine = true;
  bool FColorEachLine = true;
  bool FDark3D = true;
  bool FStairs = false;
  bool FInvertedStairs = false;
  int FLineHeight = 0;
  TChartHiddenPen* FOutLine;
  TCustomSeriesStack FStacked = cssNone;
  TChartBrush* FAreaBrush;
  TColor FAreaColor = clDefault;
  TChartPen* FAreaLinesPen;
  TJovGradient* FGradient;
  TJovTransparency FTransparency = 0;
  // Drawing state between the points of one pass.
  int FOldX = 0;
  int FOldY = 0;
  int FOldBase = 0;
  TColor FOldColor = clNone;
  double FSlope = 1;
  bool FDrawingOutline = false;
  // The wider pen of the outline pass.
  TChartPen* FOutlinePen;
};

// Points joined by a line; no markers by default.
class TLineSeries : public TCustomSeries {
  Q_OBJECT
  Q_PROPERTY(bool ColorEachLine READ ColorEachLine WRITE SetColorEachLine)
  Q_CLASSINFO("default:ColorEachLine", "true")
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(bool InvertedStairs READ InvertedStairs WRITE SetInvertedStairs)
  Q_CLASSINFO("default:InvertedStairs", "false")
  Q_PROPERTY(GraphicsEnums::TBrushStyle LineBrush READ LineBrush WRITE SetLineBrush)
  Q_CLASSINFO("default:LineBrush", "bsSolid")
  Q_PROPERTY(int LineHeight READ LineHeight WRITE SetLineHeight)
  Q_CLASSINFO("default:LineHeight", "0")
  Q_PROPERTY(TChartHiddenPen* OutLine READ OutLine WRITE SetOutLine)
  Q_PROPERTY(SeriesLineEnums::TCustomSeriesStack Stacked READ Stacked WRITE SetStacked)
  Q_CLASSINFO("default:Stacked", "cssNone")
  Q_PROPERTY(bool Stairs READ Stairs WRITE SetStairs)
  Q_CLASSINFO("default:Stairs", "false")

 public:
  Q_INVOKABLE explicit TLineSeries(TComponent* AOwner);
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void Assign(TPersistent* Source) override;
};

// A line series along the vertical axis.
class THorizLineSeries : public TLineSeries {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit THorizLineSeries(TComponent* AOwner);
};

// Markers only: no line and no area.
class TPointSeries : public TCustomSeries {
  Q_OBJECT
  Q_PROPERTY(SeriesLineEnums::TCustomSeriesStack Stacked READ Stacked WRITE SetStacked)
  Q_CLASSINFO("default:Stacked", "cssNone")
  Q_CLASSINFO("default:ClickableLine", "false")

 public:
  Q_INVOKABLE explicit TPointSeries(TComponent* AOwner);
  // ---- Virtual operations added here ----
  virtual bool HasPointerGalleryStyles() const { return true; }

  QString EditorClassName() const override { return QStringLiteral("TSeriesPointerEditor"); }
  void SetColorEachPoint(bool Value) override;
  void SetupForGallery(bool Colored) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc, bool PointerStyles = true);
  void Assign(TPersistent* Source) override;
};

// The line filled down to its baseline.
class TAreaSeries : public TCustomSeries {
  Q_OBJECT
  Q_PROPERTY(GraphicsEnums::TBrushStyle AreaBrush READ AreaBrush WRITE SetAreaBrush)
  Q_CLASSINFO("default:AreaBrush", "bsSolid")
  Q_PROPERTY(TChartBrush* AreaChartBrush READ AreaChartBrush WRITE SetAreaChartBrush)
  Q_PROPERTY(TColor AreaColor READ AreaColor WRITE SetAreaColor)
  Q_CLASSINFO("default:AreaColor", "clDefault")
  Q_PROPERTY(TChartPen* AreaLinesPen READ AreaLinesPen WRITE SetAreaLinesPen)
  Q_PROPERTY(bool ColorEachLine READ ColorEachLine WRITE SetColorEachLine)
  Q_CLASSINFO("default:ColorEachLine", "true")
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(bool DrawArea READ DrawArea WRITE SetDrawArea)
  Q_CLASSINFO("default:DrawArea", "true")
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(bool InvertedStairs READ InvertedStairs WRITE SetInvertedStairs)
  Q_CLASSINFO("default:InvertedStairs", "false")
  Q_PROPERTY(SeriesLineEnums::TMultiArea MultiArea READ MultiArea WRITE SetMultiArea)
  Q_CLASSINFO("default:MultiArea", "maNone")
  Q_PROPERTY(bool Stairs READ Stairs WRITE SetStairs)
  Q_CLASSINFO("default:Stairs", "false")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool UseYOrigin READ UseYOrigin WRITE SetUseYOrigin)
  Q_CLASSINFO("default:UseYOrigin", "false")
  Q_PROPERTY(double YOrigin READ YOrigin WRITE SetYOrigin)
  Q_CLASSINFO("default:YOrigin", "0")

 public:
  Q_INVOKABLE explicit TAreaSeries(TComponent* AOwner);

  int BaselinePos(int ValueIndex) override;
  bool SeriesDrawnForward(int ValueIndex) const override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  QString EditorClassName() const override { return QStringLiteral("TAreaSeriesEditor"); }
  double XMaximum() override;
  double YMaximum() override;
  double XMinimum() override;
  double YMinimum() override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void Assign(TPersistent* Source) override;

  TMultiArea MultiArea() const;
  void SetMultiArea(TMultiArea Value);
  bool UseYOrigin() const { return FUseYOrigin; }
  void SetUseYOrigin(bool Value) { ChangeBoolean(FUseYOrigin, Value); }
  double YOrigin() const { return FYOrigin; }
  void SetYOrigin(double Value) { ChangeDouble(FYOrigin, Value); }

 private:
  bool FUseYOrigin = false;
  double FYOrigin = 0;
};

// An area series along the vertical axis, filled towards the left axis.
class THorizAreaSeries : public TAreaSeries {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit THorizAreaSeries(TComponent* AOwner);
  int DefaultSampleCount() const override { return 10; }
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
};


// ==== Bar series ====================================================================

namespace SeriesBarEnums {
Q_NAMESPACE
enum TBarStyle : int {
  bsRectangle,
  bsPyramid,
  bsInvPyramid,
  bsCilinder,
  bsEllipse,
  bsArrow,
  bsRectGradient,
  bsCone,
  bsBevel
};
Q_ENUM_NS(TBarStyle)
enum TMultiBar : int { mbNone, mbSide, mbStacked, mbStacked100, mbSideAll, mbSelfStack };
Q_ENUM_NS(TMultiBar)
}  // namespace SeriesBarEnums
using namespace SeriesBarEnums;

class TCustomBarSeries;
using TBarStyleEvent = std::function<void(TCustomBarSeries* Sender, int ValueIndex, TBarStyle& Style)>;

// The gradient of bsRectGradient bars; its end colour always comes from the bar.
class TBarSeriesGradient : public TCustomJovGradient {
  Q_OBJECT
  Q_PROPERTY(int Balance READ Balance WRITE SetBalance)
  Q_CLASSINFO("default:Balance", "50")
  Q_PROPERTY(JoCanvasEnums::TGradientDirection Direction READ Direction WRITE SetDirection)
  Q_CLASSINFO("default:Direction", "gdTopBottom")
  Q_PROPERTY(TColor MidColor READ MidColor WRITE SetMidColor)
  Q_CLASSINFO("default:MidColor", "clNone")
  Q_PROPERTY(bool Relative READ Relative WRITE SetRelative)
  Q_CLASSINFO("default:Relative", "false")
  Q_PROPERTY(TColor StartColor READ StartColor WRITE SetStartColor)
  Q_CLASSINFO("default:StartColor", "clWhite")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")

 public:
  explicit TBarSeriesGradient(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;
  bool Relative() const { return FRelative; }
  void SetRelative(bool Value);
  // The direction a new gradient of the series has (horizontal bars run left to right).
  void SetDefaultDirection(TGradientDirection Value);

  Q_INVOKABLE bool IsDirectionStored() const { return FDirection != FDefaultDirection; }
  Q_INVOKABLE bool IsVisibleStored() const { return !FVisible; }

 private:
  bool FRelative = false;
  TGradientDirection FDefaultDirection = gdTopBottom;
};

// The base of the vertical and horizontal bar series: how the bar series of a chart
// share each position, bar size and origin, and the nine bar shapes.
class TCustomBarSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(bool AutoBarSize READ AutoBarSize WRITE SetAutoBarSize)
  Q_CLASSINFO("default:AutoBarSize", "false")
  Q_PROPERTY(bool AutoMarkPosition READ AutoMarkPosition WRITE SetAutoMarkPosition)
  Q_CLASSINFO("default:AutoMarkPosition", "true")
  Q_PROPERTY(TChartBrush* BarBrush READ BarBrush WRITE SetBarBrush STORED false)
  Q_PROPERTY(TChartPen* BarPen READ BarPen WRITE SetBarPen)
  Q_PROPERTY(SeriesBarEnums::TBarStyle BarStyle READ BarStyle WRITE SetBarStyle)
  Q_CLASSINFO("default:BarStyle", "bsRectangle")
  Q_PROPERTY(int BarWidthPercent READ BarWidthPercent WRITE SetBarWidthPercent)
  Q_CLASSINFO("default:BarWidthPercent", "70")
  Q_PROPERTY(int BevelSize READ BevelSize WRITE SetBevelSize)
  Q_CLASSINFO("default:BevelSize", "1")
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(TBarSeriesGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(SeriesBarEnums::TMultiBar MultiBar READ MultiBar WRITE SetMultiBar)
  Q_CLASSINFO("default:MultiBar", "mbSide")
  Q_PROPERTY(int OffsetPercent READ OffsetPercent WRITE SetOffsetPercent)
  Q_CLASSINFO("default:OffsetPercent", "0")
  Q_PROPERTY(bool SideMargins READ SideMargins WRITE SetSideMargins)
  Q_CLASSINFO("default:SideMargins", "true")
  Q_PROPERTY(int StackGroup READ StackGroup WRITE SetStackGroup)
  Q_CLASSINFO("default:StackGroup", "0")
  Q_PROPERTY(bool UseYOrigin READ UseYOrigin WRITE SetUseYOrigin)
  Q_CLASSINFO("default:UseYOrigin", "true")
  Q_PROPERTY(double YOrigin READ YOrigin WRITE SetYOrigin)
  Q_CLASSINFO("default:YOrigin", "0")

 public:
  explicit TCustomBarSeries(TComponent* AOwner);
  ~TCustomBarSeries() override;

  // ---- Virtual operations added here, in slot order ----
  // Room a mark takes across the bar's end.
  virtual int MarkExtent(int ValueIndex) = 0;
  virtual bool IsBarHit(int ValueIndex, const TPoint& P) = 0;
  virtual bool HasBarGalleryStyles() const { return true; }
  // Where bar ValueIndex starts in value units: the stack below it or YOrigin.
  virtual double BarOriginValue(int ValueIndex, bool SumAll);

  // ---- Overrides ----
  void PrepareForDrawing() override;
  void AssignZOrder() override;
  void NotifyDependents(int Kind, int ValueIndex) override;
  void Repaint() override;
  int Clicked(int X, int Y) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void SetupForGallery(bool Colored) override;
  int DefaultSampleCount() const override;
  void AddedToChart() override;
  void Assign(TPersistent* Source) override;
  QString EditorClassName() const override { return QStringLiteral("TBarSeriesEditor"); }
  // "Normal", then the bar variants; the stacking ones only with BarStyles.
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc, bool BarStyles = true);

  // 0 without points or hidden marks; else the mark's extent plus callout and frame.
  int MarksSpace(int ValueIndex);
  // Both series are bar series of one family (one class derives from the other).
  static bool SameBarClass(const TChartSeries* A, const TChartSeries* B);

  // ---- Properties ----
  bool AutoBarSize() const { return FAutoBarSize; }
  void SetAutoBarSize(bool Value) { ChangeBoolean(FAutoBarSize, Value); }
  bool AutoMarkPosition() const { return FAutoMarkPosition; }
  void SetAutoMarkPosition(bool Value) { ChangeBoolean(FAutoMarkPosition, Value); }
  TChartBrush* BarBrush() const { return Brush(); }
  void SetBarBrush(TChartBrush* Value) { SetBrush(Value); }
  TChartPen* BarPen() const { return Pen(); }
  void SetBarPen(TChartPen* Value) { SetPen(Value); }
  TBarStyle BarStyle() const { return FBarStyle; }
  void SetBarStyle(TBarStyle Value);
  int BarWidthPercent() const { return FBarWidthPercent; }
  void SetBarWidthPercent(int Value) { ChangeInteger(FBarWidthPercent, Value); }
  int BevelSize() const { return FBevelSize; }
  void SetBevelSize(int Value) { ChangeInteger(FBevelSize, Value); }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { ChangeBoolean(FDark3D, Value); }
  TBarSeriesGradient* Gradient() const { return FGradient; }
  void SetGradient(TBarSeriesGradient* Value) { FGradient->Assign(Value); }
  TMultiBar MultiBar() const { return FMultiBar; }
  // Also for every related bar series of the chart, with SideMargins.
  void SetMultiBar(TMultiBar Value);
  int OffsetPercent() const { return FOffsetPercent; }
  void SetOffsetPercent(int Value) { ChangeInteger(FOffsetPercent, Value); }
  bool SideMargins() const { return FSideMargins; }
  // Also for every related bar series of the chart, with MultiBar.
  void SetSideMargins(bool Value);
  int StackGroup() const { return FStackGroup; }
  void SetStackGroup(int Value) { ChangeInteger(FStackGroup, Value); }
  bool UseYOrigin() const { return FUseYOrigin; }
  void SetUseYOrigin(bool Value) { ChangeBoolean(FUseYOrigin, Value); }
  double YOrigin() const { return FYOrigin; }
  void SetYOrigin(double Value) { ChangeDouble(FYOrigin, Value); }
  // Not streamed: the cone percent of bsCone bars (0: the canvas default) and the
  // transparency (0..100) each bar is blended with.
  int ConePercent() const { return FConePercent; }
  void SetConePercent(int Value) { ChangeInteger(FConePercent, Value); }
  int Transparency() const { return FTransparency; }
  void SetTransparency(int Value);

  // ---- Computed per drawing ----
  int NumBars() const { return FNumBars; }
  int BarPosition() const { return FBarPosition; }
  int MaxBarPoints() const { return FMaxBarPoints; }
  int BarSize() const { return FBarSize; }
  // The rectangle of the bar drawn last (Left, Right along the position axis of a
  // vertical bar; exchanged for horizontal bars), and its colour.
  const TRect& BarBounds() const { return FBarBounds; }
  TColor NormalBarColor() const { return FBarColor; }
  // The shape of one bar: OnGetBarStyle's answer, else BarStyle.
  TBarStyle GetBarStyle(int ValueIndex);

  TBarStyleEvent OnGetBarStyle;

 protected:
  // The position axis (horizontal for vertical bars) and the value axis.
  TChartAxis* PositionAxis() const { return Vertical() ? GetHorizAxis() : GetVertAxis(); }
  TChartAxis* ValueAxis() const { return Vertical() ? GetVertAxis() : GetHorizAxis(); }
  // The fixed bar size in pixels (CustomBarWidth or CustomBarHeight); 0 = computed.
  virtual int CustomBarSize() const { return 0; }
  // BarSize from the position axis' length (the margin operations call it).
  void CalcBarSize();
  // Margins of the position axis, the same at both ends.
  int PositionMargin();
  // The first pixel of bar ValueIndex along the position axis.
  int BarStartPos(int ValueIndex);
  // The pixel of the bar's value end and of its origin along the value axis.
  int BarValuePos(int ValueIndex);
  int BarOriginPos(int ValueIndex);
  // The far edge of bar ValueIndex along the position axis (exclusive).
  int BarEndPos(int ValueIndex, int Start);
  // Colour, bounds and blending of one bar; False when the bar is not drawn. EndBar
  // finishes the blending after PaintBar.
  bool BeginBar(int ValueIndex, int& StartPos, int& EndPos, TJovBlend*& Blend);
  void EndBar(TJovBlend* Blend);
  // Draws one bar between StartPos and EndPos along the value axis, in its style.
  virtual void PaintBar(int BarIndex, int StartPos, int EndPos) = 0;
  void DrawPoint(int ValueIndex) override;
  // The gradient's end colour for the bar's value.
  TColor GradientEndColor(int ValueIndex) const;
  // The pen and brush of one bar.
  void SetupBarCanvas(TColor Color);
  // The four bar shapes drawn in 2D and 3D: a rectangle (with the thin-bar rules), a
  // triangle pointing to Apex, the gradient and the bevel over the bar rectangle.
  void DrawFlatRectangle(const TRect& R);
  // Draws bar BarIndex in its style over R; along the value axis the bar runs from
  // R.Bottom to R.Top when Vertical, from R.Left to R.Right otherwise.
  void PaintBarShape(int BarIndex, const TRect& R, bool Vertical);
  void DrawBarGradient(int ValueIndex, const TRect& R);
  void DrawBarBevel(const TRect& R);
  // Sum of this series' values before ValueIndex (cached).
  double SelfStackOrigin(int ValueIndex);
  // The largest and smallest stacked ends, for the ranges.
  double StackedMaximum();
  double StackedMinimum();
  double ValueRangeMax();
  double ValueRangeMin();
  double PositionRangeMax();
  double PositionRangeMin();
  // Moves a mark to the bar's end; with AutoMarkPosition clear of earlier marks.
  void PlaceVerticalMark(int ValueIndex, TSeriesMarkPosition& Position);
  void PlaceHorizontalMark(int ValueIndex, TSeriesMarkPosition& Position);

  int FNumBars = 0;
  int FBarPosition = 1;
  int FMaxBarPoints = -1;
  int FPreviousPoints = 0;
  int FBarSize = 0;
  TRect FBarBounds;
  TColor FBarColor = clNone;

 private:
  void CopyMultiBarToOthers();
  bool FAutoBarSize = false;
  bool FAutoMarkPosition = true;
  TBarStyle FBarStyle = bsRectangle;
  int FBarWidthPercent = 70;
  int FBevelSize = 1;
  bool FDark3D = true;
  TBarSeriesGradient* FGradient;
  TMultiBar FMultiBar = mbSide;
  int FOffsetPercent = 0;
  bool FSideMargins = true;
  int FStackGroup = 0;
  bool FUseYOrigin = true;
  double FYOrigin = 0;
  int FConePercent = 0;
  int FTransparency = 0;
  // Prefix sums of the values for mbSelfStack; rebuilt after a change.
  std::vector<double> FSelfSums;
  bool FSelfSumsValid = false;
};

// Vertical bars: positions along the horizontal axis, values up the vertical one.
class TBarSeries : public TCustomBarSeries {
  Q_OBJECT
  Q_PROPERTY(int CustomBarWidth READ CustomBarWidth WRITE SetCustomBarWidth)
  Q_CLASSINFO("default:CustomBarWidth", "0")

 public:
  Q_INVOKABLE explicit TBarSeries(TComponent* AOwner);

  int MarkExtent(int ValueIndex) override;
  bool IsBarHit(int ValueIndex, const TPoint& P) override;
  void PaintBar(int BarIndex, int StartPos, int EndPos) override;
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  bool SharesZOrder() const override;
  bool SeriesDrawnForward(int ValueIndex) const override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  double XMaximum() override { return PositionRangeMax(); }
  double XMinimum() override { return PositionRangeMin(); }
  double YMaximum() override { return ValueRangeMax(); }
  double YMinimum() override { return ValueRangeMin(); }
  void Assign(TPersistent* Source) override;

  // The bar's left edge and its value end (they hide the point pixels of the base).
  int XScreenPos(int ValueIndex) { return BarStartPos(ValueIndex); }
  int YScreenPos(int ValueIndex) { return BarValuePos(ValueIndex); }

  int CustomBarWidth() const { return FCustomBarWidth; }
  void SetCustomBarWidth(int Value) { ChangeInteger(FCustomBarWidth, Value); }

 protected:
  int CustomBarSize() const override { return FCustomBarWidth; }

 private:
  int FCustomBarWidth = 0;
};

// Horizontal bars: positions up the vertical axis, values along the horizontal one.
class THorizBarSeries : public TCustomBarSeries {
  Q_OBJECT
  Q_PROPERTY(int CustomBarHeight READ CustomBarHeight WRITE SetCustomBarHeight)
  Q_CLASSINFO("default:CustomBarHeight", "0")

 public:
  Q_INVOKABLE explicit THorizBarSeries(TComponent* AOwner);

  int MarkExtent(int ValueIndex) override;
  bool IsBarHit(int ValueIndex, const TPoint& P) override;
  void PaintBar(int BarIndex, int StartPos, int EndPos) override;
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  bool SeriesDrawnForward(int ValueIndex) const override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  double XMaximum() override { return ValueRangeMax(); }
  double XMinimum() override { return ValueRangeMin(); }
  double YMaximum() override { return PositionRangeMax(); }
  double YMinimum() override { return PositionRangeMin(); }
  void Assign(TPersistent* Source) override;

  // The bar's value end and its top edge (they hide the point pixels of the base).
  int XScreenPos(int ValueIndex) { return BarValuePos(ValueIndex); }
  int YScreenPos(int ValueIndex) { return BarStartPos(ValueIndex); }

  int CustomBarHeight() const { return FCustomBarHeight; }
  void SetCustomBarHeight(int Value) { ChangeInteger(FCustomBarHeight, Value); }

 protected:
  int CustomBarSize() const override { return FCustomBarHeight; }

 private:
  int FCustomBarHeight = 0;
};

// ==== Circled and pie series ========================================================

namespace SeriesPieEnums {
Q_NAMESPACE
enum TPieOtherStyle : int { poNone, poBelowPercent, poBelowValue };
Q_ENUM_NS(TPieOtherStyle)
}  // namespace SeriesPieEnums
using namespace SeriesPieEnums;

// The base of every series drawn inside a circle or ellipse: its geometry, the
// angle-to-pixel mapping with a rotation, its background and the fixed 3D view.
class TCircledSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(bool Circled READ Circled WRITE SetCircled)
  Q_CLASSINFO("default:Circled", "false")
  Q_PROPERTY(int CustomXRadius READ CustomXRadius WRITE SetCustomXRadius)
  Q_CLASSINFO("default:CustomXRadius", "0")
  Q_PROPERTY(int CustomYRadius READ CustomYRadius WRITE SetCustomYRadius)
  Q_CLASSINFO("default:CustomYRadius", "0")

 public:
  Q_INVOKABLE explicit TCircledSeries(TComponent* AOwner);
  ~TCircledSeries() override;

  // ---- Virtual operations added here, in slot order ----
  virtual void DrawCircleGradient();
  // Forces the circled view on the chart's 3D options, or gives them back (Restore).
  virtual void AdjustCircledView3D(bool Restore);

  // ---- Geometry ----
  void AngleToPoint(double Angle, double AXRadius, double AYRadius, int& X, int& Y) const;
  double PointToAngle(int X, int Y) const;
  void Rotate(int Angle);
  TColor CalcCircleBackColor() const;
  bool HasBackColor() const { return FCircleBackColor != clDefault && FCircleBackColor != clNone; }
  void AdjustCircleRect();
  void CalcRadii();
  TRect CircleRect;
  int CircleWidth = 0;
  int CircleHeight = 0;
  int CircleXCenter = 0;
  int CircleYCenter = 0;
  int XRadius = 0;
  int YRadius = 0;
  // The chart's own 3D options while the circled view is forced; nullptr otherwise.
  const TView3DOptions* SavedView3D() const;

  // ---- Overrides ----
  void DoBeforeDrawValues() override;
  bool UsesAxes() const override { return false; }
  bool BelongsToAxis(TChartAxis* Axis) const override {
    Q_UNUSED(Axis)
    return true;
  }
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void SetActive(bool Value) override;
  void SetParentChart(TCustomAxisPanel* Value) override;
  void Assign(TPersistent* Source) override;

  // ---- Properties ----
  bool Circled() const { return FCircled; }
  void SetCircled(bool Value);
  int CustomXRadius() const { return FCustomXRadius; }
  void SetCustomXRadius(int Value);
  int CustomYRadius() const { return FCustomYRadius; }
  void SetCustomYRadius(int Value);
  int RotationAngle() const { return FRotationAngle; }
  // Kept as Value mod 360 with the sign of Value.
  void SetRotationAngle(int Value);
  double RotationRadians() const { return FRotationRadians; }
  TColor CircleBackColor() const { return FCircleBackColor; }
  void SetCircleBackColor(TColor Value) { ChangeColor(FCircleBackColor, Value); }
  TJovGradient* CircleGradient() const { return FCircleGradient; }
  void SetCircleGradient(TJovGradient* Value) { FCircleGradient->Assign(Value); }

 protected:
  // Whether this series is an instance of Other's class (own class or ancestor).
  bool IsKindOf(const TChartSeries* Other) const;

 private:
  void ShareCustomRadius(bool Horizontal, int Value);
  bool FCircled = false;
  int FCustomXRadius = 0;
  int FCustomYRadius = 0;
  int FRotationAngle = 0;
  double FRotationRadians = 0;
  TColor FCircleBackColor = clDefault;
  TJovGradient* FCircleGradient;
  bool FForcesView3D = false;
};

class TPieSeries;

// The shadow under a pie.
class TPieShadow : public TJovShadow {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "10526880")  // 0xA0A0A0

 public:
  explicit TPieShadow(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// The explode amount of each slice, in percent of the radius.
class TExplodedSlices {
 public:
  explicit TExplodedSlices(TPieSeries* AOwner) : FOwner(AOwner) {}
  int GetAmount(int Index) const;
  // Repaints the pie only when the amount changed.
  void SetAmount(int Index, int Amount);
  int Count() const { return int(FItems.size()); }
  void Clear() { FItems.clear(); }
  // Zeros up to Count entries, then the two entries swapped.
  void Exchange(int Index1, int Index2, int Count);
  const std::vector<int>& Items() const { return FItems; }
  void SetItems(const std::vector<int>& Items) { FItems = Items; }

 private:
  TPieSeries* FOwner;
  std::vector<int> FItems;
};

// Start, middle and end angle of one slice, in radians before rotation.
struct TPieAngle {
  double StartAngle = 0;
  double MidAngle = 0;
  double EndAngle = 0;
};
using TPieAngles = std::vector<TPieAngle>;

// The grouping of small slices into one "other" slice, with its own legend.
class TPieOtherSlice : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clDefault")
  Q_PROPERTY(TChartLegend* Legend READ Legend WRITE SetLegend)
  Q_PROPERTY(SeriesPieEnums::TPieOtherStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "poNone")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(double Value READ Value WRITE SetValue)
  Q_CLASSINFO("default:Value", "0")

 public:
  explicit TPieOtherSlice(TPieSeries* AOwner);
  ~TPieOtherSlice() override;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Created hidden on the pie's chart on first read; nullptr without a chart.
  TChartLegend* Legend();
  bool HasLegend() const { return FLegend != nullptr; }
  TChartLegend* ExistingLegend() const { return FLegend; }
  // nullptr frees the legend; else the legend takes the given one's settings.
  void SetLegend(TChartLegend* Value);
  TPieOtherStyle Style() const { return FStyle; }
  void SetStyle(TPieOtherStyle Value);
  // "Other" while unset.
  QString Text() const;
  void SetText(const QString& Value);
  double Value() const { return FValue; }
  void SetValue(double Value);
  TPieSeries* Owner() const { return FOwner; }
  // Moves an existing legend to another chart (freed without one).
  void MoveLegendTo(TCustomAxisPanel* Chart);

  Q_INVOKABLE bool IsTextStored() const { return !FText.isEmpty(); }
  Q_INVOKABLE bool IsLegendStored() const { return FLegend != nullptr; }

 private:
  void Repaint();
  TPieSeries* FOwner;
  TColor FColor = clDefault;
  QPointer<TChartLegend> FLegend;
  TPieOtherStyle FStyle = poNone;
  QString FText;
  double FValue = 0;
};

// One slice per point, its angle proportional to the point's absolute value.
class TPieSeries : public TCircledSeries {
  Q_OBJECT
  Q_PROPERTY(int AngleSize READ AngleSize WRITE SetAngleSize)
  Q_CLASSINFO("default:AngleSize", "360")
  Q_PROPERTY(bool AutoMarkPosition READ AutoMarkPosition WRITE SetAutoMarkPosition)
  Q_CLASSINFO("default:AutoMarkPosition", "true")
  Q_PROPERTY(TColor CircleBackColor READ CircleBackColor WRITE SetCircleBackColor)
  Q_CLASSINFO("default:CircleBackColor", "clDefault")
  Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
  Q_CLASSINFO("default:ColorEachPoint", "true")
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
  Q_CLASSINFO("default:Dark3D", "true")
  Q_PROPERTY(bool DarkPen READ DarkPen WRITE SetDarkPen)
  Q_CLASSINFO("default:DarkPen", "false")
  Q_PROPERTY(int ExplodeBiggest READ ExplodeBiggest WRITE SetExplodeBiggest)
  Q_CLASSINFO("default:ExplodeBiggest", "0")
  Q_PROPERTY(TPieOtherSlice* OtherSlice READ OtherSlice WRITE SetOtherSlice)
  Q_PROPERTY(TChartPen* PiePen READ PiePen WRITE SetPiePen)
  Q_PROPERTY(TChartValueList* PieValues READ PieValues WRITE SetPieValues)
  Q_PROPERTY(int RotationAngle READ RotationAngle WRITE SetRotationAngle)
  Q_CLASSINFO("default:RotationAngle", "0")
  Q_PROPERTY(TPieShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(bool UsePatterns READ UsePatterns WRITE SetUsePatterns)
  Q_CLASSINFO("default:UsePatterns", "false")
  // The slice values are published as PieValues.
  Q_PROPERTY(TChartValueList* YValues READ YValues WRITE SetYValues STORED false)

 public:
  Q_INVOKABLE explicit TPieSeries(TComponent* AOwner);
  ~TPieSeries() override;

  // ---- Virtual operations added here, in slot order ----
  virtual void PaintSlice(int ValueIndex);

  // ---- Slices ----
  TExplodedSlices* ExplodedSlices() { return &FExplodedSlices; }
  const TPieAngles& Angles() const { return FAngles; }
  bool IsGroupedSlice(int ValueIndex) const;
  // True for the point index of the other slice (only while it is shown).
  bool IsOtherSlice(int ValueIndex) const { return ValueIndex >= 0 && ValueIndex == OtherSliceIndex(); }
  void CalcAngles();
  void ExplodeBiggestSlice();
  void CalcExplodedOffset(int ValueIndex, int& DX, int& DY) const;
  void ExplodedRadius(int ValueIndex, int& XR, int& YR) const;
  int SliceAtPoint(int X, int Y);
  void SelectSlicePen(int ValueIndex);
  TBrushStyle SliceBrushStyle(int ValueIndex) const;
  // Forgets the other slice of the last preparing.
  void RemoveOtherSlice();
  void SetPieView3D();
  // Where the next flat slice's arc starts: the end of the slice drawn before it.
  void SetSliceStart(const TPoint& P) { FLastOuter = P; }
  // The slices of the last drawing: the user's points, then the other slice when
  // some were grouped. Indexes above Count() - 1 stand for the other slice.
  int SliceCount() const { return Count() + (HasOther() ? 1 : 0); }
  int OtherSliceIndex() const { return HasOther() ? Count() : -1; }
  // Whether the last preparing grouped slices and the points are still those it saw.
  bool HasOther() const { return FHasOther && FPreparedCount == Count(); }
  // The point index of the k-th slice in drawing order (sorted by PieValues.Order).
  const std::vector<int>& SliceOrder() const { return FSliceOrder; }
  // The legend the pie is listed in while it draws (the other slice's legend).
  TCustomChartLegend* DrawingLegend() const { return FDrawingLegend; }

  // ---- Overrides ----
  void PrepareForDrawing() override;
  void DrawVisiblePoints() override;
  void DrawAllMarks() override;
  void DrawPoint(int ValueIndex) override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  int Clicked(int X, int Y) override;
  int LegendItemCount() const override;
  int LegendToValueIndex(int LegendIndex) const override;
  QString LegendItemText(int LegendIndex, TLegendTextStyle Style) override;
  TColor GetValueColor(int ValueIndex) const override;
  double GetYValue(int ValueIndex) const override;
  double GetMainValue(int ValueIndex) const override;
  QString GetMarkText(int ValueIndex) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  double XMaximum() override;
  double XMinimum() override;
  double YMaximum() override;
  double YMinimum() override;
  void ClearPointData() override;
  void ExchangePoints(int Index1, int Index2) override;
  void ApplyValueOrder() override;
  int DefaultSampleCount() const override { return 8; }
  int AddSamplePoints(int NumValues) override;
  void SetGallery3D(bool Is3D) override;
  void SetupForGallery(bool Colored) override;
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  QString EditorClassName() const override { return QStringLiteral("TPieSeriesEditor"); }
  void Assign(TPersistent* Source) override;
  void SetParentChart(TCustomAxisPanel* Value) override;
  // 0 for the other slice, else the base.
  int XScreenPos(int ValueIndex) const;

  // ---- Properties ----
  int AngleSize() const { return FAngleSize; }
  void SetAngleSize(int Value) { ChangeInteger(FAngleSize, Value); }
  bool AutoMarkPosition() const { return FAutoMarkPosition; }
  void SetAutoMarkPosition(bool Value) { ChangeBoolean(FAutoMarkPosition, Value); }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { ChangeBoolean(FDark3D, Value); }
  bool DarkPen() const { return FDarkPen; }
  void SetDarkPen(bool Value) { ChangeBoolean(FDarkPen, Value); }
  int ExplodeBiggest() const { return FExplodeBiggest; }
  void SetExplodeBiggest(int Value);
  TPieOtherSlice* OtherSlice() const { return FOtherSlice; }
  void SetOtherSlice(TPieOtherSlice* Value) { FOtherSlice->Assign(Value); }
  TChartPen* PiePen() const { return Pen(); }
  void SetPiePen(TChartPen* Value) { SetPen(Value); }
  TChartValueList* PieValues() const { return YValues(); }
  void SetPieValues(TChartValueList* Value) { SetYValues(Value); }
  TPieShadow* Shadow() const { return FShadow; }
  void SetShadow(TPieShadow* Value) { FShadow->Assign(Value); }
  bool UsePatterns() const { return FUsePatterns; }
  void SetUsePatterns(bool Value) { ChangeBoolean(FUsePatterns, Value); }
  int DonutPercent() const { return FDonutPercent; }
  void SetDonutPercent(int Value) { ChangeInteger(FDonutPercent, Value); }

 private:
  friend class TExplodedSlices;
  double SliceValue(int ValueIndex) const;
  double SliceAbsTotal() const;
  double SortKey(int ValueIndex) const;
  int FAngleSize = 360;
  bool FAutoMarkPosition = true;
  bool FDark3D = true;
  bool FDarkPen = false;
  int FExplodeBiggest = 0;
  TPieOtherSlice* FOtherSlice;
  TPieShadow* FShadow;
  bool FUsePatterns = false;
  int FDonutPercent = 0;
  TExplodedSlices FExplodedSlices;
  TPieAngles FAngles;
  bool FExploded = false;
  TPoint FLastOuter;
  // The drawing list built by each preparing: which points are grouped, the other
  // slice's value, and the order the slices are laid out in.
  std::vector<char> FGrouped;
  bool FHasOther = false;
  double FOtherValue = 0;
  double FSliceTotal = 0;
  std::vector<int> FSliceOrder;
  std::vector<int> FDrawOrder;
  int FPreparedCount = -1;
  TCustomChartLegend* FDrawingLegend = nullptr;
};

// ==== Fast line series ==============================================================

// Whether the platform offers recolouring the stock device pen (looked up when the
// series unit starts); FastPen is refused without it.
extern bool DCPenColorAvailable;

// A line through many points at the lowest cost: one pen, no pointers or 3D ribbons,
// repeated pixels skipped; appending can draw only the new segment.
class TFastLineSeries : public TCustomLineSeries {
  Q_OBJECT
  Q_PROPERTY(bool AutoRepaint READ AutoRepaint WRITE SetAutoRepaint)
  Q_CLASSINFO("default:AutoRepaint", "true")
  Q_PROPERTY(bool DrawAllPoints READ DrawAllPoints WRITE SetDrawAllPoints)
  Q_CLASSINFO("default:DrawAllPoints", "true")
  Q_PROPERTY(bool IgnoreNulls READ IgnoreNulls WRITE SetIgnoreNulls)
  Q_CLASSINFO("default:IgnoreNulls", "true")
  Q_PROPERTY(bool InvertedStairs READ InvertedStairs WRITE SetInvertedStairs)
  Q_CLASSINFO("default:InvertedStairs", "false")
  Q_PROPERTY(bool Stairs READ Stairs WRITE SetStairs)
  Q_CLASSINFO("default:Stairs", "false")

 public:
  Q_INVOKABLE explicit TFastLineSeries(TComponent* AOwner);

  bool AutoRepaint() const { return FAutoRepaint; }
  void SetAutoRepaint(bool Value) { ChangeBoolean(FAutoRepaint, Value); }
  bool DrawAllPoints() const { return FDrawAllPoints; }
  void SetDrawAllPoints(bool Value) { ChangeBoolean(FDrawAllPoints, Value); }
  bool IgnoreNulls() const { return FIgnoreNulls; }
  void SetIgnoreNulls(bool Value) { ChangeBoolean(FIgnoreNulls, Value); }
  bool InvertedStairs() const { return FInvertedStairs; }
  void SetInvertedStairs(bool Value) { ChangeBoolean(FInvertedStairs, Value); }
  bool Stairs() const { return FStairs; }
  void SetStairs(bool Value) { ChangeBoolean(FStairs, Value); }
  // Appended segments use the recoloured stock pen; stays False without the platform's
  // support.
  bool FastPen() const { return FFastPen; }
  void SetFastPen(bool Value);

  // The point's pixel straight through the axes' value-to-pixel functions.
  void PointToScreen(int ValueIndex, int& X, int& Y) const;
  // The line pen, the printer adjustment, a clear brush, a transparent background.
  void PrepareCanvas();

  void DrawVisiblePoints() override;
  void DrawPoint(int ValueIndex) override;
  void ValueAdded(int ValueIndex) override;
  int Clicked(int X, int Y) override;
  void DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) override;
  void DrawLegendSymbol(int ValueIndex, const TRect& Rect) override;
  void SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void GetHorizMargins(int& LeftMargin, int& RightMargin) override;
  void GetVertMargins(int& TopMargin, int& BottomMargin) override;
  void SetSeriesColor(TColor Value) override;
  void SetPen(TChartPen* Value) override;
  // The free colour the chart gives a new series is the line's colour too.
  void AddedToChart() override;
  QString EditorClassName() const override { return QStringLiteral("TFastLineSeriesEditor"); }
  // "Normal", "Marks", "Dotted", "Stairs".
  static void ListSubGalleryStyles(const TSubGalleryProc& Proc);
  void ApplySubGalleryStyle(TChartSeries* Series, int Index) override;
  void Assign(TPersistent* Source) override;

 private:
  void MoveToPoint(int X, int Y);
  void LineToPoint(int X, int Y);
  // The step from the last pixel to point ValueIndex, drawn straight onto the canvas.
  void StepTo(int ValueIndex);
  // Draws the new segment into the panel's clean off-screen buffer when there is one.
  void AppendSegment(int ValueIndex);

  bool FAutoRepaint = true;
  bool FDrawAllPoints = true;
  bool FIgnoreNulls = true;
  bool FInvertedStairs = false;
  bool FStairs = false;
  bool FFastPen = false;
  bool FIn3D = false;
  int FLastX = 0;
  int FLastY = 0;
  // Reused between passes so that drawing allocates nothing per point.
  std::vector<TPoint> FPolyline;
};

// ==== Registration ==================================================================

// Registers the nine standard series types with the series gallery and their
// sub-gallery styles; the gallery panel's start calls it, and the test runners of the
// layers below the editors.
void RegisterStandardSeries();
void UnregisterStandardSeries();

void InitializeSeries();
void FinalizeSeries();
