// The gauge series' editor: the hand, the scale's labels, ticks and limits, and on the
// series page the "Circled" tab of the round series.
#pragma once

#include <QPointer>

#include "JovGauges.h"
#include "JovStdSeriesEdit.h"

class QLineEdit;
class QTabWidget;

class TGaugeSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TGaugeSeriesEditor(TComponent* AOwner);

  QTabWidget* PageControl1;
  QWidget* TabOptions;
  QWidget* TabLabels;
  QWidget* TabTicks;
  // Options
  QLabel* LStyle;
  TComboFlat* ComboBox1;
  TButtonPen* BLine;
  TButtonPen* BAxis;
  QCheckBox* CheckBox4;
  QPushButton* Button1;
  QPushButton* Button3;
  QLabel* LAngle;
  TJovUpDown* UDAngle;
  QLineEdit* Edit6;
  QLabel* LDist;
  TJovUpDown* UDDist;
  QLineEdit* Edit7;
  QLabel* LValue;
  TJovUpDown* UDValue;
  QLineEdit* Edit8;
  // Labels
  QCheckBox* CheckBox1;
  QLabel* LFormat;
  QLineEdit* Edit1;
  QPushButton* Button2;
  QCheckBox* CBInside;
  // Ticks
  TButtonPen* BTicks;
  TButtonPen* BMinor;
  QLabel* LMinorCount;
  TJovUpDown* UpDown1;
  QLineEdit* Edit2;
  QLabel* LTickLength;
  TJovUpDown* UpDown3;
  QLineEdit* Edit4;
  QLabel* LMinorLength;
  TJovUpDown* UpDown4;
  QLineEdit* Edit5;
  QLabel* LMinorDistance;
  TJovUpDown* UpDown2;
  QLineEdit* Edit3;
  QLabel* LMin;
  TJovUpDown* UDMin;
  QLineEdit* Edit9;
  QLabel* LMax;
  TJovUpDown* UDMax;
  QLineEdit* Edit10;

  TGaugeSeries* Series() const { return FSeries.data(); }
  TForm* CircledEditor() const { return FCircledTab.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  // The series' vertical axis, which holds the scale's labels and ticks.
  TChartAxis* Axis() const { return FSeries ? FSeries->GetVertAxis() : nullptr; }
  void BindAxisUpDown(QSpinBox* UpDown, void (TChartAxis::*Set)(int));
  QPointer<TGaugeSeries> FSeries;
  QPointer<TForm> FCircledTab;
};

void InitializeJovGaugeEdit();
void FinalizeJovGaugeEdit();
