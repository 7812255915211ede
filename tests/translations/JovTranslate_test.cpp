#include "JovTranslate.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Classes.h"
#include "Forms.h"
#include "JovCustomShapeEditor.h"
#include "JovConst.h"
#include "JovProcs.h"

namespace {

// A table active for one test; English again afterwards.
class TableScope {
 public:
  explicit TableScope(const QStringList& Lines, bool HotKeyAtEnd = false) {
    for (const QString& l : Lines) FTable.Add(l);
    FOldTable = LanguageTable;
    FOldAtEnd = LanguageHotKeyAtEnd;
    LanguageTable = &FTable;
    LanguageHotKeyAtEnd = HotKeyAtEnd;
  }
  ~TableScope() {
    LanguageTable = FOldTable;
    LanguageHotKeyAtEnd = FOldAtEnd;
  }

 private:
  TStringList FTable;
  TStringList* FOldTable;
  bool FOldAtEnd;
};

const QStringList Spanish = {
    QStringLiteral("EDIT=Editar"),
    QStringLiteral("EXPORT=Exportar"),
    QStringLiteral("CHOOSE A LANGUAGE=Escoja un idioma"),
    QStringLiteral("CLOSE=Cerrar"),
    QStringLiteral("OPTIONS=Opciones"),
    QStringLiteral("OPTIONS=Otras"),     // the first of two equal keys wins
    QStringLiteral("EMPTY="),            // an empty translation is none
    QStringLiteral("NO EQUALS SIGN"),    // ignored
    QStringLiteral("apply=Aplicar"),     // a lower-case key never matches
    QStringLiteral("A=B=C"),             // the translation may hold "="
    QStringLiteral("SAVE=Guardar"),
    QStringLiteral("PERCENT=Porcentaje"),
    QStringLiteral("FILE=Файл"),         // no ASCII letter to take a hot key
    QStringLiteral("R & D=I + D"),
    QStringLiteral("NAME=Nombre"),
    QStringLiteral("NAME HINT=Nombre del elemento"),
    QStringLiteral("FIRST=Uno"),
    QStringLiteral("SECOND=Dos"),
    QStringLiteral("THIRD=Tres"),
    QStringLiteral("PAGE ONE=Página uno"),
    QStringLiteral("PAGE TWO=Página dos"),
    QStringLiteral("TITLE=Título"),
    QStringLiteral("GROUP=Grupo"),
};

struct CaptionCase {
  const char* In;
  bool Translated;
  const char* Out;
};

}  // namespace

TEST(JovTranslate, KeysAndHotKeysOfCaptions) {
  TableScope scope(Spanish);
  const CaptionCase cases[] = {
      {"E&xport...", true, "&Exportar..."},      // the hot key goes to the first free letter
      {"&Choose a Language:", true, "&Escoja un idioma:"},
      {"Close", true, "Cerrar"},                 // no marker, none gained
      {"  Close ", true, "Cerrar"},              // trimmed before the lookup
      {"&&Close", false, "&&Close"},             // "&&" is kept as text: key "&CLOSE"
      {"R && D", true, "&I + D"},                // "&&" strips to "&": counts as a hot key
      {"Options", true, "Opciones"},             // the first line of the key
      {"Empty", false, "Empty"},
      {"No equals sign", false, "No equals sign"},
      {"Apply", false, "Apply"},
      {"a", true, "B=C"},
      {"?", false, "?"},
      {"%", false, "%"},
      {"0", false, "0"},
      {"", false, ""},
      {"   ", false, ""},
      {"&File", true, "Файл"},                   // no hot key without an ASCII letter
      {"Save...:", true, "Guardar...:"},         // dots, then colon, come back
      {"Percent:", true, "Porcentaje:"},
  };
  for (const CaptionCase& c : cases) {
    QString s = QString::fromUtf8(c.In), used;
    EXPECT_EQ(TranslateCaption(s, used), c.Translated) << c.In;
    if (c.Translated) {
      EXPECT_EQ(s, QString::fromUtf8(c.Out)) << c.In;
    }
  }
}

