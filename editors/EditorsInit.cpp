// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JoExport.h"
#include "JovAxMaxMin.h"
#include "JovAxisIncr.h"
#include "JovBrushDlg.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiFont.h"
#include "JovEdiAxis.h"
#include "JovEdiGrad.h"
#include "JovEdiLege.h"
#include "JovEdiPoin.h"
#include "JovEdiSeri.h"
#include "JovGalleryAlternate.h"
#include "JovGalleryPanel.h"
#include "JovGally.h"
#include "JovPenDlg.h"
#include "JovPointFigureEdit.h"
#include "JovSelectList.h"
#include "JovShadowEditor.h"
#include "JovSourceEdit.h"

void InitializeEditors() {
  InitializeJovPenDlg();
  InitializeJovEdiGrad();
  InitializeJovShadowEditor();
  InitializeJovBrushDlg();
  InitializeJovEdiFont();
  InitializeJovCustomShapeEditor();
  InitializeJovEdiLege();
  InitializeJovAxisIncr();
  InitializeJovAxMaxMin();
  InitializeJovEdiAxis();
  InitializeJovGalleryPanel();
  InitializeJoExport();
  InitializeJovGally();
  InitializeJovSelectList();
  InitializeJovGalleryAlternate();
  InitializeJovEdiPoin();
  InitializeJovSourceEdit();
  InitializeJovEdiSeri();
  InitializeJovPointFigureEdit();
}

void FinalizeEditors() {
  FinalizeJovPointFigureEdit();
  FinalizeJovEdiSeri();
  FinalizeJovSourceEdit();
  FinalizeJovEdiPoin();
  FinalizeJovGalleryAlternate();
  FinalizeJovSelectList();
  FinalizeJovGally();
  FinalizeJoExport();
  FinalizeJovGalleryPanel();
  FinalizeJovEdiAxis();
  FinalizeJovAxMaxMin();
  FinalizeJovAxisIncr();
  FinalizeJovEdiLege();
  FinalizeJovCustomShapeEditor();
  FinalizeJovEdiFont();
  FinalizeJovBrushDlg();
  FinalizeJovShadowEditor();
  FinalizeJovEdiGrad();
  FinalizeJovPenDlg();
}
