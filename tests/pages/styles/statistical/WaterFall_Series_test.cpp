// The water fall page: 20 by 20 values in 3D slices; the front slice is filled with
// the colour range of its values; the pen buttons and the editor.
#include "GridColours.h"
#include "JovPenDlg.h"
#include "PageTest.h"

TEST_F(PageTest, WaterFallPageOpensWithTwentyRows) {
  ASSERT_TRUE(Open(QStringLiteral("Waterfall")));
  auto* s = Component<TWaterFallSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(s->NumXValues(), 20);
  EXPECT_EQ(s->NumZValues(), 20);
  EXPECT_EQ(s->Count(), 400);
  EXPECT_EQ(s->Brush()->Color(), clWhite);
  EXPECT_EQ(s->SideBrush()->Style(), bsClear);
  EXPECT_EQ(s->TimesZOrder(), 2);
  auto* lines = Control<TButtonPen>("ButtonPen1");
  auto* border = Control<TButtonPen>("ButtonPen2");
  EXPECT_EQ(lines->text(), "&Lines...");
  EXPECT_EQ(border->text(), "&Border...");
  EXPECT_EQ(lines->Pen(), s->Pen());
  EXPECT_EQ(border->Pen(), s->WaterLines());
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}

// Inside the front slice, under each segment of its top line: the colour of the
// segment's first point in the range from the largest value (navy) to the smallest
// (white).
TEST_F(PageTest, WaterFallPageFrontSliceCarriesTheRangeColours) {
  ASSERT_TRUE(Open(QStringLiteral("Waterfall")));
  auto* s = Component<TWaterFallSeries>("Series1");
  TChart* chart = Page->Chart1;
  chart->Widget()->grab();
  // The front row: the one nearest the viewer.
  int front = 1, frontZ = 1 << 30;
  for (int z = 1; z <= 20; ++z) {
    const int depth = s->CalcZPos(s->GridIndex(1, z));
    if (depth < frontZ) {
      frontZ = depth;
      front = z;
    }
  }
  const QImage img = chart->Widget()->grab().toImage();
  const double min = s->YValues()->MinValue(), max = s->YValues()->MaxValue();
  const int bottom = s->GetVertAxis()->EndPixel;
  TCanvas3D* canvas = chart->Canvas();
  int checked = 0;
  for (int x = 1; x < 20; ++x) {
    const int p0 = s->GridIndex(x, front), p1 = s->GridIndex(x + 1, front);
    ASSERT_GE(p0, 0);
    const int x0 = s->XScreenPos(p0), x1 = s->XScreenPos(p1);
    const int top = std::max(s->YScreenPos(p0), s->YScreenPos(p1));
    if (x1 - x0 < 6 || bottom - top < 10) continue;
    const TPoint at = canvas->ProjectPoint((x0 + x1) / 2, (top + bottom) / 2, frontZ);
    const TColor expected = RangeColour(s->YValues()->GetValue(p0), min, max, s->StartColor(), s->EndColor());
    EXPECT_TRUE(NearColour(PixelAt(img, at.X, at.Y), expected))
        << x << ": " << std::hex << PixelAt(img, at.X, at.Y) << " " << expected;
    ++checked;
  }
  EXPECT_GE(checked, 10);
}
