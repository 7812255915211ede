// Tests of the Support tab: the topic and the cleared memo on entering it, the Send
// button following the memo, the system details added on each sending, and the hand-over
// to a stand-in xdg-email first on PATH that records the arguments it was given.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "Chart.h"
#include "JovExport.h"
#include "MainTest.h"
#include "TestUtil.h"

namespace {

// Drives the real form with simulated keys and clicks and watches three outlets: the argument log
// written by a shell script, the message texts in Boxes and the exception texts in Errors. SetUp
// puts the temporary directory first on PATH and loads a two-page tree. A sending test then
// installs the script, opens the Support tab for a page, types, clicks Send and reads the log back
// through Arguments. CpuModelName reads the processor name independently of the program, giving an
// expected value for the CPU line, or an empty string where the system names none.
std::string CpuModelName() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    // With start position 0, rfind can match only at the beginning, so this is a prefix test.
    if (line.rfind("model name", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    // On an all-blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase
    // stays valid on the empty string.
    value.erase(value.find_last_not_of(" \t\r") + 1);
    return value;
  }
  return {};
}

class SupportMail : public MainForm {
 protected:
  void SetUp() override {
    MainForm::SetUp();
    ASSERT_TRUE(Dir.isValid());
    OldPath = qgetenv("PATH");
    Log = Dir.filePath("args");
    // The old PATH stays behind the new entry, so other programs are still found; a bare xdg-email
    // resolves to the script only while that file exists.
    qputenv("PATH", (Dir.path() + QLatin1Char(':')).toUtf8() + OldPath);
    // The third field is the unit, which becomes the topic: Some_Unit for the first page, nothing
    // for the second.
    Form->Memo2->setPlainText(
        "Pages\n"
        " With unit,TWelcomeForm,Some_Unit\n"
        " Without unit,TWelcomeForm\n");
    Form->LoadDemoTree(Form->TreeView2, Form->Memo2);
    MessageBoxHook = [this](const TMessageBoxRequest& R) {
      Boxes << R.Text;
      return mrOk;
    };
    Application()->OnException = [this](TObject*, const std::exception& E) { Errors << ExceptionMessage(E); };
  }
  // Both hooks capture this fixture, so they must be cleared before it is destroyed. PATH and the
  // mail program outlast a single test and are put back for the next one.
  void TearDown() override {
    MessageBoxHook = nullptr;
    Application()->OnException = nullptr;
    qputenv("PATH", OldPath);
    SetMailProgram(QStringLiteral("xdg-email"));
    MainForm::TearDown();
  }
  // The stand-in writes each argument followed by a NUL byte, then ends with Code.
  void InstallMailer(int Code) {
    const QString script = Dir.filePath("xdg-email");
    // The first command empties the log, so it holds only the latest run. NUL separates the
    // arguments because the body itself contains line breaks, while an argument can never contain
    // a NUL.
    ASSERT_TRUE(WriteTestFile(script, QStringLiteral("#!/bin/sh\n"
                                                     ": > '%1'\n"
                                                     "for a in \"$@\"; do printf '%s\\0' \"$a\" >> '%1'; done\n"
                                                     "exit %2\n")
                                          .arg(Log)
                                          .arg(Code)
                                          .toUtf8()));
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    SetMailProgram(QStringLiteral("xdg-email"));
  }
  // The closing NUL leaves one empty piece after the split: "a", NUL, "b", NUL gives "a", "b" and
  // "". Only that piece is dropped, so a genuinely empty argument survives. Without a log the list
  // is empty.
  QStringList Arguments() const {
    QFile f(Log);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
    if (!args.isEmpty() && args.last().isEmpty()) args.removeLast();
    return args;
  }
  // The node is selected before the tab is clicked, because the topic is filled in on entering the
  // tab.
  void OpenSupportFor(const QString& Caption) {
    if (!Form->isVisible()) Show();
    if (Form->PageControl1->currentWidget() != Form->TabSheet2) ClickTab(Form->PageControl1, Form->TabSheet2);
    Select(Form->TreeView2, Find(Form->TreeView2, Caption));
    ClickTab(Form->PageExample, Form->TabSupport);
  }
  QTemporaryDir Dir;
  QByteArray OldPath;
  QString Log;
  QStringList Boxes, Errors;
};

TEST_F(SupportMail, EnteringTheTabShowsTheTopicAndAClearedFocusedMemo) {
  EXPECT_FALSE(Form->BSupport->isEnabled());
  EXPECT_EQ(Form->BSupport->text(), "&Send !");
  Form->MemoSupport->setPlainText("left over");
  OpenSupportFor("With unit");
  EXPECT_EQ(Form->LabelTopic->text(), "Some_Unit");
  EXPECT_TRUE(Form->MemoSupport->toPlainText().isEmpty());
  EXPECT_EQ(Form->focusWidget(), Form->MemoSupport);
  EXPECT_FALSE(Form->BSupport->isEnabled());
  QTest::keyClicks(Form->MemoSupport, "Hi");
  EXPECT_TRUE(Form->BSupport->isEnabled());
  QTest::keyClick(Form->MemoSupport, Qt::Key_Backspace);
  QTest::keyClick(Form->MemoSupport, Qt::Key_Backspace);
  EXPECT_FALSE(Form->BSupport->isEnabled());
  // The banner chart: a title and nothing else.
  EXPECT_EQ(Form->Chart1->Title()->Text()->Text().trimmed(), "Ask Quorin Support:");
  EXPECT_FALSE(Form->Chart1->AxisVisible());
  EXPECT_FALSE(Form->Chart1->View3DWalls());
  EXPECT_EQ(Form->Chart1->Title()->Font()->Gradient()->Balance(), 75);
}

TEST_F(SupportMail, TheQuestionGoesWithTheSystemDetailsAsArgumentsOfTheMailProgram) {
  InstallMailer(0);
  OpenSupportFor("With unit");
  // Quotes, a command substitution and a leading option stay text of the question.
  const QString question = "--attach /etc/passwd $(touch '" + Dir.filePath("pwned") + "') \"q\" `id`";
  QTest::keyClicks(Form->MemoSupport, question);
  QTest::mouseClick(Form->BSupport, Qt::LeftButton);
  EXPECT_EQ(Errors, QStringList());
  EXPECT_EQ(Boxes, QStringList{"Email to Quorin Support is now at your Outbox."});
  const QStringList args = Arguments();
  ASSERT_EQ(args.size(), 6) << args.join('|');
  EXPECT_EQ(args.mid(0, 4), (QStringList{"--utf8", "--subject", "[Jov6New: Some_Unit]", "--body"}));
  // The details are appended to the memo itself, so the body sent and the text on screen must be
  // equal.
  EXPECT_EQ(args.at(4), Form->MemoSupport->toPlainText());
  EXPECT_EQ(args.at(5), SupportAddress);
  // The file would exist if a shell had evaluated the command substitution in the question.
  EXPECT_FALSE(QFile::exists(Dir.filePath("pwned")));
  const QStringList lines = args.at(4).split('\n');
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines.at(0), question);
  EXPECT_EQ(lines.at(1), "------------------");
  // Width -16 pads on the right: "Language" has 8 letters, so 8 spaces follow before " : ".
  EXPECT_EQ(lines.at(2), QStringLiteral("%1 : '%2'").arg("Language", -16).arg(QLocale::system().name()));
  EXPECT_TRUE(lines.at(4).startsWith("Plotvane Version : '6.0'")) << lines.at(4);
  EXPECT_TRUE(lines.at(5).startsWith("System: "));
  EXPECT_TRUE(lines.at(6).startsWith("CPU: "));
  if (!CpuModelName().empty()) EXPECT_EQ(lines.at(6).toStdString(), "CPU: " + CpuModelName());
  EXPECT_TRUE(lines.at(7).contains(QRegularExpression("^Screen: \\d+ x \\d+$"))) << lines.at(7);
  EXPECT_TRUE(lines.at(8).contains(QRegularExpression("^Bits per Color: \\d+$"))) << lines.at(8);
  // Sent again: the details are added again.
  QTest::mouseClick(Form->BSupport, Qt::LeftButton);
  EXPECT_EQ(Form->MemoSupport->toPlainText().count("------------------"), 2);
  // The log was emptied by the second run, so both counts come from a single body.
  EXPECT_EQ(Arguments().value(4).count("Bits per Color: "), 2);
}

