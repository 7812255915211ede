// The contour series' format page: the series pen, the vertical position of the lines
// in 3D, the automatic levels and, one level at a time, its colour, value and pen, and
// the smoothing. It adds the palette and grid page as the "Grid 3D" tab.
#pragma once

#include <QFrame>
#include <QPointer>

#include "JovGrid3DEdit.h"

class QGroupBox;
class QLineEdit;

// A shape filled with a colour; a click (mouse up) asks to change it.
class TColorShape : public QFrame {
  Q_OBJECT
 public:
  explicit TColorShape(QWidget* Parent = nullptr);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  QSize sizeHint() const override { return QSize(32, 20); }
  QSize minimumSizeHint() const override { return QSize(20, 16); }
  std::function<void()> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  TColor FColor = clNone;
};

class TContourSeriesEditor : public TSeriesFormatEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TContourSeriesEditor(TComponent* AOwner);

  TButtonPen* Button2;
  QLabel* LYPos;
  TJovUpDown* UDYPos;
  QLineEdit* SEYPos;
  QCheckBox* CBYPosLevel;
  QGroupBox* GBLevels;
  QCheckBox* CBAutoLevels;
  QLabel* LNum;
  TJovUpDown* UDNum;
  QLineEdit* SENum;
  QCheckBox* CBColorEach;
  QLabel* LLevel;
  TJovUpDown* UDLevel;
  QLineEdit* ELevel;
  TColorShape* SHColor;
  QLabel* LValue;
  QLineEdit* EValue;
  TButtonPen* bLevelPen;
  QCheckBox* cbDefaultPen;
  QCheckBox* CBSmooth;
  QCheckBox* CBInterpolate;

  TGrid3DSeriesEditor* Grid3DEditor() const { return FGrid3D.data(); }

 protected:
  void FormShow(TObject* Sender) override;

 private:
  // Handlers that write stay quiet while the form or the level display fills.
  bool Quiet() const { return !FShowing || FFillingLevel || !FSeries; }
  // The level the up-down points at; nullptr beyond the levels.
  TContourLevel* CurrentLevel() const;
  void ShowLevel();
  void ShowAutoLevels();
  void NumLevelsRule();
  void LevelMaximumRule();
  void ColorClick();
  void DefaultPenClick();
  QPointer<TContourSeries> FSeries;
  QPointer<TGrid3DSeriesEditor> FGrid3D;
  bool FFillingLevel = false;
};

void InitializeJovContourEdit();
void FinalizeJovContourEdit();
