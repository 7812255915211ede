// The horizontal line page: points ordered by Y, its stairs box and its commander.
#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include "JovCommander.h"
#include "PageTest.h"
#include "Series.h"

// Checks the stored points as well as the order settings, then switches the stairs on and off
// through the page's box.
TEST_F(PageTest, HorizLinePageOrdersByYAndSwitchesStairs) {
  ASSERT_TRUE(Open(QStringLiteral("Horiz. Line")));
  auto* s = Component<THorizLineSeries>("Series1");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->Pointer()->Visible());
  EXPECT_EQ(s->Pointer()->Brush()->Color(), TColor(33023));
  EXPECT_EQ(s->XValues()->Order(), loNone);
  EXPECT_EQ(s->YValues()->Order(), loAscending);
  // Neighbours are compared from index 1 on, and equal Y values pass. The Order setting alone
  // would not show that the points really lie in that order.
  for (int i = 1; i < s->Count(); ++i) EXPECT_LE(s->YValues()->GetValue(i - 1), s->YValues()->GetValue(i));

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_TRUE(s->Stairs());
  Click(box);
  EXPECT_FALSE(s->Stairs());
}

TEST_F(PageTest, HorizLinePageCarriesACommanderAcrossItsTopThatMovesTheChart) {
  ASSERT_TRUE(Open(QStringLiteral("Horiz. Line")));
  auto* bar = Control<TJovCommander>("JovCommander1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Panel(), Page->Chart1);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, Page->width(), 33));
  // The memo's corner is mapped to page coordinates, so the check holds whatever parent it sits
  // in: it must start below the 33 pixel bar.
  EXPECT_GE(Page->Memo1->mapTo(Page, QPoint(0, 0)).y(), 33);
  EXPECT_TRUE(bar->ButtonNormal()->Down());
  EXPECT_TRUE(bar->ButtonEdit()->isEnabled());
  EXPECT_FALSE(bar->Button3D()->Down());

  // Move mode has to be chosen before the press, or the drag would not be taken as a move.
  Click(bar->ButtonMove());
  QWidget* w = Page->Chart1->Widget();
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(w, QPoint(125, 90));
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(125, 90));
  // The drag from (100, 100) to (125, 90) turns the flat chart 3D and becomes its offsets: 125 -
  // 100 = 25 and 90 - 100 = -10.
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_TRUE(bar->Button3D()->Down());
  EXPECT_EQ(Page->Chart1->View3DOptions()->HorizOffset(), 25);
  EXPECT_EQ(Page->Chart1->View3DOptions()->VertOffset(), -10);
  EXPECT_EQ(bar->Label()->text(), "Horiz.Offset: 25 Vert.Offset: -10");
  // The 3D button takes the chart back to 2D.
  Click(bar->Button3D());
  EXPECT_FALSE(Page->Chart1->View3D());

  // A picture is saved only when the variable names a directory; a failed save does not fail the
  // test.
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty()) Main->grab().save(QDir(dir).filePath(QStringLiteral("horiz-line-page.png")));
}
