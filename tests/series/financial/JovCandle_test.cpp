// The financial series: the OHLC lists, candle colours, every candle style drawn in 2D
// and 3D on a recording canvas and on pixels, the hit tests that follow the drawing,
// the big candle's price marks, volume lines from their base, and the ADX and RSI
// checked against values computed by hand from their formulas.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <memory>

#include "../engine/RecordingCanvas.h"
#include "Chart.h"
#include "FunctionFixture.h"
#include "JovCandle.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

constexpr int W = 400, H = 300;

// Ten trading bars and, independently computed, their ADX and RSI with a period of 3.
const std::vector<double> O = {10, 11, 12, 11, 13, 14, 13, 15, 16, 15};
const std::vector<double> Hi = {12, 13, 13, 13, 15, 15, 15, 17, 17, 16};
const std::vector<double> Lo = {9, 10, 11, 10, 12, 13, 12, 14, 15, 14};
const std::vector<double> C = {11, 12, 11.5, 12.5, 14, 13.5, 14.5, 16.5, 15.5, 15};

struct TCandleTest : ::testing::Test {
  std::unique_ptr<TChart> Chart{new TChart(nullptr)};
  TBitmap Bitmap;
  QImage Image;

  void SetUp() override {
    Chart->SetBounds(0, 0, W, H);
    Chart->SetColor(clWhite);
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Chart->LeftAxis()->Grid()->SetVisible(false);
    Chart->BottomAxis()->Grid()->SetVisible(false);
    Bitmap.SetSize(W, H);
  }
  // The calls of one operation that start at or right of Left (the series' own, not
  // the frame's or the axes').
  static QList<TCanvasCall> From(const TRecordingCanvas* Rec, const QString& Name, int Left,
                                 int Right = 1 << 30) {
    QList<TCanvasCall> result;
    for (const TCanvasCall& c : Rec->CallsOf(Name))
      if (c[0] >= Left && c[0] <= Right) result.append(c);
    return result;
  }
  void TearDown() override { Chart->FreeAllSeries(nullptr); }

  template <class T = TCandleSeries>
  T* AddCandles(const std::vector<std::array<double, 4>>& Bars) {
    auto* s = new T(nullptr);
    Chart->AddSeries(s);
    for (size_t i = 0; i < Bars.size(); ++i) s->AddOHLC(double(i), Bars[i][0], Bars[i][1], Bars[i][2], Bars[i][3]);
    return s;
  }
  void Draw() {
    Chart->DrawToCanvas(Bitmap.Canvas(), TRect(0, 0, W, H));
    Image = Bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
  }
  TColor Px(int X, int Y) const { return QColorToColor(Image.pixelColor(X, Y)); }
  int X(double V) const { return Chart->BottomAxis()->ValueToPixel(V); }
  int Y(double V) const { return Chart->LeftAxis()->ValueToPixel(V); }
};

TEST_F(TCandleTest, PriceListsAndRange) {
  auto* s = AddCandles({{10, 15, 8, 12}, {12, 20, 11, 13}});
  EXPECT_EQ(s->DateValues()->Name(), "Date");
  EXPECT_TRUE(s->DateValues()->DateTime());
  EXPECT_EQ(s->CloseValues()->Name(), "Close");
  const TChartValueLists& lists = *s->ValuesList();
  ASSERT_EQ(lists.Count(), 5);
  EXPECT_EQ(lists[2]->Name(), "High");
  EXPECT_EQ(lists[3]->Name(), "Low");
  EXPECT_EQ(lists[4]->Name(), "Open");
  EXPECT_EQ(s->OpenValues()->GetValue(1), 12);
  EXPECT_EQ(s->HighValues()->GetValue(1), 20);
  EXPECT_EQ(s->LowValues()->GetValue(0), 8);
  EXPECT_EQ(s->YMaximum(), 20);
  EXPECT_EQ(s->YMinimum(), 8);
  s->SetCandleStyle(csLine);  // the closes alone
  EXPECT_FALSE(s->Pointer()->Visible());
  EXPECT_EQ(s->YMaximum(), 13);
  EXPECT_EQ(s->YMinimum(), 12);
  s->SetCandleStyle(csCandleBar);
  EXPECT_TRUE(s->Pointer()->Visible());
  TLineSeries line(nullptr);
  EXPECT_FALSE(s->AcceptsValuesOf(&line));
  TCandleSeries other(nullptr);
  EXPECT_TRUE(s->AcceptsValuesOf(&other));
  EXPECT_EQ(s->DefaultSampleCount(), 40);
  RandSeed = 5;
  s->FillSampleValues(40);
  EXPECT_EQ(s->Count(), 40);
  for (int i = 0; i < s->Count(); ++i) {
    EXPECT_LE(s->LowValues()->GetValue(i), std::min(s->OpenValues()->GetValue(i), s->CloseValues()->GetValue(i)));
    EXPECT_GE(s->HighValues()->GetValue(i), std::max(s->OpenValues()->GetValue(i), s->CloseValues()->GetValue(i)));
  }
}

