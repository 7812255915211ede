// Tests of the graphics unit: colours and names, font mapping and sizes, change
// notifications, and the canvas checked on the pixels of off-screen images (GDI pixel
// rules, pen styles, hatch and pattern brushes, text placement, raster ops, clipping,
// paths), bitmaps and pictures.
#include "Graphics.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <climits>
#include <cstdlib>

#include "TestUtil.h"

namespace {

// Draws through TCanvas, TBitmap and TPicture and checks the result in plain QImage pixels. Canvas
// tests draw into the fixture's image, end the painter through Pixels(), then compare single
// pixels, the box of ink or a row written as text; once the painter is ended, further checks read
// Img directly. Expected pixels are written out by hand or painted by a QPainter into a second
// image. Bitmap and picture tests read through Image() and ScanLine(), and feed files built in
// memory to the loader. The colour constants carry alpha 0xFF because QImage::pixel() returns it
// for opaque images, so plain equality works.
constexpr QRgb White = 0xFFFFFFFF, Black = 0xFF000000, Red = 0xFFFF0000, Blue = 0xFF0000FF;

// Bounding box of the pixels that differ from the background (empty when none).
QRect InkBox(const QImage& Img, QRgb Background = White) {
  // The limits start inverted, so the first differing pixel sets all four; L still at INT_MAX
  // after the loops means that no pixel differed.
  int L = INT_MAX, T = INT_MAX, R = INT_MIN, B = INT_MIN;
  for (int y = 0; y < Img.height(); ++y)
    for (int x = 0; x < Img.width(); ++x)
      if (Img.pixel(x, y) != Background) {
        L = std::min(L, x), R = std::max(R, x);
        T = std::min(T, y), B = std::max(B, y);
      }
  // The two-corner QRect includes both corners: ink on the single pixel (3, 4) gives QRect(3, 4,
  // 1, 1). An image without ink gives QRect(), which the tests compare with to show that nothing
  // was drawn.
  return L == INT_MAX ? QRect() : QRect(QPoint(L, T), QPoint(R, B));
}

// The pixels of one row as '#' (ink) and '.' (background).
std::string RowOf(const QImage& Img, int Y, int From, int Count, QRgb Background = White) {
  // Columns From to From + Count - 1 are read without a range check, so the caller has to keep
  // them inside the image.
  std::string S;
  for (int x = From; x < From + Count; ++x) S += Img.pixel(x, Y) == Background ? '.' : '#';
  return S;
}

// Fixture with an image and a canvas that draws into it. Img is declared before Canvas and so
// destroyed after it, which keeps the target alive for as long as the canvas exists.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(60, 40); }
  // Starts again with a white image and a new canvas, so pen, brush, clip, modes and saved states
  // return to their defaults. Loops over cases call it first to keep one case from leaking into
  // the next.
  void Reset(int W, int H) {
    Img = QImage(W, H, QImage::Format_RGB32);
    Img.fill(White);
    Canvas = std::make_unique<TCanvas>();
    Canvas->SetTarget(&Img);
    // Text tests need a known face; the font mapping test shows which installed family this name
    // leads to.
    Canvas->Font()->SetName(QStringLiteral("Arial"));
  }
  // Ends the cached painter so that the image can be compared.
  QImage& Pixels() {
    // Returning Img by reference lets a check draw, call Pixels() once and go on reading Img.
    // After more drawing it has to be called again.
    Canvas->EndPaint();
    return Img;
  }
  QImage Img;
  std::unique_ptr<TCanvas> Canvas;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Colours and fonts

TEST(Colors, SystemColoursHaveClassicValuesAndOthersPass) {
  EXPECT_EQ(ColorToRGB(clBtnFace), TColor(0xC0C0C0));
  EXPECT_EQ(ColorToRGB(clWindow), TColor(0xFFFFFF));
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clHighlight), clNavy);
  // A TColor holds blue in the high byte and red in the low one, so 0xE1FFFF is red 255, green
  // 255, blue 225, a light yellow.
  EXPECT_EQ(ColorToRGB(clInfoBk), TColor(0xE1FFFF));
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
  EXPECT_EQ(ColorToQColor(clBtnShadow), QColor(128, 128, 128));
  // Values that differ in each channel would show red and blue being swapped, which a grey could
  // not.
  EXPECT_EQ(QColorToColor(QColor(1, 2, 3)), RGB(1, 2, 3));
  // No colour has to become a fully transparent QColor, not black.
  EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
}

TEST(Colors, IdentifiersBothWays) {
  // Each pair is checked in both directions, so for these colours the listed spelling has to be
  // the one ColorToIdent prefers.
  const struct {
    TColor Color;
    const char* Name;
  } Cases[] = {{clBlack, "clBlack"},
               {clWhite, "clWhite"},
               {clMoneyGreen, "clMoneyGreen"},
               {clSkyBlue, "clSkyBlue"},
               {clCream, "clCream"},
               {clMedGray, "clMedGray"},
               {clNone, "clNone"},
               {clDefault, "clDefault"},
               {clBtnFace, "clBtnFace"},
               {clGradientActiveCaption, "clGradientActiveCaption"},
               {clGray, "clGray"},
               {clSilver, "clSilver"}};
  for (const auto& C : Cases) {
    EXPECT_EQ(ColorToIdent(C.Color), QLatin1String(C.Name));
    // Set to a known colour before each lookup, so that a lookup that leaves it alone fails the
    // comparison for every row but clBlack.
    TColor Back = clBlack;
    EXPECT_TRUE(IdentToColor(QLatin1String(C.Name), Back)) << C.Name;
    EXPECT_EQ(Back, C.Color) << C.Name;
  }
  TColor C = clBlack;
  // Names are matched without regard to case, and two names may share a value: this one reads as
  // clGray, while clGray itself is written back as "clGray" above.
  EXPECT_TRUE(IdentToColor(QStringLiteral("CLDKGRAY"), C));
  EXPECT_EQ(C, clGray);
  EXPECT_FALSE(IdentToColor(QStringLiteral("clNoSuch"), C));
  // A colour without a name gives an empty string, not a number as text.
  EXPECT_TRUE(ColorToIdent(RGB(1, 2, 3)).isEmpty());
}

