// The page on the internal changes of version 5.
#include "TextPageTest.h"

namespace {

class Changes_MiscPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Miscellaneous")}, Main->TreeView2));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Changes_MiscPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView2, {QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Miscellaneous")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TChangesMisc");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Changes_MiscPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), true);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("dynamic arrays"), QStringLiteral("multiplier"), QStringLiteral("prefix")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

}  // namespace
