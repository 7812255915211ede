// The error, error-bar and high-low series: whiskers at the pixels of the value and of
// its error for each style, zero errors, hidden pens, negative bars, tick widths,
// ranges, margins, the legend symbol, copying, the gallery and registration; the
// high-low band segments, their brushes and connectors, hit tests and ranges.
#include "ErrorBar.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "../engine/SeriesChart.h"

namespace {

// Checks the error, error-bar and high-low series by the lines and polygons they record. Tests add
// points with an error or a low value, fix the axes where pixels matter, draw, and pick the calls
// by pen or brush colour. The error series record a whisker and then its tick for each side, and
// the tests index the list by that order. Ranges, margins, copies and gallery variants are read
// from the series directly.
struct TErrorTest : TSeriesChartTest {
  // Length in pixels of an error given in axis units. The sign is dropped because pixel rows grow
  // downwards while values grow upwards. Expected ends are built as Y(value) minus this length,
  // since rounding can put Y(value + error) a pixel elsewhere.
  int SY(double E) const { return std::abs(Y(E) - Y(0)); }
  int SX(double E) const { return std::abs(X(E) - X(0)); }
};

TEST_F(TErrorTest, WhiskersAroundEachValueAndNoneForAZeroError) {
  auto* s = Add<TErrorSeries>(clRed);
  s->AddErrorBar(0, 5, 1);
  s->AddErrorBar(1, 3, 0);
  s->AddErrorBar(2, 4, 2);
  Limits(-0.5, 2.5, 0, 10);
  Record();
  Draw();
  EXPECT_EQ(s->ErrorPen()->Color(), clRed);  // the series colour colours the error pen
  const QList<TCanvasCall> l = CallsWithPen("DrawLine", clRed);
  ASSERT_EQ(l.size(), 8);  // two whiskers and two ticks for each point with an error
  for (int k = 0; k < 2; ++k) {
    // The point with error 0 draws nothing, so the second group of four lines belongs to point 2,
    // not point 1.
    const int i = k == 0 ? 0 : 2;
    const double y = k == 0 ? 5 : 4, e = k == 0 ? 1 : 2;
    const TCanvasCall* w = &l[4 * k];
    const int x = w[0][0];
    // The whisker stands in the middle of the bar's place, which rounding may shift a pixel from
    // the value's position. The drawn x is therefore the base for the checks below.
    EXPECT_LE(std::abs(x - X(i)), 1) << i;
    EXPECT_EQ(w[0].Ints, (std::vector<int>{x, Y(y), x, Y(y) - SY(e)}));
    EXPECT_EQ(w[1][1], Y(y) - SY(e));
    EXPECT_EQ(w[1][0] + w[1][2], 2 * x);  // centred on the whisker
    // Half the width goes to each side in whole pixels, so the tick's width is even: a bar size of
    // 20 gives 21 / 2 * 2 = 20.
    EXPECT_EQ(w[1][2] - w[1][0], (s->BarSize() + 1) / 2 * 2);
    EXPECT_EQ(w[2].Ints, (std::vector<int>{x, Y(y), x, Y(y) + SY(e)}));
  }
  // No bar under the whiskers.
  for (const TCanvasCall& r : Calls("DrawRectangle")) EXPECT_NE(r.BrushColor, clRed);
  // Pixels of the whisker above the first value.
  EXPECT_TRUE(Near(Px(l[0][0], Y(5.5)), clRed));

  // 3D: the whiskers at the series' middle depth.
  Chart->SetView3D(true);
  Draw();
  int atZ = 0;
  for (const TCanvasCall& c : Calls("DrawLineAtZ"))
    if (c.PenColor == clRed) {
      EXPECT_EQ(c[4], s->MiddleZ());
      ++atZ;
    }
  EXPECT_EQ(atZ, 8);
  // Back to 2D, because in 3D the whiskers are recorded as DrawLineAtZ and the search for DrawLine
  // below would find none even with a visible pen.
  Chart->SetView3D(false);

  s->ErrorPen()->SetVisible(false);
  Draw();
  EXPECT_TRUE(CallsWithPen("DrawLine", clRed).isEmpty());
}

TEST_F(TErrorTest, ErrorBarsPointAwayFromTheOriginAndTickWidths) {
  auto* s = Add<TErrorBarSeries>(clRed);
  // Blue whiskers can be told from the red bars; without this the pen would have the series
  // colour.
  s->ErrorPen()->SetColor(clBlue);
  s->AddErrorBar(0, 6, 1);
  s->AddErrorBar(1, -4, 1);
  Limits(-0.5, 1.5, -10, 10);
  Record();
  Draw();
  EXPECT_EQ(s->ErrorStyle(), essTop);
  QList<TCanvasCall> l = CallsWithPen("DrawLine", clBlue);
  // One whisker and one tick per bar: this style draws a single side, the one away from the
  // origin.
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0][3], Y(6) - SY(1));
  EXPECT_EQ(l[2][1], Y(-4));
  EXPECT_EQ(l[2][3], Y(-4) + SY(1));  // below the negative bar's end
  // The bars are drawn under the whiskers.
  int bars = 0;
  for (const TCanvasCall& r : Calls("DrawRectangle")) bars += r.BrushColor == clRed;
  EXPECT_EQ(bars, 2);
  const int barWidth = s->BarSize() + 1;
  struct TCase {
    int Width;
    TErrorWidthUnits Units;
    int Expected;
  };
  // A width of 0 percent means the full bar width, not a missing tick. With a bar of 40 pixels, 50
  // percent gives 20, while 10 in pixel units stays 10 whatever the bar.
  for (const TCase& c : {TCase{0, ewuPercent, barWidth}, TCase{50, ewuPercent, int(Round(barWidth * 0.5))},
                         TCase{10, ewuPixels, 10}, TCase{100, ewuPercent, barWidth}}) {
    s->SetErrorWidth(c.Width);
    s->SetErrorWidthUnits(c.Units);
    Draw();
    l = CallsWithPen("DrawLine", clBlue);
    ASSERT_EQ(l.size(), 4);
    // An odd width loses a pixel, as both halves are whole: 21 becomes 20.
    EXPECT_EQ(l[1][2] - l[1][0], c.Expected / 2 * 2) << c.Width;
  }
}

