// libFuzzer target over the delimited-text parser and the XML source: the input is read
// as text lines into a series (the first byte picks the separator, the header lines and
// the columns), and as an XML document into a series and into a chart. Errors are
// expected; a crash, a leak or a series that changed on an XML error is a fault.
#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Chart.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "JovSeriesTextEd.h"
#include "JovXML.h"
#include "PlatformInit.h"
#include "Series.h"

namespace {

void Check(bool Ok, const char* What) {
  if (Ok) return;
  std::fprintf(stderr, "source fault: %s\n", What);
  std::abort();
}

void ParseText(TChart* Chart, const QByteArray& Input) {
  if (Input.isEmpty()) return;
  const unsigned char how = static_cast<unsigned char>(Input[0]);
  static const char* separators[] = {",", ";", "\t", " ", "; ", ""};
  auto* series = new TPointSeries(nullptr);
  series->SetParentChart(Chart);
  TSeriesTextSource source(nullptr);
  source.SetSeries(series);
  source.SetFieldSeparator(QString::fromLatin1(separators[how % 6]));
  source.SetHeaderLines((how >> 3) & 3);
  source.AddField(QStringLiteral("X"), 1 + ((how >> 5) & 3));
  source.AddField(QStringLiteral("Y"), 1 + ((how >> 6) & 3));
  source.AddField(QStringLiteral("Text"), 3);
  TMemoryStream in;
  in.WriteBuffer(Input.constData() + 1, Input.size() - 1);
  in.SetPosition(0);
  try {
    source.LoadFromStream(&in);
  } catch (const Exception&) {
  }
  source.SetSeries(nullptr);
  delete series;
}

void ParseXml(TChart* Chart, const QByteArray& Input) {
  TStringList lines;
  lines.SetText(QString::fromUtf8(Input));
  if (lines.Count() == 0) return;
  {
    auto* series = new TLineSeries(nullptr);
    series->SetParentChart(Chart);
    TJovXMLSource source(nullptr);
    source.SetSeries(series);
    series->AddXY(1, 2);
    source.SetXML(&lines);
    try {
      source.FillSeriesFromSource();
    } catch (const Exception&) {
      Check(series->Count() == 1 && series->YValues()->GetValue(0) == 2, "an XML error changed the series");
    }
    source.SetSeries(nullptr);
    delete series;
  }
  const int before = Chart->SeriesCount();
  TJovXMLSource source(nullptr);
  source.SetChart(Chart);
  source.SetXML(&lines);
  try {
    source.FillSeriesFromSource();
  } catch (const Exception&) {
    Check(Chart->SeriesCount() == before, "an XML error changed the chart");
  }
  TStringList titles;
  try {
    source.ListSeriesTitles(&titles);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "TextXmlSource_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the process
    InitializePlatform();
    InitializeEngine();
    RegisterStandardSeries();
    InitializeIo();
    return true;
  }();
  (void)started;
  const QByteArray input(reinterpret_cast<const char*>(Data), qsizetype(Size));
  auto chart = std::make_unique<TChart>(nullptr);
  ParseText(chart.get(), input);
  ParseXml(chart.get(), input);
  chart->FreeAllSeries(nullptr);
  return 0;
}
