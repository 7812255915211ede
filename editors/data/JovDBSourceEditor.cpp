/*
 * Lets the user pick fields of one data source in a two-list chooser and writes them, in the
 * chosen order, as the series' main value source. The chooser and its navigator are built at the
 * first showing and kept for later ones. RefreshFieldLists rebuilds both lists from the selected
 * source and the series' saved names. Nothing chosen in the lists reaches the series until
 * BApplyClick.
 */
#include "JovDBSourceEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "DBChart.h"
#include "DBCtrls.h"
#include "JovConst.h"
#include "JovProcs.h"
#include "JovSelectList.h"

TDBChartSourceEditor::TDBChartSourceEditor(TComponent* AOwner) : TBaseDBChartEditor(AOwner) {
  setObjectName(QStringLiteral("DBChartSourceEditor"));
  // An empty holder keeps the place in the layout until FormShow embeds the chooser in it.
  FHolder = new QWidget(this);
  FHolder->setObjectName(QStringLiteral("ChooserHolder"));
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(1, FHolder, 1);
  connect(CBSources, &QComboBox::activated, this, GuardedSlot(this, [this] { CBSourcesChange(); }));
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(this, [this] { BApplyClick(); }));
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// The QPointer is null if the chooser has already destroyed the navigator, and deleting null does
// nothing.
TDBChartSourceEditor::~TDBChartSourceEditor() { delete FNavigator.data(); }

bool TDBChartSourceEditor::IsValidSource(TComponent* Component) { return qobject_cast<TDataSource*>(Component); }

void TDBChartSourceEditor::FormShow(TObject* Sender) {
  TBaseDBChartEditor::FormShow(Sender);
  // Set after the base FormShow, which writes the dataset caption into the same label.
  LLabel->setText(MsgDataSource);
  if (!FSelectList) {
    FSelectList = CreateForm<TSelectListForm>(Self());
    FSelectList->SetAlign(alClient);
    FSelectList->OnChange = [this](TObject*) { BApply->setEnabled(true); };
    EmbedForm(FSelectList, FHolder, EditedSeries());
    FNavigator = new TDBNavigator(FSelectList);
    FNavigator->SetVisibleButtons(NavButton(nbFirst) | NavButton(nbPrior) | NavButton(nbNext) | NavButton(nbLast) |
                                  NavButton(nbRefresh));
    FNavigator->SetFlat(true);
    // Bottom-aligned across the chooser's columns.
    if (auto* grid = qobject_cast<QGridLayout*>(FSelectList->layout()))
      grid->addWidget(FNavigator, grid->rowCount(), 0, 1, grid->columnCount());
    else if (FSelectList->layout())
      FSelectList->layout()->addWidget(FNavigator);
    FNavigator->show();
  } else {
    // Later showings keep the chooser and only point it at the series now edited.
    SetFormTag(FSelectList, EditedSeries());
  }
  RefreshFieldLists();
  // Comes after the lists are filled, so a freshly shown page has nothing to apply.
  BApply->setEnabled(false);
}

// Sorts the source's fields into available and chosen. Without a source both lists stay empty and
// the navigator is detached.
void TDBChartSourceEditor::RefreshFieldLists() {
  if (!FSelectList) return;
  FSelectList->FromList->clear();
  FSelectList->ToList->clear();
  auto* source = qobject_cast<TDataSource*>(SelectedSource());
  if (FNavigator) FNavigator->SetDataSource(source);
  if (TDataSet* ds = source ? source->DataSet() : nullptr) {
    // Only classes 0 and 1 are offered here, so text fields, which the base's field combos accept,
    // are left out.
    for (const auto& [name, type] : FieldsOf(ds))
      if (ClassifyFieldType(type) <= 1) FSelectList->FromList->addItem(name);
    // Aggregate fields are kept apart from the ordinary ones and are added without a type test.
    for (TField* f : *ds->AggFields()) FSelectList->FromList->addItem(f->FieldName());
    if (TChartSeries* s = EditedSeries())
      for (const QString& item : s->MandatoryValueList()->ValueSource().split(ItemSeparator)) {
        // Walking the saved names keeps their order in ToList. takeItem removes the item from
        // FromList and hands it over, so a field is never in both lists and a repeated name is
        // found only once. A name the source lacks is skipped, and the next Apply drops it.
        const QList<QListWidgetItem*> found = FSelectList->FromList->findItems(item.trimmed(), Qt::MatchFixedString);
        if (found.isEmpty()) continue;
        FSelectList->ToList->addItem(FSelectList->FromList->takeItem(FSelectList->FromList->row(found.first())));
      }
  }
  FSelectList->EnableButtons();
}

void TDBChartSourceEditor::CBSourcesChange() {
  RefreshFieldLists();
  // The label source is cleared in the series at once, without waiting for Apply.
  if (TChartSeries* s = EditedSeries()) s->SetXLabelsSource(QString());
  BApply->setEnabled(true);
}

// The series is detached while its field names change, so the new names never meet the old source.
// With no source selected it stays detached.
void TDBChartSourceEditor::BApplyClick() {
  TChartSeries* s = EditedSeries();
  if (!s || !FSelectList) return;
  auto* source = qobject_cast<TDataSource*>(SelectedSource());
  s->SetDataSource(nullptr);
  QStringList names;
  for (int i = 0; i < FSelectList->ToList->count(); ++i) names << FSelectList->ToList->item(i)->text();
  // Fields Qty and Price chosen in that order are stored as "Qty;Price".
  s->MandatoryValueList()->SetValueSource(names.join(QLatin1Char(';')));
  if (source) s->SetDataSource(source);
  if (FNavigator) FNavigator->SetDataSource(source);
  BApply->setEnabled(false);
}

void InitializeJovDBSourceEditor() { RegisterClass(&TDBChartSourceEditor::staticMetaObject); }

void FinalizeJovDBSourceEditor() { UnRegisterClass(&TDBChartSourceEditor::staticMetaObject); }
