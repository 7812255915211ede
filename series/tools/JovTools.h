// The chart tools: cursor and nearest point, drag marks and mark tips, draw line,
// annotation, axis arrows, grid bands, colour band and colour line, rotate, image and
// series animation; and the registration of the tool classes in the tools gallery.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "Chart.h"

namespace JovToolsEnums {
Q_NAMESPACE
enum TCursorToolStyle : int { cssHorizontal, cssVertical, cssBoth };
Q_ENUM_NS(TCursorToolStyle)
enum TNearestToolStyle : int { hsNone, hsCircle, hsRectangle, hsDiamond };
Q_ENUM_NS(TNearestToolStyle)
enum TMarkToolMouseAction : int { mtmMove, mtmClick };
Q_ENUM_NS(TMarkToolMouseAction)
enum TDrawLineStyle : int { dlLine, dlHorizParallel, dlVertParallel };
Q_ENUM_NS(TDrawLineStyle)
enum TAnnotationPosition : int { ppLeftTop, ppLeftBottom, ppRightTop, ppRightBottom };
Q_ENUM_NS(TAnnotationPosition)
enum TAxisArrowToolPosition : int { aaStart, aaEnd, aaBoth };
Q_ENUM_NS(TAxisArrowToolPosition)
enum TColorLineStyle : int { clCustom, clMaximum, clCenter, clMinimum };
Q_ENUM_NS(TColorLineStyle)
enum TRotateToolStyles : int { rsAll, rsRotation, rsElevation };
Q_ENUM_NS(TRotateToolStyles)
}  // namespace JovToolsEnums
using namespace JovToolsEnums;

// First and last point a series showed in its last drawing, within 0..Count-1; False
// when the series has no points or no visible range.
bool GetVisibleRange(TChartSeries* Series, int& First, int& Last);

// Draws feedback that a tool shows between paints (XOR lines, outlines) into the
// chart's clean off-screen buffer with the raster op the pen holds, and shows the
// buffer; drawing the same XOR feedback twice gives the buffer back as it was. Without
// a clean buffer the chart is repainted instead, and the tool draws its feedback again
// at the end of that drawing.
void DrawToolFeedback(TCustomJovPanel* Chart, const std::function<void()>& Draw);

// The pens of tools that start otherwise than a chart pen: only changes from that start
// are stored.
class TNearestToolPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clWhite")
  Q_CLASSINFO("default:Style", "psDot")
 public:
  explicit TNearestToolPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

class TRotateToolPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clWhite")
  Q_CLASSINFO("default:Mode", "pmXor")
  Q_CLASSINFO("default:Visible", "false")
 public:
  explicit TRotateToolPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  Q_INVOKABLE bool IsModeStored() const { return Mode() != pmXor; }
};

// ==== Cursor ========================================================================

class TCursorTool;
using TCursorToolChangeEvent = std::function<void(TCursorTool* Sender, int x, int y, double XValue,
                                                  double YValue, TChartSeries* Series, int ValueIndex)>;
using TCursorToolGetBoundsEvent = std::function<void(TCursorTool* Sender, TRect& Bounds)>;

