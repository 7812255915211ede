// The wind rose series' editor: the polar editor without "ClockWise".
#pragma once

#include "JovPolarEditor.h"

class TWindRoseEditor : public TPolarSeriesEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TWindRoseEditor(TComponent* AOwner);
};

void InitializeJovWindRoseEditor();
void FinalizeJovWindRoseEditor();
