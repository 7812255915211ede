// The image tool page: the picture behind the contour series, and the scroll bar that
// zooms by 105 or 95 percent against its previous position.
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include "JovSurfa.h"
#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

class ImagePage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Image")}));
    tool = Component<TChartImageTool>("ChartTool1");
    bar = Control<QScrollBar>("ScrollBar1");
  }
  struct TRange {
    double Min, Max;
  };
  TRange Bottom() const { return {Page->Chart1->BottomAxis()->Minimum(), Page->Chart1->BottomAxis()->Maximum()}; }
  TChartImageTool* tool = nullptr;
  QScrollBar* bar = nullptr;
};

TEST_F(ImagePage, OpensWithThePictureBehindTheContour) {
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_FALSE(Page->Chart1->View3D());
  auto* contour = Component<TContourSeries>("Series1");
  auto* points = Component<TPointSeries>("Series2");
  EXPECT_GT(contour->Count(), 0);
  ASSERT_EQ(points->Count(), 50);
  for (int i = 0; i < 50; ++i) {
    EXPECT_GE(points->XValues()->Value[size_t(i)], 1);
    EXPECT_LE(points->XValues()->Value[size_t(i)], 20);
    EXPECT_GE(points->YValues()->Value[size_t(i)], 1);
    EXPECT_LE(points->YValues()->Value[size_t(i)], 20);
  }
  EXPECT_TRUE(points->ColorEachPoint());
  EXPECT_EQ(points->Pointer()->HorizSize(), 2);
  EXPECT_EQ(tool->Series(), contour);
  EXPECT_FALSE(tool->Picture()->Empty());
  EXPECT_EQ(bar->minimum(), 50);
  EXPECT_EQ(bar->maximum(), 200);
  EXPECT_EQ(bar->value(), 100);
  // The picture covers its area of the chart: without it those pixels change.
  const TRect r = tool->ImageRect();
  ASSERT_GT(r.Width(), 10);
  const QRect area(r.Left + 2, r.Top + 2, r.Width() - 4, r.Height() - 4);
  const QImage with = Shown();
  Click(Control<QCheckBox>("CheckBox1"));
  EXPECT_FALSE(tool->Active());
  const QImage without = Shown();
  int differing = 0;
  for (int y = area.top(); y <= area.bottom(); y += 3)
    for (int x = area.left(); x <= area.right(); x += 3) differing += with.pixel(x, y) != without.pixel(x, y);
  EXPECT_GT(differing, area.width() * area.height() / 9 / 2);
}

// The first change zooms in whatever its direction; then a larger position zooms in and
// a smaller one out, each against the current range.
TEST_F(ImagePage, ScrollBarZoomsAgainstThePreviousPosition) {
  auto zoomed = [](TRange R, double Percent) {
    const double c = (R.Max - R.Min) * (Percent - 100) * 0.01;
    return TRange{R.Min + c, R.Max - c};
  };
  TRange r = Bottom();
  ClickArrow(bar, false);  // 99: the first change zooms in
  EXPECT_EQ(bar->value(), 99);
  TRange e = zoomed(r, 105);
  EXPECT_NEAR(Bottom().Min, e.Min, 1e-9);
  EXPECT_NEAR(Bottom().Max, e.Max, 1e-9);
  r = Bottom();
  ClickArrow(bar, true);  // 100 > 99: in
  e = zoomed(r, 105);
  EXPECT_NEAR(Bottom().Min, e.Min, 1e-9);
  r = Bottom();
  ClickArrow(bar, false);  // 99 < 100: out
  e = zoomed(r, 95);
  EXPECT_NEAR(Bottom().Min, e.Min, 1e-9);
  EXPECT_NEAR(Bottom().Max, e.Max, 1e-9);
  // The picture follows the contour's axes.
  const TRect before = tool->ImageRect();
  ClickArrow(bar, true);
  Shown();
  EXPECT_GT(tool->ImageRect().Width(), before.Width());
}

TEST_F(ImagePage, EditOpensTheToolsTab) {
  const TEditorSeen seen = EditorOpenedBy([&] { Click(Control<QPushButton>("Button1")); });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.MainTab, "TabTools");
}

}  // namespace
