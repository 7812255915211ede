#include "PlatformInit.h"

#include "Clipbrd.h"
#include "Graphics.h"
#include "Metafile.h"
#include "Printers.h"
#include "SysUtils.h"

void InitializePlatform() {
  InitializeSysUtils();
  InitializeGraphics();
  InitializeMetafiles();
}

void FinalizePlatform() {
  FinalizeClipboard();
  FinalizePrinters();
  FinalizeMetafiles();
  FinalizeGraphics();
}
