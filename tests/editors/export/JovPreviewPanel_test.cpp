// The preview panel: the paper in the page's proportions, the picture placed by the
// print margins, margin lines, dragging edges, corners and the whole picture with real
// mouse events, the cursors, tiny panels, and printing to PDF read back by poppler.
#include "JovPreviewPanel.h"

#include <QStandardPaths>

#include "EditorTest.h"
#include "Series.h"

namespace {

// Checks where the preview panel puts the paper and the picture, what the mouse does to them, and
// that a printed PDF matches the preview. A paint lays the picture out from the chart's margins; a
// drag goes the other way, moving the picture in pixels and writing the margins back as whole
// percentages. So ImageRect() read straight after a drag is exact, and after a Grab() it can be a
// pixel off. The canvas type just claims to be true 3D, which makes the panel switch to bitmap
// mode.
struct TFullRotationCanvas : TJovCanvas3D {
  bool IsTrue3D() override { return true; }
};

class PreviewPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Series = new TBarSeries(nullptr);
    Series->SetParentChart(Painted.Chart);
    Series->FillSampleValues(6);
    // Proportional mode is turned off first, or a later paint could replace the ten percent
    // margins with computed ones.
    Painted.Chart->SetPrintProportional(false);
    Painted.Chart->SetPrintMargins(TRect(10, 10, 10, 10));
    P = new TJovPreviewPanel(nullptr);
    W()->resize(432, 312);
    W()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W()));
    P->SetPanel(Painted.Chart);
    Grab();
  }
  void TearDown() override {
    delete P;
    delete Series;
  }
  QWidget* W() { return P->Widget(); }
  // Paints the panel at once and returns the result; several tests call it for the new layout
  // alone.
  QImage Grab() { return W()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The paper for the printer's page, computed by hand: A4 portrait in a 432 x 312 panel
  // is narrower than the panel, so the paper is 312 - 62 high from 31 down.
  QRect ExpectedPaper() const {
    const int pw = Printer()->PageWidth(), ph = Printer()->PageHeight();
    // For a page of 210 by 297 the width is 250 * 210 / 297 = 176.8, rounded to 177, and centring
    // puts the left edge at (432 - 177) / 2 = 127.
    const int w = int(std::lround(250.0 * pw / ph));
    return QRect((432 - w) / 2, 31, w, 250);
  }
  // A TRect's Right and Bottom lie just past the last pixel, while QRect's right() is the last
  // pixel itself. That is why the tests use left() + width() for the paper's right edge.
  static QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }
  void Press(QPoint At) { QTest::mousePress(W(), Qt::LeftButton, {}, At); }
  void Move(QPoint At) { QTest::mouseMove(W(), At); }
  void Release(QPoint At) { QTest::mouseRelease(W(), Qt::LeftButton, {}, At); }
  PrinterToPdf Pdf;
  PaintedChart Painted;
  TBarSeries* Series = nullptr;
  TJovPreviewPanel* P = nullptr;
};

TEST_F(PreviewPanelTest, ThePaperKeepsThePagesProportions) {
  EXPECT_EQ(ToQRect(P->PaperRect()), ExpectedPaper());
  // Landscape: wider than the panel's proportion, so a tenth of the width at each side.
  P->SetOrientation(ppoLandscape);
  Grab();
  EXPECT_EQ(Printer()->Orientation(), poLandscape);
  // A tenth of 432 is 43, which leaves 346. For a page of 297 by 210 the height is 346 * 210 / 297
  // = 244.6, so 245, starting at (312 - 245) / 2 = 33.
  const int pw = Printer()->PageWidth(), ph = Printer()->PageHeight();
  const int h = int(std::lround(346.0 * ph / pw));
  EXPECT_EQ(ToQRect(P->PaperRect()), QRect(43, (312 - h) / 2, 346, h));
}

