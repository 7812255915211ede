// The page on the names of the packages.
#include "TextPageTest.h"

namespace {

class Changes_PackagePage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Package changes")}, Main->TreeView2));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Changes_PackagePage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView2, {QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Package changes")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TChangesPackage");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Changes_PackagePage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), true);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("Run-time packages"), QStringLiteral("Design-time packages"), QStringLiteral("plotvane_engine_5"), QStringLiteral("plotvane_editors_5")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

}  // namespace
