// The chart canvas unit: the value objects every chart part paints with (pens,
// brushes, gradients, shadows, fonts, the 3D view options), the abstract 2D and 3D
// drawing surfaces (TJovCanvas, TCanvas3D) that every output implements, the GDI
// canvas TJovCanvas3D with its projection and off-screen buffer, blending of
// transparent parts, and the colour and geometry helpers shared by the engine.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

#include "Classes.h"
#include "Graphics.h"
#include "Types.h"

// Named ahead of their definitions because the units refer to each other in a circle: TJovShadow
// and the gradients take canvas pointers, while the canvases take the pens, brushes and fonts
// defined in between. A pointer needs just the name; inline code that uses a canvas member has to
// come after that class's body.
class TJovCanvas;
class TCanvas3D;
class TJovCanvas3D;
class TJovBlend;

namespace JoCanvasEnums {
// Gives the namespace a meta-object of its own, without which the Q_ENUM_NS lines below would not
// compile. With it, enumerators can be found by their text, such as the esRound in a Q_CLASSINFO
// default, and properties name these types with the JoCanvasEnums:: prefix.
Q_NAMESPACE
enum TPenEndStyle : int { esRound, esSquare, esFlat };
Q_ENUM_NS(TPenEndStyle)
enum TGradientDirection : int {
  gdTopBottom,
  gdBottomTop,
  gdLeftRight,
  gdRightLeft,
  gdFromCenter,
  gdFromTopLeft,
  gdFromBottomLeft,
  gdRadial
};
Q_ENUM_NS(TGradientDirection)
enum TJovCanvasSurfaceStyle : int { tcsSolid, tcsWire, tcsDot };
Q_ENUM_NS(TJovCanvasSurfaceStyle)
// Device background modes (values of the device: 1 transparent, 2 opaque).
enum TCanvasBackMode : int { cbmNone, cbmTransparent, cbmOpaque };
// cbmNone takes the value 0, which puts the next two on the device's 1 and 2. A new mode inserted
// before them would shift both off the device values.
Q_ENUM_NS(TCanvasBackMode)
}  // namespace JoCanvasEnums
using namespace JoCanvasEnums;

// Percent 0..100 of transparency of shadows, shapes, areas, bars and walls.
using TJovTransparency = int;

// Whole-number coordinates, as handed to DrawTriangle3D and filled in by the surface cell
// callback. A default-constructed point is the origin, not an indeterminate value.
struct TPoint3D {
  int X = 0;
  int Y = 0;
  int Z = 0;
};

