// The metafile format: enhanced and plain metafiles read by emf2svg-conv and wmf2svg,
// the extension and filter position following the Enhanced option.
#include "JovEmfOptions.h"

#include <gtest/gtest.h>

#include "ExportTestUtil.h"

using namespace ExportTest;

// The tests steer TEMFExportFormat through its options form: the check box chooses enhanced or
// plain output, and FileExtension, FilterIndex and SaveToFile follow the box as it stands when
// they are called. The first test checks names and numbers, the second writes both kinds and has
// them converted to SVG.
TEST(MetafileFormat, EnhancedUntilTheOptionIsCleared) {
  auto Chart = MakeChart();
  TEMFExportFormat F;
  F.SetPanel(Chart.get());
  // Number counts the entries already taken and is updated in place: from 1, the format takes
  // entries 2 (enhanced) and 3 (plain).
  int Number = 1;
  F.NumberFilter(Number);
  EXPECT_EQ(Number, 3);  // two entries taken
  EXPECT_EQ(F.FilterIndex(), 2);
  EXPECT_EQ(F.FileExtension(), QStringLiteral("emf"));
  // Options(false) does not create the form, so it gives null before the first Options(true).
  EXPECT_EQ(F.Options(false), nullptr);
  auto* O = static_cast<TEMFOptions*>(F.Options(true));
  EXPECT_TRUE(O->CBEnhanced->isChecked());
  O->CBEnhanced->setChecked(false);
  EXPECT_EQ(F.FileExtension(), QStringLiteral("wmf"));
  EXPECT_EQ(F.FilterIndex(), 3);
}

TEST(MetafileFormat, FilesAreReadByTheirConverters) {
  auto Chart = MakeChart(160, 100);
  QTemporaryDir Dir;
  for (bool Enhanced : {true, false}) {
    TEMFExportFormat F;
    F.SetPanel(Chart.get());
    static_cast<TEMFOptions*>(F.Options(true))->CBEnhanced->setChecked(Enhanced);
    const QString Name = Dir.filePath(QStringLiteral("chart.") + F.FileExtension());
    F.SaveToFile(Name);
    // The flag becomes 1 or 0 in the name, so the second pass cannot read the first pass's SVG.
    const QString Svg = Dir.filePath(QStringLiteral("chart%1.svg").arg(Enhanced));
    const TToolResult R = Enhanced ? RunTool(QStringLiteral("emf2svg-conv"),
                                             {QStringLiteral("-i"), Name, QStringLiteral("-o"), Svg})
                                   : RunTool(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), Svg, Name});
    ASSERT_EQ(R.ExitCode, 0) << Enhanced << R.Err.toStdString();
    const QByteArray S = FileBytes(Svg);
    EXPECT_TRUE(S.contains("<svg")) << Enhanced;
    // The bars' red reaches the drawing.
    EXPECT_TRUE(S.contains(Enhanced ? "fill=\"#FF0000\"" : "fill:red")) << Enhanced;
  }
}
