// The pointer-style event page: with the box checked the border of every odd candle is
// blue and of every even one yellow, exactly those; unchecked every border is black.
#include <QCheckBox>

#include "CandlePixels.h"
#include "PageTest.h"

namespace {

// The border colour of each candle with a body tall enough to show its left edge, by
// index; the others are left out.
QMap<int, TColor> BorderColours(TChart* Chart, TCandleSeries* S) {
  const QImage img = Chart->Widget()->grab().toImage();
  QMap<int, TColor> result;
  for (int t = 0; t < S->Count(); ++t) {
    const TCandlePixels p = PixelsOf(S, t);
    if (p.Bottom() - p.Top() >= 4) result[t] = PixelColor(img, p.Left, p.MiddleY());
  }
  return result;
}

}  // namespace

TEST_F(PageTest, CandleEventPageOpensFromBothNodes) {
  ASSERT_TRUE(Open(QStringLiteral("Candle OnGetPointer event")));
  auto* s = Component<TCandleSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Candle Series  --  OnGetPointer event example");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->Count(), 20);
  EXPECT_TRUE(s->OnGetPointerStyle);
  auto* box = Control<QCheckBox>("CheckBox1");
  EXPECT_EQ(box->text(), "Use the event to change Candle border colors");
  EXPECT_FALSE(box->isChecked());

  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.02"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Candle OnGetPointer event")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TCandleOnGetPointer");
}

TEST_F(PageTest, CandleEventPageColoursOddAndEvenBorders) {
  ASSERT_TRUE(Open(QStringLiteral("Candle OnGetPointer event")));
  TChart* chart = Page->Chart1;
  auto* s = Component<TCandleSeries>("Series1");
  auto* box = Control<QCheckBox>("CheckBox1");
  chart->BottomAxis()->Grid()->SetVisible(false);
  chart->Widget()->grab();

  QMap<int, TColor> borders = BorderColours(chart, s);
  ASSERT_GE(borders.size(), 6);
  for (auto it = borders.cbegin(); it != borders.cend(); ++it) EXPECT_EQ(it.value(), clBlack) << it.key();

  Click(box);
  EXPECT_TRUE(box->isChecked());
  borders = BorderColours(chart, s);
  bool odd = false, even = false;
  for (auto it = borders.cbegin(); it != borders.cend(); ++it) {
    EXPECT_EQ(it.value(), it.key() % 2 ? clBlue : clYellow) << it.key();
    (it.key() % 2 ? odd : even) = true;
  }
  EXPECT_TRUE(odd && even);
  // The answers: diamonds for odd candles, rectangles for even ones.
  EXPECT_EQ(s->OnGetPointerStyle(s, 3), psDiamond);
  EXPECT_EQ(s->OnGetPointerStyle(s, 4), psRectangle);

  Click(box);
  borders = BorderColours(chart, s);
  for (auto it = borders.cbegin(); it != borders.cend(); ++it) EXPECT_EQ(it.value(), clBlack) << it.key();
  EXPECT_EQ(s->OnGetPointerStyle(s, 3), psRectangle);
}
