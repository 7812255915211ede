// The wind rose increment page: the combo sets the compass labels' increment.
#include <QComboBox>
#include <QLabel>

#include "JovRose.h"
#include "PageTest.h"

// Checks the page as created, then chooses each combo item and reads the angle increment back from
// the series, where items 0 to 3 mean 15, 30, 45 and 90 degrees.
TEST_F(PageTest, WindRoseAngleIncrementPage) {
  ASSERT_TRUE(Open(QStringLiteral("Angle increment")));
  auto* s = Component<TWindRoseSeries>("Series1");
  auto* combo = Control<QComboBox>("ComboBox1");
  ASSERT_TRUE(s && combo);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s->SeriesColor(), clLime);
  EXPECT_EQ(s->CirclePen()->Color(), TColor(33023));
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 35);
  EXPECT_TRUE(Page->Chart1->Legend()->Gradient()->Visible());
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "degree.");
  EXPECT_EQ(combo->currentIndex(), 1);
  const double increments[] = {15, 30, 45, 90};
  // Starts away from the selected item 1 and returns to it last, so each choice is a change.
  for (int i : {3, 0, 2, 1}) {
    Choose(combo, i);
    EXPECT_EQ(s->AngleIncrement(), increments[i]);
  }
}
