// A chart with source series and calculated series for the function tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Chart.h"
#include "JoEngine.h"
#include "Series.h"
#include "SysUtils.h"
#include "TestUtil.h"

using TPoints = std::vector<std::pair<double, double>>;

inline TPoints PointsOf(const TChartSeries* s) {
  TPoints p;
  for (int i = 0; i < s->Count(); ++i) p.emplace_back(s->XValues()->GetValue(i), s->YValues()->GetValue(i));
  return p;
}

inline std::vector<double> YOf(const TChartSeries* s) {
  std::vector<double> y;
  for (int i = 0; i < s->Count(); ++i) y.push_back(s->YValues()->GetValue(i));
  return y;
}

// The message of the Exception that Fn raises, empty when it raises none.
inline QString ErrorOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QString();
}

struct TFunctionFixture : ::testing::Test {
  std::unique_ptr<TComponent> Form{new TComponent(nullptr)};
  TChart* Chart = new TChart(Form.get());

  template <class S = TChartSeries>
  S* NewSeries() {
    auto* s = new S(Form.get());
    s->SetParentChart(Chart);
    return s;
  }
  // Y values at X 0, 1, 2 ...
  TChartSeries* Source(const std::vector<double>& Ys) {
    auto* s = NewSeries();
    s->SetManualData(true);
    for (double y : Ys) s->Add(y);
    return s;
  }
  TChartSeries* SourceXY(const TPoints& Points) {
    auto* s = NewSeries();
    s->SetManualData(true);
    for (const auto& [x, y] : Points) s->AddXY(x, y);
    return s;
  }
  // N points (X(i), Y(i)), appended at once.
  TChartSeries* Generated(int N, const std::function<double(int)>& X, const std::function<double(int)>& Y) {
    auto* s = NewSeries();
    s->SetManualData(true);
    std::vector<double> xs, ys;
    for (int i = 0; i < N; ++i) {
      xs.push_back(X(i));
      ys.push_back(Y(i));
    }
    s->AddXYPoints(xs.data(), ys.data(), N);
    return s;
  }
  // A series of class S calculated by a new F from Sources.
  template <class F, class S = TBarSeries>
  std::pair<S*, F*> Calculated(std::initializer_list<TChartSeries*> Sources) {
    auto* target = NewSeries<S>();
    auto* f = new F(Form.get());
    target->SetFunctionType(f);
    for (TChartSeries* s : Sources) target->AttachDataSource(s);
    target->ReloadData();
    return {target, f};
  }
};