// A horizontal line, a vertical line or both across the plotting area, dragged or
// following the mouse, optionally snapping to the nearest point of its series.
class TCursorTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(bool FollowMouse READ FollowMouse WRITE SetFollowMouse)
  Q_CLASSINFO("default:FollowMouse", "false")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(bool Snap READ Snap WRITE SetSnap)
  Q_CLASSINFO("default:Snap", "false")
  Q_PROPERTY(JovToolsEnums::TCursorToolStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "cssBoth")

 public:
  Q_INVOKABLE explicit TCursorTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TCursorToolEditor"); }
  void ChartEvent(TToolDrawStage Stage) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();
  void SetSeries(TChartSeries* Value) override;
  // OnChange with the cursor's pixels, values, series and snapped index (-1: none).
  virtual void CursorChanged(int ValueIndex);

  bool FollowMouse() const { return FFollowMouse; }
  void SetFollowMouse(bool Value) { FFollowMouse = Value; }
  bool Snap() const { return FSnap; }
  void SetSnap(bool Value) { FSnap = Value; }
  TCursorToolStyle Style() const { return FStyle; }
  void SetStyle(TCursorToolStyle Value);
  double XValue() const { return FXValue; }
  void SetXValue(double Value);
  double YValue() const { return FYValue; }
  void SetYValue(double Value);
  bool FullChartArea = false;
  // Pixel position of the lines; -1 until the cursor is first placed.
  int CursorX() const { return FX; }
  int CursorY() const { return FY; }

  // The area the cursor lives in.
  TRect GetCursorBounds();
  // 0 none, 1 the horizontal line, 2 the vertical line, 3 the crossing point.
  int HitTest(int X, int Y);
  // The index of the point of Series nearest to XValue / YValue by Style; -1 when none.
  // Binary search on an ordered position list, with a linear pass otherwise.
  int NearestPointIndex();
  // Moves the cursor onto the nearest point when snapping; the index or -1.
  int SnapToPoint();
  // Draws the lines with the XOR pen on the chart canvas; drawing twice erases.
  void RedrawCursor();

  TCursorToolChangeEvent OnChange;
  TCursorToolGetBoundsEvent OnGetCursorBounds;

 private:
  void CalcValuesFromPixels(int X, int Y);
  void CalcScreenPositions();
  void ToggleCursor();

  bool FFollowMouse = false;
  bool FSnap = false;
  TCursorToolStyle FStyle = cssBoth;
  double FXValue = 0;
  double FYValue = 0;
  int FX = -1;
  int FY = -1;
  int FDragging = 0;
};

// ==== Nearest point =================================================================

// Marks the point of its series nearest to the mouse and draws a line to it.
class TNearestTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(bool DrawLine READ DrawLine WRITE SetDrawLine)
  Q_CLASSINFO("default:DrawLine", "true")
  Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)
  Q_CLASSINFO("default:FullRepaint", "true")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(int Size READ Size WRITE SetSize)
  Q_CLASSINFO("default:Size", "20")
  Q_PROPERTY(JovToolsEnums::TNearestToolStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "hsCircle")

 public:
  Q_INVOKABLE explicit TNearestTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TNearestToolEdit"); }
  void ChartEvent(TToolDrawStage Stage) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();

  bool DrawLine() const { return FDrawLine; }
  void SetDrawLine(bool Value) { FDrawLine = Value; }
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool Value) { FFullRepaint = Value; }
  int Size() const { return FSize; }
  void SetSize(int Value) { ChangeInteger(FSize, Value); }
  TNearestToolStyle Style() const { return FStyle; }
  void SetStyle(TNearestToolStyle Value);

  // The visible point nearest to the pixel inside the chart rectangle, under 10000
  // pixels away; -1 when none. Searches outwards from X on an ordered X list.
  int NearestPoint(int X, int Y);
  void DrawMark();

  int Point = -1;
  TPoint MousePos;
  TNotifyEvent OnChange;

 private:
  bool FDrawLine = true;
  bool FFullRepaint = true;
  int FSize = 20;
  TNearestToolStyle FStyle = hsCircle;
};

// ==== Drag marks ====================================================================

// Drags the marks of the points to places of the user's choosing.
class TDragMarksTool : public TJovCustomToolSeries {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TDragMarksTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}

  QString EditorClassName() const override { return QStringLiteral("TDragMarksToolEditor"); }
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();

 private:
  // The series and mark index under the pixel; OnlyVisible asks only series whose
  // marks are shown.
  bool FindMark(int X, int Y, bool OnlyVisible, TChartSeries*& Series, int& Index);

  QPointer<TChartSeries> FDragSeries;
  int FDragIndex = -1;
  int FOldX = 0;
  int FOldY = 0;
};

// ==== Mark tips =====================================================================

using TMarksTipGetText = std::function<void(TObject* Sender, QString& Text)>;

