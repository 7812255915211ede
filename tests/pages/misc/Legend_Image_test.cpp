// The brush-image page: the legend of an 8-point wind rose filled with the page's picture
// (sky-blue bands on cream) while "Legend Image" is checked, plain white when it is not.
#include <QCheckBox>

#include "JovRose.h"
#include "MiscPageTest.h"

TEST_F(MiscPageTest, LegendImageFillsTheLegendWhileChecked) {
  ASSERT_TRUE(OpenUnder(QStringLiteral("Legend"), QStringLiteral("Brush image")));
  auto* rose = Component<TWindRoseSeries>("Series1");
  ASSERT_NE(rose, nullptr);
  EXPECT_EQ(rose->Count(), 8);
  EXPECT_EQ(rose->AngleIncrement(), 10);
  TChartLegend* legend = Page->Chart1->Legend();
  // Pixels inside the legend (its frame left out) of the picture's cream ground.
  auto CreamPixels = [](const QImage& Img, const TRect& R) {
    return CountColor(Img, QRect(R.Left + 3, R.Top + 3, R.Right - R.Left - 6, R.Bottom - R.Top - 6),
                      qRgb(255, 248, 220));
  };
  EXPECT_EQ(legend->Symbol()->WidthUnits(), lcsPixels);
  EXPECT_EQ(legend->Symbol()->Width(), 25);
  EXPECT_FALSE(legend->Brush()->Image()->Empty());

  QImage img = Picture();
  EXPECT_GT(CreamPixels(img, legend->ShapeRect()), 50);

  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_TRUE(legend->Brush()->Image()->Empty());
  img = Picture();
  EXPECT_EQ(CreamPixels(img, legend->ShapeRect()), 0);
  Click(box);
  EXPECT_FALSE(legend->Brush()->Image()->Empty());
  img = Picture();
  EXPECT_GT(CreamPixels(img, legend->ShapeRect()), 50);
}