TEST_F(TCandleTest, CandleColours) {
  // Up, down, flat above the previous close, flat below it, flat equal to it.
  auto* s = AddCandles({{10, 12, 9, 11}, {11, 12, 9, 10}, {11, 12, 9, 11}, {9, 12, 8, 9}, {9, 10, 8, 9}});
  s->SetUpCloseColor(clBlue);
  EXPECT_EQ(s->CandleColor(0), clBlue);
  EXPECT_EQ(s->CandleColor(1), clRed);
  EXPECT_EQ(s->CandleColor(2), clBlue);
  EXPECT_EQ(s->CandleColor(3), clRed);
  EXPECT_EQ(s->CandleColor(4), s->ValueColor(3));  // the previous point's own colour
  auto* flat = AddCandles({{5, 6, 4, 5}});
  EXPECT_EQ(flat->CandleColor(0), flat->UpCloseColor());  // the first point is up
  s->SetValueColor(1, clLime);
  EXPECT_EQ(s->CandleColor(1), clLime);
  EXPECT_EQ(s->LegendItemColor(1), clLime);
}

TEST_F(TCandleTest, CandleStickIn2DOnTheCanvasAndOnPixels) {
  auto* s = AddCandles({{10, 16, 8, 14}, {14, 15, 6, 9}});
  s->SetUpCloseColor(clBlue);
  s->SetCandleWidth(9);
  Chart->BottomAxis()->SetRange(-1, 2);
  Chart->LeftAxis()->SetRange(4, 18);
  auto* rec = new TRecordingCanvas;
  rec->DrawThrough = true;
  Chart->SetCanvas(rec);
  Bitmap.SetSize(W, H);
  rec->Clear();
  Draw();
  const QList<TCanvasCall> wicks = From(rec, "DrawVertLine", X(0) - 10);
  const QList<TCanvasCall> bodies = From(rec, "DrawRectangle", X(0) - 10);
  ASSERT_EQ(bodies.size(), 2);
  for (int i = 0; i < 2; ++i) {
    const int x = X(i);
    EXPECT_EQ(wicks[i].Ints, (std::vector<int>{x, Y(i ? 6 : 8), Y(i ? 15 : 16)}));
    const int top = std::min(Y(i ? 14 : 10), Y(i ? 9 : 14)), bottom = std::max(Y(i ? 14 : 10), Y(i ? 9 : 14));
    EXPECT_EQ(bodies[i].Ints, (std::vector<int>{x - 4, top, x + 5 + 1, bottom}));
    EXPECT_EQ(bodies[i].BrushColor, i ? clRed : clBlue);
  }
}

