// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JoExport.h"
#include "JovBrushDlg.h"
#include "JovCustomShapeEditor.h"
#include "JovEdiLege.h"
#include "JovGalleryPanel.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovPenDlg.h"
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
}

void FinalizeEditors() {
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
