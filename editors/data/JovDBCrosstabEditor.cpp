// The cross-tab source's editor page.
#include "JovDBCrosstabEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "JovDBCrosstab.h"

TDBChartCrossTabEditor::TDBChartCrossTabEditor(TComponent* AOwner) : TBaseDBChartEditor(AOwner) {
  setObjectName(QStringLiteral("DBChartCrossTabEditor"));
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("GroupFields"));
  CBAgg = NewComboFlat(QStringLiteral("CBAgg"), {QStringLiteral("Sum"), QStringLiteral("Count")}, body);
  LCalc = NewBuddyLabel(QStringLiteral("LCalc"), QStringLiteral("&Calc:"), CBAgg, body);
  CBValue = NewComboFlat(QStringLiteral("CBValue"), {}, body);
  LOf = new QLabel(QStringLiteral("of"), body);
  LOf->setObjectName(QStringLiteral("LOf"));
  CBGroup = NewComboFlat(QStringLiteral("CBGroup"), {}, body);
  LGroup = NewBuddyLabel(QStringLiteral("LGroup"), QStringLiteral("&Group by:"), CBGroup, body);
  CBLabels = NewComboFlat(QStringLiteral("CBLabels"), {}, body);
  LLabels = NewBuddyLabel(QStringLiteral("LLabels"), QStringLiteral("&Labels:"), CBLabels, body);
  for (TComboFlat* c : {CBValue, CBGroup, CBLabels}) c->setMinimumWidth(145);
  CBAgg->setMinimumWidth(89);
  CBActive = NewCheckBox(QStringLiteral("CBActive"), QStringLiteral("&Active"), body);
  CBCase = NewCheckBox(QStringLiteral("CBCase"), QStringLiteral("Ca&se sensitive"), body);
  CBCase->setChecked(true);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->addWidget(LCalc, 0, 0, Qt::AlignRight);
  grid->addWidget(CBAgg, 0, 1);
  grid->addWidget(LOf, 0, 2, Qt::AlignRight);
  grid->addWidget(CBValue, 0, 3);
  grid->addWidget(LGroup, 1, 2, Qt::AlignRight);
  grid->addWidget(CBGroup, 1, 3);
  grid->addWidget(LLabels, 2, 2, Qt::AlignRight);
  grid->addWidget(CBLabels, 2, 3);
  grid->addWidget(CBActive, 3, 1, 1, 3);
  grid->addWidget(CBCase, 4, 1, 1, 3);
  grid->setColumnStretch(4, 1);
  // The body goes in at index 1 of the base page's vertical layout, after the first item there.
  // With another kind of layout it would stay an unplaced child of the page.
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(1, body);
  SetActiveControl(CBAgg);

  auto changed = [this] { Changed(); };
  // These signals fire on user action only, so the selections made from code in FormShow do not
  // come through here.
  for (TComboFlat* c : {CBAgg, CBValue, CBGroup, CBLabels})
    connect(c, &QComboBox::activated, this, GuardedSlot(Self(), changed));
  for (QCheckBox* c : {CBActive, CBCase}) connect(c, &QCheckBox::clicked, this, GuardedSlot(Self(), changed));
  connect(CBSources, &QComboBox::activated, this, GuardedSlot(Self(), [this] { CBSourcesChange(); }));
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BApplyClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

// Turns Apply on for a user's edit, but stays quiet while FormShow is loading the controls.
void TDBChartCrossTabEditor::Changed() {
  if (!FLoading) BApply->setEnabled(true);
}

// Only the combos depend on a dataset. The two check boxes stay usable without one.
void TDBChartCrossTabEditor::EnableDataControls() {
  const bool on = SelectedDataSet() != nullptr;
  for (TComboFlat* c : {CBAgg, CBValue, CBGroup, CBLabels}) c->setEnabled(on);
}