TEST_F(TCandleTest, BodiesAndWicksOnPixels) {
  auto* s = AddCandles({{10, 16, 8, 14}, {14, 15, 6, 9}, {12, 13, 11, 12}});
  s->SetUpCloseColor(clBlue);
  s->SetCandleWidth(9);
  Chart->BottomAxis()->SetRange(-1, 3);
  Chart->LeftAxis()->SetRange(4, 18);
  Draw();
  // Inside the bodies: the up and down colours; the wick above and below: the pen.
  EXPECT_EQ(Px(X(0), Y(12)), clBlue);
  EXPECT_EQ(Px(X(1), Y(11)), clRed);
  EXPECT_EQ(Px(X(0), Y(15)), clBlack);
  EXPECT_EQ(Px(X(1), Y(7)), clBlack);
  // Beside the wick above the body: background.
  EXPECT_EQ(Px(X(0) + 3, Y(15)), clWhite);
  // Open = close: a body one pixel high at the close, in the border's colour.
  const int flat = Y(12);
  EXPECT_EQ(Px(X(2) - 3, flat - 1), clBlack);
  EXPECT_EQ(Px(X(2) - 3, flat), clWhite);
  EXPECT_EQ(Px(X(2) - 3, flat - 2), clWhite);
}

// OnGetPointerStyle runs before each candle is drawn: a pen it sets draws that very
// candle, not the next one.
TEST_F(TCandleTest, PenSetByTheEventDrawsTheCandleItRunsFor) {
  auto* s = AddCandles({{10, 16, 8, 14}, {14, 15, 6, 9}, {10, 16, 8, 14}});
  s->SetCandleWidth(9);
  Chart->BottomAxis()->SetRange(-1, 3);
  Chart->LeftAxis()->SetRange(4, 18);
  QList<int> asked;
  s->OnGetPointerStyle = [&](TChartSeries*, int ValueIndex) {
    asked << ValueIndex;
    s->Pen()->SetColor(ValueIndex == 1 ? clBlue : clLime);
    return psRectangle;
  };
  auto* rec = new TRecordingCanvas;
  rec->DrawThrough = true;
  Chart->SetCanvas(rec);
  Bitmap.SetSize(W, H);
  rec->Clear();
  Draw();
  EXPECT_EQ(asked, (QList<int>{0, 1, 2}));
  const QList<TCanvasCall> bodies = From(rec, "DrawRectangle", X(0) - 10);
  ASSERT_EQ(bodies.size(), 3);
  EXPECT_EQ(bodies[0].PenColor, clLime);
  EXPECT_EQ(bodies[1].PenColor, clBlue);
  EXPECT_EQ(bodies[2].PenColor, clLime);
  // On the picture: the wick above each body in its candle's pen.
  EXPECT_EQ(Px(X(0), Y(15)), clLime);
  EXPECT_EQ(Px(X(1), Y(7)), clBlue);
  EXPECT_EQ(Px(X(2), Y(15)), clLime);
}

TEST_F(TCandleTest, HiddenPenTakesOneMoreRowAndTheHitTestFollows) {
  auto* s = AddCandles({{10, 16, 8, 14}, {14, 15, 6, 9}});
  s->SetCandleWidth(9);
  Chart->BottomAxis()->SetRange(-1, 2);
  Chart->LeftAxis()->SetRange(4, 18);
  Draw();
  const int top = Y(14), bottom = Y(10);
  // Inside the body of the up candle and of the down one.
  EXPECT_EQ(s->Clicked(X(0) + 3, (top + bottom) / 2), 0);
  EXPECT_EQ(s->Clicked(X(1) - 3, (Y(14) + Y(9)) / 2), 1);
  EXPECT_EQ(s->Clicked(X(0) + 3, top - 1), -1);        // above the body, off the wick
  EXPECT_EQ(s->Clicked(X(0), (Y(16) + top) / 2), 0);    // on the upper wick
  EXPECT_EQ(s->Clicked(X(0) - 4, bottom), -1);          // the lower edge is outside
  EXPECT_EQ(s->Clicked(X(0) + 6, top + 1), -1);         // right of x + rest + 1
  s->Pen()->SetVisible(false);
  Draw();
  EXPECT_EQ(Px(X(0) + 3, top - 1), s->UpCloseColor());
  EXPECT_EQ(Px(X(0) + 3, top - 2), clWhite);
  EXPECT_EQ(s->Clicked(X(0) + 3, top - 1), 0);
}

