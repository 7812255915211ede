// The page on the property aliases.
#include "TextPageTest.h"

namespace {

// Each test starts with the page open and Memo found. A failed ASSERT in SetUp skips the test
// body, so the tests use Memo without checking it for null.
class Property_AliasesPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Miscellaneous"), QStringLiteral("Property aliases")}, Main->TreeView1));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Property_AliasesPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView1, {QStringLiteral("Welcome !"), QStringLiteral("Miscellaneous"), QStringLiteral("Property aliases")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    // Moves the selection off the node under test. Setting a tree's current item to the one it
    // already has signals no change, so without this step OpenPage would have nothing to react to.
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    // A QPointer turns null when its object is destroyed, so the old page can be checked without
    // touching freed memory. Memo belongs to that old page too and must not be used after the
    // reopening.
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TPropertyAliases");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Property_AliasesPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), true);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  // A loose check: each word may stand anywhere and in any case. The next test checks positions
  // and is case-sensitive.
  for (const QString& word : {QStringLiteral("SetActive"), QStringLiteral("SetVisible"), QStringLiteral("SetSeriesColor"), QStringLiteral("SetColor"), QStringLiteral("clNone"), QStringLiteral("SetNull"), QStringLiteral("LeftAxis()"), QStringLiteral("Axes()->Left()"), QStringLiteral("LeftWall()"), QStringLiteral("Walls()->Left()")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

TEST_F(Property_AliasesPage, EachOldFormStandsBesideItsAliasInTwoColumns) {
  const QStringList lines = Lines(Memo);
  const struct {
    const char* Old;
    const char* New;
  } pairs[] = {{"SetActive", "SetVisible"}, {"SetSeriesColor", "SetColor"}, {"clNone", "SetNull"},
               {"LeftAxis()", "Axes()->Left()"}, {"LeftWall()", "Walls()->Left()"}};
  // The heading fixes where the second column starts. With no such heading, value(0) gives an
  // empty string and indexOf gives -1, so the assertion below stops the test. It also rejects 0,
  // because column - 1 is read further down.
  const int column = int(lines.filter(QStringLiteral("New alias")).value(0).indexOf(QStringLiteral("New alias")));
  ASSERT_GT(column, 0);
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.Old);
    const QStringList row = lines.filter(QString::fromLatin1(p.Old));
    ASSERT_FALSE(row.isEmpty());
    EXPECT_LT(row[0].indexOf(QLatin1String(p.Old)), column);
    // The alias starts the second column.
    EXPECT_GT(row[0].indexOf(QLatin1String(p.New), column), column - 1);
    // The search above would also accept an alias further right. With the heading at 30, say, a
    // blank at 29 and text at 30 show that the second column starts exactly there.
    EXPECT_EQ(row[0].at(column - 1), QLatin1Char(' '));
    EXPECT_NE(row[0].at(column), QLatin1Char(' '));
  }
}

}  // namespace
