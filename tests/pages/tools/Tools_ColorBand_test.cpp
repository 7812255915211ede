// The colour band page: five bands on the left axis behind the bars, switched together,
// the axis inverted, a gradient on the third band and the first band over the bars.
#include <QCheckBox>

#include "JovTools.h"
#include "Series.h"
#include "ToolPageTest.h"

namespace {

class ColorBandPage : public ToolPageTest {
 protected:
  void SetUp() override {
    ToolPageTest::SetUp();
    ASSERT_TRUE(OpenAt({QStringLiteral("Tools"), QStringLiteral("Color Band")}));
    s = Component<TBarSeries>("Series1");
    for (int i = 0; i < 5; ++i) band[i] = Component<TColorBandTool>(QByteArray("ChartTool") + char('1' + i));
  }
  // Between the first two bars, where only the bands and the back show.
  int GapX() const { return (Inside(s, 0).x() + Inside(s, 1).x()) / 2; }
  int Y(double V) const { return Page->Chart1->LeftAxis()->ValueToPixel(V); }
  TBarSeries* s = nullptr;
  TColorBandTool* band[5] = {};
};

TEST_F(ColorBandPage, OpensWithFiveBandsOverTheLeftAxis) {
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  ASSERT_EQ(s->Count(), 5);
  const double values[] = {30, 150, 75, 280, 600};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s->YValues()->Value[size_t(i)], values[i]);
  EXPECT_EQ(s->SeriesColor(), clRed);
  EXPECT_TRUE(s->Marks()->Visible());
  const struct {
    double Start, End;
    TColor Color;
    bool Pen;
  } expected[] = {{0, 100, TColor(33023), false},
                  {100, 200, TColor(4227327), false},
                  {200, 300, clYellow, false},
                  {300, 400, TColor(8453888), false},
                  {500, 700, TColor(16777088), true}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(band[i]->Axis(), Page->Chart1->LeftAxis()) << i;
    EXPECT_EQ(band[i]->AxisID(), 2) << i;
    EXPECT_EQ(band[i]->StartValue(), expected[i].Start) << i;
    EXPECT_EQ(band[i]->EndValue(), expected[i].End) << i;
    EXPECT_EQ(band[i]->Color(), expected[i].Color) << i;
    EXPECT_EQ(band[i]->Pen()->Visible(), expected[i].Pen) << i;
    EXPECT_TRUE(band[i]->Active()) << i;
  }
  EXPECT_EQ(band[0]->Brush()->Style(), bsBDiagonal);
  EXPECT_FALSE(band[2]->Gradient()->Visible());
  EXPECT_EQ(band[2]->Gradient()->Direction(), gdLeftRight);
  EXPECT_TRUE(band[0]->DrawBehind());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox3")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox4")->isChecked());
}

TEST_F(ColorBandPage, ShowBandsSwitchesAllFiveAndTheirColoursLeaveThePlot) {
  const QRgb fourth = Rgb(band[3]->Color());
  QImage img = Shown();
  EXPECT_EQ(img.pixel(GapX(), Y(350)), fourth);
  Click(Control<QCheckBox>("CheckBox1"));
  for (auto* b : band) EXPECT_FALSE(b->Active());
  img = Shown();
  EXPECT_NE(img.pixel(GapX(), Y(350)), fourth);
  EXPECT_EQ(CountColour(img, PlotRect(Page->Chart1), fourth), 0);
  Click(Control<QCheckBox>("CheckBox1"));
  for (auto* b : band) EXPECT_TRUE(b->Active());
  EXPECT_EQ(Shown().pixel(GapX(), Y(350)), fourth);
}

TEST_F(ColorBandPage, InvertAxisTurnsTheBandsUpsideDown) {
  const QRect plot = PlotRect(Page->Chart1);
  EXPECT_GT(Y(50), plot.center().y());
  Click(Control<QCheckBox>("CheckBox2"));
  EXPECT_TRUE(Page->Chart1->LeftAxis()->Inverted());
  const QImage img = Shown();
  EXPECT_LT(Y(50), plot.center().y());
  EXPECT_EQ(img.pixel(GapX(), Y(350)), Rgb(band[3]->Color()));
}

TEST_F(ColorBandPage, GradientFillsTheThirdBandFromYellowToGray) {
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_TRUE(band[2]->Gradient()->Visible());
  const QImage img = Shown();
  const QRect plot = PlotRect(Page->Chart1);
  QColor a(img.pixel(plot.left() + 3, Y(250))), b(img.pixel(plot.right() - 3, Y(250)));
  // Yellow has no blue, gray as much blue as red: one end of each.
  if (a.blue() > b.blue()) std::swap(a, b);
  EXPECT_LT(a.blue(), 60);
  EXPECT_GT(a.red(), 200);
  EXPECT_LT(std::abs(b.red() - b.blue()), 30);
  EXPECT_GT(b.blue(), 90);
  Click(Control<QCheckBox>("CheckBox3"));
  EXPECT_FALSE(band[2]->Gradient()->Visible());
}

TEST_F(ColorBandPage, DrawBehindPutsOnlyTheFirstBandOverTheBars) {
  // The third bar (75) stands inside the first band (0 to 100), whose hatch is drawn in
  // black lines: behind, the red inside of the bar hides them; in front, they cross it.
  const QPoint mid = Inside(s, 2);
  const QRect inBar(mid.x() - 5, Y(60), 11, Y(15) - Y(60));
  EXPECT_EQ(CountColour(Shown(), inBar, Rgb(clBlack)), 0);
  Click(Control<QCheckBox>("CheckBox4"));
  EXPECT_FALSE(band[0]->DrawBehind());
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(band[i]->DrawBehind()) << i;
  EXPECT_GT(CountColour(Shown(), inBar, Rgb(clBlack)), 5);
}

}  // namespace
