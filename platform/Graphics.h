// The platform's graphics: colours, pens, brushes, fonts, regions, the GDI-semantics
// canvas drawing through QPainter into QImage off-screen buffers (or any paint device),
// bitmaps on QImage, and pictures with their registry of file formats.
//
// Semantics follow the original device contexts: integer coordinates, rectangles with
// exclusive right and bottom edges, no anti-aliasing unless asked, hatch brushes on an
// 8x8 grid aligned to the device origin, raster operations (copy, XOR, NOT XOR) on QImage
// targets, one current path per canvas, and a clip that is saved and restored explicitly.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QFontMetrics>
#include <QImage>
#include <QMetaType>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "Classes.h"
#include "SysUtils.h"
#include "Types.h"

class QPaintDevice;
class QPainter;
class TCanvas;
class TBitmap;
class TStream;

// 32-bit colour, red in the low byte; a distinct type so that properties keep "TColor".
struct TColor {
  std::int32_t Value = 0;
  constexpr TColor() = default;
  constexpr TColor(std::int32_t v) : Value(v) {}
  constexpr TColor(std::uint32_t v) : Value(static_cast<std::int32_t>(v)) {}
  constexpr operator std::int32_t() const { return Value; }
};
Q_DECLARE_METATYPE(TColor)

constexpr TColor RGB(int R, int G, int B) {
  return TColor(static_cast<std::int32_t>((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16)));
}
constexpr int GetRValue(TColor C) { return C.Value & 0xFF; }
constexpr int GetGValue(TColor C) { return (C.Value >> 8) & 0xFF; }
constexpr int GetBValue(TColor C) { return (C.Value >> 16) & 0xFF; }

// Named colours.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clLtGray = 0xC0C0C0, clDkGray = 0x808080, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6,
                 clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
// No colour, and the default colour (meaning depends on who holds it).
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// System colours: 0xFF000000 or the system colour index.
constexpr std::uint32_t clSystemColor = 0xFF000000u;
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1,
                 clActiveCaption = clSystemColor | 2, clInactiveCaption = clSystemColor | 3,
                 clMenu = clSystemColor | 4, clWindow = clSystemColor | 5, clWindowFrame = clSystemColor | 6,
                 clMenuText = clSystemColor | 7, clWindowText = clSystemColor | 8,
                 clCaptionText = clSystemColor | 9, clActiveBorder = clSystemColor | 10,
                 clInactiveBorder = clSystemColor | 11, clAppWorkSpace = clSystemColor | 12,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14,
                 clBtnFace = clSystemColor | 15, clBtnShadow = clSystemColor | 16,
                 clGrayText = clSystemColor | 17, clBtnText = clSystemColor | 18,
                 clInactiveCaptionText = clSystemColor | 19, clBtnHighlight = clSystemColor | 20,
                 cl3DDkShadow = clSystemColor | 21, cl3DLight = clSystemColor | 22,
                 clInfoText = clSystemColor | 23, clInfoBk = clSystemColor | 24,
                 clHotLight = clSystemColor | 26, clGradientActiveCaption = clSystemColor | 27,
                 clGradientInactiveCaption = clSystemColor | 28, clMenuHighlight = clSystemColor | 29,
                 clMenuBar = clSystemColor | 30;

// A system colour becomes its RGB value (fixed classic values, stable for tests); others pass.
TColor ColorToRGB(TColor Color);
QColor ColorToQColor(TColor Color);
TColor QColorToColor(const QColor& C);
// Identifier ("clRed") of a named colour, or empty; and back (false when unknown).
QString ColorToIdent(TColor Color);
bool IdentToColor(const QString& Ident, TColor& Color);

