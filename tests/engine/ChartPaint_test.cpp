// Whole paints of representative charts, pixel for pixel: the panel's background,
// gradient, border and bevels, the walls in 2D and 3D, the axes with their grids, ticks,
// labels and titles, inverted and zoomed scales. Each picture is pinned by a digest of
// its pixels, and a few pixels of each are checked against values worked out by hand
// from the chart's settings, so that a digest taken from a wrong picture cannot pass.
// When PLOTVANE_PAINT_OUT names a folder, each picture is written there as a PNG.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <functional>
#include <memory>

#include "Chart.h"
#include "Series.h"
#include "TestUtil.h"

namespace {

// Draws charts and single shapes into bitmaps and compares the pixels. Each entry of the case
// table joins a setup, a digest and some pixel checks; the parameterized test prepares a chart,
// runs the setup, draws twice and applies both kinds of check to each pass. The other tests need
// no stored result: they draw the same bevel, line or text in two ways and require equal pictures,
// and for lines and text also the expected pen position. Their canvases are reused from round to
// round, so each round first resets the state and clears the picture.
struct TPaintCase {
  const char* Name;
  int W, H;
  std::function<void(TChart*)> Setup;
  const char* Digest;
  // Checks of single pixels, given the chart as drawn and its picture.
  std::function<void(TChart*, const QImage&)> Check;
};

// Gives the pixel as a TColor, to compare with the chart's own colours. A system colour such as
// clBtnHighlight is an index and not an RGB value, so the checks pass it through ColorToRGB first;
// clGray or clWhite can be compared as they are.
TColor Px(const QImage& I, int X, int Y) { return QColorToColor(I.pixelColor(X, Y)); }

// Hashes four bytes per pixel as they lie in memory, so the picture must be in a 32-bit format;
// the paint test converts to RGB32 before calling. The fourth byte of each pixel counts too, and
// another format would give another digest for the same colours.
QByteArray DigestOf(const QImage& I) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (int y = 0; y < I.height(); ++y)
    h.addData(QByteArrayView(reinterpret_cast<const char*>(I.constScanLine(y)), I.width() * 4));
  return h.result().toHex();
}

// A fast line through Count points rising and falling, on the bottom and left axes.
TFastLineSeries* AddLine(TChart* C, int Count, TColor Color = clRed) {
  // The remainder runs from 0 to 10, so the values stay within -5 to 5: the first four points are
  // -5, -1, 3 and -4. The values are fixed because the digests depend on them.
  auto* s = new TFastLineSeries(nullptr);
  s->SetSeriesColor(Color);
  C->AddSeries(s);
  for (int i = 0; i < Count; ++i) s->AddXY(i, (i * 37) % 11 - 5.0);
  return s;
}

// Fixes both scales, so that they do not follow from the data. The range need not cover the
// points: several cases leave part or all of the line outside it.
void Ranges(TChart* C, double X0, double X1, double Y0, double Y1) {
  C->BottomAxis()->SetRange(X0, X1);
  C->LeftAxis()->SetRange(Y0, Y1);
}

// The back wall is made opaque so that its colour shows; the orthogonal case reads that colour
// back from the picture.
void WallsAndGrid(TChart* C) {
  C->LeftWall()->SetColor(TColor(0x0080FFFF));
  C->LeftWall()->SetSize(6);
  C->BottomWall()->SetSize(5);
  C->BackWall()->SetTransparent(false);
  C->BackWall()->SetColor(TColor(0x00E0E0E0));
  C->BottomAxis()->Grid()->SetVisible(true);
  C->LeftAxis()->Grid()->SetVisible(true);
}

