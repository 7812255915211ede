// The PCX format: netpbm's reader shows the chart's pixels; no options to show.
#include "JovPCX.h"

#include <gtest/gtest.h>

#include "ExportTestUtil.h"

using namespace ExportTest;

// Saves a 75 by 51 chart through the export format, lets netpbm decode the file and requires no
// pixel to differ from the chart drawn into a bitmap, then checks the empty options form and the
// two texts.
TEST(PCXFormat, PcxtoppmShowsTheChart) {
  auto Chart = MakeChart(75, 51);
  QTemporaryDir Dir;
  const QString Name = Dir.filePath(QStringLiteral("c.pcx"));
  TPCXExportFormat F;
  F.SetPanel(Chart.get());
  F.SaveToFile(Name);
  const TToolResult R = RunTool(QStringLiteral("pcxtoppm"), {Name});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_EQ(DifferentPixels(FromPnm(R.Out), ChartPixels(Chart.get(), 75, 51)), 0);
  EXPECT_EQ(F.Options(true)->findChildren<QWidget*>().size(), 0);
  EXPECT_EQ(F.Description(), QStringLiteral("as PC&X"));
  EXPECT_EQ(F.FileFilter(), QStringLiteral("PCX files (*.pcx)|*.pcx"));
}
