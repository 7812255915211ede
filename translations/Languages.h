// The language units with texts: X(Lang) for each, in the order of the chooser's names.
// A new language is its unit (languages/Jov<Lang>.h/.cpp) and its entry here.
#pragma once

#include "JovLanguage.h"
#include "JovBrazil.h"
#include "JovCatalan.h"
#include "JovFrench.h"
#include "JovGalician.h"
#include "JovGerman.h"
#include "JovItalian.h"
#include "JovPortuguese.h"
#include "JovSpanish.h"

#define PLOTVANE_LANGUAGES(X) \
  X(Brazil) \
  X(Catalan) \
  X(French) \
  X(Galician) \
  X(German) \
  X(Italian) \
  X(Portuguese) \
  X(Spanish)
