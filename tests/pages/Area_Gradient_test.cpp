// The area gradient page: the gradient's colours, its box and the transparency bar.
#include <QCheckBox>
#include <QScrollBar>

#include "PageTest.h"
#include "Series.h"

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
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // its left arrow
  EXPECT_EQ(s->Transparency(), 99);
}
