// What every language unit shares: a language is its table text, its message texts and
// its two flags; the setter, the table routine and the message routine are these.
#pragma once

#include <QString>
#include <span>

class TStringList;

// One message variable and its text in the language (UTF-8).
struct TLanguageMessage {
  QString* Variable;
  const char* Text;
};

struct TLanguage {
  const char* Name;        // English name, as the chooser lists it
  const char* TableText;   // lines KEY=Translation (UTF-8), separated by CR or LF
  std::span<const TLanguageMessage> Messages;
  bool HotKeyAtEnd;
  bool CanUpperCase;
  TStringList** Table;     // the unit's table, built on first use
};

// Builds the table from its text once; later calls keep it.
void CreateLanguageTable(const TLanguage& Language);
// Gives the language's texts to the message variables it translates; the others keep
// what they hold.
void LoadLanguageMessages(const TLanguage& Language);
// Makes the language active: its table, its messages and its flags.
void SetLanguage(const TLanguage& Language);
// Frees the table (at shut-down); the active table goes back to English if it was this.
void FreeLanguageTable(const TLanguage& Language);

// Declares a language unit's three routines and its table (in the unit's header).
#define PLOTVANE_DECLARE_LANGUAGE(Lang)   \
  extern TStringList* Lang##Table;        \
  void Set##Lang##Language();             \
  void Create##Lang##Table();             \
  void Load##Lang##Messages();            \
  const TLanguage& Lang##LanguageUnit();

// Defines them from the unit's texts (in the unit's source, after Lang##TableText and
// Lang##Messages).
#define PLOTVANE_DEFINE_LANGUAGE(Lang, HotKeyAtEnd, CanUpperCase)                       \
  TStringList* Lang##Table = nullptr;                                                   \
  const TLanguage& Lang##LanguageUnit() {                                               \
    static const TLanguage unit{#Lang, Lang##TableText, Lang##Messages, HotKeyAtEnd,    \
                                CanUpperCase, &Lang##Table};                            \
    return unit;                                                                        \
  }                                                                                     \
  void Create##Lang##Table() { CreateLanguageTable(Lang##LanguageUnit()); }             \
  void Load##Lang##Messages() { LoadLanguageMessages(Lang##LanguageUnit()); }           \
  void Set##Lang##Language() { SetLanguage(Lang##LanguageUnit()); }
