// The automatic mark position page: its callout and the box, from both trees.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

// Opens the page once from each tree and repeats the same checks, so both entries must lead to the
// same page class in the same starting state. The box is then clicked off and on, and the
// automatic mark placement must follow.
TEST_F(PageTest, PieAutoMarkPositionBox) {
  for (QTreeWidget* tree : {Main->TreeView1, Main->TreeView2}) {
    ASSERT_TRUE(Open(QStringLiteral("Auto Mark position"), tree));
    EXPECT_EQ(ClassNameOf(Page->metaObject()), "TPieAutoMarkPos");
    auto* s = Component<TPieSeries>("Series1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Count(), 16);
    EXPECT_FALSE(Page->Chart1->Title()->Visible());
    TSeriesMarks* marks = s->Marks();
    EXPECT_TRUE(marks->Visible());
    EXPECT_TRUE(marks->Callout()->Visible());
    EXPECT_EQ(marks->Callout()->HorizSize(), 2);
    EXPECT_EQ(marks->Callout()->VertSize(), 2);
    EXPECT_FALSE(marks->Callout()->Pen()->Visible());
    EXPECT_EQ(marks->Callout()->Distance(), 8);
    // This has to hold before the next line, which uses the result of ExistingLegend without a
    // null check.
    ASSERT_TRUE(s->OtherSlice()->HasLegend());
    EXPECT_FALSE(s->OtherSlice()->ExistingLegend()->Visible());
    EXPECT_TRUE(s->AutoMarkPosition());
    auto* box = Control<QCheckBox>("CheckBox1");
    EXPECT_TRUE(box->isChecked());
    Click(box);
    EXPECT_FALSE(s->AutoMarkPosition());
    // Paints once with the automatic placement off, before the box turns it on again.
    Page->Chart1->Widget()->grab();
    Click(box);
    EXPECT_TRUE(s->AutoMarkPosition());
  }
}