// Finds or makes the source to edit, then loads the controls from it. The dataset must be selected
// before the field combos are filled, and these must be filled before SelectText, which finds only
// items already listed.
void TDBChartCrossTabEditor::FormShow(TObject* Sender) {
  FLoading = true;
  // The guard clears the flag on every way out, including the early return without a series.
  auto quiet = qScopeGuard([this] { FLoading = false; });
  // The dataset feeds the cross-tab source, not the series: any chart may list it.
  NoSourceCheck = true;
  TBaseDBChartEditor::FormShow(Sender);
  TChartSeries* series = EditedSeries();
  if (!series) return;
  // A cross-tab source already attached to the series is edited in place. Otherwise the one made
  // at an earlier showing is used again, so reopening the page does not pile up sources.
  if (auto* own = qobject_cast<TDBCrossTabSource*>(series->DataSource())) {
    FSource = own;
  } else if (!FSource) {
    // The series' owner owns the new source, so it can outlive the page once applied. FMadeSource
    // records that it is still on trial and lets FormDestroy delete it.
    FSource = new TDBCrossTabSource(series->Owner());
    FSource->SetName(UniqueComponentName(series->Owner(), QStringLiteral("DBCrossTabSource")));
    FMadeSource = true;
  }
  TDBCrossTabSource* s = FSource;
  // The base looks for the series' own data source in the combo, which here is the cross-tab and
  // not its dataset. The dataset is therefore looked up separately, and the selection is left
  // alone when it is unset or not listed.
  const int sourceIndex = CBSources->findData(QVariant::fromValue<QObject*>(s->DataSet()));
  if (s->DataSet() && sourceIndex >= 0) CBSources->setCurrentIndex(sourceIndex);
  EnableDataControls();
  FillFieldCombos({CBValue, CBGroup, CBLabels});
  CBAgg->setCurrentIndex(s->Formula() == gfSum ? 0 : 1);
  SelectText(CBValue, s->ValueField());
  SelectText(CBGroup, s->GroupField());
  SelectText(CBLabels, s->LabelField());
  CBActive->setChecked(s->Active());
  CBCase->setChecked(s->CaseSensitive());
  // A source not yet attached to the series can be applied at once, even if the user changes
  // nothing.
  BApply->setEnabled(series->DataSource() != s);
}

// The old dataset's field choices are emptied with the combos, and the saved field names are not
// selected again.
void TDBChartCrossTabEditor::CBSourcesChange() {
  EnableDataControls();
  FillFieldCombos({CBValue, CBGroup, CBLabels});
  BApply->setEnabled(true);
}

// Attaches the source to the series, then copies the controls into it. SetActive comes last, so a
// source switched on here already has its formula, fields and dataset.
void TDBChartCrossTabEditor::BApplyClick() {
  TChartSeries* series = EditedSeries();
  TDBCrossTabSource* s = FSource;
  if (!series || !s) return;
  AssignSource(s);
  // The series' Tag is the user's: the source keeps its own list of what it made.
  s->SetFormula(CBAgg->currentIndex() == 0 ? gfSum : gfCount);
  s->SetValueField(ComboText(CBValue));
  s->SetGroupField(ComboText(CBGroup));
  s->SetLabelField(ComboText(CBLabels));
  s->SetDataSet(qobject_cast<TDataSet*>(SelectedDataSet()));
  s->SetCaseSensitive(CBCase->isChecked());
  s->SetActive(CBActive->isChecked());
  // The source now belongs with the series, so closing the page must no longer delete it.
  FMadeSource = false;
  BApply->setEnabled(false);
}

// FSource is a QPointer, so a source already destroyed along with its owner reads as null here and
// is not deleted twice.
void TDBChartCrossTabEditor::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  // A source made here that never got its series goes with the page.
  if (FMadeSource && FSource && !FSource->Series()) delete FSource.data();
}

void InitializeJovDBCrosstabEditor() { RegisterClass(&TDBChartCrossTabEditor::staticMetaObject); }

void FinalizeJovDBCrosstabEditor() { UnRegisterClass(&TDBChartCrossTabEditor::staticMetaObject); }
