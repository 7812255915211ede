// The aggregate-fields page: a text only, opened from its node of the database branch,
// whose tree line names no unit.
#include "TextPageTest.h"

namespace {

class DBChart_AggPage : public TextPageTest {};

TEST_F(DBChart_AggPage, OpensItsTextFromTheDatabaseBranch) {
  Main->PageControl1->setCurrentWidget(Main->TabSheet2);
  QTreeWidgetItem* node = Find(Main->TreeView2, QStringLiteral("Aggregate fields"));
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->parent(), nullptr);
  EXPECT_EQ(node->parent()->text(0), "Database Charts");
  Main->TreeView2->setCurrentItem(node);
  Form = Main->CurrentForm();
  ASSERT_NE(Form, nullptr);
  EXPECT_STREQ(Form->metaObject()->className(), "Pages::TDBChartAgg");
  EXPECT_TRUE(Form->isVisible());
  // No unit on the line: the status names no file and no missing class.
  EXPECT_EQ(Main->StatusText(), "Aggregate fields");

  auto* memo = Child<QPlainTextEdit>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->geometry(), Form->rect());
  const QString text = memo->toPlainText();
  for (const char* word : {"aggregate field", "client dataset", "series", "separate"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(word), Qt::CaseInsensitive)) << word;
}

}  // namespace
