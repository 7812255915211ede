// The tower page, from both trees: the 10 x 10 random cells from -100 to 899 on an
// origin of 500, the six styles, the origin box, the editor and a drag.
#include <QCheckBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

TEST_F(Page3DTest, TowerPageStylesAndOrigin) {
  ExpectNewInBothTrees({QStringLiteral("Extended"), QStringLiteral("Tower 3D")},
                       {QStringLiteral("New Series"), QStringLiteral("Tower 3D")}, "Pages::TTowerSeriesForm");
  auto* s = Component<TTowerSeries>("Series1");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Count(), 100);
  EXPECT_GE(s->YValues()->MinValue(), -100);
  EXPECT_LE(s->YValues()->MaxValue(), 899);
  for (double y : s->YValues()->Value) EXPECT_EQ(y, std::floor(y));
  EXPECT_EQ(s->Origin(), 500);
  EXPECT_TRUE(s->UseOrigin());
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  auto* combo = Control<TComboFlat>("ComboFlat1");
  ASSERT_EQ(combo->count(), 6);
  EXPECT_EQ(combo->currentIndex(), 0);
  for (int i : {5, 3, 1, 4, 2, 0}) {
    Choose(combo, i);
    EXPECT_EQ(s->TowerStyle(), TTowerStyle(i));
    Page->Chart1->Widget()->grab();
  }
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(s->UseOrigin());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(s->UseOrigin());
  ExpectEditButtonOpensSeriesEditor("Button1", s);
  ExpectDragRotates(Page->Chart1);
}
