// The chart unit: the walls and titles, the legend, and the chart control that lays
// them out around the axis panel and turns mouse input into clicks on chart parts,
// zooming, un-zooming, panning and wheel scrolling. TChart is its published form.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "JoEngine.h"

class TCustomChart;
class TChartTitle;
class TChartWalls;
class TChartLegend;

// ==== Walls and titles ==============================================================

// Gap in pixels between a laid-out title and the chart rectangle.
extern int TitleMargin;

// A framed shape that the user may place: with CustomPosition it stays at Left/Top
// instead of being laid out by the chart.
class TJovCustomShapePosition : public TJovCustomShape {
  Q_OBJECT
 public:
  explicit TJovCustomShapePosition(TCustomJovPanel* Panel = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  bool CustomPosition() const { return FCustomPosition; }
  void SetCustomPosition(bool Value);
  int Left() const { return FShapeRect.Left; }
  // Moves the shape keeping its size and switches CustomPosition on.
  void SetLeft(int Value);
  int Top() const { return FShapeRect.Top; }
  void SetTop(int Value);

  Q_INVOKABLE bool IsCustomPositionStored() const { return FCustomPosition; }
  Q_INVOKABLE bool IsLeftStored() const { return FCustomPosition; }
  Q_INVOKABLE bool IsTopStored() const { return FCustomPosition; }

 protected:
  bool FCustomPosition = false;
};

// One wall of the chart: a framed plane or, with Size, a box of that thickness.
class TCustomChartWall : public TJovCustomShape {
  Q_OBJECT
 public:
  explicit TCustomChartWall(TCustomAxisPanel* Chart = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value);
  int Size() const { return FSize; }
  void SetSize(int Value);
  // Sets Color and the colour it is compared with when stored.
  void SetDefaultColor(TColor Value);
  TColor DefaultColor() const { return FDefaultColor; }
  // Dark3D on a brush that is neither clear nor a picture.
  bool UseDark3D() const;
  // The gradient exists and is visible.
  bool HasGradient() const;

  Q_INVOKABLE bool IsColorStored() const { return FColor != FDefaultColor; }

 protected:
  bool FDark3D = true;
  int FSize = 0;
  TColor FDefaultColor = clDefault;
};

#define PLOTVANE_CHART_WALL_PROPERTIES                                 \
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)             \
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)                   \
  Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)                  \
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)   \
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)                     \
  Q_PROPERTY(int Size READ Size WRITE SetSize)                         \
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency) \
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)   \
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)               \
  Q_CLASSINFO("default:Dark3D", "true")                                \
  Q_CLASSINFO("default:Size", "0")                                     \
  Q_CLASSINFO("default:Transparency", "0")

class TChartWall : public TCustomChartWall {
  Q_OBJECT
  PLOTVANE_CHART_WALL_PROPERTIES
  Q_CLASSINFO("default:Transparent", "false")
  Q_CLASSINFO("default:Visible", "true")
 public:
  explicit TChartWall(TCustomAxisPanel* Chart = nullptr, QObject* parent = nullptr);
};

// Transparent unless told otherwise.
class TChartBackWall : public TCustomChartWall {
  Q_OBJECT
  PLOTVANE_CHART_WALL_PROPERTIES
  Q_CLASSINFO("default:Transparent", "true")
  Q_CLASSINFO("default:Visible", "true")
 public:
  explicit TChartBackWall(TCustomAxisPanel* Chart = nullptr, QObject* parent = nullptr);
  Q_INVOKABLE bool IsTransparentStored() const { return !FTransparent; }
};

// Hidden unless told otherwise.
class TChartRightWall : public TCustomChartWall {
  Q_OBJECT
  PLOTVANE_CHART_WALL_PROPERTIES
  Q_CLASSINFO("default:Transparent", "false")
  Q_CLASSINFO("default:Visible", "false")
 public:
  explicit TChartRightWall(TCustomAxisPanel* Chart = nullptr, QObject* parent = nullptr);
  Q_INVOKABLE bool IsVisibleStored() const { return FVisible; }
};

// The four walls of a chart.
class TChartWalls : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TChartBackWall* Back READ Back WRITE SetBack)
  Q_PROPERTY(TChartWall* Bottom READ Bottom WRITE SetBottom)
  Q_PROPERTY(TChartWall* Left READ Left WRITE SetLeft)
  Q_PROPERTY(TChartRightWall* Right READ Right WRITE SetRight)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")
 public:
  explicit TChartWalls(TCustomAxisPanel* Chart, QObject* parent = nullptr);
  ~TChartWalls() override;
  void Assign(TPersistent* Source) override;

  TChartBackWall* Back() const { return FBack; }
  void SetBack(TChartBackWall* Value) { FBack->Assign(Value); }
  TChartWall* Bottom() const { return FBottom; }
  void SetBottom(TChartWall* Value) { FBottom->Assign(Value); }
  TChartWall* Left() const { return FLeft; }
  void SetLeft(TChartWall* Value) { FLeft->Assign(Value); }
  TChartRightWall* Right() const { return FRight; }
  void SetRight(TChartRightWall* Value) { FRight->Assign(Value); }
  // The chart's View3DWalls.
  bool Visible() const;
  void SetVisible(bool Value);

 private:
  TCustomAxisPanel* FChart;
  TChartBackWall* FBack;
  TChartWall* FLeft;
  TChartWall* FBottom;
  TChartRightWall* FRight;
};

