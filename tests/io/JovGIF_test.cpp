// The GIF format: files decoded by giflib's tools hold the chart's pixels when it has
// few colours; reductions and dithers give the palettes they name; compression stays on
// what giflib writes; GIF pictures open through the registry and damaged ones are refused.
#include "JovGIF.h"

#include <gtest/gtest.h>

#include <QSet>

#include "ExportTestUtil.h"

using namespace ExportTest;

namespace {

// gif2rgb's interleaved RGB bytes as a picture.
QImage Gif2Rgb(const QString& Name, int W, int H, const QString& Out) {
  // The option -1 asks for one output file instead of one for each colour. Any failure returns a
  // null image, which callers have to tell apart from a real picture.
  const TToolResult R =
      RunTool(QStringLiteral("gif2rgb"), {QStringLiteral("-1"), QStringLiteral("-o"), Out, Name});
  if (R.ExitCode != 0) return QImage();
  const QByteArray B = FileBytes(Out);
  // The size must match exactly, which keeps the reads below inside the buffer: 97 x 61 pixels
  // need 97 * 61 * 3 = 17751 bytes.
  if (B.size() != qsizetype(W) * H * 3) return QImage();
  QImage I(W, H, QImage::Format_RGB32);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Rows follow each other without padding: in a picture 97 wide, pixel (2, 1) starts at byte
      // (1 * 97 + 2) * 3 = 297.
      const auto* P = reinterpret_cast<const uchar*>(B.constData()) + (size_t(y) * W + x) * 3;
      I.setPixel(x, y, qRgb(P[0], P[1], P[2]));
    }
  return I;
}

// The alpha byte is masked off, so the result can be compared with plain 0xRRGGBB values.
QSet<QRgb> ColoursOf(const QImage& I) {
  QSet<QRgb> S;
  for (int y = 0; y < I.height(); ++y)
    for (int x = 0; x < I.width(); ++x) S.insert(I.pixel(x, y) & 0xFFFFFF);
  return S;
}

}  // namespace

TEST(GIFFormat, GiflibReadsTheChartsPixels) {
  auto Chart = MakeChart(97, 61);
  // The expected pixels are drawn at the saved size, so the comparison involves no scaling.
  const QImage Want = ChartPixels(Chart.get(), 97, 61);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.gif"));
  TGIFExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  const TToolResult Info = RunTool(QStringLiteral("giftext"), {Name});
  ASSERT_EQ(Info.ExitCode, 0) << Info.Err.toStdString();
  EXPECT_TRUE(Info.Out.contains("Width = 97, Height = 61")) << Info.Out.left(300).toStdString();
  // The chart has fewer than 256 colours: "None" keeps every one.
  EXPECT_EQ(DifferentPixels(Gif2Rgb(Name, 97, 61, Dir.filePath(QStringLiteral("c.rgb"))), Want), 0);
}

