// The axis-label tool of the demo program.
#include "JovAxisLabelTool.h"

#include "SysUtils.h"

TAxisLabelTool::TAxisLabelTool(TComponent* AOwner) : TJovCustomToolAxis(AOwner) {}

void TAxisLabelTool::SetParentChart(TCustomAxisPanel* Value) {
  TJovCustomToolAxis::SetParentChart(Value);
  if (Value)
    Value->OnGetAxisLabel = [this](TChartAxis* Sender, TChartSeries* Series, int ValueIndex, QString& Text) {
      GetAxisLabel(Sender, Series, ValueIndex, Text);
    };
}

void TAxisLabelTool::GetAxisLabel(TChartAxis* Sender, TChartSeries*, int, QString& LabelText) {
  // The handler is asked about the labels of every axis of the chart, so those of other axes keep
  // their text.
  if (!Active() || !Axis() || Sender != Axis()) return;
  QString s = LabelText;
  // Separators go first because the text is read back as a number: "1,500" becomes 1500 and is
  // written "1.5K". Text that is no number reads as 0, falls below both limits and stays as it
  // was.
  s.remove(FormatSettings.ThousandSeparator);
  const double value = StrToFloatDef(s, 0);
  if (value >= 100000)
    LabelText = FormatFloat(QStringLiteral("0.#"), value / 1000000) + FMillionText;
  else if (value >= 1000)
    LabelText = FormatFloat(QStringLiteral("0.#"), value / 1000) + FThousandText;
}

namespace {
TToolUnitRegistration Unit{{&TAxisLabelTool::staticMetaObject, &TAxisLabelTool::ToolDescription}};
}

void InitializeJovAxisLabelTool() { Unit.Initialize(); }

void FinalizeJovAxisLabelTool() { Unit.Finalize(); }
