// The tools of one axis: arrows that scroll it, bands between its grid lines, a
// coloured stripe between two of its values and a draggable line at one value.
#include <algorithm>
#include <cmath>
#include <memory>

#include "JovConst.h"
#include "JovQenCo.h"
#include "JovTools.h"

// ==== Axis arrows ===================================================================

TAxisArrowTool::TAxisArrowTool(TComponent* AOwner) : TJovCustomToolAxis(AOwner) {}

QString TAxisArrowTool::ToolDescription() { return MsgToolAxisArrows; }

void TAxisArrowTool::SetPosition(TAxisArrowToolPosition Value) {
  if (FPosition == Value) return;
  FPosition = Value;
  Repaint();
}

// Runs on the one stage after the chart is drawn, so the arrows lie over the axis line. The tip of
// each arrow sits on an end of the axis and its tail FLength pixels inward: with StartPixel 50 and
// FLength 16 the first one runs from 66 to 50.
void TAxisArrowTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolAxis::ChartEvent(Stage);
  TChartAxis* a = Axis();
  if (Stage != tdsAfterDraw || !a || !FParentChart || !FParentChart->Canvas()) return;
  TCanvas3D* C = FParentChart->Canvas();
  C->SelectBrush(Brush(), Brush()->Color());
  C->SelectPen(Pen());
  // In 3D an axis on the other side gets its arrows at the full projection depth; otherwise they
  // are drawn at depth 0.
  const int z = FParentChart->View3D() && a->OtherSide() ? FParentChart->ProjectionDepth() : 0;
  const int line = a->AxisLinePosition;
  auto at = [&](int p) { return a->Horizontal() ? TPoint(p, line) : TPoint(line, p); };
  if (FPosition != aaEnd) C->DrawArrowAtZ(true, at(a->StartPixel + FLength), at(a->StartPixel), 8, 8, z);
  if (FPosition != aaStart) C->DrawArrowAtZ(true, at(a->EndPixel - FLength), at(a->EndPixel), 8, 8, z);
}

// Returns 0 for the arrow at StartPixel, 1 for the one at EndPixel and -1 for none, also without
// an axis. The bounds are strict: with StartPixel 50 and FLength 16 the pixels 51 to 65 count, up
// to 2 pixels to either side of the axis line. FPosition is tested as in ChartEvent, so an arrow
// that is not drawn can't be hit.
int TAxisArrowTool::ClickedArrow(int X, int Y) const {
  TChartAxis* a = Axis();
  if (!a) return -1;
  const int cross = a->Horizontal() ? Y : X, along = a->Horizontal() ? X : Y;
  if (std::abs(cross - a->AxisLinePosition) >= 3) return -1;
  if (FPosition != aaEnd && a->StartPixel < along && along < a->StartPixel + FLength) return 0;
  if (FPosition != aaStart && a->EndPixel - FLength < along && along < a->EndPixel) return 1;
  return -1;
}

// Needs an axis: ChartMouseEvent checks it before calling. The order is ask, shift, report, so
// OnScroll handlers see the new limits and a refusal changes nothing. If the parent is not a
// TCustomChart there is nobody to ask and the axis just scrolls.
void TAxisArrowTool::ScrollAxis(double Offset) {
  TChartAxis* a = Axis();
  auto* chart = qobject_cast<TCustomChart*>(FParentChart);
  bool allow = true;
  if (chart && chart->OnAllowScroll) {
    // The handler may only refuse; limits it changes are not taken.
    double newMin = a->Minimum() + Offset, newMax = a->Maximum() + Offset;
    chart->OnAllowScroll(a, newMin, newMax, allow);
  }
  if (!allow) return;
  a->ShiftScale(Offset, false);
  if (chart && chart->OnScroll) chart->OnScroll(chart);
}

// Hovering over an arrow shows the hand even if FScrollPercent is 0; only presses are ignored
// then. Taking the mouse with SetCancelMouse marks the event as used by this tool.
void TAxisArrowTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                     int Y) {
  TJovCustomToolAxis::ChartMouseEvent(Kind, Button, Shift, X, Y);
  TChartAxis* a = Axis();
  if (!a || !a->Visible() || !FParentChart) return;
  if (Kind == cmkMove) {
    if (ClickedArrow(X, Y) != -1) {
      FParentChart->SetCursor(crHandPoint);
      FParentChart->SetCancelMouse(true);
    }
  } else if (Kind == cmkDown && FScrollPercent != 0) {
    const int hit = ClickedArrow(X, Y);
    // The step is a share of the visible range, so it shrinks as the axis is zoomed in. With
    // limits 0 and 200 and FScrollPercent 10 it is 20: the start arrow passes 20 to ScrollAxis and
    // the end arrow -20, and FScrollInverted swaps the signs.
    double delta = (a->Maximum() - a->Minimum()) * FScrollPercent / 100.0;
    if (FScrollInverted) delta = -delta;
    if (hit == 0)
      ScrollAxis(delta);
    else if (hit == 1)
      ScrollAxis(-delta);
    if (hit != -1) FParentChart->SetCancelMouse(true);
    if (OnClick) OnClick(this, hit == 0);
  }
}

