// The truncated pyramid page: the pyramid stands at the chart's centre, 60 wide, 70 high
// and 50 deep; its top face is 2 X wide and 2 Z deep around the middle of the depth, so
// in the orthogonal 45-degree view (x + z, y - z) its highest row is at y - (25 + Z) and
// that row is 2 X wide.
#include <QLayout>
#include <QScrollBar>

#include "CanvasPixels.h"
#include "JovCommander.h"
#include "PageTest.h"

namespace {

bool MoneyGreen(QRgb C) { return SameRgb(C, Rgb(clMoneyGreen), 12); }

}  // namespace

TEST_F(PageTest, CanvasPyramidTruncPageControls) {
  ASSERT_TRUE(Open(QStringLiteral("Truncated Pyramid")));
  EXPECT_EQ(Page->Chart1->SeriesCount(), 0);
  auto* x = Control<QScrollBar>("ScrollBar1");
  auto* z = Control<QScrollBar>("ScrollBar2");
  ASSERT_TRUE(x && z);
  for (QScrollBar* b : {x, z}) {
    EXPECT_EQ(b->minimum(), 0);
    EXPECT_EQ(b->maximum(), 50);
    EXPECT_EQ(b->value(), 10);
  }
  EXPECT_EQ(Page->Panel1->height(), 34);
  // The commander stands between the strip and the chart, bound to the chart.
  auto* commander = Page->findChild<TJovCommander*>(QStringLiteral("JovCommander1"));
  ASSERT_NE(commander, nullptr);
  EXPECT_EQ(commander->Panel(), Page->Chart1);
  EXPECT_GT(commander->geometry().top(), Page->Panel1->geometry().top());
  EXPECT_LE(commander->geometry().bottom(), Page->Chart1->Widget()->geometry().top());
}

TEST_F(PageTest, CanvasPyramidTruncTopFaceFollowsTheBars) {
  ASSERT_TRUE(Open(QStringLiteral("Truncated Pyramid")));
  auto* xb = Control<QScrollBar>("ScrollBar1");
  auto* zb = Control<QScrollBar>("ScrollBar2");
  ASSERT_TRUE(xb && zb);
  ASSERT_TRUE(Page->Chart1->View3DOptions()->Orthogonal());
  ASSERT_EQ(Page->Chart1->View3DOptions()->Zoom(), 100);
  const struct {
    int X, Z;
  } cases[] = {{10, 10}, {30, 5}, {5, 20}, {40, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << " " << c.Z);
    xb->setValue(c.X);
    zb->setValue(c.Z);
    const QImage img = ChartPicture(Page->Chart1);
    const int cx = Page->Chart1->ChartXCenter(), cy = Page->Chart1->ChartYCenter();
    // The highest row with a run of green: the top face's back edge (its frame above).
    int top = -1;
    for (int y = cy - 80; y < cy + 80 && top < 0; ++y) {
      int n = 0;
      for (int px = cx - 10; px < cx + 130; ++px) n += MoneyGreen(img.pixel(px, y));
      if (n >= c.X) top = y;
    }
    EXPECT_NEAR(top, cy - (25 + c.Z), 2);
    // Halfway down the top face the green spans its width, 2 X, from (cx + 30 - X) + 25.
    const int row = cy - 25;
    int left = -1, right = -1;
    for (int px = cx; px < cx + 30 + 25 + c.X + 3; ++px)
      if (MoneyGreen(img.pixel(px, row))) {
        if (left < 0) left = px;
        right = px;
      }
    EXPECT_NEAR(left, cx + 30 - c.X + 25, 2);
    // The front face: centre of the trapezoid, halfway up at a quarter of the top's depth.
    const int tz0 = 25 - c.Z;
    EXPECT_TRUE(MoneyGreen(img.pixel(cx + 30 + tz0 / 2, cy + 35 - tz0 / 2)));
  }
  // Nothing green above the top face.
  const QImage img = ChartPicture(Page->Chart1);
  const int cx = Page->Chart1->ChartXCenter(), cy = Page->Chart1->ChartYCenter();
  EXPECT_EQ(CountColor(img, Rgb(clMoneyGreen), QRect(cx - 20, cy - 120, 200, 120 - (25 + 40) - 2), 12), 0);
}