TEST_F(TCandleTest, BarOpenCloseAndLineStyles) {
  auto* s = AddCandles({{10, 16, 8, 14}, {14, 15, 6, 9}, {9, 12, 8, 11}});
  s->SetCandleWidth(8);
  Chart->BottomAxis()->SetRange(-1, 3);
  Chart->LeftAxis()->SetRange(4, 18);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);

  s->SetCandleStyle(csCandleBar);
  s->SetShowOpenTick(false);
  rec->Clear();
  Draw();
  EXPECT_EQ(From(rec, "DrawVertLine", X(0) - 10).size(), 3);
  QList<TCanvasCall> ticks = From(rec, "DrawHorizLine", X(0) - 10);
  ASSERT_EQ(ticks.size(), 3);  // close ticks only
  EXPECT_EQ(ticks[1].Ints, (std::vector<int>{X(1), X(1) + 4 + 1, Y(9)}));
  EXPECT_EQ(ticks[1].PenColor, clRed);
  EXPECT_EQ(s->Clicked(X(1) + 3, Y(9)), 1);
  EXPECT_EQ(s->Clicked(X(1) - 3, Y(14)), -1);  // no open tick there
  s->SetShowOpenTick(true);
  rec->Clear();
  Draw();
  ticks = From(rec, "DrawHorizLine", X(0) - 10);
  ASSERT_EQ(ticks.size(), 6);
  EXPECT_EQ(ticks[0].Ints, (std::vector<int>{X(0), X(0) - 4 - 1, Y(10)}));
  EXPECT_EQ(s->Clicked(X(1) - 3, Y(14)), 1);

  s->SetCandleStyle(csOpenClose);  // a body without wick
  rec->Clear();
  Draw();
  EXPECT_EQ(From(rec, "DrawVertLine", X(0) - 10).size(), 0);
  EXPECT_EQ(From(rec, "DrawRectangle", X(0) - 10).size(), 3);
  EXPECT_EQ(s->Clicked(X(0), (Y(16) + Y(14)) / 2), -1);  // where the wick would be

  s->SetCandleStyle(csLine);
  rec->Clear();
  Draw();
  const QList<TCanvasCall> lines = From(rec, "DrawLine", X(0) - 10);
  ASSERT_EQ(lines.size(), 2);  // from the first close to the second, then the third
  EXPECT_EQ(lines[0].Ints, (std::vector<int>{X(0), Y(14), X(1), Y(9)}));
  EXPECT_EQ(lines[1].Ints, (std::vector<int>{X(1), Y(9), X(2), Y(11)}));
  EXPECT_EQ(s->Clicked((X(1) + X(2)) / 2, (Y(9) + Y(11)) / 2), 2);
  EXPECT_EQ(s->Clicked(X(0), Y(14) + 20), -1);
}

TEST_F(TCandleTest, StylesIn3D) {
  Chart->SetView3D(true);
  auto* s = AddCandles({{10, 16, 8, 14}});
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  Draw();
  // Without Draw3D: the wick at the middle depth and a flat body at the same depth.
  const int left = s->XValueToScreen(0) - 10, right = left + 20;
  // The series' lines, not the axis' ticks at the front.
  const auto lines = [&](const char* Name) {
    QList<TCanvasCall> result;
    for (const TCanvasCall& c : From(rec, Name, left, right))
      if (c[3] == s->MiddleZ()) result.append(c);
    return result;
  };
  QList<TCanvasCall> wick = lines("VertLine3D");
  ASSERT_EQ(wick.size(), 1);
  EXPECT_EQ(wick[0][3], s->MiddleZ());
  const QList<TCanvasCall> body = From(rec, "DrawRectangleAtZ", left, right);
  ASSERT_EQ(body.size(), 1);
  EXPECT_EQ(body[0][4], s->MiddleZ());
  s->SetDraw3D(true);
  rec->Clear();
  Draw();
  // A cube from the front to the back depth between two half wicks.
  ASSERT_EQ(rec->CallsOf("DrawCube").size(), 1);
  const TCanvasCall cube = rec->CallsOf("DrawCube")[0];
  EXPECT_EQ(cube[4], s->StartZ());
  EXPECT_EQ(cube[5], s->EndZ());
  EXPECT_EQ(cube[1] - cube[0], s->CandleWidth());
  EXPECT_EQ(lines("VertLine3D").size(), 2);
  s->SetCandleStyle(csCandleBar);
  rec->Clear();
  Draw();
  EXPECT_EQ(lines("VertLine3D").size(), 1);
  EXPECT_EQ(lines("HorizLine3D").size(), 2);
}

