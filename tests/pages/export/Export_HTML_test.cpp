// The HTML data page: four bar series' points saved through the page's button as an HTML
// table that xmllint's HTML reader reads, with or without the header row and the index
// column; the file is then handed to the desktop to open.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

class ExportHTMLPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Data"), QStringLiteral("HTML")})));
    ASSERT_NE(Page, nullptr);
  }
  static int Count(const QString& File, const QString& Path) {
    const ExportTest::TToolResult r = ExportTest::RunTool(
        QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"), QStringLiteral("count(%1)").arg(Path), File});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    return r.Out.trimmed().toInt();
  }
  static QString Cell(const QString& File, int Row, int Column) {
    const ExportTest::TToolResult r = ExportTest::RunTool(
        QStringLiteral("xmllint"),
        {QStringLiteral("--html"), QStringLiteral("--xpath"),
         QStringLiteral("string((//tr)[%1]/td[%2])").arg(Row).arg(Column), File});
    return QString::fromUtf8(r.Out).trimmed();
  }
};

TEST_F(ExportHTMLPage, ShowsFourStackedBarSeriesInTwoGroups) {
  EXPECT_EQ(Page->Chart1->Title()->Text()->Text().trimmed(), QStringLiteral("Exporting Series points to HTML format"));
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  ASSERT_EQ(Page->Chart1->SeriesCount(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* s = qobject_cast<TBarSeries*>(Page->Chart1->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(s->MultiBar(), mbStacked);
    EXPECT_EQ(s->StackGroup(), i < 2 ? 0 : 1);
    EXPECT_EQ(s->YValues()->Name(), QStringLiteral("Bar"));
    EXPECT_FALSE(s->Marks()->Visible());
    EXPECT_EQ(s->Count(), 6);
  }
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox2")->isChecked());
}

TEST_F(ExportHTMLPage, SavesATableOfThePointsAndOpensIt) {
  TOpenRecorder desktop;
  const QString file = Temp(QStringLiteral("points.htm"));
  ClickAnswering(Control<QPushButton>("Button1"), file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("HTML files (*.htm)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("htm"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  // A header row and six rows of points.
  EXPECT_EQ(Count(file, QStringLiteral("//tr")), 7);
  // Row of point 2: its index, then the four series' values, the last one last.
  EXPECT_EQ(Cell(file, 4, 1), QStringLiteral("2"));
  const int columns = Count(file, QStringLiteral("(//tr)[4]/td"));
  EXPECT_DOUBLE_EQ(Cell(file, 4, columns).toDouble(), Page->Chart1->Series(3)->GetYValue(2));
  ASSERT_EQ(desktop.Urls.size(), 1);
  EXPECT_EQ(desktop.Urls.at(0).toLocalFile(), file);

  Click(Control<QCheckBox>("CheckBox1"));
  Click(Control<QCheckBox>("CheckBox2"));
  const QString plain = Temp(QStringLiteral("plain.htm"));
  ClickAnswering(Control<QPushButton>("Button1"), plain);
  EXPECT_EQ(Count(plain, QStringLiteral("//tr")), 6);
  EXPECT_EQ(Count(plain, QStringLiteral("(//tr)[1]/td")), columns - 1);
}

TEST_F(ExportHTMLPage, CancellingWritesAndOpensNothing) {
  TOpenRecorder desktop;
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  EXPECT_TRUE(desktop.Urls.isEmpty());
}

TEST_F(ExportHTMLPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