// Shows the mark text of the point under the mouse in the hint window.
class TMarksTipTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(JovToolsEnums::TMarkToolMouseAction MouseAction READ MouseAction WRITE SetMouseAction)
  Q_CLASSINFO("default:MouseAction", "mtmMove")
  Q_PROPERTY(int MouseDelay READ MouseDelay WRITE SetMouseDelay STORED false)
  Q_PROPERTY(JoSeriesEnums::TSeriesMarksStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "smsLabel")

 public:
  Q_INVOKABLE explicit TMarksTipTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TMarksTipToolEdit"); }
  void SetActive(bool Value) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();

  TMarkToolMouseAction MouseAction() const { return FMouseAction; }
  void SetMouseAction(TMarkToolMouseAction Value);
  // The application's hint pause, shared by every tool and control.
  int MouseDelay() const;
  void SetMouseDelay(int Value);
  TSeriesMarksStyle Style() const { return FStyle; }
  void SetStyle(TSeriesMarksStyle Value) { FStyle = Value; }
  // The chart of Series, else the tool's own.
  TCustomChart* Chart() const;

  TMarksTipGetText OnGetText;

 private:
  void ClearHint();

  TMarkToolMouseAction FMouseAction = mtmMove;
  TSeriesMarksStyle FStyle = smsLabel;
};

// ==== Draw line =====================================================================

class TDrawLineTool;

// One drawn line in axis units.
class TDrawLine : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(JovToolsEnums::TDrawLineStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "dlLine")
  Q_PROPERTY(double X0 READ X0 WRITE SetX0)
  Q_CLASSINFO("default:X0", "0")
  Q_PROPERTY(double Y0 READ Y0 WRITE SetY0)
  Q_CLASSINFO("default:Y0", "0")
  Q_PROPERTY(double X1 READ X1 WRITE SetX1)
  Q_CLASSINFO("default:X1", "0")
  Q_PROPERTY(double Y1 READ Y1 WRITE SetY1)
  Q_CLASSINFO("default:Y1", "0")

 public:
  Q_INVOKABLE explicit TDrawLine(TCollection* Collection = nullptr);
  // Clears the tool's selection when it is this line.
  ~TDrawLine() override;
  void Assign(TPersistent* Source) override;

  TDrawLineStyle Style() const { return FStyle; }
  void SetStyle(TDrawLineStyle Value);
  double X0() const { return FX0; }
  void SetX0(double Value) { SetCoord(FX0, Value); }
  double Y0() const { return FY0; }
  void SetY0(double Value) { SetCoord(FY0, Value); }
  double X1() const { return FX1; }
  void SetX1(double Value) { SetCoord(FX1, Value); }
  double Y1() const { return FY1; }
  void SetY1(double Value) { SetCoord(FY1, Value); }

  TDrawLineTool* Tool() const;
  TChartPen* Pen() const;
  // Pixel of the start and of the end point.
  TPoint StartHandle() const;
  TPoint EndHandle() const;
  // The 7x7 handle rectangles around the two ends.
  TRect StartHandleRect() const;
  TRect EndHandleRect() const;
  void DrawHandles();

 private:
  friend class TDrawLineTool;
  void SetCoord(double& Field, double Value);
  TDrawLineStyle FStyle = dlLine;
  double FX0 = 0, FY0 = 0, FX1 = 0, FY1 = 0;
};

class TDrawLines : public TOwnedCollection {
  Q_OBJECT
 public:
  explicit TDrawLines(TDrawLineTool* Tool);
  TDrawLine* Items(int Index) const { return static_cast<TDrawLine*>(TCollection::Items(Index)); }
  // nullptr when empty.
  TDrawLine* Last() const { return Count() ? Items(Count() - 1) : nullptr; }
  TDrawLineTool* Tool() const { return FTool; }

 private:
  TDrawLineTool* FTool;
};

using TDrawLineSelecting = std::function<void(TObject* Sender, TDrawLine* Line, bool& AllowSelect)>;

