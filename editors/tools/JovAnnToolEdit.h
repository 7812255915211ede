// The annotation tool's page (also the page-number tool's): the text, its alignment
// and cursor, the corner or custom position of the box, the callout, and the shape
// editor's tabs for the box.
#pragma once

#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;
#include "JovTools.h"
class TFormJovShape;

class TAnnotationToolEdit : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TAnnotationToolEdit(TComponent* AOwner);

  QTabWidget* PageControl1;
  QWidget* TabOptions;
  QWidget* TabPosition;
  QWidget* TabCallout;
  // Options
  QLabel* LText;
  QPlainTextEdit* MemoText;
  QLabel* LTextAlign;
  TComboFlat* CBTextAlign;
  QLabel* LCursor;
  TComboFlat* CBCursor;
  // Position
  QLabel* LAuto;
  TComboFlat* CBPosition;
  QCheckBox* CBCustom;
  QLabel* LLeft;
  TJovUpDown* UDLeft;
  QLabel* LTop;
  TJovUpDown* UDTop;
  // Callout
  TButtonPen* BBorder;
  QPushButton* BPointer;
  QGroupBox* GBPosition;
  QLineEdit* EX;
  QLineEdit* EY;
  QLineEdit* EZ;
  QLabel* LDistance;
  TJovUpDown* UDDistance;
  QLabel* LArrowHead;
  TComboFlat* CBArrowHead;
  QLabel* LHeadSize;
  TJovUpDown* UDHeadSize;

  TAnnotationTool* Tool() const { return FTool.data(); }
  TFormJovShape* ShapeEditor() const { return FShape; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void BPointerClick();

 private:
  void RefreshCustomPosition();
  // Runs Edit on the tool unless the page is being filled.
  void Apply(const std::function<void(TAnnotationTool*)>& Edit);
  QPointer<TAnnotationTool> FTool;
  TFormJovShape* FShape = nullptr;
  bool FFilling = true;
};

void InitializeJovAnnToolEdit();