TEST(JovTranslate, HotKeysSharedByOneWalk) {
  TableScope scope(Spanish);
  QString used;
  QString edit = QStringLiteral("&Edit..."), exportText = QStringLiteral("E&xport...");
  ASSERT_TRUE(TranslateCaption(edit, used));
  ASSERT_TRUE(TranslateCaption(exportText, used));
  EXPECT_EQ(edit, QStringLiteral("&Editar..."));
  EXPECT_EQ(exportText, QStringLiteral("E&xportar..."));  // E is taken: the x
  EXPECT_EQ(used, QStringLiteral("Ex"));
  // Case counts: "e" is still free after "E".
  QString other = QStringLiteral("&Save");
  used = QStringLiteral("G");
  ASSERT_TRUE(TranslateCaption(other, used));
  EXPECT_EQ(other, QStringLiteral("G&uardar"));
}

TEST(JovTranslate, HotKeyAtEndForEastAsianTables) {
  TableScope scope({QStringLiteral("EXPORT=导出"), QStringLiteral("CLOSE=关闭")}, true);
  QString used = QStringLiteral("untouched");
  QString s = QStringLiteral("E&xport...");
  ASSERT_TRUE(TranslateCaption(s, used));
  EXPECT_EQ(s, QStringLiteral("导出(&X)..."));
  EXPECT_EQ(used, QStringLiteral("untouched"));
  QString plain = QStringLiteral("Close");
  ASSERT_TRUE(TranslateCaption(plain, used));
  EXPECT_EQ(plain, QStringLiteral("关闭"));
}

TEST(JovTranslate, KeyRule) {
  EXPECT_EQ(TranslationKey(QStringLiteral(" &Choose a Language: ")), QStringLiteral("CHOOSE A LANGUAGE"));
  EXPECT_EQ(TranslationKey(QStringLiteral("Save...:")), QStringLiteral("SAVE"));
  EXPECT_EQ(TranslationKey(QStringLiteral("Größe")), QStringLiteral("GRößE"));  // ASCII letters only
  EXPECT_EQ(TranslationKey(QStringLiteral("?")), QString());
  EXPECT_EQ(StripHotKey(QStringLiteral("R&&&D")), QStringLiteral("R&D"));
}

