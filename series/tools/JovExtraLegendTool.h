// The extra-legend tool: a second, freely placed legend that lists the values of one
// series.
#pragma once

#include "JovTools.h"

class TExtraLegendTool : public TJovCustomToolSeries {
  Q_OBJECT
  Q_PROPERTY(TChartLegend* Legend READ Legend WRITE SetLegend)

 public:
  Q_INVOKABLE explicit TExtraLegendTool(TComponent* AOwner) : TJovCustomToolSeries(AOwner) {}
  ~TExtraLegendTool() override;

  QString EditorClassName() const override { return QStringLiteral("TExtraLegendEditor"); }
  // The legend moves to the new chart with its settings.
  void SetParentChart(TCustomAxisPanel* Value) override;
  void ChartEvent(TToolDrawStage Stage) override;
  static QString ToolDescription();
  void SetSeries(TChartSeries* Value) override;

  // Made on first use for the tool's chart: custom position, one item per value.
  TChartLegend* Legend();
  void SetLegend(TChartLegend* Value) { Legend()->Assign(Value); }

 private:
  TChartLegend* FLegend = nullptr;
};

void InitializeJovExtraLegendTool();
void FinalizeJovExtraLegendTool();
