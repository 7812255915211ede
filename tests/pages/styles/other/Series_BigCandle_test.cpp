// The big candle page: the candle under the mouse is copied into the right chart with its
// four prices; an empty part of the chart empties it.
#include <QLabel>

#include "JovCandle.h"
#include "PageTest.h"

TEST_F(PageTest, BigCandlePageShowsTheCandleUnderTheMouse) {
  ASSERT_TRUE(Open(QStringLiteral("Big-Candle")));
  auto* s1 = Component<TCandleSeries>("Series1");
  auto* s2 = Component<TBigCandleSeries>("Series2");
  auto* chart2 = Component<TChart>("Chart2");
  ASSERT_TRUE(s1 && s2 && chart2);
  EXPECT_EQ(s1->Count(), 20);
  EXPECT_TRUE(s1->XValues()->DateTime());
  EXPECT_EQ(s2->Count(), 0);
  EXPECT_EQ(s2->ParentChart(), chart2);
  EXPECT_TRUE(s2->Marks()->Visible());
  EXPECT_EQ(s2->HorizGap(), 20);
  EXPECT_EQ(s2->VertGap(), 6);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Normal Candle (OHLC) series");
  EXPECT_EQ(chart2->Title()->Text()->Text().trimmed(), "Big-Candle");
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Move the mouse over Candle points...");
  EXPECT_GE(chart2->Widget()->mapTo(Page, QPoint(0, 0)).x(),
            Page->Chart1->Widget()->mapTo(Page, QPoint(Page->Chart1->Widget()->width(), 0)).x());

  QWidget* chart = Page->Chart1->Widget();
  for (int i : {4, 11}) {
    // The middle of the candle's body.
    const int x = s1->GetHorizAxis()->ValueToPixel(s1->DateValues()->Value[size_t(i)]);
    const double mid = (s1->OpenValues()->Value[size_t(i)] + s1->CloseValues()->Value[size_t(i)]) / 2;
    const int y = s1->GetVertAxis()->ValueToPixel(mid);
    ASSERT_EQ(s1->Clicked(x, y), i);
    QTest::mouseMove(chart, QPoint(x, y));
    ASSERT_EQ(s2->Count(), 1) << i;
    EXPECT_EQ(s2->DateValues()->Value[0], s1->DateValues()->Value[size_t(i)]);
    EXPECT_EQ(s2->OpenValues()->Value[0], s1->OpenValues()->Value[size_t(i)]);
    EXPECT_EQ(s2->HighValues()->Value[0], s1->HighValues()->Value[size_t(i)]);
    EXPECT_EQ(s2->LowValues()->Value[0], s1->LowValues()->Value[size_t(i)]);
    EXPECT_EQ(s2->CloseValues()->Value[0], s1->CloseValues()->Value[size_t(i)]);
  }
  // The top left corner of the plot is empty.
  const QPoint empty(Page->Chart1->ChartRect().Left + 2, Page->Chart1->ChartRect().Top + 2);
  ASSERT_EQ(s1->Clicked(empty.x(), empty.y()), -1);
  QTest::mouseMove(chart, empty);
  EXPECT_EQ(s2->Count(), 0);
}
