// The page on the properties removed in version 5.
#include "TextPageTest.h"

namespace {

// Checks the Removed properties page: its tree path, form class, memo text and layout, and the
// memo's background colour. After the base SetUp, the fixture opens the page and then looks up
// Memo in it. The test that opens the page again works on Form alone, since Memo goes with the
// page being replaced.
class Removed_PropertiesPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Removed properties")}, Main->TreeView2));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Removed_PropertiesPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView2, {QStringLiteral("Welcome !"), QStringLiteral("Version 5 Releases"), QStringLiteral("Release 5.0"), QStringLiteral("Removed properties")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TRemovedProperties");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Removed_PropertiesPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), true);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("removed"), QStringLiteral("Use instead"), QStringLiteral("Chart.Color")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

TEST_F(Removed_PropertiesPage, TheMemoIsOnButtonFace) {
  EXPECT_EQ(Memo->palette().color(QPalette::Base), ColorToQColor(clBtnFace));
  // The palette only says which colour is asked for; the grab renders the viewport, so the next
  // check covers what is painted. The sample lies 4 pixels in from the right and bottom edges,
  // pixel (396, 296) of a 400 by 300 viewport, away from the top left where the text starts.
  const QImage ground = Memo->viewport()->grab().toImage();
  EXPECT_EQ(ground.pixelColor(ground.width() - 4, ground.height() - 4), ColorToQColor(clBtnFace));
}

}  // namespace