// A block of text lines above (or, as a foot title, below) the chart rectangle.
class TChartTitle : public TJovCustomShapePosition {
  Q_OBJECT
  Q_PROPERTY(bool AdjustFrame READ AdjustFrame WRITE SetAdjustFrame)
  Q_PROPERTY(ControlsEnums::TAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut Bevel READ Bevel WRITE SetBevel)
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(bool CustomPosition READ CustomPosition WRITE SetCustomPosition)
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(TChartPen* Frame READ Frame WRITE SetFrame)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(JoShapesEnums::TChartObjectShapeStyle ShapeStyle READ ShapeStyle WRITE SetShapeStyle)
  Q_PROPERTY(TStrings* Text READ Text WRITE SetText)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:AdjustFrame", "true")
  Q_CLASSINFO("default:Alignment", "taCenter")
  Q_CLASSINFO("default:Bevel", "bvNone")
  Q_CLASSINFO("default:BevelWidth", "2")
  Q_CLASSINFO("default:Color", "clWhite")
  Q_CLASSINFO("default:CustomPosition", "false")
  Q_CLASSINFO("default:ShapeStyle", "fosRectangle")
  Q_CLASSINFO("default:Transparency", "0")
  Q_CLASSINFO("default:Transparent", "true")
  Q_CLASSINFO("default:Visible", "true")
 public:
  explicit TChartTitle(TCustomAxisPanel* Chart = nullptr, QObject* parent = nullptr);
  ~TChartTitle() override;
  void Assign(TPersistent* Source) override;

  bool AdjustFrame() const { return FAdjustFrame; }
  void SetAdjustFrame(bool Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TChartPen* Frame() const { return Pen(); }
  void SetFrame(TChartPen* Value) { SetPen(Value); }
  TStrings* Text() const { return FText; }
  void SetText(TStrings* Value) { FText->Assign(Value); }
  // Laid out from the top of the chart; False for foot titles.
  bool IsTop() const { return FTop; }

  // Visible and (X, Y) inside ShapeRect.
  bool Clicked(int X, int Y) const;
  // Lays out and draws the title; a laid-out one takes its room from ChartRect.
  void DrawTitle();

  Q_INVOKABLE bool IsTransparentStored() const { return !FTransparent; }
  Q_INVOKABLE bool IsTextStored() const;
  Q_INVOKABLE bool IsAdjustFrameStored() const { return !FAdjustFrame; }
  Q_INVOKABLE bool IsAlignmentStored() const { return FAlignment != taCenter; }

 protected:
  TStrings* FText;
  TAlignment FAlignment = taCenter;
  bool FAdjustFrame = true;
  bool FTop = true;
};

// The foot titles: below the chart rectangle, first line lowest, in red italics.
class TChartFootTitle : public TChartTitle {
  Q_OBJECT
 public:
  explicit TChartFootTitle(TCustomAxisPanel* Chart = nullptr, QObject* parent = nullptr);
};

// Whether the side wall at X faces away from the viewer.
bool WallSideCulled(TCustomChart* Chart, int X);
bool IsRightWallInFront(TCustomChart* Chart);
bool IsLeftWallInFront(TCustomChart* Chart);

// ==== Legend ========================================================================

namespace ChartLegendEnums {
Q_NAMESPACE
enum TLegendStyle : int { lsAuto, lsSeries, lsValues, lsLastValues };
Q_ENUM_NS(TLegendStyle)
enum TLegendAlignment : int { laLeft, laRight, laTop, laBottom };
Q_ENUM_NS(TLegendAlignment)
enum TLegendSymbolPosition : int { spLeft, spRight };
Q_ENUM_NS(TLegendSymbolPosition)
enum TLegendSymbolSize : int { lcsPercent, lcsPixels };
Q_ENUM_NS(TLegendSymbolSize)
}  // namespace ChartLegendEnums
using namespace ChartLegendEnums;

PLOTVANE_EXCEPTION(LegendException, ChartException)

class TCustomChartLegend;

// The two text columns of one legend item.
struct TLegendItemText {
  QString Text[2];
};

using TOnGetLegendPos = std::function<void(TCustomChart* Sender, int Index, int& X, int& Y, int& XColor)>;
using TOnGetLegendRect = std::function<void(TCustomChart* Sender, TRect& Rect)>;
using TOnGetLegendText =
    std::function<void(TCustomAxisPanel* Sender, TLegendStyle LegendStyle, int Index, QString& LegendText)>;

// The colour symbol of every legend item.
class TLegendSymbol : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(bool Continuous READ Continuous WRITE SetContinuous)
  Q_CLASSINFO("default:Continuous", "false")
  Q_PROPERTY(bool DefaultPen READ DefaultPen WRITE SetDefaultPen)
  Q_CLASSINFO("default:DefaultPen", "true")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(ChartLegendEnums::TLegendSymbolPosition Position READ Position WRITE SetPosition)
  Q_CLASSINFO("default:Position", "spLeft")
  Q_PROPERTY(bool Squared READ Squared WRITE SetSquared)
  Q_CLASSINFO("default:Squared", "false")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_CLASSINFO("default:Width", "20")
  Q_PROPERTY(ChartLegendEnums::TLegendSymbolSize WidthUnits READ WidthUnits WRITE SetWidthUnits)
  Q_CLASSINFO("default:WidthUnits", "lcsPercent")

