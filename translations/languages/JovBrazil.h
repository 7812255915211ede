// The Brazilian Portuguese texts of the library.
#pragma once

#include "JovLanguage.h"

PLOTVANE_DECLARE_LANGUAGE(Brazil)
