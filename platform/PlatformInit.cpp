#include "PlatformInit.h"

#include "Graphics.h"
#include "SysUtils.h"

void InitializePlatform() {
  InitializeSysUtils();
  InitializeGraphics();
}

void FinalizePlatform() { FinalizeGraphics(); }
