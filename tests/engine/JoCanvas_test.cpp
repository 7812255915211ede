// Tests of the canvas unit's value objects, selection rules, gradients, text,
// clipping, blending and solids, on the pixels of the canvas's off-screen buffer.
#include "JoCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "TestUtil.h"

namespace {

// Resolving through ColorToRGB first lets a named colour be compared with a pixel read from the
// buffer: both sides become plain RGB integers.
int Rgb(TColor C) { return ColorToRGB(C).Value; }

// A 2D paint into the buffer of a GDI canvas, cleared to a colour.
struct Surface {
  TJovCanvas3D C;
  // The rectangle in drawing coordinates, as SetupWindow returned it. Its width and height also
  // bound the scan in FindInk.
  TRect R;
  explicit Surface(int W = 100, int H = 100, TColor Back = clWhite) {
    InitializeJoCanvas();
    // There is neither a window canvas nor a set of view options here, so the test reads its
    // results from the buffer alone. Tests that need a 3D view call SetupWindow again on the same
    // canvas with their own options.
    R = C.SetupWindow(nullptr, nullptr, clWhite, false, TRect(0, 0, W, H));
    Clear(Back);
  }
  // Fills through FillRectangle, so an active clip limits it; the clipping tests rely on that. It
  // leaves the brush solid in this colour and the pen solid, so a test has to choose its own pen
  // and brush after the call, not before.
  void Clear(TColor Color) {
    C.Brush()->SetStyle(bsSolid);
    C.Brush()->SetColor(Color);
    // Without an outline the fill alone decides the colour of the border pixels.
    C.Pen()->SetStyle(psClear);
    C.FillRectangle(R);
    C.Pen()->SetStyle(psSolid);
  }
  int Px(int X, int Y) { return Rgb(C.GetPixelColor(X, Y)); }
  // The copy keeps its pixels when the canvas goes on drawing, which comparisons of before and
  // after need.
  QImage Image() const { return C.Buffer()->copy(); }
};

struct TInk {
  // When nothing matches, the minima stay at INT_MAX and the maxima at -1. An empty result
  // therefore fails an upper limit on MinX and a lower limit on MaxX, but widths and heights
  // computed from it mean nothing, so check Count first.
  int MinX = INT_MAX, MinY = INT_MAX, MaxX = -1, MaxY = -1, Count = 0;
};

// Visits every pixel of the surface and widens the box around those that the predicate accepts.
// Both ends of the box are inclusive, so its width is MaxX - MinX + 1.
TInk FindInk(Surface& S, const std::function<bool(int R, int G, int B)>& Is) {
  TInk ink;
  for (int y = 0; y < S.R.Height(); ++y)
    for (int x = 0; x < S.R.Width(); ++x) {
      const int c = S.Px(x, y);
      // A TColor value keeps red in the low byte, then green, then blue, which is the reverse of
      // the usual 0xRRGGBB notation.
      if (Is(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)) {
        ink.MinX = std::min(ink.MinX, x);
        ink.MaxX = std::max(ink.MaxX, x);
        ink.MinY = std::min(ink.MinY, y);
        ink.MaxY = std::max(ink.MaxY, y);
        ++ink.Count;
      }
    }
  return ink;
}

// The limit of 110 also accepts the darker grey pixels along smoothed letter edges. Dark and
// Reddish can't both accept one pixel, because red would have to be below 110 and above 150, so
// text and its red shadow can be measured apart.
bool Dark(int R, int G, int B) { return R < 110 && G < 110 && B < 110; }
bool Reddish(int R, int G, int B) { return R > 150 && G < 110 && B < 110; }

}  // namespace

// ---- Value objects ----------------------------------------------------------------

TEST(JoCanvasValues, PenVariantsAndStoredTests) {
  InitializeJoCanvas();
  TChartHiddenPen hidden;
  EXPECT_FALSE(hidden.Visible());
  // A property counts as stored only when it differs from the default of its own class. For this
  // pen the default is invisible, so showing it is the change worth storing.
  EXPECT_FALSE(IsPropertyStored(&hidden, "Visible"));
  hidden.Show();
  EXPECT_TRUE(IsPropertyStored(&hidden, "Visible"));

  TDottedGrayPen dotted;
  EXPECT_EQ(Rgb(dotted.Color()), Rgb(clGray));
  EXPECT_EQ(dotted.Style(), psDot);
  EXPECT_FALSE(IsPropertyStored(&dotted, "Color"));
  EXPECT_FALSE(IsPropertyStored(&dotted, "Style"));
  EXPECT_EQ(TChartAxisPen().Width(), 2);
  EXPECT_EQ(Rgb(TWhitePen().Color()), Rgb(clWhite));
  EXPECT_EQ(Rgb(TDarkGrayPen().Color()), Rgb(clGray));

  int changes = 0;
  TChartPen pen([&](TObject*) { ++changes; });
  pen.SetEndStyle(esFlat);
  // Repeats the value just set, which must not notify. Three setter calls thus give two
  // notifications: one for the end style and one for the small dots.
  pen.SetEndStyle(esFlat);
  pen.SetSmallDots(true);
  EXPECT_EQ(changes, 2);
  TChartPen copy;
  copy.Assign(&pen);
  EXPECT_EQ(copy.EndStyle(), esFlat);
  EXPECT_TRUE(copy.SmallDots());
}

TEST(JoCanvasValues, GradientMiddleColourAndAssign) {
  TJovGradient g;
  EXPECT_EQ(Rgb(g.MidColor()), clNone.Value);
  g.SetMidColor(clGreen);
  EXPECT_EQ(g.MidColor().Value, clGreen.Value);
  // Setting clNone switches the middle colour off but leaves the green in place. UseMiddleColor
  // depends on this, since it is given no colour of its own.
  g.SetMidColor(clNone);
  EXPECT_EQ(g.MidColor().Value, clNone.Value);
  g.UseMiddleColor();
  EXPECT_EQ(g.MidColor().Value, clGreen.Value);  // switched on, colour kept
  g.SetDirection(gdRadial);
  g.SetBalance(70);
  g.SetRadialX(3);
  TJovGradient h;
  h.Assign(&g);
  EXPECT_EQ(h.Direction(), gdRadial);
  EXPECT_EQ(h.Balance(), 70);
  EXPECT_EQ(h.RadialX(), 3);
  EXPECT_EQ(h.MidColor().Value, clGreen.Value);
  TJovGradient plain;
  EXPECT_FALSE(IsPropertyStored(&plain, "Direction"));
  EXPECT_TRUE(IsPropertyStored(&h, "Direction"));
}

