// The page on the printing corrections.
#include "TextPageTest.h"

namespace {

// Opens the Printing page from its path in TreeView2 and checks its form class, its memo's
// settings and a few phrases of its text. SetUp runs before each test, so both start from an open
// page with Memo found; a failed assertion there keeps the test body from running.
class Printing_BugsPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Fixed bugs"), QStringLiteral("Printing")}, Main->TreeView2));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  // Found within the open page, so it is good only until another node is opened, which destroys
  // that page.
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Printing_BugsPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView2, {QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Fixed bugs"), QStringLiteral("Printing")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    // A QPointer turns null when its object is destroyed, so after the next OpenPage it tells
    // whether the old form was really deleted.
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TPrintingBugsForm");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Printing_BugsPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), false);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("mapping mode"), QStringLiteral("without an installed printer"), QStringLiteral("printer driver")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

}  // namespace
