// The tools that follow the mouse over points: the cursor, the nearest point, the drag
// of marks and the mark tips; the feedback drawn between paints; the registration of
// the unit's tool classes.
#include "JovTools.h"

#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Forms.h"
#include "JovConst.h"
#include "JovQenCo.h"

// ---- Shared helpers ----

bool GetVisibleRange(TChartSeries* Series, int& First, int& Last) {
  // An empty range is set first, so a loop from First to Last runs zero times after an early
  // return.
  First = 0;
  Last = -1;
  if (!Series) return false;
  const int count = Series->Count();
  if (count <= 0) return false;
  // The range is that of the last drawing; points removed since then are not read.
  First = std::max(0, Series->FirstVisibleIndex());
  Last = Series->LastVisibleIndex();
  // If the last drawing showed 0 to 99 and 40 points are left, the range ends at 39. Had it begun
  // at 60, First would now exceed Last and the result is false.
  if (Last < 0 || Last >= count) Last = count - 1;
  return First <= Last;
}

// Runs Draw with the chart's canvas switched to its clean buffer, so a tool can change its own
// marks without the series being drawn again. Draw may run at any time between paints and must
// rely on positions from the last drawing.
void DrawToolFeedback(TCustomJovPanel* Chart, const std::function<void()>& Draw) {
  if (!Chart) return;
  auto* C = dynamic_cast<TJovCanvas3D*>(Chart->Canvas());
  TCanvas* buffer = C ? C->CleanBufferCanvas() : nullptr;
  if (!buffer) {
    // The next drawing shows the tool in its new state.
    Chart->Invalidate();
    return;
  }
  // The canvas in use is remembered and attached again after Draw, so that later drawing does not
  // land in the buffer.
  TCanvas* attached = C->ReferenceCanvas();
  C->AttachCanvas(buffer);
  Draw();
  C->AttachCanvas(attached);
  buffer->EndPaint();
  // Shown from the buffer, which stays clean.
  Chart->TCustomPanelNoCaption::Invalidate();
}

namespace {

// The chart's colour as the XOR pens combine with it.
TColor ChartXorBase(TCustomAxisPanel* Chart) {
  TColor back = Chart->Color();
  if (back == clDefault) back = clBtnFace;
  // Only the three colour bytes are kept, as the XOR arithmetic works on plain RGB.
  return TColor(ColorToRGB(back).Value & 0xFFFFFF);
}

// The index of the first value not below V in the ascending part First..Last.
int LowerBound(const TChartValueList* List, int First, int Last, double V) {
  // When all values are below V the result is Last + 1. The outward searches count on this: their
  // left loop then begins at Last and their right loop does not run.
  const double* begin = List->Value.data();
  return int(std::lower_bound(begin + First, begin + Last + 1, V) - begin);
}

}  // namespace

TNearestToolPen::TNearestToolPen(TNotifyEvent OnChangeEvent, QObject* parent) : TChartPen(OnChangeEvent, parent) {
  InitDefaults(clWhite, 1, psDot, true);
}

// The base gets no handler and OnChange is set last, so that setting up the defaults and the XOR
// mode does not notify the owner while it is still being built.
TRotateToolPen::TRotateToolPen(TNotifyEvent OnChangeEvent, QObject* parent) : TChartPen(nullptr, parent) {
  InitDefaults(clWhite, 1, psSolid, false);
  SetMode(pmXor);
  OnChange = std::move(OnChangeEvent);
}

// ==== Cursor ========================================================================

TCursorTool::TCursorTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}

QString TCursorTool::ToolDescription() { return MsgToolCursor; }

// With FullChartArea the chart rectangle is returned at once and OnGetCursorBounds is not asked.
// Otherwise the area spans the two axes, a missing axis counting as 0, and the handler may change
// it.
TRect TCursorTool::GetCursorBounds() {
  if (!FParentChart) return TRect();
  if (FullChartArea) return FParentChart->ChartRect();
  TChartAxis* h = GetHorizAxis();
  TChartAxis* v = GetVertAxis();
  TRect r(h ? h->StartPixel : 0, v ? v->StartPixel : 0, h ? h->EndPixel : 0, v ? v->EndPixel : 0);
  if (OnGetCursorBounds) OnGetCursorBounds(this, r);
  return r;
}

