// The save-chart dialog answered through the modal-dialog hook (its entries, the native
// file and the picture formats read back by real readers), and the chart picture: chart
// files loaded through the picture registry, drawn, saved, and who frees the chart.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>

#include "ExportTestUtil.h"
#include "JovEditZaz.h"
#include "JovExport.h"
#include "JovStore.h"

using namespace ExportTest;

namespace {

// The fixture answers the modal file dialog without a user: Save installs a ModalDialogHook, calls
// SaveChartDialog, and the hook fills in entry and name before returning a dialog code. Filters
// and Suffix keep what the dialog offered, so a test can check them once the dialog has gone. The
// SaveChart tests then read the written file back, with the chart reader or an external converter.
// The ChartImage tests take the same kind of chart file through TPicture and TChartImage, and
// check who owns the chart.
class SaveChart : public ::testing::Test {
 protected:
  // Save clears the hook itself on the normal path; this covers a SaveChartDialog that throws and
  // skips that line. The hook captures Save's parameters by reference, so left in place it would
  // refer to a call that has ended.
  void TearDown() override { ModalDialogHook = nullptr; }
  // Answers the file dialog with Name under entry Entry (1-based); remembers its filters.
  QString Save(TCustomChart* Chart, const QString& Name, int Entry) {
    ModalDialogHook = [&](QDialog* D) {
      auto* FD = qobject_cast<QFileDialog*>(D);
      // Any other dialog is turned down, so an unexpected one ends at once instead of waiting for
      // input.
      if (!FD) return int(QDialog::Rejected);
      Filters = FD->nameFilters();
      Suffix = FD->defaultSuffix();
      // An empty name plays the user who cancels. The test stands after the two copies above, so a
      // cancelled dialog still reports its entries and suffix.
      if (Name.isEmpty()) return int(QDialog::Rejected);
      // Entry 4 picks Filters[3]. value() gives an empty string for an entry past the end, where
      // operator[] would be out of range.
      FD->selectNameFilter(Filters.value(Entry - 1));
      FD->selectFile(Name);
      return int(QDialog::Accepted);
    };
    const QString Result = SaveChartDialog(Chart);
    ModalDialogHook = nullptr;
    return Result;
  }
  QTemporaryDir Dir;
  QStringList Filters;
  QString Suffix;
};

TEST_F(SaveChart, EntriesAreTheNativeFileThenEveryFormat) {
  auto Chart = MakeChart();
  // A cancelled dialog is reported as an empty name.
  EXPECT_TRUE(Save(Chart.get(), QString(), 1).isEmpty());
  ASSERT_GE(Filters.size(), 4);
  EXPECT_EQ(Filters.value(0), QStringLiteral("Plotvane Qen files (*.jov)"));
  EXPECT_TRUE(Filters.value(1).contains(QStringLiteral("*.emf"))) << Filters.join(';').toStdString();
  EXPECT_TRUE(Filters.value(2).contains(QStringLiteral("*.wmf"))) << Filters.join(';').toStdString();
  EXPECT_TRUE(Filters.value(3).contains(QStringLiteral("*.bmp"))) << Filters.join(';').toStdString();
  EXPECT_EQ(Suffix, QStringLiteral("jov"));
}

TEST_F(SaveChart, FirstEntryWritesTheBinaryChartFileWithEveryPoint) {
  auto Chart = MakeChart();
  const QString Name = Dir.filePath(QStringLiteral("saved"));
  // The name is passed without an extension; the returned path must carry the added one, and the
  // file must lie under that path.
  EXPECT_EQ(Save(Chart.get(), Name, 1), Name + QStringLiteral(".jov"));
  TMemoryStream S;
  S.LoadFromFile(Name + QStringLiteral(".jov"));
  EXPECT_TRUE(IsBinaryChartStream(&S));
  TChart Back(nullptr);
  TCustomChart* B = &Back;
  // The stream is passed on without a seek, so this also relies on IsBinaryChartStream leaving a
  // position from which the chart can be read.
  ReadChartFromStream(B, &S);
  ASSERT_EQ(Back.SeriesCount(), 2);
  EXPECT_EQ(Back.Series(1)->Count(), 4);
  // Index 3 is the last of the four points, so a file that lost its tail or its values fails here.
  EXPECT_EQ(Back.Series(1)->GetYValue(3), 5);
}

TEST_F(SaveChart, PictureEntriesSaveInTheirFormat) {
  auto Chart = MakeChart(160, 100);
  // The fourth entry: the bitmap, read by netpbm.
  const QString Bmp = Dir.filePath(QStringLiteral("chart.bmp"));
  EXPECT_EQ(Save(Chart.get(), Bmp, 4), Bmp);
  const TToolResult R = RunTool(QStringLiteral("bmptopnm"), {Bmp});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_EQ(FromPnm(R.Out).size(), QSize(160, 100));
  // A bitmap loses nothing, so the comparison with a drawing of the same 160 x 100 size allows no
  // differing pixel.
  EXPECT_EQ(DifferentPixels(FromPnm(R.Out), ChartPixels(Chart.get(), 160, 100)), 0);
  // The metafile's second entry writes a plain metafile, as its entry says.
  const QString Wmf = Dir.filePath(QStringLiteral("chart.wmf"));
  EXPECT_EQ(Save(Chart.get(), Wmf, 3), Wmf);
  const QString Svg = Dir.filePath(QStringLiteral("chart.svg"));
  const TToolResult W = RunTool(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), Svg, Wmf});
  EXPECT_EQ(W.ExitCode, 0) << W.Err.toStdString();
  EXPECT_TRUE(FileBytes(Svg).contains("<svg"));
  // The next check reads bytes 40 to 43, where an enhanced metafile carries its signature; the
  // length is asserted first so that a short file is not taken for a plain one.
  ASSERT_GT(FileBytes(Wmf).size(), 44);
  EXPECT_NE(FileBytes(Wmf).mid(40, 4), QByteArray(" EMF")) << "a plain metafile, not an enhanced one";
  const QString Emf = Dir.filePath(QStringLiteral("chart.emf"));
  EXPECT_EQ(Save(Chart.get(), Emf, 2), Emf);
  const TToolResult E = RunTool(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), Emf, QStringLiteral("-o"), Svg});
  EXPECT_EQ(E.ExitCode, 0) << E.Err.toStdString();
}

