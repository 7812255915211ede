// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JoExport.h"
#include "JovBrushDlg.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovEdiLege.h"
#include "JovEditTools.h"
#include "JovNearestToolEditor.h"
#include "JovMarksTipToolEdit.h"
#include "JovDragMarksEdit.h"
#include "JovSeriesAnimEdit.h"
#include "JovDrawLineEditor.h"
#include "JovImageToolEdit.h"
#include "JovRotateToolEditor.h"
#include "JovColorBandEdit.h"
#include "JovAxisArrowEdit.h"
#include "JovGridBandToolEdit.h"
#include "JovAnnToolEdit.h"
#include "JovDragPointEdit.h"
#include "JovGanttToolEdit.h"
#include "JovPieToolEdit.h"
#include "JovTransposeToolEdit.h"
#include "JovExtraLegendEdit.h"
#include "JovColorLineEditor.h"
#include "JovCursorEdit.h"
#include "JovAxisToolEdit.h"
#include "JovToolSeriesEdit.h"
#include "JovToolsGallery.h"
#include "JovGalleryAlternate.h"
#include "JovGalleryPanel.h"
#include "JovGally.h"
#include "JovPenDlg.h"
#include "JovSelectList.h"
#include "JovShadowEditor.h"

void InitializeEditors() {
  InitializeJovPenDlg();
  InitializeJovEdiGrad();
  InitializeJovShadowEditor();
  InitializeJovBrushDlg();
  InitializeJovEdiFont();
  InitializeJovCustomShapeEditor();
  InitializeJovEdiLege();
  InitializeJovGalleryPanel();
  InitializeJoExport();
  InitializeJovGally();
  InitializeJovSelectList();
  InitializeJovGalleryAlternate();
  InitializeJovToolSeriesEdit();
  InitializeJovAxisToolEdit();
  InitializeJovCursorEdit();
  InitializeJovColorLineEditor();
  InitializeJovNearestToolEditor();
  InitializeJovMarksTipToolEdit();
  InitializeJovDragMarksEdit();
  InitializeJovSeriesAnimEdit();
  InitializeJovDrawLineEditor();
  InitializeJovImageToolEdit();
  InitializeJovRotateToolEditor();
  InitializeJovColorBandEdit();
  InitializeJovAxisArrowEdit();
  InitializeJovGridBandToolEdit();
  InitializeJovAnnToolEdit();
  InitializeJovDragPointEdit();
  InitializeJovGanttToolEdit();
  InitializeJovPieToolEdit();
  InitializeJovTransposeToolEdit();
  InitializeJovExtraLegendEdit();
  InitializeJovToolsGallery();
  InitializeJovEditTools();
}

void FinalizeEditors() {
  FinalizeJovGalleryAlternate();
  FinalizeJovSelectList();
  FinalizeJovGally();
  FinalizeJoExport();
  FinalizeJovGalleryPanel();
  FinalizeJovEdiLege();
  FinalizeJovCustomShapeEditor();
  FinalizeJovEdiFont();
  FinalizeJovBrushDlg();
  FinalizeJovShadowEditor();
  FinalizeJovEdiGrad();
  FinalizeJovPenDlg();
}
