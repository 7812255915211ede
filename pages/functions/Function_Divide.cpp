// The divide function page: the first source divided by the second, point by point, on
// the right axis.
#include "StandardFunctionPage.h"

namespace Pages {

// Shows two bar series and a line with their quotients. The shared page helpers set up the chart,
// the sources and the result line, and FormCreate later fills both sources together. The line has
// no data of its own and depends on the two bar series passed to it.
class TDivideForm : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDivideForm(TComponent* AOwner);

  TBarSeries* Series1;
  TBarSeries* Series3;
  TLineSeries* Series2;
  TDivideJovFunction* JovFunction1;

  void FormCreate(TObject* Sender);
};

TDivideForm::TDivideForm(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The Divide function gives, point by point, the value of its first source series"),
      QStringLiteral("divided by the values of the following ones (a zero divisor is skipped)."),
      QStringLiteral("Example:  Series2->SetDataSource(Series1);  Series2->AttachDataSource(Series3);"),
  });
  StandardFunctionPage::SetupChart(this, QStringLiteral("Divide function"));
  Series1 = StandardFunctionPage::AddSource(this, QStringLiteral("Series1"), QStringLiteral("Source1"), clRed);
  Series3 = StandardFunctionPage::AddSource(this, QStringLiteral("Series3"), QStringLiteral("Source2"), clBlue);
  JovFunction1 = new TDivideJovFunction(Self());
  // The order of the list matters: Series1 is the dividend and Series3 the divisor, so a pair of 8
  // and 2 gives 4, while the reverse order would give 0.25.
  Series2 = StandardFunctionPage::AddResult(this, QStringLiteral("Divide"), JovFunction1, {Series1, Series3});
  // Quotients can be far smaller than the bars, so they get a scale of their own.
  Series2->SetVertAxis(aRightAxis);
  Panel1->setVisible(false);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDivideForm::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  StandardFunctionPage::FillTwoSources(Series1, Series3);
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Function_Divide, Pages::TDivideForm)

#include "Function_Divide.moc"
