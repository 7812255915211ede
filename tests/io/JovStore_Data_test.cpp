// The data exporters: the text, XML, HTML and spreadsheet layouts on small charts, the
// edge cases of missing points, labels and X values; escaped texts read back by xmllint;
// "." in comma-delimited text and XML under a comma locale; the spreadsheet read by
// xlrd and its refusal of tables beyond 16-bit record numbers; files written beside.
#include <gtest/gtest.h>

#include <QDir>

#include "ExportTestUtil.h"
#include "JovConst.h"
#include "JovStore.h"

using namespace ExportTest;

namespace {

// Each test starts with a fresh chart holding two line series, A and B, both empty. A is red, and
// XmlLayoutAndEscapedTextsReadBackByXmllint relies on that. The chart owns the series, so the
// plain pointers need no delete. Tests add points and then compare an exporter's text directly, or
// save a file into Dir for an outside program to read.
class DataExport : public ::testing::Test {
 protected:
  void SetUp() override {
    Chart = std::make_unique<TChart>(nullptr);
    A = new TLineSeries(Chart.get());
    A->SetParentChart(Chart.get());
    A->SetTitle(QStringLiteral("A"));
    A->SetSeriesColor(clRed);
    B = new TLineSeries(Chart.get());
    B->SetParentChart(Chart.get());
    B->SetTitle(QStringLiteral("B"));
  }
  // FormatSettings is global, so a decimal comma set by one test would change the numbers expected
  // by the tests after it.
  void TearDown() override { SetDefaultFormatSettings(); }
  // Saves what any exporter produces under Name in the temporary directory and returns the full
  // path. The HTML and spreadsheet tests use it as well as the XML one.
  QString Xml(TSeriesData& D, const QString& Name) {
    const QString File = Dir.filePath(Name);
    D.SaveToFile(File);
    return File;
  }
  std::unique_ptr<TChart> Chart;
  TLineSeries* A;
  TLineSeries* B;
  QTemporaryDir Dir;
};

}  // namespace

TEST_F(DataExport, TextLayout) {
  A->Add(1.5, QStringLiteral("one"));
  A->Add(2);
  A->Add(3, QStringLiteral("three"));
  // B has one point against three in A, so the rows run to the longer series and B's field is left
  // empty. Row 1 is "1;;2;": index 1, no label, A's 2, nothing for B.
  B->Add(10);
  TSeriesDataText T(Chart.get());
  T.SetDelimiter(QLatin1Char(';'));
  T.SetWithHeader(true);
  T.SetWithIndex(true);
  EXPECT_EQ(T.ExportText(), QStringLiteral("Index;Text;A;B\r\n0;one;1.5;10\r\n1;;2;\r\n2;three;3;\r\n\r\n"));
  // Without index, an empty label at the start of a line adds no field.
  T.SetWithIndex(false);
  T.SetWithHeader(false);
  EXPECT_EQ(T.ExportText(), QStringLiteral("one;1.5;10\r\n2;\r\nthree;3;\r\n\r\n"));
  // X values other than 0, 1, 2 get their column.
  TSeriesDataText X(Chart.get(), B);
  // The exporter X names B alone, and refilling B between the two exports is enough to change the
  // layout. X values 1, 2, 3 differ from the point indexes and get a column, while 0, 1, 2 equal
  // them and do not.
  B->Clear();
  for (double V : {1.0, 2.0, 3.0}) B->AddXY(V, V * 2);
  X.SetWithHeader(true);
  EXPECT_EQ(X.ExportText(), QStringLiteral("X\tB\r\n1\t2\r\n2\t4\r\n3\t6\r\n\r\n"));
  B->Clear();
  for (double V : {0.0, 1.0, 2.0}) B->AddXY(V, V);
  EXPECT_EQ(X.ExportText(), QStringLiteral("B\r\n0\r\n1\r\n2\r\n\r\n"));
}

TEST_F(DataExport, EmptyChart) {
  TChart Empty(nullptr);
  TSeriesDataText T(&Empty);
  T.SetWithHeader(true);
  // Without series each layout still writes its frame: the text form an empty header line and its
  // closing blank line, HTML and XML their outer elements with nothing inside.
  EXPECT_EQ(T.ExportText(), QStringLiteral("\r\n\r\n"));
  TSeriesDataHTML H(&Empty);
  EXPECT_EQ(H.ExportText(), QStringLiteral("<table border=\"1\">\r\n\r\n</table>"));
  TSeriesDataXML X(&Empty);
  EXPECT_EQ(X.ExportText(), QStringLiteral("<?xml version=\"1.0\" ?>\r\n<chart>\r\n</chart>"));
}

