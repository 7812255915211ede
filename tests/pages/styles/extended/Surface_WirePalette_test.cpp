// The wire-frame page: its colour styles (an index outside them changes nothing) and
// the wire frame switched off and on.
#include <QCheckBox>
#include <QComboBox>

#include "JovSurfa.h"
#include "Page3DTest.h"

// Walks the combo box through its styles and checks two flags of the series after each, then sends
// an index of -1 and toggles the wire frame.
TEST_F(Page3DTest, SurfaceWirePalettePageColourStyles) {
  ASSERT_TRUE(Open3D({QStringLiteral("Surface"), QStringLiteral("Wireframe and palette")}));
  auto* s = Component<TSurfaceSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->WireFrame());
  EXPECT_TRUE(s->UsePalette());
  EXPECT_EQ(s->Pen()->Width(), 2);
  EXPECT_EQ(s->StartColor(), clBlue);
  EXPECT_EQ(s->EndColor(), TColor(33023));
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 2);
  // One row per combo index, holding UseColorRange and then UsePalette: 1 turns on the range
  // alone, 2 the palette alone, 0 neither.
  const bool expected[3][2] = {{false, false}, {true, false}, {false, true}};
  for (int i : {0, 1, 2, 0}) {
    Choose(combo, i);
    EXPECT_EQ(s->UseColorRange(), expected[i][0]) << i;
    EXPECT_EQ(s->UsePalette(), expected[i][1]) << i;
  }
  // Starts from index 1 so that UseColorRange is true and a wrongly handled -1 could show.
  Choose(combo, 1);
  combo->setCurrentIndex(-1);
  // Setting the index from code does not emit activated, so the signal is sent by hand.
  emit combo->activated(-1);
  EXPECT_TRUE(s->UseColorRange());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(s->WireFrame());
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_TRUE(s->WireFrame());
}
