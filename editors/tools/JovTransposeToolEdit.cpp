// The grid transpose tool's page.
#include "JovTransposeToolEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "JovProcs.h"
#include "JovTransposeTool.h"

// Binds a 3D grid series to the transpose tool and runs the transposition on a button click.
// FormShow takes the tool from the form's tag and fills the combo; with no tool, both handlers do
// nothing. A choice goes straight into the tool, and the button follows whether the tool then has
// a series.
TGridTransposeToolEdit::TGridTransposeToolEdit(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("GridTransposeToolEdit"));
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, this);
  CBSeries->setMinimumContentsLength(16);
  LSeries = NewBuddyLabel(QStringLiteral("LSeries"), QStringLiteral("&Grid 3D Series:"), CBSeries, this);
  BTranspose = NewButton(QStringLiteral("BTranspose"), QStringLiteral("&Transpose now"), this);
  BTranspose->setEnabled(false);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LSeries, 0, 0);
  grid->addWidget(CBSeries, 0, 1, Qt::AlignLeft);
  grid->addWidget(BTranspose, 1, 1, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(2, 1);
  // activated fires only on a user's choice, so filling the combo in FormShow never writes to the
  // tool.
  connect(CBSeries, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            if (!FTool) return;
            FTool->SetSeries(qobject_cast<TCustom3DGridSeries*>(CBSeries->currentData().value<QObject*>()));
            BTranspose->setEnabled(FTool->Series());
          }));
  connect(BTranspose, &QPushButton::clicked, this, GuardedSlot(Self(), [this] {
            if (FTool) FTool->Transpose();
          }));
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TGridTransposeToolEdit::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FTool = qobject_cast<TGridTransposeTool*>(FormTag(this));
  CBSeries->clear();
  if (FTool) {
    if (TCustomAxisPanel* chart = FTool->ParentChart())
      for (TChartSeries* s : *chart->SeriesList())
        if (qobject_cast<TCustom3DGridSeries*>(s))
          CBSeries->addItem(TChartSeries::SeriesTitleOrName(s), QVariant::fromValue<QObject*>(s));
    // Adding the first entry to an empty combo selects it, so the index is set explicitly. A tool
    // without a series matches no entry: findData returns -1 and the combo shows no choice.
    CBSeries->setCurrentIndex(CBSeries->findData(QVariant::fromValue<QObject*>(FTool->Series())));
  }
  BTranspose->setEnabled(FTool && FTool->Series());
  ApplyTranslationHook(this);
}

void InitializeJovTransposeToolEdit() { RegisterClass(&TGridTransposeToolEdit::staticMetaObject); }
