// The XML source: series elements into one series or a whole chart, the series chosen
// by title, points with and without values, colours, the XML lines before the file, the
// errors (each leaving the series or the chart as it was), files and addresses, and the
// document the XML exporter writes, read back.
#include "JovXML.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "BubbleCh.h"
#include "Chart.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "JovStore.h"
#include "LocalServers.h"
#include "Series.h"

namespace {

// Writes each point as (x,y,label), with ",null" added for a null point, so one string compares a
// whole series. An empty label leaves its comma: (0,3,) is X 0 and Y 3 without a label.
QString Points(TChartSeries* S) {
  QStringList out;
  for (int i = 0; i < S->Count(); ++i)
    out << QStringLiteral("(%1,%2,%3%4)")
               .arg(S->XValues()->GetValue(i))
               .arg(S->YValues()->GetValue(i))
               .arg(S->GetLabel(i))
               .arg(S->IsNull(i) ? QStringLiteral(",null") : QString());
  return out.join(QLatin1Char(' '));
}

// The second series has no title, and the third has only X values. The third's type holds a
// carriage return and mixed case, yet it has to match the horizontal bar type. The literals join
// without line breaks, so the document is a single line.
const char* TwoSeries =
    "<chart>"
    "<series title='First' type='Line' color='#FF0000'><points>"
    "<point index='0' text='a' X='1' Y='10'/><point text='b' X='2' Y='20'/></points></series>"
    "<series type='Line'><points><point Y='1'/></points></series>"
    "<series title='SECOND' type='HORIZONTAL&#13;bar' color='#00ff00'><points><point X='5'/><point X='6' color='#0000FF'/>"
    "</points></series>"
    "</chart>";

// Old is already in the chart with one value, so the tests can see whether a fill replaced it or
// an error left it alone. Owner holds the chart, the series and the source and deletes them
// together.
class JovXML : public ::testing::Test {
 protected:
  void SetUp() override {
    Owner = std::make_unique<TComponent>(nullptr);
    Chart = new TChart(Owner.get());
    Chart->SetName(QStringLiteral("Chart1"));
    Old = new TBarSeries(Owner.get());
    Old->SetName(QStringLiteral("Old"));
    Old->SetParentChart(Chart);
    Old->Add(99);
    Source = new TJovXMLSource(Owner.get());
  }
  void SetXML(const QString& Text) {
    TStringList lines;
    lines.SetText(Text);
    // The list is local to this method, so the source has to keep a copy of the lines rather than
    // the pointer.
    Source->SetXML(&lines);
  }
  std::unique_ptr<TComponent> Owner;
  TChart* Chart = nullptr;
  TBarSeries* Old = nullptr;
  TJovXMLSource* Source = nullptr;
};

}  // namespace

TEST_F(JovXML, AChartGetsOneSeriesPerElementOfTheClassItsTypeNames) {
  SetXML(QString::fromLatin1(TwoSeries));
  // With a chart and no series set, the source fills the whole chart.
  Source->SetChart(Chart);
  Source->FillSeriesFromSource();
  // Three and not four: the series Old was removed to make room for the new ones.
  ASSERT_EQ(Chart->SeriesCount(), 3);
  TChartSeries* first = Chart->Series(0);
  EXPECT_STREQ(first->metaObject()->className(), "TLineSeries");
  EXPECT_EQ(first->Title(), QStringLiteral("First"));
  EXPECT_EQ(first->SeriesColor(), RGB(255, 0, 0));
  EXPECT_EQ(Points(first), QStringLiteral("(1,10,a) (2,20,b)"));
  // New series belong to the owner of the chart, not to the chart or the source, and they get a
  // name of their own.
  EXPECT_EQ(first->Owner(), Owner.get());
  EXPECT_FALSE(first->Name().isEmpty());
  TChartSeries* third = Chart->Series(2);
  EXPECT_STREQ(third->metaObject()->className(), "THorizBarSeries");
  EXPECT_EQ(third->SeriesColor(), RGB(0, 255, 0));
  // The colour attribute of the point wins over the series colour, green, for that point only.
  EXPECT_EQ(third->ValueColor(1), RGB(0, 0, 255));
  EXPECT_EQ(third->Count(), 2);
}

