// The drawing loop of dense lines, shared by the fast line and the plain line series:
// pixels straight from the axes, repeated pixels skipped and, with a plain solid pen in
// 2D, the points of one pixel column kept as the column's extremes (the same pixels as
// drawing each of them); the vertices handed over in batches from a reused buffer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "JoEngine.h"

namespace LineTrace {

// Points per polyline handed over; the buffer never grows beyond it (plus 8).
constexpr size_t PolylineBatch = 4096;

// The lowest and highest of Count (> 0) values; false when one is not a number (then
// the extremes mean nothing). A column of a dense line holds thousands of points.
inline bool ColumnExtremes(const double* Y, int Count, double& Low, double& High) {
  int k = 0;
  double low = Y[0], high = Y[0];
  bool numbers = true;
#if defined(__SSE2__)
  if (Count >= 8) {
    __m128d lo0 = _mm_set1_pd(Y[0]), lo1 = lo0, hi0 = lo0, hi1 = lo0;
    __m128d bad = _mm_setzero_pd();
    for (; k + 4 <= Count; k += 4) {
      const __m128d a = _mm_loadu_pd(Y + k), b = _mm_loadu_pd(Y + k + 2);
      lo0 = _mm_min_pd(lo0, a);
      lo1 = _mm_min_pd(lo1, b);
      hi0 = _mm_max_pd(hi0, a);
      hi1 = _mm_max_pd(hi1, b);
      bad = _mm_or_pd(bad, _mm_or_pd(_mm_cmpunord_pd(a, a), _mm_cmpunord_pd(b, b)));
    }
    const __m128d lo = _mm_min_pd(lo0, lo1), hi = _mm_max_pd(hi0, hi1);
    low = std::min(_mm_cvtsd_f64(lo), _mm_cvtsd_f64(_mm_unpackhi_pd(lo, lo)));
    high = std::max(_mm_cvtsd_f64(hi), _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi)));
    numbers = _mm_movemask_pd(bad) == 0;
  }
#endif
  for (; k < Count; ++k) {
    const double y = Y[k];
    low = y < low ? y : low;
    high = y > high ? y : high;
    numbers &= y == y;
  }
  Low = low;
  High = high;
  return numbers;
}

// An axis' mapping for the drawing loop: its fields read once, and the clamped linear
// one inline; any other mapping goes through the axis.
class TPixelMap {
 public:
  TPixelMap(const TChartAxis* Axis, bool FastCalculation) : FAxis(Axis) {
    FInline = !Axis->IsDepthAxis() && !Axis->Logarithmic() && !FastCalculation;
    FZero = Axis->RangeIsZero;
    FCenter = Axis->CenterPixel;
    FMinimum = Axis->WorkMinimum;
    FPixelsPerUnit = Axis->PixelsPerUnit;
    FPlus = Axis->Horizontal() != Axis->Inverted();
    FBase = FPlus ? Axis->StartPixel : Axis->EndPixel;
    // Base - p is Base + (-p) and (-p) is the product with the negated factor, both
    // exactly, so the signed factor gives the very pixels of the clamped mapping.
    FSignedPerUnit = FPlus ? FPixelsPerUnit : -FPixelsPerUnit;
    FLimit = double(AxisPixelLimit);
  }
  int operator()(double Value) const {
    if (!FInline) return FAxis->ValueToPixel(Value);
    if (FZero) return FCenter;
    const double r = double(FBase) + (Value - FMinimum) * FSignedPerUnit;
    // Inside the limits (not a number fails the test) the rounding alone is left.
    if (std::fabs(r) <= FLimit) {
#if defined(__SSE2__)
      return _mm_cvtsd_si32(_mm_set_sd(r));
#else
      return int(std::nearbyint(r));
#endif
    }
    return ClampedLinearPixel(Value, FMinimum, FPixelsPerUnit, FBase, FPlus);
  }

 private:
  const TChartAxis* FAxis;
  bool FInline, FZero, FPlus;
  int FCenter, FBase;
  double FMinimum, FPixelsPerUnit, FSignedPerUnit, FLimit;
};


struct TTraceOptions {
  bool DrawAllPoints = true;  // False: a point in the column of the last one is skipped
  bool Compress = false;      // a column's points kept as its extremes
  bool CheckNulls = false;    // a null point breaks the line
  bool Stairs = false;
  bool InvertedStairs = false;
  bool OrderedX = false;  // the X values are in order: a column's points are consecutive
};

