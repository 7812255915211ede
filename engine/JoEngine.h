// The engine unit: value lists, chart elements and the series base with its point
// data, axes with their scales, labels and drawing, and the axis panel that owns the
// series and axes of a chart. Marks, pointers, tools, functions and data sources join
// this unit as they are built.
#pragma once

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Classes.h"
#include "Graphics.h"
#include "JoCanvas.h"
#include "JoShapes.h"
#include "JovProcs.h"

#include "JoEngine_Values.h"
#include "JoEngine_Series.h"
#include "JoEngine_Marks.h"

#include "JoEngine_Function.h"

// ==== Axes ==========================================================================

// Raised by the axes with one of the message texts.
PLOTVANE_EXCEPTION(AxisException, Exception)

// The clamped value-to-pixel mappings never return a pixel beyond plus or minus this
// (set when the engine starts: 0x3FFFFFF on NT-family systems, 0x7FFF otherwise).
extern int AxisPixelLimit;

// A pixel along a linear axis: Base plus (Plus) or minus the value's distance from
// Minimum in pixels, limited to plus or minus AxisPixelLimit; not a number gives 0. The
// axes' clamped mappings and the fast line's drawing loop share it, inline.
inline int ClampedLinearPixel(double Value, double Minimum, double PixelsPerUnit, int Base, bool Plus) {
  const double p = (Value - Minimum) * PixelsPerUnit;
  const double r = Plus ? Base + p : Base - p;
  if (r > AxisPixelLimit) return AxisPixelLimit;
  if (r < -AxisPixelLimit) return -AxisPixelLimit;
  if (std::isnan(r)) return 0;
    // Halves to even in the default rounding mode, as Round does.
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(r));
#else
  return int(std::nearbyint(r));
#endif
}

// Breaks label, mark and legend texts into lines.
constexpr QChar JovLineSeparator = QChar(13);

namespace JoAxisEnums {
Q_NAMESPACE
enum TAxisLabelStyle : int { talAuto, talNone, talValue, talMark, talText };
Q_ENUM_NS(TAxisLabelStyle)
enum TAxisLabelAlign : int { alDefault, alOpposite };
Q_ENUM_NS(TAxisLabelAlign)
}  // namespace JoAxisEnums
using namespace JoAxisEnums;

// The chart's labelling events (fields of the axis panel): any label text may be
// changed (Series nil and ValueIndex -1 for value labels), and the label values may be
// supplied one by one until Stop.
using TAxisOnGetLabel =
    std::function<void(TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& LabelText)>;
using TAxisOnGetNextLabel =
    std::function<void(TChartAxis* Sender, int LabelIndex, double& LabelValue, bool& Stop)>;
// Tools paint behind the grid through it.
using TAxisDrawGridEvent = std::function<void(TChartAxis* Sender)>;

// The grid pen of an axis: how deep its lines reach in 3D and whether they run
// half-way between the ticks.
class TAxisGridPen : public TDottedGrayPen {
  Q_OBJECT
  Q_PROPERTY(double ZPosition READ ZPosition WRITE SetZPosition)
 public:
  explicit TAxisGridPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  // Percent of the chart depth.
  double ZPosition() const { return FZPosition; }
  void SetZPosition(double Value);
  bool Centered() const { return FCentered; }
  void SetCentered(bool Value);
  // The chart gives axes on the other side the value and default 100.
  void SetDefaultZPosition(double Value);
  double DefaultZPosition() const { return FDefaultZPosition; }

  Q_INVOKABLE bool IsZPositionStored() const { return FZPosition != FDefaultZPosition; }

 private:
  double FZPosition = 0;
  double FDefaultZPosition = 0;
  bool FCentered = false;
};

// The caption of an axis with its angle.
class TChartAxisTitle : public TJovShape {
  Q_OBJECT
  Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
 public:
  explicit TChartAxisTitle(TCustomJovPanel* Panel = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  int Angle() const { return FAngle; }
  // Stored modulo 360.
  void SetAngle(int Value);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& Value);
  // The chart's angle for this axis: value and default (90 left, 270 right, else 0).
  void SetDefaultAngle(int Value);
  int DefaultAngle() const { return FDefaultAngle; }

  Q_INVOKABLE bool IsAngleStored() const { return FAngle != FDefaultAngle; }

 private:
  int FAngle = 0;
  int FDefaultAngle = 0;
  QString FCaption;
};

class TAxisItems;

// One custom label: a text at a value, with its own frame and font.
class TAxisItem : public TJovShape {
  Q_OBJECT
  Q_PROPERTY(TJovTransparency Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")
  Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
  Q_CLASSINFO("default:Transparent", "true")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(double Value READ Value WRITE SetValue)
 public:
  explicit TAxisItem(TAxisItems* AOwner, TCustomJovPanel* Panel = nullptr);

  // Empty: the value formatted like a generated label.
  const QString& Text() const { return FText; }
  void SetText(const QString& Value);
  double Value() const { return FValue; }
  void SetValue(double Value);
  TAxisItems* Owner() const { return FOwner; }

  Q_INVOKABLE bool IsTransparentStored() const { return !FTransparent; }

 private:
  TAxisItems* FOwner;
  QString FText;
  double FValue = 0;
};

// The custom labels of an axis; while not empty, no labels are generated. Format is the
// shape of every generated label (the axis' LabelsFormat).
class TAxisItems {
 public:
  explicit TAxisItems(TChartAxis* AAxis);
  ~TAxisItems();
  TAxisItems(const TAxisItems&) = delete;
  TAxisItems& operator=(const TAxisItems&) = delete;

  TAxisItem* Add(double Value);
  TAxisItem* Add(double Value, const QString& Text);
  // No range check.
  TAxisItem* Items(int Index) const { return FItems[Index]; }
  TAxisItem* operator[](int Index) const { return FItems[Index]; }
  int Count() const { return int(FItems.size()); }
  // Frees every item and repaints the chart.
  void Clear();
  // The other list's format and its values and texts (not the items' own frames).
  void CopyFrom(TAxisItems* Source);
  TJovShape* Format() const { return FFormat; }
  TChartAxis* Axis() const { return FAxis; }

