// The commander page: a 3D pie with the commander across the top or, upright, down the
// left edge of the chart.
#include <QCheckBox>

#include "CommanderHost.h"
#include "Series.h"

namespace Pages {

// Shows a 3D pie with a commander bar that a check box moves between the top and the left edge of
// the chart. HostChart first moves the chart into a grid, and PlaceCommander then puts the bar in
// a cell of that grid, once at the start and again after each toggle. The pie gets its eight
// sample values in FormCreate.
class TJovCommanderForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovCommanderForm(TComponent* AOwner);

  TJovCommander* JovCommander1;
  TPieSeries* Series1;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click();

 private:
  // The grid around the chart, kept for later moves of the bar. Its host widget owns it, so it is
  // not deleted here.
  QGridLayout* FHost;
};

TJovCommanderForm::TJovCommanderForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The commander tool bar can stand upright along the left edge of the chart. Its 3D"),
      QStringLiteral("button switches the chart between 2D and 3D and its Save button writes the chart to"),
      QStringLiteral("a file. The bar no longer takes over the chart's own mouse events: the chart's"),
      QStringLiteral("handlers keep working while the bar is bound to it."),
      QStringLiteral("Example:  JovCommander1->SetVertical(true);"),
  });
  FHost = HostChart(this);
  Chart1->SetView3D(true);
  Chart1->View3DOptions()->SetElevation(315);
  Chart1->View3DOptions()->SetRotation(360);
  Chart1->View3DOptions()->SetPerspective(0);
  Chart1->View3DOptions()->SetOrthogonal(false);

  Series1 = AddSeries<TPieSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Series1->Shadow()->SetColor(TColor(0xA0A0A0));

  JovCommander1 = new TJovCommander(this);
  JovCommander1->setObjectName(QStringLiteral("JovCommander1"));
  // Must come before PlaceCommander, which chooses the cell from the bar's alignment.
  JovCommander1->SetAlign(alTop);
  PlaceCommander(FHost, JovCommander1);
  JovCommander1->SetPanel(Chart1);

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Vertical toolbar"));
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TJovCommanderForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

void TJovCommanderForm::CheckBox1Click() {
  JovCommander1->SetVertical(CheckBox1->isChecked());
  // The alignment follows the new direction and must be set before the bar is placed. With alLeft
  // the bar goes to row 1, column 0, beside the chart; otherwise it goes to row 0 across both
  // columns.
  JovCommander1->SetAlign(JovCommander1->Vertical() ? alLeft : alTop);
  PlaceCommander(FHost, JovCommander1);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Chart_Commander, Pages::TJovCommanderForm)

#include "Chart_Commander.moc"
