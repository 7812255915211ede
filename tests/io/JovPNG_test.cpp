// The PNG format: files pass pngcheck and libpng's reading and hold the chart's pixels
// exactly; the compression level of the options form; failures raise their message
// instead of ending the program; PNG pictures open through the registry.
#include "JovPNG.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "ExportTestUtil.h"

using namespace ExportTest;

namespace {

// Takes Limit bytes, then fails.
class TShortStream : public TMemoryStream {
 public:
  explicit TShortStream(Int64 ALimit) : Limit(ALimit) {}
  Int64 Write(const void* Buffer, Int64 Count) override {
    if (Size() + Count > Limit) return 0;
    return TMemoryStream::Write(Buffer, Count);
  }
  Int64 Limit;
};

}  // namespace

TEST(PNGFormat, FilesPassPngcheckAndHoldTheChartsPixels) {
  ASSERT_TRUE(PngLibraryLoaded());
  auto Chart = MakeChart(121, 81);
  const QImage Want = ChartPixels(Chart.get(), 121, 81);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.PNG"));
  TPNGExportFormat F;
  F.SetPanel(Chart.get());
  EXPECT_EQ(F.FileExtension(), QStringLiteral("PNG"));
  F.SaveToFile(Name);
  const TToolResult R = RunTool(QStringLiteral("pngcheck"), {Name});
  EXPECT_EQ(R.ExitCode, 0) << R.Out.toStdString();
  EXPECT_TRUE(R.Out.contains("(121x81, 24-bit RGB, non-interlaced")) << R.Out.toStdString();
  // Read back by libpng (our picture class) and by Qt's reader.
  TPNGImage P;
  P.LoadFromFile(Name);
  EXPECT_EQ(DifferentPixels(P.ToImage().convertToFormat(QImage::Format_RGB32), Want), 0);
  EXPECT_EQ(DifferentPixels(QImage(Name).convertToFormat(QImage::Format_RGB32), Want), 0);
  const TToolResult Pnm = RunTool(QStringLiteral("pngtopnm"), {Name});
  ASSERT_EQ(Pnm.ExitCode, 0);
  EXPECT_EQ(DifferentPixels(FromPnm(Pnm.Out), Want), 0);
}

TEST(PNGFormat, CompressionLevelFollowsTheOptions) {
  auto Chart = MakeChart(200, 150);
  TPNGExportFormat F;
  F.SetPanel(Chart.get());
  EXPECT_EQ(F.CompressionLevel(), 9);
  auto* O = static_cast<TJovPNGOptions*>(F.Options(true));
  EXPECT_EQ(O->UpDown1->value(), 9);
  O->Edit1->setText(QStringLiteral("0"));
  O->UpDown1->interpretText();
  EXPECT_EQ(F.CompressionLevel(), 0);
  TMemoryStream Stored, Packed;
  F.SaveToStream(&Stored);
  O->UpDown1->setValue(9);
  F.SaveToStream(&Packed);
  EXPECT_GT(Stored.Size(), 3 * Packed.Size());
}

TEST(PNGFormat, FailuresRaiseTheirMessage) {
  // A stream that fills up: the stream's own error, not an abort.
  // Pixels that do not pack into a hundred bytes.
  QImage Img(64, 64, QImage::Format_RGB32);
  quint32 Seed = 1;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) Img.setPixel(x, y, (Seed = Seed * 1664525u + 1013904223u) >> 8);
  TShortStream Short(100);
  try {
    WritePNGImage(Img, &Short, 9);
    FAIL() << "no error";
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), QStringLiteral("Stream write error"));
  }
  // A picture libpng refuses: libpng's reason.
  QImage Wide(1000001, 1, QImage::Format_RGB32);
  Wide.fill(Qt::white);
  TMemoryStream M;
  try {
    WritePNGImage(Wide, &M, 1);
    FAIL() << "no error";
  } catch (const EInvalidGraphicOperation& E) {
    EXPECT_TRUE(E.Message().startsWith(QStringLiteral("libpng error: "))) << E.Message();
  }
}

TEST(PNGPicture, OpensThroughTheRegistryAndRefusesDamagedFiles) {
  EXPECT_TRUE(TPicture::GraphicFilter().contains(QStringLiteral("*.png")));
  auto Chart = MakeChart(30, 20);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.png"));
  TPNGExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  TPicture P;
  P.LoadFromFile(Name);
  EXPECT_EQ(P.Width(), 30);
  const QByteArray Good = FileBytes(Name);
  struct Case {
    const char* File;
    QByteArray Bytes;
    const char* Says;
  };
  QByteArray Crc = Good;
  Crc[20] = char(Crc[20] ^ 0x40);  // inside the header chunk
  for (const Case& C :
       {Case{"cut.png", Good.left(Good.size() / 2), "ends early"}, Case{"crc.png", Crc, "CRC"},
        Case{"junk.png", QByteArray("not a png at all"), "PNG"}}) {
    const QString Bad = Dir.filePath(QLatin1String(C.File));
    ASSERT_TRUE(WriteTestFile(Bad, C.Bytes));
    try {
      P.LoadFromFile(Bad);
      ADD_FAILURE() << C.File << ": no error";
    } catch (const EInvalidGraphic& E) {
      EXPECT_TRUE(E.Message().contains(QLatin1String(C.Says))) << C.File << ": " << E.Message();
    }
    EXPECT_EQ(P.Width(), 30) << C.File;
  }
}

TEST(PNGPicture, APictureBeyondTheLimitIsRefusedBeforeItIsDecoded) {
  auto Chart = MakeChart(8, 8);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.png"));
  TPNGExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  const QByteArray Good = FileBytes(Name);
  // The header chunk's width and height (big-endian, at 16 and 20) changed, its CRC
  // (over type and data, at 29) computed again, so that only the size is wrong.
  auto announcing = [&](quint32 W, quint32 H) {
    QByteArray B = Good;
    auto* p = reinterpret_cast<uchar*>(B.data());
    qToBigEndian<quint32>(W, p + 16);
    qToBigEndian<quint32>(H, p + 20);
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
      crc ^= p[i];
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    qToBigEndian<quint32>(crc ^ 0xFFFFFFFFu, p + 29);
    return B;
  };
  TPicture P;
  P.LoadFromFile(Name);
  for (const auto& [W, H] : {std::pair{16384u, 16384u}, std::pair{16385u, 1u}, std::pair{9000u, 9000u}}) {
    const QString Bad = Dir.filePath(QStringLiteral("huge.png"));
    ASSERT_TRUE(WriteTestFile(Bad, announcing(W, H)));
    try {
      P.LoadFromFile(Bad);
      ADD_FAILURE() << W << " x " << H << ": no error";
    } catch (const EInvalidGraphic& E) {
      EXPECT_EQ(E.Message(), PictureTooLargeMessage(W, H));
    }
    EXPECT_EQ(P.Width(), 8);
  }
}
