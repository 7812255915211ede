// The wind rose series' editor.
#include "JovWindRoseEditor.h"

#include <QCheckBox>

TWindRoseEditor::TWindRoseEditor(TComponent* AOwner) : TPolarSeriesEditor(AOwner) {
  setObjectName(QStringLiteral("WindRoseEditor"));
  SetCaption(QStringLiteral("Wind Rose"));
  // Compass labels read one way only.
  CBClockWise->hide();
}

void InitializeJovWindRoseEditor() { RegisterClass(&TWindRoseEditor::staticMetaObject); }

void FinalizeJovWindRoseEditor() { UnRegisterClass(&TWindRoseEditor::staticMetaObject); }