 private:
  TChartAxis* FAxis;
  TJovShape* FFormat;
  QList<TAxisItem*> FItems;
};

// One side (or the depth) of a chart: its scale, the value-to-pixel mapping, and its
// labels, ticks, grids and title. The five standard axes are created by the chart
// outside any collection (TChartAxis(Chart)); custom axes are items of the chart's
// CustomAxes. Every axis joins the chart's axes list when created.
class TChartAxis : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(bool Automatic READ Automatic WRITE SetAutomatic)
  Q_CLASSINFO("default:Automatic", "true")
  Q_PROPERTY(bool AutomaticMaximum READ AutomaticMaximum WRITE SetAutomaticMaximum)
  Q_CLASSINFO("default:AutomaticMaximum", "true")
  Q_PROPERTY(bool AutomaticMinimum READ AutomaticMinimum WRITE SetAutomaticMinimum)
  Q_CLASSINFO("default:AutomaticMinimum", "true")
  Q_PROPERTY(TChartAxisPen* Axis READ Axis WRITE SetAxis)
  Q_PROPERTY(QString AxisValuesFormat READ AxisValuesFormat WRITE SetAxisValuesFormat)
  Q_PROPERTY(QString DateTimeFormat READ DateTimeFormat WRITE SetDateTimeFormat)
  Q_PROPERTY(double EndPosition READ EndPosition WRITE SetEndPosition)
  Q_CLASSINFO("default:EndPosition", "100")
  Q_PROPERTY(bool ExactDateTime READ ExactDateTime WRITE SetExactDateTime)
  Q_CLASSINFO("default:ExactDateTime", "true")
  Q_PROPERTY(TAxisGridPen* Grid READ Grid WRITE SetGrid)
  Q_PROPERTY(bool GridCentered READ GridCentered WRITE SetGridCentered)
  Q_CLASSINFO("default:GridCentered", "false")
  Q_PROPERTY(bool Horizontal READ Horizontal WRITE SetHorizontal)
  Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)
  Q_CLASSINFO("default:Increment", "0")
  Q_PROPERTY(bool Inverted READ Inverted WRITE SetInverted)
  Q_CLASSINFO("default:Inverted", "false")
  Q_PROPERTY(bool Labels READ Labels WRITE SetLabels)
  Q_CLASSINFO("default:Labels", "true")
  Q_PROPERTY(JoAxisEnums::TAxisLabelAlign LabelsAlign READ LabelsAlign WRITE SetLabelsAlign)
  Q_CLASSINFO("default:LabelsAlign", "alDefault")
  Q_PROPERTY(int LabelsAngle READ LabelsAngle WRITE SetLabelsAngle)
  Q_CLASSINFO("default:LabelsAngle", "0")
  Q_PROPERTY(bool LabelsExponent READ LabelsExponent WRITE SetLabelsExponent)
  Q_CLASSINFO("default:LabelsExponent", "false")
  Q_PROPERTY(TJovFont* LabelsFont READ LabelsFont WRITE SetLabelsFont)
  Q_PROPERTY(bool LabelsMultiLine READ LabelsMultiLine WRITE SetLabelsMultiLine)
  Q_CLASSINFO("default:LabelsMultiLine", "false")
  Q_PROPERTY(bool LabelsOnAxis READ LabelsOnAxis WRITE SetLabelsOnAxis)
  Q_CLASSINFO("default:LabelsOnAxis", "true")
  Q_PROPERTY(int LabelsSeparation READ LabelsSeparation WRITE SetLabelsSeparation)
  Q_CLASSINFO("default:LabelsSeparation", "10")
  Q_PROPERTY(int LabelsSize READ LabelsSize WRITE SetLabelsSize)
  Q_CLASSINFO("default:LabelsSize", "0")
  Q_PROPERTY(JoAxisEnums::TAxisLabelStyle LabelStyle READ LabelStyle WRITE SetLabelStyle)
  Q_CLASSINFO("default:LabelStyle", "talAuto")
  Q_PROPERTY(bool Logarithmic READ Logarithmic WRITE SetLogarithmic)
  Q_CLASSINFO("default:Logarithmic", "false")
  Q_PROPERTY(double LogarithmicBase READ LogarithmicBase WRITE SetLogarithmicBase)
  Q_CLASSINFO("default:LogarithmicBase", "10")
  Q_PROPERTY(double Maximum READ Maximum WRITE SetMaximum)
  Q_PROPERTY(int MaximumOffset READ MaximumOffset WRITE SetMaximumOffset)
  Q_CLASSINFO("default:MaximumOffset", "0")
  Q_PROPERTY(double Minimum READ Minimum WRITE SetMinimum)
  Q_PROPERTY(int MinimumOffset READ MinimumOffset WRITE SetMinimumOffset)
  Q_CLASSINFO("default:MinimumOffset", "0")
  Q_PROPERTY(TChartHiddenPen* MinorGrid READ MinorGrid WRITE SetMinorGrid)
  Q_PROPERTY(int MinorTickCount READ MinorTickCount WRITE SetMinorTickCount)
  Q_CLASSINFO("default:MinorTickCount", "3")
  Q_PROPERTY(int MinorTickLength READ MinorTickLength WRITE SetMinorTickLength)
  Q_CLASSINFO("default:MinorTickLength", "2")
  Q_PROPERTY(TDarkGrayPen* MinorTicks READ MinorTicks WRITE SetMinorTicks)
  Q_PROPERTY(bool OtherSide READ OtherSide WRITE SetOtherSide)
  Q_PROPERTY(double PositionPercent READ PositionPercent WRITE SetPositionPercent)
  Q_CLASSINFO("default:PositionPercent", "0")
  Q_PROPERTY(JovProcsEnums::TJovUnits PositionUnits READ PositionUnits WRITE SetPositionUnits)
  Q_CLASSINFO("default:PositionUnits", "muPercent")
  Q_PROPERTY(bool RoundFirstLabel READ RoundFirstLabel WRITE SetRoundFirstLabel)
  Q_CLASSINFO("default:RoundFirstLabel", "true")
  Q_PROPERTY(double StartPosition READ StartPosition WRITE SetStartPosition)
  Q_CLASSINFO("default:StartPosition", "0")
  Q_PROPERTY(int TickInnerLength READ TickInnerLength WRITE SetTickInnerLength)
  Q_CLASSINFO("default:TickInnerLength", "0")
  Q_PROPERTY(int TickLength READ TickLength WRITE SetTickLength)
  Q_CLASSINFO("default:TickLength", "4")
  Q_PROPERTY(bool TickOnLabelsOnly READ TickOnLabelsOnly WRITE SetTickOnLabelsOnly)
  Q_CLASSINFO("default:TickOnLabelsOnly", "true")
  Q_PROPERTY(TDarkGrayPen* Ticks READ Ticks WRITE SetTicks)
  Q_PROPERTY(TDarkGrayPen* TicksInner READ TicksInner WRITE SetTicksInner)
  Q_PROPERTY(TChartAxisTitle* Title READ Title WRITE SetTitle)
  Q_PROPERTY(int TitleSize READ TitleSize WRITE SetTitleSize)
  Q_CLASSINFO("default:TitleSize", "0")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")
  Q_PROPERTY(double ZPosition READ ZPosition WRITE SetZPosition)

 public:
  // A custom axis: its chart is the collection's owner.
  Q_INVOKABLE explicit TChartAxis(TCollection* Collection = nullptr);
  // A standard axis of Chart (nullptr: an axis of no chart, for scale arithmetic).
  explicit TChartAxis(TCustomAxisPanel* Chart);
  ~TChartAxis() override;

  // Every published property, the custom labels, the depth-axis flag and the sides.
  void Assign(TPersistent* Source) override;
  TCustomAxisPanel* ParentChart() const { return FParentChart; }

  // ---- Scale ----
  // The first active series that belongs to the axis keeps its X (horizontal) or Y
  // (vertical) values as dates.
  bool IsDateTimeAxis();
  bool IsDepthAxis() const { return FIsDepthAxis; }
  // The chart marks its depth axis; the mapping follows.
  void SetIsDepthAxis(bool Value);
  // The chart's automatic limits into Min and Max, as far as they are automatic.
  void AutoMinMax(double& Min, double& Max);
  // Automatic limits into Minimum and Maximum, then the working scale from them.
  void RefreshMinMax();
  // Range, scale factors, logarithms and ZPixel from the working limits and AxisLength.
  void RecalcScale();
  // Start and end pixel from the chart rectangle (or the depth), then RecalcScale.
  void CalcPixelRange();
  // Shrinks the data range so that it fits Margins (pixels) inside the same pixel range.
  void ApplyPixelMargins(const TRect& Margins);
  // Chooses the value-to-pixel function from Logarithmic, Horizontal, the depth flag
  // and the chart's fast-calculation switch.
  void InitPositionFunctions();
  int ValueToPixel(double Value) const { return (this->*FValueToPixel)(Value); }
  double PixelToValue(int Pixel) const;
  // Pixels of a span of values.
  int SizeInPixels(double Value) const;
  // Fixed limits (the smaller first); a range narrower than 1e-10 is widened to it.
  void SetRange(double AMin, double AMax);
  // Scrolls by Offset; with CheckLimits only towards data beyond the limit.
  void ShiftScale(double Offset, bool CheckLimits);
  // The label step that fits the labels along the axis.
  double LabelsIncrement();
  // The step for at most MaxLabels labels.
  double IncrementForLabels(int MaxLabels);
  // The next of 1, 2, 5 times a power of ten strictly above Value (> 0).
  static double NextRoundStep(double Value);
  // Stores Inverted without repainting.
  void SetInvertedNoRepaint(bool Value) { FInverted = Value; }

  // ---- Labels and drawing ----
  QString LabelText(double Value);
  virtual TAxisLabelStyle AutoLabelStyle();
  TAxisLabelStyle EffectiveLabelStyle() { return FLabelStyle == talAuto ? AutoLabelStyle() : FLabelStyle; }
  int MaxLabelsWidth();
  // Pixels of the axis line and ticks across the axis.
  int TicksExtent() const;
  int LabelsExtent();
  // FixedSize, else the font height when the text runs along the axis, else the width
  // of Text (a null Text: MaxLabelsWidth).
  int LabelsSizeFor(TJovFont* Font, int Angle, int FixedSize, const QString& Text);
  // Places the axis line, labels and title inside Rect; with Inflate, shrinks Rect by
  // their room.
  void CalcRect(TRect& Rect, bool Inflate);
  // Title, labels, line, ticks, grids; CalcPosition first places the axis line.
  void Draw(bool CalcPosition);
  void DrawAt(int PosLabels, int PosTitle, int PosAxis, int FirstPixel, int LastPixel, bool GridVisible);
  // DrawAt with a temporary fixed scale, restored afterwards.
  void DrawAtRange(int PosLabels, int PosTitle, int PosAxis, int FirstPixel, int LastPixel, bool GridVisible,
                   double AMinimum, double AMaximum, double AIncrement);
  void DrawTitle(int X, int Y);
  // Shape nullptr: the labels' format.
  void DrawLabel(int Pixel, const QString& Text, TJovCustomShape* Shape = nullptr);
  void DrawAxisLabel(int X, int Y, TJovCustomShape* Shape, const QString& Text, int Angle);
  bool IsAxisClicked(int X, int Y);
  void AddTick(int Pixel) { TickPositions.push_back(Pixel); }

  // ---- Properties ----
  bool Automatic() const { return FAutomatic; }
  // Also both automatic limits, unless the chart is loading.
  void SetAutomatic(bool Value);
  bool AutomaticMaximum() const { return FAutomaticMaximum; }
  void SetAutomaticMaximum(bool Value);
  bool AutomaticMinimum() const { return FAutomaticMinimum; }
  void SetAutomaticMinimum(bool Value);
  TChartAxisPen* Axis() const { return FAxis; }
  void SetAxis(TChartAxisPen* Value) { FAxis->Assign(Value); }
  const QString& AxisValuesFormat() const { return FAxisValuesFormat; }
  void SetAxisValuesFormat(const QString& Value);
  const QString& DateTimeFormat() const { return FDateTimeFormat; }
  void SetDateTimeFormat(const QString& Value);
  double EndPosition() const { return FEndPosition; }
  void SetEndPosition(double Value);
  bool ExactDateTime() const { return FExactDateTime; }
  void SetExactDateTime(bool Value);
  TAxisGridPen* Grid() const { return FGrid; }
  void SetGrid(TAxisGridPen* Value) { FGrid->Assign(Value); }
  bool GridCentered() const { return FGrid->Centered(); }
  void SetGridCentered(bool Value) { FGrid->SetCentered(Value); }
  bool Horizontal() const { return FHorizontal; }
  void SetHorizontal(bool Value);
  double Increment() const { return FIncrement; }
  // A negative value raises AxisException (MsgAxisIncrementNegative).
  void SetIncrement(double Value);
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value);
  TAxisItems* Items() const { return FItems; }
  bool Labels() const;
  void SetLabels(bool Value);
  TAxisLabelAlign LabelsAlign() const { return FLabelsAlign; }
  void SetLabelsAlign(TAxisLabelAlign Value);
  int LabelsAngle() const { return FLabelsAngle; }
  // Stored modulo 360.
  void SetLabelsAngle(int Value);
  bool LabelsExponent() const { return FLabelsExponent; }
  void SetLabelsExponent(bool Value);
  TJovFont* LabelsFont() const;
  void SetLabelsFont(TJovFont* Value);
  TJovShape* LabelsFormat() const;
  bool LabelsMultiLine() const { return FLabelsMultiLine; }
  void SetLabelsMultiLine(bool Value);
  bool LabelsOnAxis() const { return FLabelsOnAxis; }
  void SetLabelsOnAxis(bool Value);
  int LabelsSeparation() const { return FLabelsSeparation; }
  // A negative value raises AxisException (MsgLabelsSeparationInvalid).
  void SetLabelsSeparation(int Value);
  int LabelsSize() const { return FLabelsSize; }
  void SetLabelsSize(int Value);
  TAxisLabelStyle LabelStyle() const { return FLabelStyle; }
  void SetLabelStyle(TAxisLabelStyle Value);
  bool Logarithmic() const { return FLogarithmic; }
  // True raises AxisException on a date-time axis (MsgDateTimeAxisLogarithmic) and
  // over negative limits (MsgLogarithmicAxisNegative).
  void SetLogarithmic(bool Value);
  double LogarithmicBase() const { return FLogarithmicBase; }
  // Below 2 raises AxisException (MsgAxisLogarithmicBaseTooSmall).
  void SetLogarithmicBase(double Value);
  double Maximum() const { return FMaximum; }
  // Below Minimum raises AxisException (MsgAxisMaximumBelowMinimum), unless reading.
  void SetMaximum(double Value);
  int MaximumOffset() const { return FMaximumOffset; }
  void SetMaximumOffset(int Value);
  double Minimum() const { return FMinimum; }
  // Above Maximum raises AxisException (MsgAxisMinimumAboveMaximum), unless reading.
  void SetMinimum(double Value);
  int MinimumOffset() const { return FMinimumOffset; }
  void SetMinimumOffset(int Value);
  TChartHiddenPen* MinorGrid() const { return FMinorGrid; }
  void SetMinorGrid(TChartHiddenPen* Value) { FMinorGrid->Assign(Value); }
  int MinorTickCount() const { return FMinorTickCount; }
  void SetMinorTickCount(int Value);
  int MinorTickLength() const { return FMinorTickLength; }
  void SetMinorTickLength(int Value);
  TDarkGrayPen* MinorTicks() const { return FMinorTicks; }
  void SetMinorTicks(TDarkGrayPen* Value) { FMinorTicks->Assign(Value); }
  bool OtherSide() const { return FOtherSide; }
  void SetOtherSide(bool Value);
  double PositionPercent() const { return FPositionPercent; }
  void SetPositionPercent(double Value);
  TJovUnits PositionUnits() const { return FPositionUnits; }
  void SetPositionUnits(TJovUnits Value);
  bool RoundFirstLabel() const { return FRoundFirstLabel; }
  void SetRoundFirstLabel(bool Value);
  double StartPosition() const { return FStartPosition; }
  void SetStartPosition(double Value);
  int TickInnerLength() const { return FTickInnerLength; }
  void SetTickInnerLength(int Value);
  int TickLength() const { return FTickLength; }
  void SetTickLength(int Value);
  bool TickOnLabelsOnly() const { return FTickOnLabelsOnly; }
  void SetTickOnLabelsOnly(bool Value);
  TDarkGrayPen* Ticks() const { return FTicks; }
  void SetTicks(TDarkGrayPen* Value) { FTicks->Assign(Value); }
  TDarkGrayPen* TicksInner() const { return FTicksInner; }
  void SetTicksInner(TDarkGrayPen* Value) { FTicksInner->Assign(Value); }
  TChartAxisTitle* Title() const { return FTitle; }
  void SetTitle(TChartAxisTitle* Value) { FTitle->Assign(Value); }
  int TitleSize() const { return FTitleSize; }
  void SetTitleSize(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  double ZPosition() const { return FZPosition; }
  void SetZPosition(double Value);
  // The chart gives axes on the other side the value and default 100.
  void SetDefaultZPosition(double Value);

  Q_INVOKABLE bool IsAxisValuesFormatStored() const;
  Q_INVOKABLE bool IsMaximumStored() const { return !FAutomatic && !FAutomaticMaximum; }
  Q_INVOKABLE bool IsMinimumStored() const { return !FAutomatic && !FAutomaticMinimum; }
  Q_INVOKABLE bool IsHorizontalStored() const { return IsCustom(); }
  Q_INVOKABLE bool IsOtherSideStored() const { return IsCustom(); }
  Q_INVOKABLE bool IsZPositionStored() const { return !FIsDepthAxis && FZPosition != FDefaultZPosition; }

  // ---- Working scale, recomputed before every drawing ----
  double WorkMinimum = 0;
  double WorkMaximum = 0;
  double WorkRange = 0;
  bool RangeIsZero = true;
  int StartPixel = 0;
  int EndPixel = 0;
  int AxisLength = 0;
  int CenterPixel = 0;
  double PixelsPerUnit = 0;
  double LogMinimum = 0;
  double LogMaximum = 0;
  double LogRange = 0;
  double PixelsPerLogUnit = 0;
  int ZPixel = 0;
  // Across the axis, set by CalcRect and drawing.
  int LabelPosition = 0;
  int TitlePosition = 0;
  int AxisLinePosition = 0;
  // Pixels of the ticks of the last drawing.
  std::vector<int> TickPositions;
  // Set by the chart while it draws the axis again in front of the series.
  bool DrawingInFront = false;

  TAxisDrawGridEvent BeforeDrawGrid;

 protected:
  // Store and repaint the chart only when the value differs.
  template <class T>
  void ChangeField(T& Field, const T& Value);
  void PenChanged(TObject* Sender);
  bool IsCustom() const;
  bool ChartLoading() const;

  TCustomAxisPanel* FParentChart = nullptr;
  bool FIsDepthAxis = false;
  bool FVisible = true;

 private:
  void Init(TCustomAxisPanel* Chart);
  void RepaintChart();
  // Value-to-pixel variants.
  int DepthPosition(double Value) const;
  int LinearHorizClamped(double Value) const;
  int LinearVertClamped(double Value) const;
  int LinearHoriz(double Value) const;
  int LinearVert(double Value) const;
  int LogHoriz(double Value) const;
  int LogVert(double Value) const;
  void RefreshDateTimeScale();
  // Label generation.
  TAxisLabelStyle SeriesAutoLabelStyle();
  QString LabelTextFor(double Value, bool FireEvent);
  int LabelExtentAlong(const QString& Text);
  void CalcAxisLinePosition(const TRect& Rect);
  int PositionOffset(const TRect& Rect) const;
  void DrawValueLabels(double Increment, int StepIndex);
  void DrawLogLabels();
  bool DrawNextLabels();
  void DrawPointLabels(TAxisLabelStyle Style);
  void DrawSeriesTitles();
  void DrawCustomItems();
  void DrawLabelAt(double Value);
  void DrawAxisLine();
  void DrawTicks(TChartPen* Pen, int Length, bool Inner);
  void DrawGrid();
  void DrawGridLine(int Pixel, TChartPen* Pen);
  void CollectMinorTicks(std::vector<int>& Positions);
  void DrawMinorTicks(const std::vector<int>& Positions);
  void DrawTextLine(int X, int Y, const QString& Text, int Angle, bool Exponent);
  TCanvas3D* ChartCanvas() const;
  TAxisOnGetLabel GetLabelEvent() const;
  TAxisOnGetNextLabel GetNextLabelEvent() const;

  int (TChartAxis::*FValueToPixel)(double) const = &TChartAxis::LinearVertClamped;
  bool FAutomatic = true;
  bool FAutomaticMaximum = true;
  bool FAutomaticMinimum = true;
  TChartAxisPen* FAxis = nullptr;
  QString FAxisValuesFormat;
  QString FDateTimeFormat;
  double FEndPosition = 100;
  bool FExactDateTime = true;
  TAxisGridPen* FGrid = nullptr;
  bool FHorizontal = false;
  double FIncrement = 0;
  bool FInverted = false;
  TAxisItems* FItems = nullptr;
  TAxisLabelAlign FLabelsAlign = alDefault;
  int FLabelsAngle = 0;
  bool FLabelsExponent = false;
  bool FLabelsMultiLine = false;
  bool FLabelsOnAxis = true;
  int FLabelsSeparation = 10;
  int FLabelsSize = 0;
  TAxisLabelStyle FLabelStyle = talAuto;
  bool FLogarithmic = false;
  double FLogarithmicBase = 10;
  double FMaximum = 0;
  int FMaximumOffset = 0;
  double FMinimum = 0;
  int FMinimumOffset = 0;
  TChartHiddenPen* FMinorGrid = nullptr;
  int FMinorTickCount = 3;
  int FMinorTickLength = 2;
  TDarkGrayPen* FMinorTicks = nullptr;
  bool FOtherSide = false;
  double FPositionPercent = 0;
  TJovUnits FPositionUnits = muPercent;
  bool FRoundFirstLabel = true;
  double FStartPosition = 0;
  int FTickInnerLength = 0;
  int FTickLength = 4;
  bool FTickOnLabelsOnly = true;
  TDarkGrayPen* FTicks = nullptr;
  TDarkGrayPen* FTicksInner = nullptr;
  TChartAxisTitle* FTitle = nullptr;
  int FTitleSize = 0;
  double FZPosition = 0;
  double FDefaultZPosition = 0;
  bool FDateTimeScale = false;
  bool FLabelEventsOff = false;
  // Point labels: the previous drawn label's pixel and half size.
  int FPrevLabelPos = 0;
  int FPrevLabelSize = 0;
  bool FHasPrevLabel = false;
};

