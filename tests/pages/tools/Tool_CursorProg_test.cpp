// The page that moves a cursor from code: the buttons step its values, the lines stand
// where the values say, and a drag with the mouse moves them too.
#include <QPushButton>

#include "JovTools.h"
#include "PageTest.h"
#include "Series.h"

namespace {
// Checks the cursor tool of one chart page through button clicks, mouse events and the pixels of a
// grabbed image. For each of its tests the fixture opens the page anew and looks up the tool and
// its series, so every test starts from the cursor's initial place. The expected vertical step is
// worked out again from the series' points, not asked of the page. Colour checks force the alpha
// bits to opaque on both sides, so only red, green and blue decide a match. The last test starts
// from the tree instead, without the fixture.
QRgb RgbOf(TColor C) { return ColorToQColor(ColorToRGB(C)).rgb() | 0xFF000000u; }

// Pixels of the column between Top and Bottom that have the colour.
int ColumnPixels(const QImage& Image, int X, int Top, int Bottom, QRgb Color) {
  int n = 0;
  for (int y = Top; y <= Bottom; ++y) n += (Image.pixel(X, y) | 0xFF000000u) == Color;
  return n;
}
}  // namespace

class CursorProgPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(Open(QStringLiteral("Moving programatically")));
    Tool = Component<TCursorTool>("ChartTool1");
    Series1 = Component<TPointSeries>("Series1");
    ASSERT_TRUE(Tool && Series1);
  }
  QImage Shown() const { return Page->Chart1->Widget()->grab().toImage(); }
  // (max - min) / 10 of the Y values, read from the points.
  double Step() const {
    // The first value seeds both limits, so the series must hold at least one point. Values from
    // 20 to 70 give a step of (70 - 20) / 10 = 5.
    double lo = Series1->YValues()->Value[0], hi = lo;
    for (int i = 0; i < Series1->Count(); ++i) {
      lo = std::min(lo, Series1->YValues()->Value[size_t(i)]);
      hi = std::max(hi, Series1->YValues()->Value[size_t(i)]);
    }
    return (hi - lo) / 10;
  }
  TCursorTool* Tool = nullptr;
  TPointSeries* Series1 = nullptr;
};

TEST_F(CursorProgPage, ShowsTwentyPointsAndAGreenCursor) {
  EXPECT_FALSE(Page->Chart1->View3D());
  EXPECT_FALSE(Page->Chart1->Legend()->Visible());
  EXPECT_FALSE(Page->Chart1->Title()->Visible());
  EXPECT_EQ(Series1->Count(), 20);
  EXPECT_EQ(Series1->SeriesColor(), clRed);
  EXPECT_EQ(Series1->Pointer()->Style(), psRectangle);
  EXPECT_EQ(Series1->Pointer()->Brush()->Color(), clYellow);
  EXPECT_EQ(Series1->Pointer()->HorizSize(), 2);
  EXPECT_EQ(Series1->Pointer()->VertSize(), 2);
  EXPECT_EQ(Tool->Series(), Series1);
  EXPECT_EQ(Tool->Pen()->Color(), TColor(4227072));
  EXPECT_EQ(Tool->Pen()->Width(), 2);
  EXPECT_EQ(Control<QPushButton>("ButtonLeft")->text(), "< &Left");
  EXPECT_EQ(Control<QPushButton>("ButtonRight")->text(), "&Right >");
  EXPECT_EQ(Control<QPushButton>("ButtonTop")->text(), "^ &Top");
  EXPECT_EQ(Control<QPushButton>("ButtonBottom")->text(), "v &Bottom");
}

