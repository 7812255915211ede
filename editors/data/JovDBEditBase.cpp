/*
 * Lists the possible data sources in the page's combo, turns the selected one into a dataset and
 * offers that dataset's fields to the field combos. FormShow fills the source list and selects the
 * series' current source. Derived pages then call FillFieldCombos, which reads the selection
 * through SelectedDataSet, and afterwards SelectText to show saved names. The source selection is
 * the state they share, so it has to be settled before any fields are listed.
 */
#include "JovDBEditBase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "DBChart.h"
#include "JovConst.h"

TBaseDBChartEditor::TBaseDBChartEditor(TComponent* AOwner) : TBaseSourceEditor(AOwner) {
  setObjectName(QStringLiteral("BaseDBChartEditor"));
}

bool TBaseDBChartEditor::IsValidSource(TComponent* Component) { return qobject_cast<TDataSet*>(Component); }

// If the series' source is not among the candidates, the combo stays with nothing selected, as
// FillSources left it.
void TBaseDBChartEditor::FormShow(TObject* Sender) {
  TBaseSourceEditor::FormShow(Sender);
  LLabel->setText(MsgDatasetLabel);
  FillSources();
  if (TChartSeries* s = EditedSeries(); s && s->DataSource()) {
    for (int i = 0; i < CBSources->count(); ++i)
      if (CBSources->itemData(i).value<QObject*>() == s->DataSource()) CBSources->setCurrentIndex(i);
  }
}

// Offers the components of each form, of the chart and of the chart's owner. The page itself and
// its owner's owner are passed over, so the editor's own components are not offered. Hidden forms
// count too, since allWidgets returns them as well.
void TBaseDBChartEditor::FillSources() {
  CBSources->clear();
  TChartSeries* series = EditedSeries();
  if (!series) return;
  const TComponent* skip1 = Self();
  const TComponent* skip2 = Self()->Owner() ? Self()->Owner()->Owner() : nullptr;
  auto offer = [&](TComponent* Holder) {
    if (!Holder || Holder == skip1 || Holder == skip2) return;
    for (int i = 0; i < Holder->ComponentCount(); ++i) AddSourceCandidate(Holder->Components(i), true);
  };
  // The forms on screen, then the chart and its owner.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = qobject_cast<TForm*>(w)) offer(f->Self());
  if (TCustomAxisPanel* chart = series->ParentChart()) {
    offer(chart);
    offer(chart->Owner());
  }
  // Adding items can make one current, so the selection is cleared and callers choose explicitly.
  CBSources->setCurrentIndex(-1);
}

TComponent* TBaseDBChartEditor::SelectedSource() const {
  if (CBSources->currentIndex() < 0) return nullptr;
  return qobject_cast<TComponent*>(CBSources->currentData().value<QObject*>());
}

// A data source stands for the dataset behind it, which may be null, so callers must test the
// result even when something is selected.
TDataSet* TBaseDBChartEditor::SelectedDataSet() const {
  TComponent* c = SelectedSource();
  if (auto* d = qobject_cast<TDataSet*>(c)) return d;
  if (auto* d = qobject_cast<TDataSource*>(c)) return d->DataSet();
  return nullptr;
}

std::vector<std::pair<QString, TFieldType>> TBaseDBChartEditor::FieldsOf(TDataSet* DataSet) {
  std::vector<std::pair<QString, TFieldType>> out;
  if (!DataSet) return out;
  // Existing field objects take precedence. The definitions are updated and read only when there
  // are none.
  if (DataSet->FieldCount() > 0) {
    for (TField* f : *DataSet->Fields()) out.emplace_back(f->FieldName(), f->DataType());
  } else {
    DataSet->FieldDefs()->Update();
    for (int i = 0; i < DataSet->FieldDefs()->Count(); ++i)
      out.emplace_back(DataSet->FieldDefs()->Items(i).Name, DataSet->FieldDefs()->Items(i).DataType);
  }
  return out;
}

void TBaseDBChartEditor::FillFieldCombos(const std::vector<QComboBox*>& Combos) {
  for (QComboBox* c : Combos) c->clear();
  TDataSet* ds = SelectedDataSet();
  if (!ds) return;
  // Classes up to 2 are accepted, and class 1 is date-time. Any higher class is left out of every
  // combo.
  for (const auto& [name, type] : FieldsOf(ds))
    if (ClassifyFieldType(type) <= 2)
      for (QComboBox* c : Combos) c->addItem(name);
}

// With an item "Amount", the text "amount" selects it and shows "Amount". An unlisted name selects
// nothing, but an editable combo still shows it.
void TBaseDBChartEditor::SelectText(QComboBox* Combo, const QString& Text) {
  const int i = Text.isEmpty() ? -1 : Combo->findText(Text, Qt::MatchFixedString);
  Combo->setCurrentIndex(i);
  if (Combo->isEditable()) Combo->setEditText(i >= 0 ? Combo->itemText(i) : Text);
}

// A combo that is not editable and has no selection gives an empty string.
QString TBaseDBChartEditor::ComboText(QComboBox* Combo) {
  if (Combo->currentIndex() >= 0) return Combo->itemText(Combo->currentIndex());
  return Combo->isEditable() ? Combo->currentText() : QString();
}

void InitializeJovDBEditBase() { RegisterClass(&TBaseDBChartEditor::staticMetaObject); }

void FinalizeJovDBEditBase() { UnRegisterClass(&TBaseDBChartEditor::staticMetaObject); }