// FDragging holds the part that HitTest found. Dragging the horizontal line (1) leaves the X value
// alone, dragging the vertical one (2) leaves Y alone; 3, and 0 while following the mouse or being
// centred, set both.
void TCursorTool::CalcValuesFromPixels(int X, int Y) {
  if (FDragging != 1)
    if (TChartAxis* h = GetHorizAxis()) FXValue = h->PixelToValue(X);
  if (FDragging == 2) return;
  if (TChartAxis* v = GetVertAxis()) FYValue = v->PixelToValue(Y);
}

// Distances are in axis values, not pixels, and only along the directions the style shows. With
// both lines, X and Y units are therefore mixed in one distance.
int TCursorTool::NearestPointIndex() {
  TChartSeries* s = Series();
  int first, last;
  if (!GetVisibleRange(s, first, last)) return -1;
  const TChartValueList* xs = s->XValues();
  const TChartValueList* ys = s->YValues();
  auto distance = [&](int i) {
    switch (FStyle) {
      case cssHorizontal:
        return std::abs(FYValue - ys->Value[size_t(i)]);
      case cssVertical:
        return std::abs(FXValue - xs->Value[size_t(i)]);
      default:
        return std::hypot(FXValue - xs->Value[size_t(i)], FYValue - ys->Value[size_t(i)]);
    }
  };
  int best = -1;
  double bestDist = 0;
  auto consider = [&](int i) {
    const double d = distance(i);
    // On equal distances the lower index wins, whatever the order of the calls, so the outward
    // search gives the same answer as the full scan.
    if (best == -1 || d < bestDist || (d == bestDist && i < best)) {
      best = i;
      bestDist = d;
    }
  };
  // This needs X to be part of the distance and the values to ascend. For X values 1, 4, 7, 20 and
  // a vertical cursor at 5, the search starts at index 2: 4 is 1 away and becomes the best, 1 is 4
  // away and ends the left side, 7 is 2 away and ends the right side. The result is index 1.
  if (FStyle != cssHorizontal && xs->Order() == loAscending) {
    // Every candidate is at least its X distance away: search outwards from XValue
    // and stop on each side once the X distance alone is too far.
    const int start = LowerBound(xs, first, last, FXValue);
    for (int i = start - 1; i >= first; --i) {
      if (best != -1 && FXValue - xs->Value[size_t(i)] > bestDist) break;
      consider(i);
    }
    for (int i = start; i <= last; ++i) {
      if (best != -1 && xs->Value[size_t(i)] - FXValue > bestDist) break;
      consider(i);
    }
    return best;
  }
  for (int i = first; i <= last; ++i) consider(i);
  return best;
}

// Only the values the style shows are moved to the point. The screen position is left as it was,
// so callers follow with CalcScreenPositions or a repaint.
int TCursorTool::SnapToPoint() {
  if (!Series() || !FSnap) return -1;
  const int index = NearestPointIndex();
  if (index != -1) {
    if (FStyle != cssHorizontal) FXValue = Series()->XValues()->Value[size_t(index)];
    if (FStyle != cssVertical) FYValue = Series()->YValues()->Value[size_t(index)];
  }
  return index;
}

void TCursorTool::CalcScreenPositions() {
  TChartAxis* h = GetHorizAxis();
  TChartAxis* v = GetVertAxis();
  if (!h || !v) return;
  // A pixel of -1 means the cursor was not placed yet. It starts in the middle of the axes, may
  // snap to a point, and its pixels are then worked out again from the snapped values. Only this
  // first placement raises OnChange here; later calls just follow the axes after a change of
  // scale.
  if (FX == -1 || FY == -1) {
    // Axes never drawn have no pixels yet: the cursor waits for the first drawing.
    if (h->StartPixel == h->EndPixel || v->StartPixel == v->EndPixel) return;
    FX = (h->StartPixel + h->EndPixel) / 2;
    FY = (v->StartPixel + v->EndPixel) / 2;
    CalcValuesFromPixels(FX, FY);
    const int index = SnapToPoint();
    FX = h->ValueToPixel(FXValue);
    FY = v->ValueToPixel(FYValue);
    CursorChanged(index);
  } else {
    FX = h->ValueToPixel(FXValue);
    FY = v->ValueToPixel(FYValue);
  }
}

