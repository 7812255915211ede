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
  void LastPointOf(double X1, double Y1, double X2, double Y2);
  bool Line(double X1, double Y1, double X2, double Y2, int Caps);
  bool Line26(int X1, int Y1, int X2, int Y2, int Caps, bool LongEnough);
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
  if (X1 < FXMin) {
    if (X2 <= FXMin) goto clipped;
    Y1 += (Y2 - Y1) / (X2 - X1) * (FXMin - X1);
    X1 = FXMin;
  } else if (X1 > FXMax) {
    if (X2 >= FXMax) goto clipped;
    Y1 += (Y2 - Y1) / (X2 - X1) * (FXMax - X1);
    X1 = FXMax;
  }
  if (X2 < FXMin) {
    FLast.X = INT_MIN;
    Y2 += (Y2 - Y1) / (X2 - X1) * (FXMin - X2);
    X2 = FXMin;
  } else if (X2 > FXMax) {
    FLast.X = INT_MIN;
    Y2 += (Y2 - Y1) / (X2 - X1) * (FXMax - X2);
    X2 = FXMax;
  }
  if (Y1 < FYMin) {
    if (Y2 <= FYMin) goto clipped;
    X1 += (X2 - X1) / (Y2 - Y1) * (FYMin - Y1);
    Y1 = FYMin;
  } else if (Y1 > FYMax) {
    if (Y2 >= FYMax) goto clipped;
    X1 += (X2 - X1) / (Y2 - Y1) * (FYMax - Y1);
    Y1 = FYMax;
  }
  if (Y2 < FYMin) {
    FLast.X = INT_MIN;
    X2 += (X2 - X1) / (Y2 - Y1) * (FYMin - Y2);
    Y2 = FYMin;
  } else if (Y2 > FYMax) {
    FLast.X = INT_MIN;
    X2 += (X2 - X1) / (Y2 - Y1) * (FYMax - Y2);
    Y2 = FYMax;
  }
  return false;
clipped:
  FLast.X = INT_MIN;
  return true;
}

