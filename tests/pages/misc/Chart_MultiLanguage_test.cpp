// The multi-language page: the chosen language reaches the page's button and label, the
// pie's sample labels and the chart editor; English comes back exactly.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include "JoExport.h"
#include "JovConst.h"
#include "JovGally.h"
#include "JovEditCha.h"
#include "JovQenCo.h"
#include "JovTranslate.h"
#include "PageTest.h"
#include "Series.h"

namespace {

class ChartMultiLanguageTest : public PageTest {
 protected:
  void TearDown() override {
    SetEnglishLanguage();
    PageTest::TearDown();
  }
  int IndexOf(const char* Caption) { return Control<QComboBox>("ComboBox1")->findText(QString::fromLatin1(Caption)); }
  // Every text of the chart editor that the page's button opens, in walk order.
  QStringList EditorTexts() {
    QStringList texts;
    ModalDialogHook = [&texts](QDialog* Dialog) {
      Dialog->show();
      if (auto* e = Dialog->findChild<TChartEditForm*>()) {
        // Each main tab once, so that the pages made on first show are walked too.
        for (int i = 0; i < e->MainPage->count(); ++i) e->MainPage->setCurrentIndex(i);
        e->MainPage->setCurrentIndex(0);
        VisitFormTexts(Dialog, [&texts](QString& S) {
          texts << S;
          return false;
        });
        Click(e->BClose);
      }
      const int result = Dialog->result();
      Dialog->hide();
      return result;
    };
    Click(Control<QPushButton>("Button1"));
    ModalDialogHook = nullptr;
    return texts;
  }
  QStringList SliceLabels() {
    auto* series = Component<TPieSeries>("Series1");
    QStringList labels;
    for (int i = 0; i < series->Count(); ++i) labels << series->Labels()->GetLabel(i);
    return labels;
  }
};

}  // namespace

TEST_F(ChartMultiLanguageTest, OpensFromEveryNodeWithTheChartAsCreated) {
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    if (!Find(tree, QStringLiteral("Multi-Language"))) continue;
    ASSERT_NE(Open(QStringLiteral("Multi-Language"), tree), nullptr);
    EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TChartMultiLanguage"));
    auto* series = Component<TPieSeries>("Series1");
    EXPECT_EQ(series->Count(), 8);
    EXPECT_EQ(series->OtherSlice()->Style(), poBelowPercent);
    EXPECT_EQ(series->OtherSlice()->Value(), 5);
    EXPECT_EQ(series->PieValues()->Name(), QStringLiteral("Pie"));
    EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 315);
    auto* combo = Control<QComboBox>("ComboBox1");
    EXPECT_EQ(combo->count(), 24);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(23), QStringLiteral("Ukrainian"));
    EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("&Choose a Language:"));
    EXPECT_EQ(Control<QPushButton>("Button1")->text(), QStringLiteral("&Edit Chart..."));
  }
}

TEST_F(ChartMultiLanguageTest, SpanishReachesLabelButtonSlicesAndEditor) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  Choose(Control<QComboBox>("ComboBox1"), IndexOf("Spanish"));
  EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("&Escoja un idioma:"));
  EXPECT_EQ(Control<QPushButton>("Button1")->text(), QStringLiteral("E&ditar gráfico..."));
  const QStringList labels = SliceLabels();
  ASSERT_EQ(labels.size(), 8);
  EXPECT_EQ(labels.at(0), QStringLiteral("Coches"));
  EXPECT_EQ(labels.at(7), QStringLiteral("Sillas"));
  const QStringList texts = EditorTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Cerrar"))) << texts.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("Close")));
}