TEST_F(DataExport, CommaDelimitedTextAndXmlUseADotUnderACommaLocale) {
  FormatSettings.DecimalSeparator = QLatin1Char(',');
  A->Add(1.25);
  TSeriesDataText T(Chart.get(), A);
  // With a comma as delimiter, 1.25 written in the locale's form would read as two fields, 1 and
  // 25, so a dot is expected. With a tab there is no such clash and the locale's comma stays.
  T.SetDelimiter(QLatin1Char(','));
  EXPECT_EQ(T.ExportText(), QStringLiteral("1.25\r\n\r\n"));
  T.SetDelimiter(QChar(9));
  EXPECT_EQ(T.ExportText(), QStringLiteral("1,25\r\n\r\n"));
  TSeriesDataXML X(Chart.get(), A);
  EXPECT_TRUE(X.ExportText().contains(QStringLiteral(" Y=\"1.25\"/>")));
}

TEST_F(DataExport, XmlLayoutAndEscapedTextsReadBackByXmllint) {
  // The title and the label between them hold the five characters XML reserves, so the escapes are
  // checked both in the raw text and by an independent parser that turns them back.
  A->SetTitle(QStringLiteral("Sales <2024> & \"more\""));
  A->Add(5, QStringLiteral("a<b & 'c'"), clBlue);
  A->Add(6);
  TSeriesDataXML X(Chart.get());
  X.SetWithColors(true);
  const QString Text = X.ExportText();
  // The color on the series element is the red given in SetUp. The two spaces after "<point" are
  // part of the expected text: with the index off, nothing stands between them.
  EXPECT_TRUE(Text.startsWith(
      QStringLiteral("<?xml version=\"1.0\" ?>\r\n<chart>\r\n<series title=\"Sales &lt;2024&gt; &amp; "
                     "&quot;more&quot;\" type=\"Line\" color=\"#FF0000\">\r\n<points count=\"2\">\r\n<point  "
                     "text=\"a&lt;b &amp; &apos;c&apos;\" color=\"#0000FF\" Y=\"5\"/>\r\n")))
      << Text;
  const QString File = Xml(X, QStringLiteral("d.xml"));
  TToolResult R = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), File});
  EXPECT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  R = RunTool(QStringLiteral("xmllint"),
              {QStringLiteral("--xpath"), QStringLiteral("string(/chart/series[1]/@title)"), File});
  EXPECT_EQ(QString::fromUtf8(R.Out).trimmed(), QStringLiteral("Sales <2024> & \"more\""));
  R = RunTool(QStringLiteral("xmllint"),
              {QStringLiteral("--xpath"), QStringLiteral("string(//point[1]/@text)"), File});
  EXPECT_EQ(QString::fromUtf8(R.Out).trimmed(), QStringLiteral("a<b & 'c'"));
  // One series alone, with its index.
  TSeriesDataXML One(Chart.get(), A);
  // The second point of A has no label, and its text attribute is still written, empty. With the
  // header off, the output begins at the series element, without the XML declaration.
  One.SetWithIndex(true);
  One.SetWithHeader(false);
  EXPECT_TRUE(One.ExportText().contains(QStringLiteral("<point index=\"1\" text=\"\" Y=\"6\"/>")));
  EXPECT_TRUE(One.ExportText().startsWith(QStringLiteral("<series ")));
}

TEST_F(DataExport, HtmlRowsOfSeriesOfDifferentLengths) {
  for (double V : {1.0, 2.0, 3.0}) A->Add(V, QStringLiteral("<%1>").arg(V));
  for (double V : {4.0, 5.0, 6.0, 7.0, 8.0}) B->Add(V);
  TSeriesDataHTML H(Chart.get());
  H.SetWithHeader(true);
  const QString Text = H.ExportText();
  const QStringList Lines = Text.split(QStringLiteral("\r\n"));
  // The nine pieces are the opening tag, the header row, five rows for the longer series, an empty
  // piece and the closing tag. Lines[5] is therefore point 3, where A has run out and fills its
  // two cells with nothing.
  ASSERT_EQ(Lines.size(), 9);
  EXPECT_EQ(Lines[1], QStringLiteral("<tr><td>Text</td><td>A</td><td>Text</td><td>B</td></tr>"));
  EXPECT_EQ(Lines[2], QStringLiteral("<tr><td>&lt;1&gt;</td><td>1</td><td></td><td>4</td></tr>"));
  EXPECT_EQ(Lines[5], QStringLiteral("<tr><td></td><td></td><td></td><td>7</td></tr>"));
  const QString File = Xml(H, QStringLiteral("t.htm"));
  // The file is parsed as XML first, which demands closed tags and correct escapes. tr[1] is the
  // header, so tr[2] is the first point, whose label must come back as <1>.
  const TToolResult R =
      RunTool(QStringLiteral("xmllint"),
              {QStringLiteral("--xpath"), QStringLiteral("string(/table/tr[2]/td[1])"), File});
  EXPECT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_EQ(QString::fromUtf8(R.Out).trimmed(), QStringLiteral("<1>"));
  EXPECT_EQ(RunTool(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), File})
                .ExitCode,
            0);
}