TEST(JovTranslate, NoTableChangesNothing) {
  TableScope scope(Spanish);
  LanguageTable = nullptr;
  TForm form(nullptr);
  form.setWindowTitle(QStringLiteral("Close"));
  auto* b = new QPushButton(QStringLiteral("&Edit..."), &form);
  ApplyTranslationHook(&form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Close"));
  EXPECT_EQ(b->text(), QStringLiteral("&Edit..."));
}

// Every kind of control on a real form, through the hook the dialogs call.
TEST(JovTranslate, WalkOverAFormWithEveryKindOfControl) {
  TableScope scope(Spanish);
  ASSERT_EQ(TranslationHook, &TranslateComponents);
  TForm form(nullptr);
  form.setWindowTitle(QStringLiteral("Options"));
  form.setToolTip(QStringLiteral("Name hint"));  // the form's own hint stays
  auto* label = new QLabel(QStringLiteral("&Choose a Language:"), &form);
  label->resize(10, 10);
  auto* edit = new QPushButton(QStringLiteral("&Edit..."), &form);
  edit->setToolTip(QStringLiteral("Name hint"));
  auto* exportButton = new QPushButton(QStringLiteral("E&xport..."), &form);
  auto* check = new QCheckBox(QStringLiteral("&Save"), &form);
  auto* combo = new QComboBox(&form);
  combo->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
  combo->setCurrentIndex(2);
  auto* list = new QListWidget(&form);
  list->addItems({QStringLiteral("First"), QStringLiteral("Unknown")});
  list->setCurrentRow(1);
  auto* group = new QGroupBox(QStringLiteral("Group"), &form);
  auto* radio = new QRadioButton(QStringLiteral("Second"), group);
  auto* tabs = new QTabWidget(&form);
  tabs->addTab(new QWidget, QStringLiteral("Page one"));
  tabs->addTab(new QWidget, QStringLiteral("Page two"));
  auto* bar = new QTabBar(&form);
  bar->addTab(QStringLiteral("Title"));
  auto* menuButton = new QPushButton(QStringLiteral("Close"), &form);
  auto* menu = new QMenu(menuButton);
  QAction* item = menu->addAction(QStringLiteral("&Edit..."));
  menuButton->setMenu(menu);

  ApplyTranslationHook(&form);

  EXPECT_EQ(form.windowTitle(), QStringLiteral("Opciones"));
  EXPECT_EQ(form.toolTip(), QStringLiteral("Name hint"));
  EXPECT_EQ(label->text(), QStringLiteral("&Escoja un idioma:"));
  EXPECT_GT(label->width(), 10);  // grows with its text
  // One walk shares its hot keys: the label took E, so Edit takes its d.
  EXPECT_EQ(edit->text(), QStringLiteral("E&ditar..."));
  EXPECT_EQ(edit->toolTip(), QStringLiteral("Nombre del elemento"));
  EXPECT_EQ(exportButton->text(), QStringLiteral("E&xportar..."));
  EXPECT_EQ(check->text(), QStringLiteral("&Guardar"));
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Uno"));
  EXPECT_EQ(combo->itemText(2), QStringLiteral("Tres"));
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Uno"));
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("Unknown"));
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(group->title(), QStringLiteral("Grupo"));
  EXPECT_EQ(radio->text(), QStringLiteral("Dos"));
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Página uno"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Página dos"));
  EXPECT_EQ(bar->tabText(0), QStringLiteral("Título"));
  EXPECT_EQ(menuButton->text(), QStringLiteral("Cerrar"));
  EXPECT_EQ(item->text(), QStringLiteral("Ed&itar..."));  // E and d were taken
}

// An options page embedded at a fixed place grows to its longer translated texts, but not
// past its parent.
TEST(JovTranslate, AnEmbeddedFormGrowsToItsTranslationWithinItsParent) {
  TableScope scope({QStringLiteral("EDIT=Eine sehr viel längere Beschriftung als vorher")});
  TForm form(nullptr);
  form.resize(400, 200);
  auto* holder = new QWidget(&form);
  holder->setGeometry(0, 0, 300, 100);
  TForm page(nullptr);
  page.setParent(holder);
  auto* box = new QCheckBox(QStringLiteral("&Edit"), &page);
  auto* layout = new QVBoxLayout(&page);
  layout->addWidget(box);
  page.move(10, 10);
  page.adjustSize();
  const int before = page.width();
  ApplyTranslationHook(&form);
  EXPECT_GT(page.width(), before);
  EXPECT_LE(page.x() + page.width(), holder->width());
  EXPECT_GE(page.width(), std::min(box->sizeHint().width(), holder->width() - page.x()));
}

// A host that takes the shape editor's tabs after it was translated itself (the series
// marks' page does so when it is first filled) still gets them translated.
TEST(JovTranslate, ShapeEditorTabsTakenByATranslatedHost) {
  TableScope scope({QStringLiteral("STYLE=Estilo"), QStringLiteral("FORMAT=Formato"), QStringLiteral("TEXT=Texto"),
                    QStringLiteral("GRADIENT=Degradado"), QStringLiteral("SHADOW=Sombra")});
  TForm form(nullptr);
  auto* tabs = new QTabWidget(&form);
  tabs->addTab(new QWidget, QStringLiteral("Style"));
  ApplyTranslationHook(&form);
  ASSERT_EQ(tabs->tabText(0), QStringLiteral("Estilo"));
  InsertShapeEditorTabs(tabs, nullptr);
  QStringList texts;
  for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  EXPECT_EQ(texts, (QStringList{"Estilo", "Formato", "Texto", "Degradado", "Sombra"}));
}