// The depth axis: hidden by default, labelled by series titles unless a series has
// Z values.
class TChartDepthAxis : public TChartAxis {
  Q_OBJECT
  Q_CLASSINFO("default:Visible", "false")
 public:
  Q_INVOKABLE explicit TChartDepthAxis(TCollection* Collection = nullptr);
  explicit TChartDepthAxis(TCustomAxisPanel* Chart);
  TAxisLabelStyle AutoLabelStyle() override;
};

// The custom axes of a chart (a collection owned by the chart).
class TChartCustomAxes : public TOwnedCollection {
  Q_OBJECT
 public:
  explicit TChartCustomAxes(TCustomAxisPanel* Chart);
  // No range check beyond the collection's.
  TChartAxis* Items(int Index) const { return static_cast<TChartAxis*>(TCollection::Items(Index)); }
  TChartAxis* operator[](int Index) const { return Items(Index); }
};

// ==== Tools =========================================================================

class TJovCustomTool;

// When the chart calls its tools while drawing.
enum TToolDrawStage : Byte {
  tdsAfterDraw = 0,        // everything is drawn, before OnAfterDraw
  tdsBeforeSeries = 1,     // after the walls and the axes behind, before OnBeforeDrawSeries
  tdsAfterBackground = 2,  // after the panel background, before OnBeforeDrawChart
};

