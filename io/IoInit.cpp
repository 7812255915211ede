// Runs the io units' initializers in dependency order and their finalizers in reverse.
#include "IoInit.h"

#include "JovBmpOptions.h"
#include "JovEmfOptions.h"
#include "JovExport.h"
#include "JovGIF.h"
#include "JovJPEG.h"
#include "JovPCX.h"
#include "JovPNG.h"
#include "JovPDFCanvas.h"
#include "JovPSCanvas.h"
#include "JovVMLCanvas.h"
#include "JovStore.h"

void InitializeIo() {
  InitializeJovStore();
  InitializeJovExport();
  // The export formats, in the order the format lists show them.
  InitializeJovEmfOptions();
  InitializeJovBmpOptions();
  InitializeJovJPEG();
  InitializeJovPNG();
  InitializeJovGIF();
  InitializeJovPCX();
  InitializeJovPDFCanvas();
  InitializeJovPSCanvas();
  InitializeJovVMLCanvas();
}

void FinalizeIo() {
  FinalizeJovVMLCanvas();
  FinalizeJovPSCanvas();
  FinalizeJovPDFCanvas();
  FinalizeJovPCX();
  FinalizeJovGIF();
  FinalizeJovPNG();
  FinalizeJovJPEG();
  FinalizeJovBmpOptions();
  FinalizeJovEmfOptions();
  FinalizeJovExport();
  FinalizeJovStore();
}