// Enumerations of the graphics objects, with names for streaming.
namespace GraphicsEnums {
Q_NAMESPACE
enum TPenStyle : int { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
Q_ENUM_NS(TPenStyle)
enum TPenMode : int {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
Q_ENUM_NS(TPenMode)
// End caps and joins of geometric pens.
enum TPenEndCap : int { pecRound, pecSquare, pecFlat };
Q_ENUM_NS(TPenEndCap)
enum TPenJoin : int { pjRound, pjBevel, pjMiter };
Q_ENUM_NS(TPenJoin)
enum TBrushStyle : int {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
Q_ENUM_NS(TBrushStyle)
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)
enum TFontPitch : int { fpDefault, fpVariable, fpFixed };
Q_ENUM_NS(TFontPitch)
enum TFontQuality : int { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType };
Q_ENUM_NS(TFontQuality)
enum TPixelFormat : int { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
Q_ENUM_NS(TPixelFormat)
// Ways to combine two regions.
enum TRegionCombine : int { rcAnd, rcOr, rcXor, rcDiff, rcCopy };
Q_ENUM_NS(TRegionCombine)
}  // namespace GraphicsEnums
using namespace GraphicsEnums;
Q_DECLARE_OPERATORS_FOR_FLAGS(GraphicsEnums::TFontStyles)

using TFontCharset = Byte;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset ANSI_CHARSET = 0;

// Text alignment flags of the device (horizontal part plus vertical reference).
constexpr int TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;
// Background modes.
constexpr int TRANSPARENT = 1, OPAQUE = 2;

// Windows font names mapped once to installed families (Liberation, DejaVu).
QString MapFontFamily(const QString& Name);

// Start and end of the unit: registers and unregisters the bitmap file format.
void InitializeGraphics();
void FinalizeGraphics();

// Base of pens, brushes and fonts: tells its holder of every change.
class TGraphicsObject : public TPersistent {
  Q_OBJECT
 public:
  using TPersistent::TPersistent;
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
};

class TPen : public TGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(GraphicsEnums::TPenStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(GraphicsEnums::TPenMode Mode READ Mode WRITE SetMode)
 public:
  Q_INVOKABLE explicit TPen(QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  int Width() const { return FWidth; }
  void SetWidth(int Value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode Value);

  // What an extended pen adds (not published): a geometric pen of any width with its
  // end cap and join, and the cosmetic 1-pixel pen that sets every other pixel.
  bool Geometric() const { return FGeometric; }
  void SetGeometric(bool Value);
  TPenEndCap EndCap() const { return FEndCap; }
  void SetEndCap(TPenEndCap Value);
  TPenJoin Join() const { return FJoin; }
  void SetJoin(TPenJoin Value);
  bool Alternate() const { return FAlternate; }
  void SetAlternate(bool Value);

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
  bool FGeometric = false;
  TPenEndCap FEndCap = pecRound;
  TPenJoin FJoin = pjRound;
  bool FAlternate = false;
};

class TBrush : public TGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(GraphicsEnums::TBrushStyle Style READ Style WRITE SetStyle)
 public:
  Q_INVOKABLE explicit TBrush(QObject* parent = nullptr);
  ~TBrush() override;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);  // also makes a clear brush solid, as the platform did
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value);
  // Pattern bitmap (copied in; nullptr removes it). A two-colour pattern paints its dark
  // pixels in the text colour and its light pixels in the background colour.
  TBitmap* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(TBitmap* Value);

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  std::unique_ptr<TBitmap> FBitmap;
};

class TFont : public TGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(TFontCharset Charset READ Charset WRITE SetCharset)
  Q_CLASSINFO("default:Charset", "1")
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(GraphicsEnums::TFontPitch Pitch READ Pitch WRITE SetPitch)
  Q_CLASSINFO("default:Pitch", "fpDefault")
  Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
  Q_PROPERTY(GraphicsEnums::TFontStyles Style READ Style WRITE SetStyle)
 public:
  Q_INVOKABLE explicit TFont(QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Negative: character height in pixels; positive: cell height. Size is in points.
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  int Size() const;
  void SetSize(int Value);
  QString Name() const { return FName; }
  void SetName(const QString& Value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value);  // keeps Size, recomputes Height

  // What a logical font adds (not published): escapement and orientation in tenths of
  // a degree, and the output quality.
  int Escapement() const { return FEscapement; }
  void SetEscapement(int Value);
  int Orientation() const { return FOrientation; }
  void SetOrientation(int Value);
  TFontQuality Quality() const { return FQuality; }
  void SetQuality(TFontQuality Value);

  // The Qt font for drawing (pixel size from Height, family mapped).
  QFont ToQFont() const;

 private:
  TFontCharset FCharset = DEFAULT_CHARSET;
  TColor FColor = clWindowText;
  int FHeight = -11;  // 8 points at 96 pixels per inch
  QString FName = QStringLiteral("MS Sans Serif");
  TFontPitch FPitch = fpDefault;
  TFontStyles FStyle;
  int FPixelsPerInch = 96;
  int FEscapement = 0;
  int FOrientation = 0;
  TFontQuality FQuality = fqDefault;
};

// A device region: the union of rectangles, ellipses, rounded rectangles and polygons.
class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(const QRegion& R) : FRegion(R) {}
  static TRegion FromRect(const TRect& R);
  static TRegion FromEllipse(const TRect& R);
  static TRegion FromRoundRect(const TRect& R, int CornerWidth, int CornerHeight);
  // Alternate (even-odd) filling, as the polygon regions of the original.
  static TRegion FromPolygon(const TPoint* Points, int Count, bool Winding = false);
  // The pixels whose centres lie inside the filled path.
  static TRegion FromPath(const QPainterPath& Path);
  void Combine(const TRegion& Other, TRegionCombine Mode);
  bool IsEmpty() const { return FRegion.isEmpty(); }
  bool Contains(int X, int Y) const { return FRegion.contains(QPoint(X, Y)); }
  TRect BoundingRect() const;
  const QRegion& ToQRegion() const { return FRegion; }

