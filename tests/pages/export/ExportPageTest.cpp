// The stand-in of the desktop that the export pages hand their files to.
#include "ExportPageTest.h"
