// The multiple-legend page: after the chart is drawn, the legend is drawn a second time,
// lower down, listing the second series.
#include <QCheckBox>

#include "Base.h"
#include "Series.h"

namespace Pages {

class TMultiLegendForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMultiLegendForm(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series2;
  QCheckBox* CheckBox1;

  void FormCreate(TObject* Sender);
  void Chart1AfterDraw(TObject* Sender);
  void CheckBox1Click();
};

TMultiLegendForm::TMultiLegendForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A chart has one legend, but it can be drawn more than once. In the chart's after-draw"),
      QStringLiteral("event this page moves the legend down, lets it list the second series and draws it"),
      QStringLiteral("again, then puts it back as it was."),
      QStringLiteral("Example:  Chart1->Legend()->SetSeries(Series2);  Chart1->Legend()->DrawLegend();"),
  });
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series2 = AddSeries<TBarSeries>(QStringLiteral("Series2"), clGreen);
  Series2->Marks()->SetVisible(true);
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };

  CheckBox1 = AddCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("&Show 2nd Legend"), true);
  connect(CheckBox1, &QCheckBox::toggled, this, GuardedSlot(this, [this] { CheckBox1Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMultiLegendForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(4);
  Series2->FillSampleValues(4);
  Chart1->Legend()->SetLegendStyle(lsValues);
  Chart1->Legend()->SetSeries(Series1);
}

// The changes to the legend here would each ask for a repaint, and every repaint would run
// this again: they are made with the chart's repainting off.
void TMultiLegendForm::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!CheckBox1->isChecked()) return;
  TChartLegend* legend = Chart1->Legend();
  const bool repaint = Chart1->AutoRepaint();
  Chart1->SetAutoRepaint(false);
  legend->SetTop(125);
  legend->SetSeries(Series2);
  legend->DrawLegend();
  legend->SetCustomPosition(false);
  legend->SetSeries(Series1);
  Chart1->SetAutoRepaint(repaint);
}

void TMultiLegendForm::CheckBox1Click() { Chart1->Repaint(); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_Multi, Pages::TMultiLegendForm)

#include "Legend_Multi.moc"
