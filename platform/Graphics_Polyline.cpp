// Thin polylines written straight into a 32-bit image. Dense lines (thousands of vertices
// from a per-column reduction) cost the raster engine a conversion to floating point, a
// stroker set-up and a clip test and blend per pixel; with a one-pixel solid opaque pen
// the same pixels are set here with a pointer walk. The pixels are those of the raster
// engine's aliased cosmetic stroker: its 26.6 fixed-point endpoints, half-pixel rounding,
// dropped last pixel, the joints of consecutive segments (no pixel twice, none missing
// where the line turns), the cap it adds where a line doubles back, and its clipping of
// segments to the device one pixel beyond each edge.
#include <QPaintEngine>
#include <QPainter>
#include <climits>
#include <cmath>
#include <cstdint>

#include "Graphics.h"

namespace {

enum : int { CapBegin = 1, CapEnd = 2 };
enum : int {
  NoDirection = 0,
  TopToBottom = 1,
  BottomToTop = 2,
  LeftToRight = 4,
  RightToLeft = 8,
  VerticalMask = 3,
  HorizontalMask = 12
};

using Fixed = std::int64_t;  // 16.16 along the minor axis

inline int To26Dot6(double V) { return static_cast<int>(V * 64.); }

inline Fixed FixedDiv(int X, int Y) {
  // The same quotient without dividing for straight lines (most segments of a dense line
  // are runs within one pixel column), and in 32 bits where it fits, which divides faster.
  if (X == 0) return 0;
  if (X > -32768 && X < 32768) return (X * 65536) / Y;
  return Fixed(X) * (1 << 16) / Y;
}

inline int SwapCaps(int Caps) { return ((Caps & CapBegin) << 1) | ((Caps & CapEnd) >> 1); }

// Half a pixel more at a capped end.
inline void CapAdjust(int Caps, int& A1, int& A2, Fixed& B, Fixed BInc) {
  if (Caps & CapBegin) {
    A1 -= 32;
    B -= BInc >> 1;
  }
  if (Caps & CapEnd) A2 += 32;
}

struct TPixel {
  int X, Y;
};

class TThinStroke {
 public:
  TThinStroke(QImage& Image, QRgb Color, const QRect& Clip)
      : FBits(reinterpret_cast<QRgb*>(Image.bits())),
        FStride(Image.bytesPerLine() / qsizetype(sizeof(QRgb))),
        FColor(Color),
        FLeft(Clip.left()),
        FTop(Clip.top()),
        FRight(Clip.right()),
        FBottom(Clip.bottom()),
        // Segments are cut one pixel beyond the device, whatever the clip, so that a
        // line's pixels do not depend on it.
        FXMin(-1),
        FXMax(Image.width() + 1),
        FYMin(-1),
        FYMax(Image.height() + 1) {}

  void Polyline(const TPoint* Points, int Count, double DX, double DY, bool Caps);

 private:
  bool ClipLine(double& X1, double& Y1, double& X2, double& Y2);
  bool ClipAxis(double& A1, double& B1, double& A2, double& B2, double Min, double Max);
  void LastPointOf(double X1, double Y1, double X2, double Y2);
  bool Line(double X1, double Y1, double X2, double Y2, int Caps);
  bool Line26(int X1, int Y1, int X2, int Y2, int Caps, bool LongEnough);
  template <bool Steep>
  bool Run(int A1, int B1, int A2, int B2, int Caps, bool LongEnough);
  template <bool Steep>
  void LastOf(int A1, int B1, int A2, int B2);
  // The pixel at major coordinate A, minor B.
  template <bool Steep>
  static TPixel At(int A, int B) {
    return Steep ? TPixel{B, A} : TPixel{A, B};
  }
  bool Inside(const TPoint& P) const { return P.X >= FXMin && P.X <= FXMax && P.Y >= FYMin && P.Y <= FYMax; }
  void Column(Fixed X, Fixed XInc, int Y, int Count);
  void Row(int X, Fixed Y, Fixed YInc, int Count);

