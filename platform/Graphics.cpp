// Colours and their names, the mapping of Windows font names to installed families,
// pens, brushes and fonts with their change notifications, device regions, and the
// start-up and shut-down of the graphics unit.
#include "Graphics.h"

#include <QBitmap>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include "SysUtils.h"

// ---------------------------------------------------------------------------------------
// Colours

namespace {

// The classic Windows standard scheme, so that pictures do not depend on the desktop.
constexpr std::uint32_t SystemColors[31] = {
    0xC0C0C0,  // scroll bar
    0x808000,  // background (teal desktop)
    0x800000,  // active caption
    0x808080,  // inactive caption
    0xC0C0C0,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0x808080,  // application work space
    0x800000,  // highlight
    0xFFFFFF,  // highlight text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC0C0C0,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x000000,  // 3D dark shadow
    0xC0C0C0,  // 3D light
    0x000000,  // info text
    0xE1FFFF,  // info background
    0x000000,  // (unused index)
    0x800000,  // hot light
    0xD08410,  // gradient active caption
    0xB5B5B5,  // gradient inactive caption
    0x800000,  // menu highlight
    0xC0C0C0,  // menu bar
};

// Value holds the raw colour, not its RGB, so a system colour keeps a name of its own: clBtnFace
// and clSilver stay apart although ColorToRGB turns both into 0xC0C0C0.
struct ColorName {
  std::int32_t Value;
  const char* Name;
};

// First entry wins for ColorToIdent (clGray before clDkGray, clSilver before clLtGray).
const ColorName ColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

}  // namespace

// System colours have the top bit set and so are negative as signed numbers. clNone and clDefault
// are positive and pass through unchanged, so callers must test for them themselves.
TColor ColorToRGB(TColor Color) {
  if (Color.Value < 0) {
    // The low byte is the table index: clBtnFace, 0xFF00000F, gives 15 and so 0xC0C0C0. An index
    // past the table gives black instead of reading beyond its end.
    const int Index = Color.Value & 0xFF;
    return TColor(Index < 31 ? SystemColors[Index] : 0u);
  }
  return Color;
}

