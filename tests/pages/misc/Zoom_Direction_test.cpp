// The zoom direction page: a dragged rectangle zooms the bottom axis only, the left axis
// only, or both, as the combo says.
#include <QComboBox>

#include "Series.h"
#include "ZoomPageTest.h"

TEST_F(ZoomPageTest, ZoomDirectionPageLimitsTheZoomToTheChosenAxes) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Zoom and Scroll"), QStringLiteral("Direction")));
  EXPECT_EQ(Page->metaObject()->className(), QByteArray("Pages::TZoomDirection"));
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_EQ(chart->Chart3DPercent(), 15);
  auto* s = Component<TLineSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Count(), 40);
  EXPECT_EQ(s->SeriesColor(), clRed);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(chart->Zoom()->Direction(), tzdBoth);

  struct {
    int Index;
    TJovZoomDirection Direction;
    bool Bottom, Left;  // which axes the drag zooms
  } const cases[] = {{0, tzdHorizontal, true, false}, {1, tzdVertical, false, true}, {2, tzdBoth, true, true}};
  for (const auto& c : cases) {
    Choose(combo, c.Index);
    EXPECT_EQ(chart->Zoom()->Direction(), c.Direction);
    chart->UndoZoom();
    chart->Widget()->grab();
    TChartAxis* bottom = chart->BottomAxis();
    TChartAxis* left = chart->LeftAxis();
    const TRange b0{bottom->WorkMinimum, bottom->WorkMaximum}, l0{left->WorkMinimum, left->WorkMaximum};
    const QPoint from = Inside(40, 30), to = from + QPoint(60, 50);
    // An axis that does not zoom keeps its range: the rectangle spans its whole length.
    const double bMin = c.Bottom ? ValueAt(bottom, from.x()) : b0.Min;
    const double bMax = c.Bottom ? ValueAt(bottom, to.x()) : b0.Max;
    const double lMin = c.Left ? ValueAt(left, to.y()) : l0.Min;
    const double lMax = c.Left ? ValueAt(left, from.y()) : l0.Max;
    const double bTol = HalfPixel(bottom) * 2, lTol = HalfPixel(left) * 2;
    Drag(Qt::LeftButton, from, to);
    EXPECT_NEAR(bottom->Minimum(), bMin, bTol) << c.Index;
    EXPECT_NEAR(bottom->Maximum(), bMax, bTol) << c.Index;
    EXPECT_NEAR(left->Minimum(), lMin, lTol) << c.Index;
    EXPECT_NEAR(left->Maximum(), lMax, lTol) << c.Index;
  }
}