// Built on the first call and kept, so the table is ready whenever the suite asks for its size,
// and an index means the same case to the test and to the name generator. A digest belongs to its
// exact size and Setup: a change to either needs a new digest.
const std::vector<TPaintCase>& Cases() {
  static const std::vector<TPaintCase> cases = {
      {"DefaultWithLine", 1000, 600,
       [](TChart* C) {
         // Ten points reach exactly from 0 to 9 and from -5 (at 0) to 5 (at 8), so the ranges
         // below just enclose the line.
         AddLine(C, 10);
         Ranges(C, 0, 9, -5, 5);
       },
       "c724a098c0c9e90b6333ecdcf3641f95eb4fea8e",
       [](TChart* C, const QImage& I) {
         // The raised outer bevel: light on the top and left edges, dark on the others.
         EXPECT_EQ(Px(I, 0, 0), ColorToRGB(clBtnHighlight));
         EXPECT_EQ(Px(I, 500, 0), ColorToRGB(clBtnHighlight));
         EXPECT_EQ(Px(I, 0, 300), ColorToRGB(clBtnHighlight));
         EXPECT_EQ(Px(I, 999, 300), ColorToRGB(clBtnShadow));
         EXPECT_EQ(Px(I, 500, 599), ColorToRGB(clBtnShadow));
         EXPECT_EQ(Px(I, 999, 599), ColorToRGB(clBtnShadow));
         // Inside the bevel, the panel's colour.
         EXPECT_EQ(Px(I, 1, 1), ColorToRGB(C->Color()));
         // The dotted grid: three pixels on, three off, from the row below the top of the frame.
         const TRect r = C->ChartRect();
         // The red line stays clear of the pixels read here. At 4 its value is 148 % 11 - 5 = 0,
         // halfway down the frame and not near the top; at the left edge it starts from -5, well
         // below the grid line of 0.
         const int x = C->BottomAxis()->ValueToPixel(4);
         for (int k = 0; k < 6; ++k)
           EXPECT_EQ(Px(I, x, r.Top + 1 + k), k < 3 ? clGray : ColorToRGB(C->Color())) << k;
         const int y = C->LeftAxis()->ValueToPixel(0);
         for (int k = 0; k < 6; ++k)
           EXPECT_EQ(Px(I, r.Left + 1 + k, y), k < 3 ? clGray : ColorToRGB(C->Color())) << k;
       }},
      {"BevelsGradientAndOpaqueBack", 640, 420,
       [](TChart* C) {
         C->SetBevelOuter(bvLowered);
         C->SetBevelInner(bvRaised);
         C->SetBevelWidth(3);
         C->SetBorderWidth(2);
         C->Gradient()->SetVisible(true);
         C->Gradient()->SetStartColor(TColor(0x00FFC080));
         C->Gradient()->SetEndColor(clWhite);
         C->BackWall()->SetTransparent(false);
         C->BackWall()->SetColor(TColor(0x00C0FFFF));
         AddLine(C, 5);
         // The line's values, -5 to 5, all lie outside 1000 to 250000, so the line cannot cover
         // the back wall pixel checked below.
         Ranges(C, -1.5, 2.25, 1000, 250000);
         C->LeftAxis()->SetInverted(true);
         C->LeftAxis()->SetMinorTickCount(4);
         C->LeftAxis()->MinorGrid()->SetVisible(true);
         C->BottomAxis()->Title()->SetCaption("Seconds");
         C->LeftAxis()->Title()->SetCaption("Count");
       },
       "522b7abf508525f80fd1481f44da8716ecb20136",
       [](TChart* C, const QImage& I) {
         // Lowered outer bevel of three pixels, the border of two in the panel's colour,
         // the raised inner bevel of three.
         for (int k = 0; k < 3; ++k) {
           // From the left edge, pixels 0 to 2 are the outer bevel, 3 and 4 the border and 5 to 7
           // the inner bevel. From the right edge they are 639 to 637, 636 and 635, and 634 to
           // 632. A lowered bevel has the dark colour at the top and left, a raised one the light
           // colour.
           EXPECT_EQ(Px(I, k, 200), ColorToRGB(clBtnShadow)) << k;
           EXPECT_EQ(Px(I, 639 - k, 200), ColorToRGB(clBtnHighlight)) << k;
           EXPECT_EQ(Px(I, 300, k), ColorToRGB(clBtnShadow)) << k;
           EXPECT_EQ(Px(I, 300, 419 - k), ColorToRGB(clBtnHighlight)) << k;
           EXPECT_EQ(Px(I, 5 + k, 200), ColorToRGB(clBtnHighlight)) << k;
           EXPECT_EQ(Px(I, 300, 5 + k), ColorToRGB(clBtnHighlight)) << k;
           EXPECT_EQ(Px(I, 634 - k, 200), ColorToRGB(clBtnShadow)) << k;
         }
         // The gradient is visible in this case, but it must not reach into the border.
         EXPECT_EQ(Px(I, 3, 200), ColorToRGB(C->Color()));
         EXPECT_EQ(Px(I, 4, 200), ColorToRGB(C->Color()));
         // The back wall fills the inside of its frame.
         const TRect r = C->ChartRect();
         EXPECT_EQ(Px(I, r.Left + 3, r.Top + 2), TColor(0x00C0FFFF));
         // Inverted: the smallest value at the top.
         EXPECT_EQ(C->LeftAxis()->ValueToPixel(1000), r.Top);
       }},
      {"Walls3DOrthogonal", 600, 450,
       [](TChart* C) {
         C->SetView3D(true);
         WallsAndGrid(C);
         AddLine(C, 40, clBlue);
         // The 40 points run from 0 to 39 and from -5 to 5, so the line leaves the range on all
         // four sides and must be cut off there.
         Ranges(C, 5, 30, -4, 4);
       },
       "9e4f6af8585aa696bfac0627097bcc895caf1f51",
       [](TChart* C, const QImage& I) {
         EXPECT_EQ(Px(I, 0, 0), ColorToRGB(clBtnHighlight));
         EXPECT_EQ(Px(I, 599, 449), ColorToRGB(clBtnShadow));
         // The back wall stands behind the chart rectangle, moved by the depth.
         const TRect r = C->ChartRect();
         const TPoint p = C->Canvas()->ProjectPoint(r.Left + 10, r.Top + 10, C->ProjectionDepth());
         EXPECT_EQ(Px(I, p.X, p.Y), TColor(0x00E0E0E0));
       }},
      {"Walls3DRotatedWithGradients", 700, 500,
       [](TChart* C) {
         C->SetView3D(true);
         WallsAndGrid(C);
         C->View3DOptions()->SetOrthogonal(false);
         C->View3DOptions()->SetRotation(335);
         C->View3DOptions()->SetElevation(340);
         C->View3DOptions()->SetPerspective(30);
         C->View3DOptions()->SetZoom(90);
         C->BackWall()->Gradient()->SetVisible(true);
         C->BackWall()->Gradient()->SetStartColor(clYellow);
         C->BackWall()->Gradient()->SetEndColor(clWhite);
         C->BottomWall()->SetTransparency(40);
         AddLine(C, 100, clBlue);
         // Against a scale of a million, values from -5 to 5 keep the line practically on the
         // bottom of the chart.
         Ranges(C, 0, 100, 0, 1e6);
       },
       "56bd9ff6a4390c5ef6710be323e1302227e82d91",
       [](TChart* C, const QImage& I) {
         // Only two corners of the bevel are checked by hand; the turned walls rest on the digest
         // alone.
         Q_UNUSED(C)
         EXPECT_EQ(Px(I, 0, 0), ColorToRGB(clBtnHighlight));
         EXPECT_EQ(Px(I, 699, 499), ColorToRGB(clBtnShadow));
       }},
      {"RoundBorderShadowAndAxesOnEverySide", 500, 380,
       [](TChart* C) {
         C->SetColor(TColor(0x00F0E0D0));
         C->SetBorderRound(12);
         C->Border()->SetVisible(true);
         C->Border()->SetWidth(2);
         C->Shadow()->SetHorizSize(4);
         C->Shadow()->SetVertSize(4);
         TFastLineSeries* a = AddLine(C, 20);
         TFastLineSeries* b = AddLine(C, 20, clGreen);
         // The second line gives the top and right axes a series of their own. Its points run from
         // 0 to 19, so none falls within the top axis's range of 100 to 200.
         b->SetHorizAxis(aTopAxis);
         b->SetVertAxis(aRightAxis);
         a->SetActive(true);
         C->TopAxis()->SetRange(100, 200);
         C->RightAxis()->SetRange(-6, 6);
         C->BottomAxis()->SetLabelsAngle(90);
         C->RightAxis()->Grid()->SetVisible(true);
         C->TopAxis()->Grid()->SetVisible(true);
       },
       "8c9daf9ed9be348689ab3b7ab5f7b3294d3b182c",
       [](TChart* C, const QImage& I) {
         Q_UNUSED(C)
         // The shadow, four pixels right and down of the panel, with the panel's colour
         // in the corner it leaves.
         EXPECT_EQ(Px(I, 498, 1), TColor(0x00F0E0D0));
         EXPECT_EQ(Px(I, 1, 378), TColor(0x00F0E0D0));
         // Column 498 lies in the right strip, 496 to 499, and row 378 in the bottom strip, 376 to
         // 379. The shadow's colour is not named: both strips must differ from the panel and agree
         // with each other.
         EXPECT_NE(Px(I, 498, 200), TColor(0x00F0E0D0));
         EXPECT_NE(Px(I, 250, 378), TColor(0x00F0E0D0));
         EXPECT_EQ(Px(I, 498, 200), Px(I, 250, 378));
       }},
      {"MonochromeLogarithmic", 520, 360,
       [](TChart* C) {
         C->SetMonochrome(true);
         C->SetColor(TColor(0x00FFE0E0));
         C->LeftAxis()->SetLogarithmic(true);
         // A logarithmic scale has no place for zero or less, so it starts at 1. Of the line's
         // values -5, -1, 3, -4 and 0, only 3 lies within the range.
         Ranges(C, 0.25, 12.75, 1, 100000);
         C->BottomAxis()->Grid()->SetVisible(true);
         C->LeftAxis()->Grid()->SetVisible(true);
         AddLine(C, 5);
       },
       "b7ba5952cdceffbba371c80cf7d6c27593b3599d",
       [](TChart* C, const QImage& I) {
         Q_UNUSED(C)
         EXPECT_EQ(Px(I, 0, 0), ColorToRGB(clBtnHighlight));
       }},
      {"LabelShapesExponentsAndBevelledBars", 560, 400,
       [](TChart* C) {
         C->SetColor(clWhite);
         auto* bars = new TBarSeries(nullptr);
         bars->SetSeriesColor(clTeal);
         bars->SetBarStyle(bsBevel);
         C->AddSeries(bars);
         // Even places are doubled, which gives 40000, 40000, 120000, 80000, 200000 and 120000:
         // bars of uneven height whose labels need the exponent format.
         for (int i = 0; i < 6; ++i) bars->AddXY(i, 20000.0 * (i + 1) * ((i % 2) ? 1 : 2));
         C->LeftAxis()->SetAxisValuesFormat("0.0E+00");
         C->LeftAxis()->SetLabelsExponent(true);
         C->LeftAxis()->LabelsFormat()->SetTransparent(false);
         C->LeftAxis()->LabelsFormat()->Brush()->SetColor(clYellow);
         C->BottomAxis()->SetLabelsAngle(45);
         C->BottomAxis()->Title()->SetCaption("Week");
         C->BottomAxis()->Title()->Font()->SetSize(14);
       },
       "554e43d8d539b1d54ffa588c95269487c8b14b0e",
       [](TChart* C, const QImage& I) {
         EXPECT_EQ(Px(I, 1, 1), clWhite);
         // A bar's bevel: its lit top edge, one pixel inside the bar's outline.
         TCustomBarSeries* bars = static_cast<TCustomBarSeries*>(C->Series(0));
         // Setup adds the bars as the only series, which is what makes the cast of series 0 valid.
         // The bar at 1 is 40000 high, so ten pixels below its top is still inside it, on the
         // face.
         const int x = C->BottomAxis()->ValueToPixel(bars->XValues()->Value[1]);
         const int top = C->LeftAxis()->ValueToPixel(bars->YValues()->Value[1]);
         EXPECT_NE(Px(I, x, top + 1), Px(I, x, top + 10));
       }},
  };
  return cases;
}

