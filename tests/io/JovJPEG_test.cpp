// The JPEG format: files decoded by djpeg show the chart; quality, speed, gray scale and
// progressive encoding reach the encoder; JPEG pictures open through the registry and a
// damaged one is refused with libjpeg's message.
#include "JovJPEG.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "ExportTestUtil.h"

using namespace ExportTest;

namespace {

// Mean absolute difference per component.
double MeanError(const QImage& A, const QImage& B) {
  double Sum = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      const QRgb P = A.pixel(x, y), Q = B.pixel(x, y);
      Sum += std::abs(qRed(P) - qRed(Q)) + std::abs(qGreen(P) - qGreen(Q)) + std::abs(qBlue(P) - qBlue(Q));
    }
  return Sum / (3.0 * A.width() * A.height());
}

}  // namespace

TEST(JPEGFormat, DjpegShowsTheChart) {
  auto Chart = MakeChart(120, 80);
  const QImage Want = ChartPixels(Chart.get(), 120, 80);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.jpg"));
  TJPEGExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  const TToolResult R = RunTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), Name});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  const QImage Got = FromPnm(R.Out);
  ASSERT_EQ(Got.size(), Want.size());
  // Chroma is halved: thin coloured lines blur a little.
  EXPECT_LT(MeanError(Got, Want), 8.0);
  // Our decoder reads what djpeg reads.
  TJPEGImage Ours;
  Ours.LoadFromFile(Name);
  EXPECT_EQ(DifferentPixels(Ours.ToImage(), Got, 1), 0);
  EXPECT_EQ(F.FileExtension(), QStringLiteral("jpg"));
}

TEST(JPEGFormat, OptionsReachTheEncoder) {
  auto Chart = MakeChart(120, 80);
  QTemporaryDir Dir;
  TJPEGExportFormat F;
  F.SetPanel(Chart.get());
  auto* O = static_cast<TJovJPEGOptions*>(F.Options(true));
  EXPECT_EQ(O->EQuality->text(), QStringLiteral("95"));
  EXPECT_EQ(O->RGPerf->ItemIndex(), 0);
  // Lower quality gives a smaller file.
  O->UpDown1->setValue(95);
  std::unique_ptr<TJPEGImage> High(F.CreateImage());
  O->UpDown1->setValue(20);
  O->RGPerf->SetItemIndex(1);
  std::unique_ptr<TJPEGImage> Low(F.CreateImage());
  EXPECT_EQ(Low->Settings.CompressionQuality, 20);
  EXPECT_EQ(Low->Settings.Performance, jpBestSpeed);
  EXPECT_LT(Low->Data().size(), High->Data().size());
  // Gray scale: djpeg writes a gray picture (P5).
  O->CBGray->setChecked(true);
  const QString Gray = Dir.filePath(QStringLiteral("g.jpg"));
  F.SaveToFile(Gray);
  TToolResult R = RunTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), Gray});
  ASSERT_EQ(R.ExitCode, 0);
  EXPECT_TRUE(R.Out.startsWith("P5"));
  // Progressive encoding: a progressive frame marker, and djpeg reads it.
  TJPEGImage P;
  P.Settings.ProgressiveEncoding = true;
  std::unique_ptr<TBitmap> B(Chart->RenderToBitmap(Chart->Color(), Rect(0, 0, 120, 80)));
  P.Assign(B.get());
  EXPECT_TRUE(P.Data().contains(QByteArray::fromHex("ffc2")));
  const QString Prog = Dir.filePath(QStringLiteral("p.jpg"));
  P.SaveToFile(Prog);
  R = RunTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), Prog});
  EXPECT_EQ(R.ExitCode, 0);
  EXPECT_TRUE(R.Out.startsWith("P6"));
}

TEST(JPEGPicture, OpensThroughTheRegistryAndRefusesDamagedFiles) {
  EXPECT_TRUE(TPicture::GraphicFilter().contains(QStringLiteral("*.jpg")));
  EXPECT_TRUE(TPicture::GraphicFilter().contains(QStringLiteral("*.jpeg")));
  auto Chart = MakeChart(50, 40);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.JPEG"));
  TJPEGExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  TPicture P;
  P.LoadFromFile(Name);
  EXPECT_EQ(P.Width(), 50);
  EXPECT_EQ(P.Height(), 40);
  EXPECT_LT(MeanError(P.Graphic()->ToImage().convertToFormat(QImage::Format_RGB32),
                      ChartPixels(Chart.get(), 50, 40)),
            10.0);

  const QString Bad = Dir.filePath(QStringLiteral("bad.jpg"));
  ASSERT_TRUE(WriteTestFile(Bad, "this is no picture at all"));
  try {
    P.LoadFromFile(Bad);
    FAIL() << "no error";
  } catch (const EInvalidGraphic& E) {
    EXPECT_TRUE(E.Message().contains(QStringLiteral("Not a JPEG file"))) << E.Message();
  }
  EXPECT_EQ(P.Width(), 50);  // unchanged
}

