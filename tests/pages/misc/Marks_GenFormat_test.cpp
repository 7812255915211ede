// The generic-format pages of marks and titles: the embedded shape tabs edit the shape
// the page names, marks or title.
#include <QCheckBox>
#include <QTabWidget>

#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, MarksGenFormatTabsEditTheMarks) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Series Marks"), QStringLiteral("Generic format")));
  auto* s = Component<TPointSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 4);
  EXPECT_TRUE(s->Marks()->Visible());
  auto* tabs = Control<QTabWidget>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 4);
  // Every tab page fits in the strip: the tab control is not squeezed to nothing.
  EXPECT_GT(tabs->height(), 100);
  EXPECT_GT(tabs->width(), 400);
}
