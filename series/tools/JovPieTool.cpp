// The pie slices tool: the slice under the mouse switched on and off, the step-wise
// explosion, the outline of the focused slice, and the registration.
#include "JovPieTool.h"

#include <algorithm>

#include "JovQenCo.h"

TPieToolPen::TPieToolPen(TNotifyEvent OnChangeEvent, QObject* parent) : TChartPen(OnChangeEvent, parent) {
  InitDefaults(clBlack, 4, psSolid, true);
}

TPieTool::TPieTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {
  FPen = new TPieToolPen([this](TObject*) { Repaint(); }, this);
}

QString TPieTool::ToolDescription() { return MsgToolPieSlices; }

TPieSeries* TPieTool::Pie() const { return qobject_cast<TPieSeries*>(Series()); }

void TPieTool::ChartMouseEvent(TChartMouseKind Kind, TMouseButton, TShiftState, int X, int Y) {
  TPieSeries* pie = Pie();
  if (Kind != cmkMove || !pie || !FParentChart) return;
  const int slice = pie->Clicked(X, Y);
  if (slice == FSlice) return;
  const int old = FSlice;
  FSlice = slice;
  if (old != -1) SwitchOff(old);
  if (slice != -1) SwitchOn(slice);
}

void TPieTool::Explode(int Index, int From, int To) {
  TPieSeries* pie = Pie();
  // Twenty steps, each shown at once. The amount is never stored negative: a slice
  // that goes back in place ends with the explosion it had before.
  for (int i = 1; i <= 20; ++i) {
    pie->ExplodedSlices()->SetAmount(Index, std::max(0, From + (To - From) * i / 20));
    FParentChart->Repaint();
  }
}

void TPieTool::SwitchOn(int Index) {
  if (FStyle == ptExplode) {
    FOldAmount = Pie()->ExplodedSlices()->GetAmount(Index);
    Explode(Index, 0, 40);
  } else {
    DrawToolFeedback(FParentChart, [this] { DrawFocus(); });
  }
}

void TPieTool::SwitchOff(int Index) {
  if (FStyle == ptExplode)
    Explode(Index, Pie()->ExplodedSlices()->GetAmount(Index), FOldAmount);
  else
    // The outline was drawn into the clean picture: the chart is drawn again without it.
    FParentChart->Invalidate();
}

void TPieTool::DrawFocus() {
  TPieSeries* pie = Pie();
  if (!pie || !FParentChart || FSlice < 0 || FSlice >= int(pie->Angles().size())) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->Brush()->SetStyle(bsClear);
  TColor color = FPen->Color();
  if (pie->GetValueColor(FSlice) == color) color = color == clBlack ? clWhite : clBlack;
  canvas->SelectPenColor(FPen, color);
  const int previous = FSlice == 0 ? int(pie->Angles().size()) - 1 : FSlice - 1;
  TPoint start;
  pie->AngleToPoint(pie->Angles()[size_t(previous)].EndAngle, pie->XRadius, pie->YRadius, start.X, start.Y);
  pie->SetSliceStart(start);
  pie->PaintSlice(FSlice);
}

void TPieTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolSeries::ChartEvent(Stage);
  // The outline stays over the slice through every later drawing.
  if (Stage == tdsAfterDraw && FStyle == ptFocus && FSlice != -1) DrawFocus();
}

namespace {
TToolUnitRegistration Unit{{&TPieTool::staticMetaObject, &TPieTool::ToolDescription}};
}

void InitializeJovPieTool() { Unit.Initialize(); }

void FinalizeJovPieTool() { Unit.Finalize(); }