TEST(JoCanvasValues, FontSubObjectsOnDemand) {
  InitializeJoCanvas();
  int changes = 0;
  TJovFont f([&](TObject*) { ++changes; });
  EXPECT_EQ(f.Name(), QStringLiteral("Arial"));
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(Rgb(f.Color()), Rgb(clBlack));
  // The order matters here: the stored test runs first, and HasShadow then proves that asking did
  // not create the sub-object. Calling Shadow() before this point would create it and spoil the
  // check.
  EXPECT_FALSE(IsPropertyStored(&f, "Shadow"));
  EXPECT_FALSE(f.HasShadow());  // the stored-test did not create it
  f.Shadow()->SetHorizSize(2);
  EXPECT_TRUE(f.HasShadow());
  EXPECT_GE(changes, 1);  // the shadow shares the font's notification
  f.SetInterCharSize(3);
  TJovFont g;
  // Assign carries over the sub-objects the source has and does not create the others, so g gains
  // a shadow but no outline.
  g.Assign(&f);
  EXPECT_TRUE(g.HasShadow());
  EXPECT_EQ(g.Shadow()->HorizSize(), 2);
  EXPECT_EQ(g.InterCharSize(), 3);
  EXPECT_FALSE(g.HasOutLine());
  // Passing null removes the shadow from f. The height of g is still the default at this point, as
  // f never changed its size.
  f.SetShadow(nullptr);
  EXPECT_FALSE(f.HasShadow());
  EXPECT_FALSE(IsPropertyStored(&g, "Height"));
  g.SetSize(12);
  EXPECT_TRUE(IsPropertyStored(&g, "Height"));
}

TEST(JoCanvasValues, View3DOptionsNotifyTheirOwner) {
  struct Owner : IView3DOptionsOwner {
    int Invalidated = 0, Horiz = 0, Vert = 0, ZoomTo = -1, ZoomAtCall = -1;
    TView3DOptions* Opt = nullptr;
    void View3DInvalidate() override { ++Invalidated; }
    // Offsets are reported here by axis, true for the horizontal one, so that the test can count
    // the two kinds separately.
    void View3DScrolled(bool H) override { ++(H ? Horiz : Vert); }
    void View3DZoomChanging(int Z) override {
      ZoomTo = Z;
      // Reads the zoom back during the callback, which shows whether the new value is already in
      // place. Opt must therefore be set before the first SetZoom.
      ZoomAtCall = Opt->Zoom();
    }
  } owner;
  TView3DOptions o(&owner);
  owner.Opt = &o;
  o.SetRotation(10);
  // The same rotation again changes nothing and must not invalidate a second time.
  o.SetRotation(10);
  EXPECT_EQ(owner.Invalidated, 1);
  o.SetHorizOffset(5);
  o.SetVertOffset(5);
  EXPECT_EQ(owner.Horiz, 1);
  EXPECT_EQ(owner.Vert, 1);
  o.SetZoom(150);
  EXPECT_EQ(owner.ZoomTo, 150);
  EXPECT_EQ(owner.ZoomAtCall, 100);  // told before the value is stored
  const int before = owner.Invalidated;
  TView3DOptions p;
  // Assign takes over the values of p without invalidating the owner, although the zoom goes from
  // 150 back to 100 here.
  o.Assign(&p);
  EXPECT_EQ(owner.Invalidated, before);
  EXPECT_EQ(o.Zoom(), 100);

  struct {
    bool Ortho;
    int Angle;
    // Angles above 90 degrees give the tangent of their mirror angle, so the result stays
    // positive: 135 counts as 45 and gives 1, 120 counts as 60 and gives 1.7320508.
    double Tangent;
  } cases[] = {{false, 45, 1}, {true, 45, 1}, {true, 60, 1.7320508}, {true, 135, 1}, {true, 120, 1.7320508}};
  for (const auto& c : cases) {
    o.SetOrthogonal(c.Ortho);
    o.SetOrthoAngle(c.Angle);
    EXPECT_NEAR(o.GetOrthoTangent(), c.Tangent, 1e-6) << c.Angle;
  }
}

TEST(JoCanvasValues, ColourHelpers) {
  // Each channel moves by the amount and stops at the end of its range: 30 - 64 becomes 0 here,
  // and 200 + 64 becomes 255 in the next check.
  EXPECT_EQ(DarkenColor(RGB(100, 200, 30), 64).Value, RGB(36, 136, 0).Value);
  EXPECT_EQ(LightenColor(RGB(100, 200, 30), 64).Value, RGB(164, 255, 94).Value);
  // Right and bottom lie one past the largest coordinates, as in other rectangles: the largest x
  // of 10 gives 11 and the largest y of 9 gives 10.
  EXPECT_EQ(PolygonBounds(std::vector<TPoint>{{3, 4}, {10, 2}, {5, 9}}.data(), 3), TRect(3, 2, 11, 10));
}

// ---- Gradients --------------------------------------------------------------------

TEST(JoCanvasGradient, DirectionsPutTheirColoursAtKnownPixels) {
  // Exact: the pixel has that colour; otherwise it is near it (corner and radial fills
  // never reach the last step exactly at the far pixel).
  struct {
    TGradientDirection Dir;
    // The centre fill is tested at 101 x 101 because an odd size has a true middle pixel, (50,
    // 50), where the start colour can be met exactly.
    int W, H;
    int X, Y;
    TColor Expected;
    bool Exact;
  } cases[] = {
      {gdTopBottom, 100, 100, 50, 99, clRed, true},      {gdTopBottom, 100, 100, 50, 0, clBlue, true},
      {gdBottomTop, 100, 100, 50, 0, clRed, true},       {gdBottomTop, 100, 100, 50, 99, clBlue, true},
      {gdLeftRight, 100, 100, 99, 50, clRed, true},      {gdLeftRight, 100, 100, 0, 50, clBlue, true},
      {gdRightLeft, 100, 100, 0, 50, clRed, true},       {gdRightLeft, 100, 100, 99, 50, clBlue, true},
      {gdFromCenter, 101, 101, 0, 0, clBlue, true},      {gdFromCenter, 101, 101, 50, 50, clRed, true},
      {gdFromCenter, 101, 101, 100, 37, clBlue, true},   {gdFromTopLeft, 100, 100, 0, 0, clBlue, true},
      {gdFromTopLeft, 100, 100, 99, 99, clRed, false},   {gdFromBottomLeft, 100, 100, 0, 99, clBlue, true},
      {gdFromBottomLeft, 100, 100, 99, 0, clRed, false}, {gdRadial, 100, 100, 0, 0, clBlue, true},
      {gdRadial, 100, 100, 51, 51, clRed, false},
  };
  for (const auto& c : cases) {
    Surface s(c.W, c.H);
    TJovGradient g;
    // The start colour lies at the end that the direction runs towards. With gdTopBottom the blue
    // end colour is in row 0 and the red start colour in row 99; gdLeftRight likewise has red in
    // the last column.
    g.SetStartColor(clRed);
    g.SetEndColor(clBlue);
    g.SetDirection(c.Dir);
    g.PaintRect(&s.C, s.R);
    const int p = s.Px(c.X, c.Y);
    if (c.Exact) {
      EXPECT_EQ(p, Rgb(c.Expected)) << "direction " << c.Dir << " at " << c.X << "," << c.Y;
    } else {
      const int want = Rgb(c.Expected);
      // Compares red, green and blue one at a time, because a small difference in blue would be a
      // huge one in the packed integer.
      for (int shift : {0, 8, 16})
        EXPECT_NEAR((p >> shift) & 0xFF, (want >> shift) & 0xFF, 25) << "direction " << c.Dir;
    }
  }
}

