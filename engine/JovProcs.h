// The panel unit's shared routines and unit variables: hit tests of points against
// segments, polygons, triangles and ellipses; the date-time step table and calendar
// stepping; sorting through callbacks; unique component names; separated lists;
// bitmaps found by class name; the default series palette; the quiet library loader;
// the check box of legends and lists; the translation hook; the global switches of
// the panel; the panel's event listeners with their event classes and the base of
// the data exporters; the hand cursor 2020; and the chart panel itself: the base
// panel with its paint pipeline, margins, bevels, mouse relay, printing and picture
// output (TCustomJovPanel), and the extended panel with background, back image and
// the zoom and panning settings (TCustomJovPanelExtended).
#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "JoCanvas.h"
#include "SysUtils.h"
#include "Types.h"

class QWidget;
class QLibrary;

// ---- Unit variables ----

// Default series colours; entries 1..20 are used, entry 0 is not.
extern std::vector<TColor> DefaultColorPalette;
// Separator of the separated-list routines.
extern QString ItemSeparator;

// Dates not after it are never truncated to step starts (1900-01-01).
extern TDateTime BaseDate1900;

// Global switches of the panel.
extern bool EraseBackground;      // let the platform erase the panel's background
extern bool ClipWhilePrinting;    // clipping allowed while printing
extern bool ClipWhileMetafiling;  // clipping allowed while drawing a metafile
extern bool ThinPrinterPens;      // 1-pixel non-solid pens print 0 wide
extern bool PrintBackground;      // background, bevels and border band printed

// Installed by the translation engine; translates a form's captions, items and hints.
using TTranslationHookProc = void (*)(QWidget* Control);
extern TTranslationHookProc TranslationHook;

// Every dialog and editor calls this on itself when it is shown.
void ApplyTranslationHook(QWidget* Control);

void InitializeJovProcs();
void FinalizeJovProcs();

// ---- Hit tests (pixels) ----

// P within about one pixel of the line through both ends, and beyond neither end
// by more than Tolerance on either axis.
bool PointNearSegment(TPoint P, int X0, int Y0, int X1, int Y1, int Tolerance);
bool PointNearSegment(TPoint P, TPoint P0, TPoint P1, int Tolerance);
bool PointOnSegment(TPoint P, int X0, int Y0, int X1, int Y1);
bool PointOnSegment(TPoint P, TPoint P0, TPoint P1);
// Even-odd crossing test over Points[0..HighIndex].
bool PointWithinPolygon(TPoint P, const TPoint* Points, int HighIndex);
// Triangle (X0, Y0), ((X0 + X1) div 2, Y1), (X1, Y0).
bool PointWithinTriangle(TPoint P, int X0, int X1, int Y0, int Y1);
// Triangle (X0, Y0), (X1, (Y0 + Y1) div 2), (X0, Y1).
bool PointWithinHorizTriangle(TPoint P, int Y0, int Y1, int X0, int X1);
bool PointWithinEllipse(TPoint P, int Left, int Top, int Right, int Bottom);
bool PointWithinEllipse(TPoint P, const TRect& R);
// True when segment P1-P2 and segment P3-P4 cross (the ends of each strictly on
// opposite sides of the other's line); X, Y receive the crossing of both lines.
bool SegmentIntersection(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                         double Y4, double& X, double& Y);
bool SegmentIntersection(TPoint P1, TPoint P2, TPoint P3, TPoint P4, double& X, double& Y);

// ---- Date-time steps ----

// Axis steps in days; indexes 20 (half a month) to 26 (a year) are calendar steps.
constexpr int DateTimeStepCount = 27;
// clang-format off
constexpr double DateTimeStep[DateTimeStepCount] = {
    1.0 / 86400e6, 1.0 / 86400e3,                                          // a microsecond, a millisecond
    1.0 / 86400, 5.0 / 86400, 10.0 / 86400, 15.0 / 86400, 30.0 / 86400,    // seconds
    1.0 / 1440, 5.0 / 1440, 10.0 / 1440, 15.0 / 1440, 30.0 / 1440,         // minutes
    1.0 / 24, 2.0 / 24, 6.0 / 24, 12.0 / 24,                               // hours
    1, 2, 3, 7,                                                            // days, a week
    15, 30, 60, 90, 120, 182, 365};                                        // calendar steps
