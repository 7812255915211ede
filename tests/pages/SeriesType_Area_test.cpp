// The area series page: layouts, marks, stairs and 3D on its three areas.
#include "AreaLayoutChecks.h"

TEST_F(PageTest, AreaPageLayoutsMarksStairsAnd3D) {
  ASSERT_TRUE(Open(QStringLiteral("Area")));
  CheckAreaLayoutPage<TAreaSeries>(Page);
}

TEST_F(PageTest, AreaPageEditButtonOpensTheSeriesEditorOnSeries1) {
  ASSERT_TRUE(Open(QStringLiteral("Area")));
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Edit...");
  const TEditorSeen seen = EditorOpenedBy([&] { Click(button); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_EQ(seen.MainTab, "TabSeries");
  EXPECT_EQ(seen.Series, Page->FindComponent(QStringLiteral("Series1")));
}
