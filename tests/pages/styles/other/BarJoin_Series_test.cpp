// The bar join page: three bars joined by a blue line drawn with the join pen, which the
// pen button edits.
#include "JovPenDlg.h"
#include "MyPoint.h"
#include "PagePixels.h"
#include "PageTest.h"

namespace {

int BluePixels(const QImage& Image) {
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (NearColor(Image.pixelColor(x, y), clBlue, 30)) ++n;
  return n;
}

}  // namespace

TEST_F(PageTest, BarJoinPageJoinsTheBarsWithItsPen) {
  ASSERT_TRUE(Open(QStringLiteral("Bar-Join")));
  auto* s = Component<TBarJoinSeries>("Series1");
  auto* button = Control<TButtonPen>("ButtonPen1");
  ASSERT_TRUE(s && button);
  EXPECT_EQ(s->Count(), 3);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->JoinPen()->Color(), clBlue);
  EXPECT_EQ(s->JoinPen()->Width(), 2);
  EXPECT_EQ(button->Pen(), s->JoinPen());
  EXPECT_EQ(button->text(), "&Join...");
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  // The join line is the only blue on the chart.
  EXPECT_GT(BluePixels(ChartPixels(Page->Chart1)), 20);
  s->JoinPen()->SetVisible(false);
  EXPECT_EQ(BluePixels(ChartPixels(Page->Chart1)), 0);
}