 private:
  QRegion FRegion;
};

// GDI-semantics canvas. It draws on a paint device; raster ops other than copy and the
// pixel operations need a QImage target. Pen, brush and font changes take effect at the
// next primitive.
class TCanvas : public TPersistent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCanvas(QObject* parent = nullptr);
  ~TCanvas() override;

  // The device drawn on; an image target allows raster ops and pixel access.
  void SetTarget(QImage* Image);
  void SetDevice(QPaintDevice* Device);
  QImage* Image() const { return FImage; }
  QPaintDevice* Device() const { return FDevice; }
  bool HandleAllocated() const { return FDevice != nullptr; }
  int PixelsPerInch() const;  // of the device; 96 for images

  TPen* Pen() const { return FPen; }
  TBrush* Brush() const { return FBrush; }
  TFont* Font() const { return FFont; }
  void SetPen(TPen* Value) { FPen->Assign(Value); }
  void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
  void SetFont(TFont* Value) { FFont->Assign(Value); }

  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint P) { FPenPos = P; }

  // Device state.
  int TextAlign() const { return FTextAlign; }  // TA_* flags
  void SetTextAlign(int Flags) { FTextAlign = Flags; }
  int BackgroundMode() const { return FBkMode; }  // TRANSPARENT or OPAQUE
  void SetBackgroundMode(int Mode);
  TColor BackgroundColor() const { return FBkColor; }
  void SetBackgroundColor(TColor Color);
  // Colour of text and of the dark pixels of two-colour pattern brushes (the font colour
  // by default: selecting a font colour sets it).
  TColor TextColor() const;
  void SetTextColor(TColor Color);
  int TextCharacterExtra() const { return FCharExtra; }
  void SetTextCharacterExtra(int Pixels);
  TPoint BrushOrigin() const { return FBrushOrigin; }
  void SetBrushOrigin(TPoint P);
  // Arcs of paths and DrawArc-like primitives run clockwise when set.
  bool ArcClockwise() const { return FArcClockwise; }
  void SetArcClockwise(bool Value) { FArcClockwise = Value; }
  // Off by default so that pixels are those of the original.
  bool AntiAlias() const { return FAntiAlias; }
  void SetAntiAlias(bool Value) { FAntiAlias = Value; }

  // Primitives.
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);  // excludes the end pixel, as GDI does
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  void RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
  // Counter-clockwise from the ray towards (X3, Y3) to the ray towards (X4, Y4), unless
  // ArcClockwise.
  void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
  void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
  void Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
  void Polyline(const TPoint* Points, int Count);
  void Polyline(const std::vector<TPoint>& Points) { Polyline(Points.data(), int(Points.size())); }
  // Alternate (even-odd) filling unless Winding.
  void Polygon(const TPoint* Points, int Count, bool Winding = false);
  void Polygon(const std::vector<TPoint>& Points) { Polygon(Points.data(), int(Points.size())); }
  // 3n + 1 points: start, then control, control, end for each curve.
  void PolyBezier(const TPoint* Points, int Count);
  void FillRect(const TRect& R);                                     // brush only
  void FrameRect(const TRect& R);                                    // one-pixel frame in the brush colour
  // Fills R in the pen's colour where a one-pixel solid pen in copy mode would set the
  // same pixels with lines (frames and bevels on an image); false, drawing nothing, for
  // any other pen or device.
  bool FillWithPen(const TRect& R);
  // A horizontal or vertical line of a two-pixel pen in copy mode (axis lines), as the
  // one box of pixels its stroke covers; false, drawing nothing, for any other line, pen
  // or device. Moves the pen to the end as LineTo does.
  bool FillWideStraightLine(int X0, int Y0, int X1, int Y1);
  void TextOut(int X, int Y, const QString& Text);                   // at the alignment point, current font
  void TextRect(const TRect& R, int X, int Y, const QString& Text);  // clipped to R
  int TextWidth(const QString& Text);
  int TextHeight(const QString& Text);
  QSize TextExtent(const QString& Text);
  // Font metrics of the selected font (ascent, descent, internal leading, average width).
  int TextAscent();
  int TextDescent();
  TColor Pixel(int X, int Y) const;  // clNone (as -1 in the original) outside or without image
  void SetPixel(int X, int Y, TColor Color);
  // Pictures and buffer copies.
  void Draw(int X, int Y, class TGraphic* Graphic);
  void StretchDraw(const TRect& R, class TGraphic* Graphic);
  void CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect);
  void DrawImage(int X, int Y, const QImage& Image);           // plain pixel copy
  void StretchDrawImage(const TRect& R, const QImage& Image);  // scaled into R, alpha blended

  // Paths: primitives between BeginPath and EndPath build the path instead of drawing.
  void BeginPath();
  void EndPath();
  void AbortPath();
  bool InPath() const { return FInPath; }
  void CloseFigure();
  void WidenPath();  // with the current pen
  void StrokePath();
  void FillPath();
  void StrokeAndFillPath();
  // Intersects the clip with the path (the path is consumed).
  void SelectClipPath();
  const QPainterPath& Path() const { return FPath; }

  // Clipping (device coordinates). Without a clip everything is drawn; a clip that is
  // an empty region draws nothing (as two disjoint clips intersected must).
  bool HasClip() const { return FHasClip; }
  TRegion ClipRegion() const { return FClip; }
  void SetClipRegion(const TRegion& R);  // replaces
  void IntersectClip(const TRegion& R);
  void ExcludeClip(const TRect& R);
  void RemoveClip();
  // Saves and restores the whole device state (pen, brush, font, clip, alignment, modes).
  int SaveDC();
  void RestoreDC(int Saved = -1);

  // A painter on the device with the current clip, for drawing the platform does not
  // model (widgets, Qt-only effects); ended when the next primitive or EndPaint runs.
  QPainter* BeginPaint();
  void EndPaint();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  // Around every primitive that changes the picture.
  virtual void Changing();
  virtual void Changed();

 private:
  struct State;
  // uDirect: the caller writes pixels itself; the painter's pen and brush are left as they are.
  enum TUse : int { uPen = 1, uBrush = 2, uRop = 4, uDirect = 8 };
  QPainter* Painter();
  QPainter* Prepare(int Use);  // painter with clip, raster op, pen and brush in place; or null
  void ApplyRasterOp(QPainter* P, bool Fill);
  QPen MakePen() const;
  QBrush MakeBrush() const;
  QPen CachedPen();  // MakePen's, from the cache when built before
  QBrush CachedBrush();
  bool PenVisible() const;
  bool BrushVisible() const;
  bool RasterOpLayered() const;
  void DrawShape(const QRect& Bounds, const std::function<void(QPainter*)>& Draw);
  // Rectangle's fast case; False when it does not apply and nothing was drawn.
  bool ThinSolidRectangle(int X1, int Y1, int X2, int Y2);
  int DrawText(QPainter* P, int X, int Y, const QString& Text);  // the text's width
  const QStaticText& StaticText(const QString& Text);
  void TextLayout(const QString& Text, int& DX, int& DY, int& W, int& Ascent, int& Descent);
  const QFont& CurrentQFont();
  const QFontMetrics& CurrentMetrics();  // of CurrentQFont, kept until the font changes
  class TCanvasAdvances& CurrentAdvances();  // the same, and widths from character advances
  QRegion DeviceRegion() const;
  void ClipChanged() { ++FClipSerial; }
  void ArcPath(QPainterPath& Path, int Kind, int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
  void PathMoveIfNeeded();
  void FontChanged();
  QImage* FImage = nullptr;
  QPaintDevice* FDevice = nullptr;
  TPen* FPen;
  TBrush* FBrush;
  TFont* FFont;
  TPoint FPenPos;
  int FTextAlign = TA_LEFT | TA_TOP;
  int FBkMode = OPAQUE;
  TColor FBkColor = clWhite;
  TColor FTextColor = clBlack;
  bool FTextColorSet = false;
  int FCharExtra = 0;
  TPoint FBrushOrigin;
  bool FArcClockwise = false;
  bool FAntiAlias = false;
  bool FInPath = false;
  QPainterPath FPath;
  bool FHasClip = false;
  TRegion FClip;
  std::vector<std::unique_ptr<State>> FSaved;
  std::unique_ptr<QPainter> FPainter;
  // What the cached painter has applied; dirty flags are set by the objects' changes.
  bool FPenDirty = true;
  bool FBrushDirty = true;
  bool FFontDirty = true;
  bool FUserPainted = false;
  int FClipSerial = 0;
  int FAppliedClip = -1;
  int FAppliedOp = -1;
  int FAppliedAA = -1;
  QPen FQPen;
  QBrush FQBrush;
  // The last pens and solid brushes built, by what they were built from: candles and bars
  // switch between a few colours, and a QPen or QBrush built anew allocates each time.
  struct TPenKey {
    QRgb Color;
    int Width, Style, Mode, EndCap, Join;
    bool Geometric, Alternate;
    bool operator==(const TPenKey&) const = default;
  };
  static constexpr int CacheSize = 4;
  TPenKey FPenKeys[CacheSize] = {};
  QPen FPens[CacheSize];
  int FPenCount = 0, FPenNext = 0;
  QRgb FBrushKeys[CacheSize] = {};
  QBrush FBrushes[CacheSize];
  int FBrushCount = 0, FBrushNext = 0;
  QFont FQFont;
  // What FQFont was made from: a font assigned again with the same face keeps it.
  struct TQFontKey {
    QString Name;
    int Style = -1, Pitch = -1, Quality = -1, Height = 0, CharExtra = 0;
    bool operator==(const TQFontKey&) const = default;
  } FQFontKey;
  // Texts laid out once for the raster engine (axis labels repeat every paint), for the
  // last few fonts, the latest first; a font's texts are dropped past their bound.
  struct TStaticTexts {
    TQFontKey Font;
    QHash<QString, QStaticText> Texts;
  };
  std::vector<TStaticTexts> FStaticTexts;
  std::unique_ptr<QFontMetrics> FMetrics;
  std::shared_ptr<class TCanvasAdvances> FAdvances;  // metrics and character widths of FQFont
  TColor FLastFontColor = clBlack;
  std::vector<QPoint> FPoints;  // scratch for polylines, kept between calls
};