// Traces points First..Last on from the pixel (lastX, lastY), where the line starts.
// Line has room for PolylineBatch + 8 vertices; each batch (two vertices or more, the
// first one the last vertex of the batch before unless a null point broke the line)
// goes to Flush(const TPoint*, size_t Count). lastX and lastY end at the last pixel.
template <class TIsNull, class TFlush>
void Trace(const TPixelMap& h, const TPixelMap& v, const double* xs, const double* ys, int First, int last,
           const TTraceOptions& O, TPoint* const line, int& lastX, int& lastY, TIsNull IsNull, TFlush Flush) {
  size_t count = 1;
  line[0] = TPoint(lastX, lastY);

  bool inRun = false;
  int runMin = 0, runMax = 0;

  // The line always holds its first point here.
  auto push = [line, &count](int X, int Y) {
    const TPoint& back = line[count - 1];
    if (back.X != X || back.Y != Y) line[count++] = TPoint(X, Y);
  };
  auto flushLine = [&]() {
    if (count >= 2) Flush(const_cast<const TPoint*>(line), count);
  };
  auto endRun = [&]() {
    if (!inRun) return;
    inRun = false;
    // The extreme farther from the run's end first, so that the run ends as it did.
    if (std::abs(runMax - lastY) >= std::abs(runMin - lastY)) {
      push(lastX, runMax);
      push(lastX, runMin);
    } else {
      push(lastX, runMin);
      push(lastX, runMax);
    }
    push(lastX, lastY);
  };

  // One point of the Part's pass, with its pixel.
  auto step = [&](int i, int x, int y) {
    if (x == lastX && (!O.DrawAllPoints || y == lastY)) return;
    if (O.CheckNulls && IsNull(i)) {
      endRun();
      flushLine();
      line[0] = TPoint(x, y);
      count = 1;
    } else if (O.Compress && x == lastX) {
      if (!inRun) {
        inRun = true;
        runMin = runMax = lastY;
      }
      runMin = std::min(runMin, y);
      runMax = std::max(runMax, y);
    } else {
      endRun();
      if (O.Stairs) {
        if (O.InvertedStairs)
          push(lastX, y);
        else
          push(x, lastY);
      }
      push(x, y);
      if (count >= PolylineBatch) {
        flushLine();
        line[0] = TPoint(x, y);
        count = 1;
      }
    }
    lastX = x;
    lastY = y;
  };

  // On ordered X the points of one pixel column are consecutive: after the first of
  // them the rest of the column is found by search and only its extreme values matter
  // (none at all without DrawAllPoints).
  const bool byColumn = O.OrderedX && (!O.DrawAllPoints || (O.Compress && !O.CheckNulls));
  int i = First;
  if (!byColumn) {
    for (; i <= last; ++i) step(i, h(xs[i]), v(ys[i]));
  } else if (i <= last) {
    // Points in the last column; the next column is probed first where it predicts the
    // end, so that evenly spaced points cost two probes near it (fetched ahead while the
    // column before is scanned) instead of probes across memory.
    int predicted = 0;
    int x = h(xs[i]);
    for (;;) {
      // The last index in column x, and the pixel of the one after it (each pixel beyond
      // the column that a probe finds is kept, so the end's neighbour is never mapped
      // twice).
      int lo = i, hi = last + 1, hiX = 0;
      const int guess = std::min(last, i + predicted);
      if (guess > i) {
        const int gx = h(xs[guess]);
        if (gx != x) {
          // past the column: back towards i
          hi = guess;
          hiX = gx;
          for (int stride = 1; hi - stride > lo; stride *= 2) {
            const int t = hi - stride, tx = h(xs[t]);
            if (tx == x) {
              lo = t;
              break;
            }
            hi = t;
            hiX = tx;
          }
        } else {
          lo = guess;
        }
      }
      if (hi == last + 1) {
        // inside the column: onwards, doubling the stride
        for (int stride = 1; lo + stride <= last; stride *= 2) {
          const int t = lo + stride, tx = h(xs[t]);
          if (tx != x) {
            hi = t;
            hiX = tx;
            break;
          }
          lo = t;
        }
      }
      while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2, mx = h(xs[mid]);
        if (mx == x) {
          lo = mid;
        } else {
          hi = mid;
          hiX = mx;
        }
      }
      const int end = lo;
      predicted = end - i + 1;
#if defined(__GNUC__)
      __builtin_prefetch(xs + std::min(last, end + 1 + predicted));
#endif
      if (O.DrawAllPoints || x != lastX) step(i, x, v(ys[i]));
      if (O.DrawAllPoints && end > i) {
        double low, high;
        if (!ColumnExtremes(ys + i + 1, end - i, low, high)) {
          for (int k = i + 1; k <= end; ++k) step(k, x, v(ys[k]));
        } else {
          // As stepping through the low, the high and the last point does: the column
          // (here always compressed, lastX already x) joins the run unless all three
          // sit on the last pixel, and the line goes on from the last.
          const int a = v(low), b = v(high), e = v(ys[end]);
          if (a != lastY || b != lastY || e != lastY) {
            if (!inRun) {
              inRun = true;
              runMin = runMax = lastY;
            }
            runMin = std::min(runMin, std::min(std::min(a, b), e));
            runMax = std::max(runMax, std::max(std::max(a, b), e));
          }
          lastY = e;
        }
      }
      if (end >= last) break;
      i = end + 1;
      x = hiX;
    }
  }
  endRun();
  flushLine();
}

}  // namespace LineTrace
