// The XML data page: four point series saved through the page's button as an XML document
// that xmllint reads: the declaration, one series element per series with its points,
// with or without their index; the file is then handed to the desktop to open.
#include "ExportPageTest.h"
#include "Series.h"

namespace {

// Saves the points twice, with and without their index, and questions the files through xmllint
// instead of comparing text, so layout and attribute order do not matter. The expected answers
// come partly from fixed counts and partly from the chart's own values. The first test establishes
// the series order, colours and counts that the queries on the document take for granted.
class ExportXMLPage : public ExportPageTest {
 protected:
  void SetUp() override {
    ExportPageTest::SetUp();
    ASSERT_TRUE(OpenAt(Exporting({QStringLiteral("Chart Data"), QStringLiteral("XML")})));
    ASSERT_NE(Page, nullptr);
  }
  // Returns the printed result without its closing line break. A failed run is recorded but does
  // not stop the test. The queries are wrapped in count() or string() because xmllint reports an
  // error for a bare path that matches nothing.
  static QString XPath(const QString& File, const QString& Path) {
    const ExportTest::TToolResult r = ExportTest::RunTool(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), Path, File});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    return QString::fromUtf8(r.Out).trimmed();
  }
};

TEST_F(ExportXMLPage, ShowsFourPointSeriesOfRectangles) {
  EXPECT_EQ(Page->Chart1->Chart3DPercent(), 15);
  const TColor colors[] = {clRed, clGreen, clYellow, clBlue};
  ASSERT_EQ(Page->Chart1->SeriesCount(), 4);
  for (int i = 0; i < 4; ++i) {
    auto* s = qobject_cast<TPointSeries*>(Page->Chart1->Series(i));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesColor(), colors[i]);
    EXPECT_EQ(s->Pointer()->Style(), psRectangle);
    EXPECT_EQ(s->Count(), 6);
  }
}

TEST_F(ExportXMLPage, SavesADocumentOfThePointsAndOpensIt) {
  TOpenRecorder desktop;
  const QString file = Temp(QStringLiteral("points.xml"));
  ClickAnswering(Control<QPushButton>("Button1"), file);
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Filters.value(0).startsWith(QStringLiteral("XML files (*.xml)"))) << Filters.value(0);
  EXPECT_EQ(Suffixes.value(0), QStringLiteral("xml"));
  EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n'));
  // An XML declaration is valid only at the very start, so not even a blank may come before it.
  EXPECT_TRUE(ExportTest::FileBytes(file).startsWith("<?xml"));
  EXPECT_EQ(ExportTest::RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}).ExitCode, 0);
  EXPECT_EQ(XPath(file, QStringLiteral("count(//series)")), QStringLiteral("4"));
  // XPath counts from 1 and the chart from 0: series[4] is Series(3), the blue one.
  EXPECT_EQ(XPath(file, QStringLiteral("count(//series[4]/points/point)")), QStringLiteral("6"));
  EXPECT_EQ(XPath(file, QStringLiteral("string(//series[4]/@color)")), QStringLiteral("#0000FF"));
  // Likewise point[4] of series[2] carries index 3, and its Y is compared with
  // Series(1)->GetYValue(3).
  EXPECT_EQ(XPath(file, QStringLiteral("string(//series[2]/points/point[4]/@index)")), QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(XPath(file, QStringLiteral("string(//series[2]/points/point[4]/@Y)")).toDouble(),
                   Page->Chart1->Series(1)->GetYValue(3));
  // Counted before the second save, which would be free to add another entry.
  ASSERT_EQ(desktop.Urls.size(), 1);
  EXPECT_EQ(desktop.Urls.at(0).toLocalFile(), file);

  Click(Control<QCheckBox>("CheckBox1"));
  const QString plain = Temp(QStringLiteral("plain.xml"));
  ClickAnswering(Control<QPushButton>("Button1"), plain);
  EXPECT_EQ(XPath(plain, QStringLiteral("count(//point[@index])")), QStringLiteral("0"));
  // 4 series of 6 points make 24; this shows that the zero above means missing indexes, not
  // missing points.
  EXPECT_EQ(XPath(plain, QStringLiteral("count(//point)")), QStringLiteral("24"));
}

TEST_F(ExportXMLPage, CancellingWritesAndOpensNothing) {
  TOpenRecorder desktop;
  ClickAnswering(Control<QPushButton>("Button1"), QString());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  EXPECT_TRUE(desktop.Urls.isEmpty());
}

TEST_F(ExportXMLPage, SecondButtonOpensTheExportDialog) { ExpectExportDialogButton("Button2"); }

}  // namespace
