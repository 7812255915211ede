// The font gradient page: the title's letters are filled from navy on the left through
// red to yellow on the right; the boxes switch the gradient and its outline use.
#include <QCheckBox>
#include <QPushButton>

#include "CanvasPixels.h"
#include "PageTest.h"

namespace {

// The title's letter pixels: reddish-to-yellow or navy-ish fills, not the grey shadow.
struct TInk {
  int Navy = 0, Red = 0, Yellow = 0;
};
TInk TitleInk(TChart* Chart) {
  const QImage img = ChartPicture(Chart);
  const TRect r = Chart->Title()->ShapeRect();
  TInk ink;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      const QRgb c = img.pixel(x, y);
      if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80) ++ink.Yellow;
      else if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) ++ink.Red;
      else if (qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 90) ++ink.Navy;
    }
  return ink;
}

}  // namespace

TEST_F(PageTest, FontGradientPageFillsTheTitle) {
  ASSERT_TRUE(Open(QStringLiteral("JovFont Gradient")));
  TJovFont* font = Page->Chart1->Title()->Font();
  EXPECT_EQ(font->Name(), "Arial Black");
  EXPECT_EQ(font->Height(), -37);
  EXPECT_TRUE(font->OutLine()->Visible());
  EXPECT_EQ(font->OutLine()->Color(), clNavy);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Count(), 2);
  TJovFontGradient* g = font->Gradient();
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(g->StartColor(), clNavy);
  EXPECT_EQ(g->MidColor(), clRed);
  EXPECT_EQ(g->EndColor(), clYellow);
  EXPECT_EQ(g->Direction(), gdLeftRight);
  EXPECT_FALSE(g->Outline());

  const TInk filled = TitleInk(Page->Chart1);
  EXPECT_GT(filled.Yellow, 20);
  EXPECT_GT(filled.Red, 20);

  auto* visible = Control<QCheckBox>("CheckBox1");
  auto* outline = Control<QCheckBox>("CheckBox2");
  ASSERT_TRUE(visible && outline);
  Click(outline);
  EXPECT_TRUE(g->Outline());
  Click(outline);
  Click(visible);
  EXPECT_FALSE(g->Visible());
  EXPECT_FALSE(outline->isEnabled());
  const TInk plain = TitleInk(Page->Chart1);
  EXPECT_LT(plain.Yellow, 5);
  EXPECT_LT(plain.Red, 5);
  Click(visible);
  EXPECT_TRUE(outline->isEnabled());

  int dialogs = 0;
  ModalDialogHook = [&](QDialog*) {
    ++dialogs;
    return int(QDialog::Rejected);
  };
  Click(Control<QPushButton>("Button1"));
  ModalDialogHook = nullptr;
  EXPECT_EQ(dialogs, 1);
}
