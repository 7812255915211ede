// The scrolling-legend page: 100 points; the scroll bar (0 to 99) sets the legend's first
// value, the line's value and the label; a dragged line goes back to the scroll bar.
#include <QLabel>
#include <QScrollBar>

#include "JovTools.h"
#include "MiscPageTest.h"
#include "Series.h"

TEST_F(MiscPageTest, LegendScrollBarMovesTheFirstValue) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Scrolling legend")));
  auto* line = Component<TLineSeries>("Series1");
  auto* tool = Component<TColorLineTool>("ChartTool1");
  ASSERT_TRUE(line && tool);
  EXPECT_EQ(line->Count(), 100);
  TChartLegend* legend = Page->Chart1->Legend();
  auto* bar = Control<QScrollBar>("ScrollBar1");
  auto* label = Control<QLabel>("Label2");
  EXPECT_EQ(bar->maximum(), 99);
  EXPECT_EQ(label->text(), "0");

  // A click on the right arrow moves one value.
  const QPoint rightArrow(bar->width() - 4, bar->height() / 2), leftArrow(4, bar->height() / 2);
  for (int i = 0; i < 5; ++i) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rightArrow);
  EXPECT_EQ(bar->value(), 5);
  EXPECT_EQ(legend->FirstValue(), 5);
  EXPECT_EQ(tool->Value(), 5);
  EXPECT_EQ(label->text(), "5");
  for (int i = 0; i < 2; ++i) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, leftArrow);
  EXPECT_EQ(legend->FirstValue(), 3);
  EXPECT_EQ(label->text(), "3");
  for (int i = 0; i < 27; ++i) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rightArrow);
  EXPECT_EQ(legend->FirstValue(), 30);
  Picture();
  EXPECT_EQ(legend->GetItemText(30).isEmpty(), false);

  // Drag the line to the right and let go: it comes back to 30, the legend still starts there.
  QWidget* w = Page->Chart1->Widget();
  const int x = Page->Chart1->BottomAxis()->ValueToPixel(30);
  const int y = (Page->Chart1->ChartRect().Top + Page->Chart1->ChartRect().Bottom) / 2;
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  QTest::mouseMove(w, QPoint(x + 30, y));
  QTest::mouseMove(w, QPoint(x + 60, y));
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(x + 60, y));
  EXPECT_EQ(tool->Value(), 30);
  EXPECT_EQ(legend->FirstValue(), 30);
  EXPECT_EQ(bar->value(), 30);
}
