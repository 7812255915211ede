// The zoom and scroll page: each "Zoom !" narrows every axis by a tenth of its range at
// both ends; each "Scroll !" moves the bottom axis two units, past the data too.
#include <QPushButton>

#include "ZoomPageTest.h"
#include "Series.h"

TEST_F(ZoomPageTest, ZoomScrollPageZoomsInByTenPercentAndScrollsByTwo) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Miscellaneous"), QStringLiteral("Zoom and Scroll")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TZoomScrollForm"));
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->Title()->Visible());
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SeriesColor(), clRed);
  ASSERT_EQ(s->Count(), 50);
  auto* zoom = Control<QPushButton>("Button1");
  auto* scroll = Control<QPushButton>("Button2");
  EXPECT_EQ(zoom->text(), "&Zoom !");
  EXPECT_EQ(scroll->text(), "&Scroll !");

  // The automatic ranges are the data's: X 0 to 49, Y from the smallest to the largest value.
  double xMin = 0, xMax = 49, yMin = s->YValues()->MinValue(), yMax = s->YValues()->MaxValue();
  for (int click = 1; click <= 2; ++click) {
    Click(zoom);
    const double cx = (xMax - xMin) * 0.1, cy = (yMax - yMin) * 0.1;
    xMin += cx, xMax -= cx, yMin += cy, yMax -= cy;
    EXPECT_NEAR(chart->BottomAxis()->Minimum(), xMin, 1e-9) << click;
    EXPECT_NEAR(chart->BottomAxis()->Maximum(), xMax, 1e-9) << click;
    EXPECT_NEAR(chart->LeftAxis()->Minimum(), yMin, 1e-9) << click;
    EXPECT_NEAR(chart->LeftAxis()->Maximum(), yMax, 1e-9) << click;
  }
  // 4.9 .. 44.1, then 8.82 .. 40.18.
  EXPECT_NEAR(xMin, 8.82, 1e-9);
  EXPECT_NEAR(xMax, 40.18, 1e-9);
  for (int click = 1; click <= 6; ++click) {
    Click(scroll);
    EXPECT_NEAR(chart->BottomAxis()->Minimum(), xMin + 2 * click, 1e-9) << click;
    EXPECT_NEAR(chart->BottomAxis()->Maximum(), xMax + 2 * click, 1e-9) << click;
  }
  // Past the last point (49): the scroll does not stop at the data.
  EXPECT_GT(chart->BottomAxis()->Maximum(), 49);
  EXPECT_NEAR(chart->LeftAxis()->Minimum(), yMin, 1e-9);
}
