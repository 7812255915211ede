// A chart written as the chart file writes it (every series with its points) and read
// back into a new chart, straight from the binary form or through the text form.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "Chart.h"
#include "Classes.h"

struct TChartRoundTrip {
  std::unique_ptr<TChart> Chart;
  QString Text;  // the text form, when the trip went through it
};

inline TChartRoundTrip ChartRoundTrip(TChart* Source, bool TextForm) {
  TMemoryStream binary;
  for (int i = 0; i < Source->SeriesCount(); ++i) Source->Series(i)->ForceStoreData = true;
  {
    TWriter writer(&binary);
    writer.WriteRootComponent(Source);
  }
  for (int i = 0; i < Source->SeriesCount(); ++i) Source->Series(i)->ForceStoreData = false;
  binary.SetPosition(0);
  TChartRoundTrip result;
  TMemoryStream text, back;
  TStream* source = &binary;
  if (TextForm) {
    ObjectBinaryToText(&binary, &text);
    result.Text = QString::fromUtf8(static_cast<const char*>(text.Memory()), int(text.Size()));
    text.SetPosition(0);
    ObjectTextToBinary(&text, &back);
    back.SetPosition(0);
    source = &back;
  }
  result.Chart = std::make_unique<TChart>(nullptr);
  TReader reader(source);
  reader.ReadRootComponent(result.Chart.get());
  return result;
}

// Both forms in turn: the chart's one series read back, of class T, handed to Check with
// the text form (empty for the binary trip).
template <class T, class F>
void ExpectChartFileRoundTrip(TChart* Source, F&& Check) {
  for (bool text : {false, true}) {
    SCOPED_TRACE(text ? "text form" : "binary form");
    TChartRoundTrip trip = ChartRoundTrip(Source, text);
    ASSERT_EQ(trip.Chart->SeriesCount(), 1);
    auto* series = qobject_cast<T*>(trip.Chart->Series(0));
    ASSERT_NE(series, nullptr);
    Check(series, trip.Text);
    trip.Chart->FreeAllSeries(nullptr);
  }
}
