// The brush image page: the two patterns fill the bars, unchecking the box gives plain
// colours, checking it again the same two pictures.
#include <QCheckBox>

#include "PageTest.h"
#include "Series.h"

namespace {

QImage BrushImage(TBarSeries* S) {
  TChartBrush* b = S->BarBrush();
  if (!b->HasNonEmptyImage()) return QImage();
  return b->Image()->Graphic()->ToImage();
}

// The colours inside the middle of the series' first bar.
QSet<QRgb> BarColours(TChart* Chart, TBarSeries* S) {
  const QImage img = Chart->Widget()->grab().toImage();
  const int x0 = S->XScreenPos(0) + 3, x1 = x0 + S->BarSize() - 6;
  const int y0 = S->YScreenPos(0) + 3, y1 = S->YValueToScreen(0) - 3;
  QSet<QRgb> colours;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) colours.insert(img.pixel(x, y));
  return colours;
}

}  // namespace

TEST_F(PageTest, BarImagePatternsComeAndGo) {
  ASSERT_TRUE(Open(QStringLiteral("Brush Image")));
  auto* s1 = Component<TBarSeries>("Series1");
  auto* s2 = Component<TBarSeries>("Series2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s1->Count(), 3);
  EXPECT_EQ(s2->Count(), 3);
  EXPECT_TRUE(s1->Marks()->Visible());
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_TRUE(box->isChecked());
  const QImage first = BrushImage(s1), second = BrushImage(s2);
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(first, second);
  EXPECT_GT(BarColours(Page->Chart1, s1).size(), 1);  // a pattern, not one colour

  Click(box);
  EXPECT_FALSE(s1->BarBrush()->HasNonEmptyImage());
  EXPECT_FALSE(s2->BarBrush()->HasNonEmptyImage());
  const QSet<QRgb> plain = BarColours(Page->Chart1, s1);
  EXPECT_EQ(plain.size(), 1);
  EXPECT_TRUE(plain.contains(QColor(Qt::red).rgb()));

  Click(box);
  EXPECT_EQ(BrushImage(s1), first);
  EXPECT_EQ(BrushImage(s2), second);
  EXPECT_GT(BarColours(Page->Chart1, s1).size(), 1);
}