TEST_F(DataExport, SpreadsheetReadByXlrd) {
  A->Add(1.5, QStringLiteral("first"), clLime);
  A->Add(2.5, QStringLiteral("second"));
  // A null point differs from a missing one: row 1 keeps the label 'second' beside an empty value,
  // while row 2, past the end of A, has an empty text as label.
  A->SetNull(1);
  for (double V : {10.0, 20.0, 30.0}) B->Add(V);
  TSeriesDataXLS X(Chart.get());
  X.SetWithHeader(true);
  X.SetWithIndex(true);
  const QString File = Xml(X, QStringLiteral("s.xls"));
  const QByteArray Bytes = FileBytes(File);
  EXPECT_TRUE(Bytes.startsWith(QByteArray::fromHex("090808000000100000000000")));
  EXPECT_TRUE(Bytes.endsWith(QByteArray::fromHex("0a000000")));
  // The script prints cells with repr, so an empty text shows as '' and stays distinct from an
  // empty cell, shown as "-". The log goes to the null device because xlrd writes its warnings to
  // standard output by default, which is the text compared here.
  const QString Script = QStringLiteral(
      "import os, sys, xlrd\n"
      "s = xlrd.open_workbook(sys.argv[1], logfile=open(os.devnull, 'w')).sheet_by_index(0)\n"
      "for r in range(s.nrows):\n"
      "  print('|'.join(repr(s.cell_value(r, c)) if s.cell_type(r, c) != 0 else '-' for c in "
      "range(s.ncols)))\n");
  const TToolResult R = RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), Script, File});
  ASSERT_EQ(R.ExitCode, 0) << R.Err.toStdString();
  EXPECT_EQ(R.Out.toStdString(),
            // Each series has its label column; the null point keeps its label, the
            // missing one is empty; blanks read as empty cells.
            std::string("'Index'|'Text'|'Y'|'Text'|'Y'\n"
                        "0.0|'first'|1.5|''|10.0\n"
                        "1.0|'second'|-|''|20.0\n"
                        "2.0|''|-|''|30.0\n"));
}

TEST_F(DataExport, SpreadsheetBeyondSixteenBitsIsRefusedBeforeWriting) {
  for (int i = 0; i < 65535; ++i) A->Add(i);
  TSeriesDataXLS X(Chart.get(), A);
  TMemoryStream Fits;
  X.SaveToStream(&Fits);  // 65535 rows: the largest that fits
  EXPECT_GT(Fits.Size(), 65535 * 15);
  // The header takes a row of its own, so the same 65535 points now need 65536 rows, one above the
  // limit.
  X.SetWithHeader(true);
  TMemoryStream M;
  try {
    X.SaveToStream(&M);
    FAIL() << "no error";
  } catch (const ChartException& E) {
    EXPECT_EQ(E.Message(),
              QStringLiteral("Too large for an Excel sheet: 65536 rows and 1 columns (at most 65535 each)"));
  }
  // The size must be checked before the first byte goes out, otherwise the caller would be left
  // with part of a sheet.
  EXPECT_EQ(M.Size(), 0);
  // A file it was to replace is kept.
  const QString File = Dir.filePath(QStringLiteral("keep.xls"));
  ASSERT_TRUE(WriteTestFile(File, "old"));
  EXPECT_THROW(X.SaveToFile(File), ChartException);
  EXPECT_EQ(FileBytes(File), QByteArray("old"));
  // The listing also shows that the failed save leaves no second file beside the old one.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.xls")});
}

TEST(ColorToHex, UpperCaseDigits) {
  EXPECT_EQ(ColorToHex(clRed), QStringLiteral("#FF0000"));
  EXPECT_EQ(ColorToHex(RGB(0x0a, 0xbc, 0x3d)), QStringLiteral("#0ABC3D"));
}

namespace {

// Keeps only the size of the largest single write and the total.
class TWriteSizes : public TStream {
 public:
  Int64 Read(void*, Int64) override { return 0; }
  // Returning Count tells the exporter that the whole block was taken, so it goes on as with a
  // real stream while nothing is stored.
  Int64 Write(const void*, Int64 Count) override {
    Largest = std::max(Largest, Count);
    Total += Count;
    return Count;
  }
  Int64 Seek(Int64, Word) override { return Total; }
  Int64 Largest = 0;
  Int64 Total = 0;
};

}  // namespace

TEST_F(DataExport, SavingStreamsInBlocks) {
  for (int i = 0; i < 200000; ++i) A->AddXY(i * 0.5, i * 0.25);
  TSeriesDataText T(Chart.get(), A);
  TSeriesDataXML X(Chart.get(), A);
  for (TSeriesData* D : {static_cast<TSeriesData*>(&T), static_cast<TSeriesData*>(&X)}) {
    TWriteSizes S;
    D->SaveToStream(&S);
    // The lower bound on the total proves the output is far larger than one block. Without it, a
    // small document would meet the limit on the largest write trivially.
    EXPECT_GT(S.Total, 2'000'000);
    EXPECT_LT(S.Largest, 80'000);  // blocks of 64 KB, never the whole document
  }
}
