// The PostScript canvas: the lines it writes, and whole charts rendered by ghostscript
// against the same chart drawn into a bitmap.
#include "JovPSCanvas.h"

#include <gtest/gtest.h>

#include "Clipbrd.h"
#include "DocumentTestUtil.h"

using namespace ExportTest;

namespace {

// Draws on the PostScript canvas and checks the lines it writes, then exports whole charts and has
// ghostscript turn them back into pixels and text. The fixture has a 400 by 250 document open when
// a test begins, so lines can be read right after a drawing call; ShowBuffer is needed only to see
// the document closed. Canvas y grows downwards and page y upwards, so expected values are 250
// minus the canvas y. The chart tests set a format's panel, save, and compare the rendered page
// with the chart's own bitmap.
struct TEpsFixture : TDocumentCanvasFixture<TEPSCanvas, QStringList> {
  QStringList& Lines = Output;
  // The lines after the header and prolog.
  QStringList Body() const { return Lines.mid(Lines.indexOf(QStringLiteral("%%EndProlog")) + 3); }
};

// Ghostscript's picture of an EPS file, cropped to its bounding box at one pixel a unit.
QImage RenderEps(const QString& File, const QTemporaryDir& Dir) {
  // One alpha bit for text and graphics turns antialiasing off, so flat areas keep exact colours
  // for the comparison.
  const QString Out = Dir.filePath(QStringLiteral("page.ppm"));
  const TToolResult R = RunTool(
      QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                             QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"), QStringLiteral("-r72"),
                             QStringLiteral("-sDEVICE=ppmraw"), QStringLiteral("-dTextAlphaBits=1"),
                             QStringLiteral("-dGraphicsAlphaBits=1"), QStringLiteral("-sOutputFile=") + Out, File});
  EXPECT_EQ(R.ExitCode, 0) << R.Out.toStdString() << R.Err.toStdString();
  return FromPnm(FileBytes(Out));
}

}  // namespace

TEST_F(TEpsFixture, HeaderBoundingBoxAndLanguageLevel) {
  EXPECT_EQ(Lines[0], QStringLiteral("%!PS-Adobe-3.0 EPSF-3.0"));
  EXPECT_EQ(Lines[1], QStringLiteral("%%BoundingBox: 0 0 400 250"));
  // The rectangle operators used are level 2, and so is the declaration.
  EXPECT_TRUE(Lines.contains(QStringLiteral("%%LanguageLevel: 2")));
  C->Pen()->SetColor(RGB(255, 128, 0));
  C->DrawLine(10, 20, 30, 40);
  // Colour, dash, width and path share one line between "gs" and "gr", so the pen's settings do
  // not reach the next drawing. The y values are 250 - 20 = 230 and 250 - 40 = 210, and the
  // trailing blank belongs to the line.
  EXPECT_EQ(Body().value(0), QStringLiteral("gs 1.00 0.50 0.00 rgb [] 0 sd 1 sw 10 230 m 30 210 l st gr "));
}

TEST_F(TEpsFixture, ClearPensWriteNoLineAndEverySaveIsRestored) {
  C->Pen()->SetStyle(psClear);
  C->DrawLine(0, 0, 10, 10);
  C->SetPixelColor(1, 1, clRed);
  EXPECT_TRUE(Body().isEmpty());
  C->RemoveClipping();  // nothing open: nothing written
  C->ClipToRect(Rect(0, 0, 100, 100));
  C->ClipToRect(Rect(0, 0, 50, 50));
  C->RemoveClipping();
  C->ClipToRect(Rect(0, 0, 20, 20));
  // Two of the three clips are still open here, and finishing the document has to write their
  // restores.
  C->ShowBuffer(nullptr, nullptr, Rect(0, 0, 400, 250));
  int Depth = 0;
  for (const QString& L : Lines) {
    // Whole words are counted, since one line may hold both a save and its restore. The depth is
    // checked after each line: equal totals alone would miss a restore that comes before its save.
    Depth += L.split(QLatin1Char(' ')).count(QStringLiteral("gs"));
    Depth -= L.split(QLatin1Char(' ')).count(QStringLiteral("gr"));
    EXPECT_GE(Depth, 0);
  }
  EXPECT_EQ(Depth, 0);
}

TEST_F(TEpsFixture, PiesArcsPolylinesAndFontNames) {
  C->DrawPie(0, 0, 100, 60, 50, 0, 0, 30);
  // The box gives the centre (50, 30), at page y 220, and radii 50 and 30. The rays point up and
  // left, so 90 and 180 degrees. The digits just below those are compared as text, so a change in
  // the conversion to degrees shows here.
  EXPECT_TRUE(Body().contains(QStringLiteral("50 220 50.00 30.00 89.9999999951583 179.999999990317 pie")));
  const TPoint P[3] = {{0, 0}, {10, 5}, {20, 0}};
  // As on the PDF canvas, the number is the last index: 2 for three points.
  C->DrawPolyline(P, 2);
  EXPECT_TRUE(Body().contains(QStringLiteral("10 245 l")));
  C->Font()->SetName(QStringLiteral("Times New Roman"));
  C->Font()->SetStyle(TFontStyles() | fsBold);
  // A blank would end a PostScript name, so blanks are dropped and the style is joined with a
  // hyphen.
  EXPECT_EQ(C->FontName(), QStringLiteral("TimesNewRoman-Bold"));
  C->OutputText(10, 10, QStringLiteral("a(b)"));
  EXPECT_TRUE(Body().contains(QStringLiteral("(a\\(b\\)) ltext")));
  for (const QString& L : Body()) EXPECT_FALSE(L.contains(QStringLiteral("/Times New"))) << L.toStdString();
}

