// The panel unit's shared routines and unit variables: hit tests of points against
// segments, polygons, triangles and ellipses; the date-time step table and calendar
// stepping; sorting through callbacks; unique component names; separated lists;
// bitmaps found by class name; the default series palette; the quiet library loader;
// the check box of legends and lists; the translation hook; the global switches of
// the panel; and the panel's event listeners with their event classes and the base
// of the data exporters.
#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "Classes.h"
#include "Graphics.h"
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

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateValue {
  ssShift = 0x01,
  ssAlt = 0x02,
  ssCtrl = 0x04,
  ssLeft = 0x08,
  ssRight = 0x10,
  ssMiddle = 0x20,
  ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateValue)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

class TChartSeries;

// Created by the sender, handed to every listener, then freed by the sender.
class TJovEvent {
 public:
  virtual ~TJovEvent() = default;
  TObject* Sender = nullptr;  // the panel
};

enum TJovMouseEventKind { meDown = 0, meUp = 1, meMove = 2 };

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

// Receives the panel's events. The list does not own its listeners: a listener
// drops itself when it detaches or is destroyed.
class IJovEventListener {
 public:
  virtual void ProcessEvent(TJovEvent* Event) = 0;

 protected:
  ~IJovEventListener() = default;
};

// The listeners of one panel, in registration order.
class TJovEventListeners {
 public:
  int Count() const { return int(FItems.size()); }
  // The index of the listener when listed already; else appended and its new index.
  int AddListener(IJovEventListener* Listener);
  // Raises EListError on a bad index.
  IJovEventListener* GetListener(int Index) const;
  int IndexOf(IJovEventListener* Listener) const { return int(FItems.indexOf(Listener)); }
  // The former index of the listener, which is removed; -1 when not listed.
  int DropListener(IJovEventListener* Listener);
  void Clear() { FItems.clear(); }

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