// A closed polyline starts as if its last segment had just been drawn, so that the joint
// where it closes is treated as any other.
void TThinStroke::LastPointOf(double RX1, double RY1, double RX2, double RY2) {
  FLast = {INT_MIN, INT_MIN};
  if (ClipLine(RX1, RY1, RX2, RY2)) return;
  int x1 = To26Dot6(RX1), y1 = To26Dot6(RY1), x2 = To26Dot6(RX2), y2 = To26Dot6(RY2);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  if (dx < dy) {
    bool swapped = false;
    if (y1 > y2) {
      swapped = true;
      std::swap(y1, y2);
      std::swap(x1, x2);
    }
    const Fixed xinc = FixedDiv(x2 - x1, y2 - y1);
    Fixed x = Fixed(x1) * (1 << 10);
    const int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
    const int round = xinc > 0 ? 32 : 0;
    if (y != ys) {
      x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
      if (swapped) {
        FLast = {int(x >> 16), y};
        FLastDir = BottomToTop;
      } else {
        FLast = {int((x + (ys - y - 1) * xinc) >> 16), ys - 1};
        FLastDir = TopToBottom;
      }
      FLastAxisAligned = std::abs(xinc) < (1 << 14);
    }
  } else {
    if (!dx) return;
    bool swapped = false;
    if (x1 > x2) {
      swapped = true;
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const Fixed yinc = FixedDiv(y2 - y1, x2 - x1);
    Fixed y = Fixed(y1) * (1 << 10);
    const int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
    const int round = yinc > 0 ? 32 : 0;
    if (x != xs) {
      y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
      if (swapped) {
        FLast = {x, int(y >> 16)};
        FLastDir = RightToLeft;
      } else {
        FLast = {xs - 1, int((y + (xs - x - 1) * yinc) >> 16)};
        FLastDir = LeftToRight;
      }
      FLastAxisAligned = std::abs(yinc) < (1 << 14);
    }
  }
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
bool TThinStroke::Line26(int x1, int y1, int x2, int y2, int Caps, bool LongEnough) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  TPixel last = FLast;
  bool drew = LongEnough;

  if (dx < dy) {
    int dir = TopToBottom;
    bool swapped = false;
    if (y1 > y2) {
      swapped = true;
      std::swap(y1, y2);
      std::swap(x1, x2);
      Caps = SwapCaps(Caps);
      dir = BottomToTop;
    }
    const Fixed xinc = FixedDiv(x2 - x1, y2 - y1);
    Fixed x = Fixed(x1) * (1 << 10);
    // Doubling back on itself the line gets a cap, which keeps the turning pixel once.
    if ((FLastDir ^ VerticalMask) == dir) Caps |= swapped ? CapEnd : CapBegin;
    CapAdjust(Caps, y1, y2, x, xinc);
    int y = (y1 + 32) >> 6;
    int ys = (y2 + 32) >> 6;
    const int round = xinc > 0 ? 32 : 0;
    if ((Caps & CapBegin) && FLast.Y == y + 1) y++;
    if (y != ys) {
      x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
      TPixel first{int(x >> 16), y};
      last = {int((x + (ys - y - 1) * xinc) >> 16), ys - 1};
      if (swapped) std::swap(first, last);
      const bool axisAligned = std::abs(xinc) < (1 << 14);
      if (FLast.X > INT_MIN) {
        if (first.X == FLast.X && first.Y == FLast.Y) {
          // the joint's pixel is drawn once
          if (swapped) {
            --ys;
          } else {
            ++y;
            x += xinc;
          }
        } else if (FLastDir != dir &&
                   (((axisAligned && FLastAxisAligned) && FLast.X != first.X && FLast.Y != first.Y) ||
                    (std::abs(FLast.X - first.X) > 1 || std::abs(FLast.Y - first.Y) > 1))) {
          // a turn would leave a gap: one pixel more
          if (swapped) {
            ++ys;
          } else {
            --y;
            x -= xinc;
          }
        } else if (FLastDir == dir && std::abs(FLast.X - first.X) <= 1 && std::abs(FLast.Y - first.Y) > 1) {
          x += xinc >> 1;
          if (swapped)
            last.X = int(x >> 16);
          else
            last.X = int((x + (ys - y - 1) * xinc) >> 16);
        }
      }
      FLastDir = dir;
      FLastAxisAligned = axisAligned;
      Column(x, xinc, y, std::max(1, ys - y));
      drew = true;
    }
  } else {
    if (!dx) return true;
    int dir = LeftToRight;
    bool swapped = false;
    if (x1 > x2) {
      swapped = true;
      std::swap(x1, x2);
      std::swap(y1, y2);
      Caps = SwapCaps(Caps);
      dir = RightToLeft;
    }
    const Fixed yinc = FixedDiv(y2 - y1, x2 - x1);
    Fixed y = Fixed(y1) * (1 << 10);
    if ((FLastDir ^ HorizontalMask) == dir) Caps |= swapped ? CapEnd : CapBegin;
    CapAdjust(Caps, x1, x2, y, yinc);
    int x = (x1 + 32) >> 6;
    int xs = (x2 + 32) >> 6;
    const int round = yinc > 0 ? 32 : 0;
    if ((Caps & CapBegin) && FLast.X == x + 1) x++;
    if (x != xs) {
      y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
      TPixel first{x, int(y >> 16)};
      last = {xs - 1, int((y + (xs - x - 1) * yinc) >> 16)};
      if (swapped) std::swap(first, last);
      const bool axisAligned = std::abs(yinc) < (1 << 14);
      if (FLast.X > INT_MIN) {
        if (first.X == FLast.X && first.Y == FLast.Y) {
          if (swapped) {
            --xs;
          } else {
            ++x;
            y += yinc;
          }
        } else if (FLastDir != dir &&
                   (((axisAligned && FLastAxisAligned) && FLast.X != first.X && FLast.Y != first.Y) ||
                    (std::abs(FLast.X - first.X) > 1 || std::abs(FLast.Y - first.Y) > 1))) {
          if (swapped) {
            ++xs;
          } else {
            --x;
            y -= yinc;
          }
        } else if (FLastDir == dir && std::abs(FLast.X - first.X) <= 1 && std::abs(FLast.Y - first.Y) > 1) {
          y += yinc >> 1;
          if (swapped)
            last.Y = int(y >> 16);
          else
            last.Y = int((y + (xs - x - 1) * yinc) >> 16);
        }
      }
      FLastDir = dir;
      FLastAxisAligned = axisAligned;
      Row(x, y, yinc, std::max(1, xs - x));
      drew = true;
    }
  }
  FLast = last;
  return drew;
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