TEST(JoCanvasGradient, MiddleColourSplitsIntoHalves) {
  Surface s(40, 100);
  TJovGradient g;
  g.SetStartColor(clRed);
  g.SetEndColor(clBlue);
  g.SetMidColor(clLime);
  g.PaintRect(&s.C, s.R);
  EXPECT_EQ(s.Px(20, 99), Rgb(clRed));
  // Rows 50 and 49 sit on either side of the split. Both halves reach the middle colour exactly,
  // so the two rows are equal and no step shows between them.
  EXPECT_EQ(s.Px(20, 50), Rgb(clLime));
  EXPECT_EQ(s.Px(20, 49), Rgb(clLime));
  EXPECT_EQ(s.Px(20, 0), Rgb(clBlue));

  g.SetMidColor(clNone);  // the middle colour is ignored again
  g.PaintRect(&s.C, s.R);
  EXPECT_NE(s.Px(20, 50), Rgb(clLime));
  EXPECT_EQ(s.Px(20, 99), Rgb(clRed));
}

TEST(JoCanvasGradient, OnePixelBandPaintsNothingAndBalanceBends) {
  Surface s;
  // The rectangle is a single row high, which leaves no distance for the colours to run over. The
  // call has to leave the white background as it was.
  s.C.FillGradient(TRect(10, 10, 50, 11), clRed, clBlue, gdTopBottom, 50);
  EXPECT_EQ(s.Px(20, 10), Rgb(clWhite));

  // Row 50 is band 49 of 99 steps: Balance 50 is linear, Balance 80 follows the power
  // 0.5 + 0.015 * 80 = 1.7 of (50 / 100).
  s.C.FillGradient(s.R, clBlack, clWhite, gdTopBottom, 50);
  // The black start colour is at the bottom, so bands count upwards from row 99 and row 50 is band
  // 49. That gives 255 * 49 / 99 = 126.2, cut to 126.
  EXPECT_EQ(s.Px(5, 50), RGB(126, 126, 126).Value);
  s.C.FillGradient(s.R, clBlack, clWhite, gdTopBottom, 80);
  // 0.5 to the power 1.7 is about 0.3078, and 255 times that is 78.5, cut to 78. A balance above
  // 50 thus keeps the start colour for longer.
  EXPECT_EQ(s.Px(5, 50), RGB(78, 78, 78).Value);
}

TEST(JoCanvasGradient, RadialEllipseCount) {
  struct TCounting : TJovCanvas3D {
    int Ellipses = 0;
    // Counts the ellipses the gradient asks the canvas for, then draws them as usual. This works
    // only while the radial fill goes through the virtual method.
    void DrawEllipse(int X0, int Y0, int X1, int Y1) override {
      ++Ellipses;
      TJovCanvas3D::DrawEllipse(X0, Y0, X1, Y1);
    }
  };
  InitializeJoCanvas();
  struct {
    // The first two counts fit 2 * (W / 2) + 1 with whole-number division: 100 gives 101 and 99
    // gives 99. A width of 300 would give 301 but is held at 256.
    int W, H, Count;
  } cases[] = {{100, 50, 101}, {99, 50, 99}, {300, 20, 256}};
  for (const auto& c : cases) {
    TCounting canvas;
    const TRect r = canvas.SetupWindow(nullptr, nullptr, clWhite, false, TRect(0, 0, c.W, c.H));
    TJovGradient g;
    g.SetDirection(gdRadial);
    g.PaintRect(&canvas, r);
    EXPECT_EQ(canvas.Ellipses, c.Count) << c.W << "x" << c.H;
  }
}

// ---- Pens and brushes -------------------------------------------------------------

TEST(JoCanvasSelect, HiddenPenDrawsNothing) {
  Surface s;
  TChartHiddenPen pen;
  pen.SetColor(clRed);
  // The pen's visibility wins over the colour passed in: an invisible pen selects psClear, and the
  // line drawn afterwards leaves no pixel.
  s.C.SelectPenColor(&pen, clRed);
  EXPECT_EQ(s.C.Pen()->Style(), psClear);
  s.C.DrawLine(10, 50, 90, 50);
  EXPECT_EQ(FindInk(s, Reddish).Count, 0);
}

TEST(JoCanvasSelect, SmallDotsSetEveryOtherPixel) {
  Surface s;
  TChartPen pen;
  pen.SetSmallDots(true);
  pen.SetWidth(3);  // small dots are always one pixel wide
  s.C.SelectPenColor(&pen, clBlack);
  s.C.DrawLine(10, 50, 50, 50);
  const TInk ink = FindInk(s, Dark);
  EXPECT_EQ(ink.MinY, 50);
  EXPECT_EQ(ink.MaxY, 50);
  // A line leaves out its end point, so it covers x from 10 to 49. Every other one of those 40
  // pixels makes 20.
  EXPECT_EQ(ink.Count, 20);
  // Neighbours must differ whichever of them is set first. The last comparison is 48 with 49,
  // still on the line.
  for (int x = 11; x < 49; ++x) EXPECT_NE(s.Px(x, 50) == 0, s.Px(x + 1, 50) == 0) << x;
}

