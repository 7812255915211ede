// Tests of the Source Code tab: the source folder (stored, stale, found from the
// program's location, chosen with "C&onfigure..."), the viewer with its highlighting
// checked on the document's formats, the find dialog driven by keys and clicks, and a
// source that cannot be read.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include "Dialogs.h"
#include "MainTest.h"
#include "TestUtil.h"

namespace {

// A source whose keywords, comments and literals are known: its bold runs and its
// comment runs are listed below it by hand.
const QString UnitA = QStringLiteral(
    "// Unit A: a class of its own\n"
    "#include \"Base.h\"\n"
    "\n"
    "namespace Pages {\n"
    "/* block comment\n"
    "   with class inside */\n"
    "class TUnitA : public TBaseForm {\n"
    " public:\n"
    "  int Value = 0x1F;  // the value\n"
    "  const char* Text = \"return // no comment\";\n"
    "  char Quote = '\\'';\n"
    "  Class interface; int32_t begin2;\n"
    "};\n"
    "}  // end");  // no line break after the last comment
const QStringList UnitABold = {"namespace", "class", "public", "public", "int", "const", "char", "char"};
const QStringList UnitAComments = {"// Unit A: a class of its own", "/* block comment\n   with class inside */",
                                   "// the value", "// end"};

// The runs of the viewer's text whose characters are bold (Comments false) or navy
// italics (Comments true); a line break joins a run when the characters on both sides
// belong to it.
QStringList FormatRuns(QTextEdit* Viewer, bool Comments) {
  QTextDocument* doc = Viewer->document();
  const QString text = doc->toPlainText();
  QList<bool> on(text.size(), false);
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat cf = f.charFormat();
      const bool bold = cf.fontWeight() == QFont::Bold;
      const bool navyItalic = cf.fontItalic() && cf.foreground().color() == QColor(0, 0, 128);
      const bool yes = Comments ? navyItalic && !bold : bold && !navyItalic;
      for (int i = 0; i < f.length() && f.position() + i < text.size(); ++i) on[f.position() + i] = yes;
    }
  for (int i = 1; i + 1 < text.size(); ++i)
    if (text.at(i) == QLatin1Char('\n') && on.at(i - 1) && on.at(i + 1)) on[i] = true;
  QStringList runs;
  for (int i = 0; i < text.size();) {
    if (!on.at(i)) {
      ++i;
      continue;
    }
    int end = i;
    while (end < text.size() && on.at(end)) ++end;
    runs << text.mid(i, end - i);
    i = end;
  }
  return runs;
}

class SourceViewer : public MainFormSettings {
 protected:
  void SetUp() override {
    MainFormSettings::SetUp();
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(WriteTestFile(Folder.filePath(DemoProjectFile), "// starts every page\n"));
    ASSERT_TRUE(WriteTestFile(Folder.filePath("Unit_A.cpp"), UnitA.toUtf8()));
    ASSERT_TRUE(QDir(Folder.path()).mkdir("Unit_Dir.cpp"));  // a folder where a file should be
    ASSERT_TRUE(Empty.isValid());
    Form->Memo2->setPlainText(
        "Sources\n"
        " Page A,TWelcomeForm,Unit_A\n"
        " Page A again,TWelcomeForm,Unit_A\n"
        " Page B,TWelcomeForm,Unit_B\n"
        " Page C,TWelcomeForm,Unit_Dir\n"
        " Outline,TWelcomeForm,Line_Outline\n"
        " Welcome,TWelcomeForm,Main\n"
        " No source,TWelcomeForm\n");
    Form->LoadDemoTree(Form->TreeView2, Form->Memo2);
  }
  void ShowPage(const QString& Caption) {
    if (!Form->isVisible()) Show();
    if (Form->PageControl1->currentWidget() != Form->TabSheet2) ClickTab(Form->PageControl1, Form->TabSheet2);
    Select(Form->TreeView2, Find(Form->TreeView2, Caption));
  }
  // The page's source through a click on the tab; the messages of what failed.
  QStringList ShowSourceOf(const QString& Caption) {
    ShowPage(Caption);
    QStringList shown;
    Application()->OnException = [&](TObject*, const std::exception& E) { shown << ExceptionMessage(E); };
    ClickTab(Form->PageExample, Form->TabSource);
    Application()->OnException = nullptr;
    return shown;
  }
  QTemporaryDir Folder, Empty;
};

