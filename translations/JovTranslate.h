// The translator of the library's forms: looks every caption, item and hint of a form up
// in the active language table (lines KEY=Translation, the key being the English text
// in normal form) and keeps a hot key on each translated caption.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The translation of Key in LanguageTable, or empty: the first line whose text before
// its first "=" is Key, byte for byte.
void TranslateLookup(const QString& Key, QString& Result);
// Translates S in place; false when it has no translation (S may have been trimmed).
// UsedHotKeys collects the hot keys given during one walk.
bool TranslateCaption(QString& S, QString& UsedHotKeys);
// The translation hook: translates Control's own text and the texts, items and hints of
// every control on it. Nothing while English (no table) is active.
void TranslateComponents(QWidget* Control);

// Visits a text of a form and may change it; true when it did.
using TTextVisitor = std::function<bool(QString& Text)>;
// Hands every translatable text of Control to Visit, in the translator's order: its own
// caption, then each control on it (caption, items or tabs, then its hint).
void VisitFormTexts(QWidget* Control, const TTextVisitor& Visit);

// The key of a text: trimmed, hot-key markers removed, ASCII letters upper-cased, one
// trailing ":" and then a trailing "..." removed. Empty for the texts never translated.
QString TranslationKey(const QString& S);
// S without its hot-key markers: a single "&" goes, "&&" leaves one "&".
QString StripHotKey(const QString& S);

void InitializeJovTranslate();
void FinalizeJovTranslate();
