// The series-tool base page.
#include "JovToolSeriesEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "JovConst.h"
#include "JovProcs.h"

// Offers the series of a chart in a combo and writes the chosen one into the edited tool. Each
// entry carries its series object as item data, so choices are matched by object and not by title.
// The constructor builds the grid, derived pages append rows to it, and FormShow then takes the
// tool from the form's tag and fills the combo.
void FillToolSeriesCombo(QComboBox* Combo, TCustomAxisPanel* Chart, TChartSeries* Current) {
  Combo->clear();
  TStringList items;
  TChartSeries::FillSeriesList(&items, Chart);
  Combo->addItem(MsgNone, QVariant::fromValue<QObject*>(nullptr));
  for (int i = 0; i < items.Count(); ++i) Combo->addItem(items[i], QVariant::fromValue<QObject*>(items.Objects(i)));
  Combo->setEnabled(Chart && Chart->SeriesCount() > 0);
  // A null Current finds the first entry, which holds a null object; a series missing from the
  // list gives -1, no selection.
  Combo->setCurrentIndex(Combo->findData(QVariant::fromValue<QObject*>(Current)));
}

TChartSeries* ComboSeries(const QComboBox* Combo) {
  return Combo->currentIndex() < 0 ? nullptr : qobject_cast<TChartSeries*>(Combo->currentData().value<QObject*>());
}

TSeriesToolEditor::TSeriesToolEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("SeriesToolEditor"));
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, this);
  CBSeries->setMinimumContentsLength(16);
  CBSeries->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  LSeries = NewBuddyLabel(QStringLiteral("LSeries"), QStringLiteral("&Series:"), CBSeries, this);
  Grid = new QGridLayout(this);
  Grid->addWidget(LSeries, 0, 0);
  Grid->addWidget(CBSeries, 0, 1, Qt::AlignLeft);
  Grid->setColumnStretch(2, 1);
  // activated reports only the user's choices, so filling the combo does not call CBSeriesChange.
  connect(CBSeries, &QComboBox::activated, this, GuardedSlot(Self(), [this] { CBSeriesChange(); }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  // The flag spans the whole virtual FormShow chain, so the controls a derived page fills after
  // the base call are covered too.
  OnShow = [this](TObject* Sender) {
    FFilling = true;
    FormShow(Sender);
    FFilling = false;
  };
}

void TSeriesToolEditor::AddRow(QWidget* Label, QWidget* Control) {
  // The next free row: with only the series row present rowCount is 1, so the first added control
  // lands in row 1.
  const int row = Grid->rowCount();
  if (Label) {
    Grid->addWidget(Label, row, 0);
    Grid->addWidget(Control, row, 1, Qt::AlignLeft);
  } else {
    Grid->addWidget(Control, row, 0, 1, 2, Qt::AlignLeft);
  }
}

// Call this after the last AddRow: giving the row past the end a stretch also raises rowCount, so
// later rows would land below the stretching one.
void TSeriesToolEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  SetAlign(alClient);
  // The rows stay at the top however tall the page is made.
  Grid->setRowStretch(Grid->rowCount(), 1);
}

void TSeriesToolEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FTool = qobject_cast<TJovCustomToolSeries*>(FormTag(this));
  // Without a matching tool the combo stays unfilled and CBSeriesChange does nothing.
  if (FTool) FillToolSeriesCombo(CBSeries, FTool->ParentChart(), FTool->Series());
}

void TSeriesToolEditor::CBSeriesChange() {
  if (FTool) FTool->SetSeries(ComboSeries(CBSeries));
}

void InitializeJovToolSeriesEdit() { RegisterClass(&TSeriesToolEditor::staticMetaObject); }
