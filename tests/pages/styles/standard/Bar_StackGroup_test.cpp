// The stack groups page: the up-down puts the first series into the first stack and the
// rest into the second.
#include <QLineEdit>
#include <QSpinBox>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, BarStackGroupUpDownSplitsTheStacks) {
  ASSERT_TRUE(Open(QStringLiteral("Stack Groups")));
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->View3D());
  EXPECT_TRUE(chart->Legend()->CheckBoxes());
  EXPECT_TRUE(chart->Legend()->FontSeriesColor());
  EXPECT_TRUE(chart->Legend()->Font()->Style().testFlag(fsBold));
  ASSERT_EQ(chart->SeriesCount(), 5);
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue, clGray};
  auto groups = [&] {
    std::vector<int> g;
    for (int i = 0; i < 5; ++i) g.push_back(static_cast<TCustomBarSeries*>(chart->Series(i))->StackGroup());
    return g;
  };
  for (int i = 0; i < 5; ++i) {
    auto* s = qobject_cast<TBarSeries*>(chart->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(s->Count(), 6);
    EXPECT_EQ(s->MultiBar(), mbStacked);
  }
  EXPECT_EQ(groups(), (std::vector<int>{0, 0, 0, 1, 1}));
  auto* ud = Control<QSpinBox>("UpDown1");
  auto* edit = Control<QLineEdit>("Edit1");
  EXPECT_EQ(ud->minimum(), 1);
  EXPECT_EQ(ud->maximum(), 5);
  EXPECT_EQ(edit->text(), "3");

  ud->setFocus();
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(groups(), (std::vector<int>{0, 0, 0, 0, 1}));
  QTest::keyClick(ud, Qt::Key_Up);
  EXPECT_EQ(groups(), (std::vector<int>{0, 0, 0, 0, 0}));  // one stack
  QTest::keyClick(ud, Qt::Key_Up);                       // the top stays at 5
  EXPECT_EQ(edit->text(), "5");
  for (int t = 0; t < 4; ++t) QTest::keyClick(ud, Qt::Key_Down);
  EXPECT_EQ(groups(), (std::vector<int>{0, 1, 1, 1, 1}));  // only the red series first
  // Typed in the edit.
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("2"));
  EXPECT_EQ(groups(), (std::vector<int>{0, 0, 1, 1, 1}));
  // Two stacks side by side: the red and the blue bar of one point stand apart.
  chart->Widget()->grab();
  auto* red = static_cast<TBarSeries*>(chart->Series(0));
  auto* blue = static_cast<TBarSeries*>(chart->Series(3));
  EXPECT_LT(red->XScreenPos(0), blue->XScreenPos(0));
}
