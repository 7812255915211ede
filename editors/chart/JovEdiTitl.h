// The titles page of the chart editor: which of the four titles is edited, its
// visibility, alignment and text, its custom position, then the shape editor's tabs for
// its frame, fill, font and shadow. Writes each change at once.
#pragma once

#include "Chart.h"
#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;
class TFormJovShape;

class TFormJovTitle : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovTitle(TComponent* AOwner);
  // The page for one title of the chart; the shape editor's tabs are added for it.
  static TFormJovTitle* CreateForTitle(TComponent* AOwner, TChartTitle* Title, TCustomChart* Chart);

  QWidget* PanelTop;
  TComboFlat* CBTitles;
  QTabWidget* PageControlTitle;
  QWidget* TabStyle;
  QWidget* TabPosition;
  // Style
  QCheckBox* CBVisible;
  QCheckBox* CBAdjust;
  QGroupBox* RGAlign;
  QButtonGroup* RGAlignItems;
  QLabel* LText;
  QPlainTextEdit* MText;
  // Position
  QCheckBox* CBCustPos;
  QLabel* LCustLeft;
  TJovUpDown* UDLeft;
  QLineEdit* ECustLeft;
  QLabel* LCustTop;
  TJovUpDown* UDTop;
  QLineEdit* ECustTop;

  TCustomChart* Chart() const { return FChart.data(); }
  TChartTitle* Title() const { return FTitle.data(); }
  // Hosts that switch the title set it and show the page again (FormShow).
  void SetTitle(TChartTitle* Value);
  TFormJovShape* ShapeEditor() const { return FShape; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  void RefreshControls();
  void CustomPositionRule();
  void Apply(const std::function<void(TChartTitle*)>& Edit);
  QPointer<TCustomChart> FChart;
  QPointer<TChartTitle> FTitle;
  TFormJovShape* FShape = nullptr;
  bool FLoading = true;
  bool FFillingMemo = false;
};

void InitializeJovEdiTitl();
void FinalizeJovEdiTitl();
