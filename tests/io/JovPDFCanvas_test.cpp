// The PDF canvas: the operators it writes, and whole chart documents judged by qpdf and
// poppler against the same chart drawn into a bitmap.
#include "JovPDFCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "DocumentTestUtil.h"
#include "JovConst.h"
#include "Series.h"

using namespace ExportTest;

namespace {

// A canvas with its reference canvas, drawn on directly.
struct TPdfFixture : TDocumentCanvasFixture<TPDFCanvas, QByteArray> {
  // Another name for the Output the fixture inherits. The tests read it after Finish(), once the
  // whole document has been written.
  QByteArray& Doc = Output;
  // Ends the document. The rectangle is the page, so it has to agree with the 400 by 250 MediaBox
  // and with the 250 that the expected y values are subtracted from.
  void Finish() { C->ShowBuffer(nullptr, nullptr, Rect(0, 0, 400, 250)); }
  // The page's operators alone, readable before Finish(). Latin-1 turns each byte into one
  // character, so nothing is lost or merged on the way to the string checks.
  QString Content() const { return QString::fromLatin1(C->Content()); }
};

// Counts whole lines, not occurrences: "f" matches a line holding just the fill operator, and not
// the letter inside some other operator or text.
int Count(const QString& S, const QString& Line) {
  return int(S.split(QStringLiteral("\r\n")).count(Line));
}

// The file is closed when F goes out of scope, so its bytes are on disk before a tool is given the
// returned name. It lasts only as long as Dir.
QString WriteTemp(const QTemporaryDir& Dir, const QByteArray& Bytes, const QString& Name) {
  const QString N = Dir.filePath(Name);
  QFile F(N);
  F.open(QIODevice::WriteOnly);
  F.write(Bytes);
  return N;
}

// At 72 dots per inch one PDF unit becomes one pixel, so a page and a bitmap of the same chart
// share coordinates. Antialiasing is off to keep flat areas in their exact colours. With
// -singlefile the output is named page.ppm without a page number, which is the name read back
// below.
QImage RenderPdf(const QString& File, const QTemporaryDir& Dir) {
  const QString Root = Dir.filePath(QStringLiteral("page"));
  const TToolResult R = RunTool(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
                                 QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                 QStringLiteral("no"), File, Root});
  EXPECT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  return FromPnm(FileBytes(Root + QStringLiteral(".ppm")));
}

}  // namespace

TEST_F(TPdfFixture, ADocumentWithoutTextHasNoFontObjects) {
  C->Brush()->SetColor(clRed);
  C->DrawRectangle(10, 10, 50, 40);
  Finish();
  const QString S = QString::fromLatin1(Doc);
  EXPECT_TRUE(S.startsWith(QStringLiteral("%PDF-1.4\r\n")));
  // The numbers follow from the object order: with no fonts the outlines are 4, pages 5, resources
  // 6, page 7 and catalog 8. Each font puts three more objects in front of them and shifts them
  // all.
  EXPECT_TRUE(S.contains(QStringLiteral("5 0 obj\r\n<< /Type /Pages\r\n/Kids [7 0 R]")));
  EXPECT_TRUE(S.contains(QStringLiteral("/Font << \r\n>>")));
  EXPECT_TRUE(S.contains(QStringLiteral("/MediaBox [ 0 0 400 250]")));
  // Nine entries: objects 1 to 8 and the free entry 0 that heads the table.
  EXPECT_TRUE(S.contains(QStringLiteral("xref\r\n0 9\r\n0000000000 65535 f\r\n")));
  EXPECT_TRUE(S.contains(QStringLiteral("/Size 9\r\n/Root 8 0 R")));
  EXPECT_TRUE(S.contains(QRegularExpression(QStringLiteral("startxref\r\n\\d{10}\r\n%%EOF\r\n$"))));
  // y flips: the rectangle's bottom 40 lies 210 above the page's foot.
  EXPECT_TRUE(S.contains(QStringLiteral("10.000 210.000 40.000 30.000 re\r\nB\r\n")));
  QTemporaryDir Dir;
  // The string checks above cannot tell whether the cross-reference offsets point at the objects;
  // qpdf follows them and reports damage through its exit code.
  const TToolResult Q = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), WriteTemp(Dir, Doc, "a.pdf")});
  EXPECT_EQ(Q.ExitCode, 0) << Q.Out.toStdString() << Q.Err.toStdString();
}