TEST(JoCanvasSelect, GeometricPenEndStyles) {
  auto extent = [](TPenEndStyle Style) {
    Surface s;
    TChartPen pen;
    pen.SetWidth(4);
    pen.SetEndStyle(Style);
    s.C.SelectPen(&pen);
    EXPECT_TRUE(s.C.Pen()->Geometric());
    s.C.DrawLine(30, 50, 70, 50);
    return FindInk(s, Dark);
  };
  const TInk flat = extent(esFlat), square = extent(esSquare);
  ASSERT_GT(flat.Count, 0);
  EXPECT_EQ(flat.MinX, 30);
  // A square end adds half the pen width beyond each end point, which is 2 pixels for a width of
  // 4. A flat end stops at the point itself.
  EXPECT_EQ(square.MinX, flat.MinX - 2);
  EXPECT_EQ(square.MaxX, flat.MaxX + 2);
  EXPECT_EQ(flat.MaxY - flat.MinY + 1, 4);
}

TEST(JoCanvasSelect, HatchAndPictureBrushes) {
  Surface s(40, 40, clBlue);
  TChartBrush hatch;
  hatch.SetStyle(bsHorizontal);
  // With clNone as the back colour the gaps of the hatch stay unpainted and the background mode
  // becomes transparent; a real back colour fills them.
  s.C.SelectBrushColors(&hatch, clRed, clNone);
  EXPECT_EQ(s.C.GetBackgroundMode(), cbmTransparent);
  s.C.Pen()->SetStyle(psClear);
  s.C.FillRectangle(s.R);
  int red = 0, blue = 0;
  // The hatch lines are horizontal, so a single column meets every one of them. Each pixel must be
  // either a red line or the blue background, with no third colour.
  for (int y = 0; y < 40; ++y) {
    const int p = s.Px(20, y);
    red += p == Rgb(clRed);
    blue += p == Rgb(clBlue);
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);  // the background shows through
  EXPECT_EQ(red + blue, 40);

  s.C.SelectBrushColors(&hatch, clRed, clYellow);
  s.C.FillRectangle(s.R);
  int yellow = 0;
  for (int y = 0; y < 40; ++y) yellow += s.Px(20, y) == Rgb(clYellow);
  // The yellow rows are exactly as many as the blue ones before, so the back colour fills the gaps
  // and leaves the lines alone.
  EXPECT_EQ(yellow, blue);

  TChartBrush pictured;
  TBitmap bmp;
  bmp.SetSize(8, 8);
  bmp.Image().fill(QColor(0, 128, 0));  // a four-colour pattern, quadrants of 4 x 4
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (x < 4 || y < 4) bmp.Image().setPixelColor(x, y, x < 4 ? (y < 4 ? Qt::red : Qt::blue) : Qt::yellow);
  pictured.Image()->SetGraphic(&bmp);
  const TColor before = s.C.Brush()->Color();
  s.C.SelectBrushColors(&pictured, clRed, clWhite);
  EXPECT_EQ(s.C.Brush()->Color().Value, before.Value);  // the pattern, not the colour
  EXPECT_EQ(s.C.GetBackgroundMode(), cbmOpaque);
  s.C.FillRectangle(s.R);
  // The pattern repeats every 8 pixels from the origin: 13 and 21 both leave 5, which falls in the
  // lower right quadrant, the green one.
  EXPECT_EQ(s.Px(13, 21), RGB(0, 128, 0).Value);
}

TEST(JoCanvasSelect, FontZoomAndCharacterSpacing) {
  Surface s;
  TJovFont f;
  f.SetSize(10);
  f.SetInterCharSize(2);
  s.C.SetFontZoom(150);
  s.C.SelectFont(&f);
  // The zoom is a percentage of the font's own size: 10 * 150 / 100 = 15.
  EXPECT_EQ(s.C.Font()->Size(), 15);
  EXPECT_EQ(s.C.ReferenceCanvas()->TextCharacterExtra(), 2);
  // Selecting a font links both ways: the canvas remembers the font, and the font knows the canvas
  // it was selected into.
  EXPECT_EQ(s.C.CurrentFont(), &f);
  EXPECT_EQ(f.Canvas(), &s.C);
}

// ---- Text -------------------------------------------------------------------------

namespace {
// Prepares a font for the text tests. It sets the size to 20 whatever size the font had, so the
// pixel limits in these tests are meant for that size.
void SelectTextFont(Surface& S, TJovFont& F, int Align) {
  F.SetSize(20);
  S.C.SelectFont(&F);
  S.C.SetBackgroundMode(cbmTransparent);
  S.C.SetTextAlignment(Align);
}
}  // namespace

TEST(JoCanvasText, AlignmentPlacesTheInk) {
  struct {
    int Align;
    // The limits leave room for the blank margin beside a letter and for differing glyph widths.
    // What they pin down is the side of x = 100 on which the text lies.
    int MinLeft, MaxLeft, MinRight, MaxRight;
  } cases[] = {{TA_LEFT, 100, 104, 120, 200}, {TA_RIGHT, 0, 80, 96, 100}, {TA_CENTER, 50, 95, 105, 150}};
  for (const auto& c : cases) {
    Surface s(200, 100);
    TJovFont f;
    SelectTextFont(s, f, c.Align);
    s.C.OutputText(100, 30, QStringLiteral("HHHH"));
    const TInk ink = FindInk(s, Dark);
    EXPECT_GE(ink.MinX, c.MinLeft) << c.Align;
    EXPECT_LE(ink.MinX, c.MaxLeft) << c.Align;
    EXPECT_GE(ink.MaxX, c.MinRight) << c.Align;
    EXPECT_LE(ink.MaxX, c.MaxRight) << c.Align;
    EXPECT_GE(ink.MinY, 30);
    if (c.Align == TA_CENTER) {
      // Centred ink must have its middle at the reference point, with 2 pixels allowed for uneven
      // margins around the letters.
      EXPECT_NEAR((ink.MinX + ink.MaxX) / 2.0, 100, 2);
    }
  }
}