// The parameter is an index into Cases(), not the case itself.
class ChartPaint : public ::testing::TestWithParam<size_t> {};

// The first pixels where two pictures differ, for the failure message.
std::string Differences(const QImage& A, const QImage& B) {
  if (A.size() != B.size()) return "sizes differ";
  const QImage a = A.convertToFormat(QImage::Format_RGB32), b = B.convertToFormat(QImage::Format_RGB32);
  std::string out;
  // The count goes up only for pixels that differ, since the comparison comes first, and only the
  // first eight are written, row by row. The mask drops the alpha byte, leaving six hex digits for
  // each picture. Equal pictures give an empty text.
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && n++ < 8)
        out += QString::asprintf(" (%d,%d) %06x/%06x", x, y, a.pixel(x, y) & 0xFFFFFF, b.pixel(x, y) & 0xFFFFFF)
                   .toStdString();
  return out;
}

// Two pictures of one size, the first drawn through a chart canvas, the other straight
// on its own canvas, for drawing one thing both ways.
struct TTwoPictures {
  // Canvas draws on the canvas of ByCanvas, so the bitmaps are declared before it and outlive it.
  TBitmap ByCanvas, ByLines;
  TJovCanvas3D Canvas;
  TTwoPictures(int W, int H) {
    ByCanvas.SetSize(W, H);
    ByLines.SetSize(W, H);
    Canvas.AttachCanvas(ByCanvas.Canvas());
  }
};