// The mouse kinds tools receive (listeners count them in another order).
enum TChartMouseKind : int { cmkDown = 0, cmkMove = 1, cmkUp = 2 };

// The tools of one chart, in the order the chart calls them.
class TChartTools : public TList {
 public:
  explicit TChartTools(TCustomAxisPanel* AOwner) : FOwner(AOwner) {}
  ~TChartTools() override;
  // Makes the list's chart the tool's parent chart; the tool.
  TJovCustomTool* AddTool(TJovCustomTool* Tool);
  // Frees every tool, the first one until none is left.
  void Clear() override;
  // No range check.
  TJovCustomTool* Items(int Index) const { return static_cast<TJovCustomTool*>(*(begin() + Index)); }
  TJovCustomTool* operator[](int Index) const { return Items(Index); }
  TCustomAxisPanel* Owner() const { return FOwner; }

 private:
  TCustomAxisPanel* FOwner;
};

// Base of the chart tools: the chart calls them at fixed stages of its drawing and on
// mouse events.
class TJovCustomTool : public TCustomChartElement {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TJovCustomTool(TComponent* AOwner);
  // Leaves its chart's tool list.
  ~TJovCustomTool() override;

  // Tools draw here; nothing in the base.
  virtual void ChartEvent(TToolDrawStage Stage) { Q_UNUSED(Stage) }
  // Tools react to the mouse here; nothing in the base.
  virtual void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Q_UNUSED(Kind)
    Q_UNUSED(Button)
    Q_UNUSED(Shift)
    Q_UNUSED(X)
    Q_UNUSED(Y)
  }
  // The tools gallery shows it; empty in the base.
  static QString ToolDescription() { return QString(); }

  // Leaves the old chart's tool list (repainting it when the new chart is nullptr),
  // joins the new one's.
  void SetParentChart(TCustomAxisPanel* Value) override;
};

