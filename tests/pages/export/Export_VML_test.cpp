// The VML page: two stacked groups of bars saved through the page's button as a web page
// that xmllint reads, holding the chart's size and each series' bars in its colour; the
// saved page is then handed to the desktop to open.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

class ExportVMLPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Picture"), QStringLiteral("VML")})));
    ASSERT_NE(Page, nullptr);
  }
};

TEST_F(ExportVMLPage, ShowsFourStackedBarSeriesInTwoGroups) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), QStringLiteral("Export Chart to VML format"));
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  ASSERT_EQ(Page->Chart1->SeriesCount(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* s = qobject_cast<TBarSeries*>(Page->Chart1->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(s->MultiBar(), mbStacked);
    EXPECT_EQ(s->StackGroup(), i < 2 ? 0 : 1);
    EXPECT_FALSE(s->Marks()->Visible());
    EXPECT_EQ(s->Count(), 6);
  }
}

TEST_F(ExportVMLPage, SaveButtonWritesTheChartAsVMLAndOpensIt) {
  TOpenRecorder desktop;
  auto* button = Control<QPushButton>("Button1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Save to VML (html) ...");
  const QString file = Temp(QStringLiteral("chart.htm"));
  ClickAnswering(button, file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("VML files (*.htm)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("htm"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  EXPECT_EQ(ExportTest::RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}).ExitCode, 0);
  const QString text = QString::fromUtf8(ExportTest::FileBytes(file));
  EXPECT_TRUE(text.contains(QStringLiteral("width:%1;height:%2").arg(Page->Chart1->Width()).arg(Page->Chart1->Height())));
  for (const char* colour : {"#FF0000", "#008000", "#FFFF00", "#0000FF"}) {
    const ExportTest::TToolResult n = ExportTest::RunTool(
        QStringLiteral("xmllint"),
        {QStringLiteral("--xpath"), QStringLiteral("count(//*[@fillcolor='%1'])").arg(QLatin1String(colour)), file});
    // Six bars of each series, each at least its front face.
    EXPECT_GE(n.Out.trimmed().toInt(), 6) << colour;
  }
  ASSERT_EQ(desktop.Urls.size(), 1);
  EXPECT_EQ(desktop.Urls.at(0).toLocalFile(), file);
}

TEST_F(ExportVMLPage, CancellingWritesAndOpensNothing) {
  TOpenRecorder desktop;
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  EXPECT_TRUE(desktop.Urls.isEmpty());
}

TEST_F(ExportVMLPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
