// The canvas unit's value objects and shared state: pens, brushes, the 3D view
// options, shadows and fonts, the default font, the colour and geometry helpers and
// the one saved clip region that every canvas shares.
#include "JoCanvas.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cmath>

#include "JovConst.h"

// Holds the small drawing objects that the chart's shapes share, and the globals behind them.
// InitializeJoCanvas reads the default font, which each new TJovFont copies, so it has to run
// before fonts are made. Setters of plain values compare first and report a real change to the
// owner. Optional parts, such as a brush's image or a font's shadow, are created on first use,
// pass their changes up and are freed by their holder. Clipping saves into a single slot, so one
// clip has to be undone before the next begins, on whichever canvas.
bool IsWindowsNT = true;
int DefaultFontSize = 8;
QString DefaultFontName = QStringLiteral("Arial");
int DarkSideAmount = 128;
int DarkTopAmount = 64;
int DefaultConePercent = 0;

namespace {
TRegion* GSavedClip = nullptr;
// Tells a canvas that had no clip from one whose clip region was empty; the saved region alone
// would look the same in both cases.
bool GHasSavedClip = false;
bool GStarted = false;

void SaveAndIntersect(TCanvas* Canvas, const TRegion& R) {
  if (!Canvas) return;
  // Created on demand, so clipping also works before InitializeJoCanvas or after FinalizeJoCanvas.
  // The old clip has to be saved before the new area narrows it.
  if (!GSavedClip) GSavedClip = new TRegion;
  GHasSavedClip = Canvas->HasClip();
  *GSavedClip = GHasSavedClip ? Canvas->ClipRegion() : TRegion();
  Canvas->IntersectClip(R);
}
}  // namespace

void InitDefaultFont() {
  bool ok = false;
  DefaultFontSize = MsgDefaultFontSize.toInt(&ok);
  if (!ok) DefaultFontSize = 8;
  DefaultFontName = MsgDefaultFontName;
  if (QLocale::system().language() == QLocale::Japanese) {
    if (DefaultFontSize == 8) {
      TFont f;
      int ppi = 96;
      if (QGuiApplication::primaryScreen())
        ppi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
      // A font's Height is negative when it measures the characters, hence the minus sign: a
      // Height of -12 at 96 dots per inch gives 9 points. Just a size of 8 is replaced, so another
      // size from the message text is kept.
      DefaultFontSize = -MulDiv(f.Height(), 72, ppi);
    }
    if (DefaultFontName == QLatin1String("Arial")) DefaultFontName = QStringLiteral("MS Sans Serif");
  }
}

void InitializeJoCanvas() {
  // Repeated calls do nothing until FinalizeJoCanvas resets the flag, after which the unit can be
  // started again.
  if (GStarted) return;
  GStarted = true;
  IsWindowsNT = true;
  if (!GSavedClip) GSavedClip = new TRegion;
  GHasSavedClip = false;
  InitDefaultFont();
}

void FinalizeJoCanvas() {
  delete GSavedClip;
  GSavedClip = nullptr;
  GHasSavedClip = false;
  FreeColorDialogCustomColors();
  DefaultFontName.clear();
  GStarted = false;
}

// Colour helpers.