TEST(JPEGPicture, APictureBeyondTheLimitIsRefusedBeforeItIsDecoded) {
  auto Chart = MakeChart(16, 16);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.jpg"));
  TJPEGExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  const QByteArray Good = FileBytes(Name);
  // The frame header: baseline, or progressive.
  qsizetype Frame = Good.indexOf(QByteArray("\xFF\xC0", 2));
  if (Frame < 0) Frame = Good.indexOf(QByteArray("\xFF\xC2", 2));
  ASSERT_GT(Frame, 0);
  // The frame header's height and width (big-endian) made to announce W x H.
  auto announcing = [&](int W, int H, qsizetype Keep) {
    QByteArray B = Good.left(Keep);
    B[Frame + 5] = char(H >> 8);
    B[Frame + 6] = char(H);
    B[Frame + 7] = char(W >> 8);
    B[Frame + 8] = char(W);
    return B;
  };
  const struct {
    int W, H;
    qsizetype Keep;
  } cases[] = {{65500, 65500, Good.size()},
               // Cut short a little after the scan starts: the header is whole.
               {20000, 20000, Good.indexOf(QByteArray("\xFF\xDA", 2)) + 20},
               {16385, 8, Good.size()}};
  TPicture P;
  P.LoadFromFile(Name);
  for (const auto& c : cases) {
    const QString Bad = Dir.filePath(QStringLiteral("huge.jpg"));
    ASSERT_TRUE(WriteTestFile(Bad, announcing(c.W, c.H, c.Keep)));
    try {
      P.LoadFromFile(Bad);
      ADD_FAILURE() << c.W << " x " << c.H << ": no error";
    } catch (const EInvalidGraphic& E) {
      EXPECT_EQ(E.Message(), PictureTooLargeMessage(c.W, c.H));
    }
    EXPECT_EQ(P.Width(), 16);
  }
}

// What the encoder writes, as libjpeg's own tools read it: colour sampled 4:2:0 and
// Huffman tables made for the picture (jpegtran's optimisation finds nothing to gain),
// so the file is no larger than Qt's writer makes of the same pixels at that quality.
TEST(JPEGFormat, SamplesChromaByHalfAndOptimisesItsCoding) {
  auto Chart = MakeChart(240, 160);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.jpg"));
  TJPEGExportFormat F;
  F.SetPanel(Chart.get());
  static_cast<TJovJPEGOptions*>(F.Options(true))->UpDown1->setValue(95);
  F.SaveToFile(Name);
  TToolResult R = RunTool(QStringLiteral("djpeg"), {QStringLiteral("-verbose"), QStringLiteral("-pnm"), Name});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_TRUE(R.Err.contains("Start Of Frame 0xc0")) << R.Err.toStdString();
  EXPECT_TRUE(R.Err.contains("Component 1: 2hx2v")) << R.Err.toStdString();
  EXPECT_TRUE(R.Err.contains("Component 2: 1hx1v")) << R.Err.toStdString();
  EXPECT_TRUE(R.Err.contains("Component 3: 1hx1v")) << R.Err.toStdString();
  const qint64 Ours = QFileInfo(Name).size();
  const QString Optimised = Dir.filePath(QStringLiteral("o.jpg"));
  R = RunTool(QStringLiteral("jpegtran"), {QStringLiteral("-optimize"), QStringLiteral("-copy"), QStringLiteral("none"),
                                            QStringLiteral("-outfile"), Optimised, Name});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_GE(QFileInfo(Optimised).size(), Ours);
  // Qt's writer over the very pixels the chart drew.
  const QString Qt = Dir.filePath(QStringLiteral("qt.jpg"));
  ASSERT_TRUE(ChartPixels(Chart.get(), 240, 160).save(Qt, "JPG", 95));
  EXPECT_LE(Ours, QFileInfo(Qt).size());
  // Encoding for speed keeps the standard tables: jpegtran finds something to gain.
  static_cast<TJovJPEGOptions*>(F.Options(true))->RGPerf->SetItemIndex(1);
  F.SaveToFile(Name);
  R = RunTool(QStringLiteral("jpegtran"), {QStringLiteral("-optimize"), QStringLiteral("-copy"), QStringLiteral("none"),
                                            QStringLiteral("-outfile"), Optimised, Name});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_LT(QFileInfo(Optimised).size(), QFileInfo(Name).size());
}
