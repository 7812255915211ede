/*
 * Switches the program to one language by building its table on first use and pointing the shared
 * globals at it, and later frees that table.
 */
#include "JovLanguage.h"

#include "Classes.h"
#include "JovConst.h"

void CreateLanguageTable(const TLanguage& Language) {
  if (*Language.Table) return;
  auto* table = new TStringList;
  // One line per CR- or LF-separated line; a trailing separator adds no empty line.
  const QString text = QString::fromUtf8(Language.TableText);
  qsizetype start = 0;
  // Runs one step past the end so that a last line without a separator is added; CR LF leaves an
  // empty piece, which is skipped.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) table->Add(text.mid(start, i - start));
    start = i + 1;
  }
  *Language.Table = table;
}

void LoadLanguageMessages(const TLanguage& Language) {
  for (const TLanguageMessage& m : Language.Messages) *m.Variable = QString::fromUtf8(m.Text);
}

void SetLanguage(const TLanguage& Language) {
  CreateLanguageTable(Language);
  LanguageTable = *Language.Table;
  LoadLanguageMessages(Language);
  LanguageHotKeyAtEnd = Language.HotKeyAtEnd;
  LanguageCanUpperCase = Language.CanUpperCase;
}

void FreeLanguageTable(const TLanguage& Language) {
  // The switch comes before the delete so that LanguageTable is not left pointing at freed memory.
  if (LanguageTable == *Language.Table) LanguageTable = EnglishLanguageTable;
  delete *Language.Table;
  *Language.Table = nullptr;
}
