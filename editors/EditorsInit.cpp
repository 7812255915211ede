// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JoExport.h"
#include "JovExpForm.h"
#include "JovAxMaxMin.h"
#include "JovAxisIncr.h"
#include "JovBrushDlg.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiFont.h"
#include "JovEdiAxis.h"
#include "JovEdiGrad.h"
#include "JovEdi3D.h"
#include "JovEdiGene.h"
#include "JovEdiLege.h"
#include "JovEdit.h"
#include "JovEditCha.h"
#include "JovGLEditor.h"
#include "JovEdiPoin.h"
#include "JovEdiSeri.h"
#include "JovEdiPage.h"
#include "JovEdiPane.h"
#include "JovEdiTitl.h"
#include "JovEdiWall.h"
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
#include "JovPointFigureEdit.h"
#include "JovPolarEditor.h"
#include "JovClockEditor.h"
#include "JovMapEdit.h"
#include "JovCalendarEdit.h"
#include "JovGaugeEdit.h"
#include "JovWindRoseEditor.h"
#include "JovCandleEdi.h"
#include "JovVolumeEdi.h"
#include "JovStatEditors.h"
#include "JovShapeEdi.h"
#include "JovGanttEdi.h"
#include "JovArrowEdi.h"
#include "JovBubbleEdit.h"
#include "JovPreviewPanel.h"
#include "JovPrevi.h"
#include "JovPreviewPanelEditor.h"
#include "JovSelectList.h"
#include "JovCommanderEditor.h"
#include "JovShadowEditor.h"
#include "JovSourceEdit.h"
#include "JovStdSeriesEdit.h"
#include "JovExtraSeriesEdit.h"
#include "JovGrid3DEdit.h"
#include "JovSurfaceEdit.h"
#include "JovContourEdit.h"
#include "DBEditCh.h"
#include "JovDBCrosstabEditor.h"
#include "JovDBEditBase.h"
#include "JovDBSourceEditor.h"
#include "JovDBSumEdit.h"
#include "JovSeriesTextEditor.h"
#include "JovXMLSourceEditor.h"
#include "JovFuncEdit.h"
#include "JovEdiPeri.h"
#include "JovFuncEditors.h"

// Starts up and shuts down the editor units by calling one function after another; nothing is
// passed to them and no result is looked at. The order of the lines is the order of the work:
// there is no table and no sorting, so a unit that needs another must stand below it here and
// above it in FinalizeEditors. Neither function remembers having run, so a second call goes
// through its whole list again. Nothing is caught: an exception from one call skips those below it
// and leaves the work of those above in place.
void InitializeEditors() {
  InitializeJovPenDlg();
  InitializeJovEdiGrad();
  InitializeJovShadowEditor();
  InitializeJovBrushDlg();
  InitializeJovEdiFont();
  InitializeJovCustomShapeEditor();
  InitializeJovEdiLege();
  // FinalizeEditors has these three in opposite order, but ends them before the run that starts at
  // InitializeJovEdiPane, not after it. Position in one list therefore does not give the position
  // in the other.
  InitializeJovAxisIncr();
  InitializeJovAxMaxMin();
  InitializeJovEdiAxis();
  // The nine calls from here to InitializeJovPreviewPanelEditor are walked back one by one in
  // FinalizeEditors. A unit put between two of them belongs between the same two there.
  InitializeJovEdiPane();
  InitializeJovEdiTitl();
  InitializeJovEdiWall();
  InitializeJovEdiGene();
  InitializeJovEdiPage();
  InitializeJovEdi3D();
  InitializeJovPreviewPanel();
  InitializeJovPrevi();
  InitializeJovPreviewPanelEditor();
  // Another run with an exact mirror: eight calls, ending with InitializeJovSourceEdit.
  InitializeJovGalleryPanel();
  InitializeJoExport();
  InitializeJovGally();
  InitializeJovSelectList();
  InitializeJovCommanderEditor();
  InitializeJovGalleryAlternate();
  InitializeJovEdiPoin();
  InitializeJovSourceEdit();
  // Seven calls, up to InitializeJovXMLSourceEditor, that FinalizeEditors undoes in opposite
  // order.
  InitializeJovSeriesTextEditor();
  InitializeJovDBEditBase();
  InitializeJovDBSumEdit();
  InitializeJovDBSourceEditor();
  InitializeDBEditCh();
  InitializeJovDBCrosstabEditor();
  InitializeJovXMLSourceEditor();
  // These three start after the seven above and also end after them; only among themselves is the
  // order turned round.
  InitializeJovFuncEdit();
  InitializeJovEdiPeri();
  InitializeJovFuncEditors();
  // Stands ahead of the calls from InitializeJovPointFigureEdit to InitializeJovBubbleEdit, and
  // its finalizer comes after all of theirs.
  InitializeJovEdiSeri();
  InitializeJovPointFigureEdit();
  InitializeJovStdSeriesEdit();
  InitializeJovExtraSeriesEdit();
  InitializeJovGrid3DEdit();
  InitializeJovSurfaceEdit();
  InitializeJovContourEdit();
  // The thirteen calls from here to InitializeJovBubbleEdit are mirrored without a gap.
  InitializeJovPolarEditor();
  InitializeJovClockEditor();
  InitializeJovMapEdit();
  InitializeJovCalendarEdit();
  InitializeJovGaugeEdit();
  InitializeJovWindRoseEditor();
  InitializeJovCandleEdi();
  InitializeJovVolumeEdi();
  InitializeJovStatEditors();
  InitializeJovShapeEdi();
  InitializeJovGanttEdi();
  InitializeJovArrowEdi();
  InitializeJovBubbleEdit();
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
  InitializeJovEditCha();
  // Follows InitializeJovEditCha, so FinalizeJovEdit comes directly before FinalizeJovEditCha.
  InitializeJovEdit();
  InitializeJovGLEditor();
  InitializeJovExpForm();
}

