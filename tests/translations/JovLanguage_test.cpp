#include "JovLanguage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include "Classes.h"
#include "Forms.h"
#include "Graphics.h"
#include "JovCalendarEdit.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovTranslate.h"
#include "JovTranslateKeys.h"
#include "Languages.h"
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

namespace {

// The languages of other scripts, with the flags their setters give and a few of their
// table's lines (copied from their tables).
struct TScriptLanguage {
  const char* Name;
  void (*Set)();
  TStringList** Table;
  bool HotKeyAtEnd;
  bool CanUpperCase;
  const char* Export;          // EXPORT=
  const char* ChooseLanguage;  // CHOOSE A LANGUAGE=
  const char* Close;           // CLOSE=
};

const TScriptLanguage ScriptLanguages[] = {
    {"Japanese", &SetJapaneseLanguage, &JapaneseTable, true, false, "エクスポート", "言語を選択してください", "閉じる"},
    {"ChineseSimp", &SetChineseSimpLanguage, &ChineseSimpTable, true, false, "导出", "选择语言", "关闭"},
    {"Chinese", &SetChineseLanguage, &ChineseTable, true, false, "匯出", "選擇語言", "關閉"},
    {"Arabic", &SetArabicLanguage, &ArabicTable, false, true, "تصدير", "اختر لغة", "إغلاق"},
    {"Hebrew", &SetHebrewLanguage, &HebrewTable, false, true, "ייצוא", "בחר שפה", "סגור"},
};

QString Utf8(const char* S) { return QString::fromUtf8(S); }

}  // namespace

// Each setter makes its own table active with its flags, also straight after another
// language of other flags; Spanish gives False and True back; a table is built once.
TEST_F(JovLanguageTest, ScriptLanguagesSetTheirFlags) {
  for (const TScriptLanguage& l : ScriptLanguages) {
    SCOPED_TRACE(l.Name);
    l.Set();
    ASSERT_NE(*l.Table, nullptr);
    EXPECT_EQ(LanguageTable, *l.Table);
    EXPECT_EQ(LanguageHotKeyAtEnd, l.HotKeyAtEnd);
    EXPECT_EQ(LanguageCanUpperCase, l.CanUpperCase);
  }
  for (const TScriptLanguage& l : ScriptLanguages) {
    SCOPED_TRACE(l.Name);
    l.Set();
    TStringList* table = LanguageTable;
    SetSpanishLanguage();
    EXPECT_FALSE(LanguageHotKeyAtEnd);
    EXPECT_TRUE(LanguageCanUpperCase);
    l.Set();
    EXPECT_EQ(LanguageTable, table);
  }
}

// Chinese and Japanese captions keep the English hot key at their end, "(&X)", before the
// dots and the colon, and leave the walk's used keys alone; Arabic and Hebrew words hold no
// letter that could take one, so the caption loses it.
TEST_F(JovLanguageTest, HotKeysOfScriptLanguages) {
  for (const TScriptLanguage& l : ScriptLanguages) {
    SCOPED_TRACE(l.Name);
    l.Set();
    QString used = QStringLiteral("E");
    QString s = QStringLiteral("E&xport...");
    ASSERT_TRUE(TranslateCaption(s, used));
    QString choose = QStringLiteral("&Choose a Language:");
    ASSERT_TRUE(TranslateCaption(choose, used));
    QString close = QStringLiteral("  &Close ");
    ASSERT_TRUE(TranslateCaption(close, used));
    if (l.HotKeyAtEnd) {
      EXPECT_EQ(s, Utf8(l.Export) + QStringLiteral("(&X)..."));
      EXPECT_EQ(choose, Utf8(l.ChooseLanguage) + QStringLiteral("(&C):"));
      EXPECT_EQ(close, Utf8(l.Close) + QStringLiteral("(&C)"));
    } else {
      EXPECT_EQ(s, Utf8(l.Export) + QStringLiteral("..."));
      EXPECT_EQ(choose, Utf8(l.ChooseLanguage) + QStringLiteral(":"));
      EXPECT_EQ(close, Utf8(l.Close));
    }
    EXPECT_EQ(used, QStringLiteral("E"));
  }
}

// The chart files' filter stays English in every language; the period range and the
// navigator's edit hint are always translated.
TEST_F(JovLanguageTest, ScriptLanguagesLeaveTheChartFileFilter) {
  const QString filter = QStringLiteral("Plotvane files (*.jov)|*.jov");
  ASSERT_EQ(MsgChartFilesFilter, filter);
  for (const TScriptLanguage& l : ScriptLanguages) {
    SCOPED_TRACE(l.Name);
    l.Set();
    EXPECT_EQ(MsgChartFilesFilter, filter);
    EXPECT_NE(MsgPeriodRange, QStringLiteral("Period range"));
    EXPECT_NE(MsgNavigatorHintEdit, QStringLiteral("Edit"));
  }
}