TEST_F(TPdfFixture, OneFontServesEverySizeAndColourOfAFace) {
  C->Font()->SetName(QStringLiteral("Arial"));
  C->Font()->SetStyle(TFontStyles() | fsBold | fsItalic);
  C->OutputText(10, 10, QStringLiteral("f(x) = a\\b"));
  // Only size and colour change here, so this text has to reuse the first font; the change of name
  // further down is what calls for a second one.
  C->Font()->SetSize(20);
  C->Font()->SetColor(clRed);
  C->OutputText(10, 50, QStringLiteral("big"));
  C->Font()->SetName(QStringLiteral("Times New Roman"));
  C->Font()->SetStyle(TFontStyles() | fsBold);
  C->OutputText(10, 90, QStringLiteral("times"));
  Finish();
  ASSERT_EQ(C->Fonts().size(), 2);
  EXPECT_EQ(C->Fonts()[0].BaseName, QByteArray("Arial,Bold,Italic"));
  // A space would end a PDF name, so it is written as #20.
  EXPECT_EQ(C->Fonts()[1].BaseName, QByteArray("Times#20New#20Roman,Bold"));
  const QString S = Content();
  // Parentheses delimit a PDF string and the backslash escapes, so all three carry a backslash in
  // the file. The pdftotext check at the end shows that they read back as the plain text.
  EXPECT_TRUE(S.contains(QStringLiteral("(f\\(x\\) = a\\\\b) Tj")));
  // The first two texts select F1, at different sizes; the third selects the other font.
  EXPECT_EQ(S.count(QStringLiteral("/F1 ")), 2);
  const QString D = QString::fromLatin1(Doc);
  // Two fonts: objects 4 to 9, outlines 10, pages 11, resources 12, page 13, catalog 14.
  EXPECT_TRUE(D.contains(QStringLiteral("/Kids [13 0 R]")));
  // Objects 1 to 14 and entry 0.
  EXPECT_TRUE(D.contains(QStringLiteral("xref\r\n0 15\r\n")));
  QTemporaryDir Dir;
  const QString N = WriteTemp(Dir, Doc, "f.pdf");
  EXPECT_EQ(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), N}).ExitCode, 0);
  const TToolResult F = RunTool(QStringLiteral("pdffonts"), {N});
  EXPECT_TRUE(F.Out.contains("Arial,Bold,Italic")) << F.Out.toStdString();
  EXPECT_TRUE(F.Out.contains("TrueType"));
  const TToolResult T = RunTool(QStringLiteral("pdftotext"), {N, QStringLiteral("-")});
  EXPECT_TRUE(T.Out.contains("f(x) = a\\b")) << T.Out.toStdString();
}

