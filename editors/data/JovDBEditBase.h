// The base of the dataset source pages of the series editor: the candidate datasets (or
// data sources) of the forms, the chart and the chart's owner in the source combo, and the
// field combos filled with the fields a page may offer.
#pragma once

#include <vector>

#include "DB.h"
#include "JovSourceEdit.h"

class TBaseDBChartEditor : public TBaseSourceEditor {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TBaseDBChartEditor(TComponent* AOwner);

  // Any dataset.
  bool IsValidSource(TComponent* Component) override;
  void FormShow(TObject* Sender);
  // Empties CBSources and lists the candidates.
  void FillSources();
  // The object of the selected source, nil when none is selected.
  TComponent* SelectedSource() const;
  // The selected dataset (the dataset of a selected data source).
  TDataSet* SelectedDataSet() const;
  // Empties the combos and, with a dataset selected, adds every number, date-time and
  // text field in field order (the field definitions when no fields exist).
  void FillFieldCombos(const std::vector<QComboBox*>& Combos);
  // The dataset's fields (or field definitions) as name and type, in order.
  static std::vector<std::pair<QString, TFieldType>> FieldsOf(TDataSet* DataSet);
  // The item whose text is Text (any letter case), else -1, selected; the text shown.
  static void SelectText(QComboBox* Combo, const QString& Text);
  // The selected item's text, or the typed text when nothing is selected.
  static QString ComboText(QComboBox* Combo);
};

void InitializeJovDBEditBase();
void FinalizeJovDBEditBase();
