// The page on other tools and applications that use the library.
#include "TextPageTest.h"

namespace {

class Chart_OtherPage : public TextPageTest {
 protected:
  void SetUp() override {
    TextPageTest::SetUp();
    ASSERT_TRUE(OpenPage({QStringLiteral("Welcome !"), QStringLiteral("3rd Party tools"), QStringLiteral("Other")}, Main->TreeView2));
    Memo = Child<QPlainTextEdit>("Memo1");
    ASSERT_NE(Memo, nullptr);
  }
  QPlainTextEdit* Memo = nullptr;
};

TEST_F(Chart_OtherPage, OpensFromEveryNodeThatNamesIt) {
  const struct {
    QTreeWidget* Tree;
    QStringList Path;
  } nodes[] = {
      {Main->TreeView2, {QStringLiteral("Welcome !"), QStringLiteral("3rd Party tools"), QStringLiteral("Other")}},
  };
  for (const auto& n : nodes) {
    SCOPED_TRACE(n.Path.join(QStringLiteral(" > ")).toStdString());
    // From another node, as a user comes to it.
    Main->PageControl1->setCurrentWidget(Main->TabSheet1);
    Main->TreeView1->setCurrentItem(Main->TreeView1->topLevelItem(0));
    QPointer<TForm> before = Form;
    ASSERT_TRUE(OpenPage(n.Path, n.Tree));
    EXPECT_STREQ(Form->metaObject()->className(), "Pages::TChartOther");
    EXPECT_TRUE(Form->isVisible());
    // A fresh page each time: the one shown before is gone.
    EXPECT_TRUE(before.isNull());
  }
}

TEST_F(Chart_OtherPage, TheMemoFillsThePageAndSaysWhatItCovers) {
  EXPECT_EQ(Memo->isReadOnly(), true);
  EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // Client-aligned: the memo covers the whole page.
  EXPECT_EQ(Memo->geometry(), Form->rect());
  const QString text = Memo->toPlainText();
  for (const QString& word : {QStringLiteral("tools and applications"), QStringLiteral("list")}) EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive)) << word.toStdString();
}

TEST_F(Chart_OtherPage, ClickingAWebAddressHandsItToTheDesktop) {
  TUrlRecorder desktop;
  for (const QString& address : {QStringLiteral("www.example.com/plotvane/users"), QStringLiteral("www.example.com/plotvane/contact")}) {
    SCOPED_TRACE(address.toStdString());
    desktop.Urls.clear();
    QTest::mouseClick(Memo->viewport(), Qt::LeftButton, {}, PointOf(Memo, address));
    ASSERT_EQ(desktop.Urls.size(), 1);
    EXPECT_EQ(desktop.Urls[0].host(), "www.example.com");
    EXPECT_EQ(desktop.Urls[0].path(), QStringLiteral("/") + address.section(QLatin1Char('/'), 1));
  }
  // Plain words open nothing, nor does a drag that starts on an address.
  desktop.Urls.clear();
  QTest::mouseClick(Memo->viewport(), Qt::LeftButton, {}, PointOf(Memo, Lines(Memo).first()));
  const QPoint on = PointOf(Memo, QStringLiteral("www.example.com/plotvane/users"));
  QTest::mousePress(Memo->viewport(), Qt::LeftButton, {}, on);
  QTest::mouseMove(Memo->viewport(), QPoint(on.x(), on.y() + 60));
  QTest::mouseRelease(Memo->viewport(), Qt::LeftButton, {}, QPoint(on.x(), on.y() + 60));
  EXPECT_TRUE(desktop.Urls.isEmpty());
}

}  // namespace
