// The editors of the functions that name their own: averages, deviations, moving and
// exponential averages, smoothing, MACD, Bollinger bands, compression, the volume and
// oscillator indicators, the custom y = f(x) function and ADX. Each writes the
// function when the function page applies.
#pragma once

#include "JovEdiPeri.h"

class QRadioButton;
class TJovUpDown;

class TAverageFuncEditor : public TJovFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAverageFuncEditor(TComponent* AOwner);
  QCheckBox* CBNulls;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TRMSFuncEditor : public TJovFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRMSFuncEditor(TComponent* AOwner);
  QCheckBox* CBComplete;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TMovAveFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMovAveFuncEditor(TComponent* AOwner);
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  TComboFlat* CBStyle;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TExpAveFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TExpAveFuncEditor(TComponent* AOwner);
  QLineEdit* Edit1;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TSmoothFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TSmoothFuncEditor(TComponent* AOwner);
  QCheckBox* CBInterp;
  TJovUpDown* UpDown1;
  QLineEdit* Edit1;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TMACDFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMACDFuncEditor(TComponent* AOwner);
  TJovUpDown* UpDown1;
  QLineEdit* ENum;
  TJovUpDown* UpDown2;
  QLineEdit* Edit1;
  TJovUpDown* UpDown3;
  QLineEdit* Edit2;
  TButtonPen* BHistogram;
  TButtonPen* BMACDExp;
  TButtonPen* BMACD;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TBollingerFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBollingerFuncEditor(TComponent* AOwner);
  TJovUpDown* UpDown1;
  QLineEdit* ENum;
  QCheckBox* CheckBox1;
  QLineEdit* Edit1;
  TButtonPen* ButtonPen1;
  TButtonPen* ButtonPen2;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TCompressFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCompressFuncEditor(TComponent* AOwner);
  QRadioButton* RadioButton1;
  TComboFlat* CBPeriod;
  QRadioButton* RadioButton2;
  TJovUpDown* UpDown1;
  QLineEdit* ENum;
  void ApplyToFunction() override;
  void LoadFromFunction() override;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The volume series combo of the CLV and OBV editors.
class TVolumeFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  explicit TVolumeFuncEditor(TComponent* AOwner);
  TComboFlat* CBVolume;
  // "(none)" and the chart's series but the function's own, the volume selected.
  void FillVolumes(TChartSeries* Volume);
  TChartSeries* ChosenVolume() const;
};

class TCLVFuncEditor : public TVolumeFuncEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCLVFuncEditor(TComponent* AOwner);
  QCheckBox* CBAcumulate;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TOBVFuncEditor : public TVolumeFuncEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TOBVFuncEditor(TComponent* AOwner);
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TCCIFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCCIFuncEditor(TComponent* AOwner);
  QLineEdit* EConst;
  TJovUpDown* UDPeriod;
  QLineEdit* EPeriod;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TPVOFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPVOFuncEditor(TComponent* AOwner);
  TJovUpDown* UDPeriod;
  QLineEdit* EPeriod;
  TJovUpDown* UDPeriod2;
  QLineEdit* Edit1;
  QCheckBox* CBPercent;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

// The custom function's X range: start, step (the period) and number of points. A form
// of the family, so the function page asks it like the others.
class TCustomFunctionEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TCustomFunctionEditor(TComponent* AOwner);
  QLineEdit* EStart;
  QLineEdit* EStep;
  QLineEdit* ENum;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

class TADXFuncEditor : public TBaseFunctionEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TADXFuncEditor(TComponent* AOwner);
  TJovUpDown* UDPeriod;
  QLineEdit* EPeriod;
  TButtonPen* BUp;
  TButtonPen* BDown;
  void ApplyToFunction() override;
  void LoadFromFunction() override;
};

void InitializeJovFuncEditors();
void FinalizeJovFuncEditors();
