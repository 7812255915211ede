// What the CLV and OBV pages share: candles at the top, their volumes in the middle and
// the indicator at the bottom, each on a vertical axis of its own.
#pragma once

#include "FinancialFunctionPage.h"

namespace Pages::VolumeIndicatorPage {

struct TAxes {
  TChartAxis* Volume;     // custom axis 0: 40 % to 60 %
  TChartAxis* Indicator;  // custom axis 1: 64 % to the bottom
};

inline TAxes SetupChart(TBaseForm* Form) {
  Form->Chart1->Title()->SetVisible(false);
  Form->Chart1->SetView3D(false);
  Form->Chart1->LeftAxis()->SetEndPosition(36);
  return {FinancialFunctionPage::AddCustomAxis(Form->Chart1, 40, 60),
          FinancialFunctionPage::AddCustomAxis(Form->Chart1, 64)};
}

}  // namespace Pages::VolumeIndicatorPage
