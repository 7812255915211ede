// The fast line series: a line through many points drawn in one pass with one pen,
// pixels taken straight from the axes, repeated pixels skipped, the polyline handed
// to the canvas in batches from a reused buffer; appending without a repaint draws
// only the new segment into the panel's off-screen buffer; hit tests on ordered X
// look only at the points around the mouse.
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "JovConst.h"
#include "JovProcs.h"
#include "LineTrace.h"
#include "Series.h"

using LineTrace::PolylineBatch;
using LineTrace::TPixelMap;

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
  LineTrace::TTraceOptions options;
  options.DrawAllPoints = FDrawAllPoints;
  options.Compress = compress;
  options.CheckNulls = checkNulls;
  options.Stairs = FStairs;
  options.InvertedStairs = FInvertedStairs;
  options.OrderedX = XValues()->Order() != loNone;
  LineTrace::Trace(
      h, v, xs, ys, first > 0 ? first : first + 1, last, options, FPolyline.data(), lastX, lastY,
      [this](int Index) { return IsNull(Index); },
      [&](const TPoint* Line, size_t Count) {
        if (FIn3D)
          canvas->DrawPolylineAtZ(Line, int(Count) - 1, z);
        else
          canvas->DrawPolyline(Line, int(Count) - 1);
      });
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