// clang-format on

// The short date format for steps above a day, else the short time format.
QString DefaultDateTimeFormatFor(double Step);
// The table entry after the largest one not above Step; 365 when none is.
double NextDateTimeStep(double Step);
// The largest index whose entry equals Step within a microsecond; 27 when none.
int FindDateTimeStep(double Step);
// 0 for a month outside 1..12.
Word MonthDayCount(Word Year, Word Month);
// Dates after BaseDate1900 move back to the start of their calendar step (20..26).
TDateTime TruncToDateTimeStep(int StepIndex, TDateTime Date);
// Moves Value one step: by Amount, or on a date-time axis by the calendar step of
// StepIndex (20..26) backwards or forwards.
void AdvanceDateTime(bool IsDateTime, bool Forward, double& Value, int StepIndex, double Amount);

// ---- Sorting, names, lists and text ----

using TCompareProc = std::function<int(int I, int J)>;
using TSwapProc = std::function<void(int I, int J)>;
// Sorts the indexes StartIndex..EndIndex of any data through the two callbacks.
void QuickSortByCallbacks(int StartIndex, int EndIndex, const TCompareProc& Compare, const TSwapProc& Swap);

// BaseName + the first number from 1 that names no component of Owner.
QString UniqueComponentName(TComponent* Owner, const QString& BaseName);

int CountSeparatedItems(const QString& Text);
int CountSeparatedItems(const QString& Text, const QString& Separator);
// The Index-th item from 1; the rest of the text when fewer separators follow.
QString SeparatedItem(const QString& Text, int Index);
QString SeparatedItem(const QString& Text, int Index, const QString& Separator);
// Text with every Ch deleted, or replaced by a space when AsSpace.
QString RemoveCharacter(const QString& Text, QChar Ch, bool AsSpace);
// A number format with "," and "." turned into the locale's thousand and decimal
// separators, and back.
QString ToLocalSeparators(const QString& Format);
QString ToStandardSeparators(const QString& Format);
QString IntegerToString(int Value);

// ---- Palette and controls ----

// The default palette colour for any index, cycling through entries 1..20.
TColor DefaultPaletteColor(int Index);
void SetControlsEnabled(bool Enabled, const QList<QWidget*>& Controls);

// ---- Resources, libraries and drawing ----

// Loads the Qt resource ":/bitmaps/<Name>.png", or else ":/bitmaps/<AltName>.png";
// false (Bitmap unchanged) when neither is found or readable.
bool LoadBitmapFromModules(TBitmap* Bitmap, const QString& Name, const QString& AltName);
// The icon of a class: its own name, or else its parent class' name.
bool LoadClassBitmap(const QMetaObject* AClass, TBitmap* Bitmap);

// A loaded library; nullptr stands for none.
using TLibraryHandle = QLibrary*;
// Loads a library; nullptr (never an error box) when it cannot be loaded.
TLibraryHandle LoadLibraryQuiet(const QString& Name);
// Unloads and frees the handle; nullptr is ignored.
void FreeLibrarySafely(TLibraryHandle Handle);

// The 13 x 13 check box of legends and lists at (X, Y); the canvas' pen and brush
// are kept.
void JovDrawCheckBox(int X, int Y, TCanvas* Canvas, bool Checked);

// ---- Event listeners ----

class TChartSeries;

// Created by the sender, handed to every listener, then freed by the sender.
class TJovEvent {
 public:
  virtual ~TJovEvent() = default;
  TObject* Sender = nullptr;  // the panel
};

enum TJovMouseEventKind : int { meDown = 0, meUp = 1, meMove = 2 };

class TJovMouseEvent : public TJovEvent {
 public:
  TJovMouseEventKind Event = meDown;
  TMouseButton Button = mbLeft;
  TShiftState Shift;
  int X = 0;  // client pixels
  int Y = 0;
};

class TJovView3DEvent : public TJovEvent {};
class TChartChangePage : public TJovEvent {};

enum TJovSeriesEventKind : Byte {
  sekAdded = 0,
  sekRemoved = 1,
  sekChanged = 2,  // title or class
  sekColor = 3,
  sekSwapped = 4,  // two series exchanged places
  sekActive = 5,
  sekValues = 6
};

