// The rich text page: no controls, no series; after each drawing the two documents fill
// the rectangles (60, 60, 360, 90) and (60, 100, 360, 140) with the chart's colour and
// their dark text, and nothing of them stands outside.
#include "CanvasPixels.h"
#include "PageTest.h"

namespace {

int Dark(const QImage& Img, const QRect& R) {
  int n = 0;
  for (int y = R.top(); y <= R.bottom(); ++y)
    for (int x = R.left(); x <= R.right(); ++x) {
      const QRgb c = Img.pixel(x, y);
      if (qRed(c) + qGreen(c) + qBlue(c) < 200) ++n;
    }
  return n;
}

}  // namespace

TEST_F(PageTest, RichTextDrawingRendersIntoItsRectangles) {
  ASSERT_TRUE(Open(QStringLiteral("RichText Drawing")));
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "RichText Drawing Example");
  const QImage img = ChartPicture(Page->Chart1);
  const QRgb face = Rgb(Page->Chart1->Color());
  // The rectangles' corners have the chart's colour, their insides text.
  for (const QPoint& p : {QPoint(61, 61), QPoint(358, 88), QPoint(61, 101), QPoint(358, 138)})
    EXPECT_EQ(img.pixel(p), face) << p.x() << "," << p.y();
  EXPECT_GT(Dark(img, QRect(60, 60, 300, 30)), 50);
  EXPECT_GT(Dark(img, QRect(60, 100, 300, 40)), 50);
  // The second document has two lines: "Normal" in its first half, the rest below.
  EXPECT_GT(Dark(img, QRect(60, 100, 300, 15)), 10);
  EXPECT_GT(Dark(img, QRect(60, 116, 300, 24)), 10);
}