TEST_F(TPdfFixture, PensBrushesAndPaintingOperators) {
  struct TCase {
    TPenStyle Style;
    const char* Dash;
  };
  // The array gives the lengths of dashes and gaps, the number after it how far into the pattern a
  // line starts: "[2] 1 d" is two on, two off, beginning one unit into the first dash.
  // psDashDotDot and psInsideFrame are expected to write the same empty array as psSolid.
  for (const TCase& K : {TCase{psSolid, "[ ] 0 d"}, TCase{psDash, "[3 3] 0 d"}, TCase{psDot, "[2] 1 d"},
                         TCase{psDashDot, "[3 2] 2 d"}, TCase{psDashDotDot, "[ ] 0 d"},
                         TCase{psInsideFrame, "[ ] 0 d"}}) {
    // Starts the page afresh, so that the startsWith below sees this case's operators and not
    // those of the case before.
    C->SetupWindow(&Ref, nullptr, clWhite, false, Rect(0, 0, 400, 250));
    C->Pen()->SetStyle(K.Style);
    C->Pen()->SetColor(RGB(255, 128, 0));
    C->DrawLine(0, 0, 10, 10);
    // Colour parts are fractions of 255 with two decimals: 128 / 255 = 0.502 gives 0.50. Only the
    // start is compared because the path itself follows.
    EXPECT_TRUE(Content().startsWith(QStringLiteral("1.00 0.50 0.00 RG 1 w ") + QLatin1String(K.Dash)))
        << Content().toStdString();
  }
  // A clear pen draws no line.
  C->SetupWindow(&Ref, nullptr, clWhite, false, Rect(0, 0, 400, 250));
  C->Pen()->SetStyle(psClear);
  C->DrawLine(0, 0, 10, 10);
  // A single pixel is expected to leave no operator either, so the content stays empty after both
  // calls.
  C->SetPixelColor(3, 3, clRed);
  EXPECT_TRUE(Content().isEmpty()) << Content().toStdString();
  // Filled without outline, with outline, outline only, and nothing at all.
  C->Pen()->SetStyle(psSolid);
  C->Brush()->SetStyle(bsSolid);
  // The pen is solid here, yet FillRectangle must write "f" and not "B": it ignores the pen, while
  // DrawRectangle follows both pen and brush.
  C->FillRectangle(Rect(0, 0, 5, 5));
  C->DrawRectangle(0, 0, 5, 5);
  C->Brush()->SetStyle(bsClear);
  C->DrawRectangle(0, 0, 5, 5);
  C->Pen()->SetStyle(psClear);
  C->DrawRectangle(0, 0, 5, 5);
  C->FillRectangle(Rect(0, 0, 5, 5));
  const QString S = Content();
  EXPECT_EQ(Count(S, QStringLiteral("f")), 1);
  EXPECT_EQ(Count(S, QStringLiteral("B")), 1);
  EXPECT_EQ(Count(S, QStringLiteral("S")), 1);
  // Five calls but three paths: where neither pen nor brush paints, even the rectangle itself is
  // left out.
  EXPECT_EQ(S.count(QStringLiteral(" re")), 3);
}

TEST_F(TPdfFixture, ArcsTurnThroughTheirSweepInQuarterSegments) {
  struct TCase {
    // Only the direction of a ray counts. The points below lie about 100 from the centre while the
    // circle's radius is 50.
    int X3, Y3, X4, Y4;  // start and end rays around the centre (100, 100)
    int Segments;
  };
  // Both rays right: a full turn. A quarter: one. A half: two. 350 to 10 degrees: 340 clockwise.
  const double a350 = 350 * M_PI / 180, a10 = 10 * M_PI / 180;
  // Angles grow counterclockwise from the right, and canvas y grows downwards, so (100, 0) is 90
  // degrees. The last case starts at (198, 117), just below the right, and ends at (198, 83), just
  // above it: its 340 degrees need 340 / 90 = 3.8, rounded up to four segments.
  for (const TCase& K : {TCase{200, 100, 200, 100, 4}, TCase{200, 100, 100, 0, 1}, TCase{200, 100, 0, 100, 2},
                         TCase{100 + int(std::lround(100 * std::cos(a350))), 100 - int(std::lround(100 * std::sin(a350))),
                               100 + int(std::lround(100 * std::cos(a10))), 100 - int(std::lround(100 * std::sin(a10))),
                               4}}) {
    C->SetupWindow(&Ref, nullptr, clWhite, false, Rect(0, 0, 400, 250));
    C->DrawArc(50, 50, 150, 150, K.X3, K.Y3, K.X4, K.Y4);
    // One Bezier curve covers at most a quarter turn, so the number of " c" lines shows the sweep
    // that was taken.
    EXPECT_EQ(Content().count(QStringLiteral(" c\r\n")), K.Segments) << Content().toStdString();
  }
  // The clockwise arc passes the bottom (page y below the centre's 150), not the top.
  EXPECT_FALSE(Content().contains(QStringLiteral(" 200.000 c")));
}

