// The dotted pen page: four fast lines with dotted pens 3 wide; the box switches dots
// and solid lines, the up-down sets every width as it comes, 0 included.
#include <QCheckBox>
#include <QSpinBox>

#include "CanvasPixels.h"
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, CanvasDotPenPage) {
  ASSERT_TRUE(Open(QStringLiteral("Big Dotted lines")));
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_TRUE(Page->Chart1->Legend()->CheckBoxes());
  const int counts[] = {20, 30, 40, 10};
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  QList<TFastLineSeries*> lines;
  for (int i = 0; i < 4; ++i) {
    auto* s = Component<TFastLineSeries>(QStringLiteral("Series%1").arg(i + 1).toLatin1().constData());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Count(), counts[i]);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(s->LinePen()->Width(), 3);
    EXPECT_EQ(s->LinePen()->Style(), psDot);
    lines << s;
  }
  auto* dots = Control<QCheckBox>("CheckBox1");
  auto* width = Control<QSpinBox>("UpDown1");
  ASSERT_TRUE(dots && width);
  EXPECT_EQ(width->minimum(), 0);
  EXPECT_EQ(width->value(), 3);
  const QRgb red = Rgb(clRed);
  const int dotted = CountColor(ChartPicture(Page->Chart1), red, QRect(0, 0, 2000, 2000));
  Click(dots);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Style(), psSolid);
  const int solid = CountColor(ChartPicture(Page->Chart1), red, QRect(0, 0, 2000, 2000));
  EXPECT_GT(solid, dotted * 3 / 2);
  Click(dots);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Style(), psDot);

  width->setFocus();
  QTest::keyClick(width, Qt::Key_Up);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Width(), 4);
  for (int i = 0; i < 4; ++i) QTest::keyClick(width, Qt::Key_Down);
  EXPECT_EQ(width->value(), 0);
  for (TFastLineSeries* s : lines) EXPECT_EQ(s->LinePen()->Width(), 0);
}
