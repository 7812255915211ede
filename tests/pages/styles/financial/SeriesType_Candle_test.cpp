// The candle page: the chart as it opens, the border and 3D boxes, the three styles on
// the picture, the two colour buttons and the editor.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>

#include "CandlePixels.h"
#include "JovTools.h"
#include "PageTest.h"

// These tests open the page by its tree text, look up the series and controls by component name,
// work a control the way a user would, and read the result back. Most results are read from the
// series' own properties; the picture test instead samples single pixels of a grabbed chart at
// positions worked out from one candle. The button test answers the colour dialog through
// ModalDialogHook, so no one has to be at the screen. Every test starts with Open under
// ASSERT_TRUE, because the later lookups need the page to be there.
TEST_F(PageTest, CandlePageOpensWithTwentyYellowUpCandles) {
  ASSERT_TRUE(Open(QStringLiteral("Candle (OHLC)")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TCandleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(chart->Title()->Text()->Text().trimmed(), "Candle OHLC");
  EXPECT_EQ(chart->Title()->Font()->Color(), clWhite);
  EXPECT_EQ(chart->Color(), clGray);
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->View3D());
  EXPECT_EQ(chart->Chart3DPercent(), 10);
  EXPECT_TRUE(chart->ShowHint());
  EXPECT_EQ(chart->BottomAxis()->Grid()->Color(), clBlack);
  EXPECT_EQ(chart->BottomAxis()->Grid()->Style(), psSolid);
  EXPECT_TRUE(chart->BottomAxis()->Grid()->SmallDots());
  EXPECT_EQ(s->Count(), 20);
  EXPECT_EQ(s->CandleWidth(), 7);
  EXPECT_EQ(s->UpCloseColor(), clYellow);
  EXPECT_EQ(s->DownCloseColor(), clRed);
  EXPECT_EQ(s->Marks()->DrawEvery(), 10);
  EXPECT_FALSE(s->Marks()->Visible());
  auto* tip = Component<TMarksTipTool>("ChartTool1");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Series(), s);
  EXPECT_EQ(tip->Style(), smsXValue);
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(s->CandleStyle(), csCandleStick);
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(Control<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_EQ(Control<TButtonColor>("ButtonColor1")->text(), "&Up...");
  EXPECT_EQ(Control<TButtonColor>("ButtonColor2")->text(), "D&own...");
}

TEST_F(PageTest, CandlePageBorderAndDraw3DBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Candle (OHLC)")));
  auto* s = Component<TCandleSeries>("Series1");
  auto* border = Control<QCheckBox>("CheckBox1");
  auto* draw3D = Control<QCheckBox>("CheckBox2");
  Click(border);
  EXPECT_FALSE(s->Pen()->Visible());
  Click(border);
  EXPECT_TRUE(s->Pen()->Visible());
  // One box drives two settings: the series' own Draw3D and the chart's View3D must go on together
  // and off together.
  Click(draw3D);
  EXPECT_TRUE(s->Draw3D());
  EXPECT_TRUE(Page->Chart1->View3D());
  Click(draw3D);
  EXPECT_FALSE(s->Draw3D());
  EXPECT_FALSE(Page->Chart1->View3D());
}

TEST_F(PageTest, CandlePageStyleCombo) {
  ASSERT_TRUE(Open(QStringLiteral("Candle (OHLC)")));
  auto* s = Component<TCandleSeries>("Series1");
  auto* combo = Control<QComboBox>("ComboBox1");
  EXPECT_EQ(combo->itemText(0), "Stick");
  EXPECT_EQ(combo->itemText(1), "Bar");
  EXPECT_EQ(combo->itemText(2), "Open-Close");
  // Item 0 comes last because the page opens on it. Chosen first, it would pass even if the combo
  // did nothing.
  const struct {
    int Item;
    TCandleStyle Style;
  } cases[] = {{1, csCandleBar}, {2, csOpenClose}, {0, csCandleStick}};
  for (const auto& c : cases) {
    Choose(combo, c.Item);
    EXPECT_EQ(s->CandleStyle(), c.Style) << c.Item;
  }
}

// Sticks: a black wick above a filled body; bars: a line in the candle's colour with
// the open tick left and the close tick right and nothing filled; open-close: the
// filled body alone, nothing above it.
TEST_F(PageTest, CandlePageStylesOnThePicture) {
  ASSERT_TRUE(Open(QStringLiteral("Candle (OHLC)")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TCandleSeries>("Series1");
  // The vertical grid could stand at a candle's X.
  chart->BottomAxis()->Grid()->SetVisible(false);
  // This picture is thrown away. The grab is made for the painting, so that the positions read
  // below come from a chart already drawn with the grid hidden.
  chart->Widget()->grab();
  const int i = TallCandle(s);
  // A negative index means no candle was found; stop here, before it is used to read values.
  ASSERT_GE(i, 0);
  const TCandlePixels p = PixelsOf(s, i);
  const double open = s->OpenValues()->GetValue(i), close = s->CloseValues()->GetValue(i);
  // Equal open and close would fall to red here, so the next line rules that case out.
  const TColor colour = close > open ? clYellow : clRed;
  ASSERT_NE(open, close);
  // Halfway between the high and the top of the body, so on the wick and clear of the body: a high
  // at pixel 40 and a top at 60 give 50.
  const int wickY = (p.High + p.Top()) / 2;

  // The chart without the series is the reference for places where a style must draw nothing. The
  // series has to be active again before the next grab.
  s->SetActive(false);
  const QImage back = chart->Widget()->grab().toImage();
  s->SetActive(true);

  auto* combo = Control<QComboBox>("ComboBox1");
  QImage img = chart->Widget()->grab().toImage();
  EXPECT_EQ(PixelColor(img, p.X, wickY), clBlack);
  // Two pixels in from the left edge is past the border and shows the fill; the left edge itself
  // shows the black border.
  EXPECT_EQ(PixelColor(img, p.Left + 2, p.MiddleY()), colour);
  EXPECT_EQ(PixelColor(img, p.Left, p.MiddleY()), clBlack);

  Choose(combo, 1);
  img = chart->Widget()->grab().toImage();
  EXPECT_EQ(PixelColor(img, p.X, wickY), colour);
  EXPECT_EQ(PixelColor(img, p.X, p.MiddleY()), colour);
  // The ticks are looked for two pixels to each side of the centre, at the heights of the open and
  // the close. The same two columns at mid height must match the bare chart, which tells a bar
  // from a filled body.
  EXPECT_EQ(PixelColor(img, p.X - 2, p.Open), colour);
  EXPECT_EQ(PixelColor(img, p.X + 2, p.Close), colour);
  EXPECT_EQ(img.pixel(p.X - 2, p.MiddleY()), back.pixel(p.X - 2, p.MiddleY()));
  EXPECT_EQ(img.pixel(p.X + 2, p.MiddleY()), back.pixel(p.X + 2, p.MiddleY()));

  Choose(combo, 2);
  img = chart->Widget()->grab().toImage();
  // Compared with the bare chart and not with a fixed colour: where the stick had its wick, the
  // picture must look as if the series were not there.
  EXPECT_EQ(img.pixel(p.X, wickY), back.pixel(p.X, wickY));
  EXPECT_EQ(PixelColor(img, p.Left + 2, p.MiddleY()), colour);
  EXPECT_EQ(PixelColor(img, p.Left, p.MiddleY()), clBlack);
}

// The colour buttons run the colour dialog on the two colours; Cancel keeps them.
TEST_F(PageTest, CandlePageColourButtons) {
  ASSERT_TRUE(Open(QStringLiteral("Candle (OHLC)")));
  auto* s = Component<TCandleSeries>("Series1");
  int shown = 0;
  bool accept = true;
  QColor answer(0, 0, 255);
  // The hook captures by reference, so changing answer or accept between clicks changes what the
  // next dialog does.
  ModalDialogHook = [&](QDialog* D) {
    ++shown;
    auto* c = qobject_cast<QColorDialog*>(D);
    EXPECT_NE(c, nullptr);
    // An ASSERT cannot be used in a lambda that returns a value, so a dialog of another kind is
    // turned down by hand.
    if (!c) return int(QDialog::Rejected);
    c->setCurrentColor(answer);
    if (accept)
      c->accept();
    else
      c->reject();
    return c->result();
  };
  Click(Control<TButtonColor>("ButtonColor1"));
  EXPECT_EQ(s->UpCloseColor(), clBlue);
  answer = QColor(0, 255, 0);
  Click(Control<TButtonColor>("ButtonColor2"));
  EXPECT_EQ(s->DownCloseColor(), clLime);
  // The dialog still gets a new colour before it is cancelled, so an up colour that stays blue
  // shows that the choice was dropped.
  accept = false;
  answer = QColor(255, 0, 255);
  Click(Control<TButtonColor>("ButtonColor1"));
  EXPECT_EQ(s->UpCloseColor(), clBlue);
  // The hook refers to this test's locals and must be gone before they are.
  ModalDialogHook = nullptr;
  // Without the count, the cancelled round would also pass if the button opened no dialog at all.
  EXPECT_EQ(shown, 3);
}

TEST_F(PageTest, CandlePageEditButton) {
  ASSERT_TRUE(Open(QStringLiteral("Candle (OHLC)")));
  ExpectEditButtonOpensSeriesEditor("Button1", Component<TCandleSeries>("Series1"));
}
