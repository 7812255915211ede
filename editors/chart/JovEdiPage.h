// The paging page of the chart editor: points per page, scaling of the last page, the
// legend of the current page and the page-number tool, with a page navigator and the
// "Page 1 of 3" text. Writes each change at once.
#pragma once

#include "JovEdiGene.h"

class TJovCustomTool;

class TFormJovPage : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TFormJovPage(TComponent* AOwner);
  static TFormJovPage* CreateForChart(TComponent* AOwner, TCustomChart* Chart);

  QLabel* LPointsPerPage;
  TJovUpDown* UDPointsPerPage;
  QLineEdit* SEPointsPerPage;
  QCheckBox* CBScaleLast;
  QCheckBox* CBPageLegend;
  QLabel* LabelPages;
  TChartPageNavigator* ChartPageNavigator1;
  QCheckBox* CBPageNum;

  TCustomChart* Chart() const { return ChartPageNavigator1->Chart(); }
  void SetChart(TCustomChart* Value) { ChartPageNavigator1->SetChart(Value); }
  // The chart's page-number tool; with Create, a new one when there is none.
  TJovCustomTool* FindPageNumTool(bool Create);

  void FormShow(TObject* Sender);

 private:
  void ShowPageText();
  bool FShowing = false;
};

void InitializeJovEdiPage();
void FinalizeJovEdiPage();
