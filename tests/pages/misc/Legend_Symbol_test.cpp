// The legend symbols page: a contour's level symbols 12 pixels wide, joined, on the left;
// the controls set the width, the side and the joining.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "JovSurfa.h"
#include "MiscPageTest.h"

// Drives the spin box, combo box and check box in turn and reads each change back from the
// legend's one symbol object. The width is checked twice, as the property and, after a Picture, as
// the pixels the legend reports.
TEST_F(MiscPageTest, LegendSymbolWidthSideAndJoin) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Symbols")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TLegendSymbol"));
  auto* contour = Component<TContourSeries>("Series1");
  ASSERT_NE(contour, nullptr);
  EXPECT_EQ(contour->ValueFormat(), "0.000");
  EXPECT_TRUE(Page->Chart1->BottomAxis()->Inverted());
  TLegendSymbol* symbol = Page->Chart1->Legend()->Symbol();
  EXPECT_TRUE(symbol->Continuous());
  EXPECT_EQ(symbol->WidthUnits(), lcsPixels);
  EXPECT_EQ(symbol->Width(), 12);
  Picture();
  EXPECT_EQ(Page->Chart1->Legend()->SymbolPixelWidth(), 12);

  auto* upDown = Control<QSpinBox>("UpDown1");
  // Selecting the old number first lets the typed digits replace it instead of joining it.
  upDown->setFocus();
  upDown->selectAll();
  QTest::keyClicks(upDown, QStringLiteral("30"));
  EXPECT_EQ(symbol->Width(), 30);
  Picture();
  EXPECT_EQ(Page->Chart1->Legend()->SymbolPixelWidth(), 30);

  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 0);
  // The combo starts at 0, so 1 comes first; returning to 0 then shows that the combo itself sets
  // the left side.
  Choose(combo, 1);
  EXPECT_EQ(symbol->Position(), spRight);
  Choose(combo, 0);
  EXPECT_EQ(symbol->Position(), spLeft);

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(symbol->Continuous());
  Click(box);
  EXPECT_TRUE(symbol->Continuous());
}