TEST_F(JovXML, ASeriesTakesTheFirstElementOrTheOneTitledSo) {
  SetXML(QString::fromLatin1(TwoSeries));
  auto* line = new TLineSeries(Owner.get());
  line->SetParentChart(Chart);
  Source->SetSeries(line);
  Source->FillSeriesFromSource();
  // No series node is set, so the first element in the document is read.
  EXPECT_EQ(Points(line), QStringLiteral("(1,10,a) (2,20,b)"));
  EXPECT_EQ(Chart->SeriesCount(), 2);  // the chart's other series stay

  // Only the X attribute: null points at those X values.
  Source->SetSeriesNode(QStringLiteral("second"));
  Source->FillSeriesFromSource();
  EXPECT_EQ(Points(line), QStringLiteral("(5,0,,null) (6,0,,null)"));
}

TEST_F(JovXML, PointsWithoutValuesAreNullAndListsAreNamedByTheirValueSource) {
  auto* line = new TLineSeries(Owner.get());
  line->SetParentChart(Chart);
  Source->SetSeries(line);
  SetXML(QStringLiteral("<series><points><point Y='3'/><point text='gap'/><point X='7'/><point X='8' Y='9'/>"
                        "</points></series>"));
  Source->FillSeriesFromSource();
  // Four cases in order. A missing X becomes the index of the point, here 0. With no value at all
  // the point is null at its index, 1. With X alone it is null at that X, 7. Only the last has
  // both values and is taken as it stands.
  EXPECT_EQ(Points(line), QStringLiteral("(0,3,) (1,0,gap,null) (7,0,,null) (8,9,)"));

  // A value source on the list replaces the attribute name, so Price='4' is read and Y='3' is
  // ignored.
  line->YValues()->SetValueSource(QStringLiteral("Price"));
  SetXML(QStringLiteral("<series><points><point Y='3' Price='4'/></points></series>"));
  Source->FillSeriesFromSource();
  EXPECT_EQ(Points(line), QStringLiteral("(0,4,)"));

  auto* bubble = new TBubbleSeries(Owner.get());
  bubble->SetParentChart(Chart);
  Source->SetSeries(bubble);
  // An extra value list is read from the attribute named like the list. The test builds the
  // attribute from the message constant, so it holds whatever that text is.
  SetXML(QStringLiteral("<series><points><point X='1' Y='2' %1='5'/></points></series>").arg(MsgValueListRadius));
  Source->FillSeriesFromSource();
  ASSERT_EQ(bubble->Count(), 1);
  EXPECT_EQ(bubble->RadiusValues()->GetValue(0), 5);
}

// Blanks around the text and the case of the digits don't matter: "  #1a2B3c " gives 1A, 2B and
// 3C. Without a hash the text isn't taken as a colour and gives the default; with one, wrong
// digits or too few of them are a conversion error.
TEST(JovXMLColor, HashAndThreeHexPairsOrTheDefault) {
  EXPECT_EQ(TJovXMLSource::ParseColor(QStringLiteral("#00FF00")), RGB(0, 255, 0));
  EXPECT_EQ(TJovXMLSource::ParseColor(QStringLiteral("  #1a2B3c ")), RGB(0x1A, 0x2B, 0x3C));
  EXPECT_EQ(TJovXMLSource::ParseColor(QStringLiteral("00FF00")), clDefault);
  EXPECT_EQ(TJovXMLSource::ParseColor(QString()), clDefault);
  EXPECT_THROW(TJovXMLSource::ParseColor(QStringLiteral("#GG0000")), EConvertError);
  EXPECT_THROW(TJovXMLSource::ParseColor(QStringLiteral("#12")), EConvertError);
}