 public:
  explicit TLegendSymbol(TCustomChartLegend* ALegend);
  ~TLegendSymbol() override;
  void Assign(TPersistent* Source) override;

  // 0 when hidden; Squared: item height - 5; pixels: Width; percent: of BaseWidth.
  int CalcWidth(int BaseWidth) const;

  bool Continuous() const { return FContinuous; }
  void SetContinuous(bool Value) { Change(FContinuous, Value); }
  bool DefaultPen() const { return FDefaultPen; }
  void SetDefaultPen(bool Value) { Change(FDefaultPen, Value); }
  TChartPen* Pen() const { return FPen; }
  void SetPen(TChartPen* Value) { FPen->Assign(Value); }
  TLegendSymbolPosition Position() const { return FPosition; }
  void SetPosition(TLegendSymbolPosition Value) { Change(FPosition, Value); }
  bool Squared() const { return FSquared; }
  void SetSquared(bool Value) { Change(FSquared, Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { Change(FVisible, Value); }
  int Width() const { return FWidth; }
  void SetWidth(int Value) { Change(FWidth, Value); }
  TLegendSymbolSize WidthUnits() const { return FWidthUnits; }
  void SetWidthUnits(TLegendSymbolSize Value) { Change(FWidthUnits, Value); }

 private:
  template <class T>
  void Change(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Repaint();
  }
  void Repaint();

  TCustomChartLegend* FLegend;
  TChartPen* FPen;
  bool FContinuous = false;
  bool FDefaultPen = true;
  TLegendSymbolPosition FPosition = spLeft;
  bool FSquared = false;
  bool FVisible = true;
  int FWidth = 20;
  TLegendSymbolSize FWidthUnits = lcsPercent;
};

// The legend's gradient defaults.
class TChartLegendGradient : public TJovGradient {
  Q_OBJECT
  Q_CLASSINFO("default:Direction", "gdRightLeft")
  Q_CLASSINFO("default:EndColor", "clWhite")
  Q_CLASSINFO("default:StartColor", "clSilver")

 public:
  explicit TChartLegendGradient(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  Q_INVOKABLE bool IsDirectionStored() const { return FDirection != gdRightLeft; }
  Q_INVOKABLE bool IsEndColorStored() const { return FEndColor != clWhite; }
  Q_INVOKABLE bool IsStartColorStored() const { return FStartColor != clSilver; }
};

// The framed box that lists the series or the values of one series, laid out at a side
// of the chart, with optional check boxes that switch series on and off.
class TCustomChartLegend : public TJovCustomShapePosition {
  Q_OBJECT
 public:
  explicit TCustomChartLegend(TCustomChart* AChart);
  ~TCustomChartLegend() override;
  void Assign(TPersistent* Source) override;
  TJovGradientClass GetShapeGradientClass() const override { return &NewShapeGradient<TChartLegendGradient>; }

  TCustomChart* Chart() const { return FChart; }

  // Lays out and draws the whole legend and takes its room from the chart rectangle.
  void DrawLegend();
  // The display position of the item under the point (0 = the first shown), -1 if none.
  int Clicked(int X, int Y);
  // With check boxes, toggles Active of the series under the point; whether it did.
  bool DoCheckBoxClick(int X, int Y);
  bool HasCheckBoxes() const { return FCheckBoxes && FEffectiveStyle != lsValues; }
  bool IsVertical() const { return FAlignment == laLeft || FAlignment == laRight; }
  TLegendStyle CalcLegendStyle() const;
  QString GetItemText(int Index);
  // In the canvas font, which the caller selects.
  int CalcItemHeight() const;
  // The series a values legend lists: Series, or the chart's first active series.
  TChartSeries* LegendSeries() const;

  // ---- Properties ----
  TLegendAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TLegendAlignment Value) { Change(FAlignment, Value); }
  bool CheckBoxes() const { return FCheckBoxes; }
  void SetCheckBoxes(bool Value);
  int ColorWidth() const { return FSymbol->Width(); }
  void SetColorWidth(int Value) { FSymbol->SetWidth(Value); }
  bool CurrentPage() const { return FCurrentPage; }
  void SetCurrentPage(bool Value) { Change(FCurrentPage, Value); }
  TChartHiddenPen* DividingLines() const { return FDividingLines; }
  void SetDividingLines(TChartHiddenPen* Value) { FDividingLines->Assign(Value); }
  int FirstValue() const { return FFirstValue; }
  // Negative raises LegendException.
  void SetFirstValue(int Value);
  bool FontSeriesColor() const { return FFontSeriesColor; }
  void SetFontSeriesColor(bool Value) { Change(FFontSeriesColor, Value); }
  TChartPen* Frame() const { return Pen(); }
  void SetFrame(TChartPen* Value) { SetPen(Value); }
  int HorizMargin() const { return FHorizMargin; }
  void SetHorizMargin(int Value) { Change(FHorizMargin, Value); }
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value) { Change(FInverted, Value); }
  TLegendStyle LegendStyle() const { return FLegendStyle; }
  void SetLegendStyle(TLegendStyle Value);
  int MaxNumRows() const { return FMaxNumRows; }
  void SetMaxNumRows(int Value) { Change(FMaxNumRows, Value); }
  bool ResizeChart() const { return FResizeChart; }
  void SetResizeChart(bool Value) { Change(FResizeChart, Value); }
  TLegendSymbol* Symbol() const { return FSymbol; }
  void SetSymbol(TLegendSymbol* Value) { FSymbol->Assign(Value); }
  TLegendTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TLegendTextStyle Value) { Change(FTextStyle, Value); }
  int TopPos() const { return FTopPos; }
  void SetTopPos(int Value) { Change(FTopPos, Value); }
  int VertMargin() const { return FVertMargin; }
  void SetVertMargin(int Value) { Change(FVertMargin, Value); }
  int VertSpacing() const { return FVertSpacing; }
  void SetVertSpacing(int Value) { Change(FVertSpacing, Value); }