// A tool that works on one series (nullptr allowed).
class TJovCustomToolSeries : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)

 public:
  Q_INVOKABLE explicit TJovCustomToolSeries(TComponent* AOwner);

  // Follows the series' free notification: a destroyed series leaves Series nullptr.
  virtual void SetSeries(TChartSeries* Value);
  TChartSeries* Series() const { return FSeries; }
  QString EditorClassName() const override { return QStringLiteral("TSeriesToolEditor"); }
  // The series' axes, else the chart's BottomAxis / LeftAxis.
  TChartAxis* GetHorizAxis() const;
  TChartAxis* GetVertAxis() const;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TChartSeries* FSeries = nullptr;
};

// A tool that works on one axis; the axis is streamed as its index in the chart's
// axes list ("AxisID").
class TJovCustomToolAxis : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(TChartAxis* Axis READ Axis WRITE SetAxis STORED false)

 public:
  Q_INVOKABLE explicit TJovCustomToolAxis(TComponent* AOwner);

  // Also makes the axis' chart the tool's parent chart (none without axis).
  virtual void SetAxis(TChartAxis* Value);
  TChartAxis* Axis() const { return FAxis; }
  QString EditorClassName() const override { return QStringLiteral("TAxisToolEditor"); }
  // The axis' index in the chart's axes list; -1 without axis.
  int AxisID() const;
  // An axis being destroyed is forgotten.
  void AxisRemoved(TChartAxis* AAxis) {
    if (FAxis == AAxis) FAxis = nullptr;
  }

 protected:
  void DefineProperties(TFiler* Filer) override;

 private:
  TChartAxis* FAxis = nullptr;
};

