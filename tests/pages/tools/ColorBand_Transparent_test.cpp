// The transparent colour band page: the band between the points' extremes less 30, its
// transparency from the track bar, behind or over the area, in 2D or 3D.
#include <QCheckBox>
#include <QSlider>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

// The fixture opens the page and looks up the area series, the band and the track bar, which the
// tests share. One test derives the band's limits from the points, one moves the track bar and
// judges the result by comparing pictures, and one works the two check boxes. Each test starts
// from a newly opened page, so the slider test can count on a starting value of 50.
class ColorBandTransparentPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Color Band"), QStringLiteral("Transparency")}));
    s = Component<TAreaSeries>("Series1");
    band = Component<TColorBandTool>("ChartTool1");
    track = Control<QSlider>("TrackBar1");
  }
  TAreaSeries* s = nullptr;
  TColorBandTool* band = nullptr;
  QSlider* track = nullptr;
};

TEST_F(ColorBandTransparentPage, OpensWithAHalfTransparentBandInsideThePoints) {
  TCustomChart* c = Page->Chart1;
  EXPECT_EQ(c->Title()->Text()->Text().trimmed(), "Color Band transparency");
  EXPECT_FALSE(c->View3D());
  EXPECT_FALSE(c->Legend()->Visible());
  EXPECT_TRUE(c->Gradient()->Visible());
  EXPECT_EQ(c->Gradient()->MidColor(), TColor(8454143));
  EXPECT_EQ(c->Gradient()->EndColor(), clGray);
  ASSERT_EQ(s->Count(), 20);
  // Both extremes start from the first value, so the loop needs no artificial limits and works for
  // any range of values.
  double min = s->YValues()->Value[0], max = min;
  for (int i = 0; i < 20; ++i) {
    min = std::min(min, s->YValues()->Value[size_t(i)]);
    max = std::max(max, s->YValues()->Value[size_t(i)]);
  }
  // The expected limits come from the points themselves: extremes of 100 and 400, for example,
  // would give a band from 130 to 370.
  EXPECT_DOUBLE_EQ(band->StartValue(), min + 30);
  EXPECT_DOUBLE_EQ(band->EndValue(), max - 30);
  EXPECT_EQ(band->Axis(), c->LeftAxis());
  EXPECT_EQ(band->Transparency(), 50);
  EXPECT_EQ(track->value(), 50);
  EXPECT_EQ(track->minimum(), 0);
  EXPECT_EQ(track->maximum(), 100);
  EXPECT_FALSE(band->DrawBehind());
  EXPECT_EQ(band->Color(), TColor(8454143));
  EXPECT_EQ(band->Brush()->Color(), clNavy);
  EXPECT_TRUE(band->Brush()->HasNonEmptyImage());
  EXPECT_FALSE(c->LeftAxis()->Grid()->Visible());
  EXPECT_FALSE(c->BottomAxis()->Grid()->Visible());
  EXPECT_EQ(s->LinePen()->Color(), clBlue);
  EXPECT_EQ(s->LinePen()->Width(), 2);
}

// The track bar moves by steps of 5 and sets the percentage; at 100 the band is gone
// from the picture, at 0 it covers what lies under it.
TEST_F(ColorBandTransparentPage, TrackBarSetsTheTransparency) {
  track->setFocus();
  QTest::keyClick(track, Qt::Key_Right);
  EXPECT_EQ(track->value(), 55);
  EXPECT_EQ(band->Transparency(), 55);
  QTest::keyClick(track, Qt::Key_End);
  EXPECT_EQ(band->Transparency(), 100);
  const QImage clear = Shown();
  // The picture without the band is the reference for both ends of the track bar. The band is
  // switched on again at once, since the later picture at 0 needs it.
  band->SetActive(false);
  const QImage without = Shown();
  band->SetActive(true);
  const TChartAxis* left = Page->Chart1->LeftAxis();
  // The row halfway between the band's two edges lies inside it whichever edge is higher on the
  // screen: edges at 80 and 200 give row 140.
  const int y = (left->ValueToPixel(band->StartValue()) + left->ValueToPixel(band->EndValue())) / 2;
  const QRect plot = PlotRect(Page->Chart1);
  int differing = 0;
  // Each comparison adds 1 for a differing pixel and 0 otherwise, along that single row and clear
  // of the plot's sides.
  for (int x = plot.left() + 2; x < plot.right() - 2; ++x) differing += clear.pixel(x, y) != without.pixel(x, y);
  // At 100 the match must be exact: one changed pixel is enough to fail.
  EXPECT_EQ(differing, 0);
  QTest::keyClick(track, Qt::Key_Home);
  EXPECT_EQ(band->Transparency(), 0);
  const QImage solid = Shown();
  // The counter is used again, so it has to be cleared before the second comparison.
  differing = 0;
  for (int x = plot.left() + 2; x < plot.right() - 2; ++x) differing += solid.pixel(x, y) != without.pixel(x, y);
  // A quarter of the row is enough, as pixels under the band may already have its colour. A plot
  // 404 wide needs more than 100 differing pixels.
  EXPECT_GT(differing, (plot.width() - 4) / 4);
}

// The band is put behind before the chart turns 3D, so the picture taken in between covers both
// settings together. The boxes are then cleared one by one to show that each undoes only its own
// setting.
TEST_F(ColorBandTransparentPage, DrawBehindAnd3DBoxes) {
  auto* behind = Control<QCheckBox>("CheckBox1");
  auto* view3D = Control<QCheckBox>("CheckBox2");
  EXPECT_FALSE(behind->isChecked());
  EXPECT_FALSE(view3D->isChecked());
  Click(behind);
  EXPECT_TRUE(band->DrawBehind());
  Click(view3D);
  EXPECT_TRUE(Page->Chart1->View3D());
  Shown();
  Click(view3D);
  EXPECT_FALSE(Page->Chart1->View3D());
  Click(behind);
  EXPECT_FALSE(band->DrawBehind());
}

}  // namespace
