// The stack and overlap page: each mode of the combo box on all four lines.
#include <QLabel>

#include "PageTest.h"
#include "Series.h"

// Checks that the combo box writes its mode to all four lines, not just to the first. The two
// arrays run in parallel: item 1 must give cssOverlap, 2 cssStack, 3 cssStack100 and 0 cssNone.
TEST_F(PageTest, LineStackPageModesSetEveryLine) {
  ASSERT_TRUE(Open(QStringLiteral("Stack and Overlap")));
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
  EXPECT_EQ(Page->Chart1->SeriesCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Page->Chart1->Series(i)->Count(), 10);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(Control<QLabel>("Label1")->buddy(), combo);
  EXPECT_EQ(combo->currentIndex(), 0);
  ASSERT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->itemText(3), "Stack 100%");

  const TCustomSeriesStack expected[] = {cssOverlap, cssStack, cssStack100, cssNone};
  // Item 0 comes last because it is already current on opening; after item 3 it has a real
  // stacking to undo.
  const int order[] = {1, 2, 3, 0};
  for (int k = 0; k < 4; ++k) {
    Choose(combo, order[k]);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(static_cast<TLineSeries*>(Page->Chart1->Series(i))->Stacked(), expected[k])
          << order[k] << " " << i;
  }
}