// The bitmap's canvas, cleared to white with a solid brush and no clip, its pen in Mode.
TCanvas* Cleared(TBitmap& B, TPenMode Mode, bool AntiAlias) {
  TCanvas* c = B.Canvas();
  // The clip of the previous round must go before the fill, or the pixels outside it would keep
  // their old contents. Callers set their own clip after this call for the same reason.
  c->RemoveClip();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clWhite);
  c->FillRect(TRect(0, 0, B.Width(), B.Height()));
  c->Pen()->SetMode(Mode);
  c->SetAntiAlias(AntiAlias);
  return c;
}

// A bevel frame the way the lines draw it: Width rings, each with the top and left edges
// in the first colour and the right and bottom ones in the second.
void BevelByLines(TCanvas* C, const TRect& R, TColor TopLeft, TColor BottomRight, int Width) {
  // Right and Bottom of R lie just outside it, while the lines need the last pixel inside: 2,3 to
  // 7,9 becomes 2,3 to 6,8.
  TRect r(R.Left, R.Top, R.Right - 1, R.Bottom - 1);
  for (int i = 0; i < Width; ++i) {
    C->Pen()->SetColor(TopLeft);
    const TPoint a[3] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
    C->Polyline(a, 3);
    C->Pen()->SetColor(BottomRight);
    // The last point lies one pixel past the left edge because a GDI polyline stops short of its
    // end point. The bottom left corner thus takes the second colour.
    const TPoint b[3] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}};
    C->Polyline(b, 3);
    // In a narrow rectangle the edges cross: from 0 to 0, the next ring runs from 1 to -1. It is
    // drawn all the same, and the frame must match even that.
    r = TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  }
}

}  // namespace