TEST_F(TCandleTest, BigCandleMarksItsFourPrices) {
  auto* s = AddCandles<TBigCandleSeries>({{10, 16, 8, 14}});
  EXPECT_TRUE(s->Marks()->Visible());
  EXPECT_EQ(s->Marks()->Callout()->Length(), 0);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  Draw();
  const QStringList texts = rec->Texts();
  for (const char* price : {"10", "14", "16", "8"}) EXPECT_TRUE(texts.contains(price)) << price;
}

TEST_F(TCandleTest, GalleryStylesAndCopy) {
  QStringList names;
  TCandleSeries::ListSubGalleryStyles([&](const QString& n) { names << n; });
  EXPECT_EQ(names.mid(1), (QStringList{MsgSubGalleryBar, MsgSubGalleryNoOpen, MsgSubGalleryNoClose,
                                       MsgSubGalleryNoBorder, MsgSubGalleryLine}));
  TCandleSeries s(nullptr);
  s.ApplySubGalleryStyle(&s, 2);
  EXPECT_EQ(s.CandleStyle(), csCandleBar);
  EXPECT_FALSE(s.ShowOpenTick());
  s.ApplySubGalleryStyle(&s, 4);
  EXPECT_EQ(s.CandleStyle(), csCandleStick);
  EXPECT_FALSE(s.Pen()->Visible());
  s.SetCandleWidth(7);
  s.SetUpCloseColor(clAqua);
  TCandleSeries copy(nullptr);
  copy.Assign(&s);
  EXPECT_EQ(copy.CandleWidth(), 7);
  EXPECT_EQ(copy.UpCloseColor(), clAqua);
  EXPECT_FALSE(copy.ShowOpenTick());
  EXPECT_EQ(s.EditorClassName(), "TCandleEditor");
  TJovSeriesType* candle = FindSeriesType(&TCandleSeries::staticMetaObject);
  ASSERT_NE(candle, nullptr);
  EXPECT_EQ(candle->Page(), MsgGalleryPageFinancial);
  ASSERT_NE(FindSeriesType(&TBigCandleSeries::staticMetaObject), nullptr);
  EXPECT_EQ(FindSeriesType(&TBigCandleSeries::staticMetaObject)->Page(), MsgGalleryPageOther);
}

TEST_F(TCandleTest, VolumeLinesFromTheirBase) {
  auto* v = new TVolumeSeries(nullptr);
  Chart->AddSeries(v);
  v->SetSeriesColor(clGreen);
  v->AddArray({3, 7, 5});
  Chart->LeftAxis()->SetRange(0, 10);
  auto* rec = new TRecordingCanvas;
  Chart->SetCanvas(rec);
  Draw();
  QList<TCanvasCall> lines = rec->CallsOf("DrawVertLine");
  ASSERT_EQ(lines.size(), 3);
  const int bottom = Chart->LeftAxis()->EndPixel;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i][1], bottom);
    EXPECT_EQ(lines[i][2], Y(v->YValues()->GetValue(i)));
    EXPECT_EQ(lines[i].PenColor, clGreen);
  }
  v->SetUseYOrigin(true);
  v->SetYOrigin(6);
  rec->Clear();
  Draw();
  lines = rec->CallsOf("DrawVertLine");
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0][1], Y(6));
  EXPECT_GT(lines[0][2], lines[0][1]);  // 3 is below the origin: downward
  EXPECT_LT(lines[1][2], lines[1][1]);
  Chart->LeftAxis()->SetInverted(true);
  v->SetUseYOrigin(false);
  rec->Clear();
  Draw();
  EXPECT_EQ(rec->CallsOf("DrawVertLine")[0][1], Chart->LeftAxis()->StartPixel);
  EXPECT_FALSE(v->Pointer()->Visible());
  EXPECT_FALSE(v->ClickableLine());
}