TEST_F(SourceViewer, ShowsTheSourceReadOnlyFixedPitchWithKeywordsBoldAndCommentsNavyItalic) {
  StoreDemoPath(Folder.path());
  EXPECT_EQ(ShowSourceOf("Page A"), QStringList());
  QTextEdit* viewer = Form->SourceViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->toPlainText(), UnitA);
  EXPECT_TRUE(viewer->isReadOnly());
  EXPECT_EQ(viewer->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_TRUE(QFontInfo(viewer->document()->defaultFont()).fixedPitch());
  EXPECT_EQ(viewer->document()->defaultFont().pointSize(), 9);
  EXPECT_EQ(FormatRuns(viewer, false), UnitABold);
  EXPECT_EQ(FormatRuns(viewer, true), UnitAComments);
  EXPECT_FALSE(viewer->textCursor().hasSelection());
  EXPECT_EQ(Form->StatusText(), QDir::toNativeSeparators(QDir(Folder.path()).absoluteFilePath("Unit_A.cpp")));
  EXPECT_EQ(Form->focusWidget(), viewer);
  EXPECT_EQ(Form->SourceUnit(), "Unit_A");
  EXPECT_FALSE(Form->ButtonConfig->isVisible());  // a folder of the user's is stored
}

TEST(SourceHighlight, KeywordsAreTheCppOnesAsWritten) {
  struct Case {
    const char* Word;
    bool Keyword;
  } cases[] = {{"class", true},      {"Class", false}, {"override", true}, {"constexpr", true},
               {"nullptr", true},    {"begin", false}, {"interface", false}, {"int32_t", false},
               {"", false},          {"co_await", true}, {"classes", false}};
  for (const Case& c : cases) EXPECT_EQ(IsSourceKeyword(QString::fromLatin1(c.Word)), c.Keyword) << c.Word;
}

TEST(SourceHighlight, CommentsAndLiteralsRunToTheirEnds) {
  struct Case {
    QString Text;
    QStringList Bold, Comments;
  } cases[] = {
      // Unclosed: to the end of the text.
      {"int a; /* open", {"int"}, {"/* open"}},
      {"// only", {}, {"// only"}},
      {"\"unclosed // string\nint b;", {"int"}, {}},
      {"R\"x(raw \" // not)x\" return", {"return"}, {}},
      {"a/b; c//d\r\nvoid", {"void"}, {"//d"}},
      {"1'000 for 0x1e+int", {"for", "int"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    QTextEdit viewer;
    viewer.setPlainText(c.Text);
    HighlightSource(&viewer);
    EXPECT_EQ(FormatRuns(&viewer, false), c.Bold);
    EXPECT_EQ(FormatRuns(&viewer, true), c.Comments);
    EXPECT_TRUE(viewer.updatesEnabled());
  }
}

TEST_F(SourceViewer, SelectingAPageOfTheSameUnitKeepsTheTextAsItIs) {
  StoreDemoPath(Folder.path());
  ShowSourceOf("Page A");
  QPointer<QTextEdit> viewer = Form->SourceViewer();
  ASSERT_FALSE(viewer.isNull());
  ASSERT_TRUE(WriteTestFile(Folder.filePath("Unit_A.cpp"), "changed"));
  ClickTab(Form->PageExample, Form->TabExample);
  ShowSourceOf("Page A again");
  EXPECT_EQ(Form->SourceViewer(), viewer.data());
  EXPECT_EQ(viewer->toPlainText(), UnitA);
  // Nor through a page without a unit, whose tab is hidden and never entered.
  ShowPage("No source");
  EXPECT_FALSE(SourceTabVisible());
  ShowSourceOf("Page A");
  EXPECT_EQ(Form->SourceViewer(), viewer.data());
  EXPECT_EQ(viewer->toPlainText(), UnitA);
}

TEST_F(SourceViewer, AFileThatCannotBeReadShowsTheSystemsErrorAndLeavesTheViewerEmpty) {
  StoreDemoPath(Folder.path());
  struct Case {
    const char* Caption;
    const char* File;
    const char* Reason;
  } cases[] = {{"Page B", "Unit_B.cpp", "No such file or directory"}, {"Page C", "Unit_Dir.cpp", "Is a directory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption);
    ShowSourceOf("Page A");
    ClickTab(Form->PageExample, Form->TabExample);
    const QStringList shown = ShowSourceOf(c.Caption);
    const QString path = QDir(Folder.path()).absoluteFilePath(c.File);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Cannot open file \"%1\". %2").arg(path, c.Reason)});
    ASSERT_NE(Form->SourceViewer(), nullptr);
    EXPECT_TRUE(Form->SourceViewer()->toPlainText().isEmpty());
    EXPECT_TRUE(Form->SourceUnit().isEmpty());
    ClickTab(Form->PageExample, Form->TabExample);
  }
}