TEST(ChartPaintBevel, FramesSetThePixelsOfTheirLines) {
  TTwoPictures two(30, 20);
  TBitmap &byFrame = two.ByCanvas, &byLines = two.ByLines;
  TJovCanvas3D& canvas = two.Canvas;
  struct TMode {
    TPenMode Mode;
    bool AntiAlias, Clip;
  };
  int compared = 0;
  // The positions put the frame inside the 30 by 20 bitmap, across its edges (25 + 9 = 34) and
  // across those of the clip. Widths of 0 and 1 with up to three rings bring in the crossed rings.
  for (const TMode mode : {TMode{pmCopy, false, false}, TMode{pmCopy, false, true}, TMode{pmXor, false, false},
                           TMode{pmCopy, true, false}})
    for (int left : {-3, 0, 2, 3, 25})
      for (int top : {-2, 0, 3, 5, 16})
        for (int w : {0, 1, 2, 3, 4, 5, 9})
          for (int h : {1, 2, 3, 6})
            for (int width : {1, 2, 3}) {
              const TRect r(left, top, left + w, top + h);
              for (TBitmap* b : {&byFrame, &byLines}) {
                TCanvas* c = Cleared(*b, mode.Mode, mode.AntiAlias);
                c->Pen()->SetStyle(psSolid);
                c->Pen()->SetWidth(1);
                if (mode.Clip) c->IntersectClip(TRegion::FromRect(TRect(2, 3, 27, 15)));
              }
              canvas.DrawBevelFrame(r, clBlue, clRed, width);
              BevelByLines(byLines.Canvas(), r, clBlue, clRed, width);
              byFrame.Canvas()->EndPaint();
              byLines.Canvas()->EndPaint();
              ASSERT_EQ(byFrame.ToImage(), byLines.ToImage())
                  << Differences(byFrame.ToImage(), byLines.ToImage()) << " rect " << left << "," << top << " " << w << "x" << h << " width " << width << " mode "
                  << int(mode.Mode) << (mode.AntiAlias ? " antialiased" : "") << (mode.Clip ? " clipped" : "");
              ++compared;
            }
  // Guards against lists that leave nothing to compare; as they stand, they make 4 * 5 * 5 * 7 * 4
  // * 3 = 8400 rounds.
  EXPECT_GT(compared, 0);
}

