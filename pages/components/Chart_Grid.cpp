// The chart grid page: four red bars with marks, and left of the chart the grid of
// their values and labels, edited in place, above its navigator.
#include "Chart_Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Pages {

// Shows one bar series both as a chart and as an editable table. The constructor puts a new row in
// the chart's place, with the grid and its navigator on the left and the chart on the right, and
// links navigator to grid and grid to chart. FormCreate then adds the points and rebuilds the
// grid. The check boxes change only the grid: its label column and whether its cells can be
// edited.
TChartGridForm::TChartGridForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The chart grid shows the points of a chart's series in a table: their values, their"),
      QStringLiteral("texts and, when asked, their colours. The values and texts are edited in the cells,"),
      QStringLiteral("and the chart follows at once; the navigator below moves through the rows and"),
      QStringLiteral("inserts or deletes points."),
      QStringLiteral("Example:  ChartGrid1->SetChart(Chart1);"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);

  // The panel stands left of the chart.
  QWidget* lower = Chart1->Widget()->parentWidget();
  auto* row = new QWidget(lower);
  row->setObjectName(QStringLiteral("PanelRow"));
  auto* across = new QHBoxLayout(row);
  across->setContentsMargins(0, 0, 0, 0);
  across->setSpacing(0);
  // The row must take the chart's slot while the chart is still in this layout, so the replacement
  // comes before the chart moves into the row.
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  Panel2 = new QWidget(row);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedWidth(210);
  auto* down = new QVBoxLayout(Panel2);
  down->setContentsMargins(0, 0, 0, 0);
  down->setSpacing(0);
  ChartGrid1 = new TChartGrid(Panel2);
  ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
  ChartGrid1->setFrameShape(QFrame::NoFrame);
  ChartGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  ChartGrid1->setTabKeyNavigation(true);
  down->addWidget(ChartGrid1, 1);
  ChartGridNavigator1 = new TChartGridNavigator(Panel2);
  ChartGridNavigator1->setObjectName(QStringLiteral("ChartGridNavigator1"));
  ChartGridNavigator1->setFixedHeight(25);
  down->addWidget(ChartGridNavigator1);
  across->addWidget(Panel2);
  Chart1->SetParentWidget(row);
  // Stretch 1 gives the chart all the width beyond the 210 pixels fixed for the panel.
  across->addWidget(Chart1->Widget(), 1);
  ChartGrid1->SetChart(Chart1);
  ChartGridNavigator1->SetGrid(ChartGrid1);
  // Keeps the grid's own edit triggers before the read-only box can clear them, so that unticking
  // it restores exactly these.
  FEditing = ChartGrid1->editTriggers();

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show Labels"), true);
  CheckBox2 = AddCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("&Read-only"));
  ButtonColor1 = new TButtonColor(Panel1);
  ButtonColor1->setObjectName(QStringLiteral("ButtonColor1"));
  ButtonColor1->setText(QStringLiteral("&Series color..."));
  AddControl(ButtonColor1);
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartGridForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  ButtonColor1->LinkProperty(Series1, QStringLiteral("SeriesColor"));
  Series1->Add(32, QStringLiteral("John"));
  Series1->Add(417, QStringLiteral("Anne"));
  Series1->Add(65, QStringLiteral("Peter"));
  Series1->Add(87, QStringLiteral("Lucy"));
  // The grid was bound to the chart while the series was still empty, so it is rebuilt once, after
  // all four points are in.
  ChartGrid1->Rebuild();
}

void TChartGridForm::CheckBox1Click() { ChartGrid1->SetShowLabels(CheckBox1->isChecked()); }

void TChartGridForm::CheckBox2Click() {
  if (CheckBox2->isChecked()) {
    // NoEditTriggers only keeps new cell editors from starting. One that is already open has to be
    // closed first, or the user could go on typing in a read-only grid.
    ChartGrid1->StopEditing(false);
    ChartGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  } else {
    ChartGrid1->setEditTriggers(FEditing);
  }
  // Called after either branch, so the navigator's buttons are worked out again with the new edit
  // triggers in place.
  ChartGridNavigator1->EnableButtons();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Grid, Pages::TChartGridForm)