class TJovSeriesEvent : public TJovEvent {
 public:
  TJovSeriesEventKind Event = sekAdded;
  TChartSeries* Series = nullptr;  // nullptr for sekSwapped
};

class TJovEventListeners;

// Receives the panel's events. The list does not own its listeners: a listener
// drops itself when it detaches, and leaves every list it is in when it is destroyed,
// however it goes (a form deleted directly fires no OnDestroy), so that no panel
// calls a listener that is gone.
class IJovEventListener {
 public:
  virtual void ProcessEvent(TJovEvent* Event) = 0;

 protected:
  IJovEventListener() = default;
  // A copy listens nowhere yet.
  IJovEventListener(const IJovEventListener&) {}
  IJovEventListener& operator=(const IJovEventListener&) { return *this; }
  ~IJovEventListener();

 private:
  friend class TJovEventListeners;
  QList<TJovEventListeners*> FJoined;  // the lists this listener is in
};

// The listeners of one panel, in registration order.
class TJovEventListeners {
 public:
  TJovEventListeners() = default;
  TJovEventListeners(const TJovEventListeners&) = delete;
  TJovEventListeners& operator=(const TJovEventListeners&) = delete;
  ~TJovEventListeners();
  int Count() const { return int(FItems.size()); }
  // The index of the listener when listed already; else appended and its new index.
  int AddListener(IJovEventListener* Listener);
  // Raises EListError on a bad index.
  IJovEventListener* GetListener(int Index) const;
  int IndexOf(IJovEventListener* Listener) const { return int(FItems.indexOf(Listener)); }
  // The former index of the listener, which is removed; -1 when not listed.
  int DropListener(IJovEventListener* Listener);
  void Clear();

 private:
  QList<IJovEventListener*> FItems;
};

// ---- Data exporters ----

// Base of every data exporter: the formats give the text, the base delivers it.
class TJovExportData {
 public:
  virtual ~TJovExportData() = default;
  virtual QString ExportText() = 0;
  virtual void CopyToClipboard();
  // Creates or truncates the file and writes SaveToStream into it.
  virtual void SaveToFile(const QString& FileName);
  // The text as UTF-8 bytes, no terminator.
  virtual void SaveToStream(TStream* Stream);
};

// ---- The chart panel ----

class TMetafile;
class TJovZoom;

namespace JovProcsEnums {
Q_NAMESPACE
enum TJovUnits : int { muPercent, muPixels };
Q_ENUM_NS(TJovUnits)
enum TPanningMode : int { pmNone, pmHorizontal, pmVertical, pmBoth };
Q_ENUM_NS(TPanningMode)
enum TJovBackImageMode : int { pbmStretch, pbmTile, pbmCenter };
Q_ENUM_NS(TJovBackImageMode)
enum TJovZoomDirection : int { tzdHorizontal, tzdVertical, tzdBoth };
Q_ENUM_NS(TJovZoomDirection)
}  // namespace JovProcsEnums
using namespace JovProcsEnums;

// The cursor number of the hand shown over clickable points.
constexpr TCursor crJovHand = 2020;

// A panel whose caption is never set from its name.
class TCustomPanelNoCaption : public TCustomPanel {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomPanelNoCaption(TComponent* AOwner);
};

// The state of one mouse drag (zoom rectangle or panning), in client pixels.
class TZoomPanning : public TPersistent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TZoomPanning(QObject* parent = nullptr) : TPersistent(parent) {}
  void BeginDragAt(int X, int Y);
  // Swaps the corners so that X0 <= X1 and Y0 <= Y1.
  void SortCorners();
  bool Active = false;
  int X0 = 0, Y0 = 0;  // where the drag began
  int X1 = 0, Y1 = 0;  // the moving corner
};