// Draws, selects and drags straight lines stored in axis units.
class TDrawLineTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(ControlsEnums::TMouseButton Button READ Button WRITE SetButton)
  Q_CLASSINFO("default:Button", "mbLeft")
  Q_PROPERTY(bool EnableDraw READ EnableDraw WRITE SetEnableDraw)
  Q_CLASSINFO("default:EnableDraw", "true")
  Q_PROPERTY(bool EnableSelect READ EnableSelect WRITE SetEnableSelect)
  Q_CLASSINFO("default:EnableSelect", "true")
  Q_PROPERTY(TDrawLines* Lines READ Lines WRITE SetLines)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)

 public:
  Q_INVOKABLE explicit TDrawLineTool(TComponent* AOwner);
  ~TDrawLineTool() override;

  QString EditorClassName() const override { return QStringLiteral("TDrawLineEdit"); }
  void ChartEvent(TToolDrawStage Stage) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();
  // Clips the canvas to the series' axes (or the chart rectangle) when the chart may clip.
  virtual void ClipDrawingRegion();

  TMouseButton Button() const { return FButton; }
  void SetButton(TMouseButton Value) { FButton = Value; }
  bool EnableDraw() const { return FEnableDraw; }
  void SetEnableDraw(bool Value) { FEnableDraw = Value; }
  bool EnableSelect() const { return FEnableSelect; }
  void SetEnableSelect(bool Value);
  TDrawLines* Lines() const { return FLines; }
  void SetLines(TDrawLines* Value) { FLines->Assign(Value); }
  TDrawLine* Selected() const { return FSelected; }
  void SetSelected(TDrawLine* Value) { FSelected = Value; }
  void DeleteSelected();
  // The line whose Part (0 line, 1 start handle, 2 end handle) lies under the pixel;
  // the selected line first.
  TDrawLine* LineAt(int X, int Y, int Part);
  TDrawLine* ClickedLine(int X, int Y);
  bool Drawing() const { return FDrawing; }
  int DragPart() const { return FDragPart; }

  TPoint AxisPoint(double X, double Y) const;
  void ScreenToValues(const TPoint& P, double& X, double& Y) const;

  TNotifyEvent OnDraggedLine;
  TNotifyEvent OnDragLine;
  TNotifyEvent OnNewLine;
  TNotifyEvent OnSelect;
  TDrawLineSelecting OnSelecting;

 private:
  friend class TDrawLine;
  bool LineHit(TDrawLine* Line, int X, int Y, int Part);
  void DrawLineBetween(const TPoint& From, const TPoint& To, TDrawLineStyle Style);
  void DrawOutline();
  void ToggleOutline();

  TMouseButton FButton = mbLeft;
  bool FEnableDraw = true;
  bool FEnableSelect = true;
  TDrawLines* FLines;
  TDrawLine* FSelected = nullptr;
  bool FDrawing = false;
  int FDragPart = 0;
  TPoint FFromPoint;
  TPoint FToPoint;
  TPoint FLastPos;
};

// ==== Annotation ====================================================================

// The arrow of an annotation pointing at a pixel of the chart.
class TAnnotationCallout : public TCallout {
  Q_OBJECT
  Q_PROPERTY(int XPosition READ XPosition WRITE SetXPosition)
  Q_CLASSINFO("default:XPosition", "0")
  Q_PROPERTY(int YPosition READ YPosition WRITE SetYPosition)
  Q_CLASSINFO("default:YPosition", "0")
  Q_PROPERTY(int ZPosition READ ZPosition WRITE SetZPosition)
  Q_CLASSINFO("default:ZPosition", "0")

 public:
  explicit TAnnotationCallout(QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  int XPosition() const { return FXPosition; }
  void SetXPosition(int Value) { SetPosition(FXPosition, Value); }
  int YPosition() const { return FYPosition; }
  void SetYPosition(int Value) { SetPosition(FYPosition, Value); }
  int ZPosition() const { return FZPosition; }
  void SetZPosition(int Value) { SetPosition(FZPosition, Value); }

 private:
  void SetPosition(int& Field, int Value);
  int FXPosition = 0;
  int FYPosition = 0;
  int FZPosition = 0;
};

// The framed shape of an annotation.
class TJovShapePosition : public TJovCustomShapePosition {
  Q_OBJECT
 public:
  using TJovCustomShapePosition::TJovCustomShapePosition;
};

using TAnnotationClick =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// A framed text at a corner of the chart or at a given place, with an optional arrow.
class TAnnotationTool : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(TAnnotationCallout* Callout READ Callout WRITE SetCallout)
  Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
  Q_CLASSINFO("default:Cursor", "0")
  Q_PROPERTY(JovToolsEnums::TAnnotationPosition Position READ Position WRITE SetPosition)
  Q_CLASSINFO("default:Position", "ppLeftTop")
  Q_PROPERTY(TJovShapePosition* Shape READ Shape WRITE SetShape)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(ControlsEnums::TAlignment TextAlignment READ TextAlignment WRITE SetTextAlignment)
  Q_CLASSINFO("default:TextAlignment", "taLeftJustify")

