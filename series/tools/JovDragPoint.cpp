// The drag-point tool. A point of a series whose positions are kept in order stays
// between its neighbours while it is dragged, so the order (which hit tests, drawing
// and inserts rely on) holds and the dragged index stays the same point.
#include "JovDragPoint.h"

#include <algorithm>

#include "JovConst.h"
#include "JovQenCo.h"

TDragPointTool::TDragPointTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}

QString TDragPointTool::ToolDescription() { return MsgToolDragPoint; }

double WithinNeighbours(const TChartValueList* List, int Index, double Value) {
  if (List->Order() == loNone) return Value;
  const bool ascending = List->Order() == loAscending;
  if (Index > 0) {
    const double prev = List->Value[size_t(Index) - 1];
    Value = ascending ? std::max(Value, prev) : std::min(Value, prev);
  }
  if (Index + 1 < List->Count) {
    const double next = List->Value[size_t(Index) + 1];
    Value = ascending ? std::min(Value, next) : std::max(Value, next);
  }
  return Value;
}

void TDragPointTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton, TShiftState, int X, int Y) {
  TChartSeries* s = Series();
  if (!s || !FParentChart) return;
  switch (Kind) {
    case cmkDown:
      FIndex = s->Count() > 0 ? s->Clicked(X, Y) : -1;
      if (FIndex >= s->Count()) FIndex = -1;
      if (FIndex != -1) {
        FGrab = TPoint(X - s->XScreenPos(FIndex), Y - s->YScreenPos(FIndex));
        FParentChart->SetCancelMouse(true);
      }
      break;
    case cmkMove: {
      if (FIndex == -1 || FIndex >= s->Count()) return;
      // In 3D the point is drawn away from its plane's pixel, by the projection at its
      // depth: the point keeps the distance it had from the mouse at the press, so that it
      // stays under the mouse instead of jumping by that projection.
      if (FParentChart->View3D()) {
        X -= FGrab.X;
        Y -= FGrab.Y;
      }
      s->BeginBatch();
      if (FDragStyle != dsY)
        if (TChartAxis* h = s->GetHorizAxis())
          s->SetXValue(FIndex, WithinNeighbours(s->XValues(), FIndex, h->PixelToValue(X)));
      if (FDragStyle != dsX)
        if (TChartAxis* v = s->GetVertAxis())
          s->SetYValue(FIndex, WithinNeighbours(s->YValues(), FIndex, v->PixelToValue(Y)));
      s->EndBatch();
      if (OnDragPoint) OnDragPoint(this, FIndex);
      break;
    }
    case cmkUp:
      FIndex = -1;
      break;
  }
}

namespace {
TToolUnitRegistration Unit{{&TDragPointTool::staticMetaObject, &TDragPointTool::ToolDescription}};
}

void InitializeJovDragPoint() { Unit.Initialize(); }

void FinalizeJovDragPoint() { Unit.Finalize(); }
