// The chart tools: the tool base with its chart membership, the series and axis tool
// bases (the axis streamed as its index in the chart's axes list), the chart's tool
// list, and the panel's calls of its tools at the drawing stages and on the mouse.
#include "JoEngine.h"

// ---- TChartTools ----

TChartTools::~TChartTools() { TChartTools::Clear(); }

TJovCustomTool* TChartTools::AddTool(TJovCustomTool* Tool) {
  if (Tool) Tool->SetParentChart(FOwner);
  return Tool;
}

void TChartTools::Clear() {
  // A tool takes itself out of the list when it is destroyed.
  while (Count() > 0) {
    const int before = Count();
    delete Items(0);
    if (Count() == before) TList::Delete(0);
  }
  TList::Clear();
}

// ---- TJovCustomTool ----

TJovCustomTool::TJovCustomTool(TComponent* AOwner) : TCustomChartElement(AOwner) {}

TJovCustomTool::~TJovCustomTool() { TJovCustomTool::SetParentChart(nullptr); }

void TJovCustomTool::SetParentChart(TCustomAxisPanel* Value) {
  if (FParentChart == Value) return;
  TCustomAxisPanel* old = FParentChart;
  if (old && old->Tools()) {
    old->Tools()->Remove(this);
    if (!Value) old->Invalidate();
  }
  TCustomChartElement::SetParentChart(Value);
  if (Value && Value->Tools()) Value->Tools()->Add(this);
}

// ---- TJovCustomToolSeries ----

TJovCustomToolSeries::TJovCustomToolSeries(TComponent* AOwner) : TJovCustomTool(AOwner) {}

void TJovCustomToolSeries::SetSeries(TChartSeries* Value) {
  if (FSeries == Value) return;
  if (FSeries) FSeries->RemoveFreeNotification(this);
  FSeries = Value;
  if (FSeries) FSeries->FreeNotification(this);
}

void TJovCustomToolSeries::Notification(TComponent* AComponent, TOperation Operation) {
  TJovCustomTool::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FSeries) FSeries = nullptr;
}

TChartAxis* TJovCustomToolSeries::GetHorizAxis() const {
  if (FSeries) return FSeries->GetHorizAxis();
  return FParentChart ? FParentChart->BottomAxis() : nullptr;
}

TChartAxis* TJovCustomToolSeries::GetVertAxis() const {
  if (FSeries) return FSeries->GetVertAxis();
  return FParentChart ? FParentChart->LeftAxis() : nullptr;
}

// ---- TJovCustomToolAxis ----

TJovCustomToolAxis::TJovCustomToolAxis(TComponent* AOwner) : TJovCustomTool(AOwner) {}

void TJovCustomToolAxis::SetAxis(TChartAxis* Value) {
  if (FAxis == Value) return;
  FAxis = Value;
  SetParentChart(FAxis ? FAxis->ParentChart() : nullptr);
  Repaint();
}

int TJovCustomToolAxis::AxisID() const {
  if (!FAxis || !FAxis->ParentChart() || !FAxis->ParentChart()->Axes()) return -1;
  return FAxis->ParentChart()->Axes()->IndexOf(FAxis);
}

void TJovCustomToolAxis::DefineProperties(TFiler* Filer) {
  TJovCustomTool::DefineProperties(Filer);
  const int id = AxisID();
  Filer->DefineProperty(
      "AxisID",
      [this](TReader* Reader) {
        const int index = Reader->ReadInteger();
        // Tools are read under their chart, so the chart is known by now; an index
        // the chart does not have leaves the tool without axis.
        TChartAxes* axes = FParentChart ? FParentChart->Axes() : nullptr;
        if (axes && index >= 0 && index < axes->Count()) SetAxis(axes->Items(index));
      },
      [id](TWriter* Writer) { Writer->WriteInteger(id); }, id >= 0);
}

// ---- TCustomAxisPanel: tools ----

void TCustomAxisPanel::BroadcastToolDrawStage(TToolDrawStage Stage) {
  for (int i = 0; i < FTools->Count(); ++i) {
    TJovCustomTool* tool = FTools->Items(i);
    if (tool->Active()) tool->ChartEvent(Stage);
  }
}

void TCustomAxisPanel::ToolsMouseEvent(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                       int Y) {
  for (int i = 0; i < FTools->Count(); ++i) {
    TJovCustomTool* tool = FTools->Items(i);
    if (!tool->Active()) continue;
    tool->ChartMouseEvent(Kind, Button, Shift, X, Y);
    if (CancelMouse()) break;
  }
}
