// The "Dataset" page of the series editor: a labels field and one field per value list of
// the series, with a "DateTime" box each, written into the series' value sources.
#pragma once

#include <vector>

#include "JovDBEditBase.h"

class QCheckBox;
class QScrollArea;

class TDBChartEditor : public TBaseDBChartEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDBChartEditor(TComponent* AOwner);

  QScrollArea* GroupFields;
  QLabel* LLabels;
  TComboFlat* CBLabelsField;
  // One row per value list of the series (0 X, 1 Y, then the extra lists).
  std::vector<QLabel*> Labels;
  std::vector<TComboFlat*> Combos;
  std::vector<QCheckBox*> CheckBoxes;

  void FormShow(TObject* Sender);
  void CBSourcesChange();
  void RefreshFieldCombos();
  void FieldComboChange(TComboFlat* Combo);
  void BApplyClick();

 private:
  void ClearRows();
  QWidget* FFields;
};

void InitializeDBEditCh();
void FinalizeDBEditCh();
