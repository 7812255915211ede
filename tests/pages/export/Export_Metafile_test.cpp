// The metafile page: the bar chart copied to the clipboard as an enhanced metafile, which
// the picture control below then shows, and saved through the page's button as a plain
// metafile that libwmf's wmf2svg reads and that the picture control loads.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>

#include "Chart.h"
#include "ExportPageTest.h"
#include "ExtImage.h"
#include "Metafile.h"
#include "Series.h"

namespace {

// Checks both what leaves the program and what the page shows afterwards. SetUp opens the page
// anew for each test and keeps its chart, whose size the later checks compare against. The copy
// test takes the clipboard's bytes through a temporary file to an external converter, while the
// save test hands the converter the file the page wrote. Both then look at Image1, which the first
// test has shown to start empty, so a picture there must come from the button's work.
class ExportMetafilePage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
    // Chart without checking it again.
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("Metafile WMF")})));
    Chart = Component<TChart>("Chart1");
    ASSERT_NE(Chart, nullptr);
  }
  TChart* Chart = nullptr;
};

TEST_F(ExportMetafilePage, ShowsColouredBarsAboveAnEmptyPicture) {
  // trimmed() drops whitespace around the title, such as a closing line break, so only the words
  // are compared.
  EXPECT_EQ(Chart->Title()->Text()->Text().trimmed(), QStringLiteral("TChart Component"));
  EXPECT_EQ(Chart->Walls()->Left()->Size(), 10);
  EXPECT_FALSE(Chart->View3DOptions()->Orthogonal());
  EXPECT_EQ(Chart->View3DOptions()->Perspective(), 35);
  EXPECT_EQ(Chart->View3DOptions()->Zoom(), 86);
  EXPECT_EQ(Chart->Color(), clWhite);
  auto* bars = Component<TBarSeries>("BarSeries1");
  ASSERT_NE(bars, nullptr);
  EXPECT_TRUE(bars->ColorEachPoint());
  EXPECT_TRUE(bars->Marks()->Visible());
  EXPECT_EQ(bars->Count(), 8);
  EXPECT_EQ(Control<QLabel>("Panel2")->text(), QStringLiteral("This is a TImage VCL Component with a Metafile Image:"));
  auto* image = Control<TImage>("Image1");
  EXPECT_TRUE(image->Stretch());
  EXPECT_TRUE(image->Picture()->Empty());
}

TEST_F(ExportMetafilePage, CopyPutsAMetafileOnTheClipboardAndPastesItBelow) {
  ClickAnswering(Control<QPushButton>("BitBtn3"), QString());
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_EQ(Messages.at(0), QStringLiteral("Chart1 is now at Windows Clipboard in Metafile format.\nand will now be pasted HERE !"));
  // The clipboard keeps ownership of this object, so the test only reads it and must not delete
  // it.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasFormat(QStringLiteral("image/x-emf")));
  const QString emf = Temp(QStringLiteral("copy.emf")), svg = Temp(QStringLiteral("copy.svg"));
  // The converter reads from a path, so the clipboard's bytes have to be put in a file first.
  ASSERT_TRUE(WriteTestFile(emf, data->data(QStringLiteral("image/x-emf"))));
  const ExportTest::TToolResult r =
      ExportTest::RunTool(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), emf, QStringLiteral("-o"), svg});
  EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
  EXPECT_TRUE(ExportTest::FileBytes(svg).contains("<svg"));
  auto* image = Control<TImage>("Image1");
  ASSERT_FALSE(image->Picture()->Empty());
  // The size check below would also pass for a bitmap of the chart, so the graphic's type is
  // tested as well.
  EXPECT_TRUE(qobject_cast<TMetafile*>(image->Picture()->Graphic()));
  EXPECT_EQ(image->Picture()->Width(), Chart->Width());
}

TEST_F(ExportMetafilePage, SaveWritesAMetafileOfTheChartAndShowsItBelow) {
  const QString file = Temp(QStringLiteral("metademo.wmf"));
  ClickAnswering(Control<QPushButton>("BitBtn2"), file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("Metafile Format"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("WMF"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  const QString svg = Temp(QStringLiteral("metademo.svg"));
  const ExportTest::TToolResult r = ExportTest::RunTool(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svg, file});
  EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
  EXPECT_TRUE(ExportTest::FileBytes(svg).contains("<svg"));
  auto* image = Control<TImage>("Image1");
  ASSERT_FALSE(image->Picture()->Empty());
  EXPECT_EQ(image->Picture()->Width(), Chart->Width());
  EXPECT_EQ(image->Picture()->Height(), Chart->Height());
}

TEST_F(ExportMetafilePage, CancellingTheSaveChangesNothing) {
  // A null name stands for a cancelled dialog: no file may appear, and the picture must stay as
  // empty as it began.
  ClickAnswering(Control<QPushButton>("BitBtn2"), QString());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  EXPECT_TRUE(Control<TImage>("Image1")->Picture()->Empty());
}

}  // namespace