struct TFinancialFunctions : TFunctionFixture {
  // Count random daily bars, the closes flat from bar FlatFrom to before FlatTo.
  TCandleSeries* RandomBars(int Count, int FlatFrom, int FlatTo) {
    auto* src = NewSeries<TCandleSeries>();
    src->SetManualData(true);
    RandSeed = 5;
    double v = 100;
    for (int i = 0; i < Count; ++i) {
      const double next = i >= FlatFrom && i < FlatTo ? v : v + Random(21) - 10;
      src->AddOHLC(i, v, std::max(v, next) + 1, std::min(v, next) - 1, next);
      v = next;
    }
    return src;
  }
};

TEST_F(TFinancialFunctions, ADXFromItsFormulas) {
  auto* src = NewSeries<TCandleSeries>();
  src->SetManualData(true);
  for (size_t i = 0; i < C.size(); ++i) src->AddOHLC(double(i), O[i], Hi[i], Lo[i], C[i]);
  auto [target, adx] = Calculated<TADXFunction, TLineSeries>({src});
  adx->SetPeriod(3);
  const std::vector<double> up = {12.5, 32.0, 23.529411764705888, 14.746543778801849,
                                  33.38257016248154, 24.56521739130435, 17.59439470611133};
  const std::vector<double> down = {12.5, 8.0, 5.882352941176472, 16.12903225806452,
                                    10.339734121122602, 7.608695652173915, 19.63799143635656};
  const std::vector<double> expected = {30.0, 40.0, 28.1592039800995, 36.34037022096723, 41.79448104821239,
                                        29.692574401543926};
  ASSERT_EQ(adx->UpLine()->Count(), 7);
  ASSERT_EQ(adx->DownLine()->Count(), 7);
  ASSERT_EQ(target->Count(), 6);
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(adx->UpLine()->YValues()->GetValue(i), up[size_t(i)], 1e-9);
    EXPECT_NEAR(adx->DownLine()->YValues()->GetValue(i), down[size_t(i)], 1e-9);
    EXPECT_EQ(adx->UpLine()->XValues()->GetValue(i), i + 3);
  }
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(target->YValues()->GetValue(i), expected[size_t(i)], 1e-9);
    EXPECT_EQ(target->XValues()->GetValue(i), i + 4);
  }
  EXPECT_EQ(adx->UpLine()->ParentChart(), Chart);
  EXPECT_FALSE(adx->UpLine()->ShowInLegend());
  EXPECT_EQ(adx->UpLine()->SeriesColor(), clGreen);
  EXPECT_EQ(adx->DownLine()->SeriesColor(), clRed);
}