// The fractional counterpart of TPoint3D, used for TCanvas3D::RotationCenter, where rounding to
// whole units would lose part of the position.
struct TPoint3DFloat {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Unit globals.
extern bool IsWindowsNT;     // enables the extended pens (small dots, geometric pens)
// TJovFont's stored-tests read this and DefaultFontName at the moment they are called. Changing
// either global therefore changes which existing fonts count as altered, although no font itself
// has changed.
extern int DefaultFontSize;  // library default font, set by InitDefaultFont
extern QString DefaultFontName;
extern int DarkSideAmount;      // darkening of the sides of solids
extern int DarkTopAmount;       // darkening of tops and bottoms of solids
extern int DefaultConePercent;  // top size of a cone drawn with percent 0

// Has to run before the stored-tests of TJovFont are relied on, because those compare size and
// name with the two globals set here.
void InitDefaultFont();
void InitializeJoCanvas();
void FinalizeJoCanvas();

// Colour helpers.
TColor DarkenColor(TColor Color, int Amount);
TColor LightenColor(TColor Color, int Amount);
// The parameter is a reference to an array of exactly three bytes, so a pointer or an array of
// another length is rejected by the compiler.
void ColorToPixelBytes(TColor Color, Byte (&Bytes)[3]);  // blue, green, red

// Geometry helpers.
bool IsBackFacingPoints(const TPoint& P0, const TPoint& P1, const TPoint& P2);
bool IsBackFacing(const TPoint (&P)[3]);
inline TPoint MakePoint(int X, int Y) { return TPoint(X, Y); }
inline TRect MakeRect(int Left, int Top, int Right, int Bottom) { return TRect(Left, Top, Right, Bottom); }
// A half-open test: the left and top edges belong to the rectangle, the right and bottom ones do
// not. With Left 10 and Right 20, X = 10 is inside and X = 20 outside. This fits PolygonBounds:
// points from X 3 to 9 give Right 10, so 9 still counts as inside. An empty rectangle, or one with
// swapped edges, contains no point, since Left <= X < Right cannot hold when Left >= Right.
inline bool PointInsideRect(const TRect& R, int X, int Y) {
  return R.Left <= X && X < R.Right && R.Top <= Y && Y < R.Bottom;
}
TRect NormalizedRect(const TRect& R);
void GetRectSize(const TRect& R, int& Width, int& Height);
void GetRectCenter(const TRect& R, int& X, int& Y);
// Bounding rectangle, right and bottom one past the largest coordinates.
TRect PolygonBounds(const TPoint* Points, int Count);
// Starts at To and goes Distance back towards From.
TPoint PointAlongLine(const TPoint& From, const TPoint& To, int Distance);
double Hypotenuse(double DX, double DY);
void ExchangeReals(double& A, double& B);
void ExchangeIntegers(int& A, int& B);

// The bitmap in grey (weighted 0.30, 0.59, 0.11 or the plain average; Invert gives
// 255 - v), returned to the device's pixel format.
void MakeBitmapGray(TBitmap* Bitmap, bool Invert, bool Weighted);

// The colour dialog with the custom colours it remembers between runs; the starting
// colour when cancelled.
TColor ShowColorDialog(QWidget* AOwner, TColor Color);
// True, and Color updated, when a different colour was chosen.
bool ChangeColorByDialog(QWidget* AOwner, TColor& Color);
// Forgets the remembered custom colours (unit shut-down).
void FreeColorDialogCustomColors();

// Clipping of a platform canvas with the one saved region shared by all canvases;
// TJovCanvas::RemoveClipping restores it.
void ClipCanvas(TCanvas* Canvas, const TRect& R);
void ClipToEllipse(TCanvas* Canvas, const TRect& R);
void ClipToRoundRect(TCanvas* Canvas, const TRect& R, int CornerSize);
// NumPoints is a count, whereas the canvas methods DrawPolygon and DrawPolyline take a HighIndex.
// The two are not interchangeable: for four points the count is 4 and the highest index is 3.
void ClipToPolygon(TCanvas* Canvas, const TPoint* Points, int NumPoints);
// Selects the saved region again (or removes clipping) and forgets it.
void UnClipCanvas(TCanvas* Canvas);

// A pen with visibility, small dots and end style.
class TChartPen : public TPen {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(GraphicsEnums::TPenStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(GraphicsEnums::TPenMode Mode READ Mode WRITE SetMode)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_PROPERTY(bool SmallDots READ SmallDots WRITE SetSmallDots)
  Q_PROPERTY(JoCanvasEnums::TPenEndStyle EndStyle READ EndStyle WRITE SetEndStyle)
  Q_CLASSINFO("default:Color", "clBlack")
  Q_CLASSINFO("default:Width", "1")
  Q_CLASSINFO("default:Style", "psSolid")
  Q_CLASSINFO("default:Mode", "pmCopy")
  Q_CLASSINFO("default:Visible", "true")
  Q_CLASSINFO("default:SmallDots", "false")
  Q_CLASSINFO("default:EndStyle", "esRound")
 public:
  explicit TChartPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  bool SmallDots() const { return FSmallDots; }
  void SetSmallDots(bool Value);
  TPenEndStyle EndStyle() const { return FEndStyle; }
  void SetEndStyle(TPenEndStyle Value);
  // Shows the pen (SetVisible(true)).
  void Show() { SetVisible(true); }
  // Goes through the setter, like Show, so hiding and showing follow the same path as a write to
  // the Visible property.
  void Hide() { SetVisible(false); }

  // Compares with a default held in the object instead of a constant, so the pen variants inherit
  // this test without overriding it. For a pen whose FDefaultColor is white, clWhite gives false
  // and clBlack gives true; for a plain pen it is the other way round. The Q_CLASSINFO default of
  // a variant and the value in the field describe the same thing and have to be changed together.
  Q_INVOKABLE bool IsColorStored() const { return Color() != FDefaultColor; }
  Q_INVOKABLE bool IsWidthStored() const { return Width() != FDefaultWidth; }
  Q_INVOKABLE bool IsStyleStored() const { return Style() != FDefaultStyle; }
  // Mode has no per-object default: the test uses the constant pmCopy for the variants too, as the
  // small-dots test below uses false.
  Q_INVOKABLE bool IsModeStored() const { return Mode() != pmCopy; }
  Q_INVOKABLE bool IsVisibleStored() const { return FVisible != FDefaultVisible; }
  Q_INVOKABLE bool IsSmallDotsStored() const { return FSmallDots; }
  Q_INVOKABLE bool IsEndStyleStored() const { return FEndStyle != FDefaultEndStyle; }

 protected:
  // Used by the variants' constructors: sets the value and its default.
  void InitDefaults(TColor Color, int Width, TPenStyle Style, bool Visible);

  // The current values come first, then the FDefault fields that the stored-tests compare against.
  // Writing a default alone leaves the look of the pen as it is and changes just the answer of the
  // test.
  bool FVisible = true;
  bool FSmallDots = false;
  TPenEndStyle FEndStyle = esRound;
  bool FDefaultVisible = true;
  // InitDefaults has no parameter for the end style, so a variant that wants another default must
  // set this field and FEndStyle itself, along with its Q_CLASSINFO entry.
  TPenEndStyle FDefaultEndStyle = esRound;
  TColor FDefaultColor = clBlack;
  int FDefaultWidth = 1;
  TPenStyle FDefaultStyle = psSolid;
};

// Hidden by default (outlines, dividing lines).
class TChartHiddenPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Visible", "false")
 public:
  explicit TChartHiddenPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// Repeats just the two entries that differ. A search for a class info by name starts at the most
// derived class, so default:Color yields clGray here, while default:Width is still found in
// TChartPen as 1.
class TDottedGrayPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clGray")
  Q_CLASSINFO("default:Style", "psDot")
 public:
  explicit TDottedGrayPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// Declares the same clGray as TDottedGrayPen but leaves the style alone, so psSolid from TChartPen
// applies.
class TDarkGrayPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clGray")
 public:
  explicit TDarkGrayPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// With 2 as the default width, an axis pen set to 1 counts as changed and a width of 2 does not,
// the reverse of a plain TChartPen. The constructor's default and the class info have to agree for
// this to hold.
class TChartAxisPen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Width", "2")
 public:
  explicit TChartAxisPen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// Black, the default of a plain pen, is a changed colour for this one and would be stored.
class TWhitePen : public TChartPen {
  Q_OBJECT
  Q_CLASSINFO("default:Color", "clWhite")
 public:
  explicit TWhitePen(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
};

// A brush with an optional picture used as its pattern.
class TChartBrush : public TBrush {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(GraphicsEnums::TBrushStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(TPicture* Image READ Image WRITE SetImage)
  Q_CLASSINFO("default:Color", "clDefault")
  Q_CLASSINFO("default:Style", "bsSolid")
 public:
  explicit TChartBrush(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  ~TChartBrush() override;
  void Assign(TPersistent* Source) override;

  // Reading has a side effect: a brush without a picture gets an empty one, after which HasImage()
  // is true. Code that just wants to know whether a picture exists should ask HasImage() or
  // HasNonEmptyImage() and leave this call for when the picture is needed.
  TPicture* Image();               // created on first read
  void SetImage(TPicture* Value);  // nullptr frees the picture, another is copied
  // True as soon as a picture object exists, even one that was created by a read and never filled.
  // Use HasNonEmptyImage() to decide whether there is a pattern to paint.
  bool HasImage() const { return FImage != nullptr; }
  bool HasNonEmptyImage() const;

  // The default is clDefault, not a concrete colour, so a brush set to any definite colour, white
  // included, counts as changed.
  Q_INVOKABLE bool IsColorStored() const { return Color() != clDefault; }
  Q_INVOKABLE bool IsStyleStored() const { return Style() != bsSolid; }
  // Asks for content, not mere presence, so a brush whose Image() was read but never filled does
  // not store an empty picture.
  Q_INVOKABLE bool IsImageStored() const { return HasNonEmptyImage(); }

 private:
  // Belongs to the brush: it stays nullptr until the first read of Image(), and SetImage copies
  // into it instead of adopting the caller's object, so the caller keeps ownership of what it
  // passes.
  TPicture* FImage = nullptr;
};

// Notifications a chart panel receives from its 3D view options.
class IView3DOptionsOwner {
 public:
  // Virtual so that an implementer deleted through this interface runs its own destructor. The
  // interface keeps the options free of any knowledge of the panel class.
  virtual ~IView3DOptionsOwner() = default;
  virtual void View3DInvalidate() = 0;
  virtual void View3DScrolled(bool IsHorizontal) = 0;
  // The new value travels as an argument, so the receiver does not depend on whether Zoom() has
  // already been updated when it is called.
  virtual void View3DZoomChanging(int NewZoom) = 0;
};

// The settings of the 3D view, kept apart from the canvas that applies them: a panel owns the
// options, SetupWindow receives a pointer to them, and CalcRotationTerms derives the rotation and
// perspective terms from them. Changes flow back to the panel through IView3DOptionsOwner.
class TView3DOptions : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(int Elevation READ Elevation WRITE SetElevation)
  Q_PROPERTY(int HorizOffset READ HorizOffset WRITE SetHorizOffset)
  Q_PROPERTY(bool Orthogonal READ Orthogonal WRITE SetOrthogonal)
  Q_PROPERTY(int OrthoAngle READ OrthoAngle WRITE SetOrthoAngle)
  Q_PROPERTY(int Perspective READ Perspective WRITE SetPerspective)
  Q_PROPERTY(int Rotation READ Rotation WRITE SetRotation)
  Q_PROPERTY(int Tilt READ Tilt WRITE SetTilt)
  Q_PROPERTY(int VertOffset READ VertOffset WRITE SetVertOffset)
  Q_PROPERTY(int Zoom READ Zoom WRITE SetZoom)
  Q_PROPERTY(bool ZoomText READ ZoomText WRITE SetZoomText)
  Q_CLASSINFO("default:Elevation", "345")
  Q_CLASSINFO("default:HorizOffset", "0")
  Q_CLASSINFO("default:Orthogonal", "true")
  Q_CLASSINFO("default:OrthoAngle", "45")
  Q_CLASSINFO("default:Perspective", "15")
  Q_CLASSINFO("default:Rotation", "345")
  Q_CLASSINFO("default:Tilt", "0")
  Q_CLASSINFO("default:VertOffset", "0")
  Q_CLASSINFO("default:Zoom", "100")
  Q_CLASSINFO("default:ZoomText", "true")
 public:
  // The owner defaults to nullptr, so options can also exist on their own, for example as a holder
  // of values to be assigned. There is no setter for the owner later.
  explicit TView3DOptions(IView3DOptionsOwner* Owner = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;
  IView3DOptionsOwner* Owner() const { return FOwner; }
  void Repaint();  // invalidates the owning panel

  int Elevation() const { return FElevation; }
  void SetElevation(int Value);
  int HorizOffset() const { return FHorizOffset; }
  void SetHorizOffset(int Value);
  bool Orthogonal() const { return FOrthogonal; }
  void SetOrthogonal(bool Value);
  // Has no influence on GetOrthoTangent while Orthogonal is false, because the result is then
  // fixed at 1. The tangent of 45 degrees is also 1, so the default angle gives that same value in
  // the orthogonal view.
  int OrthoAngle() const { return FOrthoAngle; }
  void SetOrthoAngle(int Value);
  int Perspective() const { return FPerspective; }
  void SetPerspective(int Value);
  int Rotation() const { return FRotation; }
  void SetRotation(int Value);
  int Tilt() const { return FTilt; }
  void SetTilt(int Value);
  int VertOffset() const { return FVertOffset; }
  void SetVertOffset(int Value);
  int Zoom() const { return FZoom; }
  void SetZoom(int Value);
  bool ZoomText() const { return FZoomText; }
  void SetZoomText(bool Value);
  // 1 when not orthogonal, else the tangent of the orthogonal angle.
  double GetOrthoTangent() const;

  // Each default in this class is written three times: in the Q_CLASSINFO text, in the stored-test
  // and in the field's initialiser. They must be changed together; if only the field moved to 330,
  // an untouched object would report its elevation as changed.
  Q_INVOKABLE bool IsElevationStored() const { return FElevation != 345; }
  Q_INVOKABLE bool IsHorizOffsetStored() const { return FHorizOffset != 0; }
  // Orthogonal starts as true, so it is the value false that has to be stored. ZoomText follows
  // the same pattern.
  Q_INVOKABLE bool IsOrthogonalStored() const { return !FOrthogonal; }
  Q_INVOKABLE bool IsOrthoAngleStored() const { return FOrthoAngle != 45; }
  Q_INVOKABLE bool IsPerspectiveStored() const { return FPerspective != 15; }
  Q_INVOKABLE bool IsRotationStored() const { return FRotation != 345; }
  Q_INVOKABLE bool IsTiltStored() const { return FTilt != 0; }
  Q_INVOKABLE bool IsVertOffsetStored() const { return FVertOffset != 0; }
  Q_INVOKABLE bool IsZoomStored() const { return FZoom != 100; }
  Q_INVOKABLE bool IsZoomTextStored() const { return !FZoomText; }

 private:
  // Takes the field by reference, so one routine can serve whichever integer option it is given.
  void SetIntValue(int& Field, int Value);
  // A plain pointer, since the interface is not a QObject and a QPointer could not track it. The
  // owner therefore has to outlive these options or at least any change made to them.
  IView3DOptionsOwner* FOwner;
  int FElevation = 345;
  int FHorizOffset = 0;
  bool FOrthogonal = true;
  int FOrthoAngle = 45;
  int FPerspective = 15;
  int FRotation = 345;
  int FTilt = 0;
  int FVertOffset = 0;
  int FZoom = 100;
  bool FZoomText = true;
};

// Drawing a shadow is a bracket: PrepareCanvas sets the brush and pen and may start a blend, the
// caller paints the shape, and FinishCanvas closes the bracket. When PrepareCanvas returns false
// there is nothing to draw and the shape should be skipped. DrawRectShadow and DrawEllipseShadow
// are the ready-made forms for the two common shapes.
class TJovShadow : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int HorizSize READ HorizSize WRITE SetHorizSize)
  Q_PROPERTY(int VertSize READ VertSize WRITE SetVertSize)
  Q_PROPERTY(int Transparency READ Transparency WRITE SetTransparency)
  // Color, HorizSize and VertSize compare against defaults the owner may change,
  // so only their stored-tests describe them.
  Q_CLASSINFO("default:Transparency", "0")
 public:
  explicit TJovShadow(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  ~TJovShadow() override;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  int HorizSize() const { return FHorizSize; }
  void SetHorizSize(int Value);
  int VertSize() const { return FVertSize; }
  void SetVertSize(int Value);
  TJovTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TJovTransparency Value);  // kept within 0..100
  // A signed maximum, not a magnitude: sizes 4 and 7 give 7, and sizes -5 and 3 give 3.
  int LargerSize() const { return std::max(FHorizSize, FVertSize); }
  void SetBothSizes(int Value);
  // The defaults the stored-tests compare against; owners may change them.
  TColor DefaultColor() const { return FDefaultColor; }
  // Moves just the value that IsColorStored compares with; the shadow keeps its colour and no
  // change is reported.
  void SetDefaultColor(TColor Value) { FDefaultColor = Value; }
  int DefaultSize() const { return FDefaultSize; }
  // One default serves both directions. With both sizes at 4 and a default of 0, both count as
  // changed; after SetDefaultSize(4) neither does, though the shadow looks the same.
  void SetDefaultSize(int Value) { FDefaultSize = Value; }

