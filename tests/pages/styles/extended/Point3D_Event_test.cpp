// The pointer-style event page: circle, triangle, rectangle by index in red, blue,
// yellow; rectangles in the series' colours without the event.
#include <QCheckBox>

#include "JovCommander.h"
#include "JovPoin3.h"
#include "Page3DTest.h"

// Calls the series' pointer style handler directly and reads the brush after each call, because
// the handler sets the colour as well as returning the style. Both repeat every three points:
// index 7 gives 7 % 3 = 1, a blue triangle, and 11 gives 2, a yellow rectangle.
TEST_F(Page3DTest, Point3DEventPageStylesByIndex) {
  ASSERT_TRUE(Open3D({QStringLiteral("Point 3D"), QStringLiteral("Pointer style event")}));
  auto* s = Component<TPoint3DSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s->Pointer()->HorizSize(), 12);
  EXPECT_FALSE(s->LinePen()->Visible());
  auto* commander = Control<TJovCommander>("JovCommander1");
  ASSERT_NE(commander, nullptr);
  EXPECT_EQ(commander->Panel(), Page->Chart1);
  ASSERT_TRUE(s->OnGetPointerStyle);
  const TSeriesPointerStyle styles[3] = {psCircle, psTriangle, psRectangle};
  const TColor colors[3] = {clRed, clBlue, clYellow};
  for (int i : {0, 1, 2, 3, 7, 11}) {
    EXPECT_EQ(s->OnGetPointerStyle(s, i), styles[i % 3]) << i;
    EXPECT_EQ(s->Pointer()->Brush()->Color(), colors[i % 3]) << i;
  }
  Click(Control<QCheckBox>("CheckBox1"));
  for (int i : {0, 1, 2}) {
    // The handler still answers after the click, now with a rectangle whatever the index.
    EXPECT_EQ(s->OnGetPointerStyle(s, i), psRectangle);
    EXPECT_EQ(s->Pointer()->Brush()->Color(), TColor(0x20000000));
  }
  Page->Chart1->Widget()->grab();
  Click(Control<QCheckBox>("CheckBox1"));
  // 4 % 3 = 1, so a triangle shows the cycle is back.
  EXPECT_EQ(s->OnGetPointerStyle(s, 4), psTriangle);
}
