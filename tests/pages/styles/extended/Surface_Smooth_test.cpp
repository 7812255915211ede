// The smooth-palette page: the box switches the cells' mean-of-corners colouring.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

// Checks the box twice over, by the property of the series and by comparing two grabs of the
// chart.
TEST_F(Page3DTest, SurfaceSmoothPageSwitchesTheSmoothPalette) {
  ASSERT_TRUE(Open3D({QStringLiteral("Surface"), QStringLiteral("Smooth palette")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->SmoothPalette());
  EXPECT_EQ(s->StartColor(), TColor(4210816));
  EXPECT_GT(s->Count(), 0);
  // Taken before the click, while the palette is still smooth, as the picture the unsmoothed one
  // must differ from.
  const QImage smooth = Page->Chart1->Widget()->grab().toImage();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(s->SmoothPalette());
  EXPECT_NE(Page->Chart1->Widget()->grab().toImage(), smooth);
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(s->SmoothPalette());
}
