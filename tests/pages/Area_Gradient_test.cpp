// The area gradient page: the gradient's colours, its box and the transparency bar.
#include <QCheckBox>
#include <QScrollBar>

#include "PageTest.h"
#include "Series.h"

// The start state is checked first because the clicks depend on it: the box begins checked, so the
// first click hides the gradient and the second shows it again.
TEST_F(PageTest, AreaGradientPageBoxAndScrollBar) {
  ASSERT_TRUE(Open(QStringLiteral("Area Gradient")));
  auto* s = Component<TAreaSeries>("Series1");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 10);
  TJovGradient* g = s->Gradient();
  EXPECT_TRUE(g->Visible());
  EXPECT_EQ(g->StartColor(), clRed);
  EXPECT_EQ(g->MidColor(), clBlue);
  EXPECT_EQ(g->EndColor(), clGreen);

  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  Click(box);
  EXPECT_FALSE(g->Visible());
  Click(box);
  EXPECT_TRUE(g->Visible());

  auto* bar = Control<QScrollBar>("ScrollBar1");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  bar->setFocus();
  // End takes the bar to its maximum, 100; one single step back gives 99, so both the keyboard and
  // the arrow reach the series.
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(s->Transparency(), 100);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // its left arrow
  EXPECT_EQ(s->Transparency(), 99);
}

#include <QDialog>
#include <QPushButton>

#include "JovEdiGrad.h"

// "Edit Gradient..." opens the gradient editor on the area's gradient: its changes draw
// at once, and the box follows the gradient's visibility.
TEST_F(PageTest, AreaGradientPageEditGradientButton) {
  ASSERT_TRUE(Open(QStringLiteral("Area Gradient")));
  auto* s = Component<TAreaSeries>("Series1");
  auto* button = Control<QPushButton>("Button1");
  EXPECT_EQ(button->text(), "&Edit Gradient...");
  // If the cast gives null, repainted stays false and the test fails below.
  auto* canvas = dynamic_cast<TJovCanvas3D*>(Page->Chart1->Canvas());
  bool repainted = false;
  bool cancel = false;
  // Drives the dialog while the button's click is still running. It captures cancel by reference,
  // so one hook serves both openings.
  ModalDialogHook = [&](QDialog* D) {
    D->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
    auto* e = D->findChild<TJovGradientEditor*>();
    EXPECT_NE(e, nullptr);
    if (!e) return int(QDialog::Rejected);
    EXPECT_EQ(e->Gradient(), s->Gradient());
    QTest::mouseClick(e->BSwap, Qt::LeftButton);
    // Read straight after the swap, with the dialog still open, to show that the change does not
    // wait for OK.
    repainted = canvas && canvas->BufferDirty();
    QTest::mouseClick(e->CBVisible, Qt::LeftButton, {}, QPoint(8, e->CBVisible->height() / 2));
    QTest::mouseClick(cancel ? e->BCancel : e->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  // Draws the chart beforehand, so that a dirty buffer in the hook points to the swap.
  Page->Chart1->Widget()->grab();
  Click(button);
  EXPECT_TRUE(repainted);
  EXPECT_EQ(s->Gradient()->StartColor(), clGreen);
  EXPECT_EQ(s->Gradient()->EndColor(), clRed);
  EXPECT_FALSE(s->Gradient()->Visible());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
  cancel = true;
  // The hook swaps and toggles again, which would give red to green and visible. Cancel must bring
  // back the state at opening: start green, hidden.
  Click(button);
  EXPECT_EQ(s->Gradient()->StartColor(), clGreen);
  EXPECT_FALSE(s->Gradient()->Visible());
  // The hook refers to locals of this test, so it must be gone before they are.
  ModalDialogHook = nullptr;
}
