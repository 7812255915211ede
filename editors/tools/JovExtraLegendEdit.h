// The extra-legend tool's page: the series whose values it lists and the button that
// edits the legend with the legend page.
#pragma once

#include "JovToolSeriesEdit.h"

class TExtraLegendTool;

class TExtraLegendEditor : public TSeriesToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExtraLegendEditor(TComponent* AOwner);

  QPushButton* BEditLegend;

  TExtraLegendTool* ExtraLegend() const;
  void BEditLegendClick();
};

void InitializeJovExtraLegendEdit();
