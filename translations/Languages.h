// The language units with texts: X(Lang) for each, in the order of the chooser's names.
// A new language is its unit (languages/Jov<Lang>.h/.cpp) and its entry here.
#pragma once

#include "JovLanguage.h"
#include "JovCatalan.h"
#include "JovGalician.h"
#include "JovSpanish.h"

#define PLOTVANE_LANGUAGES(X) \
  X(Catalan) \
  X(Galician) \
  X(Spanish)