  // ---- Public state ----
  TChartSeries* Series() const { return FSeries; }
  void SetSeries(TChartSeries* Value);
  bool ColumnWidthAuto = true;
  int ColumnWidths[2] = {0, 0};
  TLegendStyle EffectiveStyle() const { return FEffectiveStyle; }
  int LastValueIndex() const { return FLastValueIndex; }
  int TotalItems() const { return FTotalItems; }
  int SymbolPixelWidth() const { return FSymbolPixelWidth; }
  int NumCols() const { return FNumCols; }
  int NumRows() const { return FNumRows; }

  Q_INVOKABLE bool IsColorStored() const { return FColor != clWhite; }

 private:
  template <class T>
  void Change(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Repaint();
  }
  void CollectTexts();
  int CalcTextWidth(int SpaceWidth);
  void DrawItem(int Position, int Index);

  TCustomChart* FChart;
  TLegendSymbol* FSymbol;
  TChartHiddenPen* FDividingLines;
  QPointer<TChartSeries> FSeries;
  TLegendAlignment FAlignment = laRight;
  bool FCheckBoxes = false;
  bool FCurrentPage = true;
  int FFirstValue = 0;
  bool FFontSeriesColor = false;
  int FHorizMargin = 0;
  bool FInverted = false;
  TLegendStyle FLegendStyle = lsAuto;
  int FMaxNumRows = 10;
  bool FResizeChart = true;
  TLegendTextStyle FTextStyle = ltsLeftValue;
  int FTopPos = 10;
  int FVertMargin = 0;
  int FVertSpacing = 0;

  TLegendStyle FEffectiveStyle = lsAuto;
  int FLastValueIndex = -1;
  int FTotalItems = 0;
  int FSymbolPixelWidth = 0;
  int FNumCols = 0;
  int FNumRows = 0;
  // Layout of the last drawing, kept for the items.
  std::vector<TLegendItemText> FItems;  // by Index - FirstValue
  int FItemHeight = 0;
  int FSpaceWidth = 0;
  int FTextWidth = 0;
  int FTextX = 0;
  int FSymbolX = 0;
  int FCheckBoxX = 0;
};

