// The shape brush image page: a circle and a rectangle filled with their pictures, or
// see-through with only their borders.
#include <QCheckBox>

#include "JovShape.h"
#include "PageTest.h"

TEST_F(PageTest, ShapeImagePageFillsTwoShapesWithPictures) {
  ASSERT_TRUE(Open(QStringLiteral("Brush image")));
  TCustomChart* c = Page->Chart1;
  auto* circle = Component<TChartShape>("Series1");
  auto* rect = Component<TChartShape>("Series2");
  ASSERT_TRUE(circle && rect);
  EXPECT_EQ(circle->Style(), chasCircle);
  EXPECT_EQ(circle->Pen()->Color(), clRed);
  EXPECT_EQ(circle->Pen()->Width(), 2);
  EXPECT_EQ(circle->X0(), 0);
  EXPECT_EQ(circle->Y0(), 0);
  EXPECT_EQ(circle->X1(), 50);
  EXPECT_EQ(circle->Y1(), 50);
  EXPECT_EQ(rect->Style(), chasRectangle);
  EXPECT_EQ(rect->Pen()->Color(), clBlue);
  EXPECT_EQ(rect->X0(), 62.5);
  EXPECT_EQ(rect->Y0(), 17.5);
  EXPECT_EQ(rect->X1(), 87.5);
  EXPECT_EQ(rect->Y1(), 126);
  EXPECT_TRUE(circle->Brush()->HasNonEmptyImage());
  EXPECT_TRUE(rect->Brush()->HasNonEmptyImage());
  EXPECT_TRUE(c->Legend()->Font()->Style().testFlag(fsBold));
  EXPECT_EQ(c->Legend()->Font()->Size(), 16);
  EXPECT_EQ(c->Legend()->Symbol()->WidthUnits(), lcsPixels);
  EXPECT_EQ(c->Legend()->Symbol()->Width(), 15);

  // Inside each shape the picture's colours show; see-through, the chart's back does.
  QWidget* chart = c->Widget();
  // Flat, so that the walls do not move with the count of series shown, and with fixed
  // scales, so that the chart without the shapes looks the same behind them.
  c->SetView3D(false);
  chart->grab();
  for (TChartAxis* axis : {c->LeftAxis(), c->BottomAxis()}) axis->SetRange(axis->WorkMinimum, axis->WorkMaximum);
  chart->grab();
  QList<QPoint> inside;
  for (TChartShape* shape : {circle, rect}) {
    const TRect r = shape->ShapeBounds();
    inside << QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  const QImage filled = chart->grab().toImage();
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Transparent Shapes");
  Click(box);
  EXPECT_TRUE(circle->Transparent());
  EXPECT_TRUE(rect->Transparent());
  const QImage clear = chart->grab().toImage();
  circle->SetActive(false);
  rect->SetActive(false);
  const QImage none = chart->grab().toImage();
  circle->SetActive(true);
  rect->SetActive(true);
  for (const QPoint& p : inside) {
    EXPECT_EQ(clear.pixel(p), none.pixel(p));
    // The pictures hold no white.
    int coloured = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) coloured += filled.pixel(p + QPoint(dx, dy)) != none.pixel(p + QPoint(dx, dy));
    EXPECT_GT(coloured, 150);
  }
  Click(box);
  EXPECT_FALSE(circle->Transparent());
  EXPECT_FALSE(rect->Transparent());
  EXPECT_EQ(chart->grab().toImage(), filled);
}