 public:
  Q_INVOKABLE explicit TAnnotationTool(TComponent* AOwner);
  ~TAnnotationTool() override;

  QString EditorClassName() const override { return QStringLiteral("TAnnotationToolEdit"); }
  void SetParentChart(TCustomAxisPanel* Value) override;
  void ChartEvent(TToolDrawStage Stage) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();
  // The text to draw.
  virtual void GetAnnotationText(QString& Text);

  TAnnotationCallout* Callout() const { return FCallout; }
  void SetCallout(TAnnotationCallout* Value) { FCallout->Assign(Value); }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  TAnnotationPosition Position() const { return FPosition; }
  void SetPosition(TAnnotationPosition Value);
  TJovShapePosition* Shape() const { return FShape; }
  void SetShape(TJovShapePosition* Value) { FShape->Assign(Value); }
  const QString& Text() const { return FText; }
  void SetText(const QString& Value) { ChangeString(FText, Value); }
  TAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TAlignment Value);
  Q_INVOKABLE virtual bool IsTextStored() const { return !FText.isEmpty(); }
  // The box as last drawn holds the pixel (right and bottom edges excluded).
  bool Clicked(int X, int Y) const;

  TAnnotationClick OnClick;

 protected:
  QString FText;

 private:
  void DrawAnnotation();

  TAnnotationCallout* FCallout;
  TCursor FCursor = crDefault;
  TAnnotationPosition FPosition = ppLeftTop;
  TJovShapePosition* FShape;
  TAlignment FTextAlignment = taLeftJustify;
};

// ==== Axis arrows ===================================================================

using TAxisArrowClickEvent = std::function<void(TObject* Sender, bool AtStart)>;

// Arrows at the ends of an axis line that scroll the axis when clicked.
class TAxisArrowTool : public TJovCustomToolAxis {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(int Length READ Length WRITE SetLength)
  Q_CLASSINFO("default:Length", "16")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(JovToolsEnums::TAxisArrowToolPosition Position READ Position WRITE SetPosition)
  Q_CLASSINFO("default:Position", "aaBoth")
  Q_PROPERTY(bool ScrollInverted READ ScrollInverted WRITE SetScrollInverted)
  Q_CLASSINFO("default:ScrollInverted", "false")
  Q_PROPERTY(int ScrollPercent READ ScrollPercent WRITE SetScrollPercent)
  Q_CLASSINFO("default:ScrollPercent", "10")

 public:
  Q_INVOKABLE explicit TAxisArrowTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TAxisArrowToolEditor"); }
  void ChartEvent(TToolDrawStage Stage) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();

  int Length() const { return FLength; }
  void SetLength(int Value) { ChangeInteger(FLength, Value); }
  TAxisArrowToolPosition Position() const { return FPosition; }
  void SetPosition(TAxisArrowToolPosition Value);
  bool ScrollInverted() const { return FScrollInverted; }
  void SetScrollInverted(bool Value) { FScrollInverted = Value; }
  int ScrollPercent() const { return FScrollPercent; }
  void SetScrollPercent(int Value) { FScrollPercent = Value; }
  // 0 the start arrow, 1 the end arrow, -1 none.
  int ClickedArrow(int X, int Y) const;

  TAxisArrowClickEvent OnClick;

 private:
  void ScrollAxis(double Offset);

  int FLength = 16;
  TAxisArrowToolPosition FPosition = aaBoth;
  bool FScrollInverted = false;
  int FScrollPercent = 10;
};

// ==== Grid bands ====================================================================