  // False when there is nothing to draw; else brush and pen are set and, with
  // transparency, blending over the projected shadow rectangle has started.
  bool PrepareCanvas(TCanvas3D* Canvas, const TRect& R, int Z = 0);
  // To be called after a PrepareCanvas that returned true, with the same canvas, because a blend
  // begun there is still open and the transparent part appears only once it is mixed back.
  void FinishCanvas(TCanvas3D* Canvas);
  void DrawRectShadow(TCanvas3D* Canvas, const TRect& R);
  void DrawEllipseShadow(TCanvas3D* Canvas, const TRect& R, int Z = 0);

  Q_INVOKABLE bool IsColorStored() const { return FColor != FDefaultColor; }
  Q_INVOKABLE bool IsHorizSizeStored() const { return FHorizSize != FDefaultSize; }
  Q_INVOKABLE bool IsVertSizeStored() const { return FVertSize != FDefaultSize; }
  Q_INVOKABLE bool IsTransparencyStored() const { return FTransparency != 0; }

  TNotifyEvent OnChange;

 private:
  void Changed();
  TColor FColor = clSilver;
  int FHorizSize = 0;
  int FVertSize = 0;
  TJovTransparency FTransparency = 0;
  TColor FDefaultColor = clSilver;
  int FDefaultSize = 0;
  // Carries the open blend from PrepareCanvas to FinishCanvas. EndBlending frees the object, so
  // the pointer must not be used after that. As there is a single field, one shadow object can be
  // in the middle of one drawing at a time; brackets on the same object must not be nested.
  TJovBlend* FBlend = nullptr;
};

// Holds the colours, the direction and the painting, but declares no Q_PROPERTY, which leaves a
// derived class free to choose what it publishes. TJovGradient publishes the whole set.
class TCustomJovGradient : public TPersistent {
  Q_OBJECT
 public:
  explicit TCustomJovGradient(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  TGradientDirection Direction() const { return FDirection; }
  void SetDirection(TGradientDirection Value);
  TColor StartColor() const { return FStartColor; }
  void SetStartColor(TColor Value);
  TColor EndColor() const { return FEndColor; }
  void SetEndColor(TColor Value);
  // Reports the colour as the outside should see it, which can differ from the field. With
  // FMidColor red and FUseMiddle false the result is clNone; as soon as the flag is true it is
  // red.
  TColor MidColor() const { return FUseMiddle ? FMidColor : clNone; }
  void SetMidColor(TColor Value);  // clNone switches the middle colour off
  void UseMiddleColor();           // switches it on, keeping the colour
  // The flag and the colour are separate. If the flag is switched on while FMidColor is still
  // clNone, this returns true although MidColor() returns clNone, so check both before mixing with
  // the middle colour.
  bool UsesMiddleColor() const { return FUseMiddle; }
  int Balance() const { return FBalance; }
  void SetBalance(int Value);
  int RadialX() const { return FRadialX; }
  void SetRadialX(int Value);
  int RadialY() const { return FRadialY; }
  void SetRadialY(int Value);

  void PaintRect(TJovCanvas* Canvas, const TRect& R, int RoundSize = 0);
  // Clips to the quad (alternate filling) and paints its bounding rectangle.
  void PaintPolygon(TJovCanvas* Canvas, const TPoint (&P)[4]);
  // Needs a TCanvas3D because the four corners lie at depth Z and have to be projected first;
  // PaintPolygon takes corners that are already in the plane of the canvas.
  void PaintQuad3D(TCanvas3D* Canvas, const TPoint (&P)[4], int Z);
  // The radial fill with the given colours (the middle colour is not used).
  void DoRadial(TJovCanvas* Canvas, const TRect& R, TColor AStart, TColor AEnd);

  TNotifyEvent OnChange;

 protected:
  void Changed();
  bool FVisible = false;
  TGradientDirection FDirection = gdTopBottom;
  TColor FStartColor = clWhite;
  TColor FEndColor = clYellow;
  TColor FMidColor = clNone;
  // Kept beside the colour so that the middle colour can be turned on again without being given
  // anew.
  bool FUseMiddle = false;
  int FBalance = 50;
  int FRadialX = 0;
  int FRadialY = 0;
};

// Adds no state, just the published properties and their stored-tests. The defaults in the class
// info, in the tests and in the initialisers of the base class have to stay equal, or untouched
// gradients would be reported as changed.
class TJovGradient : public TCustomJovGradient {
  Q_OBJECT
  Q_PROPERTY(int Balance READ Balance WRITE SetBalance)
  Q_PROPERTY(JoCanvasEnums::TGradientDirection Direction READ Direction WRITE SetDirection)
  Q_PROPERTY(TColor EndColor READ EndColor WRITE SetEndColor)
  Q_PROPERTY(TColor MidColor READ MidColor WRITE SetMidColor)
  Q_PROPERTY(int RadialX READ RadialX WRITE SetRadialX)
  Q_PROPERTY(int RadialY READ RadialY WRITE SetRadialY)
  Q_PROPERTY(TColor StartColor READ StartColor WRITE SetStartColor)
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Balance", "50")
  Q_CLASSINFO("default:Direction", "gdTopBottom")
  Q_CLASSINFO("default:EndColor", "clYellow")
  Q_CLASSINFO("default:MidColor", "clNone")
  Q_CLASSINFO("default:RadialX", "0")
  Q_CLASSINFO("default:RadialY", "0")
  Q_CLASSINFO("default:StartColor", "clWhite")
  Q_CLASSINFO("default:Visible", "false")
 public:
  explicit TJovGradient(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);

