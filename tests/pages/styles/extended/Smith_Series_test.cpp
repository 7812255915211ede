// The Smith page: the series as created, its editor, the circled box and the imaginary
// symbol typed into the edit.
#include <QCheckBox>
#include <QLineEdit>

#include "JovSmith.h"
#include "PageTest.h"

TEST_F(PageTest, SmithPageControls) {
  ASSERT_TRUE(Open(QStringLiteral("Smith")));
  auto* s = Component<TSmithSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_FALSE(s->ShowInLegend());
  EXPECT_TRUE(s->Circled());
  EXPECT_EQ(s->CirclePen()->Color(), clBlue);
  EXPECT_EQ(s->CirclePen()->Width(), 2);
  EXPECT_TRUE(s->CCirclePen()->SmallDots());
  EXPECT_TRUE(s->CLabels());
  EXPECT_TRUE(s->RLabels());
  EXPECT_EQ(s->ImagSymbol(), "i");
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  ExpectEditButtonOpensSeriesEditor("Button1", s);

  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(s->Circled());
  auto* edit = Control<QLineEdit>("Edit1");
  EXPECT_EQ(edit->text(), "i");
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("j"));
  EXPECT_EQ(s->ImagSymbol(), "j");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(s->ImagSymbol(), "");
}
