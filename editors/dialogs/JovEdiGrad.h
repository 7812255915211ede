// The gradient editor: visibility, direction, the start, middle and end colours, the
// balance and the radial centre of a gradient, changed live; Cancel restores the copy
// taken when the editor was loaded. Shown as a dialog or embedded in another editor.
#pragma once

#include "JovPenDlg.h"

class QGroupBox;
class QScrollBar;
class QSlider;
class QTabWidget;

class TJovGradientEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovGradientEditor(TComponent* AOwner);
  ~TJovGradientEditor() override;
  // For embedding: no OK and Cancel; the host embeds it with EmbedForm.
  static TJovGradientEditor* CreateEmbedded(TComponent* AOwner, TJovGradient* Gradient);

  QCheckBox* CBVisible;
  QLabel* LDirection;
  TComboFlat* CBDirection;
  QTabWidget* PageControl1;
  QWidget* TabColors;
  QWidget* TabOptions;
  QPushButton* BSwap;
  TButtonColor* BStart;
  TButtonColor* BEnd;
  TButtonColor* BMid;
  QCheckBox* CBMid;
  QLabel* LBalance;
  QScrollBar* SBBalance;
  QLabel* LabelBalance;
  QGroupBox* GBRadial;
  QLabel* LHoriz;
  QSlider* TrackBar1;
  QLabel* LRadialX;
  QLabel* LVert;
  QSlider* TrackBar2;
  QLabel* LRadialY;
  QPushButton* BOk;
  QPushButton* BCancel;

  TJovGradient* Gradient() const { return FGradient.data(); }
  // Loads a gradient (hosts call it when the edited object changes); nil keeps the controls.
  void RefreshControls(TJovGradient* AGradient);
  bool Modified() const { return FModified; }
  // HideEndAndSwap: the colour controls stay enabled for an invisible gradient.
  bool Fixed = false;

  void FormShow(TObject* Sender);
  void CBVisibleClick();
  void CBDirectionChange();
  void BSwapClick();
  void CBMidClick();
  void BMidClick();
  void TrackBar1Change();
  void TrackBar2Change();
  void SBBalanceChange();
  void BCancelClick();

 private:
  void EnableColors();
  void EnableMiddleAndRadial();
  void ShowBalance();
  // Writes a radial offset from its track bar and shows the stored value.
  void RadialChange(QSlider* TrackBar, QLabel* Value, void (TJovGradient::*Set)(int),
                    int (TJovGradient::*Get)() const);
  QPointer<TJovGradient> FGradient;
  TJovGradient* FBackup = nullptr;
  bool FModified = false;
  bool FLoading = false;
};

bool ShowGradientEditor(TComponent* Owner, TJovGradient* Gradient);
bool ShowGradientEditor(QWidget* Owner, TJovGradient* Gradient);
bool ShowGradientEditorEx(TComponent* Owner, TJovGradient* Gradient, bool HideEndAndSwap, bool HideVisible);

void InitializeJovEdiGrad();
void FinalizeJovEdiGrad();
