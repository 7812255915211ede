// The bubble transparency page: bubbles half see-through from the start, with margins
// already fitted; the scroll bar sets the percentage and the label shows it.
#include <QLabel>
#include <QScrollBar>

#include "BubbleCh.h"
#include "PageTest.h"

TEST_F(PageTest, BubbleTransparencyPageStartsHalfSeeThroughWithFittedMargins) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble Transparency")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 8);
  EXPECT_TRUE(s->Pointer()->Gradient()->Visible());
  EXPECT_EQ(s->Pointer()->Gradient()->Direction(), gdRadial);
  EXPECT_EQ(s->Transparency(), 50);
  EXPECT_EQ(Control<QScrollBar>("ScrollBar1")->value(), 50);
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "50%");
  // Made while the page was created, from the scales of a first drawing.
  EXPECT_GT(Page->Chart1->BottomAxis()->MinimumOffset(), 0);
  EXPECT_GT(Page->Chart1->BottomAxis()->MaximumOffset(), 0);
}

// At 100 percent the middle of a bubble shows what lies behind it (the chart without
// the series); at 0 it does not; in between it is neither.
TEST_F(PageTest, BubbleTransparencyPageScrollBarSetsThePercentage) {
  ASSERT_TRUE(Open(QStringLiteral("Bubble Transparency")));
  auto* s = Component<TBubbleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  QWidget* chart = Page->Chart1->Widget();
  // Fixed scales, so that the chart without the series looks the same behind it.
  for (TChartAxis* axis : {Page->Chart1->LeftAxis(), Page->Chart1->BottomAxis()})
    axis->SetRange(axis->WorkMinimum, axis->WorkMaximum);
  chart->grab();
  const QPoint middle(s->XScreenPos(2), s->YScreenPos(2));
  s->SetActive(false);
  const QRgb behind = chart->grab().toImage().pixel(middle);
  s->SetActive(true);
  const QRgb half = chart->grab().toImage().pixel(middle);

  // The arrow at the right end adds one.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  EXPECT_EQ(s->Transparency(), 51);
  EXPECT_EQ(label->text(), "51");
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(s->Transparency(), 100);
  EXPECT_EQ(label->text(), "100");
  EXPECT_EQ(chart->grab().toImage().pixel(middle), behind);
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(s->Transparency(), 0);
  EXPECT_EQ(label->text(), "0");
  const QRgb opaque = chart->grab().toImage().pixel(middle);
  EXPECT_NE(opaque, behind);
  EXPECT_NE(half, behind);
  EXPECT_NE(half, opaque);
}
