// The candle series' editor (also the big candle's): style, width, the open and close
// ticks, 3D, the border and the up and down colours, written at once.
#pragma once

#include <QPointer>

#include "JovCandle.h"
#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;

class TCandleEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCandleEditor(TComponent* AOwner);

  QGroupBox* RGStyle;
  QButtonGroup* RGStyleButtons;
  QLabel* LWidth;
  TJovUpDown* UDWidth;
  QLineEdit* SEWidth;
  QCheckBox* CBShowOpen;
  QCheckBox* CBShowClose;
  QCheckBox* CBDraw3D;
  QCheckBox* CBDark3D;
  TButtonPen* Button1;
  TButtonColor* BUpColor;
  TButtonColor* BDownColor;

  TCandleSeries* Series() const { return FSeries.data(); }
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  void EnablingRules();
  QPointer<TCandleSeries> FSeries;
  bool FShowing = false;
};

void InitializeJovCandleEdi();
void FinalizeJovCandleEdi();