  QRgb* FBits;
  qsizetype FStride;
  QRgb FColor;
  int FLeft, FTop, FRight, FBottom;  // inclusive
  double FXMin, FXMax, FYMin, FYMax;
  TPixel FLast{INT_MIN, INT_MIN};
  int FLastDir = NoDirection;
  bool FLastAxisAligned = false;
};

// True when the segment lies wholly outside; otherwise its ends are moved onto the bounds.
bool TThinStroke::ClipLine(double& X1, double& Y1, double& X2, double& Y2) {
  if (!std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2)) return true;
  if (ClipAxis(X1, Y1, X2, Y2, FXMin, FXMax) || ClipAxis(Y1, X1, Y2, X2, FYMin, FYMax)) {
    FLast.X = INT_MIN;
    return true;
  }
  return false;
}

// Cuts the segment to Min <= A <= Max, B moving along; true when it lies wholly outside.
// A cut end leaves no last pixel for the next segment to join.
bool TThinStroke::ClipAxis(double& A1, double& B1, double& A2, double& B2, double Min, double Max) {
  if (A1 < Min) {
    if (A2 <= Min) return true;
    B1 += (B2 - B1) / (A2 - A1) * (Min - A1);
    A1 = Min;
  } else if (A1 > Max) {
    if (A2 >= Max) return true;
    B1 += (B2 - B1) / (A2 - A1) * (Max - A1);
    A1 = Max;
  }
  if (A2 < Min) {
    FLast.X = INT_MIN;
    B2 += (B2 - B1) / (A2 - A1) * (Min - A2);
    A2 = Min;
  } else if (A2 > Max) {
    FLast.X = INT_MIN;
    B2 += (B2 - B1) / (A2 - A1) * (Max - A2);
    A2 = Max;
  }
  return false;
}

// A closed polyline starts as if its last segment had just been drawn, so that the joint
// where it closes is treated as any other.
void TThinStroke::LastPointOf(double RX1, double RY1, double RX2, double RY2) {
  FLast = {INT_MIN, INT_MIN};
  if (ClipLine(RX1, RY1, RX2, RY2)) return;
  const int x1 = To26Dot6(RX1), y1 = To26Dot6(RY1), x2 = To26Dot6(RX2), y2 = To26Dot6(RY2);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  if (dx < dy)
    LastOf<true>(y1, x1, y2, x2);
  else if (dx)
    LastOf<false>(x1, y1, x2, y2);
}

// Along the major axis A (Y when Steep), B moving by the slope.
template <bool Steep>
void TThinStroke::LastOf(int A1, int B1, int A2, int B2) {
  bool swapped = false;
  if (A1 > A2) {
    swapped = true;
    std::swap(A1, A2);
    std::swap(B1, B2);
  }
  const Fixed binc = FixedDiv(B2 - B1, A2 - A1);
  Fixed b = Fixed(B1) * (1 << 10);
  const int a = (A1 + 32) >> 6, as = (A2 + 32) >> 6;
  const int round = binc > 0 ? 32 : 0;
  if (a == as) return;
  b += ((a * (1 << 6)) + round - A1) * binc >> 6;
  if (swapped) {
    FLast = At<Steep>(a, int(b >> 16));
    FLastDir = Steep ? BottomToTop : RightToLeft;
  } else {
    FLast = At<Steep>(as - 1, int((b + (as - a - 1) * binc) >> 16));
    FLastDir = Steep ? TopToBottom : LeftToRight;
  }
  FLastAxisAligned = std::abs(binc) < (1 << 14);
}

// Count (>= 1) pixels down from row Y, the column X >> 16 moving by XInc a row.
void TThinStroke::Column(Fixed X, Fixed XInc, int Y, int Count) {
  int from = 0, to = Count;  // [from, to) of the pixels inside the clip's rows
  if (Y < FTop) from = FTop - Y;
  if (Y + Count - 1 > FBottom) to = FBottom - Y + 1;
  if (from >= to) return;
  QRgb* row = FBits + qsizetype(Y + from) * FStride;
  const std::uint64_t width = std::uint64_t(FRight - FLeft);
  if (XInc == 0) {
    const Fixed px = X >> 16;
    if (px < FLeft || px > FRight) return;
    QRgb* p = row + px;
    for (int k = from; k < to; ++k, p += FStride) *p = FColor;
    return;
  }
  Fixed x = X + Fixed(from) * XInc;
  for (int k = from; k < to; ++k, row += FStride, x += XInc) {
    const Fixed px = x >> 16;
    if (std::uint64_t(px - FLeft) <= width) row[px] = FColor;
  }
}

