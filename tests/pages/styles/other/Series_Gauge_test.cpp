// The gauge page: the scroll bar starts at 15 while the gauge shows 84.51, the first
// scroll sets the gauge to the bar's position, the label echoes every change, and after
// the editor the bar follows the gauge's scale and value.
#include <QLabel>
#include <QScrollBar>

#include "JovGauges.h"
#include "PageTest.h"

TEST_F(PageTest, GaugePageFollowsItsScrollBar) {
  ASSERT_TRUE(Open(QStringLiteral("Gauges")));
  auto* s = Component<TGaugeSeries>("Series1");
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  ASSERT_TRUE(s && bar && label);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Volts");
  EXPECT_EQ(s->Maximum(), 100);
  EXPECT_EQ(s->TotalAngle(), 90);
  EXPECT_DOUBLE_EQ(s->Value(), 84.51);
  EXPECT_FALSE(s->EndPoint()->Visible());
  EXPECT_EQ(s->Center()->Style(), psCircle);
  EXPECT_EQ(s->Center()->HorizSize(), 8);
  EXPECT_EQ(Page->Chart1->LeftAxis()->Increment(), 10);
  EXPECT_EQ(Page->Chart1->LeftAxis()->TickLength(), 14);
  EXPECT_EQ(Page->Chart1->BottomAxis()->MinorTickLength(), 6);
  EXPECT_EQ(bar->value(), 15);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(label->text(), "Label2");

  // A click on the bar's right arrow.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  EXPECT_EQ(bar->value(), 16);
  EXPECT_EQ(s->Value(), 16);
  EXPECT_EQ(label->text(), "16");
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(s->Value(), 100);
  EXPECT_EQ(label->text(), "100");

  // What the editor might leave: another scale and a value between two steps.
  s->SetMaximum(150);
  s->SetMinimum(-20);
  s->SetValue(33.6);
  EXPECT_EQ(label->text(), "33.6");
  ExpectEditButtonOpensSeriesEditor("Button1", s);
  EXPECT_EQ(bar->minimum(), -20);
  EXPECT_EQ(bar->maximum(), 150);
  EXPECT_EQ(bar->value(), 34);
  // Moving the bar set the gauge to the rounded value.
  EXPECT_EQ(s->Value(), 34);
  EXPECT_EQ(label->text(), "34");
}