TEST(ChartImage, ChartFilesLoadAsPicturesAndDraw) {
  QTemporaryDir Dir;
  auto Chart = MakeChart(120, 80);
  const QString Name = Dir.filePath(QStringLiteral("pic.jov"));
  WriteChartToFile(Chart.get(), Name, true, false);

  TPicture Picture;
  Picture.LoadFromFile(Name);
  // The cast gives null if the registry chose another graphic class, and the assertion then stops
  // the test before Image is used.
  auto* Image = qobject_cast<TChartImage*>(Picture.Graphic());
  ASSERT_NE(Image, nullptr);
  ASSERT_EQ(Image->GetChart()->SeriesCount(), 2);
  EXPECT_EQ(Image->GetChart()->Series(0)->GetYValue(1), 5);
  EXPECT_EQ(Picture.Width(), 120);
  EXPECT_EQ(Picture.Height(), 80);
  // Drawn, it shows the chart's pixels.
  TBitmap B;
  B.SetSize(120, 80);
  // The rectangle has the chart's own size, so nothing is scaled and the pixels can be compared
  // one for one.
  Image->Draw(B.Canvas(), Rect(0, 0, 120, 80));
  EXPECT_LE(DifferentPixels(B.ToImage().convertToFormat(QImage::Format_RGB32), ChartPixels(Chart.get(), 120, 80)), 0);

  // A chart's back image shows a saved chart.
  TChart Host(nullptr);
  Host.BackImage()->LoadFromFile(Name);
  EXPECT_TRUE(qobject_cast<TChartImage*>(Host.BackImage()->Graphic()));
  EXPECT_FALSE(Host.BackImage()->Empty());

  // Saved again: the binary chart file with its points; ".jov" added to a bare name.
  const QString Bare = Dir.filePath(QStringLiteral("again"));
  Image->SaveToFile(Bare);
  TMemoryStream S;
  S.LoadFromFile(Bare + QStringLiteral(".jov"));
  EXPECT_TRUE(IsBinaryChartStream(&S));
}

TEST(ChartImage, LoadingReplacesSeriesAndDamagedFilesAreRefused) {
  QTemporaryDir Dir;
  auto Chart = MakeChart();
  const QString Name = Dir.filePath(QStringLiteral("c.jov"));
  WriteChartToFile(Chart.get(), Name);
  TChartImage Image;
  auto* Old = new TLineSeries(Image.GetChart());
  Old->SetParentChart(Image.GetChart());
  Image.LoadFromFile(Name);
  // The image's chart held one series before the load. Adding the file's two to it would give 3; 2
  // shows that the old one was dropped.
  EXPECT_EQ(Image.GetChart()->SeriesCount(), 2);
  const QString Bad = Dir.filePath(QStringLiteral("bad.jov"));
  ASSERT_TRUE(WriteTestFile(Bad, "not a chart at all"));
  TPicture Picture;
  EXPECT_THROW(Picture.LoadFromFile(Bad), Exception);
  EXPECT_TRUE(Picture.Empty());
}

TEST(ChartImage, AChartStoredBeyondThePictureLimitIsRefused) {
  QTemporaryDir Dir;
  auto Chart = MakeChart(20000, 30);
  const QString Name = Dir.filePath(QStringLiteral("wide.jov"));
  WriteChartToFile(Chart.get(), Name);
  TPicture Picture;
  try {
    Picture.LoadFromFile(Name);
    // ADD_FAILURE lets the test run on, so the check that the picture stayed empty is made in
    // either case.
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidGraphic& E) {
    EXPECT_EQ(E.Message(), PictureTooLargeMessage(20000, 30));
  }
  EXPECT_TRUE(Picture.Empty());
}

TEST(ChartImage, OwnershipAndAssign) {
  TChartImage Empty;
  EXPECT_TRUE(Empty.Empty());
  // Drawing an empty image makes an empty chart and draws it.
  TBitmap B;
  B.SetSize(50, 40);
  Empty.Draw(B.Canvas(), Rect(0, 0, 50, 40));
  // Draw changes the image's state: it had no chart before, and now holds one that it made and
  // therefore must free.
  EXPECT_FALSE(Empty.Empty());
  EXPECT_TRUE(Empty.OwnsChart());

  auto Outside = MakeChart();
  {
    TChartImage Borrowing;
    // SetChart only borrows: Outside keeps ownership, and it is declared before this block so that
    // it outlives both images.
    Borrowing.SetChart(Outside.get());
    EXPECT_FALSE(Borrowing.OwnsChart());
    TChartImage Copy;
    // Assign copies the chart instead of sharing the pointer. Copy owns its duplicate even though
    // its source owned nothing, so the two images never free the same chart.
    Copy.Assign(&Borrowing);
    EXPECT_TRUE(Copy.OwnsChart());
    EXPECT_NE(Copy.GetChart(), Outside.get());
    EXPECT_EQ(Copy.GetChart()->Color(), Outside->Color());
    Copy.Assign(nullptr);
  }
  // The borrowed chart outlives the image.
  EXPECT_EQ(Outside->SeriesCount(), 2);
}

}  // namespace