TEST_F(PreviewPanelTest, ThePictureSitsInsideThePrintMargins) {
  const QRect paper = ExpectedPaper();
  const int w = paper.width(), h = paper.height();
  const TRect r = P->ImageRect();
  // With a paper of 177 by 250 at 127, 31 the side margins are 17.7, rounded to 18, and the others
  // 25. The picture then runs from 145 to 286 across and from 56 to 256 down.
  EXPECT_EQ(r.Left, paper.left() + MulDiv(10, w, 100));
  EXPECT_EQ(r.Top, paper.top() + MulDiv(10, h, 100));
  EXPECT_EQ(r.Right, paper.left() + w - MulDiv(10, w, 100));
  EXPECT_EQ(r.Bottom, paper.top() + h - MulDiv(10, h, 100));
  // The chart is drawn there and nowhere else on the paper.
  P->Margins()->SetVisible(false);
  const QImage shot = Grab();
  const QRect ink = InkBox(shot, paper.adjusted(1, 1, -1, -1));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(ToQRect(r).adjusted(-1, -1, 1, 1).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width()
                                                              << "x" << ink.height();
  EXPECT_GT(ink.width(), r.Width() / 2);
  EXPECT_GT(ink.height(), r.Height() / 2);
  // Outside the paper the gradient background, inside it the paper's white.
  EXPECT_EQ(shot.pixel(paper.left() + 2, paper.top() + 2), qRgb(255, 255, 255));
}

TEST_F(PreviewPanelTest, DottedMarginLinesCrossThePaper) {
  const QImage shot = Grab();
  const TRect r = P->ImageRect();
  const QRect paper = ToQRect(P->PaperRect());
  // Counts the dark pixels of one column between the paper's top and the picture, staying two
  // pixels clear of both.
  auto darkInColumn = [&](int X) {
    int n = 0;
    for (int y = paper.top() + 2; y < r.Top - 2; ++y) n += qRed(shot.pixel(X, y)) < 128;
    return n;
  };
  // With the picture's top at 56 and the paper's at 31 there are 54 - 33 = 21 rows, so 8 to 12
  // dark ones are accepted.
  const int above = r.Top - 2 - (paper.top() + 2);
  // Small dots: every other pixel of the line above the picture.
  EXPECT_NEAR(darkInColumn(r.Left - 1), above / 2, 2);
  EXPECT_NEAR(darkInColumn(r.Right), above / 2, 2);
  EXPECT_EQ(darkInColumn(r.Left - 5), 0);
}

TEST_F(PreviewPanelTest, DraggingTheLeftEdgeStopsOnePixelBeforeTheRight) {
  int calls = 0;
  bool disable = false;
  TRect told;
  P->OnChangeMargins = [&](TObject*, bool Disable, const TRect& M) {
    ++calls;
    disable = Disable;
    told = M;
  };
  Painted.Chart->SetPrintProportional(true);
  const TRect r = P->ImageRect();
  const int y = (r.Top + r.Bottom) / 2;
  Move(QPoint(r.Left, y));
  EXPECT_EQ(P->Cursor(), crSizeWE);
  Press(QPoint(r.Left, y));
  EXPECT_EQ(P->DragPart(), dpLeft);
  for (int x = r.Left + 1; x <= r.Right + 6; ++x) Move(QPoint(x, y));
  EXPECT_EQ(P->ImageRect().Left, r.Right - 1);
  Release(QPoint(r.Right + 6, y));
  EXPECT_EQ(P->DragPart(), dpNone);
  const QRect paper = ToQRect(P->PaperRect());
  const TRect m = Painted.Chart->PrintMargins();
  // On the 177 pixel paper, 286 - 1 - 127 = 158 pixels make 89.3 percent, stored as 89. With 10 on
  // the right the sum is 99, so some picture remains.
  EXPECT_EQ(m.Left, MulDiv(r.Right - 1 - paper.left(), 100, paper.width()));
  EXPECT_EQ(m.Right, 10);
  EXPECT_FALSE(Painted.Chart->PrintProportional());
  EXPECT_GT(calls, 0);
  EXPECT_TRUE(disable);
  EXPECT_EQ(told, m);
}

TEST_F(PreviewPanelTest, ACornerMovesTwoEdges) {
  const TRect r = P->ImageRect();
  Move(QPoint(r.Right, r.Bottom));
  EXPECT_EQ(P->Cursor(), crSizeNWSE);
  Move(QPoint(r.Right, r.Top));
  EXPECT_EQ(P->Cursor(), crSizeNESW);
  Press(QPoint(r.Right, r.Top));
  Move(QPoint(r.Right - 20, r.Top + 10));
  Release(QPoint(r.Right - 20, r.Top + 10));
  EXPECT_EQ(P->ImageRect().Right, r.Right - 20);
  EXPECT_EQ(P->ImageRect().Top, r.Top + 10);
  EXPECT_EQ(P->ImageRect().Left, r.Left);
  EXPECT_EQ(P->ImageRect().Bottom, r.Bottom);
  // The repaint after the drag places the picture by the new margins.
  Grab();
  // Whole percentages can cost a pixel: on the 177 pixel paper the right margin of 304 - 266 = 38
  // pixels is 21.47 percent, stored as 21, which paints as 37 pixels and puts the edge at 267.
  EXPECT_NEAR(P->ImageRect().Right, r.Right - 20, 1);
  EXPECT_NEAR(P->ImageRect().Top, r.Top + 10, 1);
}

TEST_F(PreviewPanelTest, MovingThePictureStopsAtThePapersEdge) {
  const TRect r = P->ImageRect();
  const QRect paper = ToQRect(P->PaperRect());
  const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  Move(centre);
  EXPECT_EQ(P->Cursor(), crJovHand);
  Press(centre);
  EXPECT_EQ(P->DragPart(), dpMove);
  // The picture is held by its centre, so following the mouse here would push it far past the
  // paper's corner; it stops at the edges and keeps its size. The point lies one pixel inside
  // because moves outside the paper are ignored.
  Move(QPoint(paper.left() + 1, paper.top() + 1));
  EXPECT_EQ(P->ImageRect().Left, paper.left());
  EXPECT_EQ(P->ImageRect().Top, paper.top());
  EXPECT_EQ(P->ImageRect().Width(), r.Width());
  EXPECT_EQ(P->ImageRect().Height(), r.Height());
  // Outside the paper the mouse changes nothing.
  Move(QPoint(paper.right() + 10, paper.bottom() + 10));
  EXPECT_EQ(P->ImageRect().Left, paper.left());
  Release(centre);
  const TRect m = Painted.Chart->PrintMargins();
  EXPECT_EQ(m.Left, 0);
  EXPECT_EQ(m.Top, 0);
  // The picture keeps its 141 pixels, so 177 - 141 = 36 are left on the right: 20 percent, the two
  // old side margins together.
  EXPECT_EQ(m.Right, MulDiv(paper.left() + paper.width() - (paper.left() + r.Width()), 100, paper.width()));
}

TEST_F(PreviewPanelTest, WithoutResizingTheEdgesShowTheDefaultCursorButThePictureMoves) {
  P->SetAllowResize(false);
  const TRect r = P->ImageRect();
  const int y = (r.Top + r.Bottom) / 2;
  Move(QPoint(r.Left, y));
  EXPECT_EQ(P->Cursor(), crDefault);
  EXPECT_EQ(P->HitTest(r.Right, r.Bottom), dpNone);
  Press(QPoint(r.Left, y));
  Move(QPoint(r.Left + 30, y));
  Release(QPoint(r.Left + 30, y));
  EXPECT_EQ(P->ImageRect().Left, r.Left);
  const QPoint centre((r.Left + r.Right) / 2, y);
  Press(centre);
  Move(centre + QPoint(5, 3));
  Release(centre + QPoint(5, 3));
  EXPECT_EQ(P->ImageRect().Left, r.Left + 5);
  EXPECT_EQ(P->ImageRect().Top, r.Top + 3);
  P->SetAllowMove(false);
  EXPECT_EQ(P->HitTest(centre.x(), centre.y()), dpNone);
}

TEST_F(PreviewPanelTest, ATrueThreeDCanvasIsPreviewedAsABitmap) {
  P->SetPanel(nullptr);
  EXPECT_EQ(P->Panel(), nullptr);
  PaintedChart other;
  other.Chart->SetCanvas(new TFullRotationCanvas);
  P->SetPanel(other.Chart);
  EXPECT_TRUE(P->AsBitmap());
  P->SetPanel(nullptr);
  // Bitmap mode follows the panel: on with the 3D canvas, off again with the plain one. The other
  // chart is local, so the preview has to let go of it before the test ends.
  P->SetPanel(Painted.Chart);
  EXPECT_FALSE(P->AsBitmap());
}

TEST_F(PreviewPanelTest, AFreedPanelLeavesThePreview) {
  auto* chart = new TChart(nullptr);
  P->SetPanel(nullptr);
  P->SetPanel(chart);
  EXPECT_EQ(P->Panel(), chart);
  delete chart;
  EXPECT_EQ(P->Panel(), nullptr);
  Grab();  // paints the default picture without a panel
  const QRect paper = ToQRect(P->PaperRect());
  // Without a chart to ask, the margin is 15 percent: 26.6 of 177 pixels, so 27, and the picture
  // starts at 154.
  EXPECT_EQ(P->ImageRect().Left, paper.left() + MulDiv(15, paper.width(), 100));
}

TEST_F(PreviewPanelTest, TinyPanelsPaintAndDragWithoutDividingByZero) {
  // A preview a few pixels small: its paper is a pixel or two.
  W()->resize(3, 2);
  Grab();
  const TRect paper = P->PaperRect();
  // A drag turns pixels back into percentages, which means dividing by a paper a pixel or two in
  // size. The margins must still come out between 0 and 100.
  Press(QPoint(paper.Left, paper.Top));
  Move(QPoint(paper.Left, paper.Top));
  Release(QPoint(paper.Left, paper.Top));
  const TRect m = Painted.Chart->PrintMargins();
  for (int v : {m.Left, m.Top, m.Right, m.Bottom}) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 100);
  }
  // A chart panel of no size is previewed (and printed) in margins that leave a picture.
  W()->resize(432, 312);
  // Proportional margins depend on the chart's own width and height, both zero here. Opposite
  // margins must still add up to less than 100, or no room is left for the picture; bitmap mode
  // and printing then have to cope with the same empty chart.
  Painted.Chart->Widget()->resize(0, 0);
  Painted.Chart->SetPrintProportional(true);
  Grab();
  const TRect e = Painted.Chart->PrintMargins();
  EXPECT_LT(e.Left + e.Right, 100);
  EXPECT_LT(e.Top + e.Bottom, 100);
  EXPECT_GE(std::min({e.Left, e.Top, e.Right, e.Bottom}), 0);
  P->SetAsBitmap(true);
  Grab();
  P->Print();
  EXPECT_FALSE(Printer()->Printing());
}