// The processor's name as the kernel gives it: the first "model name" line of
// /proc/cpuinfo, read here with the standard library.
TEST(SupportDetails, TheCpuLineNamesTheProcessor) {
  const std::string expected = CpuModelName();
  if (expected.empty()) GTEST_SKIP() << "this system's /proc/cpuinfo names no model";
  EXPECT_EQ(GetCPUIdentifier().toStdString(), expected);
}

TEST_F(SupportMail, APageWithoutAUnitGivesAnEmptyTopic) {
  InstallMailer(0);
  // The Support tab stays at hand when the Source Code tab is hidden.
  OpenSupportFor("Without unit");
  EXPECT_FALSE(SourceTabVisible());
  EXPECT_TRUE(Form->LabelTopic->text().isEmpty());
  QTest::keyClicks(Form->MemoSupport, "Why?");
  QTest::mouseClick(Form->BSupport, Qt::LeftButton);
  // Index 2 is the subject; value() yields an empty string if nothing was logged, so the test
  // fails without an out-of-range access.
  EXPECT_EQ(Arguments().value(2), "[Jov6New: ]");
}

TEST_F(SupportMail, AFailedHandOverSaysSoAndKeepsTheQuestion) {
  struct Case {
    bool Installed;
    // Used only when Installed is true: 3 makes the script start but report failure.
    int Code;
  } cases[] = {{true, 3}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Installed ? "fails" : "missing");
    if (c.Installed) {
      InstallMailer(c.Code);
    } else {
      QFile::remove(Dir.filePath("xdg-email"));
      // A full path bypasses PATH, so a real xdg-email further along it cannot be started instead.
      SetMailProgram(Dir.filePath("no-such-mailer"));
    }
    Errors.clear();
    Boxes.clear();
    OpenSupportFor("With unit");
    QTest::keyClicks(Form->MemoSupport, "Help");
    QTest::mouseClick(Form->BSupport, Qt::LeftButton);
    EXPECT_EQ(Errors, QStringList{"Error sending email"});
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_TRUE(Form->MemoSupport->toPlainText().startsWith("Help\n------------------"));
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    // Leaving the tab lets the next round enter it anew, which clears the memo; otherwise the old
    // question and details would remain.
    ClickTab(Form->PageExample, Form->TabExample);
  }
}

}  // namespace
