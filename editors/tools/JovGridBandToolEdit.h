// The grid band tool's page: for each of the two bands a preview (a click chooses its
// colour), its brush, its back colour and its transparency.
#pragma once

#include "JovAxisToolEdit.h"

class TDraw3D;
class TGridBandBrush;
class TGridBandTool;

class TGridBandToolEdit : public TAxisToolEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGridBandToolEdit(TComponent* AOwner);

  TDraw3D* Preview1;
  TDraw3D* Preview2;
  QPushButton* BBand1;
  QPushButton* BBand2;
  TButtonColor* BBack1;
  TButtonColor* BBack2;
  QLabel* LTransp1;
  TJovUpDown* UDTransp1;
  QLabel* LTransp2;
  TJovUpDown* UDTransp2;

  TGridBandTool* Bands() const;
  void FormShow(TObject* Sender) override;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // The controls of one band; each knows its band, none reads a caption.
  struct TBandControls {
    TDraw3D* Preview;
    QPushButton* Button;
    TButtonColor* Back;
    TJovUpDown* Transparency;
    TGridBandBrush* (TGridBandTool::*Band)() const;
  };
  void BuildBand(TBandControls& C, int Row);
  TGridBandBrush* BandOf(const TBandControls& C) const;
  void PaintPreview(const TBandControls& C);
  TBandControls FBand[2];
};

void InitializeJovGridBandToolEdit();
