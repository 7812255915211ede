// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JoExport.h"
#include "JovBrushDlg.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovEdiLege.h"
#include "JovEdit.h"
#include "JovEditCha.h"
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
  InitializeJovEditCha();
  InitializeJovEdit();
}

void FinalizeEditors() {
  FinalizeJovEdit();
  FinalizeJovEditCha();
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
