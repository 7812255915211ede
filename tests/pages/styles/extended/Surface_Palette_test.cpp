// The palette-style page: pale and strong.
#include <QComboBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

// Opens the page, checks the settings it starts with, then works the combo box and reads the style
// back from the series after each choice.
TEST_F(Page3DTest, SurfacePalettePageChoosesTheStyle) {
  ASSERT_TRUE(Open3D({QStringLiteral("Surface"), QStringLiteral("Strong palette colors")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->PaletteSteps(), 15);
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  EXPECT_FALSE(s->Pen()->Visible());
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 100);
  EXPECT_FALSE(Page->Chart1->View3DOptions()->ZoomText());
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 1);
  // Strong is already chosen at index 1, so pale goes first to make both choices real changes.
  Choose(combo, 0);
  EXPECT_EQ(s->PaletteStyle(), psPale);
  Choose(combo, 1);
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  Page->Chart1->Widget()->grab();
}