// A band brush with the background colour of its hatches and a transparency.
class TGridBandBrush : public TChartBrush {
  Q_OBJECT
  Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
  Q_CLASSINFO("default:BackColor", "clNone")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  explicit TGridBandBrush(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor Value);
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value);

 private:
  TColor FBackColor = clNone;
  TJovTransparency FTransparency = 0;
};

// Fills the spaces between the grid lines of its axis with two alternating brushes.
class TGridBandTool : public TJovCustomToolAxis {
  Q_OBJECT
  Q_PROPERTY(TGridBandBrush* Band1 READ Band1 WRITE SetBand1)
  Q_PROPERTY(TGridBandBrush* Band2 READ Band2 WRITE SetBand2)

 public:
  Q_INVOKABLE explicit TGridBandTool(TComponent* AOwner);
  ~TGridBandTool() override;

  QString EditorClassName() const override { return QStringLiteral("TGridBandToolEdit"); }
  static QString ToolDescription();
  // Moves the axis' grid hook from the old axis to the new one.
  void SetAxis(TChartAxis* Value) override;

  TGridBandBrush* Band1() const { return FBand1; }
  void SetBand1(TGridBandBrush* Value) { FBand1->Assign(Value); }
  TGridBandBrush* Band2() const { return FBand2; }
  void SetBand2(TGridBandBrush* Value) { FBand2->Assign(Value); }
  // The axis' hook: the bands between the ticks of its drawing.
  void DrawBands(TChartAxis* Sender);

 private:
  void DrawBand(TChartAxis* Axis, TJovBlend* Blend, int P, int Q, TGridBandBrush* B);

  TGridBandBrush* FBand1;
  TGridBandBrush* FBand2;
};

// ==== Colour band and colour line ===================================================

// The stripe between two values of an axis across the plotting area.
class TColorBandTool : public TJovCustomToolAxis {
  Q_OBJECT
  Q_PROPERTY(TChartBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clWhite")
  Q_PROPERTY(bool DrawBehind READ DrawBehind WRITE SetDrawBehind)
  Q_CLASSINFO("default:DrawBehind", "true")
  Q_PROPERTY(double EndValue READ EndValue WRITE SetEndValue)
  Q_CLASSINFO("default:EndValue", "0")
  Q_PROPERTY(TJovGradient* Gradient READ Gradient WRITE SetGradient)
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(double StartValue READ StartValue WRITE SetStartValue)
  Q_CLASSINFO("default:StartValue", "0")
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  Q_CLASSINFO("default:Transparency", "0")

 public:
  Q_INVOKABLE explicit TColorBandTool(TComponent* AOwner);
  ~TColorBandTool() override;

  QString EditorClassName() const override { return QStringLiteral("TColorBandToolEditor"); }
  void ChartEvent(TToolDrawStage Stage) override;
  static QString ToolDescription();

  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { ChangeColor(FColor, Value); }
  bool DrawBehind() const { return FDrawBehind; }
  void SetDrawBehind(bool Value) { ChangeBoolean(FDrawBehind, Value); }
  double EndValue() const { return FEndValue; }
  void SetEndValue(double Value) { ChangeDouble(FEndValue, Value); }
  TJovGradient* Gradient() const { return FGradient; }
  void SetGradient(TJovGradient* Value) { FGradient->Assign(Value); }
  double StartValue() const { return FStartValue; }
  void SetStartValue(double Value) { ChangeDouble(FStartValue, Value); }
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value) { ChangeInteger(FTransparency, Value); }

 private:
  void DrawBand();

  TColor FColor = clWhite;
  bool FDrawBehind = true;
  double FEndValue = 0;
  TJovGradient* FGradient;
  double FStartValue = 0;
  TJovTransparency FTransparency = 0;
};

using TColorLineToolOnDrag = std::function<void(TObject* Sender)>;