// The panel's frame line: hidden, with flat line ends by default.
class TJovBorderPen : public TChartHiddenPen {
  Q_OBJECT
  Q_CLASSINFO("default:EndStyle", "esFlat")
 public:
  explicit TJovBorderPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// The base chart panel: owns the 3D canvas and runs the paint pipeline, which copies a
// clean off-screen buffer or draws anew through DrawContents.
class TCustomJovPanel : public TCustomPanelNoCaption, public IView3DOptionsOwner {
  Q_OBJECT
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
  Q_CLASSINFO("default:BevelInner", "bvNone")
  Q_PROPERTY(ExtCtrlsEnums::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
  Q_CLASSINFO("default:BevelOuter", "bvRaised")
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_CLASSINFO("default:BevelWidth", "1")
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_CLASSINFO("default:BorderWidth", "0")
  Q_PROPERTY(TChartHiddenPen* Border READ Border WRITE SetBorder)
  Q_PROPERTY(int BorderRound READ BorderRound WRITE SetBorderRound)
  Q_CLASSINFO("default:BorderRound", "0")
  Q_PROPERTY(bool BufferedDisplay READ BufferedDisplay WRITE SetBufferedDisplay)
  Q_CLASSINFO("default:BufferedDisplay", "true")
  Q_PROPERTY(int Chart3DPercent READ Chart3DPercent WRITE SetChart3DPercent)
  Q_CLASSINFO("default:Chart3DPercent", "15")
  Q_PROPERTY(int MarginLeft READ MarginLeft WRITE SetMarginLeft)
  Q_CLASSINFO("default:MarginLeft", "3")
  Q_PROPERTY(int MarginTop READ MarginTop WRITE SetMarginTop)
  Q_CLASSINFO("default:MarginTop", "4")
  Q_PROPERTY(int MarginRight READ MarginRight WRITE SetMarginRight)
  Q_CLASSINFO("default:MarginRight", "3")
  Q_PROPERTY(int MarginBottom READ MarginBottom WRITE SetMarginBottom)
  Q_CLASSINFO("default:MarginBottom", "4")
  Q_PROPERTY(JovProcsEnums::TJovUnits MarginUnits READ MarginUnits WRITE SetMarginUnits)
  Q_CLASSINFO("default:MarginUnits", "muPercent")
  Q_PROPERTY(bool Monochrome READ Monochrome WRITE SetMonochrome)
  Q_CLASSINFO("default:Monochrome", "false")
  Q_PROPERTY(bool PrintProportional READ PrintProportional WRITE SetPrintProportional)
  Q_CLASSINFO("default:PrintProportional", "true")
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(bool View3D READ View3D WRITE SetView3D)
  Q_CLASSINFO("default:View3D", "true")
  Q_PROPERTY(TView3DOptions* View3DOptions READ View3DOptions WRITE SetView3DOptions)

 public:
  explicit TCustomJovPanel(TComponent* AOwner);
  ~TCustomJovPanel() override;

  // ---- Properties ----
  int Chart3DPercent() const { return FChart3DPercent; }
  // Raises Exception "3D effect percent must be between 1 and 100" outside 1..100.
  void SetChart3DPercent(int Value);
  bool SeriesInDepth() const { return FSeriesInDepth; }
  void SetSeriesInDepth(bool Value) { UpdateBooleanField(FSeriesInDepth, Value); }
  // While False, Invalidate does nothing.
  bool AutoRepaint() const { return FAutoRepaint; }
  void SetAutoRepaint(bool Value) { FAutoRepaint = Value; }
  TChartHiddenPen* Border() const { return FBorder; }
  void SetBorder(TChartHiddenPen* Value) { FBorder->Assign(Value); }
  int BorderRound() const { return FBorderRound; }
  void SetBorderRound(int Value);
  // Read and written on the canvas.
  bool BufferedDisplay() const;
  void SetBufferedDisplay(bool Value);
  bool Monochrome() const;
  void SetMonochrome(bool Value);
  // A listener sets it to stop the rest of the handling of the current mouse event.
  bool CancelMouse() const { return FCancelMouse; }
  void SetCancelMouse(bool Value) { FCancelMouse = Value; }
  const TRect& ChartBounds() const { return FChartBounds; }
  const TRect& ChartRect() const { return FChartRect; }
  // Sets ChartRect as it stands; NormalizeChartRect recomputes the sizes and centre.
  void SetChartRect(const TRect& Value) { FChartRect = Value; }
  int ChartWidth() const { return FChartWidth; }
  int ChartHeight() const { return FChartHeight; }
  int ChartXCenter() const { return FChartXCenter; }
  int ChartYCenter() const { return FChartYCenter; }
  int VertDepthOffset() const { return FVertDepthOffset; }
  void SetVertDepthOffset(int Value) { FVertDepthOffset = Value; }
  int ProjectionDepth() const { return FProjectionDepth; }
  void SetProjectionDepth(int Value) { FProjectionDepth = Value; }
  int MarginLeft() const { return FMargins[0]; }
  int MarginTop() const { return FMargins[1]; }
  int MarginRight() const { return FMargins[2]; }
  int MarginBottom() const { return FMargins[3]; }
  // Index 0..3: left, top, right, bottom.
  int GetMargin(int Index) const { return FMargins[Index & 3]; }
  void SetMargin(int Index, int Value) { UpdateIntegerField(FMargins[Index & 3], Value); }
  void SetMarginLeft(int Value) { SetMargin(0, Value); }
  void SetMarginTop(int Value) { SetMargin(1, Value); }
  void SetMarginRight(int Value) { SetMargin(2, Value); }
  void SetMarginBottom(int Value) { SetMargin(3, Value); }
  TJovUnits MarginUnits() const { return FMarginUnits; }
  void SetMarginUnits(TJovUnits Value);
  TCursor OriginalCursor() const { return FOriginalCursor; }
  void SetOriginalCursor(TCursor Value) { FOriginalCursor = Value; }
  TZoomPanning* Panning() const { return FPanning; }
  bool Printing() const { return FPrinting; }
  void SetPrinting(bool Value) { FPrinting = Value; }
  const TRect& PrintMargins() const { return FPrintMargins; }
  void SetPrintMargins(const TRect& Value);
  bool PrintProportional() const { return FPrintProportional; }
  void SetPrintProportional(bool Value) { FPrintProportional = Value; }
  int PrintResolution() const { return FPrintResolution; }
  void SetPrintResolution(int Value) { FPrintResolution = Value; }
  TJovShadow* Shadow() const { return FShadow; }
  void SetShadow(TJovShadow* Value) { FShadow->Assign(Value); }
  bool View3D() const { return FView3D; }
  // Broadcasts a TJovView3DEvent to the listeners on a change.
  void SetView3D(bool Value);
  TView3DOptions* View3DOptions() const { return FView3DOptions; }
  void SetView3DOptions(TView3DOptions* Value) { FView3DOptions->Assign(Value); }
  TJovEventListeners* Listeners() const { return FListeners; }
  // The 3D canvas (the platform's window canvas is TCustomControl::Canvas()).
  TCanvas3D* Canvas() const { return FCanvas; }
  // nullptr is ignored; the new canvas takes over the old one's settings, which is freed.
  void SetCanvas(TCanvas3D* NewCanvas);
  // Hands the canvas to the caller (who then owns it) and leaves the panel without one.
  TCanvas3D* TakeCanvas() { return std::exchange(FCanvas, nullptr); }

  // ---- Change helpers: store and repaint only when the value differs ----
  void UpdateStringField(QString& Field, const QString& Value);
  void UpdateDoubleField(double& Field, double Value);
  void UpdateColorField(TColor& Field, TColor Value);
  void UpdateBooleanField(bool& Field, bool Value);
  void UpdateIntegerField(int& Field, int Value);

  // ---- Painting ----
  // Nothing unless AutoRepaint; else the buffer is dirtied and a paint requested.
  void Invalidate() override;
  // The colour behind the drawing.
  virtual TColor GetEffectiveBackColor() { return Color(); }
  // Draws the whole panel into Rect (ChartBounds); each kind of panel implements it.
  virtual void DrawContents(const TRect& Rect) = 0;
  // Change notification of every owned pen, brush, shadow, gradient and picture.
  virtual void SubObjectChanged(TObject* Sender);
  // Prepares the canvas on UserCanvas, computes ChartBounds and ChartRect, draws the
  // contents and shows the finished picture within UserRect.
  virtual void DrawToCanvas(TCanvas* UserCanvas, const TRect& UserRect);
  // ClientRect with a parent window, else (0, 0, Width, Height).
  virtual TRect GetPanelRect();
  // Border line, outer bevel, border band and inner bevel within Rect.
  virtual void DrawBorderAndBevels(const TRect& Rect);
  void DrawOnControl();
  // Keeps ChartRect inside ChartBounds and never empty; recomputes its size and centre.
  void NormalizeChartRect();
  // Whether drawing may clip on the current output.
  bool CanClip();
  // The canvas takes Brush with Color on BackColor; a pattern whose colour equals the
  // background becomes black (white on black).
  void SetCanvasBrush(TColor Color, TChartBrush* Brush, TColor BackColor);
  // While printing with ThinPrinterPens, 1-pixel non-solid pens become 0 wide.
  void AdjustPrinterPenWidth(TPen* Pen);
  TPoint GetMouseClientPos() const;

  // ---- Listeners ----
  void UnregisterListener(IJovEventListener* Listener) { FListeners->DropListener(Listener); }
  // Hands Event to every listener in order (a mouse event stops at CancelMouse) and
  // returns it; the caller frees it.
  TJovEvent* NotifyListeners(TJovEvent* Event);
  void NotifyMouseEvent(TJovMouseEventKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y);

  // ---- Printing and pictures ----
  // DrawToCanvas with the off-screen buffer off for the call.
  void DrawUnbuffered(TCanvas* ACanvas, const TRect& Rect);
  // DrawUnbuffered with the canvas' metafiling flag set for the call.
  void DrawForMetafile(TCanvas* ACanvas, const TRect& Rect);
  // A new metafile (owned by the caller) of the panel drawn into Rect (at least 1 x 1).
  TMetafile* CreateMetafile(bool Enhanced, const TRect& Rect);
  void SaveToMetafile(const QString& FileName);
  void SaveToMetafileRect(bool Enhanced, const QString& FileName, const TRect& Rect);
  // A new bitmap (owned by the caller) of the panel drawn into Rect, pre-filled with
  // BackColor unless it is white.
  TBitmap* RenderToBitmap(TColor BackColor, const TRect& Rect, TPixelFormat PixelFormat = pfDevice);
  void CopyToClipboardBitmap(const TRect& Rect);
  void CopyToClipboardBitmap();
  void CopyToClipboardMetafile(bool Enhanced, const TRect& Rect);
  void CopyToClipboardMetafile(bool Enhanced);
  // Draws the panel scaled into Rect of any device canvas, laid out at the print
  // resolution.
  void PrintOntoCanvas(TCanvas* ACanvas, const TRect& Rect);
  // PrintOntoCanvas on the printer's canvas; the caller begins and ends the job.
  void PrintInRect(const TRect& Rect);
  // Margins that keep the panel's proportions on the printer page.
  void GetProportionalPrintMargins(TRect& Margins);
  // The printer-page rectangle inside PrintMargins (recomputed first when proportional).
  void GetPrintPageRect(TRect& Rect);

  // ---- IView3DOptionsOwner ----
  void View3DInvalidate() override { Invalidate(); }
  void View3DScrolled(bool IsHorizontal) override { Q_UNUSED(IsHorizontal) }
  void View3DZoomChanging(int NewZoom) override { Q_UNUSED(NewZoom) }

  void Assign(TPersistent* Source) override;

  // Platform handlers.
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseLeave() override;
  bool WantsArrows() const override { return true; }
  void SysColorChange() override;

 protected:
  void AssignTo(TPersistent* Dest) override;
  void DefineProperties(TFiler* Filer) override;
  void Loaded() override;
  void CreateParams(TCreateParams& Params) override;
  void WMEraseBkgnd(TCanvas* ACanvas) override;
  // The rounded window region with BorderRound > 0, else none.
  void UpdateWindowRegion();
  // The control's own platform canvas, which the 3D canvas draws onto.
  TCanvas* WindowCanvas() const { return TCustomControl::Canvas(); }

  TRect FChartBounds;
  TRect FChartRect;
  int FChartWidth = 0;
  int FChartHeight = 0;
  int FChartXCenter = 0;
  int FChartYCenter = 0;
  int FVertDepthOffset = 0;
  int FProjectionDepth = 0;
  bool FPrinting = false;
  bool FAutoRepaint = false;

 private:
  void BorderStyleRead(TReader* Reader);
  void ReadPrintMargins(TReader* Reader);
  void WritePrintMargins(TWriter* Writer);

  int FChart3DPercent = 15;
  bool FSeriesInDepth = true;
  TChartHiddenPen* FBorder;
  int FBorderRound = 0;
  bool FCancelMouse = false;
  int FMargins[4] = {3, 4, 3, 4};
  TJovUnits FMarginUnits = muPercent;
  TCursor FOriginalCursor = crDefault;
  TZoomPanning* FPanning;
  TRect FPrintMargins{15, 15, 15, 15};
  bool FPrintProportional = true;
  int FPrintResolution = 0;
  TJovShadow* FShadow;
  bool FView3D = true;
  TView3DOptions* FView3DOptions;
  TJovEventListeners* FListeners;
  bool FRegionGuard = false;
  TCanvas3D* FCanvas = nullptr;
};

// A bevel of the panel: light and dark edges (none for bvNone) in a frame, or a
// rounded rectangle when RoundSize >= 1; Rect shrinks by Width on every side.
void DrawBevelCut(TCanvas3D* Canvas, TBevelCut Bevel, TRect& Rect, int RoundSize, int Width);

// The frame of the mouse zoom rectangle; its colour (white) is stored only when changed.
class TJovZoomPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clWhite")
 public:
  explicit TJovZoomPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// The fill of the mouse zoom rectangle: white and clear by default.
class TJovZoomBrush : public TChartBrush {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clWhite")
  Q_CLASSINFO("default:Style", "bsClear")
 public:
  explicit TJovZoomBrush(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  Q_INVOKABLE bool IsColorStored() const { return Color() != clWhite; }
  Q_INVOKABLE bool IsStyleStored() const { return Style() != bsClear; }
};

// Zoom settings plus the zoom drag.
class TJovZoom : public TZoomPanning {
  Q_OBJECT
  Q_PROPERTY(bool Allow READ Allow WRITE SetAllow)
  Q_CLASSINFO("default:Allow", "true")
  Q_PROPERTY(bool Animated READ Animated WRITE SetAnimated)
  Q_CLASSINFO("default:Animated", "false")
  Q_PROPERTY(int AnimatedSteps READ AnimatedSteps WRITE SetAnimatedSteps)
  Q_CLASSINFO("default:AnimatedSteps", "8")
  Q_PROPERTY(TJovZoomBrush* Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(JovProcsEnums::TJovZoomDirection Direction READ Direction WRITE SetDirection)
  Q_CLASSINFO("default:Direction", "tzdBoth")
  Q_PROPERTY(ControlsEnums::TShiftState KeyShift READ KeyShift WRITE SetKeyShift)
  Q_CLASSINFO("default:KeyShift", "")
  Q_PROPERTY(int MinimumPixels READ MinimumPixels WRITE SetMinimumPixels)
  Q_CLASSINFO("default:MinimumPixels", "16")
  Q_PROPERTY(ControlsEnums::TMouseButton MouseButton READ MouseButton WRITE SetMouseButton)
  Q_CLASSINFO("default:MouseButton", "mbLeft")
  Q_PROPERTY(TJovZoomPen* Pen READ Pen WRITE SetPen)
 public:
  Q_INVOKABLE explicit TJovZoom(QObject* parent = nullptr);
  ~TJovZoom() override;
  void Assign(TPersistent* Source) override;

  bool Allow() const { return FAllow; }
  void SetAllow(bool Value) { FAllow = Value; }
  bool Animated() const { return FAnimated; }
  void SetAnimated(bool Value) { FAnimated = Value; }
  int AnimatedSteps() const { return FAnimatedSteps; }
  void SetAnimatedSteps(int Value) { FAnimatedSteps = Value; }
  // Created on first use; nullptr frees it, another value is copied.
  TJovZoomBrush* Brush();
  void SetBrush(TJovZoomBrush* Value);
  bool HasBrush() const { return FBrush != nullptr; }
  TJovZoomDirection Direction() const { return FDirection; }
  void SetDirection(TJovZoomDirection Value) { FDirection = Value; }
  TShiftState KeyShift() const { return FKeyShift; }
  void SetKeyShift(TShiftState Value) { FKeyShift = Value; }
  int MinimumPixels() const { return FMinimumPixels; }
  void SetMinimumPixels(int Value) { FMinimumPixels = Value; }
  TMouseButton MouseButton() const { return FMouseButton; }
  void SetMouseButton(TMouseButton Value) { FMouseButton = Value; }
  // Created on first use; nullptr frees it, another value is copied.
  TJovZoomPen* Pen();
  void SetPen(TJovZoomPen* Value);
  bool HasPen() const { return FPen != nullptr; }
  Q_INVOKABLE bool IsBrushStored() const { return FBrush != nullptr; }
  Q_INVOKABLE bool IsPenStored() const { return FPen != nullptr; }

 private:
  bool FAllow = true;
  bool FAnimated = false;
  int FAnimatedSteps = 8;
  TJovZoomBrush* FBrush = nullptr;
  TJovZoomDirection FDirection = tzdBoth;
  TShiftState FKeyShift;
  int FMinimumPixels = 16;
  TMouseButton FMouseButton = mbLeft;
  TJovZoomPen* FPen = nullptr;
};

// The panel with background colour or gradient, back image, drop shadow and the
// zoom and panning settings; what every chart and the free 3D drawing paint first.
class TCustomJovPanelExtended : public TCustomJovPanel {
  Q_OBJECT
 public:
  explicit TCustomJovPanelExtended(TComponent* AOwner);
  ~TCustomJovPanelExtended() override;
  void Assign(TPersistent* Source) override;