TEST_F(ChartMultiLanguageTest, EnglishComesBackExactly) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  const QStringList english = EditorTexts();
  const QString editChart = MsgEditChart;
  ASSERT_FALSE(english.isEmpty());
  Choose(Control<QComboBox>("ComboBox1"), IndexOf("German"));
  const QStringList german = EditorTexts();
  EXPECT_NE(german, english);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("&Wählen Sie eine Sprache:"));
  EXPECT_TRUE(LanguageTable);
  Choose(Control<QComboBox>("ComboBox1"), 0);
  EXPECT_EQ(LanguageTable, nullptr);
  EXPECT_FALSE(LanguageHotKeyAtEnd);
  EXPECT_TRUE(LanguageCanUpperCase);
  EXPECT_EQ(MsgEditChart, editChart);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("&Choose a Language:"));
  EXPECT_EQ(Control<QPushButton>("Button1")->text(), QStringLiteral("E&dit Chart..."));
  EXPECT_EQ(EditorTexts(), english);
}

// A language shown again later: the combo says English, the language stays active.
TEST_F(ChartMultiLanguageTest, ShownAgainTheComboSaysEnglishAndTheLanguageStays) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  Choose(Control<QComboBox>("ComboBox1"), IndexOf("Spanish"));
  const QPointer<TBaseForm> first = Page;
  // Another node, then this one again: a new page.
  Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(MsgEditChart, QStringLiteral("E&ditar gráfico..."));
  EXPECT_EQ(SliceLabels().at(0), QStringLiteral("Coches"));
}

namespace {

// The languages of other scripts as the page offers them, with texts copied from their
// tables and messages.
struct ScriptCase {
  const char* Caption;
  bool HotKeyAtEnd;
  const char* Label;   // "&Choose a Language:" translated
  const char* Button;  // MsgEditChart
  const char* Car;     // MsgSampleCars
  const char* Close;   // CLOSE=
};
const ScriptCase ScriptCases[] = {
    {"Japanese", true, "言語を選択してください(&C):", "グラフの編集(&D)...", "自動車", "閉じる"},
    {"Chinese Simp.", true, "选择语言(&C):", "编辑图表(&D)...", "汽车", "关闭"},
    {"Chinese Trad.", true, "選擇語言(&C):", "編輯圖表(&D)...", "汽車", "關閉"},
    {"Arabic", false, "اختر لغة:", "&تحرير المخطط...", "سيارات", "إغلاق"},
    {"Hebrew", false, "בחר שפה:", "&עריכת תרשים...", "מכוניות", "סגור"},
};

}  // namespace

// Each language of another script is offered under its caption and switches the flags, the
// label (with the English hot key at its end in Chinese and Japanese), the button, the
// slices and the chart editor.
TEST_F(ChartMultiLanguageTest, ScriptLanguagesReachLabelButtonSlicesAndEditor) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  auto* combo = Control<QComboBox>("ComboBox1");
  for (const ScriptCase& c : ScriptCases) {
    SCOPED_TRACE(c.Caption);
    const int index = IndexOf(c.Caption);
    ASSERT_GT(index, 0);
    EXPECT_TRUE(combo->model()->flags(combo->model()->index(index, 0)) & Qt::ItemIsEnabled);
    Choose(combo, index);
    EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.Caption));
    EXPECT_EQ(LanguageHotKeyAtEnd, c.HotKeyAtEnd);
    EXPECT_EQ(LanguageCanUpperCase, !c.HotKeyAtEnd);
    EXPECT_EQ(Control<QLabel>("Label1")->text(), QString::fromUtf8(c.Label));
    EXPECT_EQ(Control<QPushButton>("Button1")->text(), QString::fromUtf8(c.Button));
    EXPECT_EQ(SliceLabels().value(0), QString::fromUtf8(c.Car));
    const QStringList texts = EditorTexts();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.Close))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Close")));
  }
}