// A line across the plotting area at one value of an axis, dragged with the mouse.
class TColorLineTool : public TJovCustomToolAxis {
  Q_OBJECT
  Q_PROPERTY(bool AllowDrag READ AllowDrag WRITE SetAllowDrag)
  Q_CLASSINFO("default:AllowDrag", "true")
  Q_PROPERTY(bool DragRepaint READ DragRepaint WRITE SetDragRepaint)
  Q_CLASSINFO("default:DragRepaint", "false")
  Q_PROPERTY(bool Draw3D READ Draw3D WRITE SetDraw3D)
  Q_CLASSINFO("default:Draw3D", "true")
  Q_PROPERTY(bool DrawBehind READ DrawBehind WRITE SetDrawBehind)
  Q_CLASSINFO("default:DrawBehind", "false")
  Q_PROPERTY(bool NoLimitDrag READ NoLimitDrag WRITE SetNoLimitDrag)
  Q_CLASSINFO("default:NoLimitDrag", "false")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(JovToolsEnums::TColorLineStyle Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "clCustom")
  Q_PROPERTY(double Value READ Value WRITE SetValue)
  Q_CLASSINFO("default:Value", "0")

 public:
  Q_INVOKABLE explicit TColorLineTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TColorLineToolEditor"); }
  void ChartEvent(TToolDrawStage Stage) override;
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();
  virtual void DoEndDragLine();

  bool AllowDrag() const { return FAllowDrag; }
  void SetAllowDrag(bool Value) { FAllowDrag = Value; }
  bool DragRepaint() const { return FDragRepaint; }
  void SetDragRepaint(bool Value) { FDragRepaint = Value; }
  bool Draw3D() const { return FDraw3D; }
  void SetDraw3D(bool Value) { ChangeBoolean(FDraw3D, Value); }
  bool DrawBehind() const { return FDrawBehind; }
  void SetDrawBehind(bool Value) { ChangeBoolean(FDrawBehind, Value); }
  bool NoLimitDrag() const { return FNoLimitDrag; }
  void SetNoLimitDrag(bool Value) { FNoLimitDrag = Value; }
  TColorLineStyle Style() const { return FStyle; }
  void SetStyle(TColorLineStyle Value);
  double Value() const { return FValue; }
  // Also makes Style clCustom.
  void SetValue(double AValue);

  double EffectiveValue() const;
  // The value clamped to the axis' visible range.
  double LimitValue(double AValue) const;
  bool Clicked(int X, int Y) const;
  void DrawColorLine(bool Back);
  bool Dragging() const { return FDragging; }

  TColorLineToolOnDrag OnDragLine;
  TColorLineToolOnDrag OnEndDragLine;

 private:
  void DrawXorLine();

  bool FAllowDrag = true;
  bool FDragRepaint = false;
  bool FDraw3D = true;
  bool FDrawBehind = false;
  bool FNoLimitDrag = false;
  TColorLineStyle FStyle = clCustom;
  double FValue = 0;
  bool FDragging = false;
};

// ==== Rotate ========================================================================

// Turns and tilts the 3D view while the user drags with its button.
class TRotateTool : public TJovCustomTool {
  Q_OBJECT
  Q_PROPERTY(ControlsEnums::TMouseButton Button READ Button WRITE SetButton)
  Q_CLASSINFO("default:Button", "mbLeft")
  Q_PROPERTY(bool Inverted READ Inverted WRITE SetInverted)
  Q_CLASSINFO("default:Inverted", "false")
  Q_PROPERTY(TChartPen* Pen READ Pen WRITE SetPen)
  Q_PROPERTY(JovToolsEnums::TRotateToolStyles Style READ Style WRITE SetStyle)
  Q_CLASSINFO("default:Style", "rsAll")

 public:
  Q_INVOKABLE explicit TRotateTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TRotateToolEditor"); }
  void ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  static QString ToolDescription();
  static int CalcRotation(bool IsTrue3D, int Angle, int Delta);
  static int CalcElevation(bool IsTrue3D, int Angle, int Delta);

  TMouseButton Button() const { return FButton; }
  void SetButton(TMouseButton Value) { FButton = Value; }
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value) { FInverted = Value; }
  TRotateToolStyles Style() const { return FStyle; }
  void SetStyle(TRotateToolStyles Value) { FStyle = Value; }
  bool Dragging() const { return FDragging; }

  TNotifyEvent OnRotate;

 private:
  void DrawWireBox();

  TMouseButton FButton = mbLeft;
  bool FInverted = false;
  TRotateToolStyles FStyle = rsAll;
  bool FDragging = false;
  bool FFirstStep = true;
  bool FSavedRepaint = false;
  bool FHasSavedRepaint = false;
  // Where the drag started and the view's angles then: every move turns the view by the
  // whole way dragged, so that small moves add up instead of rounding away one by one.
  int FStartX = 0;
  int FStartY = 0;
  int FStartRotation = 0;
  int FStartElevation = 0;
};

