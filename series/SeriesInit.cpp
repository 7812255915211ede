// Runs the series units' initializers (their registrations in the galleries) in
// dependency order and their finalizers in reverse.
#include "SeriesInit.h"

#include "ArrowCha.h"
#include "Bar3D.h"
#include "Bezier.h"
#include "BoxPlot.h"
#include "BubbleCh.h"
#include "Donut.h"
#include "ErrorBar.h"
#include "Funnel.h"
#include "GanttCh.h"
#include "Histogram.h"
#include "ImageBar.h"
#include "JovAxisLabelTool.h"
#include "JovCCI.h"
#include "JovCLV.h"
#include "JovCalendar.h"
#include "JovCandle.h"
#include "JovPointFigure.h"
#include "JovCompress.h"
#include "JovCurvFit.h"
#include "JovDragPoint.h"
#include "JovExtraLegendTool.h"
#include "JovFunci.h"
#include "JovGauges.h"
#include "JovMapSeries.h"
#include "JovGanttTool.h"
#include "JovOBV.h"
#include "JovPVO.h"
#include "JovPageNumTool.h"
#include "JovPieTool.h"
#include "JovTransposeTool.h"
#include "JovPoin3.h"
#include "JovPolar.h"
#include "JovRose.h"
#include "JovShape.h"
#include "JovSmith.h"
#include "JovSpline.h"
#include "JovStatFunc.h"
#include "JovSurfa.h"
#include "JovTools.h"
#include "JovTriSurface.h"
#include "MyPoint.h"
#include "Pyramid.h"

// Two hand-kept call lists bring the series units up and take them down. Each initializer called
// here has its finalizer at the mirrored position in FinalizeSeriesLayer, so JovFunci starts first
// and ends last, while JovCalendar starts last and ends first. Nothing here records whether the
// layer is already up, so the caller has to pair the two functions. A new unit needs a line in
// both lists.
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
  // JovTools has to stay ahead of JovGauges, whose source includes the JovTools header; a unit
  // goes below the ones it builds on.
  InitializeJovTools();
  InitializeJovPageNumTool();
  InitializeJovDragPoint();
  InitializeJovTransposeTool();
  InitializeJovGanttTool();
  InitializeJovPieTool();
  InitializeJovAxisLabelTool();
  InitializeJovExtraLegendTool();
  InitializeJovCandle();
  InitializeJovPointFigure();
  InitializeJovStatFunc();
  InitializeJovCLV();
  InitializeJovOBV();
  InitializeJovCCI();
  InitializeJovPVO();
  InitializeJovCompress();
  InitializeJovSurfa();
  InitializeJovPoin3();
  InitializeJovTriSurface();
  InitializeArrowCha();
  InitializeBubbleCh();
  InitializeGanttCh();
  InitializeJovShape();
  InitializeJovSmith();
  InitializeJovPolar();
  InitializeJovRose();
  InitializeJovMapSeries();
  InitializeJovGauges();
  InitializeJovCalendar();
}

// Walks the list of InitializeSeriesLayer backwards, so that a unit is taken down while those
// started before it are still up. For example, JovGauges withdraws its series type before JovTools
// is finalized. Moving a line in one list calls for the same move in the other.
void FinalizeSeriesLayer() {
  FinalizeJovCalendar();
  FinalizeJovGauges();
  FinalizeJovMapSeries();
  FinalizeJovRose();
  FinalizeJovPolar();
  FinalizeJovSmith();
  FinalizeJovShape();
  FinalizeGanttCh();
  FinalizeBubbleCh();
  FinalizeArrowCha();
  FinalizeJovTriSurface();
  FinalizeJovPoin3();
  FinalizeJovSurfa();
  FinalizeJovCompress();
  FinalizeJovPVO();
  FinalizeJovCCI();
  FinalizeJovOBV();
  FinalizeJovCLV();
  FinalizeJovStatFunc();
  FinalizeJovPointFigure();
  FinalizeJovCandle();
  FinalizeJovExtraLegendTool();
  FinalizeJovAxisLabelTool();
  FinalizeJovPieTool();
  FinalizeJovGanttTool();
  FinalizeJovTransposeTool();
  FinalizeJovDragPoint();
  FinalizeJovPageNumTool();
  FinalizeJovTools();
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