TEST_P(ChartPaint, PixelsStayAsTheyWere) {
  const TPaintCase& c = Cases()[GetParam()];
  std::unique_ptr<TChart> chart(new TChart(nullptr));
  chart->SetBounds(0, 0, c.W, c.H);
  // These defaults come before Setup, so that a case can override them, as the two with 3D walls
  // do.
  chart->SetView3D(false);
  chart->Legend()->SetVisible(false);
  c.Setup(chart.get());
  TBitmap bitmap;
  bitmap.SetSize(c.W, c.H);
  // Twice: what a first paint leaves behind in the chart must not change the second.
  for (int pass = 0; pass < 2; ++pass) {
    // The bitmap is not cleared between the passes, so the second one also shows whether the chart
    // paints over everything the first left there.
    chart->DrawToCanvas(bitmap.Canvas(), TRect(0, 0, c.W, c.H));
    bitmap.Canvas()->EndPaint();
    const QImage image = bitmap.ToImage().convertToFormat(QImage::Format_RGB32);
    const QString out = qEnvironmentVariable("PLOTVANE_PAINT_OUT");
    if (!out.isEmpty() && pass == 0) image.save(QDir(out).filePath(QString::fromLatin1(c.Name) + ".png"));
    // The picture is saved before this check, so it is there to look at when the digest differs.
    // The failure prints the digest found, and the pixel checks still run after it.
    EXPECT_EQ(DigestOf(image).toStdString(), std::string(c.Digest)) << c.Name << " pass " << pass;
    c.Check(chart.get(), image);
  }
  // The series were created without an owner, so they are released here while the chart still
  // exists.
  chart->FreeAllSeries(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartPaint, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& Info) {
                           // googletest takes only letters, digits and underscores in these names
                           // and needs each to be unique, which binds the Name of every case.
                           return std::string(Cases()[Info.param].Name);
                         });

