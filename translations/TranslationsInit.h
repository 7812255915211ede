// The start and end of the translations: the translation hook goes in at start-up, the
// language tables are freed at shut-down.
#pragma once

#include <span>

struct TLanguage;

void InitializeTranslations();
void FinalizeTranslations();

// Every language unit with its texts, in the order of the chooser's names.
std::span<const TLanguage* const> Languages();