// The legend as it is published.
class TChartLegend : public TCustomChartLegend {
  Q_OBJECT
  Q_PROPERTY(ChartLegendEnums::TLegendAlignment Alignment READ Alignment WRITE SetAlignment)
  Q_CLASSINFO("default:Alignment", "laRight")
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut Bevel READ Bevel WRITE SetBevel)
  Q_CLASSINFO("default:Bevel", "bvNone")
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_CLASSINFO("default:BevelWidth", "2")
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(bool CheckBoxes READ CheckBoxes WRITE SetCheckBoxes)
  Q_CLASSINFO("default:CheckBoxes", "false")
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clWhite")
  Q_PROPERTY(int ColorWidth READ ColorWidth WRITE SetColorWidth)
  Q_CLASSINFO("default:ColorWidth", "20")
  Q_PROPERTY(bool CurrentPage READ CurrentPage WRITE SetCurrentPage)
  Q_CLASSINFO("default:CurrentPage", "true")
  Q_PROPERTY(TChartHiddenPen* DividingLines READ DividingLines WRITE SetDividingLines)
  Q_PROPERTY(int FirstValue READ FirstValue WRITE SetFirstValue)
  Q_CLASSINFO("default:FirstValue", "0")
  Q_PROPERTY(TJovFont* Font READ Font WRITE SetFont)
  Q_PROPERTY(bool FontSeriesColor READ FontSeriesColor WRITE SetFontSeriesColor)
  Q_CLASSINFO("default:FontSeriesColor", "false")
  Q_PROPERTY(TChartPen* Frame READ Frame WRITE SetFrame)
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(int HorizMargin READ HorizMargin WRITE SetHorizMargin)
  Q_CLASSINFO("default:HorizMargin", "0")
  Q_PROPERTY(bool Inverted READ Inverted WRITE SetInverted)
  Q_CLASSINFO("default:Inverted", "false")
  Q_PROPERTY(ChartLegendEnums::TLegendStyle LegendStyle READ LegendStyle WRITE SetLegendStyle)
  Q_CLASSINFO("default:LegendStyle", "lsAuto")
  Q_PROPERTY(int MaxNumRows READ MaxNumRows WRITE SetMaxNumRows)
  Q_CLASSINFO("default:MaxNumRows", "10")
  Q_PROPERTY(bool ResizeChart READ ResizeChart WRITE SetResizeChart)
  Q_CLASSINFO("default:ResizeChart", "true")
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(JoShapesEnums::TChartObjectShapeStyle ShapeStyle READ ShapeStyle WRITE SetShapeStyle)
  Q_CLASSINFO("default:ShapeStyle", "fosRectangle")
  Q_PROPERTY(TLegendSymbol* Symbol READ Symbol WRITE SetSymbol)
  Q_PROPERTY(JoLegendEnums::TLegendTextStyle TextStyle READ TextStyle WRITE SetTextStyle)
  Q_CLASSINFO("default:TextStyle", "ltsLeftValue")
  Q_PROPERTY(int TopPos READ TopPos WRITE SetTopPos)
  Q_CLASSINFO("default:TopPos", "10")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Transparent", "false")
  Q_PROPERTY(int VertMargin READ VertMargin WRITE SetVertMargin)
  Q_CLASSINFO("default:VertMargin", "0")
  Q_PROPERTY(int VertSpacing READ VertSpacing WRITE SetVertSpacing)
  Q_CLASSINFO("default:VertSpacing", "0")
  Q_PROPERTY(bool CustomPosition READ CustomPosition WRITE SetCustomPosition)
  Q_CLASSINFO("default:CustomPosition", "false")
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")

 public:
  explicit TChartLegend(TCustomChart* AChart) : TCustomChartLegend(AChart) {}
};

// The value's legend text in the legend's TextStyle on one line; empty for -1.
QString FormatLegendValueText(TCustomChartLegend* Legend, TChartSeries* Series, int ValueIndex);
// The chart's LegendSymbolPen: nil for the series' own pens, else Symbol.Pen.
void SetLegendSymbolPen(TCustomChartLegend* Legend);
// Paints the series' legend symbol onto any canvas (editor lists); a series without a
// chart borrows a temporary one for the call.
void PaintSeriesLegend(TChartSeries* Series, TCanvas* Canvas, const TRect& Rect);

// ==== Chart =========================================================================

using TChartAllowScrollEvent =
    std::function<void(TChartAxis* Sender, double& AMin, double& AMax, bool& AllowScroll)>;
using TChartClickAxis = std::function<void(TCustomChart* Sender, TChartAxis* Axis, TMouseButton Button,
                                           TShiftState Shift, int X, int Y)>;