TEST(ChartPaintLines, StraightLinesSetThePixelsOfTheirStrokes) {
  TTwoPictures two(24, 18);
  TBitmap &byCanvas = two.ByCanvas, &byLines = two.ByLines;
  TJovCanvas3D& canvas = two.Canvas;
  struct TMode {
    int Width;
    TPenMode Mode;
    bool AntiAlias;
    int Clip;  // 0 none, 1 one rectangle, 2 two
    bool Geometric = false;
    TPenEndCap Cap = pecRound;
    TPenStyle Style = psSolid;
  };
  const TMode modes[] = {{2, pmCopy, false, 0},
                         {2, pmCopy, false, 1},
                         {2, pmCopy, false, 2},
                         {2, pmXor, false, 0},
                         {2, pmCopy, true, 0},
                         {1, pmCopy, false, 0},
                         {3, pmCopy, false, 1},
                         {2, pmCopy, false, 0, true, pecRound},
                         {2, pmCopy, false, 1, true, pecFlat},
                         {2, pmCopy, false, 0, true, pecSquare},
                         {2, pmCopy, false, 0, true, pecFlat, psDash},
                         {2, pmCopy, false, 0, false, pecRound, psDot}};
  // The ends come in both directions and also equal, such as 26 to -3 and 17 to 17. 17 and 23 are
  // the last row and column of the 24 by 18 picture. 1 << 29 lies far outside it, yet the span
  // from -(1 << 29) to 1 << 29 is 1 << 30 and still fits an int.
  for (const TMode& mode : modes)
    for (int a : {-(1 << 29), -4, -1, 0, 1, 5, 17, 23, 26})
      for (int b : {-3, 0, 2, 6, 17, 22, 23, 25, 1 << 29})
        for (int across : {-(1 << 29), -2, -1, 0, 1, 9, 17, 18, 1 << 29})
          for (bool vertical : {false, true}) {
            for (TBitmap* bm : {&byCanvas, &byLines}) {
              TCanvas* c = Cleared(*bm, mode.Mode, mode.AntiAlias);
              c->Pen()->SetColor(clNavy);
              c->Pen()->SetWidth(mode.Width);
              c->Pen()->SetGeometric(mode.Geometric);
              c->Pen()->SetEndCap(mode.Cap);
              c->Pen()->SetStyle(mode.Style);
              if (mode.Clip == 1) c->IntersectClip(TRegion::FromRect(TRect(3, 2, 20, 15)));
              // The second step cuts a hole, columns 8 to 11 and rows 6 to 9, so the clip is no
              // longer one rectangle. A line at 9, in either direction, can be broken in two by
              // it.
              if (mode.Clip == 2) {
                c->IntersectClip(TRegion::FromRect(TRect(3, 2, 20, 15)));
                c->ExcludeClip(TRect(8, 6, 12, 10));
              }
            }
            TCanvas* lines = byLines.Canvas();
            if (vertical) {
              // At depth 0 the 3D calls must draw just what MoveTo and LineTo draw in the plane of
              // the picture.
              canvas.VertLine3D(across, a, b, 0);
              lines->MoveTo(across, a);
              lines->LineTo(across, b);
            } else {
              canvas.HorizLine3D(a, b, across, 0);
              lines->MoveTo(a, across);
              lines->LineTo(b, across);
            }
            byCanvas.Canvas()->EndPaint();
            lines->EndPaint();
            ASSERT_EQ(byCanvas.ToImage(), byLines.ToImage())
                << Differences(byCanvas.ToImage(), byLines.ToImage()) << (vertical ? " vertical " : " horizontal ")
                << a << ".." << b << " at " << across << " width " << mode.Width << " mode " << int(mode.Mode)
                << " clip " << mode.Clip << (mode.AntiAlias ? " antialiased" : "") << " geometric " << mode.Geometric
                << " cap " << int(mode.Cap) << " style " << int(mode.Style);
            // Equal pixels are not enough: a later LineTo starts from the pen position, so that
            // must end up in the same place too.
            ASSERT_EQ(byCanvas.Canvas()->PenPos(), lines->PenPos());
          }
}

