// The vertical-spacing page: five bars, spacing 0; each pixel of spacing adds a pixel to
// each of the legend's five rows; the up-down keeps the spacing within -30 to 30.
#include <QSpinBox>

#include "Bar3D.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, LegendVertSpaSpacingGrowsTheRows) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Vertical spacing")));
  auto* bars = Component<TBar3DSeries>("Series1");
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->Count(), 5);
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_EQ(legend->VertSpacing(), 0);
  auto* upDown = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(upDown->minimum(), -30);
  EXPECT_EQ(upDown->maximum(), 30);
  Picture();
  ASSERT_EQ(legend->NumRows(), 5);
  const int height0 = legend->ShapeRect().Bottom - legend->ShapeRect().Top;

  upDown->setFocus();
  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("6"));
  EXPECT_EQ(legend->VertSpacing(), 6);
  Picture();
  EXPECT_EQ(legend->ShapeRect().Bottom - legend->ShapeRect().Top, height0 + 5 * 6);

  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("-3"));
  EXPECT_EQ(legend->VertSpacing(), -3);
  Picture();
  EXPECT_EQ(legend->ShapeRect().Bottom - legend->ShapeRect().Top, height0 - 5 * 3);

  // Beyond the range: the box refuses the digit and the spacing stays.
  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("-35"));
  EXPECT_GE(legend->VertSpacing(), -30);
  EXPECT_EQ(legend->VertSpacing(), upDown->value());
}