// A polyline with the pixels the raster engine's aliased one-pixel cosmetic stroker sets,
// written straight into an RGB32 or ARGB32_Premultiplied image in the opaque colour Color
// (0xAARRGGBB), the points moved by (DX, DY) and the pixels kept within Clip; Caps for a
// pen whose ends are not flat.
void DrawThinPolyline(QImage& Image, const TPoint* Points, int Count, QRgb Color, const QRect& Clip,
                      double DX = 0, double DY = 0, bool Caps = false);
// The same with P's pen, when P paints Image with a solid opaque pen one pixel wide, no
// anti-aliasing, source-over and at most a translation, clipped to nothing or to the one
// rectangle of Clip (in device pixels). False, and nothing drawn, when any of that fails.
bool DrawThinPolyline(QPainter* P, QImage* Image, const QRegion* Clip, const TPoint* Points, int Count);

// Base of pictures: bitmaps, metafiles, JPEG, PNG, GIF ...
class TGraphic : public TPersistent {
  Q_OBJECT
 public:
  using TPersistent::TPersistent;
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int Value) = 0;
  virtual void SetHeight(int Value) = 0;
  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool Value) {
    FTransparent = Value;
    Changed();
  }
  virtual void Draw(TCanvas* Canvas, const TRect& R) = 0;  // stretched into R
  virtual void LoadFromStream(TStream* Stream) = 0;
  virtual void SaveToStream(TStream* Stream) = 0;
  void LoadFromFile(const QString& FileName);
  void SaveToFile(const QString& FileName);
  // The picture as an image (for patterns, scaling, exports).
  virtual QImage ToImage() const = 0;
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
  bool FTransparent = false;
};

