/*
 * Shutdown runs the start-up order backwards, with clipboard and printers, which have no start-up
 * call here, ended before graphics.
 */
#include "PlatformInit.h"

#include "Clipbrd.h"
#include "DBTables.h"
#include "Graphics.h"
#include "Metafile.h"
#include "Printers.h"
#include "SysUtils.h"

void InitializePlatform() {
  InitializeSysUtils();
  InitializeGraphics();
  InitializeMetafiles();
  InitializeDBTables();
}

void FinalizePlatform() {
  FinalizeDBTables();
  FinalizeClipboard();
  FinalizePrinters();
  FinalizeMetafiles();
  FinalizeGraphics();
}
