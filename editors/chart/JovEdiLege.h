// The legend page of the chart editor: style, position and symbols of a legend, then
// the shape editor's tabs for its frame, fill, text and shadow. Edits any legend given
// to it and writes each change at once.
#pragma once

#include "Chart.h"
#include "JovPenDlg.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QTabWidget;

class TFormJovShape;

class TFormJovLegend : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovLegend(TComponent* AOwner);
  // The page for the legend.
  static TFormJovLegend* CreateLegend(TComponent* AOwner, TCustomChartLegend* Legend);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet3;
  QWidget* TabSheet2;
  // Style
  QCheckBox* CBShow;
  QCheckBox* CBInverted;
  QCheckBox* CBBoxes;
  QCheckBox* CBFontColor;
  QLabel* LLegendStyle;
  TComboFlat* CBLegendStyle;
  QLabel* LLegStyle;
  TComboFlat* CBLegStyle;
  QLabel* LVertSpacing;
  TJovUpDown* UDVertSpacing;
  QLineEdit* EVertSpacing;
  TButtonPen* BDivLines;
  // Position
  QGroupBox* RGPosition;
  QButtonGroup* RGPositionItems;
  QCheckBox* CBResizeChart;
  QLabel* LMargin;
  TJovUpDown* UDMargin;
  QLineEdit* SEMargin;
  QLabel* LTopPos;
  TJovUpDown* UDTopPos;
  QLineEdit* SETopPos;
  QGroupBox* GBCustom;
  QCheckBox* CBCustPos;
  QLabel* LCustLeft;
  TJovUpDown* UDLeft;
  QLineEdit* ECustLeft;
  QLabel* LCustTop;
  TJovUpDown* UDTop;
  QLineEdit* ECustTop;
  // Symbols
  QCheckBox* CBVisible;
  QLabel* LColWi;
  TJovUpDown* UDColWi;
  QLineEdit* SEColWi;
  QLabel* LColWUnits;
  TComboFlat* CBColWUnits;
  QLabel* LSymbolPos;
  TComboFlat* CBSymbolPos;
  QCheckBox* CBContinuous;
  QCheckBox* CBSquared;
  QCheckBox* CBSymPen;
  TButtonPen* BSymPen;

  TCustomChartLegend* Legend() const { return FLegend.data(); }
  // Stores the legend and inserts the shape editor's tabs for it.
  void SetLegend(TCustomChartLegend* Value);
  TFormJovShape* ShapeEditor() const { return FShape; }

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  void ShowMargin();
  void CustomPositionRule();
  void SymbolWidthRule();
  // Runs Edit on the legend unless the page is loading.
  void Apply(const std::function<void(TCustomChartLegend*)>& Edit);
  QPointer<TCustomChartLegend> FLegend;
  TFormJovShape* FShape = nullptr;
  // On from construction until the end of the first showing.
  bool FLoading = true;
};

void InitializeJovEdiLege();
void FinalizeJovEdiLege();
