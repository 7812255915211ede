// The GDI-semantics canvas on QPainter: one cached painter per canvas, re-armed lazily
// with the clip, raster op, pen and brush when they changed; GDI pixel rules for lines,
// boxes, arcs and text alignment; paths, clipping regions and saved device states.
#include <QBitmap>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Graphics.h"

namespace {

// GDI's 8x8 hatch patterns ('#' is drawn in the brush colour).
const char* const HatchRows[6][8] = {
    {"........", "........", "........", "########", "........", "........", "........", "........"},
    {"....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#..."},
    {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"},
    {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."},
    {"....#...", "....#...", "....#...", "########", "....#...", "....#...", "....#...", "....#..."},
    {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"},
};

// Whether a pattern bitmap holds only black and white (then it takes the text and
// background colours, as a monochrome pattern does).
bool IsTwoColour(const QImage& Img) {
  if (Img.format() == QImage::Format_Mono || Img.format() == QImage::Format_MonoLSB) return true;
  const QImage I = Img.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < I.height(); ++y) {
    const QRgb* Row = reinterpret_cast<const QRgb*>(I.constScanLine(y));
    for (int x = 0; x < I.width(); ++x) {
      const QRgb C = Row[x] & 0xFFFFFF;
      if (C != 0 && C != 0xFFFFFF) return false;
    }
  }
  return true;
}

QPainter::CompositionMode RasterOpOf(TPenMode Mode) {
  switch (Mode) {
    case pmNot:
      return QPainter::RasterOp_NotDestination;
    case pmNotCopy:
      return QPainter::RasterOp_NotSource;
    case pmMergePenNot:
      return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot:
      return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen:
      return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen:
      return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge:
      return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask:
      return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor:
      return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

void Normalize(int& X1, int& Y1, int& X2, int& Y2) {
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
}

}  // namespace

struct TCanvas::State {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;
  int TextAlign, BkMode, CharExtra;
  TColor BkColor, TextColor, LastFontColor;
  TPoint BrushOrigin;
  bool ArcClockwise, AntiAlias, HasClip;
  TRegion Clip;
};

TCanvas::TCanvas(QObject* parent)
    : TPersistent(parent), FPen(new TPen(this)), FBrush(new TBrush(this)), FFont(new TFont(this)) {
  FPen->OnChange = [this](TObject*) {
    FPenDirty = true;
    FBrushDirty = true;  // the mix mode colours fills too
  };
  FBrush->OnChange = [this](TObject*) { FBrushDirty = true; };
  FFont->OnChange = [this](TObject*) { FontChanged(); };
  FLastFontColor = FFont->Color();
  FTextColor = FFont->Color();
}

TCanvas::~TCanvas() { EndPaint(); }

void TCanvas::SetTarget(QImage* Image) {
  EndPaint();
  FImage = Image;
  FDevice = Image;
}

void TCanvas::SetDevice(QPaintDevice* Device) {
  EndPaint();
  FDevice = Device;
  FImage = Device && Device->devType() == QInternal::Image ? static_cast<QImage*>(Device) : nullptr;
}

int TCanvas::PixelsPerInch() const {
  if (FImage || !FDevice) return 96;
  return FDevice->logicalDpiX();
}

void TCanvas::SetBackgroundMode(int Mode) {
  if (FBkMode == Mode) return;
  FBkMode = Mode;
  FBrushDirty = true;
}

void TCanvas::SetBackgroundColor(TColor Color) {
  if (FBkColor == Color) return;
  FBkColor = Color;
  FBrushDirty = true;
}

TColor TCanvas::TextColor() const { return FTextColor; }

void TCanvas::SetTextColor(TColor Color) {
  FTextColorSet = true;
  if (FTextColor == Color) return;
  FTextColor = Color;
  FBrushDirty = true;
}

void TCanvas::SetTextCharacterExtra(int Pixels) {
  if (FCharExtra == Pixels) return;
  FCharExtra = Pixels;
  FFontDirty = true;
}

void TCanvas::SetBrushOrigin(TPoint P) {
  if (FBrushOrigin == P) return;
  FBrushOrigin = P;
  FBrushDirty = true;
}

void TCanvas::FontChanged() {
  FFontDirty = true;
  // Selecting a font of another colour makes that the text colour.
  if (FFont->Color() != FLastFontColor) {
    FLastFontColor = FFont->Color();
    FTextColor = FLastFontColor;
    FBrushDirty = true;
  }
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------
// Painter and drawing state

QPainter* TCanvas::Painter() {
  if (!FDevice) return nullptr;
  if (FImage && (FImage->isNull() || FImage->width() == 0 || FImage->height() == 0)) return nullptr;
  if (!FPainter) FPainter = std::make_unique<QPainter>();
  if (!FPainter->isActive()) {
    if (!FPainter->begin(FDevice)) return nullptr;
    FAppliedClip = FAppliedOp = FAppliedAA = -1;
    FPenDirty = FBrushDirty = true;
    FUserPainted = false;
  }
  return FPainter.get();
}

QPainter* TCanvas::BeginPaint() {
  QPainter* P = Prepare(0);
  if (P) FUserPainted = true;
  return P;
}

void TCanvas::EndPaint() {
  if (FPainter && FPainter->isActive()) FPainter->end();
  FUserPainted = false;
}

bool TCanvas::PenVisible() const { return FPen->Style() != psClear && FPen->Mode() != pmNop; }

bool TCanvas::BrushVisible() const {
  const TBitmap* B = FBrush->Bitmap();
  return (B && !B->Empty()) || FBrush->Style() != bsClear;
}

bool TCanvas::RasterOpLayered() const {
  const TPenMode M = FPen->Mode();
  return FImage && M != pmCopy && M != pmBlack && M != pmWhite && M != pmNop;
}

void TCanvas::ApplyRasterOp(QPainter* P, bool Fill) {
  const int Op = Fill && FImage ? int(RasterOpOf(FPen->Mode())) : int(QPainter::CompositionMode_SourceOver);
  if (Op != FAppliedOp) {
    P->setCompositionMode(QPainter::CompositionMode(Op));
    FAppliedOp = Op;
  }
}

// Sets the painter's clip. After setClipping(false) the raster engine refills its
// disabled clip object for a region of several rectangles without enabling it again,
// and the new clip would be ignored: switching clipping off and on enables it.
static void SetPainterClip(QPainter* P, const QRegion& Clip) {
  P->setClipRegion(Clip);
  P->setClipping(false);
  P->setClipping(true);
}

QPainter* TCanvas::Prepare(int Use) {
  Changing();
  if ((Use & uRop) && FPen->Mode() == pmNop) return nullptr;
  QPainter* P = Painter();
  if (!P) return nullptr;
  if (FUserPainted) {
    P->resetTransform();
    P->setOpacity(1);
    P->setBackgroundMode(Qt::TransparentMode);
    P->setBrushOrigin(0, 0);
    FAppliedClip = FAppliedOp = FAppliedAA = -1;
    FUserPainted = false;
  }
  if (FAppliedClip != FClipSerial) {
    if (FHasClip)
      SetPainterClip(P, FClip.ToQRegion());
    else
      P->setClipping(false);
    FAppliedClip = FClipSerial;
  }
  if (FAppliedAA != int(FAntiAlias)) {
    P->setRenderHint(QPainter::Antialiasing, FAntiAlias);
    P->setRenderHint(QPainter::SmoothPixmapTransform, FAntiAlias);
    FAppliedAA = int(FAntiAlias);
  }
  if ((Use & uPen) && FPenDirty) {
    FQPen = CachedPen();
    FPenDirty = false;
  }
  if ((Use & uBrush) && FBrushDirty) {
    FQBrush = CachedBrush();
    FBrushDirty = false;
  }
  if (!(Use & uDirect)) {
    if (Use & uPen)
      P->setPen(FQPen);
    else
      P->setPen(Qt::NoPen);
    if (Use & uBrush)
      P->setBrush(FQBrush);
    else
      P->setBrush(Qt::NoBrush);
  }
  ApplyRasterOp(P, Use & uRop);
  return P;
}

QPen TCanvas::CachedPen() {
  QRgb C = ColorToQColor(FPen->Color()).rgba();
  if (FPen->Mode() == pmBlack) C = qRgb(0, 0, 0);
  if (FPen->Mode() == pmWhite) C = qRgb(255, 255, 255);
  const TPenKey Key{C,
                    FPen->Width(),
                    int(FPen->Style()),
                    int(FPen->Mode()),
                    int(FPen->EndCap()),
                    int(FPen->Join()),
                    FPen->Geometric(),
                    FPen->Alternate()};
  for (int I = 0; I < FPenCount; ++I)
    if (FPenKeys[I] == Key) return FPens[I];
  const int I = FPenNext;
  FPenNext = (I + 1) % CacheSize;
  FPenCount = std::max(FPenCount, I + 1);
  FPenKeys[I] = Key;
  FPens[I] = MakePen();
  return FPens[I];
}

QBrush TCanvas::CachedBrush() {
  const TBitmap* B = FBrush->Bitmap();
  // Patterns hang on the colours and the origin of the moment: built each time.
  if ((B && !B->Empty()) || FBrush->Style() != bsSolid) return MakeBrush();
  const QRgb Key = ColorToQColor(FBrush->Color()).rgba();
  for (int I = 0; I < FBrushCount; ++I)
    if (FBrushKeys[I] == Key) return FBrushes[I];
  const int I = FBrushNext;
  FBrushNext = (I + 1) % CacheSize;
  FBrushCount = std::max(FBrushCount, I + 1);
  FBrushKeys[I] = Key;
  FBrushes[I] = MakeBrush();
  return FBrushes[I];
}

QPen TCanvas::MakePen() const {
  if (!PenVisible()) return QPen(Qt::NoPen);
  QColor C = ColorToQColor(FPen->Color());
  if (FPen->Mode() == pmBlack) C = Qt::black;
  if (FPen->Mode() == pmWhite) C = Qt::white;
  const TPenStyle S = FPen->Style();
  const int W = qMax(1, FPen->Width());
  QPen P(C);
  if (FPen->Alternate()) {
    P.setWidth(1);
    P.setCosmetic(true);
    P.setCapStyle(Qt::FlatCap);
    P.setJoinStyle(Qt::MiterJoin);
    P.setDashPattern({1, 1});
    return P;
  }
  if (FPen->Geometric()) {
    // Dashes of geometric pens scale with the width.
    P.setWidth(W);
    switch (FPen->EndCap()) {
      case pecRound:
        P.setCapStyle(Qt::RoundCap);
        break;
      case pecSquare:
        P.setCapStyle(Qt::SquareCap);
        break;
      case pecFlat:
        P.setCapStyle(Qt::FlatCap);
        break;
    }
    switch (FPen->Join()) {
      case pjRound:
        P.setJoinStyle(Qt::RoundJoin);
        break;
      case pjBevel:
        P.setJoinStyle(Qt::BevelJoin);
        break;
      case pjMiter:
        P.setJoinStyle(Qt::MiterJoin);
        break;
    }
    switch (S) {
      case psDash:
        P.setDashPattern({3, 1});
        break;
      case psDot:
        P.setDashPattern({1, 1});
        break;
      case psDashDot:
        P.setDashPattern({3, 1, 1, 1});
        break;
      case psDashDotDot:
        P.setDashPattern({3, 1, 1, 1, 1, 1});
        break;
      default:
        break;
    }
    return P;
  }
  if (W <= 1) {
    // Cosmetic pens: the device's pixel dash lengths; the last pixel of a line is left out.
    P.setWidth(1);
    P.setCosmetic(true);
    P.setCapStyle(Qt::FlatCap);
    P.setJoinStyle(Qt::MiterJoin);
    switch (S) {
      case psDash:
        P.setDashPattern({18, 6});
        break;
      case psDot:
        P.setDashPattern({3, 3});
        break;
      case psDashDot:
        P.setDashPattern({9, 6, 3, 6});
        break;
      case psDashDotDot:
        P.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
      default:
        break;
    }
    return P;
  }
  // A plain pen wider than one pixel is solid with round ends, whatever its style.
  P.setWidth(W);
  P.setCapStyle(Qt::RoundCap);
  P.setJoinStyle(Qt::RoundJoin);
  return P;
}

QBrush TCanvas::MakeBrush() const {
  const TBitmap* B = FBrush->Bitmap();
  QImage Tex;
  if (B && !B->Empty()) {
    const QImage Src = B->ToImage();
    if (IsTwoColour(Src)) {
      const QImage I = Src.convertToFormat(QImage::Format_RGB32);
      Tex = QImage(I.size(), QImage::Format_ARGB32_Premultiplied);
      const QRgb Dark = ColorToQColor(FTextColor).rgba();
      const QRgb Light = ColorToQColor(FBkColor).rgba();
      for (int y = 0; y < I.height(); ++y) {
        const QRgb* From = reinterpret_cast<const QRgb*>(I.constScanLine(y));
        QRgb* To = reinterpret_cast<QRgb*>(Tex.scanLine(y));
        for (int x = 0; x < I.width(); ++x) To[x] = (From[x] & 0xFFFFFF) == 0 ? Dark : Light;
      }
    } else {
      Tex = Src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
  } else {
    const TBrushStyle S = FBrush->Style();
    if (S == bsClear) return QBrush(Qt::NoBrush);
    const QColor C = ColorToQColor(FBrush->Color());
    if (S == bsSolid) return QBrush(C);
    Tex = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
    Tex.fill(FBkMode == OPAQUE ? ColorToQColor(FBkColor) : QColor(Qt::transparent));
    const int Index = int(S) - int(bsHorizontal);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (HatchRows[Index][y][x] == '#') Tex.setPixelColor(x, y, C);
  }
  // Patterns are tiled from the device origin moved by the brush origin.
  QBrush Result(Tex);
  Result.setTransform(QTransform::fromTranslate(FBrushOrigin.X, FBrushOrigin.Y));
  return Result;
}

void TCanvas::DrawShape(const QRect& Bounds, const std::function<void(QPainter*)>& Draw) {
  QPainter* P = Prepare(uPen | uBrush | uRop);
  if (!P) return;
  if (!RasterOpLayered() || !PenVisible() || !BrushVisible()) {
    Draw(P);
    return;
  }
  // A raster op must reach every pixel once: the fill goes only where the pen does not.
  const int Grow = qMax(1, FPen->Width()) + 2;
  const QRect Box = Bounds.adjusted(-Grow, -Grow, Grow, Grow).intersected(FImage->rect());
  if (Box.isEmpty()) return;
  QImage Mask(Box.size(), QImage::Format_ARGB32_Premultiplied);
  Mask.fill(Qt::transparent);
  {
    QPainter M(&Mask);
    M.setRenderHint(QPainter::Antialiasing, FAntiAlias);
    M.translate(-Box.topLeft());
    QPen Solid = FQPen;
    Solid.setColor(Qt::black);
    M.setPen(Solid);
    M.setBrush(Qt::NoBrush);
    Draw(&M);
  }
  QRegion Stroke(QBitmap::fromImage(Mask.createAlphaMask()));
  Stroke.translate(Box.topLeft());
  QRegion FillArea = FHasClip ? FClip.ToQRegion().intersected(Box) : QRegion(Box);
  SetPainterClip(P, FillArea.subtracted(Stroke));
  P->setPen(Qt::NoPen);
  Draw(P);
  FAppliedClip = -1;
  if (FHasClip)
    SetPainterClip(P, FClip.ToQRegion());
  else
    P->setClipping(false);
  FAppliedClip = FClipSerial;
  P->setPen(FQPen);
  P->setBrush(Qt::NoBrush);
  Draw(P);
}

// ---------------------------------------------------------------------------------------
// Primitives

namespace {

// The box whose outline a pen traces so that the drawn pixels span [L, R) x [T, B);
// an inside-frame pen wider than one pixel is pulled in to stay within it.
QRectF OutlineBox(const TPen* Pen, int L, int T, int R, int B) {
  const int W = Pen->Width();
  if (W > 1 && Pen->Style() == psInsideFrame) {
    const int A = W / 2, C = (W + 1) / 2 - 1;
    return QRectF(L + A, T + A, (R - 1 - C) - (L + A), (B - 1 - C) - (T + A));
  }
  return QRectF(L, T, R - L - 1, B - T - 1);
}

}  // namespace

void TCanvas::MoveTo(int X, int Y) {
  FPenPos = TPoint(X, Y);
  if (FInPath) FPath.moveTo(X, Y);
}

void TCanvas::PathMoveIfNeeded() {
  if (FPath.elementCount() == 0 || FPath.currentPosition() != QPointF(FPenPos.X, FPenPos.Y))
    FPath.moveTo(FPenPos.X, FPenPos.Y);
}

// Grid lines and cursor lines are thin, straight and often dotted, which the raster engine
// draws pixel by pixel through its stroker: those inside the image and the clip are written
// straight into it, with the pixels the stroker would set. The end point is left out.
static bool StraightThinLine(QPainter* P, QImage* FImage, const QPen& FQPen, TPenMode M, const TRegion* Clip, int X0,
                             int Y0, int X1, int Y1) {
  if ((X0 != X1) == (Y0 != Y1) || !FImage || P->renderHints().testFlag(QPainter::Antialiasing)) return false;
  if (M != pmCopy && M != pmXor) return false;
  const QImage::Format F = FImage->format();
  if (F != QImage::Format_RGB32 && F != QImage::Format_ARGB32_Premultiplied)
    return false;
  if (FQPen.widthF() > 1 || !FQPen.isCosmetic() || FQPen.capStyle() != Qt::FlatCap || FQPen.dashOffset() != 0)
    return false;
  const Qt::PenStyle S = FQPen.style();
  if (S != Qt::SolidLine && S != Qt::CustomDashLine) return false;
  const QColor C = FQPen.color();
  if (C.alpha() != 255 || !P->transform().isIdentity()) return false;
  // The pixels drawn, from the start towards the end.
  const int Step = (X1 > X0 || Y1 > Y0) ? 1 : -1;
  const int Count = std::abs(X1 - X0) + std::abs(Y1 - Y0);
  const QRect Box = QRect(QPoint(X0, Y0), QPoint(X1 - (Y0 == Y1 ? Step : 0), Y1 - (X0 == X1 ? Step : 0))).normalized();
  if (!FImage->rect().contains(Box)) return false;
  if (Clip) {
    const QRegion& R = Clip->ToQRegion();
    if (R.rectCount() != 1 || !R.boundingRect().contains(Box)) return false;
  }
  int Pattern[8], Lengths = 0;
  if (S == Qt::CustomDashLine) {
    const QList<qreal> D = FQPen.dashPattern();
    if (D.size() > 8 || D.size() % 2) return false;
    for (qreal L : D) {
      if (L != int(L) || L < 1) return false;
      Pattern[Lengths++] = int(L);
    }
  }
  const QRgb Rgb = C.rgb();
  uchar* Bits = FImage->bits();
  const qsizetype Stride = FImage->bytesPerLine();
  QRgb* Pixel = reinterpret_cast<QRgb*>(Bits + Y0 * Stride) + X0;
  const qsizetype Advance = (Y0 == Y1 ? 1 : Stride / qsizetype(sizeof(QRgb))) * Step;
  const bool Xor = M == pmXor;
  const QRgb XorBits = Rgb & 0x00FFFFFF;
  // Dashes and gaps alternate from the start; a solid pen is one dash over the whole line.
  // Dotted grids are runs of one to three pixels: the next dash is stepped to, not divided for.
  for (int Done = 0, Dash = 0; Done < Count; Dash = Lengths && Dash + 1 < Lengths ? Dash + 1 : 0) {
    const int Run = std::min(Lengths ? Pattern[Dash] : Count, Count - Done);
    if (Dash % 2 == 0) {
      QRgb* Q = Pixel;
      if (Xor)
        for (int I = 0; I < Run; ++I, Q += Advance) *Q ^= XorBits;
      else
        for (int I = 0; I < Run; ++I, Q += Advance) *Q = Rgb;
    }
    Done += Run;
    if (Done < Count) Pixel += Advance * Run;  // never past the line's last pixel
  }
  return true;
}

void TCanvas::LineTo(int X, int Y) {
  if (FInPath) {
    PathMoveIfNeeded();
    FPath.lineTo(X, Y);
  } else if (PenVisible()) {
    if (QPainter* P = Prepare(uPen | uRop | uDirect)) {
      const int X0 = FPenPos.X, Y0 = FPenPos.Y, DX = X - X0, DY = Y - Y0;
      if (StraightThinLine(P, FImage, FQPen, FPen->Mode(), FHasClip ? &FClip : nullptr, X0, Y0, X, Y)) {
        Changed();
        FPenPos = TPoint(X, Y);
        return;
      }
      P->setPen(FQPen);
      P->setBrush(Qt::NoBrush);
      const bool XMajor = std::abs(DX) >= std::abs(DY);
      const bool TowardsSmaller = XMajor ? DX < 0 : DY < 0;
      if (FQPen.widthF() <= 1 && FQPen.capStyle() == Qt::FlatCap && TowardsSmaller) {
        // Qt leaves out the larger end of a thin line, the device its end point: stop one
        // pixel short of the end with both ends drawn.
        int QX, QY;
        if (XMajor) {
          QX = X + 1;
          QY = Y0 + int(Round(double(QX - X0) * DY / DX));
        } else {
          QY = Y + 1;
          QX = X0 + int(Round(double(QY - Y0) * DX / DY));
        }
        QPen Inclusive = FQPen;
        Inclusive.setCapStyle(Qt::SquareCap);
        P->setPen(Inclusive);
        if (QX == X0 && QY == Y0)
          P->drawPoint(X0, Y0);
        else
          P->drawLine(X0, Y0, QX, QY);
        P->setPen(FQPen);
      } else {
        P->drawLine(X0, Y0, X, Y);
      }
      Changed();
    }
  }
  FPenPos = TPoint(X, Y);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  Normalize(X1, Y1, X2, Y2);
  if (FInPath) {
    FPath.addRect(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    return;
  }
  if (X2 - X1 < 1 || Y2 - Y1 < 1) return;
  if (PenVisible() && ThinSolidRectangle(X1, Y1, X2, Y2)) {
    Changed();
    return;
  }
  if (PenVisible()) {
    const QRectF Box = OutlineBox(FPen, X1, Y1, X2, Y2);
    DrawShape(QRect(X1, Y1, X2 - X1, Y2 - Y1), [&](QPainter* P) { P->drawRect(Box); });
  } else if (BrushVisible()) {
    // Without a pen the device fills one pixel less to the right and at the bottom.
    if (QPainter* P = Prepare(uBrush | uRop)) P->drawRect(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
  }
  Changed();
}

// Point markers and bars are small rectangles by the thousand: with a one-pixel solid pen
// and a solid or no brush in copy mode they are four edges and a fill, which the raster
// engine writes straight, where stroking the outline costs it a path each time.
bool TCanvas::ThinSolidRectangle(int X1, int Y1, int X2, int Y2) {
  if (!FImage || FAntiAlias || FPen->Width() > 1 || FPen->Style() != psSolid || RasterOpLayered()) return false;
  const TBitmap* Pattern = FBrush->Bitmap();
  const bool Fill = FBrush->Style() != bsClear;
  if ((Pattern && !Pattern->Empty()) || (Fill && FBrush->Style() != bsSolid)) return false;
  if (X2 - X1 < 2 && Y2 - Y1 < 2) return false;  // a stroke of no extent draws nothing
  // Only fills follow: the painter's own pen and brush are not used.
  QPainter* P = Prepare(uPen | uBrush | uRop | uDirect);
  if (!P) return true;
  if (!P->transform().isIdentity()) return false;
  const int W = X2 - X1, H = Y2 - Y1;
  const QColor C = FQPen.color();
  if (W < 2 || H < 2) {
    // One pixel across: the stroke covers the whole box and leaves no inside (flat candles
    // and bars by the thousand). A see-through pen may blend its two passes: left to Qt.
    if (C.alpha() != 255) return false;
    P->fillRect(QRect(X1, Y1, W, H), C);
    return true;
  }
  if (Fill && C.alpha() == 255 && FQBrush.color().alpha() == 255) {
    // Opaque: the pen's colour under the whole box, the brush's inside it.
    P->fillRect(QRect(X1, Y1, W, H), C);
    if (W > 2 && H > 2) P->fillRect(QRect(X1 + 1, Y1 + 1, W - 2, H - 2), FQBrush);
    return true;
  }
  if (Fill && W > 2 && H > 2) P->fillRect(QRect(X1 + 1, Y1 + 1, W - 2, H - 2), FQBrush);
  P->fillRect(QRect(X1, Y1, W, 1), C);
  P->fillRect(QRect(X1, Y2 - 1, W, 1), C);
  if (H > 2) {
    P->fillRect(QRect(X1, Y1 + 1, 1, H - 2), C);
    P->fillRect(QRect(X2 - 1, Y1 + 1, 1, H - 2), C);
  }
  return true;
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) {
  Normalize(X1, Y1, X2, Y2);
  const double RX = qAbs(CornerWidth) / 2.0, RY = qAbs(CornerHeight) / 2.0;
  if (FInPath) {
    FPath.addRoundedRect(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), RX, RY);
    return;
  }
  if (X2 - X1 < 1 || Y2 - Y1 < 1) return;
  if (PenVisible()) {
    const QRectF Box = OutlineBox(FPen, X1, Y1, X2, Y2);
    DrawShape(QRect(X1, Y1, X2 - X1, Y2 - Y1), [&](QPainter* P) { P->drawRoundedRect(Box, RX, RY); });
  } else if (BrushVisible()) {
    if (QPainter* P = Prepare(uBrush | uRop))
      P->drawRoundedRect(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), RX, RY);
  }
  Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  Normalize(X1, Y1, X2, Y2);
  if (FInPath) {
    FPath.addEllipse(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    return;
  }
  if (X2 - X1 < 1 || Y2 - Y1 < 1) return;
  if (PenVisible()) {
    const QRectF Box = OutlineBox(FPen, X1, Y1, X2, Y2);
    DrawShape(QRect(X1, Y1, X2 - X1, Y2 - Y1), [&](QPainter* P) { P->drawEllipse(Box); });
  } else if (BrushVisible()) {
    if (QPainter* P = Prepare(uBrush | uRop)) P->drawEllipse(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
  }
  Changed();
}

// Kind: 0 arc, 1 pie, 2 chord. The rays run from the centre of the box towards the
// points; the angles are those of the ellipse's parameter where the rays cross it.
void TCanvas::ArcPath(QPainterPath& Path, int Kind, int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4,
                      int Y4) {
  Normalize(X1, Y1, X2, Y2);
  const QRectF Box =
      PenVisible() && !FInPath ? OutlineBox(FPen, X1, Y1, X2, Y2) : QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1);
  const double CX = (X1 + X2) / 2.0, CY = (Y1 + Y2) / 2.0;
  const double RX = qMax(0.5, (X2 - X1) / 2.0), RY = qMax(0.5, (Y2 - Y1) / 2.0);
  auto AngleOf = [&](int X, int Y) { return std::atan2((CY - Y) / RY, (X - CX) / RX) * 180.0 / M_PI; };
  const double A1 = AngleOf(X3, Y3), A2 = AngleOf(X4, Y4);
  double Span = A2 - A1;
  if (FArcClockwise) {
    while (Span >= 0) Span -= 360;
    while (Span < -360) Span += 360;
  } else {
    while (Span <= 0) Span += 360;
    while (Span > 360) Span -= 360;
  }
  if (Kind == 1) {
    Path.moveTo(Box.center());
    Path.arcTo(Box, A1, Span);
    Path.closeSubpath();
  } else {
    Path.arcMoveTo(Box, A1);
    Path.arcTo(Box, A1, Span);
    if (Kind == 2) Path.closeSubpath();
  }
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  if (FInPath) {
    ArcPath(FPath, 0, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    return;
  }
  if (!PenVisible()) return;
  QPainterPath Path;
  ArcPath(Path, 0, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  if (QPainter* P = Prepare(uPen | uRop)) {
    P->drawPath(Path);
    Changed();
  }
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  if (FInPath) {
    ArcPath(FPath, 1, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    return;
  }
  QPainterPath Path;
  ArcPath(Path, 1, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  DrawShape(Path.boundingRect().toAlignedRect(), [&](QPainter* P) { P->drawPath(Path); });
  Changed();
}

void TCanvas::Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  if (FInPath) {
    ArcPath(FPath, 2, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    return;
  }
  QPainterPath Path;
  ArcPath(Path, 2, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  DrawShape(Path.boundingRect().toAlignedRect(), [&](QPainter* P) { P->drawPath(Path); });
  Changed();
}

void TCanvas::Polyline(const TPoint* Points, int Count) {
  if (!Points || Count < 2) return;
  if (FInPath) {
    FPath.moveTo(Points[0].X, Points[0].Y);
    for (int i = 1; i < Count; ++i) FPath.lineTo(Points[i].X, Points[i].Y);
    return;
  }
  if (!PenVisible()) return;
  QPainter* P = Prepare(uPen | uRop);
  if (!P) return;
  if (DrawThinPolyline(P, FImage, FHasClip ? &FClip.ToQRegion() : nullptr, Points, Count)) {
    Changed();
    return;
  }
  if (FPoints.size() < size_t(Count)) FPoints.resize(Count);
  for (int i = 0; i < Count; ++i) FPoints[i] = QPoint(Points[i].X, Points[i].Y);
  // A wide pen strokes the whole polyline as one filled outline, whose cost grows with
  // every crossing; with round ends and joins in copy mode, short runs that share their
  // end points paint the same pixels much faster.
  const bool Runs = FQPen.widthF() > 1 && FQPen.style() == Qt::SolidLine &&
                    FQPen.capStyle() == Qt::RoundCap && FQPen.joinStyle() == Qt::RoundJoin &&
                    !RasterOpLayered();
  if (!Runs) {
    P->drawPolyline(FPoints.data(), Count);
  } else {
    constexpr int Run = 16;
    for (int i = 0; i < Count - 1; i += Run) P->drawPolyline(FPoints.data() + i, qMin(Run + 1, Count - i));
  }
  Changed();
}

void TCanvas::Polygon(const TPoint* Points, int Count, bool Winding) {
  if (!Points || Count < 2) return;
  if (FInPath) {
    FPath.moveTo(Points[0].X, Points[0].Y);
    for (int i = 1; i < Count; ++i) FPath.lineTo(Points[i].X, Points[i].Y);
    FPath.closeSubpath();
    return;
  }
  if (!PenVisible() && !BrushVisible()) return;
  if (FPoints.size() < size_t(Count)) FPoints.resize(Count);
  int L = Points[0].X, T = Points[0].Y, R = L, B = T;
  for (int i = 0; i < Count; ++i) {
    FPoints[i] = QPoint(Points[i].X, Points[i].Y);
    L = qMin(L, Points[i].X), R = qMax(R, Points[i].X);
    T = qMin(T, Points[i].Y), B = qMax(B, Points[i].Y);
  }
  const Qt::FillRule Rule = Winding ? Qt::WindingFill : Qt::OddEvenFill;
  DrawShape(QRect(L, T, R - L + 1, B - T + 1),
            [&](QPainter* P) { P->drawPolygon(FPoints.data(), Count, Rule); });
  Changed();
}

void TCanvas::PolyBezier(const TPoint* Points, int Count) {
  if (!Points || Count < 4) return;
  QPainterPath Path;
  Path.moveTo(Points[0].X, Points[0].Y);
  for (int i = 1; i + 2 < Count; i += 3)
    Path.cubicTo(Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y, Points[i + 2].X,
                 Points[i + 2].Y);
  if (FInPath) {
    FPath.addPath(Path);
    return;
  }
  if (!PenVisible()) return;
  if (QPainter* P = Prepare(uPen | uRop)) {
    P->drawPath(Path);
    Changed();
  }
}

void TCanvas::FillRect(const TRect& R) {
  if (R.IsEmpty() || !BrushVisible()) return;
  if (QPainter* P = Prepare(uBrush)) {
    P->fillRect(R.ToQRect(), FQBrush);
    Changed();
  }
}

bool TCanvas::FillWithPen(const TRect& R) {
  if (!FImage || FInPath || FAntiAlias || !PenVisible() || FPen->Mode() != pmCopy || FPen->Style() != psSolid ||
      FPen->Width() > 1 || FPen->Geometric() || FPen->Alternate())
    return false;
  QPainter* P = Prepare(uPen | uRop | uDirect);
  if (!P) return true;  // nothing to draw on, as for the lines
  const QColor C = FQPen.color();
  if (C.alpha() != 255 || !P->transform().isIdentity() || P->opacity() != 1) return false;
  if (!R.IsEmpty()) {
    P->fillRect(R.ToQRect(), C);
    Changed();
  }
  return true;
}

// A pen two pixels wide strokes its line through a path: the pixels whose centres the
// outline holds are one box, a pixel on either side of the line and, but for flat ends,
// a pixel past each end.
bool TCanvas::FillWideStraightLine(int X0, int Y0, int X1, int Y1) {
  if ((X0 != X1) == (Y0 != Y1)) return false;  // neither straight nor longer than a point
  if (!FImage || FInPath || FAntiAlias || !PenVisible() || FPen->Mode() != pmCopy || FPen->Width() != 2 ||
      FPen->Alternate())
    return false;
  QPainter* P = Prepare(uPen | uRop | uDirect);
  if (P) {
    const QPen& Pen = FQPen;
    const QColor C = Pen.color();
    if (Pen.style() != Qt::SolidLine || Pen.widthF() != 2 || Pen.isCosmetic() || C.alpha() != 255 ||
        Pen.brush().style() != Qt::SolidPattern || !P->transform().isIdentity() || P->opacity() != 1)
      return false;
    // The box is cut down near the image: far off, its sums would overflow.
    const int End = Pen.capStyle() == Qt::FlatCap ? 0 : 1;
    const bool Horizontal = Y0 == Y1;
    const qint64 Size = Horizontal ? FImage->width() : FImage->height();
    const qint64 A = Horizontal ? X0 : Y0, B = Horizontal ? X1 : Y1;
    const int From = int(std::clamp<qint64>(std::min(A, B) - End, -2, Size + 2));
    const int To = int(std::clamp<qint64>(std::max(A, B) + End, -2, Size + 2));
    const int Across = Horizontal ? Y0 : X0;
    const qint64 Side = Horizontal ? FImage->height() : FImage->width();
    if (Across > -2 && Across <= Side + 1) {
      if (Horizontal)
        P->fillRect(QRect(From, Across - 1, To - From, 2), C);
      else
        P->fillRect(QRect(Across - 1, From, 2, To - From), C);
    }
    Changed();
  }
  FPenPos = TPoint(X1, Y1);
  return true;
}

void TCanvas::FrameRect(const TRect& R) {
  if (R.IsEmpty() || !BrushVisible()) return;
  if (QPainter* P = Prepare(uBrush)) {
    const int W = R.Width(), H = R.Height();
    P->fillRect(QRect(R.Left, R.Top, W, 1), FQBrush);
    if (H > 1) P->fillRect(QRect(R.Left, R.Bottom - 1, W, 1), FQBrush);
    if (H > 2) {
      P->fillRect(QRect(R.Left, R.Top + 1, 1, H - 2), FQBrush);
      if (W > 1) P->fillRect(QRect(R.Right - 1, R.Top + 1, 1, H - 2), FQBrush);
    }
    Changed();
  }
}

// ---------------------------------------------------------------------------------------
// Text

// Widths of short printable-ASCII texts as sums of per-character advances, where the
// font gives whole-pixel advances and no two neighbouring characters of the text kern
// or join (each pair checked once against the shaped pair): then the sum is what
// shaping the whole text gives, at a fraction of its cost. Labels of many points are
// measured by the thousand.
class TCanvasAdvances {
 public:
  explicit TCanvasAdvances(const QFont& F) : Font(F), FMetrics(F) {
    std::fill(std::begin(FAdvance), std::end(FAdvance), Unknown);
    std::fill(&FPair[0][0], &FPair[0][0] + sizeof FPair, Byte(0));
    const QFontMetrics whole(F);
    Height = whole.height();
    Ascent = whole.ascent();
    Descent = whole.descent();
  }
  // The font measured, kept as the copy last asked for: the next one compares quickest.
  QFont Font;
  // The font's own, asked once.
  int Height, Ascent, Descent;

  // False when the text needs shaping.
  bool Width(const QString& Text, int& W) {
    const qsizetype n = Text.size();
    if (n == 0 || n > 256) return false;
    const QChar* c = Text.constData();
    int sum = 0;
    char16_t prev = 0;
    for (qsizetype i = 0; i < n; ++i) {
      const char16_t u = c[i].unicode();
      if (u < 32 || u > 126) return false;
      const int a = Advance(u);
      if (a < 0) return false;
      if (i > 0 && !PlainPair(prev, u)) return false;
      sum += a;
      prev = u;
    }
    W = sum;
    return true;
  }

 private:
  static constexpr int Unknown = -2, Unusable = -1;
  QFontMetricsF FMetrics;
  int FAdvance[127];
  Byte FPair[127][127];  // 0 not checked yet, 1 plain, 2 kerned or joined

  int Advance(char16_t U) {
    int& a = FAdvance[U];
    if (a == Unknown) {
      const qreal r = FMetrics.horizontalAdvance(QChar(U));
      a = r >= 0 && r == std::floor(r) && r < 1e6 ? int(r) : Unusable;
    }
    return a;
  }
  bool PlainPair(char16_t A, char16_t B) {
    Byte& p = FPair[A][B];
    if (p == 0) {
      const QChar pair[2] = {QChar(A), QChar(B)};
      p = FMetrics.horizontalAdvance(QString(pair, 2)) == qreal(FAdvance[A] + FAdvance[B]) ? 1 : 2;
    }
    return p == 1;
  }
};

namespace {

// The tables of the fonts measured last, the latest first. Never freed: fonts must not
// outlive the application's font database, which goes before static destructors run.
std::shared_ptr<TCanvasAdvances> AdvancesOf(const QFont& F) {
  thread_local auto& tables = *new std::vector<std::shared_ptr<TCanvasAdvances>>;
  for (size_t i = 0; i < tables.size(); ++i)
    if (tables[i]->Font == F) {
      if (i > 0)
        std::rotate(tables.begin(), tables.begin() + qsizetype(i), tables.begin() + qsizetype(i) + 1);
      tables.front()->Font = F;
      return tables.front();
    }
  if (tables.size() >= 8) tables.pop_back();
  tables.insert(tables.begin(), std::make_shared<TCanvasAdvances>(F));
  return tables.front();
}

}  // namespace

namespace {

// Static text breaks lines where drawText would not.
bool IsOneLine(const QString& Text) {
  for (QChar C : Text)
    if (C.unicode() < 0x20 || C == QChar::LineSeparator || C == QChar::ParagraphSeparator) return false;
  return true;
}

}  // namespace

const QFont& TCanvas::CurrentQFont() {
  if (FFontDirty) {
    FFontDirty = false;
    TQFontKey Key{FFont->Name(), int(FFont->Style().toInt()), int(FFont->Pitch()), int(FFont->Quality()),
                  FFont->Height(), FCharExtra};
    if (Key == FQFontKey) return FQFont;
    FQFontKey = std::move(Key);
    FQFont = FFont->ToQFont();
    if (FCharExtra != 0) FQFont.setLetterSpacing(QFont::AbsoluteSpacing, FCharExtra);
    FMetrics.reset();
    FAdvances.reset();
  }
  return FQFont;
}

const QFontMetrics& TCanvas::CurrentMetrics() {
  const QFont& F = CurrentQFont();
  if (!FMetrics) FMetrics = std::make_unique<QFontMetrics>(F);
  return *FMetrics;
}

// Offsets from the reference point to the start of the baseline, in the text's own
// (unrotated) frame, for the current alignment.
void TCanvas::TextLayout(const QString& Text, int& DX, int& DY, int& W, int& Ascent, int& Descent) {
  W = TextWidth(Text);
  Ascent = TextAscent();
  Descent = TextDescent();
  const int H = FTextAlign & TA_CENTER;
  DX = H == TA_CENTER ? -(W / 2) : H == TA_RIGHT ? -W : 0;
  const int V = FTextAlign & TA_BASELINE;
  DY = V == TA_BASELINE ? 0 : V == TA_BOTTOM ? -Descent : Ascent;
}

int TCanvas::DrawText(QPainter* P, int X, int Y, const QString& Text) {
  int DX, DY, W, A, D;
  TextLayout(Text, DX, DY, W, A, D);
  // The text's colour as a plain pen; labels by the dozen keep the one already set.
  const QColor C = ColorToQColor(FTextColor);
  const QPen& Current = P->pen();
  if (Current.style() != Qt::SolidLine || Current.brush().style() != Qt::SolidPattern || Current.color() != C ||
      Current.widthF() != 1 || Current.isCosmetic() || Current.capStyle() != Qt::SquareCap ||
      Current.joinStyle() != Qt::BevelJoin)
    P->setPen(C);
  // (Far off the device the moved painter stays, where the sums would overflow.)
  constexpr int Far = 1 << 29;
  if (FFont->Escapement() == 0 && X > -Far && X < Far && Y > -Far && Y < Far && P->paintEngine() &&
      P->paintEngine()->type() == QPaintEngine::Raster && IsOneLine(Text)) {
    // Unrotated: placed at the position itself, which leaves the painter's transform alone.
    if (FBkMode == OPAQUE) P->fillRect(QRect(X + DX, Y + DY - A, W, A + D), ColorToQColor(FBkColor));
    P->setFont(CurrentQFont());
    P->drawStaticText(QPointF(X + DX, Y + DY - A), StaticText(Text));
    return W;
  }
  QTransform T = QTransform::fromTranslate(X, Y);
  if (FFont->Escapement() != 0) T.rotate(-FFont->Escapement() / 10.0);
  P->setTransform(T);
  if (FBkMode == OPAQUE) P->fillRect(QRect(DX, DY - A, W, A + D), ColorToQColor(FBkColor));
  P->setFont(CurrentQFont());
  P->drawText(QPoint(DX, DY), Text);
  P->resetTransform();
  return W;
}

// Laid out once per font: the same pixels as drawText gives for one unrotated line.
const QStaticText& TCanvas::StaticText(const QString& Text) {
  const QFont& F = CurrentQFont();
  auto Font = std::find_if(FStaticTexts.begin(), FStaticTexts.end(),
                           [this](const TStaticTexts& T) { return T.Font == FQFontKey; });
  if (Font == FStaticTexts.end()) {
    if (FStaticTexts.size() >= 4) FStaticTexts.pop_back();
    FStaticTexts.insert(FStaticTexts.begin(), TStaticTexts{FQFontKey, {}});
    Font = FStaticTexts.begin();
  } else if (Font != FStaticTexts.begin()) {
    std::rotate(FStaticTexts.begin(), Font, Font + 1);
    Font = FStaticTexts.begin();
  }
  QHash<QString, QStaticText>& Texts = Font->Texts;
  auto It = Texts.find(Text);
  if (It == Texts.end()) {
    if (Texts.size() >= 512) Texts.clear();
    QStaticText S(Text);
    S.setTextFormat(Qt::PlainText);
    S.setPerformanceHint(QStaticText::AggressiveCaching);
    S.prepare(QTransform(), F);
    It = Texts.insert(Text, S);
  }
  return *It;
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  if (FInPath) {
    int DX, DY, W, A, D;
    TextLayout(Text, DX, DY, W, A, D);
    QPainterPath Glyphs;
    Glyphs.addText(DX, DY, CurrentQFont(), Text);
    QTransform T = QTransform::fromTranslate(X, Y);
    if (FFont->Escapement() != 0) T.rotate(-FFont->Escapement() / 10.0);
    FPath.addPath(T.map(Glyphs));
    return;
  }
  // Text sets its own pen and draws no brush.
  int W = -1;
  if (QPainter* P = Prepare(uDirect)) {
    W = DrawText(P, X, Y, Text);
    Changed();
  }
  FPenPos = TPoint(X + (W >= 0 ? W : TextWidth(Text)), Y);
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const QString& Text) {
  if (R.IsEmpty()) return;
  const bool Had = FHasClip;
  const TRegion Old = FClip;
  IntersectClip(TRegion::FromRect(R));
  TextOut(X, Y, Text);
  if (Had)
    SetClipRegion(Old);
  else
    RemoveClip();
}

TCanvasAdvances& TCanvas::CurrentAdvances() {
  const QFont& F = CurrentQFont();
  if (!FAdvances) FAdvances = AdvancesOf(F);
  return *FAdvances;
}

int TCanvas::TextWidth(const QString& Text) {
  int W;
  if (FCharExtra == 0 && CurrentAdvances().Width(Text, W)) return W;
  return CurrentMetrics().horizontalAdvance(Text);
}

int TCanvas::TextHeight(const QString& Text) {
  Q_UNUSED(Text);
  return CurrentAdvances().Height;
}

QSize TCanvas::TextExtent(const QString& Text) { return QSize(TextWidth(Text), TextHeight(Text)); }

int TCanvas::TextAscent() { return CurrentAdvances().Ascent; }

int TCanvas::TextDescent() { return CurrentAdvances().Descent; }

// ---------------------------------------------------------------------------------------
// Pixels and pictures

TColor TCanvas::Pixel(int X, int Y) const {
  if (!FImage || !FImage->valid(X, Y)) return clNone;
  return QColorToColor(FImage->pixelColor(X, Y));
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (FHasClip && !FClip.Contains(X, Y)) return;
  if (FImage) {
    if (!FImage->valid(X, Y)) return;
    Changing();
    FImage->setPixelColor(X, Y, ColorToQColor(Color));
    Changed();
    return;
  }
  if (QPainter* P = Prepare(0)) {
    P->fillRect(QRect(X, Y, 1, 1), ColorToQColor(Color));
    Changed();
  }
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  Graphic->Draw(this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& R, TGraphic* Graphic) {
  if (!Graphic || Graphic->Empty()) return;
  Graphic->Draw(this, R);
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect) {
  if (!Source || !Source->FImage || Dest.IsEmpty() || SourceRect.IsEmpty()) return;
  const QImage Part = Source->FImage->copy(SourceRect.ToQRect());
  if (QPainter* P = Prepare(0)) {
    P->setCompositionMode(QPainter::CompositionMode_Source);
    P->drawImage(QRectF(Dest.ToQRect()), Part);
    P->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FAppliedOp = int(QPainter::CompositionMode_SourceOver);
    Changed();
  }
}

void TCanvas::DrawImage(int X, int Y, const QImage& Image) {
  if (Image.isNull()) return;
  if (QPainter* P = Prepare(0)) {
    P->setCompositionMode(QPainter::CompositionMode_Source);
    P->drawImage(X, Y, Image);
    P->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FAppliedOp = int(QPainter::CompositionMode_SourceOver);
    Changed();
  }
}

void TCanvas::StretchDrawImage(const TRect& R, const QImage& Image) {
  if (Image.isNull() || R.IsEmpty()) return;
  if (QPainter* P = Prepare(0)) {
    P->drawImage(QRectF(R.ToQRect()), Image);
    Changed();
  }
}

// ---------------------------------------------------------------------------------------
// Paths

void TCanvas::BeginPath() {
  FInPath = true;
  FPath = QPainterPath();
}

void TCanvas::EndPath() { FInPath = false; }

void TCanvas::AbortPath() {
  FInPath = false;
  FPath = QPainterPath();
}

void TCanvas::CloseFigure() { FPath.closeSubpath(); }

void TCanvas::WidenPath() {
  FInPath = false;
  QPen P = MakePen();
  if (P.style() == Qt::NoPen) {
    FPath = QPainterPath();
    return;
  }
  if (P.widthF() < 1) P.setWidthF(1);
  P.setCosmetic(false);
  QPainterPathStroker S(P);
  FPath = S.createStroke(FPath);
}

void TCanvas::StrokePath() {
  FInPath = false;
  if (PenVisible())
    if (QPainter* P = Prepare(uPen | uRop)) {
      P->drawPath(FPath);
      Changed();
    }
  FPath = QPainterPath();
}

void TCanvas::FillPath() {
  FInPath = false;
  if (BrushVisible())
    if (QPainter* P = Prepare(uBrush | uRop)) {
      P->drawPath(FPath);
      Changed();
    }
  FPath = QPainterPath();
}

void TCanvas::StrokeAndFillPath() {
  FInPath = false;
  if (PenVisible() || BrushVisible()) {
    const QPainterPath Path = FPath;
    DrawShape(Path.boundingRect().toAlignedRect(), [&](QPainter* P) { P->drawPath(Path); });
    Changed();
  }
  FPath = QPainterPath();
}

void TCanvas::SelectClipPath() {
  FInPath = false;
  IntersectClip(TRegion::FromPath(FPath));
  FPath = QPainterPath();
}

// ---------------------------------------------------------------------------------------
// Clipping and saved states

QRegion TCanvas::DeviceRegion() const {
  if (FDevice) return QRegion(0, 0, FDevice->width(), FDevice->height());
  return QRegion(-(1 << 24), -(1 << 24), 1 << 25, 1 << 25);
}

void TCanvas::SetClipRegion(const TRegion& R) {
  FHasClip = true;
  FClip = R;
  ClipChanged();
}

void TCanvas::IntersectClip(const TRegion& R) {
  if (FHasClip)
    FClip.Combine(R, rcAnd);
  else
    FClip = R;
  FHasClip = true;
  ClipChanged();
}

void TCanvas::ExcludeClip(const TRect& R) {
  if (!FHasClip) FClip = TRegion(DeviceRegion());
  FHasClip = true;
  FClip.Combine(TRegion::FromRect(R), rcDiff);
  ClipChanged();
}

void TCanvas::RemoveClip() {
  FHasClip = false;
  FClip = TRegion();
  ClipChanged();
}

int TCanvas::SaveDC() {
  auto S = std::make_unique<State>();
  S->Pen.Assign(FPen);
  S->Brush.Assign(FBrush);
  S->Font.SetPixelsPerInch(FFont->PixelsPerInch());
  S->Font.Assign(FFont);
  S->PenPos = FPenPos;
  S->TextAlign = FTextAlign;
  S->BkMode = FBkMode;
  S->CharExtra = FCharExtra;
  S->BkColor = FBkColor;
  S->TextColor = FTextColor;
  S->LastFontColor = FLastFontColor;
  S->BrushOrigin = FBrushOrigin;
  S->ArcClockwise = FArcClockwise;
  S->AntiAlias = FAntiAlias;
  S->HasClip = FHasClip;
  S->Clip = FClip;
  FSaved.push_back(std::move(S));
  return int(FSaved.size());
}

void TCanvas::RestoreDC(int Saved) {
  const int N = int(FSaved.size());
  const int Target = Saved < 0 ? N + Saved + 1 : Saved;
  if (Target < 1 || Target > N) return;
  State& S = *FSaved[Target - 1];
  FPen->Assign(&S.Pen);
  FBrush->Assign(&S.Brush);
  FFont->SetPixelsPerInch(S.Font.PixelsPerInch());
  FFont->Assign(&S.Font);
  FPenPos = S.PenPos;
  FTextAlign = S.TextAlign;
  FBkMode = S.BkMode;
  FCharExtra = S.CharExtra;
  FBkColor = S.BkColor;
  FTextColor = S.TextColor;
  FLastFontColor = S.LastFontColor;
  FBrushOrigin = S.BrushOrigin;
  FArcClockwise = S.ArcClockwise;
  FAntiAlias = S.AntiAlias;
  FHasClip = S.HasClip;
  FClip = S.Clip;
  FPenDirty = FBrushDirty = FFontDirty = true;
  ClipChanged();
  FSaved.resize(Target - 1);
}