TEST_F(SourceViewer, WithoutAFolderOnlyTheConfigureButtonShowsAndAStaleFolderIsForgotten) {
  Form->ProgramFolder = Empty.path();
  for (const QString& stored : {QString(), Empty.path()}) {
    SCOPED_TRACE(stored.toStdString());
    if (!stored.isEmpty()) StoreDemoPath(stored);  // holds no example sources
    EXPECT_EQ(ShowSourceOf("Page A"), QStringList());
    EXPECT_EQ(Form->SourceViewer(), nullptr);
    EXPECT_TRUE(Form->ButtonConfig->isVisible());
    EXPECT_EQ(Form->ButtonConfig->text(), "C&onfigure...");
    EXPECT_TRUE(StoredDemoPath().isEmpty());
    ClickTab(Form->PageExample, Form->TabExample);
  }
}

TEST_F(SourceViewer, TheDefaultFolderIsTheProjectsPagesFolderFoundFromTheProgram) {
  // A folder of the project two levels down stands for the folder the program runs in.
  Form->ProgramFolder = TestDataPath("../browser");
  const QString pages = QDir::cleanPath(TestDataPath("../../pages"));
  EXPECT_EQ(Form->GetDemoPath(), pages);
  EXPECT_EQ(ShowSourceOf("Outline"), QStringList());
  ASSERT_NE(Form->SourceViewer(), nullptr);
  // The page stands in the folder of its branch.
  QFile file(pages + "/styles/standard/Line_Outline.cpp");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(Form->StatusText(), QDir::toNativeSeparators(file.fileName()));
  EXPECT_EQ(Form->SourceViewer()->toPlainText(), QString::fromUtf8(file.readAll()));
  EXPECT_TRUE(FormatRuns(Form->SourceViewer(), false).contains("class"));
  EXPECT_FALSE(Form->ButtonConfig->isVisible());  // a folder is found: nothing to configure
  // No empty strip is left where the button stood: the viewer starts at the tab's top
  // (once the tab is laid out again, as the user sees it).
  QTest::qWait(20);
  EXPECT_LE(Form->SourceViewer()->mapTo(Form->TabSource, QPoint(0, 0)).y(), 1);
  // The welcome page shows the source of the browser's main unit, which lies beside.
  ClickTab(Form->PageExample, Form->TabExample);
  EXPECT_EQ(ShowSourceOf("Welcome"), QStringList());
  ASSERT_NE(Form->SourceViewer(), nullptr);
  const QString main = QDir::cleanPath(TestDataPath("../../browser/Main.cpp"));
  EXPECT_EQ(Form->StatusText(), QDir::toNativeSeparators(main));
  EXPECT_TRUE(Form->SourceViewer()->toPlainText().contains("TJov6Form::TJov6Form"));
}