QColor ColorToQColor(TColor Color) {
  // Tested before the channels are split, because the low 24 bits of clNone would otherwise come
  // out as opaque white.
  if (Color.Value == clNone.Value) return QColor(Qt::transparent);
  const TColor C = ColorToRGB(Color);
  return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

// Alpha is not carried over; only an invalid QColor becomes clNone.
TColor QColorToColor(const QColor& C) {
  if (!C.isValid()) return clNone;
  return RGB(C.red(), C.green(), C.blue());
}

// Compares raw values without resolving system colours. A colour that has no name gives a null
// string.
QString ColorToIdent(TColor Color) {
  for (const ColorName& N : ColorNames)
    if (N.Value == Color.Value) return QString::fromLatin1(N.Name);
  return QString();
}

// Color is written only on a match, so the caller's value survives a failure. Aliases are accepted
// here although ColorToIdent does not return them: "clLtGray" reads as 0xC0C0C0, which is written
// back as "clSilver".
bool IdentToColor(const QString& Ident, TColor& Color) {
  for (const ColorName& N : ColorNames)
    if (Ident.compare(QLatin1String(N.Name), Qt::CaseInsensitive) == 0) {
      Color = TColor(N.Value);
      return true;
    }
  return false;
}

// ---------------------------------------------------------------------------------------
// Fonts

QString MapFontFamily(const QString& Name) {
  // Built once, on the first call. Keys must be lower case, because the lookup below uses the
  // trimmed, lower-cased name.
  static const QHash<QString, QString> Windows = {
      {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("lucida console"), QStringLiteral("DejaVu Sans Mono")},
      {QStringLiteral("arial black"), QStringLiteral("DejaVu Sans")},
      // The small sans-serif face of dialogs: Arial's metrics are the closest to it.
      {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
  };
  const QString Key = Name.trimmed().toLower();
  const auto It = Windows.constFind(Key);
  // This table is consulted before the installed families, so "Arial" maps to Liberation Sans even
  // on a machine that has Arial.
  if (It != Windows.constEnd()) return It.value();
  // Installed families are used as they are; anything else falls back to one known face.
  static const QHash<QString, QString> Installed = [] {
    // The family list is read once, at the first name missing from the table above, so fonts
    // installed later are not seen. The value keeps the family's own spelling, while the key
    // allows any letter case.
    QHash<QString, QString> H;
    for (const QString& F : QFontDatabase::families()) H.insert(F.toLower(), F);
    return H;
  }();
  const auto Found = Installed.constFind(Key);
  return Found != Installed.constEnd() ? Found.value() : QStringLiteral("DejaVu Sans");
}

// ---------------------------------------------------------------------------------------
// Graphics objects

void TGraphicsObject::Changed() {
  // Setters store the new value before calling this, so a handler already reads the changed state
  // from the object it is given.
  if (OnChange) OnChange(this);
}

TPen::TPen(QObject* parent) : TGraphicsObject(parent) {}

// A null or foreign Source fails the cast and is left to the base class. Unlike brushes and fonts,
// a pen assigned equal values does not notify.
void TPen::Assign(TPersistent* Source) {
  if (auto* P = qobject_cast<TPen*>(Source)) {
    if (P == this) return;
    // Must be worked out before the fields are copied; afterwards the two pens would always
    // compare equal and no change would be reported. A new pen field belongs both here and in the
    // copies below.
    const bool Same = FColor == P->FColor && FWidth == P->FWidth && FStyle == P->FStyle &&
                      FMode == P->FMode && FGeometric == P->FGeometric && FEndCap == P->FEndCap &&
                      FJoin == P->FJoin && FAlternate == P->FAlternate;
    FColor = P->FColor;
    FWidth = P->FWidth;
    FStyle = P->FStyle;
    FMode = P->FMode;
    FGeometric = P->FGeometric;
    FEndCap = P->FEndCap;
    FJoin = P->FJoin;
    FAlternate = P->FAlternate;
    if (!Same) Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TPen::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Changed();
}

void TPen::SetWidth(int Value) {
  // Clamped before the comparison, so SetWidth(-3) on a pen of width 0 is no change and sends no
  // notification.
  if (Value < 0) Value = 0;
  if (FWidth == Value) return;
  FWidth = Value;
  Changed();
}

void TPen::SetStyle(TPenStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Changed();
}

void TPen::SetMode(TPenMode Value) {
  if (FMode == Value) return;
  FMode = Value;
  Changed();
}

void TPen::SetGeometric(bool Value) {
  if (FGeometric == Value) return;
  FGeometric = Value;
  Changed();
}

void TPen::SetEndCap(TPenEndCap Value) {
  if (FEndCap == Value) return;
  FEndCap = Value;
  Changed();
}

void TPen::SetJoin(TPenJoin Value) {
  if (FJoin == Value) return;
  FJoin = Value;
  Changed();
}

void TPen::SetAlternate(bool Value) {
  if (FAlternate == Value) return;
  FAlternate = Value;
  Changed();
}

TBrush::TBrush(QObject* parent) : TGraphicsObject(parent) {}

// Defined here because the header only forward-declares TBitmap ahead of TBrush, and destroying
// the unique_ptr needs the complete type.
TBrush::~TBrush() = default;

// The pattern is copied into a bitmap this brush owns, so the two brushes share nothing
// afterwards.
void TBrush::Assign(TPersistent* Source) {
  if (auto* B = qobject_cast<TBrush*>(Source)) {
    if (B == this) return;
    FColor = B->FColor;
    FStyle = B->FStyle;
    if (B->FBitmap) {
      // An existing bitmap object is reused, so a pointer obtained earlier from Bitmap() stays
      // valid across this assignment.
      if (!FBitmap) FBitmap = std::make_unique<TBitmap>();
      FBitmap->Assign(B->FBitmap.get());
    } else {
      FBitmap.reset();
    }
    // Sent even when nothing differs, since the pattern's pixels are not compared.
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
  // A clear brush goes on even when the colour is the same: SetColor(clWhite) on a clear white
  // brush still turns it solid and notifies.
  if (FColor == Value && FStyle != bsClear) return;
  FColor = Value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
  // Choosing a style means a plain brush again: a pattern bitmap is dropped.
  const bool HadBitmap = FBitmap != nullptr;
  FBitmap.reset();
  // HadBitmap was read before the reset, so choosing bsSolid on a brush that is already solid but
  // carries a pattern still reports the change.
  if (FStyle == Value && !HadBitmap) return;
  FStyle = Value;
  Changed();
}

// The caller keeps ownership of Value. Neither removing a pattern that is not there nor passing
// the brush's own bitmap sends a notification.
void TBrush::SetBitmap(TBitmap* Value) {
  if (!Value) {
    if (!FBitmap) return;
    FBitmap.reset();
  } else {
    if (Value == FBitmap.get()) return;
    if (!FBitmap) FBitmap = std::make_unique<TBitmap>();
    FBitmap->Assign(Value);
  }
  Changed();
}

TFont::TFont(QObject* parent) : TGraphicsObject(parent) {}

// This font keeps its own PixelsPerInch. A source of Height -11 at 96 has Size 8, so a font at 192
// takes Height -21, which is 8 points there.
void TFont::Assign(TPersistent* Source) {
  if (auto* F = qobject_cast<TFont*>(Source)) {
    if (F == this) return;
    FCharset = F->FCharset;
    FColor = F->FColor;
    FName = F->FName;
    FPitch = F->FPitch;
    FStyle = F->FStyle;
    FEscapement = F->FEscapement;
    FOrientation = F->FOrientation;
    FQuality = F->FQuality;
    // A font of another resolution keeps its point size, not its pixel height.
    if (FPixelsPerInch != F->FPixelsPerInch)
      FHeight = -MulDiv(F->Size(), FPixelsPerInch, 72);
    else
      FHeight = F->FHeight;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TFont::SetCharset(TFontCharset Value) {
  if (FCharset == Value) return;
  FCharset = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  Changed();
}

void TFont::SetHeight(int Value) {
  if (FHeight == Value) return;
  FHeight = Value;
  Changed();
}

// The sign is turned round, so a character height of -11 at 96 pixels per inch gives 8 points,
// while a positive cell height gives a negative Size.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

// The size is not stored but turned into a negative height: 8 points at 96 pixels per inch is
// 10.67, rounded to -11. SetHeight then notifies only if the pixel height really changes.
void TFont::SetSize(int Value) { SetHeight(-MulDiv(Value, FPixelsPerInch, 72)); }

void TFont::SetName(const QString& Value) {
  // An empty name is ignored, so the font keeps its last face. The name is stored as given; only
  // ToQFont maps it to an installed family.
  if (FName == Value || Value.isEmpty()) return;
  FName = Value;
  Changed();
}

void TFont::SetPitch(TFontPitch Value) {
  if (FPitch == Value) return;
  FPitch = Value;
  Changed();
}

void TFont::SetStyle(TFontStyles Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Changed();
}

void TFont::SetPixelsPerInch(int Value) {
  // Zero must never be stored, because Size() divides by this value.
  if (Value <= 0 || FPixelsPerInch == Value) return;
  // Read before the resolution changes, since Size() depends on both fields. Height -11 at 96 is 8
  // points, which becomes -13 at 120.
  const int S = Size();
  FPixelsPerInch = Value;
  FHeight = -MulDiv(S, FPixelsPerInch, 72);
  Changed();
}

void TFont::SetEscapement(int Value) {
  if (FEscapement == Value) return;
  FEscapement = Value;
  Changed();
}

void TFont::SetOrientation(int Value) {
  if (FOrientation == Value) return;
  FOrientation = Value;
  Changed();
}

void TFont::SetQuality(TFontQuality Value) {
  if (FQuality == Value) return;
  FQuality = Value;
  Changed();
}

// Colour, charset, escapement and orientation have no part in the result, so whoever draws with
// the font must apply them separately.
QFont TFont::ToQFont() const {
  QFont F(MapFontFamily(FName));
  F.setBold(FStyle.testFlag(fsBold));
  F.setItalic(FStyle.testFlag(fsItalic));
  F.setUnderline(FStyle.testFlag(fsUnderline));
  F.setStrikeOut(FStyle.testFlag(fsStrikeOut));
  // Only fpFixed is passed on; the other two pitches leave the choice to the family.
  if (FPitch == fpFixed) F.setFixedPitch(true);
  const bool Smooth = FQuality == fqAntialiased || FQuality == fqClearType;
  // fqDefault counts as not smooth, so text is anti-aliased only when one of these two qualities
  // is asked for.
  F.setStyleStrategy(Smooth ? QFont::PreferAntialias : QFont::NoAntialias);
  // Full hinting gives whole-pixel advances, so widths add up as the device's did.
  F.setHintingPreference(QFont::PreferFullHinting);
  // Without kerning a character's advance does not depend on its neighbour, so a text's width is
  // the sum of its characters' advances.
  F.setKerning(false);
  // Height 0 stands for 11 and, being positive, is then treated as a cell height rather than a
  // character height.
  int H = FHeight == 0 ? 11 : FHeight;
  if (H < 0) {
    F.setPixelSize(-H);
  } else {
    // A positive height is the cell (ascent + descent): scale the character height to it.
    F.setPixelSize(H);
    // The cell can only be measured on a real font, so H is tried as the character height first.
    // If H is 20 and the cell measures 23, the final size is 20 * 20 / 23, rounded to 17.
    const int Cell = QFontMetrics(F).height();
    // The test on Cell prevents a division by zero, and qMax keeps the pixel size positive, as Qt
    // requires.
    if (Cell > 0 && Cell != H) F.setPixelSize(qMax(1, int(Round(double(H) * H / Cell))));
  }
  return F;
}

// ---------------------------------------------------------------------------------------
// Regions

namespace {

// Pixel-exact region of a filled path (pixels whose centres lie inside).
QRegion RegionOfPath(const QPainterPath& Path) {
  // Rounded outwards to whole pixels and widened by one on each side, so that no pixel on the
  // outline is cut off by the mask.
  const QRect Box = Path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  if (Box.isEmpty()) return QRegion();
  QImage Mask(Box.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; whatever is left in them would become part of the region.
  Mask.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the mask is read.
    QPainter P(&Mask);
    P.setRenderHint(QPainter::Antialiasing, false);
    // Moves the box's corner to the mask's origin, which lets paths with negative coordinates
    // work; the translation of R below undoes it.
    P.translate(-Box.topLeft());
    P.fillPath(Path, Qt::black);
  }
  // Without anti-aliasing each pixel is either fully opaque or fully clear, so the one-bit mask
  // loses nothing. Its set bits become the region.
  QRegion R(QBitmap::fromImage(Mask.createAlphaMask()));
  R.translate(Box.topLeft());
  return R;
}

}  // namespace

TRegion TRegion::FromPath(const QPainterPath& Path) { return TRegion(RegionOfPath(Path)); }

// A rectangle is already pixel-exact and needs no mask. An empty one gives an empty region.
TRegion TRegion::FromRect(const TRect& R) {
  if (R.IsEmpty()) return TRegion();
  return TRegion(QRegion(R.ToQRect()));
}

TRegion TRegion::FromEllipse(const TRect& R) {
  if (R.IsEmpty()) return TRegion();
  QPainterPath P;
  P.addEllipse(QRectF(R.Left, R.Top, R.Width(), R.Height()));
  return TRegion(RegionOfPath(P));
}

TRegion TRegion::FromRoundRect(const TRect& R, int CornerWidth, int CornerHeight) {
  if (R.IsEmpty()) return TRegion();
  QPainterPath P;
  // Qt expects radii, while the parameters are full corner diameters: a width of 5 becomes 2.5,
  // hence the division by 2.0 and not 2.
  P.addRoundedRect(QRectF(R.Left, R.Top, R.Width(), R.Height()), CornerWidth / 2.0, CornerHeight / 2.0);
  return TRegion(RegionOfPath(P));
}

TRegion TRegion::FromPolygon(const TPoint* Points, int Count, bool Winding) {
  // Fewer than three points enclose no area.
  if (!Points || Count < 3) return TRegion();
  QPolygon Poly(Count);
  for (int i = 0; i < Count; ++i) Poly[i] = QPoint(Points[i].X, Points[i].Y);
  QPainterPath P;
  P.addPolygon(Poly);
  P.closeSubpath();
  // Matters only where the outline crosses or overlaps itself: the middle of a five-pointed star
  // drawn in one stroke is inside with Winding and a hole without it.
  P.setFillRule(Winding ? Qt::WindingFill : Qt::OddEvenFill);
  return TRegion(RegionOfPath(P));
}

// The result replaces this region and Other is left as it is. Order matters for rcDiff, which
// removes Other from this region, and rcCopy ignores the previous contents.
void TRegion::Combine(const TRegion& Other, TRegionCombine Mode) {
  switch (Mode) {
    case rcAnd:
      FRegion = FRegion.intersected(Other.FRegion);
      break;
    case rcOr:
      FRegion = FRegion.united(Other.FRegion);
      break;
    case rcXor:
      FRegion = FRegion.xored(Other.FRegion);
      break;
    case rcDiff:
      FRegion = FRegion.subtracted(Other.FRegion);
      break;
    case rcCopy:
      FRegion = Other.FRegion;
      break;
  }
}

TRect TRegion::BoundingRect() const {
  const QRect B = FRegion.boundingRect();
  if (B.isEmpty()) return TRect();
  // QRect::right() is the last pixel inside, so the exclusive edge is left plus width: pixels 2 to
  // 5 give Left 2 and Right 6.
  return TRect(B.left(), B.top(), B.left() + B.width(), B.top() + B.height());
}

// ---------------------------------------------------------------------------------------
// Unit start and end

namespace {
// A flag and not a count: one FinalizeGraphics ends the unit however many times InitializeGraphics
// was called.
bool GraphicsStarted = false;
}

void InitializeGraphics() {
  if (GraphicsStarted) return;
  GraphicsStarted = true;
  // Colour defaults of published properties are written as identifiers or numbers.
  static bool ConvertersRegistered = false;
  // Kept apart from GraphicsStarted because FinalizeGraphics leaves the converters in place, and
  // Qt refuses a second converter for the same pair of types.
  if (!ConvertersRegistered) {
    ConvertersRegistered = true;
    // This form takes a function that can report failure, so text that is no colour makes the
    // conversion fail, with the target left unwritten.
    QMetaType::registerConverterFunction(
        [](const void* From, void* To) {
          const QString Text = static_cast<const QString*>(From)->trimmed();
          TColor C;
          // 64 bits wide because a system colour may be written unsigned: 4278190095 is
          // 0xFF00000F, too large for a signed 32-bit number. The cast below wraps it to the
          // negative value of clBtnFace.
          Int64 V = 0;
          if (!IdentToColor(Text, C)) {
            if (!TryStrToInt64(Text, V)) return false;  // neither a name nor a number
            C = TColor(std::int32_t(V));
          }
          *static_cast<TColor*>(To) = C;
          return true;
        },
        QMetaType::fromType<QString>(), QMetaType::fromType<TColor>());
    // Both directions carry the raw value, so a system colour remains a reference and is not fixed
    // to its RGB.
    QMetaType::registerConverter<TColor, int>([](const TColor& C) { return int(C.Value); });
    QMetaType::registerConverter<int, TColor>([](const int& V) { return TColor(std::int32_t(V)); });
  }
  // Done at each start, since FinalizeGraphics removes the format again. The factory returns a new
  // bitmap at every call.
  TPicture::RegisterFileFormat(QStringLiteral("bmp"), QStringLiteral("Bitmaps"), QStringLiteral("TBitmap"),
                               [] { return new TBitmap(); });
}

// Does nothing unless the unit is started; clearing the flag allows a later InitializeGraphics to
// register the format anew.
void FinalizeGraphics() {
  if (!GraphicsStarted) return;
  GraphicsStarted = false;
  // Formats are removed by class name, not by extension, so this must match the name given at
  // registration.
  TPicture::UnregisterFileFormat(QStringLiteral("TBitmap"));
}
