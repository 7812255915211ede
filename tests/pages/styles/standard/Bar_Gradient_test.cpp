// The bar gradient page: the gradient's colours, and its editor with the end colour,
// the swap button and the visible box hidden; OK keeps the change, Cancel does not.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "JovEdiGrad.h"
#include "PageTest.h"
#include "Series.h"

TEST_F(PageTest, BarGradientPageAndItsEditor) {
  ASSERT_TRUE(Open(QStringLiteral("Gradient")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 6);
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Gradient()->StartColor(), clGray);
  EXPECT_EQ(s->Gradient()->MidColor(), clInfoBk);
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit Gradient...");

  bool cancel = false;
  int shown = 0;
  ModalDialogHook = [&](QDialog* D) {
    ++shown;
    D->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
    auto* e = D->findChild<TJovGradientEditor*>();
    EXPECT_NE(e, nullptr);
    if (!e) return int(QDialog::Rejected);
    EXPECT_FALSE(e->BEnd->isVisible());
    EXPECT_FALSE(e->BSwap->isVisible());
    EXPECT_FALSE(e->CBVisible->isVisible());
    EXPECT_EQ(e->Gradient()->StartColor(), clGray);
    // The middle colour switched off.
    QTest::mouseClick(e->CBMid, Qt::LeftButton, {}, QPoint(8, e->CBMid->height() / 2));
    QTest::mouseClick(cancel ? e->BCancel : e->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  cancel = true;
  Click(button);
  EXPECT_EQ(s->Gradient()->MidColor(), clInfoBk);
  cancel = false;
  Click(button);
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(s->Gradient()->MidColor(), clNone);
  EXPECT_EQ(s->Gradient()->StartColor(), clGray);
  EXPECT_TRUE(s->Gradient()->Visible());
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
}
