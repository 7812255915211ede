// The error series page: five coloured values with their errors, the style combo
// (top and bottom at first), the size scroll bar and the editor.
#include <QComboBox>
#include <QScrollBar>

#include "ErrorBar.h"
#include "PageTest.h"

// The first test compares the freshly opened page with a table of expected points, and the second
// drives the combo and the scroll bar and reads the series back after each action. Each test opens
// the page itself, so neither depends on what the other changed.
TEST_F(PageTest, ErrorSeriesPageOpensWithTopAndBottomErrors) {
  ASSERT_TRUE(Open(QStringLiteral("Error")));
  auto* s = Component<TErrorSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Error Series");
  EXPECT_EQ(Page->Chart1->Title()->Alignment(), taLeftJustify);
  EXPECT_EQ(Page->Chart1->Legend()->Symbol()->Width(), 15);
  EXPECT_EQ(s->SeriesColor(), TColor(16512));
  EXPECT_EQ(s->ErrorPen()->Color(), TColor(16512));
  EXPECT_EQ(s->ErrorPen()->Width(), 2);
  const struct {
    const char* Label;
    double Y, Error;
    TColor Colour;
  } points[] = {{"A", 50, 10, clRed}, {"B", 80, 20, clYellow}, {"C", 20, 8, clGreen}, {"D", 60, 30, clBlue},
                {"E", 40, 5, clWhite}};
  // The count is asserted before the loop, because the loop indexes both the series and the
  // five-row table.
  ASSERT_EQ(s->Count(), 5);
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(s->GetLabel(t), points[t].Label);
    // The points stand at their own index on the X axis: A at 0, B at 1, up to E at 4.
    EXPECT_EQ(s->XValues()->GetValue(t), t);
    EXPECT_EQ(s->YValues()->GetValue(t), points[t].Y);
    EXPECT_EQ(s->ErrorValues()->GetValue(t), points[t].Error);
    EXPECT_EQ(s->ValueColor(t), points[t].Colour);
  }
  // Item 5 of the combo is the top and bottom style, the same pairing as the last row of the table
  // in the next test.
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 5);
  EXPECT_EQ(s->ErrorStyle(), essTopBottom);
  auto* bar = Control<QScrollBar>("ScrollBar1");
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 200);
  EXPECT_EQ(bar->value(), 100);
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}

TEST_F(PageTest, ErrorSeriesPageStyleAndSize) {
  ASSERT_TRUE(Open(QStringLiteral("Error")));
  auto* s = Component<TErrorSeries>("Series1");
  auto* combo = Control<QComboBox>("ComboBox1");
  const struct {
    int Item;
    TErrorSeriesStyle Style;
  } cases[] = {{0, essLeft},   {1, essTop},          {2, essRight},
               {3, essBottom}, {4, essLeftRight},    {5, essTopBottom}};
  // The page opens on item 5, so choosing item 0 first is a real change, and so is each later
  // choice. The item number is printed on failure to tell which row broke.
  for (const auto& c : cases) {
    Choose(combo, c.Item);
    EXPECT_EQ(s->ErrorStyle(), c.Style) << c.Item;
  }
  auto* bar = Control<QScrollBar>("ScrollBar1");
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_PageUp);
  // The size of a page step is left open: the bar only has to leave 100, and the series has to
  // follow it.
  EXPECT_NE(bar->value(), 100);
  EXPECT_EQ(s->ErrorWidth(), bar->value());
  // Home and End take the bar to its limits, so the error width must reach exactly 0 and 200.
  QTest::keyClick(bar, Qt::Key_Home);
  EXPECT_EQ(s->ErrorWidth(), 0);
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_EQ(s->ErrorWidth(), 200);
}
