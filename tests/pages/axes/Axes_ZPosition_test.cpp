// The depth position page: the scroll bar moves the chosen vertical axis and its grid
// along the depth and echoes the percent; choosing an axis shows its own position.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "AxesPageTest.h"
#include "Series.h"

TEST_F(AxesPageTest, AxesZPositionPageMovesTheChosenAxis) {
  ASSERT_TRUE(OpenAxes(QStringLiteral("Z (Depth) position")));
  TChart* c = Page->Chart1;
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Axes Z Position");
  EXPECT_TRUE(c->View3D());
  EXPECT_EQ(c->Chart3DPercent(), 100);
  EXPECT_EQ(s->VertAxis(), aBothVertAxis);
  auto* combo = Control<TComboFlat>("ComboBox1");
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(label->text(), "0%");

  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(c->LeftAxis()->ZPosition(), 100);
  EXPECT_EQ(c->LeftAxis()->Grid()->ZPosition(), 100);
  EXPECT_EQ(label->text(), "100 %");
  QTest::keyClick(bar, Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), 100 - bar->pageStep());
  EXPECT_EQ(c->LeftAxis()->ZPosition(), 100 - bar->pageStep());
  EXPECT_EQ(label->text(), QStringLiteral("%1 %").arg(100 - bar->pageStep()));
  QTest::keyClick(bar, Qt::Key_End);

  // The right axis, chosen, shows its own position; the left axis keeps 100.
  const double right = c->RightAxis()->ZPosition();
  Choose(combo, 1);
  EXPECT_EQ(bar->value(), int(std::lround(right)));
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(c->RightAxis()->ZPosition(), 0);
  EXPECT_EQ(c->RightAxis()->Grid()->ZPosition(), 0);
  EXPECT_EQ(c->LeftAxis()->ZPosition(), 100);
  Choose(combo, 0);
  EXPECT_EQ(bar->value(), 100);
}