TEST(JoCanvasText, RotatedTextRunsUpwardsAndAnglesAbove360AreReduced) {
  auto draw = [](int Angle) {
    // The surface is made on the heap so that the lambda can hand it back with its pixels for
    // inspection.
    auto s = std::make_unique<Surface>(200, 200);
    TJovFont f;
    SelectTextFont(*s, f, TA_LEFT);
    s->C.OutputRotatedText(100, 150, QStringLiteral("HHHH"), Angle);
    return s;
  };
  auto at90 = draw(90);
  const TInk ink = FindInk(*at90, Dark);
  ASSERT_GT(ink.Count, 0);
  EXPECT_LE(ink.MaxY, 151);
  EXPECT_LT(ink.MinY, 110);            // the text runs up from the reference point
  EXPECT_LT(ink.MaxX - ink.MinX, 30);  // one line high
  EXPECT_GE(ink.MinX, 99);             // glyph tops face left, towards the reference point
  auto at450 = draw(450);
  // 450 degrees is one full turn plus 90. Comparing whole images also catches a shift or a
  // differently drawn glyph that the ink bounds would miss.
  EXPECT_EQ(at450->Image(), at90->Image());
}

TEST(JoCanvasText, NegativeShadowMovesTheText) {
  auto render = [](int X, int ShadowH) {
    auto s = std::make_unique<Surface>(200, 80);
    TJovFont f;
    // A size of zero never touches Shadow(), since the call alone would create one. The plain
    // renderings therefore come from a font without any shadow.
    if (ShadowH) {
      f.Shadow()->SetHorizSize(ShadowH);
      f.Shadow()->SetColor(clRed);
    }
    SelectTextFont(*s, f, TA_LEFT);
    s->C.OutputText(X, 20, QStringLiteral("HH"));
    return s;
  };
  auto shadowed = render(50, -3), plainAt50 = render(50, 0), plainAt53 = render(53, 0);
  const TInk text = FindInk(*shadowed, Dark), shadow = FindInk(*shadowed, Reddish);
  const TInk at50 = FindInk(*plainAt50, Dark), at53 = FindInk(*plainAt53, Dark);
  // The text is moved by the size of the negative shadow: drawn at 50 with a shadow of -3, it
  // covers the same columns as plain text drawn at 53.
  EXPECT_EQ(text.MinX, at53.MinX);
  EXPECT_EQ(text.MaxX, at53.MaxX);
  EXPECT_EQ(shadow.MinX, at50.MinX);  // the shadow stays at X

  TJovFont f;
  Surface s;
  SelectTextFont(s, f, TA_LEFT);
  const int plain = s.C.MeasureTextWidth(QStringLiteral("Chart"));
  f.Shadow()->SetHorizSize(-4);
  // The width grows by the shadow's size without its sign, as the shadow takes up room on either
  // side. The font isn't selected again, so measuring reads the shadow as it is now.
  EXPECT_EQ(s.C.MeasureTextWidth(QStringLiteral("Chart")), plain + 4);
}

// A font gradient fills the letters, not their rectangle, also after the canvas drew
// without a clip (as the banner does in every frame after the first).
TEST(JoCanvasText, GradientFillsTheLettersOnly) {
  Surface s(300, 80);
  TJovFont f;
  f.SetSize(26);
  f.SetStyle(TFontStyles(fsBold));
  f.Gradient()->SetStartColor(clBlue);
  f.Gradient()->SetEndColor(clRed);
  f.Gradient()->SetVisible(true);
  for (int frame = 0; frame < 3; ++frame) {
    s.Clear(clWhite);  // unclipped
    SelectTextFont(s, f, TA_LEFT);
    s.C.OutputText(10, 10, QStringLiteral("Plotvane Qen"));
    // Accepts anything that isn't nearly white, because the gradient passes through colours that
    // are neither dark nor reddish.
    const TInk ink = FindInk(s, [](int R, int G, int B) { return !(R > 240 && G > 240 && B > 240); });
    ASSERT_GT(ink.Count, 0) << frame;
    // A gradient that filled the whole rectangle would make Count equal to the box. Letters leave
    // gaps, so staying below 60 percent of the box tells the two apart.
    const int box = (ink.MaxX - ink.MinX + 1) * (ink.MaxY - ink.MinY + 1);
    EXPECT_LT(ink.Count, box * 6 / 10) << frame;  // letters, with white between them
  }
}

// ---- Raster ops, clipping, blending -------------------------------------------------

TEST(JoCanvasClip, XorTwiceRestoresThePicture) {
  Surface s;
  s.C.Brush()->SetColor(clTeal);
  s.C.FillRectangle(TRect(20, 20, 60, 60));
  const QImage before = s.Image();
  // In this mode each pixel is combined with the pen's colour by exclusive or, so a second
  // identical stroke undoes the first. Where line and frame cross, both strokes are repeated, and
  // the crossing is restored too.
  s.C.Pen()->SetMode(pmXor);
  s.C.Pen()->SetColor(clWhite);
  s.C.Brush()->SetStyle(bsClear);
  for (int i = 0; i < 2; ++i) {
    s.C.DrawRectangle(10, 10, 70, 70);
    s.C.DrawLine(0, 0, 99, 80);
    if (i == 0) {
      // Without this check the test would also pass if nothing were drawn at all.
      EXPECT_NE(s.Image(), before);
    }
  }
  EXPECT_EQ(s.Image(), before);
}

TEST(JoCanvasClip, RectEllipsePolygonThenRemove) {
  const TPoint triangle[3] = {{0, 0}, {99, 0}, {0, 99}};
  struct {
    const char* Name;
    std::function<void(TJovCanvas3D&)> Clip;
    // Each outside point clearly misses its shape: (3, 3) is about 66 pixels from the centre of a
    // circle of radius 50, and (80, 80) lies far beyond the diagonal x + y = 99.
    TPoint Inside, Outside;
  } cases[] = {
      {"rect", [](TJovCanvas3D& C) { C.ClipToRect(TRect(20, 20, 40, 40)); }, {30, 30}, {10, 10}},
      {"ellipse",
       [](TJovCanvas3D& C) { ClipToEllipse(C.ReferenceCanvas(), TRect(0, 0, 100, 100)); },
       {50, 50},
       {3, 3}},
      {"polygon",
       [&](TJovCanvas3D& C) { ClipToPolygon(C.ReferenceCanvas(), triangle, 3); },
       {10, 10},
       {80, 80}},
  };
  for (const auto& c : cases) {
    Surface s;
    c.Clip(s.C);
    s.Clear(clRed);
    EXPECT_EQ(s.Px(c.Inside.X, c.Inside.Y), Rgb(clRed)) << c.Name;
    EXPECT_EQ(s.Px(c.Outside.X, c.Outside.Y), Rgb(clWhite)) << c.Name;
    s.C.RemoveClipping();
    s.Clear(clBlue);
    // The outside pixel can take the new colour only if RemoveClipping really lifted the clip.
    EXPECT_EQ(s.Px(c.Outside.X, c.Outside.Y), Rgb(clBlue)) << c.Name;
  }
}

