// Runs the io units' initializers in dependency order and their finalizers in reverse.
#include "IoInit.h"

#include "DBChart.h"
#include "JovBmpOptions.h"
#include "JovDBEdit.h"
#include "JovDBCrosstab.h"
#include "JovData.h"
#include "JovEditZaz.h"
#include "JovEmfOptions.h"
#include "JovExport.h"
#include "JovGIF.h"
#include "JovJPEG.h"
#include "JovOpenGL.h"
#include "JovPCX.h"
#include "JovPDFCanvas.h"
#include "JovPNG.h"
#include "JovPSCanvas.h"
#include "JovSeriesTextEd.h"
#include "JovStore.h"
#include "JovURL.h"
#include "JovXML.h"
#include "OpenGL2.h"
#include "JovVMLCanvas.h"

// Meant to run once, paired with one FinalizeIo: the bitmap unit counts its calls, but JovDBEdit,
// JovDBCrosstab and JovData register their classes again on a second call.
void InitializeIo() {
  InitializeOpenGL2();
  InitializeJovStore();
  // Comes before the formats because a format unit, such as the bitmap one, registers itself
  // through AddExportFormat while it starts.
  InitializeJovExport();
  // The export formats, in the order the format lists show them.
  InitializeJovEmfOptions();
  InitializeJovBmpOptions();
  InitializeJovJPEG();
  InitializeJovPNG();
  InitializeJovGIF();
  InitializeJovPCX();
  InitializeJovEditZaz();
  InitializeJovPDFCanvas();
  InitializeJovPSCanvas();
  InitializeJovVMLCanvas();
  InitializeJovURL();
  InitializeJovSeriesTextEd();
  InitializeJovXML();
  InitializeDBChart();
  InitializeJovDBEdit();
  InitializeJovDBCrosstab();
  InitializeJovData();
  InitializeJovOpenGL();
}

// Mirrors InitializeIo call for call, so a unit goes down while the units started before it are
// still up. A unit added there needs its finalizer at the mirrored place here.
void FinalizeIo() {
  FinalizeJovOpenGL();
  FinalizeJovData();
  FinalizeJovDBCrosstab();
  FinalizeJovDBEdit();
  FinalizeDBChart();
  FinalizeJovXML();
  FinalizeJovSeriesTextEd();
  FinalizeJovURL();
  FinalizeJovVMLCanvas();
  FinalizeJovPSCanvas();
  FinalizeJovPDFCanvas();
  FinalizeJovEditZaz();
  FinalizeJovPCX();
  FinalizeJovGIF();
  FinalizeJovPNG();
  FinalizeJovJPEG();
  FinalizeJovBmpOptions();
  FinalizeJovEmfOptions();
  FinalizeJovExport();
  FinalizeJovStore();
  FinalizeOpenGL2();
}