using TChartClick =
    std::function<void(TCustomChart* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TChartClickSeries = std::function<void(TCustomChart* Sender, TChartSeries* Series, int ValueIndex,
                                             TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TChartClickTitle = std::function<void(TCustomChart* Sender, TChartTitle* ATitle, TMouseButton Button,
                                            TShiftState Shift, int X, int Y)>;

// The scale of one axis as it stood before the first zoom or pan.
struct TAxisSavedScales {
  bool Automatic = false;
  bool AutomaticMinimum = false;
  bool AutomaticMaximum = false;
  double Minimum = 0;
  double Maximum = 0;
};
// One element per entry of the chart's Axes; the depth axis' element stays unfilled.
using TAllAxisSavedScales = std::vector<TAxisSavedScales>;

// The part of a chart under a point.
enum TChartHitKind : Byte {
  hkNone = 0,
  hkLegend = 1,
  hkAxis = 2,
  hkSeries = 3,
  hkTitle = 4,
  hkFoot = 5,
  hkChartRect = 6,
  hkSeriesMark = 7,
  hkSubTitle = 8,
  hkSubFoot = 9,
};

struct TChartHitInfo {
  TChartHitKind Kind = hkNone;
  int PointIndex = -1;
  TChartSeries* Series = nullptr;
  TChartAxis* Axis = nullptr;
};

// The mouse wheel scrolls the vertical axes.
extern bool WheelScrollsAxes;
// Each animated zoom step moves an axis end by the remaining distance divided by it.
extern double AnimatedZoomFactor;
// Keys that must be held to start panning.
extern TShiftState PanningKeyShift;

// The chart control: titles, walls and legend around the axis panel, and the mouse.
class TCustomChart : public TCustomAxisPanel {
  Q_OBJECT
  Q_PROPERTY(ControlsEnums::TMouseButton ScrollMouseButton READ ScrollMouseButton WRITE SetScrollMouseButton)
  Q_CLASSINFO("default:ScrollMouseButton", "mbRight")

 public:
  explicit TCustomChart(TComponent* AOwner);
  ~TCustomChart() override;

  // ---- Parts ----
  TChartTitle* Title() const { return FTitle; }
  TChartTitle* SubTitle() const { return FSubTitle; }
  TChartTitle* Foot() const { return FFoot; }
  TChartTitle* SubFoot() const { return FSubFoot; }
  TChartWalls* Walls() const { return FWalls; }
  TChartLegend* Legend() const { return FLegend; }

  // ---- Legend ----
  // The legend's item text, then OnGetLegendText.
  QString LegendItemText(TCustomChartLegend* ALegend, int Index);
  TOnGetLegendPos OnGetLegendPos;
  TOnGetLegendRect OnGetLegendRect;
  TOnGetLegendText OnGetLegendText;

  TMouseButton ScrollMouseButton() const { return FScrollMouseButton; }
  void SetScrollMouseButton(TMouseButton Value) { FScrollMouseButton = Value; }
  bool ScalesRestored() const { return FScalesRestored; }
  const TAllAxisSavedScales& SavedScales() const { return FSavedScales; }

  // ---- Walls and titles ----
  void SetTitle(TChartTitle* Value);
  void SetSubTitle(TChartTitle* Value);
  void SetFoot(TChartTitle* Value);
  void SetSubFoot(TChartTitle* Value);
  void SetWalls(TChartWalls* Value);
  TChartBackWall* BackWall() const;
  void SetBackWall(TChartBackWall* Value);
  TChartWall* LeftWall() const;
  void SetLeftWall(TChartWall* Value);
  TChartWall* BottomWall() const;
  void SetBottomWall(TChartWall* Value);
  TChartRightWall* RightWall() const;
  void SetRightWall(TChartRightWall* Value);
  // The back wall's pen; nullptr without a back wall.
  TChartPen* Frame() const;
  void SetFrame(TChartPen* Value);
  // With View3D and View3DWalls, the Size of the visible wall along Axis.
  int AxisWallSize(TChartAxis* Axis) override;
  // The walls behind the series: right (unless in front), back, left (unless in
  // front) and bottom.
  void DrawChartWalls() override;
  void DrawLeftWall();
  void DrawRightWall();
  void DrawBottomWall();
  void DrawBackWall();
  void PrepareWallCanvas(TCustomChartWall* Wall);
  // The blend and gradient of a side wall standing at X; the blend, ended by the caller.
  TJovBlend* BeginSideWall(TCustomChartWall* Wall, int X, int Bottom);
  // No series, no active series, or an active one that uses axes.
  bool ActiveSeriesUseAxes() const;

  // ---- Filled slots of the axis panel ----
  TColor GetEffectiveBackColor() override;
  void ReserveWallSpace() override;
  void DrawLegendAndTitles(bool BeforeSeries) override;
  QString ValueLegendText(TChartSeries* Series, int ValueIndex) override;
  bool IsColorFree(TColor Color, bool CheckBackground) override;
  // Restores the scales saved before the first zoom or pan, then the panel's un-zoom.
  void UndoZoom() override;

  // ---- Hit tests ----
  // The first part under P: legend item, series value or mark, axis, titles, chart
  // rectangle. ClickableOnly tests only series someone listens to.
  void FindClickedPart(const TPoint& P, bool ClickableOnly, TChartHitInfo& Info);
  TChartHitInfo GetHitInfo(const TPoint& P);

  // ---- Zoom and scales ----
  // The new ranges of the left, right, top and bottom axes.
  void ZoomAxes(double LeftMin, double LeftMax, double RightMin, double RightMax, double TopMin,
                double TopMax, double BottomMin, double BottomMax);
  // Above 100 zooms in, below 100 zooms out.
  void ZoomByPercent(double Percent);
  virtual void ZoomToDraggedRect();
  void SaveAxisScales(TAllAxisSavedScales& Scales);
  void RestoreAxisScales(TAllAxisSavedScales& Scales);
  // Every vertical axis, the depth axis included, shifts by 3% of its range.
  void WheelScrollVertAxes(bool Down);

  // ---- Helpers ----
  // Detaches every series (always the first) until none is left; none is freed.
  void RemoveAllSeries();
  QString AxisTitleOrName(TChartAxis* Axis);
  static TChartSeries* FirstActiveSeries(TCustomAxisPanel* Chart);
  // Empty here; a data-bound chart lists its dataset fields.
  virtual void FillSourceFields(TChartSeries* Series, const std::function<void(const QString&)>& AddItem,
                                void* Data) {
    Q_UNUSED(Series)
    Q_UNUSED(AddItem)
    Q_UNUSED(Data)
  }
  // The value lists of a source series, one AddItem each.
  virtual void FillValueSources(TChartSeries* Owner, const std::function<void(const QString&)>& AddItem,
                                void* Data);
  // Legacy "BackColor": the back wall's colour (solid brush once shown).
  void SetBackColor(TColor Color);

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Assign(TPersistent* Source) override;

  // Platform handlers.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

  TChartAllowScrollEvent OnAllowScroll;
  TChartClickAxis OnClickAxis;
  TChartClick OnClickBackground;
  TChartClick OnClickLegend;
  TChartClickSeries OnClickSeries;
  TChartClickTitle OnClickTitle;

 protected:
  void DefineProperties(TFiler* Filer) override;
  // Starts the zoom rectangle or the panning drag; whether one began.
  bool BeginZoomOrPan(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Draws the axis again over the series, keeping its position, without the back grid.
  void DrawAxisInFront(TChartAxis* Axis);
  // OnClickBackground; whether it handled the click.
  bool BackgroundClick(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Pans the axes of one direction; whether the direction was panned.
  bool PanAxes(bool Horizontal, int NewPos, int OldPos);

  TChartTitle* FTitle = nullptr;
  TChartTitle* FSubTitle = nullptr;
  TChartTitle* FFoot = nullptr;
  TChartTitle* FSubFoot = nullptr;
  TChartWalls* FWalls = nullptr;
  TChartLegend* FLegend = nullptr;

 private:
  void ReadBackColor(TReader* Reader);

  TAllAxisSavedScales FSavedScales;
  TMouseButton FScrollMouseButton = mbRight;
  bool FScalesRestored = true;
};

// The chart as it is published: what the panels below it hold is published here, so
// that a chart file and the editors see the whole chart. The wall shortcuts and Frame
// name parts of Walls and are not stored twice.
class TChart : public TCustomChart {
  Q_OBJECT
  Q_PROPERTY(JovProcsEnums::TPanningMode AllowPanning READ AllowPanning WRITE SetAllowPanning)
  Q_CLASSINFO("default:AllowPanning", "pmBoth")
  Q_PROPERTY(TPicture* BackImage READ BackImage WRITE SetBackImage)
  Q_PROPERTY(bool BackImageInside READ BackImageInside WRITE SetBackImageInside)
  Q_CLASSINFO("default:BackImageInside", "false")
  Q_PROPERTY(JovProcsEnums::TJovBackImageMode BackImageMode READ BackImageMode WRITE SetBackImageMode)
  Q_CLASSINFO("default:BackImageMode", "pbmStretch")
  Q_PROPERTY(bool BackImageTransp READ BackImageTransp WRITE SetBackImageTransp)
  Q_CLASSINFO("default:BackImageTransp", "false")
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(TJovZoom* Zoom READ Zoom WRITE SetZoom)
  Q_PROPERTY(TChartAxis* BottomAxis READ BottomAxis WRITE SetBottomAxis)
  Q_PROPERTY(TChartAxis* TopAxis READ TopAxis WRITE SetTopAxis)
  Q_PROPERTY(TChartAxis* LeftAxis READ LeftAxis WRITE SetLeftAxis)
  Q_PROPERTY(TChartAxis* RightAxis READ RightAxis WRITE SetRightAxis)
  Q_PROPERTY(TChartDepthAxis* DepthAxis READ DepthAxis WRITE SetDepthAxis)
  Q_PROPERTY(TChartTitle* Title READ Title WRITE SetTitle)
  Q_PROPERTY(TChartTitle* SubTitle READ SubTitle WRITE SetSubTitle)
  Q_PROPERTY(TChartTitle* Foot READ Foot WRITE SetFoot)
  Q_PROPERTY(TChartTitle* SubFoot READ SubFoot WRITE SetSubFoot)
  Q_PROPERTY(TChartWalls* Walls READ Walls WRITE SetWalls)
  Q_PROPERTY(TChartBackWall* BackWall READ BackWall WRITE SetBackWall STORED false)
  Q_PROPERTY(TChartWall* LeftWall READ LeftWall WRITE SetLeftWall STORED false)
  Q_PROPERTY(TChartWall* BottomWall READ BottomWall WRITE SetBottomWall STORED false)
  Q_PROPERTY(TChartRightWall* RightWall READ RightWall WRITE SetRightWall STORED false)
  Q_PROPERTY(TChartPen* Frame READ Frame WRITE SetFrame STORED false)
  Q_PROPERTY(TChartLegend* Legend READ Legend WRITE SetLegend)

 public:
  Q_INVOKABLE explicit TChart(TComponent* AOwner);

  // The setters assign into the chart's own objects.
  void SetBottomAxis(TChartAxis* Value) { BottomAxis()->Assign(Value); }
  void SetTopAxis(TChartAxis* Value) { TopAxis()->Assign(Value); }
  void SetLeftAxis(TChartAxis* Value) { LeftAxis()->Assign(Value); }
  void SetRightAxis(TChartAxis* Value) { RightAxis()->Assign(Value); }
  void SetDepthAxis(TChartDepthAxis* Value) { DepthAxis()->Assign(Value); }
  void SetLegend(TChartLegend* Value) { Legend()->Assign(Value); }
};

// ==== Registries ====

// One entry of the type gallery: a series class, a function class, or both.
class TJovSeriesType : public TObject {
 public:
  const QMetaObject* SeriesKind = nullptr;
  const QMetaObject* FunctionKind = nullptr;
  // The message variables themselves, so that the gallery shows the active language.
  const QString* DescriptionText = nullptr;
  const QString* PageText = nullptr;
  int GallerySeriesCount = 1;

  QString Description() const { return DescriptionText ? *DescriptionText : QString(); }
  QString Page() const { return PageText ? *PageText : QString(); }
};

// The gallery entries; the list owns them.
class TJovSeriesTypes : public TList {
 public:
  TJovSeriesTypes() = default;
  ~TJovSeriesTypes() override;
  // Frees every entry, then empties the list.
  void Clear() override;
  // No range check.
  TJovSeriesType* Items(int Index) const { return static_cast<TJovSeriesType*>(TList::Items(Index)); }
  TJovSeriesType* operator[](int Index) const { return Items(Index); }
};

// The tool classes the tools gallery offers.
class TJovToolTypes : public TList {
 public:
  int Add(const QMetaObject* ToolClass) { return TList::Add(const_cast<QMetaObject*>(ToolClass)); }
  int IndexOf(const QMetaObject* ToolClass) const {
    return TList::IndexOf(const_cast<QMetaObject*>(ToolClass));
  }
  int Remove(const QMetaObject* ToolClass) { return TList::Remove(const_cast<QMetaObject*>(ToolClass)); }
  // No range check.
  const QMetaObject* Items(int Index) const { return static_cast<const QMetaObject*>(TList::Items(Index)); }
  const QMetaObject* operator[](int Index) const { return Items(Index); }
};

extern TJovSeriesTypes* RegisteredSeriesTypes;
extern TJovToolTypes* RegisteredToolTypes;

// Registers the classes for streaming; appends an entry unless one with the same two
// classes exists. The new entry's index, else -1.
int AddGalleryType(const QMetaObject* SeriesClass, const QMetaObject* FunctionClass,
                   const QString* DescriptionVar, const QString* PageVar, int SeriesCount);
int RegisterSeriesType(const QMetaObject* SeriesClass, const QString* DescriptionVar, const QString* PageVar,
                       int SeriesCount = 1);
int RegisterFunctionType(const QMetaObject* FunctionClass, const QString* DescriptionVar,
                         const QString* PageVar, int SeriesCount = 1);
// On the "Standard" page, previewed with two series.
int RegisterStandardFunction(const QMetaObject* FunctionClass, const QString* DescriptionVar);
// Frees every entry whose series class (BySeriesClass) or function class is AClass.
void RemoveGalleryTypes(bool BySeriesClass, const QMetaObject* AClass);
void UnregisterSeriesTypes(std::initializer_list<const QMetaObject*> SeriesClasses);
void UnregisterFunctionTypes(std::initializer_list<const QMetaObject*> FunctionClasses);
// The first entry of the series class without a function; nullptr when none.
TJovSeriesType* FindSeriesType(const QMetaObject* SeriesClass);
// The gallery name of the series' type, else its class name.
QString GallerySeriesDescription(TChartSeries* Series);

// The sub-gallery styles of a series class are its static ListSubGalleryStyles, which
// the gallery reaches by class through this list.
using TSubGalleryListProc = void (*)(const TSubGalleryProc& Proc);
void RegisterSubGalleryStyles(const QMetaObject* SeriesClass, TSubGalleryListProc List);
// The same for a series class T through its own static ListSubGalleryStyles.
template <class T>
void RegisterSubGalleryStyles() {
  RegisterSubGalleryStyles(&T::staticMetaObject, [](const TSubGalleryProc& P) { T::ListSubGalleryStyles(P); });
}
// The styles of the class, else of its nearest ancestor with a list, else "Normal".
void ListSubGalleryStylesOf(const QMetaObject* SeriesClass, const TSubGalleryProc& Proc);

void RegisterToolTypes(std::initializer_list<const QMetaObject*> ToolClasses);
void UnregisterToolTypes(std::initializer_list<const QMetaObject*> ToolClasses);

// ---- Creating, copying and changing series ----

// The first free "Series"+n in Owner.
QString UniqueSeriesName(TComponent* Owner);
// A series of the class named uniquely, owned by Owner (or the chart) and added to
// Chart, with a new function when FunctionClass is given.
TChartSeries* NewChartSeries(TComponent* Owner, TCustomAxisPanel* Chart, const QMetaObject* SeriesClass,
                             const QMetaObject* FunctionClass = nullptr);
// A function owned by the series' owner, named "JovFunction"+n, made the series' function.
TJovFunction* AttachNewFunction(TChartSeries* Series, const QMetaObject* FunctionClass);
// A copy of the series in the same owner and chart.
TChartSeries* DuplicateSeries(TChartSeries* Series);
// Replaces Series by a series of NewClass that takes its data, events, dependants,
// tools, place and name; Series then refers to the new one.
void ConvertSeriesClass(TChartSeries*& Series, const QMetaObject* NewClass);
void ConvertAllSeriesClass(TCustomAxisPanel* Chart, const QMetaObject* NewClass);
// Moves everything from OldSeries to NewSeries and frees OldSeries.
void TransferSeries(TChartSeries*& OldSeries, TChartSeries*& NewSeries);

// ---- Gallery hooks (set by the gallery dialog while it is loaded) ----

using TGalleryCreateSeriesProc = TChartSeries* (*)(TComponent* Owner, TCustomAxisPanel* Chart,
                                                   TChartSeries* Series);
using TGalleryChangeTypeProc = const QMetaObject* (*)(TComponent* Owner, TChartSeries*& Series);
extern TGalleryCreateSeriesProc GalleryCreateSeriesHook;
extern TGalleryChangeTypeProc GalleryChangeTypeHook;

// Seeds Random from the clock and creates the two registries.
void InitializeChartRegistries();
// Frees the two registries.
void FinalizeChartRegistries();