TEST(JoCanvasClip, ClipToCube) {
  TView3DOptions o;
  struct {
    bool Ortho;
    int Rotation;
    // Whether ClipToCube clips depends on the view: without the orthogonal mode, rotation 300
    // clips and rotation 200 leaves the whole surface open.
    bool Clipped;
  } cases[] = {{false, 200, false}, {false, 300, true}, {true, 345, true}};
  for (const auto& c : cases) {
    Surface s;
    o.SetOrthogonal(c.Ortho);
    o.SetRotation(c.Rotation);
    s.C.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 100, 100));
    // Follows SetupWindow in each round, so that the cube is clipped with the projection of the
    // current view options.
    s.C.CalcProjection(20, s.R, TRect(20, 20, 80, 80));
    s.C.ClipToCube(TRect(30, 30, 70, 70), 0, 20);
    s.Clear(clRed);
    s.C.RemoveClipping();
    EXPECT_EQ(s.Px(1, 1) == Rgb(clRed), !c.Clipped) << c.Rotation;
    EXPECT_EQ(s.Px(50, 50), Rgb(clRed)) << c.Rotation;
  }
}

TEST(JoCanvasBlend, MixesAtTheTransparency) {
  Surface s(50, 50, clBlack);
  // The rectangle's content is captured here, ordinary drawing follows, and EndBlending mixes the
  // capture back in. Pixels outside the rectangle keep what was drawn, as (5, 5) shows.
  TJovBlend* b = s.C.BeginBlending(TRect(10, 10, 30, 30), 50);
  s.Clear(clWhite);
  s.C.EndBlending(b);
  EXPECT_EQ(s.Px(15, 15), RGB(127, 128, 128).Value);  // white is lowered to red 254 first
  EXPECT_EQ(s.Px(5, 5), Rgb(clWhite));

  b = s.C.BeginBlending(TRect(0, 0, 50, 50), 100);
  s.Clear(clRed);
  s.C.EndBlending(b);
  EXPECT_EQ(s.Px(15, 15), RGB(127, 128, 128).Value);  // 100 restores the capture

  b = s.C.BeginBlending(TRect(-30, -30, -10, -10), 50);
  // A rectangle wholly outside the surface leaves nothing to capture. The blend still has to be
  // passed to EndBlending, and the drawing stays as it is.
  EXPECT_FALSE(b->Valid());
  s.Clear(clBlue);
  s.C.EndBlending(b);
  EXPECT_EQ(s.Px(0, 0), Rgb(clBlue));
}

TEST(JoCanvasBlend, ShadowsPaintTheirStripsOnly) {
  Surface s;
  TJovShadow sh;
  sh.SetColor(clNone);
  sh.SetBothSizes(5);
  // A clNone colour here and a zero size below each have to keep the shadow from leaving red
  // pixels.
  sh.DrawRectShadow(&s.C, TRect(20, 20, 60, 60));
  sh.SetColor(clRed);
  sh.SetBothSizes(0);
  sh.DrawRectShadow(&s.C, TRect(20, 20, 60, 60));
  EXPECT_EQ(FindInk(s, Reddish).Count, 0);
  // With a size of 5 the shadow is the rectangle moved by (5, 5), less the part under the
  // original: the bottom strip covers rows 60 to 64 and starts at x = 25.
  sh.SetBothSizes(5);
  sh.DrawRectShadow(&s.C, TRect(20, 20, 60, 60));
  EXPECT_EQ(s.Px(40, 62), Rgb(clRed));  // bottom strip
  EXPECT_EQ(s.Px(62, 40), Rgb(clRed));  // right strip
  EXPECT_EQ(s.Px(40, 40), Rgb(clWhite));
  EXPECT_EQ(s.Px(22, 62), Rgb(clWhite));  // the strip starts HorizSize right
}

// ---- Projection -------------------------------------------------------------------

TEST(JoCanvasProjection, CasesWorkedByHand) {
  // Chart rectangle (0, 0, 200, 100) and depth 40: origin (100, 50, 20), screen origin
  // (100, 50) plus the offsets.
  struct {
    const char* Name;
    // In orthogonal mode depth moves a point sideways and lifts it by depth times the tangent. At
    // 60 degrees, z = 10 gives x = 110 and y = 50 - 17.3, rounded to 33; at 135 degrees the
    // sideways move goes left.
    bool Ortho;
    // Zoom scales the distance from the origin after depth is added. At 50 percent the point (120,
    // 70, 10) gives (20 + 10) / 2 = 15 across and (20 - 10) / 2 = 5 down, hence (115, 55).
    int OrthoAngle, Zoom, Rotation, Elevation, Tilt, Perspective, HOffset, VOffset;
    TPoint3D P;
    // For the tilt of 30 degrees the point lies (50, 30) from the origin: 50 * 0.866 + 30 * 0.5 =
    // 58.3 and 30 * 0.866 - 50 * 0.5 = 0.98, which round to (158, 51).
    TPoint Expected;
  } cases[] = {
      {"ortho 45", true, 45, 100, 345, 345, 0, 15, 0, 0, {100, 50, 10}, {110, 40}},
      {"ortho 135", true, 135, 100, 345, 345, 0, 15, 0, 0, {100, 50, 10}, {90, 40}},
      {"ortho 90", true, 90, 100, 345, 345, 0, 15, 0, 0, {100, 50, 10}, {110, 40}},
      {"ortho 60", true, 60, 100, 345, 345, 0, 15, 0, 0, {100, 50, 10}, {110, 33}},
      {"zoom 50", true, 45, 50, 345, 345, 0, 15, 0, 0, {120, 70, 10}, {115, 55}},
      {"zoom 200", true, 45, 200, 345, 345, 0, 15, 0, 0, {120, 70, 10}, {160, 70}},
      {"offsets", true, 45, 100, 345, 345, 0, 15, 7, -5, {100, 50, 0}, {107, 45}},
      {"identity", false, 45, 100, 0, 0, 0, 0, 0, 0, {130, 20, 33}, {130, 20}},
      {"rotated", false, 45, 100, 345, 345, 0, 0, 0, 0, {150, 80, 40}, {153, 77}},
      {"perspective", false, 45, 100, 345, 345, 0, 100, 0, 0, {150, 80, 40}, {151, 76}},
      {"tilt 30", false, 45, 100, 0, 0, 30, 0, 0, 0, {150, 80, 40}, {158, 51}},
  };
  InitializeJoCanvas();
  for (const auto& c : cases) {
    TView3DOptions o;
    o.SetOrthogonal(c.Ortho);
    o.SetOrthoAngle(c.OrthoAngle);
    o.SetZoom(c.Zoom);
    o.SetRotation(c.Rotation);
    o.SetElevation(c.Elevation);
    o.SetTilt(c.Tilt);
    o.SetPerspective(c.Perspective);
    o.SetHorizOffset(c.HOffset);
    o.SetVertOffset(c.VOffset);
    TJovCanvas3D canvas;
    canvas.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 200, 100));
    canvas.CalcProjection(40, TRect(0, 0, 200, 100), TRect(0, 0, 200, 100));
    EXPECT_EQ(canvas.ProjectPoint(c.P.X, c.P.Y, c.P.Z), c.Expected) << c.Name;
  }
}