TColor DarkenColor(TColor Color, int Amount) {
  // System colours are resolved first, as their values do not hold the red, green and blue parts
  // read below.
  const TColor c = ColorToRGB(Color);
  // Stops at 0 instead of wrapping round: an Amount of 128 turns 200 into 72 and 100 into 0.
  auto ch = [Amount](int v) { return v <= Amount ? 0 : v - Amount; };
  return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

TColor LightenColor(TColor Color, int Amount) {
  const TColor c = ColorToRGB(Color);
  auto ch = [Amount](int v) { return std::min(255, v + Amount); };
  return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

// Blue comes first, the byte order of 24-bit bitmap rows, so pure red gives 0, 0, 255.
void ColorToPixelBytes(TColor Color, Byte (&Bytes)[3]) {
  const TColor c = ColorToRGB(Color);
  Bytes[0] = Byte(GetBValue(c));
  Bytes[1] = Byte(GetGValue(c));
  Bytes[2] = Byte(GetRValue(c));
}

// Geometry helpers.

bool IsBackFacingPoints(const TPoint& P0, const TPoint& P1, const TPoint& P2) {
  // The sign of the cross product at P1 tells which way the three points turn. (0, 0), (0, 10),
  // (10, 10) give 100, not back facing; moving the last point to (-10, 10) gives -100, back
  // facing. Points in a line give 0 and are not back facing. The Int64 casts keep the products
  // from overflowing an int.
  return (Int64(P0.X - P1.X) * (P2.Y - P1.Y) - Int64(P2.X - P1.X) * (P0.Y - P1.Y)) < 0;
}

bool IsBackFacing(const TPoint (&P)[3]) { return IsBackFacingPoints(P[0], P[1], P[2]); }

TRect NormalizedRect(const TRect& R) {
  return TRect(std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
               std::max(R.Top, R.Bottom));
}

void GetRectSize(const TRect& R, int& Width, int& Height) {
  Width = R.Right - R.Left;
  Height = R.Bottom - R.Top;
}

void GetRectCenter(const TRect& R, int& X, int& Y) {
  X = (R.Left + R.Right) / 2;
  Y = (R.Top + R.Bottom) / 2;
}

TRect PolygonBounds(const TPoint* Points, int Count) {
  if (Count <= 0) return TRect();
  TRect r(Points[0].X, Points[0].Y, Points[0].X, Points[0].Y);
  for (int i = 1; i < Count; ++i) {
    r.Left = std::min(r.Left, Points[i].X);
    r.Top = std::min(r.Top, Points[i].Y);
    r.Right = std::max(r.Right, Points[i].X);
    r.Bottom = std::max(r.Bottom, Points[i].Y);
  }
  // The right and bottom edges lie one past the last point, so a single point still gives a 1 by 1
  // rectangle, and x values from 2 to 7 give Left 2 and Right 8.
  ++r.Right;
  ++r.Bottom;
  return r;
}

// Clipping. Logical and device units are the same on this platform.

void ClipCanvas(TCanvas* Canvas, const TRect& R) { SaveAndIntersect(Canvas, TRegion::FromRect(R)); }

void ClipToEllipse(TCanvas* Canvas, const TRect& R) { SaveAndIntersect(Canvas, TRegion::FromEllipse(R)); }

void ClipToRoundRect(TCanvas* Canvas, const TRect& R, int CornerSize) {
  SaveAndIntersect(Canvas, TRegion::FromRoundRect(R, CornerSize, CornerSize));
}

void ClipToPolygon(TCanvas* Canvas, const TPoint* Points, int NumPoints) {
  if (NumPoints <= 0) return;
  SaveAndIntersect(Canvas, TRegion::FromPolygon(Points, NumPoints, false));
}

// Puts back the saved clip, or removes clipping if the canvas had none. The slot is emptied
// afterwards, so a second call in a row removes the clip instead of restoring it again.
void UnClipCanvas(TCanvas* Canvas) {
  if (!Canvas) return;
  if (GHasSavedClip && GSavedClip)
    Canvas->SetClipRegion(*GSavedClip);
  else
    Canvas->RemoveClip();
  GHasSavedClip = false;
  if (GSavedClip) *GSavedClip = TRegion();
}

// TChartPen and its variants.

TChartPen::TChartPen(TNotifyEvent OnChangeEvent, QObject* parent) : TPen(parent) {
  OnChange = std::move(OnChangeEvent);
}

void TChartPen::InitDefaults(TColor Color, int Width, TPenStyle Style, bool Visible) {
  // The handler is muted while the setters run, so that building a pen does not notify an owner
  // that may still be under construction.
  const TNotifyEvent keep = OnChange;
  OnChange = nullptr;
  SetColor(Color);
  SetWidth(Width);
  SetStyle(Style);
  FVisible = Visible;
  FDefaultColor = Color;
  FDefaultWidth = Width;
  FDefaultStyle = Style;
  FDefaultVisible = Visible;
  OnChange = keep;
}

void TChartPen::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TChartPen*>(Source)) {
    FVisible = s->FVisible;
    FSmallDots = s->FSmallDots;
    FEndStyle = s->FEndStyle;
  }
  TPen::Assign(Source);
}