// ==== Grid bands ====================================================================

TGridBandBrush::TGridBandBrush(TNotifyEvent OnChangeEvent, QObject* parent) : TChartBrush(OnChangeEvent, parent) {}

// The two extra fields are taken only from another TGridBandBrush; a plain brush leaves them as
// they are. The base call comes for either kind of source and copies the rest.
void TGridBandBrush::Assign(TPersistent* Source) {
  if (auto* src = qobject_cast<TGridBandBrush*>(Source)) {
    FBackColor = src->FBackColor;
    FTransparency = src->FTransparency;
  }
  TChartBrush::Assign(Source);
}

void TGridBandBrush::SetBackColor(TColor Value) {
  if (FBackColor == Value) return;
  FBackColor = Value;
  Changed();
}

void TGridBandBrush::SetTransparency(TJovTransparency Value) {
  if (FTransparency == Value) return;
  FTransparency = Value;
  Changed();
}

TGridBandTool::TGridBandTool(TComponent* AOwner)
    : TJovCustomToolAxis(AOwner),
      FBand1(new TGridBandBrush([this](TObject*) { Repaint(); }, this)),
      FBand2(new TGridBandBrush([this](TObject*) { Repaint(); }, this)) {}

// The handler on the axis captures this tool, so it must be gone before the tool is; otherwise the
// next grid drawn would call into freed memory.
TGridBandTool::~TGridBandTool() {
  if (Axis()) Axis()->BeforeDrawGrid = nullptr;
}

QString TGridBandTool::ToolDescription() { return MsgToolGridBand; }

// The old axis has to be unhooked before the base call, because afterwards Axis() gives the new
// one and the old would keep calling this tool. An axis has one BeforeDrawGrid handler, so hooking
// it here replaces the one it had.
void TGridBandTool::SetAxis(TChartAxis* Value) {
  if (Axis()) Axis()->BeforeDrawGrid = nullptr;
  TJovCustomToolAxis::SetAxis(Value);
  if (Value) Value->BeforeDrawGrid = [this](TChartAxis* Sender) { DrawBands(Sender); };
}

// Fills the strip between pixels P and Q along the axis, over the whole chart rectangle in the
// other direction. The caller has checked the chart and its canvas. On a horizontal axis P is
// usually the larger pixel, since DrawBands walks from right to left.
void TGridBandTool::DrawBand(TChartAxis* A, TJovBlend* Blend, int P, int Q, TGridBandBrush* B) {
  if (B->Style() == bsClear) return;
  TCanvas3D* C = FParentChart->Canvas();
  TColor back = B->BackColor();
  // clNone as back colour means that what lies behind shows between the lines of a pattern: the
  // colour of the back wall, or of the panel if there is no wall.
  if (back == clNone) {
    auto* chart = qobject_cast<TCustomChart*>(FParentChart);
    back = chart && chart->BackWall() ? chart->BackWall()->Color() : FParentChart->Color();
  }
  C->SelectBrushColors(B, B->Color(), back);
  const TRect& cr = FParentChart->ChartRect();
  const TRect r = A->Horizontal() ? TRect(P, cr.Top, Q, cr.Bottom) : TRect(cr.Left + 1, P, cr.Right, Q + 1);
  const bool is3D = FParentChart->View3D();
  const int depth = FParentChart->ProjectionDepth();
  // The pixels below must be captured before the rectangle covers them, since MixTransparent mixes
  // them back in afterwards. In 3D the band lands elsewhere on screen, so the projected bounds are
  // captured instead of r.
  if (B->Transparency() > 0) Blend->CaptureRect(is3D ? C->ProjectedBounds(r, depth) : r);
  if (is3D)
    C->DrawRectangleAtZ(r, depth);
  else
    C->DrawRectangle(r.Left, r.Top, r.Right + 1, r.Bottom);
  if (B->Transparency() > 0) Blend->MixTransparent(B->Transparency());
}

