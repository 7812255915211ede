// The series-tool base page.
#include "JovToolSeriesEdit.h"

#include <QComboBox>
#include <QLabel>

#include "JovConst.h"
#include "JovProcs.h"

// Gives tool pages a series combo tied to the tool. Items carry the series pointer as data, with a
// null pointer for the first, no-series item, so filling, selecting and reading back work by
// identity and not by title. FormShow takes the tool from the form's tag and fills the combo; a
// user's choice then passes through CBSeriesChange and ComboSeries to the tool.
void FillToolSeriesCombo(QComboBox* Combo, TCustomAxisPanel* Chart, TChartSeries* Current) {
  Combo->clear();
  TStringList items;
  TChartSeries::FillSeriesList(&items, Chart);
  Combo->addItem(MsgNone, QVariant::fromValue<QObject*>(nullptr));
  for (int i = 0; i < items.Count(); ++i) Combo->addItem(items[i], QVariant::fromValue<QObject*>(items.Objects(i)));
  Combo->setEnabled(Chart && Chart->SeriesCount() > 0);
  // A null Current matches the first item. A series that is not in the list gives -1, which leaves
  // nothing selected.
  Combo->setCurrentIndex(Combo->findData(QVariant::fromValue<QObject*>(Current)));
}

TChartSeries* ComboSeries(const QComboBox* Combo) {
  // No selection and the no-series item both come back as null.
  return Combo->currentIndex() < 0 ? nullptr : qobject_cast<TChartSeries*>(Combo->currentData().value<QObject*>());
}

TSeriesToolEditor::TSeriesToolEditor(TComponent* AOwner) : TToolEditPage(AOwner) {
  setObjectName(QStringLiteral("SeriesToolEditor"));
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, this);
  CBSeries->setMinimumContentsLength(16);
  // The width follows the 16-character minimum, so a long series title does not widen the page.
  CBSeries->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  LSeries = NewBuddyLabel(QStringLiteral("LSeries"), QStringLiteral("&Series:"), CBSeries, this);
  AddRow(LSeries, CBSeries);
  // The call is virtual, so a derived page can add its own work to a change of series.
  connect(CBSeries, &QComboBox::activated, this, GuardedSlot(Self(), [this] { CBSeriesChange(); }));
}

void TSeriesToolEditor::FormCreate(TObject* Sender) {
  TToolEditPage::FormCreate(Sender);
  SetAlign(alClient);
}

void TSeriesToolEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  // Before the chart's own names fill the combo: those are never translated.
  ApplyTranslationHook(this);
  FTool = qobject_cast<TJovCustomToolSeries*>(FormTag(this));
  if (FTool) FillToolSeriesCombo(CBSeries, FTool->ParentChart(), FTool->Series());
}

void TSeriesToolEditor::CBSeriesChange() {
  if (FTool) FTool->SetSeries(ComboSeries(CBSeries));
}

void InitializeJovToolSeriesEdit() { RegisterClass(&TSeriesToolEditor::staticMetaObject); }
