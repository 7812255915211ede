// The 180-degree page: the bar's positions 90, 0 and 180 give the rotations 0, 270 and
// 90; the label shows 360 until the bar first moves; turned to one side, the wall that
// would stand in front of the bars hides and its axis moves to the back.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "CanvasPixels.h"
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, Canvas180RotationPageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("180 degree rotation")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 4);
  EXPECT_EQ(s->VertAxis(), aBothVertAxis);
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
  EXPECT_EQ(s->Gradient()->Direction(), gdBottomTop);
  EXPECT_EQ(Page->Chart1->LeftWall()->Color(), TColor(16771304));
  EXPECT_EQ(Page->Chart1->LeftWall()->Size(), 10);
  EXPECT_EQ(Page->Chart1->BottomWall()->Size(), 5);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Elevation(), 356);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Perspective(), 73);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 360);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "360");
  EXPECT_EQ(Control<QScrollBar>("ScrollBar1")->value(), 90);
}

TEST_F(PageTest, Canvas180RotationPositionsAndWalls) {
  ASSERT_TRUE(Open(QStringLiteral("180 degree rotation")));
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  ASSERT_TRUE(bar && label);
  const struct {
    int Position, Rotation;
  } cases[] = {{0, 270}, {180, 90}, {90, 0}, {45, 315}, {135, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Position);
    bar->setValue(c.Position);
    EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), c.Rotation);
    EXPECT_EQ(label->text(), QString::number(c.Rotation));
    const QImage img = ChartPicture(Page->Chart1);
    // Each wall shows exactly when it is not in front, and its axis stands at the back then.
    TChart* chart = Page->Chart1;
    EXPECT_EQ(chart->LeftWall()->Visible(), !IsLeftWallInFront(chart));
    EXPECT_EQ(chart->RightWall()->Visible(), !IsRightWallInFront(chart));
    EXPECT_EQ(chart->LeftAxis()->ZPosition(), chart->LeftWall()->Visible() ? 0 : 100);
    EXPECT_EQ(chart->RightAxis()->ZPosition(), chart->RightWall()->Visible() ? 0 : 100);
    EXPECT_EQ(chart->LeftAxis()->Grid()->ZPosition(), chart->LeftAxis()->ZPosition());
    // The left wall's bluish colour (lit or darkened) is on screen exactly while it is
    // visible: nothing else of the chart is bluish.
    int blue = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        if (qBlue(p) >= qRed(p) + 10 && qBlue(p) >= qGreen(p) + 10 && qRed(p) > 40) ++blue;
      }
    if (chart->LeftWall()->Visible())
      EXPECT_GT(blue, 50);
    else
      EXPECT_LT(blue, 5);
  }
  // Turned fully to one side and the other, one wall hides each time, not the same one.
  bar->setValue(10);
  const bool leftAt10 = Page->Chart1->LeftWall()->Visible(), rightAt10 = Page->Chart1->RightWall()->Visible();
  bar->setValue(170);
  const bool leftAt170 = Page->Chart1->LeftWall()->Visible(), rightAt170 = Page->Chart1->RightWall()->Visible();
  EXPECT_NE(leftAt10, leftAt170);
  EXPECT_NE(rightAt10, rightAt170);
  EXPECT_NE(leftAt10, rightAt10);

  // Unchecked, the walls stay as they are.
  Click(Control<QCheckBox>("CheckBox1"));
  const bool left = Page->Chart1->LeftWall()->Visible();
  bar->setValue(10);
  EXPECT_EQ(Page->Chart1->LeftWall()->Visible(), left);
}
