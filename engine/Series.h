// The standard series: line, point and area series and their horizontal twins on
// one drawing base, the bar and horizontal bar series, the circled base and the
// pie, the fast line, and the registration of the nine standard types with the
// series gallery.
#pragma once

#include "Chart.h"
#include "JoEngine.h"

// ==== Line base =====================================================================

// The base of every series that draws a line with the series pen.
class TCustomLineSeries : public TChartSeries {
  Q_OBJECT
  Q_PROPERTY(TChartPen* LinePen READ LinePen WRITE SetLinePen)

 public:
  Q_INVOKABLE explicit TCustomLineSeries(TComponent* AOwner) : TChartSeries(AOwner) {}
  TChartPen* LinePen() const { return Pen(); }
  void SetLinePen(TChartPen* Value) { SetPen(Value); }
};

// ==== Line, point and area series ===================================================

// ==== Bar series ====================================================================

// ==== Circled and pie series ========================================================

// ==== Fast line series ==============================================================

// ==== Registration ==================================================================

// Registers the nine standard series types with the series gallery.
void RegisterStandardSeries();

void InitializeSeries();
void FinalizeSeries();
