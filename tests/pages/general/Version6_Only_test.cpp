// The notice page that stands in for features needing a newer development environment:
// in neither tree, made by its class name.
#include "TextPageTest.h"

namespace {

TEST(Version6OnlyPage, ASmallMemoWithTheNotice) {
  TForm* page = CreateFormByName(QStringLiteral("TVersion6Only"), nullptr);
  ASSERT_NE(page, nullptr);
  auto* memo = page->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->geometry(), QRect(16, 16, 281, 41));
  EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("version 6 or later")));
  page->show();
  // The notice fits its box: no line needs scrolling to be read.
  EXPECT_LE(memo->document()->lineCount(), 2);
  page->Free();
}

}  // namespace
