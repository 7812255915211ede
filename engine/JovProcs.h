// The panel unit's shared routines and unit variables (the rest of the unit
// arrives with the chart panel): the translation hook every dialog calls.
#pragma once

class QWidget;

// Installed by the translation engine; translates a form's captions, items and hints.
using TTranslationHookProc = void (*)(QWidget* Control);
extern TTranslationHookProc TranslationHook;

// Every dialog and editor calls this on itself when it is shown.
void ApplyTranslationHook(QWidget* Control);