TEST(GIFFormat, ReductionsAndDithersGiveTheirPalettes) {
  // A gradient: more colours than any palette here.
  QImage Ramp(256, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) Ramp.setPixel(x, y, qRgb(x, 255 - x, (x * 7) & 255));
  struct Case {
    TColorReduction Reduction;
    TDitherMode Dither;
    int MaxColours;
  };
  // MaxColours is an upper limit and not an exact count, since a reduction may need fewer entries
  // than its palette allows.
  for (const Case& C : {Case{rmMonochrome, dmFloydSteinberg, 2}, Case{rmWindowsGray, dmStucki, 4},
                        Case{rmWindows20, dmSierra, 20}, Case{rmNetscape, dmJaJuNI, 216},
                        Case{rmGrayScale, dmSteveArche, 256}, Case{rmWindows256, dmBurkes, 256},
                        Case{rmQuantize, dmNearest, 256}, Case{rmQuantizeWindows, dmFloydSteinberg, 256}}) {
    const TIndexedPicture P = ReduceColors(Ramp, C.Reduction, C.Dither);
    EXPECT_LE(int(P.Palette.size()), C.MaxColours) << C.Reduction;
    // Each pixel is an index into the palette, so one at or past its size would make a reader look
    // up a colour that does not exist.
    for (uchar I : P.Pixels) ASSERT_LT(int(I), int(P.Palette.size()));
  }
  // Dithering a middle gray to black and white mixes both, about half each.
  QImage Gray(32, 32, QImage::Format_RGB32);
  Gray.fill(qRgb(128, 128, 128));
  const TIndexedPicture Mono = ReduceColors(Gray, rmMonochrome, dmFloydSteinberg);
  int White = 0;
  for (uchar I : Mono.Pixels) White += Mono.Palette[I] == 0xFFFFFFu;
  // The picture has 32 * 32 = 1024 pixels, so half is 512; the margin of 40 leaves room for the
  // pattern and the edges.
  EXPECT_NEAR(White, 512, 40);
  const TIndexedPicture Plain = ReduceColors(Gray, rmMonochrome, dmNearest);
  // Without dithering no error is carried from pixel to pixel, so equal grays must all get the
  // same index.
  EXPECT_EQ(QSet<uchar>(Plain.Pixels.begin(), Plain.Pixels.end()).size(), 1);
}

TEST(GIFFormat, OptionsFormChoicesReachTheImage) {
  auto Chart = MakeChart(60, 40);
  TGIFExportFormat F;
  F.SetPanel(Chart.get());
  auto* O = static_cast<TJovGIFOptions*>(F.Options(true));
  EXPECT_EQ(O->CBDither->currentText(), QStringLiteral("Nearest"));
  EXPECT_EQ(O->CBReduction->currentText(), QStringLiteral("None"));
  EXPECT_EQ(O->RGCompression->ItemIndex(), int(gcLZW));
  O->RGCompression->Button(1)->click();
  // Clicking the second button must not move the choice away from LZW.
  EXPECT_EQ(O->RGCompression->ItemIndex(), int(gcLZW));
  // The enum value is used as the list position, so the entries of both boxes must stay in the
  // order of their enums.
  O->CBReduction->setCurrentIndex(int(rmMonochrome));
  O->CBDither->setCurrentIndex(int(dmFloydSteinberg));
  // CreateImage takes over the form's choices when it is called, so they are made first. The
  // caller owns the image.
  std::unique_ptr<TGIFImage> G(F.CreateImage());
  EXPECT_EQ(G->ColorReduction, rmMonochrome);
  EXPECT_EQ(G->DitherMode, dmFloydSteinberg);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("m.gif"));
  G->SaveToFile(Name);
  const QImage Got = Gif2Rgb(Name, 60, 40, Dir.filePath(QStringLiteral("m.rgb")));
  // Needed before the colour check: a null image has no colours at all and would pass it.
  ASSERT_FALSE(Got.isNull());
  // Black and white are removed from the set of colours found; anything left over would be a
  // colour outside the monochrome palette.
  EXPECT_TRUE(ColoursOf(Got).subtract({0x000000, 0xFFFFFF}).isEmpty());
  O->resize(300, 150);
  O->grab().toImage().save(QDir::temp().filePath(QStringLiteral("plotvane-gif-options.png")));
}

TEST(GIFPicture, OpensThroughTheRegistryAndRefusesDamagedFiles) {
  EXPECT_TRUE(TPicture::GraphicFilter().contains(QStringLiteral("*.gif")));
  auto Chart = MakeChart(40, 30);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.gif"));
  TGIFExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  TPicture P;
  P.LoadFromFile(Name);
  EXPECT_EQ(DifferentPixels(P.Graphic()->ToImage().convertToFormat(QImage::Format_RGB32),
                            ChartPixels(Chart.get(), 40, 30)),
            0);
  const QByteArray Good = FileBytes(Name);
  // Three kinds of damage: a real file cut off after 30 bytes, a signature with nothing behind it,
  // and text that is no GIF.
  for (const QByteArray& Bytes : {Good.left(30), QByteArray("GIF89a"), QByteArray("no gif here")}) {
    const QString Bad = Dir.filePath(QStringLiteral("bad.gif"));
    ASSERT_TRUE(WriteTestFile(Bad, Bytes));
    try {
      P.LoadFromFile(Bad);
      ADD_FAILURE() << "no error for " << Bytes.size() << " bytes";
    } catch (const EInvalidGraphic& E) {
      EXPECT_TRUE(E.Message().startsWith(QStringLiteral("GIF error: "))) << E.Message();
    }
    // P still holds the 40-pixel picture loaded above, so a failed load must not clear or replace
    // it.
    EXPECT_EQ(P.Width(), 40);
  }
}