// ==== Image =========================================================================

// A picture behind the series, stretched over the values of a series or the axes.
class TChartImageTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(TPicture* Picture READ Picture WRITE SetPicture)

 public:
  Q_INVOKABLE explicit TChartImageTool(TComponent* AOwner);
  ~TChartImageTool() override;

  QString EditorClassName() const override { return QStringLiteral("TChartImageToolEditor"); }
  void ChartEvent(TToolDrawStage Stage) override;
  static QString ToolDescription();
  void SetSeries(TChartSeries* Value) override;

  TPicture* Picture() const { return FPicture; }
  void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
  Q_INVOKABLE bool IsPictureStored() const { return !FPicture->Empty(); }
  // The area the picture covers.
  TRect ImageRect() const;

 private:
  TPicture* FPicture;
};

// ==== Series animation ==============================================================

using TSeriesAnimationStep = std::function<void(TObject* Sender, int Step)>;

// Grows the values of a series in steps from a start value to their real values.
class TSeriesAnimationTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(int DrawEvery READ DrawEvery WRITE SetDrawEvery)
  Q_CLASSINFO("default:DrawEvery", "0")
  Q_PROPERTY(bool StartAtMin READ StartAtMin WRITE SetStartAtMin)
  Q_CLASSINFO("default:StartAtMin", "true")
  Q_PROPERTY(double StartValue READ StartValue WRITE SetStartValue)
  Q_CLASSINFO("default:StartValue", "0")
  Q_PROPERTY(int Steps READ Steps WRITE SetSteps)
  Q_CLASSINFO("default:Steps", "100")

 public:
  Q_INVOKABLE explicit TSeriesAnimationTool(TComponent* AOwner);

  QString EditorClassName() const override { return QStringLiteral("TSeriesAnimToolEditor"); }
  static QString ToolDescription();
  // Runs the whole animation, processing window messages after each step; nothing
  // without a series or while one runs. Stops when the series goes away meanwhile.
  virtual void Animate();

  int DrawEvery() const { return FDrawEvery; }
  void SetDrawEvery(int Value) { FDrawEvery = Value; }
  bool StartAtMin() const { return FStartAtMin; }
  void SetStartAtMin(bool Value) { FStartAtMin = Value; }
  double StartValue() const { return FStartValue; }
  void SetStartValue(double Value) { FStartValue = Value; }
  int Steps() const { return FSteps; }
  void SetSteps(int Value) { FSteps = Value; }
  bool Running() const { return !FStopped; }
  // Ends a run at its next step, the series getting its values back; nothing when
  // none runs.
  void Stop() {
    if (!FStopped) FStopRequested = true;
  }

  TSeriesAnimationStep OnStep;

 private:
  int FDrawEvery = 0;
  bool FStartAtMin = true;
  double FStartValue = 0;
  int FSteps = 100;
  bool FStopped = true;
  bool FStopRequested = false;
};

// The tool classes one unit registers in the tools gallery, in their order, each with
// its gallery text: registered once however often the unit starts, removed when it ends.
class TToolUnitRegistration {
 public:
  struct TEntry {
    const QMetaObject* ToolClass;
    QString (*Description)();  // the class' ToolDescription
  };
  TToolUnitRegistration(std::initializer_list<TEntry> Entries) : FEntries(Entries) {}
  void Initialize();
  void Finalize();

 private:
  std::vector<TEntry> FEntries;
  bool FRegistered = false;
};

// The gallery text of a registered tool class (its ToolDescription, in the language
// active now); the class name for a class no tool unit registered.
QString ToolTypeDescription(const QMetaObject* ToolClass);

void InitializeJovTools();
void FinalizeJovTools();
