// The drag-marks tool's page.
#include "JovDragMarksEdit.h"

#include <QComboBox>
#include <QPushButton>

#include "JovConst.h"

// Adds a reset button to the series page and treats a tool without a series as one that covers the
// whole chart.
TDragMarksToolEditor::TDragMarksToolEditor(TComponent* AOwner) : TSeriesToolEditor(AOwner) {
  setObjectName(QStringLiteral("DragMarksToolEditor"));
  BReset = NewButton(QStringLiteral("BReset"), QStringLiteral("&Reset positions"), this);
  AddRow(BReset);
  connect(BReset, &QPushButton::clicked, this, GuardedSlot(Self(), [this] { BResetClick(); }));
}

void TDragMarksToolEditor::FormShow(TObject* Sender) {
  TSeriesToolEditor::FormShow(Sender);
  if (!Tool()) return;
  // Only the text of the first entry changes; its data stays.
  CBSeries->setItemText(0, MsgAll);
  if (CBSeries->currentIndex() < 0) CBSeries->setCurrentIndex(0);
}

void TDragMarksToolEditor::BResetClick() {
  TJovCustomToolSeries* t = Tool();
  if (!t) return;
  // A set series limits the reset to its own marks. Otherwise the parent chart's series are all
  // walked, and without a chart nothing happens.
  if (TChartSeries* s = t->Series()) {
    s->Marks()->ClearCustomPositions();
  } else if (TCustomAxisPanel* chart = t->ParentChart()) {
    for (TChartSeries* each : *chart->SeriesList()) each->Marks()->ClearCustomPositions();
  }
}

void InitializeJovDragMarksEdit() { RegisterClass(&TDragMarksToolEditor::staticMetaObject); }