TEST_F(TPdfFixture, EverySaveHasItsRestore) {
  C->ClipToRect(Rect(0, 0, 100, 100));
  C->ClipToRect(Rect(10, 10, 50, 50));
  C->RemoveClipping();
  C->RemoveClipping();
  C->ClipToRect(Rect(0, 0, 20, 20));  // left open: the page closes it
  Finish();
  const QString S = Content();
  // Three clips are opened and two removed, so the counts agree only if finishing the page writes
  // the missing restore.
  EXPECT_EQ(Count(S, QStringLiteral("q")), Count(S, QStringLiteral("Q")));
  // The second clip: its bottom 50 becomes 250 - 50 = 200, followed by width and height 40. Clip
  // rectangles have two decimals where drawn ones have three.
  EXPECT_TRUE(S.contains(QStringLiteral("10.00 200.00 40.00 40.00 re W n")));
}

TEST_F(TPdfFixture, PolylinesAndDonutSlicesAreDrawn) {
  const TPoint P[4] = {{0, 0}, {10, 5}, {20, 0}, {30, 5}};
  // The 3 is the index of the last point, not the number of points: four points give one "m" and
  // three "l".
  C->DrawPolyline(P, 3);
  C->Brush()->SetColor(clGreen);
  C->DrawDonutSlice(100, 100, 50, 50, 0, M_PI / 2, 50);
  const QString S = Content();
  EXPECT_TRUE(S.contains(QStringLiteral("0.000 250.000 m\r\n10.000 245.000 l\r\n20.000 250.000 l\r\n30.000 245.000 l\r\nS")));
  // clGreen is the half-bright green, 128 of 255, hence 0.50 and not 1.00.
  EXPECT_TRUE(S.contains(QStringLiteral("0.00 0.50 0.00 rg")));
  EXPECT_TRUE(S.contains(QStringLiteral("150.000 150.000 m")));  // the outer arc starts at 0 degrees
}

TEST_F(TPdfFixture, TextsOutsideLatinOneReadBack) {
  C->Font()->SetName(QStringLiteral("DejaVu Sans"));
  C->OutputText(10, 10, QStringLiteral("Привет € Ω"));
  Finish();
  QTemporaryDir Dir;
  const QString N = WriteTemp(Dir, Doc, "u.pdf");
  EXPECT_EQ(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), N}).ExitCode, 0);
  // The encoding is named so that the output bytes are UTF-8, as fromUtf8 expects. The text comes
  // back only if the document maps its glyph codes to Unicode; a page that merely looks right
  // would fail here.
  const TToolResult T = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), N,
                                                              QStringLiteral("-")});
  EXPECT_TRUE(QString::fromUtf8(T.Out).contains(QStringLiteral("Привет € Ω"))) << T.Out.toStdString();
}

TEST(PDFFormat, ChartPagesMatchTheBitmap) {
  struct TCase {
    const char* Name;
    std::function<std::unique_ptr<TChart>()> Make;
    QStringList Words;
  };
  const TCase Cases[] = {
      {"flat", [] { return MakeRichChart(320, 240, false); }, {QStringLiteral("Quarterly")}},
      {"3d", [] { return MakeRichChart(320, 240, true); }, {QStringLiteral("Quarterly")}},
      {"pie", [] { return MakePieChart(300, 220); }, {QStringLiteral("Slice0")}},
  };
  for (const TCase& K : Cases) {
    SCOPED_TRACE(K.Name);
    auto Chart = K.Make();
    const int W = Chart->Width(), H = Chart->Height();
    QTemporaryDir Dir;
    const QString N = Dir.filePath(QStringLiteral("c.pdf"));
    TPDFExportFormat F;
    F.SetPanel(Chart.get());
    F.SaveToFile(N);
    const TToolResult Q = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), N});
    EXPECT_EQ(Q.ExitCode, 0) << Q.Out.toStdString();
    const QImage Bitmap = ChartPixels(Chart.get(), W, H);
    const QImage Page = RenderPdf(N, Dir);
    // Has to stop the test on failure: the comparisons below use the same coordinates in both
    // pictures.
    ASSERT_EQ(Page.size(), QSize(W, H));
    const auto [Bad, All] = FlatAreaMismatches(Bitmap, Page);
    // Guards the next check, which would mean little if hardly any pixels were compared. For 320
    // by 240 more than 19200 must count; of 40000 compared, fewer than 800 may differ.
    EXPECT_GT(All, W * H / 4);
    EXPECT_LT(Bad, All / 50) << Bad << " of " << All;
    // Each word lies where the bitmap shows text.
    const TToolResult T = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), N, QStringLiteral("-")});
    const QString Html = QString::fromUtf8(T.Out);
    for (const QString& Word : K.Words) {
      // The word follows its box directly in the output, so the four captured numbers belong to
      // it. It need only begin with the expected text.
      const QRegularExpression Re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                 "yMax=\"([\\d.]+)\">") +
                                  Word);
      const auto M = Re.match(Html);
      ASSERT_TRUE(M.hasMatch()) << Html.toStdString();
      const QRectF Box(QPointF(M.captured(1).toDouble(), M.captured(2).toDouble()),
                       QPointF(M.captured(3).toDouble(), M.captured(4).toDouble()));
      EXPECT_TRUE(HasDarkPixels(Bitmap, Box));
      EXPECT_TRUE(HasDarkPixels(Page, Box));
    }
  }
}