void TChartPen::SetVisible(bool Value) {
  if (FVisible != Value) {
    FVisible = Value;
    Changed();
  }
}

void TChartPen::SetSmallDots(bool Value) {
  if (FSmallDots != Value) {
    FSmallDots = Value;
    Changed();
  }
}

void TChartPen::SetEndStyle(TPenEndStyle Value) {
  if (FEndStyle != Value) {
    FEndStyle = Value;
    Changed();
  }
}

TChartHiddenPen::TChartHiddenPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartPen(std::move(OnChangeEvent), parent) {
  InitDefaults(clBlack, 1, psSolid, false);
}

TDottedGrayPen::TDottedGrayPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartPen(std::move(OnChangeEvent), parent) {
  InitDefaults(clGray, 1, psDot, true);
}

TDarkGrayPen::TDarkGrayPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartPen(std::move(OnChangeEvent), parent) {
  InitDefaults(clGray, 1, psSolid, true);
}

TChartAxisPen::TChartAxisPen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartPen(std::move(OnChangeEvent), parent) {
  InitDefaults(clBlack, 2, psSolid, true);
}

TWhitePen::TWhitePen(TNotifyEvent OnChangeEvent, QObject* parent)
    : TChartPen(std::move(OnChangeEvent), parent) {
  InitDefaults(clWhite, 1, psSolid, true);
}

// TChartBrush.

TChartBrush::TChartBrush(TNotifyEvent OnChangeEvent, QObject* parent) : TBrush(parent) {
  SetColor(clDefault);
  OnChange = std::move(OnChangeEvent);
}

TChartBrush::~TChartBrush() { delete FImage; }

TPicture* TChartBrush::Image() {
  if (!FImage) {
    FImage = new TPicture;
    // The handler looks up OnChange when the picture changes, so one attached to the brush later
    // is used as well.
    FImage->OnChange = [this](TObject* Sender) {
      if (OnChange) OnChange(Sender);
    };
  }
  return FImage;
}

// Copies the picture, so Value stays the caller's; null drops the brush's own one. Passing the
// brush its own picture changes nothing.
void TChartBrush::SetImage(TPicture* Value) {
  if (!Value) {
    delete FImage;
    FImage = nullptr;
  } else if (Value != FImage) {
    Image()->Assign(Value);
  }
}

bool TChartBrush::HasNonEmptyImage() const { return FImage && !FImage->Empty(); }

void TChartBrush::Assign(TPersistent* Source) {
  // Passes the raw field: Image() would create an empty picture in the source, while a null here
  // removes this brush's picture.
  if (auto* s = qobject_cast<TChartBrush*>(Source)) SetImage(s->FImage);
  TBrush::Assign(Source);
}

// TView3DOptions.

TView3DOptions::TView3DOptions(IView3DOptionsOwner* Owner, QObject* parent)
    : TPersistent(parent), FOwner(Owner) {}

void TView3DOptions::Repaint() {
  if (FOwner) FOwner->View3DInvalidate();
}

// Writes the fields directly, so neither Repaint nor the owner's zoom and scroll callbacks run
// from here. The owner link is not copied.
void TView3DOptions::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TView3DOptions*>(Source)) {
    FElevation = s->FElevation;
    FHorizOffset = s->FHorizOffset;
    FOrthogonal = s->FOrthogonal;
    FOrthoAngle = s->FOrthoAngle;
    FPerspective = s->FPerspective;
    FRotation = s->FRotation;
    FTilt = s->FTilt;
    FVertOffset = s->FVertOffset;
    FZoom = s->FZoom;
    FZoomText = s->FZoomText;
  } else {
    TPersistent::Assign(Source);
  }
}

void TView3DOptions::SetIntValue(int& Field, int Value) {
  if (Field != Value) {
    Field = Value;
    Repaint();
  }
}

void TView3DOptions::SetElevation(int Value) { SetIntValue(FElevation, Value); }
void TView3DOptions::SetOrthoAngle(int Value) { SetIntValue(FOrthoAngle, Value); }
void TView3DOptions::SetPerspective(int Value) { SetIntValue(FPerspective, Value); }
void TView3DOptions::SetRotation(int Value) { SetIntValue(FRotation, Value); }
void TView3DOptions::SetTilt(int Value) { SetIntValue(FTilt, Value); }

