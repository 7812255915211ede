// The 3D grid page: a colour grid series and the chart grid on it, as an X by Z table of
// the Y values or as one column per value list.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>

#include "Base.h"
#include "JovChartGrid.h"
#include "JovSurfa.h"

namespace Pages {

class TChartGrid3D : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TChartGrid3D(TComponent* AOwner);

  TColorGridSeries* Series1;
  TChartGrid* ChartGrid1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();
};

TChartGrid3D::TChartGrid3D(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("On a series of X, Y and Z values the chart grid can show a table: a column for each"),
      QStringLiteral("X, a row for each Z, and the Y values in the cells. Unchecked, it shows one column"),
      QStringLiteral("for each value list, a row for each point."),
      QStringLiteral("Example:  ChartGrid1->SetGrid3DMode(true);"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Series1 = AddSeries<TColorGridSeries>(QStringLiteral("Series1"));
  Series1->SetTitle(QStringLiteral("XYZ"));
  Series1->SetCenteredPoints(true);

  // The grid stands left of the chart.
  QWidget* lower = Chart1->Widget()->parentWidget();
  auto* row = new QWidget(lower);
  row->setObjectName(QStringLiteral("PanelRow"));
  auto* across = new QHBoxLayout(row);
  across->setContentsMargins(0, 0, 0, 0);
  across->setSpacing(0);
  delete lower->layout()->replaceWidget(Chart1->Widget(), row);  // the old item is ours to free
  ChartGrid1 = new TChartGrid(row);
  ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
  ChartGrid1->setFixedWidth(230);
  across->addWidget(ChartGrid1);
  Chart1->SetParentWidget(row);
  across->addWidget(Chart1->Widget(), 1);
  ChartGrid1->SetSeries(Series1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Grid 3D mode"), true);
  connect(CheckBox1, &QCheckBox::clicked, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TChartGrid3D::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  ChartGrid1->SetGrid3DMode(true);
  ChartGrid1->horizontalHeader()->setDefaultSectionSize(38);
}

void TChartGrid3D::CheckBox1Click() { ChartGrid1->SetGrid3DMode(CheckBox1->isChecked()); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(ChartGrid_Grid3D, Pages::TChartGrid3D)

#include "ChartGrid_Grid3D.moc"