// ==== Axis panel ====================================================================

// Every axis of a chart in creation order: 0 BottomAxis, 1 TopAxis, 2 LeftAxis,
// 3 RightAxis, 4 DepthAxis, then the custom axes. Axes add and remove themselves.
class TChartAxes : public TList {
 public:
  explicit TChartAxes(TCustomAxisPanel* AChart) : FChart(AChart) {}
  ~TChartAxes() override;
  // No range check.
  TChartAxis* Items(int Index) const { return static_cast<TChartAxis*>(*(begin() + Index)); }
  TChartAxis* operator[](int Index) const { return Items(Index); }
  TChartAxis* Left() const;
  TChartAxis* Top() const;
  TChartAxis* Right() const;
  TChartAxis* Bottom() const;
  bool Behind() const;
  void SetBehind(bool Value);
  bool Visible() const;
  void SetVisible(bool Value);
  bool FastCalculation() const { return FFastCalculation; }
  // Every axis chooses its value-to-pixel functions again.
  void SetFastCalculation(bool Value);
  // Frees every axis, the first one until none is left.
  void Clear() override;
  TCustomAxisPanel* Chart() const { return FChart; }

 protected:
  // Axis tools of the chart forget an axis that leaves the list.
  void Notify(void* Ptr, TListNotification Action) override;

 private:
  TCustomAxisPanel* FChart;
  bool FFastCalculation = false;
};

// The panel that holds the series and axes of a chart and draws them.
class TCustomAxisPanel : public TCustomJovPanelExtended {
  Q_OBJECT
  Q_PROPERTY(bool AxisBehind READ AxisBehind WRITE SetAxisBehind)
  Q_CLASSINFO("default:AxisBehind", "true")
  Q_PROPERTY(bool AxisVisible READ AxisVisible WRITE SetAxisVisible)
  Q_CLASSINFO("default:AxisVisible", "true")
  Q_PROPERTY(bool ClipPoints READ ClipPoints WRITE SetClipPoints)
  Q_CLASSINFO("default:ClipPoints", "true")
  Q_PROPERTY(TChartCustomAxes* CustomAxes READ CustomAxes WRITE SetCustomAxes)
  Q_PROPERTY(int MaxPointsPerPage READ MaxPointsPerPage WRITE SetMaxPointsPerPage)
  Q_CLASSINFO("default:MaxPointsPerPage", "0")
  Q_PROPERTY(int Page READ Page WRITE SetPage)
  Q_CLASSINFO("default:Page", "1")
  Q_PROPERTY(bool ScaleLastPage READ ScaleLastPage WRITE SetScaleLastPage)
  Q_CLASSINFO("default:ScaleLastPage", "true")
  Q_PROPERTY(bool View3DWalls READ View3DWalls WRITE SetView3DWalls)
  Q_CLASSINFO("default:View3DWalls", "true")

 public:
  // The legend's colour while it is drawn (series paint their symbols against it);
  // clDefault when no legend is drawing.
  TColor LegendBackColor() const { return FLegendBackColor; }
  void SetLegendBackColor(TColor Value) { FLegendBackColor = Value; }
  // Pen for every legend symbol; nullptr: each series uses its own.
  TChartPen* LegendSymbolPen() const { return FLegendSymbolPen; }
  void SetLegendSymbolPen(TChartPen* Value) { FLegendSymbolPen = Value; }

