// The multiply function page: the product of the two sources, point by point, on the
// right axis.
#include "StandardFunctionPage.h"

namespace Pages {

// Draws two bar series and a line holding their product at each point. The constructor sets up the
// chart, both sources and the function before it joins them in AddResult, and FormCreate fills the
// two sources together once OnCreate runs.
class TMultiplyForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TMultiplyForm(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series3;
  TLineSeries* Series2;
  TMultiplyJovFunction* JovFunction1;

  void FormCreate(TObject* Sender);
};

TMultiplyForm::TMultiplyForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Multiply function gives, point by point, the product of the values of its"),
      QStringLiteral("source series."),
      QStringLiteral("Example:  Series2->SetDataSource(Series1);  Series2->AttachDataSource(Series3);"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Multiply function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source1"), clRed);
  Series3 = StandardFunctionPage::AddSource(this, QStringLiteral("Series3"), QStringLiteral("Source2"), clBlue);
  JovFunction1 = new TMultiplyJovFunction(Self());
  // AddResult takes pointers to both sources, so Series1 and Series3 have to exist by now; this is
  // why Series2 is assigned last, despite its number.
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Multiply"), JovFunction1, {Series1, Series3});
  // Products soon outgrow their factors: 40 times 50 is 2000, which would flatten the bars if all
  // three shared one axis.
  Series2->SetVertAxis(aRightAxis);
  Panel1->setVisible(false);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TMultiplyForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  StandardFunctionPage::FillTwoSources(Series1, Series3);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Multiply, Pages::TMultiplyForm)

#include "Function_Multiply.moc"