  TPanningMode AllowPanning() const { return FAllowPanning; }
  void SetAllowPanning(TPanningMode Value) { FAllowPanning = Value; }
  // Created on first use with SubObjectChanged as its change notification; nullptr
  // frees it, another picture is copied.
  TPicture* BackImage();
  void SetBackImage(TPicture* Value);
  // Loads the back image from a file; a file that cannot be read raises the
  // picture's error and leaves the panel as it was.
  void LoadBackImageFromFile(const QString& FileName);
  bool BackImageInside() const { return FBackImageInside; }
  void SetBackImageInside(bool Value) { UpdateBooleanField(FBackImageInside, Value); }
  TJovBackImageMode BackImageMode() const { return FBackImageMode; }
  void SetBackImageMode(TJovBackImageMode Value);
  // Read and written on the picture's graphic; False without one.
  bool BackImageTransp() const;
  void SetBackImageTransp(bool Value);
  // Created on first use; nullptr frees it, another gradient is copied.
  TJovGradient* Gradient();
  void SetGradient(TJovGradient* Value);
  bool HasGradient() const { return FGradient != nullptr; }
  TJovZoom* Zoom() const { return FZoom; }
  void SetZoom(TJovZoom* Value) { FZoom->Assign(Value); }
  // Whether the axes hold a zoomed scale.
  bool Zoomed() const { return FZoomed; }
  void SetZoomed(bool Value) { FZoomed = Value; }
  // A picture exists and holds a graphic.
  bool HasBackImage() const;