TEST(EPSFormat, ChartPagesMatchTheBitmap) {
  struct TCase {
    const char* Name;
    std::function<std::unique_ptr<TChart>()> Make;
    const char* Word;
  };
  const TCase Cases[] = {
      {"flat", [] { return MakeRichChart(320, 240, false); }, "Quarterly"},
      {"3d", [] { return MakeRichChart(320, 240, true); }, "Quarterly"},
      {"pie", [] { return MakePieChart(300, 220); }, "Slice0"},
  };
  for (const TCase& K : Cases) {
    SCOPED_TRACE(K.Name);
    auto Chart = K.Make();
    const int W = Chart->Width(), H = Chart->Height();
    QTemporaryDir Dir;
    const QString N = Dir.filePath(QStringLiteral("c.eps"));
    TEPSExportFormat F;
    F.SetPanel(Chart.get());
    F.SaveToFile(N);
    // The box must be the chart's exact size: the rendering is cropped to it, and the size check
    // below depends on that.
    EXPECT_TRUE(FileBytes(N).contains("%%BoundingBox: 0 0 " + QByteArray::number(W) + ' ' + QByteArray::number(H) +
                                      "\r\n"));
    const QImage Bitmap = ChartPixels(Chart.get(), W, H);
    const QImage Page = RenderEps(N, Dir);
    ASSERT_EQ(Page.size(), QSize(W, H));
    const auto [Bad, All] = FlatAreaMismatches(Bitmap, Page);
    EXPECT_GT(All, W * H / 4);
    EXPECT_LT(Bad, All / 50) << Bad << " of " << All;
    // The txtwrite device prints the page's text instead of painting it, so the word must be there
    // as text and not only as shapes.
    const TToolResult T = RunTool(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"),
                                                         QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                                         QStringLiteral("-sDEVICE=txtwrite"),
                                                         QStringLiteral("-sOutputFile=-"), N});
    EXPECT_TRUE(T.Out.contains(K.Word)) << T.Out.toStdString();
  }
}

TEST(EPSFormat, TextsOutsideLatinOneAreDrawn) {
  auto Chart = MakeChart(200, 120);
  Chart->Title()->Text()->Add(QStringLiteral("Ωмега"));
  QTemporaryDir Dir;
  const QString N = Dir.filePath(QStringLiteral("u.eps"));
  TEPSExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(N);
  const QImage Bitmap = ChartPixels(Chart.get(), 200, 120);
  const QImage Page = RenderEps(N, Dir);
  // The title's dark pixels, found where the bitmap has them.
  int Both = 0, InBitmap = 0;
  // Only the top 25 rows are searched, where the title stands.
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 200; ++x)
      if (qGray(Bitmap.pixel(x, y)) < 100) {
        ++InBitmap;
        // The page's limit is looser, 160 against 100, because two renderers do not shade the same
        // letter alike.
        if (qGray(Page.pixel(x, y)) < 160) ++Both;
      }
  EXPECT_GT(InBitmap, 20);
  // More than half must coincide: of 300 dark pixels, at least 151. Missing letters would leave
  // the page light there.
  EXPECT_GT(Both, InBitmap / 2);
}

TEST(EPSFormat, RegisteredWithItsTexts) {
  EXPECT_EQ(TEPSExportFormat().Description(), QStringLiteral("as PostScript"));
  EXPECT_EQ(TEPSExportFormat().FileFilter(), QStringLiteral("PostScript files (*.eps)|*.eps"));
  // The last line gets its line end too.
  EXPECT_EQ(TEPSExportFormat::JoinLines({QStringLiteral("a"), QStringLiteral("b")}), QByteArray("a\r\nb\r\n"));
}

TEST(EPSFormat, DocumentsAreCopiedAsText) {
  auto Chart = MakeChart(90, 60);
  TEPSExportFormat Eps;
  Eps.SetPanel(Chart.get());
  Eps.CopyToClipboard();
  EXPECT_TRUE(Clipboard()->AsText().startsWith(QStringLiteral("%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 90 60\r\n")));
  // The clipboard's PDF is plain text, uncompressed.
  TPDFExportFormat Pdf;
  Pdf.SetPanel(Chart.get());
  Pdf.CopyToClipboard();
  const QString Text = Clipboard()->AsText();
  EXPECT_TRUE(Text.startsWith(QStringLiteral("%PDF-1.4\r\n")));
  EXPECT_FALSE(Text.contains(QStringLiteral("FlateDecode")));
  // A readable operator shows that the page content itself went out as text.
  EXPECT_TRUE(Text.contains(QStringLiteral(" re\r\n")));
}