// Goes from the last unit started, FinalizeJovExpForm, to the first, FinalizeJovPenDlg. Between
// them whole runs of calls have places of their own, so compare both lists before moving a line.
void FinalizeEditors() {
  FinalizeJovExpForm();
  // These three end ahead of FinalizeJovGLEditor, although their units start well before
  // InitializeJovGLEditor.
  FinalizeJovContourEdit();
  FinalizeJovSurfaceEdit();
  FinalizeJovGrid3DEdit();
  FinalizeJovGLEditor();
  FinalizeJovExtraSeriesEdit();
  FinalizeJovStdSeriesEdit();
  FinalizeJovBubbleEdit();
  FinalizeJovArrowEdi();
  FinalizeJovGanttEdi();
  FinalizeJovShapeEdi();
  FinalizeJovStatEditors();
  FinalizeJovVolumeEdi();
  FinalizeJovCandleEdi();
  FinalizeJovWindRoseEditor();
  FinalizeJovGaugeEdit();
  FinalizeJovCalendarEdit();
  FinalizeJovMapEdit();
  FinalizeJovClockEditor();
  FinalizeJovPolarEditor();
  // Comes after the run from FinalizeJovBubbleEdit to FinalizeJovPolarEditor, but before
  // FinalizeJovEdiSeri.
  FinalizeJovEdit();
  FinalizeJovEditCha();
  FinalizeJovPointFigureEdit();
  FinalizeJovEdiSeri();
  FinalizeJovXMLSourceEditor();
  FinalizeJovDBCrosstabEditor();
  FinalizeDBEditCh();
  FinalizeJovDBSourceEditor();
  FinalizeJovDBSumEdit();
  FinalizeJovDBEditBase();
  FinalizeJovSeriesTextEditor();
  FinalizeJovFuncEditors();
  FinalizeJovEdiPeri();
  FinalizeJovFuncEdit();
  FinalizeJovSourceEdit();
  FinalizeJovEdiPoin();
  FinalizeJovGalleryAlternate();
  FinalizeJovCommanderEditor();
  FinalizeJovSelectList();
  FinalizeJovGally();
  FinalizeJoExport();
  FinalizeJovGalleryPanel();
  FinalizeJovEdiAxis();
  FinalizeJovAxMaxMin();
  FinalizeJovAxisIncr();
  FinalizeJovPreviewPanelEditor();
  FinalizeJovPrevi();
  FinalizeJovPreviewPanel();
  FinalizeJovEdi3D();
  FinalizeJovEdiPage();
  FinalizeJovEdiGene();
  FinalizeJovEdiWall();
  FinalizeJovEdiTitl();
  FinalizeJovEdiPane();
  // The last seven calls are the first seven of InitializeEditors backwards. What starts first
  // there is still in place while everything above is being ended.
  FinalizeJovEdiLege();
  FinalizeJovCustomShapeEditor();
  FinalizeJovEdiFont();
  FinalizeJovBrushDlg();
  FinalizeJovShadowEditor();
  FinalizeJovEdiGrad();
  FinalizeJovPenDlg();
}