TEST(PDFFormat, NumbersAreFixedPointWithAPoint) {
  struct TCase {
    double V;
    int Decimals;
    const char* Text;
  };
  // PDF numbers have no exponent form, so huge values are held at 15 zeros after the 1, and NaN
  // and infinity become zero. A value that rounds to zero loses its sign, as -0.0004 does, and
  // rounding carries into the whole part: 0.9996 gives 1.000.
  const TCase Cases[] = {
      {0, 3, "0.000"},          {-0.0, 3, "0.000"},      {-0.0004, 3, "0.000"}, {12, 3, "12.000"},
      {-7, 3, "-7.000"},        {600, 2, "600.00"},      {2.5, 2, "2.50"},      {-3.14159, 3, "-3.142"},
      {0.9996, 3, "1.000"},     {943.5364, 3, "943.536"}, {1e300, 2, "1000000000000000.00"},
      {-1e300, 0, "-1000000000000000"}, {std::nan(""), 3, "0.000"}, {HUGE_VAL, 3, "0.000"},
  };
  for (const TCase& K : Cases) {
    // The bytes already there must survive, since the function appends.
    QByteArray B = "x ";
    AppendFixed(B, K.V, K.Decimals);
    EXPECT_EQ(B, QByteArray("x ") + K.Text) << K.V;
  }
}

