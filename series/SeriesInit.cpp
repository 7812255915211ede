// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "JovAxisLabelTool.h"
#include "JovDragPoint.h"
#include "JovExtraLegendTool.h"
#include "JovPageNumTool.h"
#include "JovTools.h"

void InitializeSeriesLayer() {
  InitializeJovTools();
  InitializeJovPageNumTool();
  InitializeJovDragPoint();
  InitializeJovAxisLabelTool();
  InitializeJovExtraLegendTool();
}

void FinalizeSeriesLayer() {
  FinalizeJovExtraLegendTool();
  FinalizeJovAxisLabelTool();
  FinalizeJovDragPoint();
  FinalizeJovPageNumTool();
  FinalizeJovTools();
}
