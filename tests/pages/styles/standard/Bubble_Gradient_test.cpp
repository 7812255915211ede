// The bubble gradient page: radial gradients that end in each bubble's colour, the
// aqua fifth bubble, the gradient box and editor, and margins that fit the first and
// last bubble.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "BubbleCh.h"
#include "JovEdiGrad.h"
#include "PageTest.h"

namespace {

QRgb PixelAtBubble(TBaseForm* Page, TBubbleSeries* S, int Index) {
  const QImage image = Page->Chart1->Widget()->grab().toImage();
  return image.pixel(S->XScreenPos(Index), S->YScreenPos(Index));
}

}  // namespace

TEST_F(PageTest, BubbleGradientPageFillsTheBubblesWithARadialGradient) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble Gradient")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  // The series' own count of samples.
  EXPECT_EQ(s->Count(), 8);
  EXPECT_EQ(s->Pointer()->Style(), psCircle);
  EXPECT_FALSE(s->Marks()->Visible());
  EXPECT_TRUE(s->Marks()->Transparent());
  EXPECT_FALSE(s->Marks()->Frame()->Visible());
  EXPECT_TRUE(s->Pointer()->Gradient()->Visible());
  EXPECT_EQ(s->Pointer()->Gradient()->Direction(), gdRadial);
  EXPECT_EQ(s->ValueColor(4), TColor(16776960));

  // Only the middle of bubble 4 decides: with the gradient the middle is not aqua, flat
  // it is; the other bubbles drawn after it must not cover it.
  for (int i = 5; i < s->Count(); ++i) s->SetValueColor(i, clNone);
  const QRgb aqua = qRgb(0, 255, 255);
  EXPECT_NE(PixelAtBubble(Page, s, 4), aqua);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(s->Pointer()->Gradient()->Visible());
  EXPECT_EQ(PixelAtBubble(Page, s, 4), aqua);
  Click(box);
  EXPECT_TRUE(s->Pointer()->Gradient()->Visible());
}

TEST_F(PageTest, BubbleGradientPageEditorHidesTheEndColourAndTheSwap) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble Gradient")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit Gradient...");
  int shown = 0;
  ModalDialogHook = [&](QDialog* D) {
    ++shown;
    D->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
    auto* e = D->findChild<TJovGradientEditor*>();
    EXPECT_NE(e, nullptr);
    if (!e) return int(QDialog::Rejected);
    EXPECT_EQ(e->Gradient(), s->Pointer()->Gradient());
    EXPECT_FALSE(e->BEnd->isVisible());
    EXPECT_FALSE(e->BSwap->isVisible());
    EXPECT_TRUE(e->CBVisible->isVisible());
    // Switched off in the editor, kept with OK.
    QTest::mouseClick(e->CBVisible, Qt::LeftButton, {}, QPoint(8, e->CBVisible->height() / 2));
    QTest::mouseClick(e->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(s->Pointer()->Gradient()->Visible());
  // The page's box follows the editor.
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
}

// A radius in pixels of the vertical axis is the radius times its pixels per unit.
TEST_F(PageTest, BubbleGradientPageAdjustsTheMarginsToTheFirstAndLastRadius) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble Gradient")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  TChartAxis* bottom = Page->Chart1->BottomAxis();
  EXPECT_EQ(bottom->MinimumOffset(), 0);
  EXPECT_EQ(bottom->MaximumOffset(), 0);
  TChartAxis* left = Page->Chart1->LeftAxis();
  const double perUnit = (left->EndPixel - left->StartPixel) / (left->WorkMaximum - left->WorkMinimum);
  Click(Control<QPushButton>("Button2"));
  EXPECT_NEAR(bottom->MinimumOffset(), s->RadiusValues()->Value[0] * perUnit, 1.0);
  EXPECT_NEAR(bottom->MaximumOffset(), s->RadiusValues()->Value[7] * perUnit, 1.0);
  EXPECT_GT(bottom->MinimumOffset(), 0);
  EXPECT_GT(bottom->MaximumOffset(), 0);
  Page->Chart1->Widget()->grab();
}
