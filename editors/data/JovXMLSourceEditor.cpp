// The editor page of the XML source.
#include "JovXMLSourceEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "JovProcs.h"
#include "JovQenCo.h"

// Edits an XML source: its file, the series within that file, the value source and the active
// state. FormShow finds or makes the source and loads the controls, and BApplyClick attaches it,
// stores the controls and reads the data. Series titles are read from the file through FillTitles,
// which the combo's drop-down hook calls before the list opens if the list is empty. FLoading
// keeps changes made by code from enabling Apply.
void TDropDownCombo::showPopup() {
  if (OnDropDown) ShowingExceptions(nullptr, [this] { OnDropDown(); });
  TComboFlat::showPopup();
}

TXMLSourceEditor::TXMLSourceEditor(TComponent* AOwner) : TBaseSourceEditor(AOwner) {
  setObjectName(QStringLiteral("XMLSourceEditor"));
  auto* fields = new QWidget(this);
  fields->setObjectName(QStringLiteral("PanelFields"));
  EFile = new QLineEdit(fields);
  EFile->setObjectName(QStringLiteral("EFile"));
  EFile->setMinimumWidth(220);
  Label1 = NewBuddyLabel(QStringLiteral("Label1"), QStringLiteral("&File:"), EFile, fields);
  SpeedButton1 = NewButton(QStringLiteral("SpeedButton1"), QStringLiteral("..."), fields);
  CBSeries = new TDropDownCombo(fields);
  CBSeries->setObjectName(QStringLiteral("CBSeries"));
  CBSeries->setMinimumContentsLength(16);
  Label2 = NewBuddyLabel(QStringLiteral("Label2"), QStringLiteral("&Series:"), CBSeries, fields);
  ESource = new QLineEdit(QStringLiteral("Y"), fields);
  ESource->setObjectName(QStringLiteral("ESource"));
  Label3 = NewBuddyLabel(QStringLiteral("Label3"), QStringLiteral("&Value source:"), ESource, fields);
  CBActive = NewCheckBox(QStringLiteral("CBActive"), QStringLiteral("&Active"), fields);
  auto* grid = new QGridLayout(fields);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(EFile, 0, 1);
  grid->addWidget(SpeedButton1, 0, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(CBSeries, 1, 1);
  grid->addWidget(Label3, 2, 0);
  grid->addWidget(ESource, 2, 1);
  grid->addWidget(CBActive, 3, 1);
  grid->setColumnStretch(3, 1);
  // Index 0 places the fields above the base's Apply bar.
  if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertWidget(0, fields);

  CBSeries->OnDropDown = [this] { CBSeriesDropDown(); };
  connect(EFile, &QLineEdit::textChanged, this, [this] { EFileChange(); });
  connect(CBSeries, &QComboBox::activated, this, [this] {
    if (!FLoading) BApply->setEnabled(true);
  });
  connect(ESource, &QLineEdit::textChanged, this, [this] {
    if (!FLoading) BApply->setEnabled(true);
  });
  connect(BApply, &QPushButton::clicked, this, GuardedSlot(this, [this] { BApplyClick(); }));
  // Uses clicked because it is not emitted by setChecked, so the code that updates the box does
  // not switch the source on or off.
  connect(CBActive, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CBActiveClick(); }));
  connect(SpeedButton1, &QPushButton::clicked, this, GuardedSlot(this, [this] { SpeedButton1Click(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

// A source that never got a series belongs to no chart data and goes with the page. The QPointer
// is null if its owner destroyed it earlier.
TXMLSourceEditor::~TXMLSourceEditor() {
  if (FSource && !FSource->Series()) delete FSource.data();
}

void TXMLSourceEditor::FormCreate(TObject* Sender) {
  TBaseSourceEditor::FormCreate(Sender);
}

void TXMLSourceEditor::FormShow(TObject* Sender) {
  TBaseSourceEditor::FormShow(Sender);
  LLabel->hide();
  CBSources->hide();
  TChartSeries* series = EditedSeries();
  if (!series) return;
  FLoading = true;
  struct TEnd {
    bool& Flag;
    ~TEnd() { Flag = false; }
  } end{FLoading};
  if (auto* own = qobject_cast<TJovXMLSource*>(series->DataSource())) {
    FSource = own;
  } else if (!FSource) {
    TComponent* owner = series->Owner();
    // The series may have no owner; the source is then unowned and unnamed, and the destructor
    // frees it if it is never attached.
    FSource = new TJovXMLSource(owner);
    if (owner) FSource->SetName(UniqueComponentName(owner, QStringLiteral("JovXMLSource")));
  }
  EFile->setText(FSource->FileName());
  CBSeries->clear();
  ShowingExceptions(this, [this] { FillTitles(); });
  // FillTitles leaves nothing selected, so the stored node is selected after it. A node missing
  // from the file gives -1.
  CBSeries->setCurrentIndex(CBSeries->findText(FSource->SeriesNode(), Qt::MatchExactly | Qt::MatchCaseSensitive));
  ESource->setText(FSource->ValueSource());
  CBActive->setChecked(FSource->Active());
  BApply->setEnabled(series->DataSource() != FSource.data());
}

void TXMLSourceEditor::FillTitles() {
  TSourceHourGlass wait;
  TStringList titles;
  if (!EFile->text().isEmpty()) {
    // Reads the titles of the file now typed through a throwaway source, so the edited source
    // keeps its settings until Apply.
    TJovXMLSource temporary(nullptr);
    temporary.SetFileName(EFile->text());
    temporary.ListSeriesTitles(&titles);
  } else if (FSource) {
    FSource->ListSeriesTitles(&titles);
  }
  // The titles are read before this point, so a read that throws leaves the combo as it was. The
  // old flag is restored because FormShow may already have raised it.
  const bool was = std::exchange(FLoading, true);
  CBSeries->clear();
  CBSeries->addItems(titles.ToQStringList());
  // Adding items to an empty combo makes the first one current; this undoes it, so no series is
  // chosen for the user.
  CBSeries->setCurrentIndex(-1);
  FLoading = was;
}

void TXMLSourceEditor::CBSeriesDropDown() {
  // A filled list is reused without reading the file again.
  if (CBSeries->count() == 0) FillTitles();
}

void TXMLSourceEditor::EFileChange() {
  if (FLoading) return;
  // The titles belong to the previous file; emptying the list makes the next drop-down read the
  // new one.
  CBSeries->clear();
  BApply->setEnabled(true);
}

void TXMLSourceEditor::BApplyClick() {
  if (!FSource) return;
  AssignSource(FSource);
  FSource->SetFileName(EFile->text());
  // With nothing selected, as after a change of file, the node is stored as an empty string.
  FSource->SetSeriesNode(CBSeries->currentIndex() >= 0 ? CBSeries->currentText() : QString());
  FSource->SetValueSource(ESource->text());
  // Disabled before the read, so the settings count as applied even if reading the data then
  // fails.
  BApply->setEnabled(false);
  // Read again in place (a changed setting has closed it already), so that a failed
  // read keeps the points shown.
  struct TShowActive {
    TXMLSourceEditor* Page;
    // Runs on leaving the method, also by an exception, so the box shows whether the source really
    // is active.
    ~TShowActive() { Page->CBActive->setChecked(Page->FSource && Page->FSource->Active()); }
  } show{this};
  if (FSource->Active())
    FSource->FillSeriesFromSource();
  else
    FSource->OpenSource();
}

void TXMLSourceEditor::CBActiveClick() {
  if (!FSource) return;
  FSource->SetActive(CBActive->isChecked());
  // The state is read back from the source, which may not have taken the requested value.
  CBActive->setChecked(FSource->Active());
}

void TXMLSourceEditor::SpeedButton1Click() {
  const QString name = AskSourceFileName(this, MsgXmlFileSource + QStringLiteral(" (*.xml)"), QStringLiteral("xml"));
  // A different name fires textChanged, so EFileChange empties the series list and enables Apply.
  if (!name.isEmpty()) EFile->setText(name);
}

void InitializeJovXMLSourceEditor() { RegisterClass(&TXMLSourceEditor::staticMetaObject); }

void FinalizeJovXMLSourceEditor() { UnRegisterClass(&TXMLSourceEditor::staticMetaObject); }
