// The negative error bars page: the five bars of the page's table, gradient filled,
// with a gray line at zero; the 3D box.
#include <QCheckBox>

#include "ErrorBar.h"
#include "GridColours.h"
#include "JovTools.h"
#include "PageTest.h"

TEST_F(PageTest, ErrorBarPageFiveBarsAboveAndBelowZero) {
  ASSERT_TRUE(Open(QStringLiteral("Error Bar")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TErrorBarSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Error-Bar series with negative values.");
  EXPECT_FALSE(chart->View3D());
  EXPECT_TRUE(chart->Gradient()->Visible());
  EXPECT_EQ(chart->Gradient()->StartColor(), clGray);
  EXPECT_EQ(chart->Gradient()->EndColor(), clWhite);
  TJovFont* labels = chart->BottomAxis()->LabelsFont();
  EXPECT_EQ(labels->Color(), clSilver);
  EXPECT_TRUE(labels->Style() & fsBold);
  EXPECT_EQ(labels->Shadow()->Color(), clBlack);
  EXPECT_EQ(s->BarStyle(), bsRectGradient);
  EXPECT_EQ(s->Gradient()->StartColor(), clBlue);
  EXPECT_EQ(s->SeriesColor(), clYellow);
  EXPECT_EQ(s->ErrorPen()->Color(), clBlue);
  auto* line = Component<TColorLineTool>("ChartTool1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Axis(), chart->LeftAxis());
  EXPECT_EQ(line->Value(), 0);
  EXPECT_EQ(line->Pen()->Color(), clGray);
  // Paired by index: bar 0 has the value -123 and the error 23.
  const double y[] = {-123, 432, -88, 222, -321}, e[] = {23, 65, 13, 44, 49};
  ASSERT_EQ(s->Count(), 5);
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(s->XValues()->GetValue(t), t);
    EXPECT_EQ(s->YValues()->GetValue(t), y[t]);
    EXPECT_EQ(s->ErrorValues()->GetValue(t), e[t]);
  }
  // The negative bars reach down from zero: filled there, not the chart's back.
  s->SetActive(false);
  // The back is a gradient with no single colour to test against, so a picture without the series
  // serves as the reference, compared at the same pixel.
  const QImage back = chart->Widget()->grab().toImage();
  s->SetActive(true);
  // Grabbed before the screen positions are asked for, so that they belong to the drawing with the
  // series shown.
  const QImage img = chart->Widget()->grab().toImage();
  // The indexes of the negative values: -123, -88 and -321.
  for (int t : {0, 2, 4}) {
    // Halfway between zero and the bar's end, clear of both the gray line and the error mark: for
    // bar 0 that is about -61.5, while its error reaches only from -146 to -100.
    const QPoint p(s->XValueToScreen(t), (s->YValueToScreen(0) + s->YValueToScreen(y[t])) / 2);
    EXPECT_NE(img.pixel(p), back.pixel(p)) << t;
  }
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_TRUE(chart->View3D());
  Click(box);
  EXPECT_FALSE(chart->View3D());
}
