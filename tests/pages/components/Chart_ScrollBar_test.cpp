// The scroll bar page: the bar below the chart scrolls the bottom axis (a hundred of a
// thousand points in view); the end buttons jump there and disable themselves.
#include <QPushButton>

#include "ComponentPageTest.h"
#include "JovScrollBar.h"
#include "Series.h"

TEST_F(ComponentPageTest, ScrollBarPageScrollsTheBottomAxis) {
  EXPECT_EQ(OpenEveryNode(QStringLiteral("Scrollbar"), "Pages::TChartScrollBarForm"), 1);
  ASSERT_TRUE(Page);
  auto* s = Component<TFastLineSeries>("Series1");
  auto* bar = Control<TChartScrollBar>("ChartScrollBar1");
  auto* end = Control<QPushButton>("Button1");
  auto* begin = Control<QPushButton>("Button2");
  ASSERT_TRUE(s && bar && end && begin);
  EXPECT_EQ(s->Count(), 1000);
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(bar->Chart(), Page->Chart1);
  EXPECT_EQ(bar->SmallChange(), 300);
  EXPECT_EQ(bar->LargeChange(), 3000);
  TChartAxis* axis = Page->Chart1->BottomAxis();
  EXPECT_DOUBLE_EQ(axis->Minimum(), 0);
  EXPECT_DOUBLE_EQ(axis->Maximum(), 99);
  // the bar's window under the chart's: below the chart, as wide
  EXPECT_GE(bar->geometry().top(), Page->Chart1->Widget()->geometry().bottom());
  EXPECT_EQ(bar->width(), Page->Chart1->Widget()->width());

  Click(end);
  EXPECT_FALSE(end->isEnabled());
  EXPECT_TRUE(begin->isEnabled());
  EXPECT_NEAR(axis->Maximum(), 999, 1);  // the data's end
  EXPECT_NEAR(axis->Maximum() - axis->Minimum(), 99, 1);
  Click(begin);
  EXPECT_FALSE(begin->isEnabled());
  EXPECT_TRUE(end->isEnabled());
  EXPECT_NEAR(axis->Minimum(), 0, 1);
  EXPECT_NEAR(axis->Maximum() - axis->Minimum(), 99, 1);

  // a click on the bar right of the thumb scrolls a large step: 3000 of 30000 units
  const double before = axis->Minimum();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - bar->height() - 4, bar->height() / 2));
  EXPECT_NEAR(axis->Minimum() - before, 999 * 3000.0 / 30000, 2);
  EXPECT_TRUE(begin->isEnabled());
  // and its right arrow a small one
  const double after = axis->Minimum();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - bar->height() / 2, bar->height() / 2));
  EXPECT_NEAR(axis->Minimum() - after, 999 * 300.0 / 30000, 1);
}
