// The legend generic-format page: a donut of 8 slices; the embedded shape tabs edit the
// chart's legend.
#include <QCheckBox>
#include <QTabWidget>

#include "Donut.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, LegendGenFormatTabsEditTheLegend) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Generic format")));
  auto* donut = Component<TDonutSeries>("Series1");
  ASSERT_NE(donut, nullptr);
  EXPECT_EQ(donut->Count(), 8);
  EXPECT_EQ(donut->DonutPercent(), 65);
  EXPECT_FALSE(Page->Chart1->View3D());
  auto* tabs = Control<QTabWidget>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_GT(tabs->count(), 0);
  EXPECT_GT(tabs->height(), 100);

  TChartLegend* legend = Page->Chart1->Legend();
  // Searching from the tabs instead of the page keeps a box of the same name elsewhere on the page
  // from being picked up.
  auto* round = tabs->findChild<QCheckBox*>(QStringLiteral("CBRound"));
  auto* transparent = tabs->findChild<QCheckBox*>(QStringLiteral("CBTransparent"));
  ASSERT_NE(round, nullptr);
  ASSERT_NE(transparent, nullptr);
  EXPECT_FALSE(round->isChecked());
  // A tab widget shows one page at a time, so the box's page comes forward before the click. This
  // needs the box's direct parent to be the tab page itself.
  tabs->setCurrentWidget(round->parentWidget());
  Click(round);
  EXPECT_EQ(legend->ShapeStyle(), fosRoundRectangle);
  // A click toggles, so the expectation below also relies on the legend starting opaque.
  Click(transparent);
  EXPECT_TRUE(legend->Transparent());
  // The chart's own shapes are untouched.
  EXPECT_EQ(Page->Chart1->Title()->ShapeStyle(), fosRectangle);
}