  // Fills Rect with the gradient or the panel colour.
  virtual void FillBackground(const TRect& Rect);
  // Shadow, fill, back image (unless inside) and the border and bevels.
  virtual void DrawBackground(const TRect& Rect);
  // Fires OnUndoZoom, invalidates, Zoomed := False.
  virtual void UndoZoom();
  // The back image over Rect at depth Z in its mode.
  void DrawBackImage(const TRect& Rect, int Z);
  // The zoom rectangle of the current drag in an inverting pen: drawn twice, it is gone.
  void DrawZoomRectangle();
  // Draws the zoom rectangle into the off-screen buffer and shows it at once.
  void ToggleZoomRectangle();

  TNotifyEvent OnAfterDraw;
  TNotifyEvent OnScroll;
  TNotifyEvent OnUndoZoom;
  TNotifyEvent OnZoom;

  Q_INVOKABLE bool IsBackImageStored() const { return HasBackImage(); }
  Q_INVOKABLE bool IsGradientStored() const;

 protected:
  void DefineProperties(TFiler* Filer) override;

 private:
  TPanningMode FAllowPanning = pmBoth;
  TPicture* FBackImage = nullptr;
  bool FBackImageInside = false;
  TJovBackImageMode FBackImageMode = pbmStretch;
  TJovGradient* FGradient = nullptr;
  TJovZoom* FZoom;
  bool FZoomed = false;
};

// A 24-bit bitmap of the chart's size, drawn at twice the size and averaged down.
TBitmap* AntiAliasedBitmap(TCustomJovPanel* Chart);
