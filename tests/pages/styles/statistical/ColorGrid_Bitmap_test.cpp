// The colour grid picture page: a cell per pixel of the page's 32 by 32 picture (red,
// green, blue and orange-yellow quarters, a white disc in the middle), shown in the
// picture's colours, by a colour range or by a palette of ten strong steps, and back.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "GridColours.h"
#include "JovPenDlg.h"
#include "PageTest.h"

namespace {

// Cells and the picture's colours there, drawn by hand: quarters and the disc.
const struct {
  int X, Y;
  TColor Colour;
} Cells[] = {{3, 3, TColor(0x0000FF)},   {28, 3, TColor(0x00A000)}, {3, 28, TColor(0xFF0000)},
             {28, 28, TColor(0x00C8FF)}, {16, 16, clWhite},          {12, 5, TColor(0x0000FF)}};

}  // namespace

class ColorGridBitmapTest : public PageTest {
 protected:
  void OpenPage() {
    ASSERT_TRUE(Open(QStringLiteral("ColorGrid Bitmap")));
    S = Component<TColorGridSeries>("Series1");
    ASSERT_NE(S, nullptr);
  }
  TColor CellColour(int X, int Y) {
    Page->Chart1->Invalidate();
    const QImage img = Page->Chart1->Widget()->grab().toImage();
    const QPoint p = CellPixel(S, X, Y);
    return PixelAt(img, p.x(), p.y());
  }
  TColorGridSeries* S = nullptr;
};

TEST_F(ColorGridBitmapTest, OpensWithACellPerPixelInThePicturesColours) {
  OpenPage();
  TChart* chart = Page->Chart1;
  EXPECT_FALSE(chart->View3D());
  EXPECT_FALSE(chart->Legend()->Visible());
  EXPECT_FALSE(chart->Title()->Visible());
  EXPECT_EQ(chart->MarginLeft(), 10);
  EXPECT_EQ(chart->MarginRight(), 10);
  EXPECT_EQ(chart->Zoom()->Brush()->Style(), bsSolid);
  EXPECT_EQ(chart->Zoom()->Brush()->Color(), clYellow);
  EXPECT_EQ(chart->Zoom()->Pen()->Color(), clBlack);
  EXPECT_EQ(chart->Zoom()->Pen()->Width(), 3);
  EXPECT_FALSE(S->Pen()->Visible());
  EXPECT_EQ(S->PaletteSteps(), 10);
  EXPECT_EQ(S->PaletteStyle(), psStrong);
  EXPECT_EQ(S->Count(), 32 * 32);
  EXPECT_EQ(S->NumXValues(), 32);
  EXPECT_EQ(S->NumZValues(), 32);
  auto* image = Control<QLabel>("Image1");
  EXPECT_EQ(image->size(), QSize(40, 40));
  EXPECT_EQ(Control<QComboBox>("ComboFlat1")->currentIndex(), 0);
  EXPECT_EQ(Control<TButtonPen>("ButtonPen1")->Pen(), S->Pen());
  for (const auto& c : Cells) EXPECT_EQ(CellColour(c.X, c.Y), c.Colour) << c.X << "," << c.Y;
}

// A range from the smallest to the largest colour value, ten strong palette steps,
// then the picture again.
TEST_F(ColorGridBitmapTest, RangeAndPaletteThenOriginalColours) {
  OpenPage();
  auto* combo = Control<QComboBox>("ComboFlat1");
  const double min = S->YValues()->MinValue(), max = S->YValues()->MaxValue();
  // The colours as values: red 0x0000FF is the smallest, white the largest.
  EXPECT_EQ(min, double(0x0000FF));
  EXPECT_EQ(max, double(0xFFFFFF));
  Choose(combo, 1);
  EXPECT_TRUE(S->UseColorRange());
  EXPECT_FALSE(S->UsePalette());
  for (const auto& c : Cells) {
    const TColor expected = RangeColour(double(c.Colour), min, max, S->StartColor(), S->EndColor());
    EXPECT_TRUE(NearColour(CellColour(c.X, c.Y), expected)) << c.X << "," << c.Y;
  }
  Choose(combo, 2);
  EXPECT_FALSE(S->UseColorRange());
  EXPECT_TRUE(S->UsePalette());
  for (const auto& c : Cells)
    EXPECT_EQ(CellColour(c.X, c.Y), PaletteColour(double(c.Colour), min, max, 10, true)) << c.X << "," << c.Y;
  Choose(combo, 1);
  Choose(combo, 0);
  for (const auto& c : Cells) EXPECT_EQ(CellColour(c.X, c.Y), c.Colour) << c.X << "," << c.Y;
}

TEST_F(ColorGridBitmapTest, ZoomButtons) {
  OpenPage();
  TChartAxis* bottom = Page->Chart1->BottomAxis();
  Page->Chart1->Widget()->grab();
  const double span = bottom->Maximum() - bottom->Minimum();
  Click(Control<QPushButton>("Button1"));
  const double in = bottom->Maximum() - bottom->Minimum();
  EXPECT_LT(in, span);
  Click(Control<QPushButton>("Button2"));
  EXPECT_GT(bottom->Maximum() - bottom->Minimum(), in);
}

// The memo's double click opens the chart editor; the pen button is linked again after.
TEST_F(ColorGridBitmapTest, MemoDoubleClickOpensTheEditorAndKeepsThePenButton) {
  OpenPage();
  auto* button = Control<TButtonPen>("ButtonPen1");
  TPen* during = S->Pen();
  const TEditorSeen seen = EditorOpenedBy([&] {
    QTest::mouseDClick(Page->Memo1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  });
  EXPECT_EQ(seen.Count, 1);
  EXPECT_EQ(seen.Chart, Page->Chart1);
  EXPECT_NE(during, nullptr);
  EXPECT_EQ(button->Pen(), S->Pen());
}