TEST_F(JovXML, ErrorsLeaveTheSeriesAndTheChartAsTheyWere) {
  const struct {
    const char* Xml;
    const char* Node;
    const char* Message;  // nullptr: a conversion error
    bool ChartOnly = false;  // a given series reads only the first element, and not its colour
  } cases[] = {
      {"<chart/>", "", "Plotvane XML: Empty <series> node."},
      {"<chart><series title='A'><points/></series></chart>", "B", "Plotvane XML: Series B not found"},
      {"<chart><series title='A'/></chart>", "", "Plotvane XML: No <points> node."},
      {"<chart><series><points><point Y='1'/></points></series><series/></chart>", "",
       "Plotvane XML: No <points> node.", true},
      {"<chart><series><points><point Y='x1'/></points></series></chart>", "", nullptr},
      {"<chart><series><points><point Y='1' color='#ZZ0000'/></points></series></chart>", "", nullptr},
      {"<chart><series color='#1'><points/></series></chart>", "", nullptr, true},
      {"this is <not xml", "", "Plotvane XML: "},
      {"<chart><series><points></chart>", "", "Plotvane XML: "},
  };
  TChart other(nullptr);  // the filled series lives in another chart: Chart keeps only Old
  TLineSeries series(nullptr);
  TLineSeries* line = &series;
  line->SetParentChart(&other);
  line->AddXY(4, 5);
  // Runs the cases first for the whole chart and then for one series. In either mode only one of
  // the two targets is set, but both are checked after each case.
  for (bool chartMode : {true, false}) {
    Source->SetSeries(chartMode ? nullptr : line);
    Source->SetChart(chartMode ? Chart : nullptr);
    if (!line->Count()) line->AddXY(4, 5);  // a new data source empties its series
    for (const auto& c : cases) {
      // A given series stops at the first element and skips its colour, so it would read these
      // documents without an error.
      if (c.ChartOnly && !chartMode) continue;
      SetXML(QString::fromLatin1(c.Xml));
      Source->SetSeriesNode(QString::fromLatin1(c.Node));
      try {
        Source->FillSeriesFromSource();
        ADD_FAILURE() << "accepted " << c.Xml;
      } catch (const ChartException& e) {
        ASSERT_NE(c.Message, nullptr) << e.Message().toStdString();
        // Only the start is compared, because for malformed documents the parser's own text
        // follows the prefix.
        EXPECT_TRUE(e.Message().startsWith(QString::fromLatin1(c.Message))) << e.Message().toStdString();
      } catch (const EConvertError& e) {
        EXPECT_EQ(c.Message, nullptr) << e.Message().toStdString();
      }
      // One of the cases has a good first series and a faulty second one. The count shows that the
      // first wasn't left in the chart, so the document has to be checked in full before the chart
      // is changed.
      ASSERT_EQ(Chart->SeriesCount(), 1) << c.Xml;
      EXPECT_EQ(Chart->Series(0), Old);
      EXPECT_EQ(Points(line), QStringLiteral("(4,5,)")) << c.Xml;
    }
  }
}

