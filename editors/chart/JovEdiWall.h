// The walls page of the chart editor: whether the chart shows its walls, then for the
// left, right, bottom or back wall its colour, border, pattern, gradient, visibility,
// 3D darkening, transparency and size. Writes each change at once.
#pragma once

#include "Chart.h"
#include "JovPenDlg.h"

class QTabBar;

class TFormJovWall : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovWall(TComponent* AOwner);
  static TFormJovWall* CreateForWall(TComponent* AOwner, TCustomChartWall* Wall);

  QCheckBox* CBView3dWalls;
  QTabBar* TabSubWalls;
  QWidget* WallControls;
  TButtonColor* BWallColor;
  TButtonPen* BWallPen;
  QPushButton* BWallBrush;
  QPushButton* BGradient;
  QCheckBox* CBVisible;
  QCheckBox* CBDark3D;
  QCheckBox* CBTransp;
  QLabel* LWallSize;
  TJovUpDown* UDWallSize;
  QLineEdit* SEWallSize;
  QLabel* LTransp;
  TJovUpDown* UDTransp;
  QLineEdit* Edit1;

  TCustomChartWall* Wall() const { return FWall.data(); }
  void SetWall(TCustomChartWall* Value);
  // The wall's parent chart.
  TCustomChart* Chart() const;

  void FormShow(TObject* Sender);

 private:
  void RefreshControls();
  void Apply(const std::function<void(TCustomChartWall*)>& Edit);
  QPointer<TCustomChartWall> FWall;
  bool FLoading = true;
};

void InitializeJovEdiWall();
void FinalizeJovEdiWall();
