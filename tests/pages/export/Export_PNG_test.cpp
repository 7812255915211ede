// The PNG page: a Gantt chart, saved through the page's button and read back by
// pngcheck and netpbm's libpng reader at the chart's size with the series where the screen shows it.
#include "GanttCh.h"
#include "ExportPageTest.h"
#include "JovPNG.h"

namespace {

class ExportPNGPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("PNG")})));
    ASSERT_NE(Page, nullptr);
  }
};

TEST_F(ExportPNGPage, ShowsTheChartAsCreated) {
  auto* s = Component<TGanttSeries>("Series1");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(s->Count(), 0);
  EXPECT_EQ(Page->Chart1->Legend()->TextStyle(), ltsValue);
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 10);
  EXPECT_EQ(Control<QPushButton>("Button1")->isEnabled(), PngLibraryLoaded());
}

TEST_F(ExportPNGPage, SaveButtonWritesThePictureOfTheChart) {
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save to PNG...");
  const QString file = Temp(QStringLiteral("chart.png"));
  ClickAnswering(button, file);
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  EXPECT_TRUE(Filters.value(0).contains(QStringLiteral("png"), Qt::CaseInsensitive)) << Filters.value(0);
  const ExportTest::TToolResult check = ExportTest::RunTool(QStringLiteral("pngcheck"), {file});
  EXPECT_EQ(check.ExitCode, 0) << check.Out.toStdString();
  const QImage picture = Read(QStringLiteral("pngtopnm"), {file});
  auto* s = Component<TGanttSeries>("Series1");
  // Lossless: the very pixels of the screen.
  ExpectHoldsChart(picture, s->ValueColor(0), 0, 0);
}

TEST_F(ExportPNGPage, CancellingTheDialogWritesNothing) {
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(ExportPNGPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