// Japanese straight after Spanish: the label is translated from its English caption again,
// so it shows the Japanese text, the hot key "(&C)" and the colon.
TEST_F(ChartMultiLanguageTest, JapaneseAfterSpanishTranslatesTheLabelFromEnglish) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  auto* combo = Control<QComboBox>("ComboBox1");
  Choose(combo, IndexOf("Spanish"));
  ASSERT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("&Escoja un idioma:"));
  // The one item that starts with a J, reached in one step.
  QTest::keyClick(combo, Qt::Key_J);
  ASSERT_EQ(combo->currentText(), QStringLiteral("Japanese"));
  EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("言語を選択してください(&C):"));
  EXPECT_TRUE(LanguageHotKeyAtEnd);
  EXPECT_FALSE(LanguageCanUpperCase);
  // Qt reads the hot key at the end as the label's Alt+C.
  EXPECT_EQ(QKeySequence::mnemonic(Control<QLabel>("Label1")->text()), QKeySequence(Qt::ALT | Qt::Key_C));
}

// With every language's texts there, no item of the combo box is greyed.
TEST_F(ChartMultiLanguageTest, EveryLanguageCanBeChosen) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  auto* combo = Control<QComboBox>("ComboBox1");
  ASSERT_EQ(combo->count(), 24);
  for (int i = 0; i < combo->count(); ++i)
    EXPECT_TRUE(combo->model()->flags(combo->model()->index(i, 0)) & Qt::ItemIsEnabled) << combo->itemText(i).toStdString();
}

// Not a check: grabs the chart editor's tabs, the export dialog and the gallery in English and
// other languages into $PLOTVANE_LOOK_DIR (default /tmp/look), to look at them.
//   test_pages --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_Look*
TEST_F(ChartMultiLanguageTest, DISABLED_LookAtTheEditorsInOtherLanguages) {
  ASSERT_NE(Open(QStringLiteral("Multi-Language")), nullptr);
  const QString dir = qEnvironmentVariable("PLOTVANE_LOOK_DIR", QStringLiteral("/tmp/look"));
  QDir().mkpath(dir);
  for (const char* language : {"English", "German", "French", "Portuguese", "Spanish", "Polish", "Hungarian", "Russian",
                               "Japanese", "Chinese Simp.", "Chinese Trad.", "Arabic", "Hebrew"}) {
    const int index = IndexOf(language);
    if (index < 0 || !(Control<QComboBox>("ComboBox1")->model()->flags(
                           Control<QComboBox>("ComboBox1")->model()->index(index, 0)) & Qt::ItemIsEnabled))
      continue;
    Choose(Control<QComboBox>("ComboBox1"), index);
    QTest::qWait(50);  // the panel lays its longer texts out
    const QString prefix = dir + QLatin1Char('/') + QString::fromLatin1(language);
    Page->grab().save(prefix + QStringLiteral("_page.png"));
    int shot = 0;
    ModalDialogHook = [&](QDialog* Dialog) {
      Dialog->show();
      QTest::qWait(50);
      if (auto* e = Dialog->findChild<TChartEditForm*>()) {
        for (int i = 0; i < e->MainPage->count(); ++i) {
          e->MainPage->setCurrentIndex(i);
          QTest::qWait(20);
          Dialog->grab().save(QStringLiteral("%1_editor%2.png").arg(prefix).arg(i));
          // The pages of the tab's own tab sheets too (the chart's and the series' pages).
          QTabWidget* inner = e->MainPage->currentWidget()->findChild<QTabWidget*>();
          for (int k = 1; inner && k < inner->count(); ++k) {
            inner->setCurrentIndex(k);
            QTest::qWait(20);
            Dialog->grab().save(QStringLiteral("%1_editor%2_%3.png").arg(prefix).arg(i).arg(k));
          }
          if (inner) inner->setCurrentIndex(0);
        }
      } else {
        Dialog->grab().save(QStringLiteral("%1_dialog%2.png").arg(prefix).arg(shot++));
      }
      Dialog->hide();
      return int(QDialog::Rejected);
    };
    Click(Control<QPushButton>("Button1"));
    ShowExportDialog(Page->Self(), Page->Chart1);
    const QMetaObject* seriesClass = nullptr;
    const QMetaObject* functionClass = nullptr;
    bool view3D = true;
    int sub = 0;
    ShowGalleryDialog(Page->Self(), nullptr, true, seriesClass, view3D, functionClass, false, sub);
    ModalDialogHook = nullptr;
  }
}
