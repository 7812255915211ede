// The Chinese (simplified) texts of the library.
#pragma once

#include "JovLanguage.h"

PLOTVANE_DECLARE_LANGUAGE(ChineseSimp)
