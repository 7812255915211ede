// The spreadsheet data page: four bar series saved through the page's button as a
// worksheet that python3-xlrd opens: a header row, an index column and the values, each
// left out when its box is unchecked; the file is then handed to the desktop to open.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

class ExportExcelPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Data"), QStringLiteral("Excel")})));
    ASSERT_NE(Page, nullptr);
  }
  // The sheet as xlrd reads it: "rows columns", then each row's cells separated by "|".
  static QStringList Sheet(const QString& File) {
    const ExportTest::TToolResult r = ExportTest::RunTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, xlrd\n"
                        "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                        "print(s.nrows, s.ncols)\n"
                        "for r in range(s.nrows): print('|'.join(str(s.cell_value(r, c)) for c in range(s.ncols)))\n"),
         File});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    QStringList lines = QString::fromUtf8(r.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const qsizetype start = lines.indexOf(QRegularExpression(QStringLiteral("^\\d+ \\d+$")));
    return start < 0 ? lines : lines.mid(start);
  }
};

TEST_F(ExportExcelPage, ShowsFourBarSeriesWithMarks) {
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  ASSERT_EQ(Page->Chart1->SeriesCount(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* s = qobject_cast<TBarSeries*>(Page->Chart1->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_TRUE(s->Marks()->Visible());
    EXPECT_EQ(s->Count(), 6);
  }
  EXPECT_TRUE(Control<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("CheckBox2")->isChecked());
}

TEST_F(ExportExcelPage, SavesAWorksheetOfThePointsAndOpensIt) {
  TOpenRecorder desktop;
  const QString file = Temp(QStringLiteral("points.xls"));
  ClickAnswering(Control<QPushButton>("Button1"), file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("Excel files (*.xls)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("xls"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  const QStringList sheet = Sheet(file);
  ASSERT_GE(sheet.size(), 1);
  const QStringList size = sheet.first().split(QLatin1Char(' '));
  ASSERT_EQ(size.size(), 2) << sheet.join(QLatin1Char('\n'));
  // A header row and six rows; the index column, then the series' values, the last last.
  EXPECT_EQ(size.at(0).toInt(), 7);
  const int columns = size.at(1).toInt();
  ASSERT_EQ(sheet.size(), 8);
  for (int i = 0; i < 6; ++i) {
    const QStringList cells = sheet.at(2 + i).split(QLatin1Char('|'));
    ASSERT_EQ(cells.size(), columns);
    EXPECT_DOUBLE_EQ(cells.first().toDouble(), i);
    EXPECT_DOUBLE_EQ(cells.last().toDouble(), Page->Chart1->Series(3)->GetYValue(i));
  }
  ASSERT_EQ(desktop.Urls.size(), 1);
  EXPECT_EQ(desktop.Urls.at(0).toLocalFile(), file);

  Click(Control<QCheckBox>("CheckBox1"));
  Click(Control<QCheckBox>("CheckBox2"));
  const QString plain = Temp(QStringLiteral("plain.xls"));
  ClickAnswering(Control<QPushButton>("Button1"), plain);
  const QStringList bare = Sheet(plain);
  ASSERT_GE(bare.size(), 1);
  EXPECT_EQ(bare.first(), QStringLiteral("6 %1").arg(columns - 1));
}

TEST_F(ExportExcelPage, CancellingWritesAndOpensNothing) {
  TOpenRecorder desktop;
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  EXPECT_TRUE(desktop.Urls.isEmpty());
}

TEST_F(ExportExcelPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
