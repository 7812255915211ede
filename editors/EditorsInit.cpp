// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JovBrushDlg.h"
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
}

void FinalizeEditors() {
  FinalizeJovEdiFont();
  FinalizeJovBrushDlg();
  FinalizeJovShadowEditor();
  FinalizeJovEdiGrad();
  FinalizeJovPenDlg();
}