TEST(SourceFolder, IsFoundAtOrAboveTheGivenFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir dir(root.path());
  ASSERT_TRUE(dir.mkpath("pages") && dir.mkpath("a/b/c/d/e") && dir.mkpath("x/own"));
  ASSERT_TRUE(WriteTestFile(root.filePath("pages/" + DemoProjectFile), ""));
  ASSERT_TRUE(WriteTestFile(root.filePath("x/own/" + DemoProjectFile), ""));
  const QString pages = QDir::cleanPath(root.filePath("pages"));
  struct Case {
    QString From, Found;
  } cases[] = {{root.path(), pages},
               {root.filePath("pages"), pages},
               {root.filePath("a/b/c/d"), pages},  // four folders up
               {root.filePath("a/b/c/d/e"), ""},   // five: too far
               {root.filePath("x/own"), QDir::cleanPath(root.filePath("x/own"))},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(FindDemoFolder(c.From), c.Found) << c.From.toStdString();
}

TEST_F(SourceViewer, ConfigureStoresTheChosenFolderAndShowsTheSource) {
  Form->ProgramFolder = Empty.path();
  ShowSourceOf("Page A");
  ASSERT_TRUE(Form->ButtonConfig->isVisible());
  // Cancelled: nothing stored.
  QString caption;
  ModalDialogHook = [&](QDialog* Dialog) {
    caption = Dialog->windowTitle();
    return int(QDialog::Rejected);
  };
  QTest::mouseClick(Form->ButtonConfig, Qt::LeftButton);
  EXPECT_EQ(caption, "Folder with Plotvane Qen v6 Demo Sources");
  EXPECT_TRUE(StoredDemoPath().isEmpty());
  EXPECT_EQ(Form->SourceViewer(), nullptr);
  // Chosen: stored, and the source shows.
  ModalDialogHook = [&](QDialog* Dialog) {
    auto* files = qobject_cast<QFileDialog*>(Dialog);
    EXPECT_NE(files, nullptr);
    if (!files) return int(QDialog::Rejected);
    EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
    files->setDirectory(Folder.path());
    return int(QDialog::Accepted);
  };
  QTest::mouseClick(Form->ButtonConfig, Qt::LeftButton);
  ModalDialogHook = nullptr;
  EXPECT_EQ(StoredDemoPath(), QDir::cleanPath(Folder.path()));
  ASSERT_NE(Form->SourceViewer(), nullptr);
  EXPECT_EQ(Form->SourceViewer()->toPlainText(), UnitA);
  EXPECT_FALSE(Form->ButtonConfig->isVisible());
}

// "C&onfigure..." shows only while no folder is found: not beside the source of the
// default folder, nor beside a stored one. Run all the same, it replaces the shown source.
TEST_F(SourceViewer, ConfigureHidesWhileAFolderIsFoundAndReplacesTheSourceOfTheDefaultFolder) {
  ASSERT_TRUE(WriteTestFile(Empty.filePath(DemoProjectFile), ""));
  ASSERT_TRUE(WriteTestFile(Empty.filePath("Unit_A.cpp"), "int fromTheDefault;"));
  Form->ProgramFolder = Empty.path();
  ShowSourceOf("Page A");
  ASSERT_NE(Form->SourceViewer(), nullptr);
  EXPECT_EQ(Form->SourceViewer()->toPlainText(), "int fromTheDefault;");
  EXPECT_TRUE(StoredDemoPath().isEmpty());
  EXPECT_FALSE(Form->ButtonConfig->isVisible());
  ModalDialogHook = [&](QDialog* Dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(Dialog)) files->setDirectory(Folder.path());
    return int(QDialog::Accepted);
  };
  Form->ButtonConfigClick();
  ModalDialogHook = nullptr;
  EXPECT_FALSE(Form->ButtonConfig->isVisible());
  ASSERT_NE(Form->SourceViewer(), nullptr);
  EXPECT_EQ(Form->SourceViewer()->toPlainText(), UnitA);
}

