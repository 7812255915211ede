// The page on the other changes of version 6.
#include "TextPageTest.h"

namespace {

class Release6_MiscPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Miscellaneous"), QStringLiteral("Other changes")}, Main->TreeView1));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Release6_MiscPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView1, {QStringLiteral("Welcome !"), QStringLiteral("Miscellaneous"), QStringLiteral("Other changes")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TMiscVersion6");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Release6_MiscPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), true);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("version 6"), QStringLiteral("Anti-aliased"), QStringLiteral("margins")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

}  // namespace