TEST_F(CursorProgPage, ButtonsStepTheCursorAndTheLineMovesOnTheChart) {
  TChartAxis* b = Page->Chart1->BottomAxis();
  TChartAxis* l = Page->Chart1->LeftAxis();
  const double x0 = Tool->XValue(), y0 = Tool->YValue();
  // Taken before any click, since it names the column that must be empty of the line at the end.
  const int oldX = Tool->CursorX();
  Click(Control<QPushButton>("ButtonRight"));
  Click(Control<QPushButton>("ButtonRight"));
  EXPECT_DOUBLE_EQ(Tool->XValue(), x0 + 2);
  Click(Control<QPushButton>("ButtonLeft"));
  EXPECT_DOUBLE_EQ(Tool->XValue(), x0 + 1);
  Click(Control<QPushButton>("ButtonTop"));
  EXPECT_DOUBLE_EQ(Tool->YValue(), y0 + Step());
  Click(Control<QPushButton>("ButtonBottom"));
  Click(Control<QPushButton>("ButtonBottom"));
  // One step up and two down: from 50 with a step of 5 the value goes 55, 50, 45. The repeated
  // adding and subtracting can leave a rounding error, hence a tolerance and not an exact
  // comparison.
  EXPECT_NEAR(Tool->YValue(), y0 - Step(), 1e-9);
  // The vertical line is drawn in the pen's colour at the new X, and gone from the old.
  const QImage shown = Shown();
  const int x = b->ValueToPixel(x0 + 1);
  EXPECT_EQ(Tool->CursorX(), x);
  const int height = l->EndPixel - l->StartPixel;
  // Half the height is enough, as other drawing may cover parts of the line. The old column may
  // keep a few matches, because the horizontal line has the same pen and can still cross it.
  EXPECT_GT(ColumnPixels(shown, x, l->StartPixel, l->EndPixel, RgbOf(TColor(4227072))), height / 2);
  EXPECT_LT(ColumnPixels(shown, oldX, l->StartPixel, l->EndPixel, RgbOf(TColor(4227072))), 5);
}

TEST_F(CursorProgPage, EqualValuesGiveNoVerticalStep) {
  // The points are replaced in the same series object, so the tool and the fixture keep valid
  // pointers. With all values at 7 the step is (7 - 7) / 10 = 0.
  Series1->Clear();
  for (int i = 0; i < 20; ++i) Series1->AddXYPoint(i, 7);
  // Draws the new data before the value is read, so anything the redraw does to the cursor is
  // already in the baseline.
  Shown();
  const double y = Tool->YValue();
  Click(Control<QPushButton>("ButtonTop"));
  EXPECT_EQ(Tool->YValue(), y);
  Click(Control<QPushButton>("ButtonBottom"));
  EXPECT_EQ(Tool->YValue(), y);
}

TEST_F(CursorProgPage, TheMouseDragsTheCursorAndTheButtonsGoOnFromThere) {
  QWidget* w = Page->Chart1->Widget();
  TChartAxis* b = Page->Chart1->BottomAxis();
  const int x = Tool->CursorX(), y = Tool->CursorY();
  // 25 pixels below the crossing the press meets the vertical line, clear of the horizontal one.
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x, y + 25));
  QTest::mouseMove(w, QPoint(x - 50, y + 25));
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x - 50, y + 25));
  const double dragged = b->PixelToValue(x - 50);
  EXPECT_DOUBLE_EQ(Tool->XValue(), dragged);
  // The button adds to the tool's present value, not to a count of its own: a drag that ends at
  // 6.4 is followed by 7.4.
  Click(Control<QPushButton>("ButtonRight"));
  EXPECT_DOUBLE_EQ(Tool->XValue(), dragged + 1);
}

// The 5.01 release node opens the same page.
TEST_F(PageTest, CursorProgPageOpensFromTheReleaseNode) {
  QTreeWidgetItem* release = Find(Main->TreeView2, QStringLiteral("Release 5.01"));
  ASSERT_NE(release, nullptr);
  QTreeWidgetItem* node = nullptr;
  // The walk begins at the release node and goes on in tree order; the first match ends it, so an
  // equally named node earlier in the tree is not taken.
  for (QTreeWidgetItemIterator it(release); *it && !node; ++it)
    if ((*it)->text(0) == QLatin1String("Cursor Tool")) node = *it;
  ASSERT_NE(node, nullptr);
  Main->TreeView2->setCurrentItem(node);
  ASSERT_NE(Main->CurrentForm(), nullptr);
  EXPECT_EQ(ClassNameOf(Main->CurrentForm()->metaObject()), "TCursorToolProg");
}
