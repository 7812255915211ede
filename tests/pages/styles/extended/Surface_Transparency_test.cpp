// The transparency page: from both trees, the scroll bar sets the transparency and its
// label, and the half-transparent surface lets the wall show through.
#include <QLabel>
#include <QScrollBar>

#include "JovSurfa.h"
#include "Page3DTest.h"

// Drives the scroll bar by keyboard and, after the keys, compares the bar's value with the
// transparency of the series and the text of the label.
TEST_F(Page3DTest, SurfaceTransparencyPageScrollsTheTransparency) {
  ExpectNewInBothTrees({QStringLiteral("Surface"), QStringLiteral("Transparency")}, QStringList{QStringLiteral("Surface"), QStringLiteral("Transparency")},
                       "Pages::TSurfaceTransp");
  ASSERT_TRUE(Open3D({QStringLiteral("Extended"), QStringLiteral("Surface"), QStringLiteral("Transparency")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Surface and Transparency");
  EXPECT_EQ(s->Transparency(), 50);
  EXPECT_GT(s->Count(), 0);
  EXPECT_EQ(Page->Chart1->Walls()->Back()->Transparency(), 50);
  EXPECT_TRUE(Page->Chart1->Walls()->Right()->Visible());
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(bar->value(), 50);
  EXPECT_EQ(label->text(), "50 %");
  // Key presses are meant for the bar, so it takes the focus first.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Right);
  // The size of one step is left open, but the bar must have moved: if it stayed at 50, the two
  // comparisons below would hold without any change having been passed on.
  ASSERT_NE(bar->value(), 50);
  EXPECT_EQ(s->Transparency(), bar->value());
  EXPECT_EQ(label->text(), QString::number(bar->value()) + " %");
  // End and Home jump to the limits of the bar, so 100 and 0 check its range too.
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(s->Transparency(), 100);
  EXPECT_EQ(label->text(), "100 %");
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(s->Transparency(), 0);
  ExpectDragRotates(Page->Chart1);
}
