// The donut page: a pie with a hole, the hole's size a percentage of the radius, and a
// check box that runs the chart's 3D action as a menu item would.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "ActnList.h"
#include "Base.h"
#include "Donut.h"
#include "JovChartActions.h"

namespace Pages {

class TDonutSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDonutSeriesForm(TComponent* AOwner);

  TDonutSeries* Series1;
  QLabel* Label1;
  QSpinBox* UDDonut;
  QLineEdit* EDonut;
  QCheckBox* CheckBox1;
  TChartAction3D* ChartAction3D1;

  void FormCreate(TObject* Sender);
  void EDonutChange();
};

TDonutSeriesForm::TDonutSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The donut series is a pie with a hole in its centre. DonutPercent is the size of the"),
      QStringLiteral("hole as a percentage of the pie's radius, from 0 (a full pie) to 100."),
      QStringLiteral("Example:  Series1->SetDonutPercent(50);"),
  });
  // Seen straight on, without perspective.
  Chart1->SetView3D(true);
  TView3DOptions* view = Chart1->View3DOptions();
  view->SetOrthogonal(false);
  view->SetElevation(315);
  view->SetRotation(360);
  view->SetPerspective(0);

  Series1 = AddSeries<TDonutSeries>(QStringLiteral("Series1"));
  Series1->Marks()->SetVisible(true);
  Series1->SetCircled(true);
  Series1->PiePen()->SetColor(clGray);
  Series1->OtherSlice()->Legend()->SetVisible(false);

  ChartAction3D1 = new TChartAction3D(Self());
  ChartAction3D1->SetName(QStringLiteral("ChartAction3D1"));
  ChartAction3D1->SetChart(Chart1);
  ChartAction3D1->SetChecked(true);

  Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("&Hole %: "));
  UDDonut = new QSpinBox(Panel1);
  UDDonut->setObjectName(QStringLiteral("UDDonut"));
  UDDonut->setRange(0, 100);
  UDDonut->setSingleStep(5);
  UDDonut->setWrapping(true);
  UDDonut->setValue(50);
  UDDonut->setMinimumWidth(UDDonut->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 30);
  EDonut = UDDonut->findChild<QLineEdit*>();
  EDonut->setObjectName(QStringLiteral("EDonut"));
  Label1->setBuddy(UDDonut);
  AddControl(UDDonut);
  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QString());
  LinkAction(CheckBox1, ChartAction3D1);
  connect(UDDonut, &QSpinBox::textChanged, this, GuardedSlot(this, [this] { EDonutChange(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDonutSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(8);
}

// The up-down writes the edit while the page is built; only a page on screen follows it.
void TDonutSeriesForm::EDonutChange() {
  if (!isVisible()) return;
  Series1->SetDonutPercent(UDDonut->value());
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Donut_Series, Pages::TDonutSeriesForm)

#include "Donut_Series.moc"