TEST(JoCanvasProjection, UnprojectAndFlatPaints) {
  InitializeJoCanvas();
  TView3DOptions o;
  TJovCanvas3D canvas;
  canvas.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 200, 100));
  canvas.CalcProjection(40, TRect(0, 0, 200, 100), TRect(0, 0, 200, 100));
  TPoint p = canvas.ProjectPoint(130, 70, 10);
  // The coordinates are changed in place. The depth must be the one used for projecting, because a
  // screen point alone fits a different chart point at every depth.
  canvas.UnprojectPoint(p.X, p.Y, 10);
  EXPECT_EQ(p, TPoint(130, 70));

  o.SetOrthogonal(false);
  o.SetPerspective(0);
  // The options have changed, so the window setup and the projection are both run again before the
  // canvas is used with them.
  canvas.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 200, 100));
  canvas.CalcProjection(40, TRect(0, 0, 200, 100), TRect(0, 0, 200, 100));
  int x = 153, y = 77;  // the projection of (150, 80, 40)
  canvas.UnprojectPoint(x, y, 40);
  EXPECT_EQ(TPoint(x, y), TPoint(150, 79));  // Y is recovered from the screen X, off by one here

  canvas.SuspendProjection();
  EXPECT_EQ(canvas.ProjectPoint(5, 6, 70), TPoint(5, 6));
  // While suspended, points pass through and the depth is ignored. The bounds still grow by one to
  // the right and bottom, so that they include the corner pixels.
  EXPECT_EQ(canvas.ProjectedBounds(TRect(1, 2, 3, 4), 9), TRect(1, 2, 4, 5));
  canvas.ResumeProjection();
  EXPECT_NE(canvas.ProjectPoint(5, 6, 70), TPoint(5, 6));

  o.SetZoom(0);
  canvas.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 200, 100));
  x = 17;
  y = 23;
  // A zoom of zero maps everything to one point and has no inverse, so the coordinates have to
  // come back untouched.
  canvas.UnprojectPoint(x, y, 5);
  EXPECT_EQ(TPoint(x, y), TPoint(17, 23));
}

// ---- Buffered display -------------------------------------------------------------

TEST(JoCanvasBuffer, SetupShowAndRepaintFromBuffer) {
  InitializeJoCanvas();
  QImage window(200, 120, QImage::Format_RGB32);
  window.fill(Qt::white);
  TCanvas windowCanvas;
  windowCanvas.SetTarget(&window);
  TJovCanvas3D c;
  // Nothing has been painted yet, so there is no buffer to copy from.
  EXPECT_FALSE(c.RepaintFromBuffer());
  const TRect r = c.SetupWindow(&windowCanvas, nullptr, clWhite, false, TRect(10, 20, 110, 70));
  // Buffered drawing starts at (0, 0) whatever the position in the window; ShowBuffer puts the
  // offset of (10, 20) back when it copies.
  EXPECT_EQ(r, TRect(0, 0, 100, 50));
  ASSERT_NE(c.Buffer(), nullptr);
  EXPECT_EQ(c.Buffer()->size(), QSize(100, 50));
  c.Brush()->SetColor(clRed);
  c.Pen()->SetStyle(psClear);
  c.FillRectangle(r);
  c.ShowBuffer(&windowCanvas, &windowCanvas, TRect(10, 20, 110, 70));
  EXPECT_EQ(Rgb(windowCanvas.Pixel(10, 20)), Rgb(clRed));
  // Right and bottom are exclusive: (109, 69) is the last pixel copied, and (110, 70) keeps the
  // window's white.
  EXPECT_EQ(Rgb(windowCanvas.Pixel(109, 69)), Rgb(clRed));
  EXPECT_EQ(Rgb(windowCanvas.Pixel(9, 19)), Rgb(clWhite));
  EXPECT_EQ(Rgb(windowCanvas.Pixel(110, 70)), Rgb(clWhite));

  // A clean buffer repaints by one copy at the origin of the reference canvas.
  window.fill(Qt::white);
  EXPECT_TRUE(c.RepaintFromBuffer());
  EXPECT_EQ(Rgb(windowCanvas.Pixel(0, 0)), Rgb(clRed));
  // From here the buffer counts as out of date, and the false result tells the caller to paint
  // again.
  c.InvalidateBuffer();
  EXPECT_FALSE(c.RepaintFromBuffer());

  c.SetBufferedDisplay(false);
  EXPECT_EQ(c.Buffer(), nullptr);
  // Without a buffer the drawing goes straight to the window, so the rectangle keeps its window
  // position and the reference canvas is the window's own.
  EXPECT_EQ(c.SetupWindow(&windowCanvas, nullptr, clWhite, false, TRect(10, 20, 110, 70)),
            TRect(10, 20, 110, 70));
  EXPECT_EQ(c.ReferenceCanvas(), &windowCanvas);
}

// ---- 3D helpers and solids ------------------------------------------------------