void TView3DOptions::SetHorizOffset(int Value) {
  if (FHorizOffset != Value) {
    FHorizOffset = Value;
    Repaint();
    // Told after the new offset is stored; true stands for the horizontal offset and false for the
    // vertical one.
    if (FOwner) FOwner->View3DScrolled(true);
  }
}

void TView3DOptions::SetVertOffset(int Value) {
  if (FVertOffset != Value) {
    FVertOffset = Value;
    Repaint();
    if (FOwner) FOwner->View3DScrolled(false);
  }
}

void TView3DOptions::SetZoom(int Value) {
  if (FZoom != Value) {
    // Called before the store, so the owner can still read the old zoom beside the new one.
    if (FOwner) FOwner->View3DZoomChanging(Value);
    FZoom = Value;
    Repaint();
  }
}

void TView3DOptions::SetOrthogonal(bool Value) {
  if (FOrthogonal != Value) {
    FOrthogonal = Value;
    Repaint();
  }
}

void TView3DOptions::SetZoomText(bool Value) {
  if (FZoomText != Value) {
    FZoomText = Value;
    Repaint();
  }
}

// Angles above 90 are mirrored: 135 becomes 45 and gives a tangent of 1, which is also the result
// for a view that is not orthogonal. An angle of 0 gives 0, and close to 90 the result grows very
// large.
double TView3DOptions::GetOrthoTangent() const {
  if (!FOrthogonal) return 1;
  const int a = FOrthoAngle > 90 ? 180 - FOrthoAngle : FOrthoAngle;
  return std::tan(a * M_PI / 180.0);
}

// TJovShadow.

TJovShadow::TJovShadow(TNotifyEvent OnChangeEvent, QObject* parent)
    : TPersistent(parent), OnChange(std::move(OnChangeEvent)) {}

TJovShadow::~TJovShadow() { delete FBlend; }

void TJovShadow::Changed() {
  if (OnChange) OnChange(this);
}

void TJovShadow::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TJovShadow*>(Source)) {
    FColor = s->FColor;
    FHorizSize = s->FHorizSize;
    FVertSize = s->FVertSize;
    FTransparency = s->FTransparency;
  } else {
    TPersistent::Assign(Source);
  }
}

void TJovShadow::SetColor(TColor Value) {
  if (FColor != Value) {
    FColor = Value;
    Changed();
  }
}

void TJovShadow::SetHorizSize(int Value) {
  if (FHorizSize != Value) {
    FHorizSize = Value;
    Changed();
  }
}

void TJovShadow::SetVertSize(int Value) {
  if (FVertSize != Value) {
    FVertSize = Value;
    Changed();
  }
}

void TJovShadow::SetTransparency(TJovTransparency Value) {
  // Clamped before the comparison, so setting 150 on a shadow already at 100 is no change.
  Value = std::clamp(Value, 0, 100);
  if (FTransparency != Value) {
    FTransparency = Value;
    Changed();
  }
}

void TJovShadow::SetBothSizes(int Value) {
  if (FHorizSize != Value || FVertSize != Value) {
    FHorizSize = Value;
    FVertSize = Value;
    Changed();
  }
}

// Returns false when there is nothing to draw, and the callers then stop with the canvas
// untouched. Otherwise it leaves a solid brush and no pen on the canvas and, for a see-through
// shadow, opens a blend over the shifted area, which FinishCanvas has to close.
bool TJovShadow::PrepareCanvas(TCanvas3D* Canvas, const TRect& R, int Z) {
  if (FColor == clNone || (FHorizSize == 0 && FVertSize == 0)) return false;
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Brush()->SetColor(FColor);
  Canvas->Pen()->SetStyle(psClear);
  if (FTransparency > 0) {
    const TRect shifted(R.Left + FHorizSize, R.Top + FVertSize, R.Right + FHorizSize, R.Bottom + FVertSize);
    delete FBlend;
    FBlend = Canvas->BeginBlending(Canvas->ProjectedBounds(shifted, Z), FTransparency);
  }
  return true;
}