// Bars that gap: the true range reaches back to the previous close. Bar 1 opens above
// it (range 14 - 9 = 5, not 14 - 12 = 2), bar 2 below it (13 - 10 = 3, not 11 - 10 = 1),
// bar 4 above again (15 - 11 = 4). With period 2, by hand:
//   TR 5, 3, 2, 4; DM+ 4, 0, 1, 3; DM- 0, 2, 0, 0 (indexes 1..4)
//   i = 2: sums 8, 4, 2          -> up 50,        down 25,           DX 100/3
//   i = 3: sums 6, 3, 1          -> up 50,        down 100/6,        DX 50
//   i = 4: sums 7, 4.5, 0.5      -> up 450/7,     down 50/7,         DX 80
//   ADX 100/3, then (50 + 100/3) / 2 = 125/3, then (80 + 125/3) / 2 = 365/6.
TEST_F(TFinancialFunctions, ADXTrueRangeOverGaps) {
  auto* src = NewSeries<TCandleSeries>();
  src->SetManualData(true);
  const std::vector<std::array<double, 3>> bars = {
      {10, 8, 9}, {14, 12, 13}, {11, 10, 10.5}, {12, 10, 11}, {15, 13, 14}};  // high, low, close
  for (size_t i = 0; i < bars.size(); ++i) src->AddOHLC(double(i), bars[i][2], bars[i][0], bars[i][1], bars[i][2]);
  auto [target, adx] = Calculated<TADXFunction, TLineSeries>({src});
  adx->SetPeriod(2);
  const std::vector<double> up = {50, 50, 450.0 / 7}, down = {25, 100.0 / 6, 50.0 / 7};
  const std::vector<double> expected = {100.0 / 3, 125.0 / 3, 365.0 / 6};
  ASSERT_EQ(adx->UpLine()->Count(), 3);
  ASSERT_EQ(adx->DownLine()->Count(), 3);
  ASSERT_EQ(target->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(adx->UpLine()->YValues()->GetValue(i), up[size_t(i)], 1e-9) << i;
    EXPECT_NEAR(adx->DownLine()->YValues()->GetValue(i), down[size_t(i)], 1e-9) << i;
    EXPECT_NEAR(target->YValues()->GetValue(i), expected[size_t(i)], 1e-9) << i;
    EXPECT_EQ(target->XValues()->GetValue(i), i + 2);
  }
  // The same bars turned upside down (every price negated) gap the other way; the
  // ranges are the same and the directions change places.
  src->Clear();
  for (size_t i = 0; i < bars.size(); ++i)
    src->AddOHLC(double(i), -bars[i][2], -bars[i][1], -bars[i][0], -bars[i][2]);
  target->ReloadData();
  ASSERT_EQ(target->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(adx->UpLine()->YValues()->GetValue(i), down[size_t(i)], 1e-9) << i;
    EXPECT_NEAR(adx->DownLine()->YValues()->GetValue(i), up[size_t(i)], 1e-9) << i;
    EXPECT_NEAR(target->YValues()->GetValue(i), expected[size_t(i)], 1e-9) << i;
  }
}

TEST_F(TFinancialFunctions, ADXCountsAndFlatPrices) {
  auto* src = NewSeries<TCandleSeries>();
  src->SetManualData(true);
  for (int i = 0; i < 27; ++i) src->AddOHLC(i, 10, 10, 10, 10);  // flat: every range is 0
  auto [target, adx] = Calculated<TADXFunction, TLineSeries>({src});
  EXPECT_EQ(target->Count(), 0);
  EXPECT_EQ(adx->UpLine()->Count(), 0);
  src->AddOHLC(27, 10, 10, 10, 10);
  target->ReloadData();
  EXPECT_EQ(adx->UpLine()->Count(), 14);
  EXPECT_EQ(adx->DownLine()->Count(), 14);
  ASSERT_EQ(target->Count(), 2);
  EXPECT_EQ(target->XValues()->GetValue(0), 26);
  for (double v : YOf(target)) EXPECT_EQ(v, 0);
  for (double v : YOf(adx->UpLine())) EXPECT_EQ(v, 0);
  adx->SetPeriod(1.5);  // nothing at all: the lines keep what they held
  EXPECT_EQ(adx->UpLine()->Count(), 14);
  EXPECT_FALSE(adx->AcceptsSource(NewSeries<TLineSeries>()));
  EXPECT_TRUE(adx->AcceptsSource(src));
}

// A chart frees every series of its list, the functions' own lines too: the function
// forgets them, makes them anew when it next calculates, and frees nothing twice.
TEST_F(TFinancialFunctions, InternalLinesFreedByTheChartAreMadeAnew) {
  auto* src = NewSeries<TCandleSeries>();
  src->SetManualData(true);
  for (int i = 0; i < 28; ++i) src->AddOHLC(i, 10, 11 + i % 3, 9, 10.5);
  auto [target, adx] = Calculated<TADXFunction, TLineSeries>({src});
  ASSERT_EQ(adx->UpLine()->Count(), 14);
  delete adx->UpLine();
  target->ReloadData();
  EXPECT_EQ(adx->UpLine()->Count(), 14);
  EXPECT_EQ(adx->UpLine()->ParentChart(), Chart);
  Chart->FreeAllSeries();
  EXPECT_EQ(Chart->SeriesCount(), 0);
}

