// The 3D page of the chart editor: the 3D switch and depth, and the chart's view (zoom,
// rotation, elevation, offsets, perspective, orthogonal view and angle, text zoom),
// point clipping and the size of texts. The chart follows each control at once. The
// GDI canvas rotates only between 180 and 360 and elevates between 270 and 360; a true
// 3D canvas turns all round.
#pragma once

#include "JovPenDlg.h"

class QGroupBox;
class QSlider;
class TCustomChart;

class TFormJov3D : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJov3D(TComponent* AOwner);
  static TFormJov3D* CreateForChart(TComponent* AOwner, TCustomChart* Chart);

  QGroupBox* GroupBox1;
  QCheckBox* CBView3d;
  QLabel* L3D;
  TJovUpDown* UD3D;
  QLineEdit* SE3d;
  QCheckBox* CBOrthogonal;
  QLabel* LOrthoAngle;
  TJovUpDown* UDOrthoAngle;
  QLineEdit* EOrthoAngle;
  QCheckBox* CBClipPoints;
  QCheckBox* CBZoomText;
  QLabel* LTextSize;
  TJovUpDown* UDTextSize;
  QLineEdit* ETextSize;
  QLabel* LTextSizePercent;
  QLabel* LZoom;
  QSlider* SBZoom;
  QLabel* LZoomValue;
  QLabel* LRotation;
  QSlider* SBRotation;
  QLabel* LRotationValue;
  QLabel* LElevation;
  QSlider* SBElevation;
  QLabel* LElevationValue;
  QLabel* LHOffset;
  QSlider* SBHOffset;
  QLabel* LHOffsetValue;
  QLabel* LVOffset;
  QSlider* SBVOffset;
  QLabel* LVOffsetValue;
  QLabel* LPerspec;
  QSlider* SBPerspec;
  QLabel* LPerspecValue;

  TCustomChart* Chart() const { return FChart.data(); }
  void SetChart(TCustomChart* Value) { FChart = Value; }
  // Set by the chart editor before showing: False for a pie on a canvas that cannot
  // rotate freely.
  bool AllowRotation = true;
  // Applies the enabling rules again after AllowRotation changed.
  void RefreshRotationControls();

  // The rotation bar's position for a rotation, and the rotation of a position.
  static int RotationToPosition(int Rotation, bool True3D);
  static int PositionToRotation(int Position, bool True3D);

  void FormShow(TObject* Sender);

 private:
  bool IsTrue3D() const;
  void SetViewEnabled(bool Rotation, bool ElevationAndPerspective, bool Others);
  void SetAngleEnabled(bool Enabled);
  void ShowValues();
  QPointer<TCustomChart> FChart;
  bool FShowing = false;
};

void InitializeJovEdi3D();
void FinalizeJovEdi3D();
