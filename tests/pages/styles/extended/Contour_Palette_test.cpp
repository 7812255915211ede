// The contour colours page: the five items, the third one applied when the page shows.
#include <QComboBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

// Steps through the combo box on one series and checks which colouring flag a choice leaves on:
// neither for item 0, the range for 1 and 2, the palette for 3. Items 0 and 3 must also clear the
// range left on by the item before them.
TEST_F(Page3DTest, ContourPalettePageColourItems) {
  ASSERT_TRUE(Open3D({QStringLiteral("Contour"), QStringLiteral("Palette and Color range")}));
  auto* s = Component<TContourSeries>("Series1");
  ASSERT_NE(s, nullptr);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 2);
  // Applied at showing: a three-colour range.
  EXPECT_TRUE(s->UseColorRange());
  EXPECT_FALSE(s->UsePalette());
  EXPECT_EQ(s->StartColor(), clBlue);
  EXPECT_EQ(s->MidColor(), clYellow);
  EXPECT_EQ(s->EndColor(), clRed);
  EXPECT_FALSE(s->ColorEachPoint());
  EXPECT_EQ(s->PaletteSteps(), 34);
  EXPECT_EQ(Page->Chart1->Color(), clSilver);
  Choose(combo, 0);
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_FALSE(s->UsePalette());
  EXPECT_EQ(s->SeriesColor(), TColor(65535));
  Choose(combo, 1);
  EXPECT_TRUE(s->UseColorRange());
  EXPECT_EQ(s->MidColor(), clNone);
  Choose(combo, 3);
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_EQ(s->PaletteStyle(), psPale);
  Choose(combo, 4);
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  // No check follows this repaint: it only has to run with the strong palette set.
  Page->Chart1->Widget()->grab();
}