TEST_F(PreviewPanelTest, PrintingPutsTheChartInsideTheMarginsThePreviewShowed) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
  P->Margins()->SetVisible(false);
  const QImage shot = Grab();
  const QRect paper = ToQRect(P->PaperRect());
  const QRect previewInk = InkBox(shot, paper.adjusted(1, 1, -1, -1));
  int afterDraw = 0;
  P->OnAfterDraw = [&](TObject*) { ++afterDraw; };
  P->SetTitle(QStringLiteral("Preview job"));
  P->Print();
  EXPECT_EQ(afterDraw, 1);
  EXPECT_FALSE(Printer()->Printing());
  const int dpi = 40;
  const std::vector<QImage> pages = RenderPdf(Pdf.FileName(), dpi, Pdf.Dir.filePath(QStringLiteral("page")));
  ASSERT_EQ(pages.size(), 1u);
  const QRect area = Pdf.PaintRect(dpi);
  const QRect ink = InkBox(pages[0], pages[0].rect());
  ASSERT_FALSE(ink.isEmpty());
  // Inside the 10% margins of the printable area.
  const QRect inside(area.left() + area.width() / 10, area.top() + area.height() / 10, area.width() * 8 / 10,
                     area.height() * 8 / 10);
  EXPECT_TRUE(inside.adjusted(-2, -2, 2, 2).contains(ink));
  // And where the preview showed it, in proportion to the paper.
  auto rel = [](int V, int From, int Size) { return double(V - From) / Size; };
  EXPECT_NEAR(rel(ink.left(), area.left(), area.width()), rel(previewInk.left(), paper.left(), paper.width()), 0.03);
  EXPECT_NEAR(rel(ink.right(), area.left(), area.width()), rel(previewInk.right(), paper.left(), paper.width()), 0.03);
  EXPECT_NEAR(rel(ink.top(), area.top(), area.height()), rel(previewInk.top(), paper.top(), paper.height()), 0.03);
  EXPECT_NEAR(rel(ink.bottom(), area.top(), area.height()), rel(previewInk.bottom(), paper.top(), paper.height()),
              0.03);
}

