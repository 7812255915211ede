// The commander page: a 3D pie seen from the front under the commander, which stands
// upright at the left edge while "Vertical toolbar" is checked.
#include <QCheckBox>

#include "JovCommander.h"
#include "PageTest.h"
#include "Series.h"

// The first test checks the pie, its 3D view and the commander's link to the chart as the page
// opens. The second clicks the check box twice and compares the places of the bar and the chart
// each time, so it covers both the move to the left edge and the full return to the top.
TEST_F(PageTest, CommanderPageShowsAShadowedPieIn3D) {
  ASSERT_TRUE(Open(QStringLiteral("JovCommander")));
  auto* s = Component<TPieSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Shadow()->Color(), TColor(0xA0A0A0));
  TView3DOptions* view = Page->Chart1->View3DOptions();
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_EQ(view->Elevation(), 315);
  EXPECT_EQ(view->Rotation(), 360);
  EXPECT_EQ(view->Perspective(), 0);
  EXPECT_FALSE(view->Orthogonal());
  auto* bar = Control<TJovCommander>("JovCommander1");
  EXPECT_EQ(bar->Panel(), Page->Chart1);
  EXPECT_TRUE(bar->Button3D()->Down());
}

TEST_F(PageTest, CommanderPageVerticalToolbarMovesTheBarToTheLeftEdgeAndBack) {
  ASSERT_TRUE(Open(QStringLiteral("JovCommander")));
  auto* bar = Control<TJovCommander>("JovCommander1");
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "&Vertical toolbar");
  QWidget* chart = Page->Chart1->Widget();
  // The bar's corner is mapped into the coordinates of the chart's parent, so it can be compared
  // with the chart's own x and y. It is a lambda because the bar moves between the checks and its
  // place must be worked out anew.
  auto place = [&] { return QRect(bar->mapTo(chart->parentWidget(), QPoint(0, 0)), bar->size()); };
  EXPECT_EQ(bar->Align(), alTop);
  // QRect's bottom is the last row inside the rectangle, so one more is the first row below the
  // bar, where the chart must start with no gap or overlap.
  EXPECT_EQ(place().bottom() + 1, chart->y());

  Click(box);
  EXPECT_TRUE(bar->Vertical());
  EXPECT_EQ(bar->Align(), alLeft);
  EXPECT_EQ(place().x(), 0);
  EXPECT_EQ(place().right() + 1, chart->x());
  EXPECT_EQ(bar->width(), 33);
  EXPECT_GT(bar->height(), bar->width());
  // Upright: Rotate under Normal and the separator, Save the lowest button.
  EXPECT_EQ(bar->ButtonRotate()->pos(), QPoint(4, 39));
  EXPECT_EQ(bar->ButtonSave()->x(), 4);
  // Nine buttons at 29 pixels each and two separators at 6 come before Save: 4 + 261 + 12 = 277.
  EXPECT_EQ(bar->ButtonSave()->y(), 4 + 9 * 29 + 2 * 6);

  Click(box);
  EXPECT_FALSE(bar->Vertical());
  EXPECT_EQ(bar->Align(), alTop);
  EXPECT_EQ(bar->height(), 33);
  EXPECT_EQ(place().bottom() + 1, chart->y());
  // The same sum now runs along x: lying flat, Save is at (277, 4), the upright position with its
  // coordinates swapped.
  EXPECT_EQ(bar->ButtonSave()->pos(), QPoint(4 + 9 * 29 + 2 * 6, 4));
}
