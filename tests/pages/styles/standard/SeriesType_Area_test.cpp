// The area series page: layouts, marks, stairs and 3D on its three areas.
#include "AreaLayoutChecks.h"

TEST_F(PageTest, AreaPageLayoutsMarksStairsAnd3D) {
  ASSERT_TRUE(Open(QStringLiteral("Area")));
  CheckAreaLayoutPage<TAreaSeries>(Page);
}

TEST_F(PageTest, AreaPageEditButtonOpensTheSeriesEditorOnSeries1) {
  ASSERT_TRUE(Open(QStringLiteral("Area")));
  ExpectEditButtonOpensSeriesEditor("Button1", qobject_cast<TChartSeries*>(Page->FindComponent(QStringLiteral("Series1"))));
}