TEST(Fonts, WindowsNamesMapToInstalledFamilies) {
  // The table covers a match regardless of case, a face that shares another's family, an unknown
  // face that falls back to DejaVu Sans, and an installed family that passes unchanged.
  const struct {
    const char* Name;
    const char* Family;
  } Cases[] = {{"Arial", "Liberation Sans"},
               {"arial", "Liberation Sans"},
               {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"},
               {"Arial Black", "DejaVu Sans"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Verdana", "DejaVu Sans"},
               {"Tahoma", "DejaVu Sans"},
               {"No Such Face", "DejaVu Sans"},
               {"DejaVu Serif", "DejaVu Serif"}};
  for (const auto& C : Cases)
    EXPECT_EQ(MapFontFamily(QLatin1String(C.Name)), QLatin1String(C.Family)) << C.Name;
  TFont F;
  F.SetName(QStringLiteral("Arial"));
  // QFontInfo reports the family the platform really picked, so this line needs Liberation Sans
  // installed on the test machine, unlike the name mapping above.
  EXPECT_EQ(QFontInfo(F.ToQFont()).family(), QStringLiteral("Liberation Sans"));
}

TEST(Fonts, SizeAndHeightFollowPixelsPerInch) {
  TFont F;
  // A negative height is the em height in pixels, size * ppi / 72 rounded: 8 points at 96 ppi are
  // 10.67, hence -11. Back again, 11 * 72 / 96 is 8.25, hence 8.
  EXPECT_EQ(F.Height(), -11);
  EXPECT_EQ(F.Size(), 8);
  F.SetSize(10);
  // 10 * 96 / 72 is 13.33, rounded to 13.
  EXPECT_EQ(F.Height(), -13);
  F.SetPixelsPerInch(600);
  EXPECT_EQ(F.Size(), 10);
  // The resolution change holds the point size and works out the height anew: 10 * 600 / 72 is
  // 83.3, hence -83.
  EXPECT_EQ(F.Height(), -83);
  EXPECT_EQ(F.ToQFont().pixelSize(), 83);
  // Assigning from another resolution keeps the point size.
  TFont Screen;
  Screen.Assign(&F);
  // The target keeps its own 96 ppi, so its height has to be derived from the size; copying -83
  // would give a font of about 62 points.
  EXPECT_EQ(Screen.PixelsPerInch(), 96);
  EXPECT_EQ(Screen.Size(), 10);
  // A positive height is the cell height.
  F.SetPixelsPerInch(96);
  F.SetHeight(30);
  // Here 30 has to come out as ascent plus descent and not as the em size; one pixel either way is
  // accepted.
  EXPECT_NEAR(QFontMetrics(F.ToQFont()).height(), 30, 1);
}

TEST(GraphicsObjects, ChangeFiresOnlyOnRealChanges) {
  int Count = 0;
  TPen P;
  P.OnChange = [&](TObject*) { ++Count; };
  P.SetColor(clRed);
  P.SetColor(clRed);
  P.SetWidth(3);
  P.SetStyle(psDot);
  P.SetMode(pmXor);
  P.SetEndCap(pecFlat);
  P.SetAlternate(true);
  // Seven setter calls but six changes: the second SetColor(clRed) sets what is already there and
  // must stay silent.
  EXPECT_EQ(Count, 6);
  TPen Q;
  Q.Assign(&P);
  EXPECT_EQ(Q.Color(), clRed);
  EXPECT_EQ(Q.Mode(), pmXor);
  EXPECT_TRUE(Q.Alternate());

  TBrush B;
  // The counter is shared by the three objects, so it is cleared before the next handler is
  // attached.
  Count = 0;
  B.OnChange = [&](TObject*) { ++Count; };
  B.SetStyle(bsClear);
  B.SetColor(clRed);  // a colour makes a clear brush solid
  EXPECT_EQ(B.Style(), bsSolid);
  B.SetColor(clRed);
  // The first clRed changes both colour and style but may notify once only; with the change to
  // bsClear that makes two, and the repeated clRed adds none.
  EXPECT_EQ(Count, 2);

  TFont F;
  Count = 0;
  F.OnChange = [&](TObject*) { ++Count; };
  F.SetStyle(fsBold | fsItalic);
  F.SetStyle(fsBold | fsItalic);
  F.SetName(QStringLiteral("Verdana"));
  EXPECT_EQ(Count, 2);
}

// ---------------------------------------------------------------------------------------
// GDI geometry

TEST_F(CanvasTest, RectangleAndFillRectHaveExclusiveEdges) {
  Canvas->Brush()->SetColor(clRed);
  Canvas->Rectangle(0, 0, 10, 10);
  // The call takes edges while QRect takes a size: edges 0 and 10 cover pixels 0 to 9, so the far
  // corner checked next is (9, 9).
  EXPECT_EQ(InkBox(Pixels()), QRect(0, 0, 10, 10));
  EXPECT_EQ(Img.pixel(9, 9), Black);
  EXPECT_EQ(Img.pixel(5, 5), Red);

  Reset(60, 40);
  Canvas->Brush()->SetColor(clRed);
  Canvas->Pen()->SetStyle(psClear);
  Canvas->Rectangle(0, 0, 10, 10);  // without a pen one pixel less
  // Pixels 0 to 8 are filled, since the last row and column belong to the outline and are lost
  // with it.
  EXPECT_EQ(InkBox(Pixels()), QRect(0, 0, 9, 9));

  Reset(60, 40);
  Canvas->Brush()->SetColor(clRed);
  Canvas->FillRect(Rect(2, 3, 5, 7));
  // Edges 2 to 5 and 3 to 7 give 3 by 4 pixels. FillRect uses no pen, so it fills up to its
  // exclusive edges.
  EXPECT_EQ(InkBox(Pixels()), QRect(2, 3, 3, 4));
}

TEST_F(CanvasTest, LineToLeavesOutItsLastPixelAndMovesThePen) {
  Canvas->MoveTo(2, 5);
  Canvas->LineTo(10, 5);
  // Columns 2 to 9 are inked, eight pixels; column 10 is the end point and stays white.
  EXPECT_EQ(RowOf(Pixels(), 5, 0, 12), "..########..");
  EXPECT_EQ(Canvas->PenPos(), Point(10, 5));
  // No MoveTo comes before this, so the line starts at (10, 5), the end of the last one. It draws
  // that pixel, which the first line had left out, and runs down to (10, 8).
  Canvas->LineTo(10, 9);
  EXPECT_EQ(InkBox(Pixels()), QRect(2, 5, 9, 4));  // (10, 9) itself stays white
  EXPECT_EQ(Img.pixel(10, 9), White);
}

// The start pixel is drawn and the end pixel left out whichever way the line runs.
TEST_F(CanvasTest, LineToLeavesOutTheEndPointInEveryDirection) {
  // Drawn repeats the start and Skipped the end of each line, so a line painted from its smaller
  // coordinate upwards would fail the first three rows.
  struct Case {
    TPoint From, To;
    TPoint Drawn, Skipped;
  } Cases[] = {
      {{4, 1}, {0, 1}, {4, 1}, {0, 1}},  // leftwards
      {{1, 8}, {1, 3}, {1, 8}, {1, 3}},  // upwards
      {{9, 9}, {5, 5}, {9, 9}, {5, 5}},  // up and left, diagonal
      {{2, 2}, {8, 2}, {2, 2}, {8, 2}},  // rightwards
  };
  for (const Case& C : Cases) {
    Reset(12, 12);
    Canvas->MoveTo(C.From.X, C.From.Y);
    Canvas->LineTo(C.To.X, C.To.Y);
    const QImage& P = Pixels();
    EXPECT_EQ(P.pixel(C.Drawn.X, C.Drawn.Y), Black) << C.From.X << "," << C.From.Y;
    EXPECT_EQ(P.pixel(C.Skipped.X, C.Skipped.Y), White) << C.To.X << "," << C.To.Y;
    // The midpoint is whole in each row, for example (7, 7) for the diagonal from (9, 9) to (5,
    // 5), and rules out a line of which only the start pixel was set.
    EXPECT_EQ(P.pixel((C.From.X + C.To.X) / 2, (C.From.Y + C.To.Y) / 2), Black);
  }
}

TEST_F(CanvasTest, EllipseAndInsideFrameStayInTheirBox) {
  Canvas->Ellipse(3, 4, 20, 15);
  EXPECT_EQ(InkBox(Pixels()), QRect(3, 4, 17, 11));

  Reset(60, 40);
  Canvas->Pen()->SetWidth(5);
  Canvas->Pen()->SetStyle(psInsideFrame);
  Canvas->Rectangle(10, 10, 30, 30);
  // A centred pen of 5 would spill over the box; psInsideFrame moves the stroke inwards so that
  // its outer side ends at pixels 10 and 29.
  EXPECT_EQ(InkBox(Pixels()), QRect(10, 10, 20, 20));

  Reset(60, 40);
  Canvas->Pen()->SetWidth(5);
  Canvas->Rectangle(10, 10, 30, 30);  // a centred wide pen reaches outside
  const QRect Box = InkBox(Pixels());
  EXPECT_LT(Box.left(), 10);
  // Pixel 29 is the last one inside edge 30, so anything greater is ink outside the box.
  EXPECT_GT(Box.right(), 29);
}

TEST_F(CanvasTest, CosmeticPenStylesUseTheDevicesDashes) {
  // Runs are pixel counts that begin with ink. A dash-dot line is 9 on, 6 off, 3 on, 6 off, and
  // the closing 9 shows the pattern starting over. The psClear row starts with a run of 0 so that
  // its 48 pixels count as a gap.
  const struct {
    TPenStyle Style;
    bool Alternate;
    std::vector<int> Runs;  // on, off, on, off ... in pixels
  } Cases[] = {{psSolid, false, {48}},
               {psDash, false, {18, 6, 18, 6}},
               {psDot, false, {3, 3, 3, 3, 3, 3}},
               {psDashDot, false, {9, 6, 3, 6, 9}},
               {psDashDotDot, false, {9, 3, 3, 3, 3, 3, 9}},
               {psSolid, true, {1, 1, 1, 1, 1, 1, 1, 1}},
               {psClear, false, {0, 48}}};
  for (const auto& C : Cases) {
    Reset(60, 10);
    Canvas->Pen()->SetStyle(C.Style);
    Canvas->Pen()->SetAlternate(C.Alternate);
    Canvas->MoveTo(0, 3);
    // The line is 50 long, so the longest expected row, 48 pixels, ends before the line does.
    Canvas->LineTo(50, 3);
    std::string Want;
    // Even entries become '#' and odd ones '.', so {3, 3} reads "###...".
    for (size_t i = 0; i < C.Runs.size(); ++i) Want += std::string(C.Runs[i], i % 2 ? '.' : '#');
    EXPECT_EQ(RowOf(Pixels(), 3, 0, int(Want.size())), Want) << int(C.Style) << " alt " << C.Alternate;
    // At most one row of ink: 1 for the visible styles, 0 for psClear, where the box is empty.
    EXPECT_EQ(InkBox(Img).height() <= 1, true);
  }
}

// Thin straight lines are written into the image without the painter: they must set the
// pixels the painter sets. A clip of more than one rectangle keeps the painter's drawing.
TEST(CanvasLines, StraightThinLinesMatchThePainter) {
  const int W = 60, H = 40;
  QImage Ground(W, H, QImage::Format_RGB32);
  // Neighbouring pixels differ and each channel stays below 256, so a line that is one pixel off,
  // or XORed with the wrong ground, shows up in the comparison.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Ground.setPixel(x, y, qRgb(x * 4, y * 6, (x ^ y) * 3));
  // Both directions along both axes, lines of a single pixel, lines along the image borders, and
  // lines that start or end outside the image, such as -5 to 30 and 30 to 70.
  const struct {
    int X0, Y0, X1, Y1;
  } Lines[] = {{3, 5, 50, 5},  {50, 7, 3, 7},   {1, 20, 2, 20},  {2, 21, 1, 21}, {0, 39, 59, 39},
               {59, 38, 0, 38}, {7, 1, 7, 39},  {8, 39, 8, 1},   {9, 3, 9, 4},   {10, 4, 10, 3},
               {59, 1, 59, 39}, {0, 39, 0, 1},  {-5, 12, 30, 12}, {30, 13, 70, 13}, {11, 30, 11, 45}};
  for (TPenStyle Style : {psSolid, psDash, psDot, psDashDot, psDashDotDot})
    for (TPenMode Mode : {pmCopy, pmXor}) {
      QImage Want = Ground, Got = Ground;
      TCanvas Painted, Direct;
      Painted.SetTarget(&Want);
      Direct.SetTarget(&Got);
      // Cutting out the corner pixel leaves a region of more than one rectangle, which keeps this
      // canvas on the painter. No line touches (0, 0), so the cut itself makes no difference to
      // the pixels.
      TRegion Clip(QRegion(0, 0, W, H).subtracted(QRegion(0, 0, 1, 1)));
      Painted.SetClipRegion(Clip);
      for (TCanvas* C : {&Painted, &Direct}) {
        C->Pen()->SetStyle(Style);
        C->Pen()->SetMode(Mode);
        C->Pen()->SetColor(TColor(0x3080F0));
        for (const auto& L : Lines) {
          C->MoveTo(L.X0, L.Y0);
          C->LineTo(L.X1, L.Y1);
        }
        // Both painters have to be ended before the images are compared below.
        C->EndPaint();
      }
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          ASSERT_EQ(Got.pixel(x, y), Want.pixel(x, y))
              << "style " << int(Style) << " mode " << int(Mode) << " at " << x << "," << y;
    }
}

TEST_F(CanvasTest, WidePensAreSolidUnlessGeometric) {
  Canvas->Pen()->SetWidth(3);
  Canvas->Pen()->SetStyle(psDash);
  Canvas->MoveTo(10, 10);
  Canvas->LineTo(50, 10);
  // A wide pen that is not geometric ignores its dash style, so all 40 pixels are ink.
  EXPECT_EQ(RowOf(Pixels(), 10, 10, 40), std::string(40, '#'));
  EXPECT_EQ(InkBox(Img).height(), 3);

  Reset(80, 20);
  Canvas->Pen()->SetWidth(3);
  Canvas->Pen()->SetStyle(psDash);
  Canvas->Pen()->SetGeometric(true);
  // Flat caps keep the dashes at their exact length; round or square ones would grow into the gaps
  // by half the pen width at each end.
  Canvas->Pen()->SetEndCap(pecFlat);
  Canvas->MoveTo(10, 10);
  Canvas->LineTo(70, 10);
  // With width 3 a dash is 9 pixels and a gap 3, so the 24 columns hold two full periods.
  EXPECT_EQ(RowOf(Pixels(), 10, 10, 24), "#########...#########...");  // 3w on, w off
}

TEST_F(CanvasTest, GeometricEndCaps) {
  // The line covers pixels 10 to 29. A square cap adds half the width of 6 at both ends: 10 - 3 is
  // 7 and 29 + 3 is 32.
  const struct {
    TPenEndCap Cap;
    int Left, Right;
  } Cases[] = {{pecFlat, 10, 29}, {pecSquare, 7, 32}};
  for (const auto& C : Cases) {
    Reset(60, 30);
    Canvas->Pen()->SetGeometric(true);
    Canvas->Pen()->SetWidth(6);
    Canvas->Pen()->SetEndCap(C.Cap);
    Canvas->MoveTo(10, 15);
    Canvas->LineTo(30, 15);
    const QRect Box = InkBox(Pixels());
    EXPECT_EQ(Box.left(), C.Left) << int(C.Cap);
    EXPECT_EQ(Box.right(), C.Right) << int(C.Cap);
    EXPECT_EQ(Box.height(), 6);
  }
  Reset(60, 30);
  Canvas->Pen()->SetGeometric(true);
  Canvas->Pen()->SetWidth(6);
  Canvas->Pen()->SetEndCap(pecRound);
  Canvas->MoveTo(10, 15);
  Canvas->LineTo(30, 15);
  const QRect Box = InkBox(Pixels());
  EXPECT_LT(Box.left(), 10);
  EXPECT_EQ(Img.pixel(Box.left(), Box.top()), White);  // rounded, not square corners
}

TEST_F(CanvasTest, ArcsRunCounterClockwiseUnlessAsked) {
  // From the ray to the right to the ray upwards.
  Reset(60, 60);
  // The box has its centre at (20, 20). The first ray passes through (40, 20) and the second
  // through (20, 0), so counter-clockwise gives the upper right quarter.
  Canvas->Arc(0, 0, 41, 41, 40, 20, 20, 0);
  // copy() moves the origin to the cut-out's corner, so just the presence of ink is compared, not
  // its place.
  EXPECT_NE(InkBox(Pixels().copy(21, 0, 20, 20)), QRect());  // upper right quarter
  EXPECT_EQ(InkBox(Img.copy(0, 21, 20, 20)), QRect());       // lower left: nothing
  EXPECT_EQ(InkBox(Img.copy(0, 0, 19, 19)), QRect());        // upper left: nothing
  Reset(60, 60);
  Canvas->SetArcClockwise(true);
  Canvas->Arc(0, 0, 41, 41, 40, 20, 20, 0);
  // The same rays now enclose the other three quarters. The cut-out starts at column 22 and ends
  // at row 18, clear of the arc's two ends, which lie on its border.
  EXPECT_EQ(InkBox(Pixels().copy(22, 0, 19, 19)), QRect());
  EXPECT_NE(InkBox(Img.copy(0, 21, 20, 20)), QRect());
  Reset(60, 60);
  Canvas->Brush()->SetColor(clRed);
  Canvas->Pie(0, 0, 41, 41, 40, 20, 20, 0);
  // (28, 12) lies 8 right of and 8 above the centre, inside the wedge; (12, 28) lies as far on the
  // opposite side.
  EXPECT_EQ(Pixels().pixel(28, 12), Red);
  EXPECT_EQ(Img.pixel(12, 28), White);
}

// ---------------------------------------------------------------------------------------
// Brushes

TEST_F(CanvasTest, HatchBrushesAreTheDevices8x8Patterns) {
  // One 8 by 8 cell for each style, with the brush origin at (0, 0); '#' marks pixels in the brush
  // colour.
  const struct {
    TBrushStyle Style;
    const char* Rows[8];
  } Cases[] = {
      {bsHorizontal,
       {"........", "........", "........", "########", "........", "........", "........", "........"}},
      {bsVertical,
       {"....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#..."}},
      {bsFDiagonal,
       {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"}},
      {bsBDiagonal,
       {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."}},
      {bsCross,
       {"....#...", "....#...", "....#...", "########", "....#...", "....#...", "....#...", "....#..."}},
      {bsDiagCross,
       {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"}},
  };
  for (const auto& C : Cases) {
    for (int Mode : {TRANSPARENT, OPAQUE}) {
      Reset(24, 24);
      Canvas->Brush()->SetStyle(C.Style);
      Canvas->Brush()->SetColor(clRed);
      Canvas->SetBackgroundColor(clBlue);
      Canvas->SetBackgroundMode(Mode);
      Canvas->FillRect(Rect(0, 0, 24, 24));
      const QImage& I = Pixels();
      // Sixteen rows and columns cover two periods each way, so the repetition is checked too.
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          // The gaps take the background colour in OPAQUE mode; in TRANSPARENT mode the white
          // ground stays.
          const QRgb Want = C.Rows[y % 8][x % 8] == '#' ? Red : Mode == OPAQUE ? Blue : White;
          ASSERT_EQ(I.pixel(x, y), Want) << int(C.Style) << " mode " << Mode << " at " << x << "," << y;
        }
    }
  }
  // The brush origin moves the pattern.
  Reset(24, 24);
  Canvas->Brush()->SetStyle(bsVertical);
  Canvas->Brush()->SetColor(clRed);
  Canvas->SetBackgroundMode(TRANSPARENT);
  Canvas->SetBrushOrigin(Point(1, 0));
  Canvas->FillRect(Rect(0, 0, 24, 24));
  // The vertical line sits in column 4 of the cell; an origin of 1 moves it to column 5, then 13.
  EXPECT_EQ(RowOf(Pixels(), 0, 0, 16), ".....#.......#..");
}

TEST_F(CanvasTest, TwoColourPatternTakesTextAndBackgroundColours) {
  TBitmap Pattern;
  Pattern.SetSize(2, 2);
  Pattern.Image().fill(Qt::white);
  // Black marks the pixels that will take the text colour, white those that will take the
  // background colour; neither is painted as itself.
  Pattern.Image().setPixel(0, 0, Black);
  Pattern.Image().setPixel(1, 1, Black);
  Canvas->Brush()->SetBitmap(&Pattern);
  Canvas->SetTextColor(clRed);
  Canvas->SetBackgroundColor(clBlue);
  Canvas->FillRect(Rect(0, 0, 6, 6));
  const QImage& I = Pixels();
  EXPECT_EQ(I.pixel(0, 0), Red);
  EXPECT_EQ(I.pixel(1, 0), Blue);
  EXPECT_EQ(I.pixel(2, 0), Red);
  // The 2 by 2 cell repeats, so (3, 1) maps to cell (1, 1), which is black in the pattern and red
  // on the canvas.
  EXPECT_EQ(I.pixel(3, 1), Red);
  EXPECT_EQ(I.pixel(6, 0), White);
  // Choosing a style again leaves the pattern.
  Canvas->Brush()->SetStyle(bsSolid);
  // Setting the style, even to solid, takes the bitmap off the brush.
  EXPECT_EQ(Canvas->Brush()->Bitmap(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Text

TEST_F(CanvasTest, TextAlignmentAroundTheReferencePoint) {
  // Each row says on which sides of the point (50, 40) ink must lie. "X" has no descender, so with
  // TA_BASELINE and with TA_BOTTOM all ink is above the point.
  const struct {
    int Align;
    bool LeftOf, RightOf, Above, Below;  // ink on that side of the point
  } Cases[] = {
      {TA_LEFT | TA_TOP, false, true, false, true},    {TA_RIGHT | TA_TOP, true, false, false, true},
      {TA_CENTER | TA_TOP, true, true, false, true},   {TA_LEFT | TA_BASELINE, false, true, true, false},
      {TA_LEFT | TA_BOTTOM, false, true, true, false},
  };
  for (const auto& C : Cases) {
    Reset(100, 80);
    Canvas->Font()->SetHeight(-20);
    // Without a filled cell only the glyph counts as ink.
    Canvas->SetBackgroundMode(TRANSPARENT);
    Canvas->SetTextAlign(C.Align);
    Canvas->TextOut(50, 40, QStringLiteral("X"));
    const QRect Box = InkBox(Pixels());
    ASSERT_FALSE(Box.isEmpty());
    EXPECT_EQ(Box.left() < 50, C.LeftOf) << C.Align;
    EXPECT_EQ(Box.right() >= 50, C.RightOf) << C.Align;
    EXPECT_EQ(Box.top() < 40, C.Above) << C.Align;
    EXPECT_EQ(Box.bottom() >= 40, C.Below) << C.Align;
  }
  // The bottom of the cell is below the baseline by the descent.
  Reset(100, 80);
  Canvas->Font()->SetHeight(-20);
  Canvas->SetBackgroundMode(TRANSPARENT);
  Canvas->SetTextAlign(TA_LEFT | TA_BOTTOM);
  Canvas->TextOut(50, 40, QStringLiteral("X"));
  // The cell ends at edge 40, the baseline lies the descent above it, and the last row of the "X"
  // is one pixel above the baseline. A descent of 4 would give row 35.
  EXPECT_EQ(InkBox(Pixels()).bottom(), 40 - Canvas->TextDescent() - 1);
}

TEST_F(CanvasTest, OpaqueTextFillsItsCell) {
  Canvas->Font()->SetHeight(-16);
  Canvas->SetBackgroundMode(OPAQUE);
  Canvas->SetBackgroundColor(clBlue);
  Canvas->TextOut(5, 6, QStringLiteral("Ab"));
  const QSize Cell = Canvas->TextExtent(QStringLiteral("Ab"));
  // The blue cell must match TextExtent exactly, so measuring and painting cannot drift apart
  // unnoticed.
  EXPECT_EQ(InkBox(Pixels()), QRect(QPoint(5, 6), Cell));
  EXPECT_EQ(Img.pixel(5, 6), Blue);
  // TextOut moves the pen to the right end of the text and keeps its y, so a following text or
  // line continues there.
  EXPECT_EQ(Canvas->PenPos(), Point(5 + Cell.width(), 6));
  EXPECT_EQ(Cell.height(), Canvas->TextAscent() + Canvas->TextDescent());
}

TEST_F(CanvasTest, EscapementRotatesCounterClockwise) {
  Reset(100, 100);
  Canvas->Font()->SetHeight(-20);
  // Escapement counts tenths of a degree: 900 is a quarter turn.
  Canvas->Font()->SetEscapement(900);
  Canvas->SetBackgroundMode(TRANSPARENT);
  Canvas->SetTextAlign(TA_LEFT | TA_BASELINE);
  Canvas->TextOut(50, 80, QStringLiteral("XXX"));
  const QRect Box = InkBox(Pixels());
  ASSERT_FALSE(Box.isEmpty());
  EXPECT_LE(Box.bottom(), 80);           // runs upwards from the point
  EXPECT_GT(Box.height(), Box.width());  // upright line of text
  EXPECT_LE(Box.right(), 50);            // the glyphs stand on the baseline, to its left
}

TEST_F(CanvasTest, CharacterExtraAddsAfterEachCharacter) {
  Canvas->Font()->SetHeight(-20);
  const int Plain = Canvas->TextWidth(QStringLiteral("XXX"));
  // Three equal letters without kerning are exactly three times one letter, which gives the next
  // check a fixed base.
  EXPECT_EQ(Plain, 3 * Canvas->TextWidth(QStringLiteral("X")));
  Canvas->SetTextCharacterExtra(4);
  // The last character gets its extra as well: 3 * 4 is 12, not 8.
  EXPECT_EQ(Canvas->TextWidth(QStringLiteral("XXX")), Plain + 12);
}

// Widths come from sums of character advances only where those equal the shaped
// text's: kerning pairs, joined letters, other scripts, tabs and letter spacing all
// measure as Qt shapes them.
TEST_F(CanvasTest, TextWidthsAreTheShapedWidths) {
  // Mixes digits and signs, kerning pairs such as "AV", possible ligatures such as "fi", accents,
  // Chinese characters, a tab and a lone blank, so plain sums of advances have to be given up
  // where they would be wrong.
  const QStringList texts = {"P123456",  "1,234.567", "-0.25E+03",     "AV",           "To",
                             "WAVE",     "fi",        "office",        "Yo!",          "r.",
                             "L'T",      "a b",       "\u00E9t\u00E9", "\u4E2D\u6587", "a\tb",
                             "x",        " ",         "Jan 2003",      "Cars",         "Keyboards",
                             "11:45:30", "ff",        "(12)",          "[y]",          "AVAVAVAVAVAV"};
  struct Face {
    const char* Name;
    int Height;
    bool Italic;
  } faces[] = {{"Arial", -11, false},       {"Times New Roman", -30, false},
               {"DejaVu Sans", -13, true},  {"Liberation Serif", -40, false},
               {"Courier New", -12, false}, {"Verdana", -9, false}};
  for (const Face& f : faces) {
    for (int extra : {0, 3}) {
      SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(f.Name).arg(f.Height).arg(extra).toStdString());
      Canvas->Font()->SetName(QString::fromLatin1(f.Name));
      Canvas->Font()->SetHeight(f.Height);
      Canvas->Font()->SetStyle(f.Italic ? TFontStyles(fsItalic) : TFontStyles());
      Canvas->SetTextCharacterExtra(extra);
      QFont q = Canvas->Font()->ToQFont();
      // The reference font gets the same extra as letter spacing, so both sides measure the same
      // text; at 0 it stays as ToQFont gives it.
      if (extra != 0) q.setLetterSpacing(QFont::AbsoluteSpacing, extra);
      const QFontMetrics fm(q);
      for (int round = 0; round < 2; ++round)  // measured afresh, then from what was learnt
        for (const QString& t : texts)
          EXPECT_EQ(Canvas->TextWidth(t), fm.horizontalAdvance(t)) << t.toStdString();
      // TextExtent has to agree with TextWidth on a kerned pair.
      EXPECT_EQ(Canvas->TextExtent(QStringLiteral("AV")).width(), fm.horizontalAdvance(QStringLiteral("AV")));
    }
  }
  Canvas->SetTextCharacterExtra(0);
}

// ---------------------------------------------------------------------------------------
// Raster ops, clipping, saved states, paths

namespace {
// Fills the image with values that vary along both axes, each kept below 256. It writes with
// setPixel, so the test calls it right after Reset, before the canvas has drawn.
void PaintNoise(QImage& Img) {
  for (int y = 0; y < Img.height(); ++y)
    for (int x = 0; x < Img.width(); ++x) Img.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
}
}  // namespace

// These modes undo themselves: P ^ C ^ C is P, and inverting twice gives P again. This holds only
// if the second run reaches the same pixels as often as the first.
TEST_F(CanvasTest, XorAndNotXorDrawnTwiceRestoreThePicture) {
  for (TPenMode Mode : {pmXor, pmNotXor, pmNot}) {
    Reset(60, 40);
    PaintNoise(Img);
    // copy() takes pixels of its own, so later drawing cannot reach them.
    const QImage Before = Img.copy();
    const TPoint Line[] = {{2, 3}, {50, 30}, {10, 35}, {40, 2}, {2, 3}};
    // The lambda puts the brush back to solid and the pen to width 1 before it ends; otherwise the
    // second run would start from another state and not cancel the first.
    auto DrawAll = [&] {
      Canvas->Pen()->SetMode(Mode);
      Canvas->Pen()->SetColor(clYellow);
      Canvas->Brush()->SetColor(clAqua);
      Canvas->Rectangle(5, 5, 30, 25);
      Canvas->Ellipse(20, 10, 55, 38);
      Canvas->Polyline(Line, 5);
      Canvas->Brush()->SetStyle(bsClear);
      Canvas->Rectangle(1, 1, 59, 39);
      Canvas->Brush()->SetStyle(bsSolid);
      Canvas->Pen()->SetWidth(3);
      Canvas->MoveTo(3, 30);
      Canvas->LineTo(50, 8);
      Canvas->Pen()->SetWidth(1);
    };
    DrawAll();
    // Without this check, a mode that draws nothing would pass the one below.
    EXPECT_NE(Pixels(), Before) << int(Mode);
    DrawAll();
    EXPECT_EQ(Pixels(), Before) << int(Mode);
  }
}

TEST_F(CanvasTest, XorShapeTouchesEachPixelOnce) {
  // White XOR white is black: a pixel reached twice would come back white.
  Canvas->Pen()->SetMode(pmXor);
  Canvas->Pen()->SetColor(clWhite);
  Canvas->Brush()->SetColor(clWhite);
  Canvas->Rectangle(2, 2, 20, 15);
  Canvas->Ellipse(25, 2, 50, 30);
  const QImage& I = Pixels();
  // The loops cover outline and inside of the rectangle, columns 2 to 19 and rows 2 to 14, so an
  // overlap of border and fill shows as white.
  for (int y = 2; y < 15; ++y)
    for (int x = 2; x < 20; ++x) ASSERT_EQ(I.pixel(x, y), Black) << x << "," << y;
  // (37, 16) is near the centre of the ellipse and (37, 2) on its top edge.
  EXPECT_EQ(I.pixel(37, 16), Black);
  EXPECT_EQ(I.pixel(37, 2), Black);  // outline
}

TEST_F(CanvasTest, ClipAppliesToEveryPrimitive) {
  const TPoint Triangle[] = {{0, 0}, {40, 0}, {0, 40}};
  // One rectangle, one ellipse and one polygon. The ellipse's outside point (11, 11) lies within
  // its bounding box but off the curve, and the polygon's (30, 30) lies beyond the edge x + y =
  // 40.
  const struct {
    TRegion Clip;
    QPoint Inside, Outside;
  } Cases[] = {
      {TRegion::FromRect(Rect(10, 10, 20, 20)), {15, 15}, {25, 15}},
      {TRegion::FromEllipse(Rect(10, 10, 40, 30)), {25, 20}, {11, 11}},
      {TRegion::FromPolygon(Triangle, 3), {5, 5}, {30, 30}},
  };
  for (const auto& C : Cases) {
    Reset(60, 40);
    Canvas->SetClipRegion(C.Clip);
    Canvas->Brush()->SetColor(clRed);
    Canvas->FillRect(Rect(0, 0, 60, 40));
    EXPECT_EQ(Pixels().pixel(C.Inside), Red);
    EXPECT_EQ(Img.pixel(C.Outside), White);
    // Lines, raster ops and pixels are clipped as well.
    Canvas->Pen()->SetMode(pmNot);
    Canvas->MoveTo(0, C.Outside.y());
    // The line runs through the outside point's row across the whole image, so it may change
    // pixels only where it crosses the clip.
    Canvas->LineTo(60, C.Outside.y());
    Canvas->SetPixel(C.Outside.x(), C.Outside.y() + 1, clBlue);
    EXPECT_EQ(Pixels().pixel(C.Outside), White);
    EXPECT_EQ(Img.pixel(C.Outside + QPoint(0, 1)), White);
    // Cutting the ink's box to the clip's bounding box must change nothing, so no ink lies beyond
    // it.
    EXPECT_EQ(InkBox(Img).intersected(C.Clip.ToQRegion().boundingRect()), InkBox(Img));
  }
}

TEST_F(CanvasTest, DisjointClipsDrawNothingAndRemoveClipRestores) {
  Canvas->IntersectClip(TRegion::FromRect(Rect(0, 0, 10, 10)));
  Canvas->IntersectClip(TRegion::FromRect(Rect(20, 20, 30, 30)));
  // An empty clip is still a clip. If it counted as none, the fill that follows would cover the
  // whole image.
  EXPECT_TRUE(Canvas->HasClip());
  Canvas->Brush()->SetColor(clRed);
  Canvas->FillRect(Rect(0, 0, 60, 40));
  EXPECT_EQ(InkBox(Pixels()), QRect());
  Canvas->RemoveClip();
  // With no clip set, the exclusion is taken from the whole image: columns 30 to 59 remain.
  Canvas->ExcludeClip(Rect(0, 0, 30, 40));
  Canvas->FillRect(Rect(0, 0, 60, 40));
  EXPECT_EQ(InkBox(Pixels()), QRect(30, 0, 30, 40));
}

// A clip set again after the canvas drew without one still holds: a gradient clipped to
// a shape fills the shape, not its bounding box, in every frame after the first.
TEST_F(CanvasTest, ShapeClipHoldsAgainAfterDrawingUnclipped) {
  const TPoint Triangle[3] = {TPoint(0, 0), TPoint(40, 0), TPoint(0, 30)};
  // The canvas is not asked to end its painter between frames, so clip changes have to take effect
  // on a painter that is already open.
  for (int Frame = 0; Frame < 3; ++Frame) {
    Canvas->SetClipRegion(TRegion::FromPolygon(Triangle, 3));
    Canvas->Brush()->SetColor(clBlue);
    Canvas->FillRect(Rect(0, 0, 60, 40));
    Canvas->RemoveClip();
    Canvas->Brush()->SetColor(clWhite);
    // Drawn without a clip, this wipes the blue triangle and the last frame's red, so red found
    // below comes from this frame.
    Canvas->FillRect(Rect(0, 0, 60, 40));
    Canvas->IntersectClip(TRegion::FromPolygon(Triangle, 3));
    Canvas->Brush()->SetColor(clRed);
    Canvas->FillRect(Rect(0, 0, 60, 40));
    // (5, 5) is inside the triangle: 5/40 + 5/30 is 0.29, below 1. For (35, 25) the sum is 1.71,
    // outside the slanted edge but within the 40 by 30 box.
    EXPECT_EQ(Img.pixel(5, 5), Red) << Frame;
    EXPECT_EQ(Img.pixel(35, 25), White) << Frame;  // inside the box, outside the shape
    EXPECT_EQ(Img.pixel(50, 35), White) << Frame;
    Canvas->RemoveClip();
  }
}

TEST_F(CanvasTest, SaveDCAndRestoreDCKeepTheWholeState) {
  Canvas->Pen()->SetColor(clRed);
  Canvas->SetTextAlign(TA_RIGHT);
  // The returned number identifies this save; passing it to RestoreDC later goes back past any
  // saves made since.
  const int Saved = Canvas->SaveDC();
  Canvas->Pen()->SetColor(clBlue);
  Canvas->Brush()->SetStyle(bsCross);
  Canvas->Font()->SetHeight(-30);
  Canvas->SetTextAlign(TA_CENTER);
  Canvas->SetClipRegion(TRegion::FromRect(Rect(0, 0, 5, 5)));
  // A nested save that already holds the changed pen, brush, font and clip; coming back to this
  // one would fail the checks below.
  Canvas->SaveDC();
  Canvas->SetBackgroundMode(TRANSPARENT);
  Canvas->RestoreDC(Saved);  // drops the later save too
  EXPECT_EQ(Canvas->Pen()->Color(), clRed);
  EXPECT_EQ(Canvas->Brush()->Style(), bsSolid);
  EXPECT_EQ(Canvas->Font()->Height(), -11);
  EXPECT_EQ(Canvas->TextAlign(), TA_RIGHT);
  EXPECT_EQ(Canvas->BackgroundMode(), OPAQUE);
  EXPECT_FALSE(Canvas->HasClip());
  Canvas->MoveTo(0, 20);
  Canvas->LineTo(30, 20);  // the restored pen is the one drawn with
  // Column 25 lies outside the 5 by 5 clip set above, so the pixel also shows that the clip is
  // gone for drawing and not just for HasClip.
  EXPECT_EQ(Pixels().pixel(25, 20), Red);
}

TEST_F(CanvasTest, PathsCollectWidenFillAndClip) {
  Canvas->BeginPath();
  Canvas->MoveTo(10, 20);
  Canvas->LineTo(50, 20);
  Canvas->EndPath();
  EXPECT_EQ(InkBox(Pixels()), QRect());  // nothing drawn while collecting
  Canvas->Pen()->SetWidth(6);
  Canvas->Pen()->SetGeometric(true);
  Canvas->Pen()->SetEndCap(pecFlat);
  // WidenPath uses the pen as it is now, so width, geometric flag and cap have to be set before
  // it. The line's path becomes the outline of its stroke, an area that can be filled.
  Canvas->WidenPath();
  Canvas->Brush()->SetColor(clRed);
  Canvas->FillPath();
  // A width of 6 around y = 20 covers rows 17 to 22, and flat ends keep columns 10 to 49.
  EXPECT_EQ(InkBox(Pixels()), QRect(10, 17, 40, 6));
  EXPECT_EQ(Img.pixel(30, 20), Red);

  // A clip to an ellipse path, then a fill of everything.
  Reset(60, 40);
  Canvas->BeginPath();
  Canvas->Ellipse(10, 10, 31, 31);
  Canvas->EndPath();
  Canvas->SelectClipPath();
  // Turning the path into a clip uses it up.
  EXPECT_TRUE(Canvas->Path().isEmpty());
  Canvas->Brush()->SetColor(clRed);
  Canvas->FillRect(Rect(0, 0, 60, 40));
  EXPECT_EQ(Pixels().pixel(20, 20), Red);
  EXPECT_EQ(Img.pixel(11, 11), White);
  // The ellipse was given a 21 pixel box, but the clip made from its path lets 20 by 20 pixels
  // through, 10 to 29 each way.
  EXPECT_EQ(InkBox(Img), QRect(10, 10, 20, 20));
}

TEST_F(CanvasTest, TextBecomesOutlinesInAPath) {
  Canvas->Font()->SetHeight(-24);
  Canvas->BeginPath();
  Canvas->TextOut(5, 5, QStringLiteral("O"));
  Canvas->EndPath();
  EXPECT_EQ(InkBox(Pixels()), QRect());
  Canvas->Brush()->SetColor(clRed);
  Canvas->Pen()->SetColor(clBlue);
  Canvas->StrokeAndFillPath();
  const QRect Box = InkBox(Pixels());
  EXPECT_GE(Box.left(), 5);
  EXPECT_GE(Box.top(), 5);
  EXPECT_GT(Box.height(), 10);
  // White at the centre shows that the inner contour was kept as a hole when the path was filled.
  EXPECT_EQ(Img.pixel(Box.center()), White);  // the hole of the O
}

// ---------------------------------------------------------------------------------------
// Bitmaps and pictures

TEST(Bitmap, PixelFormatsAndScanLines) {
  TBitmap B;
  B.SetPixelFormat(pf24bit);
  B.SetSize(4, 3);
  B.Canvas()->SetPixel(0, 0, RGB(10, 20, 30));
  B.Canvas()->Brush()->SetColor(clRed);
  B.Canvas()->FillRect(Rect(1, 1, 3, 3));
  // The row is read straight after canvas drawing with no EndPaint here, so ScanLine has to
  // deliver the drawn pixels itself.
  const uchar* Row0 = B.ScanLine(0);
  EXPECT_EQ(Row0[0], 30);  // blue, green, red
  EXPECT_EQ(Row0[1], 20);
  EXPECT_EQ(Row0[2], 10);
  const uchar* Row1 = B.ScanLine(1);
  // Pixel 1 starts at byte 3: byte 3 is its blue and byte 5 its red.
  EXPECT_EQ(Row1[3], 0);
  EXPECT_EQ(Row1[5], 255);
  EXPECT_EQ(B.Image().format(), QImage::Format_BGR888);
  // Three rows are numbered 0 to 2, so asking for row 3 raises.
  EXPECT_THROW(B.ScanLine(3), EInvalidGraphicOperation);

  B.SetPixelFormat(pf32bit);
  // The red rectangle survives the change of format. Pixels now take 4 bytes, so pixel 1 has its
  // red at 4 + 2.
  EXPECT_EQ(B.ScanLine(1)[4 + 2], 255);  // B, G, R, x
  EXPECT_EQ(B.PixelFormat(), pf32bit);

  // Indexed bitmaps are drawn through a copy that goes back before reading.
  B.SetPixelFormat(pf8bit);
  B.Canvas()->Brush()->SetColor(clBlue);
  B.Canvas()->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(B.Image().format(), QImage::Format_Indexed8);
  EXPECT_EQ(B.Image().pixel(0, 0), Blue);
  // The red drawn at 24 bits is still there after two conversions and a drawing on the indexed
  // bitmap.
  EXPECT_EQ(B.Image().pixel(1, 1), Red);
}

TEST(Bitmap, CanvasFollowsResizeAndKeepsPicture) {
  TBitmap B;
  B.SetSize(10, 10);
  B.Canvas()->Brush()->SetColor(clRed);
  B.Canvas()->FillRect(Rect(0, 0, 10, 10));
  B.SetSize(30, 20);
  B.Canvas()->Brush()->SetColor(clBlue);
  B.Canvas()->FillRect(Rect(25, 15, 30, 20));
  EXPECT_EQ(B.Image().pixel(5, 5), Red);
  // The area gained by growing is white, and the old picture stays at the top left.
  EXPECT_EQ(B.Image().pixel(15, 5), White);
  EXPECT_EQ(B.Image().pixel(29, 19), Blue);
  B.SetWidth(0);
  EXPECT_TRUE(B.Empty());
  // A zero width makes the bitmap empty without losing its height, so setting a width again is
  // enough to make it usable.
  EXPECT_EQ(B.Height(), 20);
  B.SetWidth(5);
  EXPECT_EQ(B.Width(), 5);
}

TEST(Bitmap, TransparentDrawingLeavesTheTransparentColour) {
  TBitmap B;
  B.SetSize(4, 4);
  B.Canvas()->Brush()->SetColor(clLime);
  B.Canvas()->FillRect(Rect(0, 0, 4, 4));
  B.Canvas()->SetPixel(1, 1, clRed);
  EXPECT_EQ(B.TransparentColor(), clLime);  // bottom-left pixel
  B.SetTransparent(true);
  QImage Dest(8, 8, QImage::Format_RGB32);
  Dest.fill(Blue);
  TCanvas C;
  C.SetTarget(&Dest);
  C.Draw(2, 2, &B);
  C.EndPaint();
  // Drawn at (2, 2), the bitmap's red pixel (1, 1) lands on (3, 3); its lime pixel (0, 0) is
  // skipped and leaves the blue at (2, 2).
  EXPECT_EQ(Dest.pixel(3, 3), Red);
  EXPECT_EQ(Dest.pixel(2, 2), Blue);
  B.SetTransparent(false);
  C.StretchDraw(Rect(0, 0, 8, 8), &B);
  C.EndPaint();
  EXPECT_EQ(Dest.pixel(0, 0), 0xFF00FF00);
  // Stretched from 4 to 8, each pixel covers 2 by 2, so (1, 1) now starts at (2, 2), and lime is
  // painted like any other colour.
  EXPECT_EQ(Dest.pixel(2, 2), Red);
}

TEST(Picture, RegistryByExtension) {
  // The filter and the loading by extension need the graphic formats to be registered first.
  InitializeGraphics();
  EXPECT_TRUE(TPicture::GraphicFilter().contains(QStringLiteral("Bitmaps (*.bmp)|*.bmp")));
  EXPECT_TRUE(TPicture::GraphicFilter().startsWith(QStringLiteral("All (")));
  TPicture P;
  P.Bitmap()->SetSize(3, 2);
  try {
    P.LoadFromFile(QStringLiteral("/tmp/picture.xyz"));
    FAIL() << "no error";
  } catch (const EInvalidGraphic& E) {
    // The extension is turned down by name, so the error is about the format and not about a file
    // that cannot be opened.
    EXPECT_EQ(E.Message(), QStringLiteral("Unknown picture file extension (.xyz)"));
  }
  EXPECT_EQ(P.Width(), 3);
  // A file that cannot be read leaves the picture as it was.
  EXPECT_THROW(P.LoadFromFile(QStringLiteral("/nonexistent/dir/picture.BMP")), Exception);
  EXPECT_EQ(P.Width(), 3);
  EXPECT_EQ(P.Height(), 2);
}

TEST_F(CanvasTest, WidePolylineInRunsPaintsTheWholeStroke) {
  // The same pixels as one stroke through all points (round ends and joins).
  Reset(200, 100);
  std::vector<TPoint> Pts;
  // Steps of 37 modulo 41 make a steep zigzag between rows 30 and 70: the second point is (8, 67),
  // the third (11, 63). Sharp turns put the joins to the test.
  for (int i = 0; i < 60; ++i) Pts.push_back(Point(3 * i + 5, 50 + ((i * 37) % 41) - 20));
  Canvas->Pen()->SetGeometric(true);
  Canvas->Pen()->SetWidth(3);
  Canvas->Polyline(Pts);
  QImage Want(200, 100, QImage::Format_RGB32);
  Want.fill(White);
  {
    // The block ends the painter before Want is read.
    QPainter P(&Want);
    QPen Pen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    P.setPen(Pen);
    std::vector<QPoint> Q;
    for (const TPoint& T : Pts) Q.push_back(T.ToQPoint());
    P.drawPolyline(Q.data(), int(Q.size()));
  }
  int Differ = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) Differ += Pixels().pixel(x, y) != Want.pixel(x, y);
  EXPECT_EQ(Differ, 0);
}

TEST(Bitmap, BmpRoundTripKeepsFormatAndPixels) {
  TBitmap B;
  B.SetPixelFormat(pf24bit);
  B.SetSize(7, 5);  // rows padded to four bytes in the file
  // The values differ from pixel to pixel and channel to channel, so swapped rows, columns or
  // colour bytes cannot pass.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) B.Canvas()->SetPixel(x, y, RGB(x * 30, y * 50, 200 - x * y));
  TMemoryStream S;
  B.SaveToStream(&S);
  const char Tail[] = "more";
  // Tail has a closing zero byte too, but only its four letters are written, which is the 4
  // expected below.
  S.WriteBuffer(Tail, 4);  // a bitmap inside a longer stream is read alone
  S.SetPosition(0);
  TBitmap C;
  C.LoadFromStream(&S);
  // The loader must stop right behind the bitmap and leave the four extra bytes unread.
  EXPECT_EQ(S.Position(), S.Size() - 4);
  EXPECT_EQ(C.PixelFormat(), pf24bit);
  ASSERT_EQ(C.Width(), 7);
  ASSERT_EQ(C.Height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(C.Image().pixel(x, y), B.Image().pixel(x, y)) << x << "," << y;
  // Three bytes a pixel with red last: byte 3 * 2 + 2 belongs to x = 2, whose red is 2 * 30.
  EXPECT_EQ(C.ScanLine(1)[3 * 2 + 2], 60);  // red of (2, 1)

  TMemoryStream Bad;
  // The two opening letters are right, but 20 bytes are too few for the 54 of the headers.
  Bad.WriteBuffer("BMxxxxxxxxxxxxxxxxxx", 20);
  Bad.SetPosition(0);
  try {
    C.LoadFromStream(&Bad);
    FAIL() << "no error";
  } catch (const EInvalidGraphic& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("Bitmap image is not valid"));
  }
  EXPECT_EQ(C.Width(), 7);  // unchanged
}

namespace {

// The 54 bytes of a 24-bit bitmap's headers announcing Width x Height, then Pixels bytes.
QByteArray BmpFile(qint32 Width, qint32 Height, int Pixels) {
  // Fields not written below stay zero, which for the compression field means plain, uncompressed
  // pixels.
  QByteArray B(54, '\0');
  // The format is little-endian, so the bytes are laid out that way whatever the machine uses.
  auto put32 = [&B](int At, quint32 V) { qToLittleEndian<quint32>(V, reinterpret_cast<uchar*>(B.data()) + At); };
  B[0] = 'B';
  B[1] = 'M';
  // Rows are padded to whole groups of 32 bits: for width 4, (96 + 31) / 32 is 3, times 4 makes 12
  // bytes; for width 7 it gives 24 instead of 21.
  const quint32 row = quint32((Width * 24 + 31) / 32 * 4);
  // A negative height means rows stored from the top down, so the size is worked out from its
  // absolute value while the field at 22 keeps the sign.
  put32(2, 54 + row * quint32(std::abs(Height)));
  put32(10, 54);
  put32(14, 40);
  put32(18, quint32(Width));
  put32(22, quint32(Height));
  B[26] = 1;
  B[28] = 24;
  // The pixel bytes really added need not match the size announced above; the tests use this to
  // build files that are cut short.
  return B + QByteArray(Pixels, '\x7F');
}

// Gives the loader's message for the bytes, or an empty string when they load. Exceptions of
// another type pass through and fail the test.
QString BitmapError(const QByteArray& Bytes) {
  TMemoryStream S;
  S.WriteBuffer(Bytes.constData(), Bytes.size());
  S.SetPosition(0);
  TBitmap B;
  try {
    B.LoadFromStream(&S);
  } catch (const EInvalidGraphic& E) {
    return E.Message();
  }
  return QString();
}

}  // namespace

TEST(PictureLimit, SidesAndPixelsAreBoundedTogether) {
  // Both limits are met exactly by allowed rows: 16384 * 4096 and 8192 * 8192 are each 67108864
  // pixels. One more row or column breaks the total, 16385 breaks the side, zero is accepted and a
  // negative side is not.
  const struct {
    Int64 W, H;
    bool Allowed;
  } cases[] = {
      {0, 0, true},          {16384, 4096, true},  {8192, 8192, true},   {16385, 1, false},
      {1, 16385, false},     {16384, 4097, false}, {8193, 8192, false},  {65500, 65500, false},
      {-1, 10, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PictureSizeAllowed(c.W, c.H), c.Allowed) << c.W << " x " << c.H;
    if (c.Allowed) EXPECT_NO_THROW(CheckPictureSize(c.W, c.H));
    else EXPECT_THROW(CheckPictureSize(c.W, c.H), EInvalidGraphic);
  }
  EXPECT_EQ(PictureTooLargeMessage(20000, 30),
            QStringLiteral("Picture too large: 20000 x 30 pixels (at most 16384 pixels a side and 67108864 pixels in all)"));
}

TEST(Bitmap, HugeOrCutShortBitmapsAreRefusedWithWhatIsWrong) {
  // 20000 x 20000 announced in 54 bytes: refused before a pixel is decoded.
  EXPECT_EQ(BitmapError(BmpFile(20000, 20000, 0)), PictureTooLargeMessage(20000, 20000));
  // The message gives the height without its sign, the same as for the row order from the bottom
  // up.
  EXPECT_EQ(BitmapError(BmpFile(20000, -20000, 0)), PictureTooLargeMessage(20000, 20000));  // top-down
  // 4 x 4 at 24 bits: rows of 12 bytes, 48 bytes of pixels after 54 of headers.
  EXPECT_EQ(BitmapError(BmpFile(4, 4, 48)), QString());
  // 54 header bytes and 20 of pixels make 74; 54 and 48 would make 102.
  EXPECT_EQ(BitmapError(BmpFile(4, 4, 20)),
            QStringLiteral("Bitmap image is not valid: the file ends after 74 of its 102 bytes"));
  // A file size field too small for the pixels does not cut a whole bitmap short.
  QByteArray small = BmpFile(4, 4, 48);
  // Overwrites the announced file size at offset 2 with 60, although the file holds all 102 bytes.
  qToLittleEndian<quint32>(60, reinterpret_cast<uchar*>(small.data()) + 2);
  EXPECT_EQ(BitmapError(small), QString());
}

TEST(Picture, LoadsAndSavesFilesByExtension) {
  InitializeGraphics();
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("p.BMP"));
  TPicture P;
  P.Bitmap()->SetSize(4, 3);
  P.Bitmap()->Canvas()->SetPixel(1, 1, clRed);
  P.SaveToFile(Name);
  TPicture Q;
  Q.LoadFromFile(Name);
  // Q starts without being told a type; the extension alone, in upper case here, has to select the
  // bitmap class.
  ASSERT_NE(qobject_cast<TBitmap*>(Q.Graphic()), nullptr);
  EXPECT_EQ(Q.Width(), 4);
  EXPECT_EQ(Q.Bitmap()->Image().pixel(1, 1), Red);
  // A corrupt file raises and leaves the picture as it was.
  QFile F(Dir.filePath(QStringLiteral("bad.bmp")));
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write("not a bitmap");
  // Closing writes the bytes out before the picture opens the same file.
  F.close();
  EXPECT_THROW(Q.LoadFromFile(F.fileName()), EInvalidGraphic);
  EXPECT_EQ(Q.Width(), 4);
}

// Published colour defaults are written as names or numbers and read back as colours.
TEST(GraphicsColors, TextConvertsToColorForPropertyDefaults) {
  // The last column is the stored value. A system colour such as clBtnFace keeps its own number
  // and is not resolved to the grey it stands for.
  struct Case {
    const char* Text;
    bool Ok;
    std::int32_t Value;
  } Cases[] = {{"clRed", true, 0x0000FF}, {"clNone", true, 0x1FFFFFFF}, {"255", true, 255},
               {"clBtnFace", true, std::int32_t(0xFF00000F)}, {"no colour", false, 0}};
  for (const Case& C : Cases) {
    QVariant V(QString::fromUtf8(C.Text));
    // convert() changes V in place and returns false for text that is neither a name nor a number;
    // the value is then not looked at.
    ASSERT_EQ(V.convert(QMetaType::fromType<TColor>()), C.Ok) << C.Text;
    if (C.Ok) {
      EXPECT_EQ(V.value<TColor>().Value, C.Value) << C.Text;
    }
  }
}

TEST_F(CanvasTest, ThinRectanglesArePaintedAsAStrokedOutlineIs) {
  // The one-pixel solid case fills its edges directly; the pixels stay those of the stroke.
  for (bool Filled : {true, false})
    for (int W = 1; W <= 5; ++W)
      for (int H = 1; H <= 5; ++H) {
        SCOPED_TRACE(testing::Message() << W << "x" << H << (Filled ? " filled" : " hollow"));
        Reset(12, 12);
        Canvas->Brush()->SetColor(clRed);
        Canvas->Brush()->SetStyle(Filled ? bsSolid : bsClear);
        // Sides run from 1 to 5: at 1 both edges fall on the same pixels, at 2 there is no inside,
        // and from 3 on there is one to fill.
        Canvas->Rectangle(3, 4, 3 + W, 4 + H);
        QImage Want(12, 12, QImage::Format_RGB32);
        Want.fill(White);
        {
          QPainter P(&Want);
          P.setPen(QPen(Qt::black, 0));
          P.setBrush(Filled ? QBrush(Qt::red) : QBrush(Qt::NoBrush));
          // A thin pen draws on both border lines, so a size of W - 1 covers W pixels: for W = 5
          // the edges are columns 3 and 7.
          P.drawRect(QRectF(3, 4, W - 1, H - 1));
        }
        int Differ = 0;
        for (int y = 0; y < 12; ++y)
          for (int x = 0; x < 12; ++x) Differ += Pixels().pixel(x, y) != Want.pixel(x, y);
        EXPECT_EQ(Differ, 0);
      }
}

TEST_F(CanvasTest, PensAndBrushesFollowEveryColourChangeInTurn) {
  // More colours than the canvas keeps built, in turn and back: each shape in its own.
  const TColor Colours[] = {clRed, clLime, clBlue, clYellow, clFuchsia, clAqua};
  Reset(140, 30);
  for (int Round = 0; Round < 2; ++Round)
    for (int I = 0; I < 6; ++I) {
      // The edge takes the next colour in the list, so pen and brush always differ and a mix-up of
      // the two shows.
      const TColor Fill = Colours[I], Edge = Colours[(I + 1) % 6];
      // Shapes stand 11 apart with a free column between them; the twelfth starts at 121 and ends
      // inside the 140 pixels.
      const int X = (Round * 6 + I) * 11;
      Canvas->Pen()->SetColor(Edge);
      Canvas->Brush()->SetColor(Fill);
      Canvas->Rectangle(X, 0, X + 10, 10);
      // A straight line written directly, then a slanted one stroked by the painter.
      Canvas->MoveTo(X, 12);
      Canvas->LineTo(X + 10, 12);
      Canvas->MoveTo(X, 14);
      Canvas->LineTo(X + 9, 23);
      SCOPED_TRACE(testing::Message() << "shape " << Round * 6 + I);
      // Each shape is checked right after it is drawn: the inside for the brush, and the corner
      // and both lines for the pen. The second round asks for colours that five others have
      // followed since.
      EXPECT_EQ(Pixels().pixel(X + 5, 5), ColorToQColor(Fill).rgb());
      EXPECT_EQ(Pixels().pixel(X, 0), ColorToQColor(Edge).rgb());
      EXPECT_EQ(Pixels().pixel(X + 4, 12), ColorToQColor(Edge).rgb());
      // The slanted line falls one row for each column from (X, 14), so it passes through (X + 4,
      // 18).
      EXPECT_EQ(Pixels().pixel(X + 4, 18), ColorToQColor(Edge).rgb());
    }
}