// Returns 0 for nothing, 1 for the horizontal line, 2 for the vertical line and 3 for their
// crossing. A line is hit up to 2 pixels away. The crossing is tested first, because either single
// test would also accept it.
int TCursorTool::HitTest(int X, int Y) {
  if (!PointInsideRect(GetCursorBounds(), X, Y)) return 0;
  const bool nearY = std::abs(Y - FY) < 3, nearX = std::abs(X - FX) < 3;
  if (FStyle == cssBoth && nearX && nearY) return 3;
  if (FStyle != cssVertical && nearY) return 1;
  if (FStyle != cssHorizontal && nearX) return 2;
  return 0;
}

void TCursorTool::RedrawCursor() {
  if (!FParentChart || !FParentChart->Canvas() || FX == -1) return;
  TCanvas3D* C = FParentChart->Canvas();
  // The pen colour is combined with the background beforehand, so that XOR drawing over plain
  // background shows the pen colour itself. White FFFFFF on C0C0C0 gives 3F3F3F, and 3F3F3F XOR
  // C0C0C0 is FFFFFF again.
  const TColor color(((ColorToRGB(Pen()->Color()).Value) ^ ChartXorBase(FParentChart).Value) & 0xFFFFFF);
  C->SelectPenColor(Pen(), color);
  C->Pen()->SetMode(pmXor);
  C->Brush()->SetStyle(bsClear);
  const TRect r = GetCursorBounds();
  const bool is3D = FParentChart->View3D();
  if (FStyle != cssVertical) {
    if (is3D)
      C->HorizLine3D(r.Left, r.Right, FY, 0);
    else
      C->DrawHorizLine(r.Left, r.Right, FY);
  }
  if (FStyle != cssHorizontal) {
    if (is3D)
      C->VertLine3D(FX, r.Top, r.Bottom, 0);
    else
      C->DrawVertLine(FX, r.Top, r.Bottom);
  }
  // The canvas is shared with all other drawing, which must not inherit the XOR mode.
  C->Pen()->SetMode(pmCopy);
}

// Because the lines are drawn with XOR, one call shows them and a second call at the same position
// removes them. Calls must therefore come in pairs around any change of FX, FY or the style.
void TCursorTool::ToggleCursor() {
  DrawToolFeedback(FParentChart, [this] { RedrawCursor(); });
}

void TCursorTool::ChartEvent(TToolDrawStage Stage) {
  if (Stage != tdsAfterDraw) return;
  // The axes may have a new scale after a drawing, so the pixels are derived from the values again
  // before the lines go onto the fresh picture.
  CalcScreenPositions();
  RedrawCursor();
}

void TCursorTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton, TShiftState, int X, int Y) {
  if (!FParentChart) return;
  switch (Kind) {
    case cmkDown:
      // A cursor that follows the mouse needs no grip, so the press is left to others.
      if (FFollowMouse) return;
      FDragging = HitTest(X, Y);
      if (FDragging != 0) FParentChart->SetCancelMouse(true);
      break;
    case cmkMove:
      if ((FDragging != 0 || FFollowMouse) && PointInsideRect(GetCursorBounds(), X, Y)) {
        // Erase at the old place and draw at the new one, without a repaint.
        ToggleCursor();
        // The values must change between the two toggles: the first one erases with the old
        // pixels, the second draws with the new ones. Snapping comes before the pixels are
        // computed, so the lines land on the point.
        CalcValuesFromPixels(X, Y);
        const int index = SnapToPoint();
        CalcScreenPositions();
        ToggleCursor();
        // Raised last, so a handler finds values, pixels and picture in agreement.
        CursorChanged(index);
      } else {
        const int part = HitTest(X, Y);
        if (part == 1)
          FParentChart->SetCursor(crVSplit);
        else if (part == 2)
          FParentChart->SetCursor(crHSplit);
        else if (part == 3)
          FParentChart->SetCursor(crSizeAll);
        FParentChart->SetCancelMouse(part != 0);
      }
      break;
    case cmkUp:
      FDragging = 0;
      break;
  }
}

