#include "JovKorean.h"

#include "Classes.h"

TStringList* KoreanTable = nullptr;

// Never filled, so nothing to free; kept so that a table given to it later goes too.
void FinalizeJovKorean() {
  delete KoreanTable;
  KoreanTable = nullptr;
}
