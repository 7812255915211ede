// The bitmap format: every colour depth of the options form written as such, read back by
// Qt's and netpbm's readers and showing the chart's pixels; monochrome; the options form.
#include "JovBmpOptions.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "ExportTestUtil.h"

using namespace ExportTest;

namespace {

int BitCount(const QByteArray& Bmp) { return qFromLittleEndian<quint16>(Bmp.constData() + 28); }

}  // namespace

TEST(BitmapFormat, EveryDepthIsWrittenAndReadBackWithTheChartsPixels) {
  struct Case {
    int Item;
    int Bits;
    int Tolerance;  // per colour component: readers widen 5- and 6-bit values their own way
  };
  auto Chart = MakeChart(61, 43);  // odd sizes: rows are padded
  const QImage Chart32 = ChartPixels(Chart.get(), 61, 43);
  QTemporaryDir Dir;
  for (const Case& C : {Case{0, 24, 0}, Case{6, 24, 0}, Case{7, 32, 0}, Case{4, 16, 8}, Case{5, 16, 8}}) {
    TBMPExportFormat F;
    F.SetPanel(Chart.get());
    auto* O = static_cast<TBMPOptions*>(F.Options(true));
    O->CBColors->setCurrentIndex(C.Item);
    const QString Name = Dir.filePath(QStringLiteral("d%1.bmp").arg(C.Item));
    F.SaveToFile(Name);
    // The chart's own pixels at 24 and 32 bits; at 15 and 16 those of the bitmap made at that depth.
    std::unique_ptr<TBitmap> Made(F.CreateBitmap());
    const QImage Want = C.Bits >= 24 ? Chart32 : Made->ToImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray Bytes = FileBytes(Name);
    EXPECT_EQ(BitCount(Bytes), C.Bits) << C.Item;
    EXPECT_EQ(DifferentPixels(QImage(Name).convertToFormat(QImage::Format_RGB32), Want, C.Tolerance), 0)
        << C.Item;
    const TToolResult R = RunTool(QStringLiteral("bmptopnm"), {Name});
    ASSERT_EQ(R.ExitCode, 0) << C.Item << R.Err.toStdString();
    EXPECT_EQ(DifferentPixels(FromPnm(R.Out), Want, C.Tolerance), 0) << C.Item;
  }
}

TEST(BitmapFormat, PaletteDepthsKeepTheirPalette) {
  auto Chart = MakeChart(40, 30);
  QTemporaryDir Dir;
  for (const auto& [Item, Bits] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{3, 8}}) {
    TBMPExportFormat F;
    F.SetPanel(Chart.get());
    static_cast<TBMPOptions*>(F.Options(true))->CBColors->setCurrentIndex(Item);
    std::unique_ptr<TBitmap> Made(F.CreateBitmap());
    const QString Name = Dir.filePath(QStringLiteral("p%1.bmp").arg(Item));
    F.SaveToFile(Name);
    EXPECT_EQ(BitCount(FileBytes(Name)), Bits);
    // The file holds the bitmap's reduced pixels exactly.
    const QImage Expected = Made->ToImage().convertToFormat(QImage::Format_RGB32);
    const TToolResult R = RunTool(QStringLiteral("bmptopnm"), {Name});
    ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
    EXPECT_EQ(DifferentPixels(FromPnm(R.Out), Expected), 0) << Bits;
    EXPECT_EQ(DifferentPixels(QImage(Name).convertToFormat(QImage::Format_RGB32), Expected), 0) << Bits;
  }
}

TEST(BitmapFormat, MonochromeDisablesTheColoursAndWritesOneBit) {
  auto Chart = MakeChart(40, 30);
  TBMPExportFormat F;
  F.SetPanel(Chart.get());
  auto* O = static_cast<TBMPOptions*>(F.Options(true));
  EXPECT_EQ(O->CBColors->currentText(), QStringLiteral("Default"));
  EXPECT_TRUE(O->CBColors->isEnabled());
  O->CBColors->setCurrentIndex(6);
  O->CBMono->setChecked(true);
  EXPECT_FALSE(O->CBColors->isEnabled());
  TMemoryStream S;
  F.SaveToStream(&S);
  const QByteArray B(static_cast<const char*>(S.Memory()), qsizetype(S.Size()));
  EXPECT_EQ(BitCount(B), 1);
  EXPECT_EQ(F.FileExtension(), QStringLiteral("bmp"));
  EXPECT_EQ(F.FileFilter(), QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
}

TEST(BitmapFormat, OptionsFormLooksRight) {
  TBMPExportFormat F;
  TForm* O = F.Options(true);
  O->resize(260, 90);
  const QImage Shot = O->grab().toImage();
  EXPECT_FALSE(Shot.isNull());
  Shot.save(QDir::temp().filePath(QStringLiteral("plotvane-bmp-options.png")));
  EXPECT_EQ(F.Options(false), O);
  EXPECT_NE(O->findChild<QComboBox*>(QStringLiteral("CBColors")), nullptr);
  EXPECT_NE(O->findChild<QCheckBox*>(QStringLiteral("CBMono")), nullptr);
}