TEST_F(JovXML, DeepOrWideDocumentsAreRefusedBeforeTheyAreParsed) {
  TLineSeries line(nullptr);
  line.SetParentChart(Chart);
  Source->SetSeries(&line);
  // The series, its points and a point at the given depth, the point with Extra more
  // attributes besides Y.
  auto document = [](int Depth, int Extra) {
    QString xml;
    // The series, points and point elements make up three of the levels and the wrappers the rest:
    // a depth of 256 needs 253 of them, and a depth of 3 needs none.
    for (int i = 0; i < Depth - 3; ++i) xml += QStringLiteral("<a>");
    xml += QStringLiteral("<series><points><point Y='7'");
    // Y is an attribute too, so 1023 extra ones reach the limit of 1024 exactly and 1024 extra
    // ones pass it by one. The first case sits on both limits at once and has to be read.
    for (int i = 0; i < Extra; ++i) xml += QStringLiteral(" a%1=\"1\"").arg(i);
    xml += QStringLiteral("/></points></series>");
    for (int i = 0; i < Depth - 3; ++i) xml += QStringLiteral("</a>");
    return xml;
  };
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("shape.xml"));
  const struct {
    int Depth, Extra;
    const char* Message;  // nullptr: read
  } cases[] = {
      {MaxXMLDepth, MaxXMLAttributes - 1, nullptr},
      {MaxXMLDepth + 1, 0, "Plotvane XML: Elements are nested deeper than 256 levels (line 1)"},
      {1000000, 0, "Plotvane XML: Elements are nested deeper than 256 levels (line 1)"},
      {3, MaxXMLAttributes, "Plotvane XML: An element has more than 1024 attributes (line 1)"},
      {3, 200000, "Plotvane XML: An element has more than 1024 attributes (line 1)"},
  };
  for (const auto& c : cases) {
    const QString xml = document(c.Depth, c.Extra);
    ASSERT_TRUE(WriteTestFile(file, xml.toUtf8()));
    // From the lines held in the source and from a file.
    for (bool fromFile : {false, true}) {
      // Lines held in the source win over a file name, so they have to be empty for the file to be
      // read.
      SetXML(fromFile ? QString() : xml);
      Source->SetFileName(fromFile ? file : QString());
      // Comes after the settings above, which close the source and can empty the series.
      line.Clear();
      line.AddXY(4, 5);
      try {
        Source->FillSeriesFromSource();
        EXPECT_EQ(c.Message, nullptr) << c.Depth << " " << c.Extra;
        EXPECT_EQ(Points(&line), QStringLiteral("(0,7,)"));
      } catch (const ChartException& e) {
        ASSERT_NE(c.Message, nullptr) << e.Message().toStdString();
        EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
        EXPECT_EQ(Points(&line), QStringLiteral("(4,5,)"));
      }
    }
  }
  // Markup inside comments, character data, instructions and attribute values is no
  // element and no attribute.
  QString quiet = QStringLiteral("<?xml version='1.0'?><!DOCTYPE chart [<!ENTITY e 'x'>]><chart>");
  // Each pass adds three tags that are never closed. If they were counted as elements, 300 passes
  // would go far beyond the 256 levels allowed.
  for (int i = 0; i < 300; ++i) quiet += QStringLiteral("<!-- <a> --><![CDATA[<b>]]><?p <c> ?>");
  quiet += QStringLiteral("<series title='");
  // The title is quoted with apostrophes, so the double quotes and the ">" inside it end neither
  // the value nor the tag. Counted as attributes, these 2000 pieces would pass the limit of 1024.
  for (int i = 0; i < 2000; ++i) quiet += QStringLiteral("x=\"d>");
  quiet += QStringLiteral("'><points><point Y='3'/></points></series></chart>");
  SetXML(quiet);
  Source->SetFileName(QString());
  Source->FillSeriesFromSource();
  EXPECT_EQ(Points(&line), QStringLiteral("(0,3,)"));
  // The series is local to the test while the source lives in the fixture, so the source lets go
  // of it before it is destroyed.
  Source->SetSeries(nullptr);
}

TEST_F(JovXML, TitlesAreListedInDocumentOrder) {
  SetXML(QString::fromLatin1(TwoSeries));
  TStringList titles;
  titles.Add(QStringLiteral("stale"));
  Source->ListSeriesTitles(&titles);
  // The list is emptied first, so "stale" is gone. The series without a title adds no entry, not
  // even an empty one.
  EXPECT_EQ(titles.ToQStringList(), (QStringList{QStringLiteral("First"), QStringLiteral("SECOND")}));
}

TEST_F(JovXML, ActivatingFillsAChartAndSettingsCloseTheSource) {
  SetXML(QString::fromLatin1(TwoSeries));
  Source->SetChart(Chart);
  Source->SetActive(true);
  EXPECT_TRUE(Source->Active());
  EXPECT_EQ(Chart->SeriesCount(), 3);
  Source->SetValueSource(QStringLiteral("Y"));
  EXPECT_FALSE(Source->Active());
  // The source has to be open again, or the check after the next setting would pass without
  // proving anything.
  Source->SetActive(true);
  Source->SetSeriesNode(QStringLiteral("First"));
  EXPECT_FALSE(Source->Active());
  // The source isn't told of this by the test; it has to notice the deletion and clear its pointer
  // itself. The owner no longer holds the chart afterwards, so it isn't deleted twice.
  delete Chart;
  EXPECT_EQ(Source->Chart(), nullptr);
  EXPECT_EQ(Source->SourceDescription(), MsgXmlFileSource);
  EXPECT_EQ(Source->EditorClass(), QStringLiteral("TXMLSourceEditor"));
  EXPECT_TRUE(SeriesSourceClasses()->contains(&TJovXMLSource::staticMetaObject));
}

