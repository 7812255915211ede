// The fast line series: a line through many points drawn in one pass with one pen,
// pixels taken straight from the axes, repeated pixels skipped, the polyline handed
// to the canvas in batches from a reused buffer; appending without a repaint draws
// only the new segment into the panel's off-screen buffer; hit tests on ordered X
// look only at the points around the mouse.
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "JovConst.h"
#include "JovProcs.h"
#include "Series.h"

namespace {

// Points per polyline handed to the canvas; the buffer never grows beyond it.
constexpr size_t PolylineBatch = 4096;

// The lowest and highest of Count (> 0) values; false when one is not a number (then
// the extremes mean nothing). A column of a dense line holds thousands of points.
bool ColumnExtremes(const double* Y, int Count, double& Low, double& High) {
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

}  // namespace

TFastLineSeries::TFastLineSeries(TComponent* AOwner) : TCustomLineSeries(AOwner) {
  SetOnePointFunctionResult(false);
  SetDrawBeyondVisible(true);
}

void TFastLineSeries::SetFastPen(bool Value) {
  if (DCPenColorAvailable) FFastPen = Value;
}

void TFastLineSeries::PointToScreen(int ValueIndex, int& X, int& Y) const {
  const TChartAxis* h = GetHorizAxis();
  const TChartAxis* v = GetVertAxis();
  X = h ? h->ValueToPixel(XValues()->GetValue(ValueIndex)) : 0;
  Y = v ? v->ValueToPixel(YValues()->GetValue(ValueIndex)) : 0;
}

void TFastLineSeries::PrepareCanvas() {
  if (!FParentChart || !FParentChart->Canvas()) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->SelectPen(LinePen());
  if (canvas->Pen()) FParentChart->AdjustPrinterPenWidth(canvas->Pen());
  if (canvas->Brush()) canvas->Brush()->SetStyle(bsClear);
  canvas->SetBackgroundMode(cbmTransparent);
}

void TFastLineSeries::MoveToPoint(int X, int Y) {
  TCanvas3D* canvas = FParentChart->Canvas();
  if (FIn3D)
    canvas->MovePenTo3D(X, Y, MiddleZ());
  else
    canvas->MovePenTo(X, Y);
}

void TFastLineSeries::LineToPoint(int X, int Y) {
  TCanvas3D* canvas = FParentChart->Canvas();
  if (FIn3D)
    canvas->DrawLineTo3D(X, Y, MiddleZ());
  else
    canvas->DrawLineTo(X, Y);
}

// ---- Drawing ----

void TFastLineSeries::DrawVisiblePoints() {
  if (!FParentChart || !FParentChart->Canvas()) return;
  const int first = FirstVisibleIndex(), last = LastVisibleIndex();
  if (first < 0 || last < first) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  PrepareCanvas();
  FIn3D = FParentChart->View3D();
  if (!GetHorizAxis() || !GetVertAxis()) return;
  const bool fastCalc = FParentChart->Axes() && FParentChart->Axes()->FastCalculation();
  const TPixelMap h(GetHorizAxis(), fastCalc), v(GetVertAxis(), fastCalc);
  const double* xs = XValues()->Value.data();
  const double* ys = YValues()->Value.data();

  const int start = first > 0 ? first - 1 : first;
  int lastX = h(xs[start]);
  int lastY = v(ys[start]);
  MoveToPoint(lastX, lastY);

  // Vertical runs inside one pixel column cover the span between their extremes
  // whatever their order; with a plain solid pen in 2D a run is kept as its extremes.
  const TPen* pen = canvas->Pen();
  const bool compress = FDrawAllPoints && !FIn3D && pen && pen->Style() == psSolid && !pen->Alternate() &&
                        pen->Mode() == pmCopy;
  const bool checkNulls = !FIgnoreNulls;
  const int z = MiddleZ();

  // The vertices in a buffer of fixed size: a batch is handed over once it is full,
  // and one point grows it by five at most (a run's three, a stair and the point).
  if (FPolyline.size() < PolylineBatch + 8) FPolyline.resize(PolylineBatch + 8);
  TPoint* const line = FPolyline.data();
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
    if (count >= 2) {
      if (FIn3D)
        canvas->DrawPolylineAtZ(line, int(count) - 1, z);
      else
        canvas->DrawPolyline(line, int(count) - 1);
    }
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
    if (x == lastX && (!FDrawAllPoints || y == lastY)) return;
    if (checkNulls && IsNull(i)) {
      endRun();
      flushLine();
      line[0] = TPoint(x, y);
      count = 1;
    } else if (compress && x == lastX) {
      if (!inRun) {
        inRun = true;
        runMin = runMax = lastY;
      }
      runMin = std::min(runMin, y);
      runMax = std::max(runMax, y);
    } else {
      endRun();
      if (FStairs) {
        if (FInvertedStairs)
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
  const bool byColumn = XValues()->Order() != loNone && (!FDrawAllPoints || (compress && !checkNulls));
  int i = first > 0 ? first : first + 1;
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
      if (FDrawAllPoints || x != lastX) step(i, x, v(ys[i]));
      if (FDrawAllPoints && end > i) {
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
  // The pen ends where the line does, as drawing segment by segment leaves it.
  MoveToPoint(lastX, lastY);
  FLastX = lastX;
  FLastY = lastY;
}

void TFastLineSeries::DrawPoint(int ValueIndex) {
  if (!FParentChart || !FParentChart->Canvas()) return;
  FIn3D = FParentChart->View3D();
  StepTo(ValueIndex);
}

void TFastLineSeries::StepTo(int ValueIndex) {
  int x, y;
  PointToScreen(ValueIndex, x, y);
  if (x == FLastX && (!FDrawAllPoints || y == FLastY)) return;
  if (FIgnoreNulls || !IsNull(ValueIndex)) {
    if (FStairs) {
      if (FInvertedStairs)
        LineToPoint(FLastX, y);
      else
        LineToPoint(x, FLastY);
    }
    LineToPoint(x, y);
  } else {
    MoveToPoint(x, y);
  }
  FLastX = x;
  FLastY = y;
}

// ---- Appending ----

void TFastLineSeries::ValueAdded(int ValueIndex) {
  if (FAutoRepaint) {
    TCustomLineSeries::ValueAdded(ValueIndex);
    return;
  }
  // The handler and the dependents still learn of the point; only the repaint is left out.
  if (OnAfterAdd) OnAfterAdd(this, ValueIndex);
  NotifyDependents(cnkAdded, ValueIndex);
  if (FActive && BatchCount() == 0) AppendSegment(ValueIndex);
}

void TFastLineSeries::AppendSegment(int ValueIndex) {
  if (!FParentChart || !FParentChart->Canvas() || !GetHorizAxis() || !GetVertAxis()) return;
  if (ValueIndex < 0 || ValueIndex >= Count()) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  auto* gdi = dynamic_cast<TJovCanvas3D*>(canvas);
  TCanvas* bufferCanvas = gdi ? gdi->CleanBufferCanvas() : nullptr;
  TCanvas* attached = canvas->ReferenceCanvas();
  if (bufferCanvas) canvas->AttachCanvas(bufferCanvas);
  if (!canvas->ReferenceCanvas()) return;

  FIn3D = FParentChart->View3D();
  PointToScreen(ValueIndex > 0 ? ValueIndex - 1 : 0, FLastX, FLastY);
  const int fromX = FLastX, fromY = FLastY;
  TPen* devicePen = canvas->Pen();
  if (FFastPen) {
    // The stock pen: solid, one pixel, only its colour changes.
    devicePen->SetGeometric(false);
    devicePen->SetAlternate(false);
    devicePen->SetStyle(psSolid);
    devicePen->SetWidth(1);
    devicePen->SetMode(pmCopy);
    devicePen->SetColor(LinePen()->Color());
  } else {
    canvas->SelectPen(LinePen());
  }
  MoveToPoint(FLastX, FLastY);
  StepTo(ValueIndex);

  if (!bufferCanvas) return;
  canvas->AttachCanvas(attached);
  bufferCanvas->EndPaint();
  if (!FParentChart->HandleAllocated()) return;
  TPoint a(fromX, fromY), b(FLastX, FLastY);
  if (FIn3D) {
    a = canvas->ProjectPoint(a.X, a.Y, MiddleZ());
    b = canvas->ProjectPoint(b.X, b.Y, MiddleZ());
  }
  const int grow = std::max(1, devicePen->Width()) + 1;
  const QRect touched =
      QRect(QPoint(std::min(a.X, b.X), std::min(a.Y, b.Y)), QPoint(std::max(a.X, b.X), std::max(a.Y, b.Y)))
          .adjusted(-grow, -grow, grow, grow);
  // Shown from the buffer, which stays clean.
  FParentChart->Widget()->update(touched);
}

// ---- Hit test ----

int TFastLineSeries::Clicked(int X, int Y) {
  const int first = FirstVisibleIndex();
  // The range of the last drawing may outlast deleted points.
  const int last = std::min(LastVisibleIndex(), Count() - 1);
  if (first == -1 || last == -1 || first > last) return -1;
  if (FParentChart && FParentChart->Canvas()) FParentChart->Canvas()->UnprojectPoint(X, Y, MiddleZ());
  const TPoint p(X, Y);
  int from = first, to = last;
  const TChartListOrder order = XValues()->Order();
  if (order != loNone && last > first) {
    // Ordered X gives monotone pixels: only points at the mouse's column and the two
    // segments that reach it can answer.
    const bool rising = XScreenPos(first) <= XScreenPos(last);
    auto before = [&](int i, bool Strict) {
      const int x = XScreenPos(i);
      return rising ? (Strict ? x <= X : x < X) : (Strict ? x >= X : x > X);
    };
    auto lowest = [&](bool Strict) {
      int lo = first, hi = last + 1;
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (before(mid, Strict))
          lo = mid + 1;
        else
          hi = mid;
      }
      return lo;
    };
    from = lowest(false);
    to = std::min(last, lowest(true));
    if (from > last) return -1;
  }
  TPoint prev;
  if (from > first) prev = TPoint(XScreenPos(from - 1), YScreenPos(from - 1));
  for (int i = from; i <= to; ++i) {
    const TPoint q(XScreenPos(i), YScreenPos(i));
    if (q == p) return i;
    if (i > first && PointOnSegment(p, q, prev)) return i - 1;
    prev = q;
  }
  return -1;
}

// ---- Marks, legend and margins ----

void TFastLineSeries::DrawPointMark(int ValueIndex, const QString& Text, TSeriesMarkPosition& Position) {
  Marks()->OffsetByCallout(Position);
  TCustomLineSeries::DrawPointMark(ValueIndex, Text, Position);
}

void TFastLineSeries::DrawLegendSymbol(int ValueIndex, const TRect& Rect) {
  Q_UNUSED(ValueIndex)
  if (!FParentChart || !FParentChart->Canvas()) return;
  FParentChart->Canvas()->DrawHorizLine(Rect.Left, Rect.Right, (Rect.Top + Rect.Bottom) / 2);
}

void TFastLineSeries::SetupLegendCanvas(int ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) {
  Q_UNUSED(ValueIndex)
  Q_UNUSED(BackColor)
  Q_UNUSED(BrushStyle)
  PrepareCanvas();
}

namespace {
int PenMargin(const TChartPen* Pen) {
  const int w = Pen->Width();
  return w - (w - 2) / 2;
}
}  // namespace

void TFastLineSeries::GetHorizMargins(int& LeftMargin, int& RightMargin) {
  TCustomLineSeries::GetHorizMargins(LeftMargin, RightMargin);
  const int m = PenMargin(LinePen());
  LeftMargin += m;
  RightMargin += m;
}

void TFastLineSeries::GetVertMargins(int& TopMargin, int& BottomMargin) {
  TCustomLineSeries::GetVertMargins(TopMargin, BottomMargin);
  const int m = PenMargin(LinePen());
  TopMargin += m;
  BottomMargin += m;
}

// ---- Colour and pen ----

void TFastLineSeries::SetSeriesColor(TColor Value) {
  TCustomLineSeries::SetSeriesColor(Value);
  LinePen()->SetColor(Value);
}

void TFastLineSeries::AddedToChart() {
  const TColor before = SeriesColor();
  TCustomLineSeries::AddedToChart();
  if (SeriesColor() != before) LinePen()->SetColor(SeriesColor());
}

void TFastLineSeries::SetPen(TChartPen* Value) {
  TCustomLineSeries::SetPen(Value);
  SetSeriesColor(LinePen()->Color());
}

// ---- Gallery and copying ----

void TFastLineSeries::ListSubGalleryStyles(const TSubGalleryProc& Proc) {
  TChartSeries::ListSubGalleryStyles(Proc);
  if (!Proc) return;
  Proc(MsgSubGalleryMarks);
  Proc(MsgSubGalleryDotted);
  Proc(MsgSubGalleryStairs);
}

void TFastLineSeries::ApplySubGalleryStyle(TChartSeries* Series, int Index) {
  auto* s = qobject_cast<TFastLineSeries*>(Series);
  if (!s) {
    TCustomLineSeries::ApplySubGalleryStyle(Series, Index);
    return;
  }
  switch (Index) {
    case 1:
      s->Marks()->SetVisible(true);
      break;
    case 2:
      s->LinePen()->SetSmallDots(true);
      break;
    case 3:
      s->SetStairs(true);
      break;
    default:
      TCustomLineSeries::ApplySubGalleryStyle(Series, Index);
  }
}

void TFastLineSeries::Assign(TPersistent* Source) {
  if (auto* s = qobject_cast<TFastLineSeries*>(Source)) {
    FAutoRepaint = s->FAutoRepaint;
    FDrawAllPoints = s->FDrawAllPoints;
    FFastPen = s->FFastPen && DCPenColorAvailable;
    FIgnoreNulls = s->FIgnoreNulls;
    FInvertedStairs = s->FInvertedStairs;
    FStairs = s->FStairs;
  }
  TCustomLineSeries::Assign(Source);
}
