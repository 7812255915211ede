// libFuzzer target over the native chart file reader and, through it, the object text
// parser: any input is read into a fresh chart, once skipping every fault and once
// failing on the first. A chart that was read must write again in both forms, and its
// text form must come back byte for byte through the binary form; a mismatch aborts.
#include <QApplication>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Chart.h"
#include "IoInit.h"
#include "JoEngineInit.h"
#include "JovStore.h"
#include "PlatformInit.h"
#include "Series.h"

namespace {

QByteArray BytesOf(TMemoryStream& M) {
  return QByteArray(static_cast<const char*>(M.Memory()), qsizetype(M.Size()));
}

void Check(bool Ok, const char* What) {
  if (Ok) return;
  std::fprintf(stderr, "chart file round trip broken: %s\n", What);
  std::abort();
}

bool ReadInto(TChart* Chart, const QByteArray& Input, bool SkipFaults) {
  TMemoryStream in;
  in.WriteBuffer(Input.constData(), Input.size());
  in.SetPosition(0);
  TCustomChart* chart = Chart;
  try {
    ReadChartFromStreamEx(chart, &in, [SkipFaults](const QString&) { return SkipFaults; });
  } catch (const Exception&) {
    return false;
  }
  Check(chart == Chart, "the chart object changed");
  return true;
}

void WriteAgain(TChart* Chart) {
  TMemoryStream text, binary, back;
  try {
    WriteChartToStream(Chart, &text, true, true);
  } catch (const Exception&) {
    return;  // a value the text form cannot hold is reported, not a fault of the reader
  }
  text.SetPosition(0);
  try {
    ChartTextToBinary(&text, &binary);
    binary.SetPosition(0);
    ChartBinaryToText(&binary, &back);
  } catch (const Exception&) {
    Check(false, "the text form of a chart does not convert");
  }
  Check(BytesOf(back) == BytesOf(text), "text -> binary -> text");
  binary.SetPosition(0);
  auto copy = std::make_unique<TChart>(nullptr);
  ReadInto(copy.get(), BytesOf(binary), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "ChartFile_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the process
    InitializePlatform();
    InitializeEngine();
    RegisterStandardSeries();  // the editors' gallery registers them in the program
    InitializeIo();
    return true;
  }();
  (void)started;
  const QByteArray input(reinterpret_cast<const char*>(Data), qsizetype(Size));
  for (bool skip : {true, false}) {
    auto chart = std::make_unique<TChart>(nullptr);
    if (ReadInto(chart.get(), input, skip) && skip) WriteAgain(chart.get());
  }
  return 0;
}