TEST_F(JovXML, WhatTheXmlExporterWritesReadsBack) {
  TChart written(nullptr);
  auto* a = new TLineSeries(&written);
  a->SetParentChart(&written);
  // The title and the label below hold characters that XML reserves, so the exporter has to escape
  // them and the source has to turn them back.
  a->SetTitle(QStringLiteral("A <&> \"q\""));
  a->SetSeriesColor(RGB(1, 2, 3));
  a->AddXY(1, 2, QStringLiteral("x<y"));
  // A point without a label next to one with a label: the missing label has to come back empty.
  a->AddXY(3, 4);
  auto* b = new TBarSeries(&written);
  b->SetParentChart(&written);
  b->SetTitle(QStringLiteral("B"));
  b->AddY(7);
  TSeriesDataXML data(&written);
  data.SetWithLabels(true);
  data.SetWithIndex(true);
  data.SetWithColors(true);
  TStringList lines;
  lines.SetText(data.ExportText());
  Source->SetXML(&lines);
  Source->SetChart(Chart);
  Source->FillSeriesFromSource();
  // The two series written replace Old, which was in the chart before.
  ASSERT_EQ(Chart->SeriesCount(), 2);
  EXPECT_STREQ(Chart->Series(0)->metaObject()->className(), "TLineSeries");
  EXPECT_EQ(Chart->Series(0)->Title(), a->Title());
  EXPECT_EQ(Chart->Series(0)->SeriesColor(), RGB(1, 2, 3));
  // Compared with the original series rather than with fixed text, so values, labels and null
  // marks all have to survive the way out and back.
  EXPECT_EQ(Points(Chart->Series(0)), Points(a));
  EXPECT_STREQ(Chart->Series(1)->metaObject()->className(), "TBarSeries");
  EXPECT_EQ(Points(Chart->Series(1)), Points(b));
}

class JovXMLFiles : public LocalServerTest {};

TEST_F(JovXMLFiles, FilesAndAddressesAndTheLinesWinOverTheFile) {
  TChart chart(nullptr);
  TLineSeries line(nullptr);
  line.SetParentChart(&chart);
  TJovXMLSource source(nullptr);
  source.SetSeries(&line);
  for (const QString& name : {Servers->Path(QStringLiteral("points.xml")), Servers->Http(QStringLiteral("points.xml")),
                              Servers->Ftp(QStringLiteral("points.xml"))}) {
    // The three names lead to the same data, so leftover points would hide a name that failed to
    // load.
    line.Clear();
    source.SetFileName(name);
    source.FillSeriesFromSource();
    EXPECT_EQ(Points(&line), QStringLiteral("(1,10,a) (2,20,b) (3,30,c)")) << name.toStdString();
  }
  TStringList lines;
  lines.SetText(QStringLiteral("<series><points><point Y='42'/></points></series>"));
  // The file name still holds the FTP address from the loop. The single point with Y 42 shows that
  // the lines were read instead.
  source.SetXML(&lines);
  source.FillSeriesFromSource();
  EXPECT_EQ(Points(&line), QStringLiteral("(0,42,)"));
}

TEST_F(JovXMLFiles, BadFilesAndAddressesKeepThePoints) {
  TChart chart(nullptr);
  TLineSeries line(nullptr);
  line.SetParentChart(&chart);
  TJovXMLSource source(nullptr);
  source.SetSeries(&line);
  // The point is added after SetSeries, since attaching the source empties the series.
  line.AddXY(4, 5);
  for (const QString& name : {Servers->Path(QStringLiteral("missing.xml")), Servers->Path(QStringLiteral("notxml.xml")),
                              Servers->Refused(), Servers->Http(QStringLiteral("half/points.xml"))}) {
    source.SetFileName(name);
    // The cases fail in different ways, some on opening a file and some on the content or the
    // download, so only the common base class is expected.
    EXPECT_THROW(source.FillSeriesFromSource(), Exception) << name.toStdString();
    // The same point has to outlive all four failures, as it isn't put back between them. A source
    // that cleared the series before its document was read in full would fail here.
    EXPECT_EQ(Points(&line), QStringLiteral("(4,5,)")) << name.toStdString();
  }
}
