// The "Summary" page of the series editor: an aggregate of one field grouped by another
// (or by a time step of a date field), sorted by the calculation or by the group. Also
// runs on its own as the "Summary properties" dialog (EditSeriesSummary).
#pragma once

#include "JovDBEditBase.h"

class TDBChartSumEditor : public TBaseDBChartEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartSumEditor(TComponent* AOwner);

  QLabel* LCalc;
  TComboFlat* CBAgg;
  QLabel* LOf;
  TComboFlat* CBValue;
  QLabel* LGroup;
  TComboFlat* CBTimeStep;
  TComboFlat* CBGroup;
  QLabel* LSort;
  TComboFlat* CBSort;
  TComboFlat* CBSortType;
  // Shown only in the dialog: OK applies and closes.
  QPushButton* BOk;
  QPushButton* BCancel;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void EnableDataControls();
  void UpdateValueCombo();
  void UpdateGroupControls();
  void CBSourcesChange();
  void CBAggChange();
  void CBGroupChange();
  void CBSortChange();
  void CBSortTypeChange();
  void BApplyClick();
  void BOkClick();
  // Runs in the dialog's buttons.
  void SetDialogMode(bool Value);

 private:
  bool FLoading = false;
};

// The summary page as a modal dialog on Series; whether it closed with OK.
bool EditSeriesSummary(TComponent* Owner, TChartSeries* Series);

void InitializeJovDBSumEdit();
void FinalizeJovDBSumEdit();
