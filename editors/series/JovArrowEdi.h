// The arrow series' editor: the arrow heads' border, pattern and size, and colours.
#pragma once

#include <QPointer>

#include "ArrowCha.h"
#include "JovPenDlg.h"

class QGroupBox;

class TArrowSeriesEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TArrowSeriesEditor(TComponent* AOwner);

  TButtonPen* BPen;
  QPushButton* BBrush;
  QLabel* LWidth;
  TJovUpDown* UDWidth;
  QLineEdit* SEWidth;
  QLabel* LHeight;
  TJovUpDown* UDHeight;
  QLineEdit* SEHeight;
  QGroupBox* GroupBox1;
  QCheckBox* CBColorEach;
  TButtonColor* BColor;

  void FormShow(TObject* Sender);

 private:
  QPointer<TArrowSeries> FSeries;
  bool FShowing = false;
};

void InitializeJovArrowEdi();
void FinalizeJovArrowEdi();
