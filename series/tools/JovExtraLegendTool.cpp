// The extra-legend tool.
#include "JovExtraLegendTool.h"

#include "JovConst.h"
#include "JovQenCo.h"

TExtraLegendTool::~TExtraLegendTool() {
  delete FLegend;
  FLegend = nullptr;
}

QString TExtraLegendTool::ToolDescription() { return MsgToolExtraLegend; }

TChartLegend* TExtraLegendTool::Legend() {
  if (!FLegend) {
    FLegend = new TChartLegend(qobject_cast<TCustomChart*>(FParentChart));
    // The tool owns its legend, whatever becomes of the chart.
    FLegend->setParent(this);
    FLegend->SetCustomPosition(true);
    FLegend->SetLegendStyle(lsValues);
  }
  return FLegend;
}

void TExtraLegendTool::SetParentChart(TCustomAxisPanel* Value) {
  TJovCustomToolSeries::SetParentChart(Value);
  if (!FLegend || FLegend->Chart() == Value) return;
  // A legend draws on the chart it was made for: a new one takes over the settings.
  TChartLegend* old = FLegend;
  FLegend = nullptr;
  Legend()->Assign(old);
  FLegend->SetCustomPosition(old->CustomPosition());
  delete old;
}

void TExtraLegendTool::SetSeries(TChartSeries* Value) {
  TJovCustomToolSeries::SetSeries(Value);
  Repaint();
}

void TExtraLegendTool::ChartEvent(TToolDrawStage Stage) {
  TJovCustomToolSeries::ChartEvent(Stage);
  if (Stage != tdsAfterDraw || !FParentChart || !Series()) return;
  TChartLegend* legend = Legend();
  if (!legend->Chart()) return;
  legend->SetSeries(Series());
  if (legend->Visible()) legend->DrawLegend();
}

namespace {
TToolUnitRegistration Unit{{&TExtraLegendTool::staticMetaObject, &TExtraLegendTool::ToolDescription}};
}

void InitializeJovExtraLegendTool() { Unit.Initialize(); }

void FinalizeJovExtraLegendTool() { Unit.Finalize(); }