// Called by the axis before it draws its grid, so the grid lines come out on top of the bands. The
// ticks are expected from the right on a horizontal axis and from the top on a vertical one. With
// ticks 300, 200, 100 between StartPixel 60 and EndPixel 350 the bands are 349 to 300 in FBand1,
// 300 to 200 in FBand2, 200 to 100 in FBand1 and 100 to 60 in FBand2.
void TGridBandTool::DrawBands(TChartAxis* Sender) {
  if (!Active() || !Sender || !FParentChart || !FParentChart->Canvas()) return;
  const std::vector<int>& ticks = Sender->TickPositions;
  const int n = int(ticks.size()) - 1;
  // Also guards the indexing below: without ticks n is -1, both conditions fail and ticks[0] is
  // never read.
  if (!((FBand1->Style() != bsClear && n > 0) || (FBand2->Style() != bsClear && n >= 0))) return;
  TCanvas3D* C = FParentChart->Canvas();
  // One blend serves all the bands. It starts with an empty rectangle because DrawBand captures
  // its own area for each transparent band.
  const std::unique_ptr<TJovBlend> blend(new TJovBlend(C, TRect()));
  C->Pen()->SetStyle(psClear);
  TGridBandBrush* current = FBand1;
  auto toggle = [&] { current = current == FBand1 ? FBand2 : FBand1; };
  const bool h = Sender->Horizontal();
  // The piece between the axis end and the first tick is a band of its own in FBand1, and the full
  // bands then go on with FBand2. If the first tick sits on the axis end there is no such piece
  // and the full bands start with FBand1.
  if (h && ticks[0] < Sender->EndPixel) {
    DrawBand(Sender, blend.get(), Sender->EndPixel - 1, ticks[0], current);
    current = FBand2;
  } else if (!h && Sender->StartPixel < ticks[0]) {
    DrawBand(Sender, blend.get(), Sender->StartPixel + 1, ticks[0], current);
    current = FBand2;
  }
  for (int i = 0; i < n; ++i) {
    DrawBand(Sender, blend.get(), ticks[size_t(i)], ticks[size_t(i) + 1], current);
    toggle();
  }
  // What is left after the last tick uses the brush the loop toggled to, which keeps the
  // alternation going.
  if (h && Sender->StartPixel < ticks[size_t(n)])
    DrawBand(Sender, blend.get(), ticks[size_t(n)], Sender->StartPixel, current);
  else if (!h && ticks[size_t(n)] < Sender->EndPixel)
    DrawBand(Sender, blend.get(), ticks[size_t(n)], Sender->EndPixel, current);
}

// ==== Colour band ===================================================================

TColorBandTool::TColorBandTool(TComponent* AOwner)
    : TJovCustomToolAxis(AOwner), FGradient(new TJovGradient([this](TObject*) { Repaint(); }, this)) {}

TColorBandTool::~TColorBandTool() {
  delete FGradient;
  FGradient = nullptr;
}

QString TColorBandTool::ToolDescription() { return MsgToolColorBand; }

void TColorBandTool::DrawBand() {
  TChartAxis* a = Axis();
  if (!a || !FParentChart || !FParentChart->Canvas()) return;
  double A = FStartValue, B = FEndValue;
  // Puts the values in the order of the pixels: A belongs to the left or bottom edge, B to the
  // right or top one. Start 80 and end 20 become A 20 and B 80 on a normal axis, and stay as they
  // are on an inverted one.
  if (a->Inverted() ? A < B : A > B) std::swap(A, B);
  // A band wholly outside the visible range is skipped. Min and max are needed because A is the
  // larger value on an inverted axis. A band partly inside goes on and is cut to the axis ends
  // below.
  if (std::min(A, B) > a->Maximum() || std::max(A, B) < a->Minimum()) return;
  TCanvas3D* C = FParentChart->Canvas();
  TRect r = FParentChart->ChartRect();
  const int z = FDrawBehind ? FParentChart->ProjectionDepth() : 0;
  const bool penVisible = Pen()->Visible();
  if (a->Horizontal()) {
    r.Left = std::max(a->StartPixel, a->ValueToPixel(A));
    r.Right = std::min(a->EndPixel, a->ValueToPixel(B));
    // Without a border the fill is taken one pixel further: a band from 100 to 200 is drawn with
    // its right side at 201. The vertical case does the same at the bottom and right.
    if (!penVisible) ++r.Right;
  } else {
    r.Top = std::max(a->StartPixel, a->ValueToPixel(B));
    r.Bottom = std::min(a->EndPixel, a->ValueToPixel(A));
    ++r.Left;
    if (!penVisible) {
      ++r.Bottom;
      ++r.Right;
    }
  }
  C->SelectBrush(Brush(), FColor);
  C->SelectPen(Pen());
  const bool is3D = FParentChart->View3D();
  // The gradient fills a plain screen rectangle, which matches the band only in an orthogonal
  // view. The brush is cleared afterwards so that the rectangle drawn next adds its border without
  // covering the gradient.
  if (FGradient->Visible() && FParentChart->View3DOptions()->Orthogonal()) {
    FGradient->PaintRect(C, C->ProjectRect(TRect(r.Left, r.Top, r.Right - 1, r.Bottom - 1), z));
    C->Brush()->SetStyle(bsClear);
  }
  auto draw = [&] {
    if (is3D)
      C->DrawRectangleAtZ(r, z);
    else
      C->DrawRectangle(r.Left, r.Top, r.Right, r.Bottom);
  };
  if (FTransparency > 0) {
    // BeginBlending and EndBlending have to enclose the drawing, and the area must be the one on
    // screen, hence the projected bounds in 3D.
    TJovBlend* blend = C->BeginBlending(is3D ? C->ProjectedBounds(r, z) : r, FTransparency);
    draw();
    C->EndBlending(blend);
  } else {
    draw();
  }
}

