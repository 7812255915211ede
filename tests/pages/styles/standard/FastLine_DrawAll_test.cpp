// The million points page: the points are made only when the page shows, written
// straight into the value lists, and the two radio buttons switch DrawAllPoints.
#include <QRadioButton>

#include "PageTest.h"
#include "Series.h"

// The form is created but not shown, so a count and a capacity of 0 prove that creation neither
// adds points nor reserves room for them.
TEST(FastLineDrawAllUnshown, APageCreatedForTheSearchMakesNoPoints) {
  QPointer<TForm> page = CreateFormByName(QStringLiteral("TFastLineDrawAll"), nullptr);
  ASSERT_NE(page, nullptr);
  auto* s = qobject_cast<TFastLineSeries*>(page->FindComponent(QStringLiteral("Series1")));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 0);
  EXPECT_EQ(s->XValues()->Capacity(), 0);
  // No fixture looks after this page, so the test frees it itself.
  page->Free();
}

TEST_F(PageTest, FastLineDrawAllMillionPointsAndRadioButtons) {
  ASSERT_TRUE(Open(QStringLiteral("Fast Line Speed DrawAll")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TFastLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(chart->Title()->Text()->Count(), 2);
  EXPECT_EQ(chart->Title()->Text()->Strings(0), "One million points !");
  EXPECT_EQ(chart->Title()->Text()->Strings(1), "Displaying non-repeated X position only.");
  EXPECT_FALSE(chart->View3D());
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_EQ(chart->Zoom()->AnimatedSteps(), 3);
  EXPECT_EQ(chart->Zoom()->Brush()->Color(), clBlue);
  EXPECT_EQ(chart->Zoom()->Pen()->Color(), clRed);
  EXPECT_EQ(chart->Zoom()->Pen()->Width(), 3);
  EXPECT_TRUE(chart->Axes()->FastCalculation());
  EXPECT_EQ(s->SeriesColor(), clRed);
  ASSERT_EQ(s->Count(), 1000000);
  // The Y list is counted apart from the series because the lists are filled directly and could
  // end up with different lengths.
  ASSERT_EQ(s->YValues()->Count, 1000000);
  for (int i : {0, 1, 777777, 999999}) EXPECT_EQ(s->XValues()->GetValue(i), i);
  const double y0 = s->YValues()->GetValue(0);
  EXPECT_GE(y0, 0);
  EXPECT_LT(y0, 10000);
  // Compares each Y with the one before it, hence the start at 1. The upper bound holds for every
  // step; the lower one asks for at least one large step, which a flat or barely moving line would
  // not have.
  double largest = 0;
  for (int i = 1; i < 1000000; ++i)
    largest = std::max(largest, std::abs(s->YValues()->Value[size_t(i)] - s->YValues()->Value[size_t(i) - 1]));
  EXPECT_LE(largest, 49.5);
  EXPECT_GT(largest, 40);
  // Draws first, so that the axis maxima below are those of a drawn chart; 999999 is the X of the
  // last point, as X equals the index from 0.
  chart->Widget()->grab();
  EXPECT_DOUBLE_EQ(chart->BottomAxis()->Maximum(), 999999);
  EXPECT_DOUBLE_EQ(chart->LeftAxis()->Maximum(), s->YValues()->MaxValue());

  auto* all = Control<QRadioButton>("RadioButton1");
  auto* distinct = Control<QRadioButton>("RadioButton2");
  EXPECT_FALSE(s->DrawAllPoints());
  EXPECT_TRUE(distinct->isChecked());
  EXPECT_FALSE(all->isChecked());
  // Clicks 8 pixels from the left edge, on the button's indicator: the centre of a wide radio
  // button can lie outside the area that reacts to the mouse.
  QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2));
  EXPECT_TRUE(s->DrawAllPoints());
  EXPECT_FALSE(distinct->isChecked());
  chart->Widget()->grab();
  QTest::mouseClick(distinct, Qt::LeftButton, {}, QPoint(8, distinct->height() / 2));
  EXPECT_FALSE(s->DrawAllPoints());
  EXPECT_FALSE(all->isChecked());
}
