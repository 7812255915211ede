// Tests of the Search tab: pages of our own found by their captions, explanations,
// memos and sources, with and without AND, each listed once; the progress bar during the
// walk; the combo box's history; a page shown from the results; and the word rules.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "Base.h"
#include "MainTest.h"
#include "TestUtil.h"

namespace SearchTestPages {

// Pages alive now, pages made per class, and the progress bar's positions that the
// pages saw while the search made them.
int Alive = 0;
std::map<QString, int> Made;
QList<int> ProgressSeen;

void Note(const QString& Name) {
  ++Alive;
  ++Made[Name];
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* bar = w->findChild<QProgressBar*>(QStringLiteral("SearchProgress"))) ProgressSeen << bar->value();
}

// A base page with its explanation, counted while alive.
class TSearchPage : public TBaseForm {
  Q_OBJECT
 public:
  TSearchPage(TComponent* AOwner, const QString& Name, const QStringList& Explanation) : TBaseForm(AOwner) {
    Note(Name);
    SetExplanation(Explanation);
  }
  ~TSearchPage() override { --Alive; }
};

class TSearchPageAlpha : public TSearchPage {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSearchPageAlpha(TComponent* AOwner)
      : TSearchPage(AOwner, QStringLiteral("Alpha"), {QStringLiteral("Bars drawn in 3D with a gradient.")}) {}
};

class TSearchPageBeta : public TSearchPage {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSearchPageBeta(TComponent* AOwner)
      : TSearchPage(AOwner, QStringLiteral("Beta"),
                    {QStringLiteral("A flat bar chart."), QString(), QStringLiteral("Seen from the front.")}) {}
};

class TSearchPageGamma : public TSearchPage {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSearchPageGamma(TComponent* AOwner)
      : TSearchPage(AOwner, QStringLiteral("Gamma"), {QStringLiteral("Pie slices explode.")}) {}
};

// A page of its own making: every memo it holds is read.
class TSearchPageMemos : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSearchPageMemos(TComponent* AOwner) : TForm(AOwner) {
    Note(QStringLiteral("Memos"));
    auto* layout = new QVBoxLayout(this);
    for (const char* text : {"first memo", "second memo\na zebra crossing"}) {
      auto* memo = new QPlainTextEdit(this);
      memo->setPlainText(QString::fromLatin1(text));
      layout->addWidget(memo);
    }
  }
  ~TSearchPageMemos() override { --Alive; }
};

}  // namespace SearchTestPages

namespace {

using namespace SearchTestPages;

class SearchPages : public MainFormSettings {
 protected:
  void SetUp() override {
    RegisterClasses({&TSearchPageAlpha::staticMetaObject, &TSearchPageBeta::staticMetaObject,
                     &TSearchPageGamma::staticMetaObject, &TSearchPageMemos::staticMetaObject});
    MainFormSettings::SetUp();
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(WriteTestFile(Folder.filePath(DemoProjectFile), ""));
    ASSERT_TRUE(WriteTestFile(Folder.filePath("Search_Source.cpp"), "// zebra stripes\nint x;\n"));
    ASSERT_TRUE(WriteTestFile(Folder.filePath("Search_Gamma.cpp"), "int bar3d = 0;\n"));
    StoreDemoPath(Folder.path());
    Form->Memo1->setPlainText(
        "Tests\n"
        " Alpha page,TSearchPageAlpha,Search_Alpha\n"
        " Beta page,TSearchPageBeta,Search_Beta\n"
        " Folder only\n");
    Form->Memo2->setPlainText(
        "Features\n"
        " Alpha again,TSearchPageAlpha,Search_Alpha\n"
        " Gamma page,TSearchPageGamma,Search_Gamma\n"
        " Memos page,TSearchPageMemos\n"
        " Source only,TSearchNotRegistered,Search_Source\n");
    Form->LoadDemoTree(Form->TreeView1, Form->Memo1);
    Form->LoadDemoTree(Form->TreeView2, Form->Memo2);
    Made.clear();
    ProgressSeen.clear();
  }
  void TearDown() override {
    MainFormSettings::TearDown();
    UnRegisterClasses({&TSearchPageAlpha::staticMetaObject, &TSearchPageBeta::staticMetaObject,
                       &TSearchPageGamma::staticMetaObject, &TSearchPageMemos::staticMetaObject});
  }
  QStringList Found() const {
    QStringList captions;
    for (QTreeWidgetItemIterator it(Form->TreeSearch); *it; ++it) captions << (*it)->text(0);
    return captions;
  }
  // Types the words into the search box and presses Enter.
  QStringList Search(const QString& Words, bool All, bool InSource) {
    if (Form->CBFindAll->isChecked() != All) QTest::mouseClick(Form->CBFindAll, Qt::LeftButton);
    if (Form->CBSearchSource->isChecked() != InSource) QTest::mouseClick(Form->CBSearchSource, Qt::LeftButton);
    QLineEdit* edit = Form->CBSearch->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, Words);
    QTest::keyClick(Form->CBSearch, Qt::Key_Return);  // where the window's focus sends it
    return Found();
  }
  QTemporaryDir Folder;
};

