// The language units with texts: X(Lang) for each, in the order of the chooser's names.
// A new language is its unit (languages/Jov<Lang>.h/.cpp) and its entry here.
#pragma once

#include "JovLanguage.h"
#include "JovArabic.h"
#include "JovBrazil.h"
#include "JovCatalan.h"
#include "JovChinese.h"
#include "JovChineseSimp.h"
#include "JovDanish.h"
#include "JovDutch.h"
#include "JovFrench.h"
#include "JovGalician.h"
#include "JovGerman.h"
#include "JovHebrew.h"
#include "JovHungarian.h"
#include "JovItalian.h"
#include "JovJapanese.h"
#include "JovNorwegian.h"
#include "JovPolish.h"
#include "JovPortuguese.h"
#include "JovRussian.h"
#include "JovSlovene.h"
#include "JovSpanish.h"
#include "JovSwedish.h"
#include "JovTurkish.h"
#include "JovUkrainian.h"

#define PLOTVANE_LANGUAGES(X) \
  X(Arabic) \
  X(Brazil) \
  X(Catalan) \
  X(Chinese) \
  X(ChineseSimp) \
  X(Danish) \
  X(Dutch) \
  X(French) \
  X(Galician) \
  X(German) \
  X(Hebrew) \
  X(Hungarian) \
  X(Italian) \
  X(Japanese) \
  X(Norwegian) \
  X(Polish) \
  X(Portuguese) \
  X(Russian) \
  X(Slovene) \
  X(Spanish) \
  X(Swedish) \
  X(Turkish) \
  X(Ukrainian)
