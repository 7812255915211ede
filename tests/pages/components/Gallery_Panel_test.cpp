// The gallery panel page: four styles in two columns and three rows left of the chart;
// a click on a style converts the chart's series to it and the label names it.
#include <QLabel>

#include "ComponentPageTest.h"
#include "JovGalleryPanel.h"
#include "Series.h"

TEST_F(ComponentPageTest, GalleryPanelPageConvertsTheChart) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Chart Gallery panel"), "Pages::TGalleryPanelForm"), 1);
  ASSERT_TRUE(Page);
  auto* panel = Component<TChartGalleryPanel>("ChartGalleryPanel1");
  auto* label = Control<QLabel>("Label1");
  ASSERT_TRUE(panel && label);
  EXPECT_EQ(panel->NumCols(), 2);
  EXPECT_EQ(panel->NumRows(), 3);
  ASSERT_EQ(panel->Charts().size(), 4);
  TCustomChart* chart = Page->Chart1;
  ASSERT_EQ(chart->SeriesCount(), 1);
  EXPECT_EQ(chart->Series(0)->Count(), 5);
  EXPECT_NE(qobject_cast<TLineSeries*>(chart->Series(0)), nullptr);
  EXPECT_LE(panel->Widget()->geometry().right(), chart->Widget()->geometry().left());
  struct TChoice {
    int Chart;
    const QMetaObject* Class;
  };
  for (const TChoice& c : {TChoice{1, &TBarSeries::staticMetaObject}, TChoice{3, &TPieSeries::staticMetaObject},
                           TChoice{2, &TAreaSeries::staticMetaObject}}) {
    SCOPED_TRACE(c.Class->className());
    TGalleryChart* g = panel->Charts()[c.Chart];
    QTest::mouseClick(g->Widget(), Qt::LeftButton, {}, g->Widget()->rect().center());
    ASSERT_EQ(chart->SeriesCount(), 1);
    EXPECT_EQ(chart->Series(0)->metaObject(), c.Class);
    EXPECT_EQ(chart->Series(0)->Count(), 5);
    EXPECT_EQ(label->text(), GallerySeriesDescription(chart->Series(0)));
    EXPECT_FALSE(label->text().isEmpty());
  }
}
