// Runs the io units' initializers in dependency order and their finalizers in reverse.
#include "IoInit.h"

#include "JovBmpOptions.h"
#include "JovEmfOptions.h"
#include "JovExport.h"
#include "JovStore.h"

void InitializeIo() {
  InitializeJovStore();
  InitializeJovExport();
  // The export formats, in the order the format lists show them.
  InitializeJovEmfOptions();
  InitializeJovBmpOptions();
}

void FinalizeIo() {
  FinalizeJovBmpOptions();
  FinalizeJovEmfOptions();
  FinalizeJovExport();
  FinalizeJovStore();
}
