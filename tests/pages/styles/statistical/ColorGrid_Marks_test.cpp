// The colour grid marks page: 5 by 5 centred cells with their values as marks; the
// cells carry the colour range by their values; the boxes and the marks editor.
#include <QCheckBox>
#include <QPushButton>

#include "GridColours.h"
#include "PageTest.h"

TEST_F(PageTest, ColorGridMarksPageOpensWithValueMarks) {
  ASSERT_TRUE(Open(QStringLiteral("ColorGrid Marks")));
  auto* s = Component<TColorGridSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "ColorGrid Marks");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->NumXValues(), 5);
  EXPECT_EQ(s->NumZValues(), 5);
  EXPECT_EQ(s->Count(), 25);
  EXPECT_TRUE(s->CenteredPoints());
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Marks()->Style(), smsValue);
  EXPECT_EQ(s->Marks()->Shadow()->Color(), clBlack);
  EXPECT_EQ(s->Marks()->Shadow()->HorizSize(), 3);
  EXPECT_EQ(s->Marks()->Shadow()->VertSize(), 3);
  EXPECT_EQ(s->Marks()->Shadow()->Transparency(), 70);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox2")->isChecked());
}

// Near a corner of each cell, clear of the mark in its middle and the grid lines.
TEST_F(PageTest, ColorGridMarksPageCellsCarryTheRangeColours) {
  ASSERT_TRUE(Open(QStringLiteral("ColorGrid Marks")));
  auto* s = Component<TColorGridSeries>("Series1");
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  const double min = s->YValues()->MinValue(), max = s->YValues()->MaxValue();
  ASSERT_LT(min, max);
  for (int t = 0; t < s->Count(); ++t) {
    const double x = s->XValues()->GetValue(t), z = s->ZValues()->GetValue(t);
    const QPoint p = CellPixel(s, x, z, 0.15, 0.15);
    const TColor expected = RangeColour(s->YValues()->GetValue(t), min, max, s->StartColor(), s->EndColor());
    EXPECT_TRUE(NearColour(PixelAt(img, p.x(), p.y()), expected))
        << t << ": " << std::hex << PixelAt(img, p.x(), p.y()) << " " << expected;
  }
}

TEST_F(PageTest, ColorGridMarksPageBoxesAndEditor) {
  ASSERT_TRUE(Open(QStringLiteral("ColorGrid Marks")));
  auto* s = Component<TColorGridSeries>("Series1");
  auto* view = Control<QCheckBox>("CheckBox1");
  auto* centred = Control<QCheckBox>("CheckBox2");
  Click(view);
  EXPECT_FALSE(s->Marks()->Visible());
  Click(view);
  EXPECT_TRUE(s->Marks()->Visible());
  Click(centred);
  EXPECT_FALSE(s->CenteredPoints());
  Click(centred);
  EXPECT_TRUE(s->CenteredPoints());
  // The marks editor; hidden meanwhile, the box follows.
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit Marks...");
  const TEditorSeen seen = EditorOpenedBy([&] {
    s->Marks()->SetVisible(false);
    Click(button);
  });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Series, s);
  EXPECT_FALSE(view->isChecked());
}