namespace {

// A GIF of a Screen x Screen screen holding one image W x H at Left, 0, two colours,
// its pixels as giflib's encoder writes an 8 x 8 image of index 0.
QByteArray GifOf(int Screen, int Left, int W, int H) {
  QByteArray B("GIF87a");
  // GIF stores 16-bit numbers with the low byte first: 300 becomes 0x2C, 0x01.
  auto word = [&B](int V) {
    B += char(V & 0xFF);
    B += char(V >> 8);
  };
  word(Screen);
  word(Screen);
  // The length is given because the data contains zero bytes, at which a plain C string would end.
  B += QByteArray("\x80\x00\x00" "\x00\x00\x00" "\xFF\xFF\xFF", 9);
  B += '\x2C';
  word(Left);
  word(0);
  word(W);
  word(H);
  // The pixel data stays that of an 8 x 8 image whatever W and H say, so the other sizes have to
  // be judged by what the header declares.
  B += QByteArray("\x00\x02\x07\x84\x8F\xA9\xCB\xED\x5D\x00\x00\x3B", 12);
  return B;
}

}  // namespace

TEST(GIFPicture, ImagesBeyondTheLimitOrTheirScreenAreRefusedWithWhatIsWrong) {
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("p.gif"));
  TPicture P;
  // The matching sizes must load: this shows that the built bytes are readable, and gives P a
  // picture for the later checks to find unchanged.
  ASSERT_TRUE(WriteTestFile(Name, GifOf(8, 0, 8, 8)));
  P.LoadFromFile(Name);
  EXPECT_EQ(P.Width(), 8);
  // In the second case the image is no wider than the screen, but 4 + 8 = 12 passes its 8 pixels.
  // The third breaks both rules, and its message shows that the size limit comes before the fit.
  // The fourth holds a small image, so there the screen size alone is over the limit.
  const struct {
    QByteArray Bytes;
    QString Says;
  } cases[] = {
      {GifOf(4, 0, 8, 8), QStringLiteral("GIF image is not valid: its image of 8 x 8 pixels at 0, 0 is larger than "
                                         "its screen of 4 x 4 pixels")},
      {GifOf(8, 4, 8, 8), QStringLiteral("GIF image is not valid: its image of 8 x 8 pixels at 4, 0 is larger than "
                                         "its screen of 8 x 8 pixels")},
      {GifOf(1, 0, 65535, 65535), PictureTooLargeMessage(65535, 65535)},
      {GifOf(20000, 0, 8, 8), PictureTooLargeMessage(20000, 20000)},
      {GifOf(8, 0, 0, 8), QStringLiteral("GIF image is not valid: it holds an image of no pixels")},
  };
  for (const auto& c : cases) {
    const QString Bad = Dir.filePath(QStringLiteral("bad.gif"));
    ASSERT_TRUE(WriteTestFile(Bad, c.Bytes));
    try {
      P.LoadFromFile(Bad);
      ADD_FAILURE() << "no error for " << c.Says.toStdString();
    } catch (const EInvalidGraphic& E) {
      EXPECT_EQ(E.Message(), c.Says);
    }
    // After each refusal the 8-pixel picture from the start must still be there.
    EXPECT_EQ(P.Width(), 8);
  }
}