TEST(PDFFormat, ADenseFastLineKeepsItsColumnsAndItsPicture) {
  // Many points per pixel column, each column spanning a band of pixels.
  const int W = 400, H = 250;
  auto Chart = std::make_unique<TChart>(nullptr);
  Chart->SetBounds(0, 0, W, H);
  Chart->SetColor(clWhite);
  Chart->SetView3D(false);
  Chart->Legend()->SetVisible(false);
  auto* Line = new TFastLineSeries(Chart.get());
  Line->SetParentChart(Chart.get());
  Line->SetSeriesColor(clRed);
  // At least 500 points fall on a pixel column. The second term scatters them over 0 to 5 units,
  // which gives each column its band. The product stays below 1.6e9 and so fits an int; many more
  // points would overflow it.
  for (int i = 0; i < 200000; ++i) Line->AddXY(i, 50 + 30 * std::sin(i / 8000.0) + ((i * 7919) % 101) / 20.0);
  QTemporaryDir Dir;
  const QString N = Dir.filePath(QStringLiteral("dense.pdf"));
  TPDFExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(N);
  const QByteArray File = FileBytes(N);
  EXPECT_TRUE(File.contains("/FlateDecode"));
  const TToolResult Q = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), N});
  EXPECT_EQ(Q.ExitCode, 0) << Q.Out.toStdString();
  // The plain document, and the reduced line stays a few points per column.
  const QByteArray Plain = F.RenderPDF(false);
  // The limit is 2400 line operators, axes included, for 200000 points, so the line cannot have
  // been written point by point.
  EXPECT_LT(Plain.count(" l\r\n"), 6 * W);
  EXPECT_LT(File.size(), Plain.size() / 3);
  const QString P = WriteTemp(Dir, Plain, "plain.pdf");
  // RenderPdf always writes page.ppm. A directory of its own keeps the second rendering from
  // finding the first one's picture should the tool fail.
  QTemporaryDir PlainDir;
  const QImage Deflated = RenderPdf(N, Dir), Text = RenderPdf(P, PlainDir);
  ASSERT_EQ(Deflated.size(), QSize(W, H));
  // Compression may change the bytes only, never the picture.
  EXPECT_TRUE(Deflated == Text);
  // Each column's red span on the page lies within the spans of the bitmap's column and
  // its neighbours, and holds the bitmap's own, within a pixel: no extreme is lost, none
  // added. (A document line is centred on its coordinate, the bitmap's fills the pixel to its
  // right, so strokes bleed half a pixel sideways.)
  const QImage Bitmap = ChartPixels(Chart.get(), W, H);
  auto Red = [](QRgb C) { return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90; };
  auto Span = [&](const QImage& I, int X) {
    // The empty span: any real row is below H and above -1, so the first red pixel replaces both
    // ends, and merging an empty span changes nothing. Columns outside the picture return it too,
    // which lets Around work at both edges.
    std::pair<int, int> R{H, -1};
    if (X < 0 || X >= W) return R;
    for (int y = 0; y < H; ++y)
      if (Red(I.pixel(X, y))) R = {std::min(R.first, y), std::max(R.second, y)};
    return R;
  };
  auto Around = [&](const QImage& I, int X) {
    std::pair<int, int> R{H, -1};
    for (int d = -1; d <= 1; ++d) {
      const auto S = Span(I, X + d);
      R = {std::min(R.first, S.first), std::max(R.second, S.second)};
    }
    return R;
  };
  int Columns = 0, Same = 0;
  for (int x = 0; x < W; ++x) {
    const auto B = Span(Bitmap, x), P = Span(Deflated, x);
    // A column without red in the bitmap, such as the margins, has nothing to compare.
    if (B.second < 0) continue;
    ++Columns;
    const auto BA = Around(Bitmap, x), PA = Around(Deflated, x);
    // Checked both ways. If the bitmap's three columns span 100 to 120, the page's column must
    // stay within 99 to 121; the swapped check catches a page whose band is too short.
    if (P.first >= BA.first - 1 && P.second <= BA.second + 1 && B.first >= PA.first - 1 && B.second <= PA.second + 1)
      ++Same;
  }
  // Without enough columns holding the line the percentage below would prove little.
  EXPECT_GT(Columns, W / 2);
  EXPECT_GE(Same, Columns * 95 / 100) << Same << " of " << Columns;
}

TEST(PDFFormat, RegisteredWithItsTextsAndThePanelSize) {
  EXPECT_EQ(TPDFExportFormat().Description(), QStringLiteral("as &PDF"));
  EXPECT_EQ(TPDFExportFormat().FileFilter(), QStringLiteral("PDF files (*.pdf)|*.pdf"));
  EXPECT_EQ(TPDFExportFormat().FileExtension(), QStringLiteral("pdf"));
  InitializeJovPDFCanvas();
  // The list is searched by the class's Qt meta-object, after the initialisation and before the
  // matching finalisation.
  EXPECT_GE(JovExportFormats->IndexOf(&TPDFExportFormat::staticMetaObject), 0);
  FinalizeJovPDFCanvas();
  auto Chart = std::make_unique<TChart>(nullptr);
  Chart->SetBounds(0, 0, 400, 250);
  TCanvas3D* Own = Chart->Canvas();
  TPDFExportFormat F;
  F.SetPanel(Chart.get());
  const QByteArray Doc = F.RenderPDF();
  EXPECT_TRUE(Doc.contains("/MediaBox [ 0 0 400 250]"));
  // Rendering must leave the chart with the canvas it had before, or its later drawing would not
  // go where it did.
  EXPECT_EQ(Chart->Canvas(), Own);
}
