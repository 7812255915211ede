// The pie slices tool's page.
#include "JovPieToolEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "JovConst.h"
#include "JovPieTool.h"
#include "JovProcs.h"

// Lets the user pick which pie series a pie tool works on, how it marks a slice and with which
// border. The page derives from TForm directly and so has no Filling flag; it relies on activated
// and idClicked, which fire for user actions but not when FormShow sets the controls. FTool is a
// guarded pointer taken from the form's tag on a show, and becomes null if the tool is destroyed.
TPieToolEditor::TPieToolEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("PieToolEditor"));
  CBSeries = NewComboFlat(QStringLiteral("CBSeries"), {}, this);
  CBSeries->setMinimumContentsLength(16);
  LSeries = NewBuddyLabel(QStringLiteral("LSeries"), QStringLiteral("&Pie Series:"), CBSeries, this);
  RGStyle = NewRadioGroup(QStringLiteral("RGStyle"), QStringLiteral("&Style:"),
                          {QStringLiteral("Focus"), QStringLiteral("Explode")}, this, RGStyleItems);
  BPen = NewPenButton(QStringLiteral("BPen"), QStringLiteral("&Border..."), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(LSeries, 0, 0);
  grid->addWidget(CBSeries, 0, 1, Qt::AlignLeft);
  grid->addWidget(RGStyle, 1, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(BPen, 2, 0, 1, 2, Qt::AlignLeft);
  // The spare column and row take up the extra space, which holds the controls at the top left.
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(3, 1);
  connect(CBSeries, &QComboBox::activated, this, GuardedSlot(Self(), [this] {
            // The item data holds the series itself, so two series with the same title are still
            // told apart.
            if (FTool) FTool->SetSeries(qobject_cast<TChartSeries*>(CBSeries->currentData().value<QObject*>()));
          }));
  connect(RGStyleItems, &QButtonGroup::idClicked, this, GuardedSlot(Self(), [this] {
            if (FTool) FTool->SetStyle(TPieToolStyle(RGStyleItems->checkedId()));
          }));
  OnCreate = [this](TObject*) { SetAlign(alClient); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TPieToolEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  LSeries->setText(MsgGalleryPie);
  FTool = qobject_cast<TPieTool*>(FormTag(this));
  // Clearing comes first, or a second show would list the series twice.
  CBSeries->clear();
  if (FTool) {
    TCustomAxisPanel* chart = FTool->ParentChart();
    if (chart)
      for (TChartSeries* s : *chart->SeriesList())
        if (qobject_cast<TPieSeries*>(s))
          CBSeries->addItem(TChartSeries::SeriesTitleOrName(s), QVariant::fromValue<QObject*>(s));
    CBSeries->setEnabled(chart && chart->SeriesCount() > 0);
    // Adding the first item to an empty combo selects it. If the tool has no series, findData
    // returns -1 and this line removes that selection, so the page does not suggest a series that
    // is not set.
    CBSeries->setCurrentIndex(CBSeries->findData(QVariant::fromValue<QObject*>(FTool->Series())));
    // The radio ids equal the style values, Focus being 0 and Explode 1.
    if (QAbstractButton* b = RGStyleItems->button(int(FTool->Style()))) b->setChecked(true);
    BPen->LinkPen(FTool->Pen());
  }
  ApplyTranslationHook(this);
}

void InitializeJovPieToolEdit() { RegisterClass(&TPieToolEditor::staticMetaObject); }