  Q_INVOKABLE bool IsBalanceStored() const { return FBalance != 50; }
  Q_INVOKABLE bool IsDirectionStored() const { return FDirection != gdTopBottom; }
  Q_INVOKABLE bool IsEndColorStored() const { return FEndColor != clYellow; }
  // Goes through MidColor() and not the field, so a colour that is remembered but switched off is
  // not stored.
  Q_INVOKABLE bool IsMidColorStored() const { return MidColor() != clNone; }
  Q_INVOKABLE bool IsRadialXStored() const { return FRadialX != 0; }
  Q_INVOKABLE bool IsRadialYStored() const { return FRadialY != 0; }
  Q_INVOKABLE bool IsStartColorStored() const { return FStartColor != clWhite; }
  Q_INVOKABLE bool IsVisibleStored() const { return FVisible; }
};

// A gradient for text, with one more choice on top of TJovGradient: whether the interior or the
// outline of the glyphs is filled.
class TJovFontGradient : public TJovGradient {
  Q_OBJECT
  Q_PROPERTY(bool Outline READ Outline WRITE SetOutline)
  Q_CLASSINFO("default:Outline", "false")
 public:
  explicit TJovFontGradient(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  void Assign(TPersistent* Source) override;
  // The gradient fills the widened outline of the glyphs instead of their interior.
  bool Outline() const { return FOutline; }
  void SetOutline(bool Value);
  Q_INVOKABLE bool IsOutlineStored() const { return FOutline; }

 private:
  bool FOutline = false;
};

// A font with optional extras: outline pen, shadow and gradient are created when first read, so a
// plain font carries none of them. Code that paints text should use the Has tests before the
// getters, because a getter creates the object it is asked for and thereby changes what is stored.
class TJovFont : public TFont {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(GraphicsEnums::TFontStyles Style READ Style WRITE SetStyle)
  Q_PROPERTY(int InterCharSize READ InterCharSize WRITE SetInterCharSize)
  Q_PROPERTY(TChartHiddenPen* OutLine READ OutLine WRITE SetOutLine)
  Q_PROPERTY(TJovShadow* Shadow READ Shadow WRITE SetShadow)
  Q_PROPERTY(TJovFontGradient* Gradient READ Gradient WRITE SetGradient)
  Q_CLASSINFO("default:Color", "clBlack")
  Q_CLASSINFO("default:InterCharSize", "0")
  Q_CLASSINFO("default:Style", "")
 public:
  explicit TJovFont(TNotifyEvent OnChangeEvent = nullptr, QObject* parent = nullptr);
  ~TJovFont() override;
  void Assign(TPersistent* Source) override;

  int InterCharSize() const { return FInterCharSize; }
  void SetInterCharSize(int Value);
  // Created on first read; nullptr frees, another value is copied.
  TChartHiddenPen* OutLine();
  void SetOutLine(TChartHiddenPen* Value);
  // Like OutLine(), creates the object on first read. Call HasShadow() first when nothing should
  // be created.
  TJovShadow* Shadow();
  void SetShadow(TJovShadow* Value);
  // The same rule again: a read brings the gradient into being, and HasGradient() is the way to
  // look without doing so. The new gradient starts invisible, as FVisible is false in its base
  // class.
  TJovFontGradient* Gradient();
  void SetGradient(TJovFontGradient* Value);
  // Presence tests that create nothing.
  bool HasOutLine() const { return FOutLine != nullptr; }
  bool HasShadow() const { return FShadow != nullptr; }
  bool HasGradient() const { return FGradient != nullptr; }
  // Presence alone decides, unlike TChartBrush::IsImageStored, which looks for content. An outline
  // that was created by a read and left at its defaults therefore counts as stored until
  // SetOutLine(nullptr) removes it.
  Q_INVOKABLE bool IsOutLineStored() const { return HasOutLine(); }
  Q_INVOKABLE bool IsShadowStored() const { return HasShadow(); }
  Q_INVOKABLE bool IsGradientStored() const { return HasGradient(); }

