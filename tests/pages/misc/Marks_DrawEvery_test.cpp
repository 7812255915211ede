// The draw-every page: fifty points with one mark every ten; the up-down changes the step.
#include <QSpinBox>

#include "MiscPageTest.h"
#include "Series.h"

namespace {

class MarksDrawEveryTest : public MiscPageTest {
 protected:
  // Mark-coloured pixels in a band just above where point Index's mark box ends: the box
  // stands on the callout, Length pixels above the point, and is centred on its X.
  int MarkInkAbove(TChartSeries* S, const QImage& Img, int Index) {
    const int x = S->XScreenPos(Index), y = S->YScreenPos(Index) - S->Marks()->Callout()->Length();
    return CountColor(Img, QRect(x - 4, y - 5, 9, 3), ColorToQColor(S->Marks()->Color()).rgb());
  }
};

TEST_F(MarksDrawEveryTest, OneMarkEveryTenPointsThenEveryStep) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Draw every")));
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 50);
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Marks()->DrawEvery(), 10);
  auto* upDown = Control<QSpinBox>("UpDown1");
  EXPECT_EQ(upDown->minimum(), 1);
  EXPECT_EQ(upDown->maximum(), 1000);
  EXPECT_EQ(upDown->value(), 10);

  // Points 0, 10, 20, 30, 40 carry a mark; 5, 15, 25 do not.
  QImage img = Picture();
  for (int i : {10, 20, 30}) EXPECT_GT(MarkInkAbove(s, img, i), 5) << i;
  for (int i : {5, 15, 25}) EXPECT_EQ(MarkInkAbove(s, img, i), 0) << i;

  upDown->setFocus();
  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("25"));
  EXPECT_EQ(s->Marks()->DrawEvery(), 25);
  img = Picture();
  EXPECT_GT(MarkInkAbove(s, img, 25), 5);
  for (int i : {10, 20, 30}) EXPECT_EQ(MarkInkAbove(s, img, i), 0) << i;
}

}  // namespace