TEST_F(TErrorTest, SideWhiskersUseTheHorizontalAxis) {
  auto* s = Add<TErrorSeries>(clRed);
  s->SetErrorStyle(essLeftRight);
  s->AddErrorBar(1, 5, 0.5);
  Limits(0, 2, 0, 10);
  Record();
  Draw();
  const QList<TCanvasCall> l = CallsWithPen("DrawLine", clRed);
  ASSERT_EQ(l.size(), 4);
  const int x = l[0][0];
  // The error 0.5 is measured along the horizontal axis, and the whisker runs at the height of the
  // value.
  EXPECT_EQ(l[0].Ints, (std::vector<int>{x, Y(5), x - SX(0.5), Y(5)}));
  EXPECT_EQ(l[1][0], x - SX(0.5));
  EXPECT_EQ(l[1][1] + l[1][3], 2 * Y(5));
  EXPECT_EQ(l[2].Ints, (std::vector<int>{x, Y(5), x + SX(0.5), Y(5)}));
  // Margins grow to the error pen's width on the whiskers' sides.
  s->ErrorPen()->SetWidth(40);
  int a = 0, b = 0;
  s->SetErrorStyle(essLeft);
  s->GetHorizMargins(a, b);
  // On the left the margin is the larger of the pen width and the bar size, so the bar still fits
  // when the pen is thin.
  EXPECT_EQ(a, std::max(40, s->BarSize()));
  s->SetErrorStyle(essBottom);
  s->GetVertMargins(a, b);
  EXPECT_EQ(b, 40);
  s->SetErrorStyle(essTop);
  s->GetVertMargins(a, b);
  EXPECT_GE(a, 40);
  // A whisker on top asks for no room at the bottom.
  EXPECT_EQ(b, 0);
}

TEST_F(TErrorTest, RangesIncludeTheErrors) {
  auto* e = Add<TErrorSeries>();
  e->AddErrorBar(0, 5, 1);
  e->AddErrorBar(1, -2, 3);
  EXPECT_EQ(e->YMaximum(), 6);
  // The lowest end comes from the negative point: -2 - 3 = -5, against 5 - 1 = 4 for the other.
  EXPECT_EQ(e->YMinimum(), -5);
  auto* b = Add<TErrorBarSeries>();
  b->AddErrorBar(0, 5, 1);
  b->AddErrorBar(1, 2, 4);
  // Both bars end at 6, as 5 + 1 and 2 + 4. The error counts only away from the origin, so 2 - 4 =
  // -2 does not pull the minimum below 0.
  EXPECT_EQ(b->YMaximum(), 6);
  EXPECT_EQ(b->YMinimum(), 0);  // the bars start at the origin
  b->AddErrorBar(2, -3, 2);
  EXPECT_EQ(b->YMinimum(), -5);
}

