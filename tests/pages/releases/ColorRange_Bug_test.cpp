// The colour-range page: 66 points with two gaps of three nulls; its button colours the
// values from 100 to 200 yellow and from 300 to 400 blue, and the gaps stay gaps.
#include <QPushButton>

#include "PageTest.h"
#include "Series.h"

namespace {

class ColorRangePage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Series Color Range and nulls")));
    S = Component<TLineSeries>("Series1");
    Button = Control<QPushButton>("Button1");
    ASSERT_TRUE(S && Button);
  }
  // The columns right of the left wall and left of the legend.
  // (the wall goes back from the left of the plot by the depth of the chart)
  int FirstColumn() const { return Page->Chart1->ChartRect().Left + 14; }
  int LastColumn() const { return Page->Chart1->ChartRect().Right + 8; }
  // Whether a column of the plot holds a pixel of a strong colour (the line's; the back,
  // the grid and the axes are grey; the blue title is above).
  bool ColumnColoured(const QImage& Image, int X) const {
    const TRect r = Page->Chart1->ChartRect();
    for (int y = r.Top - 10; y < r.Bottom + 10; ++y) {
      const QColor c = Image.pixelColor(X, std::clamp(y, 0, Image.height() - 1));
      if (c.hsvSaturationF() > 0.6 && c.valueF() > 0.3) return true;
    }
    return false;
  }
  // Each gap of nulls (the middle ones at 21 and 44) leaves empty columns on screen,
  // where the line's depth may shift it right.
  bool GapsShow(const QImage& Image) const {
    for (int middle : {21, 44}) {
      const int x = S->XScreenPos(middle);
      bool empty = false;
      for (int c = x - 5; c <= x + 12 && !empty; ++c) empty = !ColumnColoured(Image, c);
      if (!empty) return false;
    }
    return true;
  }
  int CountOf(const QImage& Image, QColor Colour) const {
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
      for (int x = FirstColumn(); x <= LastColumn(); ++x)
        if (Image.pixelColor(x, y) == Colour) ++n;
    return n;
  }
  TLineSeries* S = nullptr;
  QPushButton* Button = nullptr;
};

TEST_F(ColorRangePage, TheChartAsCreated) {
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 15);
  EXPECT_EQ(S->SeriesColor(), clRed);
  EXPECT_FALSE(S->Marks()->Visible());
  EXPECT_FALSE(S->Pointer()->Visible());
  EXPECT_EQ(Button->text(), "&Color Range");
  // 20 values from 100, 3 nulls, 20 from 300, 3 nulls, 20 from 100: r from 0 to 199.
  ASSERT_EQ(S->Count(), 66);
  for (int i = 0; i < 66; ++i) {
    SCOPED_TRACE(i);
    const bool gap = (i >= 20 && i < 23) || (i >= 43 && i < 46);
    EXPECT_EQ(S->IsNull(i), gap);
    if (gap) continue;
    const double base = i >= 23 && i < 43 ? 300 : 100;
    EXPECT_GE(S->YValues()->GetValue(i), base);
    EXPECT_LE(S->YValues()->GetValue(i), base + 199);
    EXPECT_EQ(S->YValues()->GetValue(i), std::floor(S->YValues()->GetValue(i)));
  }
}

TEST_F(ColorRangePage, TheButtonColoursTheRangesAndKeepsTheNulls) {
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    Click(Button);
    for (int i = 0; i < 66; ++i) {
      SCOPED_TRACE(i);
      const bool gap = (i >= 20 && i < 23) || (i >= 43 && i < 46);
      EXPECT_EQ(S->IsNull(i), gap);
      if (gap) continue;
      const double y = S->YValues()->GetValue(i);
      const TColor expected = y >= 100 && y <= 200 ? clYellow : y >= 300 && y <= 400 ? clBlue : clRed;
      EXPECT_EQ(S->ValueColor(i), expected) << y;
    }
  }
}

TEST_F(ColorRangePage, TheGapsStayOnScreen) {
  const QImage before = Page->Chart1->Widget()->grab().toImage();
  EXPECT_TRUE(GapsShow(before));
  const int yellow = CountOf(before, Qt::yellow), blue = CountOf(before, Qt::blue);
  Click(Button);
  const QImage after = Page->Chart1->Widget()->grab().toImage();
  // The gaps stay, and the line is now yellow and blue as well as red.
  EXPECT_TRUE(GapsShow(after));
  EXPECT_GT(CountOf(after, Qt::yellow), yellow + 20);
  EXPECT_GT(CountOf(after, Qt::blue), blue + 20);
}

}  // namespace
