// The colour band tool's page: the two values, transparency, drawing behind, pattern,
// gradient and colour of the band.
#pragma once

#include "JovAxisToolEdit.h"

class TColorBandTool;

class TColorBandToolEditor : public TAxisToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TColorBandToolEditor(TComponent* AOwner);

  QLabel* LStart;
  QLineEdit* EStart;
  QLabel* LEnd;
  QLineEdit* EEnd;
  QLabel* LTransp;
  TJovUpDown* UDTransp;
  QLineEdit* ETransp;
  QCheckBox* CBDrawBehind;
  QPushButton* BPattern;
  QPushButton* BGradient;
  TButtonColor* BColor;

  TColorBandTool* Band() const;
  void FormShow(TObject* Sender) override;
};

void InitializeJovColorBandEdit();