TEST_F(TErrorTest, LegendSymbolIsAWhiskerAcrossTheRectangle) {
  auto* s = Add<TErrorSeries>(clRed);
  s->AddErrorBar(0, 5, 1);
  Record();
  Draw();
  // Drops the calls of the chart's own draw, so that the four lines found below are the symbol's
  // alone.
  Rec->Clear();
  s->DrawLegendSymbol(-1, TRect(10, 20, 30, 32));
  const QList<TCanvasCall> l = CallsWithPen("DrawLine", clRed);
  ASSERT_EQ(l.size(), 4);
  // The whisker starts at the rectangle's centre (20, 26) and ends one pixel inside its top and
  // bottom, at 21 and 31. The tick takes the full width, 10 to 30.
  EXPECT_EQ(l[0].Ints, (std::vector<int>{20, 26, 20, 21}));
  EXPECT_EQ(l[1].Ints, (std::vector<int>{10, 21, 30, 21}));
  EXPECT_EQ(l[2].Ints, (std::vector<int>{20, 26, 20, 31}));
}

TEST_F(TErrorTest, CopyGalleryAndRegistration) {
  auto* s = Add<TErrorSeries>(clRed);
  s->ErrorPen()->SetWidth(3);
  s->SetErrorStyle(essRight);
  s->SetErrorWidth(7);
  s->SetErrorWidthUnits(ewuPixels);
  auto* copy = new TErrorSeries(nullptr);
  copy->Assign(s);
  // The source is removed and deleted before the copy is read, so the copy cannot lean on the
  // source's pen.
  Chart->RemoveSeries(s);
  delete s;
  EXPECT_EQ(copy->ErrorPen()->Width(), 3);
  EXPECT_EQ(copy->ErrorPen()->Color(), clRed);
  EXPECT_EQ(copy->ErrorStyle(), essRight);
  EXPECT_EQ(copy->ErrorWidth(), 7);
  EXPECT_EQ(copy->ErrorWidthUnits(), ewuPixels);
  delete copy;

  auto* bar = Add<TErrorBarSeries>();
  bar->SetupForGallery(true);
  EXPECT_EQ(bar->ErrorPen()->Width(), 2);
  EXPECT_EQ(bar->ErrorPen()->Color(), clRed);
  EXPECT_EQ(bar->SeriesColor(), clBlue);
  auto* err = Add<TErrorSeries>();
  err->SetupForGallery(false);
  EXPECT_EQ(err->SeriesColor(), clSilver);
  EXPECT_GT(err->Count(), 0);
  // A sample error of 0 would show no whisker in the gallery.
  for (int i = 0; i < err->Count(); ++i) EXPECT_GT(err->ErrorValues()->Value[size_t(i)], 0);
  EXPECT_FALSE(err->Marks()->Visible());
  EXPECT_EQ(err->ErrorValues()->Name(), "StdError");
  EXPECT_TRUE(err->AcceptsValuesOf(bar));
  EXPECT_FALSE(err->AcceptsValuesOf(Add<TBarSeries>()));

  QStringList names;
  TCustomErrorSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_FALSE(names.contains(MsgSubGalleryStack));
  EXPECT_TRUE(names.contains(MsgSubGallerySideAll));

  ExpectRegistered(&TErrorBarSeries::staticMetaObject, "Error Bar", "Stats");
  ExpectRegistered(&TErrorSeries::staticMetaObject, "Error", "Stats");
  ExpectRegistered(&THighLowSeries::staticMetaObject, "High-Low", "Stats");
}

// ---- High-low ----

