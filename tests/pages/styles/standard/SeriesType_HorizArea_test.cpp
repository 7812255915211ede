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
  ExpectEditButtonOpensSeriesEditor("Button1", qobject_cast<TChartSeries*>(Page->FindComponent(QStringLiteral("Series1"))));
}
