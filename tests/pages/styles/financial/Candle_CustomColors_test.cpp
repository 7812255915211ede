// The custom candle colours: candles 11, 15 and 16 in yellow, lime and blue over the
// up and down colours; the box takes them away and gives back exactly those three.
#include <QCheckBox>
#include <QComboBox>

#include "CandlePixels.h"
#include "PageTest.h"

namespace {

// The colour a candle takes by hand: its own when given, else up (white) for a close
// above the open and down (red) below it.
TColor ExpectedColour(TCandleSeries* S, int Index, bool Custom) {
  if (Custom) {
    if (Index == 11) return clYellow;
    if (Index == 15) return clLime;
    if (Index == 16) return clBlue;
  }
  const double open = S->OpenValues()->GetValue(Index), close = S->CloseValues()->GetValue(Index);
  if (close > open) return clWhite;
  if (close < open) return clRed;
  return S->CandleColor(Index);  // level candles follow the close before; not this page's subject
}

void ExpectColours(TCandleSeries* S, bool Custom) {
  for (int t = 0; t < S->Count(); ++t) EXPECT_EQ(S->CandleColor(t), ExpectedColour(S, t, Custom)) << t;
}

}  // namespace

TEST_F(PageTest, CandleColoursPageShowsThreeCustomCandles) {
  ASSERT_TRUE(Open(QStringLiteral("Custom Candle colors")));
  auto* s = Component<TCandleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 30);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(s->CandleStyle(), csCandleStick);
  ExpectColours(s, true);
}

TEST_F(PageTest, CandleColoursPageBoxRestoresExactlyTheThree) {
  ASSERT_TRUE(Open(QStringLiteral("Custom Candle colors")));
  auto* s = Component<TCandleSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  Click(box);
  for (int t = 0; t < s->Count(); ++t) EXPECT_EQ(s->ValueColor(t), s->SeriesColor()) << t;
  ExpectColours(s, false);
  Click(box);
  ExpectColours(s, true);
  Click(box);
  Click(box);
  ExpectColours(s, true);
}

// In 2D the bodies show the colours: the middle of each tall enough body.
TEST_F(PageTest, CandleColoursPageBodiesOnThePicture) {
  ASSERT_TRUE(Open(QStringLiteral("Custom Candle colors")));
  auto* s = Component<TCandleSeries>("Series1");
  Page->Chart1->SetView3D(false);
  Page->Chart1->BottomAxis()->Grid()->SetVisible(false);
  Page->Chart1->Widget()->grab();
  for (bool custom : {true, false}) {
    if (!custom) Click(Control<QCheckBox>("CheckBox1"));
    const QImage img = Page->Chart1->Widget()->grab().toImage();
    int checked = 0;
    for (int t = 0; t < s->Count(); ++t) {
      const TCandlePixels p = PixelsOf(s, t);
      if (p.Bottom() - p.Top() < 4) continue;
      EXPECT_EQ(PixelColor(img, p.Left + 2, p.MiddleY()), ExpectedColour(s, t, custom)) << t;
      ++checked;
    }
    EXPECT_GE(checked, 10);
  }
}

TEST_F(PageTest, CandleColoursPageStyleCombo) {
  ASSERT_TRUE(Open(QStringLiteral("Custom Candle colors")));
  auto* s = Component<TCandleSeries>("Series1");
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->itemText(2), "Open Close");
  const struct {
    int Item;
    TCandleStyle Style;
  } cases[] = {{2, csOpenClose}, {1, csCandleBar}, {0, csCandleStick}};
  for (const auto& c : cases) {
    Choose(combo, c.Item);
    EXPECT_EQ(s->CandleStyle(), c.Style) << c.Item;
  }
  // The style keeps the custom colours.
  ExpectColours(s, true);
}
