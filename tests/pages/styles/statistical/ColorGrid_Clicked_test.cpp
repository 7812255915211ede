// The mouse-hit page: the label names the cell under the mouse, its X, Z and value,
// zoomed too; off the grid it is empty.
#include <QLabel>

#include "GridColours.h"
#include "PageTest.h"

namespace {

QString Expected(TColorGridSeries* S, int X, int Z) {
  const int t = S->GridIndex(X, Z);
  return QStringLiteral("x:%1 z:%2 Value is: %3").arg(X).arg(Z).arg(FloatToStr(S->YValues()->GetValue(t)));
}

}  // namespace

TEST_F(PageTest, ColorGridMousePageOpensWith100By100Cells) {
  ASSERT_TRUE(Open(QStringLiteral("Mouse hits")));
  auto* s = Component<TColorGridSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "ColorGrid series\nExample of mouse hit detection.");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_EQ(s->Count(), 100 * 100);
  EXPECT_FALSE(s->Pen()->Visible());
  EXPECT_EQ(s->PaletteSteps(), 100);
  EXPECT_EQ(s->PaletteStyle(), psStrong);
  EXPECT_TRUE(s->UsePalette());
  EXPECT_FALSE(s->UseColorRange());
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "Selected cell is:");
  EXPECT_EQ(Control<QLabel>("LabelCell")->text(), "0,0");
}

TEST_F(PageTest, ColorGridMousePageNamesTheCellUnderTheMouse) {
  ASSERT_TRUE(Open(QStringLiteral("Mouse hits")));
  auto* s = Component<TColorGridSeries>("Series1");
  auto* label = Control<QLabel>("LabelCell");
  QWidget* w = Page->Chart1->Widget();
  w->grab();
  QTest::mouseMove(w, CellPixel(s, 10, 20));
  EXPECT_EQ(label->text(), Expected(s, 10, 20));
  QTest::mouseMove(w, CellPixel(s, 90, 3));
  EXPECT_EQ(label->text(), Expected(s, 90, 3));
  QTest::mouseMove(w, QPoint(2, 2));
  EXPECT_EQ(label->text(), "");
  // Zoomed in to a few cells and scrolled: still the cell under the mouse.
  Page->Chart1->BottomAxis()->SetRange(40, 50);
  Page->Chart1->LeftAxis()->SetRange(60, 70);
  w->grab();
  QTest::mouseMove(w, CellPixel(s, 45, 66));
  EXPECT_EQ(label->text(), Expected(s, 45, 66));
  Page->Chart1->BottomAxis()->SetRange(43, 53);
  w->grab();
  QTest::mouseMove(w, CellPixel(s, 52, 61));
  EXPECT_EQ(label->text(), Expected(s, 52, 61));
}