  // The canvas that selected this font last (only recorded, never owned).
  TJovCanvas* Canvas() const { return FCanvas; }
  void SetCanvas(TJovCanvas* Value) { FCanvas = Value; }

  Q_INVOKABLE bool IsColorStored() const { return Color() != clBlack; }
  Q_INVOKABLE bool IsHeightStored() const { return Size() != DefaultFontSize; }
  // The reference is a global set at run time, so no fixed text could state it, and the class has
  // no Q_CLASSINFO default for Name or Height.
  Q_INVOKABLE bool IsNameStored() const { return Name() != DefaultFontName; }
  // The default is the empty set, which the class info writes as an empty text.
  Q_INVOKABLE bool IsStyleStored() const { return Style() != TFontStyles(); }
  Q_INVOKABLE bool IsInterCharSizeStored() const { return FInterCharSize != 0; }

 private:
  void SubChanged(TObject* Sender);
  int FInterCharSize = 0;
  TChartHiddenPen* FOutLine = nullptr;
  TJovShadow* FShadow = nullptr;
  TJovFontGradient* FGradient = nullptr;
  // A plain pointer, since TJovCanvas is not a QObject and cannot be tracked. It is valid just as
  // long as that canvas lives, so a font that outlasts its canvas must not use it.
  TJovCanvas* FCanvas = nullptr;
};

// Snapshot of a rectangle of a canvas, mixed back after a transparent part is drawn.
class TJovBlend {
 public:
  // Create this before the transparent part is painted, since the snapshot must show what lies
  // beneath. The order is capture, paint, MixTransparent; capturing after painting would leave
  // nothing to mix with.
  TJovBlend(TJovCanvas* Canvas, const TRect& R);
  void CaptureRect(const TRect& R);
  // Takes the percentage of transparency, whereas MixBitmaps takes opacity, the opposite scale: 30
  // percent transparent corresponds to 70 percent opaque.
  void MixTransparent(int Transparency);
  bool Valid() const { return FValidSize; }
  const TRect& CapturedRect() const { return FRect; }

 private:
  // Not owned. The canvas has to stay alive from the capture until the mix, as the pixels are
  // written back to it.
  TJovCanvas* FCanvas;
  TRect FRect;
  QImage FBitmap;
  // False until a capture has found a usable rectangle; Valid() passes this on.
  bool FValidSize = false;
};

// Mixes Source into Destination at Offset with the given opacity (percent).
void MixBitmaps(const QImage& Source, QImage& Destination, TPoint Offset, double Opacity);

// The abstract 2D drawing surface.
class TJovCanvas {
 public:
  TJovCanvas();
  // Virtual because surfaces are used through base class pointers, and deleting one that way must
  // reach the destructor of the real canvas.
  virtual ~TJovCanvas();

  virtual TColor GetBackgroundColor();
  virtual TCanvasBackMode GetBackgroundMode();
  virtual TCanvas* GetDeviceHandle() = 0;
  virtual bool GetMonochrome() = 0;
  virtual TColor GetPixelColor(int X, int Y) = 0;
  virtual int GetTextAlignment() = 0;
  virtual bool GetBufferedDisplay() = 0;
  virtual void SetBackgroundColor(TColor Color);
  virtual void SetBackgroundMode(TCanvasBackMode Mode);
  virtual void SetMonochrome(bool Value) = 0;
  virtual void SetPixelColor(int X, int Y, TColor Color) = 0;
  virtual void SetTextAlignment(int Align) = 0;
  virtual void SetBufferedDisplay(bool Value) = 0;
  // While suspended a buffered canvas draws straight onto the canvas it is set up with,
  // leaving its buffer (the window's picture) as it was.
  virtual void SetBufferSuspended(bool Value) { Q_UNUSED(Value) }
  // The returned blend object is freed by EndBlending.
  virtual TJovBlend* BeginBlending(const TRect& R, TJovTransparency Transparency);
  // Closes what BeginBlending opened and frees the object, so the caller's pointer is dead
  // afterwards. A subclass that overrides one of the two should look at the other, since together
  // they decide who allocates and who frees.
  virtual void EndBlending(TJovBlend* Blend);
  virtual void DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) = 0;
  virtual void DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle,
                              double EndAngle, double DonutPercent) = 0;
  virtual void DrawGraphic(int X, int Y, TGraphic* Graphic) = 0;
  virtual void DrawEllipse(int X0, int Y0, int X1, int Y1) = 0;
  virtual void FillRectangle(const TRect& R) = 0;
  virtual void DrawBevelFrame(const TRect& R, TColor TopLeftColor, TColor BottomRightColor, int Width) = 0;
  virtual void DrawLineTo(int X, int Y) = 0;
  virtual void MovePenTo(int X, int Y) = 0;
  virtual void DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) = 0;
  virtual void DrawRectangle(int X0, int Y0, int X1, int Y1) = 0;
  virtual void DrawRoundRect(int X0, int Y0, int X1, int Y1, int CornerWidth, int CornerHeight) = 0;
  virtual void StretchGraphic(const TRect& R, TGraphic* Graphic) = 0;
  virtual void OutputText(int X, int Y, const QString& Text) = 0;
  virtual int MeasureTextWidth(const QString& Text);
  virtual int MeasureTextHeight(const QString& Text);
  virtual void ClipToRect(const TRect& R) = 0;
  virtual void DrawHorizLine(int X0, int X1, int Y) = 0;
  virtual void DrawVertLine(int X, int Y0, int Y1) = 0;
  virtual void EraseBackground(const TRect& R) = 0;
  // The default for Balance is repeated in the override of TJovCanvas3D. C++ takes a default
  // argument from the static type of the call, not from the object, so two different values would
  // make the same call behave differently through a base pointer.
  virtual void FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                            int Balance = 50) = 0;
  virtual void InvalidateBuffer() = 0;
  virtual void DrawLine(int X0, int Y0, int X1, int Y1) = 0;
  virtual void DrawPolyline(const TPoint* Points, int HighIndex) = 0;
  virtual void DrawPolygon(const TPoint* Points, int HighIndex) = 0;
  virtual void OutputRotatedText(int X, int Y, const QString& Text, int Angle) = 0;
  virtual void RemoveClipping() = 0;

  void AttachCanvas(TCanvas* Canvas);
  TCanvas* ReferenceCanvas() const { return FCanvas; }
  TPen* Pen() const { return FPen; }
  TBrush* Brush() const { return FBrush; }
  TFont* Font() const { return FFont; }
  void ResetToDefaults();
  // Reads the colour from the pen before forwarding, so APen must not be nullptr. SelectPenColor
  // is the form for drawing with a pen's settings in another colour.
  void SelectPen(TPen* APen) { SelectPenColor(APen, APen->Color()); }
  void SelectPenColor(TPen* APen, TColor Color);
  // Here Color is the drawing colour and the brush's own colour becomes the background, which
  // matters for brushes with a pattern. ABrush is dereferenced, so it must not be nullptr.
  void SelectBrush(TChartBrush* ABrush, TColor Color) { SelectBrushColors(ABrush, Color, ABrush->Color()); }
  void SelectBrushColors(TChartBrush* ABrush, TColor Color, TColor BackColor);
  // Takes a TJovFont and not a TFont, because painting text also needs the outline, shadow,
  // gradient and character spacing. CurrentFont() gives access to the selected font afterwards.
  void SelectFont(TJovFont* AFont);
  void SetBrushDarkened(TColor Color, int Amount);
  // Measures the single letter W, so the result is the height of one line in the font selected at
  // that moment. Select the font first; a value kept from before a font change is out of date.
  int GetFontHeight() { return MeasureTextHeight(QStringLiteral("W")); }
  // Passes the four edges on unchanged, as the ellipse and rounded variants below do. Whatever
  // DrawRectangle does with X1 and Y1 thus also applies to R.Right and R.Bottom; no pixel is added
  // or taken away here.
  void DrawRectangleFromRect(const TRect& R) { DrawRectangle(R.Left, R.Top, R.Right, R.Bottom); }
  void DrawEllipseFromRect(const TRect& R) { DrawEllipse(R.Left, R.Top, R.Right, R.Bottom); }
  void DrawRoundRectFromRect(const TRect& R, int CornerWidth, int CornerHeight) {
    DrawRoundRect(R.Left, R.Top, R.Right, R.Bottom, CornerWidth, CornerHeight);
  }
  void DrawLineBetween(const TPoint& P0, const TPoint& P1) { DrawLine(P0.X, P0.Y, P1.X, P1.Y); }

