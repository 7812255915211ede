#include "JovProcs.h"

TTranslationHookProc TranslationHook = nullptr;

void ApplyTranslationHook(QWidget* Control) {
  if (TranslationHook) TranslationHook(Control);
}