  explicit TCustomAxisPanel(TComponent* AOwner);
  ~TCustomAxisPanel() override;

  // ---- Virtual operations, in slot order ----
  // The chart computes the 3D sizes and takes the room of the walls; nothing here.
  virtual void ReserveWallSpace() {}
  virtual int AxisWallSize(TChartAxis* Axis) {
    Q_UNUSED(Axis)
    return 0;
  }
  virtual void DoAfterDraw();
  virtual void DoBeforeDrawAxes();
  virtual void DoBeforeDrawChart();
  virtual void DoBeforeDrawSeries();
  virtual void DrawLegendAndTitles(bool BeforeSeries) { Q_UNUSED(BeforeSeries) }
  virtual void DrawChartWalls() {}
  virtual void RefreshSeriesData(TChartSeries* Series);
  virtual QString ValueLegendText(TChartSeries* Series, int ValueIndex) {
    Q_UNUSED(Series)
    Q_UNUSED(ValueIndex)
    return QString();
  }
  // No series has Color as its SeriesColor (the chart adds its backgrounds).
  virtual bool IsColorFree(TColor Color, bool CheckBackground);
  virtual void DetachDataSource(TChartSeries* Series, TComponent* Source);
  virtual bool AllowsDataSource(TChartSeries* Series, TComponent* Source);
  virtual int PageCount();

  // ---- Series list ----
  TChartSeriesList* SeriesList() const { return FSeriesList; }
  // No range check.
  TChartSeries* Series(int Index) const { return FSeriesList->Items(Index); }
  int SeriesCount() const { return FSeriesList->Count(); }
  int CountActiveSeries() const;
  // Makes this panel the series' parent chart; the series.
  TChartSeries* AddSeries(TChartSeries* ASeries);
  // A series of the class, owned by the panel's owner, added to the panel.
  TChartSeries* AddNewSeries(const QMetaObject* SeriesClass);
  void RemoveSeries(TChartSeries* ASeries);
  // Frees every series of the class (all when nullptr), each detached first.
  void FreeAllSeries(const QMetaObject* SeriesClass = nullptr);
  void ExchangeSeries(int Index1, int Index2);
  void SwapSeries(TChartSeries* Series1, TChartSeries* Series2);
  // Called by the series' parent-chart setter.
  void AttachSeries(TChartSeries* ASeries);
  void DetachSeries(TChartSeries* ASeries);
  // The first palette colour that is free; the first palette colour when none is.
  TColor GetFreeSeriesColor(bool CheckBackground = true);
  int MaxActiveSeriesCount() const;
  void BroadcastSeriesEvent(TChartSeries* Series, TJovSeriesEventKind Kind);

  // ---- Legend helpers ----
  // The Index-th series shown in the legend (only active ones when OnlyActive).
  TChartSeries* LegendSeriesAt(int Index, bool OnlyActive = true) const;
  TChartSeries* ActiveLegendSeriesAt(int Index) const { return LegendSeriesAt(Index, true); }
  // Title or name of that series; empty when none.
  QString LegendSeriesTitle(int Index, bool OnlyActive = true) const;

  // ---- Measuring, in the canvas font ----
  // The widest line of Text split at carriage returns; NumLines the number of lines.
  int MultiLineTextWidth(const QString& Text, int& NumLines);
  // The widest point label over all series.
  int MaxLabelsWidth();
  // The widest mark over the active series.
  int MaxMarkWidth();

  // ---- Mouse and data sources ----
  // From the last series to the first, the first active one whose TrackMouse answers.
  bool CheckMouseOverSeries(int X, int Y);
  // Raises ChartException (MsgCircularSeriesDependences) when Component is among the
  // sources of Series, directly or through any chain of source series.
  void CheckCircularDataSource(TCustomAxisPanel* Chart, TComponent* Component, TChartSeries* Series);

