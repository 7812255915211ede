// The volume series' editor: the pen dialog on the series' pen, without OK and Cancel,
// with the colour per point and the origin of the lines.
#pragma once

#include <QPointer>

#include "JovCandle.h"
#include "JovPenDlg.h"

class TVolumeSeriesEditor : public TPenDialog {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TVolumeSeriesEditor(TComponent* AOwner);

  QCheckBox* CBColorEach;
  QCheckBox* CBUseOrigin;
  QLabel* LOrigin;
  QLineEdit* EOrigin;

  TVolumeSeries* Series() const { return FSeries.data(); }
  void FormShow(TObject* Sender);

 private:
  QPointer<TVolumeSeries> FSeries;
  bool FShowingVolume = false;
};

void InitializeJovVolumeEdi();
void FinalizeJovVolumeEdi();
