// The data-source editor base.
#include "JovSourceEdit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "JovConst.h"
#include "JovEdiSeri.h"

// Gives data-source pages a common bar with a source combo and an Apply button, and the rules for
// listing and attaching sources. FormShow takes the edited series from the form's Tag; without
// one, listing and attaching do nothing. The enabled state of Apply is the only record of
// unapplied changes: choosing a source sets it, a derived page clears it once applied, and
// CloseQuery reads it.
TBaseSourceEditor::TBaseSourceEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("BaseSourceEditor"));
  Pan = new QWidget(this);
  Pan->setObjectName(QStringLiteral("Pan"));
  CBSources = NewComboFlat(QStringLiteral("CBSources"), {}, Pan);
  CBSources->setMinimumContentsLength(20);
  LLabel = NewBuddyLabel(QStringLiteral("LLabel"), QStringLiteral("&Source:"), CBSources, Pan);
  BApply = NewButton(QStringLiteral("BApply"), QStringLiteral("&Apply"), Pan);
  BApply->setEnabled(false);
  auto* bar = new QHBoxLayout(Pan);
  bar->setContentsMargins(4, 4, 4, 4);
  bar->addWidget(LLabel);
  bar->addWidget(CBSources);
  bar->addWidget(BApply);
  bar->addStretch();
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(Pan);
  // Keeps the bar at the top; derived pages insert their own widgets ahead of this stretch.
  main->addStretch();
  FSourceItems = new TComboItems(CBSources, this);
  connect(CBSources, &QComboBox::activated, this, [this] { BApply->setEnabled(true); });
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TBaseSourceEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  NoSourceCheck = false;
  SetAlign(alClient);
}

void TBaseSourceEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FEditedSeries = qobject_cast<TChartSeries*>(FormTag(this));
  BApply->setEnabled(false);
  ApplyTranslationHook(this);
}

// Refuses everything, so AddSourceCandidate lists nothing until a derived page overrides this.
bool TBaseSourceEditor::IsValidSource(TComponent* Component) {
  Q_UNUSED(Component)
  return false;
}

void TBaseSourceEditor::AddSourceCandidate(TComponent* Component, TStrings* Strings, bool IncludeUsed) {
  TChartSeries* series = EditedSeries();
  if (!Component || !Strings || !series || Strings->IndexOfObject(Component) >= 0) return;
  if (!IncludeUsed && series->DataSources().contains(Component)) return;
  if (!IsValidSource(Component)) return;
  if (!NoSourceCheck) {
    TCustomAxisPanel* chart = series->ParentChart();
    // A series outside a chart has nobody to ask, so the candidate is refused unless NoSourceCheck
    // is set.
    if (!chart || !chart->AllowsDataSource(series, Component)) return;
  }
  auto* asSeries = qobject_cast<TChartSeries*>(Component);
  QString text = asSeries ? TChartSeries::SeriesTitleOrName(asSeries) : Component->Name();
  TComponent* owner = Component->Owner();
  // The owner's name is added only when it differs from the series' owner: Source1 on Form2 is
  // listed as Form2.Source1 for a series on Form1.
  if (owner && owner != series->Owner() && !owner->Name().isEmpty()) text = owner->Name() + QLatin1Char('.') + text;
  Strings->AddObject(text, Component);
}

void TBaseSourceEditor::AddSourceCandidate(TComponent* Component, bool IncludeUsed) {
  AddSourceCandidate(Component, FSourceItems, IncludeUsed);
}

void TBaseSourceEditor::AssignSource(TJovSeriesSource* Source) {
  TChartSeries* series = EditedSeries();
  if (!series || !Source || series->DataSource() == Source) return;
  // Only a source owned by the series itself is freed; one with another owner may still be wanted
  // there. It is detached from the series before it is deleted.
  if (auto* old = qobject_cast<TJovSeriesSource*>(series->DataSource()); old && old->Owner() == series) {
    old->SetSeries(nullptr);
    delete old;
  }
  series->SetDataSource(nullptr);
  // A source that already has a series keeps it.
  if (!Source->Series()) Source->SetSeries(series);
  series->SetDataSource(Source);
}

bool TBaseSourceEditor::CloseQuery() {
  if (!BApply->isEnabled()) return true;
  switch (MessageDlg(MsgApplyChanges, mtConfirmation, mbYesNoCancel)) {
    case mrYes:
      // The click runs the connected handlers before it returns, so the button's state on the next
      // line tells whether the apply went through.
      BApply->click();
      return !BApply->isEnabled();
    case mrNo:
      // Answering No drops the pending mark, so a second call does not ask again.
      BApply->setEnabled(false);
      return true;
    default:
      return false;
  }
}

QString AskSourceFileName(QWidget* Parent, const QString& NameFilter, const QString& DefaultSuffix,
                          const QString& Folder) {
  QFileDialog dialog(Parent, QStringLiteral("Open"));
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ReadOnly);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(NameFilter);
  dialog.setDefaultSuffix(DefaultSuffix);
  if (!Folder.isEmpty()) dialog.setDirectory(Folder);
  if (ExecuteModal(&dialog) != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

void InitializeJovSourceEdit() { RegisterClass(&TBaseSourceEditor::staticMetaObject); }

void FinalizeJovSourceEdit() { UnRegisterClass(&TBaseSourceEditor::staticMetaObject); }
