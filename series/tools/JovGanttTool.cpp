// The Gantt drag tool: finding a bar end under the mouse, the hover cursors, moving
// and stretching bars, and the registration.
#include "JovGanttTool.h"

#include <cmath>

#include "JovDragPoint.h"
#include "JovQenCo.h"

TGanttTool::TGanttTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}

QString TGanttTool::ToolDescription() { return MsgToolGanttDrag; }

// Rows are tried in index order and the first hit wins. Part is written only on a hit, so the
// caller's value survives a miss.
int TGanttTool::BarEndAt(int X, int Y, TGanttToolBarPart& Part) const {
  TGanttSeries* g = Gantt();
  if (!g || !g->GetHorizAxis() || !g->GetVertAxis()) return -1;
  const int half = g->Pointer()->VertSize() / 2;
  for (int i = 0; i < g->Count(); ++i) {
    const int c = g->GetVertAxis()->ValueToPixel(g->YValues()->Value[size_t(i)]);
    if (Y < c - half || Y > c + half) continue;
    const int s = g->GetHorizAxis()->ValueToPixel(g->StartValues()->Value[size_t(i)]);
    const int e = g->GetHorizAxis()->ValueToPixel(g->EndValues()->Value[size_t(i)]);
    // The limit itself is outside: with 5, a distance of 4 pixels hits and 5 does not. On a bar so
    // short that both ends are in reach, the start wins.
    if (std::abs(X - s) < FMinPixels) {
      Part = pbStart;
      return i;
    }
    if (std::abs(X - e) < FMinPixels) {
      Part = pbEnd;
      return i;
    }
  }
  return -1;
}

void TGanttTool::DragTo(int X) {
  TGanttSeries* g = Gantt();
  const int i = FDragBar;
  // Points may have been removed since the press; the drag is then dropped before the index is
  // used.
  if (i >= g->Count()) {
    FDragBar = -1;
    return;
  }
  const double value = g->GetHorizAxis()->PixelToValue(X);
  // The bar moves by the mouse's change in axis value, so it keeps its offset from the mouse
  // instead of jumping to it.
  double delta = value - FLastValue;
  TChartValueList* starts = g->StartValues();
  TChartValueList* ends = g->EndValues();
  double start = starts->Value[size_t(i)], end = ends->Value[size_t(i)];
  // A start kept between its neighbours' starts keeps the series' X order valid, so
  // that index i still is this bar.
  switch (FDragPart) {
    case pbStart:
      start = WithinNeighbours(starts, i, start + delta);
      if (end < start) start = end;
      break;
    case pbAll:
      // The step is cut down before it is applied, so both ends shift equally and the length
      // holds. With a bar from 10 to 15, a previous start of 8 and a step of -5, the start stops
      // at 8, the step becomes -2 and the end 13.
      delta = WithinNeighbours(starts, i, start + delta) - start;
      start += delta;
      end += delta;
      break;
    case pbEnd:
      end += delta;
      if (start > end) end = start;
      break;
  }
  starts->Value[size_t(i)] = start;
  ends->Value[size_t(i)] = end;
  starts->Modified = true;
  ends->Modified = true;
  if (FDragPart == pbAll) {
    if (OnDragBar) OnDragBar(this, i);
  } else if (OnResizeBar) {
    OnResizeBar(this, i, FDragPart);
  }
  FLastValue = g->GetHorizAxis()->PixelToValue(X);
  g->Repaint();
}

void TGanttTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton, TShiftState, int X, int Y) {
  TGanttSeries* g = Gantt();
  if (!g || !FParentChart || !g->GetHorizAxis()) return;
  TGanttToolBarPart part = pbAll;
  switch (Kind) {
    case cmkDown: {
      FDragBar = -1;
      FLastValue = g->GetHorizAxis()->PixelToValue(X);
      // Ends are tried before the body, since a press near an end usually lies on the bar too and
      // would otherwise always move it.
      int bar = FAllowResize ? BarEndAt(X, Y, part) : -1;
      if (bar == -1 && FAllowDrag) {
        bar = g->Clicked(X, Y);
        part = pbAll;
      }
      if (bar >= 0 && bar < g->Count()) {
        FDragBar = bar;
        FDragPart = part;
      }
      break;
    }
    case cmkMove:
      if (FDragBar != -1) {
        DragTo(X);
      } else if (FAllowResize && BarEndAt(X, Y, part) != -1) {
        FParentChart->SetCursor(FCursorResize);
        FParentChart->SetCancelMouse(true);
      } else if (FAllowDrag && g->Clicked(X, Y) != -1) {
        FParentChart->SetCursor(FCursorDrag);
        FParentChart->SetCancelMouse(true);
      }
      break;
    case cmkUp:
      FDragBar = -1;
      break;
  }
}

namespace {
TToolUnitRegistration Unit{{&TGanttTool::staticMetaObject, &TGanttTool::ToolDescription}};
}

void InitializeJovGanttTool() { Unit.Initialize(); }

void FinalizeJovGanttTool() { Unit.Finalize(); }