void TCursorTool::SetSeries(TChartSeries* Value) {
  TJovCustomToolSeries::SetSeries(Value);
  // While the form is loading the cursor is not moved, so the values that were read stay as they
  // are.
  if (!Value || (ComponentState() & csLoading)) return;
  if (Active()) ToggleCursor();
  SnapToPoint();
  CalcScreenPositions();
  if (Active()) ToggleCursor();
}

void TCursorTool::CursorChanged(int ValueIndex) {
  if (OnChange) OnChange(this, FX, FY, FXValue, FYValue, Series(), ValueIndex);
}

void TCursorTool::SetStyle(TCursorToolStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  // The old lines can't be toggled away once the style has changed, as other lines would be drawn.
  // A full repaint replaces them, and its ChartEvent also brings the pixels up to date with the
  // snapped values.
  SnapToPoint();
  Repaint();
}

void TCursorTool::SetXValue(double Value) {
  if (FXValue == Value) return;
  FXValue = Value;
  if (TChartAxis* h = GetHorizAxis()) FX = h->ValueToPixel(FXValue);
  Repaint();
}

void TCursorTool::SetYValue(double Value) {
  if (FYValue == Value) return;
  FYValue = Value;
  if (TChartAxis* v = GetVertAxis()) FY = v->ValueToPixel(FYValue);
  Repaint();
}

// ==== Nearest point =================================================================

TNearestTool::TNearestTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {
  Brush()->SetStyle(bsClear);
  ReplacePen(new TNearestToolPen([this](TObject* Sender) { CanvasChanged(Sender); }, this));
}

QString TNearestTool::ToolDescription() { return MsgToolNearestPoint; }

void TNearestTool::SetStyle(TNearestToolStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Repaint();
}

// Works in pixels, unlike the cursor's search, so X and Y count alike on screen. Points outside
// the chart rectangle are skipped, and the starting distance is also the limit: a point 10000 or
// more pixels away is not found.
int TNearestTool::NearestPoint(int X, int Y) {
  TChartSeries* s = Series();
  int first, last;
  if (!FParentChart || !GetVisibleRange(s, first, last)) return -1;
  const TRect& r = FParentChart->ChartRect();
  int best = -1;
  Int64 bestDist = 10000;
  auto consider = [&](int i) {
    const int px = s->XScreenPos(i), py = s->YScreenPos(i);
    if (!PointInsideRect(r, px, py)) return;
    const Int64 d = Round(Hypotenuse(X - px, Y - py));
    if (d < bestDist || (d == bestDist && best != -1 && i < best)) {
      best = i;
      bestDist = d;
    }
  };
  TChartAxis* h = s->GetHorizAxis();
  const TChartValueList* xs = s->XValues();
  // The short search needs pixels that run steadily with the index, hence the tests on axis,
  // orientation and order. Absolute distances make it work on an inverted axis too, where lower
  // indexes lie to the right.
  if (h && h->Horizontal() && s->Vertical() && xs->Order() == loAscending) {
    // Pixel X follows the index: search outwards from the mouse's X and stop on each
    // side once the horizontal distance alone is too far.
    const double v = h->PixelToValue(X);
    const int start = LowerBound(xs, first, last, v);
    for (int i = start - 1; i >= first; --i) {
      if (std::abs(X - s->XScreenPos(i)) > bestDist) break;
      consider(i);
    }
    for (int i = start; i <= last; ++i) {
      if (std::abs(X - s->XScreenPos(i)) > bestDist) break;
      consider(i);
    }
    return best;
  }
  for (int i = first; i <= last; ++i) consider(i);
  return best;
}