TEST_F(TErrorTest, HighLowBandSegmentsAndConnectors) {
  auto* s = Add<THighLowSeries>(clRed);
  // The three kinds of line get three colours: green for the highs, another for the lows, and the
  // series' red for the connector.
  s->HighPen()->SetColor(TColor(0x00AA00));
  s->LowPen()->SetColor(TColor(0xAA0000));
  s->AddHighLow(0, 8, 2);
  Limits(-0.5, 2.5, 0, 10);
  Record();
  Draw();
  EXPECT_TRUE(CallsWithPen("DrawLine", TColor(0x00AA00)).isEmpty());  // one point draws nothing
  EXPECT_TRUE(CallsWithPen("DrawLine", clRed).isEmpty());

  s->AddHighLow(1, 6, 4);
  s->HighBrush()->SetStyle(bsSolid);
  Draw();
  const QList<TCanvasCall> poly = Calls("DrawPolygon");
  QList<TCanvasCall> bands;
  for (const TCanvasCall& p : poly)
    if (p.BrushColor == clRed) bands << p;
  ASSERT_EQ(bands.size(), 1);
  // The corners go round the band: high and low of the left point, then low and high of the right
  // one. There is no outline, since the high and low lines are drawn on their own.
  EXPECT_EQ(bands[0].Ints, (std::vector<int>{X(0), Y(8), X(0), Y(2), X(1), Y(4), X(1), Y(6)}));
  EXPECT_EQ(bands[0].PenStyle, psClear);
  EXPECT_EQ(CallsWithPen("DrawLine", TColor(0x00AA00))[0].Ints, (std::vector<int>{X(0), Y(8), X(1), Y(6)}));
  EXPECT_EQ(CallsWithPen("DrawLine", TColor(0xAA0000))[0].Ints, (std::vector<int>{X(0), Y(2), X(1), Y(4)}));
  // The connector in the point's colour, at the first point only.
  const QList<TCanvasCall> c = CallsWithPen("DrawLine", clRed);
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].Ints, (std::vector<int>{X(0), Y(8), X(0), Y(2)}));
  EXPECT_TRUE(Near(Px((X(0) + X(1)) / 2, Y(5)), clRed));
  // A hit inside a band gives the index of its right-hand point. Halfway between the points the
  // band reaches from 3 to 7, so 5 hits and 9 misses.
  EXPECT_EQ(s->Clicked((X(0) + X(1)) / 2, Y(5)), 1);
  EXPECT_EQ(s->Clicked((X(0) + X(1)) / 2, Y(9)), -1);

  // Where the high is not above the low the low brush fills.
  s->AddHighLow(2, 3, 5);
  s->LowBrush()->SetStyle(bsSolid);
  s->LowBrush()->SetColor(clRed);
  // With the high brush clear, the band between points 0 and 1 disappears and only the one filled
  // by the low brush is left.
  s->HighBrush()->SetStyle(bsClear);
  Draw();
  bands.clear();
  for (const TCanvasCall& p : Calls("DrawPolygon"))
    if (p.BrushColor == clRed) bands << p;
  ASSERT_EQ(bands.size(), 1);
  // The third corner lies at X(2), so the filled band is the one from point 1 to point 2. The high
  // is above the low at point 1 and below it at point 2: the right-hand point chooses the brush.
  EXPECT_EQ(bands[0][4], X(2));
  s->Pen()->SetColor(clBlue);
  Draw();
  // A visible change of the series pen replaces the point's colour on the connectors. Three points
  // give two of them, as two points gave one.
  EXPECT_EQ(CallsWithPen("DrawLine", clBlue).size(), 2);

  Chart->SetView3D(true);
  Draw();
  int atZ = 0;
  for (const TCanvasCall& p : Calls("DrawPolygonAtZ"))
    if (p.BrushColor == clRed) {
      EXPECT_EQ(p.Ints.back(), s->MiddleZ());
      ++atZ;
    }
  EXPECT_EQ(atZ, 1);
}

TEST_F(TErrorTest, HighLowRangesVariantsAndCopy) {
  auto* s = Add<THighLowSeries>();
  s->AddHighLow(0, 8, 2);
  s->AddHighLow(1, 3, 9);
  // Highs and lows both count for both ends: the maximum 9 is the second point's low value.
  EXPECT_EQ(s->YMaximum(), 9);
  EXPECT_EQ(s->YMinimum(), 2);
  EXPECT_EQ(s->LowValues()->Name(), "Low");
  QStringList names;
  THighLowSeries::ListSubGalleryStyles([&](const QString& N) { names << N; });
  EXPECT_EQ(names, (QStringList{MsgSubGalleryNormal, "Filled", "No Lines", "No High", "No Low"}));
  // The variants are applied to the same series in turn and are not undone, so the low pen hidden
  // by the last one is still hidden when the copy is made.
  s->ApplySubGalleryStyle(s, 1);
  EXPECT_EQ(s->HighBrush()->Style(), bsSolid);
  s->ApplySubGalleryStyle(s, 2);
  EXPECT_FALSE(s->Pen()->Visible());
  s->ApplySubGalleryStyle(s, 3);
  EXPECT_FALSE(s->HighPen()->Visible());
  s->ApplySubGalleryStyle(s, 4);
  EXPECT_FALSE(s->LowPen()->Visible());
  s->SetTransparency(20);
  auto* copy = new THighLowSeries(nullptr);
  copy->Assign(s);
  EXPECT_FALSE(copy->LowPen()->Visible());
  EXPECT_EQ(copy->Transparency(), 20);
  EXPECT_TRUE(copy->AcceptsValuesOf(s));
  EXPECT_FALSE(copy->AcceptsValuesOf(Add<TBarSeries>()));
  delete copy;
  s->Clear();
  s->FillSampleValues(20);
  ASSERT_EQ(s->Count(), 20);
  // Sample highs do not fall below their lows, so the gallery shows bands of the high brush's
  // kind.
  for (int i = 0; i < 20; ++i) EXPECT_GE(s->HighValues()->Value[size_t(i)], s->LowValues()->Value[size_t(i)]);
}

}  // namespace