namespace {

// The glyphs a text is drawn with in Font, the faces it falls back on included.
QList<QGlyphRun> GlyphRuns(const QString& Text, const QFont& Font) {
  QString s = Text;
  for (QChar& c : s)
    if (c.unicode() < ' ') c = QLatin1Char(' ');  // the line splits of two-line captions
  QTextLayout layout(s, Font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  return layout.glyphRuns();
}

// True when some character of Text has no glyph in any face: it would show as the box.
bool HasMissingGlyph(const QString& Text, const QFont& Font) {
  for (const QGlyphRun& run : GlyphRuns(Text, Font))
    if (run.glyphIndexes().contains(0)) return true;
  return false;
}

// One glyph of a face drawn alone, in black on white.
QImage DrawGlyph(const QRawFont& Face, quint32 Glyph) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QGlyphRun run;
  run.setRawFont(Face);
  run.setGlyphIndexes({Glyph});
  run.setPositions({QPointF(8, 48)});
  QPainter p(&image);
  p.setPen(Qt::black);
  p.drawGlyphRun(QPointF(0, 0), run);
  return image;
}

QFont FormsFont() {
  QFont f = TFont().ToQFont();
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

}  // namespace

// Every translated text of every language draws with the forms' font and the faces it falls
// back on: no character is left without a glyph (the box of glyph 0).
TEST_F(JovLanguageTest, EveryTextDrawsWithTheFormsFont) {
  const QFont font = FormsFont();
  // A character that no face has is found, so that the check can fail.
  EXPECT_TRUE(HasMissingGlyph(QString(QChar(0x0378)), font));
  for (const TLanguage* language : Languages()) {
    SCOPED_TRACE(language->Name);
    SetLanguage(*language);
    QStringList missing;
    for (int i = 0; i < LanguageTable->Count(); ++i) {
      const QString t = LanguageTable->Strings(i).section(QLatin1Char('='), 1);
      if (HasMissingGlyph(t, font)) missing << t;
    }
    for (const TLanguageMessage& m : language->Messages)
      if (HasMissingGlyph(*m.Variable, font)) missing << *m.Variable;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('|')).toStdString();
  }
}

// A translated caption of each script language drawn glyph by glyph: no glyph looks like
// its face's own missing-glyph box drawn alone.
TEST_F(JovLanguageTest, ScriptCaptionsDrawNoMissingGlyphBox) {
  const QFont font = FormsFont();
  for (const TScriptLanguage& l : ScriptLanguages) {
    SCOPED_TRACE(l.Name);
    l.Set();
    QString caption = QStringLiteral("&Choose a Language:");
    QString used;
    ASSERT_TRUE(TranslateCaption(caption, used));
    const QString text = StripHotKey(caption);
    int drawn = 0;
    for (const QGlyphRun& run : GlyphRuns(text, font)) {
      const QImage box = DrawGlyph(run.rawFont(), 0);
      for (quint32 g : run.glyphIndexes()) {
        const QImage glyph = DrawGlyph(run.rawFont(), g);
        EXPECT_NE(glyph, box) << text.toStdString() << " glyph " << g;
        drawn += glyph != DrawGlyph(run.rawFont(), run.rawFont().glyphIndexesForString(QStringLiteral(" ")).value(0));
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

// Arabic and Hebrew words run right to left inside a left-to-right form: the first
// character of a translation stands right of its last one.
TEST_F(JovLanguageTest, ArabicAndHebrewRunRightToLeft) {
  const QFont font = FormsFont();
  for (const TScriptLanguage& l : ScriptLanguages) {
    if (l.HotKeyAtEnd) continue;
    SCOPED_TRACE(l.Name);
    const QString word = Utf8(l.Close);
    QTextLayout layout(word, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    EXPECT_GT(line.cursorToX(0), line.cursorToX(1));
    EXPECT_GT(line.cursorToX(1), line.cursorToX(word.size()));
  }
}

// The calendar's editor offers its upper-case boxes only in a language that has upper case.
TEST_F(JovLanguageTest, TheCalendarEditorFollowsTheLanguagesUpperCase) {
  for (const TScriptLanguage& l : ScriptLanguages) {
    SCOPED_TRACE(l.Name);
    l.Set();
    auto* e = CreateForm<TCalendarSeriesEditor>(nullptr);
    e->show();
    EXPECT_EQ(e->CBWeekUpper->isVisibleTo(e), l.CanUpperCase);
    EXPECT_EQ(e->CBMonthUpper->isVisibleTo(e), l.CanUpperCase);
    EXPECT_TRUE(e->CBWeekDays->isVisibleTo(e));
    e->Free();
  }
}
