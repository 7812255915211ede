// The page listing the defects fixed in version 6.
#include "TextPageTest.h"

namespace {

class Release6_FixedBugsPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Miscellaneous"), QStringLiteral("Fixed Defects")}, Main->TreeView1));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Release6_FixedBugsPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView1, {QStringLiteral("Welcome !"), QStringLiteral("Miscellaneous"), QStringLiteral("Fixed Defects")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TRelease6Fixed");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Release6_FixedBugsPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), false);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("Number"), QStringLiteral("Class or area"), QStringLiteral("Description")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

TEST_F(Release6_FixedBugsPage, AColumnListOfNumberAreaAndDescription) {
  EXPECT_TRUE(QFontInfo(Memo->font()).fixedPitch());
  // Tabs are text here, not a move to the next control.
  EXPECT_FALSE(Memo->tabChangesFocus());
  int rows = 0;
  for (const QString& line : Lines(Memo)) {
    const QStringList cells = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    bool number = false;
    cells.value(0).toInt(&number);
    if (!number) continue;
    ++rows;
    EXPECT_EQ(cells.size(), 3) << line.toStdString();
  }
  EXPECT_GT(rows, 10);
}

}  // namespace