// Unrotated text is placed at its position rather than through a moved painter: the
// pixels must be those of the moved painter.
TEST(ChartPaintText, PlacedTextKeepsThePixelsOfAMovedPainter) {
  constexpr int W = 160, H = 60;
  TBitmap bitmap;
  bitmap.SetSize(W, H);
  TCanvas* c = bitmap.Canvas();
  struct TFontCase {
    const char* Name;
    int Size;
    bool Bold;
  };
  for (const TFontCase f : {TFontCase{"DejaVu Sans", 8, false}, TFontCase{"DejaVu Serif", 13, true},
                            TFontCase{"Liberation Mono", 10, false}})
    for (int align : {TA_LEFT, TA_CENTER, TA_RIGHT, TA_CENTER | TA_BOTTOM, TA_RIGHT | TA_BASELINE})
      for (int mode : {TRANSPARENT, OPAQUE})
        for (const char* text : {"1,250", "-0.125", "Wj", "x"}) {
          c->Font()->SetName(QString::fromLatin1(f.Name));
          c->Font()->SetSize(f.Size);
          c->Font()->SetStyle(f.Bold ? TFontStyles(fsBold) : TFontStyles());
          c->Font()->SetColor(clMaroon);
          c->SetTextAlign(align);
          c->SetBackgroundMode(mode);
          // Set in both modes, although yellow may show only with OPAQUE.
          c->SetBackgroundColor(clYellow);
          c->Brush()->SetStyle(bsSolid);
          c->Brush()->SetColor(clWhite);
          c->FillRect(TRect(0, 0, W, H));
          const int x = 80, y = 30;
          c->TextOut(x, y, QString::fromLatin1(text));
          c->EndPaint();
          const QImage placed = bitmap.ToImage().convertToFormat(QImage::Format_RGB32);

          // The same text through a painter moved to the reference point.
          const QString t = QString::fromLatin1(text);
          const int w = c->TextWidth(t), a = c->TextAscent(), d = c->TextDescent();
          // The alignment flags share bits: TA_CENTER (6) includes TA_RIGHT (2), and TA_BASELINE
          // (24) includes TA_BOTTOM (8). Masking with the larger value and comparing for equality
          // tells them apart: TA_CENTER | TA_BOTTOM is 14, which gives 6 across and 8 down.
          const int h = align & TA_CENTER, v = align & TA_BASELINE;
          const int dx = h == TA_CENTER ? -(w / 2) : h == TA_RIGHT ? -w : 0;
          // The distance from the reference point down to the baseline. With an ascent of 10 and a
          // descent of 3 it is 10 for text hanging from the point, -3 for text standing on it and
          // 0 on the baseline.
          const int dy = v == TA_BASELINE ? 0 : v == TA_BOTTOM ? -d : a;
          QImage moved(W, H, QImage::Format_RGB32);
          moved.fill(Qt::white);
          {
            // The painter lives in a block of its own, so that it has ended before the picture is
            // compared.
            QPainter p(&moved);
            p.setTransform(QTransform::fromTranslate(x, y));
            if (mode == OPAQUE) p.fillRect(QRect(dx, dy - a, w, a + d), ColorToQColor(clYellow));
            p.setPen(ColorToQColor(clMaroon));
            p.setFont(c->Font()->ToQFont());
            QStaticText s(t);
            // Otherwise Qt would inspect the string to decide whether it is rich text.
            s.setTextFormat(Qt::PlainText);
            s.setPerformanceHint(QStaticText::AggressiveCaching);
            s.prepare(QTransform(), c->Font()->ToQFont());
            // Static text is placed by its top left corner and not by its baseline, hence the
            // ascent taken off again.
            p.drawStaticText(QPointF(dx, dy - a), s);
          }
          ASSERT_EQ(placed, moved) << Differences(placed, moved) << " " << f.Name << " " << f.Size << " align "
                                   << align << " mode " << mode << " " << text;
          // The pen moves on by the text's width from the reference point, whatever the alignment:
          // centred text 20 wide at 80 leaves it at 100, not at 90.
          ASSERT_EQ(c->PenPos(), TPoint(x + w, y));
        }
}