void TNearestTool::DrawMark() {
  TChartSeries* s = Series();
  // Point may be left from before some points were removed, so it is checked against the present
  // count on each drawing.
  if (!s || Point == -1 || Point >= s->Count() || !FParentChart || !FParentChart->Canvas()) return;
  TCanvas3D* C = FParentChart->Canvas();
  C->SelectPen(Pen());
  // In this mode a second drawing at the same place restores the picture, which is how a mouse
  // move erases the old mark. With full repaints the mark is drawn plainly, as each picture starts
  // fresh.
  if (!FFullRepaint) C->Pen()->SetMode(pmNotXor);
  const int px = s->XScreenPos(Point), py = s->YScreenPos(Point);
  const bool is3D = FParentChart->View3D();
  if (FStyle != hsNone) {
    C->SelectBrush(Brush(), Brush()->Color());
    const TRect box(px - FSize, py - FSize, px + FSize, py + FSize);
    switch (FStyle) {
      case hsCircle:
        if (is3D)
          C->DrawEllipseAtZ(box.Left, box.Top, box.Right, box.Bottom, s->StartZ());
        else
          C->DrawEllipse(box.Left, box.Top, box.Right, box.Bottom);
        break;
      case hsRectangle:
        if (is3D)
          C->DrawRectangleAtZ(box, s->StartZ());
        else
          C->DrawRectangle(box.Left, box.Top, box.Right, box.Bottom);
        break;
      case hsDiamond: {
        const TPoint p[4] = {TPoint(px, py - FSize), TPoint(px + FSize, py), TPoint(px, py + FSize),
                             TPoint(px - FSize, py)};
        C->DrawPolygonAtZ(p, 3, s->StartZ());
        break;
      }
      case hsNone:
        break;
    }
  }
  if (FDrawLine) {
    // The line to the mouse is solid, whatever style the outline has taken from the tool's pen.
    C->Pen()->SetStyle(psSolid);
    C->MovePenTo(MousePos.X, MousePos.Y);
    C->DrawLineTo(px, py);
  }
  if (!FFullRepaint) C->Pen()->SetMode(pmCopy);
}

void TNearestTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolSeries::ChartEvent(Stage);
  if (Stage == tdsAfterDraw) DrawMark();
}

void TNearestTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                   int Y) {
  TJovCustomToolSeries::ChartMouseEvent(Kind, Button, Shift, X, Y);
  if (Kind != cmkMove || !Series() || !FParentChart) return;
  // Erases the mark using the old Point and MousePos, so it must come before both are changed; the
  // second call draws with the new ones.
  if (!FFullRepaint) DrawToolFeedback(FParentChart, [this] { DrawMark(); });
  Point = NearestPoint(X, Y);
  MousePos = TPoint(X, Y);
  if (!FFullRepaint) DrawToolFeedback(FParentChart, [this] { DrawMark(); });
  if (OnChange) OnChange(this);
  if (FFullRepaint) FParentChart->Invalidate();
}

// ==== Drag marks ====================================================================

QString TDragMarksTool::ToolDescription() { return MsgToolDragMarks; }

// With a series set only its marks are asked, otherwise those of all series from the last to the
// first, so the later series wins where marks overlap. S and Index are written only on a hit.
bool TDragMarksTool::FindMark(int X, int Y, bool OnlyVisible, TChartSeries*& S, int& Index) {
  auto ask = [&](TChartSeries* s) {
    if (!s->Active() || (OnlyVisible && !s->Marks()->Visible())) return false;
    const int i = s->Marks()->Clicked(X, Y);
    if (i == -1) return false;
    S = s;
    Index = i;
    return true;
  };
  if (Series()) return ask(Series());
  if (!FParentChart) return false;
  for (int i = FParentChart->SeriesCount() - 1; i >= 0; --i)
    if (ask(FParentChart->Series(i))) return true;
  return false;
}

void TDragMarksTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton, TShiftState, int X, int Y) {
  if (!FParentChart) return;
  // The position is looked up anew on each event instead of being kept as a pointer. When there is
  // none, a move is treated as plain hovering.
  TSeriesMarkPosition* held =
      FDragSeries ? FDragSeries->Marks()->Positions()->GetPosition(FDragIndex) : nullptr;
  switch (Kind) {
    case cmkDown: {
      TChartSeries* s = nullptr;
      int index = -1;
      if (FindMark(X, Y, false, s, index)) {
        FDragSeries = s;
        FDragIndex = index;
        FOldX = X;
        FOldY = Y;
        FParentChart->SetCancelMouse(true);
      }
      break;
    }
    case cmkMove:
      if (held) {
        held->Custom = true;
        // The shift is taken from the previous event, and FOldX and FOldY then move along. From
        // (100, 50) to (103, 48) it is 3 and -2, added to both the corner and the arrow's end so
        // that the mark moves in one piece.
        const int dx = X - FOldX, dy = Y - FOldY;
        held->TopLeft = TPoint(held->TopLeft.X + dx, held->TopLeft.Y + dy);
        held->ArrowEnd = TPoint(held->ArrowEnd.X + dx, held->ArrowEnd.Y + dy);
        FOldX = X;
        FOldY = Y;
        FParentChart->SetCancelMouse(true);
        FParentChart->Invalidate();
      } else {
        TChartSeries* s = nullptr;
        int index = -1;
        if (FindMark(X, Y, true, s, index)) {
          FParentChart->SetCursor(crHandPoint);
          FParentChart->SetCancelMouse(true);
        }
      }
      break;
    case cmkUp:
      FDragSeries = nullptr;
      FDragIndex = -1;
      break;
  }
}

// ==== Mark tips =====================================================================

TMarksTipTool::TMarksTipTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}

QString TMarksTipTool::ToolDescription() { return MsgToolMarkTips; }

// The chart of the tool's series comes before the tool's own chart. The result is nullptr when
// there is none or it is not a TCustomChart, and callers test for that.
TCustomChart* TMarksTipTool::Chart() const {
  TCustomAxisPanel* c = Series() ? Series()->ParentChart() : FParentChart;
  return qobject_cast<TCustomChart*>(c);
}

void TMarksTipTool::ClearHint() {
  if (TCustomChart* c = Chart()) {
    c->SetHint(QString());
    // The tooltip is touched only when the chart has a window.
    if (c->HandleAllocated() && QToolTip::isVisible()) QToolTip::hideText();
  }
}

void TMarksTipTool::SetActive(bool Value) {
  TJovCustomToolSeries::SetActive(Value);
  if (!Value) ClearHint();
}

void TMarksTipTool::SetMouseAction(TMarkToolMouseAction Value) {
  FMouseAction = Value;
  ClearHint();
}

// The delay belongs to the application, not to this tool: setting it changes the hint pause for
// everything that uses it.
int TMarksTipTool::MouseDelay() const { return Application()->HintPause(); }

void TMarksTipTool::SetMouseDelay(int Value) { Application()->SetHintPause(Value); }

void TMarksTipTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                    int Y) {
  TJovCustomToolSeries::ChartMouseEvent(Kind, Button, Shift, X, Y);
  if (!((FMouseAction == mtmMove && Kind == cmkMove) || (FMouseAction == mtmClick && Kind == cmkDown))) return;
  TCustomChart* chart = Chart();
  if (!chart) return;
  // A point answers only while it exists: an emptied series reads nothing.
  auto pointOf = [&](TChartSeries* s) {
    if (!s->Active() || s->Count() == 0) return -1;
    const int i = s->Clicked(X, Y);
    return i >= 0 && i < s->Count() ? i : -1;
  };
  TChartSeries* found = nullptr;
  int index = -1;
  if (Series()) {
    index = pointOf(Series());
    if (index != -1) found = Series();
  } else {
    // The search ends at the first series with a point under the mouse, in series order.
    for (int i = 0; i < chart->SeriesCount() && index == -1; ++i) {
      index = pointOf(chart->Series(i));
      if (index != -1) found = chart->Series(i);
    }
  }
  if (!found) {
    // The hint belongs to the chart and is shared by its tip tools. If another one exists, the
    // text on show may be its own, so this tool clears the hint only when it is the sole one.
    bool others = false;
    for (int i = 0; i < chart->Tools()->Count(); ++i) {
      TJovCustomTool* t = chart->Tools()->Items(i);
      if (t != this && qobject_cast<TMarksTipTool*>(t)) others = true;
    }
    if (!others) ClearHint();
    return;
  }
  QString text;
  // GetMarkText is called with the tool's style set on the series' marks for a moment. Automatic
  // repainting is off meanwhile, so the swap does not redraw the chart, and both settings are put
  // back even when an exception passes through.
  const TSeriesMarksStyle oldStyle = found->Marks()->Style();
  const bool oldRepaint = chart->AutoRepaint();
  chart->SetAutoRepaint(false);
  found->Marks()->SetStyle(FStyle);
  try {
    text = found->GetMarkText(index);
  } catch (...) {
    found->Marks()->SetStyle(oldStyle);
    chart->SetAutoRepaint(oldRepaint);
    throw;
  }
  // The style goes back before repainting is restored; the other order could redraw the chart for
  // nothing.
  found->Marks()->SetStyle(oldStyle);
  chart->SetAutoRepaint(oldRepaint);
  if (OnGetText) OnGetText(this, text);
  // While the mouse stays on one point the text is the same, and the tooltip is not shown again on
  // every move. An OnGetText handler has had its say by then.
  if (text == chart->Hint()) return;
  chart->SetShowHint(true);
  chart->SetHint(text);
  if (chart->HandleAllocated()) {
    // QToolTip takes global coordinates, while the mouse position is relative to the chart.
    const TPoint p = chart->ClientToScreen(TPoint(X, Y));
    QToolTip::showText(QPoint(p.X, p.Y), text, chart->Widget());
  }
}

