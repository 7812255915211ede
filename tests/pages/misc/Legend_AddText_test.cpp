// The added-text page: six bars labelled "one" to "six"; while the box is checked the
// legend is 40 pixels wider and 30 taller, with navy text in the room below its items.
#include <QCheckBox>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendAddTextEnlargesTheLegend) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Drawing more text")));
  auto* bars = Component<TBarSeries>("Series1");
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->Count(), 6);
  EXPECT_EQ(bars->GetLabel(0), "one");
  EXPECT_EQ(bars->GetLabel(5), "six");
  TChartLegend* legend = Page->Chart1->Legend();
  EXPECT_EQ(legend->TextStyle(), ltsPlain);
  EXPECT_FALSE(Page->Chart1->Title()->Visible());

  QImage on = Picture();
  const TRect big = legend->ShapeRect();
  const QRect room(big.Left + 1, big.Bottom - 29, big.Right - big.Left - 2, 28);
  EXPECT_GT(CountColor(on, room, qRgb(0, 0, 128)), 10);

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  QImage off = Picture();
  const TRect small = legend->ShapeRect();
  EXPECT_EQ(big.Right - big.Left, small.Right - small.Left + 40);
  EXPECT_EQ(big.Bottom - big.Top, small.Bottom - small.Top + 30);
  EXPECT_EQ(CountColor(off, QRect(0, 0, off.width(), off.height()), qRgb(0, 0, 128)), 0);
}
