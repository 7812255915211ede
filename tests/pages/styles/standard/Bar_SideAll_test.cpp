// The side-all page: its radio group switches both series between one series after the
// other and side by side.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, BarSideAllRadioGroupLaysOutBothSeries) {
  ASSERT_TRUE(Open(QStringLiteral("Side All layout")));
  auto* s1 = Component<TBarSeries>("Series1");
  auto* s2 = Component<TBarSeries>("Series2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(s1->SeriesColor(), clRed);
  EXPECT_EQ(s2->SeriesColor(), clGreen);
  EXPECT_EQ(s1->Count(), 5);
  EXPECT_EQ(s2->Count(), 5);
  EXPECT_TRUE(s1->Marks()->Visible());
  EXPECT_TRUE(s2->Marks()->Visible());
  auto* group = Control<QGroupBox>("RadioGroup1");
  EXPECT_EQ(group->title(), "&Multi-Bar Style:");
  auto* all = Control<QRadioButton>("RadioGroup10");
  auto* side = Control<QRadioButton>("RadioGroup11");
  ASSERT_TRUE(all && side);
  EXPECT_EQ(all->text(), "Side &All");
  EXPECT_EQ(side->text(), "&Side to Side");
  EXPECT_TRUE(all->isChecked());
  // Both buttons on one row: the two columns.
  EXPECT_EQ(all->geometry().top(), side->geometry().top());
  EXPECT_EQ(s1->MultiBar(), mbSideAll);
  EXPECT_EQ(s2->MultiBar(), mbSideAll);
  // Side all: every bar of the green series right of every red bar.
  Page->Chart1->Widget()->grab();
  EXPECT_GT(s2->XScreenPos(0), s1->XScreenPos(4));

  QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(8, side->height() / 2));
  EXPECT_EQ(s1->MultiBar(), mbSide);
  EXPECT_EQ(s2->MultiBar(), mbSide);
  Page->Chart1->Widget()->grab();
  EXPECT_LT(s2->XScreenPos(0), s1->XScreenPos(1));
  QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2));
  EXPECT_EQ(s1->MultiBar(), mbSideAll);
  EXPECT_EQ(s2->MultiBar(), mbSideAll);
}
