// The Gantt series' editor: bar height, connecting lines and colours; on the series
// page it adds the "Gantt" pointer tab without its size controls.
#pragma once

#include <QPointer>

#include "GanttCh.h"
#include "JovPenDlg.h"

class QGroupBox;

class TGanttSeriesEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGanttSeriesEditor(TComponent* AOwner);

  QLabel* LHeight;
  TJovUpDown* UDPointVertSize;
  QLineEdit* SEPointVertSize;
  TButtonPen* BConnLines;
  QGroupBox* GroupBox1;
  QCheckBox* CBColorEach;
  TButtonColor* BColor;

  TForm* PointerEditor() const { return FPointer.data(); }
  void FormShow(TObject* Sender);

 private:
  QPointer<TGanttSeries> FSeries;
  QPointer<TForm> FPointer;
  bool FShowing = false;
};

void InitializeJovGanttEdi();
void FinalizeJovGanttEdi();