  // The cosmetic 1-pixel pen that sets every other pixel.
  static void CreateSmallDotsPen(TPen* Target, TColor Color);

  TJovFont* CurrentFont() const { return FJovFont.data(); }
  double FontZoom() const { return FFontZoom; }
  void SetFontZoom(double Value) { FFontZoom = Value; }
  bool Metafiling() const { return FMetafiling; }
  void SetMetafiling(bool Value) { FMetafiling = Value; }
  int BlendTransparency() const { return FBlendTransparency; }

 protected:
  // These four start as nullptr and their accessors return them unchecked, so a canvas must be
  // attached before drawing.
  TCanvas* FCanvas = nullptr;
  TPen* FPen = nullptr;
  TBrush* FBrush = nullptr;
  TFont* FFont = nullptr;
  bool FMetafiling = false;
  int FBlendTransparency = 0;
  // A QPointer, because a font can be destroyed while it is still selected. It then becomes
  // nullptr by itself, and CurrentFont() returns nullptr instead of a dangling pointer; callers
  // have to allow for that.
  QPointer<TJovFont> FJovFont;
  double FFontZoom = 100;
};

// Cell of a whole-grid surface: the nodes (X - 1, Z) and (X, Z); False when one is missing.
using TCanvasSurfaceCellEvent =
    std::function<bool(int X, int Z, TPoint3D& P0, TPoint3D& P1, TColor& Color0, TColor& Color1)>;

// The abstract 3D drawing surface.
class TCanvas3D : public TJovCanvas {
 public:
  virtual TColor GetPixelColor3D(int X, int Y, int Z) = 0;
  virtual bool IsTrue3D() = 0;
  virtual bool Supports3DText() = 0;
  virtual void SetPixelColor3D(int X, int Y, int Z, TColor Color) = 0;
  // The way back from ProjectPoint. X and Y are both input and output: they enter as projected
  // coordinates and leave as chart coordinates, so keep a copy if the originals are needed. Z must
  // be given because a point on the screen does not reveal its depth.
  virtual void UnprojectPoint(int& X, int& Y, int Z) = 0;
  virtual TPoint ProjectPoint(int X, int Y, int Z) = 0;
  // Begins a paint by handing over the target, the view options and the bounds. CalcProjection
  // follows once the chart rectangle is known, then the drawing calls, and ShowBuffer brings the
  // result to its destination. Methods that take a Z rely on the projection being in place by
  // then.
  virtual TRect SetupWindow(TCanvas* Canvas, TView3DOptions* View3DOptions, TColor BackColor, bool Is3D,
                            const TRect& Bounds) = 0;
  virtual void AssignSettings(TCanvas3D* Source);
  virtual void CalcProjection(int MaxDepth, const TRect& Bounds, const TRect& ChartRect) = 0;
  virtual void ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) = 0;
  // The result tells whether the kept picture could be used. On false nothing has been shown, and
  // the caller has to do a full paint.
  virtual bool RepaintFromBuffer() = 0;
  virtual void DrawArrowAtZ(bool Filled, const TPoint& FromPoint, const TPoint& ToPoint, int HeadWidth,
                            int HeadHeight, int Z) = 0;
  virtual void ClipToCube(const TRect& R, int Z0, int Z1) = 0;
  // ConePercent 0, also the value when it is left out, does not mean a sharp point: the cone then
  // gets the top size in DefaultConePercent.
  virtual void DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                        bool DarkSides, int ConePercent = 0) = 0;
  // The order here is Left, Right, Top, Bottom, while DrawCone, DrawCylinder and DrawPyramid take
  // Left, Top, Right, Bottom. These are plain integers, so the compiler cannot notice a mix-up. A
  // box from (10, 20) to (50, 80) is passed as 10, 50, 20, 80 here and as 10, 20, 50, 80 there.
  virtual void DrawCube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides = true) = 0;
  virtual void DrawCylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                            bool DarkSides) = 0;
  virtual void HorizLine3D(int X0, int X1, int Y, int Z) = 0;
  virtual void VertLine3D(int X, int Y0, int Y1, int Z) = 0;
  virtual void DepthLine3D(int X, int Y, int Z0, int Z1) = 0;
  virtual void DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) = 0;
  // Opens a bracket that ResumeProjection closes. Leaving out the second call would let the
  // suspension spill over into whatever is drawn next.
  virtual void SuspendProjection() = 0;
  virtual void ResumeProjection() = 0;
  virtual void DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) = 0;
  // Sets the starting point for DrawLineTo3D. The pen position is state of the canvas, so other
  // drawing should not come between the two calls.
  virtual void MovePenTo3D(int X, int Y, int Z) = 0;
  virtual void DrawLineTo3D(int X, int Y, int Z) = 0;
  // The two depths give the pie its thickness. DonutPercent is optional here and 0 asks for a full
  // pie without a hole; it is an integer, while DrawDonutSlice takes a double.
  virtual void DrawPie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1,
                         double StartAngle, double EndAngle, bool DarkSides, bool DrawSides,
                         int DonutPercent = 0) = 0;
  // Two points and two depths are enough for four corners, as each point is used once at Z0 and
  // once at Z1.
  virtual void DrawPlane3D(const TPoint& P1, const TPoint& P2, int Z0, int Z1) = 0;
  virtual void DrawQuadAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, int Z) = 0;
  virtual void DrawQuadTwoDepths(const TPoint (&P)[4], int Z0, int Z1) = 0;
  virtual void DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) = 0;
  virtual void DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) = 0;
  virtual void DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                           bool DarkSides) = 0;
  virtual void DrawTruncatedPyramid(const TRect& R, int Z0, int Z1, int TopHalfWidth, int TopHalfDepth) = 0;
  virtual void DrawRectangleAtZ(const TRect& R, int Z) = 0;
  virtual void DrawPlaneAtY(int Left, int Y, int Right, int Z0, int Z1) = 0;
  virtual void DrawPlaneAtX(int X, int Top, int Bottom, int Z0, int Z1) = 0;
  virtual void OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) = 0;
  virtual void DrawSphere(int X, int Y, int Z, double Radius) = 0;
  // Pulls the grid from the caller cell by cell, so the surface needs no copy of the data. A cell
  // joins the nodes X - 1 and X, so a row of 5 nodes has 4 cells, and a cell for which the
  // callback returns false has a missing node and must be left out.
  virtual void DrawSurface3D(TJovCanvasSurfaceStyle Style, bool SameBrush, int NumX, int NumZ,
                             const TCanvasSurfaceCellEvent& CellCallback) = 0;
  virtual void OutputText3D(int X, int Y, int Z, const QString& Text) = 0;
  // One colour per corner, in the same order as the points; both arrays must have exactly three
  // elements to compile.
  virtual void DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) = 0;
  virtual void DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) = 0;

  TPoint ProjectPointZ(const TPoint& P, int Z) { return ProjectPoint(P.X, P.Y, Z); }
  TRect ProjectRect(const TRect& R, int Z);
  // Delivers the four corners separately because a rectangle seen in a rotated view is in general
  // no longer upright, and a TRect could not describe it.
  void ProjectRectCorners(const TRect& R, int Z, TPoint (&P)[4]);
  // The upright rectangle around the projected shape, the form needed where a call accepts just a
  // TRect, such as BeginBlending or ClipToRect.
  TRect ProjectedBounds(const TRect& R, int Z);
  // Changes the order of the edges to the Left, Right, Top, Bottom that DrawCube expects, so
  // callers holding a TRect avoid the mix-up.
  void DrawCubeRect(const TRect& R, int Z0, int Z1, bool DarkSides = true) {
    DrawCube(R.Left, R.Right, R.Top, R.Bottom, Z0, Z1, DarkSides);
  }
  void DrawLinePointsAtZ(const TPoint& P0, const TPoint& P1, int Z) {
    DrawLineAtZ(P0.X, P0.Y, P1.X, P1.Y, Z);
  }
  void DrawQuadPointsAtZ(const TPoint (&P)[4], int Z) { DrawQuadAtZ(P[0], P[1], P[2], P[3], Z); }
  void DrawRotatedEllipse(int X0, int Y0, int X1, int Y1, int Z, double Angle);
  void StretchGraphicAtZ(const TRect& R, TGraphic* Graphic, int Z);

  // Starts as nullptr, so code that may run before the first SetupWindow has to test it.
  TView3DOptions* View3DOptions() const { return FView3DOptions; }
  bool IsOrthogonal() const { return FIsOrthogonal; }

  // Public and not reset by the declarations here, so a value written by the caller stays until it
  // is written again. The default is the origin.
  TPoint3DFloat RotationCenter;

 protected:
  TView3DOptions* FView3DOptions = nullptr;
  bool FIsOrthogonal = false;
};