PLOTVANE_EXCEPTION(EInvalidGraphicOperation, Exception)

// The largest picture any reader decodes and the editors load: at most MaxPictureSide
// pixels a side and MaxPicturePixels in all (256 MB at 32 bits), checked on the size a
// file announces before its pixels are decoded.
constexpr int MaxPictureSide = 16384;
constexpr Int64 MaxPicturePixels = Int64(64) * 1024 * 1024;
bool PictureSizeAllowed(Int64 Width, Int64 Height);
// "Picture too large: W x H pixels (at most ...)".
QString PictureTooLargeMessage(Int64 Width, Int64 Height);
// Raises EInvalidGraphic with that message when the size is not allowed.
void CheckPictureSize(Int64 Width, Int64 Height);

using TGraphicFactory = std::function<TGraphic*()>;

class TBitmap : public TGraphic {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBitmap(QObject* parent = nullptr);
  ~TBitmap() override;
  void Assign(TPersistent* Source) override;

  bool Empty() const override { return Width() == 0 || Height() == 0; }
  int Width() const override { return FImage.isNull() ? FWidth : FImage.width(); }
  int Height() const override { return FImage.isNull() ? FHeight : FImage.height(); }
  void SetWidth(int Value) override;
  void SetHeight(int Value) override;
  void SetSize(int W, int H);
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat Value);
  bool Monochrome() const { return FPixelFormat == pf1bit; }
  void SetMonochrome(bool Value);
  bool IgnorePalette() const { return FIgnorePalette; }
  void SetIgnorePalette(bool Value) { FIgnorePalette = Value; }
  TColor TransparentColor() const;  // the bottom-left pixel unless set
  void SetTransparentColor(TColor Value);
  // Rows of the image in its pixel format (24-bit rows are BGR triplets, as the original).
  uchar* ScanLine(int Row);
  TCanvas* Canvas();  // drawing into the bitmap
  void Draw(TCanvas* Canvas, const TRect& R) override;
  void LoadFromStream(TStream* Stream) override;  // BMP
  void SaveToStream(TStream* Stream) override;    // BMP
  QImage ToImage() const override;
  QImage& Image();
  const QImage& Image() const;
  void SetImage(const QImage& Image);

 private:
  friend class TBitmapCanvas;
  // Formats the painter cannot draw on (indexed) are drawn through a 32-bit copy that
  // goes back into the image before anyone reads it.
  void Sync() const;
  void PrepareCanvas();
  mutable QImage FImage;
  QImage FShadow;
  mutable bool FShadowActive = false;
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = pfDevice;
  bool FIgnorePalette = false;
  bool FTransparentColorSet = false;
  TColor FTransparentColor = clDefault;
  TCanvas* FCanvas = nullptr;
};