TEST_F(SearchPages, FindsPagesByTheWordsOfTheirCaptionsExplanationsMemosAndSources) {
  Show();
  ClickTab(Form->PageControl1, Form->TabSearch);
  EXPECT_TRUE(Form->CBSearchSource->isEnabled());
  EXPECT_TRUE(Form->CBSearch->lineEdit()->hasFocus());
  struct Case {
    QString Words;
    bool All, InSource;
    QStringList Found;
  } cases[] = {
      {"explode", true, true, {"Gamma page"}},
      {"bar 3d", true, true, {"Alpha page", "Gamma page"}},  // Gamma through its source
      {"BAR 3D", true, true, {"Alpha page", "Gamma page"}},
      {"bar 3d", true, false, {"Alpha page"}},
      {"bar 3d", false, true, {"Alpha page", "Beta page", "Gamma page"}},
      {"bar  3d", true, true, {}},  // the empty word between two spaces is in no text
      {"bar  3d", false, true, {"Alpha page", "Beta page", "Gamma page"}},
      {"alpha", true, true, {"Alpha page"}},  // in both trees, listed once
      {"zebra", true, true, {"Memos page", "Source only"}},
      {"zebra", true, false, {"Memos page"}},
      {"flat front", true, true, {}},  // words on different lines of the explanation
      {"flat front", false, true, {"Beta page"}},
      {"folder", false, true, {}},  // folders are no pages
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Words.toStdString() + (c.All ? " AND" : " OR") + (c.InSource ? " source" : ""));
    EXPECT_EQ(Search(c.Words, c.All, c.InSource), c.Found);
    EXPECT_EQ(Alive, 0);  // every page made to be read is freed
    EXPECT_EQ(Form->StatusBar1->findChild<QProgressBar*>(), nullptr);
  }
  // Each search made every page once, unless its caption matched first.
  Made.clear();
  Search("alpha", true, true);
  EXPECT_EQ(Made.count("Alpha"), 0u);
  EXPECT_EQ(Made["Beta"], 1);
  EXPECT_EQ(Made["Gamma"], 1);
  EXPECT_EQ(Made["Memos"], 1);
  // The combo box keeps each text searched once.
  EXPECT_EQ(Form->CBSearch->findText("bar 3d"), Form->CBSearch->findText("bar 3d", Qt::MatchExactly));
  int times = 0;
  for (int i = 0; i < Form->CBSearch->count(); ++i) times += Form->CBSearch->itemText(i) == "bar 3d";
  EXPECT_EQ(times, 1);
}

TEST_F(SearchPages, TheProgressBarWalksBothTreesInOrder) {
  Show();
  ClickTab(Form->PageControl1, Form->TabSearch);
  Search("nothing of that kind", true, false);
  // The pages are made at nodes 1 (Alpha) and 2 (Beta) of the 4 of the first tree, and
  // 2 (Gamma) and 3 (Memos) of the 5 of the second (Alpha is not made again):
  // round(1 x 50 / 4) = 12 (halves to even), round(2 x 50 / 4) = 25,
  // 50 + round(2 x 50 / 5) = 70, 50 + round(3 x 50 / 5) = 80.
  EXPECT_EQ(ProgressSeen, (QList<int>{12, 25, 70, 80}));
}

