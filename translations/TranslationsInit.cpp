/*
 * Keeps the list of language units and brings the translation parts up and down. Languages builds
 * its list from the entries of PLOTVANE_LANGUAGES, and FinalizeTranslations walks that same list
 * to free the tables. Korean and Indonesian are not in the list and are finalized by calls of
 * their own. InitializeTranslations and FinalizeTranslations form a pair, the second undoing the
 * two start-up steps in reverse order.
 */
#include "TranslationsInit.h"

#include <vector>

#include "JovAskLanguage.h"
#include "JovIndonesian.h"
#include "JovKorean.h"
#include "JovLanguage.h"
#include "JovTranslate.h"
#include "Languages.h"

// The list is built on the first call and then kept, so the returned span stays valid after the
// call and later calls give the same pointers in the same order.
std::span<const TLanguage* const> Languages() {
  // Each X(Lang) entry becomes the address of that language's unit: X(Arabic) expands to
  // &ArabicLanguageUnit() followed by a comma. The pointers are kept for the rest of the run, so a
  // unit function must return a reference to an object that lives as long. The helper macro is
  // undefined again right after its single use.
  static const std::vector<const TLanguage*> all = {
#define PLOTVANE_LANGUAGE_ENTRY(Lang) &Lang##LanguageUnit(),
      PLOTVANE_LANGUAGES(PLOTVANE_LANGUAGE_ENTRY)
#undef PLOTVANE_LANGUAGE_ENTRY
  };
  return all;
}

void InitializeTranslations() {
  InitializeJovTranslate();
  InitializeJovAskLanguage();
}

void FinalizeTranslations() {
  // Goes through the units of the list only, so a language left out of PLOTVANE_LANGUAGES needs
  // its own call, as the two below have.
  for (const TLanguage* language : Languages()) FreeLanguageTable(*language);
  FinalizeJovKorean();
  FinalizeJovIndonesian();
  // The last two steps mirror InitializeTranslations: what was initialized last is finalized
  // first.
  FinalizeJovAskLanguage();
  FinalizeJovTranslate();
}