// ==== Registration ==================================================================

namespace {
// The gallery texts of the registered tool classes.
std::vector<TToolUnitRegistration::TEntry>& RegisteredDescriptions() {
  // The list is created on the first call, so it is ready whichever unit registers first.
  static std::vector<TToolUnitRegistration::TEntry> entries;
  return entries;
}
}  // namespace

void TToolUnitRegistration::Initialize() {
  // The flag makes repeated calls harmless: a class is entered once per unit, and Finalize acts
  // only after an Initialize.
  if (FRegistered) return;
  FRegistered = true;
  for (const TEntry& e : FEntries) {
    RegisterToolTypes({e.ToolClass});
    RegisteredDescriptions().push_back(e);
  }
}

void TToolUnitRegistration::Finalize() {
  if (!FRegistered) return;
  FRegistered = false;
  auto& all = RegisteredDescriptions();
  for (const TEntry& e : FEntries) {
    UnregisterToolTypes({e.ToolClass});
    // Entries are matched by class, not by position, so units can be finalized in any order.
    all.erase(std::remove_if(all.begin(), all.end(), [&](const TEntry& x) { return x.ToolClass == e.ToolClass; }),
              all.end());
  }
}

// A class that is not registered is described by its class name, and a null class by an empty
// text.
QString ToolTypeDescription(const QMetaObject* ToolClass) {
  for (const TToolUnitRegistration::TEntry& e : RegisteredDescriptions())
    if (e.ToolClass == ToolClass) return e.Description();
  return ToolClass ? QString::fromLatin1(ToolClass->className()) : QString();
}

namespace {
// Pairs a class with its own ToolDescription. The function is stored, not its text, so the
// description is fetched anew on each request.
template <class T>
constexpr TToolUnitRegistration::TEntry ToolEntry() {
  return {&T::staticMetaObject, &T::ToolDescription};
}

// A tool class of this unit must be listed here to be registered, and it needs a static
// ToolDescription.
TToolUnitRegistration ToolsUnit{ToolEntry<TCursorTool>(),      ToolEntry<TDragMarksTool>(),
                                ToolEntry<TAxisArrowTool>(),   ToolEntry<TDrawLineTool>(),
                                ToolEntry<TNearestTool>(),     ToolEntry<TColorBandTool>(),
                                ToolEntry<TColorLineTool>(),   ToolEntry<TRotateTool>(),
                                ToolEntry<TChartImageTool>(),  ToolEntry<TMarksTipTool>(),
                                ToolEntry<TAnnotationTool>(),  ToolEntry<TSeriesAnimationTool>(),
                                ToolEntry<TGridBandTool>()};
}  // namespace

void InitializeJovTools() { ToolsUnit.Initialize(); }

void FinalizeJovTools() { ToolsUnit.Finalize(); }