void TJovShadow::FinishCanvas(TCanvas3D* Canvas) {
  if (FBlend) {
    TJovBlend* b = FBlend;
    // Cleared first, so that neither the destructor nor the next PrepareCanvas deletes a blend
    // already handed to the canvas.
    FBlend = nullptr;
    Canvas->EndBlending(b);
  }
}

void TJovShadow::DrawRectShadow(TCanvas3D* Canvas, const TRect& R) {
  if (!PrepareCanvas(Canvas, R, 0)) return;
  // Fills the strips that stick out below and to the right, not the area under the shape. For (10,
  // 10, 110, 50) with sizes 4 and 3 they are (14, 50, 114, 53) and (110, 13, 114, 53).
  Canvas->FillRectangle(TRect(R.Left + FHorizSize, R.Bottom, R.Right + FHorizSize, R.Bottom + FVertSize));
  Canvas->FillRectangle(TRect(R.Right, R.Top + FVertSize, R.Right + FHorizSize, R.Bottom + FVertSize));
  FinishCanvas(Canvas);
}

void TJovShadow::DrawEllipseShadow(TCanvas3D* Canvas, const TRect& R, int Z) {
  if (!PrepareCanvas(Canvas, R, Z)) return;
  Canvas->DrawEllipseAtZ(R.Left + FHorizSize, R.Top + FVertSize, R.Right + FHorizSize, R.Bottom + FVertSize,
                         Z);
  FinishCanvas(Canvas);
}

// TJovFont.

TJovFont::TJovFont(TNotifyEvent OnChangeEvent, QObject* parent) : TFont(parent) {
  SetColor(clBlack);
  SetCharset(DEFAULT_CHARSET);
  // The defaults are read once, so a later change to them does not reach fonts already built.
  // OnChange is attached last, so these calls do not notify the owner.
  SetName(DefaultFontName);
  SetSize(DefaultFontSize);
  OnChange = std::move(OnChangeEvent);
}

TJovFont::~TJovFont() {
  delete FOutLine;
  delete FShadow;
  delete FGradient;
}

void TJovFont::SubChanged(TObject* Sender) {
  if (OnChange) OnChange(Sender);
}

void TJovFont::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TJovFont*>(Source)) {
    // The raw fields are passed, so a part that the source does not have arrives as null and
    // removes the one here.
    SetGradient(s->FGradient);
    FInterCharSize = s->FInterCharSize;
    SetOutLine(s->FOutLine);
    SetShadow(s->FShadow);
  }
  TFont::Assign(Source);
}

void TJovFont::SetInterCharSize(int Value) {
  if (FInterCharSize != Value) {
    FInterCharSize = Value;
    Changed();
  }
}

TChartHiddenPen* TJovFont::OutLine() {
  // The pen starts hidden, so creating the outline by asking for it does not make it show.
  if (!FOutLine) FOutLine = new TChartHiddenPen([this](TObject* s) { SubChanged(s); });
  return FOutLine;
}

void TJovFont::SetOutLine(TChartHiddenPen* Value) {
  if (!Value) {
    delete FOutLine;
    FOutLine = nullptr;
  } else if (Value != FOutLine) {
    OutLine()->Assign(Value);
  }
}

TJovShadow* TJovFont::Shadow() {
  if (!FShadow) FShadow = new TJovShadow([this](TObject* s) { SubChanged(s); });
  return FShadow;
}

// Null frees the shadow without a notice. Otherwise the values are copied into the font's own
// shadow, which is created if needed, and the font does not take over Value.
void TJovFont::SetShadow(TJovShadow* Value) {
  if (!Value) {
    delete FShadow;
    FShadow = nullptr;
  } else if (Value != FShadow) {
    Shadow()->Assign(Value);
  }
}

TJovFontGradient* TJovFont::Gradient() {
  // The handler holds a pointer to this font, so the gradient must not outlive it; the destructor
  // frees both together.
  if (!FGradient) FGradient = new TJovFontGradient([this](TObject* s) { SubChanged(s); });
  return FGradient;
}

void TJovFont::SetGradient(TJovFontGradient* Value) {
  if (!Value) {
    delete FGradient;
    FGradient = nullptr;
  } else if (Value != FGradient) {
    Gradient()->Assign(Value);
  }
}
