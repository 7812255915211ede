// The rotated ellipse page: in 2D the ellipse of the box (50, 90) - (250, 160) turned by
// the angle covers the points its geometry gives: centre (150, 125), half axes 100 and
// 35, the long axis along (cos a, -sin a).
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "CanvasPixels.h"
#include "JovTools.h"
#include "PageTest.h"

namespace {

// A point at U along the long axis and V along the short one, for the angle in degrees.
QPoint OnEllipse(double Angle, double U, double V) {
  const double a = Angle * M_PI / 180;
  return QPoint(int(std::lround(150 + U * std::cos(a) + V * std::sin(a))),
                int(std::lround(125 - U * std::sin(a) + V * std::cos(a))));
}

}  // namespace

TEST_F(PageTest, CanvasRotatedEllipsePageAsCreated) {
  ASSERT_TRUE(Open(QStringLiteral("Rotated Ellipses")));
  EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
  EXPECT_TRUE(Page->Chart1->BackImageInside());
  EXPECT_FALSE(Page->Chart1->BackImage()->Graphic() == nullptr);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 65);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Perspective(), 71);
  EXPECT_EQ(Page->Chart1->View3DOptions()->Rotation(), 341);
  EXPECT_NE(Component<TRotateTool>("ChartTool1"), nullptr);
  auto* bar = Control<QScrollBar>("ScrollBar1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum(), 360);
  EXPECT_EQ(bar->value(), 60);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "60");
  bar->setValue(90);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "90");
}

TEST_F(PageTest, CanvasRotatedEllipseIn2DCoversItsGeometry) {
  ASSERT_TRUE(Open(QStringLiteral("Rotated Ellipses")));
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(bar && box);
  Click(box);
  EXPECT_FALSE(Page->Chart1->View3D());
  for (int angle : {0, 60, 90, 135}) {
    SCOPED_TRACE(angle);
    bar->setValue(angle);
    const QImage img = ChartPicture(Page->Chart1);
    const QRgb fill = img.pixel(150, 125);
    // Inside along both axes, outside beyond their ends.
    EXPECT_EQ(img.pixel(OnEllipse(angle, 80, 0)), fill);
    EXPECT_EQ(img.pixel(OnEllipse(angle, -80, 0)), fill);
    EXPECT_EQ(img.pixel(OnEllipse(angle, 0, 25)), fill);
    EXPECT_NE(img.pixel(OnEllipse(angle, 0, 50)), fill);
    EXPECT_NE(img.pixel(OnEllipse(angle, 0, -50)), fill);
    // The frame is drawn on the outline.
    EXPECT_TRUE(SameRgb(img.pixel(OnEllipse(angle, 0, 35)), qRgb(0, 0, 0), 60) ||
                SameRgb(img.pixel(OnEllipse(angle, 0, 34)), qRgb(0, 0, 0), 60) ||
                SameRgb(img.pixel(OnEllipse(angle, 0, 36)), qRgb(0, 0, 0), 60));
  }
  // The polyline's first segment, (300, 200) to (350, 190), in the pen's colour.
  const QImage img = ChartPicture(Page->Chart1);
  EXPECT_TRUE(SameRgb(img.pixel(325, 195), qRgb(0, 0, 0), 60));
  Click(box);
  EXPECT_TRUE(Page->Chart1->View3D());
}
