// The cylinder bar page: six red cylinders without a bar pen and with marks; on screen
// the bars' bottoms are curved, lowest in the middle, as a cylinder's are.
#include <QFrame>
#include <QMetaEnum>

#include "PageTest.h"
#include "Series.h"

namespace {

class BarCylinderPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Bar Series Cylinder")));
    S = Component<TBarSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
  static bool IsRed(const QColor& C) {
    const int h = C.hsvHue();
    return (h <= 20 || h >= 340) && C.hsvSaturationF() > 0.5 && C.valueF() > 0.2;
  }
  // For every bar (a run of columns with red in them): the lowest red pixel in the
  // bar's middle column and in the column next to its left edge.
  struct TBottoms {
    int Middle, Edge;
  };
  QList<TBottoms> Bottoms(const QImage& Image) const {
    // Right of the left wall and left of the legend.
    const int first = Page->Chart1->ChartRect().Left + 2, last = Page->Chart1->ChartRect().Right + 8;
    auto lowest = [&](int x) {
      for (int y = Image.height() - 1; y >= 0; --y)
        if (IsRed(Image.pixelColor(x, y))) return y;
      return -1;
    };
    QList<TBottoms> result;
    int start = -1;
    for (int x = first; x <= last + 1; ++x) {
      const bool red = x <= last && lowest(x) >= 0;
      if (red && start < 0) start = x;
      if (!red && start >= 0) {
        if (x - start > 6) result << TBottoms{lowest((start + x) / 2), lowest(start + 1)};
        start = -1;
      }
    }
    return result;
  }
  TBarSeries* S = nullptr;
};

TEST_F(BarCylinderPage, TheSeriesAsCreated) {
  EXPECT_FALSE(Page->Panel1->isVisible());
  EXPECT_EQ(S->Count(), 6);
  EXPECT_EQ(S->SeriesColor(), clRed);
  EXPECT_EQ(S->BarStyle(), bsCilinder);
  EXPECT_FALSE(S->BarPen()->Visible());
  EXPECT_TRUE(S->Marks()->Visible());
  EXPECT_EQ(S->Marks()->ArrowLength(), 20);
  EXPECT_EQ(S->Gradient()->Direction(), gdTopBottom);
  // The style is known by its name, as forms store it.
  const QMetaProperty style = S->metaObject()->property(S->metaObject()->indexOfProperty("BarStyle"));
  EXPECT_STREQ(style.enumerator().valueToKey(int(bsCilinder)), "bsCilinder");
  EXPECT_EQ(style.enumerator().keyToValue("bsCilinder"), int(bsCilinder));
}

TEST_F(BarCylinderPage, TheBarsAreDrawnAsCylinders) {
  const QList<TBottoms> cylinders = Bottoms(Page->Chart1->Widget()->grab().toImage());
  ASSERT_EQ(cylinders.size(), 6);
  for (const TBottoms& b : cylinders) EXPECT_GE(b.Middle - b.Edge, 2) << b.Middle << " " << b.Edge;
}

}  // namespace
