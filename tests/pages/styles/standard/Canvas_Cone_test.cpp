// The cone page: the style combo, the cone percent bar with its label, the extra cone of
// the after-draw handler, and the canvas default given back when the page goes.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {

// The extra cone is aqua, drawn in the rectangle 30..80 x 30..50 plus its depth.
int AquaPixels(TChart* Chart) {
  const QImage img = Chart->Widget()->grab().toImage();
  int n = 0;
  for (int y = 10; y < 70 && y < img.height(); ++y)
    for (int x = 20; x < 110 && x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (qRed(c) < 90 && qGreen(c) > 120 && qBlue(c) > 120) ++n;
    }
  return n;
}

}  // namespace

TEST_F(PageTest, CanvasConeStyleAndPercent) {
  const int before = DefaultConePercent;
  ASSERT_TRUE(Open(QStringLiteral("Cone Bar style")));
  auto* s = Component<TBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->BarStyle(), bsCone);
  EXPECT_EQ(s->Count(), 5);
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_TRUE(Page->Chart1->View3D());
  auto* rotate = Component<TRotateTool>("ChartTool1");
  ASSERT_NE(rotate, nullptr);
  EXPECT_EQ(rotate->ParentChart(), Page->Chart1);

  auto* combo = Control<QComboBox>("ComboBox1");
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 30);
  EXPECT_EQ(label->text(), "30%");
  EXPECT_TRUE(bar->isEnabled());
  const int at30 = AquaPixels(Page->Chart1);
  EXPECT_GT(at30, 50);

  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(DefaultConePercent, 100);
  EXPECT_EQ(label->text(), "100%");
  const int at100 = AquaPixels(Page->Chart1);
  EXPECT_GT(at100, at30);  // a wider top
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(label->text(), "1%");
  const int at1 = AquaPixels(Page->Chart1);
  EXPECT_LT(at1, at30);
  QTest::keyClick(bar, Qt::Key_End);

  Choose(combo, 1);
  EXPECT_EQ(s->BarStyle(), bsPyramid);
  EXPECT_FALSE(bar->isEnabled());
  // The extra cone keeps the bar's last position.
  EXPECT_EQ(AquaPixels(Page->Chart1), at100);
  Choose(combo, 0);
  EXPECT_EQ(s->BarStyle(), bsCone);
  EXPECT_TRUE(bar->isEnabled());

  // Leaving the page gives other charts their default cone again.
  Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
  EXPECT_EQ(DefaultConePercent, before);
}

// The bars' cones start at the percent the scroll bar and its label show: the chart as
// first drawn is the chart drawn after the bar went a page up and back to 30%.
TEST_F(PageTest, CanvasConeBarsStartAtThePercentTheBarShows) {
  ASSERT_TRUE(Open(QStringLiteral("Cone Bar style")));
  auto* bar = Control<QScrollBar>("ScrollBar1");
  ASSERT_EQ(bar->value(), 30);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "30%");
  EXPECT_EQ(DefaultConePercent, 30);
  const QImage first = Page->Chart1->Widget()->grab().toImage();
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click right of its thumb
  ASSERT_EQ(bar->value(), 30 + bar->pageStep());
  const QImage up = Page->Chart1->Widget()->grab().toImage();
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  ASSERT_EQ(bar->value(), 30);
  const QImage again = Page->Chart1->Widget()->grab().toImage();
  EXPECT_NE(up, again);  // the grabs see the change of the percent
  EXPECT_EQ(first, again);
}
