// The polar family's editor: circle closing, the angle and radius increments, pens,
// pattern, the angle labels, transparency and colours; on the series page it adds the
// "Circled" and "Point" tabs. The clock and wind rose editors derive from it.
#pragma once

#include <QPointer>

#include "JovPenDlg.h"
#include "JovPolar.h"

class QGridLayout;
class QGroupBox;

class TPolarSeriesEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPolarSeriesEditor(TComponent* AOwner);

  QCheckBox* CBClose;
  QLabel* LAngleInc;
  TJovUpDown* UDAngleInc;
  QLineEdit* SEAngleInc;
  QLabel* LRadiusInc;
  TJovUpDown* UDRadiusInc;
  QLineEdit* SERadiusInc;
  TButtonPen* BPen;
  TButtonPen* BCircle;
  QPushButton* BBrush;
  QGroupBox* GBLabels;
  QPushButton* BFont;
  QCheckBox* CBLabels;
  QCheckBox* CBRotated;
  QCheckBox* CBClockWise;
  QCheckBox* CBInside;
  QLabel* LTransp;
  TJovUpDown* UDTransp;
  QLineEdit* ETransp;
  TButtonColor* BColor;
  QCheckBox* CBColorEach;

  TCustomPolarSeries* Series() const { return FSeries.data(); }
  TForm* CircledEditor() const { return FCircled.data(); }
  TForm* PointerEditor() const { return FPointer.data(); }

  void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);

 protected:
  // Extra rows of the labels group and of the form, for the descendants.
  QGridLayout* FLabelsGrid;
  QGridLayout* FGrid;
  bool FShowing = false;

 private:
  void SetControlsEnabledRule();
  void Apply(const std::function<void(TCustomPolarSeries*)>& Edit);
  QPointer<TCustomPolarSeries> FSeries;
  QPointer<TForm> FCircled;
  QPointer<TForm> FPointer;
};

void InitializeJovPolarEditor();
void FinalizeJovPolarEditor();
