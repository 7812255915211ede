// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "ArrowCha.h"
#include "Bar3D.h"
#include "BubbleCh.h"
#include "Bezier.h"
#include "BoxPlot.h"
#include "Donut.h"
#include "ErrorBar.h"
#include "Funnel.h"
#include "GanttCh.h"
#include "Histogram.h"
#include "ImageBar.h"
#include "JovAxisLabelTool.h"
#include "JovCurvFit.h"
#include "JovDragPoint.h"
#include "JovExtraLegendTool.h"
#include "JovFunci.h"
#include "JovGanttTool.h"
#include "JovPageNumTool.h"
#include "JovPolar.h"
#include "JovPieTool.h"
#include "JovRose.h"
#include "JovShape.h"
#include "JovSmith.h"
#include "JovSpline.h"
#include "JovTools.h"
#include "MyPoint.h"
#include "Pyramid.h"

void InitializeSeriesLayer() {
  InitializeJovFunci();
  InitializeJovSpline();
  InitializeJovCurvFit();
  InitializeHistogram();
  InitializeBoxPlot();
  InitializeErrorBar();
  InitializeFunnel();
  InitializePyramid();
  InitializeDonut();
  InitializeBar3D();
  InitializeMyPoint();
  InitializeBezier();
  InitializeImageBar();
  InitializeArrowCha();
  InitializeBubbleCh();
  InitializeGanttCh();
  InitializeJovShape();
  InitializeJovSmith();
  InitializeJovPolar();
  InitializeJovRose();
  InitializeJovTools();
  InitializeJovPageNumTool();
  InitializeJovDragPoint();
  InitializeJovGanttTool();
  InitializeJovPieTool();
  InitializeJovAxisLabelTool();
  InitializeJovExtraLegendTool();
}

void FinalizeSeriesLayer() {
  FinalizeJovExtraLegendTool();
  FinalizeJovAxisLabelTool();
  FinalizeJovPieTool();
  FinalizeJovGanttTool();
  FinalizeJovDragPoint();
  FinalizeJovPageNumTool();
  FinalizeJovTools();
  FinalizeJovRose();
  FinalizeJovPolar();
  FinalizeJovSmith();
  FinalizeJovShape();
  FinalizeGanttCh();
  FinalizeBubbleCh();
  FinalizeArrowCha();
  FinalizeImageBar();
  FinalizeBezier();
  FinalizeMyPoint();
  FinalizeBar3D();
  FinalizeDonut();
  FinalizePyramid();
  FinalizeFunnel();
  FinalizeErrorBar();
  FinalizeBoxPlot();
  FinalizeHistogram();
  FinalizeJovCurvFit();
  FinalizeJovSpline();
  FinalizeJovFunci();
}
