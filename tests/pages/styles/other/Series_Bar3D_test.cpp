// The 3D bar page: six bars from their offsets, the eight styles and the editor.
#include <QComboBox>

#include "Bar3D.h"
#include "../extended/Page3DTest.h"

// Opens the page and compares its series with three parallel arrays, index by index, then drives
// the style combo box and the edit button. The series pointer is fetched once, so later checks see
// what the controls did to that same series.
TEST_F(Page3DTest, Bar3DPageBarsFromTheirOffsets) {
  ASSERT_TRUE(Open3D({QStringLiteral("Other"), QStringLiteral("Bar 3D")}));
  auto* s = Component<TBar3DSeries>("Series1");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Count(), 6);
  const double ys[6] = {250, 10, 90, 30, 70, 120}, offsets[6] = {200, 200, 100, 50, 150, 150};
  const TColor colors[6] = {clRed, clGreen, clYellow, clBlue, clWhite, clSilver};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(s->XValues()->Value[size_t(i)], i);
    EXPECT_EQ(s->YValues()->Value[size_t(i)], ys[i]);
    EXPECT_EQ(s->OffsetValues()->Value[size_t(i)], offsets[i]);
    EXPECT_EQ(s->ValueColor(i), colors[i]);
    // The labels run from "A" at index 0 to "F" at index 5.
    EXPECT_EQ(s->Labels()->GetLabel(i), QString(QChar('A' + i)));
  }
  EXPECT_EQ(s->BarWidthPercent(), 90);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 6);
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
  const TBarStyle styles[] = {bsRectangle, bsPyramid, bsInvPyramid,   bsCilinder,
                              bsEllipse,   bsArrow,   bsRectGradient, bsCone};
  // The combo box stands on 6, so starting at 0 and ending on 6 makes every step a real change.
  for (int i : {0, 7, 3, 1, 2, 4, 5, 6}) {
    Choose(combo, i);
    EXPECT_EQ(s->BarStyle(), styles[i]) << i;
  }
  Page->Chart1->Widget()->grab();
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}