TEST(JoCanvasSolids, RotatedEllipseFillAndOutline) {
  struct TCounting : TJovCanvas3D {
    int Polygons = 0, Polylines = 0;
    void DrawPolygonAtZ(const TPoint* P, int H, int Z) override {
      ++Polygons;
      TJovCanvas3D::DrawPolygonAtZ(P, H, Z);
    }
    void DrawPolylineAtZ(const TPoint* P, int H, int Z) override {
      ++Polylines;
      TJovCanvas3D::DrawPolylineAtZ(P, H, Z);
    }
  };
  InitializeJoCanvas();
  struct {
    bool ClearBrush, ClearPen;
    // The fill is one polygon and the outline one polyline, and each is left out when its brush or
    // pen is clear.
    int Polygons, Polylines;
  } cases[] = {{true, false, 0, 1}, {false, true, 1, 0}, {false, false, 1, 1}};
  for (const auto& c : cases) {
    TCounting canvas;
    canvas.SetupWindow(nullptr, nullptr, clWhite, false, TRect(0, 0, 100, 100));
    canvas.Brush()->SetStyle(c.ClearBrush ? bsClear : bsSolid);
    canvas.Pen()->SetStyle(c.ClearPen ? psClear : psSolid);
    canvas.DrawRotatedEllipse(10, 20, 90, 60, 0, 30);
    EXPECT_EQ(canvas.Polygons, c.Polygons);
    EXPECT_EQ(canvas.Polylines, c.Polylines);
    // The pen style has to survive the call, including the case where both a fill and an outline
    // are drawn.
    EXPECT_EQ(canvas.Pen()->Style(), c.ClearPen ? psClear : psSolid);
  }
}

// The fill has no seams: every pixel well inside the turned ellipse has the brush's
// colour, along its axes too (centre (50, 40), half axes 40 and 20, turned 30 degrees).
TEST(JoCanvasSolids, RotatedEllipseFillHasNoSeams) {
  Surface s;
  s.C.SetupWindow(nullptr, nullptr, clWhite, false, TRect(0, 0, 100, 100));
  s.Clear(clWhite);
  s.C.Pen()->SetStyle(psClear);
  s.C.Brush()->SetColor(clRed);
  s.C.DrawRotatedEllipse(10, 20, 90, 60, 0, 30);
  const double a = 30 * M_PI / 180;
  int holes = 0;
  // Walks the ellipse along its own axes, u along the long one and v along the short one. The
  // limits of 36 and 17 stay inside the half axes of 40 and 20, so rounding at the edge can't
  // count as a hole.
  for (int u = -36; u <= 36; ++u)
    for (int v = -17; v <= 17; ++v) {
      if ((u / 36.0) * (u / 36.0) + (v / 17.0) * (v / 17.0) > 1) continue;
      const int x = int(std::lround(50 + u * std::cos(a) + v * std::sin(a)));
      // Screen y grows downwards, hence the minus sign: u = 36 with v = 0 lands at (81, 22), up
      // and to the right of the centre.
      const int y = int(std::lround(40 - u * std::sin(a) + v * std::cos(a)));
      if (s.Px(x, y) != RGB(255, 0, 0).Value) ++holes;
    }
  EXPECT_EQ(holes, 0);
}

TEST(JoCanvasSolids, CubeShowsFrontSideAndTopDarkened) {
  Surface s;
  TView3DOptions o;  // orthogonal 45: depth moves right and up one pixel per unit
  s.C.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 100, 100));
  s.C.CalcProjection(0, s.R, TRect(0, 0, 100, 100));
  s.Clear(clWhite);
  s.C.Pen()->SetStyle(psClear);
  s.C.Brush()->SetColor(clRed);
  s.C.DrawCube(30, 60, 40, 80, 0, 20, true);
  EXPECT_EQ(s.Px(45, 60), RGB(255, 0, 0).Value);  // front
  // The side is darkened by 128, so 255 becomes 127, and the top by 64, so it becomes 191. With a
  // depth of 20 the side spans x from 60 to 80 and the top rises from y = 40 to 20.
  EXPECT_EQ(s.Px(70, 55), RGB(127, 0, 0).Value);  // right side
  EXPECT_EQ(s.Px(55, 30), RGB(191, 0, 0).Value);  // top
  EXPECT_EQ(s.Px(20, 60), Rgb(clWhite));          // no left side
  // Shading the faces changes the brush on the way, so the caller's colour has to be back
  // afterwards.
  EXPECT_EQ(s.C.Brush()->Color().Value, clRed.Value);
}

TEST(JoCanvasSolids, ConeAtFullPercentIsACylinderAndLongArrowHeads) {
  auto render = [](bool Cone) {
    auto s = std::make_unique<Surface>();
    TView3DOptions o;
    s->C.SetupWindow(nullptr, &o, clWhite, true, TRect(0, 0, 100, 100));
    s->C.CalcProjection(20, s->R, s->R);
    s->Clear(clWhite);
    s->C.Brush()->SetColor(clBlue);
    if (Cone)
      s->C.DrawCone(true, 30, 20, 70, 80, 0, 20, true, 100);
    else
      s->C.DrawCylinder(true, 30, 20, 70, 80, 0, 20, true);
    return s;
  };
  auto cone = render(true), cyl = render(false);
  EXPECT_EQ(cone->Image(), cyl->Image());
  // Two blank images would also be equal, so this makes sure that a solid was really drawn.
  EXPECT_GT(FindInk(*cyl, [](int R, int G, int B) { return B > 100 && R < 50 && G < 50; }).Count, 500);

  // A cone has no gap where the ring closes, and a horizontal solid seen from the
  // default view shows the cap at its far (right) end.
  Surface v(300, 200);
  TView3DOptions o;
  v.C.SetupWindow(nullptr, &o, clWhite, true, v.R);
  v.C.CalcProjection(60, v.R, TRect(20, 20, 280, 180));
  v.C.Pen()->SetStyle(psClear);
  v.C.Brush()->SetColor(clBlue);
  v.C.DrawCone(true, 20, 100, 80, 190, 0, 30, false, 0);
  EXPECT_EQ(v.Px(82, 147), Rgb(clBlue));
  v.C.DrawCylinder(false, 150, 20, 250, 80, 0, 30, true);
  // The cap's centre is (250, 50) at depth 15, which the view moves to (265, 35). The cap is
  // darkened by 64, so blue 255 becomes 191.
  EXPECT_EQ(v.Px(265, 35), RGB(0, 0, 191).Value);

  Surface s;
  s.C.Pen()->SetStyle(psClear);
  s.C.Brush()->SetColor(clRed);
  // The head size of 100 exceeds the 20 pixels between the two points, so the head has to be cut
  // to that length and must not run past the end at x = 30.
  s.C.DrawArrowAtZ(true, TPoint(10, 50), TPoint(30, 50), 20, 100, 0);
  EXPECT_EQ(s.Px(12, 45), Rgb(clRed));  // the head covers the whole length
  EXPECT_EQ(s.Px(12, 55), Rgb(clRed));
  EXPECT_EQ(s.Px(35, 50), Rgb(clWhite));
}
