// Runs the editor units' initializers in dependency order and their finalizers in
// reverse: each registers its form classes in the class registry.
#include "EditorsInit.h"

#include "JovEdiGrad.h"
#include "JovPenDlg.h"

void InitializeEditors() {
  InitializeJovPenDlg();
  InitializeJovEdiGrad();
}

void FinalizeEditors() {
  FinalizeJovEdiGrad();
  FinalizeJovPenDlg();
}
