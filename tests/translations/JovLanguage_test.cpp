#include "JovLanguage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Classes.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovTranslate.h"
#include "JovTranslateKeys.h"
#include "TranslationsInit.h"

namespace {

// A language of two messages, for the pattern itself.
const char TestTableText[] = "CLOSE=Schließen\rAPPLY=Übernehmen\r\rOK=OK\r";
const TLanguageMessage TestMessages[] = {
    {&MsgAxisIncrementNegative, "Achsenschritt < 0"},
    {&MsgTest, "Prüfung"},
};
TStringList* TestTable = nullptr;
const TLanguage TestLanguage{"Test", TestTableText, TestMessages, true, false, &TestTable};

const char OtherTableText[] = "CLOSE=Fermer\n";
const TLanguageMessage OtherMessages[] = {{&MsgTest, "Essai"}};
TStringList* OtherTable = nullptr;
const TLanguage OtherLanguage{"Other", OtherTableText, OtherMessages, false, true, &OtherTable};

class JovLanguageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetEnglishLanguage();
    FreeLanguageTable(TestLanguage);
    FreeLanguageTable(OtherLanguage);
  }
};

}  // namespace

TEST_F(JovLanguageTest, SetterBuildsTheTableOnceAndSetsTheFlags) {
  const QString englishIncrement = MsgAxisIncrementNegative;
  SetLanguage(TestLanguage);
  TStringList* table = TestTable;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LanguageTable, table);
  EXPECT_EQ(table->Count(), 3);  // CR-separated, empty lines and the last CR add none
  EXPECT_EQ(table->Strings(1), QStringLiteral("APPLY=Übernehmen"));
  EXPECT_TRUE(LanguageHotKeyAtEnd);
  EXPECT_FALSE(LanguageCanUpperCase);
  EXPECT_EQ(MsgAxisIncrementNegative, QStringLiteral("Achsenschritt < 0"));
  SetLanguage(TestLanguage);
  EXPECT_EQ(TestTable, table);  // kept, not rebuilt
  SetEnglishLanguage();
  EXPECT_EQ(LanguageTable, nullptr);
  EXPECT_FALSE(LanguageHotKeyAtEnd);
  EXPECT_TRUE(LanguageCanUpperCase);
  EXPECT_EQ(MsgAxisIncrementNegative, englishIncrement);
}

TEST_F(JovLanguageTest, UntranslatedMessagesKeepTheTextBefore) {
  SetLanguage(TestLanguage);
  SetLanguage(OtherLanguage);
  // Other translates only MsgTest: the increment message keeps the first language's text.
  EXPECT_EQ(MsgTest, QStringLiteral("Essai"));
  EXPECT_EQ(MsgAxisIncrementNegative, QStringLiteral("Achsenschritt < 0"));
  SetEnglishLanguage();
  const QString english = MsgAxisIncrementNegative;
  SetLanguage(OtherLanguage);
  EXPECT_EQ(MsgAxisIncrementNegative, english);
}

TEST_F(JovLanguageTest, FreeingTheActiveTableGoesBackToNoTable) {
  SetLanguage(OtherLanguage);
  FreeLanguageTable(OtherLanguage);
  EXPECT_EQ(OtherTable, nullptr);
  EXPECT_EQ(LanguageTable, nullptr);
}

// Every language unit: its table covers every text of the library's forms, its messages
// keep the placeholders and line breaks of their English texts, and it never touches the
// chart file filter but always the period range and the navigator's edit hint.
TEST_F(JovLanguageTest, EveryLanguageCoversTheLibrary) {
  const QList<TFormKeys> forms = LibraryFormKeys();
  for (const TFormKeys& f : forms) EXPECT_TRUE(f.Error.isEmpty()) << f.ClassName.toStdString() << ": " << f.Error.toStdString();
  static const QRegularExpression letters(QStringLiteral("[A-Z]"));
  QStringList keys;
  for (const QString& k : AllLibraryKeys(forms))
    if (k.contains(letters)) keys << k;
  ASSERT_FALSE(keys.isEmpty());
  static const QRegularExpression placeholder(QStringLiteral("%[-0-9.:*]*[sdgfnmxueSDGFNMXUE]"));
  auto placeholders = [](const QString& S) {
    QStringList found;
    for (auto it = placeholder.globalMatch(S); it.hasNext();) found << it.next().captured();
    return found;
  };
  for (const TLanguage* language : Languages()) {
    SCOPED_TRACE(language->Name);
    SetEnglishLanguage();
    QHash<QString*, QString> english;
    for (const TLanguageMessage& m : language->Messages) english.insert(m.Variable, *m.Variable);
    SetLanguage(*language);
    QStringList missing;
    // Looked up as the translator looks it up: the first line of a key decides.
    for (const QString& k : keys) {
      QString t;
      TranslateLookup(k, t);
      if (t.isEmpty()) missing << k;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('|')).toStdString();
    // A translation holds no "&": the translator would read it as a hot key.
    for (int i = 0; i < LanguageTable->Count(); ++i)
      EXPECT_FALSE(LanguageTable->Strings(i).section(QLatin1Char('='), 1).contains(QLatin1Char('&')))
          << LanguageTable->Strings(i).toStdString();
    bool period = false, navigator = false;
    for (const TLanguageMessage& m : language->Messages) {
      EXPECT_NE(m.Variable, &MsgChartFilesFilter);
      period |= m.Variable == &MsgPeriodRange;
      navigator |= m.Variable == &MsgNavigatorHintEdit;
      const QString& en = english.value(m.Variable);
      EXPECT_EQ(placeholders(*m.Variable), placeholders(en)) << en.toStdString();
      EXPECT_EQ(m.Variable->count(QLatin1Char('\r')), en.count(QLatin1Char('\r'))) << en.toStdString();
    }
    EXPECT_TRUE(period);
    EXPECT_TRUE(navigator);
  }
}