// The canvas of every chart on screen, in bitmaps, metafiles and printouts.
class TJovCanvas3D : public TCanvas3D {
 public:
  TJovCanvas3D();
  ~TJovCanvas3D() override;

  TCanvas* GetDeviceHandle() override { return FCanvas; }
  bool GetMonochrome() override { return FMonochrome; }
  TColor GetPixelColor(int X, int Y) override;
  int GetTextAlignment() override;
  bool GetBufferedDisplay() override { return FBufferedDisplay; }
  void SetMonochrome(bool Value) override;
  void SetPixelColor(int X, int Y, TColor Color) override;
  void SetTextAlignment(int Align) override;
  void SetBufferedDisplay(bool Value) override;
  // Just records the flag. The buffer and its dirty mark are not touched, which is what lets the
  // window's picture survive a paint made to another canvas.
  void SetBufferSuspended(bool Value) override { FBufferSuspended = Value; }
  void DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void DrawDonutSlice(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle, double EndAngle,
                      double DonutPercent) override;
  void DrawGraphic(int X, int Y, TGraphic* Graphic) override;
  void DrawEllipse(int X0, int Y0, int X1, int Y1) override;
  void FillRectangle(const TRect& R) override;
  void DrawBevelFrame(const TRect& R, TColor TopLeftColor, TColor BottomRightColor, int Width) override;
  void DrawLineTo(int X, int Y) override;
  void MovePenTo(int X, int Y) override;
  void DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void DrawRectangle(int X0, int Y0, int X1, int Y1) override;
  void DrawRoundRect(int X0, int Y0, int X1, int Y1, int CornerWidth, int CornerHeight) override;
  void StretchGraphic(const TRect& R, TGraphic* Graphic) override;
  void OutputText(int X, int Y, const QString& Text) override;
  void ClipToRect(const TRect& R) override;
  void DrawHorizLine(int X0, int X1, int Y) override;
  void DrawVertLine(int X, int Y0, int Y1) override;
  // Has no colour of its own: it fills with the brush in force, so the background colour has to be
  // selected beforehand.
  void EraseBackground(const TRect& R) override { FillRectangle(R); }
  void FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                    int Balance = 50) override;
  // Just marks the picture as out of date; the memory stays allocated. From here on
  // CleanBufferCanvas() returns nullptr until a paint has made the buffer clean again.
  void InvalidateBuffer() override { FBufferDirty = true; }
  void DrawLine(int X0, int Y0, int X1, int Y1) override;
  void DrawPolyline(const TPoint* Points, int HighIndex) override;
  void DrawPolygon(const TPoint* Points, int HighIndex) override;
  void OutputRotatedText(int X, int Y, const QString& Text, int Angle) override;
  void RemoveClipping() override;

  TColor GetPixelColor3D(int X, int Y, int Z) override;
  bool IsTrue3D() override { return false; }
  bool Supports3DText() override { return false; }
  void SetPixelColor3D(int X, int Y, int Z, TColor Color) override;
  void UnprojectPoint(int& X, int& Y, int Z) override;
  // Works from the projection state held in this object, so the result belongs to the last
  // CalcProjection. Projected points kept across a change of zoom, rotation or size no longer
  // match the picture.
  TPoint ProjectPoint(int X, int Y, int Z) override;
  TRect SetupWindow(TCanvas* Canvas, TView3DOptions* View3DOptions, TColor BackColor, bool Is3D,
                    const TRect& Bounds) override;
  void CalcProjection(int MaxDepth, const TRect& Bounds, const TRect& ChartRect) override;
  void ShowBuffer(TCanvas* Destination, TCanvas* Next, const TRect& DestRect) override;
  bool RepaintFromBuffer() override;
  void DrawArrowAtZ(bool Filled, const TPoint& FromPoint, const TPoint& ToPoint, int HeadWidth,
                    int HeadHeight, int Z) override;
  void ClipToCube(const TRect& R, int Z0, int Z1) override;
  void DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool DarkSides,
                int ConePercent = 0) override;
  void DrawCube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides = true) override;
  void DrawCylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                    bool DarkSides) override;
  void HorizLine3D(int X0, int X1, int Y, int Z) override;
  void VertLine3D(int X, int Y0, int Y1, int Z) override;
  void DepthLine3D(int X, int Y, int Z0, int Z1) override;
  void DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void SuspendProjection() override;
  void ResumeProjection() override;
  void DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void MovePenTo3D(int X, int Y, int Z) override;
  void DrawLineTo3D(int X, int Y, int Z) override;
  void DrawPie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
                 double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent = 0) override;
  void DrawPlane3D(const TPoint& P1, const TPoint& P2, int Z0, int Z1) override;
  void DrawQuadAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, int Z) override;
  void DrawQuadTwoDepths(const TPoint (&P)[4], int Z0, int Z1) override;
  void DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) override;
  void DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) override;
  void DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                   bool DarkSides) override;
  void DrawTruncatedPyramid(const TRect& R, int Z0, int Z1, int TopHalfWidth, int TopHalfDepth) override;
  void DrawRectangleAtZ(const TRect& R, int Z) override;
  void DrawPlaneAtY(int Left, int Y, int Right, int Z0, int Z1) override;
  void DrawPlaneAtX(int X, int Top, int Bottom, int Z0, int Z1) override;
  void OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) override;
  void DrawSphere(int X, int Y, int Z, double Radius) override;
  // Draws nothing and never calls the callback. On this canvas a surface appears just when the
  // caller paints its cells itself, for instance with DrawTriangle3D.
  void DrawSurface3D(TJovCanvasSurfaceStyle, bool, int, int, const TCanvasSurfaceCellEvent&) override {}
  void OutputText3D(int X, int Y, int Z, const QString& Text) override;
  void DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) override;
  void DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) override;

  // Draws the four stored corner points as a filled polygon.
  virtual void DrawStoredQuad();
  // Pointers obtained earlier from Buffer() or CleanBufferCanvas() must not be used after this, so
  // fetch them anew each time and do not store them.
  virtual void ReleaseBuffer();
  // Plain pixel copy of the whole buffer to Destination at X, Y.
  virtual void CopyBufferTo(int X, int Y, TCanvas* Destination);

  // Lends the image without giving it away, and is nullptr while no buffer exists. It says nothing
  // about whether the picture is current; see BufferDirty().
  QImage* Buffer() const { return FBuffer.get(); }
  // The canvas of a clean off-screen buffer, for what is drawn between paints (zoom
  // feedback, appended segments); nullptr without buffered display or when dirty.
  TCanvas* CleanBufferCanvas() const {
    // The && terms bind tighter than the ?:, so buffering must be on, a buffer must exist and it
    // must be clean. A new canvas fails on the last two, since it has no image and FBufferDirty
    // starts as true; callers must therefore be ready for nullptr.
    return FBufferedDisplay && FBuffer && !FBufferDirty ? FBufferCanvas.get() : nullptr;
  }
  bool BufferDirty() const { return FBufferDirty; }
  bool Is3D() const { return F3D; }
  bool ZoomText() const { return FZoomText; }
  const TRect& Bounds() const { return FBounds; }
  // Projection state of the last paint.
  int OriginX() const { return FOriginX; }
  int OriginY() const { return FOriginY; }
  int OriginZ() const { return FOriginZ; }
  int ScreenX() const { return FScreenX; }
  int ScreenY() const { return FScreenY; }
  double ZoomFactor() const { return FZoomFactor; }
  double DX() const { return FDX; }
  double DY() const { return FDY; }
  bool HasPerspective() const { return FIsPerspective; }
  double PerspectiveFactor() const { return FPerspectiveFactor; }
  // The rotation terms and perspective from the 3D options (the rotate tool's wire box
  // follows the view between paints).
  void CalcRotationTerms();

 protected:
  // Projects four points at their depths into the stored quad.
  void StoreQuad(const TPoint3D& P0, const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3);
  TRect TextRect(int X, int Y, const QString& Text);

  // Declared before FBufferCanvas on purpose of lifetime: members are destroyed in reverse order,
  // so the canvas goes first and the image it paints on second. Swapping the two lines would leave
  // the canvas, for a moment, attached to a destroyed image.
  std::unique_ptr<QImage> FBuffer;
  std::unique_ptr<TCanvas> FBufferCanvas;
  // Starts as true so that a canvas which has never painted is not mistaken for one with a usable
  // picture.
  bool FBufferDirty = true;
  bool FBufferedDisplay = true;
  bool FBufferSuspended = false;
  bool FMonochrome = false;
  bool FZoomText = true;
  bool F3D = false;
  bool FWas3D = false;
  TRect FBounds;

  int FOriginX = 0, FOriginY = 0, FOriginZ = 0;
  int FScreenX = 0, FScreenY = 0;
  double FZoomFactor = 1;
  double FDX = 1, FDY = 1;
  bool FIsPerspective = false;
  double FPerspectiveFactor = 0;
  // The initial sines of 0 and cosines of 1 are those of a zero angle, so before CalcRotationTerms
  // has run the terms describe a view without rotation, elevation or tilt.
  long double FSinRotation = 0, FCosRotation = 1, FSinElevation = 0, FCosElevation = 1, FSinTilt = 0,
              FCosTilt = 1;
  double FA = 1, FB = 0, FC = 0, FD = 0, FE = 1, FF = 0, FG = 0, FH = 1;
  double FSE = 0;  // sine of the elevation, for the perspective factor

  // Working storage between StoreQuad, which fills it, and DrawStoredQuad, which paints it. The
  // next StoreQuad overwrites the corners, so each quad has to be drawn before another is stored.
  TPoint FQuad[4];
};