TEST_F(SourceViewer, TheFindDialogOpensOnF3AndCtrlFAndSelectsTheNextHit) {
  StoreDemoPath(Folder.path());
  ShowSourceOf("Page A");
  QTextEdit* viewer = Form->SourceViewer();
  ASSERT_NE(viewer, nullptr);
  QTest::keyClick(viewer, Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(Form->FindDialog1(), nullptr);
  QDialog* dialog = Form->FindDialog1()->Dialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(dialog->pos(), viewer->mapToGlobal(QPoint(0, 0)));
  EXPECT_FALSE(dialog->findChild<QGroupBox*>("Direction")->isVisible());  // no up/down choice
  auto* edit = dialog->findChild<QLineEdit*>("FindEdit");
  auto* next = dialog->findChild<QPushButton*>("FindNext");
  auto* matchCase = dialog->findChild<QCheckBox*>("MatchCase");
  auto* wholeWord = dialog->findChild<QCheckBox*>("WholeWord");
  ASSERT_TRUE(edit && next && matchCase && wholeWord);
  EXPECT_FALSE(next->isEnabled());
  dialog->grab().save(QDir::temp().filePath("FindDialog.png"));

  auto findNext = [&] {
    QTest::mouseClick(next, Qt::LeftButton);
    const QTextCursor c = viewer->textCursor();
    return std::make_pair(int(c.selectionStart()), c.selectedText());
  };
  QTest::keyClicks(edit, "value");
  const int first = int(UnitA.indexOf("Value")), second = int(UnitA.indexOf("value"));
  EXPECT_EQ(findNext(), std::make_pair(first, QString("Value")));
  EXPECT_EQ(Form->focusWidget(), viewer);
  EXPECT_EQ(findNext(), std::make_pair(second, QString("value")));
  EXPECT_EQ(findNext(), std::make_pair(second, QString("value")));  // no hit further on: no change

  // Match case, from the top again: the comment's "value" is no hit.
  viewer->setTextCursor(QTextCursor(viewer->document()));
  QTest::mouseClick(matchCase, Qt::LeftButton);
  edit->clear();
  QTest::keyClicks(edit, "Value");
  EXPECT_EQ(findNext(), std::make_pair(first, QString("Value")));
  EXPECT_EQ(findNext(), std::make_pair(first, QString("Value")));
  QTest::mouseClick(matchCase, Qt::LeftButton);

  // Whole words: "Unit" of the first comment, never the one inside "TUnitA".
  viewer->setTextCursor(QTextCursor(viewer->document()));
  edit->clear();
  QTest::keyClicks(edit, "Unit");
  EXPECT_EQ(findNext(), std::make_pair(int(UnitA.indexOf("Unit")), QString("Unit")));
  EXPECT_EQ(findNext(), std::make_pair(int(UnitA.indexOf("UnitA")), QString("Unit")));
  viewer->setTextCursor(QTextCursor(viewer->document()));
  QTest::mouseClick(wholeWord, Qt::LeftButton);
  EXPECT_EQ(findNext(), std::make_pair(int(UnitA.indexOf("Unit")), QString("Unit")));
  EXPECT_EQ(findNext(), std::make_pair(int(UnitA.indexOf("Unit")), QString("Unit")));

  // Closed, F3 brings the same dialog back.
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  QTest::keyClick(viewer, Qt::Key_F3);
  EXPECT_EQ(Form->FindDialog1()->Dialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  // Other keys reach the text: the caret moves, nothing is typed.
  QTest::keyClick(viewer, Qt::Key_X);
  EXPECT_EQ(viewer->toPlainText(), UnitA);
}

// Pages stand in the folder of their branch, one or two levels below the source folder.
TEST(SourceFolder, AUnitIsFoundInTheFolderOfItsBranch) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir dir(root.path());
  ASSERT_TRUE(dir.mkpath("pages/tools") && dir.mkpath("pages/styles/bar") && dir.mkpath("pages/a/b/c") &&
              dir.mkpath("browser"));
  for (const char* f : {"pages/Top.cpp", "pages/tools/Tool_One.cpp", "pages/styles/bar/Bar_Two.cpp",
                        "pages/styles/bar/Top.cpp", "pages/a/b/c/Deep.cpp", "browser/Main.cpp"})
    ASSERT_TRUE(WriteTestFile(root.filePath(f), ""));
  const QString pages = root.filePath("pages");
  auto at = [&](const char* Path) { return QDir::cleanPath(root.filePath(Path)); };
  // Only a folder of example sources is looked into.
  EXPECT_EQ(QDir::cleanPath(SourceFilePath(pages, "Tool_One")), at("pages/Tool_One.cpp"));
  ASSERT_TRUE(WriteTestFile(root.filePath("pages/" + DemoProjectFile), ""));
  struct Case {
    const char* Unit;
    QString Path;
  } cases[] = {{"Top", at("pages/Top.cpp")},  // the folder itself first
               {"Tool_One", at("pages/tools/Tool_One.cpp")},
               {"Bar_Two", at("pages/styles/bar/Bar_Two.cpp")},
               {"Deep", at("pages/Deep.cpp")},  // three levels down is no branch folder
               {"Missing", at("pages/Missing.cpp")},
               {"Main", at("browser/Main.cpp")}};
  for (const Case& c : cases) EXPECT_EQ(QDir::cleanPath(SourceFilePath(pages, c.Unit)), c.Path) << c.Unit;
}

}  // namespace