// A picture of any registered format.
class TPicture : public TPersistent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPicture(QObject* parent = nullptr);
  ~TPicture() override;
  void Assign(TPersistent* Source) override;

  TGraphic* Graphic() const { return FGraphic.get(); }
  void SetGraphic(TGraphic* Value);  // copied
  // The graphic as a bitmap (converted and replacing the graphic when it is another kind).
  TBitmap* Bitmap();
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }
  bool Empty() const { return !FGraphic || FGraphic->Empty(); }
  // By extension through the registry; unknown extensions raise EInvalidGraphic
  // "Unknown picture file extension (.%s)"; the picture is unchanged on any error.
  void LoadFromFile(const QString& FileName);
  void SaveToFile(const QString& FileName);

  static void RegisterFileFormat(const QString& Extension, const QString& Description,
                                 const QString& ClassName, TGraphicFactory Factory);
  static void UnregisterFileFormat(const QString& ClassName);
  // "All (*.a;*.b)|*.a;*.b|Description (*.a)|*.a|..." of the registered formats.
  static QString GraphicFilter();
  TNotifyEvent OnChange;

 protected:
  // In a component stream a picture is the binary property "Data": the graphic's class
  // name (a length byte and its characters), then the graphic's own bytes.
  void DefineProperties(TFiler* Filer) override;

 private:
  void Changed();
  void ReadData(TStream* Stream);
  void WriteData(TStream* Stream);
  std::unique_ptr<TGraphic> FGraphic;
};
