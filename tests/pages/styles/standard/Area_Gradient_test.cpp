// The area gradient page: the gradient's colours, its box and the transparency bar.
#include <QCheckBox>
#include <QScrollBar>

#include "PageTest.h"
#include "Series.h"

// Tests an area's gradient through the page's controls and, at the end, through the pixels drawn.
// The first test moves the check box and scroll bar and reads the series back. The second runs the
// gradient editor twice from a modal dialog hook, accepting and then cancelling. The third grabs
// the chart before and after a change of transparency and counts gradient pixels above and under
// the first segment. Each test opens the page anew, so none depends on another's changes.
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
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(s->Transparency(), 100);
  // One single step down from the maximum: 100 becomes 99.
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
  // Stays null for another kind of canvas, and then repainted stays false and the test fails.
  auto* canvas = dynamic_cast<TJovCanvas3D*>(Page->Chart1->Canvas());
  bool repainted = false;
  bool cancel = false;
  // Stands in for the modal loop: it clicks through the dialog and returns its result. It captures
  // locals by reference, so it must be cleared before the test ends.
  ModalDialogHook = [&](QDialog* D) {
    D->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
    auto* e = D->findChild<TJovGradientEditor*>();
    EXPECT_NE(e, nullptr);
    // EXPECT_NE does not stop the lambda, so a missing editor has to leave here before it is used.
    if (!e) return int(QDialog::Rejected);
    EXPECT_EQ(e->Gradient(), s->Gradient());
    QTest::mouseClick(e->BSwap, Qt::LeftButton);
    // Read between the swap and the closing button, so it shows that the change reached the chart
    // before OK.
    repainted = canvas && canvas->BufferDirty();
    QTest::mouseClick(e->CBVisible, Qt::LeftButton, {}, QPoint(8, e->CBVisible->height() / 2));
    QTest::mouseClick(cancel ? e->BCancel : e->BOk, Qt::LeftButton);
    D->hide();
    return D->result();
  };
  // Draws the chart first, so that a dirty buffer seen in the hook comes from the swap.
  Page->Chart1->Widget()->grab();
  Click(button);
  EXPECT_TRUE(repainted);
  EXPECT_EQ(s->Gradient()->StartColor(), clGreen);
  EXPECT_EQ(s->Gradient()->EndColor(), clRed);
  EXPECT_FALSE(s->Gradient()->Visible());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox1")->isChecked());
  // The second run swaps and toggles again, then cancels: the start colour must be back to green
  // and the gradient still hidden.
  cancel = true;
  Click(button);
  EXPECT_EQ(s->Gradient()->StartColor(), clGreen);
  EXPECT_FALSE(s->Gradient()->Visible());
  ModalDialogHook = nullptr;
}

// The gradient fills the area under each segment, repainted after a change too: at 100%
// transparency nothing of it stands above the first segment (nor anywhere else).
TEST_F(PageTest, AreaGradientStaysUnderTheLineAfterAChange) {
  ASSERT_TRUE(Open(QStringLiteral("Area Gradient")));
  auto* s = Component<TAreaSeries>("Series1");
  auto* bar = Control<QScrollBar>("ScrollBar1");
  // Counts the blue and green parts of the gradient: clBlue (0, 0, 255) passes the first test,
  // clGreen (0, 128, 0) the second, and pure red neither.
  auto gradientInk = [](QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return (b > 150 && r < 100 && g < 100) || (g > 90 && r < 60 && b < 60);
  };
  for (int step : {0, 1}) {
    if (step == 1) {
      bar->setFocus();
      QTest::keyClick(bar, Qt::Key_End);
      ASSERT_EQ(s->Transparency(), 100);
    }
    const QImage img = Page->Chart1->Widget()->grab().toImage();
    const TRect r = Page->Chart1->ChartRect();
    const int x0 = s->XScreenPos(0), x1 = s->XScreenPos(1);
    // Screen y grows downwards, so the minimum is the higher end of the segment, and everything
    // above it is clear of a sloping line too.
    const int yLine = std::min(s->YScreenPos(0), s->YScreenPos(1));
    int above = 0, under = 0;
    // The margins of a few pixels keep the borders and the line itself out of both counts.
    for (int x = x0 + 2; x < x1 - 1; ++x) {
      for (int y = r.Top + 2; y < yLine - 2; ++y) above += gradientInk(img.pixel(x, y));
      for (int y = yLine + 4; y < r.Bottom - 2; ++y) under += gradientInk(img.pixel(x, y));
    }
    EXPECT_EQ(above, 0) << "transparency " << s->Transparency();
    // Proves that the colour test does find the gradient; without it, the zero counts could pass
    // on a chart with no gradient at all.
    if (step == 0) EXPECT_GT(under, 0);
    if (step == 1) EXPECT_EQ(under, 0);
  }
}
