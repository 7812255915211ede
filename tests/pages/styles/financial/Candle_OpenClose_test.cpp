// The open-close page: cubes of open and close in 3D, the radio group's three styles
// and the 3D box that turns the cubes into flat rectangles.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "CandlePixels.h"
#include "PageTest.h"

TEST_F(PageTest, OpenClosePageOpensWithCubes) {
  ASSERT_TRUE(Open(QStringLiteral("Open Close style")));
  auto* s = Component<TCandleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 5);
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s->CandleStyle(), csOpenClose);
  EXPECT_TRUE(s->Draw3D());
  auto* group = Control<QGroupBox>("RadioGroup1");
  EXPECT_EQ(group->title(), "Candle style:");
  auto* third = Control<QRadioButton>("RadioGroup12");
  EXPECT_TRUE(third->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(PageTest, OpenClosePageRadioGroupAndBox) {
  ASSERT_TRUE(Open(QStringLiteral("Open Close style")));
  auto* s = Component<TCandleSeries>("Series1");
  const struct {
    const char* Button;
    TCandleStyle Style;
  } cases[] = {{"RadioGroup10", csCandleStick}, {"RadioGroup11", csCandleBar}, {"RadioGroup12", csOpenClose}};
  for (const auto& c : cases) {
    Click(Control<QRadioButton>(c.Button));
    EXPECT_EQ(s->CandleStyle(), c.Style) << c.Button;
  }
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  EXPECT_FALSE(s->Pointer()->Draw3D());
  Click(box);
  EXPECT_TRUE(s->Pointer()->Draw3D());
}

// In 2D the style draws the body alone: above it, up to the high, the background.
TEST_F(PageTest, OpenClosePageDrawsNoWick) {
  ASSERT_TRUE(Open(QStringLiteral("Open Close style")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TCandleSeries>("Series1");
  chart->SetView3D(false);
  chart->BottomAxis()->Grid()->SetVisible(false);
  chart->Widget()->grab();
  const int i = TallCandle(s);
  ASSERT_GE(i, 0);
  const TCandlePixels p = PixelsOf(s, i);
  const int wickY = (p.High + p.Top()) / 2;
  s->SetActive(false);
  const QImage back = chart->Widget()->grab().toImage();
  s->SetActive(true);
  QImage img = chart->Widget()->grab().toImage();
  EXPECT_EQ(img.pixel(p.X, wickY), back.pixel(p.X, wickY));
  EXPECT_NE(img.pixel(p.Left + 2, p.MiddleY()), back.pixel(p.Left + 2, p.MiddleY()));
  EXPECT_EQ(PixelColor(img, p.Left + 2, p.MiddleY()), s->CandleColor(i));
  // The stick style draws the wick there.
  Click(Control<QRadioButton>("RadioGroup10"));
  img = chart->Widget()->grab().toImage();
  EXPECT_EQ(PixelColor(img, p.X, wickY), clBlack);
}
