// A series that records the notices it receives as a dependent of another series,
// then does what the base does.
#pragma once

#include <vector>

#include "JoEngine.h"

class TNoticeSeries : public TChartSeries {
 public:
  explicit TNoticeSeries(TComponent* AOwner = nullptr) : TChartSeries(AOwner) {}
  std::vector<int> Codes;  // 0 cleared, 1 added, 2 deleted, 3 reload (FillFromSeries)
  bool Recording = true;
  void Clear() override {
    if (Recording) Codes.push_back(cnkCleared);
    TChartSeries::Clear();
  }
  void AddSourcePoint(TChartSeries* Source, int SourceIndex) override {
    if (Recording) Codes.push_back(cnkAdded);
    TChartSeries::AddSourcePoint(Source, SourceIndex);
  }
  void DeleteSourcePoint(TChartSeries* Source, int ValueIndex) override {
    if (Recording) Codes.push_back(cnkDeleted);
    TChartSeries::DeleteSourcePoint(Source, ValueIndex);
  }
  void FillFromSeries(TChartSeries* Source) override {
    if (Recording) Codes.push_back(cnkReload);
    const bool saved = Recording;
    Recording = false;  // the refill's own Clear and points are not notices
    TChartSeries::FillFromSeries(Source);
    Recording = saved;
  }
};
