// The shape series' editor: the figure's style, border, colour, pattern and gradient;
// its two corners and their units; its text, alignment and font.
#pragma once

#include <QPointer>

#include "JovPenDlg.h"
#include "JovShape.h"

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;
class TJovFontEditor;

class TChartShapeEditor : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartShapeEditor(TComponent* AOwner);

  QTabWidget* PageControl1;
  QWidget* TabStyle;
  QWidget* TabPosition;
  QWidget* TabText;
  // Style
  QLabel* LStyle;
  TComboFlat* CBStyle;
  QCheckBox* CBTrans;
  QCheckBox* CBRound;
  TButtonPen* BShapePen;
  TButtonColor* BShapeColor;
  QPushButton* BBrush;
  QPushButton* BGradient;
  // Position
  QLabel* LUnits;
  TComboFlat* CBXYStyle;
  QLabel* LLeft;
  QLineEdit* EX0;
  QLabel* LTop;
  QLineEdit* EY0;
  QLabel* LRight;
  QLineEdit* EX1;
  QLabel* LBottom;
  QLineEdit* EY1;
  // Text
  QLabel* LText;
  QPlainTextEdit* MemoText;
  QGroupBox* RGAlign;
  QButtonGroup* RGAlignButtons;
  QGroupBox* RGVertAlign;
  QButtonGroup* RGVertAlignButtons;
  QWidget* PFont;
  TJovFontEditor* FontEditor = nullptr;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  void RoundRule(bool Only2D);
  QPointer<TChartShape> FSeries;
  bool FCreating = true;
  bool FShowing = false;
};

void InitializeJovShapeEdi();
void FinalizeJovShapeEdi();