TEST_F(SearchPages, APageIsShownFromTheResultsAndASearchFreesThePageShown) {
  Show();
  ASSERT_EQ(Form->CurrentForm(), nullptr);  // the first node of the first tree is a folder
  Select(Form->TreeView1, Find(Form->TreeView1, "Beta page"));
  ASSERT_NE(Form->CurrentForm(), nullptr);
  ClickTab(Form->PageControl1, Form->TabSearch);
  EXPECT_FALSE(Form->SearchButton->isEnabled());
  QTest::keyClicks(Form->CBSearch->lineEdit(), "explode");
  EXPECT_TRUE(Form->SearchButton->isEnabled());
  QTest::mouseClick(Form->SearchButton, Qt::LeftButton);
  EXPECT_EQ(Form->CurrentForm(), nullptr);
  ASSERT_EQ(Found(), QStringList{"Gamma page"});
  QTreeWidgetItem* node = Form->TreeSearch->topLevelItem(0);
  EXPECT_EQ(NodeLevel(node), 0);
  EXPECT_EQ(Form->TreeView1GetImageIndex(node), 3);
  QTest::mouseClick(Form->TreeSearch->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Form->TreeSearch->visualItemRect(node).center());
  ASSERT_NE(Form->CurrentForm(), nullptr);
  EXPECT_STREQ(Form->CurrentForm()->metaObject()->className(), "SearchTestPages::TSearchPageGamma");
  EXPECT_EQ(Form->CurrentForm()->parentWidget(), Form->TabExample);
  EXPECT_EQ(Form->StatusText(), "Gamma page (Search_Gamma.cpp)");
  EXPECT_TRUE(SourceTabVisible());
  EXPECT_EQ(Form->CurrentUnitName(), "Search_Gamma");
  // Another tab: the search tree's selection goes, that tree's node is shown again.
  ClickTab(Form->PageControl1, Form->TabSheet1);
  EXPECT_EQ(Form->TreeSearch->currentItem(), nullptr);
  EXPECT_STREQ(Form->CurrentForm()->metaObject()->className(), "SearchTestPages::TSearchPageBeta");
  // An empty search only frees the page.
  ClickTab(Form->PageControl1, Form->TabSearch);
  Form->CBSearch->lineEdit()->clear();
  Form->SearchButtonClick();
  EXPECT_EQ(Form->CurrentForm(), nullptr);
  EXPECT_TRUE(Found().isEmpty());
}

// A search made while a page's source is shown: the right side goes back to the Example
// tab, empty, not to the Support tab, and the status bar no longer names the source.
TEST_F(SearchPages, ASearchFromTheSourceTabShowsTheEmptyExampleTabAndClearsThePath) {
  Show();
  ClickTab(Form->PageControl1, Form->TabSheet2);
  Select(Form->TreeView2, Find(Form->TreeView2, "Gamma page"));
  ClickTab(Form->PageExample, Form->TabSource);
  ASSERT_NE(Form->SourceViewer(), nullptr);
  ASSERT_TRUE(Form->StatusText().endsWith("Search_Gamma.cpp")) << Form->StatusText();
  ClickTab(Form->PageControl1, Form->TabSearch);
  ASSERT_EQ(Form->PageExample->currentWidget(), Form->TabSource);
  QTest::keyClicks(Form->CBSearch->lineEdit(), "explode");
  QTest::mouseClick(Form->SearchButton, Qt::LeftButton);
  ASSERT_EQ(Found(), QStringList{"Gamma page"});
  EXPECT_EQ(Form->PageExample->currentWidget(), Form->TabExample);
  EXPECT_EQ(Form->CurrentForm(), nullptr);
  EXPECT_FALSE(SourceTabVisible());
  EXPECT_EQ(Form->StatusText(), QString());
  EXPECT_TRUE(Form->LabelTopic->text().isEmpty());
  // The tab bar shows the Example tab as the current one.
  EXPECT_EQ(Form->PageExample->tabBar()->currentIndex(), Form->PageExample->indexOf(Form->TabExample));
}

TEST_F(SearchPages, WithoutASourceFolderTheSourceChoiceIsOffAndDisabled) {
  ForgetDemoPath();
  QTemporaryDir empty;
  Form->ProgramFolder = empty.path();
  Show();
  ClickTab(Form->PageControl1, Form->TabSearch);
  EXPECT_FALSE(Form->CBSearchSource->isEnabled());
  EXPECT_FALSE(Form->CBSearchSource->isChecked());
  QTest::keyClicks(Form->CBSearch->lineEdit(), "zebra");
  QTest::keyClick(Form->CBSearch->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Found(), QStringList{"Memos page"});
}

TEST(SearchWordsTest, WordsAreCutAtEverySpaceAndMatchedAnywhereInAnyCase) {
  EXPECT_EQ(SearchWords("bar 3d"), (QStringList{"BAR", "3D"}));
  EXPECT_EQ(SearchWords("a  b "), (QStringList{"A", "", "B", ""}));
  QStringList many;
  for (int i = 0; i < 150; ++i) many << QString::number(i);
  EXPECT_EQ(SearchWords(many.join(' ')).size(), MaxSearchWords);
  struct Case {
    QString Text;
    QStringList Words;
    bool All, Matches;
  } cases[] = {
      {"Bars in 3D", {"BAR", "3D"}, true, true},  // inside words too
      {"Bars in 2D", {"BAR", "3D"}, true, false},
      {"Bars in 2D", {"BAR", "3D"}, false, true},
      {"Pie", {"BAR", "3D"}, false, false},
      {"Bars in 3D", {"BAR", "", "3D"}, true, false},
      {"Bars in 3D", {"", ""}, false, false},
      {"", {"X"}, false, false},
      {"anything", {}, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextMatchesWords(c.Text, c.Words, c.All), c.Matches) << c.Text << " " << c.Words.join('|');
}

}  // namespace

#include "Main_Search_test.moc"
