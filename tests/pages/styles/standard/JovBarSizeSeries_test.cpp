// The bar-size series: a size of 0 keeps the layout's width, other sizes are spans of
// the horizontal axis centred on the point (so they follow zooming), hit tests follow
// the drawn widths, and the sizes are a value list of the points.
#include <QBuffer>

#include "../engine/SeriesChart.h"
#include "Classes.h"
#include "JovBarSizeSeries.h"

namespace {

struct BarSizeTest : TSeriesChartTest {
  static constexpr double Y0 = 10;
  TBarSizeSeries* Sized(std::initializer_list<double> Sizes) {
    auto* s = Add<TBarSizeSeries>(clRed);
    int x = 0;
    for (double size : Sizes) {
      s->SizeValues()->TempValue = size;
      s->AddXY(x++, Y0);
    }
    s->SizeValues()->TempValue = 0;
    return s;
  }
  static bool BarInk(QRgb C) { return (qRed(C) > 200 && qGreen(C) < 60 && qBlue(C) < 60) || qGray(C) < 40; }
  // The bar's left and right pixel on the row halfway up the bars, found from X outwards.
  std::pair<int, int> Edges(int X) const {
    const int y = Y(Y0 / 2);
    int l = X, r = X;
    while (l > 0 && BarInk(Image.pixel(l - 1, y))) --l;
    while (r < W - 1 && BarInk(Image.pixel(r + 1, y))) ++r;
    return {l, r};
  }
  int Width(int X) const {
    const auto e = Edges(X);
    return e.second - e.first + 1;
  }
};

TEST_F(BarSizeTest, SizeZeroKeepsTheLayoutWidthAndASizeIsASpanOfTheAxis) {
  // What a plain bar series gives the same points.
  auto* plain = Add<TBarSeries>(clRed);
  for (int x = 0; x < 5; ++x) plain->AddXY(x, Y0);
  Draw();
  const int plainWidth = Width(X(0));
  ASSERT_GT(plainWidth, 10);
  Chart->FreeAllSeries(nullptr);

  Sized({0, 0, 0.5, 0, 1.2});
  Draw();
  EXPECT_EQ(Width(X(0)), plainWidth);
  EXPECT_EQ(Width(X(3)), plainWidth);
  // Half an X unit, centred on X = 2.
  const auto half = Edges(X(2));
  EXPECT_NEAR(half.first, X(1.75), 1);
  EXPECT_NEAR(half.second, X(2.25), 1);
  // Wider than the layout's bars: 1.2 units.
  const auto wide = Edges(X(4));
  EXPECT_NEAR(wide.first, X(3.4), 1);
  EXPECT_NEAR(std::min(wide.second, Chart->ChartRect().Right), std::min(X(4.6), Chart->ChartRect().Right), 1);
}

TEST_F(BarSizeTest, ZoomingScalesTheSizedBarsOnly) {
  Sized({0, 0, 0.5, 0, 0});
  Draw();
  const int layoutWidth = Width(X(1));
  const int before = Width(X(2));
  Chart->ZoomByPercent(120);
  Draw();
  const auto half = Edges(X(2));
  EXPECT_NEAR(half.first, X(1.75), 1);
  EXPECT_NEAR(half.second, X(2.25), 1);
  EXPECT_GT(half.second - half.first + 1, before + 4);
  // The layout's width follows only the axis' margins.
  EXPECT_NEAR(Width(X(1)), layoutWidth, 3);
}

TEST_F(BarSizeTest, ClicksFollowTheDrawnWidth) {
  auto* s = Sized({0, 0, 0.2, 0, 0});
  Draw();
  const int halfLayout = Width(X(1)) / 2;
  const int offset = X(2.1) - X(2) + 3;  // outside the sized bar, inside a layout-wide one
  ASSERT_LT(offset, halfLayout - 1);
  const int y = Y(Y0 / 2);
  EXPECT_EQ(s->Clicked(X(2), y), 2);
  EXPECT_EQ(s->Clicked(X(2) + offset, y), -1);
  EXPECT_EQ(s->Clicked(X(2) - offset, y), -1);
  EXPECT_EQ(s->Clicked(X(1) + offset, y), 1);
  EXPECT_EQ(s->Clicked(X(3) - offset, y), 3);
  // Between the bars nothing is hit.
  EXPECT_EQ(s->Clicked((X(2) + X(3)) / 2, y), -1);
}

// Drawn from the last point to the first, the unsized bars still get the layout's width,
// also at the very first drawing.
TEST_F(BarSizeTest, AnInvertedAxisGivesEveryUnsizedBarTheLayoutWidth) {
  Chart->BottomAxis()->SetInverted(true);
  Sized({0, 0, 0.3, 0, 0});
  Draw();
  const int w = Width(X(4));
  EXPECT_GT(w, 10);
  for (int x : {0, 1, 3}) EXPECT_EQ(Width(X(x)), w) << x;
  const auto sized = Edges(X(2));
  EXPECT_NEAR(std::abs(sized.second - sized.first), std::abs(X(2.15) - X(1.85)), 1);
}

TEST_F(BarSizeTest, SizesAreAValueListOfThePoints) {
  auto* s = Sized({0.4, 0, 1.1});
  TChartValueList* sizes = s->SizeValues();
  EXPECT_EQ(sizes->Name(), "Size");
  EXPECT_EQ(s->ValuesList()->IndexOf(sizes), 2);
  EXPECT_EQ(s->FindValueList(QStringLiteral("size")), sizes);
  ASSERT_EQ(sizes->Count, 3);
  EXPECT_EQ(sizes->GetValue(1), 0);
  s->AddXY(3, 1);  // no size given: 0
  EXPECT_EQ(sizes->GetValue(3), 0);
  s->Delete(1);
  EXPECT_EQ(sizes->Count, 3);
  EXPECT_EQ(sizes->GetValue(1), 1.1);

  // The point data stream carries the sizes.
  TMemoryStream stream;
  s->WritePointData(&stream);
  auto* copy = Add<TBarSizeSeries>();
  stream.SetPosition(0);
  copy->ReadPointData(&stream);
  ASSERT_EQ(copy->Count(), 3);
  EXPECT_EQ(copy->SizeValues()->GetValue(0), 0.4);
  EXPECT_EQ(copy->SizeValues()->GetValue(1), 1.1);

  // Setting the list copies the values as far as both lists reach.
  auto* other = Add<TBarSizeSeries>();
  for (int i = 0; i < 5; ++i) other->AddXY(i, 1);
  other->SetSizeValues(sizes);
  EXPECT_EQ(other->SizeValues()->GetValue(0), 0.4);
  EXPECT_EQ(other->SizeValues()->GetValue(1), 1.1);
  EXPECT_EQ(other->SizeValues()->GetValue(2), 0);
  EXPECT_EQ(other->SizeValues()->GetValue(4), 0);
  EXPECT_EQ(other->SizeValues()->Count, 5);

  // The demo's own series is in neither registry.
  EXPECT_EQ(GetClass(QStringLiteral("TBarSizeSeries")), nullptr);
}

}  // namespace