// Count (>= 1) pixels right from column X, the row Y >> 16 moving by YInc a column.
void TThinStroke::Row(int X, Fixed Y, Fixed YInc, int Count) {
  int from = 0, to = Count;
  if (X < FLeft) from = FLeft - X;
  if (X + Count - 1 > FRight) to = FRight - X + 1;
  if (from >= to) return;
  if (YInc == 0) {
    const Fixed py = Y >> 16;
    if (py < FTop || py > FBottom) return;
    QRgb* p = FBits + py * FStride + X;
    for (int k = from; k < to; ++k) p[k] = FColor;
    return;
  }
  const std::uint64_t height = std::uint64_t(FBottom - FTop);
  Fixed y = Y + Fixed(from) * YInc;
  for (int k = from; k < to; ++k, y += YInc) {
    const Fixed py = y >> 16;
    if (std::uint64_t(py - FTop) <= height) FBits[py * FStride + X + k] = FColor;
  }
}

// One segment; false when it drew nothing and was shorter than a pixel (the next one then
// starts where this one did).
bool TThinStroke::Line(double RX1, double RY1, double RX2, double RY2, int Caps) {
  const bool longEnough = std::abs(RX2 - RX1) + std::abs(RY2 - RY1) >= 1.0;
  if (ClipLine(RX1, RY1, RX2, RY2)) return true;
  return Line26(To26Dot6(RX1), To26Dot6(RY1), To26Dot6(RX2), To26Dot6(RY2), Caps, longEnough);
}

// The segment's ends in 26.6 fixed point, within the bounds.
bool TThinStroke::Line26(int X1, int Y1, int X2, int Y2, int Caps, bool LongEnough) {
  const int dx = std::abs(X2 - X1), dy = std::abs(Y2 - Y1);
  if (dx < dy) return Run<true>(Y1, X1, Y2, X2, Caps, LongEnough);
  if (!dx) return true;
  return Run<false>(X1, Y1, X2, Y2, Caps, LongEnough);
}

// Along the major axis A (Y when Steep), B moving by the slope.
template <bool Steep>
bool TThinStroke::Run(int A1, int B1, int A2, int B2, int Caps, bool LongEnough) {
  constexpr int Forward = Steep ? TopToBottom : LeftToRight, Backward = Steep ? BottomToTop : RightToLeft;
  TPixel last = FLast;
  int dir = Forward;
  bool swapped = false;
  if (A1 > A2) {
    swapped = true;
    std::swap(A1, A2);
    std::swap(B1, B2);
    Caps = SwapCaps(Caps);
    dir = Backward;
  }
  const Fixed binc = FixedDiv(B2 - B1, A2 - A1);
  Fixed b = Fixed(B1) * (1 << 10);
  // Doubling back on itself the line gets a cap, which keeps the turning pixel once.
  if ((FLastDir ^ (Steep ? VerticalMask : HorizontalMask)) == dir) Caps |= swapped ? CapEnd : CapBegin;
  CapAdjust(Caps, A1, A2, b, binc);
  int a = (A1 + 32) >> 6;
  int as = (A2 + 32) >> 6;
  const int round = binc > 0 ? 32 : 0;
  if ((Caps & CapBegin) && (Steep ? FLast.Y : FLast.X) == a + 1) a++;
  if (a == as) return LongEnough;
  b += ((a * (1 << 6)) + round - A1) * binc >> 6;
  TPixel first = At<Steep>(a, int(b >> 16));
  last = At<Steep>(as - 1, int((b + (as - a - 1) * binc) >> 16));
  if (swapped) std::swap(first, last);
  const bool axisAligned = std::abs(binc) < (1 << 14);
  if (FLast.X > INT_MIN) {
    if (first.X == FLast.X && first.Y == FLast.Y) {
      // the joint's pixel is drawn once
      if (swapped) {
        --as;
      } else {
        ++a;
        b += binc;
      }
    } else if (FLastDir != dir &&
               (((axisAligned && FLastAxisAligned) && FLast.X != first.X && FLast.Y != first.Y) ||
                (std::abs(FLast.X - first.X) > 1 || std::abs(FLast.Y - first.Y) > 1))) {
      // a turn would leave a gap: one pixel more
      if (swapped) {
        ++as;
      } else {
        --a;
        b -= binc;
      }
    } else if (FLastDir == dir && std::abs(FLast.X - first.X) <= 1 && std::abs(FLast.Y - first.Y) > 1) {
      b += binc >> 1;
      (Steep ? last.X : last.Y) = swapped ? int(b >> 16) : int((b + (as - a - 1) * binc) >> 16);
    }
  }
  FLastDir = dir;
  FLastAxisAligned = axisAligned;
  if (Steep)
    Column(b, binc, a, std::max(1, as - a));
  else
    Row(a, b, binc, std::max(1, as - a));
  FLast = last;
  return true;
}