// ---- Small edit controls of the editor dialogs ----

// A push button that paints a sample of a published property of a linked object
// after its face.
class TJovButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TJovButton(QWidget* Parent = nullptr);
  // An empty or unknown name links the instance only.
  void LinkProperty(QObject* Instance, const QString& PropertyName);
  // Becomes nullptr by itself when the linked object is destroyed. Info() does not: it describes
  // the property of a class and can stay valid when the object is gone, so test the instance
  // before reading through the property.
  QObject* Instance() const { return FInstance.data(); }
  // Invalid when no property is linked.
  const QMetaProperty& Info() const { return FInfo; }
  QSize sizeHint() const override;

 protected:
  // Runs on every click before the handlers connected to clicked().
  virtual void Click() {}
  // Left to the subclass, which makes TJovButton itself abstract. It is called after the button's
  // face has been painted, so the symbol lies on top.
  virtual void DrawSymbol(TCanvas3D* ACanvas) = 0;
  void paintEvent(QPaintEvent* Event) override;
  void changeEvent(QEvent* Event) override;

  QPointer<QObject> FInstance;
  QMetaProperty FInfo;
};

// A button showing a colour swatch; a click edits the linked colour with the dialog.
class TButtonColor : public TJovButton {
  Q_OBJECT
 public:
  explicit TButtonColor(QWidget* Parent = nullptr);
  // The callback's colour when set; else the linked property's value as RGB; else clNone.
  TColor GetLinkedColor() const;
  // The swatch for the current size.
  TRect SymbolRect() const;

  // When set, the colour shown instead of the linked property's.
  std::function<TColor()> GetColorProc;

 protected:
  // Takes the place of the empty Click of the base class and so runs before the handlers connected
  // to clicked(), which then already see the colour that was chosen.
  void Click() override;
  void DrawSymbol(TCanvas3D* ACanvas) override;
};

// A drop-down list that looks flat while the mouse is not over it and it has no focus.
class TComboFlat : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
  Q_CLASSINFO("default:ItemHeight", "13")
 public:
  explicit TComboFlat(QWidget* Parent = nullptr);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int Value);
  bool Hovered() const { return FMouseInControl; }
  QSize sizeHint() const override;
  // Overridden together with sizeHint because a layout does not normally shrink a widget below its
  // minimum hint. With the stock minimum of QComboBox, a smaller ItemHeight could have no effect.
  QSize minimumSizeHint() const override;
  // The 13 also stands in the Q_CLASSINFO entry and in the initialiser of FItemHeight; change the
  // three together.
  Q_INVOKABLE bool IsItemHeightStored() const { return FItemHeight != 13; }

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  // Focus is half of the condition for the flat look, so gaining or losing it changes how the
  // control must be painted even when the mouse has not moved.
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  void SetHovered(bool Value);
  int FItemHeight = 13;
  // Remembers just the mouse. The focus is known to the widget itself, and the flat look requires
  // that both are absent: with the mouse gone but the focus still here, the list keeps its raised
  // look.
  bool FMouseInControl = false;
};
