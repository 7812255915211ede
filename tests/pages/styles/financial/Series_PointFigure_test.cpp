// The point and figure page: green crosses up, red circles down, boxes of 5 and a
// reversal of 3, from both trees.
#include "JovPointFigure.h"
#include "PageTest.h"

TEST_F(PageTest, PointFigurePageSymbolsAndBoxes) {
  ASSERT_TRUE(Open(QStringLiteral("Point & Figure")));
  auto* s = Component<TPointFigureSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), "Point & Figure");
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_EQ(s->ReversalAmount(), 3);
  EXPECT_EQ(s->BoxSize(), 5);
  EXPECT_EQ(s->UpSymbol()->Style(), psDiagCross);
  EXPECT_EQ(s->UpSymbol()->Brush()->Color(), clGreen);
  EXPECT_EQ(s->UpSymbol()->Pen()->Color(), clGreen);
  EXPECT_EQ(s->DownSymbol()->Style(), psCircle);
  EXPECT_EQ(s->DownSymbol()->Brush()->Color(), clRed);
  // The series' own count of samples.
  EXPECT_EQ(s->Count(), s->DefaultSampleCount());
  EXPECT_GT(s->ColumnCount(), 0);
  ExpectEditButtonOpensSeriesEditor("Button1", s);
}

TEST_F(PageTest, PointFigurePageOpensFromTheWhatsNewTree) {
  ASSERT_TRUE(Open(QStringLiteral("Point & Figure"), Main->TreeView1));
  EXPECT_EQ(ClassNameOf(Page->metaObject()), "TPointFigureDemo");
  auto* s = Component<TPointFigureSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->BoxSize(), 5);
}

// On the picture the crosses are green: the colours in the chart rectangle include
// green, and no black cross line stands where an up box is drawn.
TEST_F(PageTest, PointFigurePageCrossesAreGreen) {
  ASSERT_TRUE(Open(QStringLiteral("Point & Figure")));
  auto* s = Component<TPointFigureSeries>("Series1");
  Page->Chart1->LeftAxis()->Grid()->SetVisible(false);
  Page->Chart1->BottomAxis()->Grid()->SetVisible(false);
  const QImage img = Page->Chart1->Widget()->grab().toImage();
  int green = 0, checked = 0;
  s->WalkColumns([&](int Column, double Price, bool Up) {
    if (!Up) return;
    const int x = s->XValueToScreen(Column), y = s->YValueToScreen(Price);
    ++checked;
    // The middle of a diagonal cross is on both of its lines.
    if ((img.pixel(x, y) & 0xFFFFFF) == 0x008000u) ++green;
  });
  ASSERT_GT(checked, 0);
  EXPECT_EQ(green, checked);
}