  // ---- Tools ----
  TChartTools* Tools() const { return FTools; }
  // ChartEvent of every active tool, in list order.
  void BroadcastToolDrawStage(TToolDrawStage Stage);
  // ChartMouseEvent of every active tool in list order, until one sets CancelMouse.
  void ToolsMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y);

  // ---- Axes ----
  TChartAxes* Axes() const { return FAxes; }
  TChartAxis* BottomAxis() const { return FBottomAxis; }
  TChartAxis* TopAxis() const { return FTopAxis; }
  TChartAxis* LeftAxis() const { return FLeftAxis; }
  TChartAxis* RightAxis() const { return FRightAxis; }
  TChartDepthAxis* DepthAxis() const { return FDepthAxis; }
  TChartCustomAxes* CustomAxes() const { return FCustomAxes; }
  void SetCustomAxes(TChartCustomAxes* Value);
  Q_INVOKABLE bool IsCustomAxesStored() const;
  // False unless AxisVisible and the axis' Visible; the depth axis follows View3D, any
  // other the first active series that decides (a series without axes hides it).
  bool IsAxisVisible(TChartAxis* Axis) const;
  bool AxisHasNoActiveSeries(TChartAxis* Axis) const;
  TChartSeries* FirstAxisSeries(TChartAxis* Axis) const;
  TChartSeries* LargestAxisSeries(TChartAxis* Axis) const;
  // The automatic limit of an axis over its series (paged when MaxPointsPerPage > 0).
  double CalcAxisLimit(TChartAxis* Axis, bool IsMinimum, bool IsX);
  double MinimumXValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, true, true); }
  double MaximumXValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, false, true); }
  double MinimumYValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, true, false); }
  double MaximumYValue(TChartAxis* Axis) { return CalcAxisLimit(Axis, false, false); }

  // ---- Depth ----
  // Every active series takes its depth slot, as the drawing does.
  void AssignSeriesZOrders();
  // SeriesDepth, SeriesVertDepth, VertDepthOffset and ProjectionDepth (0 in 2D).
  void CalcDepthSizes();
  int MaxZOrder() const { return FMaxZOrder; }
  void SetMaxZOrder(int Value) { FMaxZOrder = Value; }
  int SeriesDepth() const { return FSeriesDepth; }
  int SeriesVertDepth() const { return FSeriesVertDepth; }
  bool ViewFromBack() const { return FViewFromBack; }

  // ---- Properties ----
  bool AxisBehind() const { return FAxisBehind; }
  void SetAxisBehind(bool Value) { UpdateBooleanField(FAxisBehind, Value); }
  bool AxisVisible() const { return FAxisVisible; }
  void SetAxisVisible(bool Value) { UpdateBooleanField(FAxisVisible, Value); }
  bool ClipPoints() const { return FClipPoints; }
  void SetClipPoints(bool Value) { UpdateBooleanField(FClipPoints, Value); }
  bool View3DWalls() const { return FView3DWalls; }
  void SetView3DWalls(bool Value) { UpdateBooleanField(FView3DWalls, Value); }
  int Page() const { return FPage; }
  // Clamped to 1..PageCount.
  void SetPage(int Value);
  int MaxPointsPerPage() const { return FMaxPointsPerPage; }
  // Below 0 raises ChartException (MsgMaxPointsPerPageNegative).
  void SetMaxPointsPerPage(int Value);
  bool ScaleLastPage() const { return FScaleLastPage; }
  void SetScaleLastPage(bool Value) { UpdateBooleanField(FScaleLastPage, Value); }
  // Prints the pages FromPage..ToPage (0: 1 and PageCount) as one job; the current
  // page comes back even on failure, which aborts the job and passes on.
  void PrintPages(int FromPage = 0, int ToPage = 0);

  // The whole drawing order of a chart.
  void DrawContents(const TRect& Rect) override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Assign(TPersistent* Source) override;

  TAxisOnGetLabel OnGetAxisLabel;
  TAxisOnGetNextLabel OnGetNextAxisLabel;
  TNotifyEvent OnPageChange;
  TNotifyEvent OnBeforeDrawChart;
  TNotifyEvent OnBeforeDrawAxes;
  TNotifyEvent OnBeforeDrawSeries;

 protected:
  // Creates the five standard axes.
  void CreateStandardAxes();
  // Nothing when AxisVisible is False; else OnBeforeDrawAxes and every visible axis.
  void DrawAxes();
  // One active series with its marks; in 3D a shared depth slot is drawn value by
  // value by its first series.
  void DrawSeriesWithMarks(TChartSeries* Series);
  void DrawSeriesMarks(TChartSeries* Series);
  // Clips to the chart's cube when the output allows it; whether it did.
  bool ClipToChart();
  // The room the titles and the legend left: a view turned so far that the cube's outline
  // is not clipped to keeps its series inside it.
  TRect FSeriesFrame;

  TChartAxis* FBottomAxis = nullptr;
  TChartAxis* FTopAxis = nullptr;
  TChartAxis* FLeftAxis = nullptr;
  TChartAxis* FRightAxis = nullptr;
  TChartDepthAxis* FDepthAxis = nullptr;
  TChartCustomAxes* FCustomAxes = nullptr;
  int FMaxZOrder = 0;
  int FSeriesDepth = 0;
  int FSeriesVertDepth = 0;
  bool FViewFromBack = false;

 private:
  TColor FLegendBackColor = clDefault;
  TChartPen* FLegendSymbolPen = nullptr;
  TChartTools* FTools;
  TChartAxes* FAxes;
  bool FAxisBehind = true;
  bool FAxisVisible = true;
  bool FClipPoints = true;
  TChartSeriesList* FSeriesList;
  bool FView3DWalls = true;
  int FPage = 1;
  int FMaxPointsPerPage = 0;
  bool FScaleLastPage = true;
};

// ==== Series sources ================================================================

// Base of the components that fill one series from outside data (files, web
// addresses, datasets). The source is its series' DataSource, and each hears when
// the other goes.
class TJovSeriesSource : public TComponent {
  Q_OBJECT
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "false")
  Q_PROPERTY(TChartSeries* Series READ Series WRITE SetSeries)

 public:
  explicit TJovSeriesSource(TComponent* AOwner);
  // Leaves its series, which keeps no reference to a source that is gone.
  ~TJovSeriesSource() override;

  // True fills the series now, or after loading while loading; False clears it unless
  // the source or the series is going. The value is stored after the fill.
  virtual void SetActive(bool Value);
  // What the chart and the series editor ask about the kind of source.
  virtual bool IsAvailableFor(TCustomAxisPanel* Chart) const {
    Q_UNUSED(Chart)
    return true;
  }
  virtual QString SourceDescription() const { return QString(); }
  // The class name of the kind's editor page; none in the base.
  virtual QString EditorClass() const { return QString(); }
  virtual bool CanCreateNew() const { return false; }
  // The series' data source is of this source's class.
  virtual bool FeedsSeries(TChartSeries* ASeries) const;
  // Active := False unless loading or being destroyed.
  virtual void CloseSource();
  // Reads the data and fills the series.
  virtual void FillSeriesFromSource() = 0;
  virtual void OpenSource() { SetActive(true); }
  // Fills again when active and not loading.
  void Reload();

  bool Active() const { return FActive; }
  TChartSeries* Series() const { return FSeries; }
  // Closes the source and moves it to the new series, whose DataSource it becomes;
  // the old series loses it as its data source.
  void SetSeries(TChartSeries* Value);

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void LeaveSeries(TChartSeries* Old);
  bool FActive = false;
  bool FChangingSeries = false;  // the series' own detach calls back into SetSeries
  TChartSeries* FSeries = nullptr;
};

// The registered source classes, created on first use; the source units add their
// class when they start and take it out when they end.
QList<const QMetaObject*>* SeriesSourceClasses();
void FreeSeriesSourceClasses();
// A source of the class, made without owner or series to answer what the editors ask
// of its kind (IsAvailableFor, SourceDescription, FeedsSeries, CanCreateNew,
// EditorClass); nullptr when the class is no source that can be made.
std::unique_ptr<TJovSeriesSource> NewSeriesSourceOfClass(const QMetaObject* SourceClass);
// A task-modal error box with no caption and no owner window (at most 1023 characters).
void ShowErrorMessage(const QString& Text);

// Registers the engine's classes in the platform's class registry.
void InitializeJoEngine();
void FinalizeJoEngine();
