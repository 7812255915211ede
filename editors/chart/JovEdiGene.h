// The general page of the chart editor (print preview button, margins, zoom and scroll
// settings), the page navigator that pages through a chart showing its points page by
// page, and ShowPrintPreview, which runs the print preview dialog on a panel.
#pragma once

#include "JovNavigator.h"
#include "JovPenDlg.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QTabWidget;
class TCustomChart;

// Runs the print preview dialog (with a page navigator) on Panel, modally; the panel
// repaints afterwards, also when the dialog fails.
void ShowPrintPreview(TComponent* Owner, TCustomJovPanel* Panel);

// The four margin edits of a "Margins (%)" group as a cross: top above, left and right
// side by side, bottom below; from 0 to Max in steps of 5. The general page and the print
// preview dialog hold them.
struct TMarginEdits {
  TJovUpDown* UDLeftMa = nullptr;
  QLineEdit* SELeftMa = nullptr;
  TJovUpDown* UDTopMa = nullptr;
  QLineEdit* SETopMa = nullptr;
  TJovUpDown* UDRightMa = nullptr;
  QLineEdit* SERightMa = nullptr;
  TJovUpDown* UDBotMa = nullptr;
  QLineEdit* SEBotMa = nullptr;
  // Creates the edits in Group; answers its layout (three rows used).
  QGridLayout* BuildMarginEdits(QGroupBox* Group, int Max);
  // Side 0 to 3: left, top, right, bottom.
  TJovUpDown* MarginUpDown(int Side) const;
};
// Whether a margin of Value leaves room beside the opposite one: their sum stays below 100.
inline bool MarginLeavesRoom(int Value, int Opposite) { return Value + Opposite < 100; }

// A navigator over the pages of a chart: first, prior, next and last page.
class TChartPageNavigator : public TCustomJovNavigator {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartPageNavigator(QWidget* Parent = nullptr);
  TCustomChart* Chart() const;
  void SetChart(TCustomChart* Value);

  void DoPanelEvent(TJovEvent* Event) override;
  void EnableButtons() override;
  int PageCount() override;
  // Prints the chart's pages: page 1 at once when there is one, else the range the
  // print dialog gives.
  void PrintPages() override;
  void BtnClick(int Index) override;
};

class TFormJovGeneral : public TForm, public TMarginEdits {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovGeneral(TComponent* AOwner);
  static TFormJovGeneral* CreateForChart(TComponent* AOwner, TCustomChart* Chart);

  QPushButton* BPrint;
  QGroupBox* GBMargins;
  QLabel* LMarUnits;
  TComboFlat* CBMarUnits;
  QTabWidget* PageControl1;
  QWidget* TabZoom;
  QWidget* TabScroll;
  // Zoom
  QCheckBox* CBAllowZoom;
  QCheckBox* CBAnimatedZoom;
  QLabel* LAniZoomSteps;
  TJovUpDown* UDAniZoomSteps;
  QLineEdit* SEAniZoomSteps;
  TButtonPen* BZoomPen;
  QPushButton* BZoomColor;
  QLabel* LMinPix;
  TJovUpDown* UDMinPix;
  QLineEdit* EMinPix;
  QLabel* LDir;
  TComboFlat* CBDir;
  QLabel* LZoomMouse;
  TComboFlat* CBZoomMouse;
  // Scroll
  QGroupBox* RGPanning;
  QButtonGroup* RGPanningItems;
  QLabel* LScrollMouse;
  TComboFlat* CBScrollMouse;

  TCustomChart* Chart() const { return FChart.data(); }
  void SetChart(TCustomChart* Value) { FChart = Value; }

  void FormShow(TObject* Sender);

 private:
  void ZoomRule();
  // The margin of Side (0 left, 1 top, 2 right, 3 bottom) from its up-down.
  void MarginChange(int Side);
  QPointer<TCustomChart> FChart;
  bool FShowing = false;
};

void InitializeJovEdiGene();
void FinalizeJovEdiGene();