TEST_F(TFinancialFunctions, RSIFromItsFormulas) {
  auto* src = NewSeries<TCandleSeries>();
  src->SetManualData(true);
  for (size_t i = 0; i < C.size(); ++i) src->AddOHLC(double(i), O[i], Hi[i], Lo[i], C[i]);
  auto [target, rsi] = Calculated<TRSIFunction, TLineSeries>({src});
  rsi->SetPeriod(3);
  // The open-close style sums the closes themselves by the bar's direction.
  const std::vector<double> openClose = {66.66666666666666, 68.05555555555556, 69.73684210526315, 66.25,
                                         67.85714285714286, 69.66292134831461, 66.66666666666666,
                                         67.02127659574468};
  const std::vector<double> close = {66.66666666666666, 66.66666666666666, 100.0, 75.0, 66.66666666666666,
                                     100.0, 66.66666666666666, 0.0};
  ASSERT_EQ(target->Count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(target->YValues()->GetValue(i), openClose[size_t(i)], 1e-9) << i;
    EXPECT_EQ(target->XValues()->GetValue(i), i + 2);
    EXPECT_NEAR(rsi->ComputeValue(src, i, i + 2), openClose[size_t(i)], 1e-9);
  }
  rsi->SetStyle(rsiClose);
  ASSERT_EQ(target->Count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(target->YValues()->GetValue(i), close[size_t(i)], 1e-9) << i;
  rsi->SetPeriod(1);  // no differences in a one-point window
  for (double v : YOf(target)) EXPECT_EQ(v, 100);
  EXPECT_FALSE(rsi->AcceptsSource(NewSeries<TLineSeries>()));
}

TEST_F(TFinancialFunctions, RSIStaysWithinItsRangeOverLongSlides) {
  TCandleSeries* src = RandomBars(2000, 1000, 1100);  // with a flat stretch
  auto [target, rsi] = Calculated<TRSIFunction, TLineSeries>({src});
  rsi->SetStyle(rsiClose);
  rsi->SetPeriod(50);
  for (int i = 0; i < target->Count(); ++i) {
    const double r = target->YValues()->GetValue(i);
    ASSERT_TRUE(r >= 0 && r <= 100) << i;
    EXPECT_NEAR(r, rsi->ComputeValue(src, i, i + 49), 1e-9) << i;
  }
  // Windows inside the flat stretch have no losses: exactly 100.
  EXPECT_EQ(target->YValues()->GetValue(1060 - 49), 100);
}

// The strengths are made in runs after the sums slide: over a source longer than several
// runs, against the window formula, for a one-point window, a short and a long one and
// one over the whole source; a flat stretch across a run's edge has no losses.
TEST_F(TFinancialFunctions, RSIOverSeveralRuns) {
  TCandleSeries* src = RandomBars(12000, 4000, 4200);
  auto [target, rsi] = Calculated<TRSIFunction, TLineSeries>({src});
  for (const TRSIStyle style : {rsiClose, rsiOpenClose}) {
    rsi->SetStyle(style);
    for (const int period : {1, 14, 1000, 12000}) {
      SCOPED_TRACE(testing::Message() << int(style) << " " << period);
      rsi->SetPeriod(period);
      ASSERT_EQ(target->Count(), 12000 - period + 1);
      for (int i = 0; i < target->Count(); i += 7) {
        EXPECT_NEAR(target->YValues()->GetValue(i), rsi->ComputeValue(src, i, i + period - 1), 1e-9) << i;
        EXPECT_EQ(target->XValues()->GetValue(i), i + period - 1);
      }
    }
  }
  rsi->SetStyle(rsiClose);
  rsi->SetPeriod(50);
  for (int last = 4060; last < 4200; ++last) EXPECT_EQ(target->YValues()->GetValue(last - 49), 100) << last;
}

}  // namespace
