// The circle labels inside page: the navy angle labels stand inside the circle while the
// box is checked and around it when not, seen on the pixels beside the 0 degree spoke.
#include <QCheckBox>

#include "JovPolar.h"
#include "PagePixels.h"
#include "PageTest.h"

namespace {

// Navy pixels in the band from Inner to Outer times the radius, right of the centre.
int NavyRightOfCentre(const QImage& Image, const TPolarSeries* S, double Inner, double Outer) {
  int n = 0;
  const int x0 = S->CircleXCenter + int(S->XRadius * Inner), x1 = S->CircleXCenter + int(S->XRadius * Outer);
  for (int x = x0; x <= x1; ++x)
    for (int y = S->CircleYCenter - 14; y <= S->CircleYCenter + 14; ++y)
      if (Image.rect().contains(x, y) && NearColor(Image.pixelColor(x, y), clNavy, 30)) ++n;
  return n;
}

}  // namespace

TEST_F(PageTest, PolarLabelsInsidePageMovesTheLabels) {
  ASSERT_TRUE(Open(QStringLiteral("Circle Labels Inside")));
  auto* s = Component<TPolarSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  ASSERT_TRUE(s && box);
  EXPECT_EQ(s->Count(), 10);
  EXPECT_EQ(s->Transparency(), 35);
  EXPECT_EQ(s->CircleBackColor(), clNone);
  EXPECT_TRUE(s->Brush()->HasNonEmptyImage());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(s->CircleLabelsInside());
  QImage image = ChartPixels(Page->Chart1);
  EXPECT_GT(NavyRightOfCentre(image, s, 0.75, 0.99), 0);
  EXPECT_EQ(NavyRightOfCentre(image, s, 1.03, 1.4), 0);

  Click(box);
  EXPECT_FALSE(s->CircleLabelsInside());
  image = ChartPixels(Page->Chart1);
  EXPECT_GT(NavyRightOfCentre(image, s, 1.01, 1.6), 0);
}