// FDrawBehind picks exactly one of the two stages, so the band is painted once per drawing, either
// under the series or over them.
void TColorBandTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolAxis::ChartEvent(Stage);
  if ((Stage == tdsBeforeSeries && FDrawBehind) || (Stage == tdsAfterDraw && !FDrawBehind)) DrawBand();
}

// ==== Colour line ===================================================================

TColorLineTool::TColorLineTool(TComponent* AOwner) : TJovCustomToolAxis(AOwner) {}

QString TColorLineTool::ToolDescription() { return MsgToolColorLine; }

void TColorLineTool::SetStyle(TColorLineStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Repaint();
}

void TColorLineTool::SetValue(double AValue) {
  FStyle = clCustom;
  if (FValue == AValue) return;
  FValue = AValue;
  // During a drag without FDragRepaint the line is moved by inverted drawing, and a repaint here
  // would break the pairing of the strokes in ChartMouseEvent.
  if (!FDragging || FDragRepaint) Repaint();
}

// All styles but the custom one are worked out from the axis on every call, so the line follows
// scrolling and zooming. With limits 10 and 30 clCenter gives 20. Without an axis the stored value
// is returned.
double TColorLineTool::EffectiveValue() const {
  TChartAxis* a = Axis();
  if (!a) return FValue;
  switch (FStyle) {
    case clMaximum:
      return a->Maximum();
    case clCenter:
      return (a->Maximum() + a->Minimum()) * 0.5;
    case clMinimum:
      return a->Minimum();
    default:
      return FValue;
  }
}

// Limits a value to what the axis shows, taken from its end pixels. The ends swap for a vertical
// axis because pixels grow downward, so its EndPixel has the lower value. On an axis from 0 to 100
// the value 120 becomes 100.
double TColorLineTool::LimitValue(double AValue) const {
  TChartAxis* a = Axis();
  if (!a) return AValue;
  double low, high;
  if (a->Horizontal()) {
    low = a->PixelToValue(a->StartPixel);
    high = a->PixelToValue(a->EndPixel);
  } else {
    low = a->PixelToValue(a->EndPixel);
    high = a->PixelToValue(a->StartPixel);
  }
  if (AValue < low) return low;
  if (AValue > high) return high;
  return AValue;
}

