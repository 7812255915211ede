// The title generic-format page: the formatted title and the shape tabs on it.
#include <QTabWidget>

#include "MiscPageTest.h"

// Only the state after opening is checked and nothing is clicked, so the order of the expectations
// does not matter.
TEST_F(MiscPageTest, TitleGenFormatTitleAndTabs) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Titles and Footers"), QStringLiteral("Generic format")));
  TChartTitle* title = Page->Chart1->Title();
  EXPECT_FALSE(title->Transparent());
  EXPECT_EQ(title->ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(title->Color(), TColor(4227327));
  EXPECT_EQ(title->Font()->Color(), TColor(16744576));
  EXPECT_EQ(title->Pen()->Color(), clGreen);
  EXPECT_EQ(title->Pen()->Width(), 2);
  EXPECT_EQ(title->Shadow()->HorizSize(), 5);
  EXPECT_TRUE(title->Brush()->HasNonEmptyImage());
  auto* tabs = Control<QTabWidget>("PageControl1");
  // The lines below dereference tabs, so a missing control has to end the test here.
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->count(), 4);
  // Lower bounds only: the tabs must have usable room, not an exact size.
  EXPECT_GT(tabs->height(), 100);
  EXPECT_GT(tabs->width(), 400);
}