TEST_F(PreviewPanelTest, PrintingAsABitmapToo) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
  P->SetAsBitmap(true);
  P->Print();
  const std::vector<QImage> pages = RenderPdf(Pdf.FileName(), 40, Pdf.Dir.filePath(QStringLiteral("page")));
  ASSERT_EQ(pages.size(), 1u);
  const QRect area = Pdf.PaintRect(40);
  const QRect ink = InkBox(pages[0], pages[0].rect());
  ASSERT_FALSE(ink.isEmpty());
  // The printable area is cut by a tenth at each side, then let out by two pixels for rounding: a
  // width of 331 loses 33 - 2 = 31 on the left and on the right.
  EXPECT_TRUE(area.adjusted(area.width() / 10 - 2, area.height() / 10 - 2, -area.width() / 10 + 2,
                            -area.height() / 10 + 2)
                  .contains(ink));
}

TEST_F(PreviewPanelTest, APrintErrorEndsTheJobAndReachesTheCaller) {
  // The folder does not exist, so the output file cannot be created. The exception has to reach
  // the caller with the job already closed and the cursor back to the default.
  Printer()->SetOutputFileName(Pdf.Dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
  EXPECT_ANY_THROW(P->Print());
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST(PreviewPanelLayout, GrabOfThePreview) {
  PrinterToPdf pdf;
  PaintedChart painted;
  auto* s = new TBarSeries(nullptr);
  s->SetParentChart(painted.Chart);
  s->FillSampleValues(6);
  TJovPreviewPanel p(nullptr);
  p.Widget()->resize(432, 312);
  p.SetPanel(painted.Chart);
  p.Widget()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p.Widget()));
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  const QImage shot = p.Widget()->grab().toImage();
  // The picture is saved when the variable names a folder. Unset, it reads as an empty string and
  // the test just checks the grab.
  if (!dir.isEmpty()) shot.save(QDir(dir).filePath(QStringLiteral("preview-panel.png")));
  EXPECT_FALSE(shot.isNull());
  delete s;
}

}  // namespace
