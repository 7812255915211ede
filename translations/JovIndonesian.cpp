#include "JovIndonesian.h"

#include "Classes.h"

TStringList* IndonesianTable = nullptr;

// Never filled, so nothing to free; kept so that a table given to it later goes too.
void FinalizeJovIndonesian() {
  delete IndonesianTable;
  IndonesianTable = nullptr;
}
