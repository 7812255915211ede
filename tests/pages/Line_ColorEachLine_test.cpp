// The colour-each-line page: the point box enables the line box.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

// Checks the page's starting state, then clicks the two boxes in an order that matters: the line
// box while it is enabled, the point box off and on, and the line box once more.
TEST_F(PageTest, LineColorEachLinePageBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Color Each Line")));
  auto* s = Component<TLineSeries>("Series1");
  auto* lines = Control<QCheckBox>("CheckBox1");
  auto* points = Control<QCheckBox>("CheckBox2");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 35);
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->WidthUnits(), lcsPixels);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_FALSE(s->ColorEachLine());
  EXPECT_TRUE(points->isChecked());
  EXPECT_TRUE(lines->isEnabled());

  Click(lines);
  EXPECT_TRUE(s->ColorEachLine());
  Click(points);
  EXPECT_FALSE(s->ColorEachPoint());
  EXPECT_FALSE(lines->isEnabled());
  Click(points);
  EXPECT_TRUE(s->ColorEachPoint());
  EXPECT_TRUE(lines->isEnabled());
  // Needs the point box ticked again first, since a disabled check box ignores mouse clicks.
  Click(lines);
  EXPECT_FALSE(s->ColorEachLine());
}
