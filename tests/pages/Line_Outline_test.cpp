// The line outline page: the red line over its yellow outline.
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, LineOutlinePageDrawsARedLineOverAYellowOutline) {
  ASSERT_TRUE(Open(QStringLiteral("Line Outline")));
  auto* s = Component<TLineSeries>("Series1");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Line Series with outline");
  EXPECT_EQ(s->Count(), 25);
  EXPECT_EQ(s->LinePen()->Color(), clRed);
  EXPECT_EQ(s->LinePen()->Width(), 2);
  EXPECT_TRUE(s->OutLine()->Visible());
  EXPECT_EQ(s->OutLine()->Color(), clYellow);
  EXPECT_FALSE(s->Pointer()->Visible());
}

// The page is listed under the 5.02 release too; that node opens the same page.
TEST_F(PageTest, LineOutlinePageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.02"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Line Outline")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TLineOutline");
}
