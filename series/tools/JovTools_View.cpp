// The tools that change the whole view: rotating the 3D chart with the mouse, a picture
// behind the series, and the animation of a series' values.
#include <QPointer>
#include <algorithm>

#include "Forms.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovTools.h"

// ==== Rotate ========================================================================

TRotateTool::TRotateTool(TComponent* AOwner) : TJovCustomTool(AOwner) {
  ReplacePen(new TRotateToolPen([this](TObject* Sender) { CanvasChanged(Sender); }, this));
}

QString TRotateTool::ToolDescription() { return MsgToolRotate; }

// Moves past the side views snap to the nearest edge, keeping the result in 0..90 or 270..360.
// With IsTrue3D false, 80 + 30 gives 90, 300 - 40 gives 270, and 10 - 30 wraps to 340. A zero
// Delta returns Angle untouched, even from inside the excluded range.
int TRotateTool::CalcRotation(bool IsTrue3D, int Angle, int Delta) {
  if (Delta == 0) return Angle;
  const int A = Angle + Delta;
  if (Delta < 0) {
    if (IsTrue3D) return std::max(0, A);
    if (A < 0) return A + 360;
    if (90 < A && A < 270) return 270;
    return A;
  }
  if (A > 360) return A - 360;
  if (90 < A && A < 270) return 90;
  return A;
}

// Elevation stops at its limits instead of wrapping: 350 + 30 gives 360, and 280 - 20 gives 270
// unless IsTrue3D lowers the floor to 0.
int TRotateTool::CalcElevation(bool IsTrue3D, int Angle, int Delta) {
  if (Delta == 0) return Angle;
  const int A = Angle + Delta;
  if (Delta < 0) return std::max(A, IsTrue3D ? 0 : 270);
  return std::min(A, 360);
}

// Outlines the chart's box: the front and back rectangles, then the four edges joining their
// corners. The pen's own mode applies only to these lines; pmCopy is put back so that later
// drawing isn't combined with it.
void TRotateTool::DrawWireBox() {
  DrawToolFeedback(FParentChart, [this] {
    TCanvas3D* C = FParentChart->Canvas();
    C->Brush()->SetStyle(bsClear);
    C->SelectPen(Pen());
    C->Pen()->SetMode(Pen()->Mode());
    const TRect& r = FParentChart->ChartRect();
    const int d = FParentChart->ProjectionDepth();
    C->DrawRectangleAtZ(r, 0);
    C->DrawRectangleAtZ(r, d);
    C->DepthLine3D(r.Left, r.Top, 0, d);
    C->DepthLine3D(r.Right, r.Top, 0, d);
    C->DepthLine3D(r.Left, r.Bottom, 0, d);
    C->DepthLine3D(r.Right, r.Bottom, 0, d);
    C->Pen()->SetMode(pmCopy);
  });
}

void TRotateTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton AButton, TShiftState Shift, int X, int Y) {
  TJovCustomTool::ChartMouseEvent(Kind, AButton, Shift, X, Y);
  if (!FParentChart) return;
  switch (Kind) {
    case cmkDown:
      if (AButton != FButton) return;
      FDragging = true;
      // Each move is measured from these start values, not from the previous move, so rounding
      // errors don't add up during a drag.
      FStartX = X;
      FStartY = Y;
      FStartRotation = FParentChart->View3DOptions()->Rotation();
      FStartElevation = FParentChart->View3DOptions()->Elevation();
      FFirstStep = true;
      FParentChart->SetCancelMouse(true);
      break;
    case cmkMove: {
      if (!FDragging) return;
      // At least 1, because both sizes are divisors below.
      const int w = std::max(1, FParentChart->Width()), h = std::max(1, FParentChart->Height());
      // Dragging across the full width turns the chart 90 degrees: 200 pixels on a chart 400 wide
      // give 45. The vertical difference is reversed because Y grows downwards, so dragging up
      // raises the elevation.
      int r = int(Round((X - FStartX) * 90.0 / w));
      int e = int(Round((FStartY - Y) * 90.0 / h));
      if (FInverted) {
        r = -r;
        e = -e;
      }
      const bool wire = Pen()->Visible();
      if (wire) {
        // The first move has no earlier box to draw over. It turns automatic repainting off
        // instead, so that changing the angles below doesn't redraw the whole chart; the button's
        // release restores the saved setting.
        if (FFirstStep) {
          FSavedRepaint = FParentChart->AutoRepaint();
          FHasSavedRepaint = true;
          FParentChart->SetAutoRepaint(false);
          FFirstStep = false;
        } else {
          // Drawn at the old angles, before they change: with an inverting pen mode this second
          // pass erases the previous box.
          DrawWireBox();
        }
      }
      FParentChart->SetView3D(true);
      TView3DOptions* view = FParentChart->View3DOptions();
      view->SetOrthogonal(false);
      const bool rot = FStyle != rsElevation, elev = FStyle != rsRotation;
      TCanvas3D* C = FParentChart->Canvas();
      if (C && C->IsTrue3D()) {
        // One turn of correction: 370 becomes 10 and -10 becomes 350, while 360 stays as it is.
        auto norm = [](int a) { return a > 360 ? a - 360 : a < 0 ? a + 360 : a; };
        if (rot) view->SetRotation(norm(r + FStartRotation));
        if (elev) view->SetElevation(norm(FStartElevation + e));
      } else {
        if (rot) view->SetRotation(CalcRotation(false, FStartRotation, r));
        if (elev) view->SetElevation(CalcElevation(false, FStartElevation, e));
      }
      FParentChart->SetCancelMouse(true);
      if (wire) {
        // With repainting off, the projection has to be recomputed here, or the new box would be
        // drawn with the old angles.
        if (auto* gdi = dynamic_cast<TJovCanvas3D*>(C)) {
          gdi->CalcRotationTerms();
          gdi->CalcProjection(FParentChart->ProjectionDepth(), FParentChart->ChartBounds(),
                              FParentChart->ChartRect());
        }
        DrawWireBox();
      }
      if (OnRotate) OnRotate(this);
      break;
    }
    case cmkUp:
      if (!FDragging) return;
      FDragging = false;
      // A click without a move saved nothing, so there is nothing to restore.
      if (Pen()->Visible() && FHasSavedRepaint) FParentChart->SetAutoRepaint(FSavedRepaint);
      FHasSavedRepaint = false;
      FParentChart->Invalidate();
      break;
  }
}

// ==== Image =========================================================================

TChartImageTool::TChartImageTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner), FPicture(new TPicture(this)) {
  FPicture->OnChange = [this](TObject*) { Repaint(); };
}

TChartImageTool::~TChartImageTool() {
  delete FPicture;
  FPicture = nullptr;
}

QString TChartImageTool::ToolDescription() { return MsgToolImage; }

void TChartImageTool::SetSeries(TChartSeries* Value) {
  TJovCustomToolSeries::SetSeries(Value);
  Repaint();
}

// With a series, the picture spans its lowest to highest X and Y values; without one, the full
// range of both axes. The maximum Y gives the top edge. A series without points yields an empty
// rectangle and does not fall back to the axes.
TRect TChartImageTool::ImageRect() const {
  if (TChartSeries* s = Series()) {
    if (s->Count() == 0) return TRect();
    return TRect(s->XValueToScreen(s->XMinimum()), s->YValueToScreen(s->YMaximum()),
                 s->XValueToScreen(s->XMaximum()), s->YValueToScreen(s->YMinimum()));
  }
  TChartAxis* h = GetHorizAxis();
  TChartAxis* v = GetVertAxis();
  if (!h || !v) return TRect();
  return TRect(h->ValueToPixel(h->Minimum()), v->ValueToPixel(v->Maximum()), h->ValueToPixel(h->Maximum()),
               v->ValueToPixel(v->Minimum()));
}

void TChartImageTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolSeries::ChartEvent(Stage);
  // Drawing before the series is what puts the picture behind them.
  if (Stage != tdsBeforeSeries || !FParentChart || !FParentChart->Canvas() || FPicture->Empty()) return;
  TCanvas3D* C = FParentChart->Canvas();
  const TRect r = ImageRect();
  const int depth = FParentChart->ProjectionDepth();
  const bool clip = FParentChart->CanClip();
  if (clip) C->ClipToCube(FParentChart->ChartRect(), 0, depth);
  // In a flat or orthogonal view the rectangle can be projected first and filled as a plain screen
  // rectangle. Otherwise the canvas has to place the picture on the plane at the back.
  if (!FParentChart->View3D() || FParentChart->View3DOptions()->Orthogonal())
    C->StretchGraphic(C->ProjectRect(r, depth), FPicture->Graphic());
  else
    C->StretchGraphicAtZ(r, FPicture->Graphic(), depth);
  if (clip) C->RemoveClipping();
}

// ==== Series animation ==============================================================

TSeriesAnimationTool::TSeriesAnimationTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}

QString TSeriesAnimationTool::ToolDescription() { return MsgToolSeriesAnimation; }

void TSeriesAnimationTool::Animate() {
  // FStopped is false during a run, so a call arriving while messages are processed returns here
  // instead of starting a nested run.
  if (!Series() || !FStopped) return;
  // Messages are processed between steps: the series, its chart or this tool may be
  // freed meanwhile, or the points changed, and the loop then stops.
  const QPointer<TSeriesAnimationTool> self(this);
  const QPointer<TChartSeries> series(Series());
  TChartValueList* list = series->MandatoryValueList();
  const int count = series->Count();
  if (count == 0) return;  // nothing to grow
  const std::vector<double> copy(list->Value.begin(), list->Value.begin() + count);
  const int steps = std::max(1, FSteps);  // no steps at all is one step
  // Points grow in groups of this size, one group after another; zero or less grows them all
  // together. Ten points with 4 give groups of 4, 4 and 2.
  const int every = FDrawEvery > 0 ? FDrawEvery : count;
  // The order matters: self is tested first because FStopRequested is read through this tool.
  auto alive = [&] { return self && series && series->Count() == count && !FStopRequested; };
  auto show = [&] {
    if (TCustomAxisPanel* c = series->ParentChart()) c->Invalidate();
    Application()->ProcessMessages();
  };
  // Whatever stops the run, a series that still holds its points gets its values back.
  auto finish = [&] {
    if (self) {
      FStopped = true;
      FStopRequested = false;
    }
    if (!series) return;
    // The copy is matched by index, so it is written back only while the count is unchanged.
    if (series->Count() == count) {
      TChartValueList* l = series->MandatoryValueList();
      std::copy(copy.begin(), copy.end(), l->Value.begin());
      l->Modified = true;
    }
    series->EndBatch();
  };
  series->BeginBatch();
  FStopped = false;
  FStopRequested = false;
  try {
    const double start = FStartAtMin ? list->MinValue() : FStartValue;
    for (int i = 0; i < count; ++i) list->Value[size_t(i)] = start;
    list->Modified = true;
    show();
    for (int g = 0; g < count && alive(); g += every) {
      const int gEnd = std::min(count, g + every);
      // Both ends are included, so 4 steps draw five frames: from 0 to 8 a point shows 0, 2, 4, 6
      // and 8.
      for (int s = 0; s <= steps && alive(); ++s) {
        const double factor = s * (1.0 / steps);
        for (int j = g; j < gEnd; ++j)
          list->Value[size_t(j)] = start + (copy[size_t(j)] - start) * factor;
        list->Modified = true;
        if (OnStep) OnStep(this, s);
        // The OnStep handler may have stopped the run or freed the series, which show() would then
        // use.
        if (!alive()) break;
        show();
      }
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}
