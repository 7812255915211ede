// The clock series' editor: the polar editor without the increments, the closing and
// the pen, with the Roman style and the pens of the hands and of the spokes.
#pragma once

#include "JovPolarEditor.h"

class TClockEditor : public TPolarSeriesEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TClockEditor(TComponent* AOwner);

  QCheckBox* CBRoman;
  TButtonPen* BHours;
  TButtonPen* BMinutes;
  TButtonPen* BSeconds;
  TButtonPen* BRadius;

  void FormShow(TObject* Sender) override;
};

void InitializeJovClockEditor();
void FinalizeJovClockEditor();
