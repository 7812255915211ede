// The legend series page: a values legend that lists the bars or the line's points, as
// the radio buttons choose.
#include <QRadioButton>

#include "Base.h"
#include "Series.h"

namespace Pages {

// Chooses which of two series a values legend lists. The constructor sets the legend's style, adds
// the bars before the line and connects two radio buttons; FormCreate fills both series. The click
// handlers do no more than hand the chosen series to the legend, so both series stay drawn on the
// chart whichever is listed.
class TLegendSeriesForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLegendSeriesForm(TComponent* AOwner);

  TBarSeries* Series1;
  TLineSeries* Series2;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;

  void FormCreate(TObject* Sender);
  void RadioButton1Click();
  void RadioButton2Click();
};

TLegendSeriesForm::TLegendSeriesForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("A legend of style values lists the points of one series: the one given in its"),
      QStringLiteral("Series property, or else the chart's first active series."),
      QStringLiteral("Example:  Chart1->Legend()->SetSeries(Series2);"),
  });
  Chart1->SetView3D(false);
  TChartLegend* legend = Chart1->Legend();
  legend->SetLegendStyle(lsValues);
  legend->SetColorWidth(30);
  legend->Symbol()->SetWidth(30);
  // No series is given to the legend here, so it starts with the first active one. The bars must
  // therefore be added first to agree with the radio button that starts checked.
  Series1 = AddSeries<TBarSeries>(QStringLiteral("Series1"), clRed);
  Series1->Marks()->SetVisible(true);
  Series2 = AddSeries<TLineSeries>(QStringLiteral("Series2"), clGreen);
  Series2->Marks()->SetVisible(true);
  Series2->Pointer()->SetVisible(true);

  // Radio buttons with the same parent exclude each other in Qt, so no code here unchecks the
  // other one.
  RadioButton1 = new QRadioButton(QStringLiteral("&Bar"), Panel1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setChecked(true);
  AddControl(RadioButton1);
  RadioButton2 = new QRadioButton(QStringLiteral("&Line"), Panel1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  AddControl(RadioButton2);
  // The clicked signal comes from the user and not from setChecked, so the initial check does not
  // run a handler.
  connect(RadioButton1, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioButton1Click(); }));
  connect(RadioButton2, &QRadioButton::clicked, this, GuardedSlot(this, [this] { RadioButton2Click(); }));

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TLegendSeriesForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(5);
  // Eight points against five bars make the legend change length when the choice changes.
  Series2->FillSampleValues(8);
}

void TLegendSeriesForm::RadioButton1Click() { Chart1->Legend()->SetSeries(Series1); }
void TLegendSeriesForm::RadioButton2Click() { Chart1->Legend()->SetSeries(Series2); }

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Legend_Series, Pages::TLegendSeriesForm)

#include "Legend_Series.moc"
