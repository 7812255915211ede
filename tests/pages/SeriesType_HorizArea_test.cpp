// The horizontal area page: as the area page, with horizontal areas; it opens from the
// "What's New ?" tree as well.
#include "AreaLayoutChecks.h"

TEST_F(PageTest, HorizAreaPageLayoutsMarksStairsAnd3D) {
  ASSERT_TRUE(Open(QStringLiteral("Horizontal Area")));
  CheckAreaLayoutPage<THorizAreaSeries>(Page);
}

TEST_F(PageTest, HorizAreaPageOpensFromTheNewSeriesNode) {
  ASSERT_TRUE(Open(QStringLiteral("Horizontal Area"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "THorizAreaSeriesForm");
  EXPECT_TRUE(qobject_cast<THorizAreaSeries*>(Page->Chart1->Series(0)));
}

TEST_F(PageTest, HorizAreaPageEditButtonOpensTheSeriesEditorOnSeries1) {
  ASSERT_TRUE(Open(QStringLiteral("Horizontal Area")));
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabSeries");
  EXPECT_EQ(seen.Series, Page->FindComponent(QStringLiteral("Series1")));
}