// Draws one half of the line per call. The back half has the line at full depth and the depth edge
// at the bottom or left; the front half has the line at depth 0 and the depth edge at the top or
// right. With FDraw3D they close to a frame around the chart space.
void TColorLineTool::DrawColorLine(bool Back) {
  TChartAxis* a = Axis();
  if (!a || !FParentChart || !FParentChart->Canvas()) return;
  // This changes the stored value, not just the drawing: a value of 50 becomes 60 once the axis
  // starts at 60, and stays 60 when it scrolls back.
  if (!FNoLimitDrag) FValue = LimitValue(FValue);
  TCanvas3D* C = FParentChart->Canvas();
  const int p = a->ValueToPixel(EffectiveValue());
  const TRect& R = FParentChart->ChartRect();
  const int D = FParentChart->ProjectionDepth();
  if (Back) {
    if (a->Horizontal()) {
      if (FDraw3D) C->DepthLine3D(p, R.Bottom, 0, D);
      if (FDrawBehind || FDraw3D) C->VertLine3D(p, R.Top, R.Bottom, D);
    } else {
      if (FDraw3D) C->DepthLine3D(R.Left, p, 0, D);
      if (FDrawBehind || FDraw3D) C->HorizLine3D(R.Left, R.Right, p, D);
    }
    return;
  }
  // Without 3D both halves fall on the same pixels. In a drag drawn by inversion the second stroke
  // would undo the first, so only the back half is drawn.
  if (!FParentChart->View3D() && FDragging && !FDragRepaint) return;
  if (a->Horizontal()) {
    if (FDraw3D) C->DepthLine3D(p, R.Top, 0, D);
    if (!FDrawBehind) C->VertLine3D(p, R.Top, R.Bottom, 0);
  } else {
    if (FDraw3D) C->DepthLine3D(R.Right, p, 0, D);
    if (!FDrawBehind) C->HorizLine3D(R.Left, R.Right, p, 0);
  }
}

void TColorLineTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolAxis::ChartEvent(Stage);
  if (!Axis() || !FParentChart || !FParentChart->Canvas()) return;
  if (Stage != tdsBeforeSeries && Stage != tdsAfterDraw) return;
  TCanvas3D* C = FParentChart->Canvas();
  C->SelectPen(Pen());
  C->SetBackgroundMode(cbmTransparent);
  DrawColorLine(Stage == tdsBeforeSeries);
}

// Accepts 2 pixels to either side: a line at pixel 100 is hit from 98 to 102, within the chart
// rectangle.
bool TColorLineTool::Clicked(int X, int Y) const {
  TChartAxis* a = Axis();
  if (!a || !FParentChart) return false;
  const int p = a->ValueToPixel(EffectiveValue());
  const int c = a->Horizontal() ? X : Y;
  if (std::abs(c - p) > 2) return false;
  const TRect& R = FParentChart->ChartRect();
  return a->Horizontal() ? R.Top <= Y && Y <= R.Bottom : R.Left <= X && X <= R.Right;
}

// The inverting pen mode makes a second call at the same position remove the line the first one
// drew. The mode must go back to pmCopy, or later drawing with this pen would invert too.
void TColorLineTool::DrawXorLine() {
  DrawToolFeedback(FParentChart, [this] {
    TCanvas3D* C = FParentChart->Canvas();
    C->SelectPen(Pen());
    C->Pen()->SetMode(pmNotXor);
    C->SetBackgroundMode(cbmTransparent);
    DrawColorLine(true);
    DrawColorLine(false);
    C->Pen()->SetMode(pmCopy);
  });
}

void TColorLineTool::DoEndDragLine() {
  if (OnEndDragLine) OnEndDragLine(this);
}

void TColorLineTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                     int Y) {
  TJovCustomToolAxis::ChartMouseEvent(Kind, Button, Shift, X, Y);
  TChartAxis* a = Axis();
  if (!FAllowDrag || !a || !FParentChart) return;
  switch (Kind) {
    case cmkDown:
      FDragging = Clicked(X, Y);
      FParentChart->SetCancelMouse(FDragging);
      break;
    case cmkMove:
      if (FDragging) {
        double v = a->PixelToValue(a->Horizontal() ? X : Y);
        if (!FNoLimitDrag) v = LimitValue(v);
        bool erased = false;
        if (FDragRepaint) {
          SetValue(v);
        } else if (v != EffectiveValue()) {
          // Has to run while FValue still holds the old position, so that the stroke falls on the
          // line as it stands.
          DrawXorLine();
          erased = true;
          FStyle = clCustom;
          FValue = v;
        }
        FParentChart->SetCancelMouse(true);
        // The event comes between the two strokes. A handler may set another value, for instance a
        // rounded one, and the second stroke then draws the line there.
        if (OnDragLine) OnDragLine(this);
        if (erased) DrawXorLine();
      } else if (Clicked(X, Y)) {
        FParentChart->SetCursor(a->Horizontal() ? crHSplit : crVSplit);
        FParentChart->SetCancelMouse(true);
      }
      break;
    case cmkUp:
      // Only a drag ends here: other releases on the chart neither repaint nor fire.
      if (!FDragging) break;
      // Cleared before the repaint and the event: while it is set, DrawColorLine may skip its
      // front half and SetValue may not repaint. The Invalidate replaces the inverted line by a
      // painted one.
      FDragging = false;
      if (!FDragRepaint) FParentChart->Invalidate();
      DoEndDragLine();
      break;
  }
}
