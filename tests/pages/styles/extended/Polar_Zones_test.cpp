// The polar zones page: the nine points added by angle and radius, the green, yellow and
// red rings between 0, 100, 300 and 700 with a white ring at 300, drawn before the
// points and left out once the box is unchecked.
#include <QCheckBox>

#include "JovPolar.h"
#include "PagePixels.h"
#include "PageTest.h"

namespace {

class ZonesPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Zones"), Main->TreeView1));
    S = Component<TPolarSeries>("Series1");
    ASSERT_NE(S, nullptr);
    // The circle is placed by the first drawing; the page asks for the next one itself.
    QCoreApplication::processEvents();
  }
  // A pixel at Value on the radius scale, at an angle no point's line crosses.
  QPoint At(double Value) const {
    int rx, ry;
    S->CalcRadius(Value, rx, ry);
    const double a = 300 * M_PI / 180;
    return QPoint(S->CircleXCenter + int(std::lround(std::cos(a) * rx)),
                  S->CircleYCenter - int(std::lround(std::sin(a) * ry)));
  }
  TPolarSeries* S = nullptr;
};

TEST_F(ZonesPage, AddsTheNinePoints) {
  const double points[9][2] = {{30, 100}, {45, 150}, {60, -90}, {80, 300}, {130, 400},
                               {170, 250}, {230, 100}, {260, 120}, {330, 700}};
  ASSERT_EQ(S->Count(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(S->XValues()->Value[size_t(i)], points[i][0]) << i;
    EXPECT_EQ(S->YValues()->Value[size_t(i)], points[i][1]) << i;
  }
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Polar background Zones.");
  EXPECT_FALSE(S->CircleGradient()->Visible());
  EXPECT_EQ(S->CircleGradient()->Direction(), gdRadial);
  EXPECT_EQ(S->Brush()->Style(), bsClear);
}

TEST_F(ZonesPage, DrawsTheRingsAndLeavesThemOutWhenUnchecked) {
  QImage image = ChartPixels(Page->Chart1);
  EXPECT_TRUE(ColorAround(image, At(50), clGreen, 1, 30));
  EXPECT_TRUE(ColorAround(image, At(200), clYellow, 1, 30));
  EXPECT_TRUE(ColorAround(image, At(500), clRed, 1, 30));
  EXPECT_TRUE(ColorAround(image, At(300), clWhite, 1, 30));
  // The points' line is drawn over the zones.
  const TPoint p = S->PointPosition(4);
  EXPECT_TRUE(ColorAround(image, QPoint(p.X, p.Y), clRed, 4, 30));

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  image = ChartPixels(Page->Chart1);
  EXPECT_FALSE(ColorAround(image, At(50), clGreen, 1, 30));
  EXPECT_FALSE(ColorAround(image, At(200), clYellow, 1, 30));
  Click(box);
  image = ChartPixels(Page->Chart1);
  EXPECT_TRUE(ColorAround(image, At(200), clYellow, 1, 30));
}

}  // namespace