void TThinStroke::Polyline(const TPoint* Points, int Count, double DX, double DY, bool Caps) {
  double px = Points[0].X + DX, py = Points[0].Y + DY;
  const TPoint& end = Points[Count - 1];
  const bool closed = Points[0].X == end.X && Points[0].Y == end.Y;
  int caps = !closed && Caps ? CapBegin : 0;
  if (closed) {
    const TPoint& before = Count > 2 ? Points[Count - 2] : end;
    LastPointOf(before.X + DX, before.Y + DY, px, py);
  }
  if (DX == 0 && DY == 0) {
    // Integer ends: every segment draws or is a point, so each starts where the last one
    // ended; those inside the bounds need no clipping and are exact in 26.6.
    for (int i = 1; i < Count; ++i) {
      const TPoint &a = Points[i - 1], &b = Points[i];
      if (!closed && Caps && i == Count - 1) caps |= CapEnd;
      if (Inside(a) && Inside(b))
        Line26(a.X * 64, a.Y * 64, b.X * 64, b.Y * 64, caps, a.X != b.X || a.Y != b.Y);
      else
        Line(a.X, a.Y, b.X, b.Y, caps);
      caps = 0;
    }
    return;
  }
  for (int i = 1; i < Count; ++i) {
    const double qx = Points[i].X + DX, qy = Points[i].Y + DY;
    if (!closed && Caps && i == Count - 1) caps |= CapEnd;
    // A segment that set no pixel leaves the next one to start where it started.
    if (Line(px, py, qx, qy, caps) || i == 1 || i == Count - 1) {
      px = qx;
      py = qy;
    }
    caps = 0;
  }
}

}  // namespace

void DrawThinPolyline(QImage& Image, const TPoint* Points, int Count, QRgb Color, const QRect& Clip, double DX,
                      double DY, bool Caps) {
  if (!Points || Count < 2 || Image.isNull()) return;
  const QRect clip = Clip.intersected(Image.rect());
  if (clip.isEmpty()) return;
  TThinStroke(Image, Color, clip).Polyline(Points, Count, DX, DY, Caps);
}

bool DrawThinPolyline(QPainter* P, QImage* Image, const QRegion* Clip, const TPoint* Points, int Count) {
  if (!P || !Image || Count < 2 || P->device() != Image) return false;
  const QImage::Format f = Image->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied) return false;
  // The painter writes into the image's own buffer: a shared one would be copied by bits().
  if (!Image->isDetached()) return false;
  QPaintEngine* engine = P->paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return false;
  if (P->renderHints().testFlag(QPainter::Antialiasing) ||
      P->compositionMode() != QPainter::CompositionMode_SourceOver || P->opacity() != 1.0)
    return false;
  const QTransform& t = P->deviceTransform();
  if (t.type() > QTransform::TxTranslate) return false;
  const QPen& pen = P->pen();
  const qreal width = pen.widthF();
  if (pen.style() != Qt::SolidLine || (width != 0 && width != 1)) return false;
  const QBrush& brush = pen.brush();
  if (brush.style() != Qt::SolidPattern) return false;
  const QRgb color = brush.color().rgba64().toArgb32();
  if (qAlpha(color) != 255) return false;
  QRect clip = Image->rect();
  if (P->hasClipping()) {
    // The clip in device pixels, as the caller keeps it: nothing or one rectangle, else
    // the painter's path.
    if (!Clip || Clip->rectCount() > 1) return false;
    if (Clip->isEmpty()) return true;
    clip &= Clip->boundingRect();
  }
  DrawThinPolyline(*Image, Points, Count, color, clip, t.dx(), t.dy(), pen.capStyle() != Qt::FlatCap);
  return true;
}
